/*
 * Checks how UI files are located, compared by version, saved, parsed and turned into display
 * texts, mostly by calling the functions directly without a window. initTestCase() lays out one
 * user and two system data directories with tiny documents whose root names tell where each lies,
 * and the lookup tests recognise a copy by that name or by its path. Tables write such paths with
 * short placeholders, which expand() turns into real ones once the directories are known. Messages
 * belong to the expected result: tests announce them before the call, and the lookup tests also
 * count them. Tests that write files use names of their own, because the directories are shared by
 * the whole run.
 */
#include "qtcompat_p.h"
#include "tesseltest.h"

#include "ovlocalizedstring.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "uidocument_p.h"
#include "uifiles_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace OrvanPrivate;

namespace
{

using TesselTest::LogRecorder;
using TesselTest::writeFile;

// A file that cannot be opened gives a null array, which compares equal to an empty one. Callers
// therefore compare with content that is not empty, so a missing file cannot pass.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Appears literally in the paths of the tables below, as the component directory used when no
// component is given.
const char appName[] = "tstuifiles";

} // namespace

class TestUiFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void readConfigFileLookup_data();
    void readConfigFileLookup();
    void candidateList_data();
    void candidateList();

    void saveWritesLocalCopy_data();
    void saveWritesLocalCopy();
    void saveReplacesOldContent();
    void saveFailureKeepsOldCopy_data();
    void saveFailureKeepsOldCopy();
    void namesLeavingTheDirectoryAreRefused_data();
    void namesLeavingTheDirectoryAreRefused();

    void findVersionNumber_data();
    void findVersionNumber();
    void findMostRecentXMLFile_data();
    void findMostRecentXMLFile();

    void standardsFileInTestMode();

    void displayTextRule_data();
    void displayTextRule();

    void parseBytes_data();
    void parseBytes();
    void parsedDocumentsStayApart_data();
    void parsedDocumentsStayApart();

private:
    // "USER", "SYS1" and "SYS2" in a path stand for the user's and the two system data directories.
    QString expand(const QString &path) const
    {
        // Replaces the words wherever they occur, so it also works on the message patterns of the
        // tables. A path put into a pattern this way is not escaped; its dots match any character,
        // which is loose enough to do no harm here.
        QString result = path;
        result.replace(QLatin1String("USER"), m_user);
        result.replace(QLatin1String("SYS1"), m_sys1.path());
        result.replace(QLatin1String("SYS2"), m_sys2.path());
        return result;
    }

    // Set in initTestCase(); expand() gives wrong paths before that, so data functions keep the
    // placeholders and the test functions expand them.
    QString m_user;
    QTemporaryDir m_sys1;
    QTemporaryDir m_sys2;
    // Lies outside the three data directories, for files that are addressed by absolute path.
    QTemporaryDir m_scratch;
};

void TestUiFiles::initTestCase()
{
    // Must be set before any lookup, since an empty component name stands for the application's
    // name.
    QCoreApplication::setApplicationName(QLatin1String(appName));
    QVERIFY(m_sys1.isValid() && m_sys2.isValid() && m_scratch.isValid());
    // The order of the two directories counts: the first one has precedence in lookups.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_sys1.path() + QLatin1Char(':') + m_sys2.path()));
    m_user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Proves that the search path consists of exactly these three directories, user first.
    // Otherwise a file installed on this machine could change the results below.
    QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
             QStringList({m_user, m_sys1.path(), m_sys2.path()}));

    // The same file name is placed in several locations where the precedence between them is
    // tested; g.rc has four copies. The files a.rc and resourceonly.rc also have a copy among the
    // resources built into the program.
    const QList<QPair<QString, QByteArray>> files = {
        {"SYS1/tessel5/tstuifiles/a.rc", "<gui name=\"installed_a\"/>"},
        {"USER/tessel5/tstuifiles/b.rc", "<gui name=\"user_b\"/>"},
        {"SYS1/tessel5/tstuifiles/b.rc", "<gui name=\"system_b\"/>"},
        {"SYS2/tstuifiles/c.rc", "<gui name=\"component_dir_c\"/>"},
        {"SYS1/d.rc", "<gui name=\"bare_d\"/>"},
        {"SYS1/tessel5/other/e.rc", "<gui name=\"other_e\"/>"},
        {"SYS1/tstuifiles/f.rc", "<gui name=\"component_dir_f\"/>"},
        {"SYS2/f.rc", "<gui name=\"bare_f\"/>"},
        {"USER/tessel5/tstuifiles/g.rc", "<gui name=\"user_g\"/>"},
        {"SYS2/tessel5/tstuifiles/g.rc", "<gui name=\"system_g\"/>"},
        {"SYS1/tstuifiles/g.rc", "<gui name=\"component_dir_g\"/>"},
        {"SYS2/g.rc", "<gui name=\"bare_g\"/>"},
        {"USER/absolute/h.rc", "<gui name=\"absolute_h\"/>"},
        {"SYS1/tstuifiles/resourceonly.rc", "<gui name=\"component_dir_resourceonly\"/>"},
    };
    for (const auto &file : files)
        QVERIFY2(writeFile(expand(file.first), file.second), qPrintable(file.first));
}

