/*
 * Hides the items of a tree widget that do not match the text of a line edit. Text edits, setting
 * changes and the refilter timer all end in updateSearch(), which remembers the pattern and runs
 * filter() down from the top-level items. filter() asks matches(), where an item filter function
 * takes precedence over the virtual itemMatches(), and applies the outcome through setHidden().
 * The model's signals start the timer, so connectTree() has to run again whenever the tree is
 * replaced.
 */
#include "ovtreewidgetsearchline.h"

#include "ovlocalizedstring.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

class OvTreeWidgetSearchLinePrivate
{
public:
    explicit OvTreeWidgetSearchLinePrivate(OvTreeWidgetSearchLine *q)
        : q_ptr(q)
    {
    }

    bool matches(const QTreeWidgetItem *item) const;
    // Shows or hides the subtree of item; returns whether item stays visible.
    bool filter(QTreeWidgetItem *item);
    void setHidden(QTreeWidgetItem *item, bool hidden);
    void showAll(QTreeWidgetItem *item);
    void connectTree();

    OvTreeWidgetSearchLine *const q_ptr;
    // Becomes null by itself when the tree is deleted elsewhere, so it is tested before use.
    QPointer<QTreeWidget> treeWidget;
    QList<int> searchColumns;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
    bool keepParentsVisible = true;
    OvTreeWidgetSearchLine::ItemFilter itemFilter;
    // The last pattern applied; it can differ from the line edit's text after a direct
    // updateSearch() call.
    QString search;
    QTimer refilterTimer;
    QList<QMetaObject::Connection> treeConnections;
};

bool OvTreeWidgetSearchLinePrivate::matches(const QTreeWidgetItem *item) const
{
    // With a filter function the text plays no part, so even an empty search can hide items.
    if (itemFilter)
        return itemFilter(item);
    return q_ptr->itemMatches(item, search);
}

void OvTreeWidgetSearchLinePrivate::setHidden(QTreeWidgetItem *item, bool hidden)
{
    // Without this check each pass would emit hiddenChanged() for items whose state stays the
    // same.
    if (item->isHidden() == hidden)
        return;
    item->setHidden(hidden);
    Q_EMIT q_ptr->hiddenChanged(item, hidden);
}

bool OvTreeWidgetSearchLinePrivate::filter(QTreeWidgetItem *item)
{
    const bool self = matches(item);
    bool childVisible = false;
    // The |= calls filter() for every child even after one is visible; a short-circuiting || would
    // leave later siblings in the state of the previous search.
    for (int i = 0; i < item->childCount(); ++i)
        childVisible |= filter(item->child(i));
    // Take the search "ham" and a group "tools" holding "hammer": self is false and childVisible
    // true, so the group stays only while keepParentsVisible is set. Otherwise it is hidden, which
    // takes "hammer" out of sight too, and false goes up to the group's parent.
    const bool visible = self || (keepParentsVisible && childVisible);
    setHidden(item, !visible);
    return visible;
}

void OvTreeWidgetSearchLinePrivate::showAll(QTreeWidgetItem *item)
{
    for (int i = 0; i < item->childCount(); ++i)
        showAll(item->child(i));
    setHidden(item, false);
}

void OvTreeWidgetSearchLinePrivate::connectTree()
{
    for (const auto &connection : qAsConst(treeConnections))
        QObject::disconnect(connection);
    treeConnections.clear();
    if (!treeWidget)
        return;
    // New items are filtered on the next turn of the event loop, once for many of them. Changed items
    // are left alone: a row must not vanish under the user while it is being edited.
    QAbstractItemModel *model = treeWidget->model();
    auto schedule = [this]() { refilterTimer.start(); };
    treeConnections << QObject::connect(model, &QAbstractItemModel::rowsInserted, q_ptr, schedule)
                    << QObject::connect(model, &QAbstractItemModel::modelReset, q_ptr, schedule);
}

