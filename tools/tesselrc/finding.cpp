#include "finding.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

QString findingsAsText(const QList<Finding> &findings)
{
    QString out;
    for (const Finding &f : findings) {
        out += QStringLiteral("%1:%2:%3: %4: %5 [%6]\n")
                   .arg(f.file).arg(f.line).arg(f.column).arg(severityName(f.severity), f.message, f.code);
    }
    return out;
}

QString findingsAsJson(const QList<Finding> &findings)
{
    QJsonArray list;
    for (const Finding &f : findings) {
        list.append(QJsonObject{{QStringLiteral("file"), f.file},
                                {QStringLiteral("line"), f.line},
                                {QStringLiteral("column"), f.column},
                                {QStringLiteral("severity"), severityName(f.severity)},
                                {QStringLiteral("code"), f.code},
                                {QStringLiteral("message"), f.message}});
    }
    const QJsonObject root{{QStringLiteral("findings"), list}, {QStringLiteral("count"), list.size()}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}
