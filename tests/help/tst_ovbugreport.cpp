/*
 * Drives the bug report dialog in its three modes, which follow from the bug address in the
 * metadata: the maker's tracker, another web address, or e-mail. The web modes end in a URL that
 * m_catcher receives in place of a browser. E-mail mode runs from the dialog through the mail
 * helper to a fake sendmail, whose record is then compared with the form. Message boxes are
 * answered by code, because a modal one would wait for a user. init() and cleanup() put the URL
 * handler in place and take it away around each test row.
 */
#include "tesseltest.h"
#include "fakesendmail.h"
#include "urlcatcher.h"

#include <OvAboutData>
#include <OvBugReport>
#include <OvEMailSettings>
#include <OvMessageBox>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrlQuery>

using QueryItems = QList<QPair<QString, QString>>;

// Lets a test call the protected sendBugReport() and closeEvent().
class TestBugReport : public OvBugReport
{
public:
    using OvBugReport::OvBugReport;
    using OvBugReport::sendBugReport;
    // A new QCloseEvent starts out accepted, so false means that closeEvent() called ignore(). The
    // event bypasses QWidget::close(), so the window is not hidden by this call; closeAsks()
    // therefore checks the return value here and the visibility for the other ways of closing.
    bool tryClose()
    {
        QCloseEvent event;
        closeEvent(&event);
        return event.isAccepted();
    }
};

class BugReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs slots by name: trackerUrl_data() runs first, then trackerUrl() once per row.
    // Renaming one without the other leaves the test without its rows.
    void trackerUrl_data();
    void trackerUrl();
    void customUrl();
    void emailModeForm();
    void emailRefusesIncompleteForm_data();
    void emailRefusesIncompleteForm();
    void highSeverityAsksFirst_data();
    void highSeverityAsksFirst();
    void reportText();
    void sendHostileSubject();
    void sendFailureShowsHelperLine();
    void helperFailures_data();
    void helperFailures();
    void senderFromEmailSettings();
    void metadataShownAsPlainText();
    void mailHasFromHeader_data();
    void mailHasFromHeader();
    void closeAsks_data();
    void closeAsks();

private:
    static OvAboutData metaData(const QString &productName, const QString &bugAddress,
                                const QString &version = QStringLiteral("1.0"));
    static void fill(OvBugReport &dialog, const QString &subject, const QString &body);

    // Registered by address in init(), so it has to outlive the handler; cleanup() unregisters it
    // while the test object still exists.
    UrlCatcher m_catcher;
};

void BugReportTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("bugreporttest"));
}

// Runs before each test row. Emptying the list lets a test expect exactly one URL, and the handler
// makes QDesktopServices::openUrl() call the "handle" slot for https instead of starting a
// browser.
void BugReportTest::init()
{
    m_catcher.urls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "handle");
}

// Qt Test calls this after a failed test too, so the handler and the files a test left are removed
// even when a check returned early.
void BugReportTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    TesselTest::cleanTestLocations();
}

// The bug address decides which form the dialog builds, so each test picks its mode through it. A
// null version is allowed and gives the "no version set" text that emailModeForm() expects.
OvAboutData BugReportTest::metaData(const QString &productName, const QString &bugAddress, const QString &version)
{
    OvAboutData data(QStringLiteral("bugreporttest"), QStringLiteral("Bug Test"), version, QString(),
                     OvAboutLicense::Unknown, QString(), QString(), QString(), bugAddress);
    // Set separately because the tracker query and the Package line are built from this name, not
    // from the component name "bugreporttest" passed above.
    data.setProductName(productName);
    return data;
}

// Works in e-mail mode only: the subject field does not exist in the tracker form, and the web
// modes drop the description.
void BugReportTest::fill(OvBugReport &dialog, const QString &subject, const QString &body)
{
    auto *subjectEdit = dialog.findChild<QLineEdit *>(QStringLiteral("subjectEdit"));
    QVERIFY(subjectEdit);
    subjectEdit->setText(subject);
    dialog.setMessageBody(body);
}

