/*
 * Exercises the context menu and the drop handling of OvToolBar inside a real window, then checks
 * the outcome on the live toolbar and in many cases again in a window built afresh. Each test
 * starts from init(), which clears stored state and calls makeWindow(), and ends in cleanup(),
 * which destroys the window and puts the static toolbar flags back. The menu tests go through
 * runContextMenu(), which hands the open menu to a callback that reads it or triggers an entry.
 * Drops are imitated by sending drag events straight to the toolbar. Locking, editing and the icon
 * theme are process-wide, so a test that changes them affects whatever runs after it until they
 * are reset.
 */
#include "tesseltest.h"

#include <OvActionCollection>
#include <OvConfigGroup>
#include <OvEditToolBar>
#include <OvIconLoader>
#include <OvSharedConfig>
#include <OvToolBar>
#include <TesselFactory>
#include <TesselWindow>

#include "actionlistmime_p.h"
#include "uidocument_p.h"

#include <QComboBox>
#include <QLayout>
#include <QDomDocument>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

namespace
{

// Registers its actions in the constructor, so they exist before makeWindow() calls setupGUI().
// The save method is made public because entriesPersist() has to write the settings at a chosen
// moment.
class TestWindow : public TesselWindow
{
public:
    TestWindow()
    {
        // Pairs of action name and text. The texts carry an accelerator marker on purpose: the
        // lookup helpers below strip it, while showTextSection() compares the raw text.
        const char *const names[][2] = {{"app_open", "&Open Thing"}, {"app_save", "&Save Thing"}, {"app_tool", "&Tool"}};
        for (const auto &entry : names) {
            QAction *action = actionCollection()->addAction(QLatin1String(entry[0]));
            action->setText(QLatin1String(entry[1]));
        }
        // Gives the tests one button that starts out at low priority; the "low priority" row of
        // showTextSection() expects its entry to be offered but not ticked.
        actionCollection()->action(QStringLiteral("app_save"))->setPriority(QAction::LowPriority);
    }
    using TesselWindow::saveAutoSaveSettings;
};

// Compares titles without their accelerator marker and looks at direct entries only. Returns null
// when nothing matches, which entry() and checkedEntry() accept as their argument.
QMenu *subMenu(QMenu *menu, const QString &title)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu() && OvLocalizedString::removeAcceleratorMarker(action->text()) == title)
            return action->menu();
    }
    return nullptr;
}

// Takes a null menu as an empty one, so a failed subMenu() lookup leads to a null action here and
// not to a crash. Hidden actions are found too; whoever cares about visibility must ask the
// result.
QAction *entry(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
    for (QAction *action : actions) {
        if (OvLocalizedString::removeAcceleratorMarker(action->text()) == text)
            return action;
    }
    return nullptr;
}

// Returns the text of the first ticked action from the top, with any accelerator marker left in.
// An empty string stands for both a null menu and a menu without a tick.
QString checkedEntry(QMenu *menu)
{
    const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
    for (QAction *action : actions) {
        if (action->isChecked())
            return action->text();
    }
    return QString();
}

// Opens the toolbar's context menu at @p pos (toolbar coordinates), lets @p inspect look at the
// menu while it is shown, then closes it.
void runContextMenu(OvToolBar *toolBar, const QPoint &pos, const std::function<void(QMenu *)> &inspect)
{
    // Set from inside the timer callback, which holds it by reference. That is valid because the
    // timer is deleted before this function returns.
    bool seen = false;
    // The timer is what reaches the menu: sendEvent() below does not return while the menu is
    // open, so the inspection has to run from the event loop that the menu itself spins.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // The timer is also the context object of the connection, so deleting it ends the connection.
    // Until a popup menu is active, each tick does nothing and the next one tries again 10 ms
    // later.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen, inspect]() {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            seen = true;
            // Stopped before the callback runs, since a callback that processes events could
            // otherwise be entered a second time by the next tick.
            timer->stop();
            inspect(menu);
            // Closing the menu ends its event loop and lets the sendEvent() call below return.
            menu->close();
        }
    });
    timer->start();
    // The event needs the position twice, in toolbar and in screen coordinates; both are derived
    // from the same point so that they agree.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, toolBar->mapToGlobal(pos));
    QApplication::sendEvent(toolBar, &event);
    delete timer;
    // Without this check a menu that never appeared would go unnoticed, because the callback and
    // the checks inside it would simply not have run.
    QVERIFY(seen);
}

