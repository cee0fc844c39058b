/*
 * Turns a list of findings into one string, as lines of text or as a JSON document, in the order
 * of the list; writing it out is left to the caller.
 */
#include "finding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString findingsAsText(const QList<Finding> &findings)
{
    QString out;
    for (const Finding &f : findings) {
        // The last three values go in with one arg() call, so a "%6" inside a message stays as it
        // is.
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
    // An empty list still gives a full document, with a count of 0.
    const QJsonObject root{{QStringLiteral("findings"), list}, {QStringLiteral("count"), list.size()}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}
