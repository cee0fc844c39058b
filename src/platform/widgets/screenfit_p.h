// Internal header, not part of the public API.
#ifndef SCREENFIT_P_H
#define SCREENFIT_P_H

#include "tessel_export.h"

#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

/**
 * Windows and dialogs that fit the screen they are on, at any scale: a window never reaches
 * beyond the area of its screen that windows may use (QScreen::availableGeometry(), minus the
 * window manager's frame), and a panel that opens inside a window makes the window larger instead
 * of squeezing what was there, as far as that area allows.
 */
namespace OrvanPrivate {

/// The usable area of the screen @p widget's window is on, or would be on: its own screen once it
/// has been shown, else its parent window's, else the primary screen's. Null without any screen.
TESSEL_TESTS_EXPORT QRect availableScreenArea(const QWidget *widget);

/// Makes the top-level @p window no larger than availableScreenArea() (frame included) and moves it
/// as little as needed to lie inside it. The window's minimum size is kept: a window whose layout
/// needs more than the screen has must make its layout smaller.
TESSEL_TESTS_EXPORT void fitToScreen(QWidget *window);

/**
 * Fits @p window into its screen every time it is shown, by an event filter that lives as long as
 * the window; for dialogs whose saved or hinted size may be too large for the screen. Before each
 * fitting, @p arrange (when given) gets the largest size the window may have there, so that a window
 * whose layout needs more can rearrange it first (a row of buttons in two rows, for example).
 */
TESSEL_TESTS_EXPORT void keepOnScreen(QWidget *window, const std::function<void(const QSize &room)> &arrange = {});

/**
 * Shows or hides @p panel inside its visible top-level window. Opening the panel grows the window
 * by the room the panel needs, so that the rest of the window keeps its size, and moves the window
 * where needed to stay on the screen; closing it gives back what opening added. The window never
 * grows beyond availableScreenArea(); what does not fit is taken from the window's other parts as
 * its layout decides. A window that is not shown yet only gets the panel shown or hidden.
 */
TESSEL_TESTS_EXPORT void setPanelShown(QWidget *panel, bool shown);

/// What opening @p panel with setPanelShown() added to its window's size while it stays open; a null
/// size otherwise. A window that remembers its size subtracts it, so it opens without the panel at its
/// own size the next time.
TESSEL_TESTS_EXPORT QSize panelGrowth(const QWidget *panel);

} // namespace OrvanPrivate

#endif
