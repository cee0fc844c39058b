/*
 * Makes room for widgets inside an item view by enlarging the cells they belong to and laying the
 * widgets over the added space. extendItem() stores a widget under a persistent index and
 * announces a new size hint; sizeHint() adds the widget's height, paint() keeps the cell content
 * above the added strip, and layoutExtenders() moves the widgets to where their rows now are.
 * Scrolling, model changes and painting request that placement through one timer, so a burst of
 * requests ends in a single pass. The map of extenders is the state they share, and entries can
 * lose their widget or their row between calls.
 */
#include "ovextendableitemdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace {

// What the style's size of an item depends on, once the item's data is in the option.
struct ItemSizeKey {
    QString text;
    QFont font;
    int features;
    QSize decorationSize;
    bool hasIcon;
    int checkState;
    int displayAlignment;
    int decorationPosition;
    int direction;
    int wrapWidth; // the width text wraps at, or -1
    const QStyle *style;
    // A value that influences the style's answer has to be compared here, or two different items
    // would share one cached size.
    bool operator==(const ItemSizeKey &o) const
    {
        return text == o.text && font == o.font && features == o.features && decorationSize == o.decorationSize
            && hasIcon == o.hasIcon && checkState == o.checkState && displayAlignment == o.displayAlignment
            && decorationPosition == o.decorationPosition && direction == o.direction && wrapWidth == o.wrapWidth
            && style == o.style;
    }
};

// Fields left out of the hash, such as hasIcon and displayAlignment, merely cause collisions that
// operator== resolves. The inner calls are written ::qHash because this function's name hides the
// global overloads.
uint qHash(const ItemSizeKey &k, uint seed = 0)
{
    return ::qHash(k.text, seed) ^ ::qHash(k.font, seed) ^ uint(k.features * 31 + k.decorationSize.width() * 7
                                                               + k.checkState + k.wrapWidth * 13)
        ^ ::qHash(quintptr(k.style), seed);
}

} // namespace

class OvExtendableItemDelegatePrivate
{
public:
    explicit OvExtendableItemDelegatePrivate(OvExtendableItemDelegate *q)
        : q_ptr(q)
    {
    }

    int extenderHeight(const QModelIndex &index) const;
    void scheduleLayout();
    void layoutExtenders();
    void dropInvalid();

    OvExtendableItemDelegate *const q_ptr;
    // Not owned. The constructor reads its scroll bars and model, so it must not be null.
    QAbstractItemView *view = nullptr;
    // Persistent indexes follow their rows when the model inserts, removes or moves others. The
    // QPointer turns null when a widget is deleted elsewhere, so each reader has to allow for an
    // entry without a widget.
    QHash<QPersistentModelIndex, QPointer<QWidget>> extenders;
    QPixmap extendPixmap;
    QPixmap contractPixmap;
    QTimer layoutTimer;
    // The style's item sizes by what they depend on: a view fitting its columns to their contents
    // asks for the size of a thousand rows at every change of its layout (a filter keystroke), and
    // laying out the same texts again is most of that.
    mutable QHash<ItemSizeKey, QSize> itemSizes;
};

// Takes the larger of the size hint and the minimum height: a hint of 60 with a minimum of 80
// gives 80. A cell without a live extender gives 0. Measuring, painting and placement share this
// value, which keeps the strip and the widget the same height.
int OvExtendableItemDelegatePrivate::extenderHeight(const QModelIndex &index) const
{
    // Asked for every row the view measures; most views have no extender open at all.
    if (extenders.isEmpty())
        return 0;
    const QPointer<QWidget> extender = extenders.value(QPersistentModelIndex(index));
    if (!extender)
        return 0;
    return qMax(extender->sizeHint().height(), extender->minimumHeight());
}

// Starting the timer again while it runs only restarts its single shot, so three rowsInserted
// signals in a row lead to one layout pass.
void OvExtendableItemDelegatePrivate::scheduleLayout()
{
    layoutTimer.start();
}

