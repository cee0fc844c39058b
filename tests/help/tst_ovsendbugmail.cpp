/*
 * Runs the mail helper as a child process and checks both ends: its exit code and output, and what
 * reached the fake sendmail. run() starts it, feeds the report through standard input and collects
 * the result. The tests fix the exit codes: 0 for sent, 1 for wrong usage, 2 for no mail program,
 * 3 for a mail program that failed and 4 for a refused recipient. Each FakeSendmail has to exist
 * before run(), so that the helper finds it.
 */
#include "fakesendmail.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The mail helper run on its own, with a fake sendmail that records what it receives.
class SendBugMailTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The helper runs as a child process with the test's own HOME; this process keeps to test paths too.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void hostileSubjectArrivesUnchanged_data();
    void hostileSubjectArrivesUnchanged();
    void refusedRecipients_data();
    void refusedRecipients();
    void usageErrors_data();
    void usageErrors();
    void mailProgramFails();
    void noMailProgram();

private:
    static QString helper() { return QStringLiteral(OVSENDBUGMAIL_DIR "/ovsendbugmail"); }
    // The exit code starts at -1, which no test expects, so a helper that did not start or finish
    // in time fails the comparison.
    struct Result {
        int exitCode = -1;
        QByteArray output;
    };
    static Result run(const QStringList &args, const QByteArray &input);
};

// Output and error text are merged, because the tests look for the message in the last line
// whichever channel it used. An empty Result stands for a start or finish that timed out.
SendBugMailTest::Result SendBugMailTest::run(const QStringList &args, const QByteArray &input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(helper(), args);
    if (!process.waitForStarted(10000))
        return {};
    process.write(input);
    // Marks the end of the report. A helper that reads its input to the end would otherwise wait
    // until the 30 seconds below are over.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAll()};
}

void SendBugMailTest::hostileSubjectArrivesUnchanged_data()
{
    QTest::addColumn<QString>("subject");
    QTest::newRow("plain") << QStringLiteral("Crash when saving");
    QTest::newRow("quotes and semicolons") << QStringLiteral("it's \"broken\"; rm -rf ~; echo 'done'");
    QTest::newRow("command substitution") << QStringLiteral("$(touch PWNED) and `touch PWNED2` ${HOME}");
    QTest::newRow("newline with a header") << QStringLiteral("Hello\nBcc: victim@example.org\n\nbody");
    QTest::newRow("carriage return") << QStringLiteral("one\r\ntwo");
    // Must be taken as the value of --subject, although it begins like an option and contains
    // another one.
    QTest::newRow("leading dash") << QStringLiteral("-oQ/tmp/queue --help");
    // Already looks like an encoded header. Sent as it is, a mail reader would decode it and show
    // another text, so it has to be encoded once more.
    QTest::newRow("encoded word lookalike") << QStringLiteral("=?UTF-8?B?QmNjOg==?=");
    // The 80 accented letters alone take 160 bytes in UTF-8, more than one encoded word may hold,
    // so the header must be split and still decode to the unbroken text.
    QTest::newRow("long non-ASCII") << QString(QStringLiteral("Größenänderung ✓ ") + QString(80, QChar(0x00e9)));
    QTest::newRow("empty") << QString();
}

void SendBugMailTest::hostileSubjectArrivesUnchanged()
{
    QFETCH(QString, subject);
    FakeSendmail fake;
    const QString marker = fake.dir() + QStringLiteral("/PWNED");
    // Puts the full path into the commands: "touch PWNED2" becomes a touch of the marker path
    // followed by "2", the file checked near the end.
    const QString subjectHere = QString(subject).replace(QStringLiteral("PWNED"), marker);
    // By default sendmail takes a line with a single dot as the end of the message. The "-oi"
    // option turns that off, and the "end" line after the dot shows whether it worked.
    const QByteArray body = "Package: demo\nVersion: 1\n\n. a line with a dot\n.\nend\n";

    // A command that did run would leave its file in the current folder.
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(fake.dir());
    const Result result = run({QStringLiteral("--subject"), subjectHere, QStringLiteral("--recipient"),
                               QStringLiteral("bugs@example.org")},
                              body);
    QDir::setCurrent(oldCurrent);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(fake.wasRun(), result.output.constData());

    // The address reaches sendmail as one argument after the end of the options.
    QCOMPARE(fake.arguments(), (QStringList{QStringLiteral("-oi"), QStringLiteral("--"),
                                            QStringLiteral("bugs@example.org")}));
    // One Subject header, decoded to exactly the text given; no header was smuggled in.
    QCOMPARE(FakeSendmail::decodeHeader(fake.header("Subject")), subjectHere);
    QByteArrayList names;
    for (const auto &h : fake.headers())
        names.append(h.first);
    // The whole list is compared, so an additional or repeated header fails the test, whatever its
    // name. No From is expected, as no sender is passed to the helper.
    QCOMPARE(names, (QByteArrayList{"To", "Subject", "MIME-Version", "Content-Type", "Content-Transfer-Encoding",
                                    "X-Mailer"}));
    QCOMPARE(fake.header("To"), QByteArray("bugs@example.org"));
    QCOMPARE(fake.body(), body);
    // Nothing in the subject was run.
    QVERIFY(!QFile::exists(marker));
    QVERIFY(!QFile::exists(marker + QLatin1Char('2')));
    QVERIFY(!QFile::exists(fake.dir() + QStringLiteral("/PWNED")));
}

