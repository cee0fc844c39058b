/*
 * Lets the user choose between an action's default shortcut and one recorded in a key sequence
 * editor, and reports the choice through keySequenceChanged; applying it is left to the receiver.
 * Input arrives as a toggle of the default radio button, in defaultToggled(), or as a sequence
 * from the editor, in setCustom(). Both adjust the other controls in response, so they share
 * m_isUpdating, which keeps the signals this causes from being taken for new input.
 */
#include "shortcuteditwidget_p.h"

#include "ovkeysequencewidget.h"
#include "ovkeysequencewidget_p.h"
#include "ovlocalizedstring.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace OrvanPrivate {

ShortcutEditWidget::ShortcutEditWidget(QWidget *viewport, const QKeySequence &defaultSeq,
                                       const QKeySequence &activeSeq, bool allowLetterShortcuts)
    : TabConnectedWidget(viewport)
    , m_defaultKeySequence(defaultSeq)
    , m_noneText(ovTrc("tessel5", "No shortcut defined", "None").toString())
{
    setObjectName(QStringLiteral("shortcutEditWidget"));
    auto *layout = new QGridLayout(this);

    m_defaultRadio = new QRadioButton(ovTrc("tessel5", "@option:radio", "Default:").toString(), this);
    m_defaultRadio->setObjectName(QStringLiteral("defaultRadio"));
    m_defaultLabel = new QLabel(m_noneText, this);
    m_defaultLabel->setObjectName(QStringLiteral("defaultLabel"));
    if (!defaultSeq.isEmpty())
        m_defaultLabel->setText(defaultSeq.toString(QKeySequence::NativeText));

    m_customRadio = new QRadioButton(ovTrc("tessel5", "@option:radio", "Custom:").toString(), this);
    m_customRadio->setObjectName(QStringLiteral("customRadio"));
    m_customEditor = new OvKeySequenceWidget(this);
    m_customEditor->setObjectName(QStringLiteral("customEditor"));
    m_customEditor->setModifierlessAllowed(allowLetterShortcuts);
    // A standard shortcut (Ctrl+W for Close) is asked about when it is chosen, as a clash with another
    // action is, instead of showing up among the conflicts afterwards.
    m_customEditor->setCheckForConflictsAgainst(OvKeySequenceWidget::LocalShortcuts
                                                | OvKeySequenceWidget::StandardShortcuts
                                                | OvKeySequenceWidget::GlobalShortcuts);

    layout->addWidget(m_defaultRadio, 0, 0);
    layout->addWidget(m_defaultLabel, 0, 1);
    layout->addWidget(m_customRadio, 1, 0);
    layout->addWidget(m_customEditor, 1, 1);
    layout->setColumnStretch(2, 1);
    // Focus given to the editor goes to its key button, where a new shortcut is recorded.
    setFocusProxy(m_customEditor);

    // Runs before the connections below, so showing the initial sequence emits nothing.
    setKeySequence(activeSeq);

    // The two buttons share a parent and are thus exclusive, so this one signal covers a switch in
    // either direction.
    connect(m_defaultRadio, &QRadioButton::toggled, this, &ShortcutEditWidget::defaultToggled);
    connect(m_customEditor, &OvKeySequenceWidget::keySequenceChanged, this, &ShortcutEditWidget::setCustom);
    connect(m_customEditor, &OvKeySequenceWidget::stealShortcut, this, &ShortcutEditWidget::stealShortcut);
}

void ShortcutEditWidget::setCheckActionCollections(const QList<OvActionCollection *> &checkActionCollections)
{
    m_customEditor->setCheckActionCollections(checkActionCollections);
}

void ShortcutEditWidget::setEditedAction(QAction *action)
{
    // The qualifier is needed: the bare name would find this method instead of the free function.
    OrvanPrivate::setEditedAction(m_customEditor, action);
}

// Compares displayed texts, so the default label must keep this same format. With the default
// Ctrl+S, Ctrl+S selects Default and an empty sequence selects Custom; with no default, an empty
// sequence matches "None" and selects Default.
void ShortcutEditWidget::setKeySequence(const QKeySequence &activeSeq)
{
    const QString text = activeSeq.isEmpty() ? m_noneText : activeSeq.toString(QKeySequence::NativeText);
    if (text == m_defaultLabel->text()) {
        m_defaultRadio->setChecked(true);
        m_customEditor->clearKeySequence();
    } else {
        m_customRadio->setChecked(true);
        if (m_customEditor->keySequence() != activeSeq)
            m_customEditor->setKeySequence(activeSeq);
    }
}

void ShortcutEditWidget::defaultToggled(bool checked)
{
    if (m_isUpdating)
        return;
    // Without the flag, an empty sequence reported while the editor is cleared would reach
    // setCustom(), which would select Custom again if the default is not empty.
    m_isUpdating = true;
    if (checked) {
        // The default may be taken by another action meanwhile; the usual conflict check decides.
        if (m_customEditor->isKeySequenceAvailable(m_defaultKeySequence)) {
            m_customEditor->clearKeySequence();
            Q_EMIT keySequenceChanged(m_defaultKeySequence);
        } else {
            // Default was refused: the selection goes back, the editor keeps its sequence and
            // nothing is emitted.
            m_customRadio->setChecked(true);
        }
    } else {
        // Switching to Custom by hand reports an empty sequence until the user records one.
        Q_EMIT keySequenceChanged(QKeySequence());
    }
    m_isUpdating = false;
}

void ShortcutEditWidget::setCustom(const QKeySequence &seq)
{
    if (m_isUpdating)
        return;
    // The reference may lead into the editor, which setKeySequence() can clear before the sequence
    // is emitted.
    const QKeySequence copy = seq;
    m_isUpdating = true;
    // Recording the default sequence itself selects Default and empties the editor; the sequence
    // is still emitted.
    setKeySequence(copy);
    Q_EMIT keySequenceChanged(copy);
    m_isUpdating = false;
}

} // namespace OrvanPrivate
