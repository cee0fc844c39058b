/*
 * Tests the toolbar editor, as a bare widget and as the full dialog, and drags onto toolbars,
 * against a real window with one plug-in client. Before each test init() clears the local files
 * and makeWindow() builds both clients; cleanup() takes them apart again. A typical test edits
 * through the lists, the buttons or a synthetic drop, saves, and compares three views of a
 * toolbar: the editor's list, the text of the local file and the actions built in the window.
 * Calling makeWindow() a second time stands for a restart, since the new window has to read back
 * what was written.
 */
#include "tesseltest.h"

#include <OvActionCollection>
#include <OvEditToolBar>
#include <OvIconLoader>
#include <OvMessageBox>
#include <OvSeparator>
#include <OvToolBar>
#include <TesselClient>
#include <TesselFactory>
#include <TesselWindow>

#include "icontexteditdialog_p.h"
#include "ovedittoolbarwidget_p.h"
#include "toolbaritem_p.h"
#include "toolbarlistwidget_p.h"
#include "uidocument_p.h"

#include <QComboBox>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>

using namespace OrvanPrivate;

namespace
{

// The application's side of the fixture. Its four actions are the ones the toolbars refer to, so
// the expected lists in nearly every test depend on these names and texts.
class TestWindow : public TesselWindow
{
public:
    // @p standardAction adds "file_new", which the standard main toolbar also holds.
    explicit TestWindow(bool standardAction = false)
    {
        if (standardAction)
            actionCollection()->addAction(QStringLiteral("file_new"))->setText(QStringLiteral("&New"));
        const char *const names[][2] = {{"app_open", "&Open Thing"}, {"app_save", "&Save Thing"},
                                        {"app_tool", "&Tool"},       {"app_zoom", "&Zoom"}};
        // Each tool tip is the text without its leading ampersand plus " tip", so "&Tool" gives
        // "Tool tip", which dialogAddRemoveReorder() expects in the help label. mid(1) works
        // because the ampersand is the first character of each of the four texts; a new entry must
        // keep to that.
        for (const auto &entry : names) {
            QAction *action = actionCollection()->addAction(QLatin1String(entry[0]));
            action->setText(QLatin1String(entry[1]));
            action->setToolTip(QLatin1String(entry[1]).mid(1) + QStringLiteral(" tip"));
        }
    }
};

// The second client. Its component name decides where its local file is expected
// (".../plugin/pluginui.rc", see init()), and its display name shows in the chooser as "Plugin Bar
// <Plugin>", so changing either one breaks path and text checks elsewhere.
class PluginClient : public TesselClient
{
public:
    // @p stopAction adds a second action, "plugin_stop".
    explicit PluginClient(bool stopAction = false)
    {
        setComponentName(QStringLiteral("plugin"), QStringLiteral("Plugin"));
        actionCollection()->addAction(QStringLiteral("plugin_run"))->setText(QStringLiteral("&Run"));
        if (stopAction)
            actionCollection()->addAction(QStringLiteral("plugin_stop"))->setText(QStringLiteral("S&top"));
        setXMLFile(QStringLiteral("pluginui.rc"));
    }
};

// Names of a toolbar's actions as built in the window, "-" for separators.
QStringList toolBarContents(TesselWindow *window, const QString &name)
{
    QStringList result;
    auto *toolBar = qobject_cast<OvToolBar *>(window->guiFactory()->container(name, nullptr));
    // A toolbar that does not exist gives this marker and not an empty list, because an existing
    // toolbar without entries is a valid result too: dialogDefaults() expects an empty list,
    // dragOntoPluginToolBarSurvivesEditor() expects the marker.
    if (!toolBar)
        return {QStringLiteral("<no toolbar>")};
    const QList<QAction *> actions = toolBar->actions();
    // Hidden actions are listed like shown ones, which dragPassesNoHiddenSeparator() relies on. An
    // action without an object name gives an empty string; that is how a spacer turns up in
    // dragMovesOnlyTheDraggedEntry().
    for (const QAction *action : actions)
        result.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return result;
}

// Internal names of the entries, with generated ones such as "separator_0" left as they are. The
// cast is unchecked, so the list must hold nothing but ToolBarItem entries; the editor's two lists
// do.
QStringList listNames(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(static_cast<const ToolBarItem *>(list->item(i))->internalName());
    return result;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

// Gives -1 for a name that is not in the list. Passed on to setCurrentRow(), -1 clears the current
// item, and the editor's commands then do nothing, so a misspelt name shows up as an unchanged
// list and not as a crash.
int rowOf(const QListWidget *list, const QString &name)
{
    return listNames(list).indexOf(name);
}

QString readText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty text, for which fileEntries() returns an empty
    // list. A test that must tell a file without entries from no file at all has to check
    // QFile::exists() itself.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The entries of the named toolbar in the document text: actions by name, "-" for separators, and
// "<Merge>", "<Spacer>" for those.
QStringList fileEntries(const QString &text, const QString &name)
{
    QDomDocument doc;
    parseUiDocument(doc, text);
    QStringList result;
    // Looks at direct children of the root element, with the tag in exactly this case;
    // lowerCaseTagsCanBeEdited() therefore walks its document itself. Should two toolbars share
    // the name, their entries would come out one after the other in a single list, so a duplicate
    // written by mistake makes a comparison fail.
    for (QDomElement tb = doc.documentElement().firstChildElement(QStringLiteral("ToolBar")); !tb.isNull();
         tb = tb.nextSiblingElement(QStringLiteral("ToolBar"))) {
        if (tb.attribute(QStringLiteral("name")) != name)
            continue;
        for (QDomElement e = tb.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // The "text" child is the toolbar's caption and is skipped. For example a caption
            // followed by Action app_open, Merge and Separator gives "app_open", "<Merge>", "-".
            // An unexpected tag is listed in angle brackets too, so it cannot slip through a
            // comparison unnoticed.
            if (e.tagName() == QLatin1String("Action"))
                result.append(e.attribute(QStringLiteral("name")));
            else if (e.tagName() == QLatin1String("Separator"))
                result.append(QStringLiteral("-"));
            else if (e.tagName() != QLatin1String("text"))
                result.append(QLatin1Char('<') + e.tagName() + QLatin1Char('>'));
        }
    }
    return result;
}

// The "Action" children of the named toolbar in the document text, "Separator"s as "-".
QStringList fileToolBar(const QString &text, const QString &name)
{
    QStringList result = fileEntries(text, name);
    // Entries in angle brackets are dropped by their first character: "app_open", "<Merge>", "-"
    // becomes "app_open", "-". Use fileEntries() where the place of a merge point or spacer
    // matters.
    result.erase(std::remove_if(result.begin(), result.end(), [](const QString &e) { return e.startsWith(QLatin1Char('<')); }),
                 result.end());
    return result;
}

// Carries out editing steps in @p editor: "+name@row" inserts that action after the entry in that row,
// "-row" removes the entry, "vrow" moves it one down.
void editToolBar(OvEditToolBarWidget &editor, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Rows count in the list as the previous step left it. From app_open, separator, app_save
        // the steps "v0", "v1", "+app_zoom@0" give first separator, app_open, app_save, then
        // separator, app_save, app_open, and at last separator, app_zoom, app_save, app_open. A
        // step must not be empty, as its first character is read unchecked.
        const QChar command = step.at(0);
        if (command == QLatin1Char('+')) {
            // "+app_zoom@2" splits into the name "app_zoom" and the row 2. The action must still
            // be in the available list, that is, not yet on the toolbar; otherwise rowOf() gives
            // -1 and nothing is inserted.
            const QStringList parts = step.mid(1).split(QLatin1Char('@'));
            editor.currentList()->setCurrentRow(parts.at(1).toInt());
            editor.availableList()->setCurrentRow(rowOf(editor.availableList(), parts.at(0)));
            editor.insertActive();
        } else {
            editor.currentList()->setCurrentRow(step.mid(1).toInt());
            if (command == QLatin1Char('-'))
                editor.removeActive();
            else
                editor.downActive();
        }
    }
}

// The editor's list of entries, separators as "-".
QStringList editorEntries(const OvEditToolBarWidget &editor)
{
    QStringList result = listNames(editor.currentList());
    for (QString &name : result) {
        // The numbers in separator names are counted anew when the list changes, so they say
        // nothing about which separator is meant. Reduced to "-", the list can be compared
        // directly with fileToolBar() and toolBarContents().
        if (name.startsWith(QLatin1String("separator_")))
            name = QStringLiteral("-");
    }
    return result;
}

using TesselTest::actionNamesPayload;
using TesselTest::dropActionNames;

// Answers the next modal dialog after letting @p prepare fill it in.
template<typename Prepare>
void answerModal(int result, Prepare prepare)
{
    auto *timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, result, prepare]() {
        *waited += 20;
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            prepare(modal);
            modal->done(result);
            timer->deleteLater();
        } else if (*waited > 5000) {
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace

// Drops @p names onto the right half of @p bar's last button, with the toolbars editable meanwhile.
void dropOnLastButton(OvToolBar *bar, const QStringList &names)
{
    // The point lies just inside the right edge: a button at x 100 with a width of 40 has right()
    // 139, so the drop lands at 138. The bar must be shown and laid out by then, or the geometry
    // means nothing; callers run showWide() and wait for the last button first.
    const QRect last = bar->widgetForAction(bar->actions().last())->geometry();
    // The editable mode is one switch for all toolbars of the process. Without it the bar would
    // not take the drop, and left on it would leak into whatever runs next.
    OvToolBar::setToolBarsEditable(true);
    dropActionNames(bar, names, QPoint(last.right() - 1, last.center().y()));
    OvToolBar::setToolBarsEditable(false);
}

// Qt Test runs the slots in the order of declaration and calls each slot once for every row its
// "_data" slot adds. init() and cleanup() run around every such row, so rows do not see each
// other's files or windows.
class TestOvEditToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void editableToolBars_data();
    void editableToolBars();
    void listsToolBarsOfAllClients();
    void removedClientLeavesEditor();
    void itemLists();
    void listsOtherClientsEntries();
    void defaultToolBar_data();
    void defaultToolBar();
    void commandsChangeDocument();
    void saveWritesLocalFileAndRebuilds();
    void iconAndTextWriteProperties();
    void iconTextIsShownAsTyped_data();
    void iconTextIsShownAsTyped();
    void lookChangeKeepsToolBar_data();
    void lookChangeKeepsToolBar();
    void toolBarDragWhileOpenSurvivesSave();
    void dropBetweenLists_data();
    void dropBetweenLists();
    void malformedDropIsRefused();
    void textDialogNeedsText();
    void arrowsFollowLayoutDirection_data();
    void arrowsFollowLayoutDirection();
    void resourceFileMode();
    void availableListInCodeUnitOrder();
    void lowerCaseTagsCanBeEdited_data();
    void lowerCaseTagsCanBeEdited();
    void defaultsKeepShortcuts();
    void twoWindowsKeepEachOthersChanges();
    void editorAppliesOnlyItsOwnToolBarChange_data();
    void editorAppliesOnlyItsOwnToolBarChange();
    void dragMovesOnlyTheDraggedEntry_data();
    void dragMovesOnlyTheDraggedEntry();
    void dragKeepsMergePointBeforeSeparator_data();
    void dragKeepsMergePointBeforeSeparator();
    void dragPassesNoHiddenSeparator_data();
    void dragPassesNoHiddenSeparator();
    void dragAfterLaterClientsEntries_data();
    void dragAfterLaterClientsEntries();
    void dragKeepsEntryWhereItsClientsEntriesGo_data();
    void dragKeepsEntryWhereItsClientsEntriesGo();
    void dragOntoPluginToolBarSurvivesEditor();
    void dragsInTwoWindowsKeepEachOther();
    void failedSaveKeepsDialogOpen_data();
    void failedSaveKeepsDialogOpen();
    void dropOfDeletedActionIsSkipped();

    void dialogAddRemoveReorder();
    void dialogCancelChangesNothing();
    void dialogApplyThenOk();
    void applyShowsNewLookInList();
    void dialogDefaults_data();
    void dialogDefaults();
    void singleToolBarHidesChooser();
    void configureToolbarsOpensOneEditor();
    void applyKeepsWindowSettings();
    void applyKeepsLayoutChangedWhileOpen();

private:
    void makeWindow();
    // Shows the window wide enough for every button of its toolbars.
    bool showWide();

    // The two switches are read by makeWindow() alone. init() has already built a window by the
    // time a test body runs, so a test sets the switch and then calls makeWindow() again;
    // cleanup() turns both off for the next test.
    bool m_standardAction = false;
    bool m_pluginStop = false;
    // The window's factory refers to the plug-in while it is added, and the plug-in is owned here,
    // not by the window. It must therefore leave the factory before either of the two is
    // destroyed.
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<PluginClient> m_plugin;
    // Paths of the user's copies of the two UI files, set by init(). Edits are expected there, and
    // a test that needs special toolbars writes them there before calling makeWindow().
    QString m_localApp;
    QString m_localPlugin;
};

void TestOvEditToolBar::initTestCase()
{
    // The name becomes part of the local file path that init() puts together and of chooser texts
    // such as "Main Toolbar <tst_ovedittoolbar>", so it has to be set before the first window is
    // made.
    QCoreApplication::setApplicationName(QStringLiteral("tst_ovedittoolbar"));
    // A locale whose collation differs from the order of the code units, as a user's usually does.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestOvEditToolBar::init()
{
    // Cleaning comes before makeWindow(), because a window reads the local files while it is
    // built: a copy left by an earlier run would replace the shipped toolbars that the tests start
    // from, which are app_open, separator, app_save on the main one and app_tool on the extra one.
    TesselTest::cleanTestLocations();
    TesselTest::clearSharedConfigs();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    m_localApp = data + QStringLiteral("/tessel5/tst_ovedittoolbar/tst_ovedittoolbarui.rc");
    m_localPlugin = data + QStringLiteral("/tessel5/plugin/pluginui.rc");
    makeWindow();
}

void TestOvEditToolBar::makeWindow()
{
    // The plug-in leaves the old factory first, then it is destroyed, then the window is replaced.
    // On the very first call both pointers are null and the step is skipped.
    if (m_window && m_plugin)
        m_window->guiFactory()->removeClient(m_plugin.get());
    m_plugin.reset();
    // reset() gets a finished new window before it deletes the old one, so the two exist side by
    // side for a moment. The GUI is set up after that, when the old window is gone and can no
    // longer write anything.
    m_window.reset(new TestWindow(m_standardAction));
    m_window->setupGUI(TesselWindow::StandardWindowOptions(TesselWindow::Default & ~TesselWindow::Save));
    m_plugin.reset(new PluginClient(m_pluginStop));
    // Added after the window's own GUI is built, which makes the plug-in the second document in an
    // editor and its toolbar the third in the chooser. Tests use those positions as plain numbers.
    m_window->guiFactory()->addClient(m_plugin.get());
}

bool TestOvEditToolBar::showWide()
{
    // Returns a bool where a test would use QVERIFY, since that macro leaves the function with a
    // bare return and cannot be used here. Callers wrap the call in QVERIFY themselves.
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    // Buttons that do not fit would move into the toolbar's extension menu and have no useful
    // geometry to drop on. The resize is not laid out at once, so callers still wait with
    // QTRY_VERIFY before they read positions.
    m_window->resize(1200, 400);
    return true;
}

void TestOvEditToolBar::cleanup()
{
    if (m_window && m_plugin)
        m_window->guiFactory()->removeClient(m_plugin.get());
    m_plugin.reset();
    m_window.reset();
    m_standardAction = false;
    m_pluginStop = false;
    // A failed check returns from the test at once, possibly between the two setToolBarsEditable()
    // calls, so the mode is switched off here again in any case.
    OvToolBar::setToolBarsEditable(false);
    TesselTest::cleanTestLocations();
}

void TestOvEditToolBar::editableToolBars_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("noEdit true is left out") << "<gui><ToolBar name=\"a\" noEdit=\"true\"/><ToolBar name=\"b\"/></gui>"
                                             << QStringList{"b"};
    // The value is compared with regard to case: "true" takes a toolbar out of the editor, "TRUE"
    // does not.
    QTest::newRow("noEdit in capitals is offered") << "<gui><ToolBar name=\"a\" noEdit=\"TRUE\"/></gui>"
                                                   << QStringList{"a"};
    QTest::newRow("inside MenuBar never") << "<gui><MenuBar><ToolBar name=\"m\"/></MenuBar><ToolBar name=\"b\"/></gui>"
                                          << QStringList{"b"};
    // The search goes down into other elements but stops at a toolbar: "n" inside a group is
    // found, "inner" inside toolbar "b" is not. The result keeps the order of the document, hence
    // "n" before "b".
    QTest::newRow("nested in other elements")
        << "<gui><Group><ToolBar name=\"n\"/></Group><ToolBar name=\"b\"><ToolBar name=\"inner\"/></ToolBar></gui>"
        << QStringList{"n", "b"};
}

void TestOvEditToolBar::editableToolBars()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, expected);
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    QStringList names;
    // The qualified name is needed: inside the class the plain name finds the test slot of the
    // same name and hides the function under test.
    const QList<QDomElement> toolBars = OrvanPrivate::editableToolBars(doc.documentElement());
    for (const QDomElement &e : toolBars)
        names.append(e.attribute(QStringLiteral("name")));
    QCOMPARE(names, expected);
}

