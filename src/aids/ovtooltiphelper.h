#ifndef OVTOOLTIPHELPER_H
#define OVTOOLTIPHELPER_H

#include "tessel_export.h"

#include <QObject>
#include <QString>

#include <memory>

class OvToolTipHelperPrivate;

/**
 * Makes tool tips and what's-this help work together, application-wide.
 *
 * Installed as an event filter on the application object (every main window does this), it shows the
 * tool tips of menu entries when they say more than the entry's text; adds the hint "Press Shift for
 * more." to a tool tip when a longer what's-this text exists, and shows that text when Shift is
 * pressed; appends the shortcut to the tool tips of tool buttons; opens links clicked in what's-this
 * texts with the desktop's handler; and asks again for a tool tip when a submenu closes while the
 * mouse rests on its parent menu.
 *
 * @snippet help.cpp OvToolTipHelper
 */
class TESSEL_EXPORT OvToolTipHelper : public QObject
{
    Q_OBJECT

public:
    /// The one helper of the process, made on first call as a child of the application object.
    static OvToolTipHelper *instance();

    ~OvToolTipHelper() override;

    /// Handles tool tip requests, Shift presses, menus being hidden and what's-this link clicks.
    bool eventFilter(QObject *watched, QEvent *event) override;

    /**
     * "tooltip bug": set as the tool tip of an action or widget, it asks for no tool tip text of its
     * own, only for the hint that what's-this help exists.
     */
    static const QString whatsThisHintOnly();

private:
    explicit OvToolTipHelper(QObject *parent);

    Q_DECLARE_PRIVATE(OvToolTipHelper)
    std::unique_ptr<OvToolTipHelperPrivate> const d_ptr;
};

#endif
