/*
 * Exercises a TesselWindow from the outside: building its menus and toolbars, choosing and
 * restoring its size, reporting clashing shortcuts, running the command bar and saving its layout.
 * A typical test takes a window from newWindow(), calls setupGUI() or createGUI(), then inspects
 * the result through the action collection, the factory's containers and the shared configuration.
 * The tests share the window list, the message-box answer and that configuration, which cleanup()
 * resets so that a layout saved by one test cannot steer the next. Plug-ins are separate clients
 * added to the window's factory, and they have to leave it before they are destroyed. Pop-ups are
 * inspected by zero-delay timers, because the call that opens one returns only after it has
 * closed.
 */
#include "tesseltest.h"

#include <OvActionCollection>
#include <OvActionMenu>
#include <OvCommandBar>
#include <OvConfig>
#include <OvConfigGroup>
#include <OvLocalizedString>
#include <OvMessageBox>
#include <OvSharedConfig>
#include <OvToolBar>
#include <TesselClient>
#include <TesselFactory>
#include <TesselWindow>

#include "ovcommandbarmodel_p.h"
#include "toolbarhandler_p.h"

#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeView>
#include <QWindow>

#include <memory>

namespace {

// An application window with two actions of its own, used by the UI file of this test.
class TestWindow : public TesselWindow
{
public:
    // Both actions exist as soon as the window is constructed, so a test can give them shortcuts,
    // texts or states before any GUI is built, and some tests never build one.
    TestWindow()
    {
        actionCollection()->addAction(QStringLiteral("app_open"))->setText(QStringLiteral("&Open Thing"));
        actionCollection()->addAction(QStringLiteral("app_tool"))->setText(QStringLiteral("&Tool"));
    }

    using TesselWindow::saveAutoSaveSettings;
    using TesselWindow::saveNewToolbarConfig;
};

// A plug-in: a client with its own collection and a small UI description.
class PluginClient : public TesselClient
{
public:
    // Registers no actions. A test that expects an entry such as plugin_action to show up adds it
    // to actionCollection() before it hands the client to the factory.
    explicit PluginClient(const QString &xml)
    {
        setComponentName(QStringLiteral("plugin"), QStringLiteral("Plugin"));
        setXML(xml);
    }
};

using TesselTest::LogRecorder;
using TesselTest::MessageBoxAnswerer;
using TesselTest::menuTexts;

// Returns null when the factory has no container of that name, or when the container is something
// other than a menu, such as a toolbar.
QMenu *menuNamed(TesselWindow *window, const QString &name)
{
    return qobject_cast<QMenu *>(window->guiFactory()->container(name, nullptr));
}

// Gives the texts the user would read: hidden actions and separators are skipped and the
// accelerator marker is dropped, so "&File" is returned as "File".
QStringList menuBarTexts(TesselWindow *window)
{
    QStringList texts;
    // The list is held in a const local so that the range loop does not detach the shared Qt
    // container.
    const QList<QAction *> actions = window->menuBar()->actions();
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator())
            texts.append(OvLocalizedString::removeAcceleratorMarker(action->text()));
    }
    return texts;
}

// The menu is called "tools", like one the window already has, so the plug-in's entry is merged
// into that menu instead of making a second one.
const QString pluginXml = QStringLiteral(
    "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\"><MenuBar><Menu name=\"tools\"><text>&amp;Tools</text>"
    "<Action name=\"plugin_action\"/></Menu></MenuBar></gui>");

} // namespace

// QTest::addColumn() and QFETCH carry values in a QVariant-like form, which needs the flags type
// to be known as a metatype. setupGUIOptions_data() uses it for its first column.
Q_DECLARE_METATYPE(TesselWindow::StandardWindowOptions)

class TesselWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void setupGUIDefault();
    void hiddenToolBarStaysHiddenWhenAClientComes_data();
    void hiddenToolBarStaysHiddenWhenAClientComes();
    void setupGUIOptions_data();
    void setupGUIOptions();
    void defaultSize_data();
    void defaultSize();
    void savedSizeWinsOverDefaultSize();

    void createGUIFile_data();
    void createGUIFile();
    void createGUITwiceBuildsOnce();

    void ambiguousShortcuts_data();
    void ambiguousShortcuts();
    void setupGUIChecksShortcuts();
    void catalogueKeyedOnTheTexts();

    void commandBarDisabledDoesNothing();
    void commandBarShortcut();
    void commandBarGroups();

    void toolBarMenuSwitch();
    void statusBarAction();
    void finalizeGUIAppliesAutoSaveGroup();
    void pluginToolBarReturnsToSavedRow_data();
    void pluginToolBarReturnsToSavedRow();
    void rebuildMarksNothingDirty();
    void childClientPairDoesNotEndRebuild();
    void saveNewToolbarConfigKeepsClients();
    void saveNewToolbarConfigKeepsOrder();
    void configureToolbarsSavesSettings();
    void slotStateChanged_data();
    void slotStateChanged();

private:
    // The window is owned by m_widgets and deleted in cleanup(), so a test does not have to delete
    // it, even when a failed check makes it return early.
    TestWindow *newWindow();

    // Guarded pointers, because a window may be gone before cleanup():
    // savedSizeWinsOverDefaultSize() closes one that deletes itself, and
    // pluginToolBarReturnsToSavedRow() deletes one directly. Such an entry turns null, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> m_widgets;
};

// The name also appears in texts that setupGUIDefault() expects, such as "About tst_tesselwindow",
// and in the file name tst_tesselwindowui.rc, so these have to change together.
void TesselWindowTest::initTestCase()
{
    // The window's UI file is looked up under the component name, which is the application's name.
    QCoreApplication::setApplicationName(QStringLiteral("tst_tesselwindow"));
}

// Qt Test calls this after each data row, not just after each test function. Every row therefore
// starts without windows, with the default message-box answer and with cleared configurations.
void TesselWindowTest::cleanup()
{
    for (const QPointer<QWidget> &w : qAsConst(m_widgets))
        delete w.data();
    m_widgets.clear();
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());
    TesselTest::clearSharedConfigs();
}

// Makes a window that is neither shown nor built. Calling it twice in one test gives two windows
// that read and write the same configuration, which is how a restart is imitated.
TestWindow *TesselWindowTest::newWindow()
{
    auto *window = new TestWindow;
    m_widgets.append(window);
    return window;
}

