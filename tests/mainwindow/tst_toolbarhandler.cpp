/*
 * Runs real windows through the settings-menu entries that show and hide toolbars, and checks that
 * entry, check mark and toolbar stay in step. A test gets its window from newWindow(), which
 * builds it from a layout file and records it, so that cleanup() can delete it whatever the
 * outcome. From there toggleEntries() leads to the actions and toolBarOf() to the toolbar an
 * action controls. Toolbars come from the layout file, from a plug-in client added to the factory,
 * or from direct construction; the last kind gets its entry when the settings menu opens. Tests of
 * visible toolbars must show the window and wait for its exposure first.
 */
#include "qtcompat_p.h"
#include "tesseltest.h"

#include <OvActionCollection>
#include <OvConfigGroup>
#include <OvLocalizedString>
#include <OvSharedConfig>
#include <OvToggleToolBarAction>
#include <OvToolBar>
#include <TesselClient>
#include <TesselFactory>
#include <TesselWindow>

#include "menuaccelerator_p.h"
#include "toolbarhandler_p.h"

#include <QMenu>
#include <QPointer>
#include <QScopeGuard>

namespace {

// The actions are added in the constructor, so they are in the collection before newWindow() calls
// setupGUI().
class TestWindow : public TesselWindow
{
public:
    TestWindow()
    {
        actionCollection()->addAction(QStringLiteral("app_open"))->setText(QStringLiteral("&Open"));
        actionCollection()->addAction(QStringLiteral("app_extra"))->setText(QStringLiteral("E&xtra"));
    }
};

// A plug-in that brings a toolbar of its own, or none.
class PluginClient : public TesselClient
{
public:
    explicit PluginClient(bool withToolBar)
    {
        setComponentName(QStringLiteral("plugin"), QStringLiteral("Plugin"));
        actionCollection()->addAction(QStringLiteral("plugin_action"))->setText(QStringLiteral("Plugin Action"));
        // Only the toolbar part depends on the flag. The menu part is there either way, so a
        // client without a toolbar still changes the window's GUI when it is added.
        const QString toolBar = withToolBar ? QStringLiteral("<ToolBar name=\"pluginBar\"><text>Plugin Toolbar</text>"
                                                             "<Action name=\"plugin_action\"/></ToolBar>")
                                            : QString();
        setXML(QStringLiteral("<!DOCTYPE gui><gui name=\"plugin\" version=\"1\"><MenuBar><Menu name=\"file\">"
                              "<Action name=\"plugin_action\"/></Menu></MenuBar>%1</gui>")
                   .arg(toolBar));
    }
};

// Menu texts may carry an automatically chosen accelerator, so the tests compare them without the
// marker: "&Main Toolbar" is compared as "Main Toolbar".
QString plain(const QAction *action)
{
    return OvLocalizedString::removeAcceleratorMarker(action->text());
}

using TesselTest::menuTexts;

// The accelerators of a menu's visible entries; a missing one shows as "-".
QString accelerators(const QMenu *menu)
{
    // A null menu gives an empty string. Hidden entries and separators are skipped, because no key
    // press can choose them.
    QString result;
    const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator()) {
            const QChar c = OrvanPrivate::acceleratorOf(action->text());
            result += c.isNull() ? QLatin1Char('-') : c;
        }
    }
    return result;
}

// A missing accelerator fails just as a repeated one does: "mtx" passes, "mtm" fails at its first
// letter and "m-t" fails at the dash.
bool allUnique(const QString &letters)
{
    for (const QChar c : letters) {
        if (c == QLatin1Char('-') || letters.count(c) > 1)
            return false;
    }
    return true;
}

// Gives null when the factory has no such container or it is not a menu.
QMenu *settingsMenu(TesselWindow *window)
{
    return qobject_cast<QMenu *>(window->guiFactory()->container(QStringLiteral("settings"), nullptr));
}