void TestUiFiles::readConfigFileLookup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("expected"); // null for none
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("critical");

    // Still contains "%1"; each row fills in a path with its placeholder, and the test expands
    // that later. The dollar sign and braces are escaped because the text is used as a regular
    // expression.
    const QString deprecated = QStringLiteral("^Tessel file found at deprecated location \"%1\" -- please use "
                                              "\\$\\{ORVAN_INSTALL_TESSEL5DIR\\} to install these files instead\\.$");
    QTest::newRow("installed copy before resource copy") << "a.rc" << "" << "<gui name=\"installed_a\"/>" << "" << "";
    QTest::newRow("user copy before system copy") << "b.rc" << "" << "<gui name=\"user_b\"/>" << "" << "";
    // A deprecated copy of this file exists in SYS1 as well. The resource is taken and no warning
    // is given, since the deprecated copy is not used.
    QTest::newRow("resource copy before deprecated copies")
        << "resourceonly.rc" << "" << "<gui name=\"resource_only\" version=\"1\"/>\n" << "" << "";
    QTest::newRow("component directory is deprecated")
        << "c.rc" << "" << "<gui name=\"component_dir_c\"/>" << deprecated.arg("SYS2/tstuifiles/c.rc") << "";
    QTest::newRow("bare name is deprecated") << "d.rc" << "" << "<gui name=\"bare_d\"/>" << deprecated.arg("SYS1/d.rc") << "";
    // The warning names the copy that was read and leaves out the bare SYS2/f.rc, which lost.
    QTest::newRow("component directory before bare name")
        << "f.rc" << "" << "<gui name=\"component_dir_f\"/>" << deprecated.arg("SYS1/tstuifiles/f.rc") << "";
    QTest::newRow("explicit component") << "e.rc" << "other" << "<gui name=\"other_e\"/>" << "" << "";
    QTest::newRow("absolute path") << "USER/absolute/h.rc" << "" << "<gui name=\"absolute_h\"/>" << "" << "";
    // Qt treats a path starting with ":/" as absolute, so the installed a.rc, which wins when just
    // the name is given, is passed over.
    QTest::newRow("resource path is absolute")
        << ":/tessel5/tstuifiles/a.rc" << "" << "<gui name=\"resource_a\" version=\"1\"/>\n" << "" << "";
    // Having no file is told apart from an empty file by a null string, together with a critical
    // message.
    QTest::newRow("file that exists nowhere")
        << "nowhere.rc" << "" << QString() << "" << "^No such XML file \"nowhere.rc\"$";
    QTest::newRow("absolute path that does not exist")
        << "USER/absolute/none.rc" << "" << QString() << "" << "^No such XML file \"USER/absolute/none.rc\"$";
}

void TestUiFiles::readConfigFileLookup()
{
    QFETCH(QString, file);
    QFETCH(QString, component);
    QFETCH(QString, expected);
    QFETCH(QString, warning);
    QFETCH(QString, critical);

    LogRecorder log;
    const QString warningPattern = expand(warning);
    // ignoreMessage() has to come before the call that logs. It also demands the message: the test
    // fails when it does not arrive.
    if (!warningPattern.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warningPattern));
    const QString criticalPattern = expand(critical);
    if (!criticalPattern.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(criticalPattern));
    const QString text = readUiFile(expand(file), component);
    QCOMPARE(text, expected);
    // Null and empty strings compare equal, so the line above alone would accept an empty text
    // where none was to be found.
    QCOMPARE(text.isNull(), expected.isNull());
    // Exactly one message or none, so a second warning for the same lookup would fail here.
    QCOMPARE(log.messages(QtWarningMsg).size(), warningPattern.isEmpty() ? 0 : 1);
    QCOMPARE(log.messages(QtCriticalMsg).size(), criticalPattern.isEmpty() ? 0 : 1);
}

