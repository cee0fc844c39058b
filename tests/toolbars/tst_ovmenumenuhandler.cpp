#include "tesseltest.h"

#include <OvLocalizedString>

#include "ovactioncollection.h"
#include "ovkeysequencewidget.h"
#include "ovmessagebox.h"
#include "qtcompat_p.h"
#include "ovselectaction.h"
#include "ovshortcutwidget.h"
#include "ovtoolbar.h"
#include "tesselfactory.h"
#include "tesselwindow.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

#include <functional>

using TesselTest::LogRecorder;

namespace {

class HandlerWindow : public TesselWindow
{
public:
    HandlerWindow()
    {
        // The names given here are the ones entry() looks up. The tests rely on "app_open" sitting
        // on the window's toolbars from the start and on "app_tool" being in the File menu but on
        // no toolbar.
        actionCollection()->addAction(QStringLiteral("app_open"))->setText(QStringLiteral("&Open Thing"));
        actionCollection()->addAction(QStringLiteral("app_tool"))->setText(QStringLiteral("&Tool"));
        setupGUI(TesselWindow::Default, QString());
    }
    // Leaves the factory while the object is still a complete HandlerWindow; the destructors of
    // the base classes run only after this body.
    ~HandlerWindow() override { guiFactory()->removeClient(this); }

    // Looked up on each call and not cached, because a rebuild replaces the menu object. Tests
    // keep the old pointer and wait until this result differs from it. Null when the factory has
    // no "file" container for this window or when it is not a QMenu.
    QMenu *fileMenu() { return qobject_cast<QMenu *>(guiFactory()->container(QStringLiteral("file"), this)); }
    // The "File" menu, opened as the user opens it.
    QMenu *openFileMenu()
    {
        QMenu *menu = fileMenu();
        if (menu) {
            menu->popup(QPoint(20, 20));
            // Clicks are mapped through the menu's place on the screen, so it has to be exposed
            // first. Null, here or from fileMenu(), makes the caller's QVERIFY end the test.
            if (!QTest::qWaitForWindowExposed(menu))
                return nullptr;
        }
        return menu;
    }
    QAction *entry(const char *name) { return actionCollection()->action(QString::fromLatin1(name)); }
};

// A plug-in with a menu of its own, merged after the window's menus.
class PluginClient : public TesselClient
{
public:
    PluginClient()
    {
        setComponentName(QStringLiteral("plugin"), QStringLiteral("Plugin"));
        // One action feeds both a menu and a toolbar in the XML below, which refers to it by this
        // name. The menu serves rebuildKeepsOtherClientsInPlace(), the toolbar
        // missingToolBarElementIsCreated().
        actionCollection()->addAction(QStringLiteral("plugin_run"))->setText(QStringLiteral("&Run"));
        setXML(QStringLiteral("<!DOCTYPE gui><gui name=\"plugin\" version=\"1\"><MenuBar><Menu name=\"plugin_menu\">"
                              "<text>&amp;Plugin</text><Action name=\"plugin_run\"/></Menu></MenuBar>"
                              "<ToolBar name=\"pluginToolBar\"><text>Plugin Toolbar</text>"
                              "<Action name=\"plugin_run\"/></ToolBar></gui>"));
    }
};

// A plug-in with a UI file of its own and a toolbar.
class FilePluginClient : public TesselClient
{
public:
    FilePluginClient()
    {
        setComponentName(QStringLiteral("fileplugin"), QStringLiteral("File Plugin"));
        actionCollection()->addAction(QStringLiteral("plugin_run"))->setText(QStringLiteral("&Run"));
        setXMLFile(QStringLiteral("filepluginui.rc"));
    }
};

// The file plug-in with its one entry in the application's "File" menu.
const char filePluginMenuXml[] = "<!DOCTYPE gui><gui name=\"fileplugin\" version=\"1\"><MenuBar><Menu name=\"file\">"
                                 "<Action name=\"plugin_run\"/></Menu></MenuBar></gui>";

// Whether the window has a toolbar of that name (OvMainWindow::toolBar() would make one).
bool hasToolBar(TesselWindow *window, const QString &name)
{
    const QList<OvToolBar *> bars = window->toolBars();
    return std::any_of(bars.cbegin(), bars.cend(), [&name](const OvToolBar *bar) { return bar->objectName() == name; });
}

QStringList menuBarTexts(TesselWindow *window)
{
    // Keeps the menu bar's order and the mnemonic markers, as in "&Plugin". Comparing a list taken
    // before a rebuild with one taken after it thus reveals a moved, lost or doubled menu.
    QStringList texts;
    const QList<QAction *> actions = window->menuBar()->actions();
    for (const QAction *a : actions) {
        if (a->isVisible())
            texts << a->text();
    }
    return texts;
}

// The File menu is an open popup of type QMenu as well, so only this object name tells the context
// menu apart from it.
const char contextMenuName[] = "menuEntryContextMenu";

// Runs @p inside with the context menu as soon as it is open; the menu runs modally meanwhile. The
// returned flag tells whether it ran; a menu that does not open within two seconds is not waited for.
std::shared_ptr<bool> whenContextMenuOpens(const std::function<void(QMenu *)> &inside)
{
    // Shared between the caller and the timer's lambda, since either of them may be gone before
    // the other.
    auto ran = std::make_shared<bool>(false);
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    // The timer is the receiver of this shot as well: once the poll has succeeded and the timer is
    // deleted, the pending shot goes with it.
    QTimer::singleShot(2000, timer, &QObject::deleteLater);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inside, ran]() {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup || popup->objectName() != QLatin1String(contextMenuName))
            return;
        // Stopped before inside() runs, because the callback can spin the event loop, as
        // chooseWithKeyboard() does while it waits for the submenu; a running timer would enter
        // inside() a second time. The timer is deleted later, not here, since this lambda belongs
        // to its connection and is still executing.
        timer->stop();
        timer->deleteLater();
        *ran = true;
        inside(popup);
        // Whatever the test did, the context menu ends here.
        if (popup->isVisible())
            popup->hide();
    });
    timer->start();
    return ran;
}

// Right-clicks @p entry in @p menu; returns whether the menu consumed the event.
bool rightClick(QMenu *menu, QAction *entry)
{
    const QPoint pos = menu->actionGeometry(entry).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, menu->mapToGlobal(pos));
    // Delivery is synchronous, so this returns only when the context menu has closed again. That
    // is why callers can check the flag and the results on the next line, and why the event may
    // live on the stack.
    return QApplication::sendEvent(menu, &event);
}

