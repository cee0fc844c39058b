/*
 * Checks what becomes of a user's local copy of a UI file when a file with a higher version is
 * installed. The merge tests write a local copy and an installed file, pass both paths to
 * findMostRecentXMLFile() with the local one first, and then compare the path it returns, the text
 * it hands back, the files on disk and the pending report. That report lives outside the test
 * object and is gone once taken, so init() discards any leftover before a test starts. Toolbars
 * and action properties are what a merge carries over, while menus come from the newer file.
 */
#include "tesseltest.h"

#include "localuifile_p.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "uidocument_p.h"
#include "uifiles_p.h"
#include "uiversions_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace OrvanPrivate;
using TesselTest::writeFile;

namespace
{

// A file that cannot be opened gives a null string, which compares equal to an empty one. Tests
// that care whether a file is there therefore ask QFile::exists() as well.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The outcome of the parse is not checked here, so broken text shows up in the callers as
// attributes or children that are missing.
QDomDocument parse(const QString &text)
{
    QDomDocument doc;
    parseUiDocument(doc, text);
    return doc;
}

// Tag:name of every child element of the root, in order.
QStringList rootChildren(const QString &text)
{
    QStringList result;
    const QDomElement root = parse(text).documentElement();
    // An element without a name attribute still gets its colon, so an unnamed menu bar is listed
    // as "MenuBar:".
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        result.append(e.tagName() + QLatin1Char(':') + e.attribute(QStringLiteral("name")));
    return result;
}

// The title "Main" and the action file_new differ from what the tests put in local toolbars, so a
// result shows whose toolbar survived. There is no ActionProperties element here; one found in a
// result was added by the merge.
const char installedV3[] = "<!DOCTYPE gui>\n<gui name=\"app\" version=\"3\">\n"
                           " <MenuBar><Menu name=\"file\"><Action name=\"file_save\"/></Menu></MenuBar>\n"
                           " <ToolBar name=\"mainToolBar\"><text>Main</text><Action name=\"file_new\"/></ToolBar>\n"
                           "</gui>\n";

} // namespace

// Fixture with one local and one installed path. Each test function and each data row starts with
// version 3 installed and the pending report discarded, so the tests do not depend on their order.
class TestUiVersions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest finds these three slots by name: the first runs once, the other two around each test
    // function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void propertiesCarriedIntoNewerFile();
    void nothingToKeepIsMovedAside_data();
    void nothingToKeepIsMovedAside();
    void toolBarsReplaceAndKeepOrder();
    void onlyChangedToolBarsCarriedOver_data();
    void onlyChangedToolBarsCarriedOver();
    void carryOverWritesUnderTheLock();
    void noCarryOver_data();
    void noCarryOver();
    void unwritableLocalCopy();
    void unparsableNewerFileKeepsLocalCopy();
    void clientOffersReport();
    void reportText_data();
    void reportText();

private:
    // Lies below the generic data location, which is what makes the file count as the user's copy.
    // Set in init().
    QString m_local;
    // Lives as long as the test object, so files written into it outlast a single test.
    QTemporaryDir m_installed;
    QString m_installedFile;
};

void TestUiVersions::initTestCase()
{
    // A failure here stops the whole run, since no test could install its newer file.
    QVERIFY(m_installed.isValid());
}

void TestUiVersions::init()
{
    // Cleaned here as well as in cleanup(), because a run that was aborted never got that far.
    TesselTest::cleanTestLocations();
    // The folder name matches the component name that clientOffersReport() gives its client.
    m_local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tessel5/tstuiversions/appui.rc");
    m_installedFile = m_installed.filePath(QStringLiteral("appui.rc"));
    // Written afresh each time because some tests replace the installed file with other versions
    // or with broken text.
    QVERIFY(writeFile(m_installedFile, installedV3));
    // Taking the report clears it. Without this, a report from a test that never takes it, such as
    // onlyChangedToolBarsCarriedOver(), could turn up in the next one.
    takeUiVersionReport();
}

void TestUiVersions::cleanup()
{
    TesselTest::cleanTestLocations();
}

