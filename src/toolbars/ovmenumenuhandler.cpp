#include "ovmenumenuhandler_p.h"

#include "actionsettings_p.h"
#include "clientrebuild_p.h"
#include "ovactioncollection.h"
#include "ovguiitem.h"
#include "ovkeysequencewidget.h"
#include "ovkeysequencewidget_p.h"
#include "ovlocalizedstring.h"
#include "ovmainwindow.h"
#include "ovselectaction.h"
#include "ovshortcutwidget.h"
#include "ovstandardguiitem.h"
#include "ovtoolbar.h"
#include "qtcompat_p.h"
#include "screenfit_p.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tessellogging_p.h"
#include "localuifile_p.h"
#include "ovmessagebox.h"
#include "uidocument_p.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace OrvanPrivate {

namespace {

// The first direct child of @p root that is the "ToolBar" element called @p name, or a null element.
QDomElement findToolBarElement(const QDomElement &root, const QString &name)
{
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("ToolBar"), Qt::CaseInsensitive) == 0
            && e.attribute(QStringLiteral("name")) == name)
            return e;
    }
    return QDomElement();
}

// The "ToolBar" element called @p name below the root of @p doc, made at the end where there is none.
QDomElement toolBarElementOrNew(QDomDocument &doc, const QString &name)
{
    QDomElement root = doc.documentElement();
    QDomElement toolbar = findToolBarElement(root, name);
    if (toolbar.isNull()) {
        toolbar = doc.createElement(QStringLiteral("ToolBar"));
        toolbar.setAttribute(QStringLiteral("name"), name);
        root.appendChild(toolbar);
    }
    return toolbar;
}

bool isNotEditable(const QDomElement &toolbar)
{
    return toolbar.attribute(QStringLiteral("noEdit")) == QLatin1String("true");
}

// Whether the shipped description of @p client has a toolbar called @p name: a toolbar that only the
// user's changes made goes when its last entry does.
bool shippedHasToolBar(const TesselClient *client, const QString &name)
{
    QDomDocument shipped;
    const QString text = shippedUiText(client->xmlFile(), client->componentName(), client->localXMLFile());
    return !text.isEmpty() && parseUiDocument(shipped, text)
        && !findToolBarElement(shipped.documentElement(), name).isNull();
}

// Whether @p toolbar holds nothing but its title.
bool holdsNoEntries(const QDomElement &toolbar)
{
    for (QDomElement e = toolbar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("text") && e.tagName() != QLatin1String("Text"))
            return false;
    }
    return true;
}

// The toolbar's name as the user reads it.
QString toolBarTitle(const OvToolBar *toolbar)
{
    return toolbar->windowTitle().isEmpty() ? toolbar->objectName() : toolbar->windowTitle();
}

} // namespace

OvMenuMenuHandler::OvMenuMenuHandler(TesselBuilder *builder)
    : QObject(nullptr)
    , m_builder(builder)
{
}

void OvMenuMenuHandler::createToolBarActions()
{
    // Made on first use: their submenus are widgets, and a builder may exist before any widget can.
    if (m_toolbarAction)
        return;
    m_toolbarAction = new OvSelectAction(ovTr("tessel5", "Add to Toolbar").toString(), this);
    m_toolbarAction->setObjectName(QStringLiteral("addToToolBarAction"));
    connect(m_toolbarAction, &OvSelectAction::indexTriggered, this, &OvMenuMenuHandler::slotAddToToolBar);
    m_removeAction = new OvSelectAction(ovTr("tessel5", "Remove from Toolbar").toString(), this);
    m_removeAction->setObjectName(QStringLiteral("removeFromToolBarAction"));
    connect(m_removeAction, &OvSelectAction::indexTriggered, this, &OvMenuMenuHandler::slotRemoveFromToolBar);
}

OvMenuMenuHandler::~OvMenuMenuHandler() = default;

void OvMenuMenuHandler::insertMenu(QMenu *menu)
{
    if (menu)
        menu->installEventFilter(this);
}

