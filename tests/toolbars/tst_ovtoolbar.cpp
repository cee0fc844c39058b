/*
 * Checks the observable behaviour of OvToolBar: where its icon size and button style come from,
 * how they go into XML elements and configuration groups and back, and how it treats mouse input,
 * tool tips, separators and layout. A typical test writes the global look through the helpers,
 * builds a toolbar, feeds it an element with loadState() or a group with applySettings(), and
 * compares what the toolbar reports or writes back. The shared application configuration, the icon
 * loader and the static locked and editable flags outlive a single toolbar, so init() resets them
 * before each run. Global entries have to be written before the toolbar is built or the icon
 * loader is reconfigured, because an existing toolbar does not notice a bare configuration write.
 * Separator results are also compared with a small model that works on strings alone.
 */
#include "tesseltest.h"

#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "oviconloader.h"
#include "ovmainwindow.h"
#include "ovsharedconfig.h"
#include "ovtoolbar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDomDocument>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

// A toolbar that records the events the toolbar itself receives.
class RecordingToolBar : public OvToolBar
{
public:
    using OvToolBar::OvToolBar;

    // The three context lists grow together, one entry per event, so the same index in each
    // belongs to the same event.
    QList<QContextMenuEvent::Reason> contextReasons;
    QList<QPoint> contextPositions;
    QList<QPoint> contextGlobalPositions;
    // Positions are in the toolbar's own coordinates, which is why a test has to map a button's
    // position before comparing.
    QList<QPoint> pressPositions;
    int releases = 0;

protected:
    // The base class is not called, so its own menu handling stays out of the test. Accepting the
    // event keeps it from going on to the parent widget.
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        contextReasons << event->reason();
        contextPositions << event->pos();
        contextGlobalPositions << event->globalPos();
        event->accept();
    }
    // Records first and then hands the event to the base class, so the toolbar still behaves as
    // usual while it is being watched.
    void mousePressEvent(QMouseEvent *event) override
    {
        pressPositions << event->pos();
        OvToolBar::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        ++releases;
        OvToolBar::mouseReleaseEvent(event);
    }
};

namespace
{

// Gives a group of the application's shared configuration. The tests count on separate calls
// reaching the same data: what is written through one group is seen by a toolbar that reads later,
// and by a sync() on a freshly opened handle.
OvConfigGroup appGroup(const QString &name)
{
    return OvConfigGroup(OvSharedConfig::openConfig(), name);
}

// Sets the icon sizes of the global look and lets every toolbar know.
void setGlobalIconSizes(int toolbar, int mainToolbar)
{
    OvConfigGroup icons = appGroup(QStringLiteral("Icons"));
    icons.writeEntry(QStringLiteral("ToolbarSize"), toolbar);
    icons.writeEntry(QStringLiteral("MainToolbarSize"), mainToolbar);
    // Both sizes have to be stored before reconfigure() runs, since that call is what makes
    // existing toolbars take the new sizes. In the other order they would be told of a change
    // while the former numbers were still in place.
    OvSharedConfig::openConfig()->sync();
    OvIconLoader::global()->reconfigure();
}

// Writes one entry of the global style, or removes it when the value is empty, which is how data
// rows ask for a missing key. Existing toolbars are not told; styleFollowsGlobalLook() depends on
// that and triggers the update itself.
void setGlobalStyle(const QString &key, const QString &value)
{
    OvConfigGroup style = appGroup(QStringLiteral("Toolbar style"));
    if (value.isEmpty())
        style.deleteEntry(key);
    else
        style.writeEntry(key, value);
    OvSharedConfig::openConfig()->sync();
}

// The caller supplies the document because QDom elements only refer to nodes of its tree. The
// document must therefore live as long as the returned element is in use.
QDomElement parseElement(QDomDocument &doc, const QString &xml)
{
    const bool ok = doc.setContent(xml);
    Q_ASSERT(ok);
    // Q_ASSERT compiles to nothing in a build without assertions, which would leave the variable
    // unused and cause a warning.
    Q_UNUSED(ok)
    return doc.documentElement();
}

// Turns the attributes into "name=value" strings that can be compared as one list.
QStringList attributeList(const QDomElement &element)
{
    QStringList list;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        list << attribute.name() + QLatin1Char('=') + attribute.value();
    }
    // An attribute map promises no useful order, so the list is sorted and the expected lists must
    // be written in the same order. Comparison goes by character code: "iconSize=32" comes before
    // "iconSizeDefault=48" because '=' sorts before 'D'.
    list.sort();
    return list;
}

// Delivers a mouse event the way the application does, through event filters and propagation.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    // In Qt, buttons() holds what is still down after the event. For the release of a single
    // button that is nothing, while button() still names the one that changed.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // Going through the application object matters: calling the widget's handler directly would
    // skip the event filters that toolbar tests want to exercise.
    QApplication::sendEvent(widget, &event);
}

// The separator visibility of a toolbar as a string of '1' (shown) and '0' (hidden).
QString separatorStates(const QToolBar &toolbar)
{
    // Reads the visible flag of the actions, not what is on the screen, so it also works for
    // toolbars that are never shown. Characters follow the order of the actions, and other actions
    // add nothing.
    QString states;
    const QList<QAction *> actions = toolbar.actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            states += action->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return states;
}

// What the separators of @p layout (as in separators_data) should show: a separator is shown when a
// visible action stands between it and the separator before it (or the start), and a visible action
// stands somewhere behind it.
QString expectedSeparatorStates(const QString &layout)
{
    // For "|A||B|" the first separator has nothing before it, the second stands between A and B,
    // the third meets another separator at once when looking back, and the last has nothing behind
    // it. The result is "0100".
    QString states;
    for (int i = 0; i < layout.size(); ++i) {
        if (layout.at(i) != QLatin1Char('|'))
            continue;
        // Looking back stops at the nearest separator, shown or hidden. In "A|b|C" the second
        // separator therefore finds only the hidden b and gives 0, although A is visible further
        // ahead.
        bool before = false;
        for (int j = i - 1; j >= 0 && layout.at(j) != QLatin1Char('|'); --j)
            before = before || layout.at(j).isUpper();
        // Looking forward does not stop at separators. In "A|b|C" the first one is shown because
        // of C, even though only b follows directly.
        bool after = false;
        for (int j = i + 1; j < layout.size(); ++j)
            after = after || layout.at(j).isUpper();
        states += before && after ? QLatin1Char('1') : QLatin1Char('0');
    }
    return states;
}

// The entry @p c of a layout string (as in separators_data) for @p toolbar, not yet added.
QAction *layoutEntry(QToolBar *toolbar, QChar c)
{
    // The toolbar is the parent and so frees the action, but being its child does not put the
    // action into the toolbar. The caller still has to add or insert it.
    auto *action = new QAction(QString(c), toolbar);
    // The bar has to be tested first: it is not an upper-case letter, so the other branch would
    // turn it into a hidden ordinary action. Kind and visibility are both set before the toolbar
    // sees the action.
    if (c == QLatin1Char('|'))
        action->setSeparator(true);
    else
        action->setVisible(c.isUpper());
    return action;
}

} // namespace

// Qt Test calls the private slots. A function ending in _data fills a table, and the slot with the
// matching name then runs once for each row, with init() before and cleanup() after each of those
// runs.
class OvToolBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void globalDefaults_data();
    void globalDefaults();
    void readConfigAtConstruction();
    void constructorsPlaceToolBar();
    void restrictions();

    void styleTextRead_data();
    void styleTextRead();
    void styleTextWritten_data();
    void styleTextWritten();

    void settingsLevels_data();
    void settingsLevels();
    void saveSettings_data();
    void saveSettings();
    void saveThenApply();
    void revertedValueFollowsGlobalLook_data();
    void revertedValueFollowsGlobalLook();
    void settingsMarkWindowDirty();

    void loadSaveState_data();
    void loadSaveState();
    void loadStateTitle_data();
    void loadStateTitle();
    void loadStateNewLine_data();
    void loadStateNewLine();
    void recreatedToolBarKeepsDefaults();
    void withoutMainWindow_data();
    void withoutMainWindow();
    void contextSlots();

    void lockedFlag();
    void editableRedirectsMouse_data();
    void editableRedirectsMouse();
    void contextMenuForDisabledButton_data();
    void contextMenuForDisabledButton();
    void toolTipShowsShortcut_data();
    void toolTipShowsShortcut();

    void separators_data();
    void separators();
    void separatorsFollowChanges();
    void separatorsAfterEditAnywhere_data();
    void separatorsAfterEditAnywhere();
    void justifyAlignment_data();
    void justifyAlignment();

    void followsIconLoader_data();
    void followsIconLoader();
    void styleFollowsGlobalLook();

private:
    // Stands in for the directory of system-wide defaults. It lives as long as the test object, so
    // a file put there would reach later rows if cleanup() did not remove it.
    QTemporaryDir m_systemDir;
};

