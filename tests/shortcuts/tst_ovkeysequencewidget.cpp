/*
 * Drives a key sequence editor, and a widget that pairs two of them, with simulated key events and
 * checks what they show, emit and ask. A typical test gives actions in an OvActionCollection some
 * shortcuts, points the editor at that collection, records a sequence and reads the questions
 * gathered by a BoxAnswerer. Accepting a clash only announces the steal; the other action keeps
 * its shortcut until applyStealShortcut() is called, so tests look at the actions after that call.
 * Applied steals are written to the shared configuration, which is therefore cleared around the
 * tests.
 */
#include "tesseltest.h"

#include "keysequencerecorder_p.h"
#include <OvActionCollection>
#include <OvConfigGroup>
#include <OvKeySequenceWidget>
#include <OvLocalizedString>
#include <OvMessageBox>
#include <OvSharedConfig>
#include <OvShortcutWidget>

#include "ovkeysequencewidget_p.h"
#include "qtcompat_p.h"

#include <QAction>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using OrvanPrivate::KeySequenceRecorder;

Q_DECLARE_METATYPE(OvKeySequenceWidget::ShortcutTypes)

namespace {

using BoxAnswerer = TesselTest::ConflictAnswerer;

// Searches all descendants by type, so pass a single editor: an OvShortcutWidget holds two editors
// and the match would be just one of their recorders. The result is null if there is none, and the
// callers use it unchecked.
KeySequenceRecorder *recorderOf(QWidget *widget)
{
    return widget->findChild<KeySequenceRecorder *>();
}

// Found by object name, which makes "keyButton" part of what the tests depend on; after a rename
// this returns null.
QPushButton *keyButtonOf(QWidget *widget)
{
    return widget->findChild<QPushButton *>(QStringLiteral("keyButton"));
}

// Records seq into the widget with real key clicks: the key button is pressed with Space, the
// chords are typed, and the recording ends after the recorder's (shortened) delay.
void record(OvKeySequenceWidget *widget, const QKeySequence &seq)
{
    KeySequenceRecorder *recorder = recorderOf(widget);
    recorder->setFinishDelay(10);
    QTest::keyClick(keyButtonOf(widget), Qt::Key_Space);
    // A failing QVERIFY here returns from this helper only. The calling test goes on, and its own
    // comparisons then fail as well.
    QVERIFY(recorder->isRecording());
    QTest::keySequence(keyButtonOf(widget), seq);
    // The end comes from a timer, so the event loop has to run until the delay is over. Callers
    // read the sequence, the signals and the questions straight after this returns.
    QTRY_VERIFY(!recorder->isRecording());
}

// Portable text is parsed the same way on each platform and in each language. What the button
// shows is native text, so comparisons with it convert with NativeText.
QKeySequence ks(const char *text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

// Semicolons separate shortcuts and commas separate the chords of one shortcut: "Ctrl+Y; Ctrl+B"
// gives two entries, "Ctrl+X, Ctrl+F" one. The empty text is caught first because listFromString()
// would turn it into a list with one empty sequence, not into an empty list.
QList<QKeySequence> listOf(const QString &text)
{
    return text.isEmpty() ? QList<QKeySequence>() : QKeySequence::listFromString(text, QKeySequence::PortableText);
}

// Reads what was stored for an action. An empty result means that no entry was written, which is
// different from the text "none" stored for an action whose shortcuts were all taken.
QString configured(const QString &group, const QString &key)
{
    return OvConfigGroup(OvSharedConfig::openConfig(), group).readEntry(key, QString());
}

} // namespace

// QTest runs the private slots in the order declared here, calling a slot ending in _data first to
// fill the table for its namesake. initTestCase, init and cleanup are hooks, not tests.
class tst_OvKeySequenceWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QSignalSpy can only record argument types known to the meta type system, and stealShortcut
    // carries a QAction pointer that clashes() reads back.
    void initTestCase() { qRegisterMetaType<QAction *>(); }
    // QTest calls init() and cleanup() around each test function and each data row, so a shortcut
    // stored by one test cannot be loaded into the actions of the next.
    void init() { TesselTest::clearSharedConfigs(); }
    void cleanup() { TesselTest::clearSharedConfigs(); }

    void metaObjectInterface();
    void display();
    void recordWithKeys_data();
    void recordWithKeys();
    void escapeKeepsSequence();
    void windowShortcutsSilentWhileRecording();
    void clearButton();
    void clashes_data();
    void clashes();
    void stealOrder();
    void questionNamesTheLosingAction();
    void standardShortcutOfTheEditedAction_data();
    void standardShortcutOfTheEditedAction();
    void nonConfigurableAfterConfigurable();
    void applyStealShortcut();
    void stealKeepsTheOtherShortcut();
    void acceptedSequenceDropsSteals();
    void catalogueKeyedOnTheTexts();

    void shortcutWidget();
    void shortcutWidgetSetShortcut_data();
    void shortcutWidgetSetShortcut();
    void shortcutWidgetStealsBothEditors();
    void shortcutWidgetMovesKeyBetweenEditors_data();
    void shortcutWidgetMovesKeyBetweenEditors();
};

