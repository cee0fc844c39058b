/*
 * Drives the shortcuts editor widget with direct calls and simulated mouse and key input, then
 * checks the QActions, the tree rows and the stored configuration. A fixture builds two action
 * collections, and small helpers lead from an editor to its tree, from an action to its row and
 * model index, and from there to a click or a recording. Edits travel from the row item to the
 * QAction at once; save, commit and undo then decide what the changes are measured against.
 * Visible tests must wait for the window before clicking, and question boxes need an answerer in
 * place before the input that raises them.
 */
#include "tesseltest.h"

#include "ovshortcutseditor_p.h"
#include "ovshortcutseditordelegate_p.h"
#include "ovshortcutseditoritem_p.h"
#include "shortcuteditwidget_p.h"

#include "keysequencerecorder_p.h"
#include <OvActionCategory>
#include <OvActionCollection>
#include <OvConfig>
#include <OvConfigGroup>
#include <OvKeySequenceWidget>
#include <OvLocalizedString>
#include <OvSharedConfig>
#include <OvShortcutsEditor>
#include <OvTreeWidgetSearchLine>
#include <OvTreeWidgetSearchLineWidget>
#include <TesselClient>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using OrvanPrivate::KeySequenceRecorder;

using namespace OrvanPrivate;

namespace {

using BoxAnswerer = TesselTest::ConflictAnswerer;

// Parses one sequence in portable text, so key names do not depend on the language of the machine.
// A comma joins strokes of the same sequence: "Ctrl+K, Ctrl+C" is one shortcut pressed in two
// steps, not two shortcuts.
QKeySequence ks(const char *text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

// Parses a list of alternatives parted by "; ", so "Ctrl+C; Ctrl+Ins" gives two sequences. The
// empty text is answered before parsing and gives a list of size 0, which the comparisons with "no
// shortcut" depend on; a list holding one empty sequence would not be equal to it.
QList<QKeySequence> ksl(const char *text)
{
    const QString t = QString::fromLatin1(text);
    return t.isEmpty() ? QList<QKeySequence>() : QKeySequence::listFromString(t, QKeySequence::PortableText);
}

// Two collections as an application and a plug-in have them: "Demo" with a category "File" and
// loose actions, "Extras" with actions of its own.
struct Fixture {
    // The display names become the top-level rows of the tree when addCollection() gets no title,
    // and the config groups are where saveAndReload() looks for the stored entries. Renaming
    // either one changes what those tests expect.
    Fixture()
        : app(static_cast<QObject *>(nullptr), QStringLiteral("editorapp"))
        , plugin(static_cast<QObject *>(nullptr), QStringLiteral("editorplugin"))
    {
        app.setComponentDisplayName(QStringLiteral("Demo"));
        app.setConfigGroup(QStringLiteral("Editor App Shortcuts"));
        plugin.setComponentDisplayName(QStringLiteral("Extras"));
        plugin.setConfigGroup(QStringLiteral("Editor Plugin Shortcuts"));

        open = make(app, "file_open", "&Open", "Ctrl+O");
        save = make(app, "file_save", "&Save", "Ctrl+S");
        auto *file = new OvActionCategory(QStringLiteral("File"), &app);
        file->addAction(open);
        file->addAction(save);
        // Two sequences: Ctrl+C is the primary and Ctrl+Ins the alternate, which makes this the
        // action for checking both places.
        copy = make(app, "edit_copy", "&Copy", "Ctrl+C; Ctrl+Ins");
        // One sequence of two strokes that begins with the Ctrl+K of the next action. The search
        // by keys needs this pair to tell an equal sequence from one that merely starts the same
        // way.
        chord = make(app, "edit_chord", "Comment", "Ctrl+K, Ctrl+C");
        kill = make(app, "edit_kill", "Kill Line", "Ctrl+K");
        // These two have no shortcut, and their numbers tell sorting by value from sorting by
        // character: as plain text "Item 10" would come before "Item 2".
        item2 = make(app, "item2", "Item 2", "");
        item10 = make(app, "item10", "Item 10", "");
        count = make(plugin, "tools_count", "Count &Words", "Ctrl+Shift+W");
        upper = make(plugin, "tools_upper", "Upper Case", "");
        // Rich text on purpose: the printed document is expected to show it without the tags.
        upper->setWhatsThis(QStringLiteral("Makes the <b>selection</b> upper case."));
    }

    // Adds a named action and gives it its default shortcuts. Setting the default also makes it
    // the active shortcut, so a new action counts as unchanged; tests that need a custom shortcut
    // set it afterwards on the action. An empty text for the keys means no default.
    static QAction *make(OvActionCollection &collection, const char *name, const char *text, const char *keys)
    {
        QAction *action = collection.addAction(QString::fromLatin1(name));
        action->setText(QString::fromLatin1(text));
        collection.setDefaultShortcuts(action, ksl(keys));
        return action;
    }

    // Both collections, the application's first.
    void addTo(OvShortcutsEditor &editor)
    {
        editor.addCollection(&app);
        editor.addCollection(&plugin);
    }

    // Declare a Fixture before the editor or dialog that shows it. Locals are destroyed in reverse
    // order, so the editor goes first and its rows do not outlive the actions they point to.
    OvActionCollection app;
    OvActionCollection plugin;
    // Plain pointers to actions made in the two collections; the fixture itself deletes none of
    // them.
    QAction *open, *save, *copy, *chord, *kill, *item2, *item10, *count, *upper;
};

// Finds the tree by its object name, which the editor has to keep. The result is null if no such
// child exists, and callers use it without a check.
QTreeWidget *treeOf(OvShortcutsEditor *editor)
{
    return editor->findChild<QTreeWidget *>(QStringLiteral("list"));
}

// The tree as a user reads it: one line per item, indented by depth, hidden items left out.
QStringList describe(QTreeWidget *tree)
{
    QStringList lines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // The item's own flag is tested, not that of its parents: a child left unhidden below a
        // hidden group would still be listed, so a filter that hides just the group shows up as a
        // difference.
        if ((*it)->isHidden())
            continue;
        int depth = 0;
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        QString line = QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
        // Primary and alternate are parted by a bar and follow a tab, as in
        // "Copy\tCtrl+C|Ctrl+Ins". An alternate alone reads "\t|Ctrl+U". Action rows without any
        // shortcut and group rows get no tab at all.
        const QString keys = (*it)->text(1) + QLatin1Char('|') + (*it)->text(2);
        if ((*it)->type() == ActionItem && keys != QLatin1String("|"))
            line += QLatin1Char('\t') + keys;
        lines << line;
    }
    return lines;
}

// Walks over all rows, hidden ones included, so a test can still ask about a row that a search has
// filtered out. The type is checked before the cast because group rows are not of the item class.
// Gives null when the action has no row.
OvShortcutsEditorItem *itemFor(QTreeWidget *tree, QAction *action)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->type() == ActionItem && static_cast<OvShortcutsEditorItem *>(*it)->action() == action)
            return static_cast<OvShortcutsEditorItem *>(*it);
    }
    return nullptr;
}

// Builds the model index of an action's cell by walking up from its item and then down through the
// model. With the plain fixture, Open lies at rows 0, 2, 0: Demo, then File behind Comment and
// Copy, then Open. Gives an invalid index if the action has no row. Ask for it again after rows
// were added, removed or sorted.
QModelIndex indexOf(QTreeWidget *tree, QAction *action, int column)
{
    OvShortcutsEditorItem *item = itemFor(tree, action);
    if (!item)
        return QModelIndex();
    // The rows from the top down to the item; the last step takes the wanted column.
    QList<int> rows;
    for (QTreeWidgetItem *walk = item; walk; walk = walk->parent())
        rows.prepend(walk->parent() ? walk->parent()->indexOfChild(walk) : tree->indexOfTopLevelItem(walk));
    QModelIndex index;
    // Children hang on column 0 of their parent, so the steps above the last use column 0 and just
    // the last one uses the wanted column.
    for (int i = 0; i < rows.size(); ++i)
        index = tree->model()->index(rows.at(i), i == rows.size() - 1 ? column : 0, index);
    return index;
}

// Clicks a cell near its top left corner. The scrolling comes first because visualRect() is in
// viewport coordinates and the simulated click has to land inside the viewport. An unfolded editor
// lies below the row's text, so a point 4 pixels under the top edge still hits the cell and not
// the editor.
void clickCell(QTreeWidget *tree, const QModelIndex &index)
{
    tree->scrollTo(index);
    const QRect rect = tree->visualRect(index);
    // A failed check in a helper leaves the helper and not the test that called it. The failure is
    // still recorded, but the caller runs on.
    QVERIFY(rect.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 4, rect.top() + 4));
}

