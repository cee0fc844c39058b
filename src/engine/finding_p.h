// Internal header, not part of the public API.
#ifndef FINDING_P_H
#define FINDING_P_H

#include <QList>
#include <QString>

namespace OrvanPrivate
{

/// One problem found in a UI description file, with the place it was found at (1-based; 0 = unknown).
struct Finding {
    QString file;
    int line = 0;
    int column = 0;
    /// A short stable identifier for tools ("xml-error", "unknown-element", ...).
    QString code;
    QString message;
};

} // namespace OrvanPrivate

#endif