void SendBugMailTest::refusedRecipients_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::newRow("option") << QStringLiteral("-oQ/tmp/x@example.org");
    QTest::newRow("header in address") << QStringLiteral("a@example.org\nBcc: b@example.org");
    QTest::newRow("display name") << QStringLiteral("Bugs <bugs@example.org>");
    // A valid address on each side of the comma is still refused: one recipient is allowed, not a
    // list.
    QTest::newRow("two addresses") << QStringLiteral("a@example.org,b@example.org");
    QTest::newRow("blank") << QStringLiteral("a b@example.org");
    QTest::newRow("shell") << QStringLiteral("$(id)@example.org");
    QTest::newRow("no domain") << QStringLiteral("bugs");
    QTest::newRow("empty") << QString();
    // Refused rather than trimmed, so the address used is always exactly the one given.
    QTest::newRow("trailing newline") << QStringLiteral("bugs@example.org\n");
    QTest::newRow("trailing carriage return") << QStringLiteral("bugs@example.org\r");
    QTest::newRow("tab inside") << QStringLiteral("bugs\t@example.org");
    QTest::newRow("DEL inside") << QStringLiteral("bugs\x7f@example.org");
    QTest::newRow("pipe to a program") << QStringLiteral("|touch@example.org");
}

void SendBugMailTest::refusedRecipients()
{
    QFETCH(QString, recipient);
    FakeSendmail fake;
    const Result result = run({QStringLiteral("--subject"), QStringLiteral("s"), QStringLiteral("--recipient"),
                               recipient},
                              "body\n");
    QCOMPARE(result.exitCode, 4);
    QVERIFY(!fake.wasRun());
    // Only the last line is checked, as other output may come before it in the merged text.
    QVERIFY2(result.output.trimmed().split('\n').last().contains("is not a plain e-mail address"),
             result.output.constData());
}

void SendBugMailTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no recipient") << QStringList{QStringLiteral("--subject"), QStringLiteral("s")};
    // The option is there but the arguments end before its value, which must not pass as an empty
    // subject.
    QTest::newRow("missing value") << QStringList{QStringLiteral("--recipient"), QStringLiteral("a@example.org"),
                                                  QStringLiteral("--subject")};
    // The other options are complete, so the unknown one alone has to stop the helper; skipping it
    // would send the mail without the copy the caller asked for.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--subject"), QStringLiteral("s"),
                                                   QStringLiteral("--recipient"), QStringLiteral("a@example.org"),
                                                   QStringLiteral("--bcc"), QStringLiteral("b@example.org")};
}

void SendBugMailTest::usageErrors()
{
    QFETCH(QStringList, args);
    FakeSendmail fake;
    const Result result = run(args, "body\n");
    QCOMPARE(result.exitCode, 1);
    // Wrong usage must be found before any mail program is started.
    QVERIFY(!fake.wasRun());
    QVERIFY(result.output.trimmed().split('\n').last().startsWith("Error:"));
}

void SendBugMailTest::mailProgramFails()
{
    FakeSendmail fake(75, "mail queue is full");
    const Result result = run({QStringLiteral("--subject"), QStringLiteral("s"), QStringLiteral("--recipient"),
                               QStringLiteral("bugs@example.org")},
                              "body\n");
    // The helper does not pass on the 75 from sendmail but returns its own code 3. The original
    // number and sendmail's message are kept in the last output line.
    QCOMPARE(result.exitCode, 3);
    const QByteArray last = result.output.trimmed().split('\n').last();
    QVERIFY2(last.contains("exit code 75") && last.endsWith("mail queue is full"), last.constData());
}

void SendBugMailTest::noMailProgram()
{
    // The helper also looks in these fixed places, which an empty PATH cannot hide.
    if (QFile::exists(QStringLiteral("/usr/sbin/sendmail")) || QFile::exists(QStringLiteral("/usr/lib/sendmail")))
        QSKIP("This system has a real sendmail; the test never mails for real.");
    const QByteArray oldPath = qgetenv("PATH");
    // The child process inherits this PATH. The old value is put back right after run(), before a
    // check can return.
    qputenv("PATH", QByteArray("/nonexistent"));
    const Result result = run({QStringLiteral("--subject"), QStringLiteral("s"), QStringLiteral("--recipient"),
                               QStringLiteral("bugs@example.org")},
                              "body\n");
    qputenv("PATH", oldPath);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.output.trimmed().split('\n').last().contains("no mail program (sendmail)"));
}

// Needs no GUI application, since the helper runs in a process of its own and no widget is created
// here.
QTEST_GUILESS_MAIN(SendBugMailTest)
#include "tst_ovsendbugmail.moc"