// Lists object names in toolbar order, with "-" for a separator. A drop indicator left behind
// counts as an action as well, so comparing the whole list also shows that none remained.
QStringList toolBarContents(OvToolBar *toolBar)
{
    QStringList result;
    const QList<QAction *> actions = toolBar->actions();
    for (const QAction *action : actions)
        result.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return result;
}

// The button is a child of the toolbar, so its geometry is already in the toolbar coordinates that
// runContextMenu() and the drag events expect. It is right only once the layout has run, hence the
// activate() calls after a button or style was changed. An unknown name gives (-1, -1), a point
// outside the toolbar.
QPoint centreOf(OvToolBar *toolBar, const QString &name)
{
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (action->objectName() == name) {
            if (QWidget *widget = toolBar->widgetForAction(action))
                return widget->geometry().center();
        }
    }
    return QPoint(-1, -1);
}

// A file that cannot be opened reads as empty text, so a check that it contains something fails
// without a separate test for existence.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// QtTest calls initTestCase() once and init() and cleanup() around every test function, and around
// every data row of it. The window is therefore new for each row, while the theme directory and
// its counter last for the whole run.
class TestOvToolBarContextMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void iconSizeEntries_data();
    void iconSizeEntries();
    void defaultEntryCheckedFirst();
    void showTextSection_data();
    void showTextSection();
    void entriesPersist_data();
    void entriesPersist();
    void lockedHidesOrientationKeepsToolbarsShown();
    void configureEntryOpensEditor();
    void perButtonTextWithoutClientFile();
    void perButtonTextWithAbsoluteFile();
    void dropMovesWithinAndBetweenToolBars_data();
    void dropMovesWithinAndBetweenToolBars();
    void dropRefusedWhenNotEditableOrUnknown_data();
    void dropRefusedWhenNotEditableOrUnknown();

private:
    void makeWindow();
    void makeTheme(const QList<int> &sizes);
    OvToolBar *toolBar(const QString &name);

    // Owns the window and through it the toolbars. Pointers obtained from toolBar() are dead after
    // the next makeWindow() and must be looked up again.
    std::unique_ptr<TestWindow> m_window;
    QTemporaryDir m_themes;
    // Only ever counts up, which keeps theme names distinct: fake1, fake2 and so on.
    int m_themeCount = 0;
    // Path of the user's copy of the window's UI file, where per-button text choices end up. It
    // contains the application name set in initTestCase(), so the two must be changed together.
    QString m_local;
};

// The application name has to be set before the first window is made, since the path in m_local is
// built on it. The search path is replaced, not extended, so icon themes installed on the machine
// cannot change the sizes offered.
void TestOvToolBarContextMenu::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("tst_ovtoolbarcontextmenu"));
    QVERIFY(m_themes.isValid());
    QIcon::setThemeSearchPaths({m_themes.path()});
    makeTheme({16, 22, 32, 48});
}

void TestOvToolBarContextMenu::makeTheme(const QList<int> &sizes)
{
    // A theme of its own name each time, so that nothing cached from an earlier one is seen.
    const QString name = QStringLiteral("fake%1").arg(++m_themeCount);
    // The index names each directory twice: in the Directories list and as a section of its own,
    // so both are collected in one pass.
    QStringList dirs;
    QString sections;
    for (int size : sizes) {
        // One arg() call fills both places: size 16 gives "16x16/actions".
        const QString dir = QStringLiteral("%1x%1/actions").arg(size);
        dirs.append(dir);
        sections += QStringLiteral("[%1]\nSize=%2\nContext=Actions\nType=Fixed\n\n").arg(dir).arg(size);
    }
    // The toolbar default stays at 22 whatever sizes are passed, even if 22 is not among them.
    // Both strings go in through a single arg() call, so text inserted for the first is not
    // searched for place markers again.
    const QString index = QStringLiteral("[Icon Theme]\nName=Fake\nDirectories=%1\nToolbarDefault=22\nMainToolbarDefault=22\n\n%2")
                              .arg(dirs.join(QLatin1Char(',')), sections);
    // Only the index is written, no icons: the sizes come from the directories it declares.
    QVERIFY(TesselTest::writeFile(m_themes.filePath(name + QStringLiteral("/index.theme")), index.toUtf8()));
    // The name has to be switched before the loader is told to reconfigure, as otherwise it would
    // set itself up for the previous theme.
    QIcon::setThemeName(name);
    OvIconLoader::global()->reconfigure();
}

