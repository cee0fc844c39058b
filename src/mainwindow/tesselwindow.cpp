#include "tesselwindow.h"
#include "tesselwindow_p.h"

#include "clientrebuild_p.h"

#include "ovaboutdata.h"
#include "ovactioncollection.h"
#include "ovcommandbar.h"
#include "ovconfiggroup.h"
#include "ovedittoolbar.h"
#include "ovhelpmenu.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovsharedconfig.h"
#include "ovstandardaction.h"
#include "ovstandardaction_p.h"
#include "ovtoggleaction.h"
#include "ovtoolbar.h"
#include "tesselfactory.h"
#include "tessellogging_p.h"
#include "toolbarhandler_p.h"
#include "menuaccelerator_p.h"

#include <QAction>
#include <QDomDocument>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QStatusBar>
#include <QVector>

namespace {

// Where developers are asked to report actions that share a shortcut. This is the only place the
// address is written down.
const QLatin1String bugTrackerAddress("https://bugs.tessel.example/");

const QLatin1String commandBarActionName("open_ovcommand_bar");

QKeySequence commandBarShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I);
}

// Where the window settings go around a toolbar edit: the window's own auto-save group, so that no
// second copy of them is left elsewhere in the configuration; the group with the empty name only for
// a window that saves its settings nowhere else.
OvConfigGroup toolbarEditorGroup(const OvMainWindow *window)
{
    const OvConfigGroup own = window->autoSaveConfigGroup();
    return own.isValid() ? own : OvConfigGroup(OvSharedConfig::openConfig(), QString());
}

// Adds the collection of client and then those of its children, depth first; a collection already
// gathered (the factory also lists child clients on their own) is not added twice.
void gatherCollections(TesselClient *client, QVector<OvActionCollection *> &collections)
{
    OvActionCollection *collection = client->actionCollection();
    if (collection && !collection->isEmpty() && !collections.contains(collection))
        collections.append(collection);
    const QList<TesselClient *> children = client->childClients();
    for (TesselClient *child : children)
        gatherCollections(child, collections);
}

QString plainText(const QAction *action)
{
    return OvLocalizedString::removeAcceleratorMarker(action->text());
}

} // namespace

TesselWindowPrivate::TesselWindowPrivate() = default;

TesselWindowPrivate::~TesselWindowPrivate() = default;

void TesselWindowPrivate::runCommandBar()
{
    Q_Q(TesselWindow);
    if (!commandBarEnabled || !q->actionCollection())
        return;

    QVector<OvActionCollection *> collections;
    const QList<TesselClient *> clients = q->guiFactory()->clients();
    for (TesselClient *client : clients)
        gatherCollections(client, collections);

    QVector<OvCommandBar::ActionGroup> groups;
    for (OvActionCollection *collection : qAsConst(collections)) {
        OvCommandBar::ActionGroup group;
        group.name = collection->componentDisplayName();
        const QList<QAction *> actions = collection->actions();
        for (QAction *action : actions) {
            // A submenu is offered as a group of its own entries instead of as one action.
            const QMenu *menu = action->menu();
            if (menu && !menu->actions().isEmpty()) {
                OvCommandBar::ActionGroup menuGroup;
                menuGroup.name = plainText(action);
                const QList<QAction *> entries = menu->actions();
                for (QAction *entry : entries) {
                    if (entry)
                        menuGroup.actions.append(entry);
                }
                groups.append(menuGroup);
                continue;
            }
            if (!action->text().isEmpty())
                group.actions.append(action);
        }
        groups.append(group);
    }

    // Every action is offered once, in the first group that holds it: the entries of a submenu are
    // often registered in the collection too (the toolbar entries are). The bar does not offer
    // itself.
    QSet<const QAction *> offered;
    offered.insert(q->actionCollection()->action(commandBarActionName));
    for (OvCommandBar::ActionGroup &group : groups) {
        QList<QAction *> unique;
        for (QAction *action : qAsConst(group.actions)) {
            if (!offered.contains(action)) {
                offered.insert(action);
                unique.append(action);
            }
        }
        group.actions = unique;
    }

    // The chosen action may close the window, which deletes it together with the pop-up.
    QPointer<OvCommandBar> commandBar = new OvCommandBar(q);
    commandBar->setActions(groups);
    commandBar->exec();
    delete commandBar.data();
}

