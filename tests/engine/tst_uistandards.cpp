/*
 * Pins down, item by item, the menus, main toolbar and version of the standards resource file.
 * initTestCase() parses the file once into m_doc, and the structural tests read that shared
 * document without changing it, so they do not depend on each other's order. They flatten the
 * children of a container into a string list with describeChildren() and compare it with an
 * expected list in the same notation, cut up by split(). The resource and client tests go to the
 * resources or to TesselClient instead of m_doc. An intended change to the standards file has to
 * be repeated in the expected values here.
 */
#include "tesseltest.h"

#include "tesselclient.h"
#include "uidocument_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QImage>
#include <QTest>

namespace
{

// One line per child element of a container: "Action name", "MergeLocal name", "Separator",
// "Merge name", "Menu name", "text" (with its message). Written the same way as the expected lists.
QStringList describeChildren(const QDomElement &container)
{
    QStringList items;
    // Items keep document order, which is what the tests compare. Nested containers are not
    // entered: a Menu gives one item whatever it holds.
    for (QDomElement e = container.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        // An action appears by its bare name, a separator as |, a MergeLocal as [M new_merge] or
        // as [M] when it has no name attribute, and a Merge in braces. The different forms keep an
        // action from matching a merge point of the same name.
        if (tag == QLatin1String("Action"))
            items << e.attribute(QStringLiteral("name"));
        else if (tag == QLatin1String("Separator"))
            items << QStringLiteral("|");
        else if (tag == QLatin1String("MergeLocal"))
            items << (e.hasAttribute(QStringLiteral("name")) ? QStringLiteral("[M %1]").arg(e.attribute("name"))
                                                              : QStringLiteral("[M]"));
        else if (tag == QLatin1String("Merge"))
            items << QStringLiteral("{Merge %1}").arg(e.attribute(QStringLiteral("name")));
        else if (tag == QLatin1String("Menu"))
            items << QStringLiteral("Menu %1").arg(e.attribute(QStringLiteral("name")));
        else if (tag == QLatin1String("text"))
            continue;
        else
            items << QStringLiteral("unexpected <%1>").arg(tag);
    }
    return items;
}

// Turns "file_new, [M new_merge], |" into three items. The expected lists are built from adjacent
// string literals that the compiler joins, so each piece except the last must end in a comma and a
// space; without them the items on both sides of the break fuse into one.
QStringList split(const char *list)
{
    QStringList items = QString::fromLatin1(list).split(QLatin1String(", "));
    for (QString &item : items)
        item = item.trimmed();
    return items;
}

} // namespace

class TestUiStandards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resourcesAreRegistered();
    void rootAndTopLevel();
    void menuBarOrder();
    void menuContents_data();
    void menuContents();
    void mainToolBar();
    void loadedThroughClient();

private:
    // Finds a menu by its name attribute among the direct children of the menu bar. Returns a null
    // element when there is none, which the caller has to check.
    QDomElement menu(const QString &name) const;
    // Filled by initTestCase() and read by the structural tests. QDomDocument copies share their
    // nodes, so changing an element obtained from it would change what later tests see.
    QDomDocument m_doc;
};