void TestOvEditToolBar::listsToolBarsOfAllClients()
{
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QString());
    QCOMPARE(widget.documents().size(), 2);
    QCOMPARE(widget.documents().at(0).kind, int(ToolBarDocument::MainClient));
    QCOMPARE(widget.documents().at(0).file, m_localApp);
    QCOMPARE(widget.documents().at(1).kind, int(ToolBarDocument::OtherClient));
    QCOMPARE(widget.documents().at(1).file, m_localPlugin);

    QStringList entries;
    for (int i = 0; i < widget.toolBarCombo()->count(); ++i)
        entries.append(widget.toolBarCombo()->itemText(i));
    // Each client under its display name ("Plugin"), the one without a display name under the application's.
    QCOMPARE(entries, QStringList({"Main Toolbar <tst_ovedittoolbar>", "Extra <tst_ovedittoolbar>", "Plugin Bar <Plugin>"}));
    QVERIFY(!widget.toolBarCombo()->isHidden());

    // Chooser positions run on across documents: 0 and 1 belong to the application's document and
    // 2 is the first toolbar of the plug-in's, so this selection also switches the document being
    // edited.
    widget.selectToolBar(2);
    QCOMPARE(listNames(widget.currentList()), QStringList{"plugin_run"});
}

void TestOvEditToolBar::removedClientLeavesEditor()
{
    // The editor is not modal: a plug-in can be switched off, and deleted, while it is open.
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("pluginToolBar"));
    QCOMPARE(widget.toolBarCombo()->currentText(), QStringLiteral("Plugin Bar <Plugin>"));
    m_window->guiFactory()->removeClient(m_plugin.get());
    m_plugin.reset();
    // Lets events posted by the removal be handled before the editor is looked at. The client is
    // already deleted here, so nothing that runs now may still reach for it.
    QCoreApplication::processEvents();

    QCOMPARE(widget.documents().size(), 1);
    QStringList entries;
    for (int i = 0; i < widget.toolBarCombo()->count(); ++i)
        entries.append(widget.toolBarCombo()->itemText(i));
    QCOMPARE(entries, QStringList({"Main Toolbar <tst_ovedittoolbar>", "Extra <tst_ovedittoolbar>"}));
    // The toolbar being edited went away with its client, so the editor falls back to the first
    // one left, the main toolbar, and its entries must be shown and not just its name.
    QCOMPARE(listNames(widget.currentList()), QStringList({"app_open", "separator_0", "app_save"}));

    // The window's toolbars can still be edited and saved.
    widget.currentList()->setCurrentRow(0);
    // Takes app_open off, which leaves the separator and app_save. The save must write the
    // application's file and nothing for the client that is gone.
    widget.removeActive();
    widget.save();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_save"}));
    QVERIFY(!QFile::exists(m_localPlugin));
}

void TestOvEditToolBar::itemLists()
{
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
    QCOMPARE(listNames(widget.currentList()), QStringList({"app_open", "separator_0", "app_save"}));
    // The accelerator marker is stripped for display, so "&Open Thing" reads "Open Thing".
    QCOMPARE(listTexts(widget.currentList()), QStringList({"Open Thing", "--- separator ---", "Save Thing"}));
    // The separator element got its generated name.
    QDomElement separator = widget.currentToolBarElement().firstChildElement(QStringLiteral("Separator"));
    QCOMPARE(separator.attribute(QStringLiteral("name")), QStringLiteral("separator_0"));

    // Separator and spacer entries first, then the remaining actions by text; the standard actions
    // of the window are there too, so only the order of ours is checked.
    const QStringList available = listNames(widget.availableList());
    // Names for new entries go on from what the toolbar holds: separator_0 is taken by the
    // separator there, so the one on offer is separator_1, while no spacer is in use and counting
    // starts at spacer_0.
    QCOMPARE(available.mid(0, 2), QStringList({"separator_1", "spacer_0"}));
    QVERIFY(available.contains(QStringLiteral("app_tool")));
    QVERIFY(!available.contains(QStringLiteral("app_open")));
    // The first two entries are the separator and the spacer, which stay on top whatever their
    // text. Comparing QStrings with the plain less-than operator orders them by code units,
    // without the locale.
    const QStringList texts = listTexts(widget.availableList()).mid(2);
    QStringList sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(texts, sorted);
    QVERIFY(rowOf(widget.availableList(), QStringLiteral("app_tool")) < rowOf(widget.availableList(), QStringLiteral("app_zoom")));
}

void TestOvEditToolBar::listsOtherClientsEntries()
{
    // The window's action put on the plug-in's toolbar (from a menu entry or by a drag) is kept in the
    // plug-in's file, so that it goes with the plug-in's toolbar.
    QVERIFY(TesselTest::writeFile(m_localPlugin, "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\">"
                                                 "<ToolBar name=\"pluginToolBar\" noMerge=\"1\"><text>Plugin Bar</text>"
                                                 "<Action name=\"plugin_run\"/><Action name=\"app_tool\"/>"
                                                 "</ToolBar></gui>"));
    // The window made by init() has read its files already, so the file written above takes effect
    // in a new window only.
    makeWindow();
    const QStringList entries = {"plugin_run", "app_tool"};
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")), entries);

    // The entry shows on the toolbar, so the editor lists it there too.
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("pluginToolBar"));
    QCOMPARE(widget.currentToolBarElement().attribute(QStringLiteral("name")), QStringLiteral("pluginToolBar"));
    QCOMPARE(listNames(widget.currentList()), entries);

    // A change elsewhere on the toolbar keeps it; the user can take it off there.
    widget.currentList()->setCurrentRow(1);
    // The moved entry stays the current one. That is why the following removeActive() takes off
    // app_tool, now in row 0, and leaves plugin_run.
    widget.upActive();
    QCOMPARE(listNames(widget.currentList()), QStringList({"app_tool", "plugin_run"}));
    widget.removeActive();
    QCOMPARE(listNames(widget.currentList()), QStringList({"plugin_run"}));
    QVERIFY(widget.save().ok);
    QCOMPARE(fileToolBar(readText(m_localPlugin), QStringLiteral("pluginToolBar")), QStringList({"plugin_run"}));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")), QStringList({"plugin_run"}));
}

