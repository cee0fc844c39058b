/*
 * Checks which entries the help menu builds, what each one does when triggered, and how a main
 * window hands out its menu. The menu tests build an OvHelpMenu on a local parent widget from
 * metaData(), while the main window tests ask the window for its menu or help. init() sends help
 * and https URLs to one shared catcher before each test, so no browser or handbook starts.
 * cleanup() takes the handlers away again and deletes the refusals written by restrict(), so that
 * a refused entry does not stay refused in the next test.
 */
#include "tesseltest.h"
#include "urlcatcher.h"

#include <OvAboutApplicationDialog>
#include <OvAboutData>
#include <OvBugReport>
#include <OvConfigGroup>
#include <OvHelpMenu>
#include <OvMainWindow>
#include <OvSharedConfig>

#include "ovaboutorvandialog_p.h"
#include "ovswitchlanguagedialog_p.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QUrl>
#include <QWhatsThis>

// A main window that shows its own about dialog.
class CustomAboutWindow : public OvMainWindow
{
    Q_OBJECT
public:
    // mainWindowCustomHelpMenu() reads this to see that the slot ran exactly once.
    int aboutRequests = 0;

protected Q_SLOTS:
    // Opens nothing, so a dialog found under the window could only come from the library.
    void showAboutApplication() override { ++aboutRequests; }
};

// Qt Test calls the private slots in the order they are declared, with init() and cleanup() around
// each data row, not just around each function.
class HelpMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuStructure_data();
    void menuStructure();
    void actionIds();
    void entriesOpenUrls_data();
    void entriesOpenUrls();
    void whatsThisEntry();
    void entriesOpenDialogs_data();
    void entriesOpenDialogs();
    void closedDialogIsDeleted();
    void customAboutSignal();
    void menuRebuiltAfterDeletion();
    void mainWindowHelpMenu();
    void mainWindowCustomHelpMenu();
    void mainWindowAppHelp();

private:
    static void restrict(const QStringList &actions);
    static OvAboutData metaData(const QString &bugAddress);

    // QDesktopServices does not own its handlers, so the catcher has to live as long as it is
    // registered; as a member it outlives every init() and cleanup() pair.
    UrlCatcher m_catcher;
};

void HelpMenuTest::initTestCase()
{
    // The expected texts and the donate URL contain this name. The "Help Test" that metaData()
    // passes as its second argument shows up in none of them.
    QCoreApplication::setApplicationName(QStringLiteral("helpmenutest"));
}

