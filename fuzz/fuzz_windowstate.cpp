// Session stores and window-state entries: the input is the text of a session store. The harness
// asks which windows it holds, restores the first into a main window with toolbars, a dock and both
// bars, and applies the same file's "MainWindow" group as a window's saved settings. What the
// restored window then saves into a session comes back unchanged in a further window: its toolbars
// and dock in the same areas, shown or hidden as before.
#include "fuzzcommon.h"

#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "ovconfiggui.h"
#include "ovmainwindow.h"
#include "ovtoolbar.h"

#include <QDockWidget>
#include <QStatusBar>

namespace
{

// The session the harness restores; the store of a second one takes the round trip.
const QLatin1String sessionId("fuzz");
const QLatin1String inputKey("input");
const QLatin1String roundTripKey("roundtrip");

class Window : public OvMainWindow
{
public:
    Window()
    {
        toolBar(QStringLiteral("mainToolBar"))->addAction(QStringLiteral("One"));
        toolBar(QStringLiteral("extraToolBar"))->addAction(QStringLiteral("Two"));
        dock = new QDockWidget(QStringLiteral("Dock"), this);
        dock->setObjectName(QStringLiteral("dock"));
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        menuBar()->addAction(QStringLiteral("File"));
        statusBar();
    }
    using OvMainWindow::savePropertiesInternal;

    // Where the bars are and whether they show.
    QStringList layout()
    {
        QStringList parts;
        const QList<OvToolBar *> bars = toolBars();
        for (OvToolBar *bar : bars)
            parts << QStringLiteral("%1 %2 %3").arg(bar->objectName()).arg(int(toolBarArea(bar))).arg(bar->isHidden());
        parts << QStringLiteral("dock %1 %2 %3").arg(int(dockWidgetArea(dock))).arg(dock->isHidden()).arg(dock->isFloating());
        parts << QStringLiteral("menubar %1 statusbar %2").arg(menuBar()->isHidden()).arg(statusBar()->isHidden());
        return parts;
    }

    QDockWidget *dock;
};

OvConfig *selectStore(const QString &key)
{
    OvConfigGui::setSessionConfig(sessionId, key);
    OvConfig *store = OvConfigGui::sessionConfig();
    store->reparseConfiguration();
    return store;
}

QString storePath(const QString &key)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + OvConfigGui::sessionConfigName(sessionId, key);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::writeFile(storePath(inputKey), QByteArray(reinterpret_cast<const char *>(data), int(size)));
    OvConfig *store = selectStore(inputKey);
    for (int n = 0; n <= 3; ++n) {
        OvMainWindow::canBeRestored(n);
        OvMainWindow::classNameOfToplevel(n);
    }

    // The window-state entries as an application's saved settings.
    {
        Window settings;
        settings.applyMainWindowSettings(OvConfigGroup(store, QStringLiteral("MainWindow")));
    }

    Window restored;
    if (!restored.restore(1, false)) {
        store->sync();
        return 0;
    }
    const QStringList layout = restored.layout();

    // The round trip: saved into another session's store and restored from it.
    OvConfig *roundTrip = selectStore(roundTripKey);
    const QStringList groups = roundTrip->groupList();
    for (const QString &group : groups)
        roundTrip->deleteGroup(group);
    restored.savePropertiesInternal(roundTrip, 1);
    Window again;
    Fuzz::check(again.restore(1, false), "the saved window can be restored");
    Fuzz::check(again.layout() == layout, "the saved layout comes back",
                layout.join(QLatin1Char('\n')) + QLatin1String("\n---\n") + again.layout().join(QLatin1Char('\n')));
    // Written now: the application object is never destroyed, so the store must hold nothing unwritten
    // when the program ends.
    roundTrip->sync();
    return 0;
}