void TestOvEditToolBar::defaultToolBar_data()
{
    QTest::addColumn<QString>("global");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("expectedIndex");

    // Expected positions in the chooser are 0 for the main, 1 for the extra and 2 for the
    // plug-in's toolbar. A name set on the dialog beats the global one, and a name that matches
    // nothing gives the first toolbar, not an empty selection.
    QTest::newRow("context menu's toolbar") << "extraToolBar" << "" << 1;
    QTest::newRow("given name wins") << "extraToolBar" << "pluginToolBar" << 2;
    QTest::newRow("unknown name selects the first") << "" << "noSuchToolBar" << 0;
}

void TestOvEditToolBar::defaultToolBar()
{
    QFETCH(QString, global);
    QFETCH(QString, given);
    QFETCH(int, expectedIndex);

    // An empty column means that no global name is set, which is passed as a null pointer.
    OvEditToolBar::setGlobalDefaultToolBar(global.isEmpty() ? nullptr : global.toLatin1().constData());
    auto *dialog = new OvEditToolBar(m_window->guiFactory(), m_window.get());
    dialog->setDefaultToolBar(given);
    dialog->show();
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("toolBarCombo"));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), expectedIndex);
    // The editable mode follows the visibility of the dialog: showing it switches the mode on and
    // hiding it, even without deleting it, switches it off.
    QVERIFY(OvToolBar::toolBarsEditable());
    dialog->hide();
    QVERIFY(!OvToolBar::toolBarsEditable());
    // Deleted by hand and not left to its parent window, because the check below needs the
    // destructor to have run: it is what clears the global name. In the first data row
    // "extraToolBar" would otherwise still select position 1 in the next dialog.
    delete dialog;

    // Destroying a dialog forgets the context menu's toolbar.
    OvEditToolBar other(m_window->guiFactory());
    other.show();
    QCOMPARE(other.findChild<QComboBox *>(QStringLiteral("toolBarCombo"))->currentIndex(), 0);
}

void TestOvEditToolBar::commandsChangeDocument()
{
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
    QSignalSpy enableOk(&widget, &OvEditToolBarWidget::enableOk);
    ToolBarListWidget *current = widget.currentList();
    ToolBarListWidget *available = widget.availableList();

    // Insert app_tool after app_open.
    current->setCurrentRow(0);
    available->setCurrentRow(rowOf(available, QStringLiteral("app_tool")));
    widget.insertActive();
    QCOMPARE(listNames(current), QStringList({"app_open", "app_tool", "separator_0", "app_save"}));
    QCOMPARE(static_cast<ToolBarItem *>(current->currentItem())->internalName(), QStringLiteral("app_tool"));
    QVERIFY(!enableOk.isEmpty());
    QVERIFY(widget.documents().at(0).modified);
    // Once changed, the toolbar is marked as complete. Without the mark the saved entries would be
    // merged with the standard toolbar again at the next start and could appear twice, see
    // lookChangeKeepsToolBar().
    QCOMPARE(widget.currentToolBarElement().attribute(QStringLiteral("noMerge")), QStringLiteral("1"));

    // Move it down twice, then up once.
    widget.downActive();
    widget.downActive();
    QCOMPARE(listNames(current), QStringList({"app_open", "separator_0", "app_save", "app_tool"}));
    widget.downActive(); // already last
    widget.upActive();
    QCOMPARE(listNames(current), QStringList({"app_open", "separator_0", "app_tool", "app_save"}));
    current->setCurrentRow(0);
    widget.upActive(); // already first
    QCOMPARE(listNames(current).first(), QStringLiteral("app_open"));

    // A second separator at the end; names are counted again.
    current->setCurrentRow(current->count() - 1);
    // Row 0 of the available list is the separator on offer. It is inserted after the current
    // entry, here the last one, and gets the next free number, separator_1.
    available->setCurrentRow(0);
    widget.insertActive();
    QCOMPARE(listNames(current), QStringList({"app_open", "separator_0", "app_tool", "app_save", "separator_1"}));

    // Remove the first separator.
    current->setCurrentRow(1);
    widget.removeActive();
    QCOMPARE(listNames(current), QStringList({"app_open", "app_tool", "app_save", "separator_0"}));
    QVERIFY(rowOf(available, QStringLiteral("app_tool")) < 0);

    // Commands without a current item do nothing.
    current->setCurrentItem(nullptr);
    available->setCurrentItem(nullptr);
    widget.insertActive();
    widget.removeActive();
    widget.upActive();
    QCOMPARE(listNames(current), QStringList({"app_open", "app_tool", "app_save", "separator_0"}));
    // The other client's document was not touched.
    QVERIFY(!widget.documents().at(1).modified);
}

void TestOvEditToolBar::saveWritesLocalFileAndRebuilds()
{
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_open", "-", "app_save"}));
    {
        // The widget lives in its own block, so the checks below see what the save left behind and
        // not something an open editor still holds.
        OvEditToolBarWidget widget;
        widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
        // app_zoom goes in after row 2 and row 0 is removed afterwards: app_open, separator,
        // app_save, app_zoom becomes separator, app_save, app_zoom. In the other order row 2 would
        // no longer exist.
        widget.currentList()->setCurrentRow(2);
        widget.availableList()->setCurrentRow(rowOf(widget.availableList(), QStringLiteral("app_zoom")));
        widget.insertActive();
        widget.currentList()->setCurrentRow(0);
        widget.removeActive();
        widget.save();
    }
    QCOMPARE(fileToolBar(readText(m_localApp), QStringLiteral("mainToolBar")), QStringList({"-", "app_save", "app_zoom"}));
    QVERIFY(!QFile::exists(m_localPlugin));
    // The window and the plug-in were rebuilt from the files at once.
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_save", "app_zoom"}));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")), QStringList({"plugin_run"}));
    QCOMPARE(m_window->guiFactory()->clients().size(), 3); // window, its toolbar menu, the plug-in

    // A new window after a restart shows the same.
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_save", "app_zoom"}));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("extraToolBar")), QStringList({"app_tool"}));
}

void TestOvEditToolBar::iconAndTextWriteProperties()
{
    {
        OvEditToolBarWidget widget;
        widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
        widget.currentList()->setCurrentRow(0);
        widget.setIcon(QStringLiteral("document-open"));
        widget.setIconText(QStringLiteral("Open"), false);
        QCOMPARE(widget.currentList()->item(0)->text(), QStringLiteral("Open"));
        // The text passed in is the one already shown, so just the hidden flag differs. A text
        // equal to the present one must not be written, or the action would be pinned to today's
        // wording.
        widget.currentList()->setCurrentRow(2);
        // Only the hidden flag: "priority" is written and "iconText" left alone.
        widget.setIconText(widget.currentList()->item(2)->text(), true);
        widget.save();
    }
    QDomDocument doc;
    QVERIFY(parseUiDocument(doc, readText(m_localApp)));
    QDomElement properties = TesselFactory::actionPropertiesElement(doc);
    const QDomElement open = TesselFactory::findActionByName(properties, QStringLiteral("app_open"), false);
    QCOMPARE(open.attribute(QStringLiteral("icon")), QStringLiteral("document-open"));
    QCOMPARE(open.attribute(QStringLiteral("iconText")), QStringLiteral("Open"));
    // A shown text is the normal case and leaves no attribute. A hidden one is stored as priority
    // 0, the value of QAction::LowPriority, which the rebuilt action must report at the end of
    // this test.
    QVERIFY(!open.hasAttribute(QStringLiteral("priority")));
    const QDomElement save = TesselFactory::findActionByName(properties, QStringLiteral("app_save"), false);
    QCOMPARE(save.attribute(QStringLiteral("priority")), QStringLiteral("0"));
    QVERIFY(!save.hasAttribute(QStringLiteral("iconText")));

    // The rebuilt window's actions carry the new properties.
    QAction *openAction = m_window->actionCollection()->action(QStringLiteral("app_open"));
    QCOMPARE(openAction->iconText(), QStringLiteral("Open"));
    QCOMPARE(m_window->actionCollection()->action(QStringLiteral("app_save"))->priority(), QAction::LowPriority);
}

void TestOvEditToolBar::iconTextIsShownAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("buttonText");
    QTest::newRow("plain") << QStringLiteral("Open") << QStringLiteral("Open");
    // Qt takes a single ampersand in a button's text for the accelerator marker and shows a
    // doubled one as a plain ampersand. The button must therefore hold "Open && Go" for the user
    // to read "Open & Go".
    QTest::newRow("ampersand") << QStringLiteral("Open & Go") << QStringLiteral("Open && Go");
    QTest::newRow("ampersand before a letter") << QStringLiteral("A&B") << QStringLiteral("A&&B");
}

void TestOvEditToolBar::iconTextIsShownAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, buttonText);
    {
        OvEditToolBarWidget widget;
        widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
        widget.currentList()->setCurrentRow(0);
        widget.setIconText(typed, false);
        widget.save();
    }
    // The text is no accelerator marker: the button shows it as typed, not with an underlined letter.
    auto *toolBar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(toolBar);
    QAction *open = m_window->actionCollection()->action(QStringLiteral("app_open"));
    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(open));
    QVERIFY(button);
    QCOMPARE(button->text(), buttonText);

    // The editor opened again offers the text as typed.
    OvEditToolBarWidget again;
    again.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
    QCOMPARE(again.currentList()->item(0)->text(), typed);
}

void TestOvEditToolBar::lookChangeKeepsToolBar_data()
{
    QTest::addColumn<bool>("icon");
    QTest::newRow("icon text") << false;
    QTest::newRow("icon") << true;
}

void TestOvEditToolBar::lookChangeKeepsToolBar()
{
    QFETCH(bool, icon);
    // The saved toolbar is complete: merged into the standard one again, it would hold its actions twice.
    m_standardAction = true;
    makeWindow();
    // The list is taken from the window and not spelled out, since the standard toolbar adds
    // entries of its own. The check after it makes sure that the case under test is there at all:
    // without file_new there would be nothing to appear twice.
    const QStringList before = toolBarContents(m_window.get(), QStringLiteral("mainToolBar"));
    QVERIFY(before.contains(QStringLiteral("file_new")));
    {
        OvEditToolBarWidget widget;
        widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
        widget.currentList()->setCurrentRow(0);
        if (icon)
            widget.setIcon(QStringLiteral("document-new"));
        else
            widget.setIconText(QStringLiteral("Brand New"), false);
        widget.save();
    }
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), before);

    // The next start reads the saved file.
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), before);
}

void TestOvEditToolBar::toolBarDragWhileOpenSurvivesSave()
{
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("extraToolBar"));

    // While the editor is open, a button of the main toolbar is dragged to its front.
    OvToolBar::setToolBarsEditable(true);
    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QMimeData data;
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << QStringList{QStringLiteral("app_save")};
    }
    data.setData(QStringLiteral("application/x-orvan-action-list"), payload);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect first = bar->widgetForAction(bar->actions().first())->geometry();
    // A quarter into the button counts as its left half and means before it: for a button 40 wide
    // the point is 10 from its left edge. The drop turns app_open, separator, app_save into
    // app_save, app_open, separator.
    const QPoint pos(first.left() + first.width() / 4, first.center().y());
    // A drop is preceded by an enter event, as in a real drag, and the bar has to accept the enter
    // first. Both events use the same data object, which must outlive them.
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drop);
    OvToolBar::setToolBarsEditable(false);
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_save", "app_open", "-"}));

    // Then the editor changes another toolbar of the same file and saves.
    widget.availableList()->setCurrentRow(rowOf(widget.availableList(), QStringLiteral("app_zoom")));
    widget.insertActive();
    widget.save();
    const QString text = readText(m_localApp);
    QCOMPARE(fileToolBar(text, QStringLiteral("mainToolBar")), QStringList({"app_save", "app_open", "-"}));
    QCOMPARE(fileToolBar(text, QStringLiteral("extraToolBar")), QStringList({"app_tool", "app_zoom"}));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_save", "app_open", "-"}));
}

