// tesselrc run as a program: the findings of "check" on broken files, exit codes, the tree of "merge"
// and the copies "version" weighs.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Runs the tool as a child process and judges it by its exit code and its two output streams. The
// codes expected throughout are 0 for success, 1 when "check" has findings of either level, and 2
// when the input or the arguments cannot be used. Most tests write their files with write() into
// one shared directory and start the tool with run(); the tests of "version" that need several
// copies of a file lay out data directories and pass them in the environment.
class TestTesselRc : public QObject
{
    Q_OBJECT

private:
    // An exit code of -1 means that the program did not end normally. None of the tests expects
    // it, so a crash or a hang fails on the first comparison of the code.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Blocks until the tool has ended. The environment replaces the child's whole environment, so
    // a caller that wants to change a variable starts from the system environment and inserts into
    // it.
    Run run(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(env);
        // The path of the program is a string macro that has to be defined when this test is
        // compiled.
        process.start(QStringLiteral(TESSELRC_PATH), args);
        Run r;
        // waitForFinished() also returns false if the program could not be started, so that case,
        // a run of more than 60 seconds and a crash all give the default result. A process still
        // running at that point is killed by the destructor of QProcess.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = process.exitCode();
        // The two streams are kept apart, because tests check which of them a text was written to.
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // Replaces a file of the same name, so tests and data rows can reuse names. The file is closed
    // when the function returns, so the content is complete before the tool is started. Returns
    // the full path, or an empty string if not all bytes could be written.
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return QString();
        return path;
    }

    // Shared by the tests of this class and removed with the object. Files stay between tests, so
    // a test must write what it needs itself and not count on what an earlier one left.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase();
    void check_data();
    void check();
    void checkCleanFileAndJson();
    void checkUnusableInput_data();
    void checkUnusableInput();
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();
    void checkHostileNesting();
    void merge_data();
    void merge();
    void mergeRefusesBrokenFile();
    void version();
    void versionShadowing_data();
    void versionShadowing();
};

void TestTesselRc::initTestCase()
{
    // The tool runs as a child process with the test's own HOME; this process keeps to test paths too.
    QStandardPaths::setTestModeEnabled(true);
    // Stops the run early, as nearly every test needs this directory for its files.
    QVERIFY(m_dir.isValid());
}

