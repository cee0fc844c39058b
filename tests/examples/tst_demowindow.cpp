/*
 * Tests DemoWindow through what a user sees and does: its menus and toolbars, the two plug-ins,
 * shortcuts, the command bar, saved window state and files. The helpers turn the GUI into lists of
 * strings, so a whole menu is compared at once and a failure shows the texts. Tests get their
 * windows from newWindow(), which notes them for cleanup(). Tests of saved state close one window
 * with closeWindow(), which waits for its deletion, and look at a second one. cleanup() then
 * removes the saved settings, since many checks rely on a window that starts with its defaults.
 */
#include "tesseltest.h"

#include "demowindow.h"
#include "texttransformplugin.h"
#include "wordcountplugin.h"

#include <OvActionCollection>
#include <OvCommandBar>
#include <OvConfig>
#include <OvMessageBox>
#include <OvSharedConfig>
#include <OvToolBar>
#include <TesselClient>

#include <QClipboard>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

using TesselTest::LogRecorder;
using TesselTest::MessageBoxAnswerer;

// Puts the text, check state, shortcut and visibility into one line, so that describeGui() notices
// a change in any of them. A visible Save entry with its shortcut gives "&Save", a tab and
// "Ctrl+S"; a checked entry without a shortcut ends in " [x]".
QString describeAction(QAction *action)
{
    QString line = action->isSeparator() ? QStringLiteral("---") : action->text();
    if (action->isCheckable())
        line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
    if (!action->shortcut().isEmpty())
        line += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
    if (!action->isVisible())
        line += QStringLiteral(" (hidden)");
    return line;
}

// Lists a submenu's entries right after the entry that opens it, two spaces deeper for each level.
// An entry of Settings > Toolbars Shown is two levels below the menu bar and so starts with four
// spaces, which is the form pluginsMergeAndLeaveCleanly() looks for.
void describeEntries(const QList<QAction *> &actions, const QString &indent, QStringList &out)
{
    for (QAction *action : actions) {
        out << indent + describeAction(action);
        if (QMenu *menu = action->menu()) {
            // A menu may bring its entries up to date just before it opens; the user sees them then.
            Q_EMIT menu->aboutToShow();
            describeEntries(menu->actions(), indent + QStringLiteral("  "), out);
        }
    }
}

// What the user sees of the window's GUI: every menu as it opens, with its entries (submenus
// indented below their entry), then every toolbar with its title and buttons, in order.
QStringList describeGui(DemoWindow *window)
{
    QStringList out;
    describeEntries(window->menuBar()->actions(), QString(), out);
    for (OvToolBar *bar : window->toolBars()) {
        // The three values are filled in by one arg() call, so a percent sign in a toolbar's title
        // isn't taken for a placeholder. Hidden toolbars are listed and marked, which makes a
        // change of visibility show up in a comparison.
        out << QStringLiteral("toolbar %1 \"%2\"%3")
                   .arg(bar->objectName(), bar->windowTitle(),
                        bar->isHidden() ? QStringLiteral(" (hidden)") : QString());
        describeEntries(bar->actions(), QStringLiteral("  "), out);
    }
    return out;
}

// Unlike describeAction(), this leaves out check states, shortcuts and visibility, so the expected
// lists in the tests hold just the order of the entries.
QStringList entryTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}

// The menu of the menu bar entry, or of the submenu entry below it, with that text.
QMenu *findMenu(const QList<QAction *> &actions, const QString &title)
{
    // Compares the title with its & marker and passes over entries that have no menu. The first
    // match wins, and null means there is none.
    for (QAction *action : actions) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QMenu *menuBarMenu(DemoWindow *window, const QString &title)
{
    return findMenu(window->menuBar()->actions(), title);
}

QAction *findEntry(QMenu *menu, const QString &text)
{
    // A null menu counts as an empty one, so the result of menuBarMenu() can be passed in directly
    // and a missing menu shows up as a missing entry.
    for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The entry of a plug-in in Settings > Plugins, as the user finds it.
QAction *pluginToggle(DemoWindow *window, const QString &text)
{
    // The Settings menu must exist, as its entries are read directly. If the Plugins submenu or
    // the entry in it is missing, the result is null.
    return findEntry(findMenu(menuBarMenu(window, QStringLiteral("&Settings"))->actions(), QStringLiteral("&Plugins")),
                     text);
}

// Selects the characters from start up to but not including end: 0 and 5 in "hello world" select
// "hello". A line break counts as one position.
void select(QPlainTextEdit *editor, int start, int end)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection appears in the editor only once the cursor is
    // set back.
    editor->setTextCursor(cursor);
}

} // namespace

class DemoWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void containers_data();
    void containers();
    void pluginsMergeAndLeaveCleanly();
    void transformEntriesAtMergePoint();
    void transforms_data();
    void transforms();
    void wordCount_data();
    void wordCount();
    void pluginShortcutsWhileOn();
    void editActionsFollowEditor();
    void viewActions();
    void commandBarRunsPluginActions_data();
    void commandBarRunsPluginActions();
    void shortcutsPersist_data();
    void shortcutsPersist();
    void windowStatePersists();
    void fileRoundTrip();
    void captionWithoutStraySpace();
    void menuBarHiddenAndBack();
    void toolBarsMovableForNewUser();
    void defaultLayoutFits();
    void fileErrors_data();
    void fileErrors();
    void closeWithUnsavedChanges_data();
    void closeWithUnsavedChanges();

private:
    DemoWindow *newWindow(bool plugins = false);
    // Closes the window as the user does and waits until it is gone.
    bool closeWindow(QPointer<DemoWindow> &window);

    // Entries turn null when a window deletes itself after closing, so cleanup() can go through
    // the whole list whether or not a test closed its windows.
    QList<QPointer<DemoWindow>> m_windows;
};

// The window isn't shown here; tests that need it exposed or active do that themselves. It is
// noted in m_windows, so a test that stops at a failed check doesn't leave it behind.
DemoWindow *DemoWindowTest::newWindow(bool plugins)
{
    auto *window = new DemoWindow;
    if (plugins)
        window->setPluginsEnabled(true);
    m_windows.append(window);
    return window;
}

// Returns false both when the window refuses to close and when it is still there after two
// seconds. On success the caller's pointer is null, so nothing taken from the window, such as its
// actions, may be used any more.
bool DemoWindowTest::closeWindow(QPointer<DemoWindow> &window)
{
    if (!window->close())
        return false;
    // The window deletes itself once it is closed.
    return QTest::qWaitFor([&window]() { return window.isNull(); }, 2000);
}

void DemoWindowTest::cleanup()
{
    // Windows go before the settings are cleared, so that nothing a window might still store on
    // its way out is left for the next test.
    for (const QPointer<DemoWindow> &window : qAsConst(m_windows))
        delete window.data();
    m_windows.clear();
    // Paste follows the clipboard, so text left there would reach into the next test.
    QApplication::clipboard()->clear();
    // The next test starts without the window state and the shortcuts (kept in local copies of the
    // UI files) that this one saved.
    OvSharedConfig::openConfig()->deleteGroup(QStringLiteral("MainWindow"));
    OvSharedConfig::openConfig()->deleteGroup(QStringLiteral("Demo"));
    // Writes the deletions to disk, so the saved groups don't come back when the configuration is
    // read again.
    OvSharedConfig::openConfig()->sync();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessel5"))
        .removeRecursively();
}

// The container column has three forms: empty for the menu bar, the object name of a toolbar, or
// menu titles joined by slashes. The plug-ins are off, so there is no Tools menu and the Edit menu
// ends with Select All.
void DemoWindowTest::containers_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("menu bar") << QString()
                              << QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                                             QStringLiteral("&Settings"), QStringLiteral("---"),
                                             QStringLiteral("&Help")};
    QTest::newRow("file menu") << QStringLiteral("&File")
                               << QStringList{QStringLiteral("&New"), QStringLiteral("&Open…"), QStringLiteral("---"),
                                              QStringLiteral("&Save"), QStringLiteral("Save &As…"),
                                              QStringLiteral("---"), QStringLiteral("&Quit")};
    QTest::newRow("edit menu") << QStringLiteral("&Edit")
                               << QStringList{QStringLiteral("&Undo"), QStringLiteral("Re&do"), QStringLiteral("---"),
                                              QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
                                              QStringLiteral("&Paste"), QStringLiteral("---"),
                                              QStringLiteral("Select &All")};
    QTest::newRow("view menu") << QStringLiteral("&View")
                               << QStringList{QStringLiteral("Zoom &In"), QStringLiteral("Zoom &Out"),
                                              QStringLiteral("---"), QStringLiteral("&Wrap Lines")};
    QTest::newRow("plugins menu") << QStringLiteral("&Settings/&Plugins")
                                  << QStringList{QStringLiteral("&Text Transform"), QStringLiteral("&Word Count")};
    QTest::newRow("main toolbar") << QStringLiteral("mainToolBar")
                                  << QStringList{QStringLiteral("&New"), QStringLiteral("&Open…"),
                                                 QStringLiteral("&Save"), QStringLiteral("---"),
                                                 QStringLiteral("&Undo"), QStringLiteral("Re&do"),
                                                 QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
                                                 QStringLiteral("&Paste")};
    QTest::newRow("view toolbar") << QStringLiteral("viewToolBar")
                                  << QStringList{QStringLiteral("Zoom &In"), QStringLiteral("Zoom &Out"),
                                                 QStringLiteral("---"), QStringLiteral("&Wrap Lines")};
}