QMenu *OvMenuMenuHandler::contextMenu() const
{
    return m_contextMenu.data();
}

bool OvMenuMenuHandler::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (m_contextMenu && m_contextMenu->isVisible()) {
            m_contextMenu->hide();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_contextMenu && m_contextMenu->isVisible())
            return true;
        break;
    case QEvent::ContextMenu: {
        auto *menu = qobject_cast<QMenu *>(watched);
        auto *e = static_cast<QContextMenuEvent *>(event);
        if (menu) {
            if (e->reason() == QContextMenuEvent::Mouse)
                showContextMenu(menu, e->pos());
            else if (QAction *active = menu->activeAction())
                showContextMenu(menu, menu->actionGeometry(active).center());
        }
        e->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}

void OvMenuMenuHandler::showContextMenu(QMenu *menu, const QPoint &pos)
{
    QAction *action = menu->actionAt(pos);
    if (!action || action->isSeparator())
        return;

    m_popupMenu = menu;
    m_popupAction = action;

    auto *contextMenu = new QMenu;
    contextMenu->setObjectName(QStringLiteral("menuEntryContextMenu"));
    m_contextMenu = contextMenu;
    QAction *configure = contextMenu->addAction(ovTrc("tessel5", "@action:inmenu", "Configure Shortcut...").toString());
    configure->setObjectName(QStringLiteral("configureShortcutAction"));
    connect(configure, &QAction::triggered, this, &OvMenuMenuHandler::slotSetShortcut);

    if (qobject_cast<OvMainWindow *>(m_builder->widget())) {
        createToolBarActions();
        contextMenu->addAction(m_toolbarAction);
        buildToolbarAction();
        // Removing is offered only for the toolbars that hold the entry now.
        m_removeToolBars.clear();
        QStringList titles;
        const QList<OvToolBar *> holding = toolBarsHolding(action);
        for (OvToolBar *toolbar : holding) {
            m_removeToolBars.append(toolbar);
            titles.append(toolBarTitle(toolbar));
        }
        m_removeAction->setItems(titles);
        if (!titles.isEmpty())
            contextMenu->addAction(m_removeAction);
    }

    contextMenu->exec(menu->mapToGlobal(pos));
    delete contextMenu;
    m_popupMenu.clear();
    m_popupAction.clear();
    m_contextMenu.clear();
    m_removeToolBars.clear();
}

void OvMenuMenuHandler::buildToolbarAction()
{
    auto *window = qobject_cast<OvMainWindow *>(m_builder->widget());
    if (!window)
        return;
    createToolBarActions();
    QStringList titles;
    const QList<OvToolBar *> toolbars = window->toolBars();
    for (const OvToolBar *toolbar : toolbars)
        titles.append(toolBarTitle(toolbar));
    m_toolbarAction->setItems(titles);
}

TesselClient *OvMenuMenuHandler::builderClient() const
{
    return dynamic_cast<TesselClient *>(m_builder);
}

QList<OvActionCollection *> OvMenuMenuHandler::factoryCollections() const
{
    QList<OvActionCollection *> collections;
    TesselClient *client = builderClient();
    TesselFactory *factory = client ? client->factory() : nullptr;
    if (!factory)
        return collections;
    const QList<TesselClient *> clients = factory->clients();
    for (TesselClient *c : clients) {
        if (c && c->actionCollection())
            collections.append(c->actionCollection());
    }
    return collections;
}

OvActionCollection *OvMenuMenuHandler::findCollection(QAction *action) const
{
    const QList<OvActionCollection *> collections = factoryCollections();
    for (OvActionCollection *collection : collections) {
        if (collection->actions().contains(action))
            return collection;
    }
    return nullptr;
}

OvActionCollection *OvMenuMenuHandler::popupActionCollection() const
{
    OvActionCollection *collection = findCollection(m_popupAction);
    if (!collection)
        qCWarning(TESSEL_LOG).noquote() << QStringLiteral("Cannot find the action collection for action ")
                + m_popupAction->objectName();
    return collection;
}