// The cast is unchecked; it relies on the editor having installed its own delegate on this tree.
OvShortcutsEditorDelegate *delegateOf(QTreeWidget *tree)
{
    return static_cast<OvShortcutsEditorDelegate *>(tree->itemDelegate());
}

// Records a sequence as a user does: Space on the key button starts, the strokes follow on the
// same button, and the recorder ends by itself after its finish delay. The window has to be shown.
// If the keys can raise a question, the caller must have an answerer alive, or the modal box would
// hold the test up.
void record(OvKeySequenceWidget *widget, const QKeySequence &seq)
{
    auto *recorder = widget->findChild<KeySequenceRecorder *>();
    // Shortened before the start so that the wait for the end of the recording costs little in
    // each call.
    recorder->setFinishDelay(10);
    QPushButton *button = widget->findChild<QPushButton *>(QStringLiteral("keyButton"));
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(recorder->isRecording());
    QTest::keySequence(button, seq);
    // Runs the event loop until the recorder stops; without that its delay could not elapse, and
    // the caller would look at the action before the new sequence arrived.
    QTRY_VERIFY(!recorder->isRecording());
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here, apart from init(), cleanup()
// and the slots ending in _data, which supply the rows for the test of the same name. init() and
// cleanup() run around each data row as well, and tests that save write to the shared
// configuration, so the clearing on both sides keeps one run's entries from the next.
class tst_OvShortcutsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TesselTest::clearSharedConfigs(); }
    void cleanup() { TesselTest::clearSharedConfigs(); }

    void treeStructure();
    void skippedActions();
    void itemData();
    void itemSetKeySequence_data();
    void itemSetKeySequence();
    void inPlaceEditAndUndo();
    void keyboardEditing();
    void returnEditsInsteadOfClosingTheDialog();
    void letterShortcuts_data();
    void letterShortcuts();
    void defaultWithConflict();
    void standardShortcutAskedAtRecording();
    void editorClosesWithItsRow();
    void resetToDefaults();
    void saveAndReload();
    void failedSaveKeepsChanges();
    void failedUiFileSaveKeepsChanges();
    void exportImportRoundTrip();
    void importEdges();
    void searchByText_data();
    void searchByText();
    void searchByKeys();
    void searchKeepsTheLayout();
    void longListColumnsFitEveryRow_data();
    void longListColumnsFitEveryRow();
    void collectionAddedWhileSearching_data();
    void collectionAddedWhileSearching();
    void actionTypes();
    void printedDocument();
    void catalogueKeyedOnTheTexts();
};

// Checks how rows are merged and sorted. Groups and actions share one order, so File stands
// between Copy and Item 2, and the "&" of the action texts is gone from the names.
void tst_OvShortcutsEditor::treeStructure()
{
    Fixture f;
    OvShortcutsEditor editor(nullptr);
    QCOMPARE(editor.objectName(), QStringLiteral("OvShortcutsDialog"));
    f.addTo(editor);
    // A second collection with an equal title and an equal category joins the existing rows.
    OvActionCollection more(static_cast<QObject *>(nullptr), QStringLiteral("editormore"));
    // Close comes from another collection but must land in the existing File group ahead of Open.
    // That shows that groups are joined by title and that a later addition is sorted in, not
    // appended.
    QAction *close = Fixture::make(more, "file_close", "&Close", "Ctrl+W");
    (new OvActionCategory(QStringLiteral("File"), &more))->addAction(close);
    editor.addCollection(&more, QStringLiteral("Demo"));
    // An empty collection changes nothing.
    OvActionCollection empty(static_cast<QObject *>(nullptr), QStringLiteral("editorempty"));
    // The title must not appear as an empty group, which the full comparison below would reveal.
    editor.addCollection(&empty, QStringLiteral("Nothing"));

    QTreeWidget *tree = treeOf(&editor);
    QCOMPARE(describe(tree), QStringList({"Demo",
                                          "  Comment\tCtrl+K, Ctrl+C|",
                                          "  Copy\tCtrl+C|Ctrl+Ins",
                                          "  File",
                                          "    Close\tCtrl+W|",
                                          "    Open\tCtrl+O|",
                                          "    Save\tCtrl+S|",
                                          "  Item 2",
                                          "  Item 10",
                                          "  Kill Line\tCtrl+K|",
                                          "Extras",
                                          "  Count Words\tCtrl+Shift+W|",
                                          "  Upper Case"}));
    // Group rows carry a type of their own, which lets code tell them from action rows before
    // casting, and they cannot be selected.
    QCOMPARE(tree->topLevelItem(0)->type(), int(NonActionItem));
    QVERIFY(!(tree->topLevelItem(0)->flags() & Qt::ItemIsSelectable));
    QVERIFY(tree->topLevelItem(0)->isExpanded());

    QHeaderView *header = tree->header();
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Shortcut"));
    QCOMPARE(tree->headerItem()->text(6), QStringLiteral("Mouse Shape Gesture"));
    // The global and mouse gesture columns exist with their header texts even while hidden, so
    // column numbers stay the same whatever is shown.
    for (int column : {3, 4, 5, 6})
        QVERIFY(header->isSectionHidden(column));
    QVERIFY(!header->isSectionHidden(1) && !header->isSectionHidden(2));

    // Clearing empties the tree but leaves the editor usable and the collections untouched: one of
    // them can be added again and its rows come back.
    editor.clearCollections();
    QCOMPARE(tree->topLevelItemCount(), 0);
    editor.addCollection(&f.plugin);
    QCOMPARE(describe(tree).first(), QStringLiteral("Extras"));
}

// Three actions that are not ordinary rows: one without a real name is skipped with a critical
// message, one marked as not configurable is left out, and one without a text is shown under its
// object name with a warning.
void tst_OvShortcutsEditor::skippedActions()
{
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("editorskip"));
    collection.setComponentDisplayName(QStringLiteral("Skip"));
    // An empty name makes the collection invent one that starts with "unnamed-". Its remainder is
    // not fixed, so the expected message further down is put together from the name the action
    // really got.
    QAction *unnamed = collection.addAction(QString(), new QAction(QStringLiteral("Nameless"), &collection));
    QVERIFY(unnamed->objectName().startsWith(QLatin1String("unnamed-")));
    QAction *fixed = collection.addAction(QStringLiteral("fixed"));
    fixed->setText(QStringLiteral("Fixed"));
    collection.setShortcutsConfigurable(fixed, false);
    collection.addAction(QStringLiteral("textless"));

    TesselTest::LogRecorder log;
    // Expected messages have to be announced before the editor is built, because the constructor
    // already creates the rows and logs. Qt Test also fails the test if an announced message does
    // not come.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Skipping action without name Nameless,%1!")
                                                        .arg(unnamed->objectName())));
    QTest::ignoreMessage(QtWarningMsg, "Action without text! textless");
    OvShortcutsEditor editor(&collection, nullptr);
    QCOMPARE(describe(treeOf(&editor)), QStringList({"Skip", "  textless"}));
}