// Restores the common starting point: no style keys, no restrictions, icon sizes 16 and 22, locked
// and not editable. It is done here rather than at the end of tests because a failed QCOMPARE or
// QVERIFY returns at once and skips the rest of the function.
void OvToolBarTest::init()
{
    OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    // With the style keys gone, toolbars that read the global look get text beside icons, the
    // starting style several data tables take for granted.
    config->deleteGroup(QStringLiteral("Toolbar style"));
    config->deleteGroup(QStringLiteral("Restrictions"));
    config->sync();
    setGlobalIconSizes(16, 22);
    // Both flags are static and survive the toolbars of the previous test, so they have to be put
    // back by hand.
    OvToolBar::setToolBarsLocked(true);
    OvToolBar::setToolBarsEditable(false);
}

// Runs after a failed row too. Removing a file that was not written simply returns false, so rows
// without system defaults need no special case.
void OvToolBarTest::cleanup()
{
    OvConfig::setSystemDefaultDirs(QStringList());
    QFile::remove(QDir(m_systemDir.path()).filePath(QStringLiteral("tst_ovtoolbarrc")));
}

void OvToolBarTest::globalDefaults_data()
{
    // The columns name and isMain matter only to constructors that take them; constructor 0
    // ignores the name and constructor 1 ignores the flag.
    QTest::addColumn<int>("constructor"); // 0: parent and flag, 1: name, 2: name and area
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isMain");
    QTest::addColumn<QString>("mainStyle");
    QTest::addColumn<QString>("otherStyle");
    QTest::addColumn<int>("expectedStyle");
    QTest::addColumn<int>("expectedSize");

    // The two style keys differ in each row, so the resulting style shows which one was read. Size
    // 22 marks the main toolbar and 16 any other, both set by init().
    QTest::newRow("name mainToolBar reads ToolButtonStyle")
        << 1 << "mainToolBar" << false << "TextUnderIcon" << "TextOnly" << int(Qt::ToolButtonTextUnderIcon) << 22;
    QTest::newRow("other name reads ToolButtonStyleOtherToolbars")
        << 1 << "extraToolBar" << false << "TextUnderIcon" << "TextOnly" << int(Qt::ToolButtonTextOnly) << 16;
    QTest::newRow("missing key for main toolbar means text beside icon")
        << 1 << "mainToolBar" << false << "" << "TextOnly" << int(Qt::ToolButtonTextBesideIcon) << 22;
    QTest::newRow("missing key for other toolbar means text beside icon")
        << 1 << "extraToolBar" << false << "TextOnly" << "" << int(Qt::ToolButtonTextBesideIcon) << 16;
    // A missing key and an unknown word have different outcomes: no key gives text beside icons,
    // an unknown word gives icons only.
    QTest::newRow("unknown text means icons only")
        << 1 << "extraToolBar" << false << "" << "sideways" << int(Qt::ToolButtonIconOnly) << 16;
    QTest::newRow("main flag of the parent constructor")
        << 0 << "" << true << "TextUnderIcon" << "TextOnly" << int(Qt::ToolButtonTextUnderIcon) << 22;
    QTest::newRow("no main flag of the parent constructor")
        << 0 << "" << false << "TextUnderIcon" << "TextOnly" << int(Qt::ToolButtonTextOnly) << 16;
    // The last two rows cross name and flag. In the constructor with an area the flag alone
    // decides, whereas the one with only a name goes by the name "mainToolBar".
    QTest::newRow("main flag of the area constructor wins over the name")
        << 2 << "extraToolBar" << true << "TextUnderIcon" << "TextOnly" << int(Qt::ToolButtonTextUnderIcon) << 22;
    QTest::newRow("area constructor named mainToolBar without the flag")
        << 2 << "mainToolBar" << false << "TextUnderIcon" << "TextOnly" << int(Qt::ToolButtonTextOnly) << 16;
}

void OvToolBarTest::globalDefaults()
{
    QFETCH(int, constructor);
    QFETCH(QString, name);
    QFETCH(bool, isMain);
    QFETCH(QString, mainStyle);
    QFETCH(QString, otherStyle);
    QFETCH(int, expectedStyle);
    QFETCH(int, expectedSize);

    // The styles must be stored before the toolbar is built, since it picks up the global look
    // during construction.
    setGlobalStyle(QStringLiteral("ToolButtonStyle"), mainStyle);
    setGlobalStyle(QStringLiteral("ToolButtonStyleOtherToolbars"), otherStyle);

    // The window owns the toolbar created below and deletes it at the end of the row.
    QMainWindow window;
    OvToolBar *toolbar = nullptr;
    if (constructor == 0)
        toolbar = new OvToolBar(&window, isMain, true);
    else if (constructor == 1)
        toolbar = new OvToolBar(name, &window, true);
    else
        toolbar = new OvToolBar(name, &window, Qt::TopToolBarArea, false, isMain, true);

    QCOMPARE(int(toolbar->toolButtonStyle()), expectedStyle);
    QCOMPARE(toolbar->iconSize(), QSize(expectedSize, expectedSize));
    // Nothing overrides the size here, so the global default and the size in use have to agree.
    QCOMPARE(toolbar->iconSizeDefault(), expectedSize);
}

void OvToolBarTest::readConfigAtConstruction()
{
    // An empty group name addresses the top level of the configuration, which is where these
    // toolbars without a main window look for their settings.
    OvConfigGroup top = appGroup(QString());
    top.writeEntry(QStringLiteral("IconSize"), 48);
    top.writeEntry(QStringLiteral("ToolButtonStyle"), QStringLiteral("TextOnly"));

    OvToolBar reading(QStringLiteral("tb"), nullptr, true);
    // Same name and parent as the other toolbar, so the flag in the last argument is the only
    // possible cause of a difference.
    OvToolBar notReading(QStringLiteral("tb"), nullptr, false);

    // The entries are removed before the checks, because a failing check leaves the function and
    // init() does not clear top-level entries. They would otherwise change the toolbars of later
    // tests.
    top.deleteEntry(QStringLiteral("IconSize"));
    top.deleteEntry(QStringLiteral("ToolButtonStyle"));
    OvSharedConfig::openConfig()->sync();

    QCOMPARE(reading.iconSize(), QSize(48, 48));
    QCOMPARE(reading.toolButtonStyle(), Qt::ToolButtonTextOnly);
    QVERIFY(notReading.iconSize() != QSize(48, 48));
    QVERIFY(notReading.toolButtonStyle() != Qt::ToolButtonTextOnly);
}

void OvToolBarTest::constructorsPlaceToolBar()
{
    OvMainWindow window;
    auto *plain = new OvToolBar(&window, false, false);
    QCOMPARE(window.toolBarArea(plain), Qt::TopToolBarArea);
    QCOMPARE(plain->mainWindow(), &window);
    // This constructor takes no name and must not make one up.
    QVERIFY(plain->objectName().isEmpty());

    auto *named = new OvToolBar(QStringLiteral("named"), &window, false);
    QCOMPARE(window.toolBarArea(named), Qt::TopToolBarArea);
    QCOMPARE(named->objectName(), QStringLiteral("named"));

    // After the area come three flags: start a new line, main toolbar, read the configuration.
    // Only the first differs between this toolbar and the next.
    auto *first = new OvToolBar(QStringLiteral("first"), &window, Qt::BottomToolBarArea, false, false, false);
    auto *ownLine = new OvToolBar(QStringLiteral("ownLine"), &window, Qt::BottomToolBarArea, true, false, false);
    auto *after = new QToolBar(&window);
    window.addToolBar(Qt::BottomToolBarArea, after);
    QCOMPARE(window.toolBarArea(first), Qt::BottomToolBarArea);
    QCOMPARE(window.toolBarArea(ownLine), Qt::BottomToolBarArea);
    QVERIFY(!window.toolBarBreak(first));
    QVERIFY(window.toolBarBreak(ownLine));
    // The toolbar that asked for its own line gets a break on both sides: one before it, and one
    // that pushes the next toolbar, which asked for nothing, onto a further line.
    QVERIFY(window.toolBarBreak(after));

    // Every toolbar accepts drops and starts locked with an enabled visibility action.
    for (OvToolBar *toolbar : {plain, named, first, ownLine}) {
        QVERIFY(toolbar->acceptDrops());
        QVERIFY(!toolbar->isMovable());
        QVERIFY(toolbar->toggleViewAction()->isEnabled());
    }

    // A plain main window takes the toolbar too, but it is not the toolbar's main window.
    QMainWindow plainWindow;
    auto *left = new OvToolBar(QStringLiteral("left"), &plainWindow, Qt::LeftToolBarArea, false, false, false);
    QCOMPARE(plainWindow.toolBarArea(left), Qt::LeftToolBarArea);
    // The toolbar sits in the window's left area all the same; mainWindow() reports only an
    // OvMainWindow. withoutMainWindow() shows what follows from that.
    QCOMPARE(left->mainWindow(), nullptr);

    // With no parent there is no window to place the toolbar in, so the area and the new line flag
    // must be passed over without touching a null pointer.
    OvToolBar orphan(QStringLiteral("orphan"), nullptr, Qt::LeftToolBarArea, true, false, false);
    QCOMPARE(orphan.parent(), nullptr);
}