// uiFileCandidates() lists all copies in order of preference, where readUiFile() takes the first.
// The rows therefore check sequences of paths and not contents.
void TestUiFiles::candidateList_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("warning");

    QTest::newRow("installed copies, then the resource copy")
        << "a.rc" << "" << QStringList{"SYS1/tessel5/tstuifiles/a.rc", ":/tessel5/tstuifiles/a.rc"} << "";
    // The kind of location outweighs the directory: the copy below SYS2/tessel5 comes before the
    // component directory in SYS1, although SYS1 is searched first.
    QTest::newRow("every kind of location, in order")
        << "g.rc" << ""
        << QStringList{"USER/tessel5/tstuifiles/g.rc", "SYS2/tessel5/tstuifiles/g.rc", "SYS1/tstuifiles/g.rc",
                       "SYS2/g.rc"}
        << "";
    QTest::newRow("only deprecated copies")
        << "c.rc" << "" << QStringList{"SYS2/tstuifiles/c.rc"}
        // Qt 6 prints a list with its type name in front.
        << "^Tessel file found at deprecated location (QList)?\\(\"SYS2/tstuifiles/c.rc\"\\) -- please use "
           "\\$\\{ORVAN_INSTALL_TESSEL5DIR\\} to install this file instead\\.$";
    // The deprecated copy is still listed, but behind the resource. The warning is kept for the
    // case where nothing but deprecated copies exists.
    QTest::newRow("resource copy, then deprecated copies, without warning")
        << "resourceonly.rc" << ""
        << QStringList{":/tessel5/tstuifiles/resourceonly.rc", "SYS1/tstuifiles/resourceonly.rc"} << "";
    QTest::newRow("explicit component") << "e.rc" << "other" << QStringList{"SYS1/tessel5/other/e.rc"} << "";
    // Here a missing file gives a warning and an empty list, while readUiFile() reports a critical
    // message.
    QTest::newRow("nothing found") << "missing.rc" << "other" << QStringList()
                                   << "^cannot find \\.rc file \"missing.rc\" for component \"other\"$";
    // The path is handed back as it is although no such file exists, so a caller cannot take a
    // listed path as proof of a file.
    QTest::newRow("absolute name is not looked up") << "USER/nowhere.rc" << "" << QStringList{"USER/nowhere.rc"} << "";
    QTest::newRow("empty name") << "" << "" << QStringList() << "";
}

void TestUiFiles::candidateList()
{
    QFETCH(QString, file);
    QFETCH(QString, component);
    QFETCH(QStringList, expected);
    QFETCH(QString, warning);

    // Expanded in place; the order of the list stays as it was, and the comparison below depends
    // on it.
    for (QString &path : expected)
        path = expand(path);
    LogRecorder log;
    const QString warningPattern = expand(warning);
    if (!warningPattern.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warningPattern));
    QCOMPARE(uiFileCandidates(expand(file), component), expected);
    QCOMPARE(log.messages(QtWarningMsg).size(), warningPattern.isEmpty() ? 0 : 1);
}

// No other test writes these paths, which matters because the test requires that nothing is there
// beforehand.
void TestUiFiles::saveWritesLocalCopy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("expectedPath");

    QTest::newRow("relative name below component") << "x.rc" << "savecomp" << "USER/tessel5/savecomp/x.rc";
    QTest::newRow("empty component means application") << "y.rc" << "" << "USER/tessel5/tstuifiles/y.rc";
    // An absolute name overrides the component, and the three missing directories are created on
    // the way.
    QTest::newRow("absolute name with missing directories")
        << "USER/deep/new/dirs/z.rc" << "savecomp" << "USER/deep/new/dirs/z.rc";
}

void TestUiFiles::saveWritesLocalCopy()
{
    QFETCH(QString, file);
    QFETCH(QString, component);
    QFETCH(QString, expectedPath);

    QDomDocument doc;
    // The accented letter takes two bytes in UTF-8, so a file written in another encoding would
    // differ in the comparison below.
    QVERIFY(doc.setContent(QStringLiteral("<gui name=\"saved\" version=\"4\"><MenuBar><Menu name=\"file\">"
                                          "<text>Fil\u00e9</text></Menu></MenuBar></gui>")));
    const QString path = expand(expectedPath);
    // Without this check a file left from elsewhere could make the test pass although nothing was
    // saved.
    QVERIFY(!QFile::exists(path));
    QVERIFY(saveUiFile(doc, expand(file), component));
    // The saved text is the document printed with an indent of one, so the expected value is made
    // the same way.
    QCOMPARE(QString::fromUtf8(readFile(path)), doc.toString(1));
    // The file is UTF-8 and reads back as the same document.
    QCOMPARE(readUiFile(expand(file), component), doc.toString(1));
    // localUiFilePath() is asked for relative names only; it must lead to the very file that
    // saveUiFile() wrote.
    if (QDir::isRelativePath(expand(file)))
        QCOMPARE(localUiFilePath(file, component), path);
}

void TestUiFiles::saveReplacesOldContent()
{
    const QString path = expand("USER/tessel5/replace/r.rc");
    // Far longer than the new document. If the old file were overwritten without being cut, a tail
    // of "x" would remain behind the new text.
    QVERIFY(writeFile(path, QByteArray(4000, 'x')));
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<gui name=\"short\"/>")));
    QVERIFY(saveUiFile(doc, QStringLiteral("r.rc"), QStringLiteral("replace")));
    QCOMPARE(QString::fromUtf8(readFile(path)), doc.toString(1));
    // Nothing is left behind in the directory but the file itself.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"r.rc"});
}

// Each row makes saving impossible at a different point: creating a file in the directory, naming
// a temporary file, creating the directory, or having a name at all.
void TestUiFiles::saveFailureKeepsOldCopy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only directory") << "readonly";
    QTest::newRow("no room for a temporary name beside the file") << "longname";
    QTest::newRow("directory cannot be created") << "parentisfile";
    QTest::newRow("empty name") << "empty";
}