// The plain merge: a version 2 copy holding only action properties meets the installed version 3.
// The copy is rewritten in place with the newer content plus the user's properties.
void TestUiVersions::propertiesCarriedIntoNewerFile()
{
    // Three entries shrink to one. The two for file_save differ in the case of their tag and in
    // their attribute and are joined into one Action with both shortcut and icon; the entry with
    // the empty name is dropped.
    QVERIFY(writeFile(m_local, "<gui name=\"app\" version=\"2\">\n"
                               " <ActionProperties scheme=\"Default\">\n"
                               "  <Action name=\"file_save\" shortcut=\"Ctrl+Shift+S\"/>\n"
                               "  <action name=\"file_save\" icon=\"disk\"/>\n"
                               "  <Action name=\"\" shortcut=\"X\"/>\n"
                               " </ActionProperties>\n</gui>\n"));
    QString doc;
    const QString chosen = findMostRecentXMLFile({m_local, m_installedFile}, doc);
    // The local path is chosen although its version was lower, because by now it holds the merged
    // text with version 3.
    QCOMPARE(chosen, m_local);
    // The returned text is exactly what was stored, so a caller need not read the file again.
    QCOMPARE(readText(m_local), doc);

    const QDomDocument result = parse(doc);
    QCOMPARE(result.documentElement().attribute(QStringLiteral("version")), QStringLiteral("3"));
    QCOMPARE(rootChildren(doc), QStringList({"MenuBar:", "ToolBar:mainToolBar", "ActionProperties:"}));
    const QDomElement properties = result.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    const QDomElement action = properties.firstChildElement();
    QCOMPARE(action.tagName(), QStringLiteral("Action"));
    QCOMPARE(action.attribute(QStringLiteral("name")), QStringLiteral("file_save"));
    QCOMPARE(action.attribute(QStringLiteral("shortcut")), QStringLiteral("Ctrl+Shift+S"));
    QCOMPARE(action.attribute(QStringLiteral("icon")), QStringLiteral("disk"));
    QVERIFY(action.nextSiblingElement().isNull());

    const UiVersionReport report = takeUiVersionReport();
    QCOMPARE(report.localFile, m_local);
    QCOMPARE(report.newerFile, m_installedFile);
    // Counts the joined result, not the three entries read.
    QCOMPARE(report.actionCount, 1);
    QVERIFY(report.toolBars.isEmpty());
    // A backup belongs to the other outcome, where the copy is moved aside instead of rewritten.
    QVERIFY(report.backupFile.isEmpty());
    QVERIFY2(report.text().contains(QLatin1String("1 action")), qPrintable(report.text()));
    // The first call emptied the pending report, so an update is announced once.
    QVERIFY(takeUiVersionReport().isEmpty());
}

void TestUiVersions::nothingToKeepIsMovedAside_data()
{
    QTest::addColumn<QString>("localText");
    // Number of backup files created before the lookup; the expected suffix is the first one still
    // free.
    QTest::addColumn<int>("earlierBackups");
    QTest::addColumn<QString>("expectedSuffix");

    // Menus are not carried over, so a copy with nothing else has nothing worth merging.
    const QString menusOnly = QStringLiteral("<gui version=\"2\"><MenuBar><Menu name=\"file\"/></MenuBar></gui>");
    QTest::newRow("menus only") << menusOnly << 0 << ".backup";
    // The text breaks off inside MenuBar. Nothing can be read from it, yet it is kept as a backup
    // rather than deleted.
    QTest::newRow("unparsable copy") << QStringLiteral("<gui version=\"2\"><MenuBar>") << 0 << ".backup";
    // A backup left by an earlier update must not keep the copy in place for ever.
    QTest::newRow("backup name taken") << menusOnly << 1 << ".backup.1";
    QTest::newRow("two backups taken") << menusOnly << 2 << ".backup.2";
}