// Checks the outcome of a full default build: the standard actions, the merged menus with their
// exact order of entries, the status bar and the auto-save group.
void TesselWindowTest::setupGUIDefault()
{
    TestWindow *w = newWindow();
    // The null file name leaves the choice to the window, which derives it from the component name
    // set in initTestCase().
    w->setupGUI(TesselWindow::Default, QString());

    OvActionCollection *collection = w->actionCollection();
    const QStringList standard = {QStringLiteral("open_ovcommand_bar"), QStringLiteral("options_configure_keybinding"),
                                  QStringLiteral("options_configure_toolbars"),
                                  QStringLiteral("options_show_statusbar")};
    for (const QString &name : standard)
        QVERIFY2(collection->action(name), qPrintable(name));

    // The file named after the component was merged into the standards file.
    QCOMPARE(w->xmlFile(), QStringLiteral("tst_tesselwindowui.rc"));
    // The exact list also fixes the order: the application's own Tools menu lands between File and
    // Settings of the standards file.
    QCOMPARE(menuBarTexts(w), (QStringList{QStringLiteral("File"), QStringLiteral("Tools"),
                                           QStringLiteral("Settings"), QStringLiteral("Help")}));
    // Just one entry is expected, the one from app_tool. No plug-in has been added, so nothing
    // else is merged into this menu.
    QCOMPARE(menuTexts(menuNamed(w, QStringLiteral("tools"))), QStringList{QStringLiteral("Tool")});

    // The toolbar-visibility entry sits in the settings menu, next to the other standard entries.
    QVERIFY(w->isStandardToolBarMenuEnabled());
    QVERIFY(w->toolBarMenuAction());
    // With a single toolbar the entry is a plain "Show Toolbar". Once a second toolbar exists the
    // entries move into a submenu, which commandBarGroups() relies on.
    QCOMPARE(menuTexts(menuNamed(w, QStringLiteral("settings"))),
             (QStringList{QStringLiteral("Show Toolbar"), QStringLiteral("Show Statusbar"), QStringLiteral("-"),
                          QStringLiteral("Configure Language…"), QStringLiteral("Configure Keyboard Shortcuts…"),
                          QStringLiteral("Configure Toolbars…")}));
    // The help menu's actions are in the collection, so the standards file's help entries appear.
    QCOMPARE(menuTexts(menuNamed(w, QStringLiteral("help"))),
             (QStringList{QStringLiteral("tst_tesselwindow Handbook"), QStringLiteral("What's This?"),
                          QStringLiteral("Find Action…"), QStringLiteral("-"), QStringLiteral("Report Bug…"),
                          QStringLiteral("-"), QStringLiteral("Donate"), QStringLiteral("-"),
                          QStringLiteral("About tst_tesselwindow"), QStringLiteral("About Orvan")}));
    // Like every other menu entry, it has an accelerator.
    QCOMPARE(w->actionCollection()->action(QStringLiteral("open_ovcommand_bar"))->text(),
             QStringLiteral("&Find Action…"));

    // Searches the children instead of calling statusBar(), because QMainWindow::statusBar()
    // creates a bar when there is none and would make the check pass by itself.
    QVERIFY(w->findChild<QStatusBar *>());
    QVERIFY(w->autoSaveSettings());
    QCOMPARE(w->autoSaveGroup(), QStringLiteral("MainWindow"));
}

// Each row is a sequence of steps run on one window, and the toolbar has to be hidden after every
// one of them.
void TesselWindowTest::hiddenToolBarStaysHiddenWhenAClientComes_data()
{
    QTest::addColumn<QStringList>("steps"); // "add", "remove" the plug-in, "rebuild" as the toolbar editor does
    QTest::newRow("plug-in added") << QStringList({"add"});
    QTest::newRow("plug-in added and removed") << QStringList({"add", "remove"});
    // The layout given back after a build is still not saved: the next build keeps it too.
    QTest::newRow("plug-in added, removed and added again") << QStringList({"add", "remove", "add"});
    // Covers a rebuild that no client caused, followed by one that a new client causes, so the
    // hidden state has to survive two different paths.
    QTest::newRow("rebuilt, then a plug-in added") << QStringList({"rebuild", "add"});
}

