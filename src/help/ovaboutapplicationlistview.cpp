#include "ovaboutapplicationlistview_p.h"

#include <QScrollBar>

namespace OrvanPrivate
{
OvAboutApplicationListView::OvAboutApplicationListView(QWidget *parent)
    : QListView(parent)
{
    setVerticalScrollMode(ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    // Item heights depend on the width, so the items are laid out again when it changes.
    setResizeMode(Adjust);

    QPalette pal = palette();
    QColor color = pal.color(QPalette::Base);
    color.setAlpha(0);
    pal.setBrush(QPalette::Base, color);
    setPalette(pal);
    setBackgroundRole(QPalette::Base);

    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
}

void OvAboutApplicationListView::wheelEvent(QWheelEvent *e)
{
    // Per-pixel scrolling would otherwise move one pixel per wheel step.
    verticalScrollBar()->setSingleStep(3);
    QListView::wheelEvent(e);
}
} // namespace OrvanPrivate
