#ifndef OVSEPARATOR_H
#define OVSEPARATOR_H

#include "tessel_export.h"

#include <QFrame>

/**
 * A thin sunken line that separates groups of controls, horizontal or vertical.
 */
class TESSEL_EXPORT OvSeparator : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    /// A horizontal line.
    explicit OvSeparator(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    /// A line of the given orientation.
    explicit OvSeparator(Qt::Orientation orientation, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    /// The direction the line runs in.
    Qt::Orientation orientation() const;
    /// Makes the line run horizontally or vertically.
    void setOrientation(Qt::Orientation orientation);
};

#endif
