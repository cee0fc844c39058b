// Development mode: UI files changed on disk are checked and applied to the running window, which
// keeps what the user arranged; a local copy that hides a newer file of the same version is named.
#include "tesseltest.h"

#include <OvActionCollection>
#include <TesselFactory>
#include <TesselLiveReload>
#include <TesselWindow>

#include "uifiles_p.h"

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Also the name of the directory below "tessel5" where the installed file is written, and the
// component name shadowingLocalCopy() gives its client, so all three have to agree.
const char appName[] = "tst_tessellivereload";
const char uiFile[] = "reloadui.rc";
// A reload takes about half a second here; a loaded machine gets more.
constexpr int reloadTimeoutMs = 3000;

// An application window with a line editor in the middle and four actions for its UI file.
class EditorWindow : public TesselWindow
{
public:
    // The actions are created here, before openWindow() calls setupGUI(), so they exist when the
    // file that refers to them by name is read.
    EditorWindow()
    {
        setCentralWidget(editor = new QLineEdit(this));
        editor->setObjectName(QStringLiteral("editor"));
        const char *const names[] = {"app_open", "app_save", "app_tool", "app_extra"};
        for (const char *name : names) {
            // The text is the name without its first four characters: "app_open" gets the text
            // "open". The tests compare object names, not these texts.
            actionCollection()->addAction(QString::fromLatin1(name))->setText(QString::fromLatin1(name + 4));
        }
    }
    QLineEdit *editor = nullptr;
};

// The application's file: a "file" menu, an "extra" menu and two toolbars, the given parts put in.
QByteArray appFile(const QString &version, const QString &extraMenu, const QString &mainToolBar)
{
    // The three-argument form of arg() fills all places in one pass, so a "%" sequence inside an
    // inserted part would not be replaced in turn. An empty extraMenu leaves just the "file" menu
    // in the file.
    return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"reload\" version=\"%1\">\n<MenuBar>\n"
                          " <Menu name=\"file\"><text>&amp;File</text><Action name=\"app_open\"/></Menu>\n"
                          "%2</MenuBar>\n"
                          "<ToolBar name=\"mainToolBar\"><text>Main Toolbar</text>%3</ToolBar>\n"
                          "<ToolBar name=\"second\"><text>Second</text><Action name=\"app_tool\"/></ToolBar>\n"
                          "</gui>\n")
        .arg(version, extraMenu, mainToolBar)
        .toUtf8();
}

// This menu is what most tests put in or leave out to see whether a changed file reached the
// window: without it, the factory has no container "extra".
const QString extraMenu = QStringLiteral(" <Menu name=\"extra\"><text>E&amp;xtra</text><Action name=\"app_extra\"/></Menu>\n");
const QString openSave = QStringLiteral("<Action name=\"app_open\"/><Action name=\"app_save\"/>");

// The user's local copy: the application's file as it was, with the user's shortcut for "app_open".
QByteArray localCopy()
{
    // The copy has version "1", like the file init() installs, so neither wins by version.
    // "</gui>" occurs once in the text, so the shortcut block goes in once, just before the end
    // tag.
    QByteArray text = appFile(QStringLiteral("1"), extraMenu, openSave);
    text.replace("</gui>", "<ActionProperties scheme=\"Default\"><Action name=\"app_open\" shortcut=\"Ctrl+Shift+O\"/>"
                           "</ActionProperties>\n</gui>");
    return text;
}

// Names come in display order, so comparing the lists also checks the order of entries. A
// separator shows up as "-" and makes a comparison fail where none is expected.
QStringList objectNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions)
        names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// Menus are listed from left to right. An entry of the menu bar that opens no menu is passed over.
QStringList menuBarNames(TesselWindow *window)
{
    QStringList names;
    const QList<QAction *> actions = window->menuBar()->actions();
    for (const QAction *action : actions) {
        if (action->menu())
            names.append(action->menu()->objectName());
    }
    return names;
}

