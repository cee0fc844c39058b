/*
 * Checks how a TesselClient builds its XML document and how clients work together as a tree.
 * Documents go in through setXML, setXMLFile or setDOMDocument, are merged over the one already
 * held when the merge flag is set, and come back from domDocument to be compared in a canonical
 * text form. The merge rows depend on the actions the client has at that moment, so a test adds
 * actions first, then the standards document, then the application's. Later tests cover parent and
 * child links, action lookup, states, and destruction while a factory is or was attached. Files
 * are written under the user's data directory or a scratch directory, and tests share the
 * process-wide settings.
 */
#include "tesseltest.h"

#include "ovactioncollection.h"
#include "ovconfiggroup.h"
#include "ovlocalizedstring.h"
#include "ovsharedconfig.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"

#include <QAction>
#include <QDomDocument>
#include <QDomElement>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace
{

using TesselTest::LogRecorder;
using TesselTest::writeFile;

// A text form of a node that does not depend on attribute order or indentation: attributes sorted,
// whitespace-only text dropped, comments kept.
QString canonical(const QDomNode &node)
{
    // Trimmed, so the padding inside a comment does not count: "<!-- note -->" and "<!--note-->"
    // give the same form.
    if (node.isComment())
        return QStringLiteral("<!--%1-->").arg(node.nodeValue().trimmed());
    if (node.isText()) {
        // Whitespace-only text trims to an empty string and adds nothing to the parent, so an
        // indented but otherwise empty element still takes the "<tag/>" form below.
        const QString text = node.nodeValue().trimmed();
        return text.toHtmlEscaped();
    }
    // Any other kind of node, and the null root of an empty document, converts to a null element
    // and yields an empty string. An empty document therefore has the canonical form "".
    const QDomElement element = node.toElement();
    if (element.isNull())
        return QString();
    QStringList attributes;
    // The attribute map promises no order, hence the sort. Each entry carries its own leading
    // space, so joining with an empty string is enough: version then name comes out as name="app"
    // version="1" after the tag.
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << QStringLiteral(" %1=\"%2\"").arg(map.item(i).nodeName(), map.item(i).nodeValue().toHtmlEscaped());
    attributes.sort();
    QString children;
    // One recursion per nesting level, which suits the small documents of the rows. Tests with
    // very deep documents compare only the root's name instead of calling this.
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        children += canonical(child);
    const QString open = QLatin1Char('<') + element.tagName() + attributes.join(QString());
    // An element without remaining content gets a single form, whether it was written as a pair of
    // tags or as one empty tag.
    if (children.isEmpty())
        return open + QLatin1String("/>");
    return open + QLatin1Char('>') + children + QLatin1String("</") + element.tagName() + QLatin1Char('>');
}

// Only the root element counts: a document type or a comment outside it makes no difference to a
// comparison.
QString canonical(const QDomDocument &doc)
{
    return canonical(doc.documentElement());
}

// Brings an expected result into the same form as a document. Text that does not parse comes back
// with a prefix no canonical form begins with, so a typing error in a row fails the comparison and
// shows the text at fault.
QString canonicalText(const QString &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        return QStringLiteral("unparsable: ") + xml;
    return canonical(doc);
}

// Gives the client actions that stand for what an application provides. Call it before the merging
// setXML or setXMLFile, since the merge keeps a standard action only if the client has one of that
// name.
void addActions(TesselClient &client, const QStringList &names)
{
    for (const QString &name : names)
        client.actionCollection()->addAction(name);
}

// The standards side of a merge. Its root name differs from that of appDoc, so the root of the
// result tells whose attributes won.
QString stdDoc(const char *menuBar)
{
    return QStringLiteral("<gui name=\"std\"><MenuBar>%1</MenuBar></gui>").arg(QLatin1String(menuBar));
}
// The application side of a merge. Because it has a menu bar, the standard menu bar is matched and
// marked, so the expected text for it is built with mergedDoc.
QString appDoc(const char *menuBar)
{
    return QStringLiteral("<gui name=\"app\"><MenuBar>%1</MenuBar></gui>").arg(QLatin1String(menuBar));
}
// The result of merging an application document that has a menu bar: the menu bar matched.
QString mergedDoc(const char *menuBar)
{
    // The mark sits on the menu bar alone. Menus that matched as well must carry alreadyVisited in
    // the text passed in, and menus that did not match must lack it.
    return QStringLiteral("<gui name=\"app\"><MenuBar alreadyVisited=\"1\">%1</MenuBar></gui>")
        .arg(QLatin1String(menuBar));
}

// Builds a document with exactly the given number of element levels. The root is level 1 and the
// loops add levels - 1 menus, so 1000 gives one gui and 999 menus, which lets the rows test both
// sides of the limit.
QString nestedDocument(int levels)
{
    QString text;
    // A menu's opening and closing tags take 22 characters and the root's take 23, so 24 per level
    // holds the whole text without growing it.
    text.reserve(levels * 24);
    text += QLatin1String("<gui name=\"deep\">");
    for (int i = 1; i < levels; ++i)
        text += QLatin1String("<Menu name=\"m\">");
    for (int i = 1; i < levels; ++i)
        text += QLatin1String("</Menu>");
    text += QLatin1String("</gui>");
    return text;
}

// Also the component name a client starts with, and so the folder name under "tessel5" where
// relative files are found. The tests spell that folder out in their paths and messages, so a
// change here must be made there too.
const char appName[] = "tsttesselclient";

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows of its namesake. There is no init or cleanup slot, so a test that changes a file, a
// restriction or the application domain has to undo it where a later test could notice.
class TestTesselClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void merge_data();
    void merge();
    void mergeIntoStandardsFile();
    void mergeDepthIsBounded();
    void mergeDropsRefusedActions();

    void setXMLStampsDomain_data();
    void setXMLStampsDomain();
    void malformedInput_data();
    void malformedInput();
    void unparsableWithMergePrunesStandards();
    void documentChangeEmptiesBuildDocument();

    void missingFileEmptiesDocument_data();
    void missingFileEmptiesDocument();
    void replaceXMLFile_data();
    void replaceXMLFile();
    void candidateListAndLocalFile_data();
    void candidateListAndLocalFile();
    void setXMLFileWithoutApplying();
    void localXMLFile_data();
    void localXMLFile();
    void reloadXMLReplaces();

    void childClients();
    void childLoopsAreRefused_data();
    void childLoopsAreRefused();
    void destroyingClients();
    void actionLookup();
    void actionCollectionAndComponent();
    void stateChanged_data();
    void stateChanged();
    void plugNotifications();
    void destroyedWhilePlugged();
    void destroyedAfterFactory();

private:
    // The user's generic data directory, set in initTestCase. It also replaces the word USER in
    // the expected paths of localXMLFile.
    QString m_user;
    // Holds local copies that lie outside the user's data directory. The directory goes away with
    // the test object.
    QTemporaryDir m_scratch;
};

