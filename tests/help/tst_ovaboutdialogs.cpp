/*
 * Exercises the about dialogs for applications, for plugins and for Orvan itself, together with
 * the licence viewer, by building them from metadata and reading back their child widgets. Widgets
 * are mostly found by object name and their exact texts compared, so renaming an object or
 * rewording a label shows up here. Clicks are simulated by emitting the widgets' own signals, and
 * the addresses that reach QDesktopServices land in a UrlCatcher instead of opening a program. The
 * functions ending in _data() supply the rows that their namesakes fetch. The catcher's list and
 * the avatar base address outlive a single test, so cleanup() resets both.
 */
#include "tesseltest.h"
#include "urlcatcher.h"

#include <OvAboutApplicationDialog>
#include <OvAboutData>
#include <OvAboutPluginDialog>
#include <OvPluginMetaData>
#include <OvTitleWidget>
#include <OvToolBar>

#include "ovaboutapplicationcomponentmodel_p.h"
#include "ovaboutapplicationpersonmodel_p.h"
#include "ovaboutorvandialog_p.h"
#include "ovlicensedialog_p.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextCursor>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace OrvanPrivate;

// Lets tabs_data() use OvAboutData as a column type, since Qt Test carries row values by their
// meta type.
Q_DECLARE_METATYPE(OvAboutData)

class AboutDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test.
    void initTestCase();
    // Qt Test calls this after each test, and for data-driven tests after each row.
    void cleanup();

    void tabs_data();
    void tabs();
    void titleAndAboutText();
    void emptyAboutPage();
    void licenseLinkOpensViewer();
    void componentsList();
    void bugReportLabel_data();
    void bugReportLabel();
    void personEntries();
    void photosCheckBox();
    void personModelErrors();
    void avatarsFetched();
    void pluginDialog();
    void licenseViewer();
    void aboutOrvanDialog();
    void hostileMetadata_data();
    void hostileMetadata();
    // Qt Test runs the slots in the order of declaration. This test removes the handlers set in
    // initTestCase(), so tests that read m_catcher have to be declared above it.
    void onlyWebAndMailLinksOpen_data();
    void onlyWebAndMailLinksOpen();
    void licenseViewerShowsTheFullText_data();
    void licenseViewerShowsTheFullText();

private:
    static OvAboutData baseData();
    // Titles in tab order, exactly as the tab widget holds them, including any ampersand for a
    // shortcut.
    static QStringList tabTitles(const QDialog &dialog);
    // Looks a page up by its exact tab title. "Author" and "Authors" are different titles,
    // depending on how many authors the data has.
    static QWidget *page(const QDialog &dialog, const QString &title);
    template<typename T>
    static QList<T *> visibleOfPage(QWidget *page);

    // Shared by all tests through the handlers set in initTestCase(). Tests compare its whole
    // list, so one stray link is enough to fail them.
    UrlCatcher m_catcher;
};

void AboutDialogsTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("aboutdialogstest"));
    // The handler method is named by a string and looked up at run time, so a misspelled name
    // would still compile. The file scheme is caught too, so that a local link that slips through
    // is recorded rather than opened.
    for (const char *scheme : {"mailto", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "handle");
}

void AboutDialogsTest::cleanup()
{
    // Without this, addresses caught in one test would appear in the exact list comparison of a
    // later one.
    m_catcher.urls.clear();
    // The base address is static and would carry over. It drops the temporary folder set by
    // photosCheckBox() and avatarsFetched(), which no longer exists once those tests return.
    OvAboutApplicationPersonModel::setAvatarServiceBase(QUrl());
}

// Common starting point with one licence and no people. titleAndAboutText() expects these strings
// word for word, and the tab tests rely on there being no author, credit or translator here.
OvAboutData AboutDialogsTest::baseData()
{
    return OvAboutData(QStringLiteral("aboutdialogstest"), QStringLiteral("About Test"), QStringLiteral("3.2"),
                       QStringLiteral("Tests the about dialogs."), OvAboutLicense::GPL_V2,
                       QStringLiteral("(c) 2026 The Testers"), QStringLiteral("Other text"),
                       QStringLiteral("https://example.org/"), QStringLiteral("bugs@example.org"));
}

QStringList AboutDialogsTest::tabTitles(const QDialog &dialog)
{
    QStringList titles;
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The check on tabs turns a dialog without the tab widget into an empty list, so the caller's
    // comparison fails with a readable message instead of a crash.
    for (int i = 0; tabs && i < tabs->count(); ++i)
        titles.append(tabs->tabText(i));
    return titles;
}

// Returns null when no tab has that title or there is no tab widget, so callers check the result
// before they use it.
QWidget *AboutDialogsTest::page(const QDialog &dialog, const QString &title)
{
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title)
            return tabs->widget(i);
    }
    return nullptr;
}

