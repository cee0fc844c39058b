/*
 * Checks how main windows are saved to and restored from a desktop session. The same program plays
 * two roles, picked in main by an environment variable: the test runner, or a child application
 * that restores a session and prints what it got. Tests drive the session manager through Qt's own
 * signal or a fake request, then read the resulting session store, the counters in the windows or
 * the child's output. The session store is shared by the whole process, so cleanup deletes windows
 * and session files between tests, and the test that expects no store has to run first.
 */
#include "tesseltest.h"

#include "ovmwsessionmanager_p.h"

#include <OvConfig>
#include <OvConfigGroup>
#include <OvConfigGui>
#include <OvMainWindow>
#include <OvSharedConfig>
#include <OvToolBar>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSessionManager>
#include <QStatusBar>

#include <cstdio>

using OrvanPrivate::OvMWSessionManager;

namespace {

// Only its presence counts, not its value. It is put in the child's environment alone, so the
// parent goes on running tests.
const char childModeVariable[] = "TST_OVMWSESSIONMANAGER_CHILD";
// The state group the restoring application gives its windows, when set.
const char childStateGroupVariable[] = "TST_OVMWSESSIONMANAGER_STATE_GROUP";

// A window of an application: two toolbars, a status bar, hooks that count their calls.
class SessionWindow : public OvMainWindow
{
    Q_OBJECT

public:
    // Windows about to be restored are built without a name, since restoring gives them the saved
    // one.
    explicit SessionWindow(const QString &name = QString())
    {
        if (!name.isEmpty())
            setObjectName(name);
        // The object names are fixed because describe() looks the toolbars up by them.
        toolBar(QStringLiteral("mainToolBar"))->addAction(QStringLiteral("One"));
        toolBar(QStringLiteral("extraToolBar"))->addAction(QStringLiteral("Two"));
        statusBar();
    }

    using OvMainWindow::readPropertiesInternal;
    using OvMainWindow::savePropertiesInternal;

    // The answer queryClose() gives; tests change it between closes to tell a fresh question from
    // a remembered answer.
    bool allowClose = true;
    int queryCloseCalls = 0;
    int globalSaves = 0;
    int globalReads = 0;
    // Group names in call order, so a test sees both which group a hook was given and how often it
    // ran.
    QStringList savedGroups;
    QStringList readGroups;
    QString note;

protected:
    bool queryClose() override
    {
        // Counted before answering, so a refusal counts as a question too.
        ++queryCloseCalls;
        return allowClose;
    }
    void saveGlobalProperties(OvConfig *config) override
    {
        // Expected to reach 1 in the first saved window and to stay 0 in the others.
        ++globalSaves;
        OvConfigGroup(config, QStringLiteral("Application")).writeEntry("Document", QStringLiteral("notes.txt"));
    }
    void readGlobalProperties(OvConfig *config) override
    {
        ++globalReads;
        Q_UNUSED(config)
    }
    void saveWindowProperties(OvConfigGroup &group) override
    {
        // The name is the bare window number, such as "2"; the group "WindowProperties2" is a
        // separate one.
        savedGroups.append(group.name());
        group.writeEntry("Note", note);
    }
    void readWindowProperties(const OvConfigGroup &group) override
    {
        readGroups.append(group.name());
        // A missing entry reads as an empty string, so a note set before restoring does not
        // survive.
        note = group.readEntry("Note", QString());
    }
};

// Stands in for the desktop's session manager, so the trial close can be driven with interaction.
class FakeRequest : public OrvanPrivate::SessionRequest
{
public:
    // The defaults serve tests that do not care about the store's name; tests that restore or
    // check file names pass their own.
    FakeRequest(const QString &id = QStringLiteral("id1"), const QString &key = QStringLiteral("key1"))
        : id(id)
        , key(key)
    {
    }
    QString sessionId() const override { return id; }
    QString sessionKey() const override { return key; }
    // False stands for a session manager that forbids questions to the user, in which case no
    // window may be asked.
    bool allowsInteraction() override { return interaction; }
    void cancel() override { ++cancels; }
    // Keeps only the latest command, which is compared with the path of the store's file.
    void setDiscardCommand(const QStringList &command) override { discard = command; }

