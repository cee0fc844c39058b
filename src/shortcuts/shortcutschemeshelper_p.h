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
 * A scheme name is typed by the user and a component name comes from a plug-in; both become parts of
 * a file name, so every function here refuses names that would lead out of the schemes directory:
 * such a name never reaches the file system.
 *
 * Files are written whole into a temporary file that replaces the old one only once it is complete,
 * and writes and removals hold the lock of the component's schemes directory, so a save that is
 * interrupted or meets another program's save never leaves a cut-off scheme behind.
 */
namespace OrvanPrivate {

/// Why a scheme file could not be written or removed: the file, and the reason in the user's language.
struct SchemeFileError {
    QString path;
    QString reason;
};

/**
 * Whether @p scheme can name a scheme file: a single file name (not empty, not "." or "..", no path
 * separator, no control character) without the characters that some file systems do not allow in
 * names (< > : " | ? *). The same rule decides which names the factory reads.
 */
TESSEL_TESTS_EXPORT bool isValidSchemeName(const QString &scheme);

/// The message shown when a scheme name is refused.
TESSEL_TESTS_EXPORT QString invalidSchemeNameMessage();

/**
 * What a scheme name looks like to the user: without white space and invisible characters (format
 * characters such as U+202E, line and paragraph separators), in canonical composition, folded to one
 * case. Two names with the same key cannot be told apart in the list; a name whose key is empty shows
 * nothing at all.
 */
TESSEL_TESTS_EXPORT QString schemeNameKey(const QString &scheme);

/// The writable scheme file of @p scheme for @p component (the application when empty); empty when
/// either name is refused.
TESSEL_TESTS_EXPORT QString writableSchemeFile(const QString &component, const QString &scheme);
/// The writable scheme file of @p scheme for the application's own component.
TESSEL_TESTS_EXPORT QString writableAppSchemeFile(const QString &scheme);

/**
 * Saves the current shortcuts of the actions of @p collections as scheme @p scheme: one file per
 * component of the collections' GUI clients (collections without a client are left out). The current
 * shortcuts are those the actions have, but for what another window saved into the client's local
 * UI file for an action this one has not changed since (see shortcutsSavedElsewhere()). A
 * component whose actions have neither shortcuts nor default shortcuts gets its file removed, except
 * the application's own file, which is kept (empty) because it is what lists the scheme; one whose
 * shortcuts were all cleared keeps an empty file, since without a file it would get its defaults
 * back. Returns false, with @p error
 * filled when given, when a file could not be written (later components are then not written) or a
 * name is refused.
 */
TESSEL_TESTS_EXPORT bool saveScheme(const QList<OvActionCollection *> &collections, const QString &scheme,
                                    SchemeFileError *error = nullptr);

/**
 * Creates the scheme @p scheme as a copy of the current shortcuts of @p collections: saveScheme(),
 * and the application's own file even when no collection belongs to the application. The
 * application's file records the current scheme as the one the new scheme was copied from, which
 * gives a component not among @p collections (a plug-in switched off) its shortcuts of that scheme;
 * saving the scheme again keeps the record. The files of such a scheme also list the actions that had
 * no shortcut, so that the actions of a plug-in that shares its component name and was not loaded are
 * told apart from them.
 */
TESSEL_TESTS_EXPORT bool createScheme(const QList<OvActionCollection *> &collections, const QString &scheme,
                                      SchemeFileError *error = nullptr);

/**
 * Removes each client's file and the application's file of @p scheme from the writable directory.
 * Files that do not exist are not an error; a file that exists and cannot be removed stops the
 * removal and returns false, with @p error filled when given.
 */
TESSEL_TESTS_EXPORT bool removeScheme(const QList<OvActionCollection *> &collections, const QString &scheme,
                                      SchemeFileError *error = nullptr);

/// Whether @p scheme can be switched to: "Default", or a scheme whose application file is found in
/// the data directories.
TESSEL_TESTS_EXPORT bool schemeExists(const QString &scheme);

/**
 * Why @p path, which a writer just failed to write, cannot be written, as far as the file system
 * tells: a folder in its place, a file where a folder of its path should be, missing permissions, or
 * else most likely a full disk. Nothing is written to find out.
 */
TESSEL_TESTS_EXPORT QString writeFailureReason(const QString &path);

} // namespace OrvanPrivate

#endif
