/*
 * Drives a real shortcuts editor against a live demo window in two test slots. One compares the
 * editor's rows with the actions of the window's clients; the other records a conflicting shortcut
 * by keyboard, saves it, rebuilds the window and resets to defaults. Both gather collections with
 * collectionsOf() and find rows with rowOf(). Heap widgets are listed in m_widgets, so cleanup()
 * can delete them and wipe stored settings even when a failed check leaves a slot early.
 */
#include "tesseltest.h"

#include "demowindow.h"
#include "ovshortcutseditordelegate_p.h"
#include "ovshortcutseditoritem_p.h"

#include "keysequencerecorder_p.h"
#include <OvActionCollection>
#include <OvKeySequenceWidget>
#include <OvSharedConfig>
#include <OvShortcutsEditor>
#include <TesselClient>
#include <TesselFactory>

#include <QAction>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using OrvanPrivate::KeySequenceRecorder;

using namespace OrvanPrivate;

namespace {

// PortableText keeps strings such as "Ctrl+S" independent of the locale's translated key names.
QKeySequence ks(const char *text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

// A snapshot of the factory's clients at the time of the call, so the tests enable the plug-ins
// first. The pointers are borrowed.
QList<OvActionCollection *> collectionsOf(DemoWindow *window)
{
    QList<OvActionCollection *> collections;
    const QList<TesselClient *> clients = window->factory()->clients();
    for (TesselClient *client : clients)
        collections << client->actionCollection();
    return collections;
}

// The row of the action named @p name, with its tree index in @p column.
QModelIndex rowOf(QTreeWidget *tree, const QString &name, int column)
{
    QAbstractItemModel *model = tree->model();
    // Depth-first search, parent before children; the first match wins. It is a std::function
    // captured by reference because a lambda held in an auto variable could not call itself by
    // name.
    std::function<QModelIndex(const QModelIndex &)> find = [&](const QModelIndex &parent) -> QModelIndex {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            auto *item = static_cast<QTreeWidgetItem *>(index.internalPointer());
            // The type test must come before the cast, since only ActionItem rows are
            // OvShortcutsEditorItem objects.
            if (item->type() == ActionItem && static_cast<OvShortcutsEditorItem *>(item)->identifier() == name)
                return model->index(row, column, parent);
            const QModelIndex found = find(index);
            if (found.isValid())
                return found;
        }
        return QModelIndex();
    };
    return find(QModelIndex());
}

} // namespace

// The shortcuts editor over the demo window's collections, the application's and both plug-ins',
// used with the keyboard as a user would.
class DemoShortcutsEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<QAction *>(); }
    void cleanup();
    void listsEveryClient();
    void editConflictSaveAndRestart();

private:
    // QPointer entries turn null when a test deletes a widget itself, so cleanup() never deletes
    // it twice.
    QList<QPointer<QWidget>> m_widgets;
};

void DemoShortcutsEditorTest::cleanup()
{
    for (const QPointer<QWidget> &widget : qAsConst(m_widgets))
        delete widget.data();
    m_widgets.clear();
    // The handler set by editConflictSaveAndRestart() refers to a list local to that slot, so it
    // must not stay installed for later slots.
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());
    TesselTest::clearSharedConfigs();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessel5"))
        .removeRecursively();
}

void DemoShortcutsEditorTest::listsEveryClient()
{
    auto *window = new DemoWindow;
    m_widgets << window;
    window->setPluginsEnabled(true);
    const QList<OvActionCollection *> collections = collectionsOf(window);
    // Guards the loops below, which would also agree with each other if the plug-ins' collections
    // were absent.
    QVERIFY(collections.size() >= 3);

    // On the stack, so it is gone before cleanup() deletes the window whose collections it shows.
    OvShortcutsEditor editor(nullptr);
    for (OvActionCollection *collection : collections)
        editor.addCollection(collection);
    auto *tree = editor.findChild<QTreeWidget *>(QStringLiteral("list"));

    // Every named, configurable action of every client has its row, showing its shortcuts.
    int expected = 0;
    for (OvActionCollection *collection : collections) {
        for (QAction *action : collection->actions()) {
            if (action->objectName().startsWith(QLatin1String("unnamed-")) || !collection->isShortcutsConfigurable(action))
                continue;
            ++expected;
            const QModelIndex primary = rowOf(tree, action->objectName(), OvShortcutsEditor::PrimaryColumn);
            QVERIFY2(primary.isValid(), qPrintable(action->objectName()));
            // value(0) yields an empty sequence for an action without shortcuts, so its primary
            // cell must be empty too.
            QCOMPARE(primary.data(OvShortcutsEditor::KeySequenceRole).value<QKeySequence>(),
                     shortcutsByPlace(action).value(0));
        }
    }
    // The loop above proves that no row is missing; this count proves there are no extras. An
    // action listed twice would give expected + 1.
    int rows = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        rows += (*it)->type() == ActionItem;
    QCOMPARE(rows, expected);
    // A fixed value, because the loop only compares editor with action and would pass if both had
    // lost the default.
    QCOMPARE(rowOf(tree, QStringLiteral("transform_upper_case"), 1).data(OvShortcutsEditor::KeySequenceRole)
                 .value<QKeySequence>(),
             ks("Ctrl+Shift+U"));
    QVERIFY(rowOf(tree, QStringLiteral("tools_word_count"), 1).isValid());
    QVERIFY(rowOf(tree, QStringLiteral("file_save"), 1).isValid());
}

