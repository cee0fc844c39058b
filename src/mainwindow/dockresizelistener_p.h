// Internal header, not part of the public API.
#ifndef DOCKRESIZELISTENER_P_H
#define DOCKRESIZELISTENER_P_H

#include <QObject>

class OvMainWindow;
class OvMainWindowPrivate;

namespace OrvanPrivate {

/**
 * Watches the docks, toolbars and menu bar of a main window: moving, resizing, showing or hiding one
 * of them marks the window's settings dirty (saved after a short delay). Events pass on unchanged.
 */
class DockResizeListener : public QObject
{
    Q_OBJECT

public:
    DockResizeListener(OvMainWindowPrivate *window, OvMainWindow *parent);
    ~DockResizeListener() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window's record; valid for the listener's whole life, as the window deletes the
    // listener before its record goes.
    OvMainWindowPrivate *const m_window;
};

} // namespace OrvanPrivate

#endif