void tst_OvKeySequenceWidget::metaObjectInterface()
{
    const QMetaObject *mo = &OvKeySequenceWidget::staticMetaObject;
    QStringList methods;
    // Starting at the offset leaves out what QWidget and QObject contribute. The comparison that
    // follows covers order as well as content, so moving a declaration in the class is enough to
    // fail it. A slot with a default argument is listed twice, in full and without that argument,
    // as setKeySequence shows.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        methods << QString::fromLatin1(mo->method(i).methodSignature());
    QCOMPARE(methods, QStringList({"keySequenceChanged(QKeySequence)", "stealShortcut(QKeySequence,QAction*)",
                                   "captureKeySequence()", "setKeySequence(QKeySequence,Validation)",
                                   "setKeySequence(QKeySequence)", "clearKeySequence()", "applyStealShortcut()"}));
    QStringList properties;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        properties << QString::fromLatin1(mo->property(i).name());
    QCOMPARE(properties, QStringList({"keySequence", "multiKeyShortcutsAllowed", "checkForConflictsAgainst",
                                      "modifierlessAllowed"}));
    const QMetaEnum types = mo->enumerator(mo->indexOfEnumerator("ShortcutTypes"));
    // indexOfEnumerator() gives -1 for an unknown name, which leads to an invalid QMetaEnum;
    // isValid() catches that case.
    QVERIFY(types.isValid() && types.isFlag());
    QCOMPARE(types.keyCount(), 4);

    const QMetaObject *so = &OvShortcutWidget::staticMetaObject;
    methods.clear();
    for (int i = so->methodOffset(); i < so->methodCount(); ++i)
        methods << QString::fromLatin1(so->method(i).methodSignature());
    QCOMPARE(methods, QStringList({"shortcutChanged(QList<QKeySequence>)", "setShortcut(QList<QKeySequence>)",
                                   "clearShortcut()", "applyStealShortcut()"}));

    OvKeySequenceWidget widget;
    // Standard shortcuts are not checked by default, so the tests that need that question switch
    // it on themselves.
    QCOMPARE(widget.checkForConflictsAgainst(),
             OvKeySequenceWidget::ShortcutTypes(OvKeySequenceWidget::LocalShortcuts | OvKeySequenceWidget::GlobalShortcuts));
    QVERIFY(!widget.isModifierlessAllowed());
    QVERIFY(widget.multiKeyShortcutsAllowed());
    // With the button as focus proxy, giving focus to the editor, for example through a label's
    // buddy, puts the user on the control that starts a recording.
    QCOMPARE(widget.focusProxy(), keyButtonOf(&widget));
}

void tst_OvKeySequenceWidget::display()
{
    OvKeySequenceWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QPushButton *button = keyButtonOf(&widget);
    // The button's text is padded with one space on each side in all its states, so the expected
    // strings here and in the other tests carry both spaces.
    QCOMPARE(button->text(), QStringLiteral(" None "));

    widget.setKeySequence(ks("Ctrl+B"));
    QCOMPARE(button->text(), QStringLiteral(" Ctrl+B "));

    widget.clearKeySequence();
    // Space presses the focused button, which starts the recording; no key has been recorded yet,
    // so a prompt is shown in place of a sequence.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(button->text(), QStringLiteral(" Input ... "));

    // Modifiers held alone are shown as an open chord and do not end the recording.
    QTest::keyPress(button, Qt::Key_Control);
    QCOMPARE(button->text(), QStringLiteral(" Ctrl+ ... "));
    QTest::keyRelease(button, Qt::Key_Control);
    QCOMPARE(button->text(), QStringLiteral(" Input ... "));
    QVERIFY(recorderOf(&widget)->isRecording());
    // Cancelling goes back to the sequence held before the recording, which was cleared above, so
    // the text is None again.
    recorderOf(&widget)->cancelRecording();
    QCOMPARE(button->text(), QStringLiteral(" None "));
}

// An empty expected sequence marks a key that is refused. Such a recording does not end by itself,
// and recordWithKeys() handles those rows separately.
void tst_OvKeySequenceWidget::recordWithKeys_data()
{
    QTest::addColumn<QKeySequence>("typed");
    QTest::addColumn<bool>("modifierless");
    QTest::addColumn<bool>("multiKey");
    QTest::addColumn<QKeySequence>("expected");

    QTest::newRow("one chord") << ks("Ctrl+B") << false << true << ks("Ctrl+B");
    QTest::newRow("two chords") << ks("Ctrl+K, Ctrl+C") << false << true << ks("Ctrl+K, Ctrl+C");
    // The need for a modifier applies to the first chord only: A alone is refused in a later row,
    // but after Ctrl+X it is taken as the second chord.
    QTest::newRow("chord then plain letter") << ks("Ctrl+X, A") << false << true << ks("Ctrl+X, A");
    // Four chords are the most a QKeySequence can hold, so this is the longest sequence that can
    // be recorded.
    QTest::newRow("four chords end it") << ks("Ctrl+A, Ctrl+B, Ctrl+C, Ctrl+D") << false << true
                                        << ks("Ctrl+A, Ctrl+B, Ctrl+C, Ctrl+D");
    // With one chord allowed, Ctrl+K completes the recording and the Ctrl+C typed after it is not
    // added.
    QTest::newRow("multi-key not allowed") << ks("Ctrl+K, Ctrl+C") << false << false << ks("Ctrl+K");
    QTest::newRow("letter refused") << ks("A") << false << true << QKeySequence();
    // Shift does not count as a modifier for a letter, since Shift+A is ordinary typing.
    // Alt+Shift+Q in the last row passes because of Alt, and F5 needs no modifier at all.
    QTest::newRow("shift letter refused") << ks("Shift+A") << false << true << QKeySequence();
    QTest::newRow("letter allowed") << ks("A") << true << true << ks("A");
    QTest::newRow("function key alone") << ks("F5") << false << true << ks("F5");
    QTest::newRow("alt shift letter") << ks("Alt+Shift+Q") << false << true << ks("Alt+Shift+Q");
}