QList<OvToolBar *> OvMenuMenuHandler::toolBarsHolding(QAction *action) const
{
    QList<OvToolBar *> holding;
    auto *window = qobject_cast<OvMainWindow *>(m_builder->widget());
    if (!window)
        return holding;
    const QList<OvToolBar *> toolbars = window->toolBars();
    for (OvToolBar *toolbar : toolbars) {
        if (toolbar->actions().contains(action))
            holding.append(toolbar);
    }
    return holding;
}

void OvMenuMenuHandler::slotSetShortcut()
{
    if (!m_popupMenu || !m_popupAction)
        return;
    QPointer<QAction> action = m_popupAction.data();

    QDialog dialog(m_builder->widget());
    dialog.setObjectName(QStringLiteral("configureShortcutDialog"));
    dialog.setWindowTitle(ovTrc("tessel5", "@title:window", "Configure Shortcut for %1")
                              .subs(OvLocalizedString::removeAcceleratorMarker(action->text()))
                              .toString());
    keepOnScreen(&dialog);
    auto *layout = new QVBoxLayout(&dialog);
    auto *shortcutWidget = new OvShortcutWidget(&dialog);
    // Each shortcut in its own editor: an alternate without a primary stays the alternate.
    shortcutWidget->setShortcut(QtCompat::shortcutsByPlace(action));
    layout->addWidget(shortcutWidget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The standard items carry mnemonics (Alt+O, Alt+C), so the dialog is finished from the keyboard
    // without leaving the key buttons, on which Return would start another recording.
    OvGuiItem::assign(buttons->button(QDialogButtonBox::Ok), OvStandardGuiItem::ok());
    OvGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), OvStandardGuiItem::cancel());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Guarded: a client may leave (and take its collection along) while the dialog runs.
    QPointer<OvActionCollection> collection = findCollection(action);
    shortcutWidget->setCheckActionCollections(factoryCollections());
    // Standard shortcuts are asked about as in the shortcuts dialog; the action's own is no clash.
    const QList<OvKeySequenceWidget *> editors = shortcutWidget->findChildren<OvKeySequenceWidget *>();
    for (OvKeySequenceWidget *editor : editors) {
        editor->setCheckForConflictsAgainst(editor->checkForConflictsAgainst() | OvKeySequenceWidget::StandardShortcuts);
        setEditedAction(editor, action);
    }
    // The dialog opens ready for recording: Space on the primary key starts it.
    if (auto *primary = shortcutWidget->findChild<QWidget *>(QStringLiteral("priEditor")))
        primary->setFocus(Qt::OtherFocusReason);

    // The new shortcut is stored before the dialog closes; when it cannot be, the user is told, the
    // action keeps its old shortcut and the dialog stays open with the new one.
    bool saved = false;
    disconnect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&]() {
        if (!action) {
            dialog.reject();
            return;
        }
        const QList<QKeySequence> previous = QtCompat::shortcutsByPlace(action);
        // An empty alternate at the end is no alternate.
        QList<QKeySequence> chosen = shortcutWidget->shortcut();
        while (!chosen.isEmpty() && chosen.last().isEmpty())
            chosen.removeLast();
        action->setShortcuts(chosen);
        // The actions the key is taken from lose it first, so that this save stores them as this
        // window shows them. An action whose entry another window changed meanwhile and gave this very
        // key is left to the save instead: that entry gives the key up, and the window then shows the
        // rest of what the other window gave it. Robbed after the save, an action of the first kind
        // would already show what the file holds, and lose what the user saw it keep.
        QHash<QAction *, QList<QKeySequence>> savedElsewhere;
        for (OvActionCollection *checked : factoryCollections()) {
            for (const auto &entry : shortcutsSavedElsewhere(checked))
                savedElsewhere.insert(entry.first, entry.second);
        }
        StolenShortcuts stolen;
        for (OvKeySequenceWidget *editor : editors) {
            const QKeySequence key = editor->keySequence();
            takeStolenShortcuts(editor, &stolen, [&](QAction *robbed) {
                return savedElsewhere.value(robbed).contains(key);
            });
        }
        QString error;
        QString failedFile;
        if (collection && !writeCollectionSettings(collection, nullptr, false, nullptr, &failedFile, &error)) {
            action->setShortcuts(previous);
            restoreStolenShortcuts(stolen);
            UiFileWriteResult result;
            result.path = failedFile;
            result.error = error;
            OvMessageBox::error(&dialog, uiFileWriteFailureText(result),
                                ovTrc("tessel5", "@title:window", "Shortcut Not Saved").toString(),
                                OvMessageBox::Notify);
            return;
        }
        // Every action robbed of the key (those left to the save show it no longer, unless the file
        // kept it) is stored where it belongs.
        QList<OvActionCollection *> robbedIn;
        for (OvKeySequenceWidget *editor : editors) {
            for (OvActionCollection *owner : takeStolenShortcuts(editor, nullptr)) {
                if (!robbedIn.contains(owner))
                    robbedIn.append(owner);
            }
        }
        for (OvActionCollection *owner : qAsConst(robbedIn))
            owner->writeSettings();
        saved = true;
        dialog.accept();
    });
    dialog.exec();
}