void TestOvEditToolBar::dropBetweenLists_data()
{
    QTest::addColumn<bool>("fromCurrent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("toCurrent");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("available onto row 0") << false << "app_tool" << true << 0
                                          << QStringList({"app_tool", "app_open", "separator_0", "app_save"});
    QTest::newRow("available onto the end") << false << "app_zoom" << true << 3
                                            << QStringList({"app_open", "separator_0", "app_save", "app_zoom"});
    // The row names a gap in the list as it is before the move, so 3 is the gap after the last of
    // three entries. app_open leaves row 0 and ends up in row 2, not 3.
    QTest::newRow("within current, down") << true << "app_open" << true << 3
                                          << QStringList({"separator_0", "app_save", "app_open"});
    // Row 1 is the gap directly behind app_open, which stands in row 0, so the order stays as it
    // is. The drop is accepted all the same and counts as a change, since the test expects
    // enableOk for this row too.
    QTest::newRow("within current, onto itself") << true << "app_open" << true << 1
                                                 << QStringList({"app_open", "separator_0", "app_save"});
    // Dropping on the available list takes the entry off the toolbar. The row makes no difference
    // to the toolbar's entries.
    QTest::newRow("current onto available") << true << "app_save" << false << 0
                                            << QStringList({"app_open", "separator_0"});
}

void TestOvEditToolBar::dropBetweenLists()
{
    QFETCH(bool, fromCurrent);
    QFETCH(QString, name);
    QFETCH(bool, toCurrent);
    QFETCH(int, row);
    QFETCH(QStringList, expected);

    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
    QSignalSpy enableOk(&widget, &OvEditToolBarWidget::enableOk);
    ToolBarListWidget *source = fromCurrent ? widget.currentList() : widget.availableList();
    ToolBarListWidget *target = toCurrent ? widget.currentList() : widget.availableList();

    // The drag data the source list makes, dropped through the target's model as a real drop is.
    const QModelIndex index = source->model()->index(rowOf(source, name), 0);
    std::unique_ptr<QMimeData> data(source->model()->mimeData({index}));
    QVERIFY(data);
    // The data carries a note of which list it comes from, "active" for the toolbar's and
    // "inactive" for the available one. The receiver needs it to tell a move within the toolbar
    // from an insertion.
    QCOMPARE(data->data(QStringLiteral("application/x-orvan-source-treewidget")),
             fromCurrent ? QByteArray("active") : QByteArray("inactive"));
    QVERIFY(target->model()->dropMimeData(data.get(), Qt::MoveAction, row, 0, QModelIndex()));

    QCOMPARE(listNames(widget.currentList()), expected);
    QVERIFY(!enableOk.isEmpty());
    // Nothing is saved here: the document in memory must have followed the list already. Sizes are
    // compared because the list has generated separator names where fileToolBar() gives "-".
    QCOMPARE(fileToolBar(widget.documents().at(0).document.toString(), QStringLiteral("mainToolBar")).size(),
             expected.size());
}

void TestOvEditToolBar::malformedDropIsRefused()
{
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
    QSignalSpy enableOk(&widget, &OvEditToolBarWidget::enableOk);
    const int before = widget.currentList()->count();

    // A string length far beyond the data, as another program might send.
    QMimeData data;
    // The literal is in two pieces because a, b and c are hex digits: written in one, they would
    // become part of the last escape. The explicit size of 7 is the four bytes of the length and
    // the three that follow.
    data.setData(QStringLiteral("application/x-orvan-action-list"), QByteArray("\x7f\xff\xff\xf0" "abc", 7));
    QVERIFY(!widget.currentList()->model()->dropMimeData(&data, Qt::MoveAction, 0, 0, QModelIndex()));
    QMimeData other;
    other.setText(QStringLiteral("app_open"));
    QVERIFY(!widget.currentList()->model()->dropMimeData(&other, Qt::MoveAction, 0, 0, QModelIndex()));
    QCOMPARE(widget.currentList()->count(), before);
    // A refused drop must leave no trace: the count is unchanged and no signal comes, or OK and
    // Apply would be enabled with nothing to save.
    QVERIFY(enableOk.isEmpty());
}

void TestOvEditToolBar::textDialogNeedsText()
{
    IconTextEditDialog dialog;
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("iconTextEdit"));
    dialog.setIconText(QStringLiteral("Open"));
    QVERIFY(ok->isEnabled());
    // Blanks alone do not count as a text, so OK is disabled although the field is not empty. In
    // the next step surrounding blanks are accepted but cut off, so "  Go  " is returned as "Go".
    edit->setText(QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    edit->setText(QStringLiteral("  Go  "));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.iconText(), QStringLiteral("Go"));
}

void TestOvEditToolBar::arrowsFollowLayoutDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("insertIcon");
    QTest::addColumn<QString>("removeIcon");
    QTest::newRow("left to right") << Qt::LeftToRight << "go-next" << "go-previous";
    QTest::newRow("right to left") << Qt::RightToLeft << "go-previous" << "go-next";
}

void TestOvEditToolBar::arrowsFollowLayoutDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, insertIcon);
    QFETCH(QString, removeIcon);
    QApplication::setLayoutDirection(direction);
    OvEditToolBarWidget widget;
    // The widget chooses its arrow icons while it is constructed, so the direction is needed for
    // that one line. Setting it back at once, before the first check that could return early,
    // keeps the other tests from running right to left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    const auto image = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage next = image(OvIconLoader::global()->loadIcon(insertIcon));
    const QImage previous = image(OvIconLoader::global()->loadIcon(removeIcon));
    // If the icon loader gave the same picture for both names, the two comparisons below would
    // pass with the arrows swapped. Images are compared because the icons come from separate
    // loads.
    QVERIFY(next != previous);
    QCOMPARE(image(widget.findChild<QToolButton *>(QStringLiteral("insertButton"))->icon()), next);
    QCOMPARE(image(widget.findChild<QToolButton *>(QStringLiteral("removeButton"))->icon()), previous);
}

void TestOvEditToolBar::resourceFileMode()
{
    OvActionCollection collection(static_cast<QObject *>(nullptr));
    collection.addAction(QStringLiteral("app_open"))->setText(QStringLiteral("Open"));
    collection.addAction(QStringLiteral("app_tool"))->setText(QStringLiteral("Tool"));
    {
        OvEditToolBarWidget widget(&collection);
        // Without a factory the editor works on a named resource file and an action collection. It
        // then holds two documents, the file itself and the merged view, and the chooser shows the
        // bare caption "Extra" with no client behind it.
        widget.load(QStringLiteral("tst_ovedittoolbarui.rc"), false, QStringLiteral("extraToolBar"));
        QCOMPARE(widget.documents().size(), 2);
        QCOMPARE(widget.documents().at(0).kind, int(ToolBarDocument::ResourceFile));
        QCOMPARE(widget.documents().at(1).kind, int(ToolBarDocument::MergedView));
        QCOMPARE(widget.toolBarCombo()->currentText(), QStringLiteral("Extra"));
        widget.availableList()->setCurrentRow(rowOf(widget.availableList(), QStringLiteral("app_open")));
        widget.insertActive();
        widget.save();
    }
    const QString text = readText(m_localApp);
    QCOMPARE(fileToolBar(text, QStringLiteral("extraToolBar")), QStringList({"app_tool", "app_open"}));
    // Only the changed toolbar is written: the menus stay as shipped, to be merged like the shipped ones.
    QDomDocument doc;
    QVERIFY(parseUiDocument(doc, text));
    QVERIFY(!doc.documentElement().firstChildElement(QStringLiteral("MenuBar")).firstChildElement(QStringLiteral("Menu"))
                 .hasAttribute(QStringLiteral("noMerge")));
}

void TestOvEditToolBar::availableListInCodeUnitOrder()
{
    OvActionCollection collection(static_cast<QObject *>(nullptr));
    const char *const texts[] = {"beta", "Alpha", "_under", "alpha", "Beta"};
    for (const char *text : texts)
        collection.addAction(QLatin1String("act_") + QLatin1String(text))->setText(QLatin1String(text));
    OvEditToolBarWidget widget(&collection);
    widget.load(QStringLiteral("tst_ovedittoolbarui.rc"), false, QStringLiteral("extraToolBar"));
    // Upper case before the underscore before lower case, whatever the user's locale says.
    QCOMPARE(listTexts(widget.availableList()).mid(2), QStringList({"Alpha", "Beta", "_under", "alpha", "beta"}));
}

void TestOvEditToolBar::lowerCaseTagsCanBeEdited_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("remove separator") << "remove" << QStringList({"app_open", "app_save"});
    QTest::newRow("move separator up") << "up" << QStringList({"-", "app_open", "app_save"});
    QTest::newRow("move separator down") << "down" << QStringList({"app_open", "app_save", "-"});
}

void TestOvEditToolBar::lowerCaseTagsCanBeEdited()
{
    // Tags are read without regard to case; a hand-written file often has them in lower case.
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/lowercase/lowercaseui.rc");
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<!DOCTYPE gui>\n<gui name=\"lowercase\" version=\"1\">\n"
                  " <toolbar name=\"mainToolBar\"><text>Main</text>\n"
                  "  <action name=\"app_open\"/><separator/><action name=\"app_save\"/>\n"
                  " </toolbar>\n</gui>\n");
    }
    OvActionCollection collection(static_cast<QObject *>(nullptr));
    collection.addAction(QStringLiteral("app_open"))->setText(QStringLiteral("Open"));
    collection.addAction(QStringLiteral("app_save"))->setText(QStringLiteral("Save"));
    {
        OvEditToolBarWidget widget(&collection);
        widget.load(file, false, QString());
        QCOMPARE(listNames(widget.currentList()), QStringList({"app_open", "separator_0", "app_save"}));
        // An "action" element's entry takes an icon and a text like an "Action" one.
        widget.currentList()->setCurrentRow(0);
        QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("changeIconButton"))->isEnabled());
        QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("changeTextButton"))->isEnabled());
        // A separator has no icon or text to change, so the button must go off when the selection
        // moves on from the action. The row chosen here is also the one that the command below
        // works on.
        widget.currentList()->setCurrentRow(1);
        QVERIFY(!widget.findChild<QPushButton *>(QStringLiteral("changeIconButton"))->isEnabled());
        if (command == QLatin1String("remove"))
            widget.removeActive();
        else if (command == QLatin1String("up"))
            widget.upActive();
        else
            widget.downActive();
        widget.save();
    }
    // The file given by its path is left alone; the user's copy of it holds the change.
    QDomDocument doc;
    QVERIFY(parseUiDocument(doc, readText(OrvanPrivate::localUiFileFor(file, QCoreApplication::applicationName()))));
    // Removed as soon as it is parsed, and before the final comparison, which may return early.
    QFile::remove(OrvanPrivate::localUiFileFor(file, QCoreApplication::applicationName()));
    // A walk of its own, since fileEntries() looks for "ToolBar", "Action" and "Separator" in that
    // spelling. It compares entry tags without regard to case, as an edit may keep an element or
    // write a new one, but it needs the toolbar's own tag to be still in lower case.
    QStringList result;
    const QDomElement toolBar = doc.documentElement().firstChildElement(QStringLiteral("toolbar"));
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("separator"), Qt::CaseInsensitive) == 0)
            result.append(QStringLiteral("-"));
        else if (e.tagName().compare(QLatin1String("action"), Qt::CaseInsensitive) == 0)
            result.append(e.attribute(QStringLiteral("name")));
    }
    QCOMPARE(result, expected);
}

