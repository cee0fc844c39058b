/*
 * Carries a list entry through drag and drop. mimeData() serializes the dragged entry together
 * with a mark for the kind of list it came from; dropMimeData() rebuilds it in the receiving list
 * and announces it through dropped(), so neither method changes the toolbar itself.
 */
#include "toolbarlistwidget_p.h"

#include "actionlistmime_p.h"
#include "toolbaritem_p.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>

namespace OrvanPrivate
{

ToolBarListWidget::ToolBarListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
}

void ToolBarListWidget::dropEvent(QDropEvent *event)
{
    // The list widget would move its own items; the editor rebuilds both lists from the document instead.
    QAbstractItemView::dropEvent(event);
}

QStringList ToolBarListWidget::mimeTypes() const
{
    return {actionListMimeType()};
}

QMimeData *ToolBarListWidget::mimeData(QtCompat::ListWidgetItems items) const
{
    // A null result keeps the view from starting a drag.
    if (items.isEmpty())
        return nullptr;
    auto *mime = new QMimeData;
    QByteArray data;
    {
        QDataStream stream(&data, QIODevice::WriteOnly);
        // Just the first dragged entry is carried, and the cast requires it to be a ToolBarItem.
        static_cast<const ToolBarItem *>(items.first())->writeItem(stream);
    }
    mime->setData(actionListMimeType(), data);
    mime->setData(sourceListMimeType(), m_activeList ? QByteArray("active") : QByteArray("inactive"));
    return mime;
}

bool ToolBarListWidget::dropMimeData(int index, const QMimeData *data, Qt::DropAction action)
{
    Q_UNUSED(action)
    if (!data || !data->hasFormat(actionListMimeType()))
        return false;
    const QByteArray payload = data->data(actionListMimeType());
    QDataStream stream(payload);
    auto *item = new ToolBarItem(this);
    if (!item->readItem(stream)) {
        // Deleting the item also takes it out of this list, to which its constructor had added it.
        delete item;
        return false;
    }
    const bool sourceIsActiveList = data->data(sourceListMimeType()) == "active";
    Q_EMIT dropped(this, index, item, sourceIsActiveList);
    return true;
}

Qt::DropActions ToolBarListWidget::supportedDropActions() const
{
    return Qt::MoveAction;
}

} // namespace OrvanPrivate
