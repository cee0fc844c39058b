// Internal header, not part of the public API.
#ifndef FINDING_P_H
#define FINDING_P_H

#include "tessel_export.h"

#include <QList>
#include <QString>

namespace OrvanPrivate
{

/// One problem found in a UI description file, with the place it was found at (1-based; 0 = unknown).
struct Finding {
    /// An error is something the library refuses or does not read as written, so that an entry is
    /// missing or wrong in the application; a warning is written to no effect or is easy to misread.
    enum Severity { Error, Warning };

    QString file;
    int line = 0;
    int column = 0;
    /// A short stable identifier for tools ("xml-error", "unknown-element", ...).
    QString code;
    QString message;
    Severity severity = Error;
};

/// The level of the findings that carry @p code.
TESSEL_EXPORT Finding::Severity severityOf(const QString &code);
/// "error" or "warning".
TESSEL_EXPORT QString severityName(Finding::Severity severity);

} // namespace OrvanPrivate

#endif