void TestOvEditToolBar::defaultsKeepShortcuts()
{
    // The user's shortcut lives in the same local file as the toolbars.
    QAction *open = m_window->actionCollection()->action(QStringLiteral("app_open"));
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    // Puts the shortcut into the local file before the editor saves to it, so both the save and
    // the reset below have something of the user's to lose.
    m_window->actionCollection()->writeSettings();
    {
        OvEditToolBarWidget widget;
        widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
        widget.currentList()->setCurrentRow(0);
        widget.removeActive();
        QVERIFY(widget.save().ok);
    }
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_save"}));

    {
        OvEditToolBar dialog(m_window->guiFactory(), m_window.get());
        QSignalSpy changed(&dialog, &OvEditToolBar::newToolBarConfig);
        dialog.show();
        // The question opens as a modal box inside the click, so the answer has to be in place
        // beforehand. The object answers for the rest of the block.
        TesselTest::MessageBoxAnswerer answerer(OvMessageBox::Continue, OvMessageBox::WarningContinueCancel);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::RestoreDefaults),
                          Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
    }

    // The toolbars are back to the shipped ones; the shortcut stays, live and in the file.
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_open", "-", "app_save"}));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    // The file is not deleted here as it is in dialogDefaults(), because it still carries the
    // shortcut. Its main toolbar is written back to the shipped entries instead.
    QCOMPARE(fileToolBar(readText(m_localApp), QStringLiteral("mainToolBar")), QStringList({"app_open", "-", "app_save"}));
    makeWindow();
    QCOMPARE(m_window->actionCollection()->action(QStringLiteral("app_open"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_open", "-", "app_save"}));
}

void TestOvEditToolBar::twoWindowsKeepEachOthersChanges()
{
    // Two windows of the application, each with its editor opened before the other saved.
    TestWindow second;
    second.setupGUI(TesselWindow::StandardWindowOptions(TesselWindow::Default & ~TesselWindow::Save));
    // Both editors are loaded before either saves, so the second one knows nothing of app_zoom on
    // the extra toolbar. Its save has to start from the file as it is now and replace the main
    // toolbar alone.
    OvEditToolBarWidget firstEditor;
    firstEditor.load(m_window->guiFactory(), QStringLiteral("extraToolBar"));
    OvEditToolBarWidget secondEditor;
    secondEditor.load(second.guiFactory(), QStringLiteral("mainToolBar"));

    firstEditor.availableList()->setCurrentRow(rowOf(firstEditor.availableList(), QStringLiteral("app_zoom")));
    firstEditor.insertActive();
    QVERIFY(firstEditor.save().ok);
    // The first window also saves a shortcut.
    m_window->actionCollection()->action(QStringLiteral("app_tool"))->setShortcut(QKeySequence(QStringLiteral("Alt+T")));
    m_window->actionCollection()->writeSettings();

    // Takes app_open off the main toolbar. The file must then hold three changes from two windows:
    // the longer extra toolbar, the shorter main one and the shortcut.
    secondEditor.currentList()->setCurrentRow(0);
    secondEditor.removeActive();
    QVERIFY(secondEditor.save().ok);

    const QString text = readText(m_localApp);
    QCOMPARE(fileToolBar(text, QStringLiteral("extraToolBar")), QStringList({"app_tool", "app_zoom"}));
    QCOMPARE(fileToolBar(text, QStringLiteral("mainToolBar")), QStringList({"-", "app_save"}));
    QVERIFY(text.contains(QLatin1String("shortcut=\"Alt+T\"")));
    // Rebuilt, the first window takes the second one's change too.
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("extraToolBar")), QStringList({"app_tool", "app_zoom"}));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_save"}));
    QCOMPARE(m_window->actionCollection()->action(QStringLiteral("app_tool"))->shortcut(), QKeySequence(QStringLiteral("Alt+T")));
}

void TestOvEditToolBar::editorAppliesOnlyItsOwnToolBarChange_data()
{
    // The main toolbar starts as app_open, separator, app_save. The other window saves first; this
    // window's editor took the toolbar before that.
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("expected");

    // Each row gives the other window's steps, this editor's steps and the merged result; see
    // editToolBar() for the notation. Here the file holds app_open, separator, app_save, app_zoom
    // when app_tool is added after app_open, and both additions survive.
    QTest::newRow("other window added an entry")
        << QStringList{"+app_zoom@2"} << QStringList{"+app_tool@0"} << QStringList{"app_open", "app_tool", "-", "app_save", "app_zoom"};
    QTest::newRow("other window removed an entry")
        << QStringList{"-0"} << QStringList{"+app_tool@2"} << QStringList{"-", "app_save", "app_tool"};
    QTest::newRow("other window removed the separator")
        << QStringList{"-1"} << QStringList{"+app_tool@2"} << QStringList{"app_open", "app_save", "app_tool"};
    // The other window's move gives separator, app_open, app_save. This editor removes row 2 of
    // its own older list, which is app_save. The removal goes by entry and not by row, so the
    // moved app_open stays where the other window put it.
    QTest::newRow("other window moved an entry")
        << QStringList{"v0"} << QStringList{"-2"} << QStringList{"-", "app_open"};
    // Both insert behind app_open. The one saved later lands directly behind it and pushes
    // app_zoom on by one.
    QTest::newRow("both added at the same place")
        << QStringList{"+app_zoom@0"} << QStringList{"+app_tool@0"} << QStringList{"app_open", "app_tool", "app_zoom", "-", "app_save"};
    // An action can stand on a toolbar once. The other window put app_tool at the end, this editor
    // puts it behind app_open, and the place chosen by the later save wins without leaving a
    // second entry.
    QTest::newRow("both added the same action")
        << QStringList{"+app_tool@2"} << QStringList{"+app_tool@0"} << QStringList{"app_open", "app_tool", "-", "app_save"};
    // The other window's three steps give separator, app_zoom, app_save, app_open. This editor
    // removes app_open, which has to be found in its new place at the end.
    QTest::newRow("this editor removed what the other moved")
        << QStringList{"v0", "v1", "+app_zoom@0"} << QStringList{"-0"} << QStringList{"-", "app_zoom", "app_save"};
}

void TestOvEditToolBar::editorAppliesOnlyItsOwnToolBarChange()
{
    QFETCH(QStringList, other);
    QFETCH(QStringList, own);
    QFETCH(QStringList, expected);

    // Built before the other editor saves, so this window's document keeps the original toolbar.
    // Built later, it would read the saved file and there would be nothing to merge.
    TestWindow second;
    second.setupGUI(TesselWindow::StandardWindowOptions(TesselWindow::Default & ~TesselWindow::Save));
    {
        OvEditToolBarWidget otherEditor;
        otherEditor.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
        editToolBar(otherEditor, other);
        QVERIFY(otherEditor.save().ok);
    }
    // Opened after the other window saved, but from this window's document, which was not rebuilt.
    OvEditToolBarWidget editor;
    editor.load(second.guiFactory(), QStringLiteral("mainToolBar"));
    editToolBar(editor, own);
    QVERIFY(editor.save().ok);

    QCOMPARE(fileToolBar(readText(m_localApp), QStringLiteral("mainToolBar")), expected);
    QCOMPARE(toolBarContents(&second, QStringLiteral("mainToolBar")), expected);
    // The editor goes on from what was saved, and a further save keeps it.
    QCOMPARE(editorEntries(editor), expected);
    // Down and up again restore the order but leave the editor with a change to save. That second
    // save starts from the merged list, and it would go wrong if the editor still measured its
    // changes against the toolbar it first loaded.
    editor.currentList()->setCurrentRow(0);
    editor.downActive();
    editor.upActive();
    QVERIFY(editor.save().ok);
    QCOMPARE(fileToolBar(readText(m_localApp), QStringLiteral("mainToolBar")), expected);
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), expected);
}

void TestOvEditToolBar::dragMovesOnlyTheDraggedEntry_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("before"); // empty: the end
    QTest::addColumn<QStringList>("file");

    QTest::newRow("before the first") << "app_save" << "app_open"
                                      << QStringList({"app_save", "app_open", "<Merge>", "app_tool", "<Spacer>", "app_zoom"});
    QTest::newRow("to the end") << "app_open" << ""
                                << QStringList({"app_save", "<Merge>", "app_tool", "<Spacer>", "app_zoom", "app_open"});
    // On screen plugin_run follows app_save, but in the application's file its place is the merge
    // point. Dropping before it therefore means in front of "<Merge>", and plugin_run itself must
    // not get into the file.
    QTest::newRow("before another client's entry")
        << "app_zoom" << "plugin_run" << QStringList({"app_open", "app_save", "app_zoom", "<Merge>", "app_tool", "<Spacer>"});
}

void TestOvEditToolBar::dragMovesOnlyTheDraggedEntry()
{
    QFETCH(QString, dragged);
    QFETCH(QString, before);
    QFETCH(QStringList, file);
    // A toolbar with a merge point, where the plug-in's entry goes, and a spacer.
    QVERIFY(TesselTest::writeFile(m_localApp, "<!DOCTYPE gui><gui name=\"tst_ovedittoolbar\" version=\"1\">"
                                              "<ToolBar name=\"mainToolBar\" noMerge=\"1\"><text>Main Toolbar</text>"
                                              "<Action name=\"app_open\"/><Action name=\"app_save\"/><Merge/>"
                                              "<Action name=\"app_tool\"/><Spacer/><Action name=\"app_zoom\"/>"
                                              "</ToolBar></gui>"));
    QVERIFY(TesselTest::writeFile(m_localPlugin, "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\">"
                                                 "<ToolBar name=\"mainToolBar\"><Action name=\"plugin_run\"/></ToolBar>"
                                                 "</gui>"));
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")),
             QStringList({"app_open", "app_save", "plugin_run", "app_tool", "", "app_zoom"}));

    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    // Wide enough for every button to show.
    QVERIFY(showWide());
    // The spacer takes up the free room and pushes app_zoom to the right end of the window, which
    // is 1200 wide. A right edge beyond 1000 shows that the resize has been laid out; before that
    // the positions would be out of date.
    QTRY_VERIFY(bar->widgetForAction(bar->actions().last())->geometry().right() > 1000);
    QAction *target = nullptr;
    for (QAction *action : bar->actions()) {
        if (!before.isEmpty() && action->objectName() == before)
            target = action;
    }
    const QRect last = bar->widgetForAction(bar->actions().last())->geometry();
    // Without a target the drop goes two pixels inside the right end of the bar, level with the
    // last button, which means the end of the toolbar. With a target it goes onto the left quarter
    // of its button.
    const QRect at = target ? bar->widgetForAction(target)->geometry() : last;
    const QPoint pos = target ? QPoint(at.left() + at.width() / 4, at.center().y())
                              : QPoint(bar->width() - 2, at.center().y());
    OvToolBar::setToolBarsEditable(true);
    dropActionNames(bar, {dragged}, pos);
    OvToolBar::setToolBarsEditable(false);

    QCOMPARE(fileEntries(readText(m_localApp), QStringLiteral("mainToolBar")), file);
    // What the user sees after the drop is what the toolbar is built as from now on.
    const QStringList seen = toolBarContents(m_window.get(), QStringLiteral("mainToolBar"));
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), seen);
}

void TestOvEditToolBar::dragKeepsMergePointBeforeSeparator_data()
{
    QTest::addColumn<bool>("pluginOn"); // while the user drags
    QTest::addColumn<QStringList>("seen");

    QTest::newRow("plug-in off") << false << QStringList({"app_open", "-", "app_tool", "app_save"});
    QTest::newRow("plug-in on") << true << QStringList({"app_open", "plugin_run", "-", "app_tool", "app_save"});
}

