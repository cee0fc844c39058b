/*
 * Keeps the offered actions and the filtered, ranked list of rows that the view shows. The items
 * hold each accepted action with its cleaned text, while the rows hold an index into the items
 * plus the match that put them there. New groups, a new filter text and the destruction of an
 * action each end in refilter(), which rebuilds the rows from scratch. Because row indexes go
 * stale when the items change, these steps run inside one model reset. The matching itself uses
 * just the two strings it is given.
 */
#include "ovcommandbarmodel_p.h"

#include "ovlocalizedstring.h"

#include <QAction>
#include <QMenu>
#include <QKeySequence>

#include <algorithm>

namespace OrvanPrivate {

namespace {

// Comparing character by character keeps match positions valid in the original text.
bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toLower() == b.toLower();
}

// A word starts after a blank or punctuation, and at a change from lower to upper case.
bool isWordStart(const QString &text, int i)
{
    if (i == 0)
        return true;
    const QChar previous = text.at(i - 1);
    const QChar current = text.at(i);
    if (!previous.isLetterOrNumber())
        return current.isLetterOrNumber();
    // In "OpenFile" the "F" starts a word; in "PDFExport" the "E" does not, since the letter
    // before it is upper case.
    return current.isUpper() && previous.isLower();
}

int findIgnoringCase(const QString &text, const QString &pattern, int from)
{
    // Negative when the pattern is longer than the text; the loop is then skipped and the result
    // is -1.
    const int last = text.size() - pattern.size();
    for (int i = from; i <= last; ++i) {
        int j = 0;
        while (j < pattern.size() && sameLetter(text.at(i + j), pattern.at(j)))
            ++j;
        if (j == pattern.size())
            return i;
    }
    return -1;
}

} // namespace

// Tries the strictest kind of match first and returns at the first that succeeds: the typed text
// as a whole, then word initials, then letters in order. The positions in the result index the
// text as passed in.
OvCommandBarModel::Match OvCommandBarModel::match(const QString &text, const QString &pattern)
{
    Match result;
    const QString typed = pattern.trimmed();
    // With nothing typed, each text matches equally well and no letters are marked.
    if (typed.isEmpty()) {
        result.tier = ExactWord;
        return result;
    }

    // Substrings: the first occurrence at a word start wins, else the first occurrence.
    // A whole word beats a word start, which beats any other occurrence.
    int first = -1;
    MatchTier best = NoMatch;
    // Searching on from at + 1 also finds overlapping occurrences.
    for (int at = findIgnoringCase(text, typed, 0); at >= 0; at = findIgnoringCase(text, typed, at + 1)) {
        MatchTier tier = Substring;
        if (isWordStart(text, at)) {
            const int end = at + typed.size();
            // The word also ends where a new one begins without a gap, as "open" does in
            // "OpenFile". In "Save As", "save" is a whole word, "sav" a word start and "ave" a
            // plain substring.
            tier = end == text.size() || isWordStart(text, end) || !text.at(end).isLetterOrNumber()
                ? ExactWord
                : WordStartSubstring;
        }
        // Smaller tier values are better. The strict comparison keeps the earliest of equal
        // occurrences, while a better one later on replaces it: "file" in "Profile File" is first
        // found at 3, then as a whole word at 8.
        if (tier < best) {
            best = tier;
            first = at;
        }
        if (best == ExactWord)
            break;
    }
    if (first >= 0) {
        result.tier = best;
        for (int i = 0; i < typed.size(); ++i)
            result.positions.append(first + i);
        return result;
    }

    // Letters in order; blanks in what was typed only separate.
    QString letters = typed;
    // "o f" becomes "of", which can then match the initials of "Open File" at 0 and 5.
    letters.remove(QLatin1Char(' '));

    QVector<int> initials;
    int next = 0;
    // Words may be skipped: "oa" fits "Open Recent Archive" at 0 and 12.
    for (int i = 0; i < text.size() && next < letters.size(); ++i) {
        if (isWordStart(text, i) && sameLetter(text.at(i), letters.at(next))) {
            initials.append(i);
            ++next;
        }
    }
    if (next == letters.size()) {
        result.tier = Initials;
        result.positions = initials;
        return result;
    }

    QVector<int> fuzzy;
    next = 0;
    // Taking the earliest place for each letter never misses a possible match. "opf" in "Open
    // File" gives 0, 1 and 5.
    for (int i = 0; i < text.size() && next < letters.size(); ++i) {
        if (sameLetter(text.at(i), letters.at(next))) {
            fuzzy.append(i);
            ++next;
        }
    }
    if (next == letters.size()) {
        result.tier = Fuzzy;
        result.positions = fuzzy;
    }
    return result;
}

OvCommandBarModel::OvCommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

OvCommandBarModel::~OvCommandBarModel() = default;