void tst_OvKeySequenceWidget::recordWithKeys()
{
    QFETCH(QKeySequence, typed);
    QFETCH(bool, modifierless);
    QFETCH(bool, multiKey);
    QFETCH(QKeySequence, expected);

    BoxAnswerer boxes;
    OvKeySequenceWidget widget;
    widget.setModifierlessAllowed(modifierless);
    widget.setMultiKeyShortcutsAllowed(multiKey);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy changed(&widget, &OvKeySequenceWidget::keySequenceChanged);

    // The steps of record() are repeated here because that helper waits for the recording to end,
    // which would time out for the refused keys.
    KeySequenceRecorder *recorder = recorderOf(&widget);
    recorder->setFinishDelay(10);
    QTest::keyClick(keyButtonOf(&widget), Qt::Key_Space);
    QTest::keySequence(keyButtonOf(&widget), typed);
    if (expected.isEmpty()) {
        // A refused key is swallowed and the recording goes on.
        QTest::qWait(50);
        // The wait was 50 ms against a finish delay of 10 ms, so a recording that was going to end
        // on its own would have done so by now.
        QVERIFY(recorder->isRecording());
        // Stopped by hand with nothing recorded: the sequence stays empty and no change is
        // signalled, which the checks below expect for these rows.
        recorder->stopRecording();
    }
    QTRY_VERIFY(!recorder->isRecording());

    QCOMPARE(widget.keySequence(), expected);
    QCOMPARE(changed.count(), expected.isEmpty() ? 0 : 1);
    QCOMPARE(keyButtonOf(&widget)->text(),
             QLatin1Char(' ') + (expected.isEmpty() ? QStringLiteral("None") : expected.toString(QKeySequence::NativeText))
                 + QLatin1Char(' '));
    QVERIFY(boxes.requests.isEmpty());

    // Recording the same sequence again emits nothing.
    if (!expected.isEmpty()) {
        // The accepted sequence is typed this time, not the original keys: in the row without
        // multi-key shortcuts that is Ctrl+K alone. The count stays at 1 because the value does
        // not change.
        QTest::keyClick(keyButtonOf(&widget), Qt::Key_Space);
        QTest::keySequence(keyButtonOf(&widget), expected);
        QTRY_VERIFY(!recorder->isRecording());
        QCOMPARE(changed.count(), 1);
    }
}