// The toggle entries the user finds: the single entry, or those of the submenu.
QList<QAction *> toggleEntries(TesselWindow *window)
{
    // The order of the result is that of the menu, and the tests rely on it: the main toolbar
    // comes first, an extra, plug-in or late one second.
    QAction *entry = window->toolBarMenuAction();
    if (!entry)
        return {};
    if (entry->menu())
        return entry->menu()->actions();
    return {entry};
}

// Null has two meanings here: the action is not a toolbar toggle, or it is one that has no toolbar
// at the moment.
QToolBar *toolBarOf(QAction *entry)
{
    auto *toggle = qobject_cast<OvToggleToolBarAction *>(entry);
    return toggle ? toggle->toolBar() : nullptr;
}

// Opens the settings menu the way a user does and closes it again.
void openAndCloseSettingsMenu(TesselWindow *window)
{
    // The window must have a settings menu, as the pointer is used unchecked. popup() returns at
    // once, unlike exec(), so the wait below is needed before hiding. If that wait fails, the
    // macro leaves only this helper and the calling test runs on.
    QMenu *menu = settingsMenu(window);
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

} // namespace

// Qt Test calls the private slots by itself: initTestCase() once, cleanup() after each test
// function or data row, and a slot ending in _data to fill the table for its namesake.
class ToolBarHandlerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void entries_data();
    void entries();
    void freeAccelerator_data();
    void freeAccelerator();
    void checkFollowsVisibility_data();
    void checkFollowsVisibility();
    void pluginToolBars();
    void pluginAddedAgainBeforeMenuOpens();
    void clientWithoutToolBarKeepsEntries();
    void toolBarMadeOutsideFactory();
    void toolBarReplacedOutsideFactory();
    void destroyedToolBar();
    void unboundAction();
    void refused();

private:
    TestWindow *newWindow(const QString &file);

    // The pointers turn null when a window is destroyed early, so cleanup() cannot delete one
    // twice.
    QList<QPointer<QWidget>> m_widgets;
};

void ToolBarHandlerTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("tst_toolbarhandler"));
}

void ToolBarHandlerTest::cleanup()
{
    // This also runs after a failed check has left a test early, which is why the tests do not
    // delete their windows. The configs are cleared last, after the windows that may still write
    // to them are gone.
    for (const QPointer<QWidget> &w : qAsConst(m_widgets))
        delete w.data();
    m_widgets.clear();
    TesselTest::clearSharedConfigs();
}

// The window is returned hidden and stays owned by m_widgets.
TestWindow *ToolBarHandlerTest::newWindow(const QString &file)
{
    auto *window = new TestWindow;
    m_widgets.append(window);
    window->setupGUI(TesselWindow::Default, file);
    return window;
}

void ToolBarHandlerTest::entries_data()
{
    // "entry" is the text expected at the top of the settings menu, empty if there is no toolbar.
    // "toggles" and "toolBars" run in parallel: the first text belongs to the first object name.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("toggles");
    QTest::addColumn<QStringList>("toolBars");

    QTest::newRow("no toolbar") << QStringLiteral("nobarui.rc") << QString() << QStringList() << QStringList();
    QTest::newRow("one toolbar") << QStringLiteral("onebarui.rc") << QStringLiteral("Show Toolbar")
                                 << QStringList{QStringLiteral("Show Toolbar")}
                                 << QStringList{QStringLiteral("mainToolBar")};
    // With two toolbars the top entry only opens a submenu, so its text is not among the toggles.
    QTest::newRow("two toolbars") << QStringLiteral("twobarsui.rc") << QStringLiteral("Toolbars Shown")
                                  << QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("Extra Toolbar")}
                                  << QStringList{QStringLiteral("mainToolBar"), QStringLiteral("extraBar")};
}

