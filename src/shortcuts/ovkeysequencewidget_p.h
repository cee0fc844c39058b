// Internal header, not part of the public API.
#ifndef OVKEYSEQUENCEWIDGET_P_H
#define OVKEYSEQUENCEWIDGET_P_H

#include "tessel_export.h"

#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QPointer>

#include <functional>

class QAction;
class OvActionCollection;
class OvKeySequenceWidget;

namespace OrvanPrivate {

/// What the actions robbed of a key had before, to give it back.
using StolenShortcuts = QList<QPair<QPointer<QAction>, QList<QKeySequence>>>;

/// Takes from the other actions now the keys the user agreed to take for @p widget's sequence, as
/// OvKeySequenceWidget::applyStealShortcut() does, but saves nothing: returns the collections that
/// hold the robbed actions and adds what each had to @p undo (when given). Actions for which @p leave
/// says so keep their keys for now. The steal stays pending, so that taking it again (after
/// restoreStolenShortcuts(), or for the actions left) does the same.
TESSEL_TESTS_EXPORT QList<OvActionCollection *> takeStolenShortcuts(OvKeySequenceWidget *widget, StolenShortcuts *undo,
                                                                    const std::function<bool(QAction *)> &leave = {});
/// Gives every action in @p undo back the shortcuts it had.
TESSEL_TESTS_EXPORT void restoreStolenShortcuts(const StolenShortcuts &undo);

/// Tells @p widget that it records a shortcut of @p action (null: of no known action). The standard
/// shortcut that @p action itself stands for (Ctrl+W for "file_close") is then no clash.
TESSEL_TESTS_EXPORT void setEditedAction(OvKeySequenceWidget *widget, QAction *action);
/// The action set with setEditedAction(), while it exists; null otherwise.
TESSEL_TESTS_EXPORT QAction *editedAction(const OvKeySequenceWidget *widget);

} // namespace OrvanPrivate

#endif
