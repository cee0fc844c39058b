/*
 * Drives the keyboard shortcuts dialog as a user would and checks what ends up on the actions, on
 * disk and on the screen. Tests that run the dialog modally first register a callback with
 * whenDialogOpens, then start the dialog; the callback clicks and types while the dialog is open,
 * and the returned flag proves afterwards that it ran. Persistence is tested by building a second
 * window, collection or dialog and looking at the keys or size it comes up with. The tests share
 * the application's settings and files, which cleanup() clears between them.
 */
#include "tesseltest.h"

#include "ovaboutdata.h"
#include "ovactioncollection.h"
#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "ovsharedconfig.h"
#include "ovshortcutconflict.h"
#include "ovshortcutseditor_p.h"
#include "ovshortcutseditoritem_p.h"
#include "ovshortcutsdialog.h"
#include "shortcutconflictspanel_p.h"
#include "tesselfactory.h"
#include "tesselwindow.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QScreen>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

// A main window with two known actions, the fixture for tests that need saved shortcuts to pass
// from one window to the next. Building a second one stands for the next start of the application,
// so the names and default keys must be the same in each instance.
class DialogWindow : public TesselWindow
{
public:
    DialogWindow()
    {
        // The object name is the key under which tests address the action: import files name it as
        // in "app_open=Ctrl+Alt+Q", and the editor's rows are looked up by it. Changing it here
        // means changing those strings too.
        open = actionCollection()->addAction(QStringLiteral("app_open"));
        open->setText(QStringLiteral("&Open Thing"));
        actionCollection()->setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+Alt+O")));
        print = actionCollection()->addAction(QStringLiteral("app_print"));
        print->setText(QStringLiteral("&Print Thing"));
        actionCollection()->setDefaultShortcut(print, QKeySequence(QStringLiteral("Ctrl+Alt+P")));
        // Comes after both actions have their names and default keys. Tests that build a second
        // window read open and print straight after construction and expect the saved keys there,
        // with the defaults where nothing was saved.
        setupGUI(TesselWindow::Default, QString());
    }
    // The body of this destructor runs before the base class is torn down, so the factory lets go
    // of the window while it is still a whole DialogWindow.
    ~DialogWindow() override { guiFactory()->removeClient(this); }

    // Owned by the window's action collection, so these pointers must not be used once the window
    // has gone out of scope.
    QAction *open;
    QAction *print;
};

// Runs @p inside with the shortcuts dialog as soon as it is the active modal window.
std::shared_ptr<bool> whenDialogOpens(const std::function<void(OvShortcutsDialog *)> &inside)
{
    // The callback has to be registered before the dialog is started, because a modal run does not
    // return to the test until the dialog closes. The flag is shared so that the test can check it
    // afterwards; without that check a callback that was never called would go unnoticed.
    return TesselTest::whenModalOpens<OvShortcutsDialog>(inside);
}

// Finds a standard button by its role, so the tests do not depend on translated or restyled button
// texts. The dialog must contain a button box, since the result of findChild is used without a
// check; a role the box does not have gives null.
QPushButton *button(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// Writes a shortcuts file giving @p entries ("name=keys") to their actions.
void writeShortcutsFile(const QString &path, const QStringList &entries)
{
    OvConfig config(path, OvConfig::SimpleConfig);
    OvConfigGroup group(&config, QStringLiteral("Shortcuts"));
    for (const QString &entry : entries) {
        // Only the first equals sign splits the entry. For "c=Ctrl+Alt+Q" it is at index 1, so
        // left(1) gives the action name "c" and mid(2) gives the keys "Ctrl+Alt+Q".
        const int eq = entry.indexOf(QLatin1Char('='));
        group.writeEntry(entry.left(eq), entry.mid(eq + 1));
    }
    // Puts the entries on disk before the function returns, since the dialog is given only the
    // path and reads the file on its own.
    config.sync();
}

// Adds an action whose visible text equals its object name, so a test can use one string for the
// row's text and for the entry in a shortcuts file. An empty defaultKeys yields an empty sequence,
// that is an action without a key.
QAction *addAction(OvActionCollection *collection, const QString &name, const QString &defaultKeys)
{
    QAction *action = collection->addAction(name);
    action->setText(name);
    collection->setDefaultShortcut(action, QKeySequence(defaultKeys));
    return action;
}

// Whether @p widget lies wholly inside the usable area of its screen.
bool onScreen(const QWidget *widget)
{
    // The available area is in global coordinates, while a child's own position is relative to its
    // parent, so the top left corner is mapped first. That makes the check work for buttons as
    // well as for the dialog. The window frame is not part of size(); fitsTheScreen checks it
    // separately.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. A slot ending in
// _data is not a test itself: it fills the table for the test of the same name, which then runs
// once for each row and reads the row with QFETCH.
class tst_OvShortcutsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void layoutAndDetailsButton();
    void cancelRestoresEveryChange_data();
    void cancelRestoresEveryChange();
    void okSavesAndSurvivesANewWindow();
    void acceptWithoutSaving();
    void failedSaveKeepsTheDialog_data();
    void failedSaveKeepsTheDialog();
    void cancelAfterFailedSaveLeavesNothingWritten();
    void keysTakenFromAnotherWindowWhateverTheOrder_data();
    void keysTakenFromAnotherWindowWhateverTheOrder();
    void keySharedInThisWindow_data();
    void keySharedInThisWindow();
    void dialogSizePersists();
    void exportThenImportOnAFreshCollection();
    void conflictsViewJumpsToTheAction();
    void windowActionOpensTheDialog();
    void escapeEndsARecordingBeforeTheDialog();
    void staticEntryPoints();
    void returnOnTheKeyButtonAccepts();
    void groupsNamedAsTheUserKnowsThem();
    void panelsMakeRoom();
    void fitsTheScreen_data();
    void fitsTheScreen();
};

void tst_OvShortcutsDialog::initTestCase()
{
    // Runs once before the first test. The application name takes part in the application's
    // standard paths, so it has to be fixed before a test reads or writes settings.
    QCoreApplication::setApplicationName(QStringLiteral("tst_ovshortcutsdialog"));
}

// Runs after each test and after each row of a data-driven one, also when it failed. Without it,
// keys or a dialog size saved by one test would be found by the next, which expects to start from
// the defaults.
void tst_OvShortcutsDialog::cleanup()
{
    TesselTest::clearSharedConfigs();
    TesselTest::cleanTestLocations();
}

void tst_OvShortcutsDialog::layoutAndDetailsButton()
{
    // Checks the dialog without a collection, so the sizes come from the dialog alone. The 600 by
    // 480 also relies on no saved size being present; dialogSizePersists shows that a saved one
    // wins.
    OvShortcutsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Keyboard Shortcuts"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.sizeHint(), QSize(600, 480));
    QCOMPARE(dialog.size(), QSize(600, 480));
    QVERIFY(button(&dialog, QDialogButtonBox::Ok));
    QVERIFY(button(&dialog, QDialogButtonBox::Cancel));
    QVERIFY(button(&dialog, QDialogButtonBox::RestoreDefaults));
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("printButton")));

    auto *details = dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"));
    QCOMPARE(details->text(), QStringLiteral("Manage &Schemes >>"));
    dialog.show();
    QWidget *schemes = dialog.findChild<QWidget *>(QStringLiteral("schemesEditor"));
    // Meaningful only after show(), because a child of a window that is not shown counts as
    // invisible whatever its own state. The arrows in the button text must follow the panel in
    // both directions.
    QVERIFY(!schemes->isVisible());
    details->click();
    QVERIFY(schemes->isVisible());
    QCOMPARE(details->text(), QStringLiteral("Manage &Schemes <<"));
    details->click();
    QVERIFY(!schemes->isVisible());
    QCOMPARE(details->text(), QStringLiteral("Manage &Schemes >>"));
}