// Right-clicks @p entry in the open menu @p menu and chooses "Configure Shortcut..."; @p inDialog runs in
// the dialog that opens. True when the context menu and the dialog both came.
bool configureShortcutFromMenu(QMenu *menu, QAction *entry, const std::function<void(QDialog *)> &inDialog)
{
    auto dialogRan = TesselTest::whenModalOpens<QDialog>(inDialog);
    auto ran = whenContextMenuOpens([](QMenu *popup) {
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    return rightClick(menu, entry) && *ran && *dialogRan;
}

// The select action of the context menu called @p objectName.
OvSelectAction *selectAction(QMenu *popup, const QString &objectName)
{
    // The first entry with this name decides. Null when there is none, or when it is not an
    // OvSelectAction.
    const QList<QAction *> actions = popup->actions();
    for (QAction *a : actions) {
        if (a->objectName() == objectName)
            return qobject_cast<OvSelectAction *>(a);
    }
    return nullptr;
}

// Chooses @p item of the select action @p name in the open context menu with the keyboard.
void chooseWithKeyboard(QMenu *popup, const QString &name, int item)
{
    OvSelectAction *select = selectAction(popup, name);
    // A failed check returns from this helper only, not from the test function. The lambda in
    // whenContextMenuOpens() then hides the popup, so rightClick() still comes back.
    QVERIFY(select);
    // Right acts on the highlighted entry, so the select action has to be made active before the
    // key is sent.
    popup->setActiveAction(select);
    QTest::keyClick(popup, Qt::Key_Right);
    QMenu *sub = select->selectMenu();
    QTRY_VERIFY(sub->isVisible());
    // Items count from 0 and the submenu opens with its first item highlighted: item 0 needs no
    // Down at all, item 3 needs three.
    for (int i = 0; i < item; ++i)
        QTest::keyClick(sub, Qt::Key_Down);
    QTest::keyClick(sub, Qt::Key_Return);
}

QDomDocument localDocument(TesselWindow *window)
{
    // Stays empty when the file cannot be opened. toolBarEntries() then finds no root element and
    // returns an empty list.
    QDomDocument doc;
    QFile file(window->localXMLFile());
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

QStringList toolBarEntries(const QDomDocument &doc, const QString &toolbar)
{
    QStringList names;
    // Looks only at ToolBar elements directly below the root and at their direct Action children.
    // If several elements carry the name, their entries are joined in document order.
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("ToolBar")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ToolBar"))) {
        if (e.attribute(QStringLiteral("name")) != toolbar)
            continue;
        for (QDomElement a = e.firstChildElement(QStringLiteral("Action")); !a.isNull();
             a = a.nextSiblingElement(QStringLiteral("Action")))
            names << a.attribute(QStringLiteral("name"));
    }
    return names;
}

// The "shortcut" attribute stored for @p action in @p doc.
QString propertyShortcut(const QDomDocument &doc, const QString &action)
{
    const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("name")) == action)
            return e.attribute(QStringLiteral("shortcut"));
    }
    return QString();
}

QStringList toolBarActionNames(TesselWindow *window, const QString &toolbar)
{
    QStringList names;
    if (OvToolBar *bar = window->toolBar(toolbar)) {
        const QList<QAction *> actions = bar->actions();
        // Entries are reported by object name, which the tests expect to equal the name the action
        // was registered under, so the result can be compared directly with toolBarEntries().
        for (const QAction *a : actions)
            names << a->objectName();
    }
    return names;
}

} // namespace

class tst_OvMenuMenuHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void offeredEntries();
    void nothingForSeparatorsOrNoHighlight_data();
    void nothingForSeparatorsOrNoHighlight();
    void clickOnTheMenuOnlyClosesTheContextMenu();
    void setShortcutAndAddToToolBarPersist();
    void removeFromToolBarPersists();
    void rebuildKeepsOtherClientsInPlace();
    void rebuildKeepsWindowLayout_data();
    void rebuildKeepsWindowLayout();
    void missingToolBarElementIsCreated();
    void lockedToolBarIsNotWritten();
    void actionWithoutCollection();
    void cancelledShortcutDialogChangesNothing();
    void shortcutMovedWithinTheAction_data();
    void shortcutMovedWithinTheAction();
    void keyTakenFromAnotherClientsFile_data();
    void keyTakenFromAnotherClientsFile();
    void robbedActionChangedByAnotherWindow_data();
    void robbedActionChangedByAnotherWindow();
    void keyThatCannotBeGivenUpFailsTheSave();
    void catalogueKeyedOnTheTexts();
    void addToPluginToolBarGoesWithThePlugin();
    void removingLastEntryOfUserToolBarRemovesIt();
    void failedSaveIsReported();
    void pluginActionOnWindowToolBarGoesWithThePlugin();
};

void tst_OvMenuMenuHandler::initTestCase()
{
    // Unless it is set, Qt takes the name from the executable, and paths derived from it would
    // change with the name of the test binary.
    QCoreApplication::setApplicationName(QStringLiteral("tst_ovmenumenuhandler"));
}

void tst_OvMenuMenuHandler::cleanup()
{
    // Several tests write the local file, while others require at their end that it does not
    // exist, so nothing stored may carry over into the next test function.
    TesselTest::clearSharedConfigs();
    TesselTest::cleanTestLocations();
}