    QString id;
    QString key;
    bool interaction = true;
    int cancels = 0;
    QStringList discard;
};

QSessionManager *applicationSessionManager()
{
    // Qt makes its session manager a child of the application object. The result is null if there
    // is none, so callers check it.
    return qApp->findChild<QSessionManager *>();
}

QString sessionDir()
{
    // Test mode, which main turns on first, redirects this path away from the user's own
    // configuration. That matters because cleanup() removes the folder with all its contents.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/session");
}

// One line per restored window, as the child process prints it.
QString describe(SessionWindow *w)
{
    // Both lookups rely on the constructor having made the toolbars; the pointers are used without
    // a null check.
    const OvToolBar *extra = w->findChild<OvToolBar *>(QStringLiteral("extraToolBar"));
    const OvToolBar *main = w->findChild<OvToolBar *>(QStringLiteral("mainToolBar"));
    // Each arg call fills the lowest markers still left, so the calls must follow the numbering:
    // name and class take %1 and %2, the width %3, and so on to %8 and %9. isHidden() is used
    // because it reports an explicit hide, whatever the state of the parent window.
    return QStringLiteral("%1 %2 %3x%4 main=%5 extra=%6 globalReads=%7 read=%8 note=%9")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
        .arg(w->width())
        .arg(w->height())
        .arg(int(w->toolBarArea(const_cast<OvToolBar *>(main))))
        .arg(extra->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
        .arg(w->globalReads)
        .arg(w->readGroups.join(QLatin1Char(',')), w->note);
}

// The restoring application: run with "-session <id>_<key>" as the session manager starts it.
int restoreChild(int argc, char **argv)
{
    // Test mode belongs to one process and is not inherited. Without it the child would look in
    // the user's real folders and miss the store its parent wrote.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // QApplication has taken the -session option out of the arguments by now. Exit code 3 tells
    // the parent that the option was not recognised.
    if (!app.isSessionRestored())
        return 3;
    QList<SessionWindow *> windows;
    // Window numbers start at 1 and the first refusal ends the loop: with two saved windows, 1 and
    // 2 are restored and 3 stops it.
    for (int n = 1; OvMainWindow::canBeRestored(n); ++n) {
        // Checked before a window is built, since the saved class decides what to create. Exit
        // code 4 makes the parent's test fail.
        if (OvMainWindow::classNameOfToplevel(n) != QLatin1String("SessionWindow"))
            return 4;
        auto *w = new SessionWindow;
        // Set before restore(), so that restoring meets a window that already has a state group.
        if (qEnvironmentVariableIsSet(childStateGroupVariable))
            w->setStateConfigGroup(qEnvironmentVariable(childStateGroupVariable));
        w->restore(n);
        windows.append(w);
    }
    // Lets pending resize and layout events run before describe() reads sizes and toolbar areas.
    QCoreApplication::processEvents();
    for (SessionWindow *w : qAsConst(windows))
        std::printf("%s\n", qPrintable(describe(w)));
    std::fflush(stdout);
    // Widgets must be gone before the QApplication on this stack frame is destroyed.
    qDeleteAll(windows);
    return 0;
}

} // namespace

// Qt Test runs the slots in the order they are declared, so moving one above noSessionStore() can
// break it. cleanup() runs after every test and after every data row.
class OvMWSessionManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void noSessionStore();
    void managerExistsOnce();
    void saveThroughQtSignal_data();
    void saveThroughQtSignal();
    void saveAndRestoreInNewProcess_data();
    void saveAndRestoreInNewProcess();
    void sessionSizeWithSizeSavingOff();
    void canBeRestored_data();
    void canBeRestored();
    void restoreHooks();
    void commitData_data();
    void commitData();
    void cancelledTrialCloseKeepsAutoSave();
    void trialCloseAnswerHolds_data();
    void trialCloseAnswerHolds();
    void hostileSessionNames_data();
    void hostileSessionNames();

private:
    SessionWindow *makeWindow(const QString &name = QString(), bool show = true);
    // Guarded pointers, because some windows die before cleanup(): restoreHooks() deletes two
    // itself, and a window closed in trialCloseAnswerHolds() deletes itself.
    QList<QPointer<SessionWindow>> m_windows;
};

SessionWindow *OvMWSessionManagerTest::makeWindow(const QString &name, bool show)
{
    auto *w = new SessionWindow(name);
    m_windows.append(w);
    // Visibility matters to commitData(), which skips hidden windows. A window that is not exposed
    // in time only gives a warning, and the test goes on.
    if (show) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("window not exposed");
    }
    return w;
}