void TestTesselClient::initTestCase()
{
    QCoreApplication::setApplicationName(QLatin1String(appName));
    // Starts without an application domain, so that texts are stamped only from their root element
    // or by a test that sets a domain itself.
    OvLocalizedString::setApplicationDomain(QString());
    QVERIFY(m_scratch.isValid());
    // Points the system-wide data directories into the scratch directory, where these tests put
    // nothing under that path. Files installed on the machine then cannot be found in place of the
    // test's own.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_scratch.path() + QLatin1String("/system")));
    m_user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Each row is a standards document, an application document, the actions the client has and the
// whole merged result. The actions decide what survives of the standards document only: several
// rows leave out an application action such as "x" and still expect it in the result.
void TestTesselClient::merge_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("addition");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("expected");

    // The client does provide file_quit, so an ordinary merge would have kept the file menu. Its
    // absence, and the lack of alreadyVisited marks, show that the application's document was
    // taken as it is.
    QTest::newRow("noMerge root replaces the standards document")
        << stdDoc("<Menu name=\"file\"><Action name=\"file_quit\"/></Menu>")
        << "<gui name=\"app\" noMerge=\"1\"><MenuBar><Menu name=\"mine\"><Action name=\"x\"/></Menu></MenuBar></gui>"
        << QStringList{"file_quit"}
        << "<gui name=\"app\" noMerge=\"1\"><MenuBar><Menu name=\"mine\"><Action name=\"x\"/></Menu></MenuBar></gui>";
    // With file_new and file_save gone, the first separator has only the title before it and is
    // dropped, and the second then stands in the same place and goes too. The title stays because
    // an action does.
    QTest::newRow("menu with only file_quit loses every separator")
        << stdDoc("<Menu name=\"file\"><text>File</text><Action name=\"file_new\"/><Separator/>"
                  "<Action name=\"file_save\"/><Separator/><Action name=\"file_quit\"/></Menu>")
        << "<gui name=\"app\"/>" << QStringList{"file_quit"}
        << "<gui name=\"app\"><MenuBar><Menu name=\"file\"><text>File</text><Action name=\"file_quit\"/></Menu>"
           "</MenuBar></gui>";
    // Once edit_undo and edit_cut are removed, the edit menu has only its title and a merge point
    // left, and neither counts as content.
    QTest::newRow("menu without provided actions disappears")
        << stdDoc("<Menu name=\"file\"><Action name=\"file_quit\"/></Menu><Menu name=\"edit\"><text>Edit</text>"
                  "<Action name=\"edit_undo\"/><Separator/><Action name=\"edit_cut\"/><Merge/></Menu>")
        << "<gui name=\"app\"/>" << QStringList{"file_quit"}
        << "<gui name=\"app\"><MenuBar><Menu name=\"file\"><Action name=\"file_quit\"/></Menu></MenuBar></gui>";
    // The application lists the export before the import, but each goes to the point its append
    // attribute names, so the import ends up first. The merge points themselves leave the result,
    // while the append attributes stay.
    QTest::newRow("append lands at its MergeLocal")
        << stdDoc("<Menu name=\"file\"><Action name=\"file_open\"/><MergeLocal name=\"open_merge\"/>"
                  "<Action name=\"file_save\"/><MergeLocal name=\"save_merge\"/><Action name=\"file_quit\"/></Menu>")
        << appDoc("<Menu name=\"file\"><Action name=\"my_export\" append=\"save_merge\"/>"
                  "<Action name=\"my_import\" append=\"open_merge\"/></Menu>")
        << QStringList{"file_open", "file_save", "file_quit", "my_export", "my_import"}
        << mergedDoc("<Menu name=\"file\" alreadyVisited=\"1\"><Action name=\"file_open\"/>"
                     "<Action name=\"my_import\" append=\"open_merge\"/><Action name=\"file_save\"/>"
                     "<Action name=\"my_export\" append=\"save_merge\"/><Action name=\"file_quit\"/></Menu>");
    // The entry is not put at save_merge just because that is the one merge point there is; it
    // follows file_quit as the last entry.
    QTest::newRow("append naming no MergeLocal goes to the end")
        << stdDoc("<Menu name=\"file\"><Action name=\"file_open\"/><MergeLocal name=\"save_merge\"/>"
                  "<Action name=\"file_quit\"/></Menu>")
        << appDoc("<Menu name=\"file\"><Action name=\"mine\" append=\"nowhere\"/></Menu>")
        << QStringList{"file_open", "file_quit", "mine"}
        << mergedDoc("<Menu name=\"file\" alreadyVisited=\"1\"><Action name=\"file_open\"/>"
                     "<Action name=\"file_quit\"/><Action name=\"mine\" append=\"nowhere\"/></Menu>");
    // The named point comes first and is passed over: an entry without append waits for the point
    // without a name, here between file_open and file_quit.
    QTest::newRow("element without append goes to the unnamed MergeLocal")
        << stdDoc("<Menu name=\"file\"><Action name=\"file_open\"/><MergeLocal name=\"save_merge\"/><MergeLocal/>"
                  "<Action name=\"file_quit\"/></Menu>")
        << appDoc("<Menu name=\"file\"><Action name=\"mine\"/></Menu>")
        << QStringList{"file_open", "file_quit", "mine"}
        << mergedDoc("<Menu name=\"file\" alreadyVisited=\"1\"><Action name=\"file_open\"/><Action name=\"mine\"/>"
                     "<Action name=\"file_quit\"/></Menu>");
    // Removing file_new leaves the separator as the first entry of the menu. A standard separator
    // would be dropped there, but this one is the application's, so it stays and gets no
    // weakSeparator mark.
    QTest::newRow("application separator after a removed action survives")
        << stdDoc("<Menu name=\"file\"><Action name=\"file_new\"/><MergeLocal/><Action name=\"file_quit\"/></Menu>")
        << appDoc("<Menu name=\"file\"><Separator/><Action name=\"mine\"/></Menu>")
        << QStringList{"file_quit", "mine"}
        << mergedDoc("<Menu name=\"file\" alreadyVisited=\"1\"><Separator/><Action name=\"mine\"/>"
                     "<Action name=\"file_quit\"/></Menu>");
    // Without "b" the two separators would stand side by side. The first is kept and marked weak,
    // and the second is dropped because a separator already precedes it.
    QTest::newRow("standard separator after another one is dropped")
        << stdDoc("<Menu name=\"m\"><Action name=\"a\"/><Separator/><Action name=\"b\"/><Separator/>"
                  "<Action name=\"c\"/></Menu>")
        << "<gui name=\"app\"/>" << QStringList{"a", "c"}
        << "<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a\"/><Separator weakSeparator=\"1\"/>"
           "<Action name=\"c\"/></Menu></MenuBar></gui>";
    // The separator is accepted while "a" precedes it, but with "b" removed nothing follows. The
    // weakSeparator mark is what lets the merge tell it from a separator of the application's.
    QTest::newRow("weak separator at the end is dropped")
        << stdDoc("<Menu name=\"m\"><Action name=\"a\"/><Separator/><Action name=\"b\"/></Menu>")
        << "<gui name=\"app\"/>" << QStringList{"a"}
        << "<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a\"/></Menu></MenuBar></gui>";
    // The separator is judged by the node right before it. That is the comment and not "a", so it
    // is dropped as if it came first in the menu, while the comment stays.
    QTest::newRow("comment before a separator counts as nothing")
        << stdDoc("<Menu name=\"m\"><Action name=\"a\"/><!-- note --><Separator/><Action name=\"b\"/></Menu>")
        << "<gui name=\"app\"/>" << QStringList{"a", "b"}
        << "<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a\"/><!-- note --><Action name=\"b\"/>"
           "</Menu></MenuBar></gui>";
    // Both the outer and the inner menu match by tag and name and are marked. With no merge point
    // in the submenu, "s2" goes to its end and not to the end of the file menu.
    QTest::newRow("matching submenus merge recursively")
        << stdDoc("<Menu name=\"file\"><Menu name=\"sub\"><Action name=\"s1\"/></Menu><Action name=\"f1\"/></Menu>")
        << appDoc("<Menu name=\"file\"><Menu name=\"sub\"><Action name=\"s2\"/></Menu></Menu>")
        << QStringList{"s1", "s2", "f1"}
        << mergedDoc("<Menu name=\"file\" alreadyVisited=\"1\"><Menu name=\"sub\" alreadyVisited=\"1\">"
                     "<Action name=\"s1\"/><Action name=\"s2\"/></Menu><Action name=\"f1\"/></Menu>");
    // Two separators without names match each other, so only "c" is added. The standard separator
    // keeps its place between "a" and "b".
    QTest::newRow("application separator matching a standard one is not appended")
        << stdDoc("<Menu name=\"m\"><Action name=\"a\"/><Separator/><Action name=\"b\"/></Menu>")
        << appDoc("<Menu name=\"m\"><Separator/><Action name=\"c\"/></Menu>") << QStringList{"a", "b", "c"}
        << mergedDoc("<Menu name=\"m\" alreadyVisited=\"1\"><Action name=\"a\"/><Separator weakSeparator=\"1\"/>"
                     "<Action name=\"b\"/><Action name=\"c\"/></Menu>");
    // The new menu keeps its action "x" although the client has none of that name, and it carries
    // no mark because nothing matched it.
    QTest::newRow("unmatched application menu goes to the end")
        << stdDoc("<Menu name=\"file\"><Action name=\"file_quit\"/></Menu>")
        << appDoc("<Menu name=\"mine\"><Action name=\"x\"/></Menu>") << QStringList{"file_quit"}
        << mergedDoc("<Menu name=\"file\"><Action name=\"file_quit\"/></Menu><Menu name=\"mine\"><Action name=\"x\"/>"
                     "</Menu>");
    // The early menu goes to the point it names, ahead of file, and the other one to the unnamed
    // point between file and help, whatever their order in the application's document.
    QTest::newRow("application menus land at the menu bar's MergeLocals")
        << stdDoc("<MergeLocal name=\"first_menu\"/><Menu name=\"file\"><Action name=\"f\"/></Menu><MergeLocal/>"
                  "<Menu name=\"help\"><Action name=\"h\"/></Menu>")
        << appDoc("<Menu name=\"mine\"><Action name=\"x\"/></Menu>"
                  "<Menu name=\"early\" append=\"first_menu\"><Action name=\"y\"/></Menu>")
        << QStringList{"f", "h"}
        << mergedDoc("<Menu name=\"early\" append=\"first_menu\"><Action name=\"y\"/></Menu>"
                     "<Menu name=\"file\"><Action name=\"f\"/></Menu><Menu name=\"mine\"><Action name=\"x\"/></Menu>"
                     "<Menu name=\"help\"><Action name=\"h\"/></Menu>");
    // The file menu is matched before the merge point is reached, so only the menu still without a
    // match is placed there. Otherwise "g" would turn up in a second file menu.
    QTest::newRow("matched menu is not moved by a later MergeLocal")
        << stdDoc("<Menu name=\"file\"><Action name=\"f\"/></Menu><MergeLocal/>")
        << appDoc("<Menu name=\"file\"><Action name=\"g\"/></Menu><Menu name=\"mine\"><Action name=\"m\"/></Menu>")
        << QStringList{"f", "g", "m"}
        << mergedDoc("<Menu name=\"file\" alreadyVisited=\"1\"><Action name=\"f\"/><Action name=\"g\"/></Menu>"
                     "<Menu name=\"mine\"><Action name=\"m\"/></Menu>");
    // Compare the next row: the same element counts as content when it comes from the application,
    // even though the one standard action of the menu is missing.
    QTest::newRow("application's definegroup keeps a container")
        << stdDoc("<Menu name=\"m\"><Action name=\"missing\"/></Menu>")
        << appDoc("<Menu name=\"m\"><definegroup name=\"g\"/></Menu>") << QStringList()
        << mergedDoc("<Menu name=\"m\" alreadyVisited=\"1\"><definegroup name=\"g\"/></Menu>");
    // From the standards document a definegroup has no children to keep it, so it is removed. The
    // menu stays because of "a".
    QTest::newRow("childless standard element is dropped like an empty container")
        << stdDoc("<Menu name=\"m\"><definegroup name=\"g\"/><Action name=\"a\"/></Menu>")
        << "<gui name=\"app\"/>" << QStringList{"a"}
        << "<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a\"/></Menu></MenuBar></gui>";
    // The action placed directly in the menu bar keeps the bar itself, so the row shows the loss
    // of the menu alone. A merge point is recognised in either spelling.
    QTest::newRow("merge points and texts do not keep a container")
        << stdDoc("<Menu name=\"m\"><text>M</text><Merge/><merge name=\"x\"/><Action name=\"missing\"/></Menu>"
                  "<Action name=\"kept\"/>")
        << "<gui name=\"app\"/>" << QStringList{"kept"}
        << "<gui name=\"app\"><MenuBar><Action name=\"kept\"/></MenuBar></gui>";
    // Matched containers keep the spelling of the standards document, and the appended action
    // keeps its own. The separator survives the loss of "b" because "c" is added after it.
    QTest::newRow("tags compare without case")
        << "<gui name=\"std\"><MenuBar><menu name=\"file\"><action name=\"a\"/><separator/><action name=\"b\"/>"
           "</menu></MenuBar></gui>"
        << "<gui name=\"app\"><MENUBAR><Menu name=\"file\"><Action name=\"c\"/></Menu></MENUBAR></gui>"
        << QStringList{"a", "c"}
        << mergedDoc("<menu name=\"file\" alreadyVisited=\"1\"><action name=\"a\"/><separator weakSeparator=\"1\"/>"
                     "<Action name=\"c\"/></menu>");
    // Only "c" takes the merge point between "a" and "b"; the title is left over and goes to the
    // end.
    QTest::newRow("application text is not placed at a MergeLocal")
        << stdDoc("<Menu name=\"m\"><Action name=\"a\"/><MergeLocal/><Action name=\"b\"/></Menu>")
        << appDoc("<Menu name=\"m\"><text>Mine</text><Action name=\"c\"/></Menu>") << QStringList{"a", "b", "c"}
        << mergedDoc("<Menu name=\"m\" alreadyVisited=\"1\"><Action name=\"a\"/><Action name=\"c\"/>"
                     "<Action name=\"b\"/><text>Mine</text></Menu>");
    // The second menu finds the first one already there and is skipped whole. Its action "y" is
    // not merged into the first menu.
    QTest::newRow("application menu given twice is appended once")
        << stdDoc("<Menu name=\"file\"><Action name=\"f\"/></Menu>")
        << appDoc("<Menu name=\"mine\"><Action name=\"x\"/></Menu><Menu name=\"mine\"><Action name=\"y\"/></Menu>")
        << QStringList{"f"}
        << mergedDoc("<Menu name=\"file\"><Action name=\"f\"/></Menu><Menu name=\"mine\"><Action name=\"x\"/></Menu>");
    // The check for a menu that is already there ignores the case of the tag, as matching does, so
    // MENU counts as the same as Menu.
    QTest::newRow("second unmatched menu in another case is not appended")
        << stdDoc("<Menu name=\"file\"><Action name=\"f\"/></Menu>")
        << appDoc("<Menu name=\"mine\"><Action name=\"x\"/></Menu><MENU name=\"mine\"><Action name=\"y\"/></MENU>")
        << QStringList{"f"}
        << mergedDoc("<Menu name=\"file\"><Action name=\"f\"/></Menu><Menu name=\"mine\"><Action name=\"x\"/></Menu>");
    // Application merge points stay in the result, unlike those of the standards document. Repeats
    // are kept too, since the check that drops a second menu of the same name does not apply to
    // these tags.
    QTest::newRow("actions and local merge points never match, so each is appended")
        << stdDoc("<Menu name=\"file\"><Action name=\"f\"/></Menu>")
        << appDoc("<Action name=\"x\"/><Action name=\"x\"/><MergeLocal name=\"p\"/><MergeLocal name=\"p\"/>")
        << QStringList{"f", "x"}
        << mergedDoc("<Menu name=\"file\"><Action name=\"f\"/></Menu><Action name=\"x\"/><Action name=\"x\"/>"
                     "<MergeLocal name=\"p\"/><MergeLocal name=\"p\"/>");
    // Unlike tags, the names File and file are different, so both menus stand in the result.
    QTest::newRow("names compare exactly")
        << stdDoc("<Menu name=\"File\"><Action name=\"a\"/></Menu>")
        << appDoc("<Menu name=\"file\"><Action name=\"b\"/></Menu>") << QStringList{"a"}
        << mergedDoc("<Menu name=\"File\"><Action name=\"a\"/></Menu><Menu name=\"file\"><Action name=\"b\"/></Menu>");
    // "f1" would have survived an ordinary merge, so its absence shows the replacement. The menu
    // stays ahead of edit instead of moving to the end.
    QTest::newRow("noMerge container replaces the standard one in place")
        << stdDoc("<Menu name=\"file\"><Action name=\"f1\"/></Menu><Menu name=\"edit\"><Action name=\"e1\"/></Menu>")
        << appDoc("<Menu name=\"file\" noMerge=\"1\"><Action name=\"mine\"/></Menu>")
        << QStringList{"f1", "e1"}
        << mergedDoc("<Menu name=\"file\" noMerge=\"1\" alreadyVisited=\"1\"><Action name=\"mine\"/></Menu>"
                     "<Menu name=\"edit\"><Action name=\"e1\"/></Menu>");
    // Name and version come from the application, and translationDomain is carried over because
    // the application gives none. The status bar has no children and is dropped like any empty
    // container.
    QTest::newRow("root carries the application's attributes")
        << "<gui name=\"std\" version=\"23\" translationDomain=\"stddomain\"><ToolBar name=\"mainToolBar\">"
           "<Action name=\"t\"/></ToolBar><StatusBar/></gui>"
        << "<gui name=\"app\" version=\"3\"/>" << QStringList{"t"}
        << "<gui name=\"app\" version=\"3\" translationDomain=\"stddomain\"><ToolBar name=\"mainToolBar\">"
           "<Action name=\"t\"/></ToolBar></gui>";
}

