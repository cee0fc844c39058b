/*
 * Keeps real widgets in step with the items of a view. Viewport events, scroll bars and model
 * signals do no work themselves but call schedule(), which queues one run() for the next turn of
 * the event loop. A full run goes through placeAll(), which makes, places and deletes widgets; a
 * light run goes through followItems(), which only moves widgets and asks for a full run if an
 * item changed size. Widgets are children of the viewport, so their positions are in its
 * coordinates.
 */
#include "ovwidgetitemdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionViewItem>

namespace
{
// The widgets of one item, with where they sit relative to the item and the item size they were
// placed for.
struct ItemWidgets {
    QList<QPointer<QWidget>> widgets;
    // Runs parallel to widgets: entry i is the position of widget i relative to the item's top
    // left corner.
    QList<QPoint> offsets;
    QSize placedSize;
    // False until the item has had a valid rectangle; followItems() then asks for a full run
    // instead of moving anything.
    bool placed = false;
    // Set when place() hid the widgets, so that only then they are shown again.
    bool hiddenByDelegate = false;
};
} // namespace

class OvWidgetItemDelegatePrivate : public QObject
{
public:
    explicit OvWidgetItemDelegatePrivate(OvWidgetItemDelegate *q)
        : q_ptr(q)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

    void schedule(bool full);
    void run();
    void connectModel();
    void placeAll();
    void followItems();
    void place(const QPersistentModelIndex &index, ItemWidgets &item);
    QStyleOptionViewItem optionFor(const QModelIndex &index) const;
    void clear();

    OvWidgetItemDelegate *const q_ptr;
    QPointer<QAbstractItemView> view;
    QPointer<QAbstractItemModel> model;
    QList<QMetaObject::Connection> modelConnections;
    // Persistent indexes follow their rows through insertions and moves, so the widgets stay with
    // their item.
    QHash<QPersistentModelIndex, ItemWidgets> items;
    bool pending = false;
    bool pendingFull = false;
    bool running = false;
};

// Only watches; returning false lets the viewport handle each event as usual.
bool OvWidgetItemDelegatePrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (view && watched == view->viewport()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Polish:
        case QEvent::Resize:
            schedule(true);
            break;
        case QEvent::Paint:
            // The view may have laid its items out anew; the widgets follow on the next turn.
            if (!running)
                schedule(false);
            break;
        default:
            break;
        }
    }
    return false;
}

// Work is done on the next turn of the event loop, once per burst of changes.
void OvWidgetItemDelegatePrivate::schedule(bool full)
{
    // A full request is never downgraded: a paint followed by a resize in one turn gives one full
    // run.
    pendingFull = pendingFull || full;
    if (pending)
        return;
    pending = true;
    // Queued, so a widget whose click removes its own row is not deleted before control returns to
    // the event loop.
    QMetaObject::invokeMethod(this, [this]() { run(); }, Qt::QueuedConnection);
}

void OvWidgetItemDelegatePrivate::run()
{
    // Both flags are reset before the work, so that a request made during it, such as the one from
    // followItems(), queues a new run.
    pending = false;
    const bool full = pendingFull;
    pendingFull = false;
    if (!view) {
        clear();
        return;
    }
    running = true;
    connectModel();
    if (full)
        placeAll();
    else
        followItems();
    running = false;
}

// Called on each run, which is how a model replaced on the view is noticed. The old model's
// widgets are deleted, since their indexes mean nothing in the new one.
void OvWidgetItemDelegatePrivate::connectModel()
{
    if (model == view->model())
        return;
    for (const QMetaObject::Connection &c : qAsConst(modelConnections))
        QObject::disconnect(c);
    modelConnections.clear();
    clear();
    model = view->model();
    if (!model)
        return;
    // Changed data needs a full run too, because placeItemWidgets() also fills the widgets.
    const auto full = [this]() { schedule(true); };
    modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, full)
                     << connect(model, &QAbstractItemModel::rowsRemoved, this, full)
                     << connect(model, &QAbstractItemModel::rowsMoved, this, full)
                     << connect(model, &QAbstractItemModel::modelReset, this, full)
                     << connect(model, &QAbstractItemModel::layoutChanged, this, full)
                     << connect(model, &QAbstractItemModel::dataChanged, this, full);
}

// The rectangle is in viewport coordinates. option.index is not set; the index is handed to
// placeItemWidgets() separately.
QStyleOptionViewItem OvWidgetItemDelegatePrivate::optionFor(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.rect = view->visualRect(index);
    option.widget = view;
    return option;
}

