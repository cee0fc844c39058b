#ifndef TESSELFACTORY_H
#define TESSELFACTORY_H

#include "tessel_export.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QDomDocument;
class QDomElement;
class QWidget;
class TesselBuilder;
class TesselClient;
class TesselFactoryPrivate;

/**
 * Turns GUI clients into widgets and back.
 *
 * addClient() builds a client's menus, toolbars and status bar with the builder, merging them with what
 * earlier clients built at their merge points; removeClient() takes exactly that client's share out
 * again, together with the containers only it used. The factory also finds the containers it built,
 * plugs action lists at run time and applies action properties and shortcut schemes.
 *
 * Every rebuild is framed by makingChanges(true) and makingChanges(false).
 *
 * @snippet engine.cpp TesselFactory
 */
class TESSEL_EXPORT TesselFactory : public QObject
{
    Q_OBJECT

public:
    /// A factory building with @p builder (not owned; normally the main window).
    explicit TesselFactory(TesselBuilder *builder, QObject *parent = nullptr);
    /// Detaches every listed client; no widget is removed.
    ~TesselFactory() override;

    /// Builds the GUI of @p client and then of its child clients. A client of another factory is
    /// removed from it first; adding a client twice does nothing.
    void addClient(TesselClient *client);
    /// Removes the GUI of @p client's child clients, then its own. Does nothing for a client this factory
    /// did not build.
    void removeClient(TesselClient *client);

    /// The clients, in adding order.
    QList<TesselClient *> clients() const;

    /**
     * The first container, depth first, whose name (or, with @p useTagName, whose lower-case tag) equals
     * @p containerName and, when @p client is not null, which that client created. Null when none.
     */
    QWidget *container(const QString &containerName, TesselClient *client, bool useTagName = false);
    /// Every container whose tag equals @p tagName ignoring case.
    QList<QWidget *> containers(const QString &tagName);

    /// Forgets every container; widgets and the client list stay as they are.
    void reset();
    /// Forgets one container (found by name, or by tag with @p useTagName); its widget stays.
    void resetContainer(const QString &containerName, bool useTagName = false);

    /// Plugs @p actionList at the "ActionList" positions named @p name in @p client's document.
    void plugActionList(TesselClient *client, const QString &name, const QList<QAction *> &actionList);
    /// Takes the list plugged under @p name out again.
    void unplugActionList(TesselClient *client, const QString &name);

    /// Applies the current shortcut scheme and the stored action properties to every client again.
    void refreshActionProperties();

    /// The text of a UI description file, or a null string. An empty component means the application.
    static QString readConfigFile(const QString &filename, const QString &componentName = QString());
    /// Writes @p doc to @p filename (a relative name goes to the user's local copy); true on success.
    static bool saveConfigFile(const QDomDocument &doc, const QString &filename,
                               const QString &componentName = QString());

    /// The "ActionProperties" element of the current shortcut scheme in @p doc, created when missing.
    static QDomElement actionPropertiesElement(QDomDocument &doc);
    /// The child of @p elem whose "name" is @p sName; created as an "Action" element when missing and
    /// @p create is true, otherwise a null element.
    static QDomElement findActionByName(QDomElement &elem, const QString &sName, bool create);

Q_SIGNALS:
    /// Emitted after @p client's GUI was built, before its child clients are added.
    void clientAdded(TesselClient *client);
    /// Emitted after @p client (and its child clients) were taken out of the GUI.
    void clientRemoved(TesselClient *client);
    /// True before a rebuild starts, false after it ends; nested passes do not emit.
    void makingChanges(bool);
    /// The shortcuts dialog opened by configureShortcuts() saved its changes.
    void shortcutsSaved();

public Q_SLOTS:
    /**
     * Opens the shortcuts dialog for the action collections of all clients, each under its
     * component name, and waits for it. Returns 1 when the user accepted it, 0 otherwise. With
     * @p bSaveSettings accepting stores the shortcuts and emits shortcutsSaved().
     */
    int configureShortcuts(bool bAllowLetterShortcuts = true, bool bSaveSettings = true);
    /// Shows the shortcuts dialog for all clients without waiting for it; accepting stores the
    /// shortcuts and emits shortcutsSaved(). The dialog deletes itself when closed.
    void showConfigureShortcutsDialog();
    /// Makes @p scheme the current shortcut scheme and applies it to every client.
    void changeShortcutScheme(const QString &scheme);

private:
    friend class TesselClient;
    /// Drops every occurrence of @p client from the list; used by a client that is destroyed while
    /// still added. A dying client is also dropped from the container tree, its living children are not.
    void unlistClient(TesselClient *client, bool clientIsDying);

    Q_DECLARE_PRIVATE(TesselFactory)
    std::unique_ptr<TesselFactoryPrivate> const d_ptr;
};

#endif
