/*
 * Drives OvCheckAccelerators, an event filter that re-assigns clashing accelerators, reports on
 * them when a key is pressed and copies a widget's text on a middle click. Tests that need
 * settings write them to the "Development" config group before they make a checker. They then let
 * real window events reach it, or hand a made-up event to its eventFilter() and read from the
 * result whether the event was taken. The start-up checker stays on qApp for the whole run, so
 * init() switches it off before each test. Checkers made by the tests go into m_objects, which
 * cleanup() empties together with the config and the clipboard.
 */
#include "qtcompat_p.h"
#include "tesseltest.h"

#include "ovcheckaccelerators_p.h"

#include <OvConfigGroup>
#include <OvLocalizedString>
#include <OvSharedConfig>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QVBoxLayout>

using OrvanPrivate::OvCheckAccelerators;
using OrvanPrivate::OvCheckAcceleratorsInitializer;

namespace {

// The checker every application gets at start-up.
OvCheckAccelerators *startupChecker()
{
    // Gives null until the start-up routine has run. Checkers made later by the initializer carry
    // the same object name, but findChild() takes the first match, and children are kept in the
    // order they were added.
    return qApp->findChild<OvCheckAccelerators *>(QStringLiteral("ovapp_accel_filter"), Qt::FindDirectChildrenOnly);
}

// The slot is called by name through the meta object, so a wrong name or argument type shows up
// only at run time. Does nothing while there is no start-up checker.
void setStartupCheckerDisabled(bool disabled)
{
    if (OvCheckAccelerators *checker = startupChecker())
        QMetaObject::invokeMethod(checker, "slotDisableCheck", Q_ARG(bool, disabled));
}

// A window with two buttons that both claim Alt+S.
struct ClashWindow {
    ClashWindow()
    {
        auto *layout = new QVBoxLayout(&widget);
        // The order matters to the expected results: the first button keeps its accelerator and
        // the second one gives way, so "&Save" stays and "&Save all" becomes "Save &all".
        save = new QPushButton(QStringLiteral("&Save"), &widget);
        saveAll = new QPushButton(QStringLiteral("&Save all"), &widget);
        layout->addWidget(save);
        layout->addWidget(saveAll);
    }
    // QVERIFY needs a function returning void, which is why this is not part of the constructor's
    // work or a bool result. The clash is in place before the window gets its first show event.
    void showActive()
    {
        widget.show();
        QApplication::setActiveWindow(&widget);
        QVERIFY(QTest::qWaitForWindowActive(&widget));
    }
    // Owns both buttons as its children, so the two pointers stay valid for as long as the struct
    // lives and need no delete.
    QWidget widget;
    QPushButton *save;
    QPushButton *saveAll;
};

// Calls the filter directly, so no other filter or widget sees the event, and returns whether the
// checker took it. Just the first key combination of the sequence is sent.
bool sendShortcutOverride(OvCheckAccelerators *checker, QWidget *target, const QKeySequence &sequence)
{
    const int combined = OrvanPrivate::QtCompat::keyCode(sequence[0]);
    // The combined code holds key and modifiers in one number, which the mask takes apart:
    // Ctrl+Shift+D gives the key D and the modifiers Control and Shift.
    QKeyEvent event(QEvent::ShortcutOverride, combined & ~Qt::KeyboardModifierMask,
                    Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    // A new event starts out accepted. Clearing the flag leaves it to the filter to accept the
    // key.
    event.ignore();
    return checker->eventFilter(target, &event);
}

// The position is in the receiver's own coordinates and the global one is derived from it. Returns
// true if the checker consumed the click, which the copy tests expect whenever a text was taken.
bool middleClick(OvCheckAccelerators *checker, QWidget *receiver, const QPoint &pos, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, receiver->mapToGlobal(pos), Qt::MiddleButton, Qt::MiddleButton,
                      modifiers);
    return checker->eventFilter(receiver, &event);
}

// Makes a new group object on each call, so a test can write through the temporary. The entries
// last until cleanup() clears the shared configs.
OvConfigGroup development()
{
    return OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Development"));
}

} // namespace

class OvCheckAcceleratorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startupCheckerFixesSilently();
    void initializer_data();
    void initializer();
    void reportKey_data();
    void reportKey();
    void reportKeyWithoutClashes();
    void alwaysShowReport();
    void reportText_data();
    void reportText();
    void reportTextTranslated();
    void copyWidgetText_data();
    void copyWidgetText();
    void copyNeedsMiddleButtonAndFlag();
    void copyCommandLine_data();
    void copyCommandLine();
    void copyCommandGetsHostileTextAsOneArgument_data();
    void copyCommandGetsHostileTextAsOneArgument();
    void copyCommandNotFound();

private:
    // Checkers are recorded here right after they are made because a failed check returns from the
    // test at once, and cleanup() still runs then. The QPointer turns null if a checker is deleted
    // elsewhere, and deleting null does nothing.
    QList<QPointer<QObject>> m_objects;
};

// QTRY_VERIFY keeps the event loop running while it waits. If this fails, Qt Test skips the test
// functions, which rely on this checker being there.
void OvCheckAcceleratorsTest::initTestCase()
{
    // The start-up routine makes the checker once the event loop runs.
    QTRY_VERIFY(startupChecker());
}

void OvCheckAcceleratorsTest::init()
{
    // The start-up checker would fix the clashes the tests want to see before they look.
    setStartupCheckerDisabled(true);
}

// Runs after each data row as well as after each plain test. Rows that leave a setting unwritten,
// such as "defaults" in initializer_data(), depend on the entries of earlier rows being gone.
void OvCheckAcceleratorsTest::cleanup()
{
    for (const QPointer<QObject> &o : qAsConst(m_objects))
        delete o.data();
    m_objects.clear();
    TesselTest::clearSharedConfigs();
    QGuiApplication::clipboard()->clear();
}

void OvCheckAcceleratorsTest::startupCheckerFixesSilently()
{
    // Without any "Development" settings, only the silent re-assignment runs.
    setStartupCheckerDisabled(false);
    // The checker is already enabled when this window is shown, so it sees the window's events
    // from the start.
    ClashWindow window;
    window.showActive();
    // The correction comes later from the event loop, so the text is polled. S stays with the
    // first button, and the second moves on to the A of "all".
    QTRY_COMPARE(window.saveAll->text(), QStringLiteral("Save &all"));
    QCOMPARE(window.save->text(), QStringLiteral("&Save"));
    // That no dialog appears cannot be polled for, so the test gives one a little time to turn up
    // before it looks.
    QTest::qWait(50);
    QVERIFY(!startupChecker()->reportDialog());
    // Neither keys nor clicks are taken.
    QVERIFY(!sendShortcutOverride(startupChecker(), &window.widget, QKeySequence(Qt::Key_F12)));
    QVERIFY(!middleClick(startupChecker(), window.save, QPoint(2, 2), Qt::NoModifier));
    // Not reached when a check above fails, but init() disables the checker again before the next
    // test in any case.
    setStartupCheckerDisabled(true);
}

// The three text columns can each say "leave the entry out", which a bool could not, so the rows
// cover defaults as well as explicit values. A checker is expected as soon as one of the three
// features is on; the "defaults" row gets one with nothing configured.
void OvCheckAcceleratorsTest::initializer_data()
{
    QTest::addColumn<QString>("checkKey"); // empty: not written
    QTest::addColumn<QString>("autoCheck");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("created");
    QTest::newRow("defaults") << "" << "" << "" << true;
    QTest::newRow("everything off") << "" << "false" << "false" << false;
    QTest::newRow("only the report key") << "F12" << "false" << "false" << true;
    QTest::newRow("only copying") << "" << "false" << "true" << true;
    // Three blanks are not an empty string, so the entry is written, yet it must count as no key.
    // With the other two features off, no checker may be made.
    QTest::newRow("blank key text") << "   " << "false" << "false" << false;
}

