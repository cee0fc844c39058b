// Internal header, not part of the public API: entry points for the library's own command-line tools.
#ifndef TOOLSUPPORT_P_H
#define TOOLSUPPORT_P_H

#include "tessel_export.h"

#include <QString>
#include <QStringList>

class TesselFactory;

namespace OrvanPrivate
{

/**
 * The containers @p factory built, as an indented tree: every menu bar, menu, toolbar and status bar
 * with its items in widget order, each item marked with the client that put it there and, for items
 * of later clients, the merge point they went to.
 */
TESSEL_EXPORT QString describeFactory(TesselFactory *factory);

/**
 * The files a client of @p componentName would consider for its UI file @p file, in the order the
 * library weighs them: the user's local copy (when it exists), then the installed copies, the resource
 * copy and the older locations.
 */
TESSEL_EXPORT QStringList uiFileCandidatesWithLocal(const QString &file, const QString &componentName);

} // namespace OrvanPrivate

#endif
