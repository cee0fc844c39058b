/*
 * Wraps the undo and redo action factories of QUndoStack. Both functions return null for a null
 * argument, let the stack create the action with the collection as parent, and hand it to one
 * shared helper that names, decorates and registers it.
 */
#include "ovundoactions.h"

#include "ovactioncollection.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovstandardaction.h"
#include "ovstandardshortcut.h"

#include <QAction>
#include <QIcon>
#include <QUndoStack>

namespace {

QAction *finishAction(QAction *action, OvActionCollection *collection, const QString &actionName,
                      OvStandardAction::StandardAction id, const char *iconName, const QString &iconText,
                      const QList<QKeySequence> &shortcuts)
{
    // The name must be set first, because the registration below uses the object name as its key.
    action->setObjectName(actionName.isEmpty() ? OvStandardAction::name(id) : actionName);
    action->setIcon(OvIconLoader::global()->loadIcon(QLatin1String(iconName)));
    // A fixed icon text keeps toolbar labels short; otherwise QAction derives it from the text,
    // which changes with the stack's next command.
    action->setIconText(iconText);
    collection->setDefaultShortcuts(action, shortcuts);
    collection->addAction(action->objectName(), action);
    return action;
}

} // namespace

namespace OvUndoActions {

QAction *createUndoAction(QUndoStack *undoStack, OvActionCollection *actionCollection, const QString &actionName)
{
    if (!undoStack || !actionCollection)
        return nullptr;
    // With an empty prefix Qt uses its own default text for the action.
    return finishAction(undoStack->createUndoAction(actionCollection, QString()), actionCollection, actionName,
                        OvStandardAction::Undo, "edit-undo", ovTr("tessel5", "Undo").toString(),
                        OvStandardShortcut::undo());
}

QAction *createRedoAction(QUndoStack *undoStack, OvActionCollection *actionCollection, const QString &actionName)
{
    if (!undoStack || !actionCollection)
        return nullptr;
    return finishAction(undoStack->createRedoAction(actionCollection, QString()), actionCollection, actionName,
                        OvStandardAction::Redo, "edit-redo", ovTr("tessel5", "Redo").toString(),
                        OvStandardShortcut::redo());
}

} // namespace OvUndoActions
