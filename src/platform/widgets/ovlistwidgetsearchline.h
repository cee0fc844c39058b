#ifndef OVLISTWIDGETSEARCHLINE_H
#define OVLISTWIDGETSEARCHLINE_H

#include "tessel_export.h"

#include <QLineEdit>

#include <memory>

class QListWidget;
class QListWidgetItem;
class OvListWidgetSearchLinePrivate;

/**
 * A line edit that filters a list widget: items whose text does not contain the typed text
 * (ignoring case) are hidden. Items added to the list later are filtered as they come.
 */
class TESSEL_EXPORT OvListWidgetSearchLine : public QLineEdit
{
    Q_OBJECT

public:
    /// A search line for @p listWidget (may be null and set later).
    explicit OvListWidgetSearchLine(QWidget *parent = nullptr, QListWidget *listWidget = nullptr);
    ~OvListWidgetSearchLine() override;

    /// The list that is filtered; null when none.
    QListWidget *listWidget() const;
    /// Filters @p listWidget from now on; the previous list shows all its items again.
    void setListWidget(QListWidget *listWidget);

    /// Whether the search is case sensitive (not by default).
    Qt::CaseSensitivity caseSensitive() const;
    /// Makes the search case sensitive or not and filters again.
    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);

public Q_SLOTS:
    /// Filters the list with @p text.
    void updateSearch(const QString &text = QString());
    /// Empties the line and shows every item again.
    void clear();

protected:
    /// Whether @p item matches @p search; the default compares the item's text.
    virtual bool itemMatches(const QListWidgetItem *item, const QString &search) const;

private:
    Q_DECLARE_PRIVATE(OvListWidgetSearchLine)
    std::unique_ptr<OvListWidgetSearchLinePrivate> const d_ptr;
};

#endif