TesselWindow::TesselWindow(QWidget *parent, Qt::WindowFlags flags)
    : OvMainWindow(*new TesselWindowPrivate, parent, flags)
    , TesselBuilder(this)
{
    Q_D(TesselWindow);
    OvActionCollection *collection = actionCollection();
    auto *commandBarAction = new QAction(collection);
    connect(commandBarAction, &QAction::triggered, this, [d]() {
        d->runCommandBar();
    });
    collection->addAction(commandBarActionName, commandBarAction);
    commandBarAction->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("search")));
    commandBarAction->setText(ovTr("tessel5", "Find Action…").toString());
    collection->setDefaultShortcut(commandBarAction, commandBarShortcut());
}

TesselWindow::~TesselWindow()
{
    Q_D(TesselWindow);
    // Clients learn that their factory is gone; the widgets stay until the window's children go.
    delete d->factory;
    d->factory = nullptr;
}

TesselFactory *TesselWindow::guiFactory()
{
    Q_D(TesselWindow);
    if (!d->factory) {
        d->factory = new TesselFactory(this, this);
        // Rebuilding menus and toolbars is not a change the user made: nothing is marked dirty then.
        // A child client's adding or removal sends a pair of its own inside its parent's, so the
        // pairs are counted; only the end of the outermost one lets changes count again.
        connect(d->factory, &TesselFactory::makingChanges, this, [d](bool changing) {
            d->factoryChangeDepth = qMax(0, d->factoryChangeDepth + (changing ? 1 : -1));
            d->letDirtySettings = d->factoryChangeDepth == 0;
        });
    }
    return d->factory;
}

void TesselWindow::setupGUI(StandardWindowOptions options, const QString &xmlfile)
{
    setupGUI(QSize(-1, -1), options, xmlfile);
}

void TesselWindow::setupGUI(const QSize &defaultSize, StandardWindowOptions options, const QString &xmlfile)
{
    Q_D(TesselWindow);

    if (options & Keys) {
        QAction *keys = OrvanPrivate::createStandardAction(OvStandardAction::KeyBindings, actionCollection());
        if (keys)
            connect(keys, &QAction::triggered, guiFactory(), &TesselFactory::showConfigureShortcutsDialog);
    }

    if (options & StatusBar) {
        statusBar();
        createStandardStatusBarAction();
    }

    if (options & ToolBar) {
        setStandardToolBarMenuEnabled(true);
        QAction *configure =
            OrvanPrivate::createStandardAction(OvStandardAction::ConfigureToolbars, actionCollection());
        // Queued, so that the editor opens after the menu it was chosen from has closed.
        if (configure)
            connect(configure, &QAction::triggered, this, &TesselWindow::configureToolbars, Qt::QueuedConnection);
    }

    d->defaultSize = defaultSize;

    if (options & Create)
        createGUI(xmlfile);

    if (d->defaultSize.isValid())
        resize(d->defaultSize);
    else if (isHidden())
        adjustSize();
    // A default size chosen for one screen may not fit another, or the same one at a larger scale.
    if (isWindow()) {
        winId();
        d->fitIntoScreen();
    }

    if (options & Save) {
        const OvConfigGroup group = autoSaveConfigGroup();
        if (group.isValid())
            setAutoSaveSettings(group, true);
        else
            setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    }
}

void TesselWindow::createGUI(const QString &xmlfile)
{
    Q_D(TesselWindow);
    TesselFactory *factory = guiFactory();

    // A rebuild starts from nothing.
    factory->removeClient(this);
    menuBar()->clear();
    const QList<OvToolBar *> bars = toolBars();
    qDeleteAll(bars);

    if (d->helpMenuEnabled) {
        // A fresh help menu from the application's metadata; its actions join the collection so that
        // the UI file's help entries find them.
        delete d->helpMenu;
        d->helpMenu = new OvHelpMenu(this, OvAboutData::applicationData(), true);
        const OvHelpMenu::MenuId ids[] = {OvHelpMenu::ContentsEntry,       OvHelpMenu::WhatsThisEntry,
                                          OvHelpMenu::ReportBugEntry,      OvHelpMenu::SwitchLanguageEntry,
                                          OvHelpMenu::AboutAppEntry,       OvHelpMenu::AboutFrameworkEntry,
                                          OvHelpMenu::DonateEntry};
        OvActionCollection *collection = actionCollection();
        for (OvHelpMenu::MenuId id : ids) {
            if (QAction *action = d->helpMenu->action(id))
                collection->addAction(action->objectName(), action);
        }
    }

    const QString file = xmlfile.isNull() ? componentName() + QLatin1String("ui.rc") : xmlfile;

    const QString current = xmlFile();
    if (!current.isEmpty() && current != file) {
        qCWarning(TESSEL_LOG) << "You called setXMLFile(" << current << ") and then createGUI or setupGUI,"
                              << "which also calls setXMLFile and will overwrite the file you have previously set.\n"
                              << "You should call createGUI(" << current << ") or setupGUI(<options>," << current
                              << ") instead.";
    }

    loadStandardsXmlFile();
    setXMLFile(file, true, true);
    setTesselBuildDocument(QDomDocument());

    factory->reset();
    factory->addClient(this);
    // The command bar's entry is made from a text without marker; it gets a free accelerator of the
    // menu it landed in.
    OrvanPrivate::addMissingAccelerator(actionCollection()->action(commandBarActionName));

    checkAmbiguousShortcuts();
}