void DemoShortcutsEditorTest::editConflictSaveAndRestart()
{
    QList<OvMessageBox::Request> boxes;
    // Keeps each request for the checks below and answers Continue, which lets the new shortcut be
    // taken from its present owner.
    OvMessageBox::setAutoAnswer([&boxes](const OvMessageBox::Request &request) {
        boxes << request;
        return int(OvMessageBox::Continue);
    });

    QPointer<DemoWindow> window = new DemoWindow;
    m_widgets << window.data();
    window->setPluginsEnabled(true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    OvActionCollection *transform = window->textTransformPlugin()->actionCollection();
    QAction *upper = transform->action(QStringLiteral("transform_upper_case"));
    QAction *save = window->actionCollection()->action(QStringLiteral("file_save"));
    // Without this starting point, recording Ctrl+S would cause no conflict.
    QCOMPARE(save->shortcut(), ks("Ctrl+S"));

    auto *editor = new OvShortcutsEditor(nullptr);
    m_widgets << editor;
    for (OvActionCollection *collection : collectionsOf(window))
        editor->addCollection(collection);
    editor->show();
    // Key focus needs an active window; without one, QApplication::focusWidget() is null.
    QApplication::setActiveWindow(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    auto *tree = editor->findChild<QTreeWidget *>(QStringLiteral("list"));
    auto *delegate = static_cast<OvShortcutsEditorDelegate *>(tree->itemDelegate());

    // Keyboard only: go to the plug-in's row, open its primary shortcut, Tab to the custom
    // editor's key button and record Ctrl+S, which the application's Save action has.
    tree->setFocus();
    tree->selectionModel()->setCurrentIndex(rowOf(tree, QStringLiteral("transform_upper_case"), 0),
                                            QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(tree, Qt::Key_Right);
    QTest::keyClick(tree, Qt::Key_Space);
    QVERIFY(delegate->editor());
    QTRY_VERIFY(delegate->editor()->isVisible());
    auto *custom = delegate->editor()->findChild<OvKeySequenceWidget *>(QStringLiteral("customEditor"));
    // Set before recording starts, so the recorder soon treats the single key as complete.
    custom->findChild<KeySequenceRecorder *>()->setFinishDelay(10);
    // Bounded at four Tabs, so a broken tab order fails the comparison below instead of looping
    // forever.
    for (int i = 0; i < 4 && QApplication::focusWidget() != custom->focusProxy(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), custom->focusProxy());
    QTest::keyClick(custom->focusProxy(), Qt::Key_Space);
    QTest::keySequence(custom->focusProxy(), ks("Ctrl+S"));
    // The recording ends through the event loop, hence the retrying check. The action changes
    // already here, before save().
    QTRY_COMPARE(upper->shortcut(), ks("Ctrl+S"));

    // The conflict was caught before the shortcut was taken, and Save lost it at once.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Shortcut Conflict"));
    QVERIFY(save->shortcuts().isEmpty());
    QVERIFY(editor->isModified());

    // Escape folds the editor; saving stores the shortcuts where each client keeps them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!delegate->editor());
    editor->save();
    QVERIFY(!editor->isModified());
    delete editor;

    // The new shortcut works in the window.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QPlainTextEdit *text = window->editor();
    text->setFocus();
    text->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = text->textCursor();
    cursor.select(QTextCursor::Document);
    text->setTextCursor(cursor);
    // If Save still held Ctrl+S, Qt would find the shortcut ambiguous and trigger neither action,
    // leaving "abc".
    QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), QStringLiteral("ABC"));
    text->document()->setModified(false);

    // After a restart both changes are still there.
    window->setPluginsEnabled(false);
    // Destroying the window discards its live actions, so the next one can only get the changes
    // from storage.
    delete window.data();
    auto *again = new DemoWindow;
    m_widgets << again;
    again->setPluginsEnabled(true);
    QCOMPARE(again->textTransformPlugin()->actionCollection()->action(QStringLiteral("transform_upper_case"))->shortcut(),
             ks("Ctrl+S"));
    QVERIFY(again->actionCollection()->action(QStringLiteral("file_save"))->shortcuts().isEmpty());

    // Resetting to the defaults brings both back.
    OvShortcutsEditor reset(nullptr);
    for (OvActionCollection *collection : collectionsOf(again))
        reset.addCollection(collection);
    // Takes effect on the actions directly; no save() is needed for the checks below.
    reset.allDefault();
    QCOMPARE(again->actionCollection()->action(QStringLiteral("file_save"))->shortcut(), ks("Ctrl+S"));
    QCOMPARE(again->textTransformPlugin()->actionCollection()->action(QStringLiteral("transform_upper_case"))->shortcut(),
             ks("Ctrl+Shift+U"));
}

TESSEL_TEST_MAIN(DemoShortcutsEditorTest)
#include "tst_demoshortcutseditor.moc"
