/*
 * Drives OvToolTipHelper, a single event filter that decides which tool tip is shown for menu
 * entries, tool buttons and other widgets, and that opens the What's This text when Shift is
 * pressed. Most tests hand an event straight to its eventFilter(), check whether it was consumed,
 * and then read QToolTip or look through the top-level windows. A Shift press builds on the tool
 * tip request sent before it. The helper and Qt's pop-up windows outlive a single test, so init()
 * and cleanup() both remove leftover windows.
 */
#include "tesseltest.h"

#include <OvActionCollection>
#include <OvColorScheme>
#include <OvConfigGroup>
#include <OvMainWindow>
#include <OvSharedConfig>
#include <OvToolTipHelper>
#include <TesselClient>

#include "actionproperties_p.h"

#include <QAction>
#include <QCursor>
#include <QDomDocument>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {

// The tool tip text by which a widget or action says that it has none of its own, so that at most
// the Shift hint is shown. It must equal OvToolTipHelper::whatsThisHintOnly(), which
// singleInstance() checks.
const QString marker = QStringLiteral("tooltip bug");

// Placeholder in expected tool tips for the hint colour of the colour scheme.
const QLatin1String colorPlaceholder("COLOR");

// Builds the colour scheme anew on each call, so a colour written to the config in the middle of a
// test is picked up. The result has the form "#rrggbb", as in the helper's font tag.
QString hintColor()
{
    return OvColorScheme(QPalette::Normal, OvColorScheme::Tooltip).foreground(OvColorScheme::InactiveText).color().name();
}

// Leaves "COLOR" in place, because the data functions build their rows ahead of the test and the
// real colour is filled in at the comparison. For "Zoom" the result starts with "<qt>Zoom<br/>",
// followed by the hint.
QString moreHint(const QString &text)
{
    return QStringLiteral("<qt>%1<br/><small><font color=\"COLOR\">Press <b>Shift</b> for more.</font></small></qt>").arg(text);
}

// The hint for when there is no tool tip text to put before it. Its wording differs from
// moreHint() and it has no surrounding "<qt>" tag.
const QString infoHint = QStringLiteral("<small><font color=\"COLOR\">Press <b>Shift</b> for more Info.</font></small>");

// Tool tips fade out; the tests want them gone at once.
void dismissToolTip()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        // QTipLabel is private to Qt, so it can be recognised by its class name only. The loop
        // runs over a copy of the widget list, which a deletion does not disturb.
        if (w->inherits("QTipLabel"))
            delete w;
    }
}

// Returns null when no What's This window is showing. The visibility check leaves out one that is
// hidden but not yet deleted.
QWidget *whatsThisWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (w->inherits("QWhatsThat") && w->isVisible())
            return w;
    }
    return nullptr;
}

void dismissWhatsThis()
{
    // Lets Qt close its window in the regular way first. The loop then deletes whatever is left at
    // once, so the next test does not find it.
    QWhatsThis::hideText();
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (w->inherits("QWhatsThat"))
            delete w;
    }
}

// The current tool tip text, empty when none is visible.
QString visibleToolTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// True means that the helper dealt with the request itself, false that it leaves it to Qt. As just
// the filter is called, Qt's own tool tip does not follow, which is why rows that are not consumed
// expect no visible text.
bool sendToolTipRequest(QWidget *widget, const QPoint &pos)
{
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    return OvToolTipHelper::instance()->eventFilter(widget, &event);
}

// Needs a tool tip request sent before it: the tests expect Shift to be taken only after a tool
// tip that offered more.
bool pressShift(QWidget *receiver)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    return OvToolTipHelper::instance()->eventFilter(receiver, &event);
}

} // namespace

// Stands in for the program that would open a link. QDesktopServices calls its handler as a slot
// by name, so this has to be a QObject.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void openUrl(const QUrl &url) { urls.append(url); }
};

class OvToolTipHelperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void singleInstance();
    void mainWindowInstallsHelper();
    void menuEntries_data();
    void menuEntries();
    void shiftInMenu();
    void shiftIsPassedOn_data();
    void shiftIsPassedOn();
    void toolButtonShortcut();
    void widgets_data();
    void widgets();
    void parentToolTipAndShift();
    void hintColorFromColorScheme();
    void whatsThisLinkOpens();
    void toolTipAgainAfterSubmenuCloses();
    void textsFromUiFilesArePlain_data();
    void textsFromUiFilesArePlain();