// Each row is a small file with the complete list of findings expected for it; an empty list means
// the file must pass. Positions count from 1 and point at the start of the element concerned,
// including findings about one of its attributes. Changing the spaces or line breaks in a row's
// content therefore changes the expected numbers.
void TestTesselRc::check_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("extraArgs");
    // "line:column level code" of every finding, in order.
    QTest::addColumn<QStringList>("expected");
    // A text every message together must contain, when the row is about the message.
    QTest::addColumn<QString>("mentions");

    const QByteArray head = "<gui name=\"app\" version=\"1\">\n";
    QTest::newRow("not well-formed") << QByteArray(head + " <MenuBar>\n  <Menu name=\"file\">\n </MenuBar>\n</gui>\n")
                                     << QStringList() << QStringList{QStringLiteral("4:2 error xml-error")}
                                     << QStringLiteral("\"</MenuBar>\" closes \"Menu\", opened at line 3, column 3");
    QTest::newRow("root without name") << QByteArray("<gui version=\"1\">\n <MenuBar/>\n</gui>\n") << QStringList()
                                       << QStringList{QStringLiteral("1:1 warning root-name")} << QString();
    // The version has to be a whole number; "1.0" is an error, whereas a missing name in the row
    // above is only a warning.
    QTest::newRow("non-numeric version") << QByteArray("<gui name=\"a\" version=\"1.0\"/>\n") << QStringList()
                                         << QStringList{QStringLiteral("1:1 error root-version")} << QString();
    // The number itself is fine here, so this row pins that the kind of quotes alone is reported,
    // under the same code as a bad number.
    QTest::newRow("version in single quotes") << QByteArray("<gui name='a' version='4'/>\n") << QStringList()
                                              << QStringList{QStringLiteral("1:1 error root-version")} << QString();
    // Two spaces and the 18 characters of the Menu tag come before the element, which puts it in
    // column 21.
    QTest::newRow("unknown element") << QByteArray(head + " <MenuBar>\n  <Menu name=\"file\"><Bogus/></Menu>\n </MenuBar>\n</gui>\n")
                                     << QStringList() << QStringList{QStringLiteral("3:21 error unknown-element")} << QString();
    // Known element, wrong place: the same element inside a toolbar passes in
    // checkCleanFileAndJson().
    QTest::newRow("misplaced spacer") << QByteArray(head + " <MenuBar>\n  <Menu name=\"file\">\n   <Spacer/>\n  </Menu>\n </MenuBar>\n</gui>\n")
                                      << QStringList() << QStringList{QStringLiteral("4:4 error misplaced-element")} << QString();
    QTest::newRow("toolbar inside status bar") << QByteArray(head + " <StatusBar>\n  <ToolBar name=\"t\"/>\n </StatusBar>\n</gui>\n")
                                               << QStringList() << QStringList{QStringLiteral("3:3 error misplaced-element")} << QString();
    // Capitals are an error for this element, although the "menu twice" row shows a Menu tag in
    // lower case being recognised.
    QTest::newRow("text in capitals") << QByteArray(head + " <ToolBar name=\"t\">\n  <TEXT>T</TEXT>\n </ToolBar>\n</gui>\n")
                                      << QStringList() << QStringList{QStringLiteral("3:3 error text-case")} << QString();
    // Attribute names are compared with their case: "iconsize" is unknown while "iconSize" is the
    // known spelling, as the "misspelt attribute" row shows.
    QTest::newRow("unknown attribute") << QByteArray(head + " <ToolBar name=\"t\" iconsize=\"22\"/>\n</gui>\n")
                                       << QStringList() << QStringList{QStringLiteral("2:2 warning unknown-attribute")} << QString();
    // The second tag is in lower case and still counts as the same kind of container. The finding
    // belongs to the repetition, not to the first one.
    QTest::newRow("menu twice") << QByteArray(head + " <MenuBar>\n  <Menu name=\"m\"/>\n  <menu name=\"m\"/>\n </MenuBar>\n</gui>\n")
                                << QStringList() << QStringList{QStringLiteral("4:3 warning duplicate-container")} << QString();
    // Names need to be unique only among the children of one parent, so a menu inside a menu of
    // the same name is no duplicate.
    QTest::newRow("same menu name in two places") << QByteArray(head + " <MenuBar>\n  <Menu name=\"m\"><Menu name=\"m\"/></Menu>\n </MenuBar>\n</gui>\n")
                                                  << QStringList() << QStringList() << QString();
    // Containers without a name cannot be duplicates of each other.
    QTest::newRow("two unnamed toolbars") << QByteArray(head + " <ToolBar/>\n <ToolBar/>\n</gui>\n") << QStringList() << QStringList() << QString();
    QTest::newRow("merge point twice") << QByteArray(head + " <MenuBar>\n  <Menu name=\"m\">\n   <Merge name=\"x\"/>\n   <Merge name=\"x\"/>\n   <Merge/>\n  </Menu>\n </MenuBar>\n</gui>\n")
                                       << QStringList() << QStringList{QStringLiteral("5:4 warning duplicate-merge-point")} << QString();
    // Both lists share a line: the first fills columns 3 to 24, so the second starts at 25.
    QTest::newRow("action list twice") << QByteArray(head + " <ToolBar name=\"t\">\n  <ActionList name=\"l\"/><ActionList name=\"l\"/>\n </ToolBar>\n</gui>\n")
                                       << QStringList() << QStringList{QStringLiteral("3:25 warning duplicate-action-list")} << QString();
    QTest::newRow("group defined twice") << QByteArray(head + " <ToolBar name=\"t\">\n  <DefineGroup name=\"g\"/>\n  <DefineGroup name=\"g\"/>\n </ToolBar>\n</gui>\n")
                                         << QStringList() << QStringList{QStringLiteral("4:3 warning duplicate-group")} << QString();
    // The same action in two different containers is fine; the clean file below has one in a menu
    // and in a toolbar.
    QTest::newRow("action twice in one container") << QByteArray(head + " <ToolBar name=\"t\">\n  <Action name=\"a\"/>\n  <Action name=\"a\"/>\n </ToolBar>\n</gui>\n")
                                                   << QStringList() << QStringList{QStringLiteral("4:3 warning duplicate-action")} << QString();
    QTest::newRow("action without name") << QByteArray(head + " <ToolBar name=\"t\">\n  <Action/>\n </ToolBar>\n</gui>\n")
                                         << QStringList() << QStringList{QStringLiteral("3:3 error missing-name")} << QString();
    // Only "a" is listed, so "b" and "c" are reported. The second one shows that actions named
    // inside a state are checked like those in containers; it starts at column 26, after the state
    // tag in columns 2 to 17 and the enable tag in 18 to 25.
    QTest::newRow("actions the application lacks") << QByteArray(head + " <ToolBar name=\"t\">\n  <Action name=\"a\"/>\n  <Action name=\"b\"/>\n </ToolBar>\n <state name=\"s\"><enable><Action name=\"c\"/></enable></state>\n</gui>\n")
                                                   << QStringList{QStringLiteral("--actions"), QStringLiteral("a")}
                                                   << QStringList{QStringLiteral("4:3 error unknown-action"), QStringLiteral("6:26 error unknown-action")} << QString();
    // The same kind of reference as in the row above, but with no list given there is nothing to
    // compare it with.
    QTest::newRow("actions not checked without a list") << QByteArray(head + " <ToolBar name=\"t\"><Action name=\"b\"/></ToolBar>\n</gui>\n")
                                                        << QStringList() << QStringList() << QString();
    // Neither the shortcut nor the priority attribute is reported here, unlike an unfamiliar
    // attribute on a toolbar.
    QTest::newRow("properties take any attribute") << QByteArray(head + " <ActionProperties scheme=\"Default\">\n  <Action name=\"a\" shortcut=\"Ctrl+A\" priority=\"0\"/>\n </ActionProperties>\n</gui>\n")
                                                   << QStringList() << QStringList() << QString();
    QTest::newRow("declared encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + head + "</gui>\n")
                                       << QStringList() << QStringList{QStringLiteral("1:1 warning encoding")} << QString();
    // The element name is one the format knows, only not as the root.
    QTest::newRow("root element not gui") << QByteArray("<menu name=\"a\" version=\"3\"/>\n") << QStringList()
                                          << QStringList{QStringLiteral("1:1 error root-element")}
                                          << QStringLiteral("the root element is \"menu\"");
    QTest::newRow("element left open") << QByteArray(head + " <MenuBar>\n  <Menu name=\"file\">\n")
                                       << QStringList() << QStringList{QStringLiteral("4:1 error xml-error")}
                                       << QStringLiteral("the file ends inside \"Menu\", opened at line 3, column 3");
    // Lines are counted by line feeds, the same for every finding: the XML reader's own count, which
    // also breaks at a lone carriage return, pointed past the end of such a file.
    QTest::newRow("carriage returns without line feeds") << QByteArray("<gui name=\"a\" version=\"1\">\r <MenuBar>\r")
                                                         << QStringList() << QStringList{QStringLiteral("1:39 error xml-error")}
                                                         << QStringLiteral("opened at line 1, column 29");
    // The position and code are the same as for any unknown element; what this row adds is the
    // suggestion of a similar name.
    QTest::newRow("misspelt element") << QByteArray(head + " <ToolBar name=\"t\">\n  <Acton name=\"a\"/>\n </ToolBar>\n</gui>\n")
                                      << QStringList() << QStringList{QStringLiteral("3:3 error unknown-element")}
                                      << QStringLiteral("did you mean \"Action\"?");
    QTest::newRow("misspelt attribute") << QByteArray(head + " <ToolBar name=\"t\" iconSiz=\"22\"/>\n</gui>\n")
                                        << QStringList() << QStringList{QStringLiteral("2:2 warning unknown-attribute")}
                                        << QStringLiteral("did you mean \"iconSize\"?");
    // One slip gives two findings at the same place: the attribute is unknown, and because it is
    // not taken for the name, the menu has none. The order of the two is part of the expectation.
    QTest::newRow("attribute in the wrong case") << QByteArray(head + " <MenuBar><Menu nAme=\"m\"/></MenuBar>\n</gui>\n")
                                                 << QStringList() << QStringList{QStringLiteral("2:11 warning unknown-attribute"), QStringLiteral("2:11 error missing-name")}
                                                 << QStringLiteral("did you mean \"name\"?");
}