void TestUiFiles::saveFailureKeepsOldCopy()
{
    QFETCH(QString, kind);

    // Must not be empty, because readFile() returns an empty array for a lost file and the
    // comparison at the end would then pass.
    const QByteArray oldContent = "<gui name=\"old\" version=\"1\"/>";
    const QString base = m_scratch.path() + QLatin1Char('/') + kind;
    QString target;
    if (kind == QLatin1String("readonly")) {
        target = base + QLatin1String("/local.rc");
        QVERIFY(writeFile(target, oldContent));
        // Without write permission on the directory no new file can be created in it, even though
        // the old file itself could still be opened for writing.
        QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner));
        // The superuser can write in spite of the permissions, so the failure cannot be provoked.
        // The permissions are put back before skipping, so that the temporary directory can be
        // removed.
        if (::access(QFile::encodeName(base).constData(), W_OK) == 0) {
            QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("This user may write to read-only directories");
        }
    } else if (kind == QLatin1String("longname")) {
        // The longest name the file system takes: the file exists, a sibling with a suffix cannot.
        target = base + QLatin1Char('/') + QString(255 - 3, QLatin1Char('n')) + QLatin1String(".rc");
        QVERIFY(writeFile(target, oldContent));
    } else if (kind == QLatin1String("parentisfile")) {
        QVERIFY(writeFile(base + QLatin1String("/blocker"), oldContent));
        // A plain file stands where a directory would be needed, so creating the path to local.rc
        // fails.
        target = base + QLatin1String("/blocker/local.rc");
    }

    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<gui name=\"new\" version=\"2\"><MenuBar/></gui>")));
    // For the "empty" row the target is empty and the message shows a pair of quotes with nothing
    // between them.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Could not write to \"%1\"").arg(target)));
    const bool saved = saveUiFile(doc, target, QString());
    // Restored before the checks, since a failing QVERIFY() returns at once and would leave a
    // directory that cannot be cleaned up.
    if (kind == QLatin1String("readonly"))
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    // In this row the target itself can never exist; what must survive is the plain file that
    // blocked the way. The "empty" row has no old file to compare.
    if (kind == QLatin1String("parentisfile"))
        QCOMPARE(readFile(base + QLatin1String("/blocker")), oldContent);
    else if (!target.isEmpty())
        QCOMPARE(readFile(target), oldContent);
}

// Names are resolved below "tessel5/<component>/". With component "comp", the first ".." leaves
// comp, the second leaves tessel5 and the third leaves the user's data directory, so
// "../../../outside.rc" ends beside it. A folder put in front, as in "sub/..", cancels itself out
// and must not hide the climb.
void TestUiFiles::namesLeavingTheDirectoryAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("component");

    QTest::newRow("file name climbing out") << "../../../outside.rc" << "comp";
    QTest::newRow("file name climbing out behind a folder") << "sub/../../../../outside.rc" << "comp";
    QTest::newRow("component climbing out") << "outside.rc" << "../../comp2";
    QTest::newRow("component that is the parent") << "outside.rc" << "..";
    QTest::newRow("component climbing out behind a folder") << "outside.rc" << "a/../../../b";
}

void TestUiFiles::namesLeavingTheDirectoryAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, component);

    // Where the names would lead, below the user's data directory or beside it.
    const QString target = QDir::cleanPath(m_user + QLatin1String("/tessel5/") + component + QLatin1Char('/') + file);
    // Guards the table: a row whose name stays inside would test nothing.
    QVERIFY(!target.startsWith(m_user + QLatin1String("/tessel5/")));
    QVERIFY(!QFile::exists(target));
    const QRegularExpression refused(QStringLiteral("^Refusing UI file .* the name leads out of its directory$"));
    const QString folder = QFileInfo(target).absolutePath();
    // Remembered so that a refused save can be shown not to create the folder either, and so that
    // the clean-up removes only a folder this test brought into being.
    const bool folderExisted = QFileInfo::exists(folder);

    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<gui name=\"outside\"/>")));
    // A refused save logs two messages, the refusal as a warning and then the failed write as
    // critical. Both have to be announced.
    QTest::ignoreMessage(QtWarningMsg, refused);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
    QVERIFY(!TesselFactory::saveConfigFile(doc, file, component));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(QFileInfo::exists(folder), folderExisted);

    // A file that does exist out there is not read either.
    QVERIFY(writeFile(target, "<gui name=\"outside\"/>"));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(TesselFactory::readConfigFile(file, component).isNull());
    // Each ignoreMessage() covers a single message, so it is repeated before every call that
    // refuses the name.
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(uiFileCandidates(file, component).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(localUiFilePath(file, component).isEmpty());
    QFile::remove(target);
    // rmdir() removes empty directories only, so anything else in the folder would keep it in
    // place.
    if (!folderExisted)
        QDir().rmdir(folder);

    // Names that stay inside, and absolute names, still work.
    QVERIFY(saveUiFile(doc, QStringLiteral("sub/../inside.rc"), QStringLiteral("comp")));
    QVERIFY(QFile::exists(m_user + QLatin1String("/tessel5/comp/inside.rc")));
    const QString absolute = m_scratch.path() + QLatin1String("/absolute.rc");
    // With an absolute name the component is not used, so no refusal comes even in the rows where
    // the component itself climbs out.
    QVERIFY(saveUiFile(doc, absolute, component));
    QCOMPARE(readUiFile(absolute, component), doc.toString(1));
}

