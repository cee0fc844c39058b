/*
 * Judges a name by its text alone, without looking at the disk, before it becomes part of a path
 * below a fixed directory.
 */
#include "pathnames_p.h"

#include <QDir>

namespace OrvanPrivate {

bool isSafePathName(const QString &name, PathNameKind kind)
{
    if (kind == PathNameKind::RelativePath) {
        // Resource paths (":/...") and drive letters count as absolute, as QDir sees them.
        if (QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
            return false;
        // cleanPath() moves any ".." that leads out to the front; comparing with "../" rather than
        // ".." lets a name such as "..x" pass.
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(name));
        return clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../"));
    }

    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace OrvanPrivate