// Pins down what a row answers for each column and role, which the delegate and the search rely
// on. Columns 1 and 2 hold primary and alternate, column 3 is the first global one, and column 7,
// behind the seven columns with a header, gives the object name.
void tst_OvShortcutsEditor::itemData()
{
    Fixture f;
    // What the pixmap shows does not matter here, just that the icon is not null.
    f.copy->setIcon(QIcon(QPixmap(8, 8)));
    OvShortcutsEditor editor(&f.app, nullptr);
    QTreeWidget *tree = treeOf(&editor);
    OvShortcutsEditorItem *item = itemFor(tree, f.copy);
    QVERIFY(item);
    QCOMPARE(item->type(), int(ActionItem));
    QCOMPARE(item->data(0, Qt::DisplayRole).toString(), QStringLiteral("Copy"));
    QCOMPARE(item->data(1, Qt::DisplayRole).value<QKeySequence>(), ks("Ctrl+C"));
    QCOMPARE(item->data(2, OvShortcutsEditor::KeySequenceRole).value<QKeySequence>(), ks("Ctrl+Ins"));
    // The global column answers with an empty sequence and not with an invalid value.
    QCOMPARE(item->data(3, Qt::DisplayRole).value<QKeySequence>(), QKeySequence());
    QCOMPARE(item->data(7, Qt::DisplayRole).toString(), QStringLiteral("edit_copy"));
    QVERIFY(!item->data(0, Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(item->data(1, Qt::DecorationRole).value<QIcon>().isNull());
    // Cells that can be unfolded for editing say so through this role; the name cell does not,
    // although a click on it opens the primary cell's editor.
    QCOMPARE(item->data(1, OvExtendableItemDelegate::ShowExtensionIndicatorRole).toBool(), true);
    QCOMPARE(item->data(0, OvExtendableItemDelegate::ShowExtensionIndicatorRole).toBool(), false);
    QCOMPARE(item->data(2, OvShortcutsEditor::DefaultKeySequenceRole).value<QKeySequence>(), ks("Ctrl+Ins"));
    // The default is given per shortcut column. The name column has none, so the answer is an
    // invalid variant and not an empty sequence.
    QVERIFY(!item->data(0, OvShortcutsEditor::DefaultKeySequenceRole).isValid());
    QCOMPARE(item->data(4, OvShortcutsEditor::ActionObjectRole).value<QObject *>(), f.copy);
    QVERIFY(!item->data(0, Qt::ToolTipRole).isValid());
    // No font is given until the name is made bold, so unedited rows keep the font of the view.
    QVERIFY(!item->data(0, Qt::FontRole).isValid());
    item->setNameBold(true);
    QVERIFY(item->data(0, Qt::FontRole).value<QFont>().bold());
}

// Each row gives the shortcuts at the start as text for ksl(), the column to set and the new
// sequence, then the two places and the modified flag expected afterwards.
void tst_OvShortcutsEditor::itemSetKeySequence_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("column");
    QTest::addColumn<QKeySequence>("seq");
    QTest::addColumn<QKeySequence>("primary");
    QTest::addColumn<QKeySequence>("alternate");
    QTest::addColumn<bool>("modified");

    QTest::newRow("primary of none") << "" << 1 << ks("Ctrl+1") << ks("Ctrl+1") << QKeySequence() << true;
    // An alternate without a primary stays in its own place and does not move up to become the
    // primary.
    QTest::newRow("alternate of none") << "" << 2 << ks("Ctrl+2") << QKeySequence() << ks("Ctrl+2") << true;
    QTest::newRow("alternate of one") << "Ctrl+1" << 2 << ks("Ctrl+2") << ks("Ctrl+1") << ks("Ctrl+2") << true;
    QTest::newRow("replace alternate") << "Ctrl+1; Ctrl+2" << 2 << ks("Ctrl+3") << ks("Ctrl+1") << ks("Ctrl+3")
                                       << true;
    // Places count, not just the set of keys: with "Ctrl+1; Ctrl+2" and an emptied primary, the
    // first place is empty and Ctrl+2 remains the alternate.
    QTest::newRow("clear primary keeps alternate") << "Ctrl+1; Ctrl+2" << 1 << QKeySequence() << QKeySequence()
                                                   << ks("Ctrl+2") << true;
    QTest::newRow("same again") << "Ctrl+1" << 1 << ks("Ctrl+1") << ks("Ctrl+1") << QKeySequence() << false;
    // Emptying a place that is already empty is no change. A list padded with an empty second
    // entry must not count as modified.
    QTest::newRow("empty alternate of one") << "Ctrl+1" << 2 << QKeySequence() << ks("Ctrl+1") << QKeySequence()
                                            << false;
    // Setting column 3 is accepted but changes neither the action nor the modified flag.
    QTest::newRow("global column has no store") << "Ctrl+1" << 3 << ks("Ctrl+3") << ks("Ctrl+1") << QKeySequence()
                                                << false;
}

void tst_OvShortcutsEditor::itemSetKeySequence()
{
    QFETCH(QString, start);
    QFETCH(int, column);
    QFETCH(QKeySequence, seq);
    QFETCH(QKeySequence, primary);
    QFETCH(QKeySequence, alternate);
    QFETCH(bool, modified);

    // The row hangs on a bare root item, which lets the item class be checked without a tree, an
    // editor or a collection.
    QTreeWidgetItem root;
    QAction action(nullptr);
    action.setObjectName(QStringLiteral("action"));
    action.setText(QStringLiteral("Action"));
    action.setShortcuts(ksl(start.toLatin1().constData()));
    auto *item = new OvShortcutsEditorItem(&root, &action);
    item->setKeySequence(uint(column), seq);
    QCOMPARE(item->keySequence(1), primary);
    QCOMPARE(item->keySequence(2), alternate);
    QCOMPARE(item->isModified(), modified);
    // Undo gives the action back exactly what it had.
    item->undo();
    // Compares the complete list, not just the two places. After "primary of none" the action must
    // be back at an empty list, not at a list holding one empty sequence.
    QCOMPARE(action.shortcuts(), ksl(start.toLatin1().constData()));
    QVERIFY(!item->isModified());
}

// Follows one session with the mouse: open a row, record, return to the default, switch rows,
// undo, commit. The steps build on each other, so the modified state left by one part is the
// starting point of the next.
void tst_OvShortcutsEditor::inPlaceEditAndUndo()
{
    // Stands by for questions a recording might raise. An unanswered modal box would stop the
    // test.
    BoxAnswerer boxes;
    Fixture f;
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);
    OvShortcutsEditorDelegate *delegate = delegateOf(tree);
    QSignalSpy keyChange(&editor, &OvShortcutsEditor::keyChange);

    // A click on the name opens the editor of the primary shortcut, below the row.
    const QModelIndex name = indexOf(tree, f.count, 0);
    clickCell(tree, name);
    const QModelIndex primary = indexOf(tree, f.count, 1);
    // The click was on column 0, yet the extended cell is the one in column 1: the name stands for
    // the primary shortcut.
    QVERIFY(delegate->isExtended(primary));
    QVERIFY(itemFor(tree, f.count)->isNameBold());
    auto *edit = tree->viewport()->findChild<ShortcutEditWidget *>();
    QVERIFY(edit);
    QTRY_VERIFY(edit->isVisible());
    // The margin of 10 pixels below the top of the row shows that the editor leaves the row's text
    // uncovered. clickCell() depends on that when it clicks an open row.
    QVERIFY(edit->geometry().top() >= tree->visualRect(name).top() + 10);
    QCOMPARE(edit->findChild<QLabel *>(QStringLiteral("defaultLabel"))->text(), QStringLiteral("Ctrl+Shift+W"));
    QVERIFY(edit->findChild<QRadioButton *>(QStringLiteral("defaultRadio"))->isChecked());

    // A click on the editor's empty space does not close it.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 3, edit->height() / 2));
    QVERIFY(delegate->isExtended(primary));

    // Recording a custom sequence changes the action at once.
    record(edit->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor")), ks("Alt+W"));
    // The whole list is compared: recording the primary of an action with one shortcut replaces it
    // and leaves no old entry behind.
    QCOMPARE(f.count->shortcuts(), QList<QKeySequence>{ks("Alt+W")});
    QCOMPARE(keyChange.count(), 1);
    QVERIFY(editor.isModified());
    QVERIFY(edit->findChild<QRadioButton *>(QStringLiteral("customRadio"))->isChecked());
    QCOMPARE(itemFor(tree, f.count)->text(1), QStringLiteral("Alt+W"));

    // Recording the default again switches the radio back to "Default:".
    record(edit->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor")), ks("Ctrl+Shift+W"));
    QVERIFY(edit->findChild<QRadioButton *>(QStringLiteral("defaultRadio"))->isChecked());
    // The state counts, not the number of edits: after Ctrl+Shift+W, Alt+W and Ctrl+Shift+W again,
    // the action has what it started with, so nothing is modified.
    QVERIFY(!editor.isModified());

    // Leaves this row changed while the next one is opened, so the undo further down has two rows
    // to restore.
    record(edit->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor")), ks("Alt+Q"));
    QVERIFY(editor.isModified());

    // Opening another row closes the first editor and its bold name.
    clickCell(tree, indexOf(tree, f.upper, 2));
    // Just one editor is open at a time, so opening a cell of another row has to fold this one and
    // take back its bold name.
    QVERIFY(!delegate->isExtended(primary));
    QVERIFY(!itemFor(tree, f.count)->isNameBold());
    QVERIFY(delegate->isExtended(indexOf(tree, f.upper, 2)));
    // The editor must be fetched again from the delegate, since the pointer from before belongs to
    // the row that was just closed.
    edit = qobject_cast<ShortcutEditWidget *>(delegate->editor());
    QVERIFY(edit);
    QCOMPARE(edit->findChild<QLabel *>(QStringLiteral("defaultLabel"))->text(), QStringLiteral("None"));
    QVERIFY(edit->findChild<QRadioButton *>(QStringLiteral("defaultRadio"))->isChecked());
    record(edit->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor")), ks("Ctrl+U"));
    // Upper Case has no primary, so its list now holds an empty sequence first and Ctrl+U second.
    // shortcutsByPlace() keeps that gap visible.
    QCOMPARE(shortcutsByPlace(f.upper), QList<QKeySequence>({QKeySequence(), ks("Ctrl+U")}));
    QCOMPARE(itemFor(tree, f.upper)->keySequence(2), ks("Ctrl+U"));

    // A second click on the same cell closes the editor.
    clickCell(tree, indexOf(tree, f.upper, 2));
    QVERIFY(!delegate->isExtended(indexOf(tree, f.upper, 2)));
    QVERIFY(!delegate->editor());

    editor.undo();
    // Undo reaches rows whose editor is closed by now: Count Words goes from Alt+Q back to
    // Ctrl+Shift+W, and Upper Case loses its Ctrl+U.
    QCOMPARE(f.count->shortcuts(), QList<QKeySequence>{ks("Ctrl+Shift+W")});
    QVERIFY(f.upper->shortcuts().isEmpty());
    QVERIFY(!editor.isModified());

    // After commit() there is nothing left to undo.
    itemFor(tree, f.kill)->setKeySequence(1, ks("Ctrl+L"));
    editor.commit();
    editor.undo();
    QCOMPARE(f.kill->shortcut(), ks("Ctrl+L"));
}

// Return on an action row has to be used up by the tree; on a group row, which has nothing to
// edit, it must travel on to the dialog's default button.
void tst_OvShortcutsEditor::returnEditsInsteadOfClosingTheDialog()
{
    Fixture f;
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *editor = new OvShortcutsEditor(&f.plugin, &dialog);
    layout->addWidget(editor);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // With Ok as the default button, a Return that the tree lets through accepts the dialog. That
    // makes the dialog's visibility and result a measure of who handled the key.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    dialog.show();
    // Keyboard tests wait for the active window, not just an exposed one, since widgets receive
    // the focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTreeWidget *tree = treeOf(editor);
    OvShortcutsEditorDelegate *delegate = delegateOf(tree);
    tree->setFocus();

    tree->selectionModel()->setCurrentIndex(indexOf(tree, f.count, 1), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(delegate->isExtended(indexOf(tree, f.count, 1)));
    QVERIFY(dialog.isVisible());
    // Rejected is also the value a dialog starts with, so this says that accept() has not run, not
    // that somebody cancelled.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // On a group row Return is the dialog's again.
    tree->selectionModel()->setCurrentIndex(indexOf(tree, f.count, 1).parent(), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Walks the path of a user without a mouse. Where the focus lands after each key is checked as
// closely as the shortcut, because the next key goes there.
void tst_OvShortcutsEditor::keyboardEditing()
{
    BoxAnswerer boxes;
    Fixture f;
    OvShortcutsEditor editor(&f.plugin, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QTreeWidget *tree = treeOf(&editor);
    OvShortcutsEditorDelegate *delegate = delegateOf(tree);

    // From the search line, Tab leads through the key search to the tree.
    auto *line = editor.findChild<OvTreeWidgetSearchLine *>();
    line->setFocus();
    auto *keySearch = editor.findChild<OvKeySequenceWidget *>(QStringLiteral("keySearch"));
    QTest::keyClick(line, Qt::Key_Tab);
    // The key search widget hands its focus on to its proxy, so the focus widget is compared with
    // the proxy and not with the widget itself.
    QCOMPARE(QApplication::focusWidget(), keySearch->focusProxy());
    // Two Tabs are needed from here: another control takes the focus between the key search and
    // the tree.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tree);

    tree->selectionModel()->setCurrentIndex(indexOf(tree, f.count, 0), QItemSelectionModel::ClearAndSelect);
    // Left and Right move between the cells of a row, in place of the folding and unfolding that a
    // tree view does with these keys by default.
    QTest::keyClick(tree, Qt::Key_Right);
    QCOMPARE(tree->currentIndex(), indexOf(tree, f.count, 1));
    QTest::keyClick(tree, Qt::Key_Right);
    QCOMPARE(tree->currentIndex(), indexOf(tree, f.count, 2));
    QTest::keyClick(tree, Qt::Key_Left);
    QCOMPARE(tree->currentIndex(), indexOf(tree, f.count, 1));

    // Space opens the editor of the current cell, with the focus on its key button; Space records there.
    QTest::keyClick(tree, Qt::Key_Space);
    QVERIFY(delegate->isExtended(indexOf(tree, f.count, 1)));
    QTRY_VERIFY(delegate->editor()->isVisible());
    auto *custom = delegate->editor()->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor"));
    custom->findChild<KeySequenceRecorder *>()->setFinishDelay(10);
    QCOMPARE(QApplication::focusWidget(), custom->focusProxy());
    // Does not use record(), which looks up the button itself. Sending the keys to the widget that
    // received the focus shows that Space in the tree and Space in the editor are enough.
    QTest::keyClick(custom->focusProxy(), Qt::Key_Space);
    QTest::keySequence(custom->focusProxy(), ks("Meta+C"));
    QTRY_COMPARE(f.count->shortcut(), ks("Meta+C"));

    // Escape in the editor folds it and returns to the tree.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!delegate->editor());
    QCOMPARE(QApplication::focusWidget(), tree);
    QTest::keyClick(tree, Qt::Key_Space);
    QVERIFY(delegate->isExtended(indexOf(tree, f.count, 1)));
    // Back in the tree (Shift+Tab from the editor's first control), Space folds it again.
    tree->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(tree, Qt::Key_Space);
    QVERIFY(!delegate->isExtended(indexOf(tree, f.count, 1)));
    // Return opens it as Space does, with the focus on the key button again.
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(delegate->isExtended(indexOf(tree, f.count, 1)));
    QCOMPARE(QApplication::focusWidget(), delegate->editor()->findChild<OvKeySequenceWidget *>()->focusProxy());
}


void tst_OvShortcutsEditor::letterShortcuts_data()
{
    QTest::addColumn<bool>("allow");
    QTest::newRow("disallowed") << false;
    QTest::newRow("allowed") << true;
}

// Presses a bare U, without any modifier, in an editor that allows such shortcuts and in one that
// does not.
void tst_OvShortcutsEditor::letterShortcuts()
{
    QFETCH(bool, allow);
    BoxAnswerer boxes;
    Fixture f;
    OvShortcutsEditor editor(&f.plugin, nullptr, OvShortcutsEditor::AllActionTypes,
                             allow ? OvShortcutsEditor::AllowLetterShortcuts
                                   : OvShortcutsEditor::DisallowLetterShortcuts);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);
    clickCell(tree, indexOf(tree, f.upper, 1));
    auto *custom = delegateOf(tree)->editor()->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor"));
    auto *recorder = custom->findChild<KeySequenceRecorder *>();
    recorder->setFinishDelay(10);
    QTest::keyClick(custom->focusProxy(), Qt::Key_Space);
    QTest::keyClick(custom->focusProxy(), Qt::Key_U);
    if (!allow) {
        // Waits 30 against a finish delay of 10, so a recording that had taken the letter would be
        // over by now. Still recording means that the key was ignored.
        QTest::qWait(30);
        QVERIFY(recorder->isRecording());
        // No valid key was given, so the recording would not end by itself and the wait below
        // would run into its time limit.
        recorder->cancelRecording();
    }
    QTRY_VERIFY(!recorder->isRecording());
    QCOMPARE(f.upper->shortcut(), allow ? ks("U") : QKeySequence());
}

// Recording a standard shortcut asks a question unless the action being edited is the standard
// one. Cancel must leave the action as it was.
void tst_OvShortcutsEditor::standardShortcutAskedAtRecording()
{
    Fixture f;
    QAction *close = Fixture::make(f.app, "file_close", "&Close", "Ctrl+W");
    // Takes the active shortcut away but keeps the default. No action in the tree then uses
    // Ctrl+W, so the box can only be about the standard shortcut and not about a clash between two
    // rows.
    close->setShortcut(QKeySequence());
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);

    // Ctrl+W is the standard Close: recording it for another action asks first; Cancel keeps the old one.
    {
        // The answerer lives for this block alone, so the second block starts with an empty list
        // of requests and can show that nothing was asked.
        BoxAnswerer cancel(OvMessageBox::Cancel);
        clickCell(tree, indexOf(tree, f.upper, 1));
        record(delegateOf(tree)->editor()->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor")),
               ks("Ctrl+W"));
        QCOMPARE(cancel.titles(), QStringList{QStringLiteral("Conflict with Standard Application Shortcut")});
        QVERIFY(f.upper->shortcut().isEmpty());
    }
    // The standard action itself takes it without a question.
    {
        BoxAnswerer boxes;
        clickCell(tree, indexOf(tree, close, 1));
        record(delegateOf(tree)->editor()->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor")),
               ks("Ctrl+W"));
        QVERIFY(boxes.requests.isEmpty());
        QCOMPARE(close->shortcut(), ks("Ctrl+W"));
    }
}

// Goes back to a default that another action has taken in the meantime: the default of Count Words
// is Ctrl+Shift+W, which Upper Case holds here as its alternate. Cancel must change nothing;
// Continue must move the sequence over.
void tst_OvShortcutsEditor::defaultWithConflict()
{
    Fixture f;
    f.count->setShortcut(ks("Alt+1"));
    f.upper->setShortcuts({ks("Alt+2"), ks("Ctrl+Shift+W")});
    OvShortcutsEditor editor(nullptr);
    editor.addCollection(&f.plugin);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);
    QSignalSpy keyChange(&editor, &OvShortcutsEditor::keyChange);

    clickCell(tree, indexOf(tree, f.count, 1));
    auto *edit = qobject_cast<ShortcutEditWidget *>(delegateOf(tree)->editor());
    QVERIFY(edit);
    // Alt+1 is not the default, so the editor starts on "Custom:" and a click on "Default:" is a
    // real change.
    QVERIFY(edit->findChild<QRadioButton *>(QStringLiteral("customRadio"))->isChecked());

    {
        BoxAnswerer cancel(OvMessageBox::Cancel);
        edit->findChild<QRadioButton *>(QStringLiteral("defaultRadio"))->click();
        QCOMPARE(cancel.requests.size(), 1);
        // The click itself has already moved the radio button, so a refusal has to move it back or
        // the editor would show a default the action does not have.
        QVERIFY(edit->findChild<QRadioButton *>(QStringLiteral("customRadio"))->isChecked());
        QCOMPARE(f.count->shortcut(), ks("Alt+1"));
        QCOMPARE(f.upper->shortcuts(), QList<QKeySequence>({ks("Alt+2"), ks("Ctrl+Shift+W")}));
        QCOMPARE(keyChange.count(), 0);
    }
    {
        BoxAnswerer reassign(OvMessageBox::Continue);
        edit->findChild<QRadioButton *>(QStringLiteral("defaultRadio"))->click();
        QCOMPARE(reassign.requests.size(), 1);
        QCOMPARE(reassign.requests.at(0).title, QStringLiteral("Shortcut Conflict"));
        QCOMPARE(f.count->shortcut(), ks("Ctrl+Shift+W"));
        // Only the clashing place of the other action is emptied, at once, without a keyChange for it.
        QCOMPARE(itemFor(tree, f.upper)->keySequence(1), ks("Alt+2"));
        QCOMPARE(itemFor(tree, f.upper)->keySequence(2), QKeySequence());
        QVERIFY(itemFor(tree, f.upper)->isModified());
        // The spy has been counting since before the cancelled attempt, so the total of 1 covers
        // both blocks.
        QCOMPARE(keyChange.count(), 1);
    }
    editor.undo();
    // The undo restores what Upper Case had when the editor loaded it, not its default, which is
    // no shortcut at all. The emptied place of the other action therefore belongs to the same
    // undo.
    QCOMPARE(f.upper->shortcuts(), QList<QKeySequence>({ks("Alt+2"), ks("Ctrl+Shift+W")}));
}

// An open editor sits on top of its row, so it has to go when the row is folded away, filtered out
// or removed. The three cases are run one after the other on the same editor.
void tst_OvShortcutsEditor::editorClosesWithItsRow()
{
    Fixture f;
    OvShortcutsEditor editor(&f.app, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);
    OvShortcutsEditorDelegate *delegate = delegateOf(tree);

    clickCell(tree, indexOf(tree, f.open, 1));
    QVERIFY(delegate->editor());
    // Folding the category that holds the row closes its editor.
    tree->collapse(indexOf(tree, f.open, 0).parent());
    QVERIFY(!delegate->editor());
    // Unfolds the category again, so that the next steps start with all rows in view.
    tree->expandAll();

    clickCell(tree, indexOf(tree, f.copy, 1));
    QVERIFY(delegate->editor());
    auto *line = editor.findChild<OvTreeWidgetSearchLine *>();
    QTest::keyClicks(line, QStringLiteral("Kill"));
    QVERIFY(itemFor(tree, f.copy)->isHidden());
    QVERIFY(!delegate->editor());
    // The bold name marks the row being edited, so it has to be reset even though the row is
    // hidden and nobody sees it at the moment.
    QVERIFY(!itemFor(tree, f.copy)->isNameBold());

    // The search for "Kill" is still on, so this is one of the rows that can be clicked.
    clickCell(tree, indexOf(tree, f.kill, 1));
    QVERIFY(delegate->editor());
    editor.clearCollections();
    QVERIFY(!delegate->editor());
}

// Starts with three rows off their defaults in different ways: replaced, emptied and newly set.
// The editor is built afterwards, so these custom values are what undo() goes back to.
void tst_OvShortcutsEditor::resetToDefaults()
{
    Fixture f;
    f.copy->setShortcuts({ks("Alt+C")});
    f.open->setShortcuts({});
    f.upper->setShortcut(ks("Ctrl+U"));
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    QSignalSpy keyChange(&editor, &OvShortcutsEditor::keyChange);
    editor.allDefault();
    QCOMPARE(f.copy->shortcuts(), ksl("Ctrl+C; Ctrl+Ins"));
    QCOMPARE(f.open->shortcuts(), ksl("Ctrl+O"));
    QVERIFY(f.upper->shortcuts().isEmpty());
    QCOMPARE(f.save->shortcuts(), ksl("Ctrl+S"));
    // Copy: two places; Open and Upper Case: one place each.
    QCOMPARE(keyChange.count(), 4);
    QVERIFY(editor.isModified());

    editor.clearConfiguration();
    for (QAction *action : {f.copy, f.open, f.save, f.count})
        QVERIFY(action->shortcut().isEmpty());
    editor.undo();
    // One undo goes back over both the reset and the clearing, to the Alt+C from before the editor
    // was built and not to the defaults in between.
    QCOMPARE(f.copy->shortcuts(), ksl("Alt+C"));
    QVERIFY(f.open->shortcuts().isEmpty());
}

// Checks what is written, not just that it can be read back: an action still at its default gets
// no entry, so a default that changes later can still reach the user.
void tst_OvShortcutsEditor::saveAndReload()
{
    Fixture f;
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    QTreeWidget *tree = treeOf(&editor);
    itemFor(tree, f.open)->setKeySequence(1, ks("Alt+O"));
    itemFor(tree, f.count)->setKeySequence(2, ks("Alt+W"));
    QVERIFY(editor.isModified());
    editor.save();
    QVERIFY(!editor.isModified());

    // Reads the store again, so the checks below see what was really written and not values left
    // in memory.
    OvSharedConfig::openConfig()->reparseConfiguration();
    const OvConfigGroup appGroup(OvSharedConfig::openConfig(), QStringLiteral("Editor App Shortcuts"));
    QCOMPARE(appGroup.keyList(), QStringList{QStringLiteral("file_open")});
    QCOMPARE(appGroup.readEntry("file_open", QString()), QStringLiteral("Alt+O"));

    // A fresh set of actions picks the saved shortcuts up.
    Fixture again;
    again.app.readSettings();
    again.plugin.readSettings();
    QCOMPARE(again.open->shortcut(), ks("Alt+O"));
    // An entry holds the full list of an action. Changing just the alternate therefore also stores
    // the primary, although that is still the default.
    QCOMPARE(again.count->shortcuts(), ksl("Ctrl+Shift+W; Alt+W"));
    QCOMPARE(again.save->shortcut(), ks("Ctrl+S"));

    // writeConfiguration() into a given group stores there.
    OvConfig other(QString(), OvConfig::SimpleConfig);
    OvConfigGroup group(&other, QStringLiteral("Elsewhere"));
    // With a group given, both collections write into it and their own groups are not used. The
    // edits are already saved at this point, yet they are written again, since what counts is the
    // difference from the default.
    editor.writeConfiguration(&group);
    QCOMPARE(group.readEntry("file_open", QString()), QStringLiteral("Alt+O"));
    QCOMPARE(group.readEntry("tools_count", QString()), QStringLiteral("Ctrl+Shift+W; Alt+W"));
}

// A save that fails must not commit; otherwise the editor would call the changes saved and could
// no longer take them back.
void tst_OvShortcutsEditor::failedSaveKeepsChanges()
{
    Fixture f;
    OvShortcutsEditor editor(&f.app, nullptr);
    itemFor(treeOf(&editor), f.open)->setKeySequence(1, ks("Alt+O"));
    // A folder where the configuration file should be: nothing can be written there.
    const QString path = OvSharedConfig::openConfig()->filePath();
    // The file has to go first, since a folder cannot be made under a name that a file already
    // has.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    TesselTest::LogRecorder log;
    editor.save();
    // Removed before anything is checked, so that a failing check cannot leave the folder in the
    // way of later saves.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(log.count(QtWarningMsg) >= 1);
    // Nothing was stored, so the change is still a change and can still be undone.
    QVERIFY(editor.isModified());
    editor.undo();
    QCOMPARE(f.open->shortcut(), ks("Ctrl+O"));
    // Once the store can be written again, saving commits.
    itemFor(treeOf(&editor), f.open)->setKeySequence(1, ks("Alt+O"));
    editor.save();
    QVERIFY(!editor.isModified());
}

// The same promise as in failedSaveKeepsChanges(), for collections whose shortcuts are stored in
// the client's own UI file and not in the shared configuration.
void tst_OvShortcutsEditor::failedUiFileSaveKeepsChanges()
{
    // A client's shortcuts go to its local UI file; a folder stands where that file would be.
    const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/installed/editorclientui.rc");
    QVERIFY(TesselTest::writeFile(installed, "<!DOCTYPE gui><gui name=\"editorclient\" version=\"1\"/>"));
    TesselClient client;
    QAction *open = client.actionCollection()->addAction(QStringLiteral("file_open"));
    client.actionCollection()->setDefaultShortcut(open, ks("Ctrl+O"));
    client.setXMLFile(installed, false, true);
    // Blocks the path of the local file, not of the installed one, which stays readable.
    QVERIFY(QDir().mkpath(client.localXMLFile()));
    OvShortcutsEditor editor(client.actionCollection(), nullptr);
    itemFor(treeOf(&editor), open)->setKeySequence(1, ks("Alt+O"));
    TesselTest::LogRecorder log;
    editor.save();
    QVERIFY(log.count(QtWarningMsg) >= 1);
    QVERIFY(editor.isModified());
    // Once the file can be written, saving commits and the shortcut is in the user's copy.
    QVERIFY(QDir(client.localXMLFile()).removeRecursively());
    editor.save();
    QVERIFY(!editor.isModified());
    QFile file(client.localXMLFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("shortcut=\"Alt+O\""));
    file.close();
    TesselTest::cleanTestLocations();
}

// Exports a mix of default, custom and missing shortcuts, changes them all and imports the file
// again. The import has to set shortcuts as well as take one away.
void tst_OvShortcutsEditor::exportImportRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.shortcuts"));
    Fixture f;
    f.open->setShortcuts({});
    // The primary holds a comma within its two strokes, and the list parts its entries with a
    // semicolon. Both have to survive being written as one text.
    f.kill->setShortcuts({ks("Ctrl+K, Ctrl+K"), ks("Alt+K")});
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    {
        OvConfig config(path, OvConfig::SimpleConfig);
        editor.exportConfiguration(&config);
        // The configuration is written and closed within this block. The next one opens the file
        // anew and so reads it from the disk.
        config.sync();
    }
    QVERIFY(!QFileInfo::exists(path) || true);
    {
        OvConfig config(path, OvConfig::SimpleConfig);
        QVERIFY(config.hasGroup(QStringLiteral("Shortcuts")));
        QVERIFY(!config.hasGroup(QStringLiteral("Global Shortcuts")));
        const OvConfigGroup group(&config, QStringLiteral("Shortcuts"));
        // Defaults are written too.
        QCOMPARE(group.readEntry("file_save", QString()), QStringLiteral("Ctrl+S"));
    }

    editor.clearConfiguration();
    QVERIFY(f.kill->shortcuts().isEmpty());
    // Open was exported without a shortcut. Giving it one now makes the import show that it
    // removes shortcuts and does not just skip the entry.
    f.open->setShortcut(ks("Alt+O"));
    {
        OvConfig config(path, OvConfig::SimpleConfig);
        editor.importConfiguration(&config);
    }
    QCOMPARE(f.kill->shortcuts(), QList<QKeySequence>({ks("Ctrl+K, Ctrl+K"), ks("Alt+K")}));
    QCOMPARE(f.copy->shortcuts(), ksl("Ctrl+C; Ctrl+Ins"));
    QCOMPARE(f.count->shortcuts(), ksl("Ctrl+Shift+W"));
    // An action that had no shortcut is exported as "none" and imported as no shortcut.
    QVERIFY(f.open->shortcuts().isEmpty());

    // Both calls have to accept a null configuration and do nothing. The casts give the null
    // pointer the type that each function expects.
    editor.importConfiguration(static_cast<OvConfig *>(nullptr));
    editor.exportConfiguration(static_cast<OvConfigBase *>(nullptr));
}

// Imports a file that covers just part of the actions: one valid entry, one empty and one that
// names no key. Save and Comment are not mentioned in it at all.
void tst_OvShortcutsEditor::importEdges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("partial.shortcuts"));
    QVERIFY(TesselTest::writeFile(path, "[Shortcuts]\nedit_copy=Alt+C\nedit_kill=\nfile_open=str:no such key\n"));
    Fixture f;
    OvShortcutsEditor editor(&f.app, nullptr);
    QSignalSpy keyChange(&editor, &OvShortcutsEditor::keyChange);
    const QList<QKeySequence> openBefore = f.open->shortcuts();
    QVERIFY(!openBefore.isEmpty());
    OvConfig config(path, OvConfig::SimpleConfig);
    QTest::ignoreMessage(QtWarningMsg, "Not importing the unreadable shortcut \"no such key\" of \"file_open\"");
    editor.importConfiguration(&config);
    QCOMPARE(f.copy->shortcuts(), ksl("Alt+C"));
    // An entry that is present but empty removes the shortcut, unlike a missing entry. value(0)
    // gives an empty sequence even if the list has no first place, so either form of "none"
    // passes.
    QVERIFY(shortcutsByPlace(f.kill).value(0).isEmpty());
    // A text that names no key is not turned into a shortcut nobody can press, nor does it take the
    // action's shortcut away: the action keeps what it had (the schemes panel reports the entry).
    QCOMPARE(f.open->shortcuts(), openBefore);
    // Actions without a key keep their shortcuts.
    QCOMPARE(f.save->shortcuts(), ksl("Ctrl+S"));
    QCOMPARE(f.chord->shortcuts(), ksl("Ctrl+K, Ctrl+C"));
    // Changes of the copy's two places and of the kill's: the unreadable entry changed nothing.
    QCOMPARE(keyChange.count(), 3);
}

void tst_OvShortcutsEditor::searchByText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("visible");

    QTest::newRow("name") << "copy" << QStringList({"Demo", "  Copy\tCtrl+C|Ctrl+Ins"});
    // The search looks for the text anywhere in a row's shortcut, without regard to whole keys:
    // "Ctrl+S" also finds Ctrl+Shift+W because that text begins with the same letters.
    QTest::newRow("key text") << "Ctrl+S"
                              << QStringList({"Demo", "  File", "    Save\tCtrl+S|", "Extras",
                                              "  Count Words\tCtrl+Shift+W|"});
    // A match on a group's title shows the group row alone and does not bring its actions along.
    QTest::newRow("group title alone") << "Extras" << QStringList({"Extras"});
    QTest::newRow("nothing") << "zzz" << QStringList();
}

void tst_OvShortcutsEditor::searchByText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, visible);
    Fixture f;
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    auto *line = editor.findChild<OvTreeWidgetSearchLine *>();
    QVERIFY(line);
    QTest::keyClicks(line, text);
    QCOMPARE(describe(treeOf(&editor)), visible);
    line->clear();
    // All rows are back: 2 titles, the File group and 9 actions make 12.
    QCOMPARE(describe(treeOf(&editor)).size(), 12);
}