void AboutDialogsTest::tabs_data()
{
    QTest::addColumn<OvAboutData>("data");
    // Kept as a plain int so that rows can mix 0 with enum values; tabs() turns it back into the
    // dialog's Options type.
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("titles");

    const OvAboutData plain = baseData();
    OvAboutData oneAuthor = baseData();
    oneAuthor.addAuthor(QStringLiteral("Ann"));
    OvAboutData everything = baseData();
    everything.addAuthor(QStringLiteral("Ann")).addAuthor(QStringLiteral("Bob"));
    everything.addCredit(QStringLiteral("Cid"));
    // Names and addresses are comma-separated strings, here two of each. The rows below look just
    // at whether they bring the Translation tab.
    everything.setTranslator(QStringLiteral("Dora,Eve"), QStringLiteral("dora@example.org,eve@example.org"));

    QTest::newRow("nothing but the about page") << plain << 0
                                                << QStringList{QStringLiteral("About"), QStringLiteral("Components")};
    // A single author gives the singular title "Author". The row "every list" has two and expects
    // "Authors".
    QTest::newRow("one author") << oneAuthor << 0
                                << QStringList{QStringLiteral("About"), QStringLiteral("Components"),
                                               QStringLiteral("Author")};
    QTest::newRow("every list") << everything << 0
                                << QStringList{QStringLiteral("About"), QStringLiteral("Components"),
                                               QStringLiteral("Authors"), QStringLiteral("Thanks To"),
                                               QStringLiteral("Translation")};
    QTest::newRow("hide translators") << everything << int(OvAboutApplicationDialog::HideTranslators)
                                      << QStringList{QStringLiteral("About"), QStringLiteral("Components"),
                                                     QStringLiteral("Authors"), QStringLiteral("Thanks To")};
    // HideLibraries removes the Components tab and leaves the order of the others as it was.
    QTest::newRow("hide libraries") << everything << int(OvAboutApplicationDialog::HideLibraries)
                                    << QStringList{QStringLiteral("About"), QStringLiteral("Authors"),
                                                   QStringLiteral("Thanks To"), QStringLiteral("Translation")};
    // For the tabs this option has the same effect as HideLibraries: Components goes away, and
    // About and Author remain.
    QTest::newRow("hide framework version, the same")
        << oneAuthor << int(OvAboutApplicationDialog::HideOrvanVersion)
        << QStringList{QStringLiteral("About"), QStringLiteral("Author")};
}

void AboutDialogsTest::tabs()
{
    QFETCH(OvAboutData, data);
    QFETCH(int, options);
    QFETCH(QStringList, titles);
    // The dialog is not shown here, so the tabs must be complete when the constructor returns.
    OvAboutApplicationDialog dialog(data, OvAboutApplicationDialog::Options(options), nullptr);
    QCOMPARE(tabTitles(dialog), titles);
}

void AboutDialogsTest::titleAndAboutText()
{
    OvAboutApplicationDialog dialog(baseData());
    // The first "About" is the dialog's own word, the second belongs to the display name "About
    // Test" from baseData().
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About About Test"));
    auto *title = dialog.findChild<OvTitleWidget *>(QStringLiteral("titleWidget"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("<html><font size=\"5\">About Test</font><br />Version 3.2</html>"));
    QCOMPARE(title->iconSize(), QSize(48, 48));
    QCOMPARE(title->imageAlignment(), OvTitleWidget::ImageLeft);

    auto *text = dialog.findChild<QLabel *>(QStringLiteral("aboutText"));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("Tests the about dialogs.<br /><br />Other text<br /><br />(c) 2026 The "
                                          "Testers<br /><br /><a href=\"https://example.org/\">https://example.org/</a>"));
    // Links open through the library, which opens only web and mail addresses.
    QVERIFY(!text->openExternalLinks());

    const QList<QLabel *> licenses = dialog.findChildren<QLabel *>(QStringLiteral("licenseLink"));
    QCOMPARE(licenses.size(), 1);
    // The href is the licence's position in the data's list, not an address. baseData() has one
    // licence, so it is "0"; licenseLinkOpensViewer() covers the second one.
    QCOMPARE(licenses.first()->text(),
             QStringLiteral("<a href=\"0\">License: GNU General Public License Version 2</a>"));
}

void AboutDialogsTest::emptyAboutPage()
{
    OvAboutData data(QStringLiteral("empty"), QStringLiteral("Empty"), QStringLiteral("1"));
    data.addLicense(OvAboutLicense::MIT);
    OvAboutApplicationDialog dialog(data);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("aboutText"))->text(), QString());
    // The constructor was given no licence, so the one link expected here stands for the MIT
    // licence added above.
    QCOMPARE(dialog.findChildren<QLabel *>(QStringLiteral("licenseLink")).size(), 1);
}

// Each click on a licence link opens a viewer of its own with the licence's text.
void AboutDialogsTest::licenseLinkOpensViewer()
{
    OvAboutData data = baseData();
    data.addLicense(OvAboutLicense::MIT);
    OvAboutApplicationDialog dialog(data);
    const QList<QLabel *> links = dialog.findChildren<QLabel *>(QStringLiteral("licenseLink"));
    QCOMPARE(links.size(), 2);
    // Twelve characters are exactly the opening tag with a one-digit index. GPL 2 from baseData()
    // is number 0, so the added MIT licence is number 1.
    QCOMPARE(links.at(1)->text().left(12), QStringLiteral("<a href=\"1\">"));
    Q_EMIT links.at(1)->linkActivated(QStringLiteral("1"));
    Q_EMIT links.at(1)->linkActivated(QStringLiteral("1"));
    // The viewers are found as children of the dialog, so they are destroyed along with it and
    // need no clean-up here.
    const QList<OvLicenseDialog *> viewers = dialog.findChildren<OvLicenseDialog *>();
    QCOMPARE(viewers.size(), 2);
    QVERIFY(viewers.first()->isVisible());
    const QString text = viewers.first()->findChild<QTextBrowser *>()->toPlainText();
    QCOMPARE(text, OvAboutLicense(OvAboutLicense::MIT).text());
}

