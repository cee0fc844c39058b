#include "keysequencerecorder.h"

#include <QPointer>
#include <QWindow>

class KeySequenceRecorderPrivate
{
public:
    QPointer<QWindow> window;
    QKeySequence currentKeySequence;
    bool isRecording = false;
    bool modifierlessAllowed = false;
    bool multiKeyShortcutsAllowed = true;
    int finishDelay = 750;
};

KeySequenceRecorder::KeySequenceRecorder(QWindow *window, QObject *parent)
    : QObject(parent)
    , d_ptr(new KeySequenceRecorderPrivate)
{
    d_ptr->window = window;
}

KeySequenceRecorder::~KeySequenceRecorder() = default;

void KeySequenceRecorder::setWindow(QWindow *window) { d_ptr->window = window; }
QWindow *KeySequenceRecorder::window() const { return d_ptr->window; }
QKeySequence KeySequenceRecorder::currentKeySequence() const { return d_ptr->currentKeySequence; }
bool KeySequenceRecorder::isRecording() const { return d_ptr->isRecording; }
void KeySequenceRecorder::setModifierlessAllowed(bool allowed) { d_ptr->modifierlessAllowed = allowed; }
bool KeySequenceRecorder::modifierlessAllowed() const { return d_ptr->modifierlessAllowed; }
void KeySequenceRecorder::setMultiKeyShortcutsAllowed(bool allowed) { d_ptr->multiKeyShortcutsAllowed = allowed; }
bool KeySequenceRecorder::multiKeyShortcutsAllowed() const { return d_ptr->multiKeyShortcutsAllowed; }
void KeySequenceRecorder::setFinishDelay(int msecs) { d_ptr->finishDelay = msecs; }
int KeySequenceRecorder::finishDelay() const { return d_ptr->finishDelay; }
void KeySequenceRecorder::startRecording() {}
void KeySequenceRecorder::stopRecording() {}
void KeySequenceRecorder::cancelRecording() {}
bool KeySequenceRecorder::eventFilter(QObject *watched, QEvent *event) { return QObject::eventFilter(watched, event); }