void OvToolBarTest::restrictions()
{
    // The entries are in place before the toolbar is built. They need no removal here, since
    // init() deletes the whole group before the next test.
    OvConfigGroup restrictions = appGroup(QStringLiteral("Restrictions"));
    restrictions.writeEntry(QStringLiteral("movable_toolbars"), false);
    restrictions.writeEntry(QStringLiteral("action/options_show_toolbar"), false);

    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    QVERIFY(!toolbar->toggleViewAction()->isEnabled());

    // A restriction outranks both ways of making a toolbar movable, the shared unlock here and the
    // direct setMovable() call after it.
    OvToolBar::setToolBarsLocked(false);
    QVERIFY(!toolbar->isMovable());
    toolbar->setMovable(true);
    QVERIFY(!toolbar->isMovable());
}

void OvToolBarTest::styleTextRead_data()
{
    QTest::addColumn<QString>("text");
    // The numbers are the values of Qt::ToolButtonStyle: 0 icons only, 1 text only, 2 text beside
    // icons, 3 text under icons.
    QTest::addColumn<int>("expected");

    QTest::newRow("IconOnly") << "IconOnly" << 0;
    QTest::newRow("TextOnly") << "TextOnly" << 1;
    // Upper and lower case make no difference, and the words icontextright and icontextbottom are
    // accepted as second spellings for 2 and 3.
    QTest::newRow("textonly") << "textonly" << 1;
    QTest::newRow("TEXTBESIDEICON") << "TEXTBESIDEICON" << 2;
    QTest::newRow("icontextright") << "icontextright" << 2;
    QTest::newRow("IconTextRight") << "IconTextRight" << 2;
    QTest::newRow("TextUnderIcon") << "TextUnderIcon" << 3;
    QTest::newRow("icontextbottom") << "icontextbottom" << 3;
    QTest::newRow("unknown word") << "TextAboveIcon" << 0;
    // The text is matched as a word and not converted to an enum value, so "2" counts as unknown
    // and gives 0 instead of text beside icons.
    QTest::newRow("number") << "2" << 0;
}

void OvToolBarTest::styleTextRead()
{
    QFETCH(QString, text);
    QFETCH(int, expected);

    // A global default unlike the expected value shows whether the stored text was read at all.
    setGlobalStyle(QStringLiteral("ToolButtonStyleOtherToolbars"), expected == 0 ? QStringLiteral("TextOnly")
                                                                                 : QStringLiteral("IconOnly"));
    OvToolBar toolbar(QStringLiteral("tb"), nullptr, false);
    OvConfigGroup cg = appGroup(QStringLiteral("StyleTextRead"));
    cg.writeEntry(QStringLiteral("ToolButtonStyle"), text);
    toolbar.applySettings(cg);
    // Removed before the comparison so that a failure leaves no group behind in the shared
    // configuration.
    cg.deleteGroup();

    // For the row "number" the global style is TextOnly, or 1, and the stored text is "2". A
    // result of 0 shows that the text was read and rejected; had it been passed over, the result
    // would be 1.
    QCOMPARE(int(toolbar.toolButtonStyle()), expected);
}

void OvToolBarTest::styleTextWritten_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");

    QTest::newRow("icons only") << int(Qt::ToolButtonIconOnly) << "IconOnly";
    QTest::newRow("text only") << int(Qt::ToolButtonTextOnly) << "TextOnly";
    QTest::newRow("text beside icon") << int(Qt::ToolButtonTextBesideIcon) << "TextBesideIcon";
    QTest::newRow("text under icon") << int(Qt::ToolButtonTextUnderIcon) << "TextUnderIcon";
    // Following the desktop style has no word of its own in the configuration and is stored as
    // icons only.
    QTest::newRow("follow style") << int(Qt::ToolButtonFollowStyle) << "IconOnly";
}

void OvToolBarTest::styleTextWritten()
{
    QFETCH(int, style);
    QFETCH(QString, expected);

    // saveSettings() leaves out a style equal to the default, so the global style is chosen to
    // differ from the one under test. With equal styles nothing would be written and the spelling
    // could not be checked.
    setGlobalStyle(QStringLiteral("ToolButtonStyleOtherToolbars"), style == Qt::ToolButtonTextOnly
                                                                        ? QStringLiteral("IconOnly")
                                                                        : QStringLiteral("TextOnly"));
    OvToolBar toolbar(QStringLiteral("tb"), nullptr, true);
    toolbar.setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(style));

    OvConfigGroup cg = appGroup(QStringLiteral("StyleTextWritten"));
    toolbar.saveSettings(cg);
    // The text is copied out first because the group is deleted before the comparison.
    const QString written = cg.readEntry(QStringLiteral("ToolButtonStyle"), QString());
    cg.deleteGroup();
    QCOMPARE(written, expected);
}

void OvToolBarTest::settingsLevels_data()
{
    // An empty string or -1 means that the level in question does not set the value at all.
    QTest::addColumn<QString>("appIconSize");
    QTest::addColumn<QString>("appIconText");
    QTest::addColumn<int>("userIconSize");
    QTest::addColumn<QString>("userStyle");
    QTest::addColumn<bool>("userFirst");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<int>("expectedStyle");

    // The global look in every row: 16 pixels, text only.
    QTest::newRow("global default only") << "" << "" << -1 << "" << false << 16 << int(Qt::ToolButtonTextOnly);
    QTest::newRow("application over global")
        << "32" << "TextUnderIcon" << -1 << "" << false << 32 << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("user over application")
        << "32" << "TextUnderIcon" << 48 << "IconOnly" << false << 48 << int(Qt::ToolButtonIconOnly);
    QTest::newRow("user over global") << "" << "" << 48 << "TextBesideIcon" << false << 48 << int(Qt::ToolButtonTextBesideIcon);
    // Size and style are resolved separately: the user's 48 goes together with the application's
    // text under icons, as the user has set no style.
    QTest::newRow("user size with application style")
        << "32" << "TextUnderIcon" << 48 << "" << false << 48 << int(Qt::ToolButtonTextUnderIcon);
    // Rank decides and not the order of calls. An application default of 32 that arrives after the
    // user's 48 must not replace it.
    QTest::newRow("user applied before application still wins")
        << "32" << "TextUnderIcon" << 48 << "IconOnly" << true << 48 << int(Qt::ToolButtonIconOnly);
}

void OvToolBarTest::settingsLevels()
{
    QFETCH(QString, appIconSize);
    QFETCH(QString, appIconText);
    QFETCH(int, userIconSize);
    QFETCH(QString, userStyle);
    QFETCH(bool, userFirst);
    QFETCH(int, expectedSize);
    QFETCH(int, expectedStyle);

    setGlobalStyle(QStringLiteral("ToolButtonStyleOtherToolbars"), QStringLiteral("TextOnly"));

    OvMainWindow window;
    // The stored configuration is not read here, so the element and the group below are the only
    // sources besides the global look.
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);

    QDomDocument doc;
    QDomElement element = parseElement(doc, QStringLiteral("<ToolBar name=\"tb\"/>"));
    if (!appIconSize.isEmpty())
        element.setAttribute(QStringLiteral("iconSize"), appIconSize);
    if (!appIconText.isEmpty())
        element.setAttribute(QStringLiteral("iconText"), appIconText);

    OvConfigGroup cg = appGroup(QStringLiteral("SettingsLevels"));
    if (userIconSize != -1)
        cg.writeEntry(QStringLiteral("IconSize"), userIconSize);
    if (!userStyle.isEmpty())
        cg.writeEntry(QStringLiteral("ToolButtonStyle"), userStyle);

    // Both orders have to end in the same values, as the toolbar keeps the user's and the
    // application's level apart instead of overwriting one with the other.
    if (userFirst) {
        toolbar->applySettings(cg);
        toolbar->loadState(element);
    } else {
        toolbar->loadState(element);
        toolbar->applySettings(cg);
    }
    cg.deleteGroup();

    QCOMPARE(toolbar->iconSize(), QSize(expectedSize, expectedSize));
    QCOMPARE(int(toolbar->toolButtonStyle()), expectedStyle);
}

void OvToolBarTest::saveSettings_data()
{
    // An empty appIconSize or a chosen value of -1 means that this step is skipped.
    QTest::addColumn<QString>("appIconSize");
    QTest::addColumn<int>("chosenSize");
    QTest::addColumn<int>("chosenStyle");
    QTest::addColumn<bool>("staleValues");
    QTest::addColumn<bool>("systemDefaults");
    QTest::addColumn<QString>("expectedIconSize"); // in the user's file; empty: no entry
    QTest::addColumn<QString>("expectedStyle");

    // The global look in every row: 16 pixels, text beside icon.
    QTest::newRow("defaults are not written") << "" << -1 << -1 << false << false << "" << "";
    // Saving has to remove entries as well as write them. Skipping the write would leave the old
    // 16 in the file, where it would still count as the user's choice after the global size had
    // changed.
    QTest::newRow("stale values equal to defaults are removed") << "" << -1 << -1 << true << false << "" << "";
    QTest::newRow("chosen size is written") << "" << 32 << -1 << false << false << "32" << "";
    QTest::newRow("chosen style is written")
        << "" << -1 << int(Qt::ToolButtonTextUnderIcon) << false << false << "" << "TextUnderIcon";
    QTest::newRow("application default is not written") << "32" << -1 << -1 << false << false << "" << "";
    // The choice is compared with the default in force, here the application's 32. The value 16
    // equals the global size but differs from 32, so it must be stored or the next load would
    // bring back 32.
    QTest::newRow("global size below an application default is written") << "32" << 16 << -1 << false << false << "16" << "";
    // The system file offers 99 for the size. If 16 were left out as a mere default, the next
    // reading would find 99, so it has to be written out.
    QTest::newRow("system default forces writing the default")
        << "" << -1 << -1 << false << true << "16" << "TextBesideIcon";
    QTest::newRow("system default with chosen values")
        << "" << 48 << int(Qt::ToolButtonIconOnly) << false << true << "48" << "IconOnly";
}

