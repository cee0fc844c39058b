#ifndef TESSELRC_FINDING_H
#define TESSELRC_FINDING_H

#include <QList>
#include <QString>

/// One problem found in a UI description file, with the place it was found at (1-based; 0 = unknown).
struct Finding {
    QString file;
    int line = 0;
    int column = 0;
    /// A short stable identifier for tools ("xml-error", "unknown-element", ...).
    QString code;
    QString message;
};

/// Prints findings as "file:line:column: code: message" lines, the way compilers do.
QString findingsAsText(const QList<Finding> &findings);
/// Prints findings as one JSON document: {"findings": [...], "count": n}.
QString findingsAsJson(const QList<Finding> &findings);

#endif