// Lets the subclass position the widgets relative to the item, records those positions and shifts
// them by the item's corner. With the item at (0, 40), a widget put at (5, 3) gets the offset (5,
// 3) and ends at (5, 43). The subclass must set every position on each call: left alone, that
// widget would enter the next call at (5, 43) and end at (5, 83).
void OvWidgetItemDelegatePrivate::place(const QPersistentModelIndex &index, ItemWidgets &item)
{
    const QStyleOptionViewItem option = optionFor(index);
    QList<QWidget *> widgets;
    // A widget destroyed elsewhere becomes a null entry, which keeps the others at their places in
    // the list; placeItemWidgets() must expect nulls.
    for (const QPointer<QWidget> &w : qAsConst(item.widgets))
        widgets.append(w.data());
    if (!option.rect.isValid()) {
        // Not laid out yet (or hidden): placed once the view shows the item.
        for (QWidget *w : qAsConst(widgets)) {
            if (w)
                w->hide();
        }
        item.placed = false;
        item.hiddenByDelegate = true;
        return;
    }
    // Comes before placeItemWidgets(), so that the subclass can still hide single widgets.
    if (item.hiddenByDelegate) {
        for (QWidget *w : qAsConst(widgets)) {
            if (w)
                w->show();
        }
        item.hiddenByDelegate = false;
    }
    q_ptr->placeItemWidgets(widgets, option, index);
    item.offsets.clear();
    for (QWidget *w : qAsConst(widgets)) {
        item.offsets.append(w ? w->pos() : QPoint());
        if (w)
            w->move(w->pos() + option.rect.topLeft());
    }
    // Compared by followItems() to tell a mere move from a change that needs placing again.
    item.placedSize = option.rect.size();
    item.placed = true;
}

void OvWidgetItemDelegatePrivate::placeAll()
{
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    QHash<QPersistentModelIndex, ItemWidgets> seen;
    const int rows = model->rowCount(root);
    for (int row = 0; row < rows && view; ++row) {
        const QPersistentModelIndex index(model->index(row, 0, root));
        // Taking the entry out leaves in items only those that were not met in this pass, which
        // are deleted after the loop.
        ItemWidgets item = items.take(index);
        // Widgets are made once and reused; an item that got none is asked again on each full run.
        if (item.widgets.isEmpty()) {
            const QList<QWidget *> made = q_ptr->makeItemWidgets(index);
            for (QWidget *w : made) {
                if (!w)
                    continue;
                w->setParent(view->viewport());
                w->show();
                item.widgets.append(w);
            }
        }
        place(index, item);
        seen.insert(index, item);
    }
    // Items that left the model take their widgets with them.
    clear();
    items = seen;
}

// The cheap path for scrolling and repainting, without calls to the subclass. After a scroll by 20
// pixels, an item formerly at (0, 40) is at (0, 20), and its widget with offset (5, 3) moves to
// (5, 23).
void OvWidgetItemDelegatePrivate::followItems()
{
    bool sizeChanged = false;
    for (auto it = items.begin(); it != items.end(); ++it) {
        // The row is gone from the model; the full run deletes its widgets.
        if (!it.key().isValid()) {
            sizeChanged = true;
            continue;
        }
        const QRect rect = view->visualRect(it.key());
        ItemWidgets &item = it.value();
        if (!item.placed || rect.size() != item.placedSize) {
            sizeChanged = true;
            continue;
        }
        for (int i = 0; i < item.widgets.size(); ++i) {
            QWidget *w = item.widgets.at(i);
            const QPoint wanted = rect.topLeft() + item.offsets.value(i);
            if (w && w->pos() != wanted)
                w->move(wanted);
        }
    }
    if (sizeChanged)
        schedule(true);
}

void OvWidgetItemDelegatePrivate::clear()
{
    for (const ItemWidgets &item : qAsConst(items)) {
        // The pointer is null if the widget has already been destroyed, and deleting null does
        // nothing.
        for (const QPointer<QWidget> &w : item.widgets)
            delete w.data();
    }
    items.clear();
}

OvWidgetItemDelegate::OvWidgetItemDelegate(QAbstractItemView *itemView, QObject *parent)
    : QAbstractItemDelegate(parent)
    , d_ptr(new OvWidgetItemDelegatePrivate(this))
{
    Q_D(OvWidgetItemDelegate);
    d->view = itemView;
    if (itemView) {
        // The private object is the filter and the context of the connections below, so these end
        // when it is destroyed.
        itemView->viewport()->installEventFilter(d);
        connect(itemView->verticalScrollBar(), &QScrollBar::valueChanged, d, [d]() { d->schedule(false); });
        connect(itemView->horizontalScrollBar(), &QScrollBar::valueChanged, d, [d]() { d->schedule(false); });
        d->schedule(true);
    }
}

// If the view went first, its viewport has already deleted the widgets and the guarded pointers
// are null.
OvWidgetItemDelegate::~OvWidgetItemDelegate()
{
    Q_D(OvWidgetItemDelegate);
    d->clear();
}

QAbstractItemView *OvWidgetItemDelegate::itemView() const
{
    Q_D(const OvWidgetItemDelegate);
    return d->view;
}

QPersistentModelIndex OvWidgetItemDelegate::focusedIndex() const
{
    Q_D(const OvWidgetItemDelegate);
    const QWidget *focus = QApplication::focusWidget();
    for (auto it = d->items.cbegin(); it != d->items.cend(); ++it) {
        for (const QPointer<QWidget> &w : it.value().widgets) {
            // The focus may be on a child inside an item's widget, such as a button in a tool bar,
            // so ancestors count as well.
            if (w && focus && (w == focus || w->isAncestorOf(focus)))
                return it.key();
        }
    }
    return QPersistentModelIndex();
}