OvTreeWidgetSearchLine::OvTreeWidgetSearchLine(QWidget *parent, QTreeWidget *treeWidget)
    : QLineEdit(parent)
    , d_ptr(new OvTreeWidgetSearchLinePrivate(this))
{
    Q_D(OvTreeWidgetSearchLine);
    setClearButtonEnabled(true);
    setPlaceholderText(ovTrc("tessel5", "@info:placeholder", "Search...").toString());
    d->refilterTimer.setSingleShot(true);
    d->refilterTimer.setInterval(0);
    // Repeats the stored pattern, not the line edit's text, so new rows are judged like those
    // already filtered.
    connect(&d->refilterTimer, &QTimer::timeout, this, [this]() { updateSearch(d_ptr->search); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { updateSearch(text); });
    setTreeWidget(treeWidget);
}

OvTreeWidgetSearchLine::~OvTreeWidgetSearchLine() = default;

QTreeWidget *OvTreeWidgetSearchLine::treeWidget() const
{
    return d_ptr->treeWidget;
}

void OvTreeWidgetSearchLine::setTreeWidget(QTreeWidget *treeWidget)
{
    Q_D(OvTreeWidgetSearchLine);
    if (d->treeWidget == treeWidget)
        return;
    // This must happen before the pointer changes, or the old tree would keep its rows hidden.
    if (d->treeWidget) {
        for (int i = 0; i < d->treeWidget->topLevelItemCount(); ++i)
            d->showAll(d->treeWidget->topLevelItem(i));
    }
    d->treeWidget = treeWidget;
    d->connectTree();
    setEnabled(treeWidget != nullptr);
    if (treeWidget)
        updateSearch();
}

QList<int> OvTreeWidgetSearchLine::searchColumns() const
{
    return d_ptr->searchColumns;
}

void OvTreeWidgetSearchLine::setSearchColumns(const QList<int> &columns)
{
    d_ptr->searchColumns = columns;
    updateSearch();
}

Qt::CaseSensitivity OvTreeWidgetSearchLine::caseSensitivity() const
{
    return d_ptr->caseSensitivity;
}

void OvTreeWidgetSearchLine::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    d_ptr->caseSensitivity = caseSensitivity;
    updateSearch();
}

bool OvTreeWidgetSearchLine::keepParentsVisible() const
{
    return d_ptr->keepParentsVisible;
}

void OvTreeWidgetSearchLine::setKeepParentsVisible(bool keep)
{
    d_ptr->keepParentsVisible = keep;
    updateSearch();
}

void OvTreeWidgetSearchLine::setItemFilter(const ItemFilter &filter)
{
    d_ptr->itemFilter = filter;
    updateSearch();
}

bool OvTreeWidgetSearchLine::hasItemFilter() const
{
    return bool(d_ptr->itemFilter);
}

void OvTreeWidgetSearchLine::updateSearch(const QString &pattern)
{
    Q_D(OvTreeWidgetSearchLine);
    // Null and empty differ: null takes the line edit's text, while an empty pattern that is not
    // null is used as it stands and matches every item in itemMatches().
    d->search = pattern.isNull() ? text() : pattern;
    if (!d->treeWidget)
        return;
    // This pass also covers the rows a pending timer was waiting for.
    d->refilterTimer.stop();
    // Keep the current item in view: after filtering the user should still see where they were.
    QTreeWidgetItem *current = d->treeWidget->currentItem();
    for (int i = 0; i < d->treeWidget->topLevelItemCount(); ++i)
        d->filter(d->treeWidget->topLevelItem(i));
    if (current && !current->isHidden())
        d->treeWidget->scrollToItem(current);
    Q_EMIT searchUpdated(d->search);
}

bool OvTreeWidgetSearchLine::itemMatches(const QTreeWidgetItem *item, const QString &pattern) const
{
    if (pattern.isEmpty())
        return true;
    const QList<int> &columns = d_ptr->searchColumns;
    if (!columns.isEmpty()) {
        // The tree's columns, not the item's stored ones: an item may show text it computes.
        const int count = d_ptr->treeWidget ? d_ptr->treeWidget->columnCount() : item->columnCount();
        // Columns out of range are skipped: with 3 columns and a choice of 1 and 7, only column 1
        // is read. If none is in range, the item does not match.
        for (int column : columns) {
            if (column >= 0 && column < count && item->text(column).contains(pattern, d_ptr->caseSensitivity))
                return true;
        }
        return false;
    }
    const int count = d_ptr->treeWidget ? d_ptr->treeWidget->columnCount() : item->columnCount();
    for (int column = 0; column < count; ++column) {
        if (item->text(column).contains(pattern, d_ptr->caseSensitivity))
            return true;
    }
    return false;
}