void tst_OvMenuMenuHandler::offeredEntries()
{
    HandlerWindow window;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    QVERIFY(file);

    QStringList texts;
    QStringList addItems;
    QStringList removeItems;
    // The lambda only copies the texts out, and they are compared after rightClick() has returned.
    // A failing QCOMPARE in here would leave just the lambda and let the test go on.
    auto ran = whenContextMenuOpens([&](QMenu *popup) {
        texts = TesselTest::menuTexts(popup);
        addItems = selectAction(popup, QStringLiteral("addToToolBarAction"))->items();
        removeItems = selectAction(popup, QStringLiteral("removeFromToolBarAction"))->items();
    });
    QVERIFY(rightClick(file, window.entry("app_open")));
    QVERIFY(*ran);
    QCOMPARE(texts, (QStringList{QStringLiteral("Configure Shortcut..."), QStringLiteral("Add to Toolbar"),
                                 QStringLiteral("Remove from Toolbar")}));
    // A toolbar without a title is offered under its object name.
    QCOMPARE(addItems, (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("Locked Toolbar"),
                                    QStringLiteral("bareToolBar")}));
    // The entry is on all three toolbars. The lists are equal because a toolbar that already holds
    // the entry is still offered for adding.
    QCOMPARE(removeItems, addItems);

    // An entry on no toolbar cannot be removed from one.
    ran = whenContextMenuOpens([&](QMenu *popup) { texts = TesselTest::menuTexts(popup); });
    QVERIFY(rightClick(file, window.entry("app_tool")));
    QVERIFY(*ran);
    QCOMPARE(texts, (QStringList{QStringLiteral("Configure Shortcut..."), QStringLiteral("Add to Toolbar")}));
}

void tst_OvMenuMenuHandler::nothingForSeparatorsOrNoHighlight_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("right click on a separator") << false;
    QTest::newRow("menu key without highlighted entry") << true;
}

void tst_OvMenuMenuHandler::nothingForSeparatorsOrNoHighlight()
{
    QFETCH(bool, keyboard);
    HandlerWindow window;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    bool opened = false;
    // Polls for a menu that should not come, so whenContextMenuOpens() with its flag does not fit.
    // Should one open after all, hiding it lets sendEvent() return, and the test fails at its last
    // check instead of hanging.
    auto *watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [&opened]() {
        QWidget *popup = QApplication::activePopupWidget();
        if (popup && popup->objectName() == QLatin1String(contextMenuName)) {
            opened = true;
            popup->hide();
        }
    });
    watch->start(10);

    bool consumed = false;
    if (keyboard) {
        // Clears the highlight, so the keyboard event has no entry it could refer to.
        file->setActiveAction(nullptr);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), file->mapToGlobal(QPoint()));
        consumed = QApplication::sendEvent(file, &event);
    } else {
        QAction *separator = file->actions().at(1);
        // The index depends on the layout of the File menu; this check reports a changed layout
        // before the click lands on an ordinary entry.
        QVERIFY(separator->isSeparator());
        consumed = rightClick(file, separator);
    }
    // Leaves room for about five turns of the 10 ms timer, so a context menu that appears only
    // after the event has been handled is seen too.
    QTest::qWait(50);
    // Deleted before the checks, because a failing QVERIFY returns at once and the timer's lambda
    // refers to the local variable "opened".
    delete watch;
    QVERIFY(consumed);
    QVERIFY(!opened);
}