void BugReportTest::trackerUrl_data()
{
    QTest::addColumn<QString>("product");
    // A list of pairs rather than a map, so the comparison in trackerUrl() also fixes the order of
    // the query items.
    QTest::addColumn<QueryItems>("query");
    using Items = QueryItems;
    QTest::newRow("product and component")
        << QStringLiteral("foo/bar")
        << Items{{"format", "guided"}, {"product", "foo"}, {"component", "bar"}, {"version", "1.0"}};
    QTest::newRow("product only") << QStringLiteral("foo")
                                  << Items{{"format", "guided"}, {"product", "foo"}, {"version", "1.0"}};
    // With more than one slash the later parts are dropped: "foo/bar/baz" gives product "foo" and
    // neither "bar" nor "baz" as component.
    QTest::newRow("three parts: no component")
        << QStringLiteral("foo/bar/baz") << Items{{"format", "guided"}, {"product", "foo"}, {"version", "1.0"}};
    // The slash splits this into "a&b=c" and "d e". Unless "&" and "=" are percent-encoded in the
    // URL, the product would break up into additional query items.
    QTest::newRow("text that needs encoding")
        << QStringLiteral("a&b=c/d e") << Items{{"format", "guided"}, {"product", "a&b=c"}, {"component", "d e"},
                                               {"version", "1.0"}};
}

// The maker's tracker opens on its guided form; the dialog stays open.
void BugReportTest::trackerUrl()
{
    QFETCH(QString, product);
    QFETCH(QueryItems, query);
    OvBugReport dialog(metaData(product, OvAboutData::frameworkBugAddress()));
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Launch Bug Report Wizard"));
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("subjectEdit")));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(), QStringLiteral("1.0"));

    dialog.accept();
    // One URL also rules out that the request was opened twice.
    QCOMPARE(m_catcher.urls.size(), 1);
    const QUrl url = m_catcher.urls.first();
    // Address and query are compared apart. The items are read back fully decoded, so the test
    // does not depend on which characters the dialog chose to escape.
    QCOMPARE(url.toString(QUrl::RemoveQuery), OvAboutData::frameworkBugTrackerUrl() + QStringLiteral("/enter_bug.cgi"));
    QueryItems items;
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        items.append(item);
    QCOMPARE(items, query);
    QVERIFY(dialog.isVisible());
    // 0 is QDialog::Rejected and also the result of a dialog that has not finished; together with
    // the visible window it shows that accept() did not end the dialog.
    QCOMPARE(dialog.result(), 0);
}

void BugReportTest::customUrl()
{
    // The address brings a query of its own, which must survive: the comparison with the caught
    // URL below fails if anything is added or lost.
    const QString address = QStringLiteral("https://example.org/bugs?app=x");
    OvBugReport dialog(metaData(QStringLiteral("foo"), address));
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Submit Bug Report"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), OvStandardGuiItem::close().text());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("webText"))->text().contains(address));
    // The tracker form shows the bare version "1.0"; here further version text follows it, and
    // only its beginning is fixed.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text().startsWith(QStringLiteral("1.0 5.115.0")));
    dialog.accept();
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(address)});
    QVERIFY(dialog.isVisible());
}

void BugReportTest::emailModeForm()
{
    // The null version checks that the label says so in words instead of staying blank.
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org"), QString()));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Send"));
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->whatsThis(), QStringLiteral("Send this bug report to bugs@example.org."));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("receiverLabel"))->text(), QStringLiteral("bugs@example.org"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(),
             QStringLiteral("no version set (programmer error) 5.115.0"));
    // Collects the names in child order and marks the checked button with "*", so one comparison
    // covers the names, their order and the default, "normal*". Other tests look the buttons up by
    // these names.
    QStringList keys;
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
        keys.append(button->objectName() + (button->isChecked() ? QStringLiteral("*") : QString()));
    QCOMPARE(keys, (QStringList{QStringLiteral("critical"), QStringLiteral("grave"), QStringLiteral("normal*"),
                                QStringLiteral("wishlist"), QStringLiteral("i18n")}));
    dialog.setMessageBody(QStringLiteral("text"));
    QCOMPARE(dialog.messageBody(), QStringLiteral("text"));

    // The web modes have no description.
    OvBugReport web(metaData(QStringLiteral("foo"), OvAboutData::frameworkBugAddress()));
    // Setting a description without a field for it must be harmless: the text is dropped and
    // messageBody() stays empty.
    web.setMessageBody(QStringLiteral("text"));
    QCOMPARE(web.messageBody(), QString());
}

void BugReportTest::emailRefusesIncompleteForm_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    // Each row leaves out just one of the two fields, so a check that looked at only one of them
    // would fail in one row.
    QTest::newRow("empty subject") << QString() << QStringLiteral("It crashes.");
    QTest::newRow("empty description") << QStringLiteral("Crash") << QString();
}

