#ifndef OVTREEWIDGETSEARCHLINE_H
#define OVTREEWIDGETSEARCHLINE_H

#include "tessel_export.h"

#include <QLineEdit>
#include <QList>

#include <functional>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class OvTreeWidgetSearchLinePrivate;

/**
 * A line edit that filters the items of a tree widget as the user types.
 *
 * An item stays visible when its text in one of the search columns (all columns when none are
 * chosen) contains the typed text, or when one of its descendants does, so that the way to a match
 * stays visible. A group whose own text matches shows only those of its items that match too, so
 * that a title shared by many items does not defeat the search. An empty text shows every item. Items added to the tree later are filtered as they arrive.
 *
 * Instead of the text, an item filter function can decide which items match, for searches the
 * text cannot express; clearing the filter returns to the text.
 */
class TESSEL_EXPORT OvTreeWidgetSearchLine : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity)
    Q_PROPERTY(bool keepParentsVisible READ keepParentsVisible WRITE setKeepParentsVisible)

public:
    /// Decides whether an item matches by itself.
    using ItemFilter = std::function<bool(const QTreeWidgetItem *item)>;

    /// A search line filtering @p treeWidget (may be null, see setTreeWidget()).
    explicit OvTreeWidgetSearchLine(QWidget *parent = nullptr, QTreeWidget *treeWidget = nullptr);
    ~OvTreeWidgetSearchLine() override;

    /// The tree filtered; null when none.
    QTreeWidget *treeWidget() const;
    /// Filters @p treeWidget from now on; the previous tree gets all its items shown again.
    void setTreeWidget(QTreeWidget *treeWidget);

    /// The columns searched; empty means every column.
    QList<int> searchColumns() const;
    /// Searches only @p columns (every column when empty).
    void setSearchColumns(const QList<int> &columns);

    /// Whether case matters in the search (it does not by default).
    Qt::CaseSensitivity caseSensitivity() const;
    /// See caseSensitivity().
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

    /// Whether parents of matching items stay visible (true by default).
    bool keepParentsVisible() const;
    /// See keepParentsVisible().
    void setKeepParentsVisible(bool keep);

    /// Matches items with @p filter instead of the text; a null filter returns to the text.
    void setItemFilter(const ItemFilter &filter);
    /// Whether an item filter is in use.
    bool hasItemFilter() const;

public Q_SLOTS:
    /// Filters the tree by @p pattern, or by the current text when @p pattern is null.
    void updateSearch(const QString &pattern = QString());

Q_SIGNALS:
    /// The search changed the hidden state of @p item.
    void hiddenChanged(QTreeWidgetItem *item, bool hidden);
    /// The tree was filtered by @p searchString.
    void searchUpdated(const QString &searchString);

protected:
    /// Whether @p item matches @p pattern by itself (ignoring its parents and children).
    virtual bool itemMatches(const QTreeWidgetItem *item, const QString &pattern) const;

private:
    Q_DECLARE_PRIVATE(OvTreeWidgetSearchLine)
    std::unique_ptr<OvTreeWidgetSearchLinePrivate> const d_ptr;
};

#endif