void TestTesselClient::merge()
{
    QFETCH(QString, base);
    QFETCH(QString, addition);
    QFETCH(QStringList, actions);
    QFETCH(QString, expected);

    TesselClient client;
    addActions(client, actions);
    // The first document goes in without merging and so becomes the base. The second call merges
    // over it, using the actions added above.
    client.setXML(base, false);
    // A base that fails to parse would leave an empty document and make the comparison below hard
    // to read, so the row stops here.
    QVERIFY(!client.domDocument().documentElement().isNull());
    client.setXML(addition, true);
    QCOMPARE(canonical(client.domDocument()), canonicalText(expected));
}

void TestTesselClient::mergeIntoStandardsFile()
{
    // What an application sees: only the standard menus it fills, its own entries at their places.
    const QString appFile = m_user + QLatin1String("/tessel5/tsttesselclient/merged.rc");
    // Written into the component's folder under the user's data directory, which is where the
    // relative name given to setXMLFile below is looked up.
    QVERIFY(writeFile(appFile, "<gui name=\"app\" version=\"1\"><MenuBar><Menu name=\"file\">"
                               "<Action name=\"my_export\" append=\"save_merge\"/></Menu></MenuBar></gui>"));
    TesselClient client;
    addActions(client, {"file_quit", "my_export", "help_about_app"});
    // Has to come before setXMLFile: the application's file is merged over whatever document the
    // client holds at that time.
    client.loadStandardsXmlFile();
    client.setXMLFile(QStringLiteral("merged.rc"), true, true);

    const QDomElement root = client.domDocument().documentElement();
    QCOMPARE(root.attribute("name"), QStringLiteral("app"));
    QCOMPARE(root.attribute("version"), QStringLiteral("1"));
    // The application's file gives no domain, so this value shows that root attributes missing
    // there are taken from the standards file.
    QCOMPARE(root.attribute("translationDomain"), QStringLiteral("tessel5"));
    // Three actions are enough for two menus. The export takes the place of save_merge, the
    // separator after it stays because file_quit follows, and help stays for its one action. The
    // titles carry the domain of the standards file because they were stamped when it was loaded.
    QCOMPARE(canonical(root.firstChildElement()),
             canonicalText("<MenuBar alreadyVisited=\"1\">"
                           "<Menu name=\"file\" alreadyVisited=\"1\"><text translationDomain=\"tessel5\">&amp;File</text>"
                           "<Action name=\"my_export\" append=\"save_merge\"/><Separator weakSeparator=\"1\"/>"
                           "<Action name=\"file_quit\"/></Menu>"
                           "<Separator weakSeparator=\"1\"/>"
                           "<Menu name=\"help\"><text translationDomain=\"tessel5\">&amp;Help</text>"
                           "<Action name=\"help_about_app\"/></Menu></MenuBar>"));
    // The toolbar holds nothing the application provides, and the status bar never keeps itself.
    QCOMPARE(root.elementsByTagName(QStringLiteral("ToolBar")).count(), 0);
    QCOMPARE(root.elementsByTagName(QStringLiteral("StatusBar")).count(), 0);
}

