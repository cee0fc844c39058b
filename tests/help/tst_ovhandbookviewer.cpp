/*
 * Checks how "help:" URLs become handbook pages and how the viewer window shows them.
 * handbookPage() is tested on its own for the lookup: the data directory comes before the built-in
 * resources, and a language folder before the plain one. The other tests go through the help menu
 * or QDesktopServices, whose handler init() installs, and then look for the window with viewer().
 * Handler, locale and windows are shared by the process, so init() and cleanup() set them back
 * around each test.
 */
#include "tesseltest.h"
#include "urlcatcher.h"

#include "ovhandbookviewer_p.h"

#include <OvHelpMenu>
#include <OvMessageBox>

#include <QDesktopServices>
#include <QLocale>
#include <QTextBrowser>

using namespace OrvanPrivate;

class HandbookViewerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void handbookPage_data();
    void handbookPage();
    void dataDirectoryFirst();
    void languageFolder();
    void handbookEntryShowsViewer();
    void pagesInTheirEncoding_data();
    void pagesInTheirEncoding();
    void applicationHandlerWins();
    void noHandbook();

private:
    static OvHandbookViewer *viewer();
};

void HandbookViewerTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("handbooktest"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void HandbookViewerTest::init()
{
    // Needed before each test and not just once, because applicationHandlerWins() replaces this
    // handler and then removes the one it set.
    OvHandbookViewer::installUrlHandler();
}

void HandbookViewerTest::cleanup()
{
    // viewer() returns one window at a time, and a deleted widget leaves the list of top-level
    // widgets, so the loop ends when none is left.
    while (OvHandbookViewer *window = viewer())
        delete window;
    // languageFolder() changes the default locale for the whole process. It is reset here because
    // a failed check there would skip a reset at its end.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TesselTest::cleanTestLocations();
}

OvHandbookViewer *HandbookViewerTest::viewer()
{
    // The tests hold no pointer to the window, since the URL handler creates it. It is picked out
    // by type, and null means that no viewer exists.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *viewer = qobject_cast<OvHandbookViewer *>(window))
            return viewer;
    }
    return nullptr;
}

void HandbookViewerTest::handbookPage_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("page");
    QTest::newRow("start page") << "help:/" << "qrc:/handbooktest/help/index.html";
    QTest::newRow("no slash") << "help:" << "qrc:/handbooktest/help/index.html";
    QTest::newRow("component") << "help:/handbooktest" << "qrc:/handbooktest/help/index.html";
    QTest::newRow("component and page") << "help:/handbooktest/page2.html" << "qrc:/handbooktest/help/page2.html";
    // The first part may be a page instead of a component: "page2.html" is looked up in the
    // application's own handbook.
    QTest::newRow("page") << "help:/page2.html" << "qrc:/handbooktest/help/page2.html";
    QTest::newRow("missing page") << "help:/missing.html" << QString();
    // Taken literally, the path climbs from /handbooktest/help to /tessel5/ui_standards.rc,
    // outside the handbook, so the result must be an empty URL.
    QTest::newRow("outside the handbook") << "help:/../../tessel5/ui_standards.rc" << QString();
    // Would lead to an existing page once cleaned up, yet it is refused as well: dot segments are
    // not resolved.
    QTest::newRow("dot segment") << "help:/./index.html" << QString();
}

void HandbookViewerTest::handbookPage()
{
    QFETCH(QString, url);
    QFETCH(QString, page);
    // QUrl would clean "..": the raw path is what a link could hand over.
    const QUrl help(url, QUrl::TolerantMode);
    QCOMPARE(OvHandbookViewer::handbookPage(help).toString(), page);
}

void HandbookViewerTest::dataDirectoryFirst()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/help/index.html");
    // The resources hold a start page too, so getting the local file back shows which place is
    // searched first.
    QVERIFY(TesselTest::writeFile(path, "<html><body>Installed</body></html>"));
    QCOMPARE(OvHandbookViewer::handbookPage(QUrl(QStringLiteral("help:/"))), QUrl::fromLocalFile(path));
}