void TestTesselRc::check()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, extraArgs);
    QFETCH(QStringList, expected);
    QFETCH(QString, mentions);
    // Every row overwrites the same file, so the path is the same in all of them.
    const QString file = write(QStringLiteral("broken.rc"), content);
    QVERIFY(!file.isEmpty());

    const Run r = run(QStringList{QStringLiteral("check")} + extraArgs + QStringList{file});
    // Findings are diagnostics in the form compilers print: "file:line:column: level: message [code]",
    // on standard error.
    QCOMPARE(r.out, QString());
    // Static, so the expression is compiled once for all rows. It is anchored at both ends, and
    // the code is the bracketed word at the very end, so brackets within a message do not confuse
    // it.
    static const QRegularExpression form(QStringLiteral("^(\\d+):(\\d+): (error|warning): (.+) \\[([a-z-]+)\\]$"));
    QStringList found;
    QString messages;
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // The path is compared and cut off first, since a path may hold characters that the
        // expression would trip over.
        QVERIFY2(line.startsWith(file + QLatin1Char(':')), qPrintable(line));
        const QRegularExpressionMatch m = form.match(line.mid(file.size() + 1));
        QVERIFY2(m.hasMatch(), qPrintable(line));
        // Boils a line down to the form used in the table: "4:2: error: ... [xml-error]" becomes
        // "4:2 error xml-error". The message is left out here and collected separately.
        found.append(QStringLiteral("%1:%2 %3 %4").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(5)));
        messages += m.captured(4) + QLatin1Char('\n');
    }
    // The full list in order, so an additional finding fails a row just as a missing one does.
    QCOMPARE(found, expected);
    // A row that names no text passes this check whatever the messages say.
    QVERIFY2(messages.contains(mentions), qPrintable(messages));
    // Warnings alone are enough for exit code 1; only a file without findings gives 0.
    QCOMPARE(r.exitCode, expected.isEmpty() ? 0 : 1);
}