void TestOvEditToolBar::dragKeepsMergePointBeforeSeparator()
{
    QFETCH(bool, pluginOn);
    QFETCH(QStringList, seen);
    // The plug-in's entry goes at the merge point, right before a separator. The plug-in is switched
    // off and on after the drag: its entry must come back at the merge point, not after the separator.
    QVERIFY(TesselTest::writeFile(m_localApp, "<!DOCTYPE gui><gui name=\"tst_ovedittoolbar\" version=\"1\">"
                                              "<ToolBar name=\"mainToolBar\"><text>Main Toolbar</text>"
                                              "<Action name=\"app_open\"/><Action name=\"app_save\"/><Merge/>"
                                              "<Separator/><Action name=\"app_tool\"/></ToolBar></gui>"));
    QVERIFY(TesselTest::writeFile(m_localPlugin, "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\">"
                                                 "<ToolBar name=\"mainToolBar\"><Action name=\"plugin_run\"/></ToolBar>"
                                                 "</gui>"));
    makeWindow();
    // The merge point must survive in both cases, but it is harder to see with the plug-in off:
    // then nothing on the toolbar marks it between app_open and the separator.
    if (!pluginOn)
        m_window->guiFactory()->removeClient(m_plugin.get());

    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    // Wide enough for every button to show.
    QVERIFY(showWide());
    QTRY_VERIFY(bar->widgetForAction(bar->actions().last())->isVisible());
    dropOnLastButton(bar, {QStringLiteral("app_save")});
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), seen);
    // app_save moves from in front of the merge point to the end. Everything else keeps its order,
    // so "<Merge>" now follows app_open and still comes right before the separator.
    QCOMPARE(fileEntries(readText(m_localApp), QStringLiteral("mainToolBar")),
             QStringList({"app_open", "<Merge>", "-", "app_tool", "app_save"}));

    // In the other data row the plug-in is off already. From here on both rows are in the same
    // state, and adding the client again also leaves things as cleanup() expects them.
    if (pluginOn)
        m_window->guiFactory()->removeClient(m_plugin.get());
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_open", "-", "app_tool", "app_save"}));
    m_window->guiFactory()->addClient(m_plugin.get());
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")),
             QStringList({"app_open", "plugin_run", "-", "app_tool", "app_save"}));
}

void TestOvEditToolBar::dragPassesNoHiddenSeparator_data()
{
    QTest::addColumn<QByteArray>("entries"); // of the main toolbar
    QTest::addColumn<QString>("hidden");     // an action hidden before the drop
    QTest::addColumn<QStringList>("built");  // the toolbar's actions after the drop

    // Nothing stands before this separator, so the toolbar does not show it. app_save has to go
    // between it and app_open; placed in front of the separator it would give it a neighbour on
    // both sides and bring it into view.
    QTest::newRow("separator first") << QByteArray("<Separator/><Action name=\"app_open\"/><Action name=\"app_save\"/>")
                                     << "" << QStringList({"-", "app_save", "app_open"});
    // A separator that was shown, hidden once the entry before it went: it keeps its old geometry.
    QTest::newRow("separator shown before")
        << QByteArray("<Action name=\"app_tool\"/><Separator/><Action name=\"app_open\"/><Action name=\"app_save\"/>")
        << "app_tool" << QStringList({"app_tool", "-", "app_save", "app_open"});
}

void TestOvEditToolBar::dragPassesNoHiddenSeparator()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, hidden);
    QFETCH(QStringList, built);
    // The user sees no separator: one dropped before the first button the user sees must not bring
    // one up between the two.
    QVERIFY(TesselTest::writeFile(m_localApp, "<!DOCTYPE gui><gui name=\"tst_ovedittoolbar\" version=\"1\">"
                                              "<ToolBar name=\"mainToolBar\" noMerge=\"1\"><text>Main Toolbar</text>"
                                              + entries + "</ToolBar></gui>"));
    makeWindow();
    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(showWide());
    QAction *open = m_window->actionCollection()->action(QStringLiteral("app_open"));
    QTRY_VERIFY(bar->widgetForAction(open)->isVisible());
    // The action is hidden after the window has been shown, so the separator behind it has had a
    // real position. The events are handled to let the toolbar hide it as well.
    if (!hidden.isEmpty()) {
        m_window->actionCollection()->action(hidden)->setVisible(false);
        QCoreApplication::processEvents();
    }
    // Confirms the starting point: if a separator were visible here, dropping in front of app_open
    // would test something else. The same loop after the drop checks that none has come up.
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            QVERIFY(!action->isVisible());
    }
    const QRect at = bar->widgetForAction(open)->geometry();
    OvToolBar::setToolBarsEditable(true);
    dropActionNames(bar, {QStringLiteral("app_save")}, QPoint(at.left() + at.width() / 4, at.center().y()));
    OvToolBar::setToolBarsEditable(false);

    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), built);
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            QVERIFY(!action->isVisible());
    }
    QCOMPARE(fileEntries(readText(m_localApp), QStringLiteral("mainToolBar")), built);
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), built);
}

void TestOvEditToolBar::dragAfterLaterClientsEntries_data()
{
    QTest::addColumn<QByteArray>("entries"); // of the extra toolbar, in the application's file
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("file");

    // Without a merge point the plug-in's entries follow all of the application's, so the dropped
    // entry shows where the toolbar is built with it: right before them.
    QTest::newRow("no merge point") << QByteArray("<Action name=\"app_tool\"/><Action name=\"app_zoom\"/>") << "app_tool"
                                    << QStringList({"app_zoom", "app_tool", "plugin_run"})
                                    << QStringList({"app_zoom", "app_tool"});
    QTest::newRow("no merge point, the only entry")
        << QByteArray("<Action name=\"app_tool\"/>") << "app_tool" << QStringList({"app_tool", "plugin_run"})
        << QStringList({"app_tool"});
    // The merge point comes after the application's other entries, so there is a place behind the
    // plug-in's button: after "<Merge>" in the file. In the rows without one, the same drop ends
    // in front of plugin_run.
    QTest::newRow("merge point at the end")
        << QByteArray("<Action name=\"app_tool\"/><Action name=\"app_zoom\"/><Merge/>") << "app_tool"
        << QStringList({"app_zoom", "plugin_run", "app_tool"}) << QStringList({"app_zoom", "<Merge>", "app_tool"});
}

void TestOvEditToolBar::dragAfterLaterClientsEntries()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, dragged);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, file);
    QVERIFY(TesselTest::writeFile(m_localApp, "<!DOCTYPE gui><gui name=\"tst_ovedittoolbar\" version=\"1\">"
                                              "<ToolBar name=\"extraToolBar\" noMerge=\"1\"><text>Extra</text>"
                                              + entries + "</ToolBar></gui>"));
    QVERIFY(TesselTest::writeFile(m_localPlugin, "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\">"
                                                 "<ToolBar name=\"extraToolBar\"><Action name=\"plugin_run\"/></ToolBar>"
                                                 "</gui>"));
    makeWindow();
    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("extraToolBar"), nullptr));
    // The plug-in's entry has to be the last button, since dropOnLastButton() aims at whatever
    // stands there.
    QCOMPARE(bar->actions().last()->objectName(), QStringLiteral("plugin_run"));
    QVERIFY(showWide());
    QTRY_VERIFY(bar->widgetForAction(bar->actions().last())->isVisible());
    // Dropped onto the right half of the plug-in's button, the toolbar's last one.
    dropOnLastButton(bar, {dragged});

    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("extraToolBar")), seen);
    QCOMPARE(fileEntries(readText(m_localApp), QStringLiteral("extraToolBar")), file);
    // The plug-in switched off and on, and the window built anew, show the same.
    m_window->guiFactory()->removeClient(m_plugin.get());
    m_window->guiFactory()->addClient(m_plugin.get());
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("extraToolBar")), seen);
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("extraToolBar")), seen);
}

void TestOvEditToolBar::dragKeepsEntryWhereItsClientsEntriesGo_data()
{
    QTest::addColumn<QByteArray>("appEntries");    // of the main toolbar, in the application's file
    QTest::addColumn<QByteArray>("pluginEntries"); // of the main toolbar, in the plug-in's file
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("before"); // the entry it is dropped before; empty: the end
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("owner"); // whose file holds the dragged entry: "app" or "plugin"
    QTest::addColumn<QStringList>("file");

    // Built with the plug-in's single entry, this reads app_open, app_save, plugin_run, separator,
    // app_tool.
    const QByteArray app = "<Action name=\"app_open\"/><Action name=\"app_save\"/><Merge/><Separator/>"
                           "<Action name=\"app_tool\"/>";
    const QByteArray run = "<Action name=\"plugin_run\"/>";
    const QByteArray both = run + "<Action name=\"plugin_stop\"/>";
    // The plug-in's entries stand together at the merge point; its file orders them among themselves.
    QTest::newRow("plug-in's only entry to the front")
        << app << run << "plugin_run" << "app_open" << QStringList({"app_open", "app_save", "plugin_run", "-", "app_tool"})
        << "plugin" << QStringList({"plugin_run"});
    QTest::newRow("plug-in's only entry to the end")
        << app << run << "plugin_run" << "" << QStringList({"app_open", "app_save", "plugin_run", "-", "app_tool"})
        << "plugin" << QStringList({"plugin_run"});
    // plugin_stop is dropped in front of app_open but cannot leave the plug-in's group, so it
    // moves to the front of that group: the plug-in's file changes from run, stop to stop, run.
    QTest::newRow("plug-in's entry before its entries")
        << app << both << "plugin_stop" << "app_open"
        << QStringList({"app_open", "app_save", "plugin_stop", "plugin_run", "-", "app_tool"}) << "plugin"
        << QStringList({"plugin_stop", "plugin_run"});
    QTest::newRow("plug-in's entry after its entries")
        << app << both << "plugin_run" << ""
        << QStringList({"app_open", "app_save", "plugin_stop", "plugin_run", "-", "app_tool"}) << "plugin"
        << QStringList({"plugin_stop", "plugin_run"});
    // From another toolbar: the plug-in has no entry here yet, and the new one joins at the merge point.
    QTest::newRow("plug-in's first entry from elsewhere")
        << app << QByteArray() << "plugin_stop" << "app_open"
        << QStringList({"app_open", "app_save", "plugin_stop", "-", "app_tool"}) << "plugin" << QStringList({"plugin_stop"});
    // The application's only entry amid the plug-in's, which come in at a merge point in front of it:
    // it goes first, before the merge point.
    QTest::newRow("application's only entry amid the plug-in's")
        << QByteArray("<Merge/><Action name=\"app_tool\"/>") << both << "app_tool" << "plugin_stop"
        << QStringList({"app_tool", "plugin_run", "plugin_stop"}) << "app" << QStringList({"app_tool", "<Merge>"});
}