void TestTesselClient::mergeDepthIsBounded()
{
    // A document built in code never went through the parser's depth check; the merge stops descending
    // instead of recursing without bound.
    QDomDocument deep;
    QDomElement e = deep.createElement(QStringLiteral("gui"));
    deep.appendChild(e);
    // The root and 1500 menus make 1501 levels, well past the limit of 1000 that the message
    // names.
    for (int i = 0; i < 1500; ++i) {
        QDomElement menu = deep.createElement(QStringLiteral("Menu"));
        e.appendChild(menu);
        e = menu;
    }
    TesselClient client;
    client.setDOMDocument(deep, false);
    // An expected message that does not come fails the test, so this line is also the check that
    // the limit was reached.
    QTest::ignoreMessage(QtCriticalMsg, "Refusing to merge UI elements nested deeper than 1000 levels");
    client.setXML(QStringLiteral("<gui name=\"app\"/>"), true);
    // Stopping the descent does not abandon the merge: the root still gets the application's
    // attributes.
    QCOMPARE(client.domDocument().documentElement().attribute("name"), QStringLiteral("app"));
}

void TestTesselClient::mergeDropsRefusedActions()
{
    // An action the administrator refuses disappears from the standard menus even when the client has it;
    // the application's own entries are not asked about.
    OvConfigGroup restrictions(OvSharedConfig::openConfig(), QStringLiteral("Restrictions"));
    // A false entry under "action/" and the action's name refuses that action. It must be in place
    // before the merging call, which is when the standard actions are checked.
    restrictions.writeEntry(QStringLiteral("action/file_save"), false);
    restrictions.writeEntry(QStringLiteral("action/mine"), false);

    TesselClient client;
    addActions(client, {"file_open", "file_save", "mine"});
    // The save menu holds nothing but the refused action, so it shows that a menu emptied by a
    // refusal disappears as well.
    client.setXML(stdDoc("<Menu name=\"file\"><Action name=\"file_open\"/><Separator/><Action name=\"file_save\"/>"
                         "</Menu><Menu name=\"save\"><Action name=\"file_save\"/></Menu>"),
                  false);
    client.setXML(appDoc("<Menu name=\"file\"><Action name=\"mine\"/></Menu>"), true);
    // Removed before the comparison, because a failing QCOMPARE leaves the function at once and
    // would otherwise leave the restrictions to later tests.
    restrictions.deleteGroup();

    // "mine" is refused by the same kind of entry and is still there, and it keeps the separator
    // from being the last entry.
    QCOMPARE(canonical(client.domDocument()),
             canonicalText(mergedDoc("<Menu name=\"file\" alreadyVisited=\"1\"><Action name=\"file_open\"/>"
                                     "<Separator weakSeparator=\"1\"/><Action name=\"mine\"/></Menu>")));
}