void HelpMenuTest::init()
{
    // The URL tests compare the whole list, so a URL left from an earlier row would make them
    // fail.
    m_catcher.urls.clear();
    // Donate opens an https URL and the handbook a help one, so both schemes need a handler. The
    // slot is given by name and looked up at run time: a renamed slot would still compile.
    for (const char *scheme : {"help", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "handle");
}

void HelpMenuTest::cleanup()
{
    for (const char *scheme : {"help", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // Without this the refusals of one row would still be stored for the next. The last row of
    // menuStructure() refuses all seven entries, and actionIds() then expects to find all seven.
    OvSharedConfig::openConfig()->deleteGroup(QStringLiteral("Restrictions"));
    TesselTest::clearSharedConfigs();
}

// Writes false under "action/" plus the name, for example "action/help_donate", in the shared
// configuration. An empty list writes nothing and so refuses nothing. menuStructure() calls this
// before it builds the menu.
void HelpMenuTest::restrict(const QStringList &actions)
{
    OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Restrictions"));
    for (const QString &action : actions)
        group.writeEntry(QStringLiteral("action/") + action, false);
}

// Only the bug address varies, because the menu's contents depend on it: an empty one drops both
// the report and the donate entry, and one other than the framework's own drops just the donate
// entry.
OvAboutData HelpMenuTest::metaData(const QString &bugAddress)
{
    return OvAboutData(QStringLiteral("helpmenutest"), QStringLiteral("Help Test"), QStringLiteral("1.0"),
                       QStringLiteral("A test."), OvAboutLicense::Unknown, QString(), QString(), QString(),
                       bugAddress);
}

// Each row gives the inputs and the full list of texts expected from menuTexts(), where "-" stands
// for a separator. Comparing whole lists also catches a separator left at either end or doubled
// where a group is missing.
void HelpMenuTest::menuStructure_data()
{
    QTest::addColumn<QString>("bugAddress");
    QTest::addColumn<bool>("whatsThis");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("entries");

    const QString maker = OvAboutData::frameworkBugAddress();
    // The same seven names that actionIds() expects as object names; a new entry needs adding in
    // both places.
    const QStringList all = {QStringLiteral("help_contents"), QStringLiteral("help_whats_this"),
                             QStringLiteral("help_report_bug"), QStringLiteral("help_donate"),
                             QStringLiteral("switch_application_language"), QStringLiteral("help_about_app"),
                             QStringLiteral("help_about_orvan")};

    // Seven entries in five groups, hence four separators.
    QTest::newRow("every entry, maker's bug address")
        << maker << true << QStringList()
        << QStringList{QStringLiteral("helpmenutest Handbook"), QStringLiteral("What's This?"), QStringLiteral("-"),
                       QStringLiteral("Report Bug…"), QStringLiteral("-"), QStringLiteral("Donate"),
                       QStringLiteral("-"), QStringLiteral("Configure Language…"), QStringLiteral("-"),
                       QStringLiteral("About helpmenutest"), QStringLiteral("About Orvan")};
    // The donate entry stands in a group of its own, so its separator goes with it and three
    // remain.
    QTest::newRow("own bug address: no donate entry")
        << QStringLiteral("bugs@example.org") << true << QStringList()
        << QStringList{QStringLiteral("helpmenutest Handbook"), QStringLiteral("What's This?"), QStringLiteral("-"),
                       QStringLiteral("Report Bug…"), QStringLiteral("-"), QStringLiteral("Configure Language…"),
                       QStringLiteral("-"), QStringLiteral("About helpmenutest"), QStringLiteral("About Orvan")};
    QTest::newRow("empty bug address: no report or donate entry")
        << QString() << true << QStringList()
        << QStringList{QStringLiteral("helpmenutest Handbook"), QStringLiteral("What's This?"), QStringLiteral("-"),
                       QStringLiteral("Configure Language…"), QStringLiteral("-"),
                       QStringLiteral("About helpmenutest"), QStringLiteral("About Orvan")};
    // Two ways of leaving an entry out meet here: the constructor's flag drops What's This and a
    // refusal drops the language entry. One separator is left between the handbook and the about
    // entries.
    QTest::newRow("without what's this")
        << QString() << false << QStringList{QStringLiteral("switch_application_language")}
        << QStringList{QStringLiteral("helpmenutest Handbook"), QStringLiteral("-"),
                       QStringLiteral("About helpmenutest"), QStringLiteral("About Orvan")};
    // With everything above them gone, the about entries must not start with a separator.
    QTest::newRow("only the about entries")
        << maker << true
        << QStringList{QStringLiteral("help_contents"), QStringLiteral("help_whats_this"),
                       QStringLiteral("help_report_bug"), QStringLiteral("help_donate"),
                       QStringLiteral("switch_application_language")}
        << QStringList{QStringLiteral("About helpmenutest"), QStringLiteral("About Orvan")};
    // The menu is empty but must still exist, as menuStructure() checks the pointer first.
    QTest::newRow("everything refused") << QString() << true << all << QStringList();
}

void HelpMenuTest::menuStructure()
{
    QFETCH(QString, bugAddress);
    QFETCH(bool, whatsThis);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, entries);

    restrict(refused);
    QWidget parent;
    OvHelpMenu help(&parent, metaData(bugAddress), whatsThis);
    QMenu *menu = help.menu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Help"));
    // The menu is a child of the widget, not of the OvHelpMenu, so deleting the widget deletes the
    // menu as well.
    QCOMPARE(menu->parent(), &parent);
    QCOMPARE(TesselTest::menuTexts(menu), entries);
    // A second call hands out the same menu instead of building another.
    QCOMPARE(help.menu(), menu);
}

// Asks for the actions without calling menu() first, so action() has to work on its own.
void HelpMenuTest::actionIds()
{
    QWidget parent;
    OvHelpMenu help(&parent, metaData(OvAboutData::frameworkBugAddress()), true);
    const QList<QPair<OvHelpMenu::MenuId, QString>> expected = {
        {OvHelpMenu::ContentsEntry, QStringLiteral("help_contents")},
        {OvHelpMenu::WhatsThisEntry, QStringLiteral("help_whats_this")},
        {OvHelpMenu::AboutAppEntry, QStringLiteral("help_about_app")},
        {OvHelpMenu::AboutFrameworkEntry, QStringLiteral("help_about_orvan")},
        {OvHelpMenu::ReportBugEntry, QStringLiteral("help_report_bug")},
        {OvHelpMenu::SwitchLanguageEntry, QStringLiteral("switch_application_language")},
        {OvHelpMenu::DonateEntry, QStringLiteral("help_donate")}};
    for (const auto &entry : expected) {
        QAction *action = help.action(entry.first);
        // Stops before a null action is used below, and names the missing entry in the failure
        // message.
        QVERIFY2(action, qPrintable(entry.second));
        QCOMPARE(action->objectName(), entry.second);
        // The actions belong to the OvHelpMenu, so they do not go away when the menu that shows
        // them is deleted.
        QCOMPARE(action->parent(), &help);
    }
    // 7 lies within the enumeration's range (unlike -1, whose cast is undefined); no entry has it.
    QCOMPARE(help.action(OvHelpMenu::MenuId(7)), nullptr);
}

void HelpMenuTest::entriesOpenUrls_data()
{
    // The id travels as an int, which Qt Test can store without the enumeration being registered
    // as a metatype; the test casts it back.
    QTest::addColumn<int>("id");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("handbook") << int(OvHelpMenu::ContentsEntry) << QUrl(QStringLiteral("help:/"));
    QTest::newRow("donate") << int(OvHelpMenu::DonateEntry)
                            << QUrl(QStringLiteral("https://orvan.org/donate?app=helpmenutest"));
}

void HelpMenuTest::entriesOpenUrls()
{
    QFETCH(int, id);
    QFETCH(QUrl, url);
    QWidget parent;
    // The framework's own bug address is needed here, since with another one there is no donate
    // entry to trigger.
    OvHelpMenu help(&parent, metaData(OvAboutData::frameworkBugAddress()), true);
    help.action(OvHelpMenu::MenuId(id))->trigger();
    // Equality with a one-element list shows that the entry opened this URL, and opened it once.
    QCOMPARE(m_catcher.urls, QList<QUrl>{url});
}

void HelpMenuTest::whatsThisEntry()
{
    QWidget parent;
    OvHelpMenu help(&parent, metaData(QString()), true);
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    help.action(OvHelpMenu::WhatsThisEntry)->trigger();
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // What's This mode holds for the whole application, so leaving it on would disturb the tests
    // that follow.
    QWhatsThis::leaveWhatsThisMode();
}

void HelpMenuTest::entriesOpenDialogs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::newRow("about application") << int(OvHelpMenu::AboutAppEntry) << "OvAboutApplicationDialog";
    // className() includes the namespace, so the private dialogs must be written with theirs.
    QTest::newRow("about framework") << int(OvHelpMenu::AboutFrameworkEntry) << "OrvanPrivate::OvAboutOrvanDialog";
    QTest::newRow("report bug") << int(OvHelpMenu::ReportBugEntry) << "OvBugReport";
    QTest::newRow("switch language") << int(OvHelpMenu::SwitchLanguageEntry)
                                     << "OrvanPrivate::OvSwitchLanguageDialog";
}

// Each entry opens its dialog non-modally, with the menu's parent as parent; choosing it again while
// the dialog is open shows the same dialog.
void HelpMenuTest::entriesOpenDialogs()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QWidget parent;
    // Any address that is not empty keeps the report entry; the donate entry, absent with this
    // one, is not among the rows.
    OvHelpMenu help(&parent, metaData(QStringLiteral("bugs@example.org")), true);
    QAction *action = help.action(OvHelpMenu::MenuId(id));
    QVERIFY(action);
    action->trigger();

    // Searches afresh on each call, so it sees dialogs added since the last one. Looking at direct
    // children only also proves that the dialog's parent is the menu's parent.
    const auto dialogs = [&parent, &className]() {
        QList<QDialog *> result;
        const QList<QDialog *> all = parent.findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
        for (QDialog *dialog : all) {
            if (QLatin1String(dialog->metaObject()->className()) == className)
                result.append(dialog);
        }
        return result;
    };
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(dialogs().size(), 1);
    QDialog *dialog = dialogs().first();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());

    action->trigger();
    QCOMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs().first(), dialog);
    dialog->close();
}