void tst_OvMenuMenuHandler::clickOnTheMenuOnlyClosesTheContextMenu()
{
    HandlerWindow window;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    bool pressConsumed = false;
    bool contextMenuClosed = false;
    auto ran = whenContextMenuOpens([&](QMenu *popup) {
        // The context menu belongs to "app_tool", but the press is aimed at "app_open" in the File
        // menu below it. If it got through to that entry, the spy on "app_open" could show it.
        const QPoint pos = file->actionGeometry(window.entry("app_open")).center();
        QMouseEvent press(QEvent::MouseButtonPress, pos, file->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        pressConsumed = QApplication::sendEvent(file, &press);
        // Has to be read in here: whenContextMenuOpens() hides the popup itself once this lambda
        // returns, after which the answer would always be yes.
        contextMenuClosed = !popup->isVisible();
    });
    // Set up before rightClick(), since the press is sent while that call is still running.
    QSignalSpy triggered(window.entry("app_open"), &QAction::triggered);
    QVERIFY(rightClick(file, window.entry("app_tool")));
    QVERIFY(*ran);
    QVERIFY(pressConsumed);
    QVERIFY(contextMenuClosed);
    // Once the context menu is gone, the menu gets its clicks again; the press above triggered nothing.
    QVERIFY(file->isVisible());
    QCOMPARE(triggered.count(), 0);
}

void tst_OvMenuMenuHandler::setShortcutAndAddToToolBarPersist()
{
    QAction *tool = nullptr;
    {
        HandlerWindow window;
        QMenu *file = window.openFileMenu();
    QVERIFY(file);
        tool = window.entry("app_tool");

        // "Configure Shortcut...": the dialog starts with the action's shortcuts; OK applies the new one.
        QList<QKeySequence> offered{QKeySequence(QStringLiteral("x"))};
        bool primaryFocused = false;
        QString title;
        auto *answer = new QTimer(this);
        auto waits = std::make_shared<int>(0);
        connect(answer, &QTimer::timeout, answer, [answer, &offered, &primaryFocused, &title, waits]() {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("configureShortcutDialog"))
                return;
            title = dialog->windowTitle();
            auto *widget = dialog->findChild<OvShortcutWidget *>();
            // Ready for recording from the keyboard: the primary key has the focus. The focus arrives
            // once the dialog is active, which may take a few more turns of the event loop.
            primaryFocused = QApplication::focusWidget() == widget->findChild<QWidget *>(QStringLiteral("priEditor"))->focusProxy();
            if (!primaryFocused && ++*waits < 200)
                return;
            answer->deleteLater();
            offered = widget->shortcut();
            widget->setShortcut({QKeySequence(QStringLiteral("Ctrl+Alt+J"))});
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        answer->start(10);
        auto ran = whenContextMenuOpens([](QMenu *popup) {
            // The first entry, chosen with the keyboard.
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QVERIFY(rightClick(file, tool));
    QVERIFY(*ran);
        QVERIFY(!offered.isEmpty());
        QVERIFY(std::all_of(offered.cbegin(), offered.cend(), [](const QKeySequence &k) { return k.isEmpty(); }));
        QVERIFY(primaryFocused);
        // The dialog says whose shortcut it sets.
        QCOMPARE(title, QStringLiteral("Configure Shortcut for %1").arg(OvLocalizedString::removeAcceleratorMarker(tool->text())));
        QCOMPARE(tool->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+J")));

        // "Add to Toolbar" > "Main Toolbar": on the live toolbar at once, and in the local file.
        ran = whenContextMenuOpens([](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 0); });
        QVERIFY(rightClick(file, tool));
    QVERIFY(*ran);
        QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")),
                 (QStringList{QStringLiteral("app_open"), QStringLiteral("app_tool")}));
        const QDomDocument local = localDocument(&window);
        QCOMPARE(toolBarEntries(local, QStringLiteral("mainToolBar")),
                 (QStringList{QStringLiteral("app_open"), QStringLiteral("app_tool")}));

        // The GUI is rebuilt from the changed description: the entry is there, once.
        QTRY_VERIFY(window.fileMenu() != file);
        QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")),
                 (QStringList{QStringLiteral("app_open"), QStringLiteral("app_tool")}));
        QCOMPARE(tool->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+J")));

        // A rebuild as the toolbar editor makes it keeps both too.
        QMetaObject::invokeMethod(&window, "saveNewToolbarConfig");
        QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")),
                 (QStringList{QStringLiteral("app_open"), QStringLiteral("app_tool")}));
        QCOMPARE(tool->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+J")));
    }

    // A new window reads the local file: both changes are there.
    HandlerWindow again;
    QCOMPARE(again.entry("app_tool")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+J")));
    QCOMPARE(toolBarActionNames(&again, QStringLiteral("mainToolBar")),
             (QStringList{QStringLiteral("app_open"), QStringLiteral("app_tool")}));
}

void tst_OvMenuMenuHandler::removeFromToolBarPersists()
{
    {
        HandlerWindow window;
        QMenu *file = window.openFileMenu();
    QVERIFY(file);
        // Items: the toolbars holding the entry, "Main Toolbar" first.
        auto ran = whenContextMenuOpens([](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("removeFromToolBarAction"), 0); });
        QVERIFY(rightClick(file, window.entry("app_open")));
    QVERIFY(*ran);
        QVERIFY(toolBarActionNames(&window, QStringLiteral("mainToolBar")).isEmpty());
        QVERIFY(toolBarEntries(localDocument(&window), QStringLiteral("mainToolBar")).isEmpty());
        QTRY_VERIFY(window.fileMenu() != file);
        QVERIFY(toolBarActionNames(&window, QStringLiteral("mainToolBar")).isEmpty());
        // Removing works on the chosen toolbar alone: "app_open" was on this one too and has to
        // stay.
        QCOMPARE(toolBarActionNames(&window, QStringLiteral("bareToolBar")), QStringList{QStringLiteral("app_open")});
    }
    HandlerWindow again;
    QVERIFY(toolBarActionNames(&again, QStringLiteral("mainToolBar")).isEmpty());
}

void tst_OvMenuMenuHandler::rebuildKeepsOtherClientsInPlace()
{
    HandlerWindow window;
    PluginClient plugin;
    // Locals are destroyed in reverse order: the guard declared next takes the client out of the
    // factory, then the plug-in dies, then the window with the factory.
    window.guiFactory()->addClient(&plugin);
    // A failed check must not leave the plug-in in the factory when it dies.
    const auto removePlugin = qScopeGuard([&]() { window.guiFactory()->removeClient(&plugin); });
    const QStringList menus = menuBarTexts(&window);
    QVERIFY(menus.contains(QStringLiteral("&Plugin")));
    QMenu *file = window.openFileMenu();
    QVERIFY(file);

    // Adding to a toolbar serves only to trigger the rebuild; what is checked afterwards is the
    // plug-in.
    auto ran = whenContextMenuOpens([](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 0); });
    QVERIFY(rightClick(file, window.entry("app_tool")));
    QVERIFY(*ran);
    QTRY_VERIFY(window.fileMenu() != file);
    // The plug-in's menu keeps its place, and its entry is still plugged.
    QCOMPARE(menuBarTexts(&window), menus);
    QVERIFY(plugin.factory() == window.guiFactory());
    auto *pluginMenu = qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("plugin_menu"), &plugin));
    QVERIFY(pluginMenu);
    QVERIFY(pluginMenu->actions().contains(plugin.actionCollection()->action(QStringLiteral("plugin_run"))));
}

void tst_OvMenuMenuHandler::rebuildKeepsWindowLayout_data()
{
    QTest::addColumn<bool>("throughEditor");
    QTest::addColumn<bool>("moveAnother");
    QTest::newRow("menu entry added to a toolbar, a toolbar hidden") << false << false;
    QTest::newRow("menu entry added to a toolbar, a toolbar hidden and another moved") << false << true;
    QTest::newRow("toolbar editor saved, a toolbar hidden") << true << false;
    QTest::newRow("toolbar editor saved, a toolbar hidden and another moved") << true << true;
}

// The user hides one toolbar and moves another just before the GUI is rebuilt: the window's saved
// settings still hold the layout from before (a layout change is saved after a short delay), and the
// rebuild must not bring that one back.
void tst_OvMenuMenuHandler::rebuildKeepsWindowLayout()
{
    QFETCH(bool, throughEditor);
    QFETCH(bool, moveAnother);
    // The layout of the last session is applied when the window is built.
    {
        HandlerWindow last;
        QVERIFY(QMetaObject::invokeMethod(&last, "saveAutoSaveSettings"));
    }
    HandlerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *mainBar = window.findChild<OvToolBar *>(QStringLiteral("mainToolBar"));
    auto *bareBar = window.findChild<OvToolBar *>(QStringLiteral("bareToolBar"));
    QVERIFY(mainBar && bareBar);
    QVERIFY(!mainBar->isHidden());
    QCOMPARE(window.toolBarArea(bareBar), Qt::TopToolBarArea);
    QVERIFY(QMetaObject::invokeMethod(&window, "saveAutoSaveSettings"));
    // The editor saves the window's settings when it opens.
    if (throughEditor)
        window.configureToolbars();

    mainBar->toggleViewAction()->trigger();
    if (moveAnother)
        window.addToolBar(Qt::LeftToolBarArea, bareBar);
    QVERIFY(mainBar->isHidden());

    if (throughEditor) {
        QVERIFY(QMetaObject::invokeMethod(&window, "saveNewToolbarConfig"));
        if (auto *editor = window.findChild<QDialog *>())
            editor->reject();
    } else {
        QMenu *file = window.openFileMenu();
        QVERIFY(file);
        auto ran = whenContextMenuOpens([](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 0); });
        QVERIFY(rightClick(file, window.entry("app_tool")));
        QVERIFY(*ran);
        QTRY_VERIFY(window.fileMenu() != file);
        QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")),
                 (QStringList{QStringLiteral("app_open"), QStringLiteral("app_tool")}));
    }

    mainBar = window.findChild<OvToolBar *>(QStringLiteral("mainToolBar"));
    bareBar = window.findChild<OvToolBar *>(QStringLiteral("bareToolBar"));
    QVERIFY(mainBar && bareBar);
    QVERIFY(mainBar->isHidden());
    QCOMPARE(window.toolBarArea(bareBar), moveAnother ? Qt::LeftToolBarArea : Qt::TopToolBarArea);
}