void BugReportTest::emailRefusesIncompleteForm()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    // Created before accept(), so a report that got past the check would reach the fake and show
    // up in wasRun() below.
    FakeSendmail fake;
    TesselTest::MessageBoxAnswerer answerer;
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    dialog.show();
    fill(dialog, subject, body);
    dialog.accept();
    // The count comes first because first() on an empty list is not allowed; a failed QCOMPARE
    // returns before that line is reached.
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QCOMPARE(answerer.requests.first().text,
             QStringLiteral("You must specify both a subject and a description before the report can be sent."));
    QVERIFY(dialog.isVisible());
    QVERIFY(!fake.wasRun());
}

void BugReportTest::highSeverityAsksFirst_data()
{
    QTest::addColumn<QString>("severity");
    QTest::addColumn<bool>("asked");
    QTest::newRow("critical") << "critical" << true;
    QTest::newRow("grave") << "grave" << true;
    QTest::newRow("normal") << "normal" << false;
    QTest::newRow("wishlist") << "wishlist" << false;
}

// Answering the question with its second action keeps the dialog open and sends nothing.
void BugReportTest::highSeverityAsksFirst()
{
    QFETCH(QString, severity);
    QFETCH(bool, asked);
    FakeSendmail fake;
    QList<OvMessageBox::Request> requests;
    // Declines the question and confirms other boxes, such as the one shown after sending. The
    // requests are kept in order, so the checks can tell what came first.
    OvMessageBox::setAutoAnswer([&requests](const OvMessageBox::Request &request) {
        requests.append(request);
        return int(request.type == OvMessageBox::QuestionTwoActions ? OvMessageBox::SecondaryAction
                                                                    : OvMessageBox::Ok);
    });
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    dialog.show();
    fill(dialog, QStringLiteral("Crash"), QStringLiteral("It crashes."));
    dialog.findChild<QRadioButton *>(severity)->setChecked(true);
    dialog.accept();
    // The answer function holds a reference to the local list, so it is taken away before the
    // checks below, which may return early.
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());

    // Holds for the rows without a question too: there the first request is the box shown after
    // sending, whose type differs, so the comparison below is false against false.
    QVERIFY(!requests.isEmpty());
    const OvMessageBox::Request &first = requests.first();
    QCOMPARE(first.type == OvMessageBox::QuestionTwoActions, asked);
    if (asked) {
        QVERIFY(first.text.contains(QStringLiteral("<b>%1</b>").arg(severity == QLatin1String("critical")
                                                                         ? QStringLiteral("Critical")
                                                                         : QStringLiteral("Grave"))));
        // A single request means that nothing followed the refusal, neither an error nor the
        // message that the report was sent.
        QCOMPARE(requests.size(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(!fake.wasRun());
    } else {
        QVERIFY(fake.wasRun());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

void BugReportTest::reportText()
{
    OvBugReport dialog(metaData(QStringLiteral("my_app"), QStringLiteral("bugs@example.org"), QStringLiteral("2.1")));
    dialog.setMessageBody(QStringLiteral("x"));
    // The version and OS lines read as the dialog shows them.
    const QString os = dialog.findChild<QLabel *>(QStringLiteral("osLabel"))->text();
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(), QStringLiteral("2.1 5.115.0"));
    // "my_app" becomes "my-app" in the Package line. The OS text is copied from the label so that
    // the test runs on any system, and the body "x" gains the final newline it lacks.
    const QString expected = QStringLiteral("Package: my-app\nVersion: 2.1 5.115.0\nSeverity: normal\nOS: ") + os
        + QStringLiteral("\n\nx\n");
    QCOMPARE(dialog.text(), expected);

    // A body that already ends in a newline gets no second one: with "newline\n\n" at the end,
    // this endsWith() would fail.
    dialog.setMessageBody(QStringLiteral("ends in a newline\n"));
    QVERIFY(dialog.text().endsWith(QStringLiteral("\n\nends in a newline\n")));
    // The report text is put together when text() is called, so a severity changed afterwards
    // shows up in the next call.
    dialog.findChild<QRadioButton *>(QStringLiteral("wishlist"))->setChecked(true);
    QVERIFY(dialog.text().contains(QStringLiteral("\nSeverity: wishlist\n")));
}

// The subject reaches the mail program unchanged, whatever it holds, and nothing in it is run.
void BugReportTest::sendHostileSubject()
{
    FakeSendmail fake;
    TesselTest::MessageBoxAnswerer answerer;
    // This file would appear if a shell ran one of the three touch commands in the subject.
    const QString marker = fake.dir() + QStringLiteral("/PWNED");
    // arg() replaces each %1 with the marker path. The text mixes both kinds of quotes, a
    // semicolon, two forms of command substitution and a line break followed by what looks like a
    // mail header.
    const QString subject = QStringLiteral("it's \"bad\"; touch %1; $(touch %1) `touch %1`\nBcc: victim@example.org")
                                .arg(marker);
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    dialog.show();
    fill(dialog, subject, QStringLiteral("Steps: $(reboot)\n"));
    dialog.accept();

    QVERIFY(fake.wasRun());
    // The recipient is the last argument and follows "--", which ends the options. The subject
    // must not appear here: it travels in the mail's header.
    QCOMPARE(fake.arguments(), (QStringList{QStringLiteral("-oi"), QStringLiteral("--"),
                                            QStringLiteral("bugs@example.org")}));
    // The header carries the subject encoded, so its line break is data and cannot start a new
    // header line. Decoding must give back the exact text, and no Bcc header may exist.
    QCOMPARE(FakeSendmail::decodeHeader(fake.header("Subject")), subject);
    QVERIFY(fake.header("Bcc").isEmpty());
    // The dialog has closed but still exists, so text() can rebuild the report that was sent.
    QCOMPARE(QString::fromUtf8(fake.body()), dialog.text());
    QVERIFY(!QFile::exists(marker));

    QCOMPARE(answerer.count(OvMessageBox::Information), 1);
    QCOMPARE(answerer.requests.last().text, QStringLiteral("Bug report sent, thank you for your input."));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void BugReportTest::sendFailureShowsHelperLine()
{
    // The fake sendmail fails with exit code 75 and this message. The message has to pass through
    // the helper and come out as the end of the dialog's error text.
    FakeSendmail fake(75, "mail queue is full");
    TesselTest::MessageBoxAnswerer answerer;
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    dialog.show();
    fill(dialog, QStringLiteral("Crash"), QStringLiteral("It crashes."));
    dialog.accept();
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    // Only the start and the end are compared, as the helper may put words of its own before
    // sendmail's message.
    const QString text = answerer.requests.first().text;
    // The user is sent to the address the dialog shows.
    QVERIFY2(text.startsWith(QStringLiteral("Unable to send the bug report.\nPlease send your report to "
                                            "bugs@example.org in another way.\n\n")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("mail queue is full")), qPrintable(text));
    QVERIFY(dialog.isVisible());
}

void BugReportTest::helperFailures_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no helper at all
    QTest::addColumn<QString>("reason");
    // The script reads its whole input before it kills itself, so the dialog meets a crash and not
    // a pipe that closed while it was writing.
    QTest::newRow("helper crashes") << QByteArray("#!/bin/sh\ncat > /dev/null\nkill -SEGV $$\n")
                                    << QStringLiteral("The mail helper stopped unexpectedly.");
    // No fixed wording is expected here; helperFailures() only asks for a reason that is not
    // empty.
    QTest::newRow("helper missing") << QByteArray() << QString();
}

// A helper that crashes or cannot be started has sent nothing: the dialog says so and stays open.
void BugReportTest::helperFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, reason);
    // The dialog falls back on the installed path, which changing PATH cannot hide. With a helper
    // there, this row would not test a missing one.
    if (script.isEmpty() && QFile::exists(QStringLiteral(TESSEL_TEST_SENDBUGMAIL_INSTALLED)))
        QSKIP("The mail helper is installed on this system.");
    QTemporaryDir dir;
    if (!script.isEmpty()) {
        const QString path = dir.path() + QStringLiteral("/ovsendbugmail");
        QVERIFY(TesselTest::writeFile(path, script));
        // Adds the owner's execute bit to the permissions the file has; without it the script
        // could not be started.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
    // PATH belongs to the whole process, so the old value is put back straight after accept(),
    // before a check can leave the test.
    const QByteArray oldPath = qgetenv("PATH");
    // The temporary folder comes first so that the script found is the one written above. The
    // system folders stay in the list because the script needs cat.
    qputenv("PATH", QFile::encodeName(dir.path()) + ":/bin:/usr/bin");

    TesselTest::MessageBoxAnswerer answerer;
    TesselTest::LogRecorder log;
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    dialog.show();
    fill(dialog, QStringLiteral("Crash"), QStringLiteral("It crashes."));
    dialog.accept();
    qputenv("PATH", oldPath);

    QCOMPARE(answerer.count(OvMessageBox::Information), 0);
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QVERIFY(dialog.isVisible());
    const QString text = answerer.requests.first().text;
    // Takes what follows the first blank line. From "Unable to send ... way.\n\nThe mail helper
    // stopped unexpectedly." only the last sentence remains.
    const QString lastLine = text.section(QStringLiteral("\n\n"), 1);
    if (script.isEmpty()) {
        // Nothing to start: logged, and the reason is not left blank.
        QCOMPARE(log.messages(QtCriticalMsg),
                 QStringList{QStringLiteral("Unable to open a pipe to %1").arg(QStringLiteral(TESSEL_TEST_SENDBUGMAIL_INSTALLED))});
        QVERIFY2(!lastLine.isEmpty(), qPrintable(text));
    } else {
        QCOMPARE(lastLine, reason);
    }
}

void BugReportTest::senderFromEmailSettings()
{
    {
        // The inner block ends this object before the dialog is built, so the dialog has to find
        // the stored values by itself.
        OvEMailSettings settings;
        settings.setSetting(OvEMailSettings::EmailAddress, QStringLiteral("jane@example.org"));
        settings.setSetting(OvEMailSettings::RealName, QStringLiteral("Jane Doe"));
    }
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("senderLabel"))->text(),
             QStringLiteral("Jane Doe <jane@example.org>"));

    // The settings tool is not installed here: the button lets the user change name and address here.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    dialog.show();
    // Has to be set up before the click: click() does not return while the modal sender dialog is
    // open, so the callback does the editing and presses OK from inside that wait.
    auto edited = TesselTest::whenModalOpens<QDialog>([](QDialog *senderDialog) {
        QCOMPARE(senderDialog->objectName(), QStringLiteral("senderDialog"));
        auto *name = senderDialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
        auto *address = senderDialog->findChild<QLineEdit *>(QStringLiteral("addressEdit"));
        QCOMPARE(name->text(), QStringLiteral("Jane Doe"));
        QCOMPARE(address->text(), QStringLiteral("jane@example.org"));
        auto *ok = senderDialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // Only a plain address can become the mail's sender.
        address->setText(QStringLiteral("jane@example.org\nBcc: x@example.org"));
        // The line break makes the address unusable, so OK is disabled; the valid address set next
        // must enable it again without reopening the dialog.
        QVERIFY(!ok->isEnabled());
        name->setText(QStringLiteral("Jane Q. Doe"));
        address->setText(QStringLiteral("jq@example.org"));
        QVERIFY(ok->isEnabled());
        ok->click();
    });
    dialog.findChild<QPushButton *>(QStringLiteral("configureEmailButton"))->click();
    qputenv("PATH", oldPath);
    // Shows that the callback did run; without it the comparisons inside could be skipped
    // unnoticed.
    QVERIFY(*edited);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("senderLabel"))->text(),
             QStringLiteral("Jane Q. Doe <jq@example.org>"));
    // A new settings object reads the address back, which shows that the edit was stored and not
    // just written into the label.
    OvEMailSettings settings;
    QCOMPARE(settings.getSetting(OvEMailSettings::EmailAddress), QStringLiteral("jq@example.org"));
}

