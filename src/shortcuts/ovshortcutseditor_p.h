// Internal header, not part of the public API.
#ifndef OVSHORTCUTSEDITOR_P_H
#define OVSHORTCUTSEDITOR_P_H

#include "ovshortcutseditor.h"
#include "tessel_export.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <vector>

class QAction;
class QGridLayout;
class QLabel;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class OvKeySequenceWidget;
class OvTreeWidgetSearchLineWidget;

namespace OrvanPrivate {
class OvShortcutsEditorDelegate;
class OvShortcutsEditorItem;

/**
 * Writes the shortcut list of @p tree into @p document as it is printed: a heading, then per
 * top-level item its title and a table of the actions below it.
 */
TESSEL_TESTS_EXPORT void writeShortcutsDocument(const QTreeWidget *tree, QTextDocument *document);
} // namespace OrvanPrivate

class OvShortcutsEditorPrivate
{
public:
    explicit OvShortcutsEditorPrivate(OvShortcutsEditor *q)
        : q_ptr(q)
    {
    }

    void initGUI(OvShortcutsEditor::ActionTypes actionTypes, OvShortcutsEditor::LetterShortcuts allowLetterShortcuts);
    void addAction(QAction *action, QTreeWidgetItem *parent, const QString &namePattern);
    QTreeWidgetItem *findOrMakeItem(QTreeWidgetItem *parent, const QString &name);
    QList<OrvanPrivate::OvShortcutsEditorItem *> actionItems() const;
    void changeKeyShortcut(OrvanPrivate::OvShortcutsEditorItem *item, uint column, const QKeySequence &capture);
    void capturedShortcut(const QVariant &newShortcut, const QModelIndex &index);
    void importGroup(const OvConfigGroup &group, uint primary, uint alternate);
    void keySearchChanged(const QKeySequence &seq);
    /// Fits the columns to their contents once control returns to the event loop, and lets the tree
    /// sort by itself again; adding many collections in a row does this once.
    void queueResizeColumns();
    /// Stores every collection's shortcuts and commits them when all reached the disk; otherwise
    /// commits nothing and lists in @p failedFiles (when given) the files that could not be written.
    bool store(QStringList *failedFiles, bool takeKeys = true);
    /// Keeps the search line and the search by keys in one row when the editor may be @p width wide
    /// with them, else puts the search by keys below the search line.
    void fitSearchRow(int width);

    /// A row the tree shows, with its depth below the top level.
    struct ShownRow {
        QTreeWidgetItem *item;
        int level;
    };
    /// The rows the tree shows, in their order: not hidden, below titles that are open.
    std::vector<ShownRow> shownRows() const;
    /// Sizes @p column to fit the widest of @p rows, as QTreeView::resizeColumnToContents() would
    /// with every row measured, but measuring only the rows that can be the widest.
    void fitColumn(int column, const std::vector<ShownRow> &rows);
    /// The model index of @p item in @p column.
    QModelIndex indexOf(QTreeWidgetItem *item, int column) const;

    OvShortcutsEditor *const q_ptr;
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *searchLayout = nullptr;
    OvTreeWidgetSearchLineWidget *searchFilter = nullptr;
    QLabel *keySearchLabel = nullptr;
    OvKeySequenceWidget *keySearch = nullptr;
    QTreeWidget *list = nullptr;
    OvShortcutsEditor::ActionTypes actionTypes;
    OrvanPrivate::OvShortcutsEditorDelegate *delegate = nullptr;
    QList<OvActionCollection *> actionCollections;
    bool resizeQueued = false;
    bool sortingSuspended = false; // by addCollection(), until the queued fitting of the columns

    Q_DECLARE_PUBLIC(OvShortcutsEditor)
};

#endif