private:
    QMenu *makeMenu();
    QPointer<QMenu> m_menu;
};

// The menu has no parent, so m_menu is what lets cleanup() delete it, also after a failed check. A
// second call within one test would lose track of the first menu.
QMenu *OvToolTipHelperTest::makeMenu()
{
    m_menu = new QMenu;
    m_menu->addAction(QStringLiteral("&First"));
    return m_menu;
}

void OvToolTipHelperTest::init()
{
    dismissToolTip();
    dismissWhatsThis();
}

void OvToolTipHelperTest::cleanup()
{
    delete m_menu.data();
    dismissToolTip();
    dismissWhatsThis();
    // hintColorFromColorScheme() writes a colour to the shared config, which must not reach the
    // tests after it.
    TesselTest::clearSharedConfigs();
}

void OvToolTipHelperTest::singleInstance()
{
    OvToolTipHelper *helper = OvToolTipHelper::instance();
    QVERIFY(helper);
    QCOMPARE(helper->parent(), qApp);
    QCOMPARE(OvToolTipHelper::instance(), helper);
    QCOMPARE(OvToolTipHelper::whatsThisHintOnly(), marker);
}

// Qt Test runs the slots in the order they are declared. This one first shows that nothing happens
// without the filter, so it has to stay ahead of tests that install it.
void OvToolTipHelperTest::mainWindowInstallsHelper()
{
    // Through the application's own event delivery: only an installed filter shows this tool tip.
    QMenu *menu = makeMenu();
    QAction *action = menu->addAction(QStringLiteral("&Save"));
    action->setToolTip(QStringLiteral("Save the document"));
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QPoint pos = menu->actionGeometry(action).center();

    QHelpEvent before(QEvent::ToolTip, pos, menu->mapToGlobal(pos));
    QApplication::sendEvent(menu, &before);
    // A QMenu does not show its actions' tool tips by default, so the request has no effect yet.
    QVERIFY(!QToolTip::isVisible());

    // Creating the window is enough to install the filter; it is not even shown.
    auto *window = new OvMainWindow;
    QHelpEvent after(QEvent::ToolTip, pos, menu->mapToGlobal(pos));
    QApplication::sendEvent(menu, &after);
    QCOMPARE(visibleToolTip(), QStringLiteral("Save the document"));
    delete window;
}

// An entry's tool tip is worth showing only if it says more than the entry itself, and the What's
// This hint only if that text says more than the tool tip. The comparison disregards "&", dots at
// the end and the like: "Save the document." adds nothing to "Save the document".
void OvToolTipHelperTest::menuEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("whatsThis");
    QTest::addColumn<int>("submenuEntries"); // -1: no submenu
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("tool tip is the text without & and dots")
        << "&Save..." << "Save" << "" << -1 << false << "";
    QTest::newRow("no tool tip set") << "&Save" << "" << "" << -1 << false << "";
    QTest::newRow("explicit tool tip") << "&Save" << "Save the document" << "" << -1 << true << "Save the document";
    QTest::newRow("only a what's-this text") << "&Save" << "" << "Writes the document." << -1 << true << infoHint;
    QTest::newRow("tool tip and a longer what's-this text")
        << "&Save" << "Save the document" << "Writes the document to disk." << -1 << true
        << moreHint(QStringLiteral("Save the document"));
    QTest::newRow("what's-this text like the tool tip")
        << "&Save" << "Save the document" << "Save the document." << -1 << true << "Save the document";
    QTest::newRow("marker with a what's-this text") << "&Save" << marker << "Writes." << -1 << true << infoHint;
    // Consumed although nothing is shown, so that the marker text itself does not appear on the
    // screen.
    QTest::newRow("marker without a what's-this text") << "&Save" << marker << "" << -1 << true << "";
    // An entry whose submenu has entries gets no tool tip. The next row shows that an empty
    // submenu does not count.
    QTest::newRow("entry opening a submenu") << "&Recent" << "Recent files" << "Lists them." << 2 << false << "";
    QTest::newRow("entry with an empty submenu") << "&Recent" << "Recent files" << "" << 0 << true << "Recent files";
}