// A domain is stamped on titles when a document is set: the root's domain if it has one, else the
// application's, else none. The attribute on the element itself comes first.
void TestTesselClient::setXMLStampsDomain_data()
{
    QTest::addColumn<QString>("appDomain");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("root domain on every title and text")
        << "" << "<gui translationDomain=\"d\"><Menu><text>A</text><Text>B</Text><title>C</title></Menu></gui>"
        << "<gui translationDomain=\"d\"><Menu><text translationDomain=\"d\">A</text>"
           "<Text translationDomain=\"d\">B</Text><title translationDomain=\"d\">C</title></Menu></gui>";
    // The tag names are compared exactly here, unlike in a merge: text, Text and title take a
    // stamp, but TEXT and Title do not.
    QTest::newRow("own domain kept, other tags untouched")
        << "" << "<gui translationDomain=\"d\"><Menu><text translationDomain=\"own\">A</text><TEXT>B</TEXT>"
                 "<Title>C</Title><Action name=\"a\"/></Menu></gui>"
        << "<gui translationDomain=\"d\"><Menu><text translationDomain=\"own\">A</text><TEXT>B</TEXT><Title>C</Title>"
           "<Action name=\"a\"/></Menu></gui>";
    // The stamp goes on the text only; the root is not given the application's domain.
    QTest::newRow("application domain when the root has none")
        << "appdomain" << "<gui><ToolBar><text>A</text></ToolBar></gui>"
        << "<gui><ToolBar><text translationDomain=\"appdomain\">A</text></ToolBar></gui>";
    QTest::newRow("no domain anywhere") << "" << "<gui><Menu><text>A</text></Menu></gui>"
                                        << "<gui><Menu><text>A</text></Menu></gui>";
    QTest::newRow("deeply placed text")
        << "" << "<gui translationDomain=\"d\"><MenuBar><Menu><Menu><Menu><text>A</text></Menu></Menu></Menu>"
                 "</MenuBar></gui>"
        << "<gui translationDomain=\"d\"><MenuBar><Menu><Menu><Menu><text translationDomain=\"d\">A</text></Menu>"
           "</Menu></Menu></MenuBar></gui>";
}

void TestTesselClient::setXMLStampsDomain()
{
    QFETCH(QString, appDomain);
    QFETCH(QString, xml);
    QFETCH(QString, expected);

    // The application domain holds for the whole process. It is emptied again right after setXML,
    // before the comparison can end the function.
    OvLocalizedString::setApplicationDomain(appDomain);
    TesselClient client;
    client.setXML(xml, false);
    OvLocalizedString::setApplicationDomain(QString());
    QCOMPARE(canonical(client.domDocument()), canonicalText(expected));
}

void TestTesselClient::malformedInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("critical"); // expected message pattern, empty for none
    QTest::addColumn<QString>("rootName"); // of the installed document, empty for an empty document

    // Matches any parser text and any position, since the wording differs between parsers. Rows
    // that must fail on depth use the exact message instead.
    const QString parseError = QStringLiteral("^Error parsing XML document: \".+\" at line \\d+ column \\d+$");
    QFile standards(QStringLiteral(":/tessel5/ui_standards.rc"));
    standards.open(QIODevice::ReadOnly);
    const QString standardsText = QString::fromUtf8(standards.readAll());

    QByteArray binary;
    // 37 is odd, so 256 steps in a row give each byte value once, and 4096 bytes go through them
    // 16 times. The first byte is zero, which is why the row below passes the size along with the
    // data.
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 37) & 0xff));

    QTest::newRow("unparsable") << "<gui name=\"x\"><MenuBar></gui>" << parseError << "";
    QTest::newRow("binary") << QString::fromLatin1(binary.constData(), binary.size()) << parseError << "";
    // An empty text is not an error: the document becomes empty and no message is logged.
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("truncated") << standardsText.left(standardsText.size() / 2) << parseError << "";
    // Size alone is no reason for a refusal. The document is large but only a few levels deep.
    QTest::newRow("50 MB document")
        << QLatin1String("<gui name=\"big\"><MenuBar><Menu name=\"file\"><text>")
               + QString(50 * 1024 * 1024, QLatin1Char('x')) + QLatin1String("</text></Menu></MenuBar></gui>")
        << "" << "big";
    QTest::newRow("100,000 levels of nesting")
        << nestedDocument(100000)
        << "^Error parsing XML document: \"elements nested deeper than 1000 levels\" at line 1 column \\d+$" << "";
    // The two sides of the limit, with the root counted as a level: 1000 still gives a document,
    // 1001 gives a message and an empty one.
    QTest::newRow("1000 levels are accepted") << nestedDocument(1000) << "" << "deep";
    QTest::newRow("1001 levels are refused") << nestedDocument(1001) << parseError << "";

    // What the DOM parser reads is read, even where a stricter reader would give up. Qt 6's DOM parser
    // is that stricter reader for some of these, and then the document is refused with a message.
    const bool lenientDom = QT_VERSION < QT_VERSION_CHECK(6, 0, 0);
    // Turns one input into the outcome for the Qt version in use: before Qt 6 the document is read
    // and no message expected, from Qt 6 on it is refused with a parse error and left empty.
    auto lenient = [&](const char *row, const QString &text, const QString &root) {
        QTest::newRow(row) << text << (lenientDom ? QString() : parseError) << (lenientDom ? root : QString());
    };
    lenient("undeclared entity", QStringLiteral("<gui name=\"entity\"><Menu><text>a&nbsp;b</text></Menu></gui>"),
            QStringLiteral("entity"));
    // Not one of the lenient rows: this document is expected to be read under either Qt version.
    QTest::newRow("undeclared namespace prefix") << "<gui name=\"prefix\"><x:Menu name=\"m\"/></gui>" << ""
                                                 << "prefix";
    // Where the document is read, the later of the two values is the one that remains.
    lenient("attribute given twice", QStringLiteral("<gui name=\"first\" name=\"twice\"><MenuBar/></gui>"),
            QStringLiteral("twice"));
    lenient("XML 1.1 declaration", QStringLiteral("<?xml version=\"1.1\"?><gui name=\"v11\"/>"), QStringLiteral("v11"));
    lenient("control character in a text", QStringLiteral("<gui name=\"control\"><text>a\x01b</text></gui>"),
            QStringLiteral("control"));
    // ... but never a document the DOM parser would nest deeply enough to overflow the stack.
    const QString deepMessage =
        QStringLiteral("^Error parsing XML document: \"elements nested deeper than 1000 levels\" at line \\d+ column \\d+$");
    // The doubled attribute comes ahead of the nesting, so a check that gave up at the first
    // irregularity would not see the depth. The message must name the depth and not the attribute.
    QTest::newRow("deep nesting behind an attribute given twice")
        << nestedDocument(100000).replace(QLatin1String("<gui name=\"deep\">"),
                                          QLatin1String("<gui name=\"deep\" name=\"again\">"))
        << deepMessage << "";
    // The apostrophes in the comment, the instruction and the section must not be taken for the
    // start of a quoted value, and the "/>" inside the menu's name must not be taken for the end
    // of an empty element. Either mistake would spoil the count of levels.
    QString tricky = QStringLiteral("<gui name=\"a\" name=\"b\"><!-- don't --><?pi don't ?><![CDATA[ don't ]]>");
    for (int i = 0; i < 100000; ++i)
        tricky += QLatin1String("<Menu name=\"/>\">");
    for (int i = 0; i < 100000; ++i)
        tricky += QLatin1String("</Menu>");
    tricky += QLatin1String("</gui>");
    QTest::newRow("deep nesting with quotes, comments and sections") << tricky << deepMessage << "";
    // The text itself holds no nested opening tags; they appear only when the entity is expanded,
    // so counting the tags as written would not find the depth. The row asks for a parse error
    // without fixing its wording.
    QString entities = QStringLiteral("<!DOCTYPE gui [<!ENTITY open \"<Menu>\">]><gui name=\"entities\">");
    for (int i = 0; i < 100000; ++i)
        entities += QLatin1String("&open;");
    for (int i = 0; i < 100000; ++i)
        entities += QLatin1String("</Menu>");
    entities += QLatin1String("</gui>");
    QTest::newRow("entities expanding into deep nesting") << entities << parseError << "";
}

