#include "ovshortcutseditordelegate_p.h"

#include "ovshortcutseditor.h"
#include "ovshortcutseditoritem_p.h"
#include "shortcuteditwidget_p.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>

namespace OrvanPrivate {

namespace {

QPixmap indicatorPixmap(QWidget *view, QStyle::PrimitiveElement element)
{
    const qreal ratio = view->devicePixelRatioF();
    const int side = int(std::lround(16 * ratio));
    QPixmap pixmap(side, side);
    // A new pixmap has undefined content, and the arrow does not cover all of it.
    pixmap.fill(Qt::transparent);
    // Must be set before the painter starts, so that the 16 by 16 rectangle below is in logical
    // units and fills the whole pixmap.
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.rect = QRect(0, 0, 16, 16);
    option.palette = view->palette();
    QApplication::style()->drawPrimitive(element, &option, &painter);
    return pixmap;
}

// Tests both directions because matches() finds a partial match only when the left sequence is the
// shorter one. Ctrl+K clashes with "Ctrl+K, Ctrl+C" in either order, while "Ctrl+K, Ctrl+C" and
// "Ctrl+K, Ctrl+D" do not clash.
bool sequencesClash(const QKeySequence &a, const QKeySequence &b)
{
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}

} // namespace

OvShortcutsEditorDelegate::OvShortcutsEditorDelegate(QTreeWidget *parent, bool allowLetterShortcuts)
    : OvExtendableItemDelegate(parent)
    , m_allowLetterShortcuts(allowLetterShortcuts)
{
    setExtendPixmap(indicatorPixmap(parent, QApplication::isLeftToRight() ? QStyle::PE_IndicatorArrowRight
                                                                          : QStyle::PE_IndicatorArrowLeft));
    setContractPixmap(indicatorPixmap(parent, QStyle::PE_IndicatorArrowDown));

    // Lets eventFilter() see the tree's key presses before the tree handles them itself.
    parent->installEventFilter(this);
    // However an editor goes (contractAll(), its row removed), this delegate forgets it.
    connect(this, &OvExtendableItemDelegate::extenderDestroyed, this, [this](QWidget *extender) {
        // The comparison matters when a folded editor is reported destroyed after the next one has
        // opened: such a late report must not clear the new editor's state.
        if (extender == m_editor) {
            m_editor = nullptr;
            m_editingIndex = QPersistentModelIndex();
        }
    });
    connect(parent, &QTreeWidget::clicked, this, &OvShortcutsEditorDelegate::itemActivated);
    connect(parent, &QTreeWidget::collapsed, this, &OvShortcutsEditorDelegate::itemCollapsed);
}

OvShortcutsEditorDelegate::~OvShortcutsEditorDelegate() = default;

// The list is handed to an editor when it is created, so a change reaches the next editor opened,
// not one already open.
void OvShortcutsEditorDelegate::setCheckActionCollections(const QList<OvActionCollection *> &checkActionCollections)
{
    m_checkActionCollections = checkActionCollections;
}

QSize OvShortcutsEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize ret(OvExtendableItemDelegate::sizeHint(option, index));
    ret.rheight() += 4;
    return ret;
}

QTreeWidget *OvShortcutsEditorDelegate::treeWidget() const
{
    // Null while the tree is being destroyed, when events still reach this filter.
    return qobject_cast<QTreeWidget *>(parent());
}

// Takes indexes of the tree's own model only. The cast is unchecked, and an index of a proxy model
// would carry a different pointer.
QTreeWidgetItem *OvShortcutsEditorDelegate::itemFromIndex(const QModelIndex &index) const
{
    // QTreeWidget::itemFromIndex is protected; the tree's items carry the index's internal pointer.
    if (!index.isValid())
        return nullptr;
    return static_cast<QTreeWidgetItem *>(index.internalPointer());
}