void AboutDialogsTest::componentsList()
{
    OvAboutData data = baseData();
    data.addComponent(QStringLiteral("LibFoo"), QStringLiteral("Parses foo"), QStringLiteral("2.0"),
                      QStringLiteral("https://foo.example.org/"), OvAboutLicense::LGPL_V2_1);
    OvAboutApplicationDialog dialog(data);
    auto *view = dialog.findChild<QListView *>(QStringLiteral("componentsList"));
    QVERIFY(view);
    QAbstractItemModel *model = view->model();
    // One component from the data plus three that the dialog adds itself: the windowing system, Qt
    // and the framework.
    QCOMPARE(model->rowCount(), 4);
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().value<OvAboutApplicationComponentProfile>().name);
    // The component from the data comes first, and the added ones follow in this order. The
    // platform name is read at run time, so the test works on any Qt platform plugin.
    QCOMPARE(names, (QStringList{QStringLiteral("LibFoo"),
                                 QStringLiteral("The <em>%1</em> windowing system").arg(QGuiApplication::platformName()),
                                 QStringLiteral("Qt"), QStringLiteral("Orvan Frameworks")}));
    // Row 2 is Qt, after LibFoo in row 0 and the windowing system in row 1.
    const auto qt = model->index(2, 0).data().value<OvAboutApplicationComponentProfile>();
    // The first version is that of the Qt library loaded at run time, the second that of the
    // headers used for the build. The two may differ, so they come from different sources.
    QCOMPARE(qt.version, QStringLiteral("%1 (built against %2)").arg(QString::fromLatin1(qVersion()),
                                                                     QStringLiteral(QT_VERSION_STR)));
    QCOMPARE(qt.license.key(), OvAboutLicense::Unknown);
    // Rows are enabled but not selectable, which matches a list whose entries are worked through
    // their own links and buttons.
    QCOMPARE(model->flags(model->index(0, 0)), Qt::ItemIsEnabled);

    // The entries get their widgets once the list is shown.
    dialog.show();
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Index 1 is Components, as About is at 0. The list must be on the current page for its
    // entries to be laid out.
    tabs->setCurrentIndex(1);
    // The entry widgets may come a few turns of the event loop later, so this waits for them
    // instead of comparing at once.
    QTRY_COMPARE(view->findChildren<QLabel *>(QStringLiteral("componentText")).size(), 4);
    // Found by its text, because the order in which findChildren() returns the labels need not be
    // the order of the rows.
    QLabel *first = nullptr;
    for (QLabel *label : view->findChildren<QLabel *>(QStringLiteral("componentText"))) {
        if (label->text().contains(QStringLiteral("LibFoo")))
            first = label;
    }
    QVERIFY(first);
    QCOMPARE(first->text(), QStringLiteral("<b>LibFoo</b>\n<br><i>Version 2.0</i>\n<br>Parses foo\n<br><a "
                                           "href=\"#\">License: GNU Lesser General Public License Version 2.1</a>"));
    // The entry's link carries "#" rather than an index, since a component has a single licence.
    // The viewer it opens becomes a descendant of the list view.
    Q_EMIT first->linkActivated(QStringLiteral("#"));
    QCOMPARE(view->findChildren<OvLicenseDialog *>().size(), 1);

    // The homepage button is shown for components with a web address and opens it.
    int shownButtons = 0;
    for (OvToolBar *bar : view->findChildren<OvToolBar *>(QStringLiteral("componentButtons"))) {
        // The home page action is the first in the bar. value(0) gives null for a bar without
        // actions, where at(0) would assert.
        QAction *homepage = bar->actions().value(0);
        if (homepage && homepage->isVisible()) {
            ++shownButtons;
            // Several bars have a visible button, but LibFoo's alone is triggered, so the catcher
            // must end up with exactly one address.
            if (homepage->data().toString() == QLatin1String("https://foo.example.org/")) {
                QCOMPARE(homepage->toolTip(), QStringLiteral("Visit components's homepage\nhttps://foo.example.org/"));
                Q_EMIT bar->actionTriggered(homepage);
            }
        }
    }
    QCOMPARE(shownButtons, 3); // LibFoo, Qt, the framework; the windowing system has no address
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://foo.example.org/"))});
}

