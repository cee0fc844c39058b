/*
 * Turns move, resize, show and hide events of the watched widgets into compressed settings-dirty
 * calls. With auto-saving on, a burst of events, as during a drag, keeps restarting one timer
 * instead of saving each time.
 */
#include "dockresizelistener_p.h"

#include "ovmainwindow.h"
#include "ovmainwindow_p.h"

#include <QEvent>

namespace OrvanPrivate {

DockResizeListener::DockResizeListener(OvMainWindowPrivate *window, OvMainWindow *parent)
    : QObject(parent)
    , m_window(window)
{
}

DockResizeListener::~DockResizeListener() = default;

bool DockResizeListener::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        m_window->setSettingsDirty(OvMainWindowPrivate::CompressCalls);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace OrvanPrivate