// Stored state is dropped before the window is made, because a window picks up what an earlier one
// saved; entriesPersist() relies on exactly that. The icon theme is not touched here, so a test
// that replaces it must put it back.
void TestOvToolBarContextMenu::init()
{
    TesselTest::cleanTestLocations();
    TesselTest::clearSharedConfigs();
    OvToolBar::setToolBarsLocked(false);
    m_local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tessel5/tst_ovtoolbarcontextmenu/tst_ovtoolbarcontextmenuui.rc");
    makeWindow();
}

void TestOvToolBarContextMenu::makeWindow()
{
    // Destroys the old window before the new one is constructed. With reset(new TestWindow) alone
    // the new window would be built while the old one still existed, before that one had finished
    // saving or releasing anything.
    m_window.reset();
    m_window.reset(new TestWindow);
    m_window->setupGUI(QSize(600, 400));
    m_window->show();
    // The tests aim at buttons by their geometry, so the window has to be on screen and laid out
    // before they start.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Looks in the current window only, and gives null when there is no container of that name or when
// it is not an OvToolBar.
OvToolBar *TestOvToolBarContextMenu::toolBar(const QString &name)
{
    return qobject_cast<OvToolBar *>(m_window->guiFactory()->container(name, nullptr));
}

// QtTest runs this after a failed test too, so the static flags never leak into the next one. The
// window goes first: whatever it may still write while being destroyed is then removed by the last
// call.
void TestOvToolBarContextMenu::cleanup()
{
    m_window.reset();
    OvToolBar::setToolBarsEditable(false);
    OvToolBar::setToolBarsLocked(true);
    TesselTest::cleanTestLocations();
}

// Each row gives the directory sizes of a theme and the complete submenu expected for it, in
// order.
void TestOvToolBarContextMenu::iconSizeEntries_data()
{
    QTest::addColumn<QList<int>>("themeSizes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("four sizes") << QList<int>{16, 22, 32, 48}
                                << QStringList{"Default", "Small (16x16)", "Medium (22x22)", "Large (32x32)",
                                               "Huge (48x48)"};
    // Entries are not one to one with sizes here: 20, 28, 40, 56 and 512 get none, while 128 and
    // 256 occur twice. The whole list is compared, so a change in how sizes are sorted into the
    // named groups shows up in this row.
    QTest::newRow("twelve sizes") << QList<int>{16, 20, 24, 28, 32, 40, 48, 56, 64, 128, 256, 512}
                                  << QStringList{"Default",        "Small (16x16)",     "Medium (24x24)",
                                                 "Large (32x32)",  "Huge (48x48)",      "Huge (64x64)",
                                                 "Huge (128x128)", "Huge (128x128)",    "Huge (256x256)",
                                                 "Huge (256x256)"};
}

void TestOvToolBarContextMenu::iconSizeEntries()
{
    QFETCH(QList<int>, themeSizes);
    QFETCH(QStringList, expected);
    // The window from init() was built with the previous theme, so the new theme is put in place
    // first and the window is then made again.
    makeTheme(themeSizes);
    makeWindow();
    QStringList texts;
    runContextMenu(toolBar(QStringLiteral("extraToolBar")), QPoint(1, 1),
                   [&texts](QMenu *menu) { texts = TesselTest::menuTexts(subMenu(menu, QStringLiteral("Icon Size"))); });
    QCOMPARE(texts, expected);
    // Puts back the sizes that initTestCase() chose; entriesPersist(), for one, needs "Large
    // (32x32)" to be on offer.
    makeTheme({16, 22, 32, 48});
}

void TestOvToolBarContextMenu::defaultEntryCheckedFirst()
{
    // The default size (22) is also offered as "Medium"; the default entry is the checked one.
    QString checked;
    // checkedEntry() stops at the first tick from the top, so this would read "Medium (22x22)" if
    // the tick sat on that entry alone.
    runContextMenu(toolBar(QStringLiteral("extraToolBar")), QPoint(1, 1),
                   [&checked](QMenu *menu) { checked = checkedEntry(subMenu(menu, QStringLiteral("Icon Size"))); });
    QCOMPARE(checked, QStringLiteral("Default"));
}

void TestOvToolBarContextMenu::showTextSection_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");

    // An empty action name stands for a click beside the buttons, where there is no button whose
    // text could be switched.
    QTest::newRow("empty space") << QString() << false << false;
    QTest::newRow("normal priority") << "app_open" << true << true;
    // A low priority button shows no text beside its icon, so its entry is there but not ticked.
    QTest::newRow("low priority") << "app_save" << true << false;
}

void TestOvToolBarContextMenu::showTextSection()
{
    QFETCH(QString, action);
    QFETCH(bool, visible);
    QFETCH(bool, checked);

    OvToolBar *bar = toolBar(QStringLiteral("mainToolBar"));
    // Priority decides about a button's text only in this style, so the section is tested with it.
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // For empty space the point lies two pixels inside the right edge at half height, beyond the
    // last button.
    const QPoint pos = action.isEmpty() ? QPoint(bar->width() - 2, bar->height() / 2) : centreOf(bar, action);
    // Also catches the (-1, -1) that centreOf() returns for a button it did not find.
    QVERIFY(bar->rect().contains(pos));
    QStringList texts;
    bool sectionVisible = false;
    bool perButtonVisible = false;
    bool isChecked = false;
    runContextMenu(bar, pos, [&](QMenu *menu) {
        texts = TesselTest::menuTexts(menu);
        // The section heading can be in the menu and yet hidden, so finding it is not enough and
        // its visibility is read separately.
        const QAction *section = entry(menu, QStringLiteral("Show Text"));
        sectionVisible = section && section->isVisible();
        const QList<QAction *> actions = menu->actions();
        // The per-button entry carries the button's own text, so it is located by position, as the
        // action right after the heading. value() returns null when the heading is the last one.
        const QAction *perButton = actions.value(actions.indexOf(const_cast<QAction *>(section)) + 1);
        perButtonVisible = perButton && perButton->isVisible();
        isChecked = perButton && perButton->isChecked();
        if (visible)
            QCOMPARE(perButton->text(), m_window->actionCollection()->action(action)->text());
    });
    QCOMPARE(sectionVisible, visible);
    QCOMPARE(perButtonVisible, visible);
    QCOMPARE(isChecked, checked);
    QVERIFY(texts.contains(QStringLiteral("Lock Toolbar Positions")));
    // Both spellings of the label are accepted, three dots and the single ellipsis character.
    QVERIFY(texts.contains(QStringLiteral("Configure Toolbars...")) || texts.contains(QStringLiteral("Configure Toolbars…")));
}

void TestOvToolBarContextMenu::entriesPersist_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");

    QTest::newRow("text position") << "Text Position" << "Text Only";
    QTest::newRow("icon size") << "Icon Size" << "Large (32x32)";
    QTest::newRow("orientation") << "Orientation" << "Left";
    // No submenu name: this entry sits in the context menu itself.
    QTest::newRow("per-button text") << QString() << "Open Thing";
}