// Covers the choice between the tracker link, a mail link, a web link, the author's own text and
// no label at all.
void AboutDialogsTest::bugReportLabel_data()
{
    QTest::addColumn<QString>("bugAddress");
    QTest::addColumn<int>("customText"); // 0 none, 1 enabled with text, 2 enabled but empty
    QTest::addColumn<QString>("expected"); // null: no label

    const QString tracker = OvAboutData::frameworkBugTrackerUrl();
    // The framework's own address is a special case: the label does not show it but points to the
    // bug tracker, with different wording.
    QTest::newRow("maker's address")
        << OvAboutData::frameworkBugAddress() << 0
        << QStringLiteral("Please use <a href=\"%1\">%1</a> to report bugs.\n").arg(tracker);
    QTest::newRow("e-mail address gets mailto")
        << QStringLiteral("bugs@example.org") << 0
        << QStringLiteral("Please report bugs to <a href=\"mailto:bugs@example.org\">bugs@example.org</a>.\n");
    QTest::newRow("web address kept")
        << QStringLiteral("https://example.org/bugs") << 0
        << QStringLiteral("Please report bugs to <a href=\"https://example.org/bugs\">https://example.org/bugs</a>.\n");
    QTest::newRow("custom author text") << QStringLiteral("bugs@example.org") << 1
                                        << QStringLiteral("<b>Write to us</b>");
    // The expected value is a null string, not merely an empty one; bugReportLabel() tells the two
    // apart with isNull() and then requires that there is no label.
    QTest::newRow("custom author text, empty") << QStringLiteral("bugs@example.org") << 2 << QString();
}

// Each row sets a bug address and, on demand, a custom author text, which takes the place of the
// standard sentence.
void AboutDialogsTest::bugReportLabel()
{
    QFETCH(QString, bugAddress);
    QFETCH(int, customText);
    QFETCH(QString, expected);
    OvAboutData data = baseData();
    data.setBugAddress(bugAddress);
    // An author is needed so that the dialog builds the Author page. The row without a label also
    // checks that this page is still there.
    data.addAuthor(QStringLiteral("Ann"));
    // The plain and the rich version differ in their markup, so the comparison shows that the
    // label uses the rich one.
    if (customText == 1)
        data.setCustomAuthorText(QStringLiteral("Write to us"), QStringLiteral("<b>Write to us</b>"));
    else if (customText == 2)
        data.setCustomAuthorText(QString(), QString());
    OvAboutApplicationDialog dialog(data);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("bugReportLabel"));
    if (expected.isNull()) {
        QVERIFY(!label);
        QVERIFY(page(dialog, QStringLiteral("Author")));
        return;
    }
    QVERIFY(label);
    QCOMPARE(label->text(), expected);
    QCOMPARE(label->contentsMargins(), QMargins(4, 2, 0, 4));
}

void AboutDialogsTest::personEntries()
{
    OvAboutData data = baseData();
    data.addAuthor(QStringLiteral("Ann Author"), QStringLiteral("Maintainer"), QStringLiteral("ann@example.org"),
                   QStringLiteral("https://ann.example.org/"), QStringLiteral("ann"));
    data.addAuthor(QStringLiteral("Nobody"));
    OvAboutApplicationDialog dialog(data);
    dialog.show();
    // About is 0, Components is 1 and the authors are 2. As with the components, the entries get
    // their widgets when their page is on view.
    dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
    auto *view = dialog.findChild<QListView *>(QStringLiteral("authorsList"));
    QVERIFY(view);
    QTRY_COMPARE(view->findChildren<QLabel *>(QStringLiteral("personText")).size(), 2);

    QStringList texts;
    for (QLabel *label : view->findChildren<QLabel *>(QStringLiteral("personText")))
        texts.append(label->text());
    // findChildren() promises no row order, so both sides are compared sorted; "<b>Ann" comes
    // before "<b>Nobody". An entry without a task has no second line.
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("<b>Ann Author</b>\n<br><i>Maintainer</i>"),
                                 QStringLiteral("<b>Nobody</b>")}));

    // Ann has all three buttons; Nobody has an empty button row that still takes its height.
    for (OvToolBar *bar : view->findChildren<OvToolBar *>(QStringLiteral("personButtons"))) {
        QStringList shown;
        for (QAction *action : bar->actions()) {
            if (action->isVisible())
                shown.append(action->data().toString());
        }
        QCOMPARE(bar->height(), 32);
        if (shown.isEmpty())
            continue;
        // Fixed button order: mail, home page, then the profile page. The last address is the
        // avatar service base followed by "u/" and the user name.
        QCOMPARE(shown, (QStringList{QStringLiteral("mailto:ann@example.org"), QStringLiteral("https://ann.example.org/"),
                                     OvAboutApplicationPersonModel::avatarServiceBase().toString()
                                         + QStringLiteral("u/ann")}));
        QCOMPARE(bar->actions().at(0)->toolTip(), QStringLiteral("Email contributor\nann@example.org"));
        // The mail button alone is triggered, so a single mailto address is expected in the
        // catcher below.
        Q_EMIT bar->actionTriggered(bar->actions().at(0));
    }
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:ann@example.org"))});
}