void OvToolBarTest::saveSettings()
{
    QFETCH(QString, appIconSize);
    QFETCH(int, chosenSize);
    QFETCH(int, chosenStyle);
    QFETCH(bool, staleValues);
    QFETCH(bool, systemDefaults);
    QFETCH(QString, expectedIconSize);
    QFETCH(QString, expectedStyle);

    QVERIFY(m_systemDir.isValid());
    if (systemDefaults) {
        // The file object ends with this block, which closes and flushes it before the
        // configuration below reads it. Its name must match that of the OvConfig for the entries
        // to count as defaults.
        QFile file(QDir(m_systemDir.path()).filePath(QStringLiteral("tst_ovtoolbarrc")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Toolbar tb]\nIconSize=99\nToolButtonStyle=TextOnly\n");
    }
    // Set before the OvConfig is created, so that the directory is known when the configuration is
    // loaded.
    OvConfig::setSystemDefaultDirs({m_systemDir.path()});
    OvConfig config(QStringLiteral("tst_ovtoolbarrc"));
    OvConfigGroup cg(&config, QStringLiteral("Toolbar tb"));
    // Checks the setup itself: the rows with system defaults would prove nothing if the file had
    // not been picked up.
    QCOMPARE(cg.hasDefault(QStringLiteral("IconSize")), systemDefaults);
    if (staleValues) {
        // These are exactly the global defaults, 16 and text beside icons, stored as if left over
        // from an earlier time.
        cg.writeEntry(QStringLiteral("IconSize"), 16);
        cg.writeEntry(QStringLiteral("ToolButtonStyle"), QStringLiteral("TextBesideIcon"));
    }

    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, true);
    // The application's default goes in before the user's choice, so that saveSettings() has both
    // to compare.
    if (!appIconSize.isEmpty()) {
        QDomDocument doc;
        toolbar->loadState(parseElement(doc, QStringLiteral("<ToolBar name=\"tb\" iconSize=\"%1\"/>").arg(appIconSize)));
    }
    if (chosenSize != -1)
        toolbar->setIconDimensions(chosenSize);
    if (chosenStyle != -1)
        toolbar->setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(chosenStyle));

    toolbar->saveSettings(cg);
    QVERIFY(config.sync());

    // Opens the written file anew, so the comparison is with what sync() put on disk and not with
    // what the first object holds in memory. An entry that was not written reads as an empty
    // string.
    OvConfig userFile(config.filePath(), OvConfig::SimpleConfig);
    const OvConfigGroup written(&userFile, QStringLiteral("Toolbar tb"));
    QCOMPARE(written.readEntry(QStringLiteral("IconSize"), QString()), expectedIconSize);
    QCOMPARE(written.readEntry(QStringLiteral("ToolButtonStyle"), QString()), expectedStyle);

    // The user's file outlasts this row, and cleanup() removes only the system one. Without this
    // the next row would start with entries already present.
    config.deleteGroup(QStringLiteral("Toolbar tb"));
    config.sync();
}