void BugReportTest::metadataShownAsPlainText()
{
    // Used as real name, product name and version. A label left to detect its format could take
    // the tag for rich text and try to load the image; as plain text it is shown letter by letter.
    const QString hostile = QStringLiteral("<img src=/dev/zero>");
    {
        OvEMailSettings settings;
        settings.setSetting(OvEMailSettings::EmailAddress, QStringLiteral("jane@example.org"));
        settings.setSetting(OvEMailSettings::RealName, hostile);
    }
    OvBugReport dialog(metaData(hostile, QStringLiteral("bugs@example.org"), hostile));
    const QStringList names{"senderLabel", "receiverLabel", "applicationLabel", "versionLabel", "osLabel"};
    for (const QString &name : names) {
        auto *label = dialog.findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // The tag must also still be there: dropping it would satisfy the format check but hide what
    // the metadata says.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("applicationLabel"))->text().contains(hostile));
}

void BugReportTest::mailHasFromHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("from"); // empty: the login name
    QTest::newRow("name and address") << "Jane Doe" << "jane@example.org" << QByteArray("\"Jane Doe\" <jane@example.org>");
    QTest::newRow("address only") << "" << "jane@example.org" << QByteArray("jane@example.org");
    // The comma would separate two addresses if the name were not quoted. Inside the quotes each
    // quote mark gets a backslash, so "JD" is written as \"JD\".
    QTest::newRow("name with a comma and a quote") << "Doe, \"JD\" Jane" << "jane@example.org"
                                                  << QByteArray("\"Doe, \\\"JD\\\" Jane\" <jane@example.org>");
    // The expected bytes stay empty because this header is encoded; mailHasFromHeader() decodes
    // the name instead of comparing the raw form.
    QTest::newRow("name with a line break") << "Jane\nBcc: x@example.org" << "jane@example.org" << QByteArray();
    QTest::newRow("no settings") << "" << "" << QByteArray();
}