// When the copy holds nothing to carry over, it is renamed to a free backup name and the installed
// file is used as it stands.
void TestUiVersions::nothingToKeepIsMovedAside()
{
    QFETCH(QString, localText);
    QFETCH(int, earlierBackups);
    QFETCH(QString, expectedSuffix);

    QVERIFY(writeFile(m_local, localText.toUtf8()));
    // The left side short-circuits, so a file is written only when the row asks for it: 0 writes
    // none, 1 writes .backup, and 2 writes .backup.1 too.
    QVERIFY(earlierBackups < 1 || writeFile(m_local + ".backup", "old"));
    QVERIFY(earlierBackups < 2 || writeFile(m_local + ".backup.1", "older"));

    QString doc;
    QCOMPARE(findMostRecentXMLFile({m_local, m_installedFile}, doc), m_installedFile);
    QCOMPARE(doc, QString::fromLatin1(installedV3));
    QVERIFY(!QFile::exists(m_local));
    // The backup holds the user's text unchanged, including the unparsable one.
    QCOMPARE(readText(m_local + expectedSuffix), localText);
    // An earlier backup must not be overwritten by the new one.
    if (earlierBackups > 0)
        QCOMPARE(readText(m_local + ".backup"), QStringLiteral("old"));

    const UiVersionReport report = takeUiVersionReport();
    QCOMPARE(report.backupFile, m_local + expectedSuffix);
    QVERIFY2(report.text().contains(m_local + expectedSuffix), qPrintable(report.text()));
}

// The local copy has no marks telling which toolbars the user changed, so both count as the
// user's: mainToolBar replaces the installed one, and extraToolBar, unknown to the installed file,
// is kept too.
void TestUiVersions::toolBarsReplaceAndKeepOrder()
{
    QVERIFY(writeFile(m_local, "<gui name=\"app\" version=\"2\">\n"
                               " <ToolBar name=\"mainToolBar\"><text>Mine</text><Action name=\"file_save\"/></ToolBar>\n"
                               " <ToolBar name=\"extraToolBar\"><Action name=\"file_new\"/></ToolBar>\n"
                               "</gui>\n"));
    QString doc;
    QCOMPARE(findMostRecentXMLFile({m_local, m_installedFile}, doc), m_local);

    // The installed main toolbar is replaced by the user's; the user's order is kept right behind
    // the menu bar, and an empty properties element is added.
    QCOMPARE(rootChildren(doc), QStringList({"MenuBar:", "ToolBar:mainToolBar", "ToolBar:extraToolBar",
                                             "ActionProperties:"}));
    // The order checked above guarantees that the first ToolBar is mainToolBar.
    const QDomElement main = parse(doc).documentElement().firstChildElement(QStringLiteral("ToolBar"));
    QCOMPARE(main.firstChildElement(QStringLiteral("text")).text(), QStringLiteral("Mine"));
    QCOMPARE(main.firstChildElement(QStringLiteral("Action")).attribute(QStringLiteral("name")), QStringLiteral("file_save"));
    QCOMPARE(readText(m_local), doc);

    const UiVersionReport report = takeUiVersionReport();
    // The report shows a toolbar's title if it has one and otherwise its name: "Mine" comes from
    // the text element, while extraToolBar has no title.
    QCOMPARE(report.toolBars, QStringList({"Mine", "extraToolBar"}));
    // The ActionProperties element added by the merge is empty and adds nothing to the count.
    QCOMPARE(report.actionCount, 0);
    QVERIFY2(report.text().contains(QLatin1String("toolbars (Mine, extraToolBar)")), qPrintable(report.text()));
}

namespace
{

// The names of the actions on the toolbar @p name of @p text, in order.
QStringList toolBarActions(const QString &text, const QString &name)
{
    QStringList actions;
    const QDomDocument doc = parse(text);
    for (QDomElement t = doc.documentElement().firstChildElement(QStringLiteral("ToolBar")); !t.isNull();
         t = t.nextSiblingElement(QStringLiteral("ToolBar"))) {
        // The loop goes on after a match, so a toolbar that a merge wrote twice shows up as a
        // doubled list. A missing toolbar gives an empty list.
        if (t.attribute(QStringLiteral("name")) != name)
            continue;
        for (QDomElement a = t.firstChildElement(QStringLiteral("Action")); !a.isNull();
             a = a.nextSiblingElement(QStringLiteral("Action")))
            actions.append(a.attribute(QStringLiteral("name")));
    }
    return actions;
}

// Each toolbar has a single action here, so a list containing file_open or edit_paste must come
// from the later version.
const char shippedV2[] = "<!DOCTYPE gui>\n<gui name=\"app\" version=\"2\">\n"
                         " <ToolBar name=\"mainToolBar\"><text>Main</text><Action name=\"file_new\"/></ToolBar>\n"
                         " <ToolBar name=\"editToolBar\"><text>Edit</text><Action name=\"edit_copy\"/></ToolBar>\n"
                         "</gui>\n";
// The next version adds an entry to each of its toolbars.
const char shippedV3[] = "<!DOCTYPE gui>\n<gui name=\"app\" version=\"3\">\n"
                         " <ToolBar name=\"mainToolBar\"><text>Main</text><Action name=\"file_new\"/>"
                         "<Action name=\"file_open\"/></ToolBar>\n"
                         " <ToolBar name=\"editToolBar\"><text>Edit</text><Action name=\"edit_copy\"/>"
                         "<Action name=\"edit_paste\"/></ToolBar>\n"
                         "</gui>\n";
// What the toolbars of shippedV3 contain. A row expecting one of these lists says that the toolbar
// is the application's; a different list says that it is the user's.
const QStringList newerMain = {"file_new", "file_open"};
const QStringList newerEdit = {"edit_copy", "edit_paste"};

} // namespace