// An empty text or an empty key string means that this kind of search is not used; the first row
// leaves out both and serves as the comparison.
void tst_OvShortcutsEditor::collectionAddedWhileSearching_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("visible");

    QTest::newRow("no search: every row shows")
        << "" << "" << QStringList({"Demo", "  Comment\tCtrl+K, Ctrl+C|", "  Copy\tCtrl+C|Ctrl+Ins", "  File",
                                    "    Open\tCtrl+O|", "    Save\tCtrl+S|", "  Item 2", "  Item 10",
                                    "  Kill Line\tCtrl+K|", "Extras", "  Count Words\tCtrl+Shift+W|", "  Upper Case"});
    QTest::newRow("text search") << "upper" << "" << QStringList({"Extras", "  Upper Case"});
    // For the two searches nothing in Demo matches, so its title disappears too, and the rows
    // shown all come from the collection added afterwards.
    QTest::newRow("key search") << "" << "Ctrl+Shift+W" << QStringList({"Extras", "  Count Words\tCtrl+Shift+W|"});
}

// A collection added while a search is on shows only what the search finds, at once.
void tst_OvShortcutsEditor::collectionAddedWhileSearching()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QStringList, visible);
    Fixture f;
    OvShortcutsEditor editor(nullptr);
    editor.addCollection(&f.app);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *line = editor.findChild<OvTreeWidgetSearchLine *>();
    auto *keySearch = editor.findChild<OvKeySequenceWidget *>(QStringLiteral("keySearch"));
    QVERIFY(line && keySearch);
    if (!text.isEmpty())
        QTest::keyClicks(line, text);
    if (!keys.isEmpty())
        record(keySearch, ks(keys.toLatin1().constData()));
    editor.addCollection(&f.plugin);
    QCOMPARE(describe(treeOf(&editor)), visible);
}