void OvCheckAcceleratorsTest::initializer()
{
    QFETCH(QString, checkKey);
    QFETCH(QString, autoCheck);
    QFETCH(QString, copy);
    QFETCH(bool, created);
    OvConfigGroup cg = development();
    if (!checkKey.isEmpty())
        cg.writeEntry("CheckAccelerators", checkKey);
    if (!autoCheck.isEmpty())
        cg.writeEntry("AutoCheckAccelerators", autoCheck == QLatin1String("true"));
    if (!copy.isEmpty())
        cg.writeEntry("CopyWidgetText", copy == QLatin1String("true"));

    // Counted as a difference because the start-up checker is there already: with one before, a
    // row that expects a checker needs two afterwards.
    const int before = qApp->findChildren<OvCheckAccelerators *>().size();
    // The initializer is expected to delete itself, whether or not it made a checker. The QPointer
    // lets the end of the test see that without touching a dead object.
    QPointer<OvCheckAcceleratorsInitializer> initializer = new OvCheckAcceleratorsInitializer(qApp);
    initializer->initiateIfNeeded();
    const QList<OvCheckAccelerators *> checkers = qApp->findChildren<OvCheckAccelerators *>();
    QCOMPARE(checkers.size(), before + (created ? 1 : 0));
    if (created) {
        // The newest child comes last in the list, so last() is the checker just made and not the
        // start-up one, which must survive cleanup().
        m_objects.append(checkers.last());
        QCOMPARE(checkers.last()->objectName(), QStringLiteral("ovapp_accel_filter"));
    }
    QTRY_VERIFY(!initializer);
}

// The modifiers have to match exactly: Ctrl+D does not trigger a report set to Ctrl+Shift+D, and
// Ctrl+F12 does not trigger one set to F12. The row with two sequences in its setting presses the
// first of them.
void OvCheckAcceleratorsTest::reportKey_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QKeySequence>("pressed");
    QTest::addColumn<bool>("reported");
    QTest::newRow("plain key") << "F12" << QKeySequence(Qt::Key_F12) << true;
    QTest::newRow("key with modifiers") << "Ctrl+Shift+D" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D) << true;
    QTest::newRow("first of several sequences") << "Alt+F11; F10" << QKeySequence(Qt::ALT | Qt::Key_F11) << true;
    QTest::newRow("modifier missing") << "Ctrl+Shift+D" << QKeySequence(Qt::CTRL | Qt::Key_D) << false;
    QTest::newRow("extra modifier") << "F12" << QKeySequence(Qt::CTRL | Qt::Key_F12) << false;
    QTest::newRow("other key") << "F12" << QKeySequence(Qt::Key_F11) << false;
}

