#ifndef TESSELRC_FINDING_H
#define TESSELRC_FINDING_H

#include "finding_p.h"

#include <QList>
#include <QString>

using OrvanPrivate::Finding;

/// Prints findings as "file:line:column: code: message" lines, the way compilers do.
QString findingsAsText(const QList<Finding> &findings);
/// Prints findings as one JSON document: {"findings": [...], "count": n}.
QString findingsAsJson(const QList<Finding> &findings);

#endif
