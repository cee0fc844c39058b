// Internal header, not part of the public API.
#ifndef OVTOOLTIPHELPER_P_H
#define OVTOOLTIPHELPER_P_H

#include <QAction>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QHelpEvent;
class QKeyEvent;
class QMenu;
class OvToolTipHelper;

/// The tool tip helper's state and its handling of each kind of event.
class OvToolTipHelperPrivate : public QObject
{
    Q_OBJECT

public:
    explicit OvToolTipHelperPrivate(OvToolTipHelper *helper);
    ~OvToolTipHelperPrivate() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    bool handleHideEvent(QObject *watched, QEvent *event);
    bool handleKeyPressEvent(QKeyEvent *event);
    bool handleToolTipEvent(QObject *watched, QHelpEvent *event);
    bool handleMenuToolTipEvent(QMenu *menu, QHelpEvent *event);
    bool handleWhatsThisClickedEvent(QEvent *event);
    void showExpandableToolTip(const QPoint &globalPos, const QString &toolTip, const QRect &rect = QRect());
    // A tool tip or what's-this text as it is shown: as plain text when it came from a UI file.
    QString shownText(const QString &text) const;
    // Posts a new tool tip request to the menu under the cursor once the cursor has rested.
    void postToolTipEventIfCursorDidNotMove() const;

    OvToolTipHelper *const q;
    QPointer<QAction> currentAction;
    QPoint lastExpandableToolTipGlobalPos;
    QPointer<QWidget> currentWidget;
    bool lastToolTipWasExpandable = false;
    // The texts of the last tool tip came from a UI file: they are shown as plain text.
    bool textsArePlain = false;
    QPoint cursorGlobalPosWhenLastMenuHid;
    QTimer toolTipTimeout;
};

#endif