// The window's own menus and toolbars, as its UI file and the standard layout place them.
void DemoWindowTest::containers()
{
    QFETCH(QString, container);
    QFETCH(QStringList, entries);
    DemoWindow *w = newWindow();

    QList<QAction *> actions;
    if (container.isEmpty()) {
        actions = w->menuBar()->actions();
    } else if (OvToolBar *bar = w->findChild<OvToolBar *>(container)) {
        actions = bar->actions();
    } else {
        // Follows the path one title at a time. For "&Settings/&Plugins" it finds Settings among
        // the menu bar's entries, then Plugins among those of Settings; level ends up holding the
        // entries of the last menu.
        QList<QAction *> level = w->menuBar()->actions();
        for (const QString &title : container.split(QLatin1Char('/'))) {
            QMenu *menu = findMenu(level, title);
            QVERIFY2(menu, qPrintable(title));
            level = menu->actions();
        }
        actions = level;
    }
    QCOMPARE(entryTexts(actions), entries);
}

// Switching the plug-ins on and off, in either order, gives the same menus and toolbars each time,
// and switching both off gives back exactly the starting ones.
void DemoWindowTest::pluginsMergeAndLeaveCleanly()
{
    // Created before the window, so that warnings given while the window is being built are
    // recorded too.
    LogRecorder log;
    DemoWindow *w = newWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // The state to come back to is taken before the first switch. Both toggle actions are looked
    // up once and used in all cycles, so they must survive the plug-ins' coming and going.
    const QStringList off = describeGui(w);
    QAction *transform = pluginToggle(w, QStringLiteral("&Text Transform"));
    QAction *count = pluginToggle(w, QStringLiteral("&Word Count"));
    QVERIFY(transform && count);

    transform->trigger();
    count->trigger();
    QVERIFY(w->textTransformPlugin() && w->wordCountPlugin());
    const QStringList on = describeGui(w);
    QVERIFY(menuBarMenu(w, QStringLiteral("&Tools")));
    QVERIFY(w->findChild<OvToolBar *>(QStringLiteral("textTransformToolBar")));
    // The plug-in's toolbar has its entry in Settings > Toolbars Shown.
    QVERIFY2(on.contains(QStringLiteral("    &Text Transform Toolbar [x]")), qPrintable(on.join(QLatin1Char('\n'))));

    // A cycle begins with both plug-ins on, switches them off, and ends with both on again, so the
    // toggles are always in step with the snapshots.
    for (int cycle = 0; cycle < 100; ++cycle) {
        transform->trigger();
        count->trigger();
        // Compares again for up to a second, as some of the removal may be finished only when the
        // event loop runs. Any leftover separator, empty menu or toolbar makes the lists differ.
        QTRY_COMPARE_WITH_TIMEOUT(describeGui(w), off, 1000);
        QVERIFY(!w->textTransformPlugin() && !w->wordCountPlugin());

        // Every other cycle the plug-ins come in the other order; merge points keep the result equal.
        if (cycle % 2) {
            // Odd cycles bring the word count first, even ones the text transform, and both must
            // end in the same list.
            count->trigger();
            transform->trigger();
        } else {
            transform->trigger();
            count->trigger();
        }
        QTRY_COMPARE_WITH_TIMEOUT(describeGui(w), on, 1000);
    }
    // Joins both lists, so that a single warning or critical message in any cycle fails the test
    // and is printed.
    QCOMPARE(log.messages(QtWarningMsg) + log.messages(QtCriticalMsg), QStringList());
}

void DemoWindowTest::transformEntriesAtMergePoint()
{
    DemoWindow *w = newWindow();
    QMenu *edit = menuBarMenu(w, QStringLiteral("&Edit"));
    // Taken from the menu itself rather than written out, so this test keeps to what the plug-in
    // adds; containers() checks the standard entries.
    const QStringList standardEntries = entryTexts(edit->actions());

    pluginToggle(w, QStringLiteral("&Text Transform"))->trigger();
    const QStringList transforms{QStringLiteral("To &Upper Case"), QStringLiteral("To &Lower Case"),
                                 QStringLiteral("To &Title Case")};
    // The plug-in's entries must come after all standard ones, behind a separator of their own.
    QCOMPARE(entryTexts(edit->actions()), standardEntries + QStringList{QStringLiteral("---")} + transforms);
    auto *bar = w->findChild<OvToolBar *>(QStringLiteral("textTransformToolBar"));
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), QStringLiteral("Text Transform Toolbar"));
    QCOMPARE(entryTexts(bar->actions()), transforms);

    // Without a selection there is nothing to transform.
    for (QAction *action : w->textTransformPlugin()->actionCollection()->actions())
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));

    // The second trigger switches the plug-in off. The checks after it don't wait, so the entries,
    // their separator and the toolbar must be gone as soon as trigger() returns.
    pluginToggle(w, QStringLiteral("&Text Transform"))->trigger();
    QCOMPARE(entryTexts(edit->actions()), standardEntries);
    QVERIFY(!w->findChild<OvToolBar *>(QStringLiteral("textTransformToolBar")));
}