void BugReportTest::mailHasFromHeader()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QByteArray, from);
    {
        OvEMailSettings settings;
        settings.setSetting(OvEMailSettings::EmailAddress, address);
        settings.setSetting(OvEMailSettings::RealName, name);
    }
    FakeSendmail fake;
    TesselTest::MessageBoxAnswerer answerer;
    OvBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    dialog.show();
    fill(dialog, QStringLiteral("Crash"), QStringLiteral("It crashes."));
    dialog.accept();
    QVERIFY(fake.wasRun());
    const QByteArray header = fake.header("From");
    QVERIFY(fake.header("Bcc").isEmpty());
    // Three cases: a fixed header is compared byte for byte, a name without one is decoded first,
    // and with neither name nor address some sender without "@" must remain.
    if (!from.isEmpty()) {
        QCOMPARE(header, from);
    } else if (!name.isEmpty()) {
        // Cuts the header at " <", which leaves the encoded name. Decoded, it must be the full
        // name with its line break, so "Bcc:" stayed part of the name.
        QCOMPARE(FakeSendmail::decodeHeader(header.left(header.indexOf(" <"))), name);
        QVERIFY(header.endsWith(" <" + address.toLatin1() + '>'));
    } else {
        QVERIFY(!header.isEmpty());
        QVERIFY(!header.contains('@'));
    }
}

