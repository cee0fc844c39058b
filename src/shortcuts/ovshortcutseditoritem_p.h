// Internal header, not part of the public API.
#ifndef OVSHORTCUTSEDITORITEM_P_H
#define OVSHORTCUTSEDITORITEM_P_H

#include "tessel_export.h"

#include <QCollator>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QTreeWidgetItem>

#include <optional>

class QAction;

namespace OrvanPrivate {

/// The item types of the shortcuts editor's tree.
enum ShortcutsEditorItemType {
    NonActionItem = 0, ///< a collection title or a category
    ActionItem = 1,    ///< an OvShortcutsEditorItem
};

/**
 * The action's shortcuts by place: the primary first (empty when the action has only an
 * alternate), then the alternates. QAction::shortcuts() leaves an empty primary out, which would
 * move an alternate into the primary place.
 */
TESSEL_TESTS_EXPORT QList<QKeySequence> shortcutsByPlace(const QAction *action);

/// @p shortcuts without empty sequences at the end, for comparing lists by what they hold.
TESSEL_TESTS_EXPORT QList<QKeySequence> withoutTrailingEmpty(QList<QKeySequence> shortcuts);

/**
 * One action's row in the shortcuts editor. Its data comes from the action itself, so the row
 * always shows the action's current shortcuts; the row remembers the shortcuts the action had
 * before the first change, for isModified() and undo().
 */
class TESSEL_TESTS_EXPORT OvShortcutsEditorItem : public QTreeWidgetItem
{
public:
    /// A row for @p action below @p parent. @p namePattern, when given, is namePattern() as it is
    /// now: many rows made in a row look the translation up once.
    OvShortcutsEditorItem(QTreeWidgetItem *parent, QAction *action, const QString *namePattern = nullptr);
    /// The translated form in which a row shows its action's name ("%1" where it is shown as it is).
    static QString namePattern();
    ~OvShortcutsEditorItem() override;

    QVariant data(int column, int role = Qt::DisplayRole) const override;
    bool operator<(const QTreeWidgetItem &other) const override;
    /// Makes the collation key of the name for the collator in use now, if it has none for it.
    void prepareSortKey() const;
    /// operator<() between two rows outside a tree, whose keys prepareSortKey() made: a sort that
    /// compares many rows looks the collator up once instead of at every comparison.
    bool sortsBefore(const OvShortcutsEditorItem &other) const { return m_sortKey->compare(*other.m_sortKey) < 0; }

    /// Column 1 the action's first shortcut, column 2 its second; empty for every other column.
    QKeySequence keySequence(uint column) const;
    /// Puts @p seq into the action's shortcuts at the place of @p column (1 or 2).
    void setKeySequence(uint column, const QKeySequence &seq);
    /// Whether the action's shortcuts differ from those remembered.
    bool isModified() const;
    /// Forgets the remembered shortcuts; the action keeps its current ones.
    void commit();
    /// Gives the action the remembered shortcuts back.
    void undo();

    QAction *action() const { return m_action; }
    /// Shown in bold while the row's in-place editor is open.
    void setNameBold(bool bold) { m_isNameBold = bold; }
    bool isNameBold() const { return m_isNameBold; }
    QString actionName() const { return m_actionNameInTable; }
    QString identifier() const { return m_id; }

private:
    QAction *m_action;
    bool m_isNameBold = false;
    QList<QKeySequence> *m_oldLocalShortcut = nullptr;
    QList<QKeySequence> *m_oldGlobalShortcut = nullptr;
    QString m_actionNameInTable;
    QString m_id;
    // The action name's collation key, made when the rows are first sorted: comparing two keys costs
    // a fraction of comparing two names, and a sort compares every row many times.
    mutable std::optional<QCollatorSortKey> m_sortKey;
    mutable int m_sortKeyGeneration = 0;
};

} // namespace OrvanPrivate

#endif