void tst_OvKeySequenceWidget::escapeKeepsSequence()
{
    OvKeySequenceWidget widget;
    widget.setKeySequence(ks("Ctrl+E"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Created after setKeySequence(), so the count of 0 below speaks for the recording alone.
    QSignalSpy changed(&widget, &OvKeySequenceWidget::keySequenceChanged);
    QTest::keyClick(keyButtonOf(&widget), Qt::Key_Space);
    QVERIFY(recorderOf(&widget)->isRecording());
    QTest::keyClick(keyButtonOf(&widget), Qt::Key_Escape);
    // No retry is needed, as Escape ends the recording at once and not through the finish timer.
    QVERIFY(!recorderOf(&widget)->isRecording());
    QCOMPARE(widget.keySequence(), ks("Ctrl+E"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(keyButtonOf(&widget)->text(), QStringLiteral(" Ctrl+E "));
}

void tst_OvKeySequenceWidget::windowShortcutsSilentWhileRecording()
{
    QWidget window;
    auto *widget = new OvKeySequenceWidget(&window);
    auto *action = new QAction(&window);
    action->setShortcut(ks("Ctrl+J"));
    window.addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    window.show();
    // A window shortcut fires only in the active window. Without waiting for that, a trigger count
    // of 0 would prove nothing about the recorder.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // This test has no BoxAnswerer, so the checks are switched off to keep a conflict question
    // from opening a box that nobody would answer.
    widget->setCheckForConflictsAgainst(OvKeySequenceWidget::None);
    record(widget, ks("Ctrl+J"));
    QCOMPARE(widget->keySequence(), ks("Ctrl+J"));
    // The keys reached the recorder as Ctrl+J and the action with the same shortcut in the same
    // window was not triggered by them.
    QCOMPARE(triggered.count(), 0);
}

void tst_OvKeySequenceWidget::clearButton()
{
    BoxAnswerer boxes;
    // The cast gives the null parent a type, so that overload resolution picks the constructor
    // taking a QObject.
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("cleartest"));
    QAction *other = collection.addAction(QStringLiteral("other"));
    other->setShortcut(ks("Ctrl+B"));

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.setCheckForConflictsAgainst(OvKeySequenceWidget::ShortcutTypes(0x7));
    // Set from code, Ctrl+B is taken without a question although the action "other" holds it and
    // the checks are on. The empty request list below covers this call as well as the clearing.
    widget.setKeySequence(ks("Ctrl+B"));
    QSignalSpy changed(&widget, &OvKeySequenceWidget::keySequenceChanged);
    widget.findChild<QToolButton *>(QStringLiteral("clearButton"))->click();
    QCOMPARE(widget.keySequence(), QKeySequence());
    QCOMPARE(changed.count(), 1);
    QVERIFY(boxes.requests.isEmpty());

    widget.setClearButtonShown(false);
    // The editor has to be shown first: a button in a hidden parent is never visible, whatever the
    // setting says.
    widget.show();
    QVERIFY(!widget.findChild<QToolButton *>(QStringLiteral("clearButton"))->isVisible());
}

// In each row, existing lists the shortcuts of the other action, checks holds the flags as an int,
// titles names the boxes expected in order, and accepted tells whether the typed sequence replaces
// the Ctrl+Q the editor starts with.
void tst_OvKeySequenceWidget::clashes_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("configurable");
    QTest::addColumn<int>("checks");
    QTest::addColumn<QKeySequence>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("accepted");

    const int local = OvKeySequenceWidget::LocalShortcuts | OvKeySequenceWidget::GlobalShortcuts;
    const int standard = OvKeySequenceWidget::StandardShortcuts;
    const int reassign = OvMessageBox::Continue;
    const int cancel = OvMessageBox::Cancel;
    // This title and the one of the non-configurable row differ only in the case of one letter.
    // "Shortcut Conflict" is the question that can be answered with a reassignment, "Shortcut
    // conflict" the error that cannot. The comparisons are case sensitive, and clashes() uses the
    // difference to tell which rows steal.
    const QStringList conflict{QStringLiteral("Shortcut Conflict")};
    const QStringList none;

    QTest::newRow("equal, reassign") << "Ctrl+B" << true << local << ks("Ctrl+B") << reassign << conflict << true;
    QTest::newRow("equal, cancel") << "Ctrl+B" << true << local << ks("Ctrl+B") << cancel << conflict << false;
    QTest::newRow("alternate equal") << "Ctrl+Y; Ctrl+B" << true << local << ks("Ctrl+B") << cancel << conflict << false;
    // Once Ctrl+X is a shortcut of its own, a sequence that begins with it cannot be typed without
    // ambiguity, so a prefix counts as a clash. The next row has the same pair the other way
    // round.
    QTest::newRow("existing is prefix") << "Ctrl+X" << true << local << ks("Ctrl+X, Ctrl+F") << cancel << conflict
                                        << false;
    QTest::newRow("new is prefix") << "Ctrl+X, Ctrl+F" << true << local << ks("Ctrl+X") << cancel << conflict
                                   << false;
    // Sharing a first chord is fine as long as neither sequence is the beginning of the other; A
    // and B tell these two apart.
    QTest::newRow("same first chord only") << "Ctrl+X, A" << true << local << ks("Ctrl+X, B") << cancel << none
                                           << true;
    QTest::newRow("action without shortcut") << "" << true << local << ks("Ctrl+B") << cancel << none << true;
    QTest::newRow("no checks") << "Ctrl+B" << true << 0 << ks("Ctrl+B") << cancel << none << true;
    // An action in the checked collection is not looked at when only global shortcuts are asked
    // for, so Ctrl+B goes through.
    QTest::newRow("global only") << "Ctrl+B" << true << int(OvKeySequenceWidget::GlobalShortcuts) << ks("Ctrl+B")
                                 << cancel << none << true;
    // The answer would allow a reassignment, but the shortcut of a non-configurable action cannot
    // be taken, so the sequence is refused all the same.
    QTest::newRow("non-configurable") << "Ctrl+B" << false << local << ks("Ctrl+B") << reassign
                                      << QStringList{QStringLiteral("Shortcut conflict")} << false;
    // Accepting a clash with a standard shortcut takes the key from no action, so clashes()
    // expects a change but no steal signal.
    QTest::newRow("standard, reassign") << "" << true << standard << ks("Ctrl+C") << reassign
                                        << QStringList{QStringLiteral("Conflict with Standard Application Shortcut")}
                                        << true;
    QTest::newRow("standard, cancel") << "" << true << standard << ks("Ctrl+C") << cancel
                                      << QStringList{QStringLiteral("Conflict with Standard Application Shortcut")}
                                      << false;
    QTest::newRow("standard not checked") << "" << true << local << ks("Ctrl+C") << cancel << none << true;
    // The actions are checked before the standard shortcuts. Ctrl+C clashes with both, but
    // cancelling the first question ends the check, so only one title is expected.
    QTest::newRow("local cancel skips standard") << "Ctrl+C" << true << (local | standard) << ks("Ctrl+C") << cancel
                                                 << conflict << false;
}

void tst_OvKeySequenceWidget::clashes()
{
    QFETCH(QString, existing);
    QFETCH(bool, configurable);
    QFETCH(int, checks);
    QFETCH(QKeySequence, typed);
    QFETCH(int, answer);
    QFETCH(QStringList, titles);
    QFETCH(bool, accepted);

    BoxAnswerer boxes{OvMessageBox::ButtonCode(answer)};
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("clashtest"));
    QAction *other = collection.addAction(QStringLiteral("other"));
    other->setText(QStringLiteral("&Other"));
    other->setShortcuts(listOf(existing));
    collection.setShortcutsConfigurable(other, configurable);

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.setCheckForConflictsAgainst(OvKeySequenceWidget::ShortcutTypes(checks));
    // A start value that no row types shows that a refused recording restores the former sequence,
    // which an empty start could not tell from clearing it.
    widget.setKeySequence(ks("Ctrl+Q"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy changed(&widget, &OvKeySequenceWidget::keySequenceChanged);
    QSignalSpy steal(&widget, &OvKeySequenceWidget::stealShortcut);

    record(&widget, typed);

    QCOMPARE(boxes.titles(), titles);
    QCOMPARE(widget.keySequence(), accepted ? typed : ks("Ctrl+Q"));
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    // The button shows the sequence kept, without the recording's " ...".
    QCOMPARE(keyButtonOf(&widget)->text(),
             QLatin1Char(' ') + widget.keySequence().toString(QKeySequence::NativeText) + QLatin1Char(' '));
    // Only an accepted question about another action leads to a steal. The rows without a clash
    // and the standard shortcut row are accepted too, but have nobody to take the key from.
    const bool stolen = accepted && titles == QStringList{QStringLiteral("Shortcut Conflict")};
    QCOMPARE(steal.count(), stolen ? 1 : 0);
    if (stolen) {
        // The second argument of the signal is the action that loses the shortcut; the first is
        // the sequence recorded in the editor.
        QCOMPARE(steal.at(0).at(1).value<QAction *>(), other);
        QVERIFY(boxes.requests.at(0).text.contains(QStringLiteral("Shortcut \"%1\" of the action \"Other\"")
                                                       .arg(other->shortcut().toString(QKeySequence::NativeText))));
    }
    // Nothing is taken away before the owner commits.
    QCOMPARE(other->shortcuts(), listOf(existing));

    // Whatever the checks, an empty sequence is always available and asks nothing.
    boxes.requests.clear();
    // An empty sequence has to pass with checks on and with an action holding shortcuts, otherwise
    // clearing an editor could be refused.
    QVERIFY(widget.isKeySequenceAvailable(QKeySequence()));
    QVERIFY(boxes.requests.isEmpty());
}

void tst_OvKeySequenceWidget::stealOrder()
{
    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("stealtest"));
    collection.setConfigGroup(QStringLiteral("Steal Test"));
    QAction *first = collection.addAction(QStringLiteral("first"));
    first->setText(QStringLiteral("First"));
    // The shortcut is given as a default, so taking it away has to be stored as "none"; with
    // nothing stored, the default would apply again.
    collection.setDefaultShortcut(first, ks("Ctrl+K"));
    QAction *second = collection.addAction(QStringLiteral("second"));
    second->setText(QStringLiteral("Second"));
    collection.setDefaultShortcut(second, ks("Ctrl+K, Ctrl+C"));
    QAction *free = collection.addAction(QStringLiteral("free"));
    collection.setDefaultShortcut(free, ks("Ctrl+L"));

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // Both signals write to one list, because two separate spies could count them but not show
    // which came first.
    QStringList events;
    connect(&widget, &OvKeySequenceWidget::stealShortcut, this,
            [&events](const QKeySequence &seq, QAction *action) {
                events << QStringLiteral("steal %1 from %2").arg(seq.toString(), action->objectName());
            });
    connect(&widget, &OvKeySequenceWidget::keySequenceChanged, this,
            [&events](const QKeySequence &seq) { events << QStringLiteral("changed %1").arg(seq.toString()); });

    record(&widget, ks("Ctrl+K"));
    // Two clashing actions are put into a single question with a plural title; a single clash has
    // the singular title and its own wording.
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Shortcut Conflicts")});
    QCOMPARE(boxes.requests.at(0).text,
             QStringLiteral("The shortcut \"Ctrl+K\" clashes with these shortcuts:\n"
                            "Shortcut \"Ctrl+K\" of the action \"First\"\n"
                            "Shortcut \"Ctrl+K, Ctrl+C\" of the action \"Second\"\n"
                            "Do you want to remove them from their actions and use \"Ctrl+K\" here?"));
    // Both steals carry the new sequence Ctrl+K, even though the second action holds Ctrl+K,
    // Ctrl+C. They come before the change signal, so a receiver knows who loses a key by the time
    // the new value arrives.
    QCOMPARE(events, QStringList({"steal Ctrl+K from first", "steal Ctrl+K from second", "changed Ctrl+K"}));

    widget.applyStealShortcut();
    QVERIFY(first->shortcuts().isEmpty());
    QVERIFY(second->shortcuts().isEmpty());
    QCOMPARE(free->shortcut(), ks("Ctrl+L"));
    QCOMPARE(configured(QStringLiteral("Steal Test"), QStringLiteral("first")), QStringLiteral("none"));
    QCOMPARE(configured(QStringLiteral("Steal Test"), QStringLiteral("second")), QStringLiteral("none"));
    // Ctrl+L did not clash, so the action "free" keeps it and gets no entry in the configuration.
    QCOMPARE(configured(QStringLiteral("Steal Test"), QStringLiteral("free")), QString());

    // The list is used up: a second apply changes nothing.
    first->setShortcut(ks("Ctrl+K"));
    widget.applyStealShortcut();
    QCOMPARE(first->shortcut(), ks("Ctrl+K"));
}

void tst_OvKeySequenceWidget::questionNamesTheLosingAction()
{
    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("losertest"));
    collection.setConfigGroup(QStringLiteral("Loser Test"));
    QAction *other = collection.addAction(QStringLiteral("other"));
    other->setText(QStringLiteral("&Other"));
    other->setShortcuts({ks("Ctrl+A"), ks("Ctrl+K")});

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    record(&widget, ks("Ctrl+K"));

    // The clashing shortcut is named (the alternate here, not the first), and the action that loses it.
    QCOMPARE(boxes.requests.size(), 1);
    // The wording for a single clash names the action twice, and the mnemonic ampersand of
    // "&Other" is removed from the text.
    QCOMPARE(boxes.requests.at(0).text,
             QStringLiteral("The shortcut \"Ctrl+K\" clashes with this shortcut:\n"
                            "Shortcut \"Ctrl+K\" of the action \"Other\"\n"
                            "Do you want to remove it from the action \"Other\" and use \"Ctrl+K\" here?"));
    // Taking it leaves the other action's other shortcut where it was.
    widget.applyStealShortcut();
    QCOMPARE(other->shortcuts(), QList<QKeySequence>({ks("Ctrl+A")}));
    QCOMPARE(configured(QStringLiteral("Loser Test"), QStringLiteral("other")), QStringLiteral("Ctrl+A"));
}

// The column edited names the action the editor works for and holder the action that has Ctrl+W
// already; an empty name means none. The titles show which questions are then asked, in order.
void tst_OvKeySequenceWidget::standardShortcutOfTheEditedAction_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("titles");
    const QString standard = QStringLiteral("Conflict with Standard Application Shortcut");
    QTest::newRow("another action") << "tools_wipe" << QString() << QStringList{standard};
    QTest::newRow("no action known") << QString() << QString() << QStringList{standard};
    // Ctrl+W is the standard key for closing and file_close is the name of the standard action for
    // it, so giving that action its own key is no conflict.
    QTest::newRow("the standard action itself") << "file_close" << QString() << QStringList();
    // Taken from the application's own Close: one question is enough.
    QTest::newRow("taken from the standard action") << "tools_wipe" << "file_close"
                                                    << QStringList{QStringLiteral("Shortcut Conflict")};
    // The holder is not the standard action here, so agreeing to take the key from it does not
    // settle the standard clash, and a second question follows.
    QTest::newRow("taken from another action") << "tools_wipe" << "tools_other"
                                               << QStringList{QStringLiteral("Shortcut Conflict"), standard};
}