void TestOvEditToolBar::dragKeepsEntryWhereItsClientsEntriesGo()
{
    QFETCH(QByteArray, appEntries);
    QFETCH(QByteArray, pluginEntries);
    QFETCH(QString, dragged);
    QFETCH(QString, before);
    QFETCH(QStringList, seen);
    QFETCH(QString, owner);
    QFETCH(QStringList, file);
    // The second action must exist before the files are read, so the switch is set ahead of
    // makeWindow().
    m_pluginStop = true;
    QVERIFY(TesselTest::writeFile(m_localApp, "<!DOCTYPE gui><gui name=\"tst_ovedittoolbar\" version=\"1\">"
                                              "<ToolBar name=\"mainToolBar\" noMerge=\"1\"><text>Main Toolbar</text>"
                                              + appEntries + "</ToolBar></gui>"));
    QByteArray plugin = "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\">";
    // With no entries the toolbar element is left out altogether, so the drop has to create it in
    // the plug-in's file. plugin_stop then comes from the plug-in's own toolbar, which is written
    // below in every row.
    if (!pluginEntries.isEmpty())
        plugin += "<ToolBar name=\"mainToolBar\">" + pluginEntries + "</ToolBar>";
    plugin += "<ToolBar name=\"pluginToolBar\"><Action name=\"plugin_stop\"/></ToolBar></gui>";
    QVERIFY(TesselTest::writeFile(m_localPlugin, plugin));
    makeWindow();
    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(showWide());
    QTRY_VERIFY(bar->widgetForAction(bar->actions().last())->isVisible());
    // Onto the left quarter of the button of the entry to drop before, or the right edge of the last.
    QPoint pos;
    if (before.isEmpty()) {
        const QRect r = bar->widgetForAction(bar->actions().last())->geometry();
        pos = QPoint(r.right() - 1, r.center().y());
    } else {
        QAction *target = nullptr;
        for (QAction *action : bar->actions()) {
            if (action->objectName() == before)
                target = action;
        }
        QVERIFY(target);
        const QRect r = bar->widgetForAction(target)->geometry();
        pos = QPoint(r.left() + r.width() / 4, r.center().y());
    }
    OvToolBar::setToolBarsEditable(true);
    dropActionNames(bar, {dragged}, pos);
    OvToolBar::setToolBarsEditable(false);

    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), seen);
    QCOMPARE(fileEntries(readText(owner == QLatin1String("app") ? m_localApp : m_localPlugin), QStringLiteral("mainToolBar")),
             file);
    // A client added now puts its entry where it goes in a window built anew: after the plug-in's.
    TesselClient late;
    late.setComponentName(QStringLiteral("late"), QStringLiteral("Late"));
    late.actionCollection()->addAction(QStringLiteral("late_go"))->setText(QStringLiteral("&Go"));
    late.setXML(QStringLiteral("<!DOCTYPE gui><gui name=\"late\" version=\"1\">"
                               "<ToolBar name=\"mainToolBar\"><Action name=\"late_go\"/></ToolBar></gui>"));
    m_window->guiFactory()->addClient(&late);
    const QStringList withLate = toolBarContents(m_window.get(), QStringLiteral("mainToolBar"));
    // The client is a local variable, so it has to be taken out of the factory before the function
    // ends. It is also removed here so that the checks against "seen" are not disturbed by its
    // entry.
    m_window->guiFactory()->removeClient(&late);
    // The plug-in switched off and on, and the window built anew, show what the user saw.
    m_window->guiFactory()->removeClient(m_plugin.get());
    m_window->guiFactory()->addClient(m_plugin.get());
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), seen);
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), seen);
    m_window->guiFactory()->addClient(&late);
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), withLate);
    m_window->guiFactory()->removeClient(&late);
}

void TestOvEditToolBar::dragOntoPluginToolBarSurvivesEditor()
{
    // The editor is open while an action of the window is dragged onto the plug-in's toolbar.
    OvEditToolBarWidget widget;
    widget.load(m_window->guiFactory(), QStringLiteral("pluginToolBar"));
    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("pluginToolBar"), nullptr));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect run = bar->widgetForAction(bar->actions().first())->geometry();
    OvToolBar::setToolBarsEditable(true);
    // The right edge of plugin_run's button means behind it. The dragged action belongs to the
    // window, yet the entry has to be stored with the toolbar it was dropped on, in the plug-in's
    // file.
    dropActionNames(bar, {QStringLiteral("app_tool")}, QPoint(run.right() - 1, run.center().y()));
    OvToolBar::setToolBarsEditable(false);
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")), QStringList({"plugin_run", "app_tool"}));
    QCOMPARE(fileToolBar(readText(m_localPlugin), QStringLiteral("pluginToolBar")), QStringList({"plugin_run", "app_tool"}));

    // Then the editor adds a separator to the same toolbar and saves: the dragged entry stays.
    widget.currentList()->setCurrentRow(-1);
    widget.availableList()->setCurrentRow(0);
    widget.insertActive();
    QVERIFY(widget.save().ok);
    QCOMPARE(fileToolBar(readText(m_localPlugin), QStringLiteral("pluginToolBar")), QStringList({"plugin_run", "app_tool", "-"}));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")), QStringList({"plugin_run", "app_tool", "-"}));
    QVERIFY(!fileToolBar(readText(m_localApp), QStringLiteral("pluginToolBar")).contains(QStringLiteral("app_tool")));

    // Without the plug-in nothing of its toolbar shows.
    m_window->guiFactory()->removeClient(m_plugin.get());
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")), QStringList({"<no toolbar>"}));
}

void TestOvEditToolBar::dragsInTwoWindowsKeepEachOther()
{
    QVERIFY(TesselTest::writeFile(m_localApp, "<!DOCTYPE gui><gui name=\"tst_ovedittoolbar\" version=\"1\">"
                                              "<ToolBar name=\"mainToolBar\" noMerge=\"1\"><text>Main Toolbar</text>"
                                              "<Action name=\"app_open\"/><Action name=\"app_save\"/>"
                                              "<Action name=\"app_tool\"/><Action name=\"app_zoom\"/></ToolBar></gui>"));
    makeWindow();
    TestWindow second;
    second.setupGUI(TesselWindow::StandardWindowOptions(TesselWindow::Default & ~TesselWindow::Save));
    // Drops an action onto the left quarter of the named button in the given window, which means
    // in front of it. The window is shown first because the button needs a real position.
    const auto dropBefore = [](TesselWindow *window, const QString &dragged, const QString &before) {
        auto *bar = qobject_cast<OvToolBar *>(window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (QAction *action : bar->actions()) {
            if (action->objectName() != before)
                continue;
            const QRect at = bar->widgetForAction(action)->geometry();
            OvToolBar::setToolBarsEditable(true);
            dropActionNames(bar, {dragged}, QPoint(at.left() + at.width() / 4, at.center().y()));
            OvToolBar::setToolBarsEditable(false);
        }
    };
    // Each window rearranges the toolbar as it shows it; the second one has not seen the first's move.
    dropBefore(m_window.get(), QStringLiteral("app_zoom"), QStringLiteral("app_open"));
    // The first drop made the file app_zoom, app_open, app_save, app_tool. This window still shows
    // app_tool behind app_save, and moving it in front of app_save must change that one entry:
    // app_zoom, app_open, app_tool, app_save. Writing the order as shown here would send app_zoom
    // back to the end.
    dropBefore(&second, QStringLiteral("app_tool"), QStringLiteral("app_save"));
    QCOMPARE(fileEntries(readText(m_localApp), QStringLiteral("mainToolBar")),
             QStringList({"app_zoom", "app_open", "app_tool", "app_save"}));
    makeWindow();
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")),
             QStringList({"app_zoom", "app_open", "app_tool", "app_save"}));
}

void TestOvEditToolBar::failedSaveKeepsDialogOpen_data()
{
    QTest::addColumn<bool>("apply");
    QTest::newRow("OK") << false;
    QTest::newRow("Apply") << true;
}

void TestOvEditToolBar::failedSaveKeepsDialogOpen()
{
    QFETCH(bool, apply);
    // A folder stands where the local copy would be written.
    QVERIFY(QDir().mkpath(m_localApp));
    OvEditToolBar dialog(m_window->guiFactory(), m_window.get());
    QSignalSpy changed(&dialog, &OvEditToolBar::newToolBarConfig);
    dialog.show();
    auto *current = dialog.findChild<QListWidget *>(QStringLiteral("currentList"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    current->setCurrentRow(0);
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("downButton")), Qt::LeftButton);
    TesselTest::MessageBoxAnswerer answerer;
    // Must be announced before the click that causes it. Qt Test also fails the test if the
    // warning does not come, so this checks that the failure is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not write the UI file")));
    QTest::mouseClick(buttons->button(apply ? QDialogButtonBox::Apply : QDialogButtonBox::Ok), Qt::LeftButton);

    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QVERIFY(answerer.requests.first().text.contains(m_localApp));
    QVERIFY(dialog.isVisible());
    QCOMPARE(changed.count(), 0);
    // The change is still pending: Apply stays enabled, the list keeps the moved separator and no
    // signal reports a new configuration. The user loses nothing and can try again.
    QVERIFY(buttons->button(QDialogButtonBox::Apply)->isEnabled());
    QCOMPARE(listNames(current), QStringList({"separator_0", "app_open", "app_save"}));

    // Once the file can be written, the same dialog stores the kept change.
    QVERIFY(QDir(m_localApp).removeRecursively());
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fileToolBar(readText(m_localApp), QStringLiteral("mainToolBar")), QStringList({"-", "app_open", "app_save"}));
}

void TestOvEditToolBar::dropOfDeletedActionIsSkipped()
{
    // An action of a collection that goes away (its plug-in switched off) while it is being dragged.
    auto *gone = new OvActionCollection(static_cast<QObject *>(nullptr), QStringLiteral("gone"));
    gone->addAction(QStringLiteral("gone_action"))->setText(QStringLiteral("Gone"));
    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect first = bar->widgetForAction(bar->actions().first())->geometry();
    const QPoint pos(first.left() + 1, first.center().y());
    OvToolBar::setToolBarsEditable(true);
    // Two names, of which one no longer exists at the drop. The bar has to look the names up again
    // then: gone_action is passed over and app_save is still moved to the front.
    const QByteArray payload = actionNamesPayload({QStringLiteral("gone_action"), QStringLiteral("app_save")});
    QMimeData data;
    data.setData(QStringLiteral("application/x-orvan-action-list"), payload);
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &enter);
    QVERIFY(enter.isAccepted());
    delete gone;
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drop);
    OvToolBar::setToolBarsEditable(false);
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_save", "app_open", "-"}));
}

void TestOvEditToolBar::dialogAddRemoveReorder()
{
    // The guarded pointer turns null if something else deletes the dialog, so the delete at the
    // end cannot hit it twice.
    QPointer<OvEditToolBar> dialog = new OvEditToolBar(m_window->guiFactory(), m_window.get());
    OvEditToolBar::setGlobalDefaultToolBar("mainToolBar");
    dialog->setDefaultToolBar(QString());
    QSignalSpy changed(dialog.data(), &OvEditToolBar::newToolBarConfig);
    // The signal exists in two spellings. One save must send both, so that receivers connected to
    // either are told.
    QSignalSpy changedOld(dialog.data(), &OvEditToolBar::newToolbarConfig);
    dialog->show();

    auto *available = dialog->findChild<QListWidget *>(QStringLiteral("availableList"));
    auto *current = dialog->findChild<QListWidget *>(QStringLiteral("currentList"));
    auto *insert = dialog->findChild<QToolButton *>(QStringLiteral("insertButton"));
    auto *remove = dialog->findChild<QToolButton *>(QStringLiteral("removeButton"));
    auto *up = dialog->findChild<QToolButton *>(QStringLiteral("upButton"));
    auto *down = dialog->findChild<QToolButton *>(QStringLiteral("downButton"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(available && current && insert && remove && up && down && buttons);
    // Neither list has a current entry yet, so there is nothing for the four buttons to act on,
    // and Apply has no change to store.
    QVERIFY(!insert->isEnabled() && !remove->isEnabled() && !up->isEnabled() && !down->isEnabled());
    QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());

    // Add app_tool after the last entry.
    current->setCurrentRow(2);
    available->setCurrentRow(rowOf(available, QStringLiteral("app_tool")));
    QVERIFY(insert->isEnabled());
    auto *help = dialog->findChild<QLabel *>(QStringLiteral("helpLabel"));
    QCOMPARE(help->text(), QStringLiteral("Tool tip"));
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(listNames(current), QStringList({"app_open", "separator_0", "app_save", "app_tool"}));
    QVERIFY(buttons->button(QDialogButtonBox::Apply)->isEnabled());

    // Move it to the top, then remove the first entry of the original toolbar.
    QVERIFY(up->isEnabled());
    QVERIFY(!down->isEnabled());
    // app_tool was added in row 3, so three clicks bring it to row 0. The up button must then be
    // off, as down was while the entry stood last.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(listNames(current), QStringList({"app_tool", "app_open", "separator_0", "app_save"}));
    QVERIFY(!up->isEnabled());
    // Row 1 now holds app_open, since app_tool stands in front of it.
    current->setCurrentRow(1);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(listNames(current), QStringList({"app_tool", "separator_0", "app_save"}));

    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changedOld.count(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_tool", "-", "app_save"}));
    QCOMPARE(fileToolBar(readText(m_localApp), QStringLiteral("mainToolBar")), QStringList({"app_tool", "-", "app_save"}));
    delete dialog;
}

void TestOvEditToolBar::dialogCancelChangesNothing()
{
    OvEditToolBar dialog(m_window->guiFactory(), m_window.get());
    QSignalSpy changed(&dialog, &OvEditToolBar::newToolBarConfig);
    dialog.show();
    auto *current = dialog.findChild<QListWidget *>(QStringLiteral("currentList"));
    current->setCurrentRow(0);
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("removeButton")), Qt::LeftButton);
    QCOMPARE(current->count(), 2);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(changed.isEmpty());
    // The removal was visible in the list but lived in the dialog's own document. After Cancel no
    // local file has been created, and the window still has its three entries.
    QVERIFY(!QFile::exists(m_localApp));
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"app_open", "-", "app_save"}));

    // OK with nothing changed closes as rejected and saves nothing.
    OvEditToolBar unchanged(m_window->guiFactory(), m_window.get());
    unchanged.show();
    QTest::mouseClick(unchanged.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(unchanged.result(), int(QDialog::Rejected));
    QVERIFY(!QFile::exists(m_localApp));
}