// The start and end columns are the positions given to select(), with end just past the last
// selected character.
void DemoWindowTest::transforms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");

    QTest::newRow("upper case of a selection")
        << QStringLiteral("hello world") << 0 << 5 << QStringLiteral("transform_upper_case")
        << QStringLiteral("HELLO world");
    // Only "WORLD" is selected, so the mixed case of "HeLLo" must stay.
    QTest::newRow("lower case of a selection")
        << QStringLiteral("HeLLo WORLD") << 6 << 11 << QStringLiteral("transform_lower_case")
        << QStringLiteral("HeLLo world");
    // A hyphen starts a new word and an apostrophe doesn't: the result has "Quick-Brown", but
    // "Fox's" with a small s. Capitals inside a word become small, as in "QUICK".
    QTest::newRow("title case with hyphen and apostrophe")
        << QStringLiteral("the QUICK-brown fox's den") << 0 << 25 << QStringLiteral("transform_title_case")
        << QStringLiteral("The Quick-Brown Fox's Den");
    // Positions 4 to 13 cover "two", the line break and "three". The break must both separate the
    // words and still be there afterwards.
    QTest::newRow("title case across lines")
        << QStringLiteral("one two\nthree four") << 4 << 13 << QStringLiteral("transform_title_case")
        << QStringLiteral("one Two\nThree four");
    // The ß becomes SS in upper case, so the six selected characters turn into seven.
    QTest::newRow("upper case that makes the text longer")
        << QStringLiteral("die straße hier") << 4 << 10 << QStringLiteral("transform_upper_case")
        << QStringLiteral("die STRASSE hier");
}

// A transform changes only the selection, keeps the changed text selected and is one undo step.
void DemoWindowTest::transforms()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, action);
    QFETCH(QString, expected);

    DemoWindow *w = newWindow(true);
    QPlainTextEdit *editor = w->editor();
    editor->setPlainText(text);
    select(editor, start, end);

    QAction *transform = w->textTransformPlugin()->actionCollection()->action(action);
    QVERIFY(transform && transform->isEnabled());
    transform->trigger();
    QCOMPARE(editor->toPlainText(), expected);
    // The selection's end moves by as much as the text grows. For "straße" it is 10 + 16 - 15 =
    // 11, so all seven letters of "STRASSE" must be selected.
    const int changedEnd = end + expected.size() - text.size();
    QCOMPARE(editor->textCursor().selectionStart(), start);
    QCOMPARE(editor->textCursor().selectionEnd(), changedEnd);

    // setPlainText() cleared the undo history, so the transform is all there is to undo. If it
    // removed and inserted in separate steps, one undo() would bring back only part of the text.
    editor->undo();
    QCOMPARE(editor->toPlainText(), text);
}

// A start of -1 means that nothing is selected, in which case the whole text is counted.
void DemoWindowTest::wordCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("message");

    // The double space, the line break with a tab after it and the space at the end must not add
    // empty words, which leaves 4.
    QTest::newRow("whole text") << QStringLiteral("one two  three\n\tfour ") << -1 << -1
                                << QStringLiteral("The text holds 4 words.");
    // Exactly one word takes the singular; the next row shows that zero takes the plural.
    QTest::newRow("one word") << QStringLiteral("single") << -1 << -1 << QStringLiteral("The text holds 1 word.");
    QTest::newRow("empty text") << QString() << -1 << -1 << QStringLiteral("The text holds 0 words.");
    // Positions 6 to 16 cover "beta", the line break and "gamma". In selected text Qt gives the
    // break as a paragraph separator character instead of a newline, and that has to divide words
    // as well.
    QTest::newRow("selection across lines") << QStringLiteral("alpha beta\ngamma delta") << 6 << 16
                                            << QStringLiteral("The selection holds 2 words.");
}

// The word count, run from the Tools menu the plug-in brings, reports in the status bar.
void DemoWindowTest::wordCount()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, message);

    DemoWindow *w = newWindow(true);
    w->editor()->setPlainText(text);
    if (start >= 0)
        select(w->editor(), start, end);

    QAction *count = findEntry(menuBarMenu(w, QStringLiteral("&Tools")), QStringLiteral("&Count Words"));
    QVERIFY(count);
    count->trigger();
    QCOMPARE(w->statusBar()->currentMessage(), message);
}

// A plug-in's shortcut works in the editor while the plug-in is on, and does nothing after.
void DemoWindowTest::pluginShortcutsWhileOn()
{
    DemoWindow *w = newWindow(true);
    w->show();
    // Shortcuts work only in the active window, so the key press below would do nothing without
    // this.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QPlainTextEdit *editor = w->editor();
    editor->setFocus();
    editor->setPlainText(QStringLiteral("abc def"));
    select(editor, 0, 3);

    QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->toPlainText(), QStringLiteral("ABC def"));

    w->setPluginsEnabled(false);
    // Selects "def", so a shortcut that still worked would turn the text into "ABC DEF". Without a
    // selection the check would pass for the wrong reason.
    select(editor, 4, 7);
    QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->toPlainText(), QStringLiteral("ABC def"));
}

