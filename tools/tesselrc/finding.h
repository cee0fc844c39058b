#ifndef TESSELRC_FINDING_H
#define TESSELRC_FINDING_H

#include <QList>
#include <QString>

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
Finding::Severity severityOf(const QString &code);
/// "error" or "warning".
QString severityName(Finding::Severity severity);

/// Prints findings as "file:line:column: error: message [code]" lines, the form compilers use and
/// editors and IDEs parse.
QString findingsAsText(const QList<Finding> &findings);
/// Prints findings as one JSON document: {"findings": [...], "count": n}.
QString findingsAsJson(const QList<Finding> &findings);

#endif