void TestOvToolBarContextMenu::entriesPersist()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);

    OvToolBar *bar = toolBar(QStringLiteral("mainToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The temporary group lives until the end of the full statement, so it outlasts the call that
    // writes to it.
    bar->saveSettings(*std::make_unique<OvConfigGroup>(OvSharedConfig::openConfig(), QStringLiteral("dummy")));
    const QPoint pos = centreOf(bar, QStringLiteral("app_open"));
    runContextMenu(bar, pos, [&](QMenu *contextMenu) {
        QMenu *target = menu.isEmpty() ? contextMenu : subMenu(contextMenu, menu);
        // The leading :: is needed because the fetched string of the same name hides the helper
        // function.
        QAction *action = ::entry(target, entry);
        QVERIFY2(action, qPrintable(entry));
        action->trigger();
    });

    // Used twice, on the live toolbar and on the rebuilt one. It reads m_window when called, so
    // the second call looks at the new window.
    const auto check = [&](OvToolBar *toolBar) {
        if (menu == QLatin1String("Text Position"))
            QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextOnly);
        else if (menu == QLatin1String("Icon Size"))
            QCOMPARE(toolBar->iconSize(), QSize(32, 32));
        else if (menu == QLatin1String("Orientation"))
            QCOMPARE(m_window->toolBarArea(toolBar), Qt::LeftToolBarArea);
        else
            QCOMPARE(m_window->actionCollection()->action(QStringLiteral("app_open"))->priority(), QAction::LowPriority);
    };
    check(bar);
    // Writes the settings at once, before makeWindow() destroys the window that holds them.
    m_window->saveAutoSaveSettings();
    makeWindow();
    check(toolBar(QStringLiteral("mainToolBar")));
    // The per-button choice is kept in the UI file, not with the toolbar settings. The 0 is the
    // value of QAction::LowPriority.
    if (menu.isEmpty())
        QVERIFY(readText(m_local).contains(QLatin1String("priority=\"0\"")));
}