void DemoWindowTest::editActionsFollowEditor()
{
    DemoWindow *w = newWindow();
    OvActionCollection *actions = w->actionCollection();
    // Takes the state from the action itself, which menu and toolbar share. The name must exist in
    // the collection, as the action isn't checked for null.
    const auto enabled = [actions](const char *name) {
        return actions->action(QLatin1String(name))->isEnabled();
    };
    QVERIFY(!enabled("edit_undo") && !enabled("edit_redo") && !enabled("edit_cut") && !enabled("edit_copy"));
    QVERIFY(!enabled("edit_select_all"));

    // Typed rather than set, because setPlainText() would leave nothing to undo.
    QTest::keyClicks(w->editor(), QStringLiteral("abc"));
    QVERIFY(enabled("edit_undo") && enabled("edit_select_all"));
    // There is text now, but no selection, and cutting needs one.
    QVERIFY(!enabled("edit_cut"));

    actions->action(QStringLiteral("edit_select_all"))->trigger();
    QVERIFY(enabled("edit_cut") && enabled("edit_copy"));
    actions->action(QStringLiteral("edit_copy"))->trigger();
    // The change of the clipboard may be reported only when the event loop runs, so this waits for
    // Paste.
    QTRY_VERIFY(enabled("edit_paste"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));

    // The three typed letters form one undo step, so a single undo empties the editor. The
    // selection goes with them, which is why Cut must be off again.
    actions->action(QStringLiteral("edit_undo"))->trigger();
    QVERIFY(w->editor()->toPlainText().isEmpty());
    QVERIFY(enabled("edit_redo") && !enabled("edit_cut"));
    actions->action(QStringLiteral("edit_paste"))->trigger();
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("abc"));

    // An empty clipboard must switch Paste off again, not just new text switch it on.
    QApplication::clipboard()->clear();
    QTRY_VERIFY(!enabled("edit_paste"));
}

void DemoWindowTest::viewActions()
{
    DemoWindow *w = newWindow();
    OvActionCollection *actions = w->actionCollection();
    const qreal size = w->editor()->font().pointSizeF();

    actions->action(QStringLiteral("view_zoom_in"))->trigger();
    QVERIFY(w->editor()->font().pointSizeF() > size);
    actions->action(QStringLiteral("view_zoom_out"))->trigger();
    // Zooming in and out must cancel out. For floating-point values QCOMPARE allows a tiny
    // rounding difference.
    QCOMPARE(w->editor()->font().pointSizeF(), size);

    QAction *wrap = actions->action(QStringLiteral("view_word_wrap"));
    // Wrapping is on in a new window, so the first trigger has to switch it off.
    QCOMPARE(w->editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    wrap->trigger();
    QCOMPARE(w->editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void DemoWindowTest::commandBarRunsPluginActions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // The typed words have neither the capitals nor the & marker of "To &Upper Case", so the
    // search must ignore both. The empty message means that the status bar isn't checked in this
    // row.
    QTest::newRow("transform of the selection") << QStringLiteral("upper case") << QStringLiteral("SOME words")
                                                << QString();
    QTest::newRow("word count") << QStringLiteral("count words") << QStringLiteral("some words")
                                << QStringLiteral("The selection holds 1 word.");
}

// The command bar finds plug-in actions by their text and runs the chosen one.
void DemoWindowTest::commandBarRunsPluginActions()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, message);

    DemoWindow *w = newWindow(true);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->editor()->setPlainText(QStringLiteral("some words"));
    select(w->editor(), 0, 4);

    bool seen = false;
    // Set up before the command bar opens, because trigger() below may not return until the bar is
    // closed. The timer then fires inside the bar's own event loop and does the typing there.
    QTimer::singleShot(0, w, [w, typed, &seen]() {
        auto *bar = w->findChild<OvCommandBar *>();
        if (!bar)
            return;
        // Stays false if no bar was found, which the check after trigger() reports; otherwise the
        // test could go on without having typed anything.
        seen = true;
        QTest::keyClicks(bar->searchLine(), typed);
        QTest::keyClick(bar->searchLine(), Qt::Key_Return);
        // Should Enter not close it, the test fails instead of hanging.
        if (bar->isVisible())
            bar->hide();
    });
    w->actionCollection()->action(QStringLiteral("open_ovcommand_bar"))->trigger();
    QVERIFY(seen);
    // The chosen action may run only after the bar has closed, so the result is waited for.
    QTRY_COMPARE(w->editor()->toPlainText(), text);
    if (!message.isEmpty())
        QTRY_COMPARE(w->statusBar()->currentMessage(), message);
}

// Both actions must have a default shortcut, since the test checks that the default is still known
// after the change.
void DemoWindowTest::shortcutsPersist_data()
{
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("name");

    QTest::newRow("action of the window") << false << QStringLiteral("file_save");
    QTest::newRow("action of a plug-in") << true << QStringLiteral("transform_upper_case");
}

