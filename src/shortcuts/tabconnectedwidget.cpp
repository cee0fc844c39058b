/*
 * Paints a highlight-coloured line along the top edge and along the leading one, which is the
 * right edge in right-to-left layouts.
 */
#include "tabconnectedwidget_p.h"

#include <QPainter>
#include <QPalette>

namespace OrvanPrivate {

void TabConnectedWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    QPen pen(QPalette().highlight().color());
    // The pen is centred on the widget's edge, so clipping leaves about 3 of the 6 pixels visible.
    pen.setWidth(6);
    p.setPen(pen);
    p.drawLine(0, 0, width(), 0);
    if (layoutDirection() == Qt::LeftToRight)
        p.drawLine(0, 0, 0, height());
    else
        p.drawLine(width(), 0, width(), height());
}

} // namespace OrvanPrivate