void tst_OvKeySequenceWidget::standardShortcutOfTheEditedAction()
{
    QFETCH(QString, edited);
    QFETCH(QString, holder);
    QFETCH(QStringList, titles);
    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("standardtest"));
    QAction *action = edited.isEmpty() ? nullptr : collection.addAction(edited);
    if (!holder.isEmpty())
        collection.addAction(holder)->setShortcut(ks("Ctrl+W"));

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.setCheckForConflictsAgainst(OvKeySequenceWidget::LocalShortcuts | OvKeySequenceWidget::StandardShortcuts);
    OrvanPrivate::setEditedAction(&widget, action);
    // The edited action can be null, as in the row where no action is known, and is read back the
    // same way.
    QCOMPARE(OrvanPrivate::editedAction(&widget), action);
    // Asks directly, without a recording. The BoxAnswerer's default answer agrees to each
    // question, so the sequence is available in every row and only the titles tell the rows apart.
    QVERIFY(widget.isKeySequenceAvailable(ks("Ctrl+W")));
    QCOMPARE(boxes.titles(), titles);
}

void tst_OvKeySequenceWidget::nonConfigurableAfterConfigurable()
{
    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("fixedtest"));
    // Added before the fixed action and also holding Ctrl+M, so that a clash that could be
    // resolved and one that cannot are present together.
    QAction *movable = collection.addAction(QStringLiteral("movable"));
    movable->setShortcut(ks("Ctrl+M"));
    QAction *fixed = collection.addAction(QStringLiteral("fixed"));
    // The text contains a mnemonic and angle brackets. The message is rich text, so the name must
    // come out as Fixed &lt;one&gt;, or the bracketed part would be read as a tag.
    fixed->setText(QStringLiteral("&Fixed <one>"));
    fixed->setShortcut(ks("Ctrl+M"));
    collection.setShortcutsConfigurable(fixed, false);

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy steal(&widget, &OvKeySequenceWidget::stealShortcut);
    record(&widget, ks("Ctrl+M"));

    // One box, the error: the user is not first asked to take the key from the movable action, as
    // that answer would be useless while the fixed one keeps it.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.at(0).type, OvMessageBox::Error);
    QCOMPARE(boxes.requests.at(0).title, QStringLiteral("Shortcut conflict"));
    QCOMPARE(boxes.requests.at(0).text,
             QStringLiteral("<qt>The 'Ctrl+M' key combination is already used by the <b>Fixed &lt;one&gt;</b> "
                            "action.<br>Please select a different one.</qt>"));
    // The movable action is not announced as robbed either, since the sequence was refused as a
    // whole.
    QCOMPARE(steal.count(), 0);
    QVERIFY(widget.keySequence().isEmpty());
}