bool writeInPlace(const QString &path, const QByteArray &content)
{
    return TesselTest::writeFile(path, content);
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and around
// each row of a data-driven one. The paths set at the start stay the same throughout; the two
// files and the window are made anew for each run.
class TestTesselLiveReload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void offWatchesNothing();
    void editsRebuildTheWindowAndKeepTheUserState();
    void switchedOnWithWindowsOpen();
    void pluginFileReload();
    void editorSaveReloadsOnce_data();
    void editorSaveReloadsOnce();
    void shadowingLocalCopy_data();
    void shadowingLocalCopy();

private:
    EditorWindow *openWindow();

    // Stands in for the system's data directory and holds the plug-in's file; it is deleted with
    // the test object.
    QTemporaryDir m_scratch;
    QString m_appPath;
    QString m_localPath;
    // Becomes null when the window is deleted, so cleanup() can delete it without asking whether a
    // test opened one.
    QPointer<EditorWindow> m_window;
};

void TestTesselLiveReload::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // The tests switch the mode through setEnabled() alone, so a value exported by the calling
    // shell is dropped first.
    qunsetenv("TESSEL_DEV_RELOAD");
    // Has to come before localUiFilePath() below: an empty component name there means the
    // application's name.
    QCoreApplication::setApplicationName(QLatin1String(appName));
    OvLocalizedString::setApplicationDomain(QString());
    // Replaces the system's list of data directories, so a UI file installed on this machine
    // cannot be found in place of the test's own.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_scratch.path() + QLatin1String("/system")));
    m_appPath = m_scratch.path() + QStringLiteral("/system/tessel5/%1/%2").arg(QLatin1String(appName), QLatin1String(uiFile));
    m_localPath = OrvanPrivate::localUiFilePath(QLatin1String(uiFile), QString());
}

// Each run starts with two files of the same version and the same menus and toolbars; the local
// copy differs just by the user's shortcut. What earlier steps or rows wrote is overwritten here.
void TestTesselLiveReload::init()
{
    QVERIFY(writeInPlace(m_localPath, localCopy()));
    QVERIFY(writeInPlace(m_appPath, appFile(QStringLiteral("1"), extraMenu, openSave)));
    // The installed file is as old as the local copy: nothing is shadowed at start-up.
    QFile app(m_appPath);
    // setFileTime() works on an open file. ReadWrite keeps the content just written, whereas
    // WriteOnly alone would truncate it.
    QVERIFY(app.open(QIODevice::ReadWrite));
    QVERIFY(app.setFileTime(QFileInfo(m_localPath).lastModified(), QFileDevice::FileModificationTime));
}

// The window goes first, then the watching, then the files, so neither window nor watcher is left
// to react when the files disappear.
void TestTesselLiveReload::cleanup()
{
    delete m_window.data();
    TesselLiveReload::setEnabled(false);
    QFile::remove(m_appPath);
    TesselTest::cleanTestLocations();
    TesselTest::clearSharedConfigs();
}

// Returns null when the window does not become active in time, so callers check the result before
// using it. The window is already stored in m_window by then and cleanup() deletes it in that case
// too. An active window is needed because focusWidget() is compared later.
EditorWindow *TestTesselLiveReload::openWindow()
{
    m_window = new EditorWindow;
    m_window->setupGUI(QSize(640, 480), TesselWindow::Default, QLatin1String(uiFile));
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.data()))
        return nullptr;
    return m_window.data();
}

void TestTesselLiveReload::offWatchesNothing()
{
    QVERIFY(!TesselLiveReload::isEnabled());
    EditorWindow *window = openWindow();
    QVERIFY(window);
    // Nothing exists that could watch a file, and nothing changes when one changes.
    QVERIFY(!TesselLiveReload::instance());
    QVERIFY(writeInPlace(m_appPath, appFile(QStringLiteral("1"), QString(), openSave)));
    // Longer than the half second a reload usually takes, so a reload that did happen would show
    // in the next check.
    QTest::qWait(600);
    QVERIFY(window->guiFactory()->container(QStringLiteral("extra"), nullptr));
}

