/*
 * Turns the key events of one window into a QKeySequence through an event filter on the
 * application. startRecording() installs the filter, and eventFilter() passes presses and releases
 * to keyPressed() and keyReleased(), which collect chords and held modifiers while updatePartial()
 * publishes the state so far. The timer, the chord limit, Escape, a stop, a cancel and a change of
 * window all end a recording through finish(), which removes the filter, settles the result and
 * emits the closing signals.
 */
#include "keysequencerecorder_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// QKeySequence takes four keys at most, and the key arrays below are written out for that size.
constexpr int maxChords = 4;
// Other flags are masked out, so a digit on the keypad records like the same digit on the main
// row.
constexpr Qt::KeyboardModifiers recordedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The modifier a modifier key stands for, or no modifier for any other key.
Qt::KeyboardModifiers modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

bool isModifierKey(int key)
{
    // AltGr, Hyper and the lock keys map to no recorded modifier, but must be known here so that
    // they do not become chords.
    return modifierOfKey(key) != Qt::NoModifier || key == Qt::Key_AltGr || key == Qt::Key_Hyper_L
        || key == Qt::Key_Hyper_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// Keys that type text: letters, digits, punctuation and Space.
bool typesText(int key)
{
    // Qt numbers keys without a character, such as Escape, Tab, Return, arrows and function keys,
    // from 0x1000000 up.
    return key >= Qt::Key_Space && key < 0x1000000;
}

} // namespace

namespace OrvanPrivate
{

class KeySequenceRecorderPrivate
{
public:
    explicit KeySequenceRecorderPrivate(KeySequenceRecorder *q)
        : q_ptr(q)
    {
    }

    bool isOurs(QObject *watched) const;
    void keyPressed(QKeyEvent *event);
    void keyReleased(QKeyEvent *event);
    void updatePartial();
    void finish(bool cancelled);

    KeySequenceRecorder *const q_ptr;
    QPointer<QWindow> window;
    QKeySequence currentKeySequence;
    // What finish() returns to when a recording is cancelled.
    QKeySequence previousKeySequence;
    // Each entry is a key code combined with its modifier bits.
    QVector<int> chords;
    // Modifier keys seen pressed and not yet released; a recording waits for their release.
    QSet<int> heldModifierKeys;
    // Shown by updatePartial() as the open chord; not part of the final result.
    Qt::KeyboardModifiers heldModifiers;
    QTimer finishTimer;
    bool isRecording = false;
    bool cancelled = false;
    bool modifierlessAllowed = false;
    bool multiKeyShortcutsAllowed = true;

    Q_DECLARE_PUBLIC(KeySequenceRecorder)
};

bool KeySequenceRecorderPrivate::isOurs(QObject *watched) const
{
    if (!window)
        return false;
    if (watched == window)
        return true;
    // The check makes the cast below valid. A popup or dialog with a native window of its own does
    // not match, even if its parent is in the recorded window.
    if (!watched->isWidgetType())
        return false;
    const QWidget *top = static_cast<QWidget *>(watched)->window();
    return top && top->windowHandle() == window;
}

void KeySequenceRecorderPrivate::updatePartial()
{
    // Slots left at 0 are unused. With Ctrl+K recorded and Ctrl still down, the array is {Ctrl+K,
    // Ctrl, 0, 0}.
    int keys[maxChords] = {0, 0, 0, 0};
    int n = 0;
    for (int chord : qAsConst(chords))
        keys[n++] = chord;
    // Modifiers held for the next chord are shown as an open chord ("Ctrl+").
    if (n < maxChords && heldModifiers != Qt::NoModifier)
        keys[n++] = int(heldModifiers);
    const QKeySequence partial(keys[0], keys[1], keys[2], keys[3]);
    if (partial != currentKeySequence) {
        currentKeySequence = partial;
        Q_EMIT q_ptr->currentKeySequenceChanged();
    }
}

// The order of the checks matters: Shift is dropped from symbols before the test for a modifier,
// so "!" typed with Shift alone is refused like a plain "1", while Ctrl with it is recorded as
// Ctrl+!. Only the first chord needs a modifier, so Ctrl+K followed by a plain C is accepted.
void KeySequenceRecorderPrivate::keyPressed(QKeyEvent *event)
{
    int key = event->key();
    if (key == 0 || key == Qt::Key_unknown)
        return;
    Qt::KeyboardModifiers modifiers = event->modifiers() & recordedModifiers;

    if (isModifierKey(key)) {
        // The user is composing a chord: wait for its key.
        finishTimer.stop();
        heldModifierKeys.insert(key);
        // The key's own modifier is added whether or not the event already reports it.
        heldModifiers = modifiers | modifierOfKey(key);
        updatePartial();
        return;
    }

    // After a first chord, or with a modifier held, Escape is recorded like any other key.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && chords.isEmpty()) {
        finish(true);
        return;
    }

