/*
 * Sends made-up key events to a line edit and checks what a KeySequenceRecorder on the same window
 * records, shows and reports. Tests that record start with startRecording(), and the recording
 * ends by itself after a full sequence, or through a stop, a cancel or a change of window. If more
 * chords are allowed, the end comes only after the finish delay, so those tests wait with
 * QTRY_VERIFY, while tests of a single chord look at once.
 */
#include "tesseltest.h"

#include "keysequencerecorder_p.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

using OrvanPrivate::KeySequenceRecorder;

// Table cells are stored by meta-type, so the type of the modifiers column has to be known there.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class tst_KeySequenceRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chords_data();
    void chords();
    void modifiersAloneAreShown();
    void onlyItsWindow();
    void cancelKeepsPrevious();
    void noWindowNoRecording();
};

namespace {

// A shown window with a line edit as the target of the keys and a recorder that watches it. Both
// are children of the widget and are deleted with it.
struct Window {
    Window()
    {
        edit = new QLineEdit(&widget);
        // Must come before the recorder is made, because windowHandle() is null until the widget
        // has a native window.
        widget.show();
        exposed = QTest::qWaitForWindowExposed(&widget);
        recorder = new KeySequenceRecorder(widget.windowHandle(), &widget);
        // Has to stay well below the 50 ms that modifiersAloneAreShown() waits to prove that a
        // held modifier stops the recording from ending.
        recorder->setFinishDelay(10);
    }
    QWidget widget;
    // Kept for the test to check, since a QVERIFY in the constructor would leave only the
    // constructor and not the test.
    bool exposed = false;
    QLineEdit *edit = nullptr;
    KeySequenceRecorder *recorder = nullptr;
};

// One key event, without the modifier presses and releases that QTest adds around a key.
void send(QWidget *widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    // sendEvent() delivers at once and does not take the event over, so it can live on the stack.
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// An empty expected text means that the chord is refused and the recording goes on.
void tst_KeySequenceRecorder::chords_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("modifierless");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ctrl letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << false
                                 << "Ctrl+A";
    // Shift is already used up in typing the exclamation mark, so it is dropped and the result is
    // Ctrl+! and not Ctrl+Shift+!.
    QTest::newRow("shift picks a symbol") << int(Qt::Key_Exclam)
                                          << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false
                                          << "Ctrl+!";
    // Qt reports Shift+Tab as a key of its own, Backtab. It is recorded as Tab, and here Shift
    // must stay.
    QTest::newRow("backtab is shift tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                          << false << "Shift+Tab";
    // Without a modifier, keys that type something, such as digits and space, need
    // modifierlessAllowed; F2 below passes without it.
    QTest::newRow("plain digit refused") << int(Qt::Key_1) << Qt::KeyboardModifiers() << false << "";
    QTest::newRow("plain digit allowed") << int(Qt::Key_1) << Qt::KeyboardModifiers() << true << "1";
    QTest::newRow("space refused") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << "";
    QTest::newRow("function key") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << false << "F2";
    QTest::newRow("alt delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::AltModifier) << false
                                << "Alt+Del";
}

void tst_KeySequenceRecorder::chords()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, modifierless);
    QFETCH(QString, expected);

    Window w;
    QVERIFY(w.exposed);
    w.recorder->setModifierlessAllowed(modifierless);
    // With one chord as the limit the recording ends on that chord, which is why the checks below
    // need not wait for the finish delay.
    w.recorder->setMultiKeyShortcutsAllowed(false);
    QSignalSpy got(w.recorder, &KeySequenceRecorder::gotKeySequence);
    w.recorder->startRecording();
    QVERIFY(w.recorder->isRecording());
    QTest::keyClick(w.edit, Qt::Key(key), modifiers);
    if (expected.isEmpty()) {
        QVERIFY(w.recorder->isRecording());
        // Stopping with nothing recorded counts as cancelled and does not send gotKeySequence.
        w.recorder->stopRecording();
        QVERIFY(w.recorder->wasCancelled());
        QCOMPARE(got.count(), 0);
    } else {
        QVERIFY(!w.recorder->isRecording());
        QCOMPARE(w.recorder->currentKeySequence().toString(QKeySequence::PortableText), expected);
        QCOMPARE(got.count(), 1);
    }
    // The keys went to the recorder, not to the line edit that had them.
    QVERIFY(w.edit->text().isEmpty());
}

void tst_KeySequenceRecorder::modifiersAloneAreShown()
{
    Window w;
    QSignalSpy changed(w.recorder, &KeySequenceRecorder::currentKeySequenceChanged);
    w.recorder->startRecording();
    // Starting reports one change by itself, before any key arrives.
    QCOMPARE(changed.count(), 1);
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // The event for a modifier key does not yet list that key among its modifiers, so the recorder
    // has to add the two: Alt pressed with Ctrl held shows as Ctrl+Alt+.
    send(w.edit, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    send(w.edit, QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    QCOMPARE(w.recorder->currentKeySequence().toString(), QStringLiteral("Ctrl+Alt+"));
    // While a modifier is held the recording waits for the next chord.
    send(w.edit, QEvent::KeyPress, Qt::Key_K, ctrlAlt);
    // K is let go but both modifiers are still down, so the finished chord is shown together with
    // the start of a next one.
    send(w.edit, QEvent::KeyRelease, Qt::Key_K, ctrlAlt);
    QCOMPARE(w.recorder->currentKeySequence().toString(), QStringLiteral("Ctrl+Alt+K, Ctrl+Alt+"));
    // Five times the finish delay set in Window: the recording would be over by now if held
    // modifiers did not keep it open.
    QTest::qWait(50);
    QVERIFY(w.recorder->isRecording());
    send(w.edit, QEvent::KeyPress, Qt::Key_J, ctrlAlt);
    send(w.edit, QEvent::KeyRelease, Qt::Key_J, ctrlAlt);
    send(w.edit, QEvent::KeyRelease, Qt::Key_Alt, ctrlAlt);
    // With the last modifier released nothing is held any more, and the finish delay can end the
    // recording.
    send(w.edit, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QTRY_VERIFY(!w.recorder->isRecording());
    QCOMPARE(w.recorder->currentKeySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+K, Ctrl+Alt+J")));
}

void tst_KeySequenceRecorder::onlyItsWindow()
{
    Window w;
    QLineEdit other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    w.recorder->startRecording();
    // The recorder must take keys of its own window only; these have to arrive in the other line
    // edit as normal typing.
    QTest::keyClicks(&other, QStringLiteral("ab"));
    QCOMPARE(other.text(), QStringLiteral("ab"));
    QVERIFY(w.recorder->currentKeySequence().isEmpty());
    w.recorder->cancelRecording();

    // A new window for the recorder ends a recording of the old one.
    w.recorder->startRecording();
    w.recorder->setWindow(other.windowHandle());
    QVERIFY(!w.recorder->isRecording());
    QCOMPARE(w.recorder->window(), other.windowHandle());
}

void tst_KeySequenceRecorder::cancelKeepsPrevious()
{
    Window w;
    w.recorder->startRecording();
    QTest::keyClick(w.edit, Qt::Key_B, Qt::ControlModifier);
    // Several chords are allowed by default, so the recorder first waits whether another one
    // follows Ctrl+B.
    QTRY_VERIFY(!w.recorder->isRecording());
    QCOMPARE(w.recorder->currentKeySequence(), QKeySequence(QStringLiteral("Ctrl+B")));

    QSignalSpy recording(w.recorder, &KeySequenceRecorder::recordingChanged);
    w.recorder->startRecording();
    // Escape as the first key cancels at once, and the sequence recorded before, Ctrl+B, comes
    // back.
    QTest::keyClick(w.edit, Qt::Key_Escape);
    QVERIFY(!w.recorder->isRecording());
    QVERIFY(w.recorder->wasCancelled());
    // One change for the start and one for the end.
    QCOMPARE(recording.count(), 2);
    QCOMPARE(w.recorder->currentKeySequence(), QKeySequence(QStringLiteral("Ctrl+B")));

    // Escape after a chord is a key like any other.
    w.recorder->startRecording();
    QTest::keyClick(w.edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(w.edit, Qt::Key_Escape);
    QTRY_VERIFY(!w.recorder->isRecording());
    QCOMPARE(w.recorder->currentKeySequence(), QKeySequence(QStringLiteral("Ctrl+X, Esc")));
}

// Without a window startRecording() does nothing. The test also fixes the defaults: keys without a
// modifier are refused and several chords are allowed.
void tst_KeySequenceRecorder::noWindowNoRecording()
{
    KeySequenceRecorder recorder(nullptr);
    QVERIFY(!recorder.modifierlessAllowed());
    QVERIFY(recorder.multiKeyShortcutsAllowed());
    recorder.startRecording();
    QVERIFY(!recorder.isRecording());
}

TESSEL_TEST_MAIN(tst_KeySequenceRecorder)
#include "tst_keysequencerecorder.moc"
