#ifndef TESSELCLIENT_H
#define TESSELCLIENT_H

#include "tessel_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QDomDocument;
class QDomElement;
class QWidget;
class OvActionCollection;
class TesselBuilder;
class TesselFactory;
class TesselClientPrivate;

/**
 * A unit of GUI that a factory plugs into a main window.
 *
 * A client owns an action collection and a UI description document that says where those actions go
 * in menus, toolbars and the status bar. It can merge its own file into the standards document, keeps
 * named action states, may have child clients that are added and removed together with it, and may
 * bring its own container builder.
 *
 * A client must be removed from its factory before it is destroyed.
 *
 * @snippet engine.cpp TesselClient
 */
class TESSEL_EXPORT TesselClient
{
    friend class TesselFactory;
    friend class TesselLiveReload;
    friend class TesselLiveReloadPrivate;

public:
    /// A client with an empty document and no parent.
    TesselClient();
    /// A child client of @p parent.
    explicit TesselClient(TesselClient *parent);
    /// Leaves the parent, detaches the children (which stay alive) and deletes the action collection.
    virtual ~TesselClient();

    /// Not copyable.
    TesselClient(const TesselClient &) = delete;
    /// Not assignable.
    TesselClient &operator=(const TesselClient &) = delete;

    /// The action named @p name in this client's collection, else in a child client's; null when none.
    QAction *action(const char *name) const;
    /// The action of this client's collection named by @p element's "name".
    virtual QAction *action(const QDomElement &element) const;

    /// The client's action collection, created on first use.
    virtual OvActionCollection *actionCollection() const;

    /// The component whose files this client reads; the application name unless set.
    virtual QString componentName() const;

    /// The current UI description document.
    virtual QDomDocument domDocument() const;

    /// The file name last given to setXMLFile().
    virtual QString xmlFile() const;

    /// The user's local copy of the UI file: the name set with setLocalXMLFile(), else the standard
    /// place below the writable data location for a relative file name, else empty.
    virtual QString localXMLFile() const;

    /// A builder asked first for this client's containers; not owned, may be null.
    void setClientBuilder(TesselBuilder *builder);
    /// The builder set with setClientBuilder(), or null.
    TesselBuilder *clientBuilder() const;

    /// Set by the factory that built this client's GUI; null when it is not plugged.
    void setFactory(TesselFactory *factory);
    /// The factory that built this client's GUI; null when the client is not plugged.
    TesselFactory *factory() const;

    /// The parent client, or null.
    TesselClient *parentClient() const;

    /// Makes @p child a child of this client, taking it out of its earlier parent first.
    void insertChildClient(TesselClient *child);
    /// Takes @p child out of this client's children.
    void removeChildClient(TesselClient *child);
    /// The child clients in insertion order.
    QList<TesselClient *> childClients();

    /// Plugs @p actionList at the "ActionList" positions named @p name; needs a factory.
    void plugActionList(const QString &name, const QList<QAction *> &actionList);
    /// Takes the action list @p name out again; needs a factory.
    void unplugActionList(const QString &name);

    /// The document the factory keeps container state in between removing and re-adding the client.
    void setTesselBuildDocument(const QDomDocument &doc);
    /// The document set with setTesselBuildDocument(); a null document when none was kept.
    QDomDocument tesselBuildDocument() const;

    /// Reads the file again and replaces the document with it, without merging.
    void reloadXML();

    /// Loads the standards document; a later setXMLFile() with merging merges the application's file into it.
    void loadStandardsXmlFile();

    /// Direction of a state change.
    enum ReverseStateChange {
        StateApply = 0,  ///< Enable the state's "enable" actions and disable its "disable" ones.
        StateRevert = 1  ///< Do the opposite: undo what applying the state did.
    };

    /// The actions a named state enables and disables.
    struct StateActionLists {
        QStringList toEnable;  ///< The names of the actions the state enables.
        QStringList toDisable; ///< The names of the actions the state disables.
    };

    /// Adds @p action to the actions that state @p state enables.
    void addStateActionEnabled(const QString &state, const QString &action);
    /// Adds @p action to the actions that state @p state disables.
    void addStateActionDisabled(const QString &state, const QString &action);
    /// The lists of state @p state; an unknown state is created with empty lists.
    StateActionLists getActionsToChangeForState(const QString &state);

    /// Called by the factory before building this client's GUI into @p w.
    void beginXMLPlug(QWidget *w);
    /// Called by the factory after building this client's GUI.
    void endXMLPlug();
    /// Called by the factory before taking this client's GUI out of @p w.
    void prepareXMLUnplug(QWidget *w);

    /// Sets a local file name of the caller's own and then the file; @p file should be absolute.
    void replaceXMLFile(const QString &file, const QString &localFile, bool merge = false);

    /// The digits of a UI file's root version attribute, or a null string.
    static QString findVersionNumber(const QString &xml);
    /// The most recent of several copies of a UI file; @p doc receives its text.
    static QString findMostRecentXMLFile(const QStringList &files, QString &doc);
    /// The path of the standards file.
    static QString standardsXmlFileLocation();

    /// Sets the component name, passes it and @p componentDisplayName to the action collection and,
    /// when a client builder is set, makes this client that builder's client.
    virtual void setComponentName(const QString &componentName, const QString &componentDisplayName);

    /**
     * Remembers @p file as the UI file and, with @p applyDocument, reads the most recent copy of it and
     * installs its text with setXML(). A file that cannot be found installs an empty document.
     */
    virtual void setXMLFile(const QString &file, bool merge = false, bool applyDocument = true);

    /**
     * A short report for the user of what the last lookup of the UI file carried over from the user's
     * outdated local copy into a newer installed file (toolbars, action properties, a backup made);
     * empty when no lookup had to. It is also logged.
     */
    QString uiFileVersionReport() const;

    /// Sets the name of the user's local copy of the UI file.
    virtual void setLocalXMLFile(const QString &file);

    /**
     * Parses @p document and installs it with setDOMDocument(). Texts without their own translation
     * domain receive the file's domain. Unparsable text installs an empty document.
     */
    virtual void setXML(const QString &document, bool merge = false);

    /// Installs @p document; with @p merge it is merged into the current document.
    virtual void setDOMDocument(const QDomDocument &document, bool merge = false);

    /// Enables and disables the actions of state @p state, or does the opposite with StateRevert.
    virtual void stateChanged(const QString &state, ReverseStateChange reverse = StateApply);

protected:
    /// Extension hook for binary compatibility; does nothing.
    virtual void virtual_hook(int id, void *data);

private:
    /// The files on disk the client's document was read from or weighed against, for development mode.
    QStringList uiFilesOnDisk() const;
    /// Reads the UI file again the way it was read last (merged into the standards file or not).
    void reloadUiFile();

    Q_DECLARE_PRIVATE(TesselClient)
    std::unique_ptr<TesselClientPrivate> const d_ptr;
};

#endif