// Marks the row being edited. Other rows, such as categories, are skipped, since the cast holds
// only for items of type ActionItem.
void OvShortcutsEditorDelegate::setBold(const QModelIndex &index, bool bold)
{
    QTreeWidgetItem *item = itemFromIndex(index);
    if (item && item->type() == ActionItem) {
        static_cast<OvShortcutsEditorItem *>(item)->setNameBold(bold);
        // The name cell's font changed: let the view know.
        if (QTreeWidget *view = treeWidget())
            view->update(index.sibling(index.row(), OvShortcutsEditor::ActionNameColumn));
    }
}

void OvShortcutsEditorDelegate::itemActivated(QModelIndex index)
{
    QTreeWidget *view = treeWidget();
    QTreeWidgetItem *item = itemFromIndex(index);
    if (!view || !item || item->type() != ActionItem)
        return;

    const int column = index.column();
    if (column == OvShortcutsEditor::ActionNameColumn) {
        // A click on the name opens the first shortcut column that is shown.
        if (!view->header()->isSectionHidden(OvShortcutsEditor::PrimaryColumn))
            index = index.sibling(index.row(), OvShortcutsEditor::PrimaryColumn);
        else if (!view->header()->isSectionHidden(OvShortcutsEditor::GlobalPrimaryColumn))
            index = index.sibling(index.row(), OvShortcutsEditor::GlobalPrimaryColumn);
        view->selectionModel()->select(index, QItemSelectionModel::SelectCurrent);
    }

    if (!index.data(ShowExtensionIndicatorRole).toBool())
        return;

    if (isExtended(index)) {
        setBold(index, false);
        const bool hadFocus = m_editor && m_editor->isAncestorOf(QApplication::focusWidget());
        contractItem(index);
        view->selectionModel()->select(index, QItemSelectionModel::Clear);
        m_editingIndex = QPersistentModelIndex();
        m_editor = nullptr;
        // Keyboard users continue in the tree.
        if (hadFocus)
            view->setFocus();
        return;
    }

    if (m_editingIndex.isValid()) {
        const QModelIndex other = m_editingIndex;
        setBold(other, false);
        contractItem(other);
    }

    m_editingIndex = index;
    QWidget *viewport = view->viewport();
    auto *editor = new ShortcutEditWidget(viewport, index.data(OvShortcutsEditor::DefaultKeySequenceRole).value<QKeySequence>(),
                                          index.data(OvShortcutsEditor::KeySequenceRole).value<QKeySequence>(),
                                          m_allowLetterShortcuts);
    editor->setCheckActionCollections(m_checkActionCollections);
    editor->setEditedAction(qobject_cast<QAction *>(index.data(OvShortcutsEditor::ActionObjectRole).value<QObject *>()));
    connect(editor, &ShortcutEditWidget::keySequenceChanged, this, &OvShortcutsEditorDelegate::keySequenceChanged);
    connect(editor, &ShortcutEditWidget::stealShortcut, this, &OvShortcutsEditorDelegate::stealShortcut);
    m_editor = editor;

    m_editor->installEventFilter(this);
    setBold(index, true);
    extendItem(m_editor, index);
    // The editor's controls follow the tree in the focus chain, so Tab leads into them.
    QWidget *previous = view;
    const QList<QWidget *> controls = m_editor->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
            continue;
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void OvShortcutsEditorDelegate::activateFromKeyboard(const QModelIndex &index)
{
    itemActivated(index);
    // The keyboard goes on in the editor that opened, at its key button: Space records, Return
    // accepts the dialog, Escape folds the editor again.
    if (m_editor)
        m_editor->setFocus(Qt::TabFocusReason);
}

void OvShortcutsEditorDelegate::itemCollapsed(QModelIndex index)
{
    if (!m_editor)
        return;
    const QModelIndex editing = m_editingIndex;
    // The edited cell is extended, so this call takes the folding branch.
    if (editing.isValid() && editing.parent() == index)
        itemActivated(editing);
}

// Folds the editor when its row is filtered out; showing the row again does not reopen it.
// Comparing items rather than indexes makes the edited column irrelevant.
void OvShortcutsEditorDelegate::hiddenBySearchLine(QTreeWidgetItem *item, bool hidden)
{
    if (!hidden || !item || !m_editingIndex.isValid())
        return;
    if (itemFromIndex(m_editingIndex) == item)
        itemActivated(m_editingIndex);
}

bool OvShortcutsEditorDelegate::eventFilter(QObject *o, QEvent *e)
{
    if (m_editor && o == m_editor) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Clicks on empty parts of the editor must not reach the tree below it.
            return true;
        case QEvent::KeyPress:
            // Escape folds the editor and returns to its row.
            if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape && m_editingIndex.isValid()) {
                const QModelIndex editing = m_editingIndex;
                itemActivated(editing);
                if (QTreeWidget *view = treeWidget()) {
                    view->setFocus();
                    view->selectionModel()->setCurrentIndex(editing, QItemSelectionModel::ClearAndSelect);
                }
                return true;
            }
            return false;
        default:
            return false;
        }
    }
    // Keys that the open editor below a row does not use pass through the tree on their way to the
    // dialog, and must get there (Return to its default button): only the tree's own keys count.
    const bool fromEditor = m_editor && m_editor->isAncestorOf(QApplication::focusWidget());
    if (e->type() == QEvent::KeyPress && o == treeWidget() && o && !fromEditor) {
        auto *keyEvent = static_cast<QKeyEvent *>(e);
        QTreeWidget *view = treeWidget();
        QItemSelectionModel *selection = view->selectionModel();
        const QModelIndex current = selection->currentIndex();
        switch (keyEvent->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
            // Space and the Select key open or close the editor of the current cell.
            activateFromKeyboard(current);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // On an action's row, Return edits it as Space does, instead of reaching the dialog's
            // default button, which would close the dialog the user is working in.
            QTreeWidgetItem *item = itemFromIndex(current);
            if (!item || item->type() != ActionItem || keyEvent->modifiers() != Qt::NoModifier)
                return false;
            activateFromKeyboard(current);
            return true;
        }
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // Left and Right move along the row instead of folding branches.
            const int step = keyEvent->key() == Qt::Key_Left ? -1 : 1;
            const QModelIndex next = current.sibling(current.row(), current.column() + step);
            if (next.isValid()) {
                selection->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
                view->scrollTo(next, QAbstractItemView::PositionAtCenter);
            }
            return true;
        }
        default:
            return false;
        }
    }
    return false;
}