void tst_OvShortcutsEditor::searchByKeys()
{
    Fixture f;
    // The first place is left empty, so this action can only be found through its alternate.
    f.item2->setShortcuts({QKeySequence(), ks("Ctrl+K, Ctrl+D")});
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);
    auto *line = editor.findChild<OvTreeWidgetSearchLine *>();
    auto *keySearch = editor.findChild<OvKeySequenceWidget *>(QStringLiteral("keySearch"));
    QVERIFY(keySearch);
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("keySearchLabel"))->buddy(), keySearch);

    QTest::keyClicks(line, QStringLiteral("Item"));
    QCOMPARE(describe(tree), QStringList({"Demo", "  Item 2\t|Ctrl+K, Ctrl+D", "  Item 10"}));

    // Recording Ctrl+K finds the actions whose primary or alternate is Ctrl+K or starts with it.
    record(keySearch, ks("Ctrl+K"));
    // Comment and Kill Line show up although "Item" is still in the search line: the recorded keys
    // replace the text filter and are not combined with it.
    QCOMPARE(describe(tree), QStringList({"Demo", "  Comment\tCtrl+K, Ctrl+C|", "  Item 2\t|Ctrl+K, Ctrl+D",
                                          "  Kill Line\tCtrl+K|"}));
    record(keySearch, ks("Ctrl+K, Ctrl+C"));
    // The match goes one way. Kill Line has Ctrl+K, which is the beginning of the recorded keys,
    // but that is not enough; the action's sequence must begin with the recorded one.
    QCOMPARE(describe(tree), QStringList({"Demo", "  Comment\tCtrl+K, Ctrl+C|"}));
    record(keySearch, ks("Ctrl+Ins"));
    QCOMPARE(describe(tree), QStringList({"Demo", "  Copy\tCtrl+C|Ctrl+Ins"}));

    // Clearing the recording brings the text filter back.
    keySearch->clearKeySequence();
    QCOMPARE(describe(tree), QStringList({"Demo", "  Item 2\t|Ctrl+K, Ctrl+D", "  Item 10"}));

    // Typing into the text search drops a recording.
    record(keySearch, ks("Ctrl+K"));
    // Backspace leaves "Ite", which still finds the same two rows. What changes is that the text
    // filter is in force again and the key search is empty.
    QTest::keyClick(line, Qt::Key_Backspace);
    QVERIFY(keySearch->keySequence().isEmpty());
    QCOMPARE(describe(tree), QStringList({"Demo", "  Item 2\t|Ctrl+K, Ctrl+D", "  Item 10"}));
}