void OvCheckAcceleratorsTest::reportKey()
{
    QFETCH(QString, configured);
    QFETCH(QKeySequence, pressed);
    QFETCH(bool, reported);
    development().writeEntry("CheckAccelerators", configured);
    // With the automatic check off, the key press is the one thing left that can change the button
    // texts, so an unchanged text proves that the key was not recognised.
    development().writeEntry("AutoCheckAccelerators", false);
    auto *initializer = new OvCheckAcceleratorsInitializer(qApp);
    initializer->initiateIfNeeded();
    OvCheckAccelerators *checker = qApp->findChildren<OvCheckAccelerators *>().last();
    // If the initializer had made nothing, last() would return the start-up checker. Stopping here
    // keeps it out of m_objects, whose contents cleanup() deletes.
    QVERIFY(checker != startupChecker());
    m_objects.append(checker);

    ClashWindow window;
    window.showActive();
    QCOMPARE(sendShortcutOverride(checker, &window.widget, pressed), reported);
    // Compared without waiting: the correction and the dialog have to be complete when the filter
    // returns from the key event.
    QCOMPARE(window.saveAll->text(), reported ? QStringLiteral("Save &all") : QStringLiteral("&Save all"));
    QDialog *dialog = checker->reportDialog();
    QCOMPARE(dialog != nullptr, reported);
    // The remaining checks use the dialog, which is null for a key that was not recognised.
    if (!reported)
        return;
    QCOMPARE(dialog->objectName(), QStringLiteral("ovapp_accel_check_dlg"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Dr. Ovlash' Accelerator Diagnosis"));
    QCOMPARE(dialog->parentWidget(), &window.widget);
    QCOMPARE(dialog->size(), QSize(500, 460));
    auto *view = dialog->findChild<QTextBrowser *>();
    QVERIFY(view);
    // The view holds HTML, and toPlainText() drops the tags, so the search looks at the words a
    // user sees.
    QVERIFY(view->toPlainText().contains(QLatin1String("Accelerators changed")));
    QVERIFY(view->toPlainText().contains(QLatin1String("Save all")));

    // The Close button closes and deletes the dialog.
    QPointer<QDialog> guard(dialog);
    auto *box = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(box);
    box->button(QDialogButtonBox::Close)->click();
    QTRY_VERIFY(!guard);
}

void OvCheckAcceleratorsTest::reportKeyWithoutClashes()
{
    development().writeEntry("CheckAccelerators", "F12");
    development().writeEntry("AutoCheckAccelerators", false);
    // After the parent come the report key, the switch for the automatic check and the one for
    // copying. Here the key is passed in directly, without the initializer that reads it from the
    // config.
    auto *checker = new OvCheckAccelerators(qApp, Qt::Key_F12, false, false);
    m_objects.append(checker);
    ClashWindow window;
    // Set before the window is shown, so the buttons use S and A from the start. A key press must
    // still open the dialog, with a message in place of the tables.
    window.saveAll->setText(QStringLiteral("Save &all"));
    window.showActive();
    QVERIFY(sendShortcutOverride(checker, &window.widget, QKeySequence(Qt::Key_F12)));
    QDialog *dialog = checker->reportDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    const QString report = dialog->findChild<QTextBrowser *>()->toPlainText();
    QVERIFY2(report.contains(QLatin1String("No accelerator clashes")), qPrintable(report));
    dialog->close();
}

void OvCheckAcceleratorsTest::alwaysShowReport()
{
    development().writeEntry("AlwaysShowCheckAccelerators", true);
    // No report key and the automatic check on, so a dialog can come only from the
    // "AlwaysShowCheckAccelerators" entry written above.
    auto *checker = new OvCheckAccelerators(qApp, 0, true, false);
    m_objects.append(checker);
    ClashWindow window;
    window.showActive();
    QTRY_VERIFY(checker->reportDialog());
    QCOMPARE(window.saveAll->text(), QStringLiteral("Save &all"));
    // A layout change without new clashes reuses the open dialog.
    QDialog *dialog = checker->reportDialog();
    // The report dialog may have become the active window, so the test window is activated again
    // before its text changes.
    QApplication::setActiveWindow(&window.widget);
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    // Puts the clash back. Waiting for the second correction proves that another check has run, so
    // the comparison after it really tells whether the dialog was reused.
    window.saveAll->setText(QStringLiteral("&Save all"));
    QTRY_COMPARE(window.saveAll->text(), QStringLiteral("Save &all"));
    QCOMPARE(checker->reportDialog(), dialog);
    dialog->close();
}

// The arguments are rows of ready-made HTML in the order added, changed, removed, but the report
// lists changed, removed, added. An empty argument drops its whole part with heading and table, so
// three empty ones give an empty report. The table of changes has two columns, the others one.
void OvCheckAcceleratorsTest::reportText_data()
{
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("expected");
    const QString changedPart = QStringLiteral("<h2>Accelerators changed</h2><table border><tr><th><b>Old Text</b></th>"
                                               "<th><b>New Text</b></th></tr><tr><td>C</td><td>D</td></tr></table>");
    const QString removedPart = QStringLiteral(
        "<h2>Accelerators removed</h2><table border><tr><th><b>Old Text</b></th></tr><tr><td>R</td></tr></table>");
    const QString addedPart = QStringLiteral("<h2>Accelerators added (just for your info)</h2><table border><tr><th><b>"
                                             "New Text</b></th></tr><tr><td>A</td></tr></table>");
    QTest::newRow("nothing") << "" << "" << "" << "";
    QTest::newRow("all three in order") << "<tr><td>A</td></tr>" << "<tr><td>C</td><td>D</td></tr>"
                                        << "<tr><td>R</td></tr>" << changedPart + removedPart + addedPart;
    QTest::newRow("only added") << "<tr><td>A</td></tr>" << "" << "" << addedPart;
    QTest::newRow("only removed") << "" << "" << "<tr><td>R</td></tr>" << removedPart;
}

void OvCheckAcceleratorsTest::reportText()
{
    QFETCH(QString, added);
    QFETCH(QString, changed);
    QFETCH(QString, removed);
    QFETCH(QString, expected);
    QCOMPARE(OvCheckAccelerators::reportText(added, changed, removed), expected);
}

void OvCheckAcceleratorsTest::reportTextTranslated()
{
    // A catalogue keyed on the report's texts as written, headings with their tags, translates them all.
    const QStringList known = {QStringLiteral("<h2>Accelerators changed</h2>"),
                               QStringLiteral("<h2>Accelerators removed</h2>"),
                               QStringLiteral("<h2>Accelerators added (just for your info)</h2>"),
                               QStringLiteral("Old Text"), QStringLiteral("New Text")};
    // The catalogue marks a text it knows with "T:". In the expected string the mark stands before
    // "<h2>", so a heading looked up without its tags would not be found and would lack the mark.
    const TesselTest::FakeCatalogue catalogue(known);

    QCOMPARE(OvCheckAccelerators::reportText(QStringLiteral("<tr><td>A</td></tr>"),
                                             QStringLiteral("<tr><td>C</td><td>D</td></tr>"),
                                             QStringLiteral("<tr><td>R</td></tr>")),
             QStringLiteral("T:<h2>Accelerators changed</h2><table border><tr><th><b>T:Old Text</b></th>"
                            "<th><b>T:New Text</b></th></tr><tr><td>C</td><td>D</td></tr></table>"
                            "T:<h2>Accelerators removed</h2><table border><tr><th><b>T:Old Text</b></th></tr>"
                            "<tr><td>R</td></tr></table>"
                            "T:<h2>Accelerators added (just for your info)</h2><table border><tr><th><b>"
                            "T:New Text</b></th></tr><tr><td>A</td></tr></table>"));
}

// The kind picks the widget that copyWidgetText() builds. The text is copied with its "&" markers
// by default and without them with Control, while Control and Shift together keep them again.
// Where there is nothing to copy, the click is not consumed.
void OvCheckAcceleratorsTest::copyWidgetText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("copied");
    QTest::newRow("button") << "button" << int(Qt::NoModifier) << true << "&Save file";
    QTest::newRow("button with Control") << "button" << int(Qt::ControlModifier) << true << "Save file";
    QTest::newRow("button with Control and Shift keeps the markers")
        << "button" << int(Qt::ControlModifier | Qt::ShiftModifier) << true << "&Save file";
    QTest::newRow("label") << "label" << int(Qt::NoModifier) << true << "Na&me:";
    QTest::newRow("combo box") << "combo" << int(Qt::NoModifier) << true << "Second";
    QTest::newRow("tab under the mouse") << "tabs" << int(Qt::NoModifier) << true << "&Network";
    QTest::newRow("group box") << "group" << int(Qt::ControlModifier) << true << "Options";
    QTest::newRow("menu entry") << "menu" << int(Qt::NoModifier) << true << "&Print";
    QTest::newRow("menu entry without text") << "menu icon text" << int(Qt::NoModifier) << true << "Print preview";
    QTest::newRow("empty area of a menu") << "menu empty" << int(Qt::NoModifier) << false << "";
    QTest::newRow("widget without text") << "plain" << int(Qt::NoModifier) << false << "";
}

void OvCheckAcceleratorsTest::copyWidgetText()
{
    QFETCH(QString, kind);
    QFETCH(int, modifiers);
    QFETCH(bool, consumed);
    QFETCH(QString, copied);

    // Has no parent, so deleting it is left to cleanup() through m_objects.
    auto *checker = new OvCheckAccelerators(nullptr, 0, false, true);
    m_objects.append(checker);
    // A known text on the clipboard shows whether the click wrote anything, since a row that
    // copies nothing must still find "before" there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QWidget window;
    window.resize(300, 300);
    QWidget *receiver = nullptr;
    QPoint pos(3, 3);
    QMenu menu;
    if (kind == QLatin1String("button")) {
        receiver = new QPushButton(QStringLiteral("&Save file"), &window);
    } else if (kind == QLatin1String("label")) {
        receiver = new QLabel(QStringLiteral("Na&me:"), &window);
    } else if (kind == QLatin1String("combo")) {
        auto *combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("First"), QStringLiteral("Second")});
        combo->setCurrentIndex(1);
        receiver = combo;
    } else if (kind == QLatin1String("tabs")) {
        auto *tabs = new QTabBar(&window);
        tabs->addTab(QStringLiteral("&General"));
        tabs->addTab(QStringLiteral("&Network"));
        tabs->resize(tabs->sizeHint());
        // The first tab is the current one, so aiming at the centre of the second tells the tab
        // under the mouse from the selected tab. The bar gets its size first because no layout
        // does that here.
        pos = tabs->tabRect(1).center();
        receiver = tabs;
    } else if (kind == QLatin1String("group")) {
        receiver = new QGroupBox(QStringLiteral("&Options"), &window);
    } else if (kind.startsWith(QLatin1String("menu"))) {
        QAction *action = menu.addAction(QStringLiteral("&Print"));
        if (kind == QLatin1String("menu icon text")) {
            // With the text emptied, the icon text is all the entry has left to offer.
            action->setText(QString());
            action->setIconText(QStringLiteral("Print preview"));
        }
        // Taller than its one entry, so there is room below it.
        menu.setMinimumHeight(200);
        // The entries have their place only once the menu is laid out, so it is shown before the
        // geometry is asked for.
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        pos = menu.actionGeometry(action).center();
        if (kind == QLatin1String("menu empty")) {
            // The menu is at least 200 pixels high, so this point lies at 180 or lower, well below
            // the single entry. The check after it confirms that no action is there.
            pos = QPoint(menu.width() / 2, menu.height() - 20);
            QVERIFY(!menu.actionAt(pos));
        }
        receiver = &menu;
    } else {
        receiver = new QWidget(&window);
    }
    window.show();

    QCOMPARE(middleClick(checker, receiver, pos, Qt::KeyboardModifiers(modifiers)), consumed);
    QCOMPARE(QGuiApplication::clipboard()->text(), consumed ? copied : QStringLiteral("before"));
}