void tst_OvMenuMenuHandler::missingToolBarElementIsCreated()
{
    {
        HandlerWindow window;
        PluginClient plugin;
        window.guiFactory()->addClient(&plugin);
        const auto removePlugin = qScopeGuard([&]() { window.guiFactory()->removeClient(&plugin); });
        // The plug-in's toolbar comes last; the window's own file has no element for it.
        QCOMPARE(window.toolBars().last()->objectName(), QStringLiteral("pluginToolBar"));
        QMenu *file = window.openFileMenu();
        QVERIFY(file);
        // Items 0 to 2 are the window's own toolbars, as listed in offeredEntries(), so the
        // plug-in's toolbar is item 3.
        auto ran = whenContextMenuOpens(
            [](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 3); });
        QVERIFY(rightClick(file, window.entry("app_tool")));
        QVERIFY(*ran);
        // The new element holds only the added entry; "plugin_run" is not copied from the
        // plug-in's description into the window's file.
        QCOMPARE(toolBarEntries(localDocument(&window), QStringLiteral("pluginToolBar")),
                 QStringList{QStringLiteral("app_tool")});
        QTRY_VERIFY(window.fileMenu() != file);
        // Built again, the window's own element comes first, the plug-in's entries merge after it.
        QCOMPARE(toolBarActionNames(&window, QStringLiteral("pluginToolBar")), (QStringList{QStringLiteral("app_tool"), QStringLiteral("plugin_run")}));
    }
}

void tst_OvMenuMenuHandler::lockedToolBarIsNotWritten()
{
    HandlerWindow window;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    // Registered before the action, and more than a filter: Qt Test fails the test if the
    // announced warning does not appear. Item 1 chosen below is "Locked Toolbar".
    QTest::ignoreMessage(QtWarningMsg, "The toolbar is not editable");
    auto ran = whenContextMenuOpens([](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 1); });
    QVERIFY(rightClick(file, window.entry("app_tool")));
    QVERIFY(*ran);
    // The live toolbar has it; no local file was written.
    QCOMPARE(toolBarActionNames(&window, QStringLiteral("lockedToolBar")),
             (QStringList{QStringLiteral("app_open"), QStringLiteral("app_tool")}));
    QVERIFY(!QFile::exists(window.localXMLFile()));
}

void tst_OvMenuMenuHandler::actionWithoutCollection()
{
    HandlerWindow window;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    // Goes straight into the menu and into no action collection. The menu is its parent and
    // deletes it.
    auto *stray = new QAction(QStringLiteral("Stray"), file);
    stray->setObjectName(QStringLiteral("stray"));
    file->addAction(stray);

    QTest::ignoreMessage(QtWarningMsg, "Cannot find the action collection for action stray");
    auto ran = whenContextMenuOpens([](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 0); });
    QVERIFY(rightClick(file, stray));
    QVERIFY(*ran);
    QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")), QStringList{QStringLiteral("app_open")});
    QVERIFY(!QFile::exists(window.localXMLFile()));
}

