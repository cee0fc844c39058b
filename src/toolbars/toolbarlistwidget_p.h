// Internal header, not part of the public API.
#ifndef TOOLBARLISTWIDGET_P_H
#define TOOLBARLISTWIDGET_P_H

#include "tessel_export.h"

#include "qtcompat_p.h"

#include <QListWidget>

namespace OrvanPrivate
{

class ToolBarItem;

/**
 * One of the toolbar editor's two lists: the toolbar's current entries or the available actions.
 * Entries are dragged between and within the lists; every drop is handed to the editor through
 * dropped(), which changes the document and fills both lists again.
 */
class TESSEL_TESTS_EXPORT ToolBarListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ToolBarListWidget(QWidget *parent = nullptr);

    /// Whether this list shows a toolbar's current entries (true) or the available actions.
    void setActiveList(bool isActiveList) { m_activeList = isActiveList; }
    bool isActiveList() const { return m_activeList; }

Q_SIGNALS:
    /// An entry was dropped at @p index; @p item is a copy owned by the receiver.
    void dropped(OrvanPrivate::ToolBarListWidget *list, int index, OrvanPrivate::ToolBarItem *item,
                 bool sourceIsActiveList);

protected:
    void dropEvent(QDropEvent *event) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(QtCompat::ListWidgetItems items) const override;
    bool dropMimeData(int index, const QMimeData *data, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;

private:
    bool m_activeList = true;
};

} // namespace OrvanPrivate

#endif