void TestUiVersions::onlyChangedToolBarsCarriedOver_data()
{
    // The wording matters: the test picks its steps by matching the start, the end or parts of
    // this string, so renaming a change alters what is run.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("mainActions");
    QTest::addColumn<QStringList>("editActions");

    // A shortcut alone writes a full copy of the file; its toolbars are still the application's.
    QTest::newRow("shortcut only") << "shortcut" << newerMain << newerEdit;
    // The user's main toolbar stays without the new file_open, while the untouched edit toolbar
    // gains edit_paste.
    QTest::newRow("entry added to one toolbar") << "add entry" << QStringList({"file_new", "file_save"}) << newerEdit;
    QTest::newRow("toolbar stored unchanged") << "store same" << newerMain << newerEdit;
    // Dropping the only entry of a toolbar at its end stores it, flagged to replace the standard one.
    QTest::newRow("only entry dropped at the end") << "store same, noMerge" << newerMain << newerEdit;
    // An entry added and removed again leaves the toolbar as shipped: it is the application's again.
    QTest::newRow("entry added, then removed") << "add entry, remove entry, shortcut" << newerMain << newerEdit;
    // A later shortcut keeps the mark of the toolbar changed before it.
    QTest::newRow("entry added, then a shortcut") << "add entry, shortcut" << QStringList({"file_new", "file_save"})
                                                  << newerEdit;
    // A copy written before toolbars were marked cannot tell which ones are the user's: all stay.
    QTest::newRow("unmarked copy") << "unmarked" << QStringList({"file_new"}) << QStringList({"edit_copy"});
}

