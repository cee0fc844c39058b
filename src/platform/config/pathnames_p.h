// Internal header, not part of the public API.
#ifndef PATHNAMES_P_H
#define PATHNAMES_P_H

#include "tessel_export.h"

#include <QString>

namespace OrvanPrivate {

/// What a name stands for in a path that is built from it.
enum class PathNameKind {
    /// One file or folder name inside a directory: a scheme name, a session store's file name.
    FileName,
    /// A path relative to a directory, possibly with folders: a component name, a UI file name.
    RelativePath,
};

/**
 * The rule for every name from outside (a component, UI file, scheme or session name) that becomes
 * part of a path below a directory the library reads, writes or removes in: such a path must stay in
 * that directory whatever the name holds.
 *
 * A relative path is usable when it is not absolute and, once "." and ".." are resolved, does not
 * lead above the directory ("sub/../x" does not, "../x" and "a/../../x" do); an empty one names the
 * directory itself. A file name is usable when it is not empty, not "." or "..", and holds no path
 * separator ("/", nor "\", which is one on Windows) and no control character (a NUL would end the
 * name early where the system reads it).
 */
TESSEL_TESTS_EXPORT bool isSafePathName(const QString &name, PathNameKind kind);

} // namespace OrvanPrivate

#endif