// The box that turns photos on is offered just where somebody has a user name. Ann has one and Bob
// does not, so it is there on the author page and hidden on the credits page.
void AboutDialogsTest::photosCheckBox()
{
    OvAboutData data = baseData();
    data.addAuthor(QStringLiteral("Ann"), QString(), QString(), QString(), QStringLiteral("ann"));
    data.addCredit(QStringLiteral("Bob"));
    OvAboutApplicationDialog dialog(data);
    dialog.show();
    QWidget *authors = page(dialog, QStringLiteral("Author"));
    QWidget *credits = page(dialog, QStringLiteral("Thanks To"));
    QVERIFY(authors && credits);
    // Both pages use the same object name for their box, so each search starts from its own page,
    // not from the dialog.
    auto *authorBox = authors->findChild<QCheckBox *>(QStringLiteral("showAvatarsCheckBox"));
    auto *creditBox = credits->findChild<QCheckBox *>(QStringLiteral("showAvatarsCheckBox"));
    QVERIFY(authorBox && creditBox);
    // isHidden() asks whether the box itself was hidden. isVisible() would be false for both,
    // because neither page is the current tab.
    QVERIFY(!authorBox->isHidden());
    QVERIFY(creditBox->isHidden());
    QCOMPARE(authorBox->text(), QStringLiteral("Show author photos"));
    QVERIFY(!authorBox->isChecked());

    auto *model = authors->findChild<OvAboutApplicationPersonModel *>();
    QVERIFY(model->hasAnyAvatars());
    // Photos come from a folder here, never from the network.
    QTemporaryDir dir;
    // Must happen before the box is checked, as that starts the requests. The closing slash keeps
    // the folder in the address when a relative path is added to it. The folder is empty, so no
    // photo is found.
    OvAboutApplicationPersonModel::setAvatarServiceBase(QUrl::fromLocalFile(dir.path() + QLatin1Char('/')));
    QSignalSpy spy(model, &OvAboutApplicationPersonModel::showRemoteAvatarsChanged);
    authorBox->setChecked(true);
    QVERIFY(model->showRemoteAvatars());
    authorBox->setChecked(false);
    QVERIFY(!model->showRemoteAvatars());
    // One signal for switching on and one for switching off.
    QCOMPARE(spy.count(), 2);
}

void AboutDialogsTest::personModelErrors()
{
    OvAboutApplicationPersonModel model({OvAboutPerson(QStringLiteral("Ann"))});
    QVERIFY(!model.hasAnyAvatars());
    QCOMPARE(model.columnCount(), 1);
    // Announces the expected warning in advance. Qt Test also fails the test if the message does
    // not come, so this checks that the model does warn.
    QTest::ignoreMessage(QtWarningMsg, "ERROR: invalid index");
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // A valid row with a role the model does not serve gives an empty value, without a warning.
    QVERIFY(!model.data(model.index(0), Qt::DecorationRole).isValid());
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).value<OvAboutApplicationPersonProfile>().name,
             QStringLiteral("Ann"));

    OvAboutApplicationComponentModel components({OvAboutComponent(QStringLiteral("C"))});
    // An announcement covers one message, so the second model needs its own.
    QTest::ignoreMessage(QtWarningMsg, "ERROR: invalid index");
    QVERIFY(!components.data(QModelIndex(), Qt::DisplayRole).isValid());

    // Turning photos on without user names sends nothing.
    model.setShowRemoteAvatars(true);
    QVERIFY(model.showRemoteAvatars());
    // Runs the event loop briefly, so that a photo requested by mistake would have a chance to
    // arrive before the check.
    QTest::qWait(20);
    QVERIFY(!model.hasAvatarPixmaps());
}

// Photos are requested for people with user names; switching off and on again asks only for the missing.
void AboutDialogsTest::avatarsFetched()
{
    QTemporaryDir dir;
    // The model fetches "avatar/" plus the user name below the base address, so the folder has to
    // have the same layout.
    QDir().mkpath(dir.path() + QStringLiteral("/avatar"));
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The file name is the bare user name without a suffix, so the format has to be given
    // explicitly.
    QVERIFY(image.save(dir.path() + QStringLiteral("/avatar/ann"), "PNG"));
    OvAboutApplicationPersonModel::setAvatarServiceBase(QUrl::fromLocalFile(dir.path() + QLatin1Char('/')));

    // Three cases: Ann has a user name and a picture, Bob has a user name but no file, and Cid has
    // no user name.
    OvAboutApplicationPersonModel model({OvAboutPerson(QStringLiteral("Ann"), QString(), QString(), QString(),
                                                       QStringLiteral("ann")),
                                         OvAboutPerson(QStringLiteral("Bob"), QString(), QString(), QString(),
                                                       QStringLiteral("bob")),
                                         OvAboutPerson(QStringLiteral("Cid"))});
    QVERIFY(model.hasAnyAvatars());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setShowRemoteAvatars(true);
    // The reply arrives through the event loop. One picture is enough for this to become true, and
    // Ann's is the only one on disk.
    QTRY_VERIFY(model.hasAvatarPixmaps());
    const auto ann = model.index(0).data().value<OvAboutApplicationPersonProfile>();
    QCOMPARE(ann.avatar.size(), QSize(50, 50));
    // Bob's missing file leaves his picture null and does not disturb Ann's.
    QVERIFY(model.index(1).data().value<OvAboutApplicationPersonProfile>().avatar.isNull());
    QVERIFY(changed.count() >= 1);

    model.setShowRemoteAvatars(false);
    // Drops the signals from the first round, so that what is counted below comes from switching
    // on again.
    changed.clear();
    model.setShowRemoteAvatars(true);
    // Ann's photo is kept and her row refreshed at once.
    QVERIFY(changed.count() >= 1);
    // The first argument of dataChanged is the top left index. No event loop has run since the
    // switch, so the signal for row 0 must have been sent from within the setter.
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(model.index(0).data().value<OvAboutApplicationPersonProfile>().avatar.size(), QSize(50, 50));
}