// Edits a version 2 copy through changeLocalUiFile(), installs version 3 and checks toolbar by
// toolbar whose content wins. It then installs a version 4 to show that the decision still holds
// for a copy that is itself the result of a merge.
void TestUiVersions::onlyChangedToolBarsCarriedOver()
{
    QFETCH(QString, change);
    QFETCH(QStringList, mainActions);
    QFETCH(QStringList, editActions);

    // Replaces the version 3 file from init(), so that the local copy starts out from version 2.
    QVERIFY(writeFile(m_installedFile, shippedV2));
    // The shipped files have no entry for file_save, so the lookup is called with true to create
    // one.
    const auto setShortcut = [](QDomDocument &doc) {
        QDomElement properties = TesselFactory::actionPropertiesElement(doc);
        TesselFactory::findActionByName(properties, QStringLiteral("file_save"), true)
            .setAttribute(QStringLiteral("shortcut"), QStringLiteral("F2"));
        return true;
    };
    const auto addEntry = [](QDomDocument &doc) {
        QDomElement toolBar = findToolBarElement(doc, QStringLiteral("mainToolBar"));
        TesselFactory::findActionByName(toolBar, QStringLiteral("file_save"), true);
        return true;
    };
    // Puts an identical clone in the toolbar's place: the node is new but the content is not, and
    // the row expects it to remain the application's.
    const auto storeSame = [](QDomDocument &doc) {
        const QDomElement toolBar = findToolBarElement(doc, QStringLiteral("editToolBar"));
        doc.documentElement().replaceChild(toolBar.cloneNode(true), toolBar);
        return true;
    };
    // As a drop of the toolbar's only entry at its end stores it: whole, with the entry behind the title.
    const auto storeWhole = [](QDomDocument &doc) {
        QDomElement toolBar = findToolBarElement(doc, QStringLiteral("editToolBar")).cloneNode(true).toElement();
        // Appending a node that is already a child moves it to the end. The action is already
        // last, so the content stays as shipped.
        toolBar.appendChild(toolBar.firstChildElement(QStringLiteral("Action")));
        storeToolBarElement(doc, toolBar);
        return true;
    };
    const auto removeEntry = [](QDomDocument &doc) {
        QDomElement toolBar = findToolBarElement(doc, QStringLiteral("mainToolBar"));
        toolBar.removeChild(TesselFactory::findActionByName(toolBar, QStringLiteral("file_save"), false));
        return true;
    };
    // Each call works on the copy left by the one before, so several edits add up in the same
    // local file.
    const auto write = [this](const UiFileChange &c) {
        return changeLocalUiFile(m_installedFile, QString(), m_local, c).ok;
    };
    // Writes the copy directly instead of through changeLocalUiFile(), so no toolbar gets marked.
    // Both then count as the user's and keep their single version 2 action.
    if (change == QLatin1String("unmarked")) {
        QVERIFY(writeFile(m_local, QByteArray(shippedV2).replace("</gui>", "<ActionProperties><Action "
                                                                            "name=\"file_save\" shortcut=\"F2\"/>"
                                                                            "</ActionProperties></gui>")));
    } else {
        // The order of these steps is part of the test: "add entry, remove entry, shortcut" makes
        // three separate writes, and the removal needs the entry from the first.
        if (change.startsWith(QLatin1String("add entry")))
            QVERIFY(write(addEntry));
        if (change.contains(QLatin1String("remove entry")))
            QVERIFY(write(removeEntry));
        if (change == QLatin1String("store same"))
            QVERIFY(write(storeSame));
        if (change == QLatin1String("store same, noMerge"))
            QVERIFY(write(storeWhole));
        // The "store same" rows get a shortcut too, so that the copy has something to keep;
        // otherwise it could be moved aside like the menus-only copy.
        if (change.endsWith(QLatin1String("shortcut")) || change.startsWith(QLatin1String("store same")))
            QVERIFY(write(setShortcut));
    }
    QVERIFY(QFile::exists(m_local));

    QVERIFY(writeFile(m_installedFile, shippedV3));
    QString doc;
    QCOMPARE(findMostRecentXMLFile({m_local, m_installedFile}, doc), m_local);
    QCOMPARE(parse(doc).documentElement().attribute(QStringLiteral("version")), QStringLiteral("3"));
    QCOMPARE(toolBarActions(doc, QStringLiteral("mainToolBar")), mainActions);
    QCOMPARE(toolBarActions(doc, QStringLiteral("editToolBar")), editActions);
    QCOMPARE(readText(m_local), doc);
    // The user's shortcut comes along whatever happens to the toolbars.
    const QDomDocument merged = parse(doc);
    const QDomElement properties = merged.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    // Leaves out just the "add entry" row, the one in which no shortcut was set.
    if (!change.startsWith(QLatin1String("add entry")) || change.endsWith(QLatin1String("shortcut")))
        QCOMPARE(properties.firstChildElement().attribute(QStringLiteral("shortcut")), QStringLiteral("F2"));

    // A further version takes the same decision again from the merged copy: the user's toolbar stays,
    // and a toolbar taken over from the newer file is still the application's.
    QByteArray v4 = QByteArray(shippedV3).replace("version=\"3\"", "version=\"4\"");
    v4.replace("<Action name=\"file_open\"/>", "<Action name=\"file_open\"/><Action name=\"file_quit\"/>");
    v4.replace("<Action name=\"edit_paste\"/>", "<Action name=\"edit_paste\"/><Action name=\"edit_cut\"/>");
    QVERIFY(writeFile(m_installedFile, v4));
    QCOMPARE(findMostRecentXMLFile({m_local, m_installedFile}, doc), m_local);
    // Works out the list expected after version 4. A list equal to the version 3 one belongs to
    // the application and gains the added action, so file_new, file_open becomes file_new,
    // file_open, file_quit; a list such as file_new, file_save is the user's and stays.
    const auto next = [](QStringList actions, const QStringList &newer, const QString &added) {
        return actions == newer ? actions << added : actions;
    };
    QCOMPARE(toolBarActions(doc, QStringLiteral("mainToolBar")), next(mainActions, newerMain, "file_quit"));
    QCOMPARE(toolBarActions(doc, QStringLiteral("editToolBar")), next(editActions, newerEdit, "edit_cut"));
}