// A toolbar hidden a moment before a plug-in comes or goes stays hidden: the layout is saved before
// the settings are applied to the rebuilt window.
void TesselWindowTest::hiddenToolBarStaysHiddenWhenAClientComes()
{
    // The stored layout says "shown" and the window says "hidden". A build that applied the stored
    // layout without saving first would bring the toolbar back, which is the case each step looks
    // for.
    QFETCH(QStringList, steps);
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The toolbar is fetched through the factory by its name in the UI description, and the cast
    // gives null if the container is missing or is not a toolbar.
    auto *bar = qobject_cast<QToolBar *>(w->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(bar);
    QVERIFY(!bar->isHidden());
    // The layout of an earlier start is stored, with the toolbar shown.
    w->saveAutoSaveSettings();
    // Goes through the toggle action, as a user's click in the menu would, and not through hide().
    bar->toggleViewAction()->trigger();
    QVERIFY(bar->isHidden());

    // Lives on the stack, so it is destroyed when this function ends, while the window stays until
    // cleanup(). It must have left the factory by then.
    PluginClient plugin(pluginXml);
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("add"))
            w->guiFactory()->addClient(&plugin);
        else if (step == QLatin1String("remove"))
            w->guiFactory()->removeClient(&plugin);
        else
            w->saveNewToolbarConfig();
        // A rebuild may make the toolbar anew.
        bar = qobject_cast<QToolBar *>(w->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
        // isHidden() asks whether the toolbar itself was hidden, whatever its parent's state. On
        // failure the message names the step, since one row may contain the same check several
        // times.
        QVERIFY2(bar && bar->isHidden(), qPrintable(step));
    }
    // Takes the plug-in out before it is destroyed. In the row that ends with "remove" it has
    // already left, and the toolbar must stay hidden in that case too.
    w->guiFactory()->removeClient(&plugin);
    bar = qobject_cast<QToolBar *>(w->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(bar && bar->isHidden());
}

// The first column is the input and the other five are the expected effects. Rows that set a
// single option show that it brings its own effect and none of the others.
void TesselWindowTest::setupGUIOptions_data()
{
    QTest::addColumn<TesselWindow::StandardWindowOptions>("options");
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("statusBar");
    QTest::addColumn<bool>("toolBar");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("create");

    using W = TesselWindow;
    QTest::newRow("nothing") << W::StandardWindowOptions() << false << false << false << false << false;
    QTest::newRow("keys") << W::StandardWindowOptions(W::Keys) << true << false << false << false << false;
    QTest::newRow("status bar") << W::StandardWindowOptions(W::StatusBar) << false << true << false << false << false;
    QTest::newRow("toolbar") << W::StandardWindowOptions(W::ToolBar) << false << false << true << false << false;
    QTest::newRow("save") << W::StandardWindowOptions(W::Save) << false << false << false << true << false;
    QTest::newRow("create") << W::StandardWindowOptions(W::Create) << false << false << false << false << true;
    // Both values are converted to the flags type first, so that ~ and & work on flags and the
    // result fits the column's type.
    const W::StandardWindowOptions allButSave =
        W::StandardWindowOptions(W::Default) & ~W::StandardWindowOptions(W::Save);
    QTest::newRow("all but save") << allButSave << true << true << true << false << true;
}

// Runs setupGUI() with one combination of options and compares each effect with its column, so an
// option that also switched on something else would be caught.
void TesselWindowTest::setupGUIOptions()
{
    QFETCH(TesselWindow::StandardWindowOptions, options);
    QFETCH(bool, keys);
    QFETCH(bool, statusBar);
    QFETCH(bool, toolBar);
    QFETCH(bool, save);
    QFETCH(bool, create);

    TestWindow *w = newWindow();
    w->setupGUI(options);

    OvActionCollection *collection = w->actionCollection();
    QCOMPARE(collection->action(QStringLiteral("options_configure_keybinding")) != nullptr, keys);
    QCOMPARE(collection->action(QStringLiteral("options_show_statusbar")) != nullptr, statusBar);
    // Uses findChild() because statusBar() of a QMainWindow makes a bar on demand, which would
    // spoil the rows that expect none.
    QCOMPARE(w->findChild<QStatusBar *>() != nullptr, statusBar);
    QCOMPARE(collection->action(QStringLiteral("options_configure_toolbars")) != nullptr, toolBar);
    QCOMPARE(w->isStandardToolBarMenuEnabled(), toolBar);
    QCOMPARE(w->autoSaveSettings(), save);
    // The window has a factory as a client only after it was added to its own, which happens when
    // the GUI is created. Without Create the two pointers differ.
    QCOMPARE(w->factory() == w->guiFactory(), create);
    // hasMenuBar() comes first, so menuBarTexts() runs only if a bar exists. It calls menuBar(),
    // which in a QMainWindow creates a missing one.
    QCOMPARE(w->hasMenuBar() && !menuBarTexts(w).isEmpty(), create);
    // Needs both options: in the "toolbar" row the menu is enabled but nothing was built to hold
    // its action, and in the "create" row the window is built without the menu.
    QCOMPARE(w->toolBarMenuAction() != nullptr, toolBar && create);
    // The command bar's action exists whatever the options.
    QVERIFY(collection->action(QStringLiteral("open_ovcommand_bar")));
}

// The "adjusted" column marks the one case in which the window picks its own size: no valid
// default was given and the window is still hidden. A shown window with an invalid default keeps
// the size it has.
void TesselWindowTest::defaultSize_data()
{
    QTest::addColumn<QSize>("defaultSize");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("adjusted");

    // The test platform's screen is 800x600.
    QTest::newRow("640x480") << QSize(640, 480) << false << false;
    QTest::newRow("640x480, shown window") << QSize(640, 480) << true << false;
    QTest::newRow("invalid size, hidden window") << QSize(-1, -1) << false << true;
    QTest::newRow("invalid size, shown window") << QSize(-1, -1) << true << false;
    QTest::newRow("larger than the screen") << QSize(1800, 1120) << false << false;
    QTest::newRow("larger than the screen, shown window") << QSize(1800, 1120) << true << false;
    QTest::newRow("as large as the screen, frame left out") << QSize(800, 600) << false << false;
}

// Compares the size after setupGUI() with one of three outcomes: the requested size cut to the
// screen, a size found from the contents, or the size the window had before.
void TesselWindowTest::defaultSize()
{
    QFETCH(QSize, defaultSize);
    QFETCH(bool, shown);
    QFETCH(bool, adjusted);

    TestWindow *w = newWindow();
    auto *central = new QWidget(w);
    // Gives the contents a known lower bound, so that the adjusted row can require a width of at
    // least 200 without knowing the exact size hint.
    central->setMinimumSize(200, 120);
    w->setCentralWidget(central);
    // Fits the 800x600 screen and differs from the default sizes in the table, so an untouched
    // window can be told from a resized one.
    const QSize before(700, 500);
    w->resize(before);
    if (shown) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    w->setupGUI(defaultSize, TesselWindow::Default);

    // Every window fits the available area of its screen, with its frame.
    const QRect area = w->screen()->availableGeometry();
    // The room for the contents is the available area less the window frame. windowHandle() is
    // null before a native window exists, so the rows with a hidden window depend on setupGUI()
    // having created it.
    const QRect room = area.marginsRemoved(w->windowHandle()->frameMargins());
    // boundedTo() takes the smaller value in each direction: 640x480 stays as it is if the room is
    // larger, while 1800x1120 becomes the room itself, at most 800x600 on this screen.
    if (defaultSize.isValid())
        QCOMPARE(w->size(), defaultSize.boundedTo(room.size()));
    else if (adjusted)
        QVERIFY2(w->width() < before.width() && w->width() >= 200, qPrintable(QString::number(w->width())));
    else
        QCOMPARE(w->size(), before);
}

// The first window stores its size when it closes, and the second one reads it back from the same
// configuration group although it is given another default.
void TesselWindowTest::savedSizeWinsOverDefaultSize()
{
    // A guarded pointer, because the window deletes itself after close() and the test waits for
    // the pointer to turn null.
    QPointer<TestWindow> first = newWindow();
    first->setupGUI(QSize(640, 420), TesselWindow::Default);
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // A size that differs from both defaults, 640x420 and 800x600, so the final comparison can
    // succeed only if the stored size was used.
    first->resize(520, 410);
    QTRY_COMPARE(first->size(), QSize(520, 410));
    first->close();
    // Deletion after closing goes through the event loop, so it is polled for. The second window
    // is made once the first is gone.
    QTRY_VERIFY(!first);

    TestWindow *second = newWindow();
    second->setupGUI(QSize(800, 600), TesselWindow::Default);
    QCOMPARE(second->size(), QSize(520, 410));
}

// The first two columns are inputs: the file set beforehand, if there is one, and the name passed
// to createGUI(). A warning is expected only when the earlier file differs from the one that
// createGUI() then uses.
void TesselWindowTest::createGUIFile_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("menu");

    const QString own = QStringLiteral("tst_tesselwindowui.rc");
    const QString other = QStringLiteral("otherui.rc");
    QTest::newRow("null name") << QString() << QString() << own << false << QStringLiteral("Tools");
    QTest::newRow("null name after the same file") << own << QString() << own << false << QStringLiteral("Tools");
    QTest::newRow("null name after another file") << other << QString() << own << true << QStringLiteral("Tools");
    QTest::newRow("other name after the own file") << own << other << other << true << QStringLiteral("Other");
    QTest::newRow("named file") << QString() << other << other << false << QStringLiteral("Other");
    QTest::newRow("empty name is used as it is") << QString() << QStringLiteral("") << QString() << false << QString();
}

// Checks which UI file wins when setXMLFile() and createGUI() both name one, and that replacing a
// different file is reported once.
void TesselWindowTest::createGUIFile()
{
    QFETCH(QString, previous);
    QFETCH(QString, argument);
    QFETCH(QString, expectedFile);
    QFETCH(bool, warned);
    QFETCH(QString, menu);

    TestWindow *w = newWindow();
    if (!previous.isEmpty())
        w->setXMLFile(previous);

    if (warned) {
        // The expected text has the file name in quotation marks. Its placeholder stands at three
        // places in the message, and one arg() call fills them together.
        const QString quoted = QLatin1Char('"') + previous + QLatin1Char('"');
        // Has to be set before createGUI(). Qt Test fails the row if an expected message never
        // arrives, so this is a check as well as a filter.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("You called setXMLFile( %1 ) and then createGUI or setupGUI, "
                                                       "which also calls setXMLFile and will overwrite the file you "
                                                       "have previously set.\n You should call createGUI( %1 ) or "
                                                       "setupGUI(<options>, %1 ) instead.")
                                            .arg(quoted)));
    }
    LogRecorder log;
    w->createGUI(argument);

    // Counts the warnings, which covers what ignoreMessage() cannot: a message that comes twice,
    // or one in a row that expects none.
    QCOMPARE(log.messages(QtWarningMsg).filter(QStringLiteral("You called setXMLFile(")).size(), warned ? 1 : 0);
    QCOMPARE(w->xmlFile(), expectedFile);
    // The menu shows which file was really loaded: "Tools" comes from the own file and "Other"
    // from the other one. A row without a menu name expects no match.
    QCOMPARE(menuBarTexts(w).contains(menu), !menu.isEmpty());
}