void OvToolBarTest::saveThenApply()
{
    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    toolbar->setIconDimensions(48);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    OvConfigGroup cg = appGroup(QStringLiteral("SaveThenApply"));
    toolbar->saveSettings(cg);

    // A second toolbar at the global size of 16 takes the saved group, so 48 can only have come
    // from there and not from the toolbar that saved it.
    auto *again = new OvToolBar(QStringLiteral("again"), &window, true);
    QCOMPARE(again->iconSize(), QSize(16, 16));
    again->applySettings(cg);
    cg.deleteGroup();
    QCOMPARE(again->iconSize(), QSize(48, 48));
    QCOMPARE(again->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void OvToolBarTest::revertedValueFollowsGlobalLook_data()
{
    QTest::addColumn<bool>("systemDefault");
    QTest::addColumn<int>("expectedSize");

    // The user's 16 equals the global default, so saving drops it and the toolbar must forget it
    // too. When the global size rises to 32, the toolbar goes along.
    QTest::newRow("removed value follows the global look") << false << 32;
    // Here the system default of 99 forces the 16 to be written, so it remains a real choice and
    // the global change to 32 does not touch it.
    QTest::newRow("value written over a system default stays") << true << 16;
}

void OvToolBarTest::revertedValueFollowsGlobalLook()
{
    QFETCH(bool, systemDefault);
    QFETCH(int, expectedSize);

    if (systemDefault) {
        QFile file(QDir(m_systemDir.path()).filePath(QStringLiteral("tst_ovtoolbarrc")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Toolbar tb]\nIconSize=99\n");
    }
    OvConfig::setSystemDefaultDirs({m_systemDir.path()});
    OvConfig config(QStringLiteral("tst_ovtoolbarrc"));
    OvConfigGroup cg(&config, QStringLiteral("Toolbar tb"));
    cg.writeEntry(QStringLiteral("IconSize"), 16);

    OvToolBar toolbar(QStringLiteral("tb"), nullptr, false);
    // The three steps depend on their order: apply makes 16 the user's value, save decides whether
    // it stays one, and only then does the global size move and show the difference.
    toolbar.applySettings(cg);
    toolbar.saveSettings(cg);
    setGlobalIconSizes(32, 22);
    QCOMPARE(toolbar.iconSize(), QSize(expectedSize, expectedSize));

    config.deleteGroup(QStringLiteral("Toolbar tb"));
    config.sync();
}

void OvToolBarTest::settingsMarkWindowDirty()
{
    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    const OvConfigGroup empty = appGroup(QStringLiteral("EmptyWindowGroup"));

    // Applying settings to the window clears its dirty flag. It is repeated before each step
    // below, since otherwise the flag set by one step would hide a missing one in the next.
    window.applyMainWindowSettings(empty);
    QVERIFY(!window.settingsDirty());
    // Even a group without entries marks the window, so the flag does not depend on a value having
    // changed.
    toolbar->applySettings(empty);
    QVERIFY(window.settingsDirty());

    window.applyMainWindowSettings(empty);
    QDomDocument doc;
    toolbar->loadState(parseElement(doc, QStringLiteral("<ToolBar name=\"tb\"/>")));
    QVERIFY(window.settingsDirty());

    window.applyMainWindowSettings(empty);
    toolbar->setIconSize(QSize(40, 40));
    QVERIFY(window.settingsDirty());

    window.applyMainWindowSettings(empty);
    toolbar->setOrientation(Qt::Vertical);
    QVERIFY(window.settingsDirty());
}

void OvToolBarTest::loadSaveState_data()
{
    QTest::addColumn<int>("startArea");
    QTest::addColumn<QString>("xml");
    // These lists must follow the sort order of attributeList().
    QTest::addColumn<QStringList>("expectedAttributes");
    QTest::addColumn<int>("expectedArea");
    QTest::addColumn<bool>("expectedHidden");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<int>("expectedStyle");

    const int top = Qt::TopToolBarArea;
    const int left = Qt::LeftToolBarArea;
    const int beside = Qt::ToolButtonTextBesideIcon;
    // What saveState() adds to a bare element. tempXml="true" marks it as saved state, which
    // changes how loadState() reads its attributes the next time.
    const QStringList plain{"hidden=false", "name=tb", "noMerge=1", "position=top", "tempXml=true"};

    QTest::newRow("plain application element") << top << "<ToolBar name=\"tb\"/>" << plain << top << false << 16 << beside;
    // Loaded from the application, iconSize and iconText are defaults. On saving they move to
    // iconSizeDefault and toolButtonStyleDefault, which frees the plain names for the user's
    // choices.
    QTest::newRow("application size and text become defaults")
        << top << "<ToolBar name=\"tb\" iconSize=\"32\" iconText=\"TextUnderIcon\"/>"
        << QStringList{"hidden=false",  "iconSizeDefault=32", "name=tb", "noMerge=1", "position=top", "tempXml=true",
                       "toolButtonStyleDefault=TextUnderIcon"}
        << top << false << 32 << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("position Bottom")
        << top << "<ToolBar name=\"tb\" position=\"Bottom\"/>"
        << QStringList{"hidden=false", "name=tb", "noMerge=1", "position=bottom", "tempXml=true"}
        << int(Qt::BottomToolBarArea) << false << 16 << beside;
    QTest::newRow("position left")
        << top << "<ToolBar name=\"tb\" position=\"left\"/>"
        << QStringList{"hidden=false", "name=tb", "noMerge=1", "position=left", "tempXml=true"} << left << false << 16
        << beside;
    QTest::newRow("position RIGHT")
        << top << "<ToolBar name=\"tb\" position=\"RIGHT\"/>"
        << QStringList{"hidden=false", "name=tb", "noMerge=1", "position=right", "tempXml=true"}
        << int(Qt::RightToolBarArea) << false << 16 << beside;
    // The starting area is left in this row and the next, so staying put can be told from falling
    // back to the top.
    QTest::newRow("position none keeps the place")
        << left << "<ToolBar name=\"tb\" position=\"none\"/>"
        << QStringList{"hidden=false", "name=tb", "noMerge=1", "position=left", "tempXml=true"} << left << false << 16
        << beside;
    QTest::newRow("no position keeps the place")
        << left << "<ToolBar name=\"tb\"/>"
        << QStringList{"hidden=false", "name=tb", "noMerge=1", "position=left", "tempXml=true"} << left << false << 16
        << beside;
    // An unknown word is not the same as "none" or a missing attribute: it moves the toolbar from
    // the left to the top.
    QTest::newRow("unknown position is top")
        << left << "<ToolBar name=\"tb\" position=\"middle\"/>" << plain << top << false << 16 << beside;
    QTest::newRow("hidden TRUE hides")
        << top << "<ToolBar name=\"tb\" hidden=\"TRUE\"/>"
        << QStringList{"hidden=true", "name=tb", "noMerge=1", "position=top", "tempXml=true"} << top << true << 16
        << beside;
    // Only the word true hides, in any case; "yes" counts as false.
    QTest::newRow("hidden yes shows")
        << top << "<ToolBar name=\"tb\" hidden=\"yes\"/>"
        << QStringList{"hidden=false", "name=tb", "noMerge=1", "position=top", "tempXml=true"} << top << false << 16
        << beside;
    QTest::newRow("size with blanks")
        << top << "<ToolBar name=\"tb\" iconSize=\" 32 \"/>"
        << QStringList{"hidden=false", "iconSizeDefault=32", "name=tb", "noMerge=1", "position=top", "tempXml=true"}
        << top << false << 32 << beside;
    // A size of -1 or one that is not a number leaves no trace: the global 16 applies and no
    // iconSizeDefault is saved.
    QTest::newRow("size -1 is ignored") << top << "<ToolBar name=\"tb\" iconSize=\"-1\"/>" << plain << top << false << 16
                                        << beside;
    QTest::newRow("size abc is ignored") << top << "<ToolBar name=\"tb\" iconSize=\"abc\"/>" << plain << top << false
                                         << 16 << beside;
    // Text is handled differently from sizes: an unknown iconText is not ignored but becomes icons
    // only, and is saved as the application's default.
    QTest::newRow("unknown text means icons only")
        << top << "<ToolBar name=\"tb\" iconText=\"sideways\"/>"
        << QStringList{"hidden=false", "name=tb", "noMerge=1", "position=top", "tempXml=true",
                       "toolButtonStyleDefault=IconOnly"}
        << top << false << 16 << int(Qt::ToolButtonIconOnly);

    const QStringList saved{"hidden=false",     "iconSize=32",  "iconSizeDefault=48",
                            "iconText=TextOnly", "name=tb",      "noMerge=1",
                            "position=top",      "tempXml=true", "toolButtonStyleDefault=TextUnderIcon"};
    // With tempXml set, iconSize is the user's 32 and iconSizeDefault the application's 48. The
    // user's value is in use, and both are written back unchanged.
    QTest::newRow("saved state keeps the user's choices and the defaults")
        << top << "<ToolBar name=\"tb\" tempXml=\"true\" noMerge=\"1\" position=\"top\" hidden=\"false\" iconSize=\"32\" "
                  "iconText=\"TextOnly\" iconSizeDefault=\"48\" toolButtonStyleDefault=\"TextUnderIcon\"/>"
        << saved << top << false << 32 << int(Qt::ToolButtonTextOnly);
    // The saved 48 matches the default of 48 and so is no choice of its own. Only the default is
    // written again, and likewise for the style.
    QTest::newRow("saved choices equal to the defaults are dropped")
        << top << "<ToolBar name=\"tb\" tempXml=\"true\" iconSize=\"48\" iconText=\"TextUnderIcon\" iconSizeDefault=\"48\" "
                  "toolButtonStyleDefault=\"TextUnderIcon\"/>"
        << QStringList{"hidden=false", "iconSizeDefault=48", "name=tb", "noMerge=1", "position=top", "tempXml=true",
                       "toolButtonStyleDefault=TextUnderIcon"}
        << top << false << 48 << int(Qt::ToolButtonTextUnderIcon);
    // With no application defaults in the element, 32 is compared with the global 16. It differs
    // and so stays the user's value.
    QTest::newRow("saved choices without defaults")
        << top << "<ToolBar name=\"tb\" tempXml=\"true\" iconSize=\"32\" iconText=\"TextOnly\"/>"
        << QStringList{"hidden=false", "iconSize=32", "iconText=TextOnly", "name=tb", "noMerge=1", "position=top",
                       "tempXml=true"}
        << top << false << 32 << int(Qt::ToolButtonTextOnly);
    QTest::newRow("non-numeric saved size default reads as 0")
        << top << "<ToolBar name=\"tb\" tempXml=\"true\" iconSizeDefault=\"abc\"/>"
        << QStringList{"hidden=false", "iconSizeDefault=0", "name=tb", "noMerge=1", "position=top", "tempXml=true"}
        << top << false << 0 << beside;
}

void OvToolBarTest::loadSaveState()
{
    QFETCH(int, startArea);
    QFETCH(QString, xml);
    QFETCH(QStringList, expectedAttributes);
    QFETCH(int, expectedArea);
    QFETCH(bool, expectedHidden);
    QFETCH(int, expectedSize);
    QFETCH(int, expectedStyle);

    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    // Adding a toolbar again moves it, which gives the rows a starting place other than the top.
    window.addToolBar(static_cast<Qt::ToolBarArea>(startArea), toolbar);

    QDomDocument doc;
    QDomElement element = parseElement(doc, xml);
    toolbar->loadState(element);

    QCOMPARE(int(window.toolBarArea(toolbar)), expectedArea);
    // The window is never shown, so isVisible() would be false in each row. isHidden() tells only
    // whether the toolbar itself has been hidden.
    QCOMPARE(toolbar->isHidden(), expectedHidden);
    QCOMPARE(toolbar->iconSize(), QSize(expectedSize, expectedSize));
    QCOMPARE(int(toolbar->toolButtonStyle()), expectedStyle);

    // The builder saves into the element it loaded from.
    toolbar->saveState(element);
    // The element now holds old and new attributes together, so this also catches a stale iconSize
    // or iconText that saveState() should have taken out.
    QCOMPARE(attributeList(element), expectedAttributes);
}

void OvToolBarTest::loadStateTitle_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expectedTitle");

    QTest::newRow("text child") << "<ToolBar name=\"tb\"><text>Main Toolbar</text></ToolBar>" << "Main Toolbar";
    QTest::newRow("Text child") << "<ToolBar name=\"tb\"><Text>Extra Toolbar</Text></ToolBar>" << "Extra Toolbar";
    // A missing text child and an empty one differ: the first falls back to the name, the second
    // leaves the title alone.
    QTest::newRow("no text child gives the name") << "<ToolBar name=\"tb\"/>" << "tb";
    QTest::newRow("empty text keeps the title") << "<ToolBar name=\"tb\"><text></text></ToolBar>" << "Old title";
}

void OvToolBarTest::loadStateTitle()
{
    QFETCH(QString, xml);
    QFETCH(QString, expectedTitle);

    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    // Set beforehand so that a title that was kept can be told from one that was never set.
    toolbar->setWindowTitle(QStringLiteral("Old title"));
    QDomDocument doc;
    toolbar->loadState(parseElement(doc, xml));
    QCOMPARE(toolbar->windowTitle(), expectedTitle);
}

void OvToolBarTest::loadStateNewLine_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("expectBreak");

    QTest::newRow("newline TRUE starts a line") << "<ToolBar name=\"tb\" newline=\"TRUE\"/>" << true;
    QTest::newRow("newline false") << "<ToolBar name=\"tb\" newline=\"false\"/>" << false;
    QTest::newRow("no newline") << "<ToolBar name=\"tb\"/>" << false;
    // An element marked as saved state does not start a new line, even though it still carries the
    // attribute.
    QTest::newRow("saved state ignores newline") << "<ToolBar name=\"tb\" tempXml=\"true\" newline=\"true\"/>" << false;
}

void OvToolBarTest::loadStateNewLine()
{
    QFETCH(QString, xml);
    QFETCH(bool, expectBreak);

    OvMainWindow window;
    // Takes the first place in the top area, so that a break before the next toolbar has something
    // to separate it from.
    new OvToolBar(QStringLiteral("before"), &window, false);
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    QDomDocument doc;
    QDomElement element = parseElement(doc, xml);
    toolbar->loadState(element);
    QCOMPARE(window.toolBarBreak(toolbar), expectBreak);

    toolbar->saveState(element);
    // Saving must leave the application's attribute as it was, so the expected value comes from
    // parsing the same text again. Without the attribute both sides are empty.
    QCOMPARE(element.attribute(QStringLiteral("newline")), parseElement(doc, xml).attribute(QStringLiteral("newline")));
}

void OvToolBarTest::recreatedToolBarKeepsDefaults()
{
    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    QDomDocument doc;
    QDomElement element = parseElement(doc, QStringLiteral("<ToolBar name=\"tb\" iconSize=\"32\" iconText=\"TextUnderIcon\"/>"));
    toolbar->loadState(element);
    // The user's 48 now stands beside the application's 32. Saving records them as iconSize and
    // iconSizeDefault, and the element alone carries them past the deletion of the toolbar.
    toolbar->setIconDimensions(48);
    toolbar->saveState(element);
    delete toolbar;

    // The recreated toolbar still tells the user's choice from the application's default.
    toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    toolbar->loadState(element);
    QCOMPARE(toolbar->iconSize(), QSize(48, 48));
    QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    OvConfigGroup cg = appGroup(QStringLiteral("Recreated"));
    toolbar->saveSettings(cg);
    QCOMPARE(cg.readEntry(QStringLiteral("IconSize"), 0), 48);
    // The style came from the application and was not chosen by the user, so it gets no entry. Had
    // the second loadState() taken it for a choice, the key would be there.
    QVERIFY(!cg.hasKey(QStringLiteral("ToolButtonStyle")));

    // Going back to 32 means going back to the application's default, so saving has to delete the
    // 48 stored a moment ago.
    toolbar->setIconDimensions(32);
    toolbar->saveSettings(cg);
    QVERIFY(!cg.hasKey(QStringLiteral("IconSize")));
    cg.deleteGroup();
}

void OvToolBarTest::withoutMainWindow_data()
{
    QTest::addColumn<int>("parentKind"); // 0: none, 1: plain widget, 2: plain main window

    QTest::newRow("no parent") << 0;
    QTest::newRow("plain widget parent") << 1;
    QTest::newRow("plain main window parent") << 2;
}

void OvToolBarTest::withoutMainWindow()
{
    QFETCH(int, parentKind);

    QWidget widget;
    QMainWindow plainWindow;
    QWidget *parent = parentKind == 0 ? nullptr : parentKind == 1 ? &widget : static_cast<QWidget *>(&plainWindow);
    // Declared after its possible parents and therefore destroyed before them. In the reverse
    // order a parent would delete its child first and the pointer would delete it a second time.
    auto toolbar = std::make_unique<OvToolBar>(QStringLiteral("tb"), parent, true);
    QCOMPARE(toolbar->mainWindow(), nullptr);
    toolbar->setWindowTitle(QStringLiteral("Old title"));

    QDomDocument doc;
    QDomElement element = parseElement(doc, QStringLiteral("<ToolBar name=\"tb\" hidden=\"true\" iconSize=\"48\" "
                                                           "position=\"bottom\"><text>New title</text></ToolBar>"));
    // A widget without a parent counts as hidden until shown, while a child of a window not yet
    // shown does not. The state is therefore compared with itself and not with a fixed value.
    const bool wasHidden = toolbar->isHidden();
    toolbar->loadState(element);
    QCOMPARE(toolbar->isHidden(), wasHidden);
    // Without an OvMainWindow loadState() applies none of the attributes: the size stays at the
    // global 16 instead of 48, and title and area stay too.
    QCOMPARE(toolbar->iconSize(), QSize(16, 16));
    QCOMPARE(toolbar->windowTitle(), QStringLiteral("Old title"));
    if (parentKind == 2)
        QCOMPARE(plainWindow.toolBarArea(toolbar.get()), Qt::TopToolBarArea);

    toolbar->saveState(element);
    // The element said "bottom"; with no main window to ask for the area, saving replaces it with
    // "none".
    QCOMPARE(element.attribute(QStringLiteral("position")), QStringLiteral("none"));

    // The configuration still works without a window to tell.
    OvConfigGroup cg = appGroup(QStringLiteral("WithoutMainWindow"));
    cg.writeEntry(QStringLiteral("IconSize"), 32);
    toolbar->applySettings(cg);
    cg.deleteGroup();
    QCOMPARE(toolbar->iconSize(), QSize(32, 32));
}

void OvToolBarTest::contextSlots()
{
    OvMainWindow window;
    auto *toolbar = new OvToolBar(QStringLiteral("tb"), &window, false);
    // Starts from a style that is neither the global default nor the one set below, so the slot
    // has something to change.
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The slots are called by name through the meta-object system. invokeMethod() returns false
    // when there is no such slot, so a renamed one fails here.
    QVERIFY(QMetaObject::invokeMethod(toolbar, "slotContextRight"));
    QCOMPARE(window.toolBarArea(toolbar), Qt::RightToolBarArea);

    // Text beside icons is the global default, so only the user's choice makes it stored.
    QVERIFY(QMetaObject::invokeMethod(toolbar, "slotContextTextRight"));
    QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // The global style moves away from text beside icons. A toolbar that only followed it would
    // now turn to text only.
    setGlobalStyle(QStringLiteral("ToolButtonStyleOtherToolbars"), QStringLiteral("TextOnly"));
    QVERIFY(QMetaObject::invokeMethod(toolbar, "slotAppearanceChanged"));
    QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void OvToolBarTest::lockedFlag()
{
    QVERIFY(OvToolBar::toolBarsLocked());

    OvMainWindow first;
    auto *direct = new OvToolBar(QStringLiteral("direct"), &first, false);
    auto *central = new QWidget(&first);
    first.setCentralWidget(central);
    // The parent is the central widget and not the window itself, yet this toolbar has to follow
    // the flag like the ones directly in a window.
    auto *nested = new OvToolBar(QStringLiteral("nested"), central, false);
    OvMainWindow second;
    auto *other = new OvToolBar(QStringLiteral("other"), &second, false);
    QMainWindow plainWindow;
    auto *outside = new OvToolBar(QStringLiteral("outside"), &plainWindow, false);
    const QList<OvToolBar *> members{direct, nested, other};

    for (OvToolBar *toolbar : members)
        QVERIFY(!toolbar->isMovable());

    OvToolBar::setToolBarsLocked(false);
    QVERIFY(!OvToolBar::toolBarsLocked());
    for (OvToolBar *toolbar : members)
        QVERIFY2(toolbar->isMovable(), qPrintable(toolbar->objectName()));
    // Changing the flag does not reach a toolbar in a plain QMainWindow. It keeps the locked state
    // it got when it was built.
    QVERIFY(!outside->isMovable());

    // The same value again changes nothing.
    direct->setMovable(false);
    // If the call went over the toolbars again, it would make this one movable and undo the direct
    // setMovable(false).
    OvToolBar::setToolBarsLocked(false);
    QVERIFY(!direct->isMovable());

    // Built while the flag is off, so it takes the current state from the start instead of waiting
    // for a change.
    auto *later = new OvToolBar(QStringLiteral("later"), &second, false);
    QVERIFY(later->isMovable());

    QSignalSpy movableSpy(other, &QToolBar::movableChanged);
    OvToolBar::setToolBarsLocked(true);
    OvToolBar::setToolBarsLocked(true);
    // Two calls with the same value give one signal, since only the first changes anything.
    QCOMPARE(movableSpy.count(), 1);
    for (OvToolBar *toolbar : {direct, nested, other, later})
        QVERIFY(!toolbar->isMovable());
}

void OvToolBarTest::editableRedirectsMouse_data()
{
    QTest::addColumn<int>("target"); // 0: button of an action, 1: child of a widget, 2: moved out, 3: removed
    QTest::addColumn<bool>("expectRedirect");

    QTest::newRow("button of an action") << 0 << true;
    QTest::newRow("child of an added widget") << 1 << true;
    QTest::newRow("child moved out of the toolbar") << 2 << false;
    QTest::newRow("widget of a removed action") << 3 << false;
}

void OvToolBarTest::editableRedirectsMouse()
{
    QFETCH(int, target);
    QFETCH(bool, expectRedirect);

    // Declared before the toolbar so that it is destroyed after it. A parent going first would try
    // to delete a child that lives on the stack.
    QWidget host;
    RecordingToolBar toolbar(QStringLiteral("tb"), &host, false);
    QAction *action = toolbar.addAction(QStringLiteral("Run"));
    auto *container = new QWidget;
    auto *child = new QPushButton(QStringLiteral("Child"), container);
    child->setGeometry(5, 5, 60, 20);
    container->setMinimumSize(80, 30);
    QAction *widgetAction = toolbar.addWidget(container);
    host.resize(400, 60);
    toolbar.setGeometry(0, 0, 400, 40);
    host.show();
    // The layout has to have placed the buttons before positions can be mapped between widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QWidget *pressed = nullptr;
    QWidget outside;
    // In the last two cases the widget has left the toolbar after being added. A redirection that
    // kept watching it would still deliver its events to the toolbar.
    switch (target) {
    case 0:
        pressed = toolbar.widgetForAction(action);
        break;
    case 1:
        pressed = child;
        break;
    case 2:
        child->setParent(&outside);
        pressed = child;
        break;
    default:
        toolbar.removeAction(widgetAction);
        pressed = container;
        break;
    }
    QVERIFY(pressed);

    OvToolBar::setToolBarsEditable(true);
    QVERIFY(OvToolBar::toolBarsEditable());
    const QPoint pos(3, 4);
    // The toolbar should see the event in its own coordinates, so the point goes from the pressed
    // widget to the screen and back into the toolbar.
    const QPoint expected = toolbar.mapFromGlobal(pressed->mapToGlobal(pos));
    sendMouse(pressed, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    sendMouse(pressed, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
    // Switched off before the checks, as the click further down has to happen outside editing.
    OvToolBar::setToolBarsEditable(false);

    if (expectRedirect) {
        // Comparing the whole list also rules out a second delivery, which could occur if an event
        // were redirected and passed up to the parent as well.
        QCOMPARE(toolbar.pressPositions, QList<QPoint>{expected});
        QCOMPARE(toolbar.releases, 1);
    } else {
        QVERIFY(toolbar.pressPositions.isEmpty());
    }

    if (target == 0) {
        // Once editing ends, the button gets its clicks again.
        auto *button = qobject_cast<QToolButton *>(pressed);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, pos);
        QCOMPARE(clicked.count(), 1);
        // Still the one press from before: the new click went to the button and did not reach the
        // toolbar.
        QCOMPARE(toolbar.pressPositions.count(), 1);
    }
    if (target == 3)
        delete container;
}

void OvToolBarTest::contextMenuForDisabledButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("insideWidget");
    QTest::addColumn<bool>("expectMenu");

    QTest::newRow("right press on a disabled button") << false << int(Qt::RightButton) << false << true;
    // No menu event is expected here: the press is sent by hand, and neither it nor an enabled
    // button leads the toolbar to make one.
    QTest::newRow("right press on an enabled button") << true << int(Qt::RightButton) << false << false;
    QTest::newRow("left press on a disabled button") << false << int(Qt::LeftButton) << false << false;
    // The push button lies inside a container, so it is not itself an entry of the toolbar, and a
    // right press on it must not open the toolbar's menu.
    QTest::newRow("disabled widget not directly on the toolbar") << false << int(Qt::RightButton) << true << false;
}

void OvToolBarTest::contextMenuForDisabledButton()
{
    QFETCH(bool, enabled);
    QFETCH(int, button);
    QFETCH(bool, insideWidget);
    QFETCH(bool, expectMenu);

    QWidget host;
    RecordingToolBar toolbar(QStringLiteral("tb"), &host, false);
    // An action ahead of the tested one moves the tested button away from the toolbar's edge, so a
    // position left unmapped does not match by chance.
    toolbar.addAction(QStringLiteral("First"));
    QAction *action = toolbar.addAction(QStringLiteral("Run"));
    auto *container = new QWidget;
    auto *child = new QPushButton(QStringLiteral("Child"), container);
    container->setMinimumSize(80, 30);
    toolbar.addWidget(container);
    host.resize(400, 60);
    toolbar.setGeometry(0, 0, 400, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QWidget *pressed = insideWidget ? static_cast<QWidget *>(child) : toolbar.widgetForAction(action);
    // Disables the widget itself, not its action. A disabled widget does not handle mouse presses,
    // but event filters still see them.
    pressed->setEnabled(enabled);
    const QPoint pos(3, 4);
    sendMouse(pressed, QEvent::MouseButtonPress, pos, static_cast<Qt::MouseButton>(button));
    // Delivers a menu event that is still queued for the toolbar, so the checks can follow at once
    // without running an event loop.
    QCoreApplication::sendPostedEvents(&toolbar, QEvent::ContextMenu);

    if (expectMenu) {
        QCOMPARE(toolbar.contextReasons, QList<QContextMenuEvent::Reason>{QContextMenuEvent::Mouse});
        QCOMPARE(toolbar.contextPositions, QList<QPoint>{pressed->mapTo(&toolbar, pos)});
        QCOMPARE(toolbar.contextGlobalPositions, QList<QPoint>{pressed->mapToGlobal(pos)});
    } else {
        QVERIFY(toolbar.contextReasons.isEmpty());
    }
}

void OvToolBarTest::toolTipShowsShortcut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("expected");

    // The native form differs between platforms, so the expected text is built from it and not
    // written out.
    const QString ctrlS = QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText);
    QTest::newRow("text and shortcut") << "&Save" << QString() << "Ctrl+S" << QStringLiteral("Save (%1)").arg(ctrlS);
    QTest::newRow("own tool tip") << "&Save" << "Save the file" << "Ctrl+S"
                                  << QStringLiteral("Save the file (%1)").arg(ctrlS);
    // The ampersand marks the mnemonic and must not show in the tip. With no shortcut the brackets
    // go too.
    QTest::newRow("without shortcut") << "&Save" << QString() << QString() << "Save";
    // The shortcut must not be added a second time when the tip already contains it.
    QTest::newRow("tool tip naming the shortcut already")
        << "&Save" << QStringLiteral("Save (%1)").arg(ctrlS) << "Ctrl+S" << QStringLiteral("Save (%1)").arg(ctrlS);
}

void OvToolBarTest::toolTipShowsShortcut()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, shortcut);
    QFETCH(QString, expected);

    QWidget host;
    OvToolBar toolbar(QStringLiteral("tb"), &host, false);
    QAction *action = toolbar.addAction(text);
    // Left unset for an empty string, because the action then makes its tip from its text, which
    // is what those rows check.
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setShortcut(QKeySequence(shortcut));
    host.resize(300, 60);
    toolbar.setGeometry(0, 0, 300, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The tip the user gets when resting the mouse on the button, delivered as the application does.
    QWidget *button = toolbar.widgetForAction(action);
    const QPoint pos(3, 4);
    QHelpEvent event(QEvent::ToolTip, pos, button->mapToGlobal(pos));
    QApplication::sendEvent(button, &event);
    // Waits for the tip instead of testing once, as it need not be visible by the time sendEvent()
    // returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expected);
    // There is one tool tip for the whole application, so it is taken down for the sake of the
    // next row.
    QToolTip::hideText();
}