void TestUiVersions::carryOverWritesUnderTheLock()
{
    // Another writer holds the copy's lock throughout: the carry-over must not write past it. The
    // merged text serves this run, the copy stays as it was and the report says so.
    const QByteArray localText = "<gui version=\"2\"><ActionProperties><Action name=\"file_save\" shortcut=\"F2\"/>"
                                 "</ActionProperties></gui>";
    QVERIFY(writeFile(m_local, localText));
    // The name has to be the one the writer itself locks, the copy's path plus ".lock", or the two
    // would not collide.
    QLockFile other(m_local + QLatin1String(".lock"));
    QVERIFY(other.tryLock(0));
    // Both warnings are required as well as silenced: QTest fails a test whose expected message
    // never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not write the UI file"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not write the updated UI file"));
    QString doc;
    // The local path is returned even though the file behind it still holds version 2; only the
    // returned text is merged.
    QCOMPARE(findMostRecentXMLFile({m_local, m_installedFile}, doc), m_local);
    other.unlock();
    QCOMPARE(parse(doc).documentElement().attribute(QStringLiteral("version")), QStringLiteral("3"));
    QCOMPARE(readText(m_local), QString::fromUtf8(localText));
    QVERIFY(!takeUiVersionReport().problem.isEmpty());
}

void TestUiVersions::noCarryOver_data()
{
    QTest::addColumn<bool>("firstIsLocal");
    QTest::addColumn<QByteArray>("firstText");
    QTest::addColumn<bool>("firstWins");

    // The %1 is filled in by QByteArray::replace(), giving version 5 in the first row and version
    // 2 in the second.
    const QByteArray withShortcut = "<gui version=\"%1\"><ActionProperties><Action name=\"file_save\" "
                                    "shortcut=\"F2\"/></ActionProperties></gui>";
    QTest::newRow("local copy newer") << true << QByteArray(withShortcut).replace("%1", "5") << true;
    // Version 2 is older than the installed 3, as in the merge tests, but the file is not below
    // the data location. The newer file simply wins and the shortcut is not carried over.
    QTest::newRow("first file outside the data directory") << false << QByteArray(withShortcut).replace("%1", "2")
                                                           << false;
}

// Cases in which the lookup only picks the higher version, 5 over 3 or 3 over 2, and leaves both
// files alone.
void TestUiVersions::noCarryOver()
{
    QFETCH(bool, firstIsLocal);
    QFETCH(QByteArray, firstText);
    QFETCH(bool, firstWins);

    const QString first = firstIsLocal ? m_local : m_installed.filePath(QStringLiteral("other/appui.rc"));
    QVERIFY(writeFile(first, firstText));
    QString doc;
    const QString chosen = findMostRecentXMLFile({first, m_installedFile}, doc);
    QCOMPARE(chosen, firstWins ? first : m_installedFile);
    QCOMPARE(doc, firstWins ? QString::fromUtf8(firstText) : QString::fromLatin1(installedV3));
    // Whichever file wins, neither may be rewritten or moved, and there is nothing to report.
    QCOMPARE(readText(first), QString::fromUtf8(firstText));
    QCOMPARE(readText(m_installedFile), QString::fromLatin1(installedV3));
    QVERIFY(!QFile::exists(first + ".backup"));
    QVERIFY(takeUiVersionReport().isEmpty());
}

void TestUiVersions::unwritableLocalCopy()
{
    // A folder in the place of the copy's temporary file cannot be written; the merged text is used
    // for this run, the old copy stays untouched and the report says so.
    const QByteArray localText = "<gui version=\"2\"><ActionProperties><Action name=\"file_save\" shortcut=\"F2\"/>"
                                 "</ActionProperties></gui>";
    QVERIFY(writeFile(m_local, localText));
    const QString dir = QFileInfo(m_local).absolutePath();
    // Without the write bit no file can be created or renamed in the folder, while the execute bit
    // still lets the existing copy be opened and read.
    QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
    // A privileged user can write regardless of the permission bits, so the failure cannot be
    // provoked. The bits are put back before skipping so that cleanup() can delete the folder.
    if (QFileInfo(dir).isWritable()) {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("running with permissions that ignore read-only folders");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not write the UI file"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not write the updated UI file"));
    QString doc;
    QCOMPARE(findMostRecentXMLFile({m_local, m_installedFile}, doc), m_local);
    // Restored ahead of the comparisons below, which leave the function when they fail; cleanup()
    // needs a writable folder.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(parse(doc).documentElement().attribute(QStringLiteral("version")), QStringLiteral("3"));
    QCOMPARE(readText(m_local), QString::fromUtf8(localText));
    QVERIFY(!takeUiVersionReport().problem.isEmpty());
}