void OvToolTipHelperTest::menuEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, whatsThis);
    QFETCH(int, submenuEntries);
    QFETCH(bool, consumed);
    QFETCH(QString, shown);

    QMenu *menu = makeMenu();
    QAction *action = menu->addAction(text);
    // Left alone for an empty column, so QAction derives the tool tip from its text: "&Save" gives
    // "Save".
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setWhatsThis(whatsThis);
    if (submenuEntries >= 0) {
        auto *submenu = new QMenu(menu);
        for (int i = 0; i < submenuEntries; ++i)
            submenu->addAction(QStringLiteral("Entry %1").arg(i));
        action->setMenu(submenu);
    }
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    QCOMPARE(sendToolTipRequest(menu, menu->actionGeometry(action).center()), consumed);
    QCOMPARE(visibleToolTip(), shown.replace(colorPlaceholder, hintColor()));
}

void OvToolTipHelperTest::shiftInMenu()
{
    QMenu *menu = makeMenu();
    QAction *action = menu->addAction(QStringLiteral("&Save"));
    // No tool tip is set, so the request below brings up the bare Shift hint.
    action->setWhatsThis(QStringLiteral("Writes the document to disk."));
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect rect = menu->actionGeometry(action);
    QVERIFY(sendToolTipRequest(menu, rect.center()));
    QVERIFY(QToolTip::isVisible());

    QVERIFY(pressShift(menu));
    QTRY_VERIFY(whatsThisWindow());
    // The what's-this text is shown beside the entry, for a stand-in widget covering it.
    auto *anchor = menu->findChild<QWidget *>(QStringLiteral("whatsThisAnchor"));
    QVERIFY(anchor);
    // The anchor is a child of the menu, so its geometry is in the same coordinates as the entry's
    // rectangle and can be compared directly.
    QCOMPARE(anchor->geometry(), rect);
    QPointer<QWidget> guard(anchor);
    menu->hide();
    QTRY_VERIFY(!guard);
}

// Neither row has a What's This text, so there is nothing more to show and the key must go on to
// the menu. In the first row the derived tool tip "Save" merely repeats the entry, so no tip
// appears at all.
void OvToolTipHelperTest::shiftIsPassedOn_data()
{
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("whatsThis");
    QTest::newRow("no tool tip visible") << "" << "";
    QTest::newRow("after a plain tool tip") << "Save the document" << "";
}

void OvToolTipHelperTest::shiftIsPassedOn()
{
    QFETCH(QString, toolTip);
    QFETCH(QString, whatsThis);
    QMenu *menu = makeMenu();
    QAction *action = menu->addAction(QStringLiteral("&Save"));
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setWhatsThis(whatsThis);
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    sendToolTipRequest(menu, menu->actionGeometry(action).center());
    QCOMPARE(QToolTip::isVisible(), !toolTip.isEmpty());

    QVERIFY(!pressShift(menu));
    // A window that must not appear cannot be polled for, so it gets a little time before the
    // check.
    QTest::qWait(50);
    QVERIFY(!whatsThisWindow());
}

void OvToolTipHelperTest::toolButtonShortcut()
{
    QWidget window;
    auto *button = new QToolButton(&window);
    auto *action = new QAction(QStringLiteral("&Save"), &window);
    action->setToolTip(QStringLiteral("Save"));
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    button->setDefaultAction(action);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The shortcut is written the platform's way, so the expected text is built from the same
    // conversion and not spelled out. Where that gives "Ctrl+S", the tool tip is "Save (Ctrl+S)".
    const QString expected = QStringLiteral("Save (%1)").arg(QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText));
    // Not consumed: the helper changes the button's own tool tip and leaves it to Qt to show it.
    QVERIFY(!sendToolTipRequest(button, QPoint(2, 2)));
    QCOMPARE(button->toolTip(), expected);
    // Asked again, the shortcut is not appended twice.
    sendToolTipRequest(button, QPoint(2, 2));
    QCOMPARE(button->toolTip(), expected);

    // With the marker as its tool tip the action asks for no text of its own.
    action->setToolTip(marker);
    sendToolTipRequest(button, QPoint(2, 2));
    // The change to the action has replaced the button's earlier tool tip, and the helper must add
    // no shortcut to the marker.
    QCOMPARE(button->toolTip(), marker);
}