void TestTesselLiveReload::editsRebuildTheWindowAndKeepTheUserState()
{
    // Switched on before the window is built; switchedOnWithWindowsOpen() covers the opposite
    // order.
    TesselLiveReload::setEnabled(true);
    EditorWindow *window = openWindow();
    QVERIFY(window);
    // Watched files are listed by canonical path. The temporary directory may be reached through a
    // symbolic link, so the plain path might not match.
    QVERIFY(TesselLiveReload::instance()->watchedFiles().contains(QFileInfo(m_appPath).canonicalFilePath()));
    QVERIFY(TesselLiveReload::instance()->watchedFiles().contains(QFileInfo(m_localPath).canonicalFilePath()));
    // This shortcut stands only in the local copy, so the window was built with the user's copy
    // taken into account.
    QCOMPARE(window->actionCollection()->action(QStringLiteral("app_open"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+O")));

    // What the user arranged: the second toolbar on the left, a size, text in the editor with the focus.
    auto *second = window->findChild<QToolBar *>(QStringLiteral("second"));
    QVERIFY(second);
    // Every value set from here on differs from what a freshly built window has: left area,
    // hidden, 700 by 500 instead of 640 by 480. A rebuild that fell back to defaults would show in
    // the checks below.
    window->addToolBar(Qt::LeftToolBarArea, second);
    second->hide();
    window->resize(700, 500);
    window->editor->setText(QStringLiteral("unsaved words"));
    window->editor->setFocus();
    // Focus may arrive only after events are handled, hence the retrying comparison.
    QTRY_COMPARE(QApplication::focusWidget(), window->editor);

    // The spies can be connected only once the mode is on, because instance() is null before that.
    QSignalSpy reloaded(TesselLiveReload::instance(), &TesselLiveReload::reloaded);
    QSignalSpy refused(TesselLiveReload::instance(), &TesselLiveReload::reloadRefused);

    struct Step {
        const char *what;
        QByteArray content;
        QStringList menus;      // the application's menus in the menu bar, by name
        QStringList extraItems; // the entries of the "extra" menu
        QStringList mainItems;  // the entries of the main toolbar
        const char *refusedFor; // the code of the error that keeps the file from being applied, or null
    };
    const QString extraWithTool =
        QStringLiteral(" <Menu name=\"extra\"><text>E&amp;xtra</text><Action name=\"app_extra\"/><Action name=\"app_tool\"/></Menu>\n");
    const QString saveOpen = QStringLiteral("<Action name=\"app_save\"/><Action name=\"app_open\"/>");
    // The steps build on each other. A refused file must leave the window as the last applied one
    // made it, so both refused steps expect the result of "a menu removed": no "extra" menu, and
    // "app_save" before "app_open". The second refused file contains the menu and the other
    // toolbar order, so applying it even in part would be noticed. The last step brings both back.
    const QList<Step> steps{
        {"an action added to a menu", appFile(QStringLiteral("1"), extraWithTool, openSave),
         {"file", "extra"}, {"app_extra", "app_tool"}, {"app_open", "app_save"}, nullptr},
        {"a toolbar entry moved", appFile(QStringLiteral("1"), extraWithTool, saveOpen),
         {"file", "extra"}, {"app_extra", "app_tool"}, {"app_save", "app_open"}, nullptr},
        {"a menu removed", appFile(QStringLiteral("1"), QString(), saveOpen),
         {"file"}, {}, {"app_save", "app_open"}, nullptr},
        {"a broken file", appFile(QStringLiteral("1"), QString(), saveOpen).replace("</MenuBar>", "</MenuBa>"),
         {"file"}, {}, {"app_save", "app_open"}, "xml-error"},
        {"a well-formed file with an error for tesselrc check",
         appFile(QStringLiteral("1"), extraMenu, openSave).replace("<Action name=\"app_extra\"/>", "<Acton name=\"app_extra\"/>"),
         {"file"}, {}, {"app_save", "app_open"}, "unknown-element"},
        {"the file mended", appFile(QStringLiteral("1"), extraMenu, openSave),
         {"file", "extra"}, {"app_extra"}, {"app_open", "app_save"}, nullptr},
    };

    // One recorder spans all steps. The two refused steps expect different error codes, so the
    // warning from the first cannot satisfy the check of the second.
    TesselTest::LogRecorder log;
    for (const Step &step : steps) {
        // Counting from here lets each step ask for exactly one new signal of the expected kind
        // and none of the other.
        const int reloads = reloaded.count();
        const int refusals = refused.count();
        QVERIFY2(writeInPlace(m_appPath, step.content), step.what);
        const bool applied = !step.refusedFor;
        if (applied) {
            QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), reloads + 1, reloadTimeoutMs);
            QCOMPARE(refused.count(), refusals);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(refused.count(), refusals + 1, reloadTimeoutMs);
            QCOMPARE(reloaded.count(), reloads);
        }

        // The standard Settings and Help menus follow the application's.
        const QStringList standardMenus{QStringLiteral("settings"), QStringLiteral("help")};
        QCOMPARE(menuBarNames(window), step.menus + standardMenus);
        // A missing menu and an empty one both give an empty list here; the menu bar comparison
        // above tells them apart.
        auto *extra = qobject_cast<QMenu *>(window->guiFactory()->container(QStringLiteral("extra"), nullptr));
        QCOMPARE(extra ? objectNames(extra->actions()) : QStringList(), step.extraItems);
        auto *mainBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
        QVERIFY2(mainBar, step.what);
        QCOMPARE(objectNames(mainBar->actions()), step.mainItems);

        // The user's state is what it was.
        QCOMPARE(window->actionCollection()->action(QStringLiteral("app_open"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        // Looked up again in every step, because a rebuild may replace the toolbar and leave the
        // earlier pointer dangling.
        second = window->findChild<QToolBar *>(QStringLiteral("second"));
        QVERIFY2(second, step.what);
        QCOMPARE(window->toolBarArea(second), Qt::LeftToolBarArea);
        QVERIFY2(second->isHidden(), step.what);
        QCOMPARE(window->size(), QSize(700, 500));
        QCOMPARE(window->editor->text(), QStringLiteral("unsaved words"));
        QCOMPARE(QApplication::focusWidget(), window->editor);

        // A file with errors is named in compiler form and in a notice in the window until it is mended.
        auto *notice = window->findChild<QWidget *>(QStringLiteral("uiReloadNotice"));
        if (applied) {
            // After "the file mended" this also shows that the notice left by the two refused
            // steps has gone.
            QVERIFY2(!notice, step.what);
        } else {
            QVERIFY(notice && notice->isVisible());
            const QString text = notice->findChild<QLabel *>(QStringLiteral("uiReloadNoticeText"))->text();
            QVERIFY2(text.contains(QFileInfo(m_appPath).canonicalFilePath() + QLatin1Char(':')), qPrintable(text));
            // Matches file, line, column, message and code, as in "reloadui.rc:3:4: error: some
            // text [unknown-element]". The code is tied to the step, so a refusal for another
            // reason does not pass.
            const QRegularExpression compilerForm(
                QStringLiteral("reloadui\\.rc:\\d+:\\d+: error: .+ \\[%1\\]").arg(QLatin1String(step.refusedFor)));
            QVERIFY2(text.contains(compilerForm), qPrintable(text));
            const QStringList warnings = log.messages(QtWarningMsg);
            QVERIFY(std::any_of(warnings.cbegin(), warnings.cend(),
                                [&compilerForm](const QString &m) { return m.contains(compilerForm); }));
            // A notice that took the focus would draw the user's typing away from the editor.
            QVERIFY(!notice->hasFocus());
        }
    }

    // The installed file's changes reached the user through the local copy, which keeps the user's
    // shortcut, and the warning says so.
    const QStringList warnings = log.messages(QtWarningMsg);
    QVERIFY(std::any_of(warnings.cbegin(), warnings.cend(), [](const QString &m) {
        return m.contains(QLatin1String("shadows")) && m.contains(QLatin1String("development mode merges"));
    }));
    // Read from disk, not from the window: the file must hold the user's shortcut beside the
    // "extra" menu, which a step in between had removed from the application's file.
    QFile local(m_localPath);
    QVERIFY(local.open(QIODevice::ReadOnly));
    const QByteArray written = local.readAll();
    QVERIFY(written.contains("Ctrl+Shift+O"));
    QVERIFY(written.contains("name=\"extra\""));
}

void TestTesselLiveReload::switchedOnWithWindowsOpen()
{
    EditorWindow *window = openWindow();
    QVERIFY(window);
    QVERIFY(!TesselLiveReload::instance());

    // An application's menu entry switches it on: the window built before is watched from then on, and
    // the toolbars its local copy took over from the file as it was then give way to the file's.
    TesselLiveReload::setEnabled(true);
    QVERIFY(TesselLiveReload::instance());
    QVERIFY(TesselLiveReload::instance()->watchedFiles().contains(QFileInfo(m_appPath).canonicalFilePath()));
    QSignalSpy reloaded(TesselLiveReload::instance(), &TesselLiveReload::reloaded);
    QVERIFY(writeInPlace(m_appPath, appFile(QStringLiteral("1"), extraMenu,
                                            QStringLiteral("<Action name=\"app_save\"/><Action name=\"app_open\"/>"))));
    // The local copy still lists "app_open" before "app_save". The reversed order checked below
    // can therefore come only from the installed file.
    QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, reloadTimeoutMs);
    auto *mainBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(mainBar);
    QCOMPARE(objectNames(mainBar->actions()), (QStringList{QStringLiteral("app_save"), QStringLiteral("app_open")}));

    // Switched off again, nothing is watched any more.
    TesselLiveReload::setEnabled(false);
    QVERIFY(!TesselLiveReload::instance());
}

void TestTesselLiveReload::pluginFileReload()
{
    TesselLiveReload::setEnabled(true);
    EditorWindow *window = openWindow();
    QVERIFY(window);

    // A plug-in with a file of its own, given by its absolute name.
    const QString pluginPath = m_scratch.filePath(QStringLiteral("pluginui.rc"));
    // Builds the plug-in's file around the given actions, so the two versions written differ in
    // the entries of "tools" and nothing else.
    const auto pluginFile = [](const QString &actions) {
        return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"plugin\" version=\"1\"><MenuBar><Menu name=\"tools\">"
                              "<text>&amp;Tools</text>%1</Menu></MenuBar></gui>\n")
            .arg(actions)
            .toUtf8();
    };
    QVERIFY(writeInPlace(pluginPath, pluginFile(QStringLiteral("<Action name=\"plugin_one\"/>"))));
    TesselClient plugin;
    plugin.setComponentName(QStringLiteral("plugin"), QStringLiteral("Plugin"));
    plugin.actionCollection()->addAction(QStringLiteral("plugin_one"))->setText(QStringLiteral("One"));
    // Created up front although the first file does not mention it, so the reload finds the action
    // when the second file does.
    plugin.actionCollection()->addAction(QStringLiteral("plugin_two"))->setText(QStringLiteral("Two"));
    plugin.setXMLFile(pluginPath);
    window->guiFactory()->addClient(&plugin);
    // Declared after the plug-in and therefore run before its destructor, also when a failed check
    // returns early. The factory is thus never left holding a client that no longer exists.
    const auto removePlugin = qScopeGuard([&plugin, window]() { window->guiFactory()->removeClient(&plugin); });

    const QStringList menusBefore = menuBarNames(window);
    // The plug-in's menu comes last, behind the standard Settings and Help menus as well.
    QCOMPARE(menusBefore.last(), QStringLiteral("tools"));
    QSignalSpy reloaded(TesselLiveReload::instance(), &TesselLiveReload::reloaded);
    QVERIFY(writeInPlace(pluginPath, pluginFile(QStringLiteral("<Action name=\"plugin_two\"/><Action name=\"plugin_one\"/>"))));
    QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, reloadTimeoutMs);
    // The signal's first argument names the changed file, here the plug-in's and not the
    // application's.
    QCOMPARE(reloaded.first().first().toString(), QFileInfo(pluginPath).canonicalFilePath());

    // The plug-in's menu follows its file, in its place after the application's menus; the
    // application's own share is untouched.
    auto *tools = qobject_cast<QMenu *>(window->guiFactory()->container(QStringLiteral("tools"), &plugin));
    QVERIFY(tools);
    QCOMPARE(objectNames(tools->actions()), (QStringList{QStringLiteral("plugin_two"), QStringLiteral("plugin_one")}));
    // Same names in the same order: the "tools" menu was rebuilt in its old place and not appended
    // a second time or moved.
    QCOMPARE(menuBarNames(window), menusBefore);
    QVERIFY(window->guiFactory()->clients().contains(&plugin));
}

void TestTesselLiveReload::editorSaveReloadsOnce_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("new file renamed over the old one") << "rename";
    QTest::newRow("old file moved aside, new one written") << "backup";
    QTest::newRow("truncated, then written in two parts") << "truncate";
    QTest::newRow("truncated, a pause longer than the settling time, then written") << "slow";
}

