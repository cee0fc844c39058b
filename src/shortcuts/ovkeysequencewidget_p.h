// Internal header, not part of the public API.
#ifndef OVKEYSEQUENCEWIDGET_P_H
#define OVKEYSEQUENCEWIDGET_P_H

#include "tessel_export.h"

class QAction;
class OvKeySequenceWidget;

namespace OrvanPrivate {

/// Tells @p widget that it records a shortcut of @p action (null: of no known action). The standard
/// shortcut that @p action itself stands for (Ctrl+W for "file_close") is then no clash.
TESSEL_TESTS_EXPORT void setEditedAction(OvKeySequenceWidget *widget, QAction *action);
/// The action set with setEditedAction(), while it exists; null otherwise.
TESSEL_TESTS_EXPORT QAction *editedAction(const OvKeySequenceWidget *widget);

} // namespace OrvanPrivate

#endif