void TestTesselClient::malformedInput()
{
    QFETCH(QString, text);
    QFETCH(QString, critical);
    QFETCH(QString, rootName);

    TesselClient client;
    // Gives the client a document to lose, so that an empty result below shows the earlier one was
    // replaced and not kept.
    client.setXML(QStringLiteral("<gui name=\"earlier\"><MenuBar/></gui>"), false);
    LogRecorder log;
    if (!critical.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(critical));
    client.setXML(text, false);
    // Exactly one critical message for a refused document: ignoreMessage alone would not notice a
    // second one.
    QCOMPARE(log.count(QtCriticalMsg), critical.isEmpty() ? 0 : 1);
    const QDomElement root = client.domDocument().documentElement();
    // An empty rootName stands for an empty document. The next comparison holds for that case too,
    // because a null element returns an empty attribute.
    QCOMPARE(root.isNull(), rootName.isEmpty());
    QCOMPARE(root.attribute(QStringLiteral("name")), rootName);
}

void TestTesselClient::unparsableWithMergePrunesStandards()
{
    TesselClient client;
    addActions(client, {"b"});
    client.setXML(stdDoc("<Menu name=\"m1\"><Action name=\"a\"/></Menu><Menu name=\"m2\"><Action name=\"b\"/></Menu>"),
                  false);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Error parsing XML document:"));
    // With the merge flag set, input that cannot be parsed acts as an application document with no
    // content: the earlier document is still pruned. "m1" goes because the client lacks "a", and
    // the root keeps its own name since there is no other to take.
    client.setXML(QStringLiteral("<gui><oops></gui>"), true);
    QCOMPARE(canonical(client.domDocument()),
             canonicalText(stdDoc("<Menu name=\"m2\"><Action name=\"b\"/></Menu>")));
}

void TestTesselClient::documentChangeEmptiesBuildDocument()
{
    TesselClient client;
    QDomDocument build;
    build.setContent(QStringLiteral("<gui name=\"build\"/>"));

    // The build document belongs to the document it was set for. Changing the main document has to
    // empty it, through setXML and through setDOMDocument alike.
    client.setTesselBuildDocument(build);
    QCOMPARE(client.tesselBuildDocument().documentElement().attribute("name"), QStringLiteral("build"));
    client.setXML(QStringLiteral("<gui name=\"a\"/>"), false);
    QVERIFY(client.tesselBuildDocument().documentElement().isNull());

    // Set again because setXML has just emptied it; without this the last check would hold
    // whatever setDOMDocument did.
    client.setTesselBuildDocument(build);
    client.setDOMDocument(QDomDocument(), true);
    QVERIFY(client.tesselBuildDocument().documentElement().isNull());
}

void TestTesselClient::missingFileEmptiesDocument_data()
{
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QString>("expected"); // empty for an empty document

    QTest::newRow("without merging the document becomes empty") << false << "";
    QTest::newRow("with merging the earlier document keeps what the client provides")
        << true << "<gui name=\"earlier\"><MenuBar><Menu name=\"kept\"><Action name=\"mine\"/></Menu></MenuBar></gui>";
}

void TestTesselClient::missingFileEmptiesDocument()
{
    QFETCH(bool, merge);
    QFETCH(QString, expected);

    TesselClient client;
    addActions(client, {"mine"});
    // One menu the client can fill and one it cannot, so that with merging the result shows
    // pruning, while without merging nothing is left.
    client.setXML(QStringLiteral("<gui name=\"earlier\"><MenuBar><Menu name=\"kept\"><Action name=\"mine\"/></Menu>"
                                 "<Menu name=\"gone\"><Action name=\"other\"/></Menu></MenuBar></gui>"),
                  false);
    QTest::ignoreMessage(QtWarningMsg, "cannot find .rc file \"nowhere.rc\" for component \"tsttesselclient\"");
    client.setXMLFile(QStringLiteral("nowhere.rc"), merge, true);
    // The name is stored even though no file was found under it.
    QCOMPARE(client.xmlFile(), QStringLiteral("nowhere.rc"));
    if (expected.isEmpty())
        QVERIFY(client.domDocument().documentElement().isNull());
    else
        QCOMPARE(canonical(client.domDocument()), canonicalText(expected));
}

void TestTesselClient::replaceXMLFile_data()
{
    QTest::addColumn<bool>("absolute");

    QTest::newRow("absolute file name") << true;
    QTest::newRow("relative file name is warned about and still read") << false;
}

void TestTesselClient::replaceXMLFile()
{
    QFETCH(bool, absolute);

    // The local copy under a name of the application's own wins over the installed file of the same version.
    const QString installed = m_user + QLatin1String("/tessel5/tsttesselclient/replaced.rc");
    // A name and folder unlike those of the installed file, so the test can tell that the path
    // passed in was used and not one derived from the component.
    const QString local = m_scratch.path() + QLatin1String("/own/replaced-local.rc");
    QVERIFY(writeFile(installed, "<gui name=\"installed\" version=\"2\"/>"));
    QVERIFY(writeFile(local, "<gui name=\"local\" version=\"2\"/>"));

    TesselClient client;
    // The relative name still finds the installed file, because that file lies in the component's
    // folder under the user's data directory.
    const QString file = absolute ? installed : QStringLiteral("replaced.rc");
    LogRecorder log;
    if (!absolute)
        QTest::ignoreMessage(QtWarningMsg, "xml file \"replaced.rc\" is not an absolute path");
    client.replaceXMLFile(file, local, false);
    // Exactly one warning for the relative name and none for the absolute one.
    QCOMPARE(log.count(QtWarningMsg), absolute ? 0 : 1);
    QCOMPARE(client.localXMLFile(), local);
    QCOMPARE(client.xmlFile(), file);
    QCOMPARE(client.domDocument().documentElement().attribute("name"), QStringLiteral("local"));

    // Taken away so that the second row and later tests start without these files.
    QFile::remove(installed);
    QFile::remove(local);
}

// The local file and the installed one compete by version: the higher one is used, and the local
// one on a tie. With 3 against 2 the installed file wins, with 2 against 2 the local one.
void TestTesselClient::candidateListAndLocalFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("installedVersion"); // of the copy under the user's data directory
    QTest::addColumn<QString>("localFile");         // "" for none; "LOCAL" is a file in a scratch directory
    QTest::addColumn<QString>("localVersion");      // "" when the local file does not exist
    QTest::addColumn<QString>("expectedRoot");

    QTest::newRow("no local file") << "app.rc" << "2" << "" << "" << "installed";
    QTest::newRow("local file first wins a tie") << "app.rc" << "2" << "LOCAL" << "2" << "local";
    QTest::newRow("newer installed copy beats the local file") << "app.rc" << "3" << "LOCAL" << "2" << "installed";
    // An empty version means the local file is named but not written, so the client has to fall
    // back on the installed one.
    QTest::newRow("missing absolute local file is left out") << "app.rc" << "1" << "LOCAL" << "" << "installed";
    // The local version 9 would beat 1 by the version rule, so the expected root shows that the
    // local file is not even considered for this name.
    QTest::newRow("standards file takes no local copy") << "ui_standards.rc" << "1" << "LOCAL" << "9" << "installed";
    QTest::newRow("relative local file is looked up") << "app.rc" << "1" << "other.rc" << "1" << "local";
}

void TestTesselClient::candidateListAndLocalFile()
{
    QFETCH(QString, file);
    QFETCH(QString, installedVersion);
    QFETCH(QString, localFile);
    QFETCH(QString, localVersion);
    QFETCH(QString, expectedRoot);

    const QString dir = m_user + QLatin1String("/tessel5/tsttesselclient/");
    QVERIFY(writeFile(dir + file, QStringLiteral("<gui name=\"installed\" version=\"%1\"/>").arg(installedVersion).toUtf8()));

    QString local = localFile;
    if (local == QLatin1String("LOCAL")) {
        // Named after the row, so that a file left by one row cannot be picked up by another.
        local = m_scratch.path() + QLatin1String("/local/") + QLatin1String(QTest::currentDataTag()) + ".rc";
    }
    // A relative local file is written to the component's folder, where the client is expected to
    // look for it.
    const QString localPath = QDir::isRelativePath(local) ? dir + local : local;
    if (!local.isEmpty() && !localVersion.isEmpty())
        QVERIFY(writeFile(localPath, QStringLiteral("<gui name=\"local\" version=\"%1\"/>").arg(localVersion).toUtf8()));

    TesselClient client;
    // Has to come before setXMLFile, which with its last argument true loads the document at once
    // and needs to know the local file by then.
    client.setLocalXMLFile(local);
    client.setXMLFile(file, false, true);
    QCOMPARE(client.domDocument().documentElement().attribute("name"), expectedRoot);

    QFile::remove(dir + file);
    QFile::remove(localPath);
}