void TestOvToolBarContextMenu::lockedHidesOrientationKeepsToolbarsShown()
{
    // The window applies the saved lock state (locked by default); the user unlocks.
    OvToolBar::setToolBarsLocked(false);
    OvToolBar *bar = toolBar(QStringLiteral("extraToolBar"));
    QVERIFY(bar->isMovable());
    QStringList unlocked;
    // The texts are copied out while the menu is open, so they can be compared after it has
    // closed.
    runContextMenu(bar, QPoint(1, 1), [&](QMenu *menu) { unlocked = TesselTest::menuTexts(menu); });
    QVERIFY(unlocked.contains(QStringLiteral("Orientation")));
    QVERIFY(m_window->toolBarMenuAction());
    const QString toolBarMenu = OvLocalizedString::removeAcceleratorMarker(m_window->toolBarMenuAction()->text());
    QVERIFY(unlocked.contains(toolBarMenu));
    // Taken out again when the menu closed, since the window's own menu shows it too.
    QVERIFY(!bar->findChild<QMenu *>()->actions().contains(m_window->toolBarMenuAction()));

    // The lock entry locks all toolbars.
    runContextMenu(bar, QPoint(1, 1), [](QMenu *menu) { entry(menu, QStringLiteral("Lock Toolbar Positions"))->trigger(); });
    // The flag is static and the toolbar must follow it at once, without the window being rebuilt.
    QVERIFY(OvToolBar::toolBarsLocked());
    QVERIFY(!bar->isMovable());

    QStringList locked;
    runContextMenu(bar, QPoint(1, 1), [&](QMenu *menu) { locked = TesselTest::menuTexts(menu); });
    // Orientation moves the toolbar, which locking forbids; showing and hiding toolbars stays.
    QVERIFY(!locked.contains(QStringLiteral("Orientation")));
    QVERIFY(locked.contains(toolBarMenu));
    // The lock entry has to stay, or a locked toolbar could not be unlocked from its own menu.
    QVERIFY(locked.contains(QStringLiteral("Lock Toolbar Positions")));
}

void TestOvToolBarContextMenu::configureEntryOpensEditor()
{
    OvToolBar *bar = toolBar(QStringLiteral("extraToolBar"));
    runContextMenu(bar, QPoint(1, 1), [](QMenu *menu) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            // Found by object name, which does not depend on how the label is spelt.
            if (action->objectName() == QLatin1String("options_configure_toolbars"))
                action->trigger();
        }
    });
    // Polls while processing events, so it makes no difference whether the editor opens during the
    // trigger or shortly after it.
    QTRY_COMPARE(m_window->findChildren<OvEditToolBar *>().size(), 1);
    // The editor opens on the toolbar whose menu was used.
    auto *combo = m_window->findChild<OvEditToolBar *>()->findChild<QComboBox *>(QStringLiteral("toolBarCombo"));
    // Only the start of the text is compared, which leaves open what the editor adds after the
    // toolbar's title.
    QVERIFY(combo->currentText().startsWith(QLatin1String("Extra")));
}