void BugReportTest::closeAsks_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("way");
    // Three rows for each way make nine. The way is part of the row name because names have to
    // differ to tell which one failed.
    const QStringList ways{"close", "Escape", "Cancel"};
    for (const QString &way : ways) {
        // The answer 0 is never used here, since no question may appear.
        QTest::newRow(qPrintable(way + ", untouched form")) << QString() << QString() << 0 << false << true << way;
        // Only the subject is edited here and only the description in the next row, so each field
        // has to count as a change on its own.
        QTest::newRow(qPrintable(way + ", edited, keep editing"))
            << QStringLiteral("s") << QString() << int(OvMessageBox::SecondaryAction) << true << false << way;
        QTest::newRow(qPrintable(way + ", description, discard"))
            << QString() << QStringLiteral("b") << int(OvMessageBox::PrimaryAction) << true << true << way;
    }
}

void BugReportTest::closeAsks()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    QFETCH(QString, way);
    QList<OvMessageBox::Request> requests;
    OvMessageBox::setAutoAnswer([&requests, answer](const OvMessageBox::Request &request) {
        requests.append(request);
        return answer;
    });
    TestBugReport dialog(metaData(QStringLiteral("foo"), QStringLiteral("bugs@example.org")));
    dialog.show();
    auto *subjectEdit = dialog.findChild<QLineEdit *>(QStringLiteral("subjectEdit"));
    // Real key presses mark the field as modified, as typing does; setText() would reset that
    // mark.
    if (!subject.isEmpty())
        QTest::keyClicks(subjectEdit, subject);
    // Also runs with an empty text in the untouched rows, where it must not count as an edit.
    dialog.setMessageBody(body);
    if (way == QLatin1String("close")) {
        QCOMPARE(dialog.tryClose(), closes);
    } else {
        // The line edit does not use Escape itself, so the key travels up to the dialog, as it
        // does for a user typing in that field.
        if (way == QLatin1String("Escape"))
            QTest::keyClick(subjectEdit, Qt::Key_Escape);
        else
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(!dialog.isVisible(), closes);
    }
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());
    // Exactly one request also catches a dialog that asks twice on its way through reject() and
    // closing.
    QCOMPARE(requests.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(requests.first().type, OvMessageBox::WarningTwoActions);
        QCOMPARE(requests.first().text, QStringLiteral("Close and discard\nedited message?"));
        QCOMPARE(requests.first().title, QStringLiteral("Close Message"));
    }
}

TESSEL_TEST_MAIN(BugReportTest)
#include "tst_ovbugreport.moc"
