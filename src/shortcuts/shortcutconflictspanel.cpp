/*
 * Shows the clashes that OvShortcutConflict::findConflicts() reports as rows of a tree, with a
 * summary line above it. refresh() replaces m_conflicts and rebuilds the tree from it; each item
 * carries its index into that list, and actionOf() turns an item back into the first action of its
 * conflict. List and tree must therefore change together. Selecting or activating a row goes
 * through that lookup and leaves the panel as a signal carrying the action; the panel itself edits
 * no shortcut.
 */
#include "shortcutconflictspanel_p.h"

#include "ovactioncollection.h"
#include "ovlocalizedstring.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace OrvanPrivate {

namespace {

// Falls back to the object name, so that an action without text can still be identified in its
// row; a null action gives an empty cell.
QString actionText(const QAction *action)
{
    if (!action)
        return QString();
    const QString text = OvLocalizedString::removeAcceleratorMarker(action->text());
    return text.isEmpty() ? action->objectName() : text;
}

QString componentText(const OvActionCollection *collection)
{
    return collection ? collection->componentDisplayName() : QString();
}

// A kind without a case here ends in the empty string, which leaves its cell in the first column
// blank.
QString kindText(const OvShortcutConflict &conflict)
{
    switch (conflict.kind) {
    case OvShortcutConflict::EqualSequences:
        return ovTrc("tessel5", "@item:intable kind of shortcut conflict", "Same shortcut").toString();
    case OvShortcutConflict::PrefixSequences:
        return ovTrc("tessel5", "@item:intable kind of shortcut conflict", "Start of the other shortcut").toString();
    case OvShortcutConflict::StandardShortcut:
        return ovTrc("tessel5", "@item:intable kind of shortcut conflict", "Standard shortcut").toString();
    }
    return QString();
}

} // namespace

ShortcutConflictsPanel::ShortcutConflictsPanel(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("conflictsPanel"));
    setTitle(ovTrc("tessel5", "@title:group", "Conflicts").toString());

    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("conflictsSummary"));
    layout->addWidget(m_summary);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("conflictsList"));
    m_tree->setAccessibleName(ovTr("tessel5", "Shortcut conflicts").toString());
    m_tree->setRootIsDecorated(false);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setHeaderLabels({
        ovTrc("tessel5", "@title:column", "Conflict").toString(),
        ovTrc("tessel5", "@title:column", "Action").toString(),
        ovTrc("tessel5", "@title:column", "Component").toString(),
        ovTrc("tessel5", "@title:column", "Shortcut").toString(),
        ovTrc("tessel5", "@title:column", "Other Action").toString(),
        ovTrc("tessel5", "@title:column", "Other Component").toString(),
        ovTrc("tessel5", "@title:column", "Other Shortcut").toString(),
    });
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A few rows are enough; the list of shortcuts above keeps most of the room.
    m_tree->setMaximumHeight(m_tree->fontMetrics().height() * 9);
    m_tree->setWhatsThis(ovTr("tessel5",
                              "Every pair of actions whose shortcuts clash: the same key sequence, a key sequence "
                              "that is the start of another one, or a standard application shortcut. Select a row "
                              "to find its action in the list of shortcuts.")
                             .toString());
    // The summary has an ampersand before the count, and with the tree as buddy the character
    // after it becomes the mnemonic that focuses the tree: "&12 shortcut conflicts:" answers to
    // Alt+1 where mnemonics are in use.
    m_summary->setBuddy(m_tree);
    layout->addWidget(m_tree);

    // The current item may be null; actionOf() answers null for that, and no signal is sent.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (QAction *action = actionOf(current))
            Q_EMIT actionSelected(action);
    });
    // On a row that is not current yet, a double click sends actionSelected first, through the
    // handler above, and then this signal.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (QAction *action = actionOf(item))
            Q_EMIT actionActivated(action);
    });
}

ShortcutConflictsPanel::~ShortcutConflictsPanel() = default;