// A second createGUI() has to replace the first build. If the old one were left in place, menus,
// toolbars or the window's entry in the client list would appear twice.
void TesselWindowTest::createGUITwiceBuildsOnce()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    const QStringList bar = menuBarTexts(w);
    const QStringList settings = menuTexts(menuNamed(w, QStringLiteral("settings")));

    // The null name resolves to the file already in use, so the texts must come out the same and
    // no overwrite warning is due.
    w->createGUI(QString());

    QCOMPARE(menuBarTexts(w), bar);
    QCOMPARE(menuTexts(menuNamed(w, QStringLiteral("settings"))), settings);
    QCOMPARE(w->toolBars().size(), 1);
    QCOMPARE(w->guiFactory()->clients().count(w), 1);
}

// The second column lists the messages in the order they are expected. The third is the shortcut
// list "edit_cut" must have afterwards and is left empty in rows without that action.
void TesselWindowTest::ambiguousShortcuts_data()
{
    // Actions are "name|text|shortcuts|enabled", registered in this order.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("cutShortcuts");

    // The rows fill the three places with a single arg() call, so a text that is inserted is not
    // searched for further place markers.
    const QString message = QStringLiteral(
        "There are two actions (%1, %2) that want to use the same shortcut (%3). This is most probably a bug. "
        "Please report it in <a href=\"https://bugs.tessel.example/\">https://bugs.tessel.example/</a>");

    QTest::newRow("two enabled actions")
        << QStringList{QStringLiteral("save|&Save|Ctrl+S|1"), QStringLiteral("store|St&ore|Ctrl+S|1")}
        << QStringList{message.arg(QStringLiteral("Save"), QStringLiteral("Store"), QStringLiteral("Ctrl+S"))}
        << QString();
    // A disabled action cannot compete for a key, so this row and the next expect silence
    // whichever of the two actions is disabled.
    QTest::newRow("later action disabled")
        << QStringList{QStringLiteral("save|&Save|Ctrl+S|1"), QStringLiteral("store|St&ore|Ctrl+S|0")}
        << QStringList() << QString();
    QTest::newRow("first action disabled")
        << QStringList{QStringLiteral("save|&Save|Ctrl+S|0"), QStringLiteral("store|St&ore|Ctrl+S|1")}
        << QStringList() << QString();
    // The clash is on the second key of the later action: "Ctrl+O; Ctrl+S" meets "Ctrl+S". Looking
    // at primary shortcuts alone would miss it.
    QTest::newRow("alternate shortcut clashes")
        << QStringList{QStringLiteral("save|&Save|Ctrl+S|1"), QStringLiteral("store|St&ore|Ctrl+O; Ctrl+S|1")}
        << QStringList{message.arg(QStringLiteral("Save"), QStringLiteral("Store"), QStringLiteral("Ctrl+S"))}
        << QString();
    // The message is rich text, so action texts are escaped: "Move <Up>" becomes "Move
    // &lt;Up&gt;". In "A && B" the doubled marker first becomes a single "&" and then "&amp;".
    QTest::newRow("texts are not markup")
        << QStringList{QStringLiteral("up|Move <Up>|Ctrl+U|1"), QStringLiteral("under|A && B|Ctrl+U|1")}
        << QStringList{message.arg(QStringLiteral("Move &lt;Up&gt;"), QStringLiteral("A &amp; B"),
                                   QStringLiteral("Ctrl+U"))}
        << QString();
    // A special case without a message: "edit_cut" drops its alternate Shift+Del in favour of
    // "deletefile" and is left with Ctrl+X.
    QTest::newRow("alternate cut key taken by delete file")
        << QStringList{QStringLiteral("edit_cut|Cu&t|Ctrl+X; Shift+Del|1"),
                       QStringLiteral("deletefile|&Delete|Shift+Del|1")}
        << QStringList() << QStringLiteral("Ctrl+X");
    // The same pair in the opposite order must end the same way, so the check has to recognise the
    // two actions whichever it meets first.
    QTest::newRow("delete file registered first")
        << QStringList{QStringLiteral("deletefile|&Delete|Shift+Del|1"),
                       QStringLiteral("edit_cut|Cu&t|Ctrl+X; Shift+Del|1")}
        << QStringList() << QStringLiteral("Ctrl+X");
    // Once "edit_cut" has given the key up, "deletefile" holds it: a later clash names that action.
    QTest::newRow("third action on the key cut gave up")
        << QStringList{QStringLiteral("edit_cut|Cu&t|Ctrl+X; Shift+Del|1"),
                       QStringLiteral("deletefile|&Delete|Shift+Del|1"), QStringLiteral("trash|&Trash|Shift+Del|1")}
        << QStringList{message.arg(QStringLiteral("Delete"), QStringLiteral("Trash"), QStringLiteral("Shift+Del"))}
        << QStringLiteral("Ctrl+X");
    // The exception covers just the alternate key. Here Shift+Del is the primary key of
    // "edit_cut", so the clash is reported like any other and both of its shortcuts stay.
    QTest::newRow("primary cut key taken by delete file")
        << QStringList{QStringLiteral("edit_cut|Cu&t|Shift+Del; Ctrl+X|1"),
                       QStringLiteral("deletefile|&Delete|Shift+Del|1")}
        << QStringList{message.arg(QStringLiteral("Cut"), QStringLiteral("Delete"), QStringLiteral("Shift+Del"))}
        << QStringLiteral("Shift+Del; Ctrl+X");
}

// Builds the actions from the row's strings, runs the check directly without building a GUI, and
// compares the message boxes it asked for.
void TesselWindowTest::ambiguousShortcuts()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, messages);
    QFETCH(QString, cutShortcuts);

    TestWindow *w = newWindow();
    OvActionCollection *collection = w->actionCollection();
    for (const QString &row : qAsConst(actions)) {
        // For example "edit_cut|Cu&t|Ctrl+X; Shift+Del|1" gives the name, the text, the keys and
        // the enabled flag. The keys are then split at "; " into Ctrl+X and Shift+Del.
        const QStringList parts = row.split(QLatin1Char('|'));
        QAction *action = collection->addAction(parts.at(0));
        action->setText(parts.at(1));
        QList<QKeySequence> shortcuts;
        const QStringList keys = parts.at(2).split(QStringLiteral("; "));
        for (const QString &key : keys)
            shortcuts.append(QKeySequence(key, QKeySequence::PortableText));
        // The order matters: QAction treats the first sequence in the list as the primary shortcut
        // and the rest as alternates, which decides between the "edit_cut" rows.
        action->setShortcuts(shortcuts);
        action->setEnabled(parts.at(3) == QLatin1String("1"));
    }

    // Has to exist before the check runs, so that it records the boxes that the check asks for.
    MessageBoxAnswerer recorder;
    w->checkAmbiguousShortcuts();

    QStringList texts;
    for (const OvMessageBox::Request &request : qAsConst(recorder.requests)) {
        texts.append(request.text);
        QCOMPARE(request.type, OvMessageBox::Information);
        QCOMPARE(request.title, QStringLiteral("Ambiguous Shortcuts"));
    }
    // Comparing the whole lists catches an extra message, a missing one and a wrong order at once.
    QCOMPARE(texts, messages);

    // Applies to the rows with an "edit_cut" action. In the others the collection has no such
    // action to look up.
    if (!cutShortcuts.isEmpty()) {
        QAction *cut = collection->action(QStringLiteral("edit_cut"));
        QCOMPARE(QKeySequence::listToString(cut->shortcuts(), QKeySequence::PortableText), cutShortcuts);
    }
}