// A shortcut the user changed and saved is there again in the next window, also after the plug-in
// was switched off and on again, while its default stays as it was.
void DemoWindowTest::shortcutsPersist()
{
    QFETCH(bool, plugin);
    QFETCH(QString, name);
    const QKeySequence chosen(QStringLiteral("Ctrl+Alt+F11"));
    // Both branches need the same type for the conditional, hence the cast of the window to
    // TesselClient. For a plug-in row the plug-in must be on when this is called.
    const auto clientOf = [plugin](DemoWindow *window) {
        return plugin ? window->textTransformPlugin() : static_cast<TesselClient *>(window);
    };

    QPointer<DemoWindow> w = newWindow(plugin);
    OvActionCollection *actions = clientOf(w)->actionCollection();
    QAction *action = actions->action(name);
    QVERIFY(action);
    const QList<QKeySequence> defaults = actions->defaultShortcuts(action);
    QVERIFY(!defaults.isEmpty());
    // If the chosen key were already a default, the test couldn't tell a stored shortcut from an
    // untouched one.
    QVERIFY(!defaults.contains(chosen));

    // What the shortcuts dialog does when the user picks a key and saves.
    action->setShortcut(chosen);
    actions->writeSettings();
    QVERIFY(closeWindow(w));

    QPointer<DemoWindow> next = newWindow(plugin);
    // The earlier collection and action were deleted with the first window, so both are fetched
    // again from the new one.
    actions = clientOf(next)->actionCollection();
    action = actions->action(name);
    QCOMPARE(action->shortcut(), chosen);
    QCOMPARE(actions->defaultShortcuts(action), defaults);

    if (plugin) {
        // Switching the plug-in off and on gives it a new start within the same window, so its
        // collection is asked for again and must have read the saved shortcut.
        next->setPluginsEnabled(false);
        next->setPluginsEnabled(true);
        QCOMPARE(next->textTransformPlugin()->actionCollection()->action(name)->shortcut(), chosen);
    }
}

// Toolbar visibility, the status bar and the window size come back in the next window.
void DemoWindowTest::windowStatePersists()
{
    QPointer<DemoWindow> w = newWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->resize(640, 400);
    // Hides just one of the two toolbars, so the next window shows whether visibility is kept for
    // each toolbar by itself.
    w->findChild<OvToolBar *>(QStringLiteral("viewToolBar"))->hide();
    QAction *statusBarAction = w->actionCollection()->action(QStringLiteral("options_show_statusbar"));
    QVERIFY(statusBarAction && statusBarAction->isChecked());
    // Goes through the action rather than hiding the status bar directly, so that its check mark
    // and the bar change together. Both are looked at in the next window.
    statusBarAction->trigger();
    QVERIFY(w->statusBar()->isHidden());
    QVERIFY(closeWindow(w));

    QPointer<DemoWindow> next = newWindow();
    next->show();
    QVERIFY(QTest::qWaitForWindowExposed(next));
    QCOMPARE(next->size(), QSize(640, 400));
    QVERIFY(next->findChild<OvToolBar *>(QStringLiteral("viewToolBar"))->isHidden());
    QVERIFY(!next->findChild<OvToolBar *>(QStringLiteral("mainToolBar"))->isHidden());
    QVERIFY(next->statusBar()->isHidden());
    QVERIFY(!next->actionCollection()->action(QStringLiteral("options_show_statusbar"))->isChecked());
}

void DemoWindowTest::captionWithoutStraySpace()
{
    // Qt drops the marker of an unmodified window and shows the rest before the application's name:
    // nothing may be left around the document's name.
    DemoWindow *w = newWindow();
    // The title is compared without trimming, so a space left beside the marker fails here. The
    // caption() helper in fileRoundTrip() trims and wouldn't notice it.
    QCOMPARE(QString(w->windowTitle()).remove(QStringLiteral("[*]")), QStringLiteral("Untitled"));
    // An insertion counts as a change to the document, so the window is now modified and its title
    // can be checked in that state as well.
    w->editor()->insertPlainText(QStringLiteral("x"));
    QVERIFY(w->isWindowModified());
    QCOMPARE(QString(w->windowTitle()).remove(QStringLiteral("[*]")), QStringLiteral("Untitled"));
}

