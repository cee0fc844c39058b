#include "ovtoggletoolbaraction.h"

#include "ovauthorized.h"
#include "ovmainwindow.h"
#include "ovtoolbar.h"

#include <QByteArray>
#include <QEvent>
#include <QPointer>

class OvToggleToolBarActionPrivate
{
public:
    explicit OvToggleToolBarActionPrivate(OvToggleToolBarAction *q)
    {
        // Without permission to show or hide toolbars the action is not offered at all.
        const bool authorized = OvAuthorized::authorizeAction(QStringLiteral("options_show_toolbar"));
        q->setEnabled(authorized);
        q->setVisible(authorized);
    }

    QByteArray toolBarName;
    QPointer<OvToolBar> toolBar;
    // The same object, for comparing with the watched object: events still arrive while the toolbar
    // is being destroyed, when it may no longer be treated as an OvToolBar.
    const QObject *watchedToolBar = nullptr;
    // Raised while the action itself changes the toolbar or its own check mark, so that neither
    // change echoes back.
    bool beingToggled = false;
};

OvToggleToolBarAction::OvToggleToolBarAction(OvToolBar *toolBar, const QString &text, QObject *parent)
    : OvToggleAction(text, parent)
    , d_ptr(new OvToggleToolBarActionPrivate(this))
{
    Q_D(OvToggleToolBarAction);
    d->toolBar = toolBar;
    d->watchedToolBar = toolBar;
    if (!toolBar)
        return;
    toolBar->installEventFilter(this);

    d->beingToggled = true;
    setChecked(toolBar->isVisible());
    d->beingToggled = false;
}

OvToggleToolBarAction::OvToggleToolBarAction(const char *toolBarName, const QString &text, QObject *parent)
    : OvToggleAction(text, parent)
    , d_ptr(new OvToggleToolBarActionPrivate(this))
{
    Q_D(OvToggleToolBarAction);
    d->toolBarName = toolBarName;
}

OvToggleToolBarAction::~OvToggleToolBarAction() = default;

OvToolBar *OvToggleToolBarAction::toolBar()
{
    Q_D(OvToggleToolBarAction);
    return d->toolBar.data();
}

bool OvToggleToolBarAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(OvToggleToolBarAction);
    if (d->beingToggled)
        return false;

    d->beingToggled = true;
    if (watched == d->watchedToolBar && !d->toolBar.isNull()) {
        if (event->type() == QEvent::Show && !isChecked())
            setChecked(true);
        else if (event->type() == QEvent::Hide && isChecked())
            setChecked(false);
    }
    d->beingToggled = false;
    return false;
}

void OvToggleToolBarAction::slotToggled(bool checked)
{
    Q_D(OvToggleToolBarAction);
    if (!d->beingToggled && d->toolBar && checked != d->toolBar->isVisible()) {
        d->beingToggled = true;
        d->toolBar->setVisible(checked);
        d->beingToggled = false;

        if (OvMainWindow *window = d->toolBar->mainWindow())
            window->setSettingsDirty();
    }

    OvToggleAction::slotToggled(checked);
}