// Runs plugin metadata through its JSON form, so it covers both the reading of the keys and the
// dialog made from them.
void AboutDialogsTest::pluginDialog()
{
    const QByteArray json = R"({"OvPlugin": {
        "Id": "wordcount", "Name": "Word Count", "Icon": "accessories-text-editor", "Version": "0.3",
        "Description": "Counts words.", "ExtraInformation": "More about it.", "Copyright": "(c) 2026 Ann",
        "Website": "https://wc.example.org/", "License": "no-such-licence",
        "Authors": [{"Name": "Ann", "Email": "ann@example.org"}, {"Name": "Bob"}],
        "OtherContributors": [{"Name": "Cid", "Task": "Ideas"}],
        "Translators": [{"Name": "Dora"}]}})";
    // The second argument is the plugin's file name. The metadata is given directly, so no such
    // library has to be loaded.
    const OvPluginMetaData meta(QJsonDocument::fromJson(json).object(), QStringLiteral("/plugins/wordcount.so"));
    QVERIFY(meta.isValid());
    QCOMPARE(meta.pluginId(), QStringLiteral("wordcount"));
    QCOMPARE(meta.authors().size(), 2);

    OvAboutPluginDialog dialog(meta);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Word Count"));
    // A plugin has no Components tab. The other tabs follow the same rules as for applications:
    // two authors give the plural title.
    QCOMPARE(tabTitles(dialog), (QStringList{QStringLiteral("About"), QStringLiteral("Authors"),
                                             QStringLiteral("Thanks To"), QStringLiteral("Translation")}));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("aboutText"))->text(),
             QStringLiteral("Counts words.<br /><br />More about it.<br /><br />(c) 2026 Ann<br /><br /><a "
                            "href=\"https://wc.example.org/\">https://wc.example.org/</a>"));
    // An unknown keyword still gives one licence link.
    const QList<QLabel *> licenses = dialog.findChildren<QLabel *>(QStringLiteral("licenseLink"));
    QCOMPARE(licenses.size(), 1);
    QCOMPARE(licenses.first()->text(), QStringLiteral("<a href=\"0\">License: Not specified</a>"));
    // The authors page names the maker's tracker.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("bugReportLabel"))->text().contains(
        OvAboutData::frameworkBugTrackerUrl()));

    // The same metadata with the option set, so a missing tab can only be due to the option.
    OvAboutPluginDialog hidden(meta, OvAboutPluginDialog::HideTranslators);
    QVERIFY(!tabTitles(hidden).contains(QStringLiteral("Translation")));
}

void AboutDialogsTest::licenseViewer()
{
    QString text;
    // 200 lines make the text much taller than a window and each line fairly wide, so the size
    // checks below mean something.
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("Line %1 of a long licence, with some more words to make it wide.\n").arg(i);
    // Created on the heap because the viewer deletes itself when closed; on the stack it would be
    // destroyed a second time.
    auto *viewer = new OvLicenseDialog(OvAboutLicense::custom(text));
    // Becomes null by itself once the viewer is deleted, which is how the end of this test notices
    // it.
    QPointer<OvLicenseDialog> guard = viewer;
    QCOMPARE(viewer->windowTitle(), QStringLiteral("License Agreement"));
    auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("licenseBrowser"));
    QCOMPARE(browser->toPlainText(), text);
    // Without wrapping, the line breaks of the licence text stay as they are, and the window has
    // to be wide enough for them.
    QCOMPARE(browser->lineWrapMode(), QTextEdit::NoWrap);
    const QFontMetrics metrics(browser->font());
    // The viewer must be at least 30 text lines high. The limit is counted in the browser's own
    // font, so it holds for any font size.
    QVERIFY2(viewer->height() >= 30 * metrics.lineSpacing(), qPrintable(QString::number(viewer->height()) + QLatin1Char(' ') + QString::number(metrics.lineSpacing())));
    QVERIFY(viewer->width() >= metrics.horizontalAdvance(text.section(QLatin1Char('\n'), 0, 0)));
    viewer->show();
    viewer->close();
    // The deletion is not required to have happened when close() returns, so this gives the event
    // loop time for it.
    QTRY_VERIFY(!guard);
}

void AboutDialogsTest::aboutOrvanDialog()
{
    OvAboutOrvanDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Orvan"));
    // tabText() returns the titles with their ampersands, which mark the shortcut letters, so they
    // belong in the expected strings.
    QCOMPARE(tabTitles(dialog), (QStringList{QStringLiteral("&About"), QStringLiteral("&Report Bugs or Wishes"),
                                             QStringLiteral("&Join Orvan"), QStringLiteral("&Support Orvan")}));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("reportLabel"))->text().contains(
        OvAboutData::frameworkBugTrackerUrl()));
    const QLabel *image = dialog.findChild<QLabel *>(QStringLiteral("illustration"));
    // A label whose picture failed to load would still be found, hence the check that the pixmap
    // is not null.
    QVERIFY(image && !image->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(dialog.findChild<OvTitleWidget *>());
}