void TestTesselClient::setXMLFileWithoutApplying()
{
    TesselClient client;
    client.setXML(QStringLiteral("<gui name=\"kept\"/>"), false);
    // With the last argument false only the name is stored: the file need not exist, no warning
    // comes and the document stays.
    client.setXMLFile(QStringLiteral("later.rc"), false, false);
    QCOMPARE(client.xmlFile(), QStringLiteral("later.rc"));
    QCOMPARE(client.domDocument().documentElement().attribute("name"), QStringLiteral("kept"));

    // A null name keeps the stored one; an empty one replaces it.
    client.setXMLFile(QString(), false, false);
    QCOMPARE(client.xmlFile(), QStringLiteral("later.rc"));
    // The conversion gives a string that is empty but not null, which is the difference the two
    // calls test.
    client.setXMLFile(QLatin1String(""), false, false);
    QVERIFY(client.xmlFile().isEmpty());
}

void TestTesselClient::localXMLFile_data()
{
    QTest::addColumn<QString>("xmlFile");
    QTest::addColumn<QString>("localFile");
    QTest::addColumn<QString>("expected");

    QTest::newRow("relative file name") << "app.rc" << "" << "USER/tessel5/tsttesselclient/app.rc";
    // An installed file is never written: its changes go to a local copy of the same name.
    QTest::newRow("absolute file name") << "/opt/app.rc" << "" << "USER/tessel5/tsttesselclient/app.rc";
    QTest::newRow("no file name") << "" << "" << "";
    // A local file set by the application is returned as given, ahead of any path made from the
    // component and file name.
    QTest::newRow("local file set") << "app.rc" << "/home/me/mine.rc" << "/home/me/mine.rc";
}

void TestTesselClient::localXMLFile()
{
    QFETCH(QString, xmlFile);
    QFETCH(QString, localFile);
    QFETCH(QString, expected);

    TesselClient client;
    // Nothing is loaded, so the paths in the rows need not exist. Only the way the local path is
    // derived is tested.
    client.setXMLFile(xmlFile, false, false);
    client.setLocalXMLFile(localFile);
    QCOMPARE(client.localXMLFile(), QString(expected).replace(QLatin1String("USER"), m_user));
}

void TestTesselClient::reloadXMLReplaces()
{
    const QString path = m_user + QLatin1String("/tessel5/tsttesselclient/reload.rc");
    QVERIFY(writeFile(path, "<gui name=\"first\"><MenuBar><Menu name=\"a\"><Action name=\"x\"/></Menu></MenuBar></gui>"));
    TesselClient client;
    addActions(client, {"x"});
    client.setXMLFile(QStringLiteral("reload.rc"), false, true);
    // The client provides "x", so a reload that merged would have kept the menu of the first
    // version. The toolbar, which has no actions, stays because without merging nothing is pruned.
    QVERIFY(writeFile(path, "<gui name=\"second\"><ToolBar name=\"t\"/></gui>"));
    client.reloadXML();
    QCOMPARE(canonical(client.domDocument()), canonicalText("<gui name=\"second\"><ToolBar name=\"t\"/></gui>"));
    QFile::remove(path);
}

void TestTesselClient::childClients()
{
    TesselClient parent;
    TesselClient other;
    TesselClient first(&parent);
    TesselClient second;
    parent.insertChildClient(&second);
    // A parent given to the constructor has the same effect as insertChildClient, and the children
    // are listed in the order they were inserted.
    QCOMPARE(parent.childClients(), QList<TesselClient *>({&first, &second}));
    QCOMPARE(second.parentClient(), &parent);

    // Inserting into another parent takes the child out of the earlier one.
    other.insertChildClient(&first);
    QCOMPARE(parent.childClients(), QList<TesselClient *>({&second}));
    QCOMPARE(other.childClients(), QList<TesselClient *>({&first}));
    QCOMPARE(first.parentClient(), &other);

    parent.removeChildClient(&second);
    QVERIFY(parent.childClients().isEmpty());
    QCOMPARE(second.parentClient(), nullptr);
}

void TestTesselClient::childLoopsAreRefused_data()
{
    // The number is the index into the array of clients in the test. Each row tries to insert the
    // top client somewhere into its own tree.
    QTest::addColumn<int>("insertedInto"); // 0: the client itself, 1: its child, 2: its grandchild
    QTest::newRow("client as its own child") << 0;
    QTest::newRow("parent as child of its child") << 1;
    QTest::newRow("grandparent as child of its grandchild") << 2;
}

void TestTesselClient::childLoopsAreRefused()
{
    QFETCH(int, insertedInto);
    QMainWindow window;
    TesselBuilder builder(&window);
    TesselFactory factory(&builder);
    TesselClient top;
    TesselClient child(&top);
    TesselClient grandChild(&child);
    addActions(top, {"top_action"});
    top.setXML(QStringLiteral("<gui name=\"top\"><MenuBar><Menu name=\"file\"><Action name=\"top_action\"/></Menu></MenuBar></gui>"));
    TesselClient *const levels[] = {&top, &child, &grandChild};

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing to insert client .* one of its parents")));
    levels[insertedInto]->insertChildClient(&top);
    // A refused insertion changes nothing: the top client still has no parent, and the links below
    // it stay as they were.
    QCOMPARE(top.parentClient(), nullptr);
    QCOMPARE(levels[insertedInto]->childClients().contains(&top), false);
    QCOMPARE(child.childClients(), QList<TesselClient *>{&grandChild});

    // The tree stays a tree: the factory adds and removes it and comes back.
    factory.addClient(&top);
    // Parents come before their children. With a loop in the tree this walk down the children
    // would not end.
    QCOMPARE(factory.clients(), (QList<TesselClient *>{&top, &child, &grandChild}));
    // Takes the clients out before they are destroyed, since a client deleted while still attached
    // to a factory logs a warning.
    factory.removeClient(&top);
    QVERIFY(factory.clients().isEmpty());
}

void TestTesselClient::destroyingClients()
{
    auto *parent = new TesselClient;
    auto *child = new TesselClient(parent);
    auto *grandChild = new TesselClient(child);
    auto *sibling = new TesselClient(parent);

    // A child removes itself from its parent's list when it is deleted, so the list holds no
    // dangling pointer.
    delete sibling;
    QCOMPARE(parent->childClients(), QList<TesselClient *>({child}));

    // Deleting a parent only cuts the link to its children and does not delete them. The child
    // keeps its own subtree, and each client has to be deleted by its owner.
    delete parent;
    QCOMPARE(child->parentClient(), nullptr);
    QCOMPARE(child->childClients(), QList<TesselClient *>({grandChild}));
    QCOMPARE(grandChild->parentClient(), child);
    delete child;
    QCOMPARE(grandChild->parentClient(), nullptr);
    delete grandChild;
}

