#ifndef OVEXTENDABLEITEMDELEGATE_H
#define OVEXTENDABLEITEMDELEGATE_H

#include "tessel_export.h"

#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;
class OvExtendableItemDelegatePrivate;

/**
 * An item delegate that can unfold a widget, the extender, below a row of its view.
 *
 * extendItem() places the extender in the view's viewport, across the width of the viewport,
 * below the row of the given cell, and makes that cell as much taller as the extender needs.
 * Cells whose ShowExtensionIndicatorRole data is true get an indicator drawn at their trailing
 * edge: the extend pixmap while folded, the contract pixmap while unfolded. The delegate owns the
 * extenders it shows; contracting a cell deletes its extender.
 */
class TESSEL_EXPORT OvExtendableItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// Item data roles the delegate reads.
    enum ExtendableItemDelegateRole {
        ShowExtensionIndicatorRole = Qt::UserRole + 200, ///< a bool: whether the cell shows an indicator
    };

    /// A delegate for @p parent, which becomes its QObject parent.
    explicit OvExtendableItemDelegate(QAbstractItemView *parent);
    ~OvExtendableItemDelegate() override;

    /// Shows @p extender below the row of @p index (replacing an extender the cell had).
    void extendItem(QWidget *extender, const QModelIndex &index);
    /// Removes and deletes the extender of @p index.
    void contractItem(const QModelIndex &index);
    /// Removes and deletes every extender.
    void contractAll();
    /// Whether @p index shows an extender.
    bool isExtended(const QModelIndex &index) const;

    /// The indicator drawn in folded cells.
    QPixmap extendPixmap() const;
    /// See extendPixmap().
    void setExtendPixmap(const QPixmap &pixmap);
    /// The indicator drawn in unfolded cells.
    QPixmap contractPixmap() const;
    /// See contractPixmap().
    void setContractPixmap(const QPixmap &pixmap);

    /// The item's own size, taller by the height of its extender.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    /// Paints the item above its extender, with the fold indicator.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    /// @p extender was made visible for @p index.
    void extenderCreated(QWidget *extender, const QModelIndex &index);
    /// @p extender is about to be deleted.
    void extenderDestroyed(QWidget *extender, const QModelIndex &index);

protected:
    /// The area of @p option's rectangle that the item itself uses; the extender is below it.
    QRect extenderRect(QWidget *extender, const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    Q_DECLARE_PRIVATE(OvExtendableItemDelegate)
    std::unique_ptr<OvExtendableItemDelegatePrivate> const d_ptr;
};

#endif