// First a file that must pass without any output, then the same file together with a broken one,
// reported as JSON. The second run shows that findings carry the file they belong to and that the
// clean file adds none.
void TestTesselRc::checkCleanFileAndJson()
{
    // Packs many allowed forms into one file: a document type, a lower-case spacer, a merge point
    // without a name, and one action used in both a menu and a toolbar.
    const QString clean = write(QStringLiteral("clean.rc"),
                                "<!DOCTYPE gui SYSTEM \"ovpartgui.dtd\">\n"
                                "<gui name=\"app\" version=\"3\" translationDomain=\"app\">\n"
                                " <MenuBar>\n  <Menu name=\"file\"><text>&amp;File</text>\n"
                                "   <Action name=\"file_open\"/><Separator/><Merge/><ActionList name=\"recent\"/>\n"
                                "  </Menu>\n </MenuBar>\n"
                                " <ToolBar name=\"mainToolBar\" iconText=\"TextBesideIcon\" newline=\"true\"><text>Main</text>\n"
                                "  <Action name=\"file_open\"/><spacer/>\n </ToolBar>\n <StatusBar/>\n"
                                "</gui>\n");
    const QString broken = write(QStringLiteral("broken.rc"), "<gui version=\"x\"/>\n");
    Run r = run({QStringLiteral("check"), clean});
    QCOMPARE(r.out, QString());
    QCOMPARE(r.exitCode, 0);

    // JSON goes to standard output, where the findings in text form go to standard error.
    r = run({QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("json"), clean, broken});
    QCOMPARE(r.exitCode, 1);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    // An unreadable document would give an empty object, so a parse error is ruled out before the
    // values are looked at.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value(QStringLiteral("count")).toInt(), 2);
    const QJsonArray findings = root.value(QStringLiteral("findings")).toArray();
    QCOMPARE(findings.size(), 2);
    // The root element lacks a name and has a version that is no number, so both findings point at
    // its start.
    for (const QJsonValue &v : findings) {
        const QJsonObject f = v.toObject();
        QCOMPARE(f.value(QStringLiteral("file")).toString(), broken);
        QCOMPARE(f.value(QStringLiteral("line")).toInt(), 1);
        QCOMPARE(f.value(QStringLiteral("column")).toInt(), 1);
        QVERIFY(!f.value(QStringLiteral("message")).toString().isEmpty());
    }
    // The warning comes before the error: the list is not sorted by severity.
    QCOMPARE(findings.at(0).toObject().value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    QCOMPARE(findings.at(1).toObject().value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    QCOMPARE(findings.at(0).toObject().value(QStringLiteral("code")).toString(), QStringLiteral("root-name"));
    QCOMPARE(findings.at(1).toObject().value(QStringLiteral("code")).toString(), QStringLiteral("root-version"));
}

// Covers both kinds of unusable call: arguments that make no sense and files that are not there.
// Rows differ only in the arguments, since the outcome has to be the same.
void TestTesselRc::checkUnusableInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("missing file") << QStringList{QStringLiteral("check"), QStringLiteral("/nonexistent/x.rc")};
    QTest::newRow("no file") << QStringList{QStringLiteral("check")};
    QTest::newRow("unknown format") << QStringList{QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("xml"), QStringLiteral("a.rc")};
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")};
    // No arguments at all, not even a command.
    QTest::newRow("no command") << QStringList();
    QTest::newRow("merge without files") << QStringList{QStringLiteral("merge")};
    QTest::newRow("merge of a missing file") << QStringList{QStringLiteral("merge"), QStringLiteral("/nonexistent/app.rc")};
    QTest::newRow("version of nothing") << QStringList{QStringLiteral("version"), QStringLiteral("/nonexistent/app.rc")};
}

// Code 2 keeps "could not do it" apart from the 1 that stands for findings, so a script can tell
// the two cases from each other. Some text on standard error must say what was wrong, but its
// wording is left open.
void TestTesselRc::checkUnusableInput()
{
    QFETCH(QStringList, args);
    const Run r = run(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(!r.err.isEmpty());
}

void TestTesselRc::refusesWhatIsNotAFile_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");

    // A FIFO nobody writes to would block a reader for ever; a file beyond the size limit is sparse
    // here, so it costs no disk.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.rc"));
    // mkfifo() fails if the path already exists, so a leftover is removed first.
    QFile::remove(fifo);
    // The C function needs the path in the encoding of the file system, which encodeName()
    // provides.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = m_dir.filePath(QStringLiteral("large.rc"));
    QFile big(large);
    // One byte beyond the limit: 16 * 1024 * 1024 + 1 = 16777217.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(16 * 1024 * 1024 + 1));
    big.close();
    // A usable UI file for the rows about action lists, so that the list is the only thing there
    // that can be refused.
    const QString app = write(QStringLiteral("listedui.rc"), "<gui name=\"app\"/>\n");

    const struct {
        const char *name;
        QString path;
        const char *reason;
    } inputs[] = {{"device", QStringLiteral("/dev/zero"), "not a regular file"},
                  {"fifo", fifo, "not a regular file"},
                  {"directory", m_dir.path(), "is a directory"},
                  {"larger than the limit", large, "larger than 16 MiB"}};
    // Each of the four inputs is tried in four places, which makes 16 rows.
    for (const auto &in : inputs) {
        QTest::newRow(qPrintable(QStringLiteral("check, %1").arg(QLatin1String(in.name))))
            << QStringList{QStringLiteral("check")} << in.path << QString::fromLatin1(in.reason);
        QTest::newRow(qPrintable(QStringLiteral("merge, %1").arg(QLatin1String(in.name))))
            << QStringList{QStringLiteral("merge")} << in.path << QString::fromLatin1(in.reason);
        QTest::newRow(qPrintable(QStringLiteral("version, %1").arg(QLatin1String(in.name))))
            << QStringList{QStringLiteral("version")} << in.path << QString::fromLatin1(in.reason);
        // The test function appends the input to the command, so the option stands last here and
        // takes the path as its value.
        QTest::newRow(qPrintable(QStringLiteral("action list, %1").arg(QLatin1String(in.name))))
            << QStringList{QStringLiteral("check"), app, QStringLiteral("--action-list")} << in.path << QString::fromLatin1(in.reason);
    }
}

void TestTesselRc::refusesWhatIsNotAFile()
{
    QFETCH(QStringList, command);
    QFETCH(QString, input);
    QFETCH(QString, reason);
    // Refused without being read: no abort, no hang, no "empty file" finding.
    const Run r = run(command + QStringList{input});
    QCOMPARE(r.exitCode, 2);
    // Nothing may have been printed as a result before the input was refused.
    QCOMPARE(r.out, QString());
    // The message has to name the path given, which matters when several files are on the command
    // line.
    QVERIFY2(r.err.contains(QStringLiteral("tesselrc: %1: ").arg(input)), qPrintable(r.err));
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
}

// The three commands answer differently: "check" reports the depth as a finding, "merge" cannot
// build a tree and gives up, and "version" still succeeds. A crash would show as -1 in any of
// them.
void TestTesselRc::checkHostileNesting()
{
    // Far deeper than the DOM parser survives: every command must refuse it without crashing.
    QByteArray deep = "<gui name=\"x\"><MenuBar>";
    // 100000 menus, none of them closed. The file is therefore not well-formed either, yet the
    // finding looked for is the one about depth.
    for (int i = 0; i < 100000; ++i)
        deep += "<Menu name=\"m\">";
    const QString file = write(QStringLiteral("deep.rc"), deep);
    Run r = run({QStringLiteral("check"), file});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains(QLatin1String("[too-deep]")));
    r = run({QStringLiteral("merge"), file});
    QCOMPARE(r.exitCode, 2);
    r = run({QStringLiteral("version"), file});
    QCOMPARE(r.exitCode, 0);
    // The root tag has no version attribute, so this is the right answer and not a failure.
    QVERIFY(r.out.contains(QLatin1String("no version")));
}