void TestOvEditToolBar::dialogApplyThenOk()
{
    OvEditToolBar dialog(m_window->guiFactory(), m_window.get());
    QSignalSpy changed(&dialog, &OvEditToolBar::newToolBarConfig);
    dialog.show();
    auto *current = dialog.findChild<QListWidget *>(QStringLiteral("currentList"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    current->setCurrentRow(0);
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("downButton")), Qt::LeftButton);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Apply), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_open", "app_save"}));
    // Kept to show that OK does not write a second time: Apply has stored the change already. The
    // result is still Accepted, unlike OK in a dialog where nothing was ever changed, which closes
    // as Rejected.
    const QDateTime written = QFileInfo(m_localApp).lastModified();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QFileInfo(m_localApp).lastModified(), written);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestOvEditToolBar::applyShowsNewLookInList()
{
    OvEditToolBar dialog(m_window->guiFactory(), m_window.get());
    dialog.show();
    auto *widget = dialog.findChild<OvEditToolBarWidget *>();
    QVERIFY(widget);
    auto *current = dialog.findChild<QListWidget *>(QStringLiteral("currentList"));
    current->setCurrentRow(0);
    widget->setIcon(QStringLiteral("document-open"));
    widget->setIconText(QStringLiteral("Open Now"), false);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply), Qt::LeftButton);

    // The list shows what the toolbar shows.
    QAction *open = m_window->actionCollection()->action(QStringLiteral("app_open"));
    QCOMPARE(open->iconText(), QStringLiteral("Open Now"));
    // The entry is searched by its new text and not taken from row 0, so a list that was not
    // refreshed leaves the pointer null; the message then shows what row 0 says instead.
    QListWidgetItem *item = nullptr;
    for (int row = 0; row < current->count(); ++row) {
        if (current->item(row)->text() == QLatin1String("Open Now"))
            item = current->item(row);
    }
    QVERIFY2(item, qPrintable(current->item(0)->text()));
    // Icons that share their data have the same cache key. Equal keys mean that the list took its
    // icon from the rebuilt action and did not load one of its own.
    QCOMPARE(item->icon().cacheKey(), open->icon().cacheKey());
}

void TestOvEditToolBar::dialogDefaults_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

void TestOvEditToolBar::dialogDefaults()
{
    QFETCH(bool, confirm);
    // A local plug-in file with an empty toolbar. The window was built before it existed, so it
    // takes effect with the rebuild after the save below, which is why the plug-in's toolbar is
    // then expected empty. It also gives the reset a second file to remove.
    QVERIFY(TesselTest::writeFile(m_localPlugin, "<!DOCTYPE gui><gui name=\"plugin\" version=\"1\"><ToolBar "
                                                 "name=\"pluginToolBar\"><text>Plugin Bar</text></ToolBar></gui>"));
    QAction *save = m_window->actionCollection()->action(QStringLiteral("app_save"));
    // Identifies the icon the action has before any change. At the end the key must match again if
    // the reset was confirmed, and must differ if it was declined.
    const qint64 iconKey = save->icon().cacheKey();
    {
        OvEditToolBarWidget widget;
        widget.load(m_window->guiFactory(), QStringLiteral("mainToolBar"));
        // The look of app_save in row 2 is changed before app_open is removed from row 0;
        // afterwards app_save would stand in row 1.
        widget.currentList()->setCurrentRow(2);
        widget.setIcon(QStringLiteral("edit-copy"));
        widget.setIconText(QStringLiteral("Keep"), true);
        widget.currentList()->setCurrentRow(0);
        widget.removeActive();
        widget.save();
    }
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_save"}));
    QCOMPARE(save->iconText(), QStringLiteral("Keep"));
    QCOMPARE(save->priority(), QAction::LowPriority);
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")), QStringList());

    OvEditToolBar dialog(m_window->guiFactory(), m_window.get());
    QSignalSpy changed(&dialog, &OvEditToolBar::newToolBarConfig);
    dialog.show();
    TesselTest::MessageBoxAnswerer answerer;
    // Answers Continue to the one kind of question the reset asks, and only in the confirmed row.
    // Whatever else might open gets Cancel, so an unexpected box cannot let the reset go through.
    OvMessageBox::setAutoAnswer([confirm](const OvMessageBox::Request &request) {
        return int(request.type == OvMessageBox::WarningContinueCancel && confirm ? OvMessageBox::Continue
                                                                                 : OvMessageBox::Cancel);
    });
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::RestoreDefaults), Qt::LeftButton);

    // A confirmed reset deletes the local files of both clients, although the editor had changed
    // the application's toolbar alone. Here they hold nothing but toolbars and looks, so there is
    // no reason to keep them; compare defaultsKeepShortcuts().
    QCOMPARE(QFile::exists(m_localApp), !confirm);
    QCOMPARE(QFile::exists(m_localPlugin), !confirm);
    QCOMPARE(changed.count(), confirm ? 1 : 0);
    const QStringList mainBar = confirm ? QStringList({"app_open", "-", "app_save"}) : QStringList({"-", "app_save"});
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), mainBar);
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("pluginToolBar")),
             confirm ? QStringList({"plugin_run"}) : QStringList());
    // The new editor shows the defaults, and the action its own look again.
    auto *current = dialog.findChild<QListWidget *>(QStringLiteral("currentList"));
    QCOMPARE(current->count(), confirm ? 3 : 2);
    // With the stored text gone, the action falls back to the icon text Qt derives from its own
    // text: "&Save Thing" without the marker.
    QCOMPARE(save->iconText(), confirm ? QStringLiteral("Save Thing") : QStringLiteral("Keep"));
    QCOMPARE(save->priority(), confirm ? QAction::NormalPriority : QAction::LowPriority);
    QCOMPARE(save->icon().cacheKey() == iconKey, confirm);
}

void TestOvEditToolBar::singleToolBarHidesChooser()
{
    OvActionCollection collection(static_cast<QObject *>(nullptr));
    // Two toolbars in the file, but "no" is barred from editing, so a single one is left to choose
    // and the chooser would be of no use. The separator line next to it must go as well.
    QVERIFY(TesselTest::writeFile(m_localApp, "<gui name=\"x\"><ToolBar name=\"only\"/><ToolBar name=\"no\" "
                                              "noEdit=\"true\"/></gui>"));
    OvEditToolBar dialog(&collection);
    dialog.setResourceFile(m_localApp, false);
    dialog.show();
    QVERIFY(dialog.findChild<QComboBox *>(QStringLiteral("toolBarCombo"))->isHidden());
    QVERIFY(dialog.findChild<OvSeparator *>()->isHidden());
}

void TestOvEditToolBar::configureToolbarsOpensOneEditor()
{
    m_window->configureToolbars();
    auto editors = m_window->findChildren<OvEditToolBar *>();
    QCOMPARE(editors.size(), 1);
    QVERIFY(editors.first()->isVisible());
    QVERIFY(editors.first()->testAttribute(Qt::WA_DeleteOnClose));
    // A second call while the editor is open must reuse it. Two dialogs would each hold a copy of
    // the same documents.
    m_window->configureToolbars();
    QCOMPARE(m_window->findChildren<OvEditToolBar *>().size(), 1);
    QPointer<OvEditToolBar> editor = editors.first();
    QVERIFY(OvToolBar::toolBarsEditable());
    editor->close();
    // A widget that deletes itself on closing does so through the event loop, so the pointer turns
    // null a little later and has to be waited for.
    QTRY_VERIFY(!editor);
    QVERIFY(!OvToolBar::toolBarsEditable());

    // A window closed with its editor open leaves no toolbar editable behind.
    m_window->configureToolbars();
    QVERIFY(OvToolBar::toolBarsEditable());
    // cleanup() skips the removal when the window is gone, so the plug-in has to leave the factory
    // here, before the window and its factory are destroyed.
    m_window->guiFactory()->removeClient(m_plugin.get());
    m_window.reset();
    QVERIFY(!OvToolBar::toolBarsEditable());
}

void TestOvEditToolBar::applyKeepsWindowSettings()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *bar = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    // The bar is moved and restyled by hand, which no UI file records. The rebuild caused by Apply
    // must carry both settings over to the new toolbar.
    m_window->addToolBar(Qt::LeftToolBarArea, bar);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_window->configureToolbars();
    auto *editor = m_window->findChild<OvEditToolBar *>();
    QVERIFY(editor);
    auto *current = editor->findChild<QListWidget *>(QStringLiteral("currentList"));
    current->setCurrentRow(0);
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("removeButton")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply), Qt::LeftButton);

    // Fetched again by name, because a rebuild may replace the toolbar object and the earlier
    // pointer must not be used after Apply.
    auto *rebuilt = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(rebuilt);
    QCOMPARE(toolBarContents(m_window.get(), QStringLiteral("mainToolBar")), QStringList({"-", "app_save"}));
    QCOMPARE(m_window->toolBarArea(rebuilt), Qt::LeftToolBarArea);
    QCOMPARE(rebuilt->toolButtonStyle(), Qt::ToolButtonTextOnly);
    editor->close();
}

// The user hides a toolbar and moves another while the editor is open, just before applying: the
// layout saved when the editor opened (and the one saved in the window's settings, which follows a
// change after a short delay) is older than the window's, and the rebuild must not bring it back.
void TestOvEditToolBar::applyKeepsLayoutChangedWhileOpen()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->configureToolbars();
    auto *editor = m_window->findChild<OvEditToolBar *>();
    QVERIFY(editor);
    auto *extra = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("extraToolBar"), nullptr));
    auto *main = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(extra && main);
    QVERIFY(!extra->isHidden());
    // Hides the bar the way the user does, through its menu entry. This and the move below come
    // after the editor has opened and right before Apply, so that no stored layout has them yet.
    extra->toggleViewAction()->trigger();
    m_window->addToolBar(Qt::LeftToolBarArea, main);

    auto *current = editor->findChild<QListWidget *>(QStringLiteral("currentList"));
    current->setCurrentRow(0);
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("removeButton")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply), Qt::LeftButton);

    // Both pointers are taken anew after the rebuild. isHidden() is the right question here: it
    // tells whether the bar itself was hidden, whatever the state of its window.
    extra = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("extraToolBar"), nullptr));
    main = qobject_cast<OvToolBar *>(m_window->guiFactory()->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(extra && main);
    QVERIFY(extra->isHidden());
    QCOMPARE(m_window->toolBarArea(main), Qt::LeftToolBarArea);
    editor->close();
}

// The test class is declared in a source file and has Q_OBJECT, so the code moc generates for it
// has to be included below, after the full class definition.
TESSEL_TEST_MAIN(TestOvEditToolBar)
#include "tst_ovedittoolbar.moc"
