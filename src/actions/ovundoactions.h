#ifndef OVUNDOACTIONS_H
#define OVUNDOACTIONS_H

#include "tessel_export.h"

#include <QString>

class OvActionCollection;
class QAction;
class QUndoStack;

/**
 * Ready-made undo and redo actions for a QUndoStack: they follow the stack's state and the text of
 * its next command, carry the standard names, icons and default shortcuts, and are registered in an
 * action collection.
 *
 * @snippet actions.cpp OvUndoActions
 */
namespace OvUndoActions {

/// The undo action of @p undoStack, owned by and registered in @p actionCollection under
/// @p actionName (the standard undo name when empty).
TESSEL_EXPORT QAction *createUndoAction(QUndoStack *undoStack, OvActionCollection *actionCollection,
                                        const QString &actionName = QString());
/// The redo action of @p undoStack, owned by and registered in @p actionCollection under
/// @p actionName (the standard redo name when empty).
TESSEL_EXPORT QAction *createRedoAction(QUndoStack *undoStack, OvActionCollection *actionCollection,
                                        const QString &actionName = QString());

} // namespace OvUndoActions

#endif
