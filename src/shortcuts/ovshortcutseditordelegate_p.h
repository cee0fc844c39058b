// Internal header, not part of the public API.
#ifndef OVSHORTCUTSEDITORDELEGATE_P_H
#define OVSHORTCUTSEDITORDELEGATE_P_H

#include "ovextendableitemdelegate.h"
#include "tessel_export.h"

#include <QKeySequence>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVariant>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class OvActionCollection;

namespace OrvanPrivate {

/**
 * The item delegate of the shortcuts editor's tree: a click (or Space) on a shortcut cell unfolds
 * a ShortcutEditWidget below the row, a second one folds it away. At most one editor is open.
 */
class TESSEL_TESTS_EXPORT OvShortcutsEditorDelegate : public OvExtendableItemDelegate
{
    Q_OBJECT
public:
    /// The delegate of @p parent; single letters may be recorded when @p allowLetterShortcuts.
    OvShortcutsEditorDelegate(QTreeWidget *parent, bool allowLetterShortcuts);
    ~OvShortcutsEditorDelegate() override;

    /// Collections the in-place editors check for clashes.
    void setCheckActionCollections(const QList<OvActionCollection *> &checkActionCollections);
    bool eventFilter(QObject *o, QEvent *e) override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The cell whose editor is open; invalid when none.
    QModelIndex editingIndex() const { return m_editingIndex; }
    /// The open editor; null when none.
    QWidget *editor() const { return m_editor; }

Q_SIGNALS:
    /// The user chose @p newShortcut (a QKeySequence) for the cell @p index.
    void shortcutChanged(const QVariant &newShortcut, const QModelIndex &index);

public Q_SLOTS:
    /// Folds the open editor when its row is hidden by the search line.
    void hiddenBySearchLine(QTreeWidgetItem *item, bool hidden);

private Q_SLOTS:
    void itemActivated(QModelIndex index);
    void itemCollapsed(QModelIndex index);
    void stealShortcut(const QKeySequence &seq, QAction *action);
    void keySequenceChanged(const QKeySequence &seq);

private:
    /// Opens or closes the editor of @p index as a click does; an editor that opens takes the focus.
    void activateFromKeyboard(const QModelIndex &index);
    QTreeWidget *treeWidget() const;
    QTreeWidgetItem *itemFromIndex(const QModelIndex &index) const;
    void setBold(const QModelIndex &index, bool bold);

    QPersistentModelIndex m_editingIndex;
    QPointer<QWidget> m_editor;
    bool m_allowLetterShortcuts;
    QList<OvActionCollection *> m_checkActionCollections;
};

} // namespace OrvanPrivate

#endif