// Each click misses just one condition for copying: the first has the right button but a checker
// with copying off, the second has copying on but the left button.
void OvCheckAcceleratorsTest::copyNeedsMiddleButtonAndFlag()
{
    QPushButton button(QStringLiteral("&Save"));
    auto *off = new OvCheckAccelerators(nullptr, 0, false, false);
    auto *on = new OvCheckAccelerators(nullptr, 0, false, true);
    m_objects << off << on;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(!middleClick(off, &button, QPoint(2, 2), Qt::NoModifier));
    QMouseEvent left(QEvent::MouseButtonPress, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QVERIFY(!on->eventFilter(&button, &left));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// In the command, %1 stands for the copied text and %2 for the domain. The expected lists require
// that the command is split into words before anything is filled in, so "--body=%1" with "A B"
// stays the single argument "--body=A B".
void OvCheckAcceleratorsTest::copyCommandLine_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("text as last argument") << "xclip -i %1" << "Save" << QStringList{"xclip", "-i", "Save"};
    QTest::newRow("quoted words stay one argument")
        << "notify \"Copied text\" --body=%1 --domain %2" << "A B" << QStringList{"notify", "Copied text", "--body=A B", "--domain", "tessel-test"};
    // Filling has to be done in one pass. A second pass would replace the "%2" that came in with
    // the text by the domain.
    QTest::newRow("placeholders inside the text are not filled")
        << "tool %1" << "%2 and %1" << QStringList{"tool", "%2 and %1"};
    // The first word is left as it stands, so the command names the program and the text can only
    // become an argument.
    QTest::newRow("the program is never the text") << "%1 %1" << "rm" << QStringList{"%1", "rm"};
    QTest::newRow("shell characters are plain text")
        << "tool %1" << "a\"; rm -rf ~; $(touch x) `id`" << QStringList{"tool", "a\"; rm -rf ~; $(touch x) `id`"};
}

// Calls the static function directly and passes the domain in, so no checker is needed and no
// program is started.
void OvCheckAcceleratorsTest::copyCommandLine()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(OvCheckAccelerators::copyCommandLine(command, text, QStringLiteral("tessel-test")), expected);
}

