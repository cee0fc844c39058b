#ifndef OVACCELERATORMANAGER_H
#define OVACCELERATORMANAGER_H

#include "tessel_export.h"

#include <QString>

class QWidget;

/**
 * Gives the widgets and menus of a window unique keyboard accelerators (the "&" markers in their
 * texts).
 *
 * The entries of the window's menu bar and the texts of its visible buttons, group boxes, tabs and
 * labels with a buddy share one set of accelerators, since Alt and a letter reaches any of them; the
 * entries of each menu form a set of their own. Tool buttons that show an action, as in toolbars,
 * keep the action's text. In each set an accelerator that is already unique is
 * kept (the first text holding a shared one keeps it), and every other text gets a free letter or
 * digit, the first letter of a word when one is free. A text for which no character is left loses
 * its accelerator. A literal "&&" stays as it is, and so does everything after a tab in a menu entry.
 */
class TESSEL_EXPORT OvAcceleratorManager
{
public:
    /**
     * Re-assigns the accelerators of @p widget's window part: the widget, its descendants and the
     * menus reachable from them. With @p reportOnly true nothing changes and last_manage() tells
     * what would have changed.
     */
    static void manage(QWidget *widget, bool reportOnly = false);

    /**
     * What the last manage() call did, as rows of HTML tables: @p added holds one cell per text that
     * got an accelerator, @p changed two cells (old and new text) per text whose accelerator moved,
     * @p removed one cell per text that lost its accelerator. The accelerator is shown underlined.
     * Each is empty when nothing of its kind happened.
     */
    static void last_manage(QString &added, QString &changed, QString &removed);

    /// Leaves @p widget and its descendants out of every later manage() call: their texts stay as
    /// they are, and the accelerators they hold are not given to other texts of the window.
    static void setNoAccel(QWidget *widget);

private:
    OvAcceleratorManager() = delete;
};

#endif