// Removes entries whose row has left the model or whose widget is gone. A surviving widget is
// reported with an empty index, since its row no longer exists, and is deleted later so that
// receivers of the signal still get a live pointer.
void OvExtendableItemDelegatePrivate::dropInvalid()
{
    for (auto it = extenders.begin(); it != extenders.end();) {
        if (!it.key().isValid() || !it.value()) {
            if (QWidget *extender = it.value()) {
                Q_EMIT q_ptr->extenderDestroyed(extender, QModelIndex());
                extender->hide();
                extender->deleteLater();
            }
            // erase() already returns the following entry, so this branch must not advance the
            // iterator as well.
            it = extenders.erase(it);
        } else {
            ++it;
        }
    }
}

// Puts each extender below its row; an extender whose row cannot be seen (scrolled away, hidden
// by a filter, in a folded branch) is hidden with it.
void OvExtendableItemDelegatePrivate::layoutExtenders()
{
    // Has to come first, because the loop below uses each widget without a null check.
    dropInvalid();
    QWidget *viewport = view->viewport();
    for (auto it = extenders.constBegin(); it != extenders.constEnd(); ++it) {
        QWidget *extender = it.value();
        const QModelIndex index = it.key();
        const QRect cell = view->visualRect(index);
        const int height = extenderHeight(index);
        // The view may not have given the row its new height yet. A 100 pixel extender in a 20
        // pixel cell would cover the rows above, so it stays hidden until a later pass finds the
        // cell tall enough.
        if (!cell.isValid() || cell.height() < height) {
            extender->hide();
            continue;
        }
        // The widget takes the lowest part of the enlarged cell. A cell with top 40 and height 120
        // has its bottom at 159, so an extender 100 high starts at 60 and leaves 40 to 59 for the
        // item.
        const QRect geometry(0, cell.bottom() + 1 - height, viewport->width(), height);
        // paint() schedules this pass again, so a widget that is already in place is left alone.
        if (extender->geometry() != geometry)
            extender->setGeometry(geometry);
        if (!extender->isVisible() && viewport->rect().intersects(geometry))
            extender->show();
    }
}