void OvMenuMenuHandler::slotAddToToolBar(int index)
{
    auto *window = qobject_cast<OvMainWindow *>(m_builder->widget());
    if (!window || !m_popupMenu || !m_popupAction)
        return;
    QAction *action = m_popupAction;
    const QString name = action->objectName();
    OvActionCollection *collection = popupActionCollection();
    if (!collection)
        return;

    const QList<OvToolBar *> toolbars = window->toolBars();
    // The entries were built from this list just before the context menu ran; an index outside it
    // (a toolbar gone meanwhile) changes nothing.
    if (index < 0 || index >= toolbars.size())
        return;
    OvToolBar *toolbar = toolbars.at(index);
    toolbar->addAction(action);

    // The entry joins the toolbar's description in the file of the client that made the toolbar, or of
    // the action's own client when that one comes later, at its end, so that it goes and comes with
    // that client (a plug-in's toolbar, or a plug-in's action, with the plug-in).
    TesselClient *client = entryOwner(builderClient() ? builderClient()->factory() : nullptr, toolbar, action);
    if (!client || client->xmlFile().isEmpty())
        client = const_cast<TesselClient *>(collection->parentGUIClient());
    if (!client)
        return;
    const QString toolbarName = toolbar->objectName();
    bool notEditable = false;
    const auto addEntry = [&](QDomDocument &doc) {
        QDomElement element = findToolBarElement(doc.documentElement(), toolbarName);
        if (!element.isNull() && isNotEditable(element)) {
            notEditable = true;
            return false;
        }
        if (element.isNull())
            element = toolBarElementOrNew(doc, toolbarName);
        TesselFactory::findActionByName(element, name, true);
        return true;
    };
    const UiFileWriteResult result = changeClientUiFile(client, addEntry);
    if (notEditable) {
        qCWarning(TESSEL_LOG) << "The toolbar is not editable";
        return;
    }
    if (!result.ok) {
        toolbar->removeAction(action);
        OvMessageBox::error(window, uiFileWriteFailureText(result),
                            ovTrc("tessel5", "@title:window", "Toolbar Not Saved").toString(), OvMessageBox::Notify);
        return;
    }

    // The client's document in memory gets the same entry, so that building its GUI again shows it.
    QDomDocument inMemory = client->domDocument();
    if (!inMemory.documentElement().isNull())
        addEntry(inMemory);
    rebuildClient(client);
}