void OvMWSessionManagerTest::cleanup()
{
    // For a window that is already gone the pointer is null, and deleting null does nothing.
    for (const QPointer<SessionWindow> &w : qAsConst(m_windows))
        delete w.data();
    m_windows.clear();
    TesselTest::clearSharedConfigs();
    // Written now, the store does not write itself again into the folder when the next one is chosen.
    if (OvConfig *config = OvConfigGui::sessionConfig())
        config->sync();
    QDir(sessionDir()).removeRecursively();
}

void OvMWSessionManagerTest::noSessionStore()
{
    // Runs first: nothing has chosen a session store yet, and the program was not restored.
    QVERIFY(!OvConfigGui::sessionConfig());
    // Created hidden, so the isHidden() check below shows that a failed restore does not show the
    // window.
    SessionWindow *w = makeWindow(QStringLiteral("Untouched"), false);
    QVERIFY(!OvMainWindow::canBeRestored(1));
    QCOMPARE(OvMainWindow::classNameOfToplevel(1), QString());
    QVERIFY(!w->restore(1));
    QVERIFY(w->isHidden());
    QCOMPARE(w->globalReads, 0);
    QVERIFY(w->readGroups.isEmpty());
}

void OvMWSessionManagerTest::managerExistsOnce()
{
    makeWindow(QString(), false);
    OvMWSessionManager *manager = OvMWSessionManager::instance();
    QVERIFY(manager);
    QVERIFY(!manager->parent());
    makeWindow(QString(), false);
    QCOMPARE(OvMWSessionManager::instance(), manager);
    // Together with the null parent above, this shows that the manager is outside the
    // application's object tree, so destroying the application object does not delete it as a
    // child.
    QCOMPARE(qApp->findChildren<OvMWSessionManager *>().size(), 0);
}

void OvMWSessionManagerTest::saveThroughQtSignal_data()
{
    QTest::addColumn<int>("windows");
    QTest::newRow("no window") << 0;
    QTest::newRow("one window") << 1;
    QTest::newRow("three windows") << 3;
}

void OvMWSessionManagerTest::saveThroughQtSignal()
{
    QFETCH(int, windows);
    QList<SessionWindow *> list;
    for (int i = 0; i < windows; ++i) {
        list.append(makeWindow(QStringLiteral("Win%1").arg(i + 1)));
        list.last()->note = QStringLiteral("note %1").arg(i + 1);
    }
    // With no window to bring the manager into being, it is asked for directly; otherwise nothing
    // might answer the signal.
    if (windows == 0)
        OvMWSessionManager::ensureExists();

    QSessionManager *sm = applicationSessionManager();
    QVERIFY(sm);
    // Emitting Qt's signal also tests the manager's connection to it, which calling saveState()
    // would bypass. The results are read right after, so the save has to finish within the emit.
    emit qApp->saveStateRequest(*sm);

    OvConfig *config = OvConfigGui::sessionConfig();
    QVERIFY(config);
    config->reparseConfiguration();
    // The default of -1 tells a missing count from the stored 0 that the "no window" row expects.
    QCOMPARE(OvConfigGroup(config, QStringLiteral("Number")).readEntry("NumberOfWindows", -1), windows);
    // Saved numbers start at 1 but the list at 0, so window 3 is list.at(2).
    for (int n = 1; n <= windows; ++n) {
        const OvConfigGroup group(config, QStringLiteral("WindowProperties%1").arg(n));
        QCOMPARE(group.readEntry("ObjectName", QString()), QStringLiteral("Win%1").arg(n));
        QCOMPARE(group.readEntry("ClassName", QString()), QStringLiteral("SessionWindow"));
        QVERIFY(group.hasKey(QStringLiteral("State")));
        QCOMPARE(list.at(n - 1)->savedGroups, QStringList{QString::number(n)});
        QCOMPARE(OvConfigGroup(config, QString::number(n)).readEntry("Note", QString()),
                 QStringLiteral("note %1").arg(n));
        QCOMPARE(list.at(n - 1)->globalSaves, n == 1 ? 1 : 0);
    }
    // Catches a count that is off by one: after saving three windows there must be no
    // "WindowProperties4".
    QVERIFY(!config->hasGroup(QStringLiteral("WindowProperties%1").arg(windows + 1)));

    // Discarding the session removes exactly the store's file.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + config->name();
    QVERIFY(QFile::exists(path));
    QCOMPARE(sm->discardCommand(), (QStringList{QStringLiteral("rm"), path}));
}