void DemoWindowTest::menuBarHiddenAndBack()
{
    DemoWindow *w = newWindow();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Looked up while the menu bar is visible and kept, so its check mark can be followed after
    // the bar is hidden.
    QAction *entry = findEntry(menuBarMenu(w, QStringLiteral("&Settings")), QStringLiteral("Show &Menubar"));
    QVERIFY(entry);
    QVERIFY(entry->isChecked());

    // Ctrl+M hides the menu bar, says how to get it back, and brings it back while it is hidden.
    MessageBoxAnswerer answerer;
    // The key goes to the editor, not to the menu bar, since the shortcut has to work when the bar
    // can't be seen.
    QTest::keyClick(w->editor(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(w->menuBar()->isHidden());
    QVERIFY(!entry->isChecked());
    QCOMPARE(answerer.requests.size(), 1);
    // The message must name the key as the platform writes it, because without the menu bar that
    // is what the user has to go by.
    QVERIFY2(answerer.requests.constFirst().text.contains(
                 QKeySequence(Qt::CTRL | Qt::Key_M).toString(QKeySequence::NativeText)),
             qPrintable(answerer.requests.constFirst().text));
    QTest::keyClick(w->editor(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!w->menuBar()->isHidden());
    QVERIFY(entry->isChecked());
    // Still one request: showing the menu bar again must not open another box.
    QCOMPARE(answerer.requests.size(), 1);

    // Hidden when the window closes, hidden when it comes back, and the entry says so.
    entry->trigger();
    // closeWindow() needs a QPointer it can watch turn null, and w is a plain pointer.
    QPointer<DemoWindow> closing = w;
    QVERIFY(closeWindow(closing));
    DemoWindow *next = newWindow();
    next->show();
    QVERIFY(QTest::qWaitForWindowExposed(next));
    QVERIFY(next->menuBar()->isHidden());
    QVERIFY(!next->actionCollection()->action(QStringLiteral("options_show_menubar"))->isChecked());
}

void DemoWindowTest::toolBarsMovableForNewUser()
{
    // A new user can move the toolbars; once locked by the user, they stay locked.
    QPointer<DemoWindow> w = newWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(!OvToolBar::toolBarsLocked());
    QVERIFY(w->findChild<OvToolBar *>(QStringLiteral("mainToolBar"))->isMovable());
    // The toolbar that a plug-in brings must not lock the others when it arrives.
    w->setPluginsEnabled(true);
    QVERIFY(!OvToolBar::toolBarsLocked());

    OvToolBar::setToolBarsLocked(true);
    // setToolBarsLocked() is a static call that names no window, so the window is told here that
    // it has something to save before it closes.
    w->setSettingsDirty();
    QVERIFY(closeWindow(w));
    QPointer<DemoWindow> next = newWindow();
    next->show();
    QVERIFY(QTest::qWaitForWindowExposed(next));
    QVERIFY(OvToolBar::toolBarsLocked());
    QVERIFY(!next->findChild<OvToolBar *>(QStringLiteral("viewToolBar"))->isMovable());
}

void DemoWindowTest::defaultLayoutFits()
{
    // At the default size every toolbar button is on its toolbar, none behind an overflow button;
    // with icons too, when an icon theme that has them is installed.
    const QString themeBefore = QIcon::themeName();
    // Puts the icon theme back on every way out, including a failed check, as the theme is shared
    // by the whole process.
    const auto restoreTheme = qScopeGuard([themeBefore]() { QIcon::setThemeName(themeBefore); });
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    // Without a usable Adwaita theme the test goes on with the earlier one, so it needs no
    // particular theme to be installed.
    if (!QIcon::hasThemeIcon(QStringLiteral("document-save")))
        QIcon::setThemeName(themeBefore);
    DemoWindow *w = newWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // This holds because cleanup() removes the saved window state; otherwise the 640 by 400 of
    // windowStatePersists() would come back here.
    QCOMPARE(w->size(), QSize(900, 560));
    for (const char *name : {"mainToolBar", "viewToolBar"}) {
        auto *bar = w->findChild<OvToolBar *>(QString::fromLatin1(name));
        QVERIFY(bar);
        const QList<QAction *> actions = bar->actions();
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            // A toolbar that is too narrow hides the buttons that don't fit behind its overflow
            // button, so each button must be visible in its own right.
            QWidget *button = bar->widgetForAction(action);
            QVERIFY2(button && button->isVisible(), qPrintable(action->objectName()));
        }
    }
    // Both share the first row.
    QCOMPARE(w->findChild<OvToolBar *>(QStringLiteral("viewToolBar"))->y(),
             w->findChild<OvToolBar *>(QStringLiteral("mainToolBar"))->y());
}

void DemoWindowTest::fileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    DemoWindow *w = newWindow();
    // The caption names the document and carries the placeholder for the modified marker.
    const auto caption = [w]() {
        const QString title = w->windowTitle();
        // Without the placeholder the result is empty, so a caption that lacks it fails the
        // comparison even if the name is right.
        return title.contains(QLatin1String("[*]")) ? QString(title).remove(QStringLiteral("[*]")).trimmed() : QString();
    };
    QCOMPARE(caption(), QStringLiteral("Untitled"));
    QVERIFY(!w->isWindowModified());

    // The text has letters outside ASCII, so a file written in another encoding than UTF-8 doesn't
    // pass when it is read back.
    w->editor()->insertPlainText(QStringLiteral("Grüße"));
    QVERIFY(w->isWindowModified());
    QVERIFY(w->saveFile(path));
    QCOMPARE(caption(), QStringLiteral("notes.txt"));
    QVERIFY(!w->isWindowModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("Grüße"));

    // New asks nothing for a saved document and starts untitled.
    MessageBoxAnswerer answerer;
    // The document was just saved, so New has nothing to ask about. It must also forget the file's
    // name, not just empty the editor.
    w->actionCollection()->action(QStringLiteral("file_new"))->trigger();
    QVERIFY(answerer.requests.isEmpty());
    QVERIFY(w->editor()->toPlainText().isEmpty());
    QCOMPARE(caption(), QStringLiteral("Untitled"));

    QVERIFY(w->openFile(path));
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("Grüße"));
    QCOMPARE(w->fileName(), path);
    // Loading a file changes the editor's text, but that must not count as a change by the user.
    QVERIFY(!w->isWindowModified());
}