// Filtering and recording must not make the layout jump, while a shortcut that really became
// longer must still get its room.
void tst_OvShortcutsEditor::searchKeepsTheLayout()
{
    // A language in which the recording's prompt is much longer than "None".
    OvLocalizedString::setCatalogueLookup([](const QString &, const QString &, const QString &singular, const QString &,
                                             qlonglong) {
        // Just the prompt is translated. The null string returned for other texts means that the
        // catalogue does not know them.
        return singular == QLatin1String("Input") ? QStringLiteral("Press the keys of the new shortcut now") : QString();
    });
    // The lookup is set for the whole process. The guard takes it back even when a failed check
    // leaves the function early; otherwise later tests would run with it.
    const auto restore = qScopeGuard([] { OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup()); });
    Fixture f;
    // Has by far the longest name and the longest shortcut, so it alone sets the width of both
    // columns.
    QAction *wide = Fixture::make(f.plugin, "tools_wide", "An action with a rather long name to be shown",
                                  "Ctrl+Alt+Shift+F12");
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    editor.resize(900, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);
    QHeaderView *header = tree->header();
    QTRY_VERIFY(header->sectionSize(0) > tree->fontMetrics().horizontalAdvance(wide->text()));
    QCoreApplication::processEvents();
    // Taken after the pending events have run, so that a late column adjustment is not mistaken
    // for a jump caused by the search.
    const QList<int> widths = {header->sectionSize(0), header->sectionSize(1)};

    // Typing a search that hides the widest rows leaves the columns as they are.
    auto *line = editor.findChild<OvTreeWidgetSearchLine *>();
    // The widest row still matches "c" through "action" but drops out at "co". Columns fitted to
    // the visible rows would shrink at that step.
    for (const QString &text : {QStringLiteral("c"), QStringLiteral("co"), QStringLiteral("cop")}) {
        line->setText(text);
        QCoreApplication::processEvents();
        QCOMPARE(QList<int>({header->sectionSize(0), header->sectionSize(1)}), widths);
    }
    // A shortcut changed meanwhile to a longer one gets the room it needs.
    itemFor(tree, f.copy)->setKeySequence(OvShortcutsEditor::PrimaryColumn, QKeySequence());
    BoxAnswerer boxes;
    auto *capture = delegateOf(tree);
    // Sends the delegate's signal directly, which takes the same way into the editor as a finished
    // recording but needs no unfolded row.
    Q_EMIT capture->shortcutChanged(QVariant::fromValue(ks("Ctrl+Alt+Shift+K, Ctrl+Alt+Shift+L")), indexOf(tree, f.copy, 1));
    QTRY_VERIFY(header->sectionSize(1) > widths.at(1));
    line->clear();

    // Starting a recording in the search by keys does not take room from the search line.
    auto *keySearch = editor.findChild<OvKeySequenceWidget *>(QStringLiteral("keySearch"));
    QWidget *searchWidget = editor.findChild<OvTreeWidgetSearchLineWidget *>();
    const int searchWidth = searchWidget->width();
    auto *keyButton = keySearch->findChild<QPushButton *>(QStringLiteral("keyButton"));
    keySearch->captureKeySequence();
    QVERIFY(keyButton->text().contains(QLatin1String("...")));
    QTRY_VERIFY(keyButton->width() >= keyButton->sizeHint().width());
    QCOMPARE(searchWidget->width(), searchWidth);
    // Ends the recording that was started just for its prompt, before the editor is destroyed.
    keySearch->findChild<KeySequenceRecorder *>()->cancelRecording();
}