// Expected is the complete output. Two spaces of indentation stand for one level, "----" for a
// separator, and the brackets name the file's component that an entry comes from. Texts are
// printed with their accelerator markers.
void TestTesselRc::merge_data()
{
    // Put between the command and the files; empty in the first row.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");

    // What every managed window adds to its file: the Settings entries of its setup and the Help menu.
    const QString windowEntries = QStringLiteral(
        "  menu \"settings\" \"&Settings\"  [app]\n"
        "    toolbars_submenu_action \"&Toolbars Shown\"  [StandardToolBarMenuHandler]\n"
        "    options_show_statusbar \"Show St&atusbar\"  [app]\n"
        "    ----  [app]\n"
        "    switch_application_language \"Configure &Language\u2026\"  [app]\n"
        "    options_configure_keybinding \"Configure Keyboard S&hortcuts\u2026\"  [app]\n"
        "    options_configure_toolbars \"Configure Tool&bars\u2026\"  [app]\n"
        "  ----  [app]\n"
        "  menu \"help\" \"&Help\"  [app]\n"
        "    help_contents \"app &Handbook\"  [app]\n"
        "    help_whats_this \"What's &This?\"  [app]\n"
        "    open_ovcommand_bar \"&Find Action\u2026\"  [app]\n"
        "    ----  [app]\n"
        "    help_report_bug \"&Report Bug\u2026\"  [app]\n"
        "    ----  [app]\n"
        "    help_donate \"&Donate\"  [app]\n"
        "    ----  [app]\n"
        "    help_about_app \"&About app\"  [app]\n"
        "    help_about_orvan \"About &Orvan\"  [app]\n");
    // The same in both rows, because the actions in these toolbars are on the list of the second
    // row too. The unnamed merge point of the main toolbar takes the item of "one", while "two"
    // brings a toolbar of its own, which follows as a separate one.
    const QString toolBars = QStringLiteral(
        "toolbar \"mainToolBar\" \"Main Toolbar\"  [app]\n"
        "  file_quit \"&Quit\"  [app]\n"
        "  one_run \"one_run\"  [one via \"<default>\" of app]\n"
        "toolbar \"twoBar\" \"Two\"  [two]\n"
        "  two_go \"two_go\"  [two]\n");

    // Without a list every action a file names exists. The standard layout comes first (the file
    // menu gets its standard Quit), the plug-in's item lands at the application's merge point,
    // before the application's last item.
    QTest::newRow("every named action") << QStringList()
        << QString(QStringLiteral(
               "menubar  [app]\n"
               "  menu \"file\" \"&File\"  [app]\n"
               "    app_import \"app_import\"  [app]\n"
               "    ----  [app]\n"
               "    file_quit \"&Quit\"  [app]\n"
               "  menu \"tools\" \"&Tools\"  [app]\n"
               "    app_tool \"app_tool\"  [app]\n"
               "    one_run \"one_run\"  [one via \"<default>\" of app]\n"
               "    app_last \"app_last\"  [app]\n")
           + windowEntries
           + QStringLiteral("  menu \"extra\" \"E&xtra\"  [two]\n"
                            "    two_go \"two_go\"  [two]\n")
           + toolBars);
    // With the application's list: its standard Save As appears where the standard layout puts it
    // although its file never names it, and the application's tools menu goes for want of actions,
    // so the plug-in's entry gets a menu of its own.
    QTest::newRow("the application's actions") << QStringList{QStringLiteral("--actions"), QStringLiteral("app_import file_save_as,file_quit one_run two_go")}
        << QString(QStringLiteral(
               "menubar  [app]\n"
               "  menu \"file\" \"&File\"  [app]\n"
               "    file_save_as \"Save &As\u2026\"  [app]\n"
               "    ----  [app]\n"
               "    app_import \"app_import\"  [app]\n"
               "    ----  [app]\n"
               "    file_quit \"&Quit\"  [app]\n")
           + windowEntries
           + QStringLiteral("  menu \"tools\" \"No text\"  [one]\n"
                            "    one_run \"one_run\"  [one]\n"
                            "  menu \"extra\" \"E&xtra\"  [two]\n"
                            "    two_go \"two_go\"  [two]\n")
           + toolBars);
}

