// Internal header, not part of the public API: standard actions made without a receiver.
#ifndef OVSTANDARDACTION_P_H
#define OVSTANDARDACTION_P_H

#include "ovstandardaction.h"

namespace OrvanPrivate
{

/**
 * Creates the standard action of that id, unconnected; registered in the parent when the parent
 * is an action collection. Returns null for ActionNone and unknown ids.
 */
TESSEL_TESTS_EXPORT QAction *createStandardAction(OvStandardAction::StandardAction id, QObject *parent);

} // namespace OrvanPrivate

#endif