// Frees a sequence that belongs to another action by finding that action's row and emptying the
// clashing cells. Action rows have no children, so the iterator skips titles and categories that
// do.
void OvShortcutsEditorDelegate::stealShortcut(const QKeySequence &seq, QAction *action)
{
    QTreeWidget *view = treeWidget();
    if (!view)
        return;
    for (QTreeWidgetItemIterator it(view, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        if ((*it)->type() != ActionItem)
            continue;
        auto *item = static_cast<OvShortcutsEditorItem *>(*it);
        if (item->data(0, OvShortcutsEditor::ActionObjectRole).value<QObject *>() != action)
            continue;
        // Only the places that clash are emptied; the item's own set operation updates the action.
        const QList<QKeySequence> shortcuts = shortcutsByPlace(action);
        // Both tests use the list read before any change, so emptying the primary shortcut cannot
        // shift the alternate one. With F5 as alternate, stealing "Ctrl+K, Ctrl+C" from an action
        // whose primary is Ctrl+K empties the primary and keeps F5. A missing place yields an
        // empty sequence through value().
        if (sequencesClash(shortcuts.value(0), seq))
            item->setKeySequence(OvShortcutsEditor::PrimaryColumn, QKeySequence());
        if (sequencesClash(shortcuts.value(1), seq))
            item->setKeySequence(OvShortcutsEditor::AlternateColumn, QKeySequence());
        // The row shows the new shortcuts at once.
        view->viewport()->update();
        break;
    }
}

// Adds the edited cell to the sequence, as the editor widget knows nothing of its row or column.
// The item is not written here; that is left to the receiver of the signal.
void OvShortcutsEditorDelegate::keySequenceChanged(const QKeySequence &seq)
{
    const QVariant ret = QVariant::fromValue(seq);
    Q_EMIT shortcutChanged(ret, m_editingIndex);
}

} // namespace OrvanPrivate