void tst_OvKeySequenceWidget::applyStealShortcut()
{
    BoxAnswerer boxes;
    // "listed" is checked through the plain action list only; its collection is not a check collection.
    OvActionCollection owner(static_cast<QObject *>(nullptr), QStringLiteral("ownertest"));
    owner.setConfigGroup(QStringLiteral("Owner Test"));
    QAction *listed = owner.addAction(QStringLiteral("listed"));
    owner.setDefaultShortcut(listed, ks("Ctrl+P"));
    // This action belongs to no collection, so losing its shortcut changes the action itself but
    // has no group of its own to be stored in.
    QAction loose(nullptr);
    loose.setObjectName(QStringLiteral("loose"));
    loose.setShortcut(ks("Ctrl+P"));

    OvKeySequenceWidget widget;
    widget.setCheckActionList({listed, &loose});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy steal(&widget, &OvKeySequenceWidget::stealShortcut);
    record(&widget, ks("Ctrl+P"));
    // One signal for each clashing action; both come from the check list and both hold Ctrl+P.
    QCOMPARE(steal.count(), 2);

    widget.applyStealShortcut();
    QVERIFY(loose.shortcuts().isEmpty());
    QVERIFY(listed->shortcuts().isEmpty());
    // The robbed action's own collection stores the change, so its old shortcut does not come back.
    QCOMPARE(configured(QStringLiteral("Owner Test"), QStringLiteral("listed")), QStringLiteral("none"));
    // The loss is stored in the owner's own group alone, and no group named "Shortcuts" is created
    // beside it.
    QVERIFY(!OvSharedConfig::openConfig()->groupList().contains(QStringLiteral("Shortcuts")));
}

// The robbed action loses the clashing shortcut only: its alternate is still the user's.
void tst_OvKeySequenceWidget::stealKeepsTheOtherShortcut()
{
    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("keeptest"));
    QAction *robbed = collection.addAction(QStringLiteral("robbed"));
    robbed->setShortcuts({ks("Alt+L"), ks("Ctrl+P")});

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The clash is with the second entry of the action, so removing the first entry or the whole
    // list would show up below.
    record(&widget, ks("Ctrl+P"));
    widget.applyStealShortcut();
    QCOMPARE(robbed->shortcuts(), QList<QKeySequence>{ks("Alt+L")});
}

void tst_OvKeySequenceWidget::acceptedSequenceDropsSteals()
{
    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("droptest"));
    QAction *other = collection.addAction(QStringLiteral("other"));
    other->setShortcut(ks("Ctrl+D"));

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Agreeing to the question leaves a steal of Ctrl+D pending in the editor, which would be
    // carried out if applyStealShortcut() came next.
    record(&widget, ks("Ctrl+D"));
    QCOMPARE(widget.keySequence(), ks("Ctrl+D"));

    // The user changes their mind and clears the sequence: the other action keeps Ctrl+D.
    widget.clearKeySequence();
    widget.applyStealShortcut();
    QCOMPARE(other->shortcut(), ks("Ctrl+D"));
}