void tst_OvMenuMenuHandler::cancelledShortcutDialogChangesNothing()
{
    HandlerWindow window;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    QAction *open = window.entry("app_open");
    // A shortcut set beforehand, different from the one entered in the dialog, makes "left alone"
    // distinguishable from "cleared" and from "overwritten".
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+O")));
    auto *answer = new QTimer(this);
    connect(answer, &QTimer::timeout, answer, [answer]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("configureShortcutDialog"))
            return;
        answer->deleteLater();
        // The widget already holds the new keys when Escape arrives, so the test shows that a
        // cancelled dialog drops them.
        dialog->findChild<OvShortcutWidget *>()->setShortcut({QKeySequence(QStringLiteral("Ctrl+Alt+K"))});
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    answer->start(10);
    auto ran = whenContextMenuOpens([](QMenu *popup) {
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QVERIFY(rightClick(file, open));
    QVERIFY(*ran);
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+O")));
    QVERIFY(!QFile::exists(window.localXMLFile()));
}

// "Configure Shortcut..." on an action that already has shortcuts: the dialog shows each in its place,
// and a key recorded into one editor that the other shows moves there. The action keeps the result,
// live, in its file and after a restart.
void tst_OvMenuMenuHandler::shortcutMovedWithinTheAction_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("result");

    QTest::newRow("alternate becomes the primary") << "Ctrl+Alt+O; Ctrl+Alt+P" << "priEditor" << "Ctrl+Alt+P"
                                                   << "Ctrl+Alt+O; Ctrl+Alt+P" << "Ctrl+Alt+P";
    QTest::newRow("primary becomes the alternate") << "Ctrl+Alt+O" << "altEditor" << "Ctrl+Alt+O" << "Ctrl+Alt+O"
                                                   << "; Ctrl+Alt+O";
    QTest::newRow("alternate alone shown as the alternate") << "; Ctrl+Alt+P" << "priEditor" << "Ctrl+Alt+O"
                                                            << "; Ctrl+Alt+P" << "Ctrl+Alt+O; Ctrl+Alt+P";
}

void tst_OvMenuMenuHandler::shortcutMovedWithinTheAction()
{
    QFETCH(QString, start);
    QFETCH(QString, editor);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(QString, result);
    const auto byPlace = [](const QAction *action) {
        return QKeySequence::listToString(OrvanPrivate::QtCompat::shortcutsByPlace(action), QKeySequence::PortableText);
    };
    {
        HandlerWindow window;
        QAction *open = window.entry("app_open");
        open->setShortcuts(QKeySequence::listFromString(start, QKeySequence::PortableText));
        window.actionCollection()->writeSettings();
        QMenu *file = window.openFileMenu();
        QVERIFY(file);

        QString offered;
        QVERIFY(configureShortcutFromMenu(file, open, [&](QDialog *dialog) {
            auto *widget = dialog->findChild<OvShortcutWidget *>();
            QVERIFY(widget);
            offered = QKeySequence::listToString(widget->shortcut(), QKeySequence::PortableText);
            TesselTest::ConflictAnswerer reassign(OvMessageBox::Continue);
            widget->findChild<OvKeySequenceWidget *>(editor)->setKeySequence(QKeySequence(key), OvKeySequenceWidget::ValidateSequence);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }));
        // The widget always reports two places.
        QCOMPARE(offered, shown.contains(QLatin1Char(';')) ? shown : shown + QStringLiteral("; "));
        QCOMPARE(byPlace(open), result);
        QCOMPARE(propertyShortcut(localDocument(&window), QStringLiteral("app_open")), result);
    }
    HandlerWindow again;
    QCOMPARE(byPlace(again.entry("app_open")), result);
}

// A plug-in's action gets a key through its menu entry. The application's file may hold the same key
// for one of its actions: saved there by another window of the application (which has no plug-in, so
// nothing asked it), that entry gives the key up, and this window shows what the file then holds.
// A key that this window itself shows on both actions stays where the user sees it.
void tst_OvMenuMenuHandler::keyTakenFromAnotherClientsFile_data()
{
    QTest::addColumn<bool>("savedByOtherWindow");
    QTest::addColumn<QString>("pluginStart");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("toolAfter");

    QTest::newRow("saved by another window") << true << "" << "priEditor" << "Meta+F7" << "";
    QTest::newRow("another key of the plug-in's action") << true << "Ctrl+Alt+8" << "altEditor" << "Meta+F7" << "";
    QTest::newRow("shown twice in this window") << false << "Meta+F7" << "altEditor" << "Ctrl+Alt+9" << "Meta+F7";
}

void tst_OvMenuMenuHandler::keyTakenFromAnotherClientsFile()
{
    QFETCH(bool, savedByOtherWindow);
    QFETCH(QString, pluginStart);
    QFETCH(QString, editor);
    QFETCH(QString, key);
    QFETCH(QString, toolAfter);
    const QString toolKey = QStringLiteral("Meta+F7");
    {
        HandlerWindow window;
        if (!savedByOtherWindow) {
            // Given while the plug-in was not there to be asked.
            window.entry("app_tool")->setShortcut(QKeySequence(toolKey));
            window.actionCollection()->writeSettings();
        }
        auto plugin = std::make_unique<FilePluginClient>();
        plugin->setXML(QString::fromLatin1(filePluginMenuXml));
        window.guiFactory()->addClient(plugin.get());
        const auto removePlugin = qScopeGuard([&]() { window.guiFactory()->removeClient(plugin.get()); });
        QAction *run = plugin->actionCollection()->action(QStringLiteral("plugin_run"));
        run->setShortcuts(QKeySequence::listFromString(pluginStart, QKeySequence::PortableText));
        plugin->actionCollection()->writeSettings();
        if (savedByOtherWindow) {
            HandlerWindow other;
            other.entry("app_tool")->setShortcut(QKeySequence(toolKey));
            other.actionCollection()->writeSettings();
        }

        QMenu *file = window.openFileMenu();
        QVERIFY(file);
        QVERIFY(configureShortcutFromMenu(file, run, [&](QDialog *dialog) {
            TesselTest::ConflictAnswerer reassign(OvMessageBox::Continue);
            dialog->findChild<OvKeySequenceWidget *>(editor)->setKeySequence(QKeySequence(key), OvKeySequenceWidget::ValidateSequence);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }));
        QVERIFY(run->shortcuts().contains(QKeySequence(key)));
        QCOMPARE(window.entry("app_tool")->shortcut().toString(QKeySequence::PortableText), toolAfter);
    }
    // The next start finds the key where the user gave it last.
    HandlerWindow again;
    QCOMPARE(again.entry("app_tool")->shortcut().toString(QKeySequence::PortableText), toolAfter);
}

// "Configure Shortcut..." takes a key from another action that another window of the application
// changed meanwhile (this window still shows it as it was). The robbed action is stored as this window
// shows it, without the key; but when the other window gave it this very key, its entry gives the key
// up and keeps the rest of what the other window gave it. Shortcuts are written "action=primary;
// alternate" and apply to app_open (the edited action), app_tool (the robbed one) and
// options_configure_toolbars.
void tst_OvMenuMenuHandler::robbedActionChangedByAnotherWindow_data()
{
    QTest::addColumn<QStringList>("shownHere");
    QTest::addColumn<QStringList>("savedByOther");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("after"); // live and after a restart

    QTest::newRow("the other window moved its keys elsewhere")
        << QStringList{"app_tool=Ctrl+Alt+1; Ctrl+Alt+5", "app_open=; Ctrl+Alt+4"}
        << QStringList{"app_tool=Ctrl+Alt+4", "app_open=", "options_configure_toolbars=; Ctrl+Alt+5"} << "Ctrl+Alt+5"
        << QStringList{"app_open=Ctrl+Alt+5; Ctrl+Alt+4", "app_tool=Ctrl+Alt+1", "options_configure_toolbars="};
    QTest::newRow("the other window gave it the key")
        << QStringList{"app_tool=; Ctrl+Alt+3"} << QStringList{"app_tool=Ctrl+Alt+5; Ctrl+Alt+3"} << "Ctrl+Alt+3"
        << QStringList{"app_open=Ctrl+Alt+3", "app_tool=Ctrl+Alt+5", "options_configure_toolbars="};
    QTest::newRow("nobody else changed anything")
        << QStringList{"app_tool=Ctrl+Alt+1; Ctrl+Alt+5"} << QStringList{} << "Ctrl+Alt+5"
        << QStringList{"app_open=Ctrl+Alt+5", "app_tool=Ctrl+Alt+1", "options_configure_toolbars="};
}

void tst_OvMenuMenuHandler::robbedActionChangedByAnotherWindow()
{
    QFETCH(QStringList, shownHere);
    QFETCH(QStringList, savedByOther);
    QFETCH(QString, key);
    QFETCH(QStringList, after);
    const auto give = [](HandlerWindow &window, const QStringList &settings) {
        for (const QString &setting : settings) {
            const QString name = setting.section(QLatin1Char('='), 0, 0);
            window.actionCollection()->action(name)->setShortcuts(
                QKeySequence::listFromString(setting.section(QLatin1Char('='), 1), QKeySequence::PortableText));
        }
        window.actionCollection()->writeSettings();
    };
    const auto check = [&after](HandlerWindow &window) {
        for (const QString &setting : after) {
            const QString name = setting.section(QLatin1Char('='), 0, 0);
            QCOMPARE(name + QLatin1Char('=') + QKeySequence::listToString(OrvanPrivate::QtCompat::shortcutsByPlace(window.actionCollection()->action(name)),
                                                                        QKeySequence::PortableText),
                     setting);
        }
    };
    {
        HandlerWindow window;
        give(window, shownHere);
        if (!savedByOther.isEmpty()) {
            HandlerWindow other;
            give(other, savedByOther);
        }
        QMenu *file = window.openFileMenu();
        QVERIFY(file);
        QVERIFY(configureShortcutFromMenu(file, window.entry("app_open"), [&](QDialog *dialog) {
            TesselTest::ConflictAnswerer reassign(OvMessageBox::Continue);
            dialog->findChild<OvKeySequenceWidget *>(QStringLiteral("priEditor"))
                ->setKeySequence(QKeySequence(key), OvKeySequenceWidget::ValidateSequence);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }));
        // This window may still show what the other window gave options_configure_toolbars.
        after.removeLast();
        check(window);
        after.append(QStringLiteral("options_configure_toolbars="));
    }
    HandlerWindow again;
    check(again);
}

void tst_OvMenuMenuHandler::keyThatCannotBeGivenUpFailsTheSave()
{
    const QString toolKey = QStringLiteral("Meta+F7");
    HandlerWindow window;
    auto plugin = std::make_unique<FilePluginClient>();
    plugin->setXML(QString::fromLatin1(filePluginMenuXml));
    window.guiFactory()->addClient(plugin.get());
    const auto removePlugin = qScopeGuard([&]() { window.guiFactory()->removeClient(plugin.get()); });
    QAction *run = plugin->actionCollection()->action(QStringLiteral("plugin_run"));
    {
        // Another window gives the key to the application's action; this window does not know.
        HandlerWindow other;
        other.entry("app_tool")->setShortcut(QKeySequence(toolKey));
        other.actionCollection()->writeSettings();
    }
    // The application's file, which has to give the key up, cannot be read: a folder stands in its place.
    const QString appFile = window.localXMLFile();
    const QString keptAside = appFile + QStringLiteral(".aside");
    QVERIFY(QFile::rename(appFile, keptAside));
    QVERIFY(QDir().mkpath(appFile));

    TesselTest::MessageBoxAnswerer answerer;
    bool refused = false;
    bool acceptedLater = false;
    auto *answer = new QTimer(this);
    connect(answer, &QTimer::timeout, answer, [&]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("configureShortcutDialog"))
            return;
        answer->deleteLater();
        dialog->findChild<OvKeySequenceWidget *>(QStringLiteral("priEditor"))
            ->setKeySequence(QKeySequence(toolKey), OvKeySequenceWidget::ValidateSequence);
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        ok->click();
        // Told, still open, and nothing stored: the plug-in's file does not have the key either.
        refused = dialog->isVisible() && answerer.count(OvMessageBox::Error) == 1
            && answerer.requests.first().text.contains(appFile) && run->shortcut().isEmpty()
            && !QFileInfo::exists(plugin->localXMLFile());
        // Room made; OK again stores the key and takes it from the application's file.
        QDir(appFile).removeRecursively();
        QFile::rename(keptAside, appFile);
        ok->click();
        acceptedLater = !dialog->isVisible();
        if (dialog->isVisible())
            dialog->reject();
    });
    answer->start(10);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcuts not saved: the keys they take")));
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    auto ran = whenContextMenuOpens([](QMenu *popup) {
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QVERIFY(rightClick(file, run));
    QVERIFY(*ran);
    QTRY_VERIFY(acceptedLater);
    QVERIFY(refused);
    QCOMPARE(run->shortcut(), QKeySequence(toolKey));

    HandlerWindow again;
    QVERIFY(again.entry("app_tool")->shortcut().isEmpty());
}

void tst_OvMenuMenuHandler::catalogueKeyedOnTheTexts()
{
    // A catalogue that knows the context menu's texts exactly as written, with their contexts where
    // they have one, translates every entry.
    const QList<QPair<QString, QString>> known = {{QStringLiteral("@action:inmenu"), QStringLiteral("Configure Shortcut...")},
                                                  {QString(), QStringLiteral("Add to Toolbar")},
                                                  {QString(), QStringLiteral("Remove from Toolbar")}};
    OvLocalizedString::setCatalogueLookup([known](const QString &domain, const QString &context,
                                                  const QString &singular, const QString &, qlonglong) {
        // A text requested under another domain or with another context misses the list and comes
        // back without "T:", which the comparison at the end reveals.
        if (domain == QLatin1String("tessel5") && known.contains({context, singular}))
            return QStringLiteral("T:") + singular;
        return QString();
    });
    // The lookup applies to the whole process, so it is reset even if a check returns early; later
    // tests would otherwise see the prefixed texts.
    const auto noCatalogue =
        qScopeGuard([]() { OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup()); });

    HandlerWindow window;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    QStringList texts;
    auto ran = whenContextMenuOpens([&texts](QMenu *popup) { texts = TesselTest::menuTexts(popup); });
    QVERIFY(rightClick(file, window.entry("app_open")));
    QVERIFY(*ran);
    QCOMPARE(texts, (QStringList{QStringLiteral("T:Configure Shortcut..."), QStringLiteral("T:Add to Toolbar"),
                                 QStringLiteral("T:Remove from Toolbar")}));
}