void tst_OvShortcutsDialog::cancelRestoresEveryChange_data()
{
    // The number selects the branch at the end of the callback: 0 clicks Cancel, 1 presses Escape
    // and 2 closes the window. All three must restore the same keys.
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape key") << 1;
    QTest::newRow("window closed") << 2;
}

void tst_OvShortcutsDialog::cancelRestoresEveryChange()
{
    QFETCH(int, way);
    OvActionCollection collection(nullptr, QStringLiteral("app"));
    QAction *a = addAction(&collection, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
    QAction *b = addAction(&collection, QStringLiteral("b"), QStringLiteral("Ctrl+Alt+2"));
    QAction *c = addAction(&collection, QStringLiteral("c"), QStringLiteral("Ctrl+Alt+3"));
    // Keys that differ from the defaults, so that restoring can be told from resetting. Action a
    // has default 1 and current key 7, b has default 2 and current keys 8 and 9, and c stays at
    // its default 3.
    a->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+7")));
    b->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Alt+8")), QKeySequence(QStringLiteral("Ctrl+Alt+9"))});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("import.shortcuts"));
    writeShortcutsFile(file, {QStringLiteral("c=Ctrl+Alt+Q")});

    OvShortcutsDialog dialog;
    dialog.addCollection(&collection);
    bool changed = false;
    // The callback records its findings in variables instead of using QVERIFY. A failing QVERIFY
    // returns from the enclosing function, here the lambda, and would leave the modal dialog open
    // with nobody to close it.
    auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
        // Changes through the editor: all defaults, then an import.
        button(d, QDialogButtonBox::RestoreDefaults)->click();
        // Comes after the defaults, since resetting later would take the imported key away from c
        // again. The file names only c, so a and b must still show their defaults 1 and 2 here.
        d->importConfiguration(file);
        // The alternate slot of b may stay as an empty sequence.
        const QList<QKeySequence> bNow = b->shortcuts();
        // Proves that the dialog changed the live actions before it is cancelled. Otherwise the
        // comparisons after configure() would also pass for a dialog that had done nothing.
        changed = a->shortcut() == QKeySequence(QStringLiteral("Ctrl+Alt+1"))
            && b->shortcut() == QKeySequence(QStringLiteral("Ctrl+Alt+2")) && (bNow.size() < 2 || bNow.at(1).isEmpty())
            && c->shortcut() == QKeySequence(QStringLiteral("Ctrl+Alt+Q"));
        if (!changed)
            qWarning() << a->shortcuts() << bNow << c->shortcuts();
        if (way == 0)
            button(d, QDialogButtonBox::Cancel)->click();
        else if (way == 1)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
    });
    QSignalSpy saved(&dialog, &OvShortcutsDialog::saved);
    // Blocks until the callback has closed the dialog; 0 is the result of a rejected one. Saving
    // is asked for with true, so the missing saved signal below is due to the cancelling.
    QCOMPARE(dialog.configure(true), 0);
    QVERIFY(*ran);
    QVERIFY(changed);
    // The keys from before the dialog come back, not the defaults: 7 for a, both 8 and 9 in their
    // order for b, and 3 for c, whose imported Ctrl+Alt+Q is gone.
    QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+7")));
    QCOMPARE(b->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Alt+8")),
                                                   QKeySequence(QStringLiteral("Ctrl+Alt+9"))}));
    QCOMPARE(c->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+3")));
    QCOMPARE(saved.count(), 0);
}