void ToolBarHandlerTest::entries()
{
    QFETCH(QString, file);
    QFETCH(QString, entry);
    QFETCH(QStringList, toggles);
    QFETCH(QStringList, toolBars);

    TestWindow *w = newWindow(file);
    const QStringList settings = menuTexts(settingsMenu(w));
    // The toolbar entry comes first in the menu; without one, the status bar entry moves up to the
    // top.
    QCOMPARE(settings.at(0), entry.isEmpty() ? QStringLiteral("Show Statusbar") : entry);
    QCOMPARE(settings.count(entry), entry.isEmpty() ? 0 : 1);

    QStringList texts;
    QStringList names;
    const QList<QAction *> entries = toggleEntries(w);
    for (QAction *toggle : entries) {
        QVERIFY(toggle->isCheckable());
        // Must hold before the object name is read below, since toolBarOf() may return null.
        QVERIFY(toolBarOf(toggle));
        texts.append(plain(toggle));
        names.append(toolBarOf(toggle)->objectName());
    }
    QCOMPARE(texts, toggles);
    QCOMPARE(names, toolBars);
    // Like every other menu entry, the entries have an accelerator of their own.
    QVERIFY2(allUnique(accelerators(settingsMenu(w))), qPrintable(accelerators(settingsMenu(w))));
    // A submenu is checked on its own: its letters may repeat those of the settings menu, but not
    // one another.
    if (QAction *menuAction = w->toolBarMenuAction(); menuAction && menuAction->menu())
        QVERIFY2(allUnique(accelerators(menuAction->menu())), qPrintable(accelerators(menuAction->menu())));
    // The window is hidden, so are its toolbars.
    for (QAction *toggle : entries)
        QVERIFY(!toggle->isChecked());

    // A child of a hidden window is not visible, even if nobody hid it. Showing the window alone
    // must therefore check the entries, with no toolbar being touched.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (QAction *toggle : entries)
        QVERIFY(toggle->isChecked());
}

void ToolBarHandlerTest::freeAccelerator_data()
{
    // "taken" lists the letters already in use, in lower case. The rows pin the order of choice: a
    // marker already in the text, then word starts, then other letters.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first word") << "Main Toolbar" << "" << "&Main Toolbar";
    QTest::newRow("next word start") << "Main Toolbar" << "m" << "Main &Toolbar";
    // M and T, the two word starts, are gone, so the search goes back to the first word and takes
    // its "a".
    QTest::newRow("inside a word when the starts are taken") << "Main Toolbar" << "mt" << "M&ain Toolbar";
    // The text brings its own marker, which stays although "t" is taken.
    QTest::newRow("marker kept") << "Show &Toolbar" << "t" << "Show &Toolbar";
    // If "&&" counted as a marker, the text would come back unchanged. Instead both word starts
    // are found taken and the "e" of the first word is chosen.
    QTest::newRow("doubled ampersand is no marker") << "Text && Tools" << "t" << "T&ext && Tools";
    // With both letters in use the text is returned without a marker.
    QTest::newRow("everything taken") << "Ab" << "ab" << "Ab";
    QTest::newRow("upper case taken as lower") << "Find Action…" << "f" << "Find &Action…";
}

void ToolBarHandlerTest::freeAccelerator()
{
    QFETCH(QString, text);
    QFETCH(QString, taken);
    QFETCH(QString, expected);
    QCOMPARE(OrvanPrivate::withFreeAccelerator(text, taken), expected);
}

void ToolBarHandlerTest::checkFollowsVisibility_data()
{
    // True works from the entry to the toolbar, false from the toolbar to the entry; the check
    // mark and the visibility must agree both ways.
    QTest::addColumn<bool>("fromEntry");

    QTest::newRow("toolbar hidden elsewhere") << false;
    QTest::newRow("entry unchecked") << true;
}