// Shows that setupGUI() runs the shortcut check on its own, and pins the name under which the
// user's "don't show again" choice is stored.
void TesselWindowTest::setupGUIChecksShortcuts()
{
    TestWindow *w = newWindow();
    OvActionCollection *collection = w->actionCollection();
    const QKeySequence key(QStringLiteral("Ctrl+T"));
    // The clash is set up before setupGUI(), because the check is part of that call.
    collection->setDefaultShortcut(collection->action(QStringLiteral("app_open")), key);
    collection->setDefaultShortcut(collection->action(QStringLiteral("app_tool")), key);
    // The text contains one backslash. The message keeps it, while the stored name drops it: "Open
    // Thing", "ToolBox" and "Ctrl+T" are joined to "Open ThingToolBoxCtrl+T".
    collection->action(QStringLiteral("app_tool"))->setText(QStringLiteral("&Tool\\Box"));

    MessageBoxAnswerer recorder;
    w->setupGUI(TesselWindow::Default);

    QCOMPARE(recorder.requests.size(), 1);
    QVERIFY(recorder.requests.constFirst().text.startsWith(
        QStringLiteral("There are two actions (Open Thing, Tool\\Box) that want to use the same shortcut (Ctrl+T).")));
    // Backslashes never reach the configuration key.
    QCOMPARE(recorder.requests.constFirst().dontShowAgainName, QStringLiteral("Open ThingToolBoxCtrl+T"));
}

void TesselWindowTest::catalogueKeyedOnTheTexts()
{
    // A catalogue that knows the window's texts exactly as written, without context, translates them.
    const QStringList known = {
        QStringLiteral("Find Action…"), QStringLiteral("Ambiguous Shortcuts"),
        QStringLiteral("There are two actions (%1, %2) that want to use the same shortcut (%3). This is most "
                       "probably a bug. Please report it in ")};
    // Created before the window, because the command bar action gets its translated text while the
    // window is constructed. Texts found in the catalogue come back with "T:" in front.
    const TesselTest::FakeCatalogue catalogue(known);

    TestWindow *w = newWindow();
    QCOMPARE(OvLocalizedString::removeAcceleratorMarker(
                 w->actionCollection()->action(QStringLiteral("open_ovcommand_bar"))->text()),
             QStringLiteral("T:Find Action…"));

    OvActionCollection *collection = w->actionCollection();
    const QKeySequence key(QStringLiteral("Ctrl+T"));
    collection->action(QStringLiteral("app_open"))->setShortcut(key);
    collection->action(QStringLiteral("app_tool"))->setShortcut(key);
    MessageBoxAnswerer recorder;
    w->checkAmbiguousShortcuts();
    QCOMPARE(recorder.requests.size(), 1);
    QCOMPARE(recorder.requests.constFirst().title, QStringLiteral("T:Ambiguous Shortcuts"));
    // The link is not part of the known text, which ends at "report it in ". It is added after the
    // translation, so the marker stands once, at the very start.
    QCOMPARE(recorder.requests.constFirst().text,
             QStringLiteral("T:There are two actions (Open Thing, Tool) that want to use the same shortcut (Ctrl+T). "
                            "This is most probably a bug. Please report it in "
                            "<a href=\"https://bugs.tessel.example/\">https://bugs.tessel.example/</a>"));
}

// A disabled command bar must not open even when its action is triggered directly, which bypasses
// the missing shortcut.
void TesselWindowTest::commandBarDisabledDoesNothing()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    w->setCommandBarEnabled(false);
    QVERIFY(!w->isCommandBarEnabled());

    // Should the pop-up run anyway, it is closed so that the test fails instead of hanging.
    bool opened = false;
    // The timer fires as soon as an event loop runs: inside trigger() if the pop-up opens after
    // all, otherwise during the qWait() below.
    QTimer::singleShot(0, w, [w, &opened]() {
        if (auto *bar = w->findChild<OvCommandBar *>()) {
            opened = true;
            bar->hide();
        }
    });
    w->actionCollection()->action(QStringLiteral("open_ovcommand_bar"))->trigger();
    // Gives the timer a chance to run. Without it the "opened" flag could be read before the timer
    // had looked for a bar.
    QTest::qWait(50);
    QVERIFY(!opened);
    QVERIFY(!w->findChild<OvCommandBar *>());
}

// Disabling the command bar clears both the active and the default shortcut, and enabling it
// restores the key. No GUI is built here, so the action is seen as the constructor left it.
void TesselWindowTest::commandBarShortcut()
{
    TestWindow *w = newWindow();
    QAction *action = w->actionCollection()->action(QStringLiteral("open_ovcommand_bar"));
    QVERIFY(action);
    const QKeySequence key(QStringLiteral("Ctrl+Alt+I"));
    QCOMPARE(action->shortcut(), key);
    QCOMPARE(w->actionCollection()->defaultShortcut(action), key);
    // There is no accelerator yet. The "&Find Action…" that setupGUIDefault() sees appears only
    // once the GUI has been built.
    QCOMPARE(action->text(), QStringLiteral("Find Action…"));

    w->setCommandBarEnabled(false);
    QVERIFY(action->shortcut().isEmpty());
    // The default must go as well, or the key would still be listed as the action's standard
    // shortcut while the bar is switched off.
    QVERIFY(w->actionCollection()->defaultShortcut(action).isEmpty());

    w->setCommandBarEnabled(true);
    QCOMPARE(action->shortcut(), key);
    QVERIFY(w->isCommandBarEnabled());

    // Without the action only the flag changes.
    w->actionCollection()->removeAction(action);
    w->setCommandBarEnabled(false);
    QVERIFY(!w->isCommandBarEnabled());
}