void tst_OvShortcutsDialog::okSavesAndSurvivesANewWindow()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("import.shortcuts"));
    writeShortcutsFile(file, {QStringLiteral("app_open=Ctrl+Alt+Q")});
    {
        // The inner scope ends the first window before the second is built, so the key found there
        // can only have come from what was saved.
        DialogWindow window;
        QSignalSpy saved(window.guiFactory(), &TesselFactory::shortcutsSaved);
        QList<OvActionCollection *> shown;
        auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
            // Copied out inside the callback, because the dialog belongs to the factory's call and
            // may be gone once configureShortcuts has returned.
            shown = d->actionCollections();
            d->importConfiguration(file);
            button(d, QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(window.guiFactory()->configureShortcuts(), 1);
        QVERIFY(*ran);
        // Every client's collection, the window's first.
        QCOMPARE(shown.size(), window.guiFactory()->clients().size());
        QCOMPARE(shown.first(), window.actionCollection());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(window.open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Q")));
    }
    DialogWindow again;
    QCOMPARE(again.open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Q")));
    // The action the import file did not name keeps its default, so saving one changed key has not
    // disturbed its neighbour.
    QCOMPARE(again.print->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+P")));

    // Rejected: 0, and nothing saved.
    QSignalSpy saved(again.guiFactory(), &TesselFactory::shortcutsSaved);
    auto ran = whenDialogOpens([](OvShortcutsDialog *d) { button(d, QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(again.guiFactory()->configureShortcuts(false, true), 0);
    QVERIFY(*ran);
    QCOMPARE(saved.count(), 0);
}

void tst_OvShortcutsDialog::acceptWithoutSaving()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("import.shortcuts"));
    writeShortcutsFile(file, {QStringLiteral("app_open=Ctrl+Alt+Q")});
    {
        DialogWindow window;
        QSignalSpy saved(window.guiFactory(), &TesselFactory::shortcutsSaved);
        auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
            d->importConfiguration(file);
            button(d, QDialogButtonBox::Ok)->click();
        });
        // The second argument turns saving off. The dialog still reports acceptance and the
        // running window keeps the new key, but there is no signal and no local UI file, so the
        // next window starts with Ctrl+Alt+O again.
        QCOMPARE(window.guiFactory()->configureShortcuts(true, false), 1);
        QVERIFY(*ran);
        QCOMPARE(window.open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Q")));
        QCOMPARE(saved.count(), 0);
        QVERIFY(!QFile::exists(window.localXMLFile()));
    }
    DialogWindow again;
    QCOMPARE(again.open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+O")));
}

void tst_OvShortcutsDialog::failedSaveKeepsTheDialog_data()
{
    // inUiFile chooses which of the two stores the dialog has to write, fileForFolder chooses the
    // kind of obstacle, and reason is the part of the error text that must tell the user what is
    // in the way.
    QTest::addColumn<bool>("inUiFile");
    QTest::addColumn<bool>("fileForFolder");
    QTest::addColumn<QString>("reason");
    // Shortcuts of a collection without a client go to the configuration store, a client's to its
    // local UI file.
    QTest::newRow("configuration: a folder in its place") << false << false << "a folder is in its place";
    QTest::newRow("UI file: a folder in its place") << true << false << "a folder is in its place";
    QTest::newRow("UI file: a file in the place of its folder") << true << true << "is a file, not a folder";
}

void tst_OvShortcutsDialog::failedSaveKeepsTheDialog()
{
    QFETCH(bool, inUiFile);
    QFETCH(bool, fileForFolder);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString import = dir.filePath(QStringLiteral("import.shortcuts"));
    // One file serves both variants. The window has only app_open of the two names and the loose
    // collection only a, so giving both the same key causes no clash and the later check can
    // expect Ctrl+Alt+Q in either case.
    writeShortcutsFile(import, {QStringLiteral("app_open=Ctrl+Alt+Q"), QStringLiteral("a=Ctrl+Alt+Q")});

    std::unique_ptr<DialogWindow> window;
    std::unique_ptr<OvActionCollection> collection;
    QAction *changed = nullptr;
    QString target;
    if (inUiFile) {
        window.reset(new DialogWindow);
        changed = window->open;
        target = window->localXMLFile();
    } else {
        collection.reset(new OvActionCollection(nullptr, QStringLiteral("app")));
        changed = addAction(collection.get(), QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
        target = OvSharedConfig::openConfig()->filePath();
    }
    // The obstacle: a folder where the file goes, or a file where its folder goes.
    const QString blocked = fileForFolder ? QFileInfo(target).absolutePath() : target;
    // The place must be free before the obstacle goes there. An existing folder is removed with
    // its contents, while an existing plain file fails the test here instead of confusing the
    // result later.
    QVERIFY(!QFileInfo::exists(blocked) || (QFileInfo(blocked).isDir() && QDir(blocked).removeRecursively()));
    QVERIFY(fileForFolder ? TesselTest::writeFile(blocked, "in the way") : QDir().mkpath(blocked));
    // Looks at the obstacle when called and removes a folder or a file accordingly. The path is
    // captured by value, so the lambda does not depend on the local variable.
    auto removeObstacle = [blocked]() { return QFileInfo(blocked).isDir() ? QDir(blocked).removeRecursively() : QFile::remove(blocked); };

    OvShortcutsDialog dialog;
    if (window)
        dialog.addCollection(window->actionCollection());
    else
        dialog.addCollection(collection.get());
    QSignalSpy saved(&dialog, &OvShortcutsDialog::saved);
    bool stayedOpen = false;
    QList<OvMessageBox::Request> boxes;
    auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
        d->importConfiguration(import);
        {
            // Limited to the first click on OK, the one that is expected to fail. Its requests are
            // copied out before the closing brace ends it, so the later count of one box covers
            // that click alone.
            TesselTest::MessageBoxAnswerer answerer;
            button(d, QDialogButtonBox::Ok)->click();
            boxes = answerer.requests;
        }
        // After the failed save the dialog must still be open, must not have announced a save, and
        // must still hold the user's new key, so that nothing has to be entered again. It is
        // evaluated before the obstacle goes, as the second OK changes the first two conditions.
        stayedOpen = d->isVisible() && saved.isEmpty() && changed->shortcut() == QKeySequence(QStringLiteral("Ctrl+Alt+Q"));
        // With room made, OK stores and closes.
        removeObstacle();
        button(d, QDialogButtonBox::Ok)->click();
    });
    // Returns only after the second OK, hence the result 1 for accepted although the first attempt
    // failed. The signal count of one further down belongs to that second attempt as well.
    QCOMPARE(dialog.configure(true), 1);
    QVERIFY(*ran);
    QVERIFY(stayedOpen);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().type, OvMessageBox::Error);
    QVERIFY2(boxes.first().text.contains(target) && boxes.first().text.contains(reason), qPrintable(boxes.first().text));
    QCOMPARE(saved.count(), 1);
    // Checks for a plain file and not for mere existence, since in two of the rows a folder of
    // that very name stood there before.
    QVERIFY(QFileInfo(target).isFile());
}

// An OK that could store one collection but not the other, then Cancel: the collection that was
// stored gets its earlier shortcuts back on disk, so nothing the user cancelled comes back later.
void tst_OvShortcutsDialog::cancelAfterFailedSaveLeavesNothingWritten()
{
    QTemporaryDir dir;
    const QString import = dir.filePath(QStringLiteral("import.shortcuts"));
    writeShortcutsFile(import, {QStringLiteral("app_open=Ctrl+Alt+Q"), QStringLiteral("a=Ctrl+Alt+W")});
    DialogWindow window;
    OvActionCollection collection(nullptr, QStringLiteral("app"));
    addAction(&collection, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
    const QString blocked = window.localXMLFile();
    // A folder at the path of the window's UI file makes that save fail, while the loose
    // collection goes to the configuration store and is not blocked. This produces the
    // half-finished save the test is about.
    QVERIFY(QDir().mkpath(blocked));

    OvShortcutsDialog dialog;
    dialog.addCollection(window.actionCollection());
    dialog.addCollection(&collection);
    auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
        d->importConfiguration(import);
        {
            TesselTest::MessageBoxAnswerer answerer;
            button(d, QDialogButtonBox::Ok)->click();
        }
        // The obstacle goes before Cancel, so the dialog is free to write to either store when it
        // puts the earlier keys back.
        QDir(blocked).removeRecursively();
        button(d, QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(dialog.configure(true), 0);
    QVERIFY(*ran);

    // A new collection of the same name starts with the default and then reads the store. Had the
    // cancelled key stayed on disk, a would show Ctrl+Alt+W here instead of Ctrl+Alt+1.
    OvActionCollection again(nullptr, QStringLiteral("app"));
    QAction *a = addAction(&again, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
    again.readSettings();
    QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+1")));
}

// Another window of the application (without the plug-in) saved two keys for an action that this
// window left alone, one of which the plug-in's file holds too. OK here gives one key to an
// application action and leaves the other with the plug-in's action: the application's file gives up
// both, whichever collection the save writes first, so that no key ends up on two actions. A key that
// this window itself shows on both actions stays where the user sees it.
void tst_OvShortcutsDialog::keysTakenFromAnotherWindowWhateverTheOrder_data()
{
    // pluginFirst sets the order in which the collections are added to the dialog.
    // savedByOtherWindow tells whether the clash is only on disk or visible in this window.
    // printAfter is the key the print action must end with, empty for none; it is the same for
    // both orders.
    QTest::addColumn<bool>("pluginFirst");
    QTest::addColumn<bool>("savedByOtherWindow");
    QTest::addColumn<QString>("printAfter");
    QTest::newRow("application first") << false << true << "";
    QTest::newRow("plug-in first") << true << true << "";
    QTest::newRow("shown twice in this window, application first") << false << false << "Ctrl+Alt+3";
    QTest::newRow("shown twice in this window, plug-in first") << true << false << "Ctrl+Alt+3";
}

void tst_OvShortcutsDialog::keysTakenFromAnotherWindowWhateverTheOrder()
{
    QFETCH(bool, pluginFirst);
    QFETCH(bool, savedByOtherWindow);
    QFETCH(QString, printAfter);
    const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/installed/dialogpluginui.rc");
    // The plug-in needs an installed UI file of its own, so that its shortcuts are stored
    // separately from those of the window. A bare gui element with a name and a version is enough
    // for that.
    QVERIFY(TesselTest::writeFile(installed, "<!DOCTYPE gui><gui name=\"dialogplugin\" version=\"1\"/>"));
    DialogWindow window;
    TesselClient plugin;
    plugin.setComponentName(QStringLiteral("dialogplugin"), QStringLiteral("Dialog Plug-in"));
    QAction *step = plugin.actionCollection()->addAction(QStringLiteral("plug_step"));
    step->setText(QStringLiteral("Step"));
    plugin.setXMLFile(installed, false, true);
    window.guiFactory()->addClient(&plugin);
    // Locals are destroyed in reverse order, so the guard runs first, while the plug-in and the
    // window both still exist. It also covers the early return of a failing check.
    const auto removePlugin = qScopeGuard([&]() { window.guiFactory()->removeClient(&plugin); });
    // Starting point on disk: the plug-in's action holds 2 and 3. The other window then saves 3
    // and 2 for print, so both keys are claimed twice, while this window still shows Ctrl+Alt+P
    // for print.
    step->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Alt+2")), QKeySequence(QStringLiteral("Ctrl+Alt+3"))});
    plugin.actionCollection()->writeSettings();
    if (savedByOtherWindow) {
        DialogWindow other;
        other.print->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Alt+3")), QKeySequence(QStringLiteral("Ctrl+Alt+2"))});
        other.actionCollection()->writeSettings();
        // This window still shows its own view of the print action.
        QCOMPARE(window.print->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+P")));
    } else {
        // Here the clash is visible: print and the plug-in's action both show Ctrl+Alt+3 in this
        // window. The dialog does not touch that key, so both actions must still have it after the
        // save.
        window.print->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+3")));
        window.actionCollection()->writeSettings();
    }

    OvShortcutsDialog dialog;
    if (pluginFirst)
        dialog.addCollection(plugin.actionCollection());
    dialog.addCollection(window.actionCollection());
    if (!pluginFirst)
        dialog.addCollection(plugin.actionCollection());
    auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
        auto *tree = d->findChild<QTreeWidget *>(QStringLiteral("list"));
        // Indexes the rows by the object name of their action, which does not depend on order or
        // sorting. Rows of the tree that are not action items, for which the cast gives null, are
        // skipped.
        QMap<QString, OrvanPrivate::OvShortcutsEditorItem *> items;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (auto *item = dynamic_cast<OrvanPrivate::OvShortcutsEditorItem *>(*it))
                items.insert(item->action()->objectName(), item);
        }
        // Ctrl+Alt+2 moves from the plug-in's action to the open action's second place.
        items.value(QStringLiteral("plug_step"))->setKeySequence(1, QKeySequence());
        // Column 1 holds the first key and column 2 the second. Clearing column 1 of plug_step
        // leaves it with Ctrl+Alt+3, and filling column 2 of app_open gives it Ctrl+Alt+O and
        // Ctrl+Alt+2, the pair expected from the next window.
        items.value(QStringLiteral("app_open"))->setKeySequence(2, QKeySequence(QStringLiteral("Ctrl+Alt+2")));
        button(d, QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.configure(true), int(QDialog::Accepted));
    QVERIFY(*ran);

    QCOMPARE(window.print->shortcut().toString(QKeySequence::PortableText), printAfter);
    // The size is checked as well because shortcut() is empty both for an empty list and for a
    // list that starts with an empty sequence. An action that has given up its keys must have no
    // entries left.
    QCOMPARE(window.print->shortcuts().size(), printAfter.isEmpty() ? 0 : 1);
    // Tests membership and not the whole list, so an empty sequence left in the cleared first
    // place does not matter.
    QVERIFY(step->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Alt+3"))));
    QVERIFY(!step->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Alt+2"))));
    // The next start finds the keys where the user gave them last.
    DialogWindow again;
    // Repeats the checks on a new window, which knows only the files. The comparison above could
    // pass with the live actions corrected but the stored keys still wrong.
    QCOMPARE(again.print->shortcut().toString(QKeySequence::PortableText), printAfter);
    QCOMPARE(again.print->shortcuts().size(), printAfter.isEmpty() ? 0 : 1);
    QCOMPARE(again.open->shortcuts(),
             QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Alt+O")), QKeySequence(QStringLiteral("Ctrl+Alt+2"))}));
}

// Two actions of this window show the same key (each was given it without anybody being asked, or
// another window moved it while this one still showed it on the first). A save that writes the one
// again for another change keeps the key on both, where the user sees it, and the next start says so;
// a key handed to an action now is given up by the other one, as always.
void tst_OvShortcutsDialog::keySharedInThisWindow_data()
{
    // givenNow tells whether open receives the shared key only between the two saves (true) or had
    // it already at the first one (false). That difference alone decides whether print may keep
    // it.
    QTest::addColumn<bool>("givenNow");
    QTest::addColumn<QString>("printAfter");
    QTest::newRow("kept by the action saved again") << false << "Ctrl+Alt+5";
    QTest::newRow("given to that action now") << true << "";
}

void tst_OvShortcutsDialog::keySharedInThisWindow()
{
    QFETCH(bool, givenNow);
    QFETCH(QString, printAfter);
    const QKeySequence shared(QStringLiteral("Ctrl+Alt+5"));
    const QKeySequence other(QStringLiteral("Ctrl+Alt+7"));
    {
        DialogWindow window;
        window.print->setShortcuts({shared});
        // With givenNow false, open goes from 5 and 7 to 5 alone: the second save has a change to
        // write, but key 5 is not new, so print keeps it. With givenNow true, open goes from 7 to
        // 5, the key is new to it and print gives it up.
        window.open->setShortcuts(givenNow ? QList<QKeySequence>{other} : QList<QKeySequence>{shared, other});
        window.actionCollection()->writeSettings();
        window.open->setShortcuts({shared});
        window.actionCollection()->writeSettings();
        QCOMPARE(window.print->shortcut().toString(QKeySequence::PortableText), printAfter);
    }
    // Has to exist before the window is built, because the warning about ambiguous shortcuts comes
    // up while it is being constructed. In the row where print gave up the key, no box may appear.
    TesselTest::MessageBoxAnswerer answerer;
    DialogWindow again;
    QCOMPARE(answerer.titles(), printAfter.isEmpty() ? QStringList() : QStringList{QStringLiteral("Ambiguous Shortcuts")});
    QCOMPARE(again.print->shortcut().toString(QKeySequence::PortableText), printAfter);
    QCOMPARE(again.open->shortcuts(), QList<QKeySequence>{shared});
}

void tst_OvShortcutsDialog::dialogSizePersists()
{
    {
        OvShortcutsDialog dialog;
        QCOMPARE(dialog.size(), QSize(600, 480));
        // The size has to be stored by the time the dialog is destroyed at the end of this scope.
        // No button is pressed, so keeping the size does not depend on accepting the dialog.
        dialog.resize(710, 520);
    }
    // The size is a user-wide setting.
    OvConfig globals(OvConfig::globalsFileName(), OvConfig::SimpleConfig);
    // The fallback is an invalid QSize, so a missing entry fails the comparison instead of passing
    // by chance.
    QCOMPARE(OvConfigGroup(&globals, QStringLiteral("OvShortcutsDialog Settings")).readEntry(QStringLiteral("Dialog Size"), QSize()),
             QSize(710, 520));
    OvShortcutsDialog second;
    QCOMPARE(second.size(), QSize(710, 520));
}

void tst_OvShortcutsDialog::exportThenImportOnAFreshCollection()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mine.shortcuts"));
    {
        OvActionCollection collection(nullptr, QStringLiteral("app"));
        // The three actions cover different cases: a has two keys, the second being one sequence
        // of two strokes, b stays at its default, and c has its default key taken away.
        addAction(&collection, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"))
            ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Alt+7")), QKeySequence(QStringLiteral("Ctrl+K, Ctrl+C"))});
        addAction(&collection, QStringLiteral("b"), QStringLiteral("Ctrl+Alt+2"));
        addAction(&collection, QStringLiteral("c"), QStringLiteral("Ctrl+Alt+3"))->setShortcuts({});
        OvShortcutsDialog dialog;
        dialog.addCollection(&collection);
        dialog.exportConfiguration(file);
    }
    QVERIFY(QFile::exists(file));

    // Starts from the defaults, since the first collection was exported but its settings were not
    // written. The keys found after the import therefore come from the file.
    OvActionCollection fresh(nullptr, QStringLiteral("app"));
    QAction *a = addAction(&fresh, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
    QAction *b = addAction(&fresh, QStringLiteral("b"), QStringLiteral("Ctrl+Alt+2"));
    QAction *c = addAction(&fresh, QStringLiteral("c"), QStringLiteral("Ctrl+Alt+3"));
    OvShortcutsDialog dialog;
    dialog.addCollection(&fresh);
    dialog.importConfiguration(file);
    QCOMPARE(a->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Alt+7")),
                                                   QKeySequence(QStringLiteral("Ctrl+K, Ctrl+C"))}));
    QCOMPARE(b->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+2")));
    // An action without keys must be carried by the file too. If the export left it out, c would
    // keep its default Ctrl+Alt+3 here.
    QVERIFY(c->shortcut().isEmpty());
}

void tst_OvShortcutsDialog::conflictsViewJumpsToTheAction()
{
    OvActionCollection app(nullptr, QStringLiteral("app"));
    OvActionCollection plugin(nullptr, QStringLiteral("plugin"));
    plugin.setComponentDisplayName(QStringLiteral("The Plugin"));
    addAction(&app, QStringLiteral("a"), QStringLiteral("Ctrl+K"));
    addAction(&app, QStringLiteral("b"), QStringLiteral("Ctrl+Alt+B"));
    // Not the same key as that of a, but one that begins with it: after Ctrl+K it is unclear
    // whether a is meant or the first stroke of p. This must be listed as a conflict, while b with
    // Ctrl+Alt+B must not.
    QAction *p = addAction(&plugin, QStringLiteral("p"), QStringLiteral("Ctrl+K, Ctrl+C"));

    OvShortcutsDialog dialog;
    dialog.addCollection(&app);
    dialog.addCollection(&plugin);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *panel = dialog.findChild<OrvanPrivate::ShortcutConflictsPanel *>();
    QVERIFY(!panel->isVisible());
    // Alt+F is the mnemonic of the "Conflicts" button.
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(panel->isVisible());
    QTreeWidget *list = panel->tree();
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->topLevelItemCount(), 1);
    QTreeWidgetItem *row = list->topLevelItem(0);
    QCOMPARE(row->text(OrvanPrivate::ShortcutConflictsPanel::ActionColumn), QStringLiteral("a"));
    QCOMPARE(row->text(OrvanPrivate::ShortcutConflictsPanel::KeysColumn), QKeySequence(QStringLiteral("Ctrl+K")).toString(QKeySequence::NativeText));
    QCOMPARE(row->text(OrvanPrivate::ShortcutConflictsPanel::OtherActionColumn), QStringLiteral("p"));
    QCOMPARE(row->text(OrvanPrivate::ShortcutConflictsPanel::OtherComponentColumn), QStringLiteral("The Plugin"));

    // Choosing the row with the keyboard selects its action in the editor.
    QTest::keyClick(list, Qt::Key_Down);
    QTreeWidget *editorTree = nullptr;
    const QList<QTreeWidget *> trees = dialog.findChildren<QTreeWidget *>();
    // The dialog has more than one tree, so the editor's is found by leaving out the one that
    // belongs to the conflicts panel.
    for (QTreeWidget *t : trees) {
        if (t != list)
            editorTree = t;
    }
    QVERIFY(editorTree);
    QVERIFY(editorTree->currentItem());
    QCOMPARE(editorTree->currentItem()->data(0, OvShortcutsEditor::ActionObjectRole).value<QObject *>(),
             static_cast<QObject *>(app.action(QStringLiteral("a"))));

    // A row filtered away by the search line comes back when its conflict is chosen.
    auto *search = dialog.findChild<QLineEdit *>();
    QVERIFY(search);
    search->setText(QStringLiteral("p"));
    QTreeWidgetItem *rowOfA = editorTree->currentItem();
    // Polled, so the test does not depend on the filter taking effect at once. The text "p" does
    // not occur in the name "a", so that row disappears from the view.
    QTRY_VERIFY(rowOfA->isHidden());
    // The list has a single row, so Down would change nothing while that row is current. Clearing
    // the current item makes the key choose the conflict afresh.
    list->setCurrentItem(nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(!rowOfA->isHidden());
    QCOMPARE(editorTree->currentItem(), rowOfA);

    // A change that removes the clash empties the list at once.
    p->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+P")));
    // Pressed twice, because the same mnemonic closes and opens the panel. After reopening, the
    // list must be empty, as Ctrl+Alt+P has nothing in common with Ctrl+K.
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(!panel->isVisible());
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(list->topLevelItemCount(), 0);
}

void tst_OvShortcutsDialog::windowActionOpensTheDialog()
{
    DialogWindow window;
    QAction *keys = window.actionCollection()->action(QStringLiteral("options_configure_keybinding"));
    QVERIFY(keys);
    // A QPointer turns null when the dialog is destroyed, which a raw pointer would not show. The
    // parent and the collections are copied in the callback for the same reason: the dialog may be
    // gone afterwards.
    QPointer<OvShortcutsDialog> seen;
    QWidget *parent = nullptr;
    QList<OvActionCollection *> shown;
    auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
        seen = d;
        parent = d->parentWidget();
        shown = d->actionCollections();
        button(d, QDialogButtonBox::Cancel)->click();
    });
    keys->trigger();
    QVERIFY(*ran);
    QCOMPARE(parent, &window);
    QCOMPARE(shown.first(), window.actionCollection());
    // The dialog deletes itself when closed.
    QTRY_VERIFY(seen.isNull());
}

void tst_OvShortcutsDialog::escapeEndsARecordingBeforeTheDialog()
{
    OvActionCollection collection(nullptr, QStringLiteral("app"));
    QAction *a = addAction(&collection, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
    OvShortcutsDialog dialog;
    dialog.addCollection(&collection);
    // Counts cancellations, so each Escape can be checked for not having reached the dialog.
    // Visibility alone would not tell a cancelled dialog from one that was hidden in another way.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // Keyboard only: to the tree, Space unfolds the shortcut editor of the current row.
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));
    QVERIFY(tree);
    QTreeWidgetItem *row = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, OvShortcutsEditor::ActionObjectRole).value<QObject *>() == a)
            row = *it;
    }
    QVERIFY(row);
    tree->setFocus();
    tree->setCurrentItem(row, 1);
    QTest::keyClick(tree, Qt::Key_Space);
    QPushButton *keyButton = nullptr;
    // The assignment is part of the polled condition: the key button is looked up again on each
    // attempt until the unfolded editor contains one and it is visible.
    QTRY_VERIFY((keyButton = tree->findChild<QPushButton *>(QStringLiteral("keyButton"))) && keyButton->isVisible());
    keyButton->setFocus();
    QTest::keyClick(keyButton, Qt::Key_Space);
    // The dots in the button text are the sign used here for a recording in progress. Waiting for
    // them makes sure that the following Escape really meets a running recording.
    QTRY_VERIFY(keyButton->text().contains(QLatin1String("...")));

    // The first Escape ends the recording, the dialog stays; the second one cancels the dialog.
    QTest::keyClick(keyButton, Qt::Key_Escape);
    QTRY_VERIFY(!keyButton->text().contains(QLatin1String("...")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+1")));
    // The next one folds the open shortcut editor back into its row, and the one after that cancels.
    QPointer<QPushButton> guard(keyButton);
    QTest::keyClick(keyButton, Qt::Key_Escape);
    // Folding may destroy the button or only hide it, and either counts. The next key goes to the
    // current focus widget, as the button may no longer exist.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_OvShortcutsDialog::staticEntryPoints()
{
    OvActionCollection collection(nullptr, QStringLiteral("app"));
    addAction(&collection, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
    QPointer<OvShortcutsDialog> seen;
    auto ran = whenDialogOpens([&seen](OvShortcutsDialog *d) {
        seen = d;
        button(d, QDialogButtonBox::Ok)->click();
    });
    // The static configure() creates the dialog itself, runs it and returns its result, so it
    // needs the callback. showDialog() below returns while the dialog is open, so the test can
    // work with it directly.
    QCOMPARE(OvShortcutsDialog::configure(&collection), 1);
    QVERIFY(*ran);
    QTRY_VERIFY(seen.isNull());

    OvShortcutsDialog::showDialog(&collection);
    // showDialog() hands back no pointer, so the dialog is found as the active modal widget. The
    // cast gives null if some other widget is in front.
    auto *shown = qobject_cast<OvShortcutsDialog *>(QApplication::activeModalWidget());
    QVERIFY(shown);
    QCOMPARE(shown->actionCollections(), QList<OvActionCollection *>{&collection});
    QPointer<OvShortcutsDialog> guard(shown);
    QSignalSpy saved(shown, &OvShortcutsDialog::saved);
    button(shown, QDialogButtonBox::Ok)->click();
    QCOMPARE(saved.count(), 1);
    QTRY_VERIFY(guard.isNull());
}

void tst_OvShortcutsDialog::groupsNamedAsTheUserKnowsThem()
{
    // The application's display name, as its about data gives it.
    const OvAboutData about = OvAboutData::applicationData();
    OvAboutData named(about);
    named.setDisplayName(QStringLiteral("Dialog Test"));
    OvAboutData::setApplicationData(named);
    // The about data is application-wide, so it is put back even when a check returns early. The
    // guard holds its own copy of the earlier data.
    const auto restore = qScopeGuard([about] { OvAboutData::setApplicationData(about); });
    DialogWindow window;
    window.setComponentName(QStringLiteral("dialogapp"), QStringLiteral("Dialog App"));
    // A plug-in with a display name of its own, and one of the application's own parts without any.
    TesselClient plugin;
    plugin.setComponentName(QStringLiteral("dialogapp"), QStringLiteral("Word Count"));
    plugin.actionCollection()->addAction(QStringLiteral("count"))->setText(QStringLiteral("Count"));
    TesselClient part;
    // Has a component name but an empty display name, so its group cannot get its title from here;
    // the raw name "dialog-app" must not show up instead. The plug-in in turn shares the window's
    // component name but has to appear under its own title.
    part.setComponentName(QStringLiteral("dialog-app"), QString());
    part.actionCollection()->addAction(QStringLiteral("part_action"))->setText(QStringLiteral("Part Action"));
    window.guiFactory()->addClient(&plugin);
    window.guiFactory()->addClient(&part);

    QStringList titles;
    QString printed;
    auto ran = whenDialogOpens([&](OvShortcutsDialog *d) {
        auto *tree = d->findChild<QTreeWidget *>(QStringLiteral("list"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            titles << tree->topLevelItem(i)->text(0);
        QTextDocument document;
        // Written inside the callback, as the tree exists only as long as the dialog. The printed
        // text is built from the same tree and has to use the same group titles.
        OrvanPrivate::writeShortcutsDocument(tree, &document);
        printed = document.toPlainText();
        button(d, QDialogButtonBox::Cancel)->click();
    });
    window.guiFactory()->configureShortcuts();
    // Done before the first check, which could end the function early. The clients are locals
    // declared after the window and would be destroyed before it while still registered.
    window.guiFactory()->removeClient(&part);
    window.guiFactory()->removeClient(&plugin);
    QVERIFY(*ran);
    // Sorted because the order of the groups is not what is tested here. The list must match
    // exactly, so neither a missing group nor an additional one passes.
    titles.sort();
    QCOMPARE(titles, QStringList({"Dialog App", "Dialog Test", "Word Count"}));
    for (const QString &title : qAsConst(titles))
        QVERIFY2(printed.contains(title), qPrintable(printed));
    QVERIFY(!printed.contains(QLatin1String("dialogapp")) && !printed.contains(QLatin1String("dialog-app")));
}

void tst_OvShortcutsDialog::returnOnTheKeyButtonAccepts()
{
    OvActionCollection collection(nullptr, QStringLiteral("app"));
    QAction *a = addAction(&collection, QStringLiteral("a"), QStringLiteral("Ctrl+Alt+1"));
    OvShortcutsDialog dialog;
    dialog.addCollection(&collection);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));
    QTreeWidgetItem *row = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, OvShortcutsEditor::ActionObjectRole).value<QObject *>() == a)
            row = *it;
    }
    QVERIFY(row);
    tree->setFocus();
    tree->setCurrentItem(row, 0);

    // Return on the row opens its editor (it does not close the dialog) with the focus on the key
    // button, from where Return accepts the dialog as it does elsewhere, without a new recording.
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(accepted.count(), 0);
    auto *keyButton = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QVERIFY(keyButton);
    QCOMPARE(keyButton->objectName(), QStringLiteral("keyButton"));
    // The dialog has push buttons of its own, so the focused button must be shown to lie inside
    // the tree, that is in the unfolded editor.
    QVERIFY(tree->isAncestorOf(keyButton));
    QTest::keyClick(keyButton, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    // Accepting must neither start a recording nor alter the key, so the button shows no dots and
    // a keeps Ctrl+Alt+1.
    QVERIFY(!keyButton->text().contains(QLatin1String("...")));
    QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+1")));
}

void tst_OvShortcutsDialog::panelsMakeRoom()
{
    OvActionCollection app(nullptr, QStringLiteral("app"));
    OvActionCollection plugin(nullptr, QStringLiteral("plugin"));
    app.setComponentDisplayName(QStringLiteral("App"));
    plugin.setComponentDisplayName(QStringLiteral("Plugin"));
    for (int i = 0; i < 30; ++i)
        addAction(&app, QStringLiteral("action %1").arg(i), QString());
    addAction(&app, QStringLiteral("a"), QStringLiteral("Ctrl+K"));
    addAction(&plugin, QStringLiteral("plug-in action"), QStringLiteral("Ctrl+K"));

    OvShortcutsDialog dialog;
    // Text small enough that every column of the conflicts fits the test screen's width.
    QFont font = dialog.font();
    font.setPointSize(6);
    dialog.setFont(font);
    dialog.addCollection(&app);
    dialog.addCollection(&plugin);
    dialog.resize(500, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));
    auto *conflicts = dialog.findChild<OrvanPrivate::ShortcutConflictsPanel *>();
    QWidget *schemes = dialog.findChild<QWidget *>(QStringLiteral("schemesEditor"));
    // Both values are taken after the dialog is exposed, when its layout is settled, and are the
    // reference for opening and closing the panels.
    const QSize before = dialog.size();
    const int listHeight = list->height();

    // Each panel adds its own room; the list of shortcuts keeps its height.
    dialog.findChild<QPushButton *>(QStringLiteral("conflictsButton"))->click();
    QVERIFY(conflicts->isVisible());
    QVERIFY(dialog.height() > before.height());
    // Polled, because a layout may need another pass of the event loop after a resize. The dialog
    // must have grown for the panel and not have taken the space from the list.
    QTRY_COMPARE(list->height(), listHeight);
    // The table of conflicts shows every column whole.
    QTreeWidget *table = conflicts->tree();
    // The header length is the sum of the column widths, so the viewport being at least as wide
    // means that no column is cut off or has to be scrolled to.
    QTRY_VERIFY(table->viewport()->width() >= table->header()->length());
    dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"))->click();
    QVERIFY(schemes->isVisible());
    // With both panels open the screen sets the limit, so the list may now shrink, but not below
    // its minimum height, which must exceed three lines of text.
    QVERIFY(onScreen(&dialog));
    QVERIFY(list->height() >= list->minimumHeight());
    QVERIFY(list->minimumHeight() > 3 * list->fontMetrics().height());

    // Closing them gives the room back, and the size kept for the next dialog is the one without them.
    dialog.findChild<QPushButton *>(QStringLiteral("conflictsButton"))->click();
    // The panels are closed in the order in which they were opened, not in reverse, so giving back
    // the room must not depend on the order. The dialog has to return to exactly its earlier size.
    dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"))->click();
    QTRY_COMPARE(dialog.size(), before);
}

void tst_OvShortcutsDialog::fitsTheScreen_data()
{
    // A pointSize of 0 keeps the dialog's own font, so each row strains one thing at a time: the
    // saved size in the first, the size of the text in the second.
    QTest::addColumn<QSize>("savedSize");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("size saved on a larger screen") << QSize(3000, 2000) << 0;
    // Large text stands for a large scale: the buttons take more than the screen's width in one row.
    QTest::newRow("large text") << QSize(600, 480) << 28;
}

void tst_OvShortcutsDialog::fitsTheScreen()
{
    QFETCH(QSize, savedSize);
    QFETCH(int, pointSize);
    // Written before the dialog is built, because the dialog takes its size from the settings when
    // it is constructed. The global flag matches the place where dialogSizePersists finds the
    // entry, the user-wide file.
    OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("OvShortcutsDialog Settings"))
        .writeEntry(QStringLiteral("Dialog Size"), savedSize, OvConfigBase::Persistent | OvConfigBase::Global);
    OvActionCollection app(nullptr, QStringLiteral("app"));
    addAction(&app, QStringLiteral("a"), QStringLiteral("Ctrl+K"));
    OvShortcutsDialog dialog;
    if (pointSize) {
        QFont font = dialog.font();
        font.setPointSize(pointSize);
        dialog.setFont(font);
    }
    dialog.addCollection(&app);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Uses frameGeometry(), which includes the title bar and borders. A dialog whose content just
    // fits could otherwise still have its title bar outside the screen.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.frameGeometry()));
    for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::RestoreDefaults})
        QVERIFY(onScreen(button(&dialog, which)));
    // These buttons are found by object name as they are not standard buttons. The name is also
    // the failure message, which tells at which step of the loop the check failed.
    for (const char *name : {"detailsButton", "conflictsButton", "printButton"})
        QVERIFY2(onScreen(dialog.findChild<QPushButton *>(QLatin1String(name))), name);
}

// The test class is declared in a source file and not in a header, so the moc output for its
// Q_OBJECT macro is included after this line, where the class is already known.
TESSEL_TEST_MAIN(tst_OvShortcutsDialog)
#include "tst_ovshortcutsdialog.moc"
