#ifndef OVWINDOWCONFIG_H
#define OVWINDOWCONFIG_H

#include "ovconfiggroup.h"
#include "tessel_export.h"

class QWindow;

/**
 * A top-level window's size and position in a configuration group.
 *
 * The keys start with a description of the screen set-up (for example "1920x1080 screen: Width", or
 * "1920x1080 1280x1024 screens: XPosition" with two screens), so every monitor set-up keeps its own
 * geometry. Keys: "<setup>: Width", "<setup>: Height", "<setup>: Window-Maximized" (size) and
 * "<setup>: XPosition", "<setup>: YPosition" (position). A group without them leaves the window as it is.
 */
namespace OvWindowConfig {

/// The key prefix for the current screens, such as "1920x1080 screen".
TESSEL_EXPORT QString screenSetupKey();

/**
 * Writes the window's width and height for the current screens, and whether it is maximized. A
 * maximized window keeps the normal size written before, so that it gets it back when un-maximized.
 */
TESSEL_EXPORT void saveWindowSize(const QWindow *window, OvConfigGroup &config,
                                  OvConfigGroup::WriteConfigFlags options = OvConfigGroup::Normal);
/// Resizes the window to the size stored for the current screens and maximizes it when it was.
TESSEL_EXPORT void restoreWindowSize(QWindow *window, const OvConfigGroup &config);
/// Writes the window's position for the current screens.
TESSEL_EXPORT void saveWindowPosition(const QWindow *window, OvConfigGroup &config,
                                      OvConfigGroup::WriteConfigFlags options = OvConfigGroup::Normal);
/// Moves the window to the position stored for the current screens, when both coordinates are stored.
TESSEL_EXPORT void restoreWindowPosition(QWindow *window, const OvConfigGroup &config);

} // namespace OvWindowConfig

#endif