// Opens the real pop-up and reads the rows of its model, to check which actions are offered, under
// which group, and that none is offered twice.
void TesselWindowTest::commandBarGroups()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);

    // The plug-in brings a second toolbar, so the toolbar entries sit in a submenu.
    PluginClient plugin(QString(pluginXml).replace(
        QStringLiteral("</MenuBar>"), QStringLiteral("</MenuBar><ToolBar name=\"pluginToolBar\"><text>Plugin Bar</text>"
                                                     "<Action name=\"plugin_action\"/></ToolBar>")));
    OvActionCollection *pluginActions = plugin.actionCollection();
    pluginActions->addAction(QStringLiteral("plugin_action"))->setText(QStringLiteral("Plugin &Action"));
    pluginActions->addAction(QStringLiteral("plugin_off"))->setText(QStringLiteral("Plugin Off"));
    // A disabled action, which must be missing from the rows.
    pluginActions->action(QStringLiteral("plugin_off"))->setEnabled(false);
    auto *recent = new OvActionMenu(QStringLiteral("&Recent"), pluginActions);
    pluginActions->addAction(QStringLiteral("plugin_recent"), recent);
    recent->addAction(new QAction(QStringLiteral("first.txt"), recent));
    recent->addAction(new QAction(QStringLiteral("second.txt"), recent));
    w->guiFactory()->addClient(&plugin);
    // Takes the plug-in out on each way out of the function, including an early return from a
    // failed check. Declared after the plug-in, the guard runs before the plug-in is destroyed.
    const auto removePlugin = qScopeGuard([w, &plugin]() { w->guiFactory()->removeClient(&plugin); });

    // (group, text) for every offered row, read while the pop-up runs.
    QList<QPair<QString, QString>> rows;
    bool seen = false;
    // Has to be queued before the action is triggered, since trigger() returns only after the
    // pop-up has closed. The captured locals are still alive then, as this function is waiting
    // inside that call.
    QTimer::singleShot(0, w, [w, &rows, &seen]() {
        auto *bar = w->findChild<OvCommandBar *>();
        if (!bar)
            return;
        // Tells "the bar was never found" apart from "the bar had no matching rows", which would
        // otherwise look alike further down.
        seen = true;
        const QAbstractItemModel *model = bar->view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            rows.append(qMakePair(index.data(OrvanPrivate::OvCommandBarModel::GroupNameRole).toString(),
                                  index.data(Qt::DisplayRole).toString()));
        }
        // Ends the pop-up so that trigger() can return. Without it the test would hang.
        bar->hide();
    });
    w->actionCollection()->action(QStringLiteral("open_ovcommand_bar"))->trigger();
    QVERIFY(seen);
    // The bar must not outlive its run, or repeated use would pile up children of the window.
    QVERIFY(!w->findChild<OvCommandBar *>());

    const QString app = w->actionCollection()->componentDisplayName();
    QVERIFY(rows.contains(qMakePair(app, QStringLiteral("Tool"))));
    // The bar does not offer itself.
    for (const auto &row : qAsConst(rows))
        QVERIFY(row.second != QStringLiteral("Find Action…"));
    // The group is the plug-in's component display name, and the accelerator in "Plugin &Action"
    // has been removed from the row's text.
    QVERIFY(rows.contains(qMakePair(QStringLiteral("Plugin"), QStringLiteral("Plugin Action"))));
    // A submenu is offered as a group of its entries, not as an action of its own.
    QVERIFY(rows.contains(qMakePair(QStringLiteral("Recent"), QStringLiteral("first.txt"))));
    QVERIFY(rows.contains(qMakePair(QStringLiteral("Recent"), QStringLiteral("second.txt"))));
    for (const auto &row : qAsConst(rows)) {
        QVERIFY(row.second != QLatin1String("Recent"));
        QVERIFY(row.second != QLatin1String("Plugin Off"));
    }
    // The toolbar menu is a child client and listed by the factory too, and its entries are both in
    // its collection and in its submenu: each toolbar's entry is offered once, in the submenu.
    QStringList toolBarEntries;
    for (const auto &row : qAsConst(rows)) {
        // Two suffixes are needed because the comparison is case sensitive: "Plugin Bar" ends in
        // "Bar", but "Main Toolbar" ends in "Toolbar". "Show Statusbar" matches neither.
        if (row.second.endsWith(QLatin1String("Bar")) || row.second.endsWith(QLatin1String("Toolbar")))
            toolBarEntries.append(row.first + QLatin1Char('/') + row.second);
    }
    // Sorted so that the check does not depend on the order in which the rows are offered.
    toolBarEntries.sort();
    QCOMPARE(toolBarEntries, (QStringList{QStringLiteral("Toolbars Shown/Main Toolbar"),
                                          QStringLiteral("Toolbars Shown/Plugin Bar")}));
    // Looks at pairs, so the same text may appear under two groups, but one group must not offer
    // it twice.
    for (const auto &row : qAsConst(rows))
        QVERIFY2(rows.count(row) == 1, qPrintable(row.first + QLatin1Char('/') + row.second));
}

// The toolbar menu is backed by one handler object that is a child of the window. Switching must
// create or delete it at once and keep the settings menu in step.
void TesselWindowTest::toolBarMenuSwitch()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    QCOMPARE(w->findChildren<OrvanPrivate::ToolBarHandler *>().size(), 1);

    // Switching on what is already on must not add a second handler.
    w->setStandardToolBarMenuEnabled(true);
    QCOMPARE(w->findChildren<OrvanPrivate::ToolBarHandler *>().size(), 1);
    QVERIFY(w->property("standardToolBarMenuEnabled").toBool());

    w->setStandardToolBarMenuEnabled(false);
    // Deletion is checked without running the event loop, so the handler has to be gone when the
    // setter returns.
    QVERIFY(w->findChildren<OrvanPrivate::ToolBarHandler *>().isEmpty());
    QVERIFY(!w->isStandardToolBarMenuEnabled());
    QVERIFY(!w->toolBarMenuAction());
    QVERIFY(!menuTexts(menuNamed(w, QStringLiteral("settings"))).contains(QStringLiteral("Show Toolbar")));

    // Switched on while the window is built, the handler joins the factory at once.
    w->setProperty("standardToolBarMenuEnabled", true);
    QCOMPARE(w->findChildren<OrvanPrivate::ToolBarHandler *>().size(), 1);
    // Counts the entries instead of asking whether one exists, as a handler that joined the
    // factory twice could leave two.
    QCOMPARE(menuTexts(menuNamed(w, QStringLiteral("settings"))).count(QStringLiteral("Show Toolbar")), 1);
}

// The action and the status bar must agree in both directions, and a change made by the user is
// stored without waiting for the window to close.
void TesselWindowTest::statusBarAction()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QAction *action = w->actionCollection()->action(QStringLiteral("options_show_statusbar"));
    QStatusBar *bar = w->statusBar();
    QVERIFY(action->isCheckable());
    QVERIFY(action->isChecked());
    QVERIFY(bar->isVisible());

    action->trigger();
    QVERIFY(!action->isChecked());
    QVERIFY(bar->isHidden());
    // The change was saved at once into the auto-save group.
    QCOMPARE(OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("MainWindow"))
                 .readEntry(QStringLiteral("StatusBar"), QString()),
             QStringLiteral("Disabled"));

    // A second call refreshes the texts of the same action.
    action->setText(QStringLiteral("stale"));
    w->createStandardStatusBarAction();
    // The pointer must stay the same, because a replaced action would break connections and menus
    // that already use the old one.
    QCOMPARE(w->actionCollection()->action(QStringLiteral("options_show_statusbar")), action);
    QCOMPARE(action->text(), QStringLiteral("Show St&atusbar"));
    QVERIFY(!action->whatsThis().isEmpty());
}

// finalizeGUI() reads the auto-save group and applies it to the window. The test changes the
// stored value behind the window's back and watches whether the bar and its action follow.
void TesselWindowTest::finalizeGUIAppliesAutoSaveGroup()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QAction *action = w->actionCollection()->action(QStringLiteral("options_show_statusbar"));
    QVERIFY(action->isChecked());

    // Writes straight into the group the window saves to, so the stored value and the visible
    // state differ until finalizeGUI() is called.
    OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("MainWindow"));
    group.writeEntry(QStringLiteral("StatusBar"), QStringLiteral("Disabled"));
    w->finalizeGUI(false);
    QVERIFY(w->statusBar()->isHidden());
    QVERIFY(!action->isChecked());

    group.writeEntry(QStringLiteral("StatusBar"), QStringLiteral("Enabled"));
    // Called with true here and with false above, so the stored settings must be applied for both
    // values of the argument.
    w->finalizeGUI(true);
    QVERIFY(w->statusBar()->isVisible());
    QVERIFY(action->isChecked());

    // Without auto-saving there is nothing to apply.
    w->resetAutoSaveSettings();
    // The group now says "Disabled" while the bar is shown. It has to stay shown, since the window
    // no longer has a group to read from.
    group.writeEntry(QStringLiteral("StatusBar"), QStringLiteral("Disabled"));
    w->finalizeGUI(false);
    QVERIFY(w->statusBar()->isVisible());
}