// Qt Test runs none of the test functions when this one fails, so they can rely on m_doc being
// parsed.
void TestUiStandards::initTestCase()
{
    QFile file(QStringLiteral(":/tessel5/ui_standards.rc"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    int line = 0;
    int column = 0;
    // The parser hands back the error text and its position through the pointers, and the failure
    // message joins them as "error at line:column".
    QVERIFY2(OrvanPrivate::parseUiDocument(m_doc, file.readAll(), false, &error, &line, &column),
             qPrintable(QStringLiteral("%1 at %2:%3").arg(error).arg(line).arg(column)));
}

void TestUiStandards::resourcesAreRegistered()
{
    QVERIFY(QFile(QStringLiteral(":/tessel5/ui_standards.rc")).exists());
    // The client must name the same resource path that the tests open directly; otherwise they
    // would check a different file from the one the library loads.
    QCOMPARE(TesselClient::standardsXmlFileLocation(), QStringLiteral(":/tessel5/ui_standards.rc"));

    QFile svg(QStringLiteral(":/tessel5/aboutorvan.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QDomDocument svgDoc;
    // Parsing the image as XML catches a truncated or malformed file, which an existence check
    // would let through.
    QVERIFY(svgDoc.setContent(&svg));
    QCOMPARE(svgDoc.documentElement().tagName(), QStringLiteral("svg"));

    const QImage frame(QStringLiteral(":/tessel5/thumb_frame.png"));
    // QImage does not report a load failure by itself; a missing or undecodable file leaves a null
    // image.
    QVERIFY(!frame.isNull());
    // The frame must be upright and at least 64 pixels wide: 64 by 65 passes, 64 by 64 does not.
    QVERIFY(frame.width() >= 64 && frame.height() > frame.width());
    QVERIFY(frame.hasAlphaChannel());
}

void TestUiStandards::rootAndTopLevel()
{
    const QDomElement root = m_doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("gui"));
    QCOMPARE(root.attribute(QStringLiteral("name")), QStringLiteral("standard_containers"));
    // The version is expected in two places, here as the parsed attribute and at the end of this
    // test as found in the raw text. Raising it in the standards file means changing both.
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("23"));
    QCOMPARE(root.attribute(QStringLiteral("translationDomain")), QStringLiteral("tessel5"));

    QStringList children;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName() + QLatin1Char(' ') + e.attribute(QStringLiteral("name"));
    // The tag and a space are joined even without a name, hence the trailing space in "MenuBar "
    // and "StatusBar ". Comparing the whole list also rejects extra or reordered top-level
    // elements.
    QCOMPARE(children, QStringList({"MenuBar ", "ToolBar mainToolBar", "StatusBar "}));
    // hasChildNodes() counts text and comment nodes too, so this asks for more than the absence of
    // child elements.
    QVERIFY(!root.firstChildElement(QStringLiteral("StatusBar")).hasChildNodes());

    QFile file(QStringLiteral(":/tessel5/ui_standards.rc"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // findVersionNumber() works on text rather than on a parsed document, so the file is read
    // again here instead of using m_doc.
    QCOMPARE(TesselClient::findVersionNumber(QString::fromUtf8(file.readAll())), QStringLiteral("23"));
}

void TestUiStandards::menuBarOrder()
{
    const QDomElement menuBar = m_doc.documentElement().firstChildElement(QStringLiteral("MenuBar"));
    // Order matters here because the named merge points sit directly before or between particular
    // menus. The unnamed [M] between go and bookmarks is part of the expected sequence as well. A
    // missing menu bar gives an empty list and fails.
    QCOMPARE(describeChildren(menuBar),
             split("[M first_menu], Menu file, Menu game, Menu edit, Menu move, [M before_view], Menu view, "
                   "[M before_go], Menu go, [M], Menu bookmarks, Menu tools, Menu settings, [M settings_merge], |, "
                   "Menu help"));
}

QDomElement TestUiStandards::menu(const QString &name) const
{
    const QDomElement menuBar = m_doc.documentElement().firstChildElement(QStringLiteral("MenuBar"));
    for (QDomElement e = menuBar.firstChildElement(QStringLiteral("Menu")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Menu"))) {
        if (e.attribute(QStringLiteral("name")) == name)
            return e;
    }
    return QDomElement();
}

// Each row gives the name twice, first as the row's label in the test output and then as the value
// that menu() searches for.
void TestUiStandards::menuContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("contents");

    QTest::newRow("file") << "file" << "&File" << ""
                          << split("file_new, [M new_merge], file_open, file_open_recent, [M open_merge], |, "
                                   "file_save, file_save_as, file_save_all, [M save_merge], file_revert, "
                                   "file_revert_all, [M revert_merge], |, file_print, file_print_preview, "
                                   "[M print_merge], file_mail, [M mail_merge], |, [M], |, file_close, "
                                   "file_close_all, [M close_merge], |, file_quit");
    QTest::newRow("game") << "game" << "&Game" << ""
                          << split("game_new, game_load, game_load_recent, game_restart, [M new_merge], |, "
                                   "game_save, game_save_as, [M save_merge], |, game_end, [M end_merge], |, "
                                   "game_pause, game_highscores, game_clear_highscores, game_statistics, "
                                   "game_clear_statistics, game_print, game_print_preview, [M misc_merge], |, "
                                   "[M], |, game_quit");
    QTest::newRow("edit") << "edit" << "&Edit" << ""
                          << split("edit_undo, edit_redo, [M edit_undo_merge], |, edit_cut, edit_copy, "
                                   "edit_paste, [M edit_paste_merge], edit_clear, |, edit_select_all, "
                                   "edit_deselect, [M edit_select_merge], |, edit_find, edit_find_next, "
                                   "edit_find_prev, edit_replace, [M edit_find_merge], |, [M]");
    // This is the one row with a translation context. For the others the expected context is
    // empty, which a title without the attribute also satisfies, since attribute() then returns an
    // empty string.
    QTest::newRow("move") << "move" << "&Move" << "@title:menu Game move"
                          << split("move_repeat, move_undo, move_redo, [M move_undo_merge], |, move_roll, "
                                   "move_end_turn, [M move_turn_merge], |, move_hint, move_demo, move_solve, "
                                   "[M move_solve_merge], |, [M]");
    QTest::newRow("view") << "view" << "&View" << ""
                          << split("view_actual_size, view_fit_to_page, view_fit_to_width, view_fit_to_height, "
                                   "|, [M view_zoom_merge], view_zoom_in, view_zoom_out, view_zoom, |, "
                                   "view_redisplay, [M view_redisplay_merge], |, [M], |, fullscreen, "
                                   "[M fullscreen_merge]");
    QTest::newRow("go") << "go" << "&Go" << ""
                        << split("go_up, go_back, go_forward, go_home, |, go_previous, go_next, go_goto_page, "
                                 "go_goto_line, go_goto, |, go_first, go_last, |, go_document_back, "
                                 "go_document_forward, |, [M]");
    QTest::newRow("bookmarks") << "bookmarks" << "&Bookmarks" << ""
                               << split("bookmark_add, bookmark_edit, |, [M]");
    QTest::newRow("tools") << "tools" << "&Tools" << "" << split("tools_spelling, [M]");
    // The two items in braces are Merge elements, which are a different tag from the MergeLocal
    // points written as [M ...]. Turning one into the other in the file fails this row.
    QTest::newRow("settings")
        << "settings" << "&Settings" << ""
        << split("[M], |, options_show_menubar, options_show_toolbar, {Merge StandardToolBarMenuHandler}, "
                 "{Merge OvMDIViewActions}, [M show_toolbar_merge], options_show_statusbar, [M show_merge], |, "
                 "options_save_options, options_choose_game_type, options_game_difficulty, [M save_merge], |, "
                 "switch_application_language, options_configure_keybinding, options_configure_toolbars, "
                 "options_configure_notifications, options_configure_carddecks, options_configure_highscores, "
                 "[M configure_merge], options_configure");
    QTest::newRow("help") << "help" << "&Help" << ""
                          << split("help_contents, help_whats_this, open_ovcommand_bar, "
                                   "[M help_whats_this_merge], |, [M], help_show_tip, |, help_report_bug, |, "
                                   "help_donate, |, [M about_merge], help_about_app, help_about_orvan");
}

void TestUiStandards::menuContents()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, context);
    QFETCH(QStringList, contents);

    const QDomElement element = menu(name);
    // Stops at a menu that was not found, so the failure names the real cause instead of an empty
    // title.
    QVERIFY(!element.isNull());
    // The title is the menu's first child.
    const QDomElement text = element.firstChildElement();
    // describeChildren() skips titles, so their position and content are settled here. The parser
    // has decoded the XML entities, which is why the expected title holds a plain ampersand.
    QCOMPARE(text.tagName(), QStringLiteral("text"));
    QCOMPARE(text.text(), title);
    QCOMPARE(text.attribute(QStringLiteral("context")), context);
    QCOMPARE(describeChildren(element), contents);
}

void TestUiStandards::mainToolBar()
{
    // Takes the first toolbar, which is enough because rootAndTopLevel() allows just one.
    const QDomElement toolBar = m_doc.documentElement().firstChildElement(QStringLiteral("ToolBar"));
    QCOMPARE(toolBar.attribute(QStringLiteral("name")), QStringLiteral("mainToolBar"));
    QCOMPARE(toolBar.firstChildElement().tagName(), QStringLiteral("text"));
    QCOMPARE(toolBar.firstChildElement().text(), QStringLiteral("Main Toolbar"));
    QCOMPARE(describeChildren(toolBar),
             split("file_new, file_open, file_save, file_print, file_print_preview, file_mail, |, edit_undo, "
                   "edit_redo, edit_cut, edit_copy, edit_paste, |, edit_find, view_zoom, |, go_previous, go_next, "
                   "go_home, |, [M], help"));
}

void TestUiStandards::loadedThroughClient()
{
    // Loading the standards file stamps every title with the library's domain, so the texts keep it
    // after an application's file has been merged in.
    TesselClient client;
    client.loadStandardsXmlFile();
    const QDomDocument doc = client.domDocument();
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("name")), QStringLiteral("standard_containers"));
    const QDomNodeList texts = doc.elementsByTagName(QStringLiteral("text"));
    // Ten menus and the main toolbar have one title each, which makes 11. A new titled container
    // raises this number. The fixed count also keeps the loop below from passing on an empty list.
    QCOMPARE(texts.count(), 11);
    for (int i = 0; i < texts.count(); ++i)
        QCOMPARE(texts.item(i).toElement().attribute(QStringLiteral("translationDomain")), QStringLiteral("tessel5"));
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not in a header.
TESSEL_TEST_MAIN(TestUiStandards)

#include "tst_uistandards.moc"
