#ifndef OVWIDGETITEMDELEGATE_H
#define OVWIDGETITEMDELEGATE_H

#include "tessel_export.h"

#include <QAbstractItemDelegate>
#include <QList>
#include <QPersistentModelIndex>

#include <memory>

class QAbstractItemView;
class QStyleOptionViewItem;
class OvWidgetItemDelegatePrivate;

/**
 * An item delegate that keeps real widgets (labels, buttons, tool bars) over the items of a view.
 *
 * For each item of the view's model (the first column below the view's root) the delegate asks
 * makeItemWidgets() once for the item's widgets, makes them children of the view's viewport, and
 * calls placeItemWidgets() whenever the item must be laid out: when the model changes, when the
 * viewport is resized and when the item's size changes. placeItemWidgets() positions the widgets
 * relative to the item; the delegate then moves them with the item as the view scrolls or lays out.
 *
 * The widgets get their events directly; paint() only draws what lies beneath them. Set the
 * delegate on its view with QAbstractItemView::setItemDelegate(). Deleting the delegate deletes
 * the widgets.
 */
class TESSEL_EXPORT OvWidgetItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    /// A delegate for the items of @p itemView.
    explicit OvWidgetItemDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);
    ~OvWidgetItemDelegate() override;

    /// The view whose items get widgets.
    QAbstractItemView *itemView() const;
    /// The item whose widget has the keyboard focus; invalid when none has.
    QPersistentModelIndex focusedIndex() const;

protected:
    /// Makes the widgets of one item, in the order placeItemWidgets() receives them.
    virtual QList<QWidget *> makeItemWidgets(const QModelIndex &index) const = 0;
    /**
     * Places and fills the widgets of the item @p index. Positions are relative to the item;
     * @p option.rect is the item's rectangle in the viewport.
     */
    virtual void placeItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                                  const QPersistentModelIndex &index) const = 0;

private:
    friend class OvWidgetItemDelegatePrivate;
    Q_DECLARE_PRIVATE(OvWidgetItemDelegate)
    std::unique_ptr<OvWidgetItemDelegatePrivate> const d_ptr;
};

#endif