void OvMWSessionManagerTest::saveAndRestoreInNewProcess_data()
{
    QTest::addColumn<QString>("stateGroup");
    // An empty group means setStateConfigGroup() is called neither here nor in the child.
    QTest::newRow("windows without a state group") << QString();
    // The session keeps each window's size, position and layout apart; the state store, where the
    // windows keep them outside a session, is not touched.
    QTest::newRow("windows with a state group") << QStringLiteral("WindowState");
}

void OvMWSessionManagerTest::saveAndRestoreInNewProcess()
{
    QFETCH(QString, stateGroup);
    // Flattens the state store into "group/key=value" lines, so that two snapshots can be compared
    // as plain lists.
    const auto stateStore = []() {
        OvSharedConfig::Ptr state = OvSharedConfig::openStateConfig();
        QStringList entries;
        const QStringList groups = state->groupList();
        for (const QString &group : groups) {
            const QMap<QString, QString> map = OvConfigGroup(state, group).entryMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                entries << group + QLatin1Char('/') + it.key() + QLatin1Char('=') + it.value();
        }
        return entries;
    };
    // Gives the store some content, so the comparison does not merely match two empty lists.
    OvConfigGroup(OvSharedConfig::openStateConfig(), QStringLiteral("Other")).writeEntry("Kept", true);
    const QStringList stateBefore = stateStore();

    // Creation order decides the numbers: Editor becomes window 1 and Viewer window 2, which is
    // also the order of the expected lines.
    SessionWindow *editor = makeWindow(QStringLiteral("Editor"));
    editor->resize(640, 480);
    editor->note = QStringLiteral("first");
    SessionWindow *viewer = makeWindow(QStringLiteral("Viewer"));
    viewer->resize(500, 300);
    viewer->note = QStringLiteral("second");
    // Adding a toolbar the window already has moves it, here from the top to the left area.
    viewer->addToolBar(Qt::LeftToolBarArea, viewer->toolBar(QStringLiteral("mainToolBar")));
    viewer->toolBar(QStringLiteral("extraToolBar"))->hide();
    // The window system may apply a resize later, so the test waits for the sizes before saving
    // them.
    QTRY_COMPARE(editor->width(), 640);
    QTRY_COMPARE(viewer->width(), 500);
    if (!stateGroup.isEmpty()) {
        editor->setStateConfigGroup(stateGroup);
        viewer->setStateConfigGroup(stateGroup);
    }

    // The id and key must match the child's "-session restoretest_k42" argument, or the child
    // opens another store.
    FakeRequest request(QStringLiteral("restoretest"), QStringLiteral("k42"));
    OvMWSessionManager::instance()->saveState(request);
    // The child can see only what is on disk, so the store is written out before it starts.
    OvConfigGui::sessionConfig()->sync();
    QCOMPARE(stateStore(), stateBefore);

    QProcess child;
    // Starts from the current environment, so the child also gets the platform plugin chosen in
    // main.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childModeVariable), QStringLiteral("1"));
    if (!stateGroup.isEmpty())
        env.insert(QString::fromLatin1(childStateGroupVariable), stateGroup);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-session"), QStringLiteral("restoretest_k42")});
    QVERIFY(child.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    // The exit code has meaning only after a normal exit, so a crash is ruled out first.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(errors));

    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The areas print as Qt's enum values: top is 4 and left is 1. Only the window restored as
    // number 1 reads the global properties, hence globalReads=1 and then 0.
    const QStringList expected{
        QStringLiteral("Editor SessionWindow 640x480 main=%1 extra=shown globalReads=1 read=1 note=first")
            .arg(int(Qt::TopToolBarArea)),
        QStringLiteral("Viewer SessionWindow 500x300 main=%1 extra=hidden globalReads=0 read=2 note=second")
            .arg(int(Qt::LeftToolBarArea)),
    };
    QCOMPARE(lines, expected);
}

void OvMWSessionManagerTest::sessionSizeWithSizeSavingOff()
{
    SessionWindow *w = makeWindow(QStringLiteral("Fixed"));
    // The second argument turns size saving off; the session must store the size all the same.
    w->setAutoSaveSettings(QStringLiteral("MainWindow"), false);
    w->resize(420, 310);
    QTRY_COMPARE(w->width(), 420);

    FakeRequest request;
    OvMWSessionManager::instance()->saveState(request);
    const OvConfigGroup group(OvConfigGui::sessionConfig(), QStringLiteral("WindowProperties1"));
    const QStringList keys = group.keyList();
    // Matching the end of the key leaves open what comes before "Width".
    QVERIFY2(std::any_of(keys.cbegin(), keys.cend(), [](const QString &k) { return k.endsWith(QLatin1String("Width")); }),
             qPrintable(keys.join(QLatin1Char(','))));

    // The flag is off again: an ordinary save of the window leaves the size out.
    OvConfigGroup plain(OvSharedConfig::openConfig(), QStringLiteral("Plain"));
    w->saveMainWindowSettings(plain);
    const QStringList plainKeys = plain.keyList();
    QVERIFY(std::none_of(plainKeys.cbegin(), plainKeys.cend(), [](const QString &k) { return k.endsWith(QLatin1String("Width")); }));
}

void OvMWSessionManagerTest::canBeRestored_data()
{
    QTest::addColumn<int>("storedCount"); // -1: the key is absent
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("expected");
    // With a count of 2 only numbers 1 and 2 pass. An absent count works as 1, while a stored 0
    // means that nothing can be restored.
    QTest::newRow("zero") << 2 << 0 << false;
    QTest::newRow("negative") << 2 << -1 << false;
    QTest::newRow("first") << 2 << 1 << true;
    QTest::newRow("last") << 2 << 2 << true;
    QTest::newRow("past the last") << 2 << 3 << false;
    QTest::newRow("no count means one window") << -1 << 1 << true;
    QTest::newRow("no count, second") << -1 << 2 << false;
    QTest::newRow("saved without windows") << 0 << 1 << false;
}

void OvMWSessionManagerTest::canBeRestored()
{
    QFETCH(int, storedCount);
    QFETCH(int, number);
    QFETCH(bool, expected);
    // Using the count as the key gives each count its own store, so the absent-count rows do not
    // meet a count written by another row.
    OvConfigGui::setSessionConfig(QStringLiteral("restorable"), QString::number(storedCount));
    OvConfig *config = OvConfigGui::sessionConfig();
    QVERIFY(config);
    if (storedCount >= 0)
        OvConfigGroup(config, QStringLiteral("Number")).writeEntry("NumberOfWindows", storedCount);
    // Written in every row, so the class name of window 1 is found even when the count is 0. Group
    // 2 is never written, so its class name is empty even when the count is 2.
    OvConfigGroup(config, QStringLiteral("WindowProperties1")).writeEntry("ClassName", QStringLiteral("SessionWindow"));
    QCOMPARE(OvMainWindow::canBeRestored(number), expected);
    QCOMPARE(OvMainWindow::classNameOfToplevel(1), QStringLiteral("SessionWindow"));
    QCOMPARE(OvMainWindow::classNameOfToplevel(2), QString());
}

void OvMWSessionManagerTest::restoreHooks()
{
    SessionWindow *first = makeWindow(QStringLiteral("One"));
    SessionWindow *second = makeWindow(QStringLiteral("Two"));
    FakeRequest request(QStringLiteral("hooks"), QStringLiteral("k"));
    OvMWSessionManager::instance()->saveState(request);
    // The originals go away after the save, so the names checked below can only come from the
    // store.
    delete first;
    delete second;

    auto *a = makeWindow(QString(), false);
    auto *b = makeWindow(QString(), false);
    // Window 2 is restored first on purpose: reading the global properties must depend on the
    // number 1, not on which call comes first. The false argument keeps the windows hidden.
    QVERIFY(b->restore(2, false));
    QVERIFY(a->restore(1, false));
    QVERIFY(a->isHidden());
    QVERIFY(b->isHidden());
    QCOMPARE(a->objectName(), QStringLiteral("One"));
    QCOMPARE(b->objectName(), QStringLiteral("Two"));
    QCOMPARE(a->globalReads, 1);
    QCOMPARE(b->globalReads, 0);
    QCOMPARE(a->readGroups, QStringList{QStringLiteral("1")});
    QCOMPARE(b->readGroups, QStringList{QStringLiteral("2")});
    // Only two windows were saved, so 3 is refused, and the next check shows that no hook ran
    // again.
    QVERIFY(!a->restore(3, false));
    QCOMPARE(a->readGroups.size(), 1);
}

void OvMWSessionManagerTest::commitData_data()
{
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<QList<bool>>("allow");  // per window
    QTest::addColumn<QList<bool>>("visible"); // per window
    QTest::addColumn<QList<int>>("asked");   // queryClose calls per window
    QTest::addColumn<int>("cancels");
    QTest::newRow("all agree") << true << QList<bool>{true, true} << QList<bool>{true, true} << QList<int>{1, 1} << 0;
    QTest::newRow("second refuses") << true << QList<bool>{true, false} << QList<bool>{true, true} << QList<int>{1, 1} << 1;
    // Windows are asked in creation order and the first refusal ends the round, hence {1, 0} and a
    // single cancel.
    QTest::newRow("first refuses, second not asked")
        << true << QList<bool>{false, true} << QList<bool>{true, true} << QList<int>{1, 0} << 1;
    QTest::newRow("hidden window is skipped")
        << true << QList<bool>{false, true} << QList<bool>{false, true} << QList<int>{0, 1} << 0;
    // Both windows would refuse, but as they may not be asked, the session end is not cancelled.
    QTest::newRow("no interaction allowed")
        << false << QList<bool>{false, false} << QList<bool>{true, true} << QList<int>{0, 0} << 0;
}

void OvMWSessionManagerTest::commitData()
{
    QFETCH(bool, interaction);
    QFETCH(QList<bool>, allow);
    QFETCH(QList<bool>, visible);
    QFETCH(QList<int>, asked);
    QFETCH(int, cancels);

    QList<SessionWindow *> windows;
    for (int i = 0; i < allow.size(); ++i) {
        SessionWindow *w = makeWindow(QString(), visible.at(i));
        w->allowClose = allow.at(i);
        windows.append(w);
    }
    FakeRequest request;
    request.interaction = interaction;
    OvMWSessionManager::instance()->commitData(request);

    QCOMPARE(request.cancels, cancels);
    for (int i = 0; i < windows.size(); ++i) {
        QCOMPARE(windows.at(i)->queryCloseCalls, asked.at(i));
        // A trial close never closes a window.
        QCOMPARE(windows.at(i)->isVisible(), visible.at(i));
    }
}

void OvMWSessionManagerTest::cancelledTrialCloseKeepsAutoSave()
{
    SessionWindow *agrees = makeWindow(QStringLiteral("Agrees"));
    // Created second, so the other window has already agreed when this one cancels the session
    // end.
    SessionWindow *refuses = makeWindow(QStringLiteral("Refuses"));
    refuses->allowClose = false;
    agrees->setAutoSaveSettings(QStringLiteral("AgreesWindow"));
    refuses->setAutoSaveSettings(QStringLiteral("RefusesWindow"));

    FakeRequest request;
    OvMWSessionManager::instance()->commitData(request);
    QCOMPARE(request.cancels, 1);
    QCOMPARE(agrees->queryCloseCalls, 1);

    // Both windows stay open and keep saving their settings.
    for (SessionWindow *w : {agrees, refuses}) {
        QVERIFY(w->isVisible());
        QVERIFY(w->autoSaveSettings());
        // Changes something that is saved, so the entry read below must come from a save made
        // after the cancel.
        w->statusBar()->hide();
        w->setSettingsDirty();
        const OvConfigGroup group(OvSharedConfig::openConfig(), w->autoSaveGroup());
        QCOMPARE(group.readEntry("StatusBar", QString()), QStringLiteral("Disabled"));
    }

    // Closing the window that agreed asks it again.
    QVERIFY(agrees->close());
    // Two calls, one from the trial and one from this close: the cancel made the earlier agreement
    // void.
    QCOMPARE(agrees->queryCloseCalls, 2);
}

void OvMWSessionManagerTest::trialCloseAnswerHolds_data()
{
    QTest::addColumn<bool>("userWorksAgain");
    QTest::addColumn<int>("asked");
    // One call means that only the trial asked; two means that the real close asked as well.
    QTest::newRow("the close ending the session does not ask again") << false << 1;
    QTest::newRow("after the user works in the window, closing asks again") << true << 2;
}

void OvMWSessionManagerTest::trialCloseAnswerHolds()
{
    QFETCH(bool, userWorksAgain);
    QFETCH(int, asked);
    SessionWindow *w = makeWindow(QStringLiteral("Working"));
    // Gives the key press in the second row a widget inside the window to go to.
    auto *editor = new QLineEdit(w);
    w->setCentralWidget(editor);
    w->setAutoSaveSettings(QStringLiteral("WorkingWindow"));
    FakeRequest request;
    OvMWSessionManager::instance()->commitData(request);
    QCOMPARE(request.cancels, 0);
    QCOMPARE(w->queryCloseCalls, 1);
    QVERIFY(w->autoSaveSettings());

    // Only the user's answer from the trial close lets the window go without asking; typing into it
    // afterwards (say, after a session was only saved) means the answer may no longer hold.
    w->allowClose = false;
    if (userWorksAgain)
        QTest::keyClick(editor, Qt::Key_A);
    // A window that closes deletes itself, so the guard shows when it is gone without touching
    // freed memory.
    QPointer<SessionWindow> guard(w);
    QCOMPARE(w->close(), !userWorksAgain);
    // Readable even after a successful close, because Qt leaves the deletion to the event loop,
    // which has not run yet. Without typing, close() returns true and the count stays 1; after
    // typing, the new refusal makes it return false and the count 2.
    QCOMPARE(w->queryCloseCalls, asked);
    if (userWorksAgain)
        QVERIFY(w->isVisible());
    else
        QTRY_VERIFY(!guard);
}

void OvMWSessionManagerTest::hostileSessionNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("parent folders in the id") << QStringLiteral("../../x") << QStringLiteral("k");
    QTest::newRow("parent folders in the key") << QStringLiteral("id") << QStringLiteral("../../../../tmp/x");
    QTest::newRow("absolute path") << QStringLiteral("/tmp/tessel-session-evil") << QStringLiteral("/etc/x");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\x") << QStringLiteral("k");
    // The key begins with a null character, which would end the name early wherever it is handled
    // as a C string.
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc") << QString(QChar(0)) + QStringLiteral("d");
    QTest::newRow("very long id") << QString(5000, QLatin1Char('a')) << QStringLiteral("k");
    QTest::newRow("very long key of dots") << QStringLiteral("id") << QString(3000, QLatin1Char('.'));
    // Each of the 400 characters takes two bytes in UTF-8, 800 in all, so limiting the number of
    // characters is not enough to limit the bytes.
    QTest::newRow("long non-ASCII key") << QStringLiteral("id") << QString(400, QChar(0x00e9));
}