void OvMenuMenuHandler::slotRemoveFromToolBar(int index)
{
    if (!m_popupMenu || !m_popupAction || index < 0 || index >= m_removeToolBars.size())
        return;
    OvToolBar *toolbar = m_removeToolBars.at(index);
    if (!toolbar)
        return;
    QAction *action = m_popupAction;
    const QString name = action->objectName();
    OvActionCollection *collection = popupActionCollection();
    if (!collection)
        return;
    // The entry stands in the description of the action's own client, or, when the user added it to
    // another client's toolbar, in that client's.
    const QString toolbarName = toolbar->objectName();
    const auto entryIn = [&](const QDomDocument &doc) {
        QDomElement element = findToolBarElement(doc.documentElement(), toolbarName);
        return element.isNull() ? QDomElement() : TesselFactory::findActionByName(element, name, false);
    };
    TesselClient *client = const_cast<TesselClient *>(collection->parentGUIClient());
    if (!client || entryIn(client->domDocument()).isNull()) {
        TesselClient *creator = containerCreator(builderClient() ? builderClient()->factory() : nullptr, toolbar);
        if (creator && !entryIn(creator->domDocument()).isNull())
            client = creator;
    }
    if (!client || entryIn(client->domDocument()).isNull()) {
        // The entry comes from elsewhere (a plugged list): only the live toolbar changes.
        toolbar->removeAction(action);
        qCWarning(TESSEL_LOG) << "The action" << name << "is not in the description of toolbar" << toolbarName;
        return;
    }
    const bool userToolBar = !shippedHasToolBar(client, toolbarName);
    bool notEditable = false;
    const auto removeEntry = [&](QDomDocument &doc) {
        QDomElement element = findToolBarElement(doc.documentElement(), toolbarName);
        if (!element.isNull() && isNotEditable(element)) {
            notEditable = true;
            return false;
        }
        QDomElement entry = entryIn(doc);
        if (entry.isNull())
            return false;
        element.removeChild(entry);
        // A toolbar the user made goes with its last entry instead of staying as an empty row.
        if (userToolBar && holdsNoEntries(element))
            element.parentNode().removeChild(element);
        return true;
    };
    // The client's document in memory is changed first. Where the file does not hold the entry itself
    // (it comes from the standard layout merged in), the toolbar as the client has it now is stored.
    QDomDocument inMemory = client->domDocument();
    QDomDocument changedCopy = inMemory.cloneNode(true).toDocument();
    removeEntry(changedCopy);
    const QDomElement memoryToolBar = findToolBarElement(changedCopy.documentElement(), toolbarName);
    const UiFileWriteResult result = changeClientUiFile(client, [&](QDomDocument &doc) {
        if (!entryIn(doc).isNull())
            return removeEntry(doc);
        const QDomElement element = findToolBarElement(doc.documentElement(), toolbarName);
        if (!element.isNull() && isNotEditable(element)) {
            notEditable = true;
            return false;
        }
        if (memoryToolBar.isNull())
            return false;
        storeToolBarElement(doc, memoryToolBar);
        return true;
    });
    if (notEditable) {
        qCWarning(TESSEL_LOG) << "The toolbar is not editable";
        return;
    }
    if (!result.ok) {
        OvMessageBox::error(m_builder->widget(), uiFileWriteFailureText(result),
                            ovTrc("tessel5", "@title:window", "Toolbar Not Saved").toString(), OvMessageBox::Notify);
        return;
    }
    toolbar->removeAction(action);
    removeEntry(inMemory);
    rebuildClient(client);
}

void OvMenuMenuHandler::rebuildClient(TesselClient *client)
{
    TesselFactory *factory = client->factory();
    if (!factory)
        return;
    // The stored container state belongs to the old document.
    client->setTesselBuildDocument(QDomDocument());
    // The menu that asked is still open and running this code: the rebuild, which deletes it, waits
    // for the event loop. Every top-level client is taken out and added again in its order, so that
    // menus and entries of later clients keep their places after the changed one.
    QPointer<TesselFactory> guard(factory);
    QTimer::singleShot(0, factory, [guard]() {
        if (!guard)
            return;
        QList<TesselClient *> topLevel;
        const QList<TesselClient *> clients = guard->clients();
        for (TesselClient *c : clients) {
            if (c && !c->parentClient() && !topLevel.contains(c))
                topLevel.append(c);
        }
        rebuildKeepingLayout(guard, topLevel);
    });
}

} // namespace OrvanPrivate
