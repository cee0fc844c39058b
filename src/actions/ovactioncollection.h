#ifndef OVACTIONCOLLECTION_H
#define OVACTIONCOLLECTION_H

#include "tessel_export.h"
#include "ovstandardaction.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class OvConfigGroup;
class QActionGroup;
class QWidget;
class TesselClient;
class OvActionCollectionPrivate;

/**
 * The registry of an application's (or a GUI client's) commands.
 *
 * Every user-visible command is a QAction registered under a unique name; the action's object name
 * is kept equal to that name. The collection forwards the triggered and hovered notifications of all
 * its actions through its own signals, keeps default shortcuts on the actions, and can add its
 * actions to other widgets so that their shortcuts work there too.
 *
 * Actions created by the collection have it as QObject parent; registering an existing action never
 * changes its parent.
 */
class TESSEL_EXPORT OvActionCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configGroup READ configGroup WRITE setConfigGroup)
    Q_PROPERTY(bool configIsGlobal READ configIsGlobal WRITE setConfigGlobal)

public:
    /// A collection for the component @p cName (the application's name when empty).
    explicit OvActionCollection(QObject *parent, const QString &cName = QString());
    /// The collection of a GUI client; it takes the client's component name as it is.
    explicit OvActionCollection(const TesselClient *parent);
    ~OvActionCollection() override;

    /// Every live collection, in creation order.
    static const QList<OvActionCollection *> &allCollections();

    /// Deletes every registered action.
    void clear();

    void associateWidget(QWidget *widget) const;
    void addAssociatedWidget(QWidget *widget);
    void removeAssociatedWidget(QWidget *widget);
    void clearAssociatedWidgets();
    QList<QWidget *> associatedWidgets() const;

    QString configGroup() const;
    void setConfigGroup(const QString &group);
    bool configIsGlobal() const;
    void setConfigGlobal(bool global);

    /// Applies the shortcuts stored in @p config (the collection's own group when null).
    void readSettings(OvConfigGroup *config = nullptr);
    /// Stores the shortcuts that differ from their defaults (all of them with @p writeDefaults).
    void writeSettings(OvConfigGroup *config = nullptr, bool writeDefaults = false,
                       QAction *oneAction = nullptr) const;
    /// System-wide shortcuts are not supported: these do nothing.
    void importGlobalShortcuts(OvConfigGroup *group = nullptr);
    void exportGlobalShortcuts(OvConfigGroup *group = nullptr, bool writeDefaults = false) const;

    /// The action at @p index in registration order, or null.
    QAction *action(int index) const;
    /// The action registered under @p name, or null.
    QAction *action(const QString &name) const;
    /// All actions, in registration order.
    QList<QAction *> actions() const;
    QList<QAction *> actionsWithoutGroup() const;
    QList<QActionGroup *> actionGroups() const;
    int count() const;
    bool isEmpty() const;

    void setComponentName(const QString &componentName);
    QString componentName() const;
    void setComponentDisplayName(const QString &displayName);
    /// The display name set, else the application's display name, else its name.
    QString componentDisplayName() const;

    const TesselClient *parentGUIClient() const;

    /**
     * Registers @p action under @p name (its object name when @p name is empty, a generated
     * "unnamed-" name when both are empty). An action already registered under that name is taken
     * out, not deleted. Returns the action.
     */
    Q_INVOKABLE QAction *addAction(const QString &name, QAction *action);
    /// Registers each action under its object name.
    void addActions(const QList<QAction *> &actions);
    /// Creates an action owned by the collection, its triggered(bool) connected to @p member.
    QAction *addAction(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr);
    /// Creates a standard action owned by the collection, registered under its standard name.
    QAction *addAction(OvStandardAction::StandardAction actionType, const QObject *receiver = nullptr,
                       const char *member = nullptr);
    /// Creates a standard action owned by the collection, registered under @p name.
    QAction *addAction(OvStandardAction::StandardAction actionType, const QString &name,
                       const QObject *receiver = nullptr, const char *member = nullptr);

    /// Unregisters @p action without deleting it; null when it was not registered here.
    QAction *takeAction(QAction *action);
    /// Unregisters and deletes @p action.
    void removeAction(QAction *action);

    QKeySequence defaultShortcut(QAction *action) const;
    QList<QKeySequence> defaultShortcuts(QAction *action) const;
    void setDefaultShortcut(QAction *action, const QKeySequence &shortcut);
    /// Makes @p shortcuts both the current and the default shortcuts of @p action.
    Q_INVOKABLE void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);

    bool isShortcutsConfigurable(QAction *action) const;
    void setShortcutsConfigurable(QAction *action, bool configurable);

Q_SIGNALS:
    void inserted(QAction *action);
    void removed(QAction *action);
    void changed();
    /// Same as actionHovered(); emitted just before it.
    void actionHighlighted(QAction *action);
    void actionHovered(QAction *action);
    void actionTriggered(QAction *action);

protected:
    /// Starts forwarding hovered or triggered notifications when somebody first listens for them.
    void connectNotify(const QMetaMethod &signal) override;

protected Q_SLOTS:
    virtual void slotActionTriggered();
    virtual void slotActionHighlighted();

private Q_SLOTS:
    void slotActionHovered();

private:
    Q_DECLARE_PRIVATE(OvActionCollection)
    std::unique_ptr<OvActionCollectionPrivate> const d_ptr;
};

#endif
