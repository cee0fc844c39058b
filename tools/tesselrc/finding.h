#ifndef TESSELRC_FINDING_H
#define TESSELRC_FINDING_H

#include "finding_p.h"

#include <QList>
#include <QString>

using OrvanPrivate::Finding;
using OrvanPrivate::severityName;
using OrvanPrivate::severityOf;

/// Prints findings as "file:line:column: error: message [code]" lines, the form compilers use and
/// editors and IDEs parse.
QString findingsAsText(const QList<Finding> &findings);
/// Prints findings as one JSON document: {"findings": [...], "count": n}.
QString findingsAsJson(const QList<Finding> &findings);

#endif