// QPointer turns null when its object is deleted, which is how the test tells a hidden dialog from
// a deleted one.
void HelpMenuTest::closedDialogIsDeleted()
{
    QWidget parent;
    OvHelpMenu help(&parent, metaData(QString()), true);
    help.aboutApplication();
    QPointer<OvAboutApplicationDialog> first = parent.findChild<OvAboutApplicationDialog *>();
    QVERIFY(first);
    first->reject();
    // Deleted one turn of the event loop later.
    QVERIFY(first);
    // Runs the event loop until the pending deletion has happened.
    QTRY_VERIFY(!first);

    help.aboutApplication();
    QPointer<OvAboutApplicationDialog> second = parent.findChild<OvAboutApplicationDialog *>();
    QVERIFY(second);
    QVERIFY(second->isVisible());

    // A dialog shown again before the deletion is due stays.
    second->reject();
    help.aboutApplication();
    // Gives the event loop time to carry out a deletion that was still pending; the dialog must
    // have escaped it.
    QTest::qWait(20);
    QVERIFY(second);
    QVERIFY(second->isVisible());
}

void HelpMenuTest::customAboutSignal()
{
    QWidget parent;
    OvHelpMenu help(&parent, metaData(QString()), true);
    // The spy is itself a connection to the signal, and that is enough to keep the library's
    // dialog away. In entriesOpenDialogs() nothing is connected and the same entry opens the
    // dialog.
    QSignalSpy spy(&help, &OvHelpMenu::showAboutApplication);
    help.action(OvHelpMenu::AboutAppEntry)->trigger();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!parent.findChild<OvAboutApplicationDialog *>());
}