void ToolBarHandlerTest::checkFollowsVisibility()
{
    QFETCH(bool, fromEntry);

    TestWindow *w = newWindow(QStringLiteral("twobarsui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<QAction *> entries = toggleEntries(w);
    QCOMPARE(entries.size(), 2);
    QAction *extra = entries.at(1);
    QToolBar *extraBar = toolBarOf(extra);
    QToolBar *mainBar = toolBarOf(entries.at(0));
    QVERIFY(extra->isChecked());

    // The window auto-saves: a settings change is written at once, the layout under "State".
    const OvConfigGroup group = w->autoSaveConfigGroup();
    // Reads the entry anew on each call, so calls before and after a change can be compared.
    const auto savedState = [&group]() { return group.readEntry(QStringLiteral("State"), QString()); };
    const QString stateBefore = savedState();

    if (fromEntry)
        extra->trigger();
    else
        extraBar->hide();
    QVERIFY(!extra->isChecked());
    QVERIFY(extraBar->isHidden());
    // Saving is only checked for a change made through the entry, not for a bare hide() on the
    // toolbar.
    if (fromEntry) {
        QVERIFY(savedState() != stateBefore);
        // Equality with the window's present state shows that the layout was saved after the
        // toolbar was hidden; a save made too early would still hold it as visible.
        QCOMPARE(savedState(), QString::fromLatin1(w->saveState().toBase64()));
    }

    if (fromEntry)
        extra->trigger();
    else
        extraBar->show();
    QVERIFY(extra->isChecked());
    QVERIFY(extraBar->isVisible());
    // The other toolbar was never touched.
    QVERIFY(mainBar->isVisible());
    QVERIFY(entries.at(0)->isChecked());
}

void ToolBarHandlerTest::pluginToolBars()
{
    TestWindow *w = newWindow(QStringLiteral("onebarui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The handler's own collection shows entries left behind even when no menu displays them any
    // more.
    OvActionCollection *handlerActions = w->findChild<OrvanPrivate::ToolBarHandler *>()->actionCollection();

    // Several rounds, so that a new toolbar may well be made where a destroyed one was.
    for (int round = 0; round < 5; ++round) {
        PluginClient plugin(true);
        w->guiFactory()->addClient(&plugin);
        // Declared after the plug-in, so it is destroyed before it: if a check fails and leaves
        // the round early, the client is removed from the factory while it still exists.
        auto removePlugin = qScopeGuard([w, &plugin]() { w->guiFactory()->removeClient(&plugin); });

        // A second toolbar turns the single entry into a submenu, hence the new text; removing the
        // plug-in must turn it back.
        QCOMPARE(plain(w->toolBarMenuAction()), QStringLiteral("Toolbars Shown"));
        QList<QAction *> entries = toggleEntries(w);
        QStringList texts;
        for (QAction *entry : qAsConst(entries))
            texts.append(plain(entry));
        QCOMPARE(texts, (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("Plugin Toolbar")}));

        // The entry works on the plug-in's toolbar of this round.
        QToolBar *pluginBar = w->findChild<OvToolBar *>(QStringLiteral("pluginBar"));
        QVERIFY(pluginBar);
        QCOMPARE(toolBarOf(entries.at(1)), pluginBar);
        QVERIFY(pluginBar->isVisible());
        entries.at(1)->trigger();
        QVERIFY(pluginBar->isHidden());
        entries.at(1)->trigger();
        QVERIFY(pluginBar->isVisible());

        // The removal is part of what is tested here, so the guard is switched off to keep it from
        // removing the client a second time.
        removePlugin.dismiss();
        w->guiFactory()->removeClient(&plugin);
        QVERIFY(!w->findChild<OvToolBar *>(QStringLiteral("pluginBar")));
        // The removal itself drops the entry of the toolbar that went, so nothing (the command bar
        // for one) can offer it in the meantime.
        QVERIFY(!handlerActions->action(QStringLiteral("pluginBar")));
        QCOMPARE(plain(w->toolBarMenuAction()), QStringLiteral("Show Toolbar"));

        // The entries are right when the menu is shown.
        openAndCloseSettingsMenu(w);
        QCOMPARE(plain(w->toolBarMenuAction()), QStringLiteral("Show Toolbar"));
        QCOMPARE(toolBarOf(w->toolBarMenuAction()), w->findChild<OvToolBar *>(QStringLiteral("mainToolBar")));
        QCOMPARE(menuTexts(settingsMenu(w)).count(QStringLiteral("Show Toolbar")), 1);
        // Nothing is left behind for the toolbar that is gone.
        QVERIFY(!handlerActions->action(QStringLiteral("pluginBar")));
        QVERIFY(!handlerActions->action(QStringLiteral("toolbars_submenu_action")));
        // Only the entry of the main toolbar remains; a count that grew over the rounds would
        // reveal leftovers.
        QCOMPARE(handlerActions->count(), 1);
    }
}

void ToolBarHandlerTest::pluginAddedAgainBeforeMenuOpens()
{
    TestWindow *w = newWindow(QStringLiteral("onebarui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // Without the menu opening in between, the new toolbar often takes the place of the old one in
    // memory; its entry must still be bound to the toolbar that exists now.
    for (int round = 0; round < 5; ++round) {
        PluginClient plugin(true);
        w->guiFactory()->addClient(&plugin);
        // Here the guard does the removal at the end of each round, so the next addClient()
        // follows directly with no menu shown in between.
        const auto removePlugin = qScopeGuard([w, &plugin]() { w->guiFactory()->removeClient(&plugin); });

        QToolBar *pluginBar = w->findChild<OvToolBar *>(QStringLiteral("pluginBar"));
        const QList<QAction *> entries = toggleEntries(w);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(toolBarOf(entries.at(1)), pluginBar);
        entries.at(1)->trigger();
        QVERIFY(pluginBar->isHidden());
        entries.at(1)->trigger();
        QVERIFY(pluginBar->isVisible());
    }
}

void ToolBarHandlerTest::clientWithoutToolBarKeepsEntries()
{
    TestWindow *w = newWindow(QStringLiteral("twobarsui.rc"));
    // The guarded pointer turns null if the action is deleted, so a needless rebuild shows up even
    // if the new action lands at the same address.
    const QPointer<QAction> entry = w->toolBarMenuAction();
    const QList<QAction *> before = toggleEntries(w);
    QVERIFY(entry);

    PluginClient plugin(false);
    w->guiFactory()->addClient(&plugin);
    const auto removePlugin = qScopeGuard([w, &plugin]() { w->guiFactory()->removeClient(&plugin); });

    QVERIFY(entry);
    QCOMPARE(w->toolBarMenuAction(), entry.data());
    QCOMPARE(toggleEntries(w), before);
}

void ToolBarHandlerTest::toolBarMadeOutsideFactory()
{
    TestWindow *w = newWindow(QStringLiteral("onebarui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The window is the parent, but the factory takes no part, so the entry is still the single
    // one until the menu opens.
    auto *late = new OvToolBar(QStringLiteral("lateBar"), w);
    late->setWindowTitle(QStringLiteral("Late Toolbar"));
    QCOMPARE(plain(w->toolBarMenuAction()), QStringLiteral("Show Toolbar"));

    openAndCloseSettingsMenu(w);

    QCOMPARE(plain(w->toolBarMenuAction()), QStringLiteral("Toolbars Shown"));
    const QList<QAction *> entries = toggleEntries(w);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(plain(entries.at(1)), QStringLiteral("Late Toolbar"));
    QCOMPARE(toolBarOf(entries.at(1)), late);
    // The submenu entry must be there once, not added again by the refresh.
    QCOMPARE(menuTexts(settingsMenu(w)).count(QStringLiteral("Toolbars Shown")), 1);
}

void ToolBarHandlerTest::toolBarReplacedOutsideFactory()
{
    TestWindow *w = newWindow(QStringLiteral("onebarui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Left without a title, so that the title check at the end can only be met by the second
    // toolbar.
    auto *first = new OvToolBar(QStringLiteral("lateBar"), w);
    openAndCloseSettingsMenu(w);
    QCOMPARE(toggleEntries(w).size(), 2);

    // A toolbar made right after another was destroyed usually gets the same address.
    delete first;
    // The name is the same and the address may be too, so neither is enough to tell that this is
    // another toolbar.
    auto *second = new OvToolBar(QStringLiteral("lateBar"), w);
    second->setWindowTitle(QStringLiteral("Second Late Toolbar"));
    openAndCloseSettingsMenu(w);

    const QList<QAction *> entries = toggleEntries(w);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(toolBarOf(entries.at(1)), second);
    QCOMPARE(plain(entries.at(1)), QStringLiteral("Second Late Toolbar"));
}

void ToolBarHandlerTest::destroyedToolBar()
{
    TestWindow *w = newWindow(QStringLiteral("twobarsui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<QAction *> entries = toggleEntries(w);
    QToolBar *mainBar = toolBarOf(entries.at(0));
    delete toolBarOf(entries.at(1));

    // The entry stays until the next rebuild and does nothing.
    auto *orphan = qobject_cast<OvToggleToolBarAction *>(entries.at(1));
    QVERIFY(!orphan->toolBar());
    // The entry was checked while the window was shown, so the first trigger unchecks it and the
    // second checks it again. With no toolbar left, only its own state flips.
    orphan->trigger();
    QVERIFY(!orphan->isChecked());
    orphan->trigger();
    QVERIFY(orphan->isChecked());
    QVERIFY(mainBar->isVisible());
    QVERIFY(entries.at(0)->isChecked());
}

void ToolBarHandlerTest::unboundAction()
{
    TestWindow *w = newWindow(QStringLiteral("onebarui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The window has a toolbar of this very name, yet the action must not bind to it by name.
    OvToggleToolBarAction action("mainToolBar", QStringLiteral("Named"), nullptr);
    QVERIFY(!action.toolBar());
    QVERIFY(action.isCheckable());

    action.trigger();
    QVERIFY(action.isChecked());
    // The action starts unchecked, so this second trigger unchecks it. Had it been bound to the
    // main toolbar, the toolbar would now be hidden.
    action.trigger();
    QVERIFY(w->findChild<OvToolBar *>(QStringLiteral("mainToolBar"))->isVisible());
}

void ToolBarHandlerTest::refused()
{
    // Written before the window is made, so that its actions are created with the restriction in
    // place. One key covers both the submenu entry and the toggles in it.
    OvConfigGroup restrictions(OvSharedConfig::openConfig(), QStringLiteral("Restrictions"));
    restrictions.writeEntry(QStringLiteral("action/options_show_toolbar"), false);

    TestWindow *w = newWindow(QStringLiteral("twobarsui.rc"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // The entries exist but are neither offered nor usable.
    const QList<QAction *> entries = toggleEntries(w);
    QCOMPARE(entries.size(), 2);
    for (QAction *entry : entries) {
        QVERIFY(!entry->isEnabled());
        QVERIFY(!entry->isVisible());
    }
    const QStringList settings = menuTexts(settingsMenu(w));
    QVERIFY(!settings.contains(QStringLiteral("Toolbars Shown")));
    QVERIFY(!settings.contains(QStringLiteral("Main Toolbar")));
    // Being invisible is not enough: the action must not sit in any menu at all. Widgets of other
    // kinds may still hold it.
    const QList<QWidget *> shownIn = OrvanPrivate::QtCompat::associatedWidgets(w->toolBarMenuAction());
    for (const QWidget *widget : shownIn)
        QVERIFY(!qobject_cast<const QMenu *>(widget));
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included at the
// end.
TESSEL_TEST_MAIN(ToolBarHandlerTest)

#include "tst_toolbarhandler.moc"