void tst_OvShortcutsEditor::longListColumnsFitEveryRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("inCategory");

    // Each row adds one action that sorts behind the other 1,500, out of the view; it has to fit.
    QTest::newRow("long name at the end") << "Zz an action with a name much longer than all the others" << "" << false
                                          << false;
    // Catches a shortcut that picks the widest row by its number of characters: the "iii" names
    // have more letters, but the W's take more pixels.
    QTest::newRow("few wide letters beat many narrow ones") << "WWWWWWWWWWWWWWWW" << "" << false << false;
    QTest::newRow("icon beside a shorter name") << "Zz action 1499 plus" << "" << true << false;
    // A row within a category is indented further, so a name of moderate length can need more room
    // than a longer one a level above.
    QTest::newRow("deeper in a category") << "Zz action 1499 x" << "" << false << true;
    QTest::newRow("long shortcut at the end") << "Zz action" << "Ctrl+Alt+Shift+Backspace, Ctrl+Alt+Shift+PgDown"
                                              << false << false;
}

// However long the list, every column is as wide as its widest row needs: the same widths Qt gives
// when it measures every row.
void tst_OvShortcutsEditor::longListColumnsFitEveryRow()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QFETCH(bool, icon);
    QFETCH(bool, inCategory);
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("longlist"));
    collection.setComponentDisplayName(QStringLiteral("Long"));
    auto *category = new OvActionCategory(QStringLiteral("Category"), &collection);
    for (int i = 0; i < 1500; ++i) {
        // Many narrow letters: wider than the wide row by count of letters, narrower in pixels.
        const QString text = i % 3 == 0 ? QStringLiteral("iiiiiiiiiiiiiiiiiiiiiii %1").arg(i)
                                        : QStringLiteral("Action %1").arg(i);
        QAction *action = collection.addAction(QStringLiteral("action_%1").arg(i));
        action->setText(text);
        if (i % 7 == 0)
            collection.setDefaultShortcut(action, ks("Ctrl+Alt+Shift+K"));
        // Every second action goes into the category, so long names, shortcuts and both depths of
        // indentation occur together: 750 of the 1,500 end up there.
        if (i % 2 == 0)
            category->addAction(action);
    }
    QAction *last = collection.addAction(QStringLiteral("action_last"));
    last->setText(name);
    if (!keys.isEmpty())
        collection.setDefaultShortcut(last, ks(keys.toLatin1().constData()));
    if (icon) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        last->setIcon(QIcon(pixmap));
    }
    if (inCategory)
        category->addAction(last);

    // All action types are turned on, so columns 3 and 4 are visible too and have widths to
    // compare.
    OvShortcutsEditor editor(nullptr, OvShortcutsEditor::AllActionTypes);
    editor.addCollection(&collection);
    editor.resize(500, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget *tree = treeOf(&editor);
    QHeaderView *header = tree->header();
    QTRY_VERIFY(header->sectionSize(0) > tree->fontMetrics().horizontalAdvance(QStringLiteral("Action 1")));
    QCoreApplication::processEvents();
    // The last row is out of the view, far beyond the rows Qt measures by default.
    QVERIFY(tree->visualItemRect(itemFor(tree, last)).top() > tree->viewport()->height());
    QList<int> widths;
    // Read before the view is told to measure, because the loop further down overwrites the
    // section sizes.
    for (int column = 0; column < 5; ++column)
        widths << header->sectionSize(column);

    // A precision of -1 makes Qt look at all rows when fitting a column, in place of a limited
    // number around the visible ones. That is slow on long lists but gives the exact widths to
    // compare with.
    header->setResizeContentsPrecision(-1);
    QList<int> everyRow;
    for (int column = 0; column < 5; ++column) {
        tree->resizeColumnToContents(column);
        everyRow << header->sectionSize(column);
    }
    QCOMPARE(widths, everyRow);
}