void OvMWSessionManagerTest::hostileSessionNames()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    makeWindow(QStringLiteral("Hostile"));
    FakeRequest request(id, key);
    OvMWSessionManager::instance()->saveState(request);

    OvConfig *config = OvConfigGui::sessionConfig();
    QVERIFY(config);
    const QFileInfo file(config->filePath());
    QVERIFY2(file.exists(), qPrintable(file.filePath()));
    // The file must lie directly in the session folder, not above it or in a subfolder.
    QCOMPARE(file.absolutePath(), QFileInfo(sessionDir()).canonicalFilePath());
    QCOMPARE(file.canonicalFilePath(), file.absoluteFilePath());
    // Measured in bytes, since common file systems limit a name to 255 bytes, not characters.
    QVERIFY(file.fileName().toUtf8().size() < 255);
    // Hidden files are included because a name beginning with a dot would otherwise be left out of
    // the count.
    QCOMPARE(QDir(sessionDir()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // This command deletes a file, so it must name the store's file and nothing else.
    QCOMPARE(request.discard, (QStringList{QStringLiteral("rm"), file.absoluteFilePath()}));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/tessel-session-evil")));

    // A different hostile value of the same length names another file.
    FakeRequest other(id + QLatin1Char('b'), key);
    // With the 5000-character id the two values differ only at the very end, so names made by just
    // cutting off the tail would collide.
    OvMWSessionManager::instance()->saveState(other);
    // The store is fetched again because saving under another name switches it; the earlier path
    // is still held by the file info.
    QVERIFY(OvConfigGui::sessionConfig()->filePath() != file.absoluteFilePath());
}

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Branches off before an application object exists, as a process may have only one, and before
    // the test locations are cleaned, as the child needs the store its parent saved there.
    if (qEnvironmentVariableIsSet(childModeVariable))
        return restoreChild(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TesselTest::cleanTestLocations();
    OvMWSessionManagerTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    const int rc = QTest::qExec(&tc, argc, argv);
    // The result is kept in a variable so that cleaning up happens whether the tests passed or
    // failed.
    TesselTest::cleanTestLocations();
    return rc;
}

#include "tst_ovmwsessionmanager.moc"
