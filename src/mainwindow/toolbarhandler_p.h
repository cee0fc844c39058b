// Internal header, not part of the public API.
#ifndef TOOLBARHANDLER_P_H
#define TOOLBARHANDLER_P_H

#include "tessel_export.h"

#include "tesselclient.h"

#include <QObject>

#include <memory>

class QAction;
class TesselWindow;

namespace OrvanPrivate {

class ToolBarHandlerPrivate;

/**
 * The toolbar-visibility menu of a managed main window.
 *
 * A small GUI client of its own and a child client of the window: it offers one checkable entry per
 * toolbar of the window, in an action list that the standards file merges into the "settings" menu
 * (one entry labelled "Show Toolbar" for a single toolbar, a "Toolbars Shown" submenu for several).
 * The entries are made again whenever the set of the window's toolbars has changed: checked when a
 * client is added to the window's factory and before the menu holding them opens.
 */
class TESSEL_TESTS_EXPORT ToolBarHandler : public QObject, public TesselClient
{
    Q_OBJECT

public:
    /// A handler for @p mainWindow, which is also its QObject parent.
    explicit ToolBarHandler(TesselWindow *mainWindow);
    /// A handler for @p mainWindow with another QObject parent.
    ToolBarHandler(TesselWindow *mainWindow, QObject *parent);
    ~ToolBarHandler() override;

    /// The submenu entry or the single toggle entry; null when there is no toolbar.
    QAction *toolBarMenuAction();

public Q_SLOTS:
    /// Makes the entries again when the window's toolbars have changed since they were last made.
    void setupActions();

private Q_SLOTS:
    void clientAdded(TesselClient *client);

private:
    Q_DECLARE_PRIVATE(ToolBarHandler)
    std::unique_ptr<ToolBarHandlerPrivate> const d_ptr;
};

} // namespace OrvanPrivate

#endif
