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
 *
 * @snippet actions.cpp OvActionCollection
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

    /**
     * Adds the actions registered now to @p widget (those it does not have yet), so that their
     * shortcuts work while the widget has focus. Actions registered later are not added.
     */
    void associateWidget(QWidget *widget) const;
    /**
     * Adds every action to @p widget and keeps it in step: actions registered later are added to it,
     * actions taken out are removed from it. The widget is forgotten when it is destroyed.
     */
    void addAssociatedWidget(QWidget *widget);
    /// Removes the collection's actions from @p widget and stops keeping it in step.
    void removeAssociatedWidget(QWidget *widget);
    /// Does removeAssociatedWidget() for every associated widget.
    void clearAssociatedWidgets();
    /// The widgets added with addAssociatedWidget() that still exist.
    QList<QWidget *> associatedWidgets() const;

    /// The configuration group readSettings() and writeSettings() use by default ("Shortcuts").
    QString configGroup() const;
    /// Sets the configuration group that holds the collection's shortcuts.
    void setConfigGroup(const QString &group);
    /// True when the shortcuts are written to the global configuration (false by default).
    bool configIsGlobal() const;
    /// Makes writeSettings() write the shortcuts to the global configuration.
    void setConfigGlobal(bool global);

    /// Applies the shortcuts stored in @p config (the collection's own group when null).
    void readSettings(OvConfigGroup *config = nullptr);
    /**
     * Stores the shortcuts that differ from their defaults (all of them with @p writeDefaults) in
     * @p config; only that of @p oneAction when it is given. Without @p config the shortcuts of a GUI
     * client's collection go into the client's local copy of its UI file, others into the
     * collection's own group. Actions whose shortcuts are not configurable are left out.
     */
    void writeSettings(OvConfigGroup *config = nullptr, bool writeDefaults = false,
                       QAction *oneAction = nullptr) const;
    /// System-wide shortcuts are not supported: these do nothing.
    void importGlobalShortcuts(OvConfigGroup *group = nullptr);
    /// Does nothing; see importGlobalShortcuts().
    void exportGlobalShortcuts(OvConfigGroup *group = nullptr, bool writeDefaults = false) const;

    /// The action at @p index in registration order, or null.
    QAction *action(int index) const;
    /// The action registered under @p name, or null.
    QAction *action(const QString &name) const;
    /// All actions, in registration order.
    QList<QAction *> actions() const;
    /// The actions that belong to no QActionGroup, in registration order.
    QList<QAction *> actionsWithoutGroup() const;
    /// The action groups the registered actions belong to, each once, in no particular order.
    QList<QActionGroup *> actionGroups() const;
    /// The number of registered actions.
    int count() const;
    /// True when no action is registered.
    bool isEmpty() const;

    /**
     * Sets the component the actions belong to (the application's name when empty). Actions
     * registered from now on carry it in their "componentName" property.
     */
    void setComponentName(const QString &componentName);
    /// The component the actions belong to.
    QString componentName() const;
    /// Sets the component's name as shown to the user, for example by the shortcut editor.
    void setComponentDisplayName(const QString &displayName);
    /// The display name set, else the application's display name, else its name.
    QString componentDisplayName() const;

    /// The GUI client this collection belongs to; null for a collection made with a QObject parent.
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

    /// The first default shortcut of @p action; empty when it has none.
    QKeySequence defaultShortcut(QAction *action) const;
    /// The default shortcuts of @p action, kept on the action; empty for a null action.
    QList<QKeySequence> defaultShortcuts(QAction *action) const;
    /// Makes @p shortcut the current and only default shortcut of @p action; empty means none.
    void setDefaultShortcut(QAction *action, const QKeySequence &shortcut);
    /// Makes @p shortcuts both the current and the default shortcuts of @p action.
    Q_INVOKABLE void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);

    /// Whether the user may change the shortcuts of @p action (true unless switched off).
    bool isShortcutsConfigurable(QAction *action) const;
    /**
     * Lets the user change the shortcuts of @p action, or not: the shortcut editor does not offer it
     * and the settings neither read nor write it.
     */
    void setShortcutsConfigurable(QAction *action, bool configurable);

Q_SIGNALS:
    /// Emitted when @p action was registered.
    void inserted(QAction *action);
    /// Emitted when @p action was taken out or destroyed; do not use it beyond its address.
    void removed(QAction *action);
    /// Emitted after every inserted() and removed().
    void changed();
    /// Same as actionHovered(); emitted just before it.
    void actionHighlighted(QAction *action);
    /// Emitted when the mouse or keyboard highlights @p action in a menu or toolbar.
    void actionHovered(QAction *action);
    /// Emitted when @p action was triggered.
    void actionTriggered(QAction *action);

protected:
    /// Starts forwarding hovered or triggered notifications when somebody first listens for them.
    void connectNotify(const QMetaMethod &signal) override;

protected Q_SLOTS:
    /// Emits actionTriggered() for the action that sent the signal; a subclass may do more.
    virtual void slotActionTriggered();
    /// Emits actionHighlighted() and actionHovered() for the action that sent the signal.
    virtual void slotActionHighlighted();

private Q_SLOTS:
    void slotActionHovered();

private:
    Q_DECLARE_PRIVATE(OvActionCollection)
    std::unique_ptr<OvActionCollectionPrivate> const d_ptr;
};

#endif