void TestTesselRc::merge()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    // Three details decide the expected tree: the file menu has no text here, so its "&File" comes
    // from the standard layout; the merge point stands between two actions of the tools menu; and
    // the toolbar ends in a merge point.
    const QString app = write(QStringLiteral("appui.rc"),
                              "<gui name=\"app\" version=\"2\">\n"
                              " <MenuBar>\n"
                              "  <Menu name=\"file\"><Action name=\"app_import\"/></Menu>\n"
                              "  <Menu name=\"tools\"><text>&amp;Tools</text><Action name=\"app_tool\"/><Merge/><Action name=\"app_last\"/></Menu>\n"
                              " </MenuBar>\n"
                              " <ToolBar name=\"mainToolBar\"><Action name=\"file_quit\"/><Merge/></ToolBar>\n"
                              "</gui>\n");
    // Its tools menu has no text either. That shows only when it cannot join the menu of the
    // application, where the second row expects "No text".
    const QString one = write(QStringLiteral("oneui.rc"),
                              "<gui name=\"one\" version=\"1\">\n"
                              " <MenuBar><Menu name=\"tools\"><Action name=\"one_run\"/></Menu></MenuBar>\n"
                              " <ToolBar name=\"mainToolBar\"><Action name=\"one_run\"/></ToolBar>\n"
                              "</gui>\n");
    // Shares neither a menu nor a toolbar with the others, so both are added as new containers,
    // after those of the application.
    const QString two = write(QStringLiteral("twoui.rc"),
                              "<gui name=\"two\" version=\"1\">\n"
                              " <MenuBar><Menu name=\"extra\"><text>E&amp;xtra</text><Action name=\"two_go\"/></Menu></MenuBar>\n"
                              " <ToolBar name=\"twoBar\"><text>Two</text><Action name=\"two_go\"/></ToolBar>\n"
                              "</gui>\n");
    // The first file is the application, those after it are the plug-ins merged into it.
    const Run r = run(QStringList{QStringLiteral("merge")} + options + QStringList{app, one, two});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, expected);
}