// "ownRow" is the expected end state: true if the toolbar starts its own row, as its UI
// description asks, false if it returns to the first row where the user put it.
void TesselWindowTest::pluginToolBarReturnsToSavedRow_data()
{
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("ownRow");
    QTest::newRow("plug-in switched off and on") << true << false << false;
    QTest::newRow("restart") << false << true << false;
    // The last session's layout never held the toolbar: it keeps the row the build gave it.
    QTest::newRow("switched off, restart, on") << true << true << true;
}

void TesselWindowTest::pluginToolBarReturnsToSavedRow()
{
    // A plug-in's toolbar the user moved onto the first row comes back there when the plug-in is
    // added again after the window's layout was restored, also when the layout was saved again while
    // the plug-in was away.
    QFETCH(bool, switchedOff);
    QFETCH(bool, restart);
    QFETCH(bool, ownRow);
    // The newline attribute asks for a row of its own, so a toolbar found on the first row later
    // on must have been put there by the saved layout.
    const QString xml = QStringLiteral(
        "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\"><ToolBar name=\"pluginBar\" newline=\"true\">"
        "<text>Plugin Bar</text><Action name=\"plugin_action\"/></ToolBar></gui>");
    // Makes a new client each time, because a plug-in that is switched on again, or loaded after a
    // restart, is a new object with a new collection.
    const auto makePlugin = [&xml]() {
        auto *plugin = new PluginClient(xml);
        plugin->actionCollection()->addAction(QStringLiteral("plugin_action"))->setText(QStringLiteral("Plugin Action"));
        return std::unique_ptr<PluginClient>(plugin);
    };
    // Looks the toolbar up afresh on each call. It is destroyed with the plug-in's part of the
    // GUI, so a stored pointer would dangle. The result is null while the plug-in is away.
    const auto pluginBar = [](TesselWindow *window) {
        return window->findChild<OvToolBar *>(QStringLiteral("pluginBar"));
    };

    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    std::unique_ptr<PluginClient> plugin = makePlugin();
    w->guiFactory()->addClient(plugin.get());
    QVERIFY(pluginBar(w));
    // Confirms the starting point. Without the break here, the later move to the first row would
    // prove nothing.
    QVERIFY(w->toolBarBreak(pluginBar(w)));

    // The user drags it onto the first row; the layout is saved with it.
    w->removeToolBarBreak(pluginBar(w));
    QVERIFY(!w->toolBarBreak(pluginBar(w)));
    w->saveAutoSaveSettings();

    if (switchedOff) {
        // The plug-in goes; a later change saves the layout without its toolbar.
        w->guiFactory()->removeClient(plugin.get());
        plugin.reset();
        QVERIFY(!pluginBar(w));
        // Overwrites the stored layout with one that lacks the toolbar. Within the same session
        // its place must still be remembered, as the first row of the table expects.
        w->saveAutoSaveSettings();
    }

    // Imitates a new session. The plug-in is taken out and destroyed before its window, and the
    // new window gets its layout from the configuration alone.
    if (restart) {
        w->close();
        if (plugin)
            w->guiFactory()->removeClient(plugin.get());
        plugin.reset();
        delete w;
        w = newWindow();
        w->setupGUI(TesselWindow::Default);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Saves once more while the plug-in is away. In the "restart" row the layout just restored
        // still knew the toolbar, and this save must not lose its place.
        w->saveAutoSaveSettings();
    }

    plugin = makePlugin();
    w->guiFactory()->addClient(plugin.get());
    QVERIFY(pluginBar(w));
    QCOMPARE(w->toolBarArea(pluginBar(w)), Qt::TopToolBarArea);
    // In the third row the last session ended with a layout saved without the toolbar, so nothing
    // is left to restore and the break from the UI description stays.
    QCOMPARE(w->toolBarBreak(pluginBar(w)), ownRow);
    // A toolbar put back differs from the saved layout: the layout is saved again.
    QCOMPARE(w->settingsDirty(), !ownRow);
    if (!ownRow) {
        // The save is delayed, so the test waits for the dirty flag to clear before it reads the
        // configuration.
        QTRY_VERIFY(!w->settingsDirty());
        // The layout is stored as Base64 text. Decoded, it must equal what saveState() returns
        // now, which shows that the toolbar's restored place was saved too.
        const QByteArray saved = QByteArray::fromBase64(
            OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("MainWindow")).readEntry(QStringLiteral("State"), QString()).toLatin1());
        QCOMPARE(saved, w->saveState(0));
    }
    // The plug-in is destroyed at the end of this function while the window lives until cleanup(),
    // so it has to leave the factory first.
    w->guiFactory()->removeClient(plugin.get());
}

// Rebuilding moves and creates toolbars, which looks like a change by the user. Such reports must
// be dropped until the rebuild is over, or each rebuild would mark the settings as changed.
void TesselWindowTest::rebuildMarksNothingDirty()
{
    TestWindow *w = newWindow();
    // Auto-saving is left out so that no delayed save can clear the dirty flag and hide a wrong
    // result.
    w->setupGUI(TesselWindow::StandardWindowOptions(TesselWindow::Default)
                & ~TesselWindow::StandardWindowOptions(TesselWindow::Save));
    // Hidden and without auto-saving, nothing has marked the settings changed yet.
    QVERIFY(!w->settingsDirty());

    // A change reported in the middle of a rebuild (as a toolbar being built does) is not recorded.
    bool dirtyDuringRebuild = true;
    // The signal arrives while the factory is still making changes, which makes it a convenient
    // place to report one in the middle of a rebuild.
    connect(w->guiFactory(), &TesselFactory::clientAdded, w, [w, &dirtyDuringRebuild]() {
        w->setSettingsDirty();
        dirtyDuringRebuild = w->settingsDirty();
    });
    // The signal's argument is true when changes begin and false when they end. The last one
    // recorded must be false, or the window would go on ignoring changes.
    QSignalSpy changes(w->guiFactory(), &TesselFactory::makingChanges);
    w->createGUI(QString());
    QVERIFY(changes.count() >= 2);
    QCOMPARE(changes.constLast().constFirst().toBool(), false);
    QVERIFY(!dirtyDuringRebuild);
    QVERIFY(!w->settingsDirty());

    // Once the rebuild is over, changes count again.
    w->setSettingsDirty();
    QVERIFY(w->settingsDirty());
}