void OvToolBarTest::separators_data()
{
    // Upper case: a visible action, lower case: a hidden one, '|': a separator.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("expected"); // per separator: 1 shown, 0 hidden

    QTest::newRow("leading, repeated and trailing separators") << "|A||B|" << "0100";
    // This and the next two rows change one visibility at a time, showing that a separator needs a
    // visible action on both sides.
    QTest::newRow("separator between visible actions") << "A|B" << "1";
    QTest::newRow("hidden action before the separator") << "a|B" << "0";
    QTest::newRow("hidden action after the separator") << "A|b" << "0";
    QTest::newRow("hidden action between two separators") << "A|b|C" << "10";
    QTest::newRow("hidden actions on both sides") << "aA|bB|c" << "10";
    QTest::newRow("only separators") << "||" << "00";
}

void OvToolBarTest::separators()
{
    QFETCH(QString, layout);
    QFETCH(QString, expected);

    OvToolBar toolbar(QStringLiteral("tb"), nullptr, false);
    for (const QChar c : qAsConst(layout)) {
        if (c == QLatin1Char('|')) {
            toolbar.addSeparator();
        } else {
            auto *action = new QAction(QString(c), &toolbar);
            // Visibility is set before the action is added. Changing it afterwards is another
            // path, covered by separatorsFollowChanges().
            action->setVisible(c.isUpper());
            toolbar.addAction(action);
        }
    }
    QCOMPARE(separatorStates(toolbar), expected);
}