// Editors save in different ways, and one save can cause several file system events. Whatever the
// style, the outcome must be one reload and no refusal. The new content lacks the "extra" menu, so
// its absence proves that the complete file was applied.
void TestTesselLiveReload::editorSaveReloadsOnce()
{
    QFETCH(QString, style);
    TesselLiveReload::setEnabled(true);
    EditorWindow *window = openWindow();
    QVERIFY(window);
    QSignalSpy reloaded(TesselLiveReload::instance(), &TesselLiveReload::reloaded);
    QSignalSpy refused(TesselLiveReload::instance(), &TesselLiveReload::reloadRefused);

    const QByteArray content = appFile(QStringLiteral("1"), QString(), openSave);
    if (style == QLatin1String("rename")) {
        // QSaveFile writes a temporary file and renames it over the target on commit(). The path
        // then leads to a different file, which a watch tied to the old one would miss.
        QSaveFile file(m_appPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        QVERIFY(file.commit());
    } else if (style == QLatin1String("backup")) {
        // For about 50 ms no file exists under the watched name. That gap must not end the
        // watching or be reported as an error.
        QVERIFY(QFile::rename(m_appPath, m_appPath + QLatin1Char('~')));
        QTest::qWait(50);
        QVERIFY(writeInPlace(m_appPath, content));
        QFile::remove(m_appPath + QLatin1Char('~'));
    } else {
        QFile file(m_appPath);
        // Opening truncates the file, so an empty one lies on disk during the wait below. In the
        // "slow" row it stays empty for 400 ms, and even then must not count as a broken document.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.flush();
        QTest::qWait(style == QLatin1String("slow") ? 400 : 50);
        file.write(content.left(content.size() / 2));
        // Without the flush the first half would stay in QFile's buffer and the half-written
        // document would not reach the disk at all.
        file.flush();
        QTest::qWait(50);
        file.write(content.mid(content.size() / 2));
        file.close();
    }

    QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, reloadTimeoutMs);
    QVERIFY(!window->guiFactory()->container(QStringLiteral("extra"), nullptr));
    // Nothing more follows once the file has settled, and no half-written state was reported.
    QTest::qWait(800);
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(refused.count(), 0);
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("uiReloadNotice")));
}