void TesselWindow::createStandardStatusBarAction()
{
    Q_D(TesselWindow);
    if (!d->showStatusBarAction) {
        QAction *action = OrvanPrivate::createStandardAction(OvStandardAction::ShowStatusbar, actionCollection());
        if (!action)
            return;
        d->showStatusBarAction = action;
        connect(action, &QAction::triggered, this, &OvMainWindow::setSettingsDirty);
        QStatusBar *bar = statusBar();
        connect(action, &QAction::toggled, bar, &QWidget::setVisible);
        // Before the window is first shown the bar counts as hidden, so the action starts checked;
        // applyMainWindowSettings() sets it from the real visibility later.
        action->setChecked(bar->isHidden());
    } else {
        // Called again after a language change: take the texts of a fresh action.
        QAction *fresh = OvStandardAction::showStatusbar(nullptr, nullptr, nullptr);
        if (fresh) {
            d->showStatusBarAction->setText(fresh->text());
            d->showStatusBarAction->setWhatsThis(fresh->whatsThis());
            delete fresh;
        }
    }
}

void TesselWindow::setStandardToolBarMenuEnabled(bool enable)
{
    Q_D(TesselWindow);
    if (enable) {
        if (d->toolBarHandler)
            return;
        d->toolBarHandler = new OrvanPrivate::ToolBarHandler(this);
        if (TesselFactory *f = factory())
            f->addClient(d->toolBarHandler);
    } else {
        if (!d->toolBarHandler)
            return;
        if (TesselFactory *f = factory())
            f->removeClient(d->toolBarHandler);
        delete d->toolBarHandler;
        d->toolBarHandler = nullptr;
    }
}

bool TesselWindow::isStandardToolBarMenuEnabled() const
{
    Q_D(const TesselWindow);
    return d->toolBarHandler != nullptr;
}

void TesselWindow::setHelpMenuEnabled(bool enabled)
{
    Q_D(TesselWindow);
    d->helpMenuEnabled = enabled;
}

bool TesselWindow::isHelpMenuEnabled() const
{
    Q_D(const TesselWindow);
    return d->helpMenuEnabled;
}

void TesselWindow::setCommandBarEnabled(bool enable)
{
    Q_D(TesselWindow);
    OvActionCollection *collection = actionCollection();
    if (QAction *action = collection->action(commandBarActionName))
        collection->setDefaultShortcut(action, enable ? commandBarShortcut() : QKeySequence());
    d->commandBarEnabled = enable;
}

bool TesselWindow::isCommandBarEnabled() const
{
    Q_D(const TesselWindow);
    return d->commandBarEnabled;
}

QAction *TesselWindow::toolBarMenuAction()
{
    Q_D(TesselWindow);
    return d->toolBarHandler ? d->toolBarHandler->toolBarMenuAction() : nullptr;
}

void TesselWindow::setupToolbarMenuActions()
{
    Q_D(TesselWindow);
    if (d->toolBarHandler)
        d->toolBarHandler->setupActions();
}