// Unlike for menu entries, a plain tool tip is not consumed here, because Qt shows it for a widget
// without help. The helper steps in when there is a Shift hint to add or a marker to hide.
void OvToolTipHelperTest::widgets_data()
{
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("whatsThis");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("tool tip only: Qt shows it") << "Zoom" << "" << false << "";
    QTest::newRow("tool tip and what's-this text") << "Zoom" << "Changes the zoom level." << true << moreHint(QStringLiteral("Zoom"));
    QTest::newRow("what's-this text like the tool tip") << "&Zoom" << "Zoom." << false << "";
    QTest::newRow("marker with what's-this text") << marker << "Changes the zoom level." << true << infoHint;
    QTest::newRow("marker alone shows nothing") << marker << "" << true << "";
    QTest::newRow("nothing anywhere") << "" << "" << false << "";
}

void OvToolTipHelperTest::widgets()
{
    QFETCH(QString, toolTip);
    QFETCH(QString, whatsThis);
    QFETCH(bool, consumed);
    QFETCH(QString, shown);
    QWidget window;
    auto *label = new QLabel(QStringLiteral("100%"), &window);
    label->setToolTip(toolTip);
    label->setWhatsThis(whatsThis);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(sendToolTipRequest(label, QPoint(2, 2)), consumed);
    QCOMPARE(visibleToolTip(), shown.replace(colorPlaceholder, hintColor()));
}

// The label has neither text of its own, so the helper has to look further up and use the panel's.
// Shift arrives at the label too and must find the same panel.
void OvToolTipHelperTest::parentToolTipAndShift()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    panel->setToolTip(QStringLiteral("Zoom panel"));
    panel->setWhatsThis(QStringLiteral("Changes the zoom level of the page."));
    auto *layout = new QVBoxLayout(panel);
    auto *child = new QLabel(QStringLiteral("100%"), panel);
    layout->addWidget(child);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(sendToolTipRequest(child, QPoint(2, 2)));
    QCOMPARE(visibleToolTip(), moreHint(QStringLiteral("Zoom panel")).replace(colorPlaceholder, hintColor()));
    QVERIFY(pressShift(child));
    QTRY_VERIFY(whatsThisWindow());
}

void OvToolTipHelperTest::hintColorFromColorScheme()
{
    OvConfigGroup colors(OvSharedConfig::openConfig(), QStringLiteral("Colors:Tooltip"));
    colors.writeEntry("ForegroundInactive", QStringLiteral("10,20,30"));
    // The config holds decimal parts and the name is hexadecimal: 10, 20 and 30 become 0a, 14 and
    // 1e.
    QCOMPARE(hintColor(), QStringLiteral("#0a141e"));

    QWidget window;
    auto *label = new QLabel(QStringLiteral("100%"), &window);
    label->setToolTip(marker);
    label->setWhatsThis(QStringLiteral("Help"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(sendToolTipRequest(label, QPoint(2, 2)));
    QCOMPARE(visibleToolTip(), QString(infoHint).replace(colorPlaceholder, QStringLiteral("#0a141e")));

    // Without a configured colour the hint colour lies between the tool tip's text and background.
    colors.deleteEntry("ForegroundInactive");
    const QColor text = QApplication::palette().color(QPalette::Normal, QPalette::ToolTipText);
    const QColor base = QApplication::palette().color(QPalette::Normal, QPalette::ToolTipBase);
    const QColor hint(hintColor());
    QVERIFY(hint != text && hint != base);
}

void OvToolTipHelperTest::whatsThisLinkOpens()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("tessel-test"), &catcher, "openUrl");
    QWidget widget;
    QWhatsThisClickedEvent event(QStringLiteral("tessel-test:/page#part"));
    // A new event starts out accepted, so the flag is cleared first. Only then does the check
    // below prove that the helper accepted it.
    event.ignore();
    QVERIFY(OvToolTipHelper::instance()->eventFilter(&widget, &event));
    QVERIFY(event.isAccepted());
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("tessel-test:/page#part"))});
    // The handler is a local object, so it has to be unregistered before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("tessel-test"));
}