// The installed text breaks off after its version, so it counts as newer but cannot be merged. The
// local copy is then used and left at version 2, with its toolbar intact, rather than moved aside.
void TestUiVersions::unparsableNewerFileKeepsLocalCopy()
{
    const QByteArray localText = "<gui version=\"2\"><ToolBar name=\"mainToolBar\"/></gui>";
    QVERIFY(writeFile(m_local, localText));
    QVERIFY(writeFile(m_installedFile, "<gui version=\"3\"><MenuBar>"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not read the newer UI file"));
    QString doc;
    QCOMPARE(findMostRecentXMLFile({m_local, m_installedFile}, doc), m_local);
    QCOMPARE(doc, QString::fromUtf8(localText));
    QCOMPARE(readText(m_local), QString::fromUtf8(localText));
}

void TestUiVersions::reportText_data()
{
    QTest::addColumn<QStringList>("toolBars");
    QTest::addColumn<int>("actionCount");
    QTest::addColumn<QString>("text");
    // One action takes the singular and three the plural; when toolbars were kept as well, their
    // titles come first and "kept your" is not repeated.
    QTest::newRow("one action") << QStringList() << 1
                                << "New menus and toolbars installed; kept your shortcuts and settings of 1 action.";
    QTest::newRow("actions") << QStringList() << 3
                             << "New menus and toolbars installed; kept your shortcuts and settings of 3 actions.";
    QTest::newRow("toolbars and an action")
        << QStringList({"Main", "Mine"}) << 1
        << "New menus and toolbars installed; kept your toolbars (Main, Mine) and shortcuts and settings of 1 action.";
}

// Fills in a report by hand and checks only its wording, with no file involved. No backup is set,
// so the text speaks of what was kept.
void TestUiVersions::reportText()
{
    QFETCH(QStringList, toolBars);
    QFETCH(int, actionCount);
    QFETCH(QString, text);
    UiVersionReport report;
    report.localFile = QStringLiteral("/somewhere/appui.rc");
    report.toolBars = toolBars;
    report.actionCount = actionCount;
    QCOMPARE(report.text(), text);
}

// Follows a report from the lookup into a client, which takes the pending one and keeps its text
// for later calls.
void TestUiVersions::clientOffersReport()
{
    // Two actions with shortcuts, so the report has to say "2 actions".
    QVERIFY(writeFile(m_local, "<gui version=\"2\"><ActionProperties><Action name=\"file_save\" shortcut=\"F2\"/>"
                               "<Action name=\"file_new\" shortcut=\"F3\"/></ActionProperties></gui>"));
    TesselClient client;
    client.setComponentName(QStringLiteral("tstuiversions"), QStringLiteral("Test"));
    client.setLocalXMLFile(m_local);
    // Setting the local path alone does not start a lookup; the merge happens in replaceXMLFile().
    QVERIFY(client.uiFileVersionReport().isEmpty());
    client.replaceXMLFile(m_installedFile, m_local);
    QVERIFY2(client.uiFileVersionReport().contains(QLatin1String("2 actions")), qPrintable(client.uiFileVersionReport()));

    // The next lookup finds the rewritten copy current; the report of the update stays available.
    client.replaceXMLFile(m_installedFile, m_local);
    QVERIFY(client.uiFileVersionReport().contains(QLatin1String("2 actions")));
    // Empty because the client took the report, and the second lookup, with both files now at
    // version 3, produced no new one.
    QVERIFY(takeUiVersionReport().isEmpty());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file
// rather than in a header.
TESSEL_TEST_MAIN(TestUiVersions)
#include "tst_uiversions.moc"
