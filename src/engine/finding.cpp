#include "finding_p.h"

#include <QHash>

namespace OrvanPrivate
{

Finding::Severity severityOf(const QString &code)
{
    // Written to no effect, or read but easy to misread: the application still shows what the author meant.
    static const QHash<QString, Finding::Severity> warnings{
        {QStringLiteral("unknown-attribute"), Finding::Warning},
        {QStringLiteral("duplicate-container"), Finding::Warning},
        {QStringLiteral("duplicate-merge-point"), Finding::Warning},
        {QStringLiteral("duplicate-action-list"), Finding::Warning},
        {QStringLiteral("duplicate-group"), Finding::Warning},
        {QStringLiteral("duplicate-action"), Finding::Warning},
        {QStringLiteral("root-name"), Finding::Warning},
        // A declared encoding is ignored (files are read as UTF-8); bytes that are not UTF-8 are an error.
        {QStringLiteral("encoding"), Finding::Warning},
    };
    return warnings.value(code, Finding::Error);
}

QString severityName(Finding::Severity severity)
{
    return severity == Finding::Warning ? QStringLiteral("warning") : QStringLiteral("error");
}

} // namespace OrvanPrivate