// The save column picks the operation to test. An empty content means that no file is created
// beforehand.
void DemoWindowTest::fileErrors_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("open a missing file") << false << QStringLiteral("missing.txt") << QByteArray();
    // The byte e9 would start a longer sequence in UTF-8, but a space follows, so the file can't
    // be decoded.
    QTest::newRow("open a file that is not UTF-8") << false << QStringLiteral("latin1.txt")
                                                   << QByteArray("caf\xe9 cr\xe8me");
    // Nothing creates the folder, so the file can't be opened for writing.
    QTest::newRow("save into a missing folder") << true << QStringLiteral("missing/notes.txt") << QByteArray();
}

// A failed open or save says so in a message box and changes neither the text nor the file name.
void DemoWindowTest::fileErrors()
{
    QFETCH(bool, save);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    DemoWindow *w = newWindow();
    // Typed text makes the document modified and gives the checks at the end something that a
    // failed open could have overwritten.
    QTest::keyClicks(w->editor(), QStringLiteral("unsaved"));

    MessageBoxAnswerer answerer;
    QVERIFY(!(save ? w->saveFile(path) : w->openFile(path)));
    // Exactly one box, the error: openFile() itself doesn't ask about the unsaved text first.
    QCOMPARE(answerer.requests.size(), 1);
    QCOMPARE(answerer.requests.constFirst().type, OvMessageBox::Error);
    QVERIFY2(answerer.requests.constFirst().text.contains(path), qPrintable(answerer.requests.constFirst().text));
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("unsaved"));
    // A failed save must not take on the new name, or a later save would go to a path that never
    // worked. The window stays modified for the same reason.
    QVERIFY(w->fileName().isEmpty());
    QVERIFY(w->isWindowModified());
}

void DemoWindowTest::closeWithUnsavedChanges_data()
{
    // The answer is kept as an int and turned back into a ButtonCode when the answerer is made.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removeFolder");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("onDisk");

    // The file still holds "first" from the save at the start of the test, as the added words were
    // never written.
    QTest::newRow("cancel keeps the window") << int(OvMessageBox::Cancel) << false << false
                                             << QStringLiteral("first");
    QTest::newRow("discard closes without saving") << int(OvMessageBox::SecondaryAction) << false << true
                                                   << QStringLiteral("first");
    QTest::newRow("save writes and closes") << int(OvMessageBox::PrimaryAction) << false << true
                                            << QStringLiteral("first more");
    // The empty onDisk means that there is no file to read afterwards, as its folder was removed.
    QTest::newRow("failed save keeps the window") << int(OvMessageBox::PrimaryAction) << true << false
                                                  << QString();
}

void DemoWindowTest::closeWithUnsavedChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, removeFolder);
    QFETCH(bool, closes);
    QFETCH(QString, onDisk);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.txt"));
    QPointer<DemoWindow> w = newWindow();
    w->show();
    w->editor()->setPlainText(QStringLiteral("first"));
    // Gives the document a file name, so that saving on close writes there and needs no file
    // dialog.
    QVERIFY(w->saveFile(path));
    // setPlainText() leaves the cursor at the start, where the typing would give " morefirst".
    w->editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->editor(), QStringLiteral(" more"));
    if (removeFolder)
        QVERIFY(dir.remove());

    MessageBoxAnswerer answerer{OvMessageBox::ButtonCode(answer)};
    // closeWindow() gives false when the window refuses to close, which is expected after Cancel
    // and after a failed save.
    QCOMPARE(closeWindow(w), closes);
    // The question is asked once, even if the save that follows fails; that failure is reported in
    // an error box of its own.
    QCOMPARE(answerer.count(OvMessageBox::WarningTwoActionsCancel), 1);
    QVERIFY(answerer.requests.constFirst().text.contains(QLatin1String("doc.txt")));
    QCOMPARE(answerer.count(OvMessageBox::Error), removeFolder ? 1 : 0);
    if (!closes) {
        // When the window stays, the unsaved words must still be there and still count as unsaved,
        // so that nothing is lost and closing asks again.
        QCOMPARE(w->editor()->toPlainText(), QStringLiteral("first more"));
        QVERIFY(w->isWindowModified());
    }
    if (!onDisk.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), onDisk);
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
TESSEL_TEST_MAIN(DemoWindowTest)

#include "tst_demowindow.moc"