void TestOvToolBarContextMenu::perButtonTextWithoutClientFile()
{
    // A button of an action that no client of the toolbar knows: the application's file takes the setting.
    OvActionCollection stray(static_cast<QObject *>(nullptr));
    QAction *action = stray.addAction(QStringLiteral("stray_action"));
    action->setText(QStringLiteral("Stray"));
    OvToolBar *bar = toolBar(QStringLiteral("extraToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(action);
    // Gives the new button its geometry now; centreOf() would otherwise read a position from
    // before the layout ran.
    bar->layout()->activate();
    runContextMenu(bar, centreOf(bar, QStringLiteral("stray_action")), [](QMenu *menu) {
        QAction *perButton = entry(menu, QStringLiteral("Stray"));
        // A new action has normal priority, so its entry starts ticked and triggering it takes the
        // text away.
        QVERIFY(perButton && perButton->isChecked());
        perButton->trigger();
    });
    QCOMPARE(action->priority(), QAction::LowPriority);
    QDomDocument doc;
    QVERIFY(OrvanPrivate::parseUiDocument(doc, readText(m_local)));
    QDomElement properties = TesselFactory::actionPropertiesElement(doc);
    // Were the action missing from the file, attribute() would yield an empty string and the
    // comparison would fail.
    QCOMPARE(TesselFactory::findActionByName(properties, QStringLiteral("stray_action"), false).attribute(QStringLiteral("priority")),
             QStringLiteral("0"));
    // Taken off the toolbar while both still exist: the collection is local and goes before the
    // window does.
    bar->removeAction(action);
}

void TestOvToolBarContextMenu::perButtonTextWithAbsoluteFile()
{
    // The window's UI file is given by its full path, as an installed file: the choice goes to the
    // user's copy of it, and the installed file stays as it is.
    const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/installed/absoluteui.rc");
    const QByteArray shipped = "<!DOCTYPE gui><gui name=\"absolute\" version=\"1\"><ToolBar name=\"mainToolBar\">"
                               "<text>Main</text><Action name=\"app_open\"/></ToolBar></gui>\n";
    QVERIFY(TesselTest::writeFile(installed, shipped));
    // Does the same as makeWindow() but passes the full path of the UI file, and returns the
    // result so that the caller can verify it.
    const auto makeAbsoluteWindow = [this, &installed]() {
        m_window.reset();
        m_window.reset(new TestWindow);
        m_window->setupGUI(QSize(600, 400), TesselWindow::Default, installed);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    };
    QVERIFY(makeAbsoluteWindow());
    OvToolBar *bar = toolBar(QStringLiteral("mainToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->layout()->activate();
    runContextMenu(bar, centreOf(bar, QStringLiteral("app_open")), [](QMenu *menu) {
        QAction *perButton = entry(menu, QStringLiteral("Open Thing"));
        QVERIFY(perButton && perButton->isChecked());
        perButton->trigger();
    });
    QFile file(installed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a rewrite with the same meaning would fail.
    QCOMPARE(file.readAll(), shipped);
    // The window is asked for the path, because m_local belongs to the default file name and does
    // not apply here.
    const QString local = m_window->localXMLFile();
    QVERIFY(local.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessel5/")));
    QVERIFY(readText(local).contains(QLatin1String("priority=\"0\"")));

    // The next start reads the user's copy.
    QVERIFY(makeAbsoluteWindow());
    // The constructor leaves this action at normal priority, so a low one can only come from the
    // saved copy.
    QCOMPARE(m_window->actionCollection()->action(QStringLiteral("app_open"))->priority(), QAction::LowPriority);
}

void TestOvToolBarContextMenu::dropMovesWithinAndBetweenToolBars_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("dropBefore");
    QTest::addColumn<QStringList>("mainAfter");
    QTest::addColumn<QStringList>("extraAfter");

    // Starts from app_open and app_save in the main toolbar and app_tool in the extra one;
    // app_save is the button dragged in both rows.
    QTest::newRow("within, to the front") << "mainToolBar" << "app_open" << QStringList{"app_save", "app_open"}
                                          << QStringList{"app_tool"};
    QTest::newRow("onto the other toolbar") << "extraToolBar" << "app_tool" << QStringList{"app_open"}
                                            << QStringList{"app_save", "app_tool"};
}

void TestOvToolBarContextMenu::dropMovesWithinAndBetweenToolBars()
{
    QFETCH(QString, target);
    QFETCH(QString, dropBefore);
    QFETCH(QStringList, mainAfter);
    QFETCH(QStringList, extraAfter);

    OvToolBar::setToolBarsEditable(true);
    OvToolBar *source = toolBar(QStringLiteral("mainToolBar"));
    OvToolBar *bar = toolBar(target);
    QMimeData data;
    data.setData(OrvanPrivate::actionListMimeType(), OrvanPrivate::encodeActionNames({QStringLiteral("app_save")}));
    // A quarter of a button's width left of the centre puts the point in the left half, so the
    // drop lands before that button. With a width of 40 the point is 10 pixels left of the middle.
    const QPoint pos = centreOf(bar, dropBefore) - QPoint(bar->widgetForAction(bar->actions().first())->width() / 4, 0);

    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &enter);
    QVERIFY(enter.isAccepted());
    // The indicator is an action of its own: 2 + 1 in the main toolbar, 1 + 1 in the extra one.
    QCOMPARE(bar->actions().size(), target == QLatin1String("mainToolBar") ? 3 : 2); // with the drop indicator
    QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drop);
    QVERIFY(drop.isAccepted());
    // The source of a drag between toolbars removes its button once the drag ends as a move.
    if (bar != source)
        source->removeAction(m_window->actionCollection()->action(QStringLiteral("app_save")));

    QCOMPARE(toolBarContents(source), mainAfter);
    QCOMPARE(toolBarContents(toolBar(QStringLiteral("extraToolBar"))), extraAfter);

    // Saved into the local file: a new window shows the target toolbar as the drop left it.
    OvToolBar::setToolBarsEditable(false);
    makeWindow();
    // Only the target is compared, since the source lost its button through the plain
    // removeAction() above and not through a drag.
    QCOMPARE(toolBarContents(toolBar(target)), target == QLatin1String("mainToolBar") ? mainAfter : extraAfter);
}

void TestOvToolBarContextMenu::dropRefusedWhenNotEditableOrUnknown_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QByteArray>("payload");

    // The payload is a good one, so only the editing flag can cause the refusal; in the other rows
    // it is the reverse.
    QTest::newRow("not editable") << false << OrvanPrivate::encodeActionNames({QStringLiteral("app_save")});
    QTest::newRow("unknown action") << true << OrvanPrivate::encodeActionNames({QStringLiteral("no_such_action")});
    // The length is passed because the literal contains zero bytes, at which the constructor
    // without a length would stop. The next row needs it for the same reason.
    QTest::newRow("huge count") << true << QByteArray("\x7f\xff\xff\xff\x00\x00\x00\x02\x00\x61", 10);
    QTest::newRow("huge string") << true << QByteArray("\x00\x00\x00\x01\x7f\xff\xff\xf0\x00\x61", 10);
    // The first name is whole, the second cut short: the payload is not a list of names.
    QTest::newRow("truncated list") << true
                                    << OrvanPrivate::encodeActionNames({QStringLiteral("app_save"), QStringLiteral("app_open")})
                                           .chopped(2);
}

void TestOvToolBarContextMenu::dropRefusedWhenNotEditableOrUnknown()
{
    QFETCH(bool, editable);
    QFETCH(QByteArray, payload);
    OvToolBar::setToolBarsEditable(editable);
    OvToolBar *bar = toolBar(QStringLiteral("mainToolBar"));
    QMimeData data;
    data.setData(OrvanPrivate::actionListMimeType(), payload);
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Events can start out accepted, so the flag is cleared first; if it is set afterwards, the
    // handling of the event did it.
    enter.ignore();
    QApplication::sendEvent(bar, &enter);
    QVERIFY(!enter.isAccepted());
    // A refused drag must leave no trace, neither a button nor an indicator.
    QCOMPARE(toolBarContents(bar), QStringList({"app_open", "app_save"}));
}

TESSEL_TEST_MAIN(TestOvToolBarContextMenu)
#include "tst_ovtoolbarcontextmenu.moc"