// The version is found by scanning the text, not by parsing XML. That is why fragments without an
// end tag give a result here, and why text that breaks off or lacks a sign gives a null string.
void TestUiFiles::findVersionNumber_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain root") << "<gui name=\"x\" version=\"12\">" << "12";
    QTest::newRow("declaration and document type first")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE gui>\n<gui version=\"5\">" << "5";
    QTest::newRow("version in single quotes") << "<gui version='5'>" << QString();
    // "1.0" is not made of digits alone, so the scan goes on and takes the next version in the
    // text, even though that one belongs to a Menu and not to the root.
    QTest::newRow("decimal skipped, later version taken")
        << "<gui version=\"1.0\">\n<Menu name=\"a\" version=\"3\"/>" << "3";
    QTest::newRow("spaces around the equals sign") << "<gui version \t=\n \"7\">" << "7";
    QTest::newRow("letters in any case") << "<GUI VERSION=\"8\">" << "8";
    // The digits are returned as text, so no range applies here; findMostRecentXMLFile() has to
    // deal with the size.
    QTest::newRow("number larger than 32 bits") << "<gui version=\"99999999999\">" << "99999999999";
    QTest::newRow("no version") << "<gui name=\"x\">" << QString();
    QTest::newRow("no gui") << "<menu version=\"3\">" << QString();
    QTest::newRow("no angle bracket") << "gui version=\"3\"" << QString();
    QTest::newRow("empty text") << "" << QString();
    QTest::newRow("no equals sign after version") << "<gui version \"3\" other=\"4\">" << QString();
    QTest::newRow("empty value") << "<gui version=\"\">" << QString();
    QTest::newRow("letter after the digits") << "<gui version=\"2a\">" << QString();
    QTest::newRow("text ends inside the value") << "<gui version=\"12" << QString();
    // One character behind "gui" is skipped unread. In this text that is the "v", and what
    // follows, "ersion", is no longer the word looked for.
    QTest::newRow("character after gui is skipped") << "<guiversion=\"4\">" << QString();
    QTest::newRow("declaration version alone is not taken") << "<?xml version=\"1.0\"?><gui name=\"x\"/>" << QString();
}

void TestUiFiles::findVersionNumber()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    const QString version = TesselClient::findVersionNumber(xml);
    QCOMPARE(version, expected);
    // Null means that no version was found. Comparing the strings alone would not tell null from
    // empty.
    QCOMPARE(version.isNull(), expected.isNull());
}

// The expected value is an index into the list. Files without a usable version rank below every
// number, even 0, and the earlier file wins a tie.
void TestUiFiles::findMostRecentXMLFile_data()
{
    QTest::addColumn<QStringList>("versions"); // a version attribute text per file, "-" for none
    QTest::addColumn<int>("expected");

    QTest::newRow("one file, version not read") << QStringList{"-"} << 0;
    QTest::newRow("highest version wins") << QStringList{"version=\"1\"", "version=\"5\"", "version=\"3\""} << 1;
    QTest::newRow("equal versions keep the earlier file")
        << QStringList{"version=\"3\"", "version=\"3\""} << 0;
    QTest::newRow("version 2 beats 1.0 and none")
        << QStringList{"version=\"1.0\"", "-", "version=\"2\""} << 2;
    QTest::newRow("no readable version: first file") << QStringList{"-", "version=\"x\""} << 0;
    // 99999999999 does not fit in 32 bits. It counts as no version at all and loses to 1, instead
    // of wrapping round to some number that might win.
    QTest::newRow("overflowing version counts as none")
        << QStringList{"version=\"99999999999\"", "version=\"1\""} << 1;
    QTest::newRow("single-quoted version counts as none") << QStringList{"version='5'", "version=\"2\""} << 1;
    QTest::newRow("version 0 beats no version") << QStringList{"-", "version=\"0\""} << 1;
}

void TestUiFiles::findMostRecentXMLFile()
{
    QFETCH(QStringList, versions);
    QFETCH(int, expected);

    // Each row gets a directory named after it, so files from another row cannot be picked up.
    const QString dir = m_scratch.path() + QLatin1String("/recent/") + QLatin1String(QTest::currentDataTag());
    QStringList files;
    QStringList texts;
    for (int i = 0; i < versions.size(); ++i) {
        // "-" leaves the attribute out altogether, which is a different case from an attribute
        // with an unreadable value.
        const QString attribute = versions.at(i) == QLatin1String("-") ? QString() : versions.at(i);
        const QString text = QStringLiteral("<gui name=\"copy%1\" %2/>").arg(i).arg(attribute);
        files.append(dir + QStringLiteral("/copy%1.rc").arg(i));
        texts.append(text);
        QVERIFY(writeFile(files.last(), text.toUtf8()));
    }
    // Filled beforehand to show that the function replaces the content and does not leave or
    // extend it.
    QString doc = QStringLiteral("stale");
    QCOMPARE(TesselClient::findMostRecentXMLFile(files, doc), files.at(expected));
    // The caller gets the text of the chosen file along with its path. The numbered root name
    // makes a mix-up between files visible.
    QCOMPARE(doc, texts.at(expected));
}