// Pins each user-visible text together with its translation context, because a translation is
// looked up by that pair. Changing a character in either one loses the translations already made
// for it.
void tst_OvKeySequenceWidget::catalogueKeyedOnTheTexts()
{
    const QString none;
    // Listed texts come back with "T:" in front, as the checks below show, so a missing prefix
    // reveals a text or context that differs from its entry here. It is set up before the widgets,
    // whose labels are already translated when first read.
    const TesselTest::FakeCatalogue catalogue(
        {{QStringLiteral("@title:window"), QStringLiteral("Shortcut conflict")},
         {none, QStringLiteral("<qt>The '%1' key combination is already used by the <b>%2</b> action.<br>"
                               "Please select a different one.</qt>")},
         {QStringLiteral("%1 is the number of conflicts"), QStringLiteral("Shortcut Conflict")},
         {QStringLiteral("%1 is the number of ambiguous shortcut clashes (hidden)"),
          QStringLiteral("The shortcut \"%2\" clashes with this shortcut:\n%3"
                         "Do you want to remove it from the action \"%4\" and use \"%2\" here?")},
         {none, QStringLiteral("Shortcut \"%1\" of the action \"%2\"\n")},
         {QStringLiteral("@action:button"), QStringLiteral("Reassign")},
         {QStringLiteral("@title:window"), QStringLiteral("Conflict with Standard Application Shortcut")},
         {none, QStringLiteral("The shortcut \"%1\" is also used for the standard action \"%2\" that some "
                               "applications use.\nDo you really want to use it here as well?")},
         {QStringLiteral("No shortcut defined"), QStringLiteral("None")},
         {none, QStringLiteral("Main:")},
         {none, QStringLiteral("Alternate:")}});

    // Cancel makes the two questions return false just as the error does, so the three calls below
    // are all refused and each leaves one request.
    BoxAnswerer boxes{OvMessageBox::Cancel};
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("cataloguetest"));
    QAction *fixed = collection.addAction(QStringLiteral("fixed"));
    fixed->setText(QStringLiteral("Fixed"));
    fixed->setShortcut(ks("Ctrl+M"));
    collection.setShortcutsConfigurable(fixed, false);
    QAction *movable = collection.addAction(QStringLiteral("movable"));
    movable->setText(QStringLiteral("Movable"));
    movable->setShortcut(ks("Ctrl+N"));

    OvKeySequenceWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.setCheckForConflictsAgainst(OvKeySequenceWidget::LocalShortcuts | OvKeySequenceWidget::StandardShortcuts);
    QCOMPARE(keyButtonOf(&widget)->text(), QStringLiteral(" T:None "));
    QVERIFY(!widget.isKeySequenceAvailable(ks("Ctrl+M")));
    QVERIFY(!widget.isKeySequenceAvailable(ks("Ctrl+N")));
    QVERIFY(!widget.isKeySequenceAvailable(ks("Ctrl+C")));
    QCOMPARE(boxes.requests.size(), 3);
    QCOMPARE(boxes.requests.at(0).title, QStringLiteral("T:Shortcut conflict"));
    QCOMPARE(boxes.requests.at(0).text,
             QStringLiteral("T:<qt>The 'Ctrl+M' key combination is already used by the <b>Fixed</b> action.<br>"
                            "Please select a different one.</qt>"));
    QCOMPARE(boxes.requests.at(1).title, QStringLiteral("T:Shortcut Conflict"));
    // The prefix appears twice because the line about the clashing shortcut is translated on its
    // own and then inserted into the translated question in place of %3.
    QCOMPARE(boxes.requests.at(1).text,
             QStringLiteral("T:The shortcut \"Ctrl+N\" clashes with this shortcut:\n"
                            "T:Shortcut \"Ctrl+N\" of the action \"Movable\"\n"
                            "Do you want to remove it from the action \"Movable\" and use \"Ctrl+N\" here?"));
    QCOMPARE(boxes.requests.at(1).buttons.first(), QStringLiteral("T:Reassign"));
    QCOMPARE(boxes.requests.at(2).title, QStringLiteral("T:Conflict with Standard Application Shortcut"));
    QVERIFY(boxes.requests.at(2).text.startsWith(QStringLiteral("T:The shortcut \"Ctrl+C\" is also used")));

    OvShortcutWidget pair;
    // The ampersand is put in front of the translated text, so the mnemonic is the first letter of
    // the translation and not a letter fixed in the source text.
    QCOMPARE(pair.findChild<QLabel *>(QStringLiteral("priLabel"))->text(), QStringLiteral("&T:Main:"));
    QCOMPARE(pair.findChild<QLabel *>(QStringLiteral("altLabel"))->text(), QStringLiteral("&T:Alternate:"));
}

void tst_OvKeySequenceWidget::shortcutWidget()
{
    OvShortcutWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("OvShortcutWidget"));
    auto *pri = widget.findChild<OvKeySequenceWidget *>(QStringLiteral("priEditor"));
    auto *alt = widget.findChild<OvKeySequenceWidget *>(QStringLiteral("altEditor"));
    QVERIFY(pri && alt);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("priLabel"))->buddy(), pri);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("altLabel"))->buddy(), alt);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("altLabel"))->text(), QStringLiteral("&Alternate:"));
    // There are two places even when both are empty: the primary comes first and the alternate
    // second.
    QCOMPARE(widget.shortcut(), QList<QKeySequence>({QKeySequence(), QKeySequence()}));

    widget.setModifierlessAllowed(true);
    // The setting is passed on to the editors. It is turned off again so that the recordings below
    // run under the default rule.
    QVERIFY(widget.isModifierlessAllowed());
    QVERIFY(alt->isModifierlessAllowed());
    widget.setModifierlessAllowed(false);

    widget.show();
    // Mnemonics and focusWidget() both need the active window, so being exposed is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    // The labels' mnemonics lead to the editors' key buttons.
    QTest::keyClick(&widget, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), alt->focusProxy());
    QTest::keyClick(&widget, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), pri->focusProxy());
    QSignalSpy changed(&widget, &OvShortcutWidget::shortcutChanged);
    // A fresh widget whose alternate editor is recorded reports the alternate in second place.
    record(alt, ks("Ctrl+Shift+A"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QList<QKeySequence>>(), QList<QKeySequence>({QKeySequence(), ks("Ctrl+Shift+A")}));
    QCOMPARE(widget.shortcut(), QList<QKeySequence>({QKeySequence(), ks("Ctrl+Shift+A")}));

    record(pri, ks("Ctrl+1"));
    QCOMPARE(changed.count(), 2);
    // Each report carries the whole pair, so recording the primary also repeats the alternate set
    // before.
    QCOMPARE(changed.at(1).at(0).value<QList<QKeySequence>>(), QList<QKeySequence>({ks("Ctrl+1"), ks("Ctrl+Shift+A")}));

    // Clearing empties both editors.
    widget.clearShortcut();
    QCOMPARE(widget.shortcut(), QList<QKeySequence>({QKeySequence(), QKeySequence()}));
    // Only the last report is looked at, so how many signals the clearing of two editors causes is
    // left open.
    QCOMPARE(changed.last().at(0).value<QList<QKeySequence>>(), QList<QKeySequence>({QKeySequence(), QKeySequence()}));
}