// Signals from a nested removal must not be taken for the end of the whole rebuild. A plain on/off
// flag would be cleared by the child's pair too early.
void TesselWindowTest::childClientPairDoesNotEndRebuild()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::StandardWindowOptions(TesselWindow::Default)
                & ~TesselWindow::StandardWindowOptions(TesselWindow::Save));
    // Without a child client the nested pair never occurs and the test would have nothing to
    // observe.
    QVERIFY(!w->childClients().isEmpty());
    QVERIFY(!w->settingsDirty());

    // The toolbar menu is a child of the window's client: it is removed first, with a makingChanges
    // pair of its own, while the window's own removal is still to come.
    bool dirtyAfterChild = true;
    // Reacts to clients other than the window itself, so the change is reported between the
    // child's removal and the window's own.
    connect(w->guiFactory(), &TesselFactory::clientRemoved, w, [w, &dirtyAfterChild](TesselClient *client) {
        if (client != static_cast<TesselClient *>(w)) {
            w->setSettingsDirty();
            dirtyAfterChild = w->settingsDirty();
        }
    });
    w->createGUI(QString());
    QVERIFY(!dirtyAfterChild);
    QVERIFY(!w->settingsDirty());
}

// Saving a new toolbar configuration rebuilds the window, and a plug-in that was added before must
// come back with it, neither lost nor doubled.
void TesselWindowTest::saveNewToolbarConfigKeepsClients()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    PluginClient plugin(pluginXml);
    plugin.actionCollection()->addAction(QStringLiteral("plugin_action"))->setText(QStringLiteral("Plugin Action"));
    w->guiFactory()->addClient(&plugin);
    const auto removePlugin = qScopeGuard([w, &plugin]() { w->guiFactory()->removeClient(&plugin); });
    QStringList tools = menuTexts(menuNamed(w, QStringLiteral("tools")));
    QCOMPARE(tools, (QStringList{QStringLiteral("Tool"), QStringLiteral("Plugin Action")}));

    w->saveNewToolbarConfig();

    // Both are there, once.
    QVERIFY(w->guiFactory()->clients().contains(&plugin));
    QStringList after = menuTexts(menuNamed(w, QStringLiteral("tools")));
    // Sorted on both sides because this test is about which entries survive. Their order is the
    // subject of saveNewToolbarConfigKeepsOrder().
    tools.sort();
    after.sort();
    QCOMPARE(after, tools);
    QCOMPARE(w->guiFactory()->clients().count(w), 1);
}

// Taking the window out and adding it again could place it behind the plug-in. Menus, entries and
// the client list must keep the order they had before.
void TesselWindowTest::saveNewToolbarConfigKeepsOrder()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    // Covers both ways of merging: "file" is shared with the window, so the order of entries
    // counts, while "extras" belongs to the plug-in, so the order of menus counts.
    PluginClient plugin(QStringLiteral("<!DOCTYPE gui><gui name=\"plugin\" version=\"1\"><MenuBar>"
                                       "<Menu name=\"file\"><text>&amp;File</text><Action name=\"plugin_action\"/></Menu>"
                                       "<Menu name=\"extras\"><text>&amp;Extras</text><Action name=\"plugin_extra\"/></Menu>"
                                       "</MenuBar></gui>"));
    plugin.actionCollection()->addAction(QStringLiteral("plugin_action"))->setText(QStringLiteral("Plugin Action"));
    plugin.actionCollection()->addAction(QStringLiteral("plugin_extra"))->setText(QStringLiteral("Plugin Extra"));
    w->guiFactory()->addClient(&plugin);
    const auto removePlugin = qScopeGuard([w, &plugin]() { w->guiFactory()->removeClient(&plugin); });
    const QStringList bar = menuBarTexts(w);
    const QStringList file = menuTexts(menuNamed(w, QStringLiteral("file")));
    const QList<TesselClient *> clients = w->guiFactory()->clients();
    // Confirms that the window's entry leads before the rebuild, so that the later comparison
    // really stands for "window first".
    QCOMPARE(file.first(), QStringLiteral("Open Thing"));

    w->saveNewToolbarConfig();

    // The window's menus stay before the plug-in's, and its entries before the plug-in's in a shared menu.
    QCOMPARE(menuBarTexts(w), bar);
    QCOMPARE(menuTexts(menuNamed(w, QStringLiteral("file"))), file);
    QCOMPARE(w->guiFactory()->clients(), clients);
}

// Opening the toolbar editor saves the current settings first. The status bar serves as the probe:
// its hidden state can reach the configuration only through that save.
void TesselWindowTest::configureToolbarsSavesSettings()
{
    TestWindow *w = newWindow();
    w->setupGUI(TesselWindow::Default);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Hidden directly and not through its action, because the action saves at once and the entry
    // would then exist too early.
    w->statusBar()->hide();

    // The action opens the editor from the event loop, after the menu has closed. The settings are
    // saved into the window's own group; no copy of them lands outside it.
    w->actionCollection()->action(QStringLiteral("options_configure_toolbars"))->trigger();
    const OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("MainWindow"));
    // Still missing right after trigger(), which shows that the work was put off to the event
    // loop. The next check runs that loop until the entry appears.
    QVERIFY(!group.hasKey(QStringLiteral("StatusBar")));
    QTRY_COMPARE(group.readEntry(QStringLiteral("StatusBar"), QString()), QStringLiteral("Disabled"));
    const OvConfigGroup topLevel(OvSharedConfig::openConfig(), QString());
    // On failure the message lists the stray keys, which tells what was written outside the group.
    QVERIFY2(topLevel.keyList().isEmpty(), qPrintable(topLevel.keyList().join(QLatin1Char(' '))));
}

// The table mirrors itself: applying the state enables app_open and disables app_tool, and
// reverting it does the opposite.
void TesselWindowTest::slotStateChanged_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("openEnabled");
    QTest::addColumn<bool>("toolEnabled");

    QTest::newRow("apply") << false << true << false;
    QTest::newRow("revert") << true << false << true;
}

// A named state lists actions to enable and actions to disable, and slotStateChanged() applies the
// lists or, with reverse, swaps their effect.
void TesselWindowTest::slotStateChanged()
{
    QFETCH(bool, reverse);
    QFETCH(bool, openEnabled);
    QFETCH(bool, toolEnabled);

    TestWindow *w = newWindow();
    QAction *open = w->actionCollection()->action(QStringLiteral("app_open"));
    QAction *tool = w->actionCollection()->action(QStringLiteral("app_tool"));
    // Both actions start in the opposite of the expected state, so a call that does nothing fails
    // the test.
    open->setEnabled(!openEnabled);
    tool->setEnabled(!toolEnabled);
    w->addStateActionEnabled(QStringLiteral("document"), QStringLiteral("app_open"));
    w->addStateActionDisabled(QStringLiteral("document"), QStringLiteral("app_tool"));

    // The forward case goes through the meta-object with a single argument, as a connection by
    // name would. invokeMethod() returns false if there is no slot of that form.
    if (reverse)
        w->slotStateChanged(QStringLiteral("document"), true);
    else
        QVERIFY(QMetaObject::invokeMethod(w, "slotStateChanged", Q_ARG(QString, QStringLiteral("document"))));

    QCOMPARE(open->isEnabled(), openEnabled);
    QCOMPARE(tool->isEnabled(), toolEnabled);
}

// The moc file has to be included below, since the class with Q_OBJECT is defined in this source
// file and not in a header.
TESSEL_TEST_MAIN(TesselWindowTest)

#include "tst_tesselwindow.moc"