void tst_OvMenuMenuHandler::addToPluginToolBarGoesWithThePlugin()
{
    HandlerWindow window;
    auto plugin = std::make_unique<FilePluginClient>();
    window.guiFactory()->addClient(plugin.get());
    const auto removePlugin = qScopeGuard([&]() {
        if (plugin)
            window.guiFactory()->removeClient(plugin.get());
    });
    QCOMPARE(window.toolBars().last()->objectName(), QStringLiteral("pluginToolBar"));
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    auto ran = whenContextMenuOpens(
        [](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 3); });
    QVERIFY(rightClick(file, window.entry("app_tool")));
    QVERIFY(*ran);

    // The entry joins the plug-in's toolbar at its end, in the plug-in's own local file.
    QDomDocument pluginLocal;
    QFile pluginFile(plugin->localXMLFile());
    QVERIFY(pluginFile.open(QIODevice::ReadOnly));
    QVERIFY(pluginLocal.setContent(&pluginFile));
    QCOMPARE(toolBarEntries(pluginLocal, QStringLiteral("pluginToolBar")),
             (QStringList{QStringLiteral("plugin_run"), QStringLiteral("app_tool")}));
    QVERIFY(toolBarEntries(localDocument(&window), QStringLiteral("pluginToolBar")).isEmpty());
    QTRY_VERIFY(window.fileMenu() != file);
    QCOMPARE(toolBarActionNames(&window, QStringLiteral("pluginToolBar")),
             (QStringList{QStringLiteral("plugin_run"), QStringLiteral("app_tool")}));

    // With the plug-in off, nothing of its toolbar is left.
    window.guiFactory()->removeClient(plugin.get());
    plugin.reset();
    QTRY_VERIFY(!hasToolBar(&window, QStringLiteral("pluginToolBar")));
    HandlerWindow again;
    QVERIFY(!hasToolBar(&again, QStringLiteral("pluginToolBar")));
}