    // Qt reports Shift+Tab as Backtab; it is stored as Tab with Shift.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    // Shift that only picks a symbol ("!" on Shift+1) is part of the symbol, not of the chord.
    if ((modifiers & Qt::ShiftModifier) && typesText(key) && key != Qt::Key_Space && !QChar(key).isLetter())
        modifiers &= ~Qt::ShiftModifier;

    // A first chord that would type text needs a modifier other than Shift.
    if (!modifierlessAllowed && chords.isEmpty() && typesText(key)
        && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier)
        return;

    // Letters are recorded upper case, as key codes are.
    if (key < 0x1000000 && QChar(key).isLower())
        key = QChar(key).toUpper().unicode();

    // Ctrl+K becomes 0x4B | 0x04000000 = 0x0400004B, the form the QKeySequence constructor takes.
    chords.append(key | int(modifiers));
    heldModifiers = modifiers;
    updatePartial();

    if (chords.size() >= maxChords || !multiKeyShortcutsAllowed) {
        finish(false);
        return;
    }
    // If a modifier key is still down at the timeout, nothing ends; its release starts the timer
    // again.
    finishTimer.start();
}

void KeySequenceRecorderPrivate::keyReleased(QKeyEvent *event)
{
    const int key = event->key();
    if (isModifierKey(key)) {
        heldModifierKeys.remove(key);
        heldModifiers = (event->modifiers() & recordedModifiers) & ~modifierOfKey(key);
        // Once the last tracked modifier key is up, the open chord goes away even if the event
        // still reports a modifier, such as one held since before the recording began.
        if (heldModifierKeys.isEmpty())
            heldModifiers = Qt::NoModifier;
        updatePartial();
    }
    // Restarting on each release makes the delay count from the last one. Before the first chord
    // there is nothing to finish, so the timer stays off.
    if (!chords.isEmpty())
        finishTimer.start();
}

void KeySequenceRecorderPrivate::finish(bool cancelled)
{
    Q_Q(KeySequenceRecorder);
    if (!isRecording)
        return;
    // Cleared first, so that a further call, for example from a slot, returns at the check above.
    isRecording = false;
    finishTimer.stop();
    QCoreApplication::instance()->removeEventFilter(q);

    // A recording without chords counts as cancelled whatever the caller asked for, so an empty
    // sequence is not reported as a result.
    if (chords.isEmpty())
        cancelled = true;
    this->cancelled = cancelled;
    QKeySequence result = previousKeySequence;
    if (!cancelled) {
        int keys[maxChords] = {0, 0, 0, 0};
        for (int i = 0; i < chords.size() && i < maxChords; ++i)
            keys[i] = chords.at(i);
        result = QKeySequence(keys[0], keys[1], keys[2], keys[3]);
    }
    // startRecording() does not clear the chords when it starts from idle; it relies on this.
    chords.clear();
    heldModifierKeys.clear();
    heldModifiers = Qt::NoModifier;

    // The partial may still show an open chord: "Ctrl+K, Ctrl+" changes to "Ctrl+K" here.
    if (result != currentKeySequence) {
        currentKeySequence = result;
        Q_EMIT q->currentKeySequenceChanged();
    }
    // The state is settled by now, so a slot may start the next recording; gotKeySequence() still
    // carries this result from the local variable.
    Q_EMIT q->recordingChanged();
    if (!cancelled)
        Q_EMIT q->gotKeySequence(result);
}