// The same sort of damage that "check" lists as a finding with code 1 stops "merge" with code 2,
// since there is no tree to print. The message must still give file and line; the column is left
// open.
void TestTesselRc::mergeRefusesBrokenFile()
{
    const QString app = write(QStringLiteral("appui.rc"), "<gui name=\"app\"><MenuBar></gui>\n");
    const Run r = run({QStringLiteral("merge"), app});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(app + QLatin1String(":1:")), qPrintable(r.err));
}

void TestTesselRc::version()
{
    // A home of its own: the local copy and the installed copy of one component.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString data = m_dir.filePath(QStringLiteral("data"));
    const QString installed = m_dir.filePath(QStringLiteral("installed"));
    // The first variable is where the child looks for the user's data, the second where it looks
    // for installed data. Both point into the temporary directory, so copies on the machine
    // running the test do not count.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), installed);
    // Opening a file for writing does not create missing directories, so they are made first.
    QDir().mkpath(data + QLatin1String("/tessel5/editor"));
    QDir().mkpath(installed + QLatin1String("/tessel5/editor"));
    const QString local = data + QLatin1String("/tessel5/editor/editorui.rc");
    const QString system = installed + QLatin1String("/tessel5/editor/editorui.rc");
    QFile l(local);
    QVERIFY(l.open(QIODevice::WriteOnly));
    l.write("<gui name=\"editor\" version=\"3\"/>\n");
    // Closed explicitly: the variable lives on to the end of the test, and without this the
    // content could still sit in its buffer when the tool reads the file. The same goes for the
    // second copy.
    l.close();
    QFile s(system);
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.write("<gui name=\"editor\" version=\"5\"/>\n");
    s.close();

    // A bare file name makes the tool search the data directories for all copies; a path, as
    // further down, concerns that one file.
    Run r = run({QStringLiteral("version"), QStringLiteral("editorui.rc")}, env);
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A heading, one line for each of the two copies, the choice, and a remark on it.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("editorui.rc for component \"editor\", most preferred first:"));
    // The local copy is listed first because of where it lies, although its version is lower.
    QCOMPARE(lines.at(1), QStringLiteral("  %1 (local copy, version 3)").arg(local));
    QCOMPARE(lines.at(2), QStringLiteral("  %1 (installed, version 5)").arg(system));
    // The version decides the choice: 5 beats 3, so the installed copy wins over the preferred
    // place.
    QCOMPARE(lines.at(3), QStringLiteral("  chosen: %1").arg(system));
    QVERIFY(lines.at(4).contains(QLatin1String("carried over")));
    // The tool only looks: the local copy is unchanged and no backup appeared.
    QCOMPARE(QDir(data + QLatin1String("/tessel5/editor")).entryList(QDir::Files), QStringList{QStringLiteral("editorui.rc")});

    // With a path there is nothing to weigh, so the output is a single line about that file.
    r = run({QStringLiteral("version"), system}, env);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("%1: version 5\n").arg(system));
}