void TestUiFiles::standardsFileInTestMode()
{
    const QString userCopy =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/ui/ui_standards.rc");
    // Such a copy is present while the location is asked for, so the resource path in the answer
    // shows that it was passed over.
    QVERIFY(writeFile(userCopy, "<gui name=\"user_standards\"/>"));
    QCOMPARE(TesselClient::standardsXmlFileLocation(), QStringLiteral(":/tessel5/ui_standards.rc"));
    QFile::remove(userCopy);
}

// Results read "[domain|context|text]". The domain is taken from the text element itself, then
// from the root, then from the application. What happens without a text depends on the kind: a
// menu shows "No text" from the domain "tessel5", while a toolbar shows its own name untranslated.
void TestUiFiles::displayTextRule_data()
{
    QTest::addColumn<QString>("xml"); // the element looked at is the root's first child element
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("appDomain");
    QTest::addColumn<QString>("expected");

    // The test catalogue shows the domain and context every text was looked up with.
    QTest::newRow("text child in the root's domain")
        << "<gui translationDomain=\"rootdom\"><Menu><text>&amp;File</text></Menu></gui>" << "menu" << "app"
        << "[rootdom||&File]";
    QTest::newRow("Text child when there is no text child")
        << "<gui translationDomain=\"rootdom\"><Menu><Text>Upper</Text></Menu></gui>" << "menu" << ""
        << "[rootdom||Upper]";
    QTest::newRow("text child before Text child")
        << "<gui><Menu><Text>Upper</Text><text>Lower</text></Menu></gui>" << "menu" << "app" << "[app||Lower]";
    QTest::newRow("own domain first")
        << "<gui translationDomain=\"rootdom\"><Menu><text translationDomain=\"own\">T</text></Menu></gui>"
        << "menu" << "app" << "[own||T]";
    QTest::newRow("application domain last") << "<gui><Menu><text>T</text></Menu></gui>" << "menu" << "app"
                                             << "[app||T]";
    QTest::newRow("context passed on")
        << "<gui><Menu><text context=\"@title:menu Game move\">&amp;Move</text></Menu></gui>" << "menu" << "app"
        << "[app|@title:menu Game move|&Move]";
    // Only "text" and "Text" are recognised, so this menu counts as having no text.
    QTest::newRow("capital TEXT is no display text")
        << "<gui><Menu name=\"m\"><TEXT>Shout</TEXT></Menu></gui>" << "menu" << "app" << "[tessel5||No text]";
    QTest::newRow("menu with empty message") << "<gui><Menu><text/></Menu></gui>" << "menu" << "app"
                                             << "[tessel5||No text]";
    QTest::newRow("toolbar without text child")
        << "<gui><ToolBar name=\"mainToolBar\"/></gui>" << "toolbar" << "app" << "mainToolBar";
    // An empty text child is not the same as a missing one: the result is empty and the toolbar's
    // name is not used in its place.
    QTest::newRow("toolbar with empty text") << "<gui><ToolBar name=\"tb\"><text></text></ToolBar></gui>"
                                             << "toolbar" << "app" << "";
    QTest::newRow("toolbar with text") << "<gui><ToolBar name=\"tb\"><text>Main Toolbar</text></ToolBar></gui>"
                                       << "toolbar" << "app" << "[app||Main Toolbar]";
    // Unlike a menu text, a heading is looked up without its context, so "c" does not appear
    // between the bars.
    QTest::newRow("title heading, own domain, no context")
        << "<gui translationDomain=\"rootdom\"><title translationDomain=\"t\" context=\"c\">Heading</title></gui>"
        << "title" << "app" << "[t||Heading]";
    QTest::newRow("title heading in the root's domain")
        << "<gui translationDomain=\"rootdom\"><title>Heading</title></gui>" << "title" << "app"
        << "[rootdom||Heading]";
}

void TestUiFiles::displayTextRule()
{
    QFETCH(QString, xml);
    QFETCH(QString, kind);
    QFETCH(QString, appDomain);
    QFETCH(QString, expected);

    // Replaces the translation lookup of the whole process. Returning the arguments instead of a
    // translation makes visible what was asked for; the plural text and number are ignored.
    OvLocalizedString::setCatalogueLookup([](const QString &domain, const QString &context, const QString &text,
                                             const QString &, qlonglong) {
        return QStringLiteral("[%1|%2|%3]").arg(domain, context, text);
    });
    const QString previousDomain = OvLocalizedString::applicationDomain();
    OvLocalizedString::setApplicationDomain(appDomain);

    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    const QDomElement element = doc.documentElement().firstChildElement();
    QString text;
    if (kind == QLatin1String("menu"))
        text = menuDisplayText(element);
    else if (kind == QLatin1String("toolbar"))
        text = toolBarDisplayText(element);
    else
        text = titleDisplayText(element);

    // Lookup and domain are put back before the comparison, because a failing QCOMPARE() returns
    // at once and would leave them set for the tests that follow.
    OvLocalizedString::setApplicationDomain(previousDomain);
    OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup());
    QCOMPARE(text, expected);
}