void HandbookViewerTest::languageFolder()
{
    // "de_DE" has to find the folder "de", so the language alone is enough for a match.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(OvHandbookViewer::handbookPage(QUrl(QStringLiteral("help:/"))).toString(),
             QStringLiteral("qrc:/handbooktest/help/de/index.html"));
    // A page the language folder lacks comes from the plain folder.
    QCOMPARE(OvHandbookViewer::handbookPage(QUrl(QStringLiteral("help:/page2.html"))).toString(),
             QStringLiteral("qrc:/handbooktest/help/page2.html"));
}

// Nothing else handles "help:": the handbook entry opens the viewer on the start page.
void HandbookViewerTest::handbookEntryShowsViewer()
{
    QWidget parent;
    OvHelpMenu help(&parent, QString(), true);
    help.action(OvHelpMenu::ContentsEntry)->trigger();
    OvHandbookViewer *window = viewer();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->source().toString(), QStringLiteral("qrc:/handbooktest/help/index.html"));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Start page")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Handbook"));

    // Links inside the handbook stay in the viewer; a second request reuses the window.
    window->browser()->setSource(QUrl(QStringLiteral("page2.html")));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Second page")));
    // The viewer is on page2.html at this point, so the same window must both be found again and
    // be taken back to the start page.
    QDesktopServices::openUrl(QUrl(QStringLiteral("help:/")));
    QCOMPARE(viewer(), window);
    QCOMPARE(window->source().toString(), QStringLiteral("qrc:/handbooktest/help/index.html"));
}

void HandbookViewerTest::pagesInTheirEncoding_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    // The ellipsis and the umlauts take several bytes each in UTF-8 and would turn into other
    // characters if read as Latin-1. The second row is the reverse case, where the charset named
    // in the page must be followed.
    QTest::newRow("UTF-8 without a declared charset") << "utf8.html" << QStringLiteral("Report Bug\u2026 Gr\u00f6\u00dfe");
    QTest::newRow("declared Latin-1") << "latin1.html" << QStringLiteral("Caf\u00e9 Gr\u00f6\u00dfe");
}

void HandbookViewerTest::pagesInTheirEncoding()
{
    QFETCH(QString, page);
    QFETCH(QString, text);
    QWidget parent;
    OvHelpMenu help(&parent, QString(), true);
    help.action(OvHelpMenu::ContentsEntry)->trigger();
    OvHandbookViewer *window = viewer();
    QVERIFY(window);
    // A page reached from the start page, as a link takes the user there.
    window->browser()->setSource(QUrl(page));
    // Line breaks and runs of blanks become single spaces, so the layout of the page cannot break
    // the search.
    const QString shown = window->browser()->toPlainText().simplified();
    QVERIFY2(shown.contains(text), qPrintable(shown));
}

void HandbookViewerTest::applicationHandlerWins()
{
    UrlCatcher catcher;
    // Qt keeps one handler per scheme, so this replaces the one from init(). The menu built
    // afterwards must leave it in place.
    QDesktopServices::setUrlHandler(QStringLiteral("help"), &catcher, "handle");
    QWidget parent;
    OvHelpMenu help(&parent, QString(), true);
    help.appHelpActivated();
    // Removed before the checks, because the catcher is a local object and must not stay
    // registered once the test returns.
    QDesktopServices::unsetUrlHandler(QStringLiteral("help"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("help:/"))});
    QVERIFY(!viewer());
}

void HandbookViewerTest::noHandbook()
{
    TesselTest::MessageBoxAnswerer answerer;
    QDesktopServices::openUrl(QUrl(QStringLiteral("help:/missing.html")));
    // The lookup has to fail before a window is made: the user gets one message and no empty
    // viewer.
    QVERIFY(!viewer());
    QCOMPARE(answerer.requests.size(), 1);
    QCOMPARE(answerer.requests.first().text, QStringLiteral("The handbook of %1 could not be found.")
                                                 .arg(QGuiApplication::applicationDisplayName()));
}

TESSEL_TEST_MAIN(HandbookViewerTest)
#include "tst_ovhandbookviewer.moc"
