/*
 * Tests OvMainWindow with real windows: unique names and captions, writing and applying window
 * settings, auto-saving with its timers, closing, and access to tool bars and open windows. A
 * typical case prepares a window, saves to or applies from a configuration group, and compares the
 * raw entries or the window's new state. newWindow and newTopLevel record what they create so that
 * cleanup can delete it, because unique names and the member list depend on which windows exist.
 * The toolbar lock and the configuration belong to the whole process, so init and cleanup reset
 * the lock and freshGroup empties a group before its use.
 */
#include "tesseltest.h"

#include <OvConfig>
#include <OvConfigGroup>
#include <OvMainWindow>
#include <OvSharedConfig>
#include <OvToolBar>
#include <OvWindowConfig>

#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>

namespace {

// A window whose close can be refused, as an application with unsaved data does.
class TestWindow : public OvMainWindow
{
public:
    using OvMainWindow::OvMainWindow;

    // Read at the moment of closing, so a test can change the answer while the window is open.
    bool allowClose = true;
    // Lets a test show that one close asks the window exactly once.
    int queryCloseCalls = 0;

protected:
    bool queryClose() override
    {
        ++queryCloseCalls;
        return allowClose;
    }
};

// Stands for a missing key in the expected values, so that one text column can describe both a
// value and its absence.
const char absent[] = "<absent>";

// Asks hasKey first, because a default returned by readEntry would look the same as a key holding
// an empty text.
QString entry(const OvConfigGroup &group, const QString &key)
{
    return group.hasKey(key) ? group.readEntry(key, QString()) : QString::fromLatin1(absent);
}

// The size keys that the window configuration writes for the current screens.
QString widthKey()
{
    // The key contains the current screen setup, hence a function and not a constant.
    return OvWindowConfig::screenSetupKey() + QStringLiteral(": Width");
}

} // namespace

// The slots follow the sections of the implementation below. Slots ending in _data supply the rows
// for the test of the same name, and init and cleanup run around each row.
class OvMainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void uniqueNameAtPolish_data();
    void uniqueNameAtPolish();
    void twoUnnamedWindowsWhenShown();
    void dbusName_data();
    void dbusName();
    void caption_data();
    void caption();

    void saveBarVisibility_data();
    void saveBarVisibility();
    void saveToolBarsMovable_data();
    void saveToolBarsMovable();
    void saveToolBarGroups();
    void saveWithStateGroup();
    void saveWithoutWindowSize();
    void applyBarVisibility_data();
    void applyBarVisibility();
    void applyToolBarsMovable_data();
    void applyToolBarsMovable();
    void applyToolBarSettings();
    void applyRestoresLayout();
    void applyRestoresSizeOnce();
    void applyKeepsRowOfNewToolBar_data();
    void applyKeepsRowOfNewToolBar();
    void applyReturnsToolBarBesideItsNeighbours_data();
    void applyReturnsToolBarBesideItsNeighbours();
    void applyMovesStateIntoStateGroup();
    void applyIgnoresDamagedLayout_data();
    void applyIgnoresDamagedLayout();
    void applyFitsWindowIntoScreen_data();
    void applyFitsWindowIntoScreen();
    void applyRestorePositionFlag_data();
    void applyRestorePositionFlag();
    void applyClearsDirty();

    void setAutoSaveSettingsAppliesAtOnce();
    void autoSaveAccessors();
    void eachWindowSavesApart();
    void setSettingsDirtySavesAtOnce();
    void dockChangesSaveAtOnce_data();
    void dockChangesSaveAtOnce();
    void removedDockNoLongerTracked();
    void toolBarChangesAreCompressed();
    void resetAutoSaveDropsPendingSave();
    void resizeSavesSizeLater();
    void noSizeTimerWithoutWindowSize();

    void closeSavesPendingSettings();
    void closeRefusedKeepsAutoSaving();
    void closeForgetsRestorePosition();
    void maximizedKeepsNormalGeometry_data();
    void maximizedKeepsNormalGeometry();

    void memberListOrder();
    void toolBarByName_data();
    void toolBarByName();
    void toolBarsAreDirectChildren();
    void hasMenuBar();

private:
    TestWindow *newWindow(const QString &name = QString());
    QWidget *newTopLevel(const QString &name);
    // A group of the application's configuration, emptied first.
    OvConfigGroup freshGroup(const QString &name);
    // A group of a separate store whose system defaults hold the given lines.
    OvConfigGroup groupWithDefaults(const QByteArray &defaults);

    // Windows may delete themselves after closing, and some tests delete them directly. The
    // QPointers then become null, which cleanup can pass to delete without effect.
    QList<QPointer<QWidget>> m_widgets;
    // Lives as long as the test object; groupWithDefaults overwrites its one file whenever it is
    // called.
    QTemporaryDir m_systemDir;
    // Keeps the store behind a group from groupWithDefaults alive until the case ends. A further
    // call replaces it, so a group from an earlier call must no longer be used then.
    std::unique_ptr<OvConfig> m_defaultsConfig;
};

void OvMainWindowTest::initTestCase()
{
    QVERIFY(m_systemDir.isValid());
}

// The lock is static and one test's choice would reach the next. Locked is also the state that a
// missing ToolBarsMovable entry stands for.
void OvMainWindowTest::init()
{
    OvToolBar::setToolBarsLocked(true);
}

// Deletes the windows first, while the stores they may still write to exist, and only then the
// separate store and its default directory.
void OvMainWindowTest::cleanup()
{
    for (const QPointer<QWidget> &w : qAsConst(m_widgets))
        delete w.data();
    m_widgets.clear();
    m_defaultsConfig.reset();
    OvConfig::setSystemDefaultDirs(QStringList());
    OvToolBar::setToolBarsLocked(true);
    // applyRestorePositionFlag may have forbidden remembered positions in this group, which would
    // hold for the cases after it.
    OvSharedConfig::openConfig()->deleteGroup(QStringLiteral("General"));
}

// The window is neither shown nor polished yet, so it still has the name given here, possibly an
// empty one. The unique name is assigned at polishing.
TestWindow *OvMainWindowTest::newWindow(const QString &name)
{
    auto *window = new TestWindow;
    window->setObjectName(name);
    m_widgets.append(window);
    return window;
}

// A plain widget and not a main window: names are compared with those of other top-level widgets
// too, and this provides one to clash with.
QWidget *OvMainWindowTest::newTopLevel(const QString &name)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    m_widgets.append(w);
    return w;
}

// Empties the group on each call. A test that wants to find saved entries again, such as
// eachWindowSavesApart, must therefore call it only before the first save.
OvConfigGroup OvMainWindowTest::freshGroup(const QString &name)
{
    OvConfigGroup group(OvSharedConfig::openConfig(), name);
    group.deleteGroup();
    return group;
}

// Builds a two-layer store: the given lines are the system defaults, and entries written through
// the returned group lie on top of them. The file is complete and its directory registered before
// the store is opened. If the file cannot be written, the group is invalid, which the callers
// check.
OvConfigGroup OvMainWindowTest::groupWithDefaults(const QByteArray &defaults)
{
    const QString fileName = QStringLiteral("mainwindowdefaultsrc");
    QFile file(m_systemDir.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return OvConfigGroup();
    // The heading must match the group opened below. The argument consists of whole lines such as
    // "StatusBar=Disabled", each with its line end.
    file.write("[Window]\n" + defaults);
    file.close();
    OvConfig::setSystemDefaultDirs({m_systemDir.path()});
    m_defaultsConfig.reset(new OvConfig(fileName, OvConfig::CascadeConfig));
    OvConfigGroup group(m_defaultsConfig.get(), QStringLiteral("Window"));
    return group;
}

// ---------------------------------------------------------------- naming and captions

void OvMainWindowTest::uniqueNameAtPolish_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // An unnamed window is treated as if it were called "MainWindow#", which is why its numbers
    // begin at 1 and not at 2.
    QTest::newRow("first unnamed window") << QStringList() << QString() << "MainWindow#1";
    QTest::newRow("second unnamed window") << QStringList{"MainWindow#1"} << QString() << "MainWindow#2";
    QTest::newRow("third unnamed window") << QStringList{"MainWindow#1", "MainWindow#2"} << QString()
                                          << "MainWindow#3";
    QTest::newRow("free plain name kept") << QStringList() << "Editor" << "Editor";
    QTest::newRow("clash on plain name") << QStringList{"Editor"} << "Editor" << "Editor2";
    QTest::newRow("clash on plain name twice") << QStringList{"Editor", "Editor2"} << "Editor" << "Editor3";
    QTest::newRow("name ending in hash") << QStringList() << "Doc#" << "Doc#1";
    QTest::newRow("name ending in hash, clash") << QStringList{"Doc#1"} << "Doc#" << "Doc#2";
    QTest::newRow("free numbered name kept") << QStringList() << "Doc#5" << "Doc#5";
    QTest::newRow("clash on Doc#5 counts from 1") << QStringList{"Doc#5"} << "Doc#5" << "Doc#1";
    QTest::newRow("clash on Doc#5 and Doc#1") << QStringList{"Doc#5", "Doc#1"} << "Doc#5" << "Doc#2";
    // Just the last character is cut off: "Doc#12" becomes "Doc#1", and the first number tried
    // after it is 1, which gives "Doc#11".
    QTest::newRow("clash on Doc#12 drops one digit") << QStringList{"Doc#12"} << "Doc#12" << "Doc#11";
    QTest::newRow("Unicode digit counts as number")
        << QStringList{QStringLiteral("Doc#\u0665")} << QStringLiteral("Doc#\u0665") << "Doc#1";
    // With nothing in front of the hash the name counts as a plain one, so 2 is appended to the
    // full "#5".
    QTest::newRow("hash as first character is no number") << QStringList{"#5"} << "#5" << "#52";
    // The name ends in a letter, so the 5 is not taken for a number and the 2 is appended.
    QTest::newRow("letters after the number") << QStringList{"Doc#5a"} << "Doc#5a" << "Doc#5a2";
}