// The rows combine into one rule. The warning needs equal versions and an installed file changed
// later. The installed menu shows when the installed version is higher, or when development mode
// merges a file that was changed later. An older installed file of the same version brings
// neither, whatever the mode.
void TestTesselLiveReload::shadowingLocalCopy_data()
{
    QTest::addColumn<bool>("developmentMode");
    QTest::addColumn<QString>("installedVersion");
    QTest::addColumn<int>("installedAge"); // seconds before the local copy; negative: after it
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("installedMenuShown");

    QTest::newRow("same version, installed file changed later") << false << "1" << -60 << true << false;
    QTest::newRow("same version, installed file older") << false << "1" << 60 << false << false;
    QTest::newRow("higher installed version: a version step") << false << "2" << -60 << false << true;
    QTest::newRow("development mode, same version, changed later") << true << "1" << -60 << true << true;
    QTest::newRow("development mode, same version, older") << true << "1" << 60 << false << false;
}

void TestTesselLiveReload::shadowingLocalCopy()
{
    QFETCH(bool, developmentMode);
    QFETCH(QString, installedVersion);
    QFETCH(int, installedAge);
    QFETCH(bool, warned);
    QFETCH(bool, installedMenuShown);

    // Set before the client below reads its file, since the mode decides whether the two copies
    // are merged.
    TesselLiveReload::setEnabled(developmentMode);
    // The installed file gained a "tools" menu the local copy does not have.
    QVERIFY(writeInPlace(m_appPath,
                         appFile(installedVersion, QStringLiteral(" <Menu name=\"tools\"><Action name=\"app_tool\"/></Menu>\n"),
                                 openSave)));
    QFile app(m_appPath);
    QVERIFY(app.open(QIODevice::ReadWrite));
    // The sign is turned round: -60 gives addSecs(60), an installed file one minute younger than
    // the local copy, and 60 gives one a minute older.
    QVERIFY(app.setFileTime(QFileInfo(m_localPath).lastModified().addSecs(-installedAge),
                            QFileDevice::FileModificationTime));
    app.close();

    // Must exist before setXMLFile(), because the choice of a copy is logged while the file is
    // loaded. No window is needed; a client alone goes through the same choice.
    TesselTest::LogRecorder log;
    TesselClient client;
    client.setComponentName(QLatin1String(appName), QString());
    client.actionCollection()->addAction(QStringLiteral("app_tool"));
    client.setXMLFile(QLatin1String(uiFile));
    const QString doc = client.domDocument().toString();

    // Which copy was taken and why, at info level.
    const QStringList infos = log.messages(QtInfoMsg);
    // The message has to name both copies with their versions, not just the chosen one, so a
    // reader of the log can see what was compared.
    QVERIFY(std::any_of(infos.cbegin(), infos.cend(), [this](const QString &m) {
        return m.startsWith(QLatin1String("UI file ")) && m.contains(QLatin1String(" chosen (version "))
            && m.contains(m_localPath + QLatin1String(" (local copy, version 1)"))
            && m.contains(m_appPath + QLatin1String(" (installed, version "));
    }));
    const QStringList warnings = log.messages(QtWarningMsg);
    const bool shadowWarning = std::any_of(warnings.cbegin(), warnings.cend(), [this](const QString &m) {
        return m.contains(QStringLiteral("The local copy %1 shadows %2").arg(m_localPath, m_appPath))
            && m.contains(QLatin1String("Raise the version"));
    });
    QCOMPARE(shadowWarning, warned);
    // The local copy has an "app_tool" entry but no element named "tools", so this text can come
    // only from the installed file.
    QCOMPARE(doc.contains(QLatin1String("name=\"tools\"")), installedMenuShown);
    // The user's shortcut stays whatever copy is used.
    QVERIFY(doc.contains(QLatin1String("Ctrl+Shift+O")));
}

TESSEL_TEST_MAIN(TestTesselLiveReload)

#include "tst_tessellivereload.moc"