OvExtendableItemDelegate::OvExtendableItemDelegate(QAbstractItemView *parent)
    : QStyledItemDelegate(parent)
    , d_ptr(new OvExtendableItemDelegatePrivate(this))
{
    Q_D(OvExtendableItemDelegate);
    d->view = parent;
    // A zero interval defers placement to a later turn of the event loop, after the code that
    // changed the view has returned.
    d->layoutTimer.setSingleShot(true);
    d->layoutTimer.setInterval(0);
    connect(&d->layoutTimer, &QTimer::timeout, this, [d]() { d->layoutExtenders(); });
    // The rows move under the extenders when the view scrolls or its items change.
    connect(parent->verticalScrollBar(), &QScrollBar::valueChanged, this, [d]() { d->scheduleLayout(); });
    connect(parent->horizontalScrollBar(), &QScrollBar::valueChanged, this, [d]() { d->scheduleLayout(); });
    // The connections are made to the model the view has at this moment, so the view needs its
    // model before the delegate is created for these signals to arrive.
    if (parent->model()) {
        QAbstractItemModel *model = parent->model();
        connect(model, &QAbstractItemModel::layoutChanged, this, [d]() { d->scheduleLayout(); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [d]() { d->scheduleLayout(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [d]() { d->scheduleLayout(); });
        // A reset invalidates all persistent indexes, so there is no row left to place an extender
        // under.
        connect(model, &QAbstractItemModel::modelReset, this, [this]() { contractAll(); });
    }
}

// The extenders are children of the viewport and may already have been deleted with it. In that
// case the QPointer is null and the delete does nothing.
OvExtendableItemDelegate::~OvExtendableItemDelegate()
{
    Q_D(OvExtendableItemDelegate);
    for (const QPointer<QWidget> &extender : qAsConst(d->extenders))
        delete extender.data();
}

// Takes over the widget: it becomes a child of the viewport and is deleted on contraction. Passing
// the widget the cell already has keeps it and just measures and places it again. A null widget or
// an invalid index is ignored.
void OvExtendableItemDelegate::extendItem(QWidget *extender, const QModelIndex &index)
{
    Q_D(OvExtendableItemDelegate);
    if (!extender || !index.isValid())
        return;
    const QPersistentModelIndex key(index);
    const QPointer<QWidget> old = d->extenders.value(key);
    if (old && old != extender) {
        Q_EMIT extenderDestroyed(old, index);
        old->hide();
        old->deleteLater();
    }
    extender->setParent(d->view->viewport());
    d->extenders.insert(key, extender);
    // Reparenting hides a widget, so it has to be shown explicitly.
    extender->show();
    // A new height for the row: the view lays its items out again.
    Q_EMIT sizeHintChanged(index);
    // The first pass works with the row geometry the view has now; the scheduled one corrects the
    // position once the view has had a chance to lay out its rows again.
    d->layoutExtenders();
    d->scheduleLayout();
    Q_EMIT extenderCreated(extender, index);
}

void OvExtendableItemDelegate::contractItem(const QModelIndex &index)
{
    Q_D(OvExtendableItemDelegate);
    const QPersistentModelIndex key(index);
    // Taken out of the map before any signal goes out, so that isExtended() and sizeHint() already
    // treat the cell as folded when receivers or the view ask.
    const QPointer<QWidget> extender = d->extenders.take(key);
    if (!extender)
        return;
    Q_EMIT extenderDestroyed(extender, index);
    extender->hide();
    extender->deleteLater();
    Q_EMIT sizeHintChanged(index);
    d->scheduleLayout();
}

void OvExtendableItemDelegate::contractAll()
{
    Q_D(OvExtendableItemDelegate);
    // Works on a copy of the keys, because contractItem() removes entries from the map during the
    // loop.
    const QList<QPersistentModelIndex> keys = d->extenders.keys();
    for (const QPersistentModelIndex &key : keys) {
        if (key.isValid()) {
            contractItem(key);
        } else if (QWidget *extender = d->extenders.take(key)) {
            Q_EMIT extenderDestroyed(extender, QModelIndex());
            extender->hide();
            extender->deleteLater();
        }
    }
}

// The test for an empty map spares the usual case a persistent index per cell. An entry whose
// widget was deleted elsewhere counts as folded.
bool OvExtendableItemDelegate::isExtended(const QModelIndex &index) const
{
    Q_D(const OvExtendableItemDelegate);
    return !d->extenders.isEmpty() && !d->extenders.value(QPersistentModelIndex(index)).isNull();
}

QPixmap OvExtendableItemDelegate::extendPixmap() const
{
    return d_ptr->extendPixmap;
}

void OvExtendableItemDelegate::setExtendPixmap(const QPixmap &pixmap)
{
    d_ptr->extendPixmap = pixmap;
}

QPixmap OvExtendableItemDelegate::contractPixmap() const
{
    return d_ptr->contractPixmap;
}

void OvExtendableItemDelegate::setContractPixmap(const QPixmap &pixmap)
{
    d_ptr->contractPixmap = pixmap;
}

// Builds the size in three steps: the item's own size, room for the indicator, then the extender's
// height. An item of 100 by 20 with a 16 by 16 indicator becomes 120 by 20, and with an 80 pixel
// extender 120 by 100.
QSize OvExtendableItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_D(const OvExtendableItemDelegate);
    QSize size;
    const QVariant hint = index.data(Qt::SizeHintRole);
    if (hint.isValid()) {
        size = qvariant_cast<QSize>(hint);
    } else {
        // What QStyledItemDelegate::sizeHint() does, remembering the style's answer.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The width is part of the key only for wrapping text; otherwise -1 lets cells of
        // different widths share one entry.
        const ItemSizeKey key{opt.text,
                              opt.font,
                              int(opt.features),
                              opt.decorationSize,
                              !opt.icon.isNull(),
                              int(opt.checkState),
                              int(opt.displayAlignment),
                              int(opt.decorationPosition),
                              int(opt.direction),
                              (opt.features & QStyleOptionViewItem::WrapText) ? opt.rect.width() : -1,
                              style};
        const auto known = d->itemSizes.constFind(key);
        if (known != d->itemSizes.constEnd()) {
            size = known.value();
        } else {
            size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
            // Bounds the memory of the cache. Clearing it costs nothing but new measurements,
            // since entries hold no other state.
            if (d->itemSizes.size() >= 20000)
                d->itemSizes.clear();
            d->itemSizes.insert(key, size);
        }
    }
    if (index.data(ShowExtensionIndicatorRole).toBool()) {
        const QPixmap &indicator = isExtended(index) ? d->contractPixmap : d->extendPixmap;
        // Converts to logical pixels: a 32 pixel pixmap with a ratio of 2 takes up 16. A null
        // pixmap counts as 0 by 0.
        const QSize indicatorSize = indicator.size() / (indicator.isNull() ? 1.0 : indicator.devicePixelRatio());
        size.rwidth() += indicatorSize.width() + 4;
        size.setHeight(qMax(size.height(), indicatorSize.height()));
    }
    size.rheight() += d->extenderHeight(index);
    return size;
}

// Cuts the extender's height off the bottom of the option's rectangle: 120 high with a 100 pixel
// extender leaves the top 20. A null extender leaves the rectangle unchanged.
QRect OvExtendableItemDelegate::extenderRect(QWidget *extender, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    Q_UNUSED(index)
    const int height = extender ? qMax(extender->sizeHint().height(), extender->minimumHeight()) : 0;
    QRect rect = option.rect;
    rect.setBottom(rect.bottom() - height);
    return rect;
}

void OvExtendableItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    Q_D(const OvExtendableItemDelegate);
    QStyleOptionViewItem itemOption(option);
    // Rows with an extender are taller in every column; each cell paints only its own strip.
    int rowExtra = 0;
    // The extender may belong to another column, so the search compares parent and row and ignores
    // the column. With several in one row the tallest decides.
    for (auto it = d->extenders.constBegin(); it != d->extenders.constEnd(); ++it) {
        if (it.key().parent() == index.parent() && it.key().row() == index.row())
            rowExtra = qMax(rowExtra, d->extenderHeight(it.key()));
    }
    itemOption.rect.setBottom(itemOption.rect.bottom() - rowExtra);

    const bool indicator = index.data(ShowExtensionIndicatorRole).toBool();
    const QPixmap &pixmap = isExtended(index) ? d->contractPixmap : d->extendPixmap;
    QRect pixmapRect;
    if (indicator && !pixmap.isNull()) {
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        const int y = itemOption.rect.top() + (itemOption.rect.height() - size.height()) / 2;
        // Both branches take 20 pixels for a 16 pixel pixmap, the same 16 + 4 that sizeHint()
        // adds. In a cell from 0 to 199 the pixmap covers 182 to 197 and the item ends at 179;
        // mirrored, it covers 2 to 17 and the item starts at 20.
        if (option.direction == Qt::RightToLeft) {
            pixmapRect = QRect(QPoint(itemOption.rect.left() + 2, y), size);
            itemOption.rect.setLeft(pixmapRect.right() + 3);
        } else {
            pixmapRect = QRect(QPoint(itemOption.rect.right() - size.width() - 1, y), size);
            itemOption.rect.setRight(pixmapRect.left() - 3);
        }
    }
    QStyledItemDelegate::paint(painter, itemOption, index);
    if (!pixmapRect.isNull())
        painter->drawPixmap(pixmapRect.topLeft(), pixmap);

    // Painting shows that rows may have moved, for example after a branch was folded. The widgets
    // are moved by the timer rather than inside the paint event, and the cast is needed because
    // paint() is const.
    if (!d->extenders.isEmpty())
        const_cast<OvExtendableItemDelegatePrivate *>(d)->scheduleLayout();
}