// The text is stored as characters and encoded by parseBytes() as the codec column says. An empty
// expected root means the document must be refused.
void TestUiFiles::parseBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("expectedRoot"); // empty when the document is refused
    QTest::addColumn<QString>("expectedError");

    // An attribute given twice is read by the DOM parser only; the nesting must still be bounded.
    QString deep = QStringLiteral("<gui name=\"a\" name=\"deep\">");
    for (int i = 0; i < 50000; ++i)
        deep += QLatin1String("<Menu>");
    for (int i = 0; i < 50000; ++i)
        deep += QLatin1String("</Menu>");
    deep += QLatin1String("</gui>");
    const QString shallow = QStringLiteral("<gui name=\"a\" name=\"twice\"><Menu name=\"m\"/></gui>");
    const QString tooDeep = QStringLiteral("elements nested deeper than 1000 levels");

    // Qt 5's DOM keeps the last of two equal attributes; Qt 6's refuses the document.
    const char *twice = QT_VERSION < QT_VERSION_CHECK(6, 0, 0) ? "twice" : "";
    QTest::newRow("UTF-8, attribute twice") << shallow << QByteArray("UTF-8") << twice << "";
    QTest::newRow("UTF-16 with byte order mark, attribute twice") << shallow << QByteArray("UTF-16") << twice << "";
    QTest::newRow("UTF-8, deep behind an attribute twice") << deep << QByteArray("UTF-8") << "" << tooDeep;
    QTest::newRow("UTF-16, deep behind an attribute twice") << deep << QByteArray("UTF-16") << "" << tooDeep;

    // The declared encoding decides how the DOM parser reads the bytes; the nesting check must see the
    // same characters, or the elements hide from it.
    auto declared = [](const char *encoding, const QString &body) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QLatin1String(encoding)) + body;
    };
    // None of these elements is closed. Depth must still be the reported error, so the check has
    // to stop at the limit before it meets the end of the text.
    QString veryDeep = QStringLiteral("<gui name=\"deep\">");
    for (int i = 0; i < 200000; ++i)
        veryDeep += QLatin1String("<Menu>");
    QTest::newRow("UTF-7 declared, nested 200,000 deep")
        << declared("UTF-7", veryDeep) << QByteArray("UTF-7 markup") << "" << tooDeep;
    QTest::newRow("UTF-7 declared, deep behind an attribute twice")
        << declared("UTF-7", deep) << QByteArray("UTF-7 markup") << "" << tooDeep;
    // The counterpart to the deep rows: a UTF-7 document within the limit is read normally, so the
    // encoding alone is no reason to refuse.
    QTest::newRow("UTF-7 declared, shallow")
        << declared("UTF-7", QStringLiteral("<gui name=\"seven\"><Menu name=\"m\"/></gui>")) << QByteArray("UTF-7 markup")
        << "seven" << "";
    // The letter is two bytes in this source but becomes the single byte E9 in Latin-1, which is
    // not valid UTF-8 here. The name comes out right only if the declaration is followed.
    QTest::newRow("Latin-1 declared")
        << declared("ISO-8859-1", QString::fromUtf8("<gui name=\"caf\xc3\xa9\"/>")) << QByteArray("ISO-8859-1")
        << QString::fromUtf8("caf\xc3\xa9") << "";
    // Neither a byte order mark nor a declaration names the encoding; there are just the bytes
    // themselves, beginning with 00 3C for "<".
    QTest::newRow("UTF-16 big endian without byte order mark, deep")
        << veryDeep << QByteArray("UTF-16BE") << "" << tooDeep;
}

