// tesselrc's checker on any input: the findings of "check", with and without a list of the
// application's actions, printed as text and as JSON. Every finding must point into the input (a line
// and column the file has) and say what it is about; the checker must never crash or hang.
#include "fuzzcommon.h"

#include "finding.h"
#include "rcchecker_p.h"

#include <QJsonDocument>
#include <QJsonObject>

using OrvanPrivate::RcChecker;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // Lines the input has, as the checker counts them (by line feeds of the decoded text).
    const int lines = int(QString::fromUtf8(bytes).count(QLatin1Char('\n'))) + 1;
    for (const bool withActions : {false, true}) {
        RcChecker checker;
        if (withActions)
            checker.setKnownActions({QStringLiteral("file_open"), QStringLiteral("a"), QStringLiteral("edit_undo")});
        QList<Finding> findings;
        checker.checkData(QStringLiteral("input.rc"), bytes, findings);
        for (const Finding &f : qAsConst(findings)) {
            Fuzz::check(f.line >= 1 && f.line <= lines && f.column >= 1, "a finding points outside the input",
                        QStringLiteral("%1:%2 of %3 lines: %4").arg(f.line).arg(f.column).arg(lines).arg(f.message));
            Fuzz::check(!f.code.isEmpty() && !f.message.isEmpty(), "a finding without code or message", f.code);
        }
        const QString text = findingsAsText(findings);
        Fuzz::check(text.count(QLatin1Char('\n')) >= findings.size(), "a finding missing from the text output", text);
        const QJsonObject json = QJsonDocument::fromJson(findingsAsJson(findings).toUtf8()).object();
        Fuzz::check(json.value(QStringLiteral("count")).toInt() == findings.size(), "the JSON count differs");
    }
    return 0;
}
