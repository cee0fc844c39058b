// Internal header, not part of the public API.
#ifndef SHORTCUTSCHEMESHELPER_P_H
#define SHORTCUTSCHEMESHELPER_P_H

#include "tessel_export.h"

#include <QList>
#include <QString>

class OvActionCollection;

/**
 * The files of shortcut schemes: one small UI description file per scheme and component, below
 * "<writable data directory>/<component>/shortcuts/<scheme>". Reading them is the factory's part;
 * these functions name, write and remove them.
 *
 * A scheme name is typed by the user and becomes a file name, so every function here refuses a name
 * that isValidSchemeName() rejects: such a name never reaches the file system.
 */
namespace OrvanPrivate {

/**
 * Whether @p scheme can name a scheme file: not empty, not "." or "..", and free of path separators
 * ("/" and "\"), control characters and the characters that some file systems do not allow in
 * names (< > : " | ? *). The same rule decides which names the factory reads.
 */
TESSEL_TESTS_EXPORT bool isValidSchemeName(const QString &scheme);

/// The message shown when a scheme name is refused.
TESSEL_TESTS_EXPORT QString invalidSchemeNameMessage();

/// The writable scheme file of @p scheme for @p component; empty when the scheme name is refused.
TESSEL_TESTS_EXPORT QString writableSchemeFile(const QString &component, const QString &scheme);
/// The writable scheme file of @p scheme for the application's own component.
TESSEL_TESTS_EXPORT QString writableAppSchemeFile(const QString &scheme);

/// Writes the empty scheme file of a new scheme named @p scheme; false when it cannot be written.
TESSEL_TESTS_EXPORT bool writeEmptySchemeFile(const QString &scheme);

/**
 * Saves the current shortcuts of the actions of @p collections as scheme @p scheme: one file per
 * component of the collections' GUI clients (collections without a client are left out). A
 * component whose actions have no shortcuts gets its file removed. Returns false when a file could
 * not be written (later components are then not written) or the name is refused.
 */
TESSEL_TESTS_EXPORT bool saveScheme(const QList<OvActionCollection *> &collections, const QString &scheme);

/// Removes the application's file and each client's file of @p scheme from the writable directory.
TESSEL_TESTS_EXPORT void removeScheme(const QList<OvActionCollection *> &collections, const QString &scheme);

} // namespace OrvanPrivate

#endif
