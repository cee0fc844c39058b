/*
 * Swaps the look of a checkable action whenever its checked state flips. Each constructor makes
 * the action checkable and routes toggled() into slotToggled(), which saves the action's own look
 * before putting the checked one on, and puts the saved one back on unchecking. The flag
 * showingChecked tells which look is on display, and both slotToggled() and setCheckedState() test
 * it before they save or restore anything.
 */
#include "ovtoggleaction.h"

class OvToggleActionPrivate
{
public:
    // The look shown while checked; an empty text means there is none.
    QString checkedText;
    QIcon checkedIcon;
    QString checkedToolTip;
    // The action's own look, saved while the checked look is shown.
    QString uncheckedText;
    QIcon uncheckedIcon;
    QString uncheckedToolTip;
    // True exactly while the unchecked fields hold a saved look that still has to be put back.
    bool showingChecked = false;
};

static void setUpToggleAction(OvToggleAction *action)
{
    action->setCheckable(true);
}

OvToggleAction::OvToggleAction(QObject *parent)
    : QAction(parent)
    , d_ptr(new OvToggleActionPrivate)
{
    setUpToggleAction(this);
    connect(this, &QAction::toggled, this, &OvToggleAction::slotToggled);
}

OvToggleAction::OvToggleAction(const QString &text, QObject *parent)
    : QAction(text, parent)
    , d_ptr(new OvToggleActionPrivate)
{
    setUpToggleAction(this);
    connect(this, &QAction::toggled, this, &OvToggleAction::slotToggled);
}

OvToggleAction::OvToggleAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , d_ptr(new OvToggleActionPrivate)
{
    setUpToggleAction(this);
    connect(this, &QAction::toggled, this, &OvToggleAction::slotToggled);
}

OvToggleAction::~OvToggleAction() = default;

void OvToggleAction::setCheckedState(const QString &text, const QIcon &icon, const QString &toolTip)
{
    Q_D(OvToggleAction);
    // Go back to the own look first, so that the saved look is never a checked one.
    if (d->showingChecked) {
        setText(d->uncheckedText);
        setIcon(d->uncheckedIcon);
        setToolTip(d->uncheckedToolTip);
        d->showingChecked = false;
    }
    d->checkedText = text;
    d->checkedIcon = icon;
    d->checkedToolTip = toolTip;
    // An action that is already checked emits no toggled() here, so the new look is put on by a
    // direct call. The call is virtual, so a subclass override runs too.
    if (isChecked())
        slotToggled(true);
}

void OvToggleAction::slotToggled(bool checked)
{
    Q_D(OvToggleAction);
    // Nothing needs restoring here: setCheckedState() puts the own look back before it stores an
    // empty text.
    if (d->checkedText.isEmpty())
        return;
    // Without the flag, a second call with true would save the checked look as the action's own.
    if (checked && !d->showingChecked) {
        d->uncheckedText = text();
        d->uncheckedIcon = icon();
        d->uncheckedToolTip = toolTip();
        d->showingChecked = true;
        setText(d->checkedText);
        // A null icon or an empty tool tip leaves the action's own one in place beside the checked
        // text.
        if (!d->checkedIcon.isNull())
            setIcon(d->checkedIcon);
        if (!d->checkedToolTip.isEmpty())
            setToolTip(d->checkedToolTip);
    } else if (!checked && d->showingChecked) {
        d->showingChecked = false;
        setText(d->uncheckedText);
        setIcon(d->uncheckedIcon);
        setToolTip(d->uncheckedToolTip);
    }
}