void tst_OvMenuMenuHandler::removingLastEntryOfUserToolBarRemovesIt()
{
    // A toolbar that only the user's earlier choice made: the shipped file has no such toolbar.
    {
        HandlerWindow first;
        QVERIFY(TesselTest::writeFile(first.localXMLFile(),
                                      "<!DOCTYPE gui><gui name=\"tst_ovmenumenuhandler\" version=\"1\"><MenuBar><Menu "
                                      "name=\"file\"><text>&amp;File</text><Action name=\"app_open\"/><Separator/>"
                                      "<Action name=\"app_tool\"/></Menu></MenuBar><ToolBar name=\"userToolBar\">"
                                      "<Action name=\"app_tool\"/></ToolBar></gui>"));
    }
    {
        HandlerWindow window;
        QVERIFY(hasToolBar(&window, QStringLiteral("userToolBar")));
        QMenu *file = window.openFileMenu();
        QVERIFY(file);
        auto ran = whenContextMenuOpens(
            [](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("removeFromToolBarAction"), 0); });
        QVERIFY(rightClick(file, window.entry("app_tool")));
        QVERIFY(*ran);
        QTRY_VERIFY(window.fileMenu() != file);
        QTRY_VERIFY(!hasToolBar(&window, QStringLiteral("userToolBar")));
        const QDomDocument local = localDocument(&window);
        for (QDomElement e = local.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            QVERIFY(e.attribute(QStringLiteral("name")) != QLatin1String("userToolBar"));
    }
    HandlerWindow again;
    QVERIFY(!hasToolBar(&again, QStringLiteral("userToolBar")));
}

void tst_OvMenuMenuHandler::failedSaveIsReported()
{
    HandlerWindow window;
    // A folder stands where the local copy would be written.
    QVERIFY(QDir().mkpath(window.localXMLFile()));
    TesselTest::MessageBoxAnswerer answerer;
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not write the UI file")));
    auto ran = whenContextMenuOpens(
        [](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 0); });
    QVERIFY(rightClick(file, window.entry("app_tool")));
    QVERIFY(*ran);
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QVERIFY(answerer.requests.first().text.contains(window.localXMLFile()));
    // The toolbar shows what is stored, not what could not be.
    QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")), QStringList{QStringLiteral("app_open")});

    // A shortcut that cannot be stored: the dialog says so and stays open; the action keeps its old one.
    QAction *tool = window.entry("app_tool");
    bool stayedOpen = false;
    auto *answer = new QTimer(this);
    connect(answer, &QTimer::timeout, answer, [answer, &answerer, &stayedOpen]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("configureShortcutDialog"))
            return;
        answer->deleteLater();
        dialog->findChild<OvShortcutWidget *>()->setShortcut({QKeySequence(QStringLiteral("Ctrl+Alt+J"))});
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        stayedOpen = dialog->isVisible() && answerer.count(OvMessageBox::Error) == 2;
        dialog->reject();
    });
    answer->start(10);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not write the UI file")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcuts not saved:")));
    ran = whenContextMenuOpens([](QMenu *popup) {
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QVERIFY(rightClick(file, tool));
    QVERIFY(*ran);
    QTRY_VERIFY(stayedOpen);
    QVERIFY(tool->shortcut().isEmpty());
}

void tst_OvMenuMenuHandler::pluginActionOnWindowToolBarGoesWithThePlugin()
{
    HandlerWindow window;
    auto plugin = std::make_unique<FilePluginClient>();
    plugin->setXML(QString::fromLatin1(filePluginMenuXml));
    window.guiFactory()->addClient(plugin.get());
    const auto removePlugin = qScopeGuard([&]() {
        if (plugin)
            window.guiFactory()->removeClient(plugin.get());
    });
    QMenu *file = window.openFileMenu();
    QVERIFY(file);
    auto ran = whenContextMenuOpens(
        [](QMenu *popup) { chooseWithKeyboard(popup, QStringLiteral("addToToolBarAction"), 0); });
    QVERIFY(rightClick(file, plugin->actionCollection()->action(QStringLiteral("plugin_run"))));
    QVERIFY(*ran);
    QTRY_VERIFY(window.fileMenu() != file);
    QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")),
             (QStringList{QStringLiteral("app_open"), QStringLiteral("plugin_run")}));
    // The entry is the plug-in's, in the plug-in's local file.
    QVERIFY(!toolBarEntries(localDocument(&window), QStringLiteral("mainToolBar")).contains(QStringLiteral("plugin_run")));
    QVERIFY(QFile::exists(plugin->localXMLFile()));

    // The plug-in goes, and is deleted; the window is built again: nothing of it is left.
    window.guiFactory()->removeClient(plugin.get());
    plugin.reset();
    QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")), QStringList{QStringLiteral("app_open")});
    window.createGUI(QString());
    QCOMPARE(toolBarActionNames(&window, QStringLiteral("mainToolBar")), QStringList{QStringLiteral("app_open")});
}

TESSEL_TEST_MAIN(tst_OvMenuMenuHandler)
#include "tst_ovmenumenuhandler.moc"