// All copies have the same version, so the local one is chosen in every row. What varies is
// whether another copy was changed after it, which calls for a warning.
void TestTesselRc::versionShadowing_data()
{
    QTest::addColumn<bool>("installedCopy");
    QTest::addColumn<bool>("resourceCopy");
    QTest::addColumn<int>("age"); // seconds the other copies are older than the local copy; negative: newer
    QTest::addColumn<QString>("shadowed");

    // With -60 the other copy gets a time 60 seconds after that of the local copy.
    QTest::newRow("installed copy of the same version changed later") << true << false << -60 << "installed";
    QTest::newRow("installed copy of the same version, older") << true << false << 60 << "";
    QTest::newRow("resource copy of the same version changed later") << false << true << -60 << "resource";
    QTest::newRow("resource copy of the same version, older") << false << true << 60 << "";
    // Both copies are newer, but a single warning is expected, about the installed one, which
    // comes first in the order of preference.
    QTest::newRow("installed and resource copies, both changed later") << true << true << -60 << "installed";
}

void TestTesselRc::versionShadowing()
{
    QFETCH(bool, installedCopy);
    QFETCH(bool, resourceCopy);
    QFETCH(int, age);
    QFETCH(QString, shadowed);

    // A directory for each row, so a copy placed by one row cannot turn up in the next.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dir.filePath(QStringLiteral("installed")));
    const QString local = dir.filePath(QStringLiteral("data/tessel5/editor/editorui.rc"));
    const QString installed = dir.filePath(QStringLiteral("installed/tessel5/editor/editorui.rc"));
    // Lies outside both data directories, so the search does not find it and the tool has to be
    // told about it.
    const QString resource = dir.filePath(QStringLiteral("src/editorui.rc"));
    // An hour back, so that even the copies dated a minute later lie in the past.
    const QDateTime localTime = QDateTime::currentDateTime().addSecs(-3600);
    // Writes the same content everywhere, so the copies differ only in place and time. Returns
    // false as soon as one step fails.
    const auto place = [](const QString &path, const QDateTime &time) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // The flush has to come before the time is set: data written out later, when the file is
        // closed, would give it the current time again.
        return file.open(QIODevice::WriteOnly) && file.write("<gui name=\"editor\" version=\"2\"/>\n") > 0
            && file.flush() && file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    QVERIFY(place(local, localTime));
    if (installedCopy)
        QVERIFY(place(installed, localTime.addSecs(-age)));
    QStringList args{QStringLiteral("version")};
    // The resource copy is named by an option, and the file name to look up follows as the last
    // argument.
    if (resourceCopy) {
        QVERIFY(place(resource, localTime.addSecs(-age)));
        args << QStringLiteral("--resource-copy") << resource;
    }
    args << QStringLiteral("editorui.rc");

    const Run r = run(args, env);
    QCOMPARE(r.exitCode, 0);
    // Builds the output in the order in which the tool lists copies: local, installed, resource.
    QStringList expected{QStringLiteral("  %1 (local copy, version 2)").arg(local)};
    if (installedCopy)
        expected << QStringLiteral("  %1 (installed, version 2)").arg(installed);
    if (resourceCopy)
        expected << QStringLiteral("  %1 (the application's resource copy, version 2)").arg(resource);
    // With equal versions the local copy stays the choice even if it is older; this is why the
    // warning exists.
    expected << QStringLiteral("  chosen: %1").arg(local);
    if (!shadowed.isEmpty()) {
        const QString other = shadowed == QLatin1String("installed") ? installed : resource;
        // The placeholder for the other copy occurs several times in the text and is filled in at
        // each of them.
        expected << QStringLiteral("  warning: The local copy %1 shadows %2: both have version 2, and %2 was changed "
                                   "after the local copy, so its changes are not shown. Raise the version in %2 to "
                                   "have them merged with the user's changes (or remove the local copy).")
                        .arg(local, other);
    }
    // The heading is skipped and the rest compared as a whole, so a warning in a row that expects
    // none fails as well.
    QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1), expected);
}

// Needs no display: this process only starts the tool and reads files and text.
QTEST_GUILESS_MAIN(TestTesselRc)
#include "tst_tesselrc.moc"
