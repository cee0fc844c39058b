// Internal header, not part of the public API: the key recording behind the key sequence widget.
#ifndef KEYSEQUENCERECORDER_P_H
#define KEYSEQUENCERECORDER_P_H

#include "tessel_export.h"

#include <QKeySequence>
#include <QObject>

#include <memory>

class QWindow;

namespace OrvanPrivate
{

class KeySequenceRecorderPrivate;

/**
 * Records a key sequence from the key presses that reach a window.
 *
 * startRecording() makes the recorder watch the key events of its window (every widget in it) and
 * swallow them. Pressing modifiers alone shows them as the partial sequence; a key with its
 * modifiers adds one chord. The recording ends when the sequence holds four chords, when a
 * single-chord recording has its chord (multi-key sequences not allowed), or a moment after the
 * last chord when all keys are released. Escape alone, as the first chord, cancels: the sequence
 * recorded before the recording is kept. Key events of the window do not reach its widgets, and its
 * shortcuts do not fire, while a recording runs.
 *
 * Without modifierlessAllowed(), keys that type text (letters, digits, punctuation, Space) are
 * refused unless a modifier other than Shift is held; function and navigation keys are accepted
 * as they are.
 */
class TESSEL_TESTS_EXPORT KeySequenceRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged)
    Q_PROPERTY(QKeySequence currentKeySequence READ currentKeySequence NOTIFY currentKeySequenceChanged)
    Q_PROPERTY(bool modifierlessAllowed READ modifierlessAllowed WRITE setModifierlessAllowed)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed)

public:
    /// A recorder listening to @p window (may be null, see setWindow()).
    explicit KeySequenceRecorder(QWindow *window, QObject *parent = nullptr);
    ~KeySequenceRecorder() override;

    /// The window whose key presses are recorded; a recording running for another window stops.
    void setWindow(QWindow *window);
    /// The window recorded from.
    QWindow *window() const;

    /// The sequence recorded so far while recording; the final one after the recording ended.
    QKeySequence currentKeySequence() const;
    /// Whether a recording runs.
    bool isRecording() const;
    /**
     * Whether the last recording ended without a sequence (Escape, the window losing focus or
     * cancelRecording() before any chord); currentKeySequence() is then the one before it.
     */
    bool wasCancelled() const;

    /// Whether keys that type text may be recorded without a modifier.
    void setModifierlessAllowed(bool allowed);
    /// See setModifierlessAllowed(); false by default.
    bool modifierlessAllowed() const;
    /// Whether a recording may hold more than one chord.
    void setMultiKeyShortcutsAllowed(bool allowed);
    /// See setMultiKeyShortcutsAllowed(); true by default.
    bool multiKeyShortcutsAllowed() const;

    /// The time, in milliseconds, after the release of all keys before a recording ends (default 750).
    void setFinishDelay(int msecs);
    /// See setFinishDelay().
    int finishDelay() const;

public Q_SLOTS:
    /// Starts a new recording with an empty sequence; does nothing without a window.
    void startRecording();
    /// Ends a running recording and keeps what was recorded so far.
    void stopRecording();
    /// Ends a running recording and restores the sequence recorded before it.
    void cancelRecording();

Q_SIGNALS:
    /// The partial or final sequence changed; also emitted when a recording starts.
    void currentKeySequenceChanged();
    /// A recording started or ended.
    void recordingChanged();
    /// A recording ended with the sequence currentKeySequence().
    void gotKeySequence(const QKeySequence &keySequence);

protected:
    /// Watches the key and focus events of the window while recording.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KeySequenceRecorder)
    std::unique_ptr<KeySequenceRecorderPrivate> const d_ptr;
};

} // namespace OrvanPrivate

#endif