void OvCommandBarModel::setActionGroups(const QVector<QPair<QString, QList<QAction *>>> &groups)
{
    beginResetModel();
    m_items.clear();
    // All names are gathered before any action is looked at, so that an entry can also be
    // recognised by the name of a later group.
    QStringList groupNames;
    for (const auto &group : groups)
        groupNames.append(OvLocalizedString::removeAcceleratorMarker(group.first).trimmed());
    for (const auto &group : groups) {
        for (QAction *action : group.second) {
            // Only what the user could run from a menu right now is offered: a disabled or hidden
            // action (hidden also when an administrator forbids it) is not.
            if (!action || action->isSeparator() || !action->isEnabled() || !action->isVisible())
                continue;
            const QString text = OvLocalizedString::removeAcceleratorMarker(action->text()).trimmed();
            if (text.isEmpty())
                continue;
            // An entry that opens a menu or is called like a group counts as a name; refilter()
            // ranks it behind commands.
            const bool isName = action->menu() || groupNames.contains(text, Qt::CaseInsensitive);
            m_items.append({action, group.first, text, isName});
            // An action in several groups, or passed again in a later call, still gets just one
            // connection.
            connect(action, &QObject::destroyed, this, &OvCommandBarModel::_ov_actionDestroyed,
                    Qt::UniqueConnection);
        }
    }
    refilter();
    endResetModel();
}

void OvCommandBarModel::setFilterText(const QString &text)
{
    // An unchanged text causes no reset, which would make the view drop its selection.
    if (text == m_filter)
        return;
    beginResetModel();
    m_filter = text;
    refilter();
    endResetModel();
}

void OvCommandBarModel::_ov_actionDestroyed()
{
    // The guarded pointer of the destroyed action is already null.
    beginResetModel();
    // Removes each entry of the action, since it may be listed in several groups.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [](const Item &item) { return !item.action; }),
                  m_items.end());
    refilter();
    endResetModel();
}

QString OvCommandBarModel::filterText() const
{
    return m_filter;
}

// Sends no signals itself, so callers must wrap it in beginResetModel() and endResetModel().
void OvCommandBarModel::refilter()
{
    m_rows.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        Match m = match(m_items.at(i).text, m_filter);
        if (m.tier != NoMatch)
            m_rows.append({i, m});
    }
    // Better tiers first. A whole word counts only in an entry's own text: in the name of a plug-in
    // or a menu it ranks as a word start, behind the commands matched as well. Otherwise the actions
    // keep the order they were given in.
    const auto rank = [this](const Row &row) {
        const bool isName = m_items.at(row.item).isName;
        const int tier = isName && row.match.tier == ExactWord ? int(WordStartSubstring) : int(row.match.tier);
        // At equal tiers false sorts before true, so commands precede names. With an empty filter
        // this puts names behind all commands, because their whole-word tier is lowered.
        return qMakePair(tier, isName);
    };
    // The sort has to be stable, as the rank says nothing about the order in which the actions
    // were given.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&rank](const Row &a, const Row &b) { return rank(a) < rank(b); });
}

QAction *OvCommandBarModel::actionAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    // The row counts within the filtered list and leads to the item through its stored index. The
    // result is null if the action is gone.
    return m_items.at(m_rows.at(row).item).action.data();
}

int OvCommandBarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int OvCommandBarModel::columnCount(const QModelIndex &parent) const
{
    // Column 0 holds the action's text, column 1 its shortcut.
    return parent.isValid() ? 0 : 2;
}

QVariant OvCommandBarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    const Item &item = m_items.at(row.item);
    // Shortcut, icon and checked state are read from the action at each call, while the text is
    // the copy that the match positions refer to.
    QAction *action = item.action.data();

    if (index.column() == 1) {
        if (role == Qt::DisplayRole)
            return action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == ActionRole)
            return QVariant::fromValue(action);
        return QVariant();
    }

    switch (role) {
    case Qt::DisplayRole:
        return item.text;
    case Qt::CheckStateRole:
        if (action && action->isCheckable())
            return action->isChecked() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case StateHintRole:
        if (!action || !action->isCheckable())
            return QString();
        return action->isChecked()
            ? ovTrc("tessel5", "@info command bar entry of a switched on action", "on, choosing it switches it off")
                  .toString()
            : ovTrc("tessel5", "@info command bar entry of a switched off action", "off, choosing it switches it on")
                  .toString();
    case Qt::DecorationRole:
        return action ? action->icon() : QIcon();
    case Qt::ToolTipRole: {
        if (!action)
            return QString();
        // Asks this method again for the hint, so the tool tip and the painted row use the same
        // wording.
        const QString hint = data(index, StateHintRole).toString();
        return hint.isEmpty() ? action->toolTip() : action->toolTip() + QLatin1String(" (") + hint + QLatin1Char(')');
    }
    case GroupNameRole:
        return item.groupName;
    case MatchPositionsRole:
        return QVariant::fromValue(row.match.positions);
    case ActionRole:
        return QVariant::fromValue(action);
    default:
        return QVariant();
    }
}

Qt::ItemFlags OvCommandBarModel::flags(const QModelIndex &index) const
{
    // Items are not user-checkable, so a click on the check box doesn't flip it in the view; the
    // click runs the action, which changes its own state.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace OrvanPrivate