// Polishing is triggered directly, without showing the window, because that is the step which
// assigns the name. The window role has to follow the final name and not the requested one.
void OvMainWindowTest::uniqueNameAtPolish()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    for (const QString &other : qAsConst(existing))
        newTopLevel(other);
    TestWindow *window = newWindow(name);
    window->ensurePolished();

    QCOMPARE(window->objectName(), expected);
    QCOMPARE(window->windowRole(), expected);
    // Polishing also creates the native window; windowHandle would be null without it.
    QVERIFY(window->windowHandle());
}

void OvMainWindowTest::twoUnnamedWindowsWhenShown()
{
    TestWindow *first = newWindow();
    TestWindow *second = newWindow();
    // Naming happens in the order of showing, and the second window finds "MainWindow#1" taken by
    // then.
    first->show();
    second->show();
    QCOMPARE(first->objectName(), QStringLiteral("MainWindow#1"));
    QCOMPARE(second->objectName(), QStringLiteral("MainWindow#2"));

    // Polishing happens once: a later clash does not rename a window.
    second->setObjectName(QStringLiteral("MainWindow#1"));
    second->hide();
    second->show();
    QCOMPARE(second->objectName(), QStringLiteral("MainWindow#1"));
}

// Characters other than ASCII letters, digits and the underscore turn into one underscore each. In
// "Müller window" that affects the umlaut and the space, which gives "M_ller_window".
void OvMainWindowTest::dbusName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain name") << "Editor" << "Editor";
    QTest::newRow("hash and number") << "Doc#5" << "Doc_5";
    QTest::newRow("slash in name") << "a/b" << "a_b";
    QTest::newRow("spaces and non-ASCII") << QStringLiteral("M\u00fcller window") << "M_ller_window";
    QTest::newRow("underscore kept") << "main_window_2" << "main_window_2";
}

void OvMainWindowTest::dbusName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TestWindow *window = newWindow(name);
    // Empty until polishing, since the path is built from the unique name and that is not settled
    // before.
    QVERIFY(window->dbusName().isEmpty());
    window->ensurePolished();

    // The test program's name consists of letters and underscores only, so it appears as is.
    QCOMPARE(window->dbusName(), QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('/') + expected);
}

// The marker is Qt's placeholder "[*]", which the window shows as a modified sign only while it is
// marked modified. It is therefore added for both states, but not twice and not to an empty
// caption.
void OvMainWindowTest::caption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("withModifiedFlag");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("expectedTitle");

    QTest::newRow("plain caption") << "Doc" << false << false << "Doc";
    QTest::newRow("marker not added without flag") << "Doc [*]" << false << false << "Doc [*]";
    QTest::newRow("modified gets marker") << "Doc" << true << true << "Doc [*]";
    QTest::newRow("unmodified gets marker too") << "Doc" << true << false << "Doc [*]";
    QTest::newRow("marker already present") << "Doc [*] x" << true << false << "Doc [*] x";
    // The title stays empty without a marker, yet the window still counts as modified.
    QTest::newRow("empty caption with flag") << "" << true << true << "";
}

void OvMainWindowTest::caption()
{
    QFETCH(QString, caption);
    QFETCH(bool, withModifiedFlag);
    QFETCH(bool, modified);
    QFETCH(QString, expectedTitle);

    TestWindow *window = newWindow();
    // An old title makes sure that an empty caption really clears the title and does not just
    // leave it unset.
    window->setWindowTitle(QStringLiteral("old title"));
    if (withModifiedFlag)
        window->setCaption(caption, modified);
    else
        window->setCaption(caption);

    QCOMPARE(window->windowTitle(), expectedTitle);
    // The variant of setCaption with one argument leaves the new window unmodified.
    QCOMPARE(window->isWindowModified(), withModifiedFlag && modified);
}

// ---------------------------------------------------------------- saving

void OvMainWindowTest::saveBarVisibility_data()
{
    QTest::addColumn<bool>("withStatusBar");
    QTest::addColumn<bool>("statusBarHidden");
    QTest::addColumn<bool>("withMenuBar");
    QTest::addColumn<bool>("menuBarHidden");
    QTest::addColumn<QByteArray>("systemDefaults");
    QTest::addColumn<QString>("expectedStatusBar");
    QTest::addColumn<QString>("expectedMenuBar");

    QTest::newRow("shown bars are not written") << true << false << true << false << QByteArray() << absent << absent;
    QTest::newRow("hidden status bar") << true << true << true << false << QByteArray() << "Disabled" << absent;
    QTest::newRow("hidden menu bar") << true << false << true << true << QByteArray() << absent << "Disabled";
    QTest::newRow("missing bars leave keys alone") << false << false << false << false << QByteArray() << "Stale"
                                                    << "Stale";
    // Removing the own entry would let the default "Disabled" through, so "Enabled" has to be
    // written out.
    QTest::newRow("shown bars over system defaults")
        << true << false << true << false << QByteArray("StatusBar=Disabled\nMenuBar=Disabled\n") << "Enabled"
        << "Enabled";
    QTest::newRow("hidden bars over system defaults")
        << true << true << true << true << QByteArray("StatusBar=Enabled\nMenuBar=Enabled\n") << "Disabled"
        << "Disabled";
}

void OvMainWindowTest::saveBarVisibility()
{
    QFETCH(bool, withStatusBar);
    QFETCH(bool, statusBarHidden);
    QFETCH(bool, withMenuBar);
    QFETCH(bool, menuBarHidden);
    QFETCH(QByteArray, systemDefaults);
    QFETCH(QString, expectedStatusBar);
    QFETCH(QString, expectedMenuBar);

    OvConfigGroup group = systemDefaults.isEmpty() ? freshGroup(QStringLiteral("Bars")) : groupWithDefaults(systemDefaults);
    QVERIFY(group.isValid());
    // The old value separates three outcomes that an empty group could not: overwritten, removed,
    // and left alone.
    group.writeEntry("StatusBar", "Stale");
    group.writeEntry("MenuBar", "Stale");

    TestWindow *window = newWindow();
    // statusBar() and menuBar() create the bar when first called, so they may be called only in
    // cases that are to have one.
    if (withStatusBar)
        window->statusBar()->setHidden(statusBarHidden);
    if (withMenuBar)
        window->menuBar()->setHidden(menuBarHidden);
    window->show();
    window->saveMainWindowSettings(group);

    QCOMPARE(entry(group, "StatusBar"), expectedStatusBar);
    QCOMPARE(entry(group, "MenuBar"), expectedMenuBar);
    // A window that never saves a bar must not invent one.
    QCOMPARE(window->findChild<QStatusBar *>() != nullptr, withStatusBar);
}

