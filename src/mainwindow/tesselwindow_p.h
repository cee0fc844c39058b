// Internal header, not part of the public API.
#ifndef TESSELWINDOW_P_H
#define TESSELWINDOW_P_H

#include "ovmainwindow_p.h"
#include "tesselwindow.h"

#include <QPointer>
#include <QSize>

class QAction;
class OvEditToolBar;
class TesselFactory;

namespace OrvanPrivate {
class ToolBarHandler;
}

/**
 * The managed window's private record: the main window's record with what the managed window adds.
 */
class TesselWindowPrivate : public OvMainWindowPrivate
{
public:
    TesselWindowPrivate();
    ~TesselWindowPrivate() override;

    /// Gathers the actions of every client and runs the command bar over them.
    void runCommandBar();

    bool commandBarEnabled = true;
    bool helpMenuEnabled = true;
    int factoryChangeDepth = 0; // nesting of the factory's makingChanges pairs
    // The size given to setupGUI(); invalid when none was given.
    QSize defaultSize{-1, -1};
    // Null while the toolbar-visibility menu is off.
    OrvanPrivate::ToolBarHandler *toolBarHandler = nullptr;
    // The collection owns the action; guarded because an application may clear its collection.
    QPointer<QAction> showStatusBarAction;
    QPointer<OvEditToolBar> toolBarEditor;
    // Made on first use of guiFactory(); a child of the window, deleted with it.
    TesselFactory *factory = nullptr;

private:
    Q_DECLARE_PUBLIC(TesselWindow)
    Q_DISABLE_COPY(TesselWindowPrivate)
};

#endif