namespace
{
// 301 bytes of nested tables: laid out as rich text, they take minutes.
QString nestedTables()
{
    QString text;
    // Each round puts 15 characters before the text and 18 after it, 33 in all. The loop goes on
    // while the text is shorter than 271, so it stops after nine rounds at 297 characters.
    while (text.size() + 30 < 301)
        text = QStringLiteral("<table><tr><td>") + text + QStringLiteral("</td></tr></table>");
    return text;
}

// Every text the dialog shows in a label, the list entries included.
QStringList labelTexts(QDialog &dialog)
{
    QStringList texts;
    auto *tabs = dialog.findChild<QTabWidget *>();
    // Visits every tab and lets pending events run, because the lists create the labels of their
    // entries when they come into view. Collecting the texts without this would miss them.
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}
} // namespace

void AboutDialogsTest::hostileMetadata_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // True where the value has to appear as escaped plain text; false where the field accepts
    // markup and just the pictures have to be gone.
    QTest::addColumn<bool>("shown");

    // After the prefix "plugin " comes the JSON key itself, except for "plugin author". The
    // application names are matched one by one in hostileMetadata().
    const QStringList fields{"plugin Description", "plugin ExtraInformation", "plugin Copyright", "plugin Website",
                             "plugin author", "application description", "application copyright",
                             "application homepage", "application author", "application component"};
    const QList<QPair<QString, QString>> values{
        {"nested tables", nestedTables()},
        {"image from a device", "<img src=/dev/zero>"},
        {"image from a pipe", "<img src=\"/tmp/tessel-no-such-fifo\">"},
        {"local image", "<img src=\"file:///usr/share/pixmaps/debian-logo.png\">"},
        {"script link", "<a href=\"javascript:alert(1)\">click</a>"},
        {"home page breaking out of its link", "https://example.org/\"><img src=/dev/zero><a href=\"file:///etc"},
    };
    // Crosses ten fields with six values, which gives 60 rows, each named after its field and its
    // value.
    for (const QString &field : fields) {
        for (const auto &value : values)
            QTest::newRow(qPrintable(field + QLatin1String(", ") + value.first)) << field << value.second << true;
    }
    // The application's own rich text keeps its markup, without pictures.
    QTest::newRow("application other text, image from a device") << "application other text"
                                                                 << "<b>Bold</b><img src=/dev/zero>" << false;
    QTest::newRow("application other text, background image")
        << "application other text" << "<table background=\"/dev/zero\"><tr><td>x</td></tr></table>" << false;
}

// Puts the value into one field, shows the dialog and then examines every label. Raw markup from
// the value must not take effect, and where shown is set the value must still be readable.
void AboutDialogsTest::hostileMetadata()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, shown);

    QElapsedTimer timer;
    // Started before the dialog is built, so that the limit below covers construction, layout and
    // the visit to all tabs.
    timer.start();
    std::unique_ptr<QDialog> dialog;
    if (field.startsWith(QLatin1String("plugin"))) {
        QJsonObject plugin{{"Id", "hostile"}, {"Name", "Hostile"}, {"Version", "1"}, {"Description", "Plain."}};
        if (field == QLatin1String("plugin author"))
            plugin.insert(QStringLiteral("Authors"), QJsonArray{QJsonObject{{"Name", value}, {"Task", value}}});
        else
            plugin.insert(field.mid(7), value);
        // mid(7) above skips the seven characters of "plugin ", so "plugin Website" sets the key
        // "Website". For "Description" the insert replaces the harmless default.
        const OvPluginMetaData meta(QJsonObject{{"OvPlugin", plugin}}, QStringLiteral("/plugins/hostile.so"));
        dialog.reset(new OvAboutPluginDialog(meta));
    } else {
        OvAboutData data(QStringLiteral("hostile"), QStringLiteral("Hostile"), QStringLiteral("1"));
        if (field == QLatin1String("application description"))
            data.setShortDescription(value);
        else if (field == QLatin1String("application copyright"))
            data.setCopyrightStatement(value);
        else if (field == QLatin1String("application homepage"))
            data.setHomepage(value);
        else if (field == QLatin1String("application author"))
            data.addAuthor(value, value);
        else if (field == QLatin1String("application component"))
            data.addComponent(value, value);
        else
            data.setOtherText(value);
        dialog.reset(new OvAboutApplicationDialog(data));
    }
    // Must be shown before the texts are collected, since the list entries have no labels until
    // then.
    dialog->show();
    const QStringList texts = labelTexts(*dialog);
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));

    // Looks for a real tag or a background attribute. A value that was escaped reads "&lt;img" and
    // does not match, so displaying it as text is allowed.
    static const QRegularExpression resource(QStringLiteral("<\\s*img|background\\s*="),
                                             QRegularExpression::CaseInsensitiveOption);
    // Captures the target between plain double quotes. Inside escaped text the quotes are
    // "&quot;", so a link displayed as text is not taken for a real one.
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression table(QStringLiteral("<\\s*table"), QRegularExpression::CaseInsensitiveOption);
    bool visible = false;
    for (const QString &text : texts) {
        QVERIFY2(!text.contains(resource), qPrintable(text));
        // The application's other text may contain tables of its own, so they are ruled out just
        // for the escaped fields.
        if (shown)
            QVERIFY2(!text.contains(table), qPrintable(text));
        QRegularExpressionMatchIterator it = href.globalMatch(text);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            const QString scheme = QUrl(target).scheme();
            // Accepts "#" from the component entries, targets without a scheme such as the licence
            // index "0", and http, https or mailto addresses.
            QVERIFY2(target == QLatin1String("#") || (target.toInt() >= 0 && QUrl(target).scheme().isEmpty())
                         || scheme == QLatin1String("https") || scheme == QLatin1String("http")
                         || scheme == QLatin1String("mailto"),
                     qPrintable(text));
            // A home page with a quote and a bracket in it must stay inside its attribute, and
            // without a raw bracket.
            QVERIFY2(!target.contains(QLatin1Char('<')), qPrintable(text));
        }
        // One label is enough. For example, "<img src=/dev/zero>" has to be found as "&lt;img
        // src=/dev/zero&gt;".
        visible = visible || text.contains(value.toHtmlEscaped());
    }
    // Shown as the plain text it is, not dropped.
    if (shown)
        QVERIFY2(visible, qPrintable(texts.join(QLatin1Char('\n'))));
}

