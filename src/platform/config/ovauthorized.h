#ifndef OVAUTHORIZED_H
#define OVAUTHORIZED_H

#include "tessel_export.h"

#include <QString>

/**
 * Administrator restrictions.
 *
 * Restrictions live in the group "Restrictions" of the application's configuration (so usually in a
 * system default file): a key set to false refuses it; actions are the keys "action/<name>". A name
 * refused at any level of the cascade stays refused, so a user's own file cannot lift an
 * administrator's restriction. Without restrictions every call answers true.
 */
namespace OvAuthorized {

/// Whether the feature named by key is allowed.
TESSEL_EXPORT bool authorize(const QString &key);
/// Whether the action of that name is allowed.
TESSEL_EXPORT bool authorizeAction(const QString &action);

} // namespace OvAuthorized

#endif