void TestUiFiles::parseBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, codec);
    QFETCH(QString, expectedRoot);
    QFETCH(QString, expectedError);

    QByteArray data;
    if (codec == "UTF-7 markup") {
        // UTF-7 may spell every markup character in base64 ("+ADw-" for "<"), so that no "<" appears
        // among the bytes behind the declaration.
        if (OrvanPrivate::QtCompat::decodeAs("a", "UTF-7").isNull())
            QSKIP("this Qt has no UTF-7 codec");
        // The declaration stays in plain ASCII so that the encoding can be read from it.
        // Everything behind "?>" is encoded.
        const int body = text.indexOf(QLatin1String("?>")) + 2;
        data = text.left(body).toLatin1();
        // For example, "<Menu>" becomes "+ADw-Menu+AD4-". The other characters are copied as
        // single bytes, which works because these documents are pure ASCII.
        for (const QChar c : text.mid(body)) {
            if (c == QLatin1Char('<'))
                data += "+ADw-";
            else if (c == QLatin1Char('>'))
                data += "+AD4-";
            else if (c == QLatin1Char('"'))
                data += "+ACI-";
            else
                data += char(c.unicode());
        }
    } else if (codec == "UTF-16" || codec == "UTF-16BE") {
        // "UTF-16" with a byte order mark in this machine's order, "UTF-16BE" big endian without one.
        const QString marked = codec == "UTF-16" ? QChar(QChar::ByteOrderMark) + text : text;
        for (const QChar c : marked) {
            // Splits the 16-bit unit: "<" is 003C, so high is 00 and low is 3C. Big endian gives
            // 00 3C and little endian 3C 00, and the mark in front is swapped in the same way.
            const char high = char(c.unicode() >> 8);
            const char low = char(c.unicode() & 0xff);
            if (codec == "UTF-16BE" || QSysInfo::ByteOrder == QSysInfo::BigEndian)
                data.append(high).append(low);
            else
                data.append(low).append(high);
        }
    } else if (codec == "ISO-8859-1") {
        data = text.toLatin1();
    } else {
        data = text.toUtf8();
    }
    QDomDocument doc;
    QString error;
    const bool parsed = parseUiDocument(doc, data, false, &error);
    QCOMPARE(parsed, !expectedRoot.isEmpty());
    // A refused document has no root element, and the attribute of a null element is an empty
    // string. That matches the empty expected root, so one comparison serves both outcomes.
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("name")), expectedRoot);
    // A refusal by the DOM parser itself words its own message.
    if (parsed || !expectedError.isEmpty())
        QCOMPARE(error, expectedError);
}

void TestUiFiles::parsedDocumentsStayApart_data()
{
    QTest::addColumn<int>("padding");
    QTest::newRow("small") << 0;
    // The file of an application with tens of thousands of actions is kept as well.
    QTest::newRow("over a million characters") << 1200000;
}

// Parsed documents are kept by their text and handed out again: what one reader does to its document
// must never reach the next reader of the same text, and another text is another document.
void TestUiFiles::parsedDocumentsStayApart()
{
    QFETCH(int, padding);
    // The padding sits in a comment, so the text grows past a million characters while its
    // elements stay the same. The checks below use firstChildElement(), which passes over the
    // comment.
    const QString comment = padding ? QStringLiteral("<!--%1-->").arg(QString(padding, QLatin1Char('x'))) : QString();
    const QString text = QStringLiteral("<gui name=\"kept\" version=\"1\">%1<MenuBar><Menu name=\"file\"/></MenuBar></gui>")
                             .arg(comment);
    QDomDocument first;
    QVERIFY(parseUiDocument(first, text));
    // A QDomElement refers to the node inside the document and is no copy, so the three changes
    // below alter "first" itself.
    QDomElement root = first.documentElement();
    root.setAttribute(QStringLiteral("name"), QStringLiteral("changed"));
    root.removeChild(root.firstChildElement());
    root.appendChild(first.createElement(QStringLiteral("ToolBar")));

    QDomDocument second;
    // Exactly the same text as before. The original name, the MenuBar and the lack of a ToolBar
    // show that none of the three changes came along.
    QVERIFY(parseUiDocument(second, text));
    QCOMPARE(second.documentElement().attribute(QStringLiteral("name")), QStringLiteral("kept"));
    QCOMPARE(second.documentElement().firstChildElement().tagName(), QStringLiteral("MenuBar"));
    QVERIFY(second.documentElement().firstChildElement(QStringLiteral("ToolBar")).isNull());
    // The second reader's changes do not reach the first reader's document either.
    second.documentElement().setAttribute(QStringLiteral("version"), QStringLiteral("2"));
    QCOMPARE(first.documentElement().attribute(QStringLiteral("version")), QStringLiteral("1"));

    QString edited = text;
    // "file" occurs once in the text, as the menu's name, so the two texts have the same length
    // and differ in a single word. A kept document must not be matched by size or by its
    // beginning.
    edited.replace(QLatin1String("file"), QLatin1String("edit"));
    QDomDocument third;
    QVERIFY(parseUiDocument(third, edited));
    QCOMPARE(third.documentElement().firstChildElement().firstChildElement().attribute(QStringLiteral("name")),
             QStringLiteral("edit"));
    // A text refused once is refused again, with its message.
    QString error;
    QDomDocument broken;
    QVERIFY(!parseUiDocument(broken, QStringLiteral("<gui><Menu></gui>"), false, &error));
    QVERIFY(!error.isEmpty());
    // Cleared so that the second refusal has to supply the message again and the first one's text
    // cannot stand in for it.
    error.clear();
    QVERIFY(!parseUiDocument(broken, QStringLiteral("<gui><Menu></gui>"), false, &error));
    QVERIFY(!error.isEmpty());
    // Neither refusal may leave a half-built document behind for the caller.
    QVERIFY(broken.isNull());
}

TESSEL_TEST_MAIN(TestUiFiles)

#include "tst_uifiles.moc"