void OvToolBarTest::separatorsFollowChanges()
{
    OvToolBar toolbar(QStringLiteral("tb"), nullptr, false);
    QAction *a = toolbar.addAction(QStringLiteral("A"));
    toolbar.addSeparator();
    QAction *b = toolbar.addAction(QStringLiteral("B"));
    QCOMPARE(separatorStates(toolbar), QStringLiteral("1"));

    // Changes the action directly and not through the toolbar, so the toolbar has to notice the
    // change itself.
    b->setVisible(false);
    QCOMPARE(separatorStates(toolbar), QStringLiteral("0"));
    b->setVisible(true);
    QCOMPARE(separatorStates(toolbar), QStringLiteral("1"));

    // Removing takes the action out of the toolbar but does not delete it, so the same object can
    // be inserted again below. The layout goes from "A|B" to "|B" and back.
    toolbar.removeAction(a);
    QCOMPARE(separatorStates(toolbar), QStringLiteral("0"));
    toolbar.insertAction(toolbar.actions().constFirst(), a);
    QCOMPARE(separatorStates(toolbar), QStringLiteral("1"));
}

void OvToolBarTest::separatorsAfterEditAnywhere_data()
{
    QTest::addColumn<QString>("layout");

    QTest::newRow("buttons and separators") << "A|B|C";
    QTest::newRow("repeated separators") << "A||B";
    QTest::newRow("hidden buttons between separators") << "A|b|c|D";
    QTest::newRow("leading and trailing separators") << "|A|B|";
    QTest::newRow("hidden buttons only") << "a|b";
    QTest::newRow("one button between hidden ones") << "a|B|c";
}

