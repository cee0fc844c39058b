// Internal header, not part of the public API.
#ifndef OVACTIONCATEGORY_P_H
#define OVACTIONCATEGORY_P_H

#include <QList>

class OvActionCategory;

namespace OrvanPrivate {

/// Every category that exists now, so that a collection finds its categories without walking all of
/// its children (mostly actions) whenever one of its actions goes away.
const QList<OvActionCategory *> &liveCategories();

} // namespace OrvanPrivate

#endif