// Takes a snapshot: shortcuts changed later show up here only after another call.
void ShortcutConflictsPanel::refresh(const QList<OvActionCollection *> &collections)
{
    m_conflicts = OvShortcutConflict::findConflicts(collections);
    // Refilling must not jump around in the editor.
    const QSignalBlocker blocker(m_tree);
    // Deletes the old items too, whose stored indexes belong to the previous list.
    m_tree->clear();
    for (int row = 0; row < m_conflicts.size(); ++row) {
        const OvShortcutConflict &conflict = m_conflicts.at(row);
        auto *item = new QTreeWidgetItem(m_tree);
        // actionOf() reads the index back from this same column and role, so the two must be
        // changed together. The kind's text shares the column under a different role.
        item->setData(0, Qt::UserRole, row);
        item->setText(KindColumn, kindText(conflict));
        item->setText(ActionColumn, actionText(conflict.action));
        item->setText(ComponentColumn, componentText(conflict.collection));
        item->setText(KeysColumn, conflict.sequence.toString(QKeySequence::NativeText));
        // A clash with a standard shortcut is named by that shortcut's label and a fixed component
        // text, not by otherAction and otherCollection.
        if (conflict.kind == OvShortcutConflict::StandardShortcut) {
            item->setText(OtherActionColumn, OvStandardShortcut::label(conflict.standardShortcut));
            item->setText(OtherComponentColumn,
                          ovTrc("tessel5", "@item:intable", "Standard shortcuts").toString());
        } else {
            item->setText(OtherActionColumn, actionText(conflict.otherAction));
            item->setText(OtherComponentColumn, componentText(conflict.otherCollection));
        }
        item->setText(OtherKeysColumn, conflict.otherSequence.toString(QKeySequence::NativeText));
    }
    m_summary->setText(m_conflicts.isEmpty()
                           ? ovTr("tessel5", "No shortcut conflicts.").toString()
                           : ovTrcp("tessel5", "%1 is the number of shortcut conflicts", "&%1 shortcut conflict:",
                                    "&%1 shortcut conflicts:")
                                 .subs(int(m_conflicts.size()))
                                 .toString());
}

QList<OvShortcutConflict> ShortcutConflictsPanel::conflicts() const
{
    return m_conflicts;
}

QTreeWidget *ShortcutConflictsPanel::tree() const
{
    return m_tree;
}

// Widens the group box's own hint and leaves its height alone. Seven columns of 100, a scroll bar
// of 15, a frame of 1 and margins of 3 and 9 on each side give 700 + 15 + 26 = 741, used if the
// box's own hint is narrower.
QSize ShortcutConflictsPanel::sizeHint() const
{
    QSize hint = QGroupBox::sizeHint();
    int columns = 0;
    for (int column = 0; column < m_tree->columnCount(); ++column) {
        // QTreeView redeclares sizeHintForColumn() as protected, so the call goes through the base
        // class, where it is public; being virtual, it still runs the tree's version.
        if (!m_tree->isColumnHidden(column))
            columns += std::max(static_cast<const QAbstractItemView *>(m_tree)->sizeHintForColumn(column),
                                m_tree->header()->sectionSizeHint(column));
    }
    // Counted even while no bar is visible, so that one appearing with more rows does not take
    // room from the columns.
    const int scrollBar = m_tree->verticalScrollBar()->sizeHint().width();
    // The tree's frame, the layout's margins and the group box's frame around it.
    const QMargins box = contentsMargins();
    const QMargins inner = layout()->contentsMargins();
    const int around = 2 * m_tree->frameWidth() + box.left() + box.right() + inner.left() + inner.right();
    hint.setWidth(std::max(hint.width(), columns + scrollBar + around));
    return hint;
}

QAction *ShortcutConflictsPanel::actionOf(QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    // An item without stored data would read as 0, the first conflict, so each item needs its
    // index set.
    const int row = item->data(0, Qt::UserRole).toInt();
    return row >= 0 && row < m_conflicts.size() ? m_conflicts.at(row).action.data() : nullptr;
}

} // namespace OrvanPrivate