// Inserting, removing or hiding an entry at any place leaves every separator of the toolbar as the
// rule says for the new layout, however far from the edit it stands.
void OvToolBarTest::separatorsAfterEditAnywhere()
{
    QFETCH(QString, layout);
    const auto build = [](QToolBar &toolbar, const QString &text) {
        for (const QChar c : text)
            toolbar.addAction(layoutEntry(&toolbar, c));
    };

    // Runs one past the last index, so that inserting at the end is covered. There is no action to
    // insert before in that case, and a null pointer makes insertAction() append.
    for (int at = 0; at <= layout.size(); ++at) {
        for (const QChar c : {QLatin1Char('X'), QLatin1Char('x'), QLatin1Char('|')}) {
            // A new toolbar for each edit keeps the results independent, so the string in a
            // failure message describes the complete layout.
            OvToolBar toolbar(QStringLiteral("tb"), nullptr, false);
            build(toolbar, layout);
            QAction *before = at < layout.size() ? toolbar.actions().at(at) : nullptr;
            toolbar.insertAction(before, layoutEntry(&toolbar, c));
            // Makes the same edit on the string. For "A|B|C" with a bar inserted at 1 this gives
            // "A||B|C", for which the model expects "101".
            const QString edited = layout.left(at) + c + layout.mid(at);
            QVERIFY2(separatorStates(toolbar) == expectedSeparatorStates(edited), qPrintable(edited));
        }
    }
    for (int at = 0; at < layout.size(); ++at) {
        OvToolBar toolbar(QStringLiteral("tb"), nullptr, false);
        build(toolbar, layout);
        // An edit can reach far. Taking D out of "A|b|c|D" hides the separator right after A,
        // turning "100" into "000", although two other separators stand in between.
        toolbar.removeAction(toolbar.actions().at(at));
        const QString edited = layout.left(at) + layout.mid(at + 1);
        QVERIFY2(separatorStates(toolbar) == expectedSeparatorStates(edited), qPrintable(edited + QLatin1String(" (removed)")));

        // Only ordinary actions are switched, since the visibility of separators is the result
        // being tested.
        if (layout.at(at) == QLatin1Char('|'))
            continue;
        OvToolBar toggled(QStringLiteral("tb"), nullptr, false);
        build(toggled, layout);
        QAction *action = toggled.actions().at(at);
        action->setVisible(!action->isVisible());
        QString flipped = layout;
        // Upper and lower case stand for visible and hidden, so switching an action is a change of
        // case in the string.
        flipped[at] = layout.at(at).isUpper() ? layout.at(at).toLower() : layout.at(at).toUpper();
        QVERIFY2(separatorStates(toggled) == expectedSeparatorStates(flipped), qPrintable(flipped + QLatin1String(" (toggled)")));
    }
}

void OvToolBarTest::justifyAlignment_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("expectJustify");

    const int horizontal = Qt::Horizontal;
    const int vertical = Qt::Vertical;
    // A line edit is not justified in either direction. The fixed-size widget is, except in a
    // vertical toolbar with text beside icons.
    QTest::newRow("line edit in a horizontal toolbar") << "lineedit" << horizontal << int(Qt::ToolButtonIconOnly) << false;
    QTest::newRow("line edit in a vertical toolbar") << "lineedit" << vertical << int(Qt::ToolButtonTextUnderIcon) << false;
    QTest::newRow("fixed-size widget in a horizontal toolbar") << "fixed" << horizontal << int(Qt::ToolButtonIconOnly) << true;
    QTest::newRow("fixed-size widget, horizontal, text beside icons")
        << "fixed" << horizontal << int(Qt::ToolButtonTextBesideIcon) << true;
    QTest::newRow("fixed-size widget, vertical, icons only") << "fixed" << vertical << int(Qt::ToolButtonIconOnly) << true;
    QTest::newRow("fixed-size widget, vertical, text beside icons")
        << "fixed" << vertical << int(Qt::ToolButtonTextBesideIcon) << false;
    QTest::newRow("button of a plain action") << "action" << horizontal << int(Qt::ToolButtonIconOnly) << true;
}

void OvToolBarTest::justifyAlignment()
{
    QFETCH(QString, kind);
    QFETCH(int, orientation);
    QFETCH(int, style);
    QFETCH(bool, expectJustify);

    OvToolBar toolbar(QStringLiteral("tb"), nullptr, false);
    // Orientation and style are set before the widget goes in, so its alignment is first worked
    // out under the final conditions.
    toolbar.setOrientation(static_cast<Qt::Orientation>(orientation));
    toolbar.setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(style));

    QWidget *widget = nullptr;
    if (kind == QLatin1String("lineedit")) {
        widget = new QLineEdit;
        toolbar.addWidget(widget);
    } else if (kind == QLatin1String("fixed")) {
        widget = new QWidget;
        // Unlike this one, a line edit can stretch along its width; that is the difference between
        // the two kinds of widget in the table.
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        toolbar.addWidget(widget);
    } else {
        widget = toolbar.widgetForAction(toolbar.addAction(QStringLiteral("Run")));
    }

    // Alignment belongs to the layout item and not to the widget, so the item has to be looked up
    // first. An index of -1 would mean that the widget has no item of its own here.
    const int index = toolbar.layout()->indexOf(widget);
    QVERIFY(index != -1);
    const Qt::Alignment alignment = toolbar.layout()->itemAt(index)->alignment();
    QCOMPARE(alignment == Qt::AlignJustify, expectJustify);
    // Being unjustified is not enough: no other alignment flag may be set either.
    if (!expectJustify)
        QCOMPARE(alignment, Qt::Alignment());
}

void OvToolBarTest::followsIconLoader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("userSize");
    QTest::addColumn<QString>("appSize");
    QTest::addColumn<int>("toolbarSize");
    QTest::addColumn<int>("mainToolbarSize");
    QTest::addColumn<int>("expectedSize");

    // Before the change: 16 for toolbars, 22 for the main toolbar.
    QTest::newRow("toolbar follows its group") << "tb" << -1 << "" << 32 << 22 << 32;
    QTest::newRow("main toolbar follows its group") << "mainToolBar" << -1 << "" << 16 << 48 << 48;
    // Only the main toolbar's size changes, from 22 to 48, so an ordinary toolbar stays at 16.
    QTest::newRow("toolbar ignores the main toolbar group") << "tb" << -1 << "" << 16 << 48 << 16;
    QTest::newRow("user's choice stays") << "tb" << 24 << "" << 32 << 22 << 24;
    QTest::newRow("application default stays") << "tb" << -1 << "24" << 32 << 22 << 24;
}

void OvToolBarTest::followsIconLoader()
{
    QFETCH(QString, name);
    QFETCH(int, userSize);
    QFETCH(QString, appSize);
    QFETCH(int, toolbarSize);
    QFETCH(int, mainToolbarSize);
    QFETCH(int, expectedSize);

    OvMainWindow window;
    auto *toolbar = new OvToolBar(name, &window, true);
    if (userSize != -1)
        toolbar->setIconDimensions(userSize);
    if (!appSize.isEmpty()) {
        QDomDocument doc;
        toolbar->loadState(parseElement(doc, QStringLiteral("<ToolBar name=\"tb\" iconSize=\"%1\"/>").arg(appSize)));
    }
    // Taken after the user's and the application's sizes are in place, and the spy starts only
    // now, so the count covers the global change alone.
    const QSize before = toolbar->iconSize();

    QSignalSpy spy(toolbar, &QToolBar::iconSizeChanged);
    setGlobalIconSizes(toolbarSize, mainToolbarSize);
    QCOMPARE(toolbar->iconSize(), QSize(expectedSize, expectedSize));
    // iconSizeDefault() keeps naming the global size even when something else is in use. In the
    // row "application default stays" it gives 32 while the toolbar shows 24.
    QCOMPARE(toolbar->iconSizeDefault(), name == QLatin1String("mainToolBar") ? mainToolbarSize : toolbarSize);
    // Going from 16 to 32 gives one signal, while a size that stays at 24 gives none.
    QCOMPARE(spy.count(), before == toolbar->iconSize() ? 0 : 1);
}

void OvToolBarTest::styleFollowsGlobalLook()
{
    OvToolBar toolbar(QStringLiteral("tb"), nullptr, true);
    QCOMPARE(toolbar.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    setGlobalStyle(QStringLiteral("ToolButtonStyleOtherToolbars"), QStringLiteral("TextUnderIcon"));
    // Writing the entry changes nothing by itself. The toolbar reads the style again only when
    // told to, first by the icon loader and further down by its own slot.
    QCOMPARE(toolbar.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    OvIconLoader::global()->reconfigure();
    QCOMPARE(toolbar.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    setGlobalStyle(QStringLiteral("ToolButtonStyleOtherToolbars"), QStringLiteral("TextOnly"));
    QVERIFY(QMetaObject::invokeMethod(&toolbar, "slotAppearanceChanged"));
    QCOMPARE(toolbar.toolButtonStyle(), Qt::ToolButtonTextOnly);
}

// The moc output is included after this line because the class with Q_OBJECT is declared in this
// source file and not in a header.
TESSEL_TEST_MAIN(OvToolBarTest)

#include "tst_ovtoolbar.moc"
