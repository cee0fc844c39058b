// Internal header, not part of the public API.
#ifndef MENUACCELERATOR_P_H
#define MENUACCELERATOR_P_H

#include "tessel_export.h"

#include <QString>

class QAction;

namespace OrvanPrivate {

/**
 * The accelerator of a menu entry's text: the lower-cased character after its single "&" marker, or
 * a null character when the text has none ("&&" stands for a plain "&").
 */
TESSEL_TESTS_EXPORT QChar acceleratorOf(const QString &text);

/**
 * @p text with an accelerator marker before the first character not in @p taken (lower case): the
 * start of a word first, else any letter or digit. A text that has a marker already, or whose
 * characters are all taken, comes back unchanged.
 */
TESSEL_TESTS_EXPORT QString withFreeAccelerator(const QString &text, const QString &taken);

/**
 * Gives @p action an accelerator when its text has none, one that no other entry of the menus
 * showing it uses. Entries made by the library from texts without marker (toolbar titles, the
 * submenu of toolbar entries, the command bar's entry) get one like every other menu entry.
 */
void addMissingAccelerator(QAction *action);

} // namespace OrvanPrivate

#endif