void AboutDialogsTest::onlyWebAndMailLinksOpen_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web") << "https://example.org/" << true;
    QTest::newRow("mail") << "mailto:bugs@example.org" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("handbook scheme") << "help:/x" << false;
}

// Activates a link directly on the label, so the decision is tested in the code that receives the
// click, whatever the label's text looks like.
void AboutDialogsTest::onlyWebAndMailLinksOpen()
{
    QFETCH(QString, target);
    QFETCH(bool, opened);
    UrlCatcher catcher;
    // The refused schemes get a handler as well. If one of them were opened, it would turn up in
    // the catcher, where an empty list is expected.
    const QStringList schemes{"https", "mailto", "file", "javascript", "help"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "handle");

    OvAboutData data = baseData();
    data.setOtherText(QStringLiteral("<a href=\"%1\">a link</a>").arg(target));
    OvAboutApplicationDialog dialog(data);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("aboutText"));
    // Has to come before the click. It also makes the warning compulsory: a link that is refused
    // silently fails the test.
    if (!opened)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not opening the link")));
    Q_EMIT label->linkActivated(target);
    // Done before the comparison, because a failing QCOMPARE returns at once. This also takes away
    // the https, mailto and file handlers from initTestCase().
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.urls, opened ? QList<QUrl>{QUrl(target)} : QList<QUrl>());
}

// Every row names a phrase from the licence's own text, so a mixed-up or shortened text is
// noticed.
void AboutDialogsTest::licenseViewerShowsTheFullText_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("phrase");
    // The phrase spans a line break and a run of spaces, so it also shows that the layout of the
    // text is kept.
    QTest::newRow("GPL 2") << int(OvAboutLicense::GPL_V2) << "GNU GENERAL PUBLIC LICENSE\n                       Version 2";
    QTest::newRow("GPL 3") << int(OvAboutLicense::GPL_V3) << "Version 3, 29 June 2007";
    QTest::newRow("LGPL 2") << int(OvAboutLicense::LGPL_V2) << "Version 2, June 1991";
    QTest::newRow("LGPL 2.1") << int(OvAboutLicense::LGPL_V2_1) << "Version 2.1, February 1999";
    // This heading comes from the GPL 3, on which the LGPL 3 builds, so finding it shows that both
    // texts are in the viewer.
    QTest::newRow("LGPL 3 with the GPL 3") << int(OvAboutLicense::LGPL_V3) << "TERMS AND CONDITIONS";
    QTest::newRow("Artistic") << int(OvAboutLicense::Artistic) << "The \"Artistic License\"";
    QTest::newRow("MIT") << int(OvAboutLicense::MIT) << "Permission is hereby granted, free of charge";
    QTest::newRow("BSD 2") << int(OvAboutLicense::BSD_2_Clause) << "2. Redistributions in binary form";
    // The third clause is what sets this licence apart from the two-clause one above.
    QTest::newRow("BSD 3") << int(OvAboutLicense::BSD_3_Clause) << "3. Neither the name of the copyright holder";
}

void AboutDialogsTest::licenseViewerShowsTheFullText()
{
    QFETCH(int, key);
    QFETCH(QString, phrase);
    auto *viewer = new OvLicenseDialog(OvAboutLicense(OvAboutLicense::LicenseKey(key)));
    QPointer<OvLicenseDialog> guard = viewer;
    auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("licenseBrowser"));
    const QString text = browser->toPlainText();
    // On failure just the first 400 characters are printed, which is enough to recognise the wrong
    // text.
    QVERIFY2(text.contains(phrase), qPrintable(text.left(400)));
    QVERIFY(text.size() > 1000);
    // The address in it is a link; a click hands it to the desktop.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    // find() selects the match, or returns a null cursor if there is none. The character format at
    // the selection then tells whether the address is a link and where it leads.
    const QTextCursor link = browser->document()->find(QStringLiteral("https://spdx.org/"));
    QVERIFY(!link.isNull());
    QVERIFY(link.charFormat().isAnchor());
    // Uses the target stored in the document rather than the address searched for, so the host
    // check below tests the real link.
    Q_EMIT browser->anchorClicked(QUrl(link.charFormat().anchorHref()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().host(), QStringLiteral("spdx.org"));
    // The viewer was not closed, so it has not deleted itself and is removed by hand. Going
    // through the guard makes this harmless if it were already gone, as deleting null does
    // nothing.
    delete guard.data();
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition.
TESSEL_TEST_MAIN(AboutDialogsTest)
#include "tst_ovaboutdialogs.moc"
