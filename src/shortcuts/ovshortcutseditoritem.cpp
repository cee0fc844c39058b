/*
 * Backs each action row of the shortcuts tree with the live QAction: data() reads names, icons and
 * shortcuts on demand, and setKeySequence() writes straight into the action. Before the first
 * write the row copies the action's shortcut list, and that copy alone drives isModified(),
 * commit() and undo(). Shortcut lists are handled by place, so an empty primary keeps its slot in
 * front of an alternate. Sorting by name uses collation keys cached per row and tied to one shared
 * collator, which is rebuilt when the default locale changes.
 */
#include "ovshortcutseditoritem_p.h"
#include "qtcompat_p.h"

#include "ovextendableitemdelegate.h"
#include "ovlocalizedstring.h"
#include "ovshortcutseditor.h"
#include "tessellogging_p.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QCollator>
#include <QLocale>
#include <QTreeWidget>

#include <optional>

namespace OrvanPrivate {

QList<QKeySequence> shortcutsByPlace(const QAction *action)
{
    return QtCompat::shortcutsByPlace(action);
}

QList<QKeySequence> withoutTrailingEmpty(QList<QKeySequence> shortcuts)
{
    // Only the end is trimmed: [Ctrl+A, empty] becomes [Ctrl+A], while [empty, Ctrl+B] stays
    // whole, because its empty entry holds the primary place.
    while (!shortcuts.isEmpty() && shortcuts.last().isEmpty())
        shortcuts.removeLast();
    return shortcuts;
}

namespace {

OvLocalizedString actionNameText()
{
    return ovTrc("tessel5", "@item:intable Action name in shortcuts configuration", "%1");
}

} // namespace

QString OvShortcutsEditorItem::namePattern()
{
    return actionNameText().toString();
}

// The action must not be null, and it must outlive the use of the row, which keeps a plain pointer
// and reads through it in data().
OvShortcutsEditorItem::OvShortcutsEditorItem(QTreeWidgetItem *parent, QAction *action, const QString *namePattern)
    : QTreeWidgetItem(parent, ActionItem)
    , m_action(action)
    , m_id(action->objectName())
{
    // A pattern that is the name alone gives the name as it is; looking the translation up for every
    // row cost more than the rest of making it.
    const QString name = OvLocalizedString::removeAcceleratorMarker(action->text());
    // Without a pattern, or with one that adds text around the name, the translated form is filled
    // in for this row.
    if (namePattern && *namePattern == QLatin1String("%1"))
        m_actionNameInTable = name;
    else
        m_actionNameInTable = actionNameText().subs(name).toString();
    // A row without a name could not be told from others, so the object name stands in; that may
    // be empty too.
    if (m_actionNameInTable.isEmpty()) {
        qCWarning(TESSEL_LOG).noquote() << QStringLiteral("Action without text!") << action->objectName();
        m_actionNameInTable = m_id;
    }
}

namespace {

// One collator for every row, made again when the default locale changes: opening a collator costs
// more than many comparisons.
struct RowCollator {
    const QCollator &collator;
    // Starts at 1 for the first collator, so a row's initial 0 never counts as current.
    int generation; // changes whenever the collator is made again
};

RowCollator rowCollator()
{
    static std::optional<QCollator> collator;
    static QLocale madeFor;
    static int generation = 0;
    const QLocale locale;
    // A changed default locale is noticed at the next call, not when it happens; keys made before
    // then carry an older generation and are remade by their rows.
    if (!collator || madeFor != locale) {
        madeFor = locale;
        ++generation;
        collator.emplace();
        // The C locale's collator compares code points only; numbers would sort as text there.
        if (collator->locale() == QLocale::c())
            collator->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Digits compare by value, so "Tab 2" sorts before "Tab 10".
        collator->setNumericMode(true);
        collator->setCaseSensitivity(Qt::CaseSensitive);
    }
    return {*collator, generation};
}

} // namespace

OvShortcutsEditorItem::~OvShortcutsEditorItem()
{
    // The row owns these copies but not the action. Deleting a modified row keeps the changes in
    // the action, as nothing is undone here.
    delete m_oldLocalShortcut;
    delete m_oldGlobalShortcut;
}

QVariant OvShortcutsEditorItem::data(int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case OvShortcutsEditor::ActionNameColumn:
            return m_actionNameInTable;
        case OvShortcutsEditor::PrimaryColumn:
        case OvShortcutsEditor::AlternateColumn:
            return QVariant::fromValue(keySequence(column));
        case OvShortcutsEditor::GlobalPrimaryColumn:
        case OvShortcutsEditor::GlobalAlternateColumn:
            return QVariant::fromValue(QKeySequence());
        case OvShortcutsEditor::IdColumn:
            return m_id;
        default:
            break;
        }
        break;
    case Qt::DecorationRole:
        if (column == OvShortcutsEditor::ActionNameColumn)
            return m_action->icon();
        return QIcon();
    case Qt::WhatsThisRole:
        return m_action->whatsThis();
    case Qt::FontRole:
        if (column == OvShortcutsEditor::ActionNameColumn && m_isNameBold) {
            // Starting from the tree's font keeps its family and size, so that only the weight
            // changes.
            QFont modifiedFont = treeWidget() ? treeWidget()->font() : QFont();
            modifiedFont.setBold(true);
            return modifiedFont;
        }
        break;
    case OvExtendableItemDelegate::ShowExtensionIndicatorRole:
        switch (column) {
        case OvShortcutsEditor::PrimaryColumn:
        case OvShortcutsEditor::AlternateColumn: {
            // Asked for every row the view measures or paints: the property is looked up only when
            // the action has it, since a lookup by name goes through all of QAction's own first.
            if (!m_action->dynamicPropertyNames().contains(QByteArrayLiteral("isShortcutConfigurable")))
                return true;
            // A false value also keeps the delegate from opening an editor, since itemActivated()
            // asks for this role first.
            return m_action->property("isShortcutConfigurable").toBool();
        }
        default:
            return false;
        }
    case OvShortcutsEditor::KeySequenceRole:
        // The range test relies on the four shortcut columns being consecutive in the enum.
        if (column >= OvShortcutsEditor::PrimaryColumn && column <= OvShortcutsEditor::GlobalAlternateColumn)
            return data(column, Qt::DisplayRole);
        break;
    case OvShortcutsEditor::DefaultKeySequenceRole: {
        // An action without the property yields an empty list, and value() then gives an empty
        // sequence instead of reading past the end.
        const QList<QKeySequence> defaults = m_action->property("defaultShortcuts").value<QList<QKeySequence>>();
        if (column == OvShortcutsEditor::PrimaryColumn)
            return QVariant::fromValue(defaults.value(0));
        if (column == OvShortcutsEditor::AlternateColumn)
            return QVariant::fromValue(defaults.value(1));
        break;
    }
    case OvShortcutsEditor::ActionObjectRole:
        // Stored as a QObject pointer, the type the delegate asks for when it finds an action's
        // row.
        return QVariant::fromValue(static_cast<QObject *>(m_action));
    default:
        break;
    }
    return QVariant();
}