KeySequenceRecorder::KeySequenceRecorder(QWindow *window, QObject *parent)
    : QObject(parent)
    , d_ptr(new KeySequenceRecorderPrivate(this))
{
    Q_D(KeySequenceRecorder);
    d->window = window;
    d->finishTimer.setSingleShot(true);
    d->finishTimer.setInterval(750);
    connect(&d->finishTimer, &QTimer::timeout, this, [d]() {
        // A modifier still held means the user is about to press the next chord.
        if (!d->heldModifierKeys.isEmpty())
            return;
        d->finish(false);
    });
}

KeySequenceRecorder::~KeySequenceRecorder()
{
    // Only the filter is removed; no signal announces the end of the recording.
    if (d_ptr->isRecording)
        QCoreApplication::instance()->removeEventFilter(this);
}

void KeySequenceRecorder::setWindow(QWindow *window)
{
    Q_D(KeySequenceRecorder);
    if (d->window == window)
        return;
    // This cancels rather than stops: chords already entered are dropped and the earlier sequence
    // returns.
    if (d->isRecording)
        d->finish(true);
    d->window = window;
}

QWindow *KeySequenceRecorder::window() const
{
    return d_ptr->window;
}

QKeySequence KeySequenceRecorder::currentKeySequence() const
{
    return d_ptr->currentKeySequence;
}

bool KeySequenceRecorder::isRecording() const
{
    return d_ptr->isRecording;
}

void KeySequenceRecorder::setModifierlessAllowed(bool allowed)
{
    d_ptr->modifierlessAllowed = allowed;
}

bool KeySequenceRecorder::modifierlessAllowed() const
{
    return d_ptr->modifierlessAllowed;
}

void KeySequenceRecorder::setMultiKeyShortcutsAllowed(bool allowed)
{
    d_ptr->multiKeyShortcutsAllowed = allowed;
}

bool KeySequenceRecorder::multiKeyShortcutsAllowed() const
{
    return d_ptr->multiKeyShortcutsAllowed;
}

void KeySequenceRecorder::setFinishDelay(int msecs)
{
    // A negative delay becomes 0, which lets the timer fire as soon as the event loop runs again.
    d_ptr->finishTimer.setInterval(qMax(0, msecs));
}

int KeySequenceRecorder::finishDelay() const
{
    return d_ptr->finishTimer.interval();
}

void KeySequenceRecorder::startRecording()
{
    Q_D(KeySequenceRecorder);
    if (!d->window)
        return;
    if (d->isRecording) {
        // A new start begins the recording afresh.
        d->chords.clear();
        d->finishTimer.stop();
    } else {
        // Saved only when starting from idle. On a restart the current sequence is a partial one,
        // and a cancel must still return to the one before the first start.
        d->previousKeySequence = d->currentKeySequence;
        d->isRecording = true;
        d->cancelled = false;
        // Key events of every widget of the window pass the application first.
        QCoreApplication::instance()->installEventFilter(this);
    }
    d->heldModifierKeys.clear();
    d->heldModifiers = Qt::NoModifier;
    d->currentKeySequence = QKeySequence();
    // Emitted even if the sequence was empty before.
    Q_EMIT currentKeySequenceChanged();
    Q_EMIT recordingChanged();
}

void KeySequenceRecorder::stopRecording()
{
    Q_D(KeySequenceRecorder);
    // Modifiers held alone are not a chord, so stopping then restores the earlier sequence.
    d->finish(d->chords.isEmpty());
}

void KeySequenceRecorder::cancelRecording()
{
    d_ptr->finish(true);
}

bool KeySequenceRecorder::wasCancelled() const
{
    return d_ptr->cancelled;
}

// Returning true swallows an event. Keys for other windows pass through unchanged, as does
// everything while no recording runs.
bool KeySequenceRecorder::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(KeySequenceRecorder);
    if (!d->isRecording)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (!d->isOurs(watched))
            return false;
        // Accepting the override keeps the window's shortcuts from firing while recording.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (!d->isOurs(watched))
            return false;
        d->keyPressed(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::KeyRelease:
        if (!d->isOurs(watched))
            return false;
        d->keyReleased(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::WindowDeactivate:
        // Keys go elsewhere now: keep what was recorded, or the earlier sequence when nothing was.
        if (d->isOurs(watched))
            stopRecording();
        // Passed on, since the window and its widgets have to handle the deactivation themselves.
        return false;
    default:
        return false;
    }
}

} // namespace OrvanPrivate
