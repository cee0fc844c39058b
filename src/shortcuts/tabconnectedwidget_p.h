// Internal header, not part of the public API.
#ifndef TABCONNECTEDWIDGET_P_H
#define TABCONNECTEDWIDGET_P_H

#include <QWidget>

namespace OrvanPrivate {

/// A widget with a thick line along its top and leading edges that joins it to the row above it.
class TabConnectedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TabConnectedWidget(QWidget *parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace OrvanPrivate

#endif