void OvToolTipHelperTest::toolTipAgainAfterSubmenuCloses()
{
    // Makes the test independent of whether an earlier one left the filter installed. Installing
    // the same filter twice does not make it run twice.
    qApp->installEventFilter(OvToolTipHelper::instance());
    QMenu *menu = makeMenu();
    QAction *action = menu->addAction(QStringLiteral("&Save"));
    action->setToolTip(QStringLiteral("Save the document"));
    auto *submenu = new QMenu(menu);
    submenu->addAction(QStringLiteral("Entry"));
    menu->addMenu(submenu)->setText(QStringLiteral("&More"));
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // No tool tip request is sent in this test, so the helper has to find the entry from where the
    // cursor is once the submenu has closed.
    QCursor::setPos(menu->mapToGlobal(menu->actionGeometry(action).center()));
    if (QApplication::widgetAt(QCursor::pos()) != menu)
        QSKIP("This platform cannot place the cursor over the menu");

    // Opened well to the right of the menu, which starts at x 100.
    submenu->popup(QPoint(300, 100));
    QVERIFY(QTest::qWaitForWindowExposed(submenu));
    submenu->hide();
    QTRY_COMPARE(visibleToolTip(), QStringLiteral("Save the document"));
}



// A tool tip that looks like markup must appear as the characters it consists of. The helper
// therefore consumes the request even for a tool button and shows an escaped text inside "<qt>",
// where "&lt;" is displayed as "<".
void OvToolTipHelperTest::textsFromUiFilesArePlain_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("whatsThis");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("shown");

    const QString image = QStringLiteral("<img src=/dev/zero>");
    const QString escaped = QStringLiteral("&lt;img src=/dev/zero&gt;");
    QTest::newRow("menu entry") << false << image << "" << true << "<qt>" + escaped + "</qt>";
    QTest::newRow("menu entry with a what's-this text") << false << image << "More." << true << moreHint(escaped);
    QTest::newRow("tool button") << true << image << "" << true << "<qt>" + escaped + "</qt>";
    QTest::newRow("tool button with a what's-this text") << true << image << "More." << true << moreHint(escaped);
    // Plain text is left to Qt, which shows it as it is.
    QTest::newRow("plain tool tip on a tool button") << true << "Save the file" << "" << false << "";
}

void OvToolTipHelperTest::textsFromUiFilesArePlain()
{
    QFETCH(bool, onButton);
    QFETCH(QString, toolTip);
    QFETCH(QString, whatsThis);
    QFETCH(bool, consumed);
    QFETCH(QString, shown);

    // The tool tip comes from the action properties of a UI file.
    TesselClient client;
    // The action is in the collection before the properties are applied, since they refer to it by
    // its name, "file_save".
    QAction *action = client.actionCollection()->addAction(QStringLiteral("file_save"));
    action->setText(QStringLiteral("&Save"));
    QDomDocument doc;
    QDomElement properties = doc.createElement(QStringLiteral("ActionProperties"));
    QDomElement entry = doc.createElement(QStringLiteral("Action"));
    entry.setAttribute(QStringLiteral("name"), QStringLiteral("file_save"));
    entry.setAttribute(QStringLiteral("toolTip"), toolTip);
    // The attribute is left out for an empty column, so the element looks like one that does not
    // mention the text.
    if (!whatsThis.isEmpty())
        entry.setAttribute(QStringLiteral("whatsThis"), whatsThis);
    properties.appendChild(entry);
    OrvanPrivate::applyActionProperties(&client, properties);
    // The action still holds the text exactly as written in the element. Escaping is therefore the
    // helper's work when it shows the tool tip.
    QCOMPARE(action->toolTip(), toolTip);

    QWidget window;
    // Both branches end with a visible target and a point on it, as a menu entry can be located
    // only after the menu has been shown.
    QWidget *target = nullptr;
    QPoint pos;
    if (onButton) {
        auto *button = new QToolButton(&window);
        button->setDefaultAction(action);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        target = button;
        pos = QPoint(2, 2);
    } else {
        QMenu *menu = makeMenu();
        menu->addAction(action);
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        target = menu;
        pos = menu->actionGeometry(action).center();
    }
    QCOMPARE(sendToolTipRequest(target, pos), consumed);
    QCOMPARE(visibleToolTip(), shown.replace(colorPlaceholder, hintColor()));
}

TESSEL_TEST_MAIN(OvToolTipHelperTest)

#include "tst_ovtooltiphelper.moc"