void OvMainWindowTest::saveToolBarsMovable_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("autoSaveGroup");
    QTest::addColumn<QByteArray>("systemDefaults");
    QTest::addColumn<QString>("expected");

    // Locked is what an absent key reads as, so only unlocked toolbars need the key.
    QTest::newRow("locked, no auto-save") << true << QString() << QByteArray() << absent;
    QTest::newRow("unlocked, no auto-save") << false << QString() << QByteArray() << "Enabled";
    QTest::newRow("unlocked, the auto-save group") << false << "Movable" << QByteArray() << "Enabled";
    QTest::newRow("locked, the auto-save group") << true << "Movable" << QByteArray() << absent;
    // A window that auto-saves to one group leaves this key alone when it is saved to another, so
    // the old value remains.
    QTest::newRow("unlocked, another group than auto-save") << false << "Elsewhere" << QByteArray() << "Stale";
    // The reverse of the usual rule: with "Enabled" as the system default, the locked state has to
    // be written.
    QTest::newRow("locked over system default") << true << QString() << QByteArray("ToolBarsMovable=Enabled\n")
                                                << "Disabled";
    QTest::newRow("unlocked over system default") << false << QString() << QByteArray("ToolBarsMovable=Disabled\n")
                                                  << "Enabled";
}

void OvMainWindowTest::saveToolBarsMovable()
{
    QFETCH(bool, locked);
    QFETCH(QString, autoSaveGroup);
    QFETCH(QByteArray, systemDefaults);
    QFETCH(QString, expected);

    OvConfigGroup group = systemDefaults.isEmpty() ? freshGroup(QStringLiteral("Movable")) : groupWithDefaults(systemDefaults);
    QVERIFY(group.isValid());

    TestWindow *window = newWindow();
    // Creates the main toolbar, so that the window has a toolbar for which the lock matters.
    window->toolBar();
    if (!autoSaveGroup.isEmpty())
        window->setAutoSaveSettings(freshGroup(autoSaveGroup), false);
    // Applying the auto-save group sets the lock; the case's lock comes after it.
    OvToolBar::setToolBarsLocked(locked);
    // Written this late because in the rows with "Movable" as the auto-save group, freshGroup
    // above empties this very group.
    group.writeEntry("ToolBarsMovable", "Stale");

    window->saveMainWindowSettings(group);
    QCOMPARE(entry(group, "ToolBarsMovable"), expected);
}

// A named toolbar is stored under "Toolbar " and its name, an unnamed one under "Toolbar" and its
// position counted from 1. The position depends on the order of creation, so that order matters
// here.
void OvMainWindowTest::saveToolBarGroups()
{
    OvConfigGroup group = freshGroup(QStringLiteral("ToolBars"));
    TestWindow *window = newWindow();
    OvToolBar *mainBar = window->toolBar();
    auto *unnamed = new OvToolBar(window, false, false);
    // Saving the layout makes Qt complain about the toolbar without a name. The message is
    // expected and must be announced before the save.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saveState\\(\\): 'objectName' not set for QToolBar"));
    OvToolBar *extra = window->toolBar(QStringLiteral("extraToolBar"));
    mainBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    unnamed->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    extra->setToolButtonStyle(Qt::ToolButtonIconOnly);

    window->saveMainWindowSettings(group);

    // The counter counts every toolbar, named or not.
    QCOMPARE(entry(OvConfigGroup(&group, "Toolbar mainToolBar"), "ToolButtonStyle"), QStringLiteral("TextOnly"));
    // The unnamed toolbar is the second of three, hence the 2. No "Toolbar1" appears, because the
    // first one is stored by its name.
    QCOMPARE(entry(OvConfigGroup(&group, "Toolbar2"), "ToolButtonStyle"), QStringLiteral("TextUnderIcon"));
    QCOMPARE(entry(OvConfigGroup(&group, "Toolbar extraToolBar"), "ToolButtonStyle"), QStringLiteral("IconOnly"));
    QVERIFY(!group.hasGroup(QStringLiteral("Toolbar1")));
}

// With a state group set, one save is split over two stores. The test checks both sides of the
// split, so that nothing is written twice.
void OvMainWindowTest::saveWithStateGroup()
{
    OvConfigGroup group = freshGroup(QStringLiteral("WithState"));
    OvConfigGroup state(OvSharedConfig::openStateConfig(), QStringLiteral("WithState"));
    // freshGroup only empties groups of the settings store; the group in the state store has to be
    // emptied separately.
    state.deleteGroup();

    TestWindow *window = newWindow();
    window->setStateConfigGroup(QStringLiteral("WithState"));
    QCOMPARE(window->stateConfigGroup().name(), QStringLiteral("WithState"));
    window->statusBar()->hide();
    window->resize(420, 310);
    window->show();
    window->saveMainWindowSettings(group);

    // Layout and size go to the state store, the bars stay with the settings.
    QVERIFY(state.hasKey(QStringLiteral("State")));
    QVERIFY(!group.hasKey(QStringLiteral("State")));
    QCOMPARE(state.readEntry(widthKey(), 0), 420);
    QVERIFY(!group.hasKey(widthKey()));
    QCOMPARE(entry(group, "StatusBar"), QStringLiteral("Disabled"));
    QVERIFY(!state.hasKey(QStringLiteral("StatusBar")));
    // The layout is kept as Base64 text, and it must decode to something.
    QVERIFY(!QByteArray::fromBase64(state.readEntry("State", QString()).toLatin1()).isEmpty());
}

// The false given to setAutoSaveSettings excludes the size from saving, and that also holds for a
// direct call of saveMainWindowSettings. The State entry shows that the save did take place.
void OvMainWindowTest::saveWithoutWindowSize()
{
    OvConfigGroup group = freshGroup(QStringLiteral("NoSize"));
    TestWindow *window = newWindow();
    window->resize(420, 310);
    window->show();
    window->setAutoSaveSettings(group, false);
    window->saveMainWindowSettings(group);

    QVERIFY(group.hasKey(QStringLiteral("State")));
    QVERIFY(!group.hasKey(widthKey()));
}

// ---------------------------------------------------------------- applying

void OvMainWindowTest::applyBarVisibility_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("visible");

    QTest::newRow("absent") << QString() << true;
    QTest::newRow("Enabled") << "Enabled" << true;
    QTest::newRow("Disabled") << "Disabled" << false;
    QTest::newRow("lower-case disabled is no match") << "disabled" << true;
    QTest::newRow("unknown text") << "off" << true;
}

void OvMainWindowTest::applyBarVisibility()
{
    QFETCH(QString, value);
    QFETCH(bool, visible);

    OvConfigGroup group = freshGroup(QStringLiteral("ApplyBars"));
    // A null text means that the key is not written at all, which differs from writing an empty
    // value.
    if (!value.isNull()) {
        group.writeEntry("StatusBar", value);
        group.writeEntry("MenuBar", value);
    }
    TestWindow *window = newWindow();
    // Puts both bars into the opposite of the expected state, so that a correct result can only
    // come from applying the settings.
    window->statusBar()->setHidden(visible);
    window->menuBar()->setHidden(visible);
    window->applyMainWindowSettings(group);
    window->show();

    QCOMPARE(window->statusBar()->isVisible(), visible);
    QCOMPARE(window->menuBar()->isVisible(), visible);
}

void OvMainWindowTest::applyToolBarsMovable_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("autoSaveGroup");
    QTest::addColumn<bool>("lockedBefore");
    QTest::addColumn<bool>("lockedAfter");

    QTest::newRow("absent locks") << QString() << QString() << false << true;
    QTest::newRow("Enabled unlocks") << "Enabled" << QString() << true << false;
    QTest::newRow("Disabled locks") << "Disabled" << QString() << false << true;
    QTest::newRow("the auto-save group") << "Enabled" << "ApplyMovable" << true << false;
    // With auto-save going to another group, this group does not touch the lock: it stays off
    // although the entry says "Disabled".
    QTest::newRow("another group than auto-save") << "Disabled" << "Elsewhere" << false << false;
}

void OvMainWindowTest::applyToolBarsMovable()
{
    QFETCH(QString, value);
    QFETCH(QString, autoSaveGroup);
    QFETCH(bool, lockedBefore);
    QFETCH(bool, lockedAfter);

    OvConfigGroup group = freshGroup(QStringLiteral("ApplyMovable"));
    TestWindow *window = newWindow();
    // Created before the settings are applied, to show that a change of the lock reaches toolbars
    // which already exist.
    OvToolBar *toolBar = window->toolBar();
    if (!autoSaveGroup.isEmpty())
        window->setAutoSaveSettings(freshGroup(autoSaveGroup), false);
    if (!value.isNull())
        group.writeEntry("ToolBarsMovable", value);
    // Set after setAutoSaveSettings, which applies its own group at once and would otherwise
    // overwrite the lock this row starts from.
    OvToolBar::setToolBarsLocked(lockedBefore);

    window->applyMainWindowSettings(group);
    QCOMPARE(OvToolBar::toolBarsLocked(), lockedAfter);
    QCOMPARE(toolBar->isMovable(), !lockedAfter);
}