void HelpMenuTest::menuRebuiltAfterDeletion()
{
    QWidget parent;
    OvHelpMenu help(&parent, metaData(QString()), true);
    QPointer<QMenu> menu = help.menu();
    // Deletes the menu behind the back of the OvHelpMenu, which must notice and not return the
    // dead pointer.
    delete menu.data();
    QMenu *again = help.menu();
    QVERIFY(again);
    // Shows that the new menu was filled again and is not just an empty one.
    QCOMPARE(TesselTest::menuTexts(again).last(), QStringLiteral("About Orvan"));
}

void HelpMenuTest::mainWindowHelpMenu()
{
    auto *window = new OvMainWindow;
    QMenu *menu = window->helpMenu(QStringLiteral("About text"), false);
    QVERIFY(menu);
    QVERIFY(!TesselTest::menuTexts(menu).contains(QStringLiteral("What's This?")));
    // The first call settles the menu: neither another text, nor a different flag, nor
    // customHelpMenu() produces a second one.
    QCOMPARE(window->helpMenu(QStringLiteral("Other text"), true), menu);
    QCOMPARE(window->customHelpMenu(true), menu);
    delete window;
}

// customHelpMenu() routes the about entry to the window's own slot; no library dialog is made.
void HelpMenuTest::mainWindowCustomHelpMenu()
{
    auto *window = new CustomAboutWindow;
    QMenu *menu = window->customHelpMenu(true);
    QVERIFY(menu);
    QAction *about = nullptr;
    // Found by object name, the stable identifier checked in actionIds(), since the visible text
    // contains the application's name.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("help_about_app"))
            about = action;
    }
    QVERIFY(about);
    about->trigger();
    QCOMPARE(window->aboutRequests, 1);
    QVERIFY(!window->findChild<OvAboutApplicationDialog *>());
    delete window;
}

void HelpMenuTest::mainWindowAppHelp()
{
    auto *window = new OvMainWindow;
    // Called without the menu, this must open the same URL as the handbook entry.
    window->appHelpActivated();
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("help:/"))});
    delete window;
}

TESSEL_TEST_MAIN(HelpMenuTest)
#include "tst_ovhelpmenu.moc"