void TesselWindow::checkAmbiguousShortcuts()
{
    OvActionCollection *collection = actionCollection();
    QAction *editCut = collection->action(QStringLiteral("edit_cut"));
    QAction *deleteFile = collection->action(QStringLiteral("deletefile"));

    // Portable shortcut text -> the first enabled action seen with it.
    QMap<QString, QAction *> owners;
    const QList<QAction *> actions = collection->actions();
    for (QAction *action : actions) {
        if (!action->isEnabled())
            continue;
        const QList<QKeySequence> shortcuts = action->shortcuts();
        for (const QKeySequence &shortcut : shortcuts) {
            if (shortcut.isEmpty())
                continue;
            const QString portable = shortcut.toString(QKeySequence::PortableText);
            const auto it = owners.constFind(portable);
            if (it == owners.constEnd()) {
                owners.insert(portable, action);
                continue;
            }
            QAction *existing = it.value();

            // Shift+Del is both an alternate for cut and the standard key for deleting a file; the
            // file action keeps it.
            const bool cutAndDelete = editCut && deleteFile
                && ((existing == editCut && action == deleteFile) || (existing == deleteFile && action == editCut));
            if (cutAndDelete && editCut->shortcuts().indexOf(shortcut) > 0) {
                QList<QKeySequence> cutShortcuts = editCut->shortcuts();
                cutShortcuts.removeAll(shortcut);
                editCut->setShortcuts(cutShortcuts);
                owners.insert(portable, deleteFile);
                continue;
            }

            const QString existingText = plainText(existing);
            const QString actionText = plainText(action);
            // The message is rich text (it carries a link): the action texts and the shortcut are
            // shown as they are, never read as markup. The link follows the translated sentence, so
            // that the catalogue holds the sentence as it is written here.
            const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(bugTrackerAddress);
            const QString text =
                ovTr("tessel5",
                     "There are two actions (%1, %2) that want to use the same shortcut (%3). This is most probably a "
                     "bug. Please report it in ")
                    .subs(existingText.toHtmlEscaped())
                    .subs(actionText.toHtmlEscaped())
                    .subs(shortcut.toString(QKeySequence::NativeText).toHtmlEscaped())
                    .toString()
                + link;
            QString dontShowAgainName = existingText + actionText + portable;
            dontShowAgainName.remove(QLatin1Char('\\'));
            const QString title = ovTr("tessel5", "Ambiguous Shortcuts").toString();
            OvMessageBox::information(this, text, title, dontShowAgainName,
                                      OvMessageBox::Options(OvMessageBox::Notify | OvMessageBox::AllowLink));
        }
    }
}

void TesselWindow::finalizeGUI(bool force)
{
    Q_UNUSED(force)
    if (!autoSaveSettings())
        return;
    const OvConfigGroup group = autoSaveConfigGroup();
    if (!group.isValid())
        return;
    // A change the user made to the layout (a toolbar hidden or moved) is saved a moment later; a
    // client added or removed before then would otherwise bring back the layout saved before it. The
    // toolbars that are there keep the layout they have now; new ones are placed as saved.
    const QByteArray unsaved = settingsDirty() ? saveState(0) : QByteArray();
    applyMainWindowSettings(group);
    if (!unsaved.isEmpty())
        OvMainWindowPrivate::restoreCurrentLayout(this, unsaved, true);
}

void TesselWindow::finalizeGUI(TesselClient *client)
{
    TesselBuilder::finalizeGUI(client);
}

void TesselWindow::applyMainWindowSettings(const OvConfigGroup &config)
{
    Q_D(TesselWindow);
    OvMainWindow::applyMainWindowSettings(config);
    QStatusBar *bar = findChild<QStatusBar *>();
    if (bar && d->showStatusBarAction)
        d->showStatusBarAction->setChecked(!bar->isHidden());
}

void TesselWindow::configureToolbars()
{
    Q_D(TesselWindow);
    OvConfigGroup group = toolbarEditorGroup(this);
    saveMainWindowSettings(group);
    // One editor per window: asking again shows the one that is open.
    if (!d->toolBarEditor) {
        d->toolBarEditor = new OvEditToolBar(guiFactory(), this);
        d->toolBarEditor->setAttribute(Qt::WA_DeleteOnClose);
        connect(d->toolBarEditor.data(), &OvEditToolBar::newToolBarConfig, this, &TesselWindow::saveNewToolbarConfig);
    }
    d->toolBarEditor->show();
}

void TesselWindow::slotStateChanged(const QString &newstate)
{
    stateChanged(newstate, StateApply);
}

void TesselWindow::slotStateChanged(const QString &newstate, bool reverse)
{
    stateChanged(newstate, reverse ? StateRevert : StateApply);
}

void TesselWindow::saveNewToolbarConfig()
{
    // Removing and adding the client again keeps plugged-in clients; the UI file is not read again.
    // The clients added after the window go and come back with it, so that its menus keep their place
    // before those of its plug-ins. The settings saved when the editor opened give the rebuilt
    // toolbars back their look; the layout stays the one the window has now, which the user may have
    // changed while the editor was open.
    TesselFactory *factory = guiFactory();
    const QList<TesselClient *> clients = factory->clients();
    QList<TesselClient *> rebuilt = clients.mid(clients.indexOf(this) + 1);
    rebuilt.prepend(this);
    OrvanPrivate::rebuildKeepingLayout(factory, rebuilt, std::function<void()>(),
                                       [this]() { applyMainWindowSettings(toolbarEditorGroup(this)); });
}

bool TesselWindow::event(QEvent *ev)
{
    return OvMainWindow::event(ev);
}
