// ovsendbugmail: hands a bug report to the system's mail submission program.
//
//   ovsendbugmail --subject SUBJECT --recipient ADDRESS [--from ADDRESS [--name NAME]] < report
//
// --from gives the sender's address (or login name) for the From header, --name the sender's real
// name shown with it.
// The report (UTF-8) is read from standard input and sent as a plain-text mail to ADDRESS through
// "sendmail" (looked up on the path, then in /usr/sbin and /usr/lib). The subject and the address
// are used only as data: the mail program is started directly with separate arguments, never
// through a shell, and a subject with line breaks or other special characters is encoded so that
// it stays one header. On failure the last line printed says what went wrong, and the exit code
// is not 0.

#include "mailmessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

namespace
{
enum ExitCode { Success = 0, UsageError = 1, NoMailProgram = 2, MailProgramFailed = 3, BadInput = 4 };

// A report is a few kilobytes; anything far larger is refused rather than mailed.
const qint64 maxReportSize = 4 * 1024 * 1024;
const int mailProgramTimeout = 25000;

int fail(ExitCode code, const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return code;
}

QString findSendmail()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("sendmail"));
    if (found.isEmpty()) {
        found = QStandardPaths::findExecutable(QStringLiteral("sendmail"),
                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/lib")});
    }
    return found;
}

QString lastLine(const QByteArray &output)
{
    const QList<QByteArray> lines = output.split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray line = it->trimmed();
        if (!line.isEmpty())
            return QString::fromLocal8Bit(line);
    }
    return QString();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    QString subject;
    QString recipient;
    QString from;
    QString name;
    bool haveSubject = false;
    bool haveRecipient = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::printf("Usage: ovsendbugmail --subject SUBJECT --recipient ADDRESS [--from ADDRESS [--name NAME]] < report\n");
            return Success;
        }
        if ((arg == QLatin1String("--subject") || arg == QLatin1String("--recipient") || arg == QLatin1String("--from")
             || arg == QLatin1String("--name"))
            && i + 1 < args.size()) {
            if (arg == QLatin1String("--subject")) {
                subject = args.at(++i);
                haveSubject = true;
            } else if (arg == QLatin1String("--recipient")) {
                recipient = args.at(++i);
                haveRecipient = true;
            } else if (arg == QLatin1String("--from")) {
                from = args.at(++i);
            } else {
                name = args.at(++i);
            }
            continue;
        }
        return fail(UsageError, QStringLiteral("Error: unknown or incomplete argument \"%1\". "
                                               "Usage: ovsendbugmail --subject SUBJECT --recipient ADDRESS")
                                    .arg(arg));
    }
    if (!haveSubject || !haveRecipient)
        return fail(UsageError, QStringLiteral("Error: both --subject and --recipient are needed."));
    if (!MailMessage::isPlainAddress(recipient))
        return fail(BadInput, QStringLiteral("Error: the recipient \"%1\" is not a plain e-mail address.")
                                  .arg(recipient.left(200)));
    if (!from.isEmpty() && !MailMessage::isPlainAddress(from) && !MailMessage::isLoginName(from))
        return fail(BadInput, QStringLiteral("Error: the sender \"%1\" is not a plain e-mail address.").arg(from.left(200)));

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return fail(BadInput, QStringLiteral("Error: the report could not be read from standard input."));
    const QByteArray body = input.read(maxReportSize + 1);
    if (body.size() > maxReportSize)
        return fail(BadInput, QStringLiteral("Error: the report is larger than %1 bytes.").arg(maxReportSize));

    const QString sendmail = findSendmail();
    if (sendmail.isEmpty()) {
        return fail(NoMailProgram, QStringLiteral("Error: no mail program (sendmail) is installed on this system, "
                                                  "so the report cannot be sent by e-mail."));
    }

    // "-oi": a line holding a single dot does not end the message; "--": the address is no option.
    QProcess mail;
    mail.setProcessChannelMode(QProcess::MergedChannels);
    mail.start(sendmail, {QStringLiteral("-oi"), QStringLiteral("--"), recipient});
    if (!mail.waitForStarted(mailProgramTimeout))
        return fail(MailProgramFailed, QStringLiteral("Error: %1 could not be started: %2").arg(sendmail, mail.errorString()));
    mail.write(MailMessage::compose(recipient, subject, body,
                                    from.isEmpty() ? QByteArray() : MailMessage::fromHeaderValue(name, from)));
    mail.closeWriteChannel();
    if (!mail.waitForFinished(mailProgramTimeout)) {
        mail.kill();
        mail.waitForFinished(1000);
        return fail(MailProgramFailed, QStringLiteral("Error: %1 did not finish in time.").arg(sendmail));
    }
    const QByteArray output = mail.readAll();
    if (mail.exitStatus() != QProcess::NormalExit)
        return fail(MailProgramFailed, QStringLiteral("Error: %1 stopped unexpectedly.").arg(sendmail));
    if (mail.exitCode() != 0) {
        const QString reason = lastLine(output);
        return fail(MailProgramFailed,
                    reason.isEmpty() ? QStringLiteral("Error: %1 failed with exit code %2.").arg(sendmail).arg(mail.exitCode())
                                     : QStringLiteral("Error: %1 failed with exit code %2: %3")
                                           .arg(sendmail)
                                           .arg(mail.exitCode())
                                           .arg(reason));
    }
    return Success;
}