void OvShortcutsEditorItem::prepareSortKey() const
{
    const RowCollator collator = rowCollator();
    // Keys from different collators can't be compared meaningfully, so a key of an older
    // generation is replaced even though the name is unchanged.
    if (!m_sortKey || m_sortKeyGeneration != collator.generation) {
        m_sortKey.emplace(collator.collator.sortKey(m_actionNameInTable));
        m_sortKeyGeneration = collator.generation;
    }
}

bool OvShortcutsEditorItem::operator<(const QTreeWidgetItem &other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const RowCollator collator = rowCollator();
    if (column == OvShortcutsEditor::ActionNameColumn && other.type() == ActionItem) {
        const auto &row = static_cast<const OvShortcutsEditorItem &>(other);
        // Both rows are brought to the same generation before their keys meet.
        for (const OvShortcutsEditorItem *item : {this, &row}) {
            if (!item->m_sortKey || item->m_sortKeyGeneration != collator.generation) {
                item->m_sortKey.emplace(collator.collator.sortKey(item->m_actionNameInTable));
                item->m_sortKeyGeneration = collator.generation;
            }
        }
        return m_sortKey->compare(*row.m_sortKey) < 0;
    }
    // Other columns, and rows that are not actions, have no cached key and compare by their
    // displayed text.
    return collator.collator.compare(text(column), other.text(column)) < 0;
}

QKeySequence OvShortcutsEditorItem::keySequence(uint column) const
{
    const QList<QKeySequence> shortcuts = shortcutsByPlace(m_action);
    switch (column) {
    case OvShortcutsEditor::PrimaryColumn:
        return shortcuts.value(0);
    case OvShortcutsEditor::AlternateColumn:
        return shortcuts.value(1);
    default:
        return QKeySequence();
    }
}

void OvShortcutsEditorItem::setKeySequence(uint column, const QKeySequence &seq)
{
    // Global shortcuts are not supported: there is nothing to store them in.
    if (column != OvShortcutsEditor::PrimaryColumn && column != OvShortcutsEditor::AlternateColumn)
        return;
    QList<QKeySequence> shortcuts = shortcutsByPlace(m_action);
    // Copied only once: after Ctrl+A changes to Ctrl+B and then Ctrl+C, the copy still holds
    // Ctrl+A.
    if (!m_oldLocalShortcut)
        m_oldLocalShortcut = new QList<QKeySequence>(shortcuts);

    if (column == OvShortcutsEditor::AlternateColumn) {
        // An alternate set on an action without shortcuts needs a filler first: Ctrl+B gives
        // [empty, Ctrl+B].
        if (shortcuts.isEmpty())
            shortcuts.append(QKeySequence());
        if (shortcuts.size() == 1)
            shortcuts.append(seq);
        else
            shortcuts[1] = seq;
    } else {
        if (shortcuts.isEmpty())
            shortcuts.append(seq);
        else
            shortcuts[0] = seq;
    }
    // An empty alternate at the end is no alternate.
    m_action->setShortcuts(withoutTrailingEmpty(shortcuts));

    // Changed back to what it was: the row is clean again. An empty alternate left behind counts
    // as no alternate.
    if (withoutTrailingEmpty(*m_oldLocalShortcut) == withoutTrailingEmpty(shortcutsByPlace(m_action))) {
        delete m_oldLocalShortcut;
        m_oldLocalShortcut = nullptr;
    }
}

bool OvShortcutsEditorItem::isModified() const
{
    // The copy's existence is the whole test, so setKeySequence() must drop it when the shortcuts
    // return to their old state.
    return m_oldLocalShortcut || m_oldGlobalShortcut;
}

void OvShortcutsEditorItem::commit()
{
    delete m_oldLocalShortcut;
    m_oldLocalShortcut = nullptr;
    delete m_oldGlobalShortcut;
    m_oldGlobalShortcut = nullptr;
}

void OvShortcutsEditorItem::undo()
{
    if (m_oldLocalShortcut) {
        m_action->setShortcuts(*m_oldLocalShortcut);
        // The copy goes only if the action reads back the same shortcuts; otherwise the row still
        // counts as modified.
        if (withoutTrailingEmpty(*m_oldLocalShortcut) == withoutTrailingEmpty(shortcutsByPlace(m_action))) {
            delete m_oldLocalShortcut;
            m_oldLocalShortcut = nullptr;
        }
    }
}

} // namespace OrvanPrivate