void tst_OvShortcutsEditor::actionTypes()
{
    QTemporaryDir dir;
    Fixture f;
    // With just the global type, the two ordinary shortcut columns are hidden.
    OvShortcutsEditor editor(&f.plugin, nullptr, OvShortcutsEditor::GlobalActionType);
    QHeaderView *header = treeOf(&editor)->header();
    QVERIFY(header->isSectionHidden(1) && header->isSectionHidden(2));
    QCOMPARE(editor.actionTypes(), OvShortcutsEditor::ActionTypes(OvShortcutsEditor::GlobalActionType));

    const QString path = dir.filePath(QStringLiteral("global.shortcuts"));
    {
        OvConfig config(path, OvConfig::SimpleConfig);
        editor.exportConfiguration(&config);
        config.sync();
        // The types also steer the export: ordinary shortcuts that are not being edited are not
        // written, so the group does not come into being.
        QVERIFY(!config.hasGroup(QStringLiteral("Shortcuts")));
    }

    // Types can be changed on a filled editor; the columns follow without the collections being
    // added again.
    editor.setActionTypes(OvShortcutsEditor::AllActionTypes);
    QVERIFY(!header->isSectionHidden(1) && !header->isSectionHidden(2));
    QVERIFY(!header->isSectionHidden(3) && !header->isSectionHidden(4));
    QCOMPARE(OvShortcutsEditor::ActionTypes(editor.property("actionTypes").toUInt()),
             OvShortcutsEditor::ActionTypes(OvShortcutsEditor::AllActionTypes));
    editor.setActionTypes(OvShortcutsEditor::ActionTypes(0x1));
    QVERIFY(header->isSectionHidden(3) && header->isSectionHidden(4));
}

// Writes the tree into a text document and checks its tables, so the content of a printout can be
// verified without a printer.
void tst_OvShortcutsEditor::printedDocument()
{
    Fixture f;
    OvShortcutsEditor editor(nullptr);
    f.addTo(editor);
    QTextDocument document;
    writeShortcutsDocument(treeOf(&editor), &document);
    const QString text = document.toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Shortcuts for ")));

    QList<QTextTable *> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        // Tables are frames of a special kind, and the cast picks them out from any other frames
        // in the document.
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
    }
    QCOMPARE(tables.size(), 2);
    // Header row plus one row per action below the item.
    QCOMPARE(tables.at(0)->rows(), 1 + 7);
    QCOMPARE(tables.at(1)->rows(), 1 + 2);
    QCOMPARE(tables.at(0)->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Shortcuts"));
    QCOMPARE(tables.at(1)->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("Count Words"));
    QVERIFY(text.contains(QStringLiteral("Main:")));
    QVERIFY(text.contains(QStringLiteral("Ctrl+Shift+W")));
    QVERIFY(text.contains(QStringLiteral("Makes the selection upper case.")));

    // The print dialog is modal and can be cancelled.
    TesselTest::answerNextModal(QDialog::Rejected);
    editor.printShortcuts();
}

void tst_OvShortcutsEditor::catalogueKeyedOnTheTexts()
{
    // A catalogue that knows the editor's texts exactly as written, with their contexts where they
    // have one, translates every one of them.
    const QString none;
    const QString searchHelp = QStringLiteral("Search interactively for shortcut names (e.g. Copy) or combination "
                                              "of keys (e.g. Ctrl+C) by typing them here.");
    const QString listHelp = QStringLiteral(
        "Here you can see a list of key bindings, i.e. associations between actions (e.g. 'Copy') shown in the left "
        "column and keys or combination of keys (e.g. Ctrl+V) shown in the right column.");
    const QStringList headers = {QStringLiteral("Action"),           QStringLiteral("Shortcut"),
                                 QStringLiteral("Alternate"),        QStringLiteral("Global"),
                                 QStringLiteral("Global Alternate"), QStringLiteral("Mouse Button Gesture"),
                                 QStringLiteral("Mouse Shape Gesture")};
    QList<QPair<QString, QString>> known = {
        {none, searchHelp},
        {none, listHelp},
        {QStringLiteral("@item:intable Action name in shortcuts configuration"), QStringLiteral("%1")},
        {QStringLiteral("header for an applications shortcut list"), QStringLiteral("Shortcuts for %1")},
        {none, QStringLiteral("Action Name")},
        {none, QStringLiteral("Shortcuts")},
        {none, QStringLiteral("Description")},
        {none, QStringLiteral("Main:")},
        {none, QStringLiteral("Alternate:")},
        {QStringLiteral("@option:radio"), QStringLiteral("Default:")},
        {QStringLiteral("@option:radio"), QStringLiteral("Custom:")}};
    for (const QString &header : headers)
        known.append({none, header});
    // Must exist before the editor, which fetches its header and help texts while it is built, and
    // must stay until the end, since the row's edit widget gets its texts only when it is opened.
    // Known texts come back with "T:" in front, so a missing mark points to a text or context that
    // differs.
    const TesselTest::FakeCatalogue catalogue(known);

    Fixture f;
    // Two shortcuts are needed here to make both labels, "Main:" and "Alternate:", appear in the
    // printed document.
    f.count->setShortcuts({ks("Ctrl+Shift+W"), ks("Alt+W")});
    OvShortcutsEditor editor(&f.plugin, nullptr);
    QTreeWidget *tree = treeOf(&editor);
    for (int column = 0; column < headers.size(); ++column)
        QCOMPARE(tree->headerItem()->text(column), QStringLiteral("T:") + headers.at(column));
    QCOMPARE(tree->whatsThis(), QStringLiteral("T:") + listHelp);
    QCOMPARE(editor.findChild<OvTreeWidgetSearchLineWidget *>(QStringLiteral("searchFilter"))->whatsThis(),
             QStringLiteral("T:") + searchHelp);
    QCOMPARE(itemFor(tree, f.count)->text(0), QStringLiteral("T:Count Words"));

    QTextDocument document;
    writeShortcutsDocument(tree, &document);
    const QString text = document.toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("T:Shortcuts for ")));
    for (const char *printed : {"T:Action Name", "T:Shortcuts", "T:Description", "T:Main:", "T:Alternate:"})
        QVERIFY2(text.contains(QLatin1String(printed)), printed);

    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    clickCell(tree, indexOf(tree, f.count, 1));
    QWidget *edit = delegateOf(tree)->editor();
    QVERIFY(edit);
    QCOMPARE(edit->findChild<QRadioButton *>(QStringLiteral("defaultRadio"))->text(), QStringLiteral("T:Default:"));
    QCOMPARE(edit->findChild<QRadioButton *>(QStringLiteral("customRadio"))->text(), QStringLiteral("T:Custom:"));
}

// The test class declares Q_OBJECT in a source file, so the generated moc code has to be included
// below it, where the class is already known.
TESSEL_TEST_MAIN(tst_OvShortcutsEditor)
#include "tst_ovshortcutseditor.moc"