void TestTesselClient::actionLookup()
{
    TesselClient parent;
    TesselClient child1(&parent);
    TesselClient child2(&parent);
    TesselClient grandChild(&child1);
    QAction *own = parent.actionCollection()->addAction(QStringLiteral("shared"));
    child1.actionCollection()->addAction(QStringLiteral("shared"));
    QAction *first = child1.actionCollection()->addAction(QStringLiteral("in_children"));
    child2.actionCollection()->addAction(QStringLiteral("in_children"));
    QAction *second = child2.actionCollection()->addAction(QStringLiteral("only_second"));
    grandChild.actionCollection()->addAction(QStringLiteral("too_deep"));

    QCOMPARE(parent.action("shared"), own);
    // The client's own collection is asked first, then its direct children in the order inserted.
    // "in_children" is in both of them, and the first one's action is returned.
    QCOMPARE(parent.action("in_children"), first);
    QCOMPARE(parent.action("only_second"), second);
    // The search stops at the direct children, so an action of a grandchild is not found.
    QCOMPARE(parent.action("too_deep"), nullptr);
    QCOMPARE(parent.action("missing"), nullptr);

    // The element form asks the client's own collection only.
    QDomDocument doc;
    doc.setContent(QStringLiteral("<gui><Action name=\"in_children\"/><Action name=\"shared\"/></gui>"));
    // The same name gave an action of the first child when looked up as a string above; as an
    // element it gives none.
    QCOMPARE(parent.action(doc.documentElement().firstChildElement()), nullptr);
    QCOMPARE(parent.action(doc.documentElement().lastChildElement()), own);
}

void TestTesselClient::actionCollectionAndComponent()
{
    QWidget widget;
    TesselBuilder builder(&widget);
    TesselClient client;
    // Without a name set, the component takes the application name given in initTestCase.
    QCOMPARE(client.componentName(), QStringLiteral("tsttesselclient"));
    OvActionCollection *collection = client.actionCollection();
    // Later calls return the same collection, so pointers to it and to its actions stay valid
    // across calls.
    QCOMPARE(client.actionCollection(), collection);
    QCOMPARE(collection->objectName(), QStringLiteral("TesselClient-OvActionCollection"));
    QCOMPARE(collection->parentGUIClient(), &client);

    client.setComponentName(QStringLiteral("comp"), QStringLiteral("Component"));
    QCOMPARE(client.componentName(), QStringLiteral("comp"));
    // The collection already existed when the component was renamed, so this shows that the new
    // name is passed on to it.
    QCOMPARE(collection->componentName(), QStringLiteral("comp"));
    QCOMPARE(collection->componentDisplayName(), QStringLiteral("Component"));
    QCOMPARE(builder.builderClient(), nullptr);

    client.setClientBuilder(&builder);
    QCOMPARE(client.clientBuilder(), &builder);
    // The builder learns of its client from setComponentName once it has been set. The rename
    // further up came before that and left the builder without a client.
    client.setComponentName(QStringLiteral("comp2"), QStringLiteral("Component 2"));
    QCOMPARE(builder.builderClient(), &client);

    // Without a factory, action lists go nowhere.
    client.plugActionList(QStringLiteral("list"), {collection->addAction(QStringLiteral("a"))});
    client.unplugActionList(QStringLiteral("list"));
}

// The flags start as 001. Applying "busy" turns them into 110. The revert row starts from the
// opposite, 110, and has to come back to 001.
void TestTesselClient::stateChanged_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("revert");
    QTest::addColumn<QString>("expected"); // enabled flags of on1, on2, off1 after the change, from all enabled
                                           // except on1 and on2

    QTest::newRow("apply enables and disables") << "busy" << false << "110";
    QTest::newRow("revert does the opposite") << "busy" << true << "001";
    QTest::newRow("undefined state changes nothing") << "idle" << false << "001";
}

void TestTesselClient::stateChanged()
{
    QFETCH(QString, state);
    QFETCH(bool, revert);
    QFETCH(QString, expected);

    TesselClient client;
    const QStringList names{"on1", "on2", "off1"};
    QList<QAction *> actions;
    for (const QString &name : names)
        actions << client.actionCollection()->addAction(name);
    actions[0]->setEnabled(false);
    actions[1]->setEnabled(false);

    client.addStateActionEnabled(QStringLiteral("busy"), QStringLiteral("on1"));
    // No action has this name. It stays in the list as given and is passed over when the state
    // changes.
    client.addStateActionEnabled(QStringLiteral("busy"), QStringLiteral("unknown"));
    client.addStateActionEnabled(QStringLiteral("busy"), QStringLiteral("on2"));
    client.addStateActionDisabled(QStringLiteral("busy"), QStringLiteral("off1"));
    // Given twice on purpose: the lists keep repeats and the order of the calls.
    client.addStateActionDisabled(QStringLiteral("busy"), QStringLiteral("off1"));
    const TesselClient::StateActionLists lists = client.getActionsToChangeForState(QStringLiteral("busy"));
    QCOMPARE(lists.toEnable, QStringList({"on1", "unknown", "on2"}));
    QCOMPARE(lists.toDisable, QStringList({"off1", "off1"}));

    // Flips the starting flags to 110 so that the revert has something to undo. From 001 the row
    // would pass even if the revert did nothing.
    if (revert) {
        for (QAction *action : qAsConst(actions))
            action->setEnabled(!action->isEnabled());
    }
    client.stateChanged(state, revert ? TesselClient::StateRevert : TesselClient::StateApply);
    QString flags;
    for (QAction *action : qAsConst(actions))
        flags += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(flags, expected);
    // Asking for a state that was never defined gives empty lists and no failure.
    QVERIFY(client.getActionsToChangeForState(QStringLiteral("idle")).toEnable.isEmpty());
}

void TestTesselClient::plugNotifications()
{
    QWidget widget;
    TesselClient parent;
    TesselClient child(&parent);
    TesselClient grandChild(&child);
    parent.beginXMLPlug(&widget);
    parent.endXMLPlug();
    // The calls are made on the parent only, yet the widget is associated with the collections of
    // the whole tree, each of them holding it once.
    for (TesselClient *client : {&parent, &child, &grandChild})
        QCOMPARE(client->actionCollection()->associatedWidgets(), QList<QWidget *>({&widget}));
    // The unplug has to reach the same clients as the plug, or a grandchild would keep its
    // association with the widget.
    parent.prepareXMLUnplug(&widget);
    for (TesselClient *client : {&parent, &child, &grandChild})
        QVERIFY(client->actionCollection()->associatedWidgets().isEmpty());
}

void TestTesselClient::destroyedWhilePlugged()
{
    QMainWindow window;
    TesselBuilder builder(&window);
    TesselFactory factory(&builder);
    auto *client = new TesselClient;
    auto *child = new TesselClient(client);
    factory.addClient(client);
    // Both clients are given the factory explicitly, so that each deletion below is one of a
    // client that still has a factory.
    client->setFactory(&factory);
    child->setFactory(&factory);

    // The message begins with the client's address, which differs from run to run, hence a pattern
    // instead of a fixed text.
    const QRegularExpression warning(QStringLiteral(
        "^0x[0-9a-f]+ deleted without having been removed from the factory first\\. This will leak standalone "
        "popupmenus and could lead to crashes\\.$"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    delete client;
    // Only the pointer's value is compared here; the deleted client is not accessed. The child
    // must be gone from the factory as well, although it still exists.
    QVERIFY(!factory.clients().contains(client));
    QVERIFY(!factory.clients().contains(child));
    QCOMPARE(child->parentClient(), nullptr);

    // The child was taken off the factory's list but its own link to the factory remains, so its
    // deletion warns a second time.
    QTest::ignoreMessage(QtWarningMsg, warning);
    delete child;
}

void TestTesselClient::destroyedAfterFactory()
{
    auto *client = new TesselClient;
    {
        // The inner scope ends the factory's life before the client's, the reverse of the test
        // above.
        TesselFactory factory(nullptr);
        client->setFactory(&factory);
        QCOMPARE(client->factory(), &factory);
    }
    // The factory's end clears the client's pointer to it. Otherwise the client's destructor would
    // reach for an object that is gone.
    QCOMPARE(client->factory(), nullptr);
    LogRecorder log;
    delete client;
    // Without a factory there is nothing to be removed from, so the deletion is silent.
    QCOMPARE(log.count(QtWarningMsg), 0);
}

TESSEL_TEST_MAIN(TestTesselClient)

#include "tst_tesselclient.moc"
