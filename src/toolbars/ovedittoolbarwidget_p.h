// Internal header, not part of the public API.
#ifndef OVEDITTOOLBARWIDGET_P_H
#define OVEDITTOOLBARWIDGET_P_H

#include "tessel_export.h"
#include "tesselclient.h"
#include "localuifile_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;
class QPushButton;
class OvActionCollection;
class OvListWidgetSearchLine;
class OvSeparator;
class TesselFactory;

namespace OrvanPrivate
{

class ToolBarItem;
class ToolBarListWidget;

/// One document the toolbar editor works on: a copy of a client's document or of a resource file.
struct TESSEL_TESTS_EXPORT ToolBarDocument {
    enum Kind {
        MainClient = 0,   ///< the factory's first client with a file
        OtherClient = 1,  ///< any further client
        ResourceFile = 2, ///< the file of an application without factory
        MergedView = 3,   ///< that file merged with the standards file; never listed or saved
    };

    /// Keeps a deep copy of @p doc, finds its editable toolbars and keeps a copy of each of them.
    void setDocument(const QDomDocument &doc);
    /// Puts a copy of @p toolBar in place of the editable toolbar of the same name; the copy is also
    /// the new base of that toolbar. Returns the copy in the document, or a null element.
    QDomElement replaceToolBar(const QDomElement &toolBar);

    bool modified = false;
    QList<QDomElement> toolBars;
    QString file;
    QDomDocument document;
    int kind = MainClient;
    /// Guarded: a client's collection goes with the client, which may be deleted while the editor is open.
    QPointer<OvActionCollection> collection;
    /// The client whose document this is a copy of (factory mode), null otherwise.
    TesselClient *client = nullptr;
    /// Names of the toolbars the editor changed in this document.
    QStringList changedToolBars;
    /// Each toolbar as it was when the editor took it (at load, then as last saved), by name: a save
    /// applies only what the editor changed since onto the toolbar in the file.
    QMap<QString, QDomElement> baseToolBars;
    /// The action properties the editor set, by action name: attribute name to value.
    QMap<QString, QMap<QString, QString>> changedProperties;
    /// The UI file the document comes from and its component: the local copy of that file is written.
    QString sourceFile;
    QString component;
};

/// The editable "ToolBar" elements from @p start and its following siblings, in document order:
/// toolbars with "noEdit" "true" and everything inside "MenuBar" are left out.
TESSEL_TESTS_EXPORT QList<QDomElement> editableToolBars(const QDomElement &start);

/**
 * The toolbar editor: a toolbar chooser, the list of actions still available and the list of the
 * chosen toolbar's entries, with commands that change the toolbar element of a document copy.
 * Saving writes the changed copies to the user's local UI files; in factory mode the factory's
 * clients are then rebuilt from them.
 */
class TESSEL_TESTS_EXPORT OvEditToolBarWidget : public QWidget, virtual public TesselClient
{
    Q_OBJECT

public:
    /// An editor resolving action names in @p collection (resource-file mode).
    explicit OvEditToolBarWidget(OvActionCollection *collection, QWidget *parent = nullptr);
    /// An editor using its own client collection (factory mode).
    explicit OvEditToolBarWidget(QWidget *parent = nullptr);
    ~OvEditToolBarWidget() override;

    /// The collection given to the constructor, else the widget's own.
    OvActionCollection *actionCollection() const override;

    /// Loads the editor from one UI file; with @p global it is merged with the standards file first.
    void load(const QString &file, bool global, const QString &defaultToolBar = QString());
    /// Loads the editor from the documents of every client of @p factory that has a file.
    void load(TesselFactory *factory, const QString &defaultToolBar = QString());
    /**
     * Writes what the editor changed in each modified document (its toolbars and the action properties
     * it set) into the user's local UI file as it is now, and in factory mode rebuilds the factory's
     * clients. Stops at the first file that cannot be written and returns why; the edits stay.
     */
    UiFileWriteResult save();
    /**
     * Another writer (drag editing on the toolbars) stored @p toolBar of @p client's document: every
     * open editor takes it over in its copy, so that its next save keeps the change.
     */
    static void toolBarChangedOutside(const TesselClient *client, const QDomElement &toolBar);
    /// Removes every client from the factory and adds them again after reading their files anew.
    void rebuildTesselGUI();

    // Editing commands, used by the controls.
    void insertActive();
    void removeActive();
    void upActive();
    void downActive();
    void changeIcon();
    void changeIconText();
    void setIcon(const QString &iconName);
    void setIconText(const QString &text, bool hidden);
    /// A drop on @p list at @p index of @p item (deleted here) coming from the current list or not.
    void dropped(OrvanPrivate::ToolBarListWidget *list, int index, OrvanPrivate::ToolBarItem *item,
                 bool sourceIsActiveList);

    /// Selects the toolbar of that chooser entry and fills both lists.
    void selectToolBar(int index);

    /// The records, in order (for tests).
    const QList<ToolBarDocument> &documents() const { return m_documents; }
    /// The toolbar element being edited.
    QDomElement currentToolBarElement() const { return m_currentToolBar; }

    QComboBox *toolBarCombo() const { return m_toolBarCombo; }
    ToolBarListWidget *availableList() const { return m_availableList; }
    ToolBarListWidget *currentList() const { return m_currentList; }

Q_SIGNALS:
    /// A command changed a document; the dialog may save.
    void enableOk(bool);

private Q_SLOTS:
    /// Drops the documents of clients that left the factory, which the editor can no longer rebuild.
    void _ov_dropRemovedClients();

private:
    void setupLayout();
    void fillToolBarCombo(const QString &defaultToolBar);
    void loadToolBarItems(const QDomElement &toolBar);
    QDomElement findElementForItem(const ToolBarItem *item) const;
    void insertItem(ToolBarItem *item, ToolBarItem *after, bool prepend = false);
    void removeItem(ToolBarItem *item);
    void moveItem(ToolBarItem *item, ToolBarItem *after);
    void recordChange(const QDomElement &toolBar);
    void reselectToolBar();
    void updateAvailableControls();
    void updateCurrentControls();
    void updateHelpLabel(const ToolBarItem *item);
    ToolBarDocument *currentDocument();
    QString toolBarDisplayText(const ToolBarDocument &document, const QDomElement &toolBar) const;

    QList<ToolBarDocument> m_documents;
    int m_currentDocument = -1;
    QDomElement m_currentToolBar;
    QString m_componentName;
    OvActionCollection *m_collection = nullptr;
    TesselFactory *m_factory = nullptr;
    bool m_loadedOnce = false;
    QPixmap m_emptyIcon;

    QLabel *m_comboLabel = nullptr;
    QComboBox *m_toolBarCombo = nullptr;
    OvSeparator *m_comboSeparator = nullptr;
    ToolBarListWidget *m_availableList = nullptr;
    ToolBarListWidget *m_currentList = nullptr;
    OvListWidgetSearchLine *m_availableFilter = nullptr;
    OvListWidgetSearchLine *m_currentFilter = nullptr;
    QToolButton *m_upAction = nullptr;
    QToolButton *m_removeAction = nullptr;
    QToolButton *m_insertAction = nullptr;
    QToolButton *m_downAction = nullptr;
    QPushButton *m_changeIcon = nullptr;
    QPushButton *m_changeIconText = nullptr;
    QLabel *m_helpArea = nullptr;
};

} // namespace OrvanPrivate

#endif