// The column shown is what shortcut() returns after the call and reported is the list carried by
// the signal. Setting start happens before the spy exists and is not part of signalCount.
void tst_OvKeySequenceWidget::shortcutWidgetSetShortcut_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("signalCount");

    QTest::newRow("two entries") << "" << "Ctrl+1; Ctrl+2" << "Ctrl+1; Ctrl+2" << "Ctrl+1; Ctrl+2" << 1;
    // A list with one entry replaces the primary and leaves the alternate alone: from Ctrl+1 and
    // Ctrl+2, setting Ctrl+3 gives Ctrl+3 and Ctrl+2.
    QTest::newRow("one entry changes primary only") << "Ctrl+1; Ctrl+2" << "Ctrl+3" << "Ctrl+3; Ctrl+2"
                                                    << "Ctrl+3; Ctrl+2" << 1;
    // An empty list leaves both editors as they are but is still reported once, whereas setting
    // the list already shown, in the last row, is not reported.
    QTest::newRow("empty list changes nothing") << "Ctrl+1; Ctrl+2" << "" << "Ctrl+1; Ctrl+2" << "Ctrl+1; Ctrl+2"
                                                << 1;
    QTest::newRow("third entry ignored") << "" << "Ctrl+1; Ctrl+2; Ctrl+3" << "Ctrl+1; Ctrl+2" << "Ctrl+1; Ctrl+2"
                                         << 1;
    QTest::newRow("same list") << "Ctrl+1; Ctrl+2" << "Ctrl+1; Ctrl+2" << "Ctrl+1; Ctrl+2" << "Ctrl+1; Ctrl+2"
                               << 0;
}

void tst_OvKeySequenceWidget::shortcutWidgetSetShortcut()
{
    QFETCH(QString, start);
    QFETCH(QString, set);
    QFETCH(QString, shown);
    QFETCH(QString, reported);
    QFETCH(int, signalCount);

    const auto list = listOf;
    BoxAnswerer boxes;
    OvShortcutWidget widget;
    if (!start.isEmpty())
        widget.setShortcut(list(start));
    QSignalSpy changed(&widget, &OvShortcutWidget::shortcutChanged);
    widget.setShortcut(list(set));
    QCOMPARE(widget.shortcut(), list(shown));
    QCOMPARE(changed.count(), signalCount);
    // Without a signal the spy is empty and at(0) would be out of range.
    if (signalCount)
        QCOMPARE(changed.at(0).at(0).value<QList<QKeySequence>>(), list(reported));
    QVERIFY(boxes.requests.isEmpty());
}

void tst_OvKeySequenceWidget::shortcutWidgetStealsBothEditors()
{
    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("pairtest"));
    QAction *a = collection.addAction(QStringLiteral("a"));
    a->setShortcut(ks("Ctrl+5"));
    QAction *b = collection.addAction(QStringLiteral("b"));
    b->setShortcut(ks("Ctrl+6"));

    OvShortcutWidget widget;
    widget.setCheckActionCollections({&collection});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The two editors collect their steals separately, so the single applyStealShortcut() call on
    // the pair below has to reach both of them.
    record(widget.findChild<OvKeySequenceWidget *>(QStringLiteral("priEditor")), ks("Ctrl+5"));
    record(widget.findChild<OvKeySequenceWidget *>(QStringLiteral("altEditor")), ks("Ctrl+6"));
    QCOMPARE(widget.shortcut(), QList<QKeySequence>({ks("Ctrl+5"), ks("Ctrl+6")}));
    widget.applyStealShortcut();
    QVERIFY(a->shortcuts().isEmpty());
    QVERIFY(b->shortcuts().isEmpty());
}

// A key recorded into one editor that the other editor shows moves: the action being edited is asked
// about as any other action, and it keeps the key in its new place when the steals are applied.
void tst_OvKeySequenceWidget::shortcutWidgetMovesKeyBetweenEditors_data()
{
    // The column result is the pair written by listToString(), which joins entries with a
    // semicolon and a space: "Ctrl+6; " is a primary with an empty alternate, "; Ctrl+5" an empty
    // primary with an alternate.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("result");
    QTest::newRow("alternate's key into the primary") << "priEditor" << "Ctrl+6; ";
    QTest::newRow("primary's key into the alternate") << "altEditor" << "; Ctrl+5";
}

void tst_OvKeySequenceWidget::shortcutWidgetMovesKeyBetweenEditors()
{
    QFETCH(QString, editor);
    QFETCH(QString, result);

    BoxAnswerer boxes;
    OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("movetest"));
    QAction *edited = collection.addAction(QStringLiteral("edited"));
    edited->setShortcuts({ks("Ctrl+5"), ks("Ctrl+6")});

    OvShortcutWidget widget;
    widget.setShortcut({ks("Ctrl+5"), ks("Ctrl+6")});
    widget.setCheckActionCollections({&collection});
    const QList<OvKeySequenceWidget *> editors = widget.findChildren<OvKeySequenceWidget *>();
    // Both editors have to know the action they work for, so that the steal applied at the end can
    // leave it out.
    for (OvKeySequenceWidget *e : editors)
        OrvanPrivate::setEditedAction(e, edited);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy changed(&widget, &OvShortcutWidget::shortcutChanged);
    // Picks the key the other editor shows: for the primary editor that is Ctrl+6, the alternate's
    // key, and for the alternate editor Ctrl+5.
    const QKeySequence moved = editor == QLatin1String("priEditor") ? ks("Ctrl+6") : ks("Ctrl+5");
    record(widget.findChild<OvKeySequenceWidget *>(editor), moved);

    QCOMPARE(QKeySequence::listToString(widget.shortcut(), QKeySequence::PortableText), result);
    // One report, with both editors as they ended up.
    QCOMPARE(changed.count(), 1);
    // The other editor is emptied before the report goes out. A receiver never sees the moved key
    // in both places.
    QCOMPARE(changed.at(0).at(0).value<QList<QKeySequence>>(), widget.shortcut());

    // The owner sets what the editors show; the steal leaves the edited action to it.
    edited->setShortcuts(widget.shortcut());
    // The recording has named the edited action as the one losing the key. Applying that literally
    // would remove the shortcut just set in its new place.
    widget.applyStealShortcut();
    // Compared by place, so that an empty primary still counts as the first entry and Ctrl+5 is
    // seen to remain the alternate.
    QCOMPARE(OrvanPrivate::QtCompat::shortcutsByPlace(edited), widget.shortcut());
}

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output is
// included after it; without that the meta object would be undefined when linking.
TESSEL_TEST_MAIN(tst_OvKeySequenceWidget)
#include "tst_ovkeysequencewidget.moc"