// Applying has to find the toolbars under the same group names that saving uses, including the
// position for the unnamed one.
void OvMainWindowTest::applyToolBarSettings()
{
    OvConfigGroup group = freshGroup(QStringLiteral("ApplyToolBars"));
    OvConfigGroup(&group, "Toolbar mainToolBar").writeEntry("ToolButtonStyle", "TextUnderIcon");
    OvConfigGroup(&group, "Toolbar2").writeEntry("ToolButtonStyle", "TextOnly");

    TestWindow *window = newWindow();
    OvToolBar *mainBar = window->toolBar();
    auto *unnamed = new OvToolBar(window, false, false);
    window->applyMainWindowSettings(group);
    // Meant for the save further down, which meets the toolbar without a name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saveState\\(\\): 'objectName' not set for QToolBar"));

    QCOMPARE(mainBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(unnamed->toolButtonStyle(), Qt::ToolButtonTextOnly);

    // What is applied saves back unchanged.
    OvConfigGroup copy = freshGroup(QStringLiteral("ApplyToolBarsCopy"));
    window->saveMainWindowSettings(copy);
    QCOMPARE(entry(OvConfigGroup(&copy, "Toolbar2"), "ToolButtonStyle"), QStringLiteral("TextOnly"));
}

// The dock starts on the left in the second window and was saved on the right, so only the
// restored layout can move it.
void OvMainWindowTest::applyRestoresLayout()
{
    OvConfigGroup group = freshGroup(QStringLiteral("Layout"));
    {
        TestWindow *window = newWindow();
        auto *dock = new QDockWidget(QStringLiteral("Dock"), window);
        // Qt finds a dock in a saved layout by its object name, so both windows must use the same
        // one.
        dock->setObjectName(QStringLiteral("dock"));
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        window->show();
        window->saveMainWindowSettings(group);
    }

    TestWindow *restored = newWindow();
    auto *dock = new QDockWidget(QStringLiteral("Dock"), restored);
    dock->setObjectName(QStringLiteral("dock"));
    restored->addDockWidget(Qt::LeftDockWidgetArea, dock);
    restored->applyMainWindowSettings(group);
    QCOMPARE(restored->dockWidgetArea(dock), Qt::RightDockWidgetArea);
}

// ownRow puts the extra toolbar behind a break, savedWithIt decides whether the saved layout
// contains it. The break survives only if the layout does not know the toolbar.
void OvMainWindowTest::applyKeepsRowOfNewToolBar_data()
{
    QTest::addColumn<bool>("ownRow");
    QTest::addColumn<bool>("savedWithIt");
    QTest::newRow("new toolbar on a row of its own") << true << false;
    QTest::newRow("new toolbar in the last row") << false << false;
    // A toolbar the layout knows goes where the layout puts it, here into the first row.
    QTest::newRow("known toolbar") << true << true;
}

void OvMainWindowTest::applyKeepsRowOfNewToolBar()
{
    // A layout saved before a client brought a toolbar leaves that toolbar where it was placed.
    QFETCH(bool, ownRow);
    QFETCH(bool, savedWithIt);
    OvConfigGroup group = freshGroup(QStringLiteral("NewToolBar"));
    // Fills a window with two toolbars and, on request, a third one. It returns that third
    // toolbar, or null if there is none.
    const auto addBars = [](OvMainWindow *window, bool withNew, bool newOnOwnRow) {
        for (const char *name : {"first", "second"})
            window->addToolBar(Qt::TopToolBarArea, new OvToolBar(QString::fromLatin1(name), window, false));
        // The cast gives both return statements the same type, which a lambda without a declared
        // return type requires.
        if (!withNew)
            return static_cast<OvToolBar *>(nullptr);
        auto *added = new OvToolBar(QStringLiteral("added"), window, false);
        // The break goes in first, so that the toolbar added after it begins a new row.
        if (newOnOwnRow)
            window->addToolBarBreak(Qt::TopToolBarArea);
        window->addToolBar(Qt::TopToolBarArea, added);
        return added;
    };
    {
        TestWindow *old = newWindow();
        // The saved window never uses a row of its own. A layout that knows the toolbar therefore
        // pulls it back into the first row.
        addBars(old, savedWithIt, false);
        old->show();
        old->saveMainWindowSettings(group);
    }

    TestWindow *window = newWindow();
    OvToolBar *added = addBars(window, true, ownRow);
    window->applyMainWindowSettings(group);
    QCOMPARE(window->toolBarBreak(added), ownRow && !savedWithIt);
    QCOMPARE(window->toolBarArea(added), Qt::TopToolBarArea);
}

// index says which toolbar of the three is taken away and brought back.
void OvMainWindowTest::applyReturnsToolBarBesideItsNeighbours_data()
{
    QTest::addColumn<Qt::ToolBarArea>("area");
    QTest::addColumn<int>("index");
    QTest::newRow("top, first") << Qt::TopToolBarArea << 0;
    QTest::newRow("top, middle") << Qt::TopToolBarArea << 1;
    QTest::newRow("top, last") << Qt::TopToolBarArea << 2;
    QTest::newRow("left, middle") << Qt::LeftToolBarArea << 1;
    QTest::newRow("bottom, last") << Qt::BottomToolBarArea << 2;
}

// Saves the row of three, deletes one toolbar and saves again, then creates it anew in a wrong
// place and applies the settings. Area, common row and order along the row are then checked on the
// real positions.
void OvMainWindowTest::applyReturnsToolBarBesideItsNeighbours()
{
    // A toolbar that a client takes away and brings back, while the saved layout was written without
    // it, returns to its place in its row between the same neighbours.
    QFETCH(Qt::ToolBarArea, area);
    QFETCH(int, index);
    OvConfigGroup group = freshGroup(QStringLiteral("ReturningToolBar"));
    const QStringList names{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    TestWindow *window = newWindow();
    // A toolbar of another row, then the row of three (each toolbar starts in the top area's last row).
    new OvToolBar(QStringLiteral("other"), window, false);
    QList<OvToolBar *> bars;
    for (const QString &name : names) {
        auto *bar = new OvToolBar(name, window, false);
        bar->addAction(name);
        bars.append(bar);
    }
    // Newly made toolbars are already in the top area, so only the other areas need a move.
    for (OvToolBar *bar : qAsConst(bars)) {
        if (area != Qt::TopToolBarArea)
            window->addToolBar(area, bar);
    }
    // In the top area the row of three would otherwise continue the row of the "other" toolbar.
    if (area == Qt::TopToolBarArea)
        window->insertToolBarBreak(bars.first());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->saveMainWindowSettings(group);

    delete bars.takeAt(index);
    window->saveMainWindowSettings(group);

    auto *returned = new OvToolBar(names.at(index), window, false);
    returned->addAction(names.at(index));
    // Puts the returned toolbar on a row of its own, away from its neighbours. The check two lines
    // on confirms this start, without which the test could pass with nothing done.
    window->insertToolBarBreak(returned);
    returned->show();
    QVERIFY(window->toolBarBreak(returned));
    // Restores the list to the order of the names, which is the order expected on screen.
    bars.insert(index, returned);
    window->applyMainWindowSettings(group);
    // Has the layout done at once; the positions read below would otherwise be those from before.
    window->layout()->activate();

    const bool horizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
    QStringList order;
    for (int i = 0; i < bars.size(); ++i) {
        OvToolBar *bar = bars.at(i);
        QCOMPARE(window->toolBarArea(bar), area);
        // Toolbars of one horizontal row share their y coordinate, those of one vertical row their
        // x coordinate.
        QCOMPARE(horizontal ? bar->y() : bar->x(), horizontal ? bars.first()->y() : bars.first()->x());
        // Noted before the sort below, which rearranges the same list by position.
        order.append(bar->objectName());
    }
    std::sort(bars.begin(), bars.end(), [horizontal](const OvToolBar *a, const OvToolBar *b) {
        return horizontal ? a->x() < b->x() : a->y() < b->y();
    });
    QStringList placed;
    for (const OvToolBar *bar : qAsConst(bars))
        placed.append(bar->objectName());
    QCOMPARE(placed, order);
}

void OvMainWindowTest::applyRestoresSizeOnce()
{
    OvConfigGroup group = freshGroup(QStringLiteral("SizeOnce"));
    TestWindow *source = newWindow();
    source->resize(640, 480);
    source->show();
    // Writes the size straight from the native window, so the group holds a size and no layout.
    OvWindowConfig::saveWindowSize(source->windowHandle(), group);

    TestWindow *window = newWindow();
    window->resize(200, 150);
    window->applyMainWindowSettings(group);
    QCOMPARE(window->size(), QSize(640, 480));

    // The group now says 300 by 300. A second apply must leave the window alone, since the user
    // may have resized it since the first.
    source->resize(300, 300);
    OvWindowConfig::saveWindowSize(source->windowHandle(), group);
    window->applyMainWindowSettings(group);
    QCOMPARE(window->size(), QSize(640, 480));
}

// Settings that still hold the layout are moved over when a state group is in use: the entry
// leaves the settings, arrives unchanged in the state store, and is applied in the same call.
void OvMainWindowTest::applyMovesStateIntoStateGroup()
{
    OvConfigGroup state(OvSharedConfig::openStateConfig(), QStringLiteral("MovedState"));
    state.deleteGroup();
    OvConfigGroup group = freshGroup(QStringLiteral("MovedState"));

    // A layout saved by an older version, still in the settings group.
    {
        TestWindow *old = newWindow();
        auto *dock = new QDockWidget(QStringLiteral("Dock"), old);
        dock->setObjectName(QStringLiteral("dock"));
        old->addDockWidget(Qt::BottomDockWidgetArea, dock);
        old->show();
        old->saveMainWindowSettings(group);
    }
    const QString layout = group.readEntry("State", QString());
    QVERIFY(!layout.isEmpty());

    TestWindow *window = newWindow();
    auto *dock = new QDockWidget(QStringLiteral("Dock"), window);
    dock->setObjectName(QStringLiteral("dock"));
    // The left area differs from the saved bottom area, so the final check shows that the moved
    // layout was really used.
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    window->setStateConfigGroup(QStringLiteral("MovedState"));
    window->applyMainWindowSettings(group);

    QVERIFY(!group.hasKey(QStringLiteral("State")));
    QCOMPARE(state.readEntry("State", QString()), layout);
    QCOMPARE(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
}

// The layout is saved with the dock on the right, while the window that reads it has the dock on
// the left. "Right" thus means that the layout was applied and "left" that it was refused and the
// window kept its own.
void OvMainWindowTest::applyIgnoresDamagedLayout_data()
{
    QTest::addColumn<QByteArray>("change"); // what happens to the saved entries
    QTest::addColumn<Qt::DockWidgetArea>("expected");
    QTest::newRow("as saved") << QByteArray() << Qt::RightDockWidgetArea;
    // The layout itself is intact here. It is refused because the StateCheck entry was made for a
    // different one.
    QTest::newRow("another layout under the check") << QByteArray("other layout") << Qt::LeftDockWidgetArea;
    QTest::newRow("layout cut short") << QByteArray("cut") << Qt::LeftDockWidgetArea;
    QTest::newRow("38 bytes of damage") << QByteArray("damage") << Qt::LeftDockWidgetArea;
    QTest::newRow("saved without a check") << QByteArray("no check") << Qt::LeftDockWidgetArea;
    QTest::newRow("check of another length") << QByteArray("length") << Qt::LeftDockWidgetArea;
    QTest::newRow("not Base64") << QByteArray("text") << Qt::LeftDockWidgetArea;
}

// Saves a real layout, alters the entries as the row says, and applies them to a new window. A
// refused layout has to leave a warning, a window in its own arrangement, and a store that the
// next save puts right.
void OvMainWindowTest::applyIgnoresDamagedLayout()
{
    QFETCH(QByteArray, change);
    QFETCH(Qt::DockWidgetArea, expected);
    // Writes a layout with the dock in the given area and deletes the window straight away; its
    // entry in m_widgets becomes null by itself.
    const auto saveWithDock = [this](Qt::DockWidgetArea area, OvConfigGroup &group) {
        TestWindow *window = newWindow();
        auto *dock = new QDockWidget(QStringLiteral("Dock"), window);
        dock->setObjectName(QStringLiteral("dock"));
        window->addDockWidget(area, dock);
        window->toolBar(QStringLiteral("mainToolBar"))->addAction(QStringLiteral("One"));
        window->show();
        window->saveMainWindowSettings(group);
        delete window;
    };
    OvConfigGroup group = freshGroup(QStringLiteral("Damaged"));
    saveWithDock(Qt::RightDockWidgetArea, group);
    const QByteArray saved = QByteArray::fromBase64(group.readEntry("State", QString()).toLatin1());
    const QString check = group.readEntry("StateCheck", QString());
    QVERIFY(!check.isEmpty());

    if (change == "other layout") {
        OvConfigGroup other = freshGroup(QStringLiteral("DamagedOther"));
        saveWithDock(Qt::BottomDockWidgetArea, other);
        group.writeEntry("State", other.readEntry("State", QString()));
    } else if (change == "cut") {
        // Half of the decoded bytes, encoded again, so that the text is still valid Base64 and
        // only the layout is incomplete.
        group.writeEntry("State", QString::fromLatin1(saved.left(saved.size() / 2).toBase64()));
    } else if (change == "damage") {
        QByteArray damage = saved.left(38);
        // Keeps the first 8 bytes and inverts the 30 after them, turning 0x01 into 0xfe, for
        // example. The start thus still looks like a saved layout.
        for (int i = 8; i < damage.size(); ++i)
            damage[i] = char(0xff - damage.at(i));
        group.writeEntry("State", QString::fromLatin1(damage.toBase64()));
        group.deleteEntry("StateCheck");
    } else if (change == "no check") {
        group.deleteEntry("StateCheck");
    } else if (change == "length") {
        // Replaces what stands before the first space by a length that is one too large, and keeps
        // the rest of the check from the space on.
        group.writeEntry("StateCheck", QString::number(saved.size() + 1) + check.mid(check.indexOf(QLatin1Char(' '))));
    } else if (change == "text") {
        group.writeEntry("State", QStringLiteral("!!! no layout ***"));
    }

    TestWindow *restored = newWindow();
    auto *dock = new QDockWidget(QStringLiteral("Dock"), restored);
    dock->setObjectName(QStringLiteral("dock"));
    restored->addDockWidget(Qt::LeftDockWidgetArea, dock);
    restored->toolBar(QStringLiteral("mainToolBar"))->addAction(QStringLiteral("One"));
    if (!change.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignoring the window layout")));
    restored->applyMainWindowSettings(group);
    QCOMPARE(restored->dockWidgetArea(dock), expected);
    // The toolbar must not be lost or moved by a refused layout either.
    QCOMPARE(restored->toolBarArea(restored->toolBar(QStringLiteral("mainToolBar"))), Qt::TopToolBarArea);

    // The next save gives the window's own layout its check again.
    restored->saveMainWindowSettings(group);
    TestWindow *next = newWindow();
    auto *nextDock = new QDockWidget(QStringLiteral("Dock"), next);
    nextDock->setObjectName(QStringLiteral("dock"));
    // The bottom area is neither of the two possible results, so a match proves that the newly
    // saved layout was accepted.
    next->addDockWidget(Qt::BottomDockWidgetArea, nextDock);
    next->applyMainWindowSettings(group);
    QCOMPARE(next->dockWidgetArea(nextDock), expected);
}

// The rows suppose a screen with room for a window of 400 by 300 at (20, 30), yet smaller than
// 3000 by 2000. Negative values serve as marks, since the real limits are known only once the
// window has a screen.
void OvMainWindowTest::applyFitsWindowIntoScreen_data()
{
    QTest::addColumn<QSize>("savedSize");
    QTest::addColumn<QPoint>("savedPosition");   // (-3, -3): none saved
    QTest::addColumn<QSize>("expectedSize");     // invalid: the available size
    QTest::addColumn<QPoint>("expectedPosition"); // -1: the available area's first, -2 its last place
    QTest::newRow("fits") << QSize(400, 300) << QPoint(20, 30) << QSize(400, 300) << QPoint(20, 30);
    QTest::newRow("larger than the screen") << QSize(3000, 2000) << QPoint(0, 0) << QSize() << QPoint(-1, -1);
    // Width and height are limited separately: the width shrinks to the screen while the height of
    // 300 and the y position of 10 stay.
    QTest::newRow("wider than the screen") << QSize(3000, 300) << QPoint(0, 10) << QSize() << QPoint(-1, 10);
    QTest::newRow("beyond the right and bottom edges") << QSize(400, 300) << QPoint(5000, 4000) << QSize(400, 300)
                                                       << QPoint(-2, -2);
    QTest::newRow("above and left of the screen") << QSize(400, 300) << QPoint(-900, -700) << QSize(400, 300)
                                                  << QPoint(-1, -1);
    // Without a saved position the window manager places the window: it is given none.
    QTest::newRow("larger than the screen, no position saved") << QSize(3000, 2000) << QPoint(-3, -3) << QSize()
                                                               << QPoint(-3, -3);
}

// Writes a size and perhaps a position as an earlier session would have left them, applies them,
// and compares the result with the room the actual screen offers.
void OvMainWindowTest::applyFitsWindowIntoScreen()
{
    QFETCH(QSize, savedSize);
    QFETCH(QPoint, savedPosition);
    QFETCH(QSize, expectedSize);
    QFETCH(QPoint, expectedPosition);
    OvConfigGroup group = freshGroup(QStringLiteral("Fit"));
    const QString prefix = OvWindowConfig::screenSetupKey() + QStringLiteral(": ");
    group.writeEntry(prefix + QStringLiteral("Width"), savedSize.width());
    group.writeEntry(prefix + QStringLiteral("Height"), savedSize.height());
    const bool positionSaved = savedPosition != QPoint(-3, -3);
    if (positionSaved) {
        group.writeEntry(prefix + QStringLiteral("XPosition"), savedPosition.x());
        group.writeEntry(prefix + QStringLiteral("YPosition"), savedPosition.y());
    }

    TestWindow *window = newWindow();
    // Where the system would put the window, off the screen's corner so that a forced position shows.
    window->winId();
    window->windowHandle()->setPosition(-50, -40);
    const QPoint placedBySystem = window->windowHandle()->position();
    window->applyMainWindowSettings(group);
    const QRect area = window->windowHandle()->screen()->availableGeometry();
    // Sizes and positions of the native window leave out the frame, so the frame's margins are
    // taken off the available area before comparing.
    const QRect room = area.marginsRemoved(window->windowHandle()->frameMargins());
    // boundedTo takes the smaller value in each direction. With a room of 800 by 600, a saved 3000
    // by 300 becomes 800 by 300.
    const QSize size = expectedSize.isValid() ? expectedSize : room.size().boundedTo(savedSize);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->windowHandle()->size(), size);
    // Resolves the marks of the data table: -1 gives the first possible coordinate, -2 the last,
    // and other values stand for themselves.
    const auto coordinate = [](int expected, int first, int last) {
        return expected == -1 ? first : expected == -2 ? last : expected;
    };
    if (!positionSaved) {
        // Not moved into the screen: left where the system put it (resizing may shift it a little).
        const QPoint moved = window->windowHandle()->position() - placedBySystem;
        QVERIFY2(moved.manhattanLength() < 10, qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
        return;
    }
    // QRect::right() is the last column inside, hence the 1 added. In a room from 0 to 799 a
    // window 400 wide can start at 400 at most.
    const QPoint position(coordinate(expectedPosition.x(), room.left(), room.right() + 1 - size.width()),
                          coordinate(expectedPosition.y(), room.top(), room.bottom() + 1 - size.height()));
    QCOMPARE(window->windowHandle()->position(), position);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Checked with the frame once the window is shown: the borders and the title must lie on the
    // screen as well.
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(window->frameGeometry().x())
                                                                    .arg(window->frameGeometry().y())
                                                                    .arg(window->frameGeometry().width())
                                                                    .arg(window->frameGeometry().height())));
}

// before and after are the values of the flag around one apply. Applying sets it to "false", so
// that a second instance does not open exactly on top of the first.
void OvMainWindowTest::applyRestorePositionFlag_data()
{
    QTest::addColumn<bool>("allowPositions");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("first instance restores and blocks the next") << true << QString() << "false";
    QTest::newRow("blocked instance") << true << "false" << "false";
    // If positions may not be remembered at all, the flag is not created.
    QTest::newRow("positions not allowed") << false << QString() << absent;
}

void OvMainWindowTest::applyRestorePositionFlag()
{
    QFETCH(bool, allowPositions);
    QFETCH(QString, before);
    QFETCH(QString, after);

    OvConfigGroup general(OvSharedConfig::openConfig(), QStringLiteral("General"));
    // A setting for the whole application, not for this window's group. cleanup deletes it again.
    if (!allowPositions)
        general.writeEntry("AllowOrvanAppsToRememberWindowPositions", false);
    OvConfigGroup group = freshGroup(QStringLiteral("Position"));
    if (!before.isNull())
        group.writeEntry("RestorePositionForNextInstance", before == QLatin1String("true"));

    TestWindow *window = newWindow();
    window->applyMainWindowSettings(group);
    QCOMPARE(entry(group, "RestorePositionForNextInstance"), after);
}

// Without auto-save, setSettingsDirty only leaves a mark. Applying removes it, as the window then
// agrees with its settings.
void OvMainWindowTest::applyClearsDirty()
{
    OvConfigGroup group = freshGroup(QStringLiteral("Dirty"));
    TestWindow *window = newWindow();
    window->setSettingsDirty();
    QVERIFY(window->settingsDirty());
    window->applyMainWindowSettings(group);
    QVERIFY(!window->settingsDirty());
}

// ---------------------------------------------------------------- auto-save

void OvMainWindowTest::setAutoSaveSettingsAppliesAtOnce()
{
    OvConfigGroup group = freshGroup(QStringLiteral("MainWindow"));
    group.writeEntry("StatusBar", "Disabled");
    group.writeEntry("ToolBarsMovable", "Enabled");

    TestWindow *window = newWindow();
    // Creates the status bar first, as there would be nothing to hide when the settings are
    // applied.
    window->statusBar();
    window->setAutoSaveSettings();
    window->show();

    QCOMPARE(window->autoSaveGroup(), QStringLiteral("MainWindow"));
    QVERIFY(!window->statusBar()->isVisible());
    QVERIFY(!OvToolBar::toolBarsLocked());
}

// Checks the values before, during and after auto-saving. Without it the group's name is empty and
// the group itself invalid.
void OvMainWindowTest::autoSaveAccessors()
{
    TestWindow *window = newWindow();
    QVERIFY(!window->autoSaveSettings());
    QVERIFY(window->autoSaveGroup().isEmpty());
    QVERIFY(!window->autoSaveConfigGroup().isValid());
    QVERIFY(!window->stateConfigGroup().isValid());

    window->setAutoSaveSettings(freshGroup(QStringLiteral("Accessors")));
    // Read through the property system, which offers the same two values by name.
    QCOMPARE(window->property("autoSaveSettings").toBool(), true);
    QCOMPARE(window->property("autoSaveGroup").toString(), QStringLiteral("Accessors"));
    QCOMPARE(window->autoSaveConfigGroup().name(), QStringLiteral("Accessors"));

    window->resetAutoSaveSettings();
    QVERIFY(!window->autoSaveSettings());
    QVERIFY(window->autoSaveGroup().isEmpty());
    QVERIFY(!window->autoSaveConfigGroup().isValid());
}

// Two windows asking for the same group must not overwrite each other's settings. The second gets
// the name with a 2 behind it, and a name becomes free again once its window is gone.
void OvMainWindowTest::eachWindowSavesApart()
{
    // The user unlocked the toolbars, which holds for every window of the application.
    freshGroup(QStringLiteral("Shared")).writeEntry("ToolBarsMovable", QStringLiteral("Enabled"));
    freshGroup(QStringLiteral("Shared 2"));
    // Leaves the groups as they are, so that the same lambda can stand for the first start and for
    // the restart.
    const auto open = [this]() {
        TestWindow *window = newWindow();
        window->toolBar(QStringLiteral("viewToolBar"))->addAction(QStringLiteral("Zoom"));
        window->setAutoSaveSettings(QStringLiteral("Shared"), true);
        window->show();
        return window;
    };
    TestWindow *first = open();
    TestWindow *second = open();
    // A single window keeps the group it was given; another one gets one of its own beside it.
    QCOMPARE(first->autoSaveGroup(), QStringLiteral("Shared"));
    QCOMPARE(second->autoSaveGroup(), QStringLiteral("Shared 2"));
    // The second window's group of its own does not lock the toolbars again.
    QVERIFY(!OvToolBar::toolBarsLocked());
    second->toolBar(QStringLiteral("viewToolBar"))->hide();
    second->setSettingsDirty();
    first->setSettingsDirty();
    first->close();
    second->close();
    // A closed window is deleted later through the event loop. Running the pending deletions here
    // frees both group names before the windows are opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // After a restart each window comes back as it was.
    first = open();
    second = open();
    QVERIFY(!first->toolBar(QStringLiteral("viewToolBar"))->isHidden());
    // isHidden asks about the toolbar itself and does not depend on whether its window is visible.
    QVERIFY(second->toolBar(QStringLiteral("viewToolBar"))->isHidden());
    // A window opened after the first one closed takes the first one's settings.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(open()->autoSaveGroup(), QStringLiteral("Shared"));

    // The same holds for state groups.
    TestWindow *third = newWindow();
    TestWindow *fourth = newWindow();
    third->setStateConfigGroup(QStringLiteral("SharedState"));
    fourth->setStateConfigGroup(QStringLiteral("SharedState"));
    QCOMPARE(third->stateConfigGroup().name(), QStringLiteral("SharedState"));
    QCOMPARE(fourth->stateConfigGroup().name(), QStringLiteral("SharedState 2"));
    // Asking again for the name it already holds must not make a window clash with itself and move
    // on to another number.
    third->setStateConfigGroup(QStringLiteral("SharedState"));
    QCOMPARE(third->stateConfigGroup().name(), QStringLiteral("SharedState"));
}

// The first half shows that nothing is written without auto-save, the second that with it the save
// happens inside the call, before any event is processed.
void OvMainWindowTest::setSettingsDirtySavesAtOnce()
{
    OvConfigGroup group = freshGroup(QStringLiteral("DirtyNow"));
    TestWindow *window = newWindow();
    window->setSettingsDirty();
    QVERIFY(!group.hasKey(QStringLiteral("State")));

    window->setAutoSaveSettings(group);
    window->statusBar()->hide();
    window->setSettingsDirty();
    // The save has taken place, so nothing is left to be marked.
    QVERIFY(!window->settingsDirty());
    QCOMPARE(entry(group, "StatusBar"), QStringLiteral("Disabled"));
    QVERIFY(group.hasKey(QStringLiteral("State")));
}

void OvMainWindowTest::dockChangesSaveAtOnce_data()
{
    QTest::addColumn<bool>("floatIt");

    QTest::newRow("dock moved to another area") << false;
    QTest::newRow("dock made floating") << true;
}

// Both changes are made by the program without running the event loop afterwards, so the entry
// must have been written during the change itself.
void OvMainWindowTest::dockChangesSaveAtOnce()
{
    QFETCH(bool, floatIt);

    OvConfigGroup group = freshGroup(QStringLiteral("Docks"));
    TestWindow *window = newWindow();
    auto *dock = new QDockWidget(QStringLiteral("Dock"), window);
    dock->setObjectName(QStringLiteral("dock"));
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    window->setAutoSaveSettings(group);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Setting up and showing may already have saved a layout. Removing it makes sure that the
    // entry found below stems from the change to the dock.
    group.deleteEntry(QStringLiteral("State"));

    if (floatIt)
        dock->setFloating(true);
    else
        window->addDockWidget(Qt::RightDockWidgetArea, dock);

    QVERIFY(group.hasKey(QStringLiteral("State")));
    QVERIFY(!window->settingsDirty());
}

// A window follows the signals of its docks. Once a dock belongs to another window, those signals
// must not make the old one save any more.
void OvMainWindowTest::removedDockNoLongerTracked()
{
    OvConfigGroup group = freshGroup(QStringLiteral("RemovedDock"));
    TestWindow *window = newWindow();
    auto *dock = new QDockWidget(QStringLiteral("Dock"), window);
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    window->setAutoSaveSettings(group);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The dock moves to another window; its changes are no longer this window's.
    auto *other = new QMainWindow;
    m_widgets.append(other);
    other->addDockWidget(Qt::LeftDockWidgetArea, dock);
    other->show();
    // The move itself may have changed the window and started its timer. That save is waited out,
    // so that later marks could only come from the dock; without a timer there is nothing to wait
    // for.
    if (auto *timer = window->findChild<QTimer *>(QStringLiteral("settingsTimer")))
        QTRY_VERIFY(!timer->isActive());
    QVERIFY(!window->settingsDirty());
    group.deleteEntry(QStringLiteral("State"));

    // The two spies prove that the dock really sent its signals. The checks at the end would mean
    // nothing if it had stayed silent.
    QSignalSpy moved(dock, &QDockWidget::dockLocationChanged);
    QSignalSpy floated(dock, &QDockWidget::topLevelChanged);
    other->addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(true);
    QVERIFY(!moved.isEmpty());
    QCOMPARE(floated.count(), 1);
    QVERIFY(!window->settingsDirty());
    QVERIFY(!group.hasKey(QStringLiteral("State")));
}

// Toolbar changes come in bursts, so they do not save directly but restart a timer that fires
// once. The test looks at the state during the wait and again after it.
void OvMainWindowTest::toolBarChangesAreCompressed()
{
    OvConfigGroup group = freshGroup(QStringLiteral("Compressed"));
    TestWindow *window = newWindow();
    OvToolBar *toolBar = window->toolBar();
    window->setAutoSaveSettings(group, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    group.deleteEntry(QStringLiteral("State"));

    QElapsedTimer clock;
    clock.start();
    // Top to bottom keeps the orientation, whose change the toolbar reports at once by itself.
    window->addToolBar(Qt::BottomToolBarArea, toolBar);
    // Lets the events of the move arrive before the burst begins.
    QCoreApplication::processEvents();
    // Ten further changes, which must still lead to a single save.
    for (int i = 0; i < 5; ++i) {
        toolBar->hide();
        toolBar->show();
    }

    // Many changes, nothing written yet, one save half a second after the last.
    QVERIFY(window->settingsDirty());
    QVERIFY(!group.hasKey(QStringLiteral("State")));
    auto *timer = window->findChild<QTimer *>(QStringLiteral("settingsTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 500);
    QSignalSpy fired(timer, &QTimer::timeout);
    QTRY_COMPARE(fired.count(), 1);
    // A little less than the interval of 500, because Qt's ordinary timers may fire up to 5
    // percent early, here after 475 milliseconds.
    QVERIFY(clock.elapsed() >= 450);
    QVERIFY(group.hasKey(QStringLiteral("State")));
    QVERIFY(!window->settingsDirty());
    QVERIFY(!timer->isActive());
}

// Switching auto-save off while a save is waiting has to stop the timer, or the window would still
// write to a group it has given up.
void OvMainWindowTest::resetAutoSaveDropsPendingSave()
{
    OvConfigGroup group = freshGroup(QStringLiteral("Reset"));
    TestWindow *window = newWindow();
    OvToolBar *toolBar = window->toolBar();
    window->setAutoSaveSettings(group, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    group.deleteEntry(QStringLiteral("State"));

    toolBar->hide();
    auto *timer = window->findChild<QTimer *>(QStringLiteral("settingsTimer"));
    // Makes sure that a save really is pending, since the check after the reset would prove
    // nothing otherwise.
    QVERIFY(timer && timer->isActive());
    window->resetAutoSaveSettings();
    QVERIFY(!timer->isActive());

    // Without auto-save a change only marks the settings.
    toolBar->show();
    QVERIFY(window->settingsDirty());
    QVERIFY(!timer->isActive());
    QVERIFY(!group.hasKey(QStringLiteral("State")));
}

// A resize is written after a delay, so the test waits for the value instead of reading it at
// once. The earlier width of 300 cannot be mistaken for the result.
void OvMainWindowTest::resizeSavesSizeLater()
{
    OvConfigGroup group = freshGroup(QStringLiteral("Resize"));
    TestWindow *window = newWindow();
    window->resize(300, 200);
    window->setAutoSaveSettings(group);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    window->resize(510, 320);
    QTRY_COMPARE(group.readEntry(widthKey(), 0), 510);
}

// With the size left out of auto-saving, a resize must not even start the timer, let alone write a
// size.
void OvMainWindowTest::noSizeTimerWithoutWindowSize()
{
    OvConfigGroup group = freshGroup(QStringLiteral("NoResize"));
    TestWindow *window = newWindow();
    window->setAutoSaveSettings(group, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(510, 320);
    QCoreApplication::processEvents();

    auto *timer = window->findChild<QTimer *>(QStringLiteral("sizeTimer"));
    // Either the timer was never created or it is idle; both are right.
    QVERIFY(!timer || !timer->isActive());
    QVERIFY(!group.hasKey(widthKey()));
}

// ---------------------------------------------------------------- closing

void OvMainWindowTest::closeSavesPendingSettings()
{
    OvConfigGroup group = freshGroup(QStringLiteral("Close"));
    TestWindow *window = newWindow();
    OvToolBar *toolBar = window->toolBar();
    window->setAutoSaveSettings(group);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Takes away whatever was saved during set-up, so that the entries found later were written by
    // the close.
    group.deleteGroup();

    window->statusBar()->hide();
    toolBar->hide();
    window->resize(470, 330);
    QVERIFY(window->settingsDirty());

    QPointer<TestWindow> guard(window);
    // close() returns before the window is deleted. The pointer stays usable until the event loop
    // runs, which first happens in the QTRY_VERIFY at the end.
    QVERIFY(window->close());
    // Pending layout, size and position are in the store before the window goes.
    QCOMPARE(entry(group, "StatusBar"), QStringLiteral("Disabled"));
    QVERIFY(group.hasKey(QStringLiteral("State")));
    QCOMPARE(group.readEntry(widthKey(), 0), 470);
    QCOMPARE(window->queryCloseCalls, 1);

    // The tear-down after an accepted close is not recorded.
    QVERIFY(!window->autoSaveSettings());
    window->menuBar()->hide();
    // After an accepted close even an explicit request has no effect: the mark stays off and no
    // key is written.
    window->setSettingsDirty();
    QVERIFY(!window->settingsDirty());
    QVERIFY(!group.hasKey(QStringLiteral("MenuBar")));
    QTRY_VERIFY(guard.isNull());
}

// A refused close must leave everything as it was, above all auto-saving, which an accepted close
// switches off.
void OvMainWindowTest::closeRefusedKeepsAutoSaving()
{
    OvConfigGroup group = freshGroup(QStringLiteral("Refused"));
    TestWindow *window = newWindow();
    window->setAutoSaveSettings(group);
    window->allowClose = false;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(!window->close());
    // Gives anything that the attempt may have deferred a chance to run before the state is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    QVERIFY(window->autoSaveSettings());

    group.deleteGroup();
    window->menuBar()->hide();
    window->setSettingsDirty();
    QCOMPARE(entry(group, "MenuBar"), QStringLiteral("Disabled"));
}

// The counterpart to applyRestorePositionFlag: applying blocks the position for further instances,
// and closing removes the flag, so that the next window may use the position again.
void OvMainWindowTest::closeForgetsRestorePosition()
{
    OvConfigGroup group = freshGroup(QStringLiteral("ClosePosition"));
    TestWindow *window = newWindow();
    window->setAutoSaveSettings(group);
    QCOMPARE(entry(group, "RestorePositionForNextInstance"), QStringLiteral("false"));
    window->show();
    QVERIFY(window->close());
    QCOMPARE(entry(group, "RestorePositionForNextInstance"), QString::fromLatin1(absent));
}

void OvMainWindowTest::maximizedKeepsNormalGeometry_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("saving the settings") << false;
    QTest::newRow("closing") << true;
}

// Saves once at a normal size, moves the window, maximizes it and saves again, either directly or
// by closing. The stored geometry must be the last normal one, with the maximized state noted
// beside it.
void OvMainWindowTest::maximizedKeepsNormalGeometry()
{
    // Un-maximizing after a restart gives back the size and position from before the maximizing.
    QFETCH(bool, byClosing);
    OvConfigGroup group = freshGroup(QStringLiteral("Maximized"));
    TestWindow *window = newWindow();
    window->setAutoSaveSettings(group);
    window->setGeometry(120, 90, 500, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->saveMainWindowSettings(group);
    const QString prefix = OvWindowConfig::screenSetupKey() + QStringLiteral(": ");
    // The order matters: x and y are at indexes 0 and 1, which are replaced further down after the
    // move.
    const QStringList keys = {prefix + QStringLiteral("XPosition"), prefix + QStringLiteral("YPosition"),
                              prefix + QStringLiteral("Width"), prefix + QStringLiteral("Height")};
    QStringList normal;
    for (const QString &key : keys)
        normal << entry(group, key);
    QVERIFY(!normal.contains(QString::fromLatin1(absent)));

    // Moved without a save in between, then maximized: the position right before maximizing counts.
    window->setGeometry(200, 150, 500, 400);
    QTRY_COMPARE(window->windowHandle()->position(), QPoint(200, 150));
    normal[0] = QStringLiteral("200");
    normal[1] = QStringLiteral("150");
    window->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(window->windowHandle()->windowStates() & Qt::WindowMaximized);
    // The state and the new position may arrive at different times. Saving is held back until both
    // have, since it would otherwise find the normal position still in place and prove nothing.
    QTRY_VERIFY(window->pos() != QPoint(200, 150));
    if (byClosing)
        QVERIFY(window->close());
    else
        window->saveMainWindowSettings(group);

    QStringList saved;
    for (const QString &key : keys)
        saved << entry(group, key);
    QCOMPARE(saved, normal);
    // Width and height are kept at 500 by 400, and this separate key tells the next start to
    // maximize.
    QCOMPARE(entry(group, prefix + QStringLiteral("Window-Maximized")), QStringLiteral("true"));
}

// ---------------------------------------------------------------- bars and members

void OvMainWindowTest::memberListOrder()
{
    QVERIFY(OvMainWindow::memberList().isEmpty());
    TestWindow *a = newWindow(QStringLiteral("a"));
    TestWindow *b = newWindow(QStringLiteral("b"));
    TestWindow *c = newWindow(QStringLiteral("c"));
    QCOMPARE(OvMainWindow::memberList(), (QList<OvMainWindow *>{a, b, c}));

    delete b;
    QCOMPARE(OvMainWindow::memberList(), (QList<OvMainWindow *>{a, c}));
    TestWindow *d = newWindow(QStringLiteral("d"));
    // A new window goes to the end and does not fill the gap that the deleted one has left.
    QCOMPARE(OvMainWindow::memberList(), (QList<OvMainWindow *>{a, c, d}));
}

void OvMainWindowTest::toolBarByName_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<bool>("nestedExisting");

    QTest::newRow("empty name is the main toolbar") << QString() << "mainToolBar" << false;
    QTest::newRow("named toolbar") << "extraToolBar" << "extraToolBar" << false;
    // The toolbar exists beforehand, inside a child widget, and has to be found instead of being
    // created a second time.
    QTest::newRow("found below a child widget") << "nestedToolBar" << "nestedToolBar" << true;
}

// toolBar() finds or creates: a second call with the same name returns the same object, and at the
// end the window still holds just one toolbar.
void OvMainWindowTest::toolBarByName()
{
    QFETCH(QString, requested);
    QFETCH(QString, expectedName);
    QFETCH(bool, nestedExisting);

    TestWindow *window = newWindow();
    OvToolBar *existing = nullptr;
    if (nestedExisting) {
        auto *holder = new QWidget(window);
        // Its parent is the holder and not the window, so a search among direct children would
        // miss it.
        existing = new OvToolBar(expectedName, holder, false);
    }

    OvToolBar *toolBar = window->toolBar(requested);
    QVERIFY(toolBar);
    QCOMPARE(toolBar->objectName(), expectedName);
    QCOMPARE(window->toolBar(requested), toolBar);
    if (existing) {
        QCOMPARE(toolBar, existing);
    } else {
        // A toolbar created on demand belongs to the window itself and also appears in toolBars().
        QCOMPARE(toolBar->parentWidget(), window);
        QVERIFY(window->toolBars().contains(toolBar));
    }
    QCOMPARE(window->findChildren<OvToolBar *>().size(), 1);
}

// Unlike the search by name, the list contains only OvToolBar objects directly below the window.
// The nested one and the plain QToolBar are left out, and the rest keeps the order of creation.
void OvMainWindowTest::toolBarsAreDirectChildren()
{
    TestWindow *window = newWindow();
    OvToolBar *first = window->toolBar(QStringLiteral("first"));
    new OvToolBar(QStringLiteral("nested"), new QWidget(window), false);
    new QToolBar(QStringLiteral("plain"), window);
    OvToolBar *second = window->toolBar(QStringLiteral("second"));

    QCOMPARE(window->toolBars(), (QList<OvToolBar *>{first, second}));
}

void OvMainWindowTest::hasMenuBar()
{
    TestWindow *window = newWindow();
    // A menu bar inside a child widget does not count as the window's own.
    new QMenuBar(new QWidget(window));
    QVERIFY(!window->hasMenuBar());
    QVERIFY(!window->property("hasMenuBar").toBool());
    // Asking creates no menu bar.
    QCOMPARE(window->findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);

    // menuBar() creates the missing bar, so the answer changes from here on, for the method and
    // for the property.
    window->menuBar();
    QVERIFY(window->hasMenuBar());
    QVERIFY(window->property("hasMenuBar").toBool());
}

TESSEL_TEST_MAIN(OvMainWindowTest)

#include "tst_ovmainwindow.moc"