// Each text contains a touch command in a form that a shell would run. The test replaces PWNED by
// a path in its temporary directory, so a file appearing there would show that the text had been
// interpreted.
void OvCheckAcceleratorsTest::copyCommandGetsHostileTextAsOneArgument_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes and semicolon") << "it's \"done\"; touch PWNED";
    QTest::newRow("command substitution") << "$(touch PWNED) `touch PWNED`";
    QTest::newRow("pipes and redirections") << "a | touch PWNED > PWNED && touch PWNED";
    QTest::newRow("newline") << "first\ntouch PWNED";
}

void OvCheckAcceleratorsTest::copyCommandGetsHostileTextAsOneArgument()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A recorder that writes each argument it gets, NUL-terminated, and runs nothing else.
    const QString recorder = dir.filePath(QStringLiteral("record-args"));
    // printf repeats its format for each argument, and $0 is the script's own path, so the output
    // lands beside it in "record-args.out". An argument cannot contain a NUL, so the terminator
    // keeps even texts with line breaks apart.
    QVERIFY(TesselTest::writeFile(recorder, "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.out\"\n"));
    QVERIFY(QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString pwned = dir.filePath(QStringLiteral("PWNED"));
    text.replace(QLatin1String("PWNED"), pwned);

    // The path is quoted inside the command because the command is split at blanks, and the
    // temporary directory may have some in its name.
    development().writeEntry("CopyWidgetTextCommand",
                             QLatin1Char('"') + recorder + QStringLiteral("\" --text %1 --domain=%2"));
    auto *checker = new OvCheckAccelerators(nullptr, 0, false, true);
    m_objects.append(checker);
    OvLocalizedString::setApplicationDomain(QStringLiteral("tessel-test"));
    QPushButton button(text);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QVERIFY(middleClick(checker, &button, QPoint(2, 2), Qt::NoModifier));
    QTRY_VERIFY(QFile::exists(recorder + QStringLiteral(".out")));
    // The output file exists as soon as the shell opens it, before printf has written to it.
    // Waiting until the checker has dropped its QProcess makes sure that the content is complete.
    QTRY_VERIFY(checker->findChildren<QProcess *>().isEmpty());
    QFile out(recorder + QStringLiteral(".out"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QList<QByteArray> args = out.readAll().split('\0');
    // Three terminated arguments split into four pieces, of which the last is empty. Taking it off
    // also checks that the final argument was terminated.
    QCOMPARE(args.takeLast(), QByteArray());
    QCOMPARE(args, (QList<QByteArray>{"--text", button.text().toUtf8(), "--domain=tessel-test"}));
    QVERIFY(!QFile::exists(pwned));
    // A configured command takes the place of the clipboard, which has to keep its old text.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    OvLocalizedString::setApplicationDomain(QString());
}

// When the program cannot be found, the click is not consumed, exactly one warning is logged and
// no process object stays behind on the checker.
void OvCheckAcceleratorsTest::copyCommandNotFound()
{
    development().writeEntry("CopyWidgetTextCommand", QStringLiteral("tessel-no-such-program %1"));
    auto *checker = new OvCheckAccelerators(nullptr, 0, false, true);
    m_objects.append(checker);
    QPushButton button(QStringLiteral("Save"));
    TesselTest::LogRecorder log;
    QVERIFY(!middleClick(checker, &button, QPoint(2, 2), Qt::NoModifier));
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
    QVERIFY(log.messages(QtWarningMsg).first().startsWith(QLatin1String("Could not find executable:")));
    QVERIFY(checker->findChildren<QProcess *>().isEmpty());
}

TESSEL_TEST_MAIN(OvCheckAcceleratorsTest)

#include "tst_ovcheckaccelerators.moc"
