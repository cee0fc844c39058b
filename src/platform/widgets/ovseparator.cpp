/*
 * Draws a sunken separator line as a QFrame; the frame style itself stores the orientation, so
 * setOrientation() and orientation() need no extra field.
 */
#include "ovseparator.h"

OvSeparator::OvSeparator(QWidget *parent, Qt::WindowFlags flags)
    : OvSeparator(Qt::Horizontal, parent, flags)
{
}

OvSeparator::OvSeparator(Qt::Orientation orientation, QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setLineWidth(1);
    setMidLineWidth(0);
    setOrientation(orientation);
}

Qt::Orientation OvSeparator::orientation() const
{
    // HLine is 4 and VLine is 5, so they share a bit. A mere non-zero test would call a horizontal
    // line vertical; 4 & 5 gives 4, which is not VLine.
    return (frameStyle() & VLine) == VLine ? Qt::Vertical : Qt::Horizontal;
}

void OvSeparator::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        setFrameStyle(QFrame::VLine | QFrame::Sunken);
        setMinimumSize(2, 0);
    } else {
        setFrameStyle(QFrame::HLine | QFrame::Sunken);
        setMinimumSize(0, 2);
    }
    updateGeometry();
}
