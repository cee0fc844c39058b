// Internal header, not part of the public API.
#ifndef OVMAINWINDOW_P_H
#define OVMAINWINDOW_P_H

#include "ovconfiggroup.h"
#include "ovmainwindow.h"

#include <QByteArray>
#include <QEventLoopLocker>
#include <QHash>
#include <QPointer>
#include <QString>

class QMainWindow;
class QTimer;
class OvHelpMenu;

/**
 * The main window's private record. Derived windows extend it and pass their record to the
 * protected constructor of OvMainWindow.
 */
class OvMainWindowPrivate
{
public:
    OvMainWindowPrivate();
    virtual ~OvMainWindowPrivate();

    enum CallCompression { NoCompressCalls, CompressCalls };

    /// Set-up shared by every constructor.
    void init(OvMainWindow *q);
    /// Gives the window a name no other top-level widget has, and derives its bus name from it.
    void polish(OvMainWindow *q);
    /// Marks the settings changed and, with auto-save on, saves them now or after a short delay.
    void setSettingsDirty(CallCompression callCompression = NoCompressCalls);

    /// The state group when one is set, else the auto-save group.
    OvConfigGroup &stateOrAutoSaveGroup();
    /// The state group when one is set, else @p group.
    OvConfigGroup &stateOrGivenGroup(OvConfigGroup &group);
    /**
     * Makes the window fit the available area of its screen, frame included when it is known; a
     * window that was @p placed (or moved) is also moved into that area.
     */
    void fitIntoScreen(bool placed = false);
    /// Records @p layout as the latest one for each toolbar of @p window that it holds.
    void rememberLayout(const QMainWindow *window, const QByteArray &layout);
    /// The latest layout saved or applied while the window held the toolbar, else the first layout
    /// applied when that one holds it, else an empty array.
    QByteArray layoutHolding(const QString &toolBarName) const;
    /**
     * Gives @p window back a layout that QMainWindow::saveState() took from it moments ago, after its
     * GUI was built again. A toolbar the layout does not know goes where an earlier layout put it, or
     * on a row of its own, as when a saved layout is applied; moving one so marks the settings changed.
     * So does a layout that was @p unsaved: the window still differs from what its settings hold, and
     * the next build must not bring the saved layout back over it.
     */
    static void restoreCurrentLayout(OvMainWindow *window, const QByteArray &layout, bool unsaved);

    OvMainWindow *q_ptr = nullptr;

    bool autoSaveSettings = false;
    bool settingsDirty = false;
    bool autoSaveWindowSize = true;
    bool sizeApplied = false;
    bool closeAlreadyAccepted = false;
    // While the window saves itself into a session store or reads itself back from one: everything,
    // size, position and layout included, stays in the window's own session group.
    bool inSession = false;
    // When false, nothing marks the settings dirty (while the GUI is rebuilt or torn down).
    bool letDirtySettings = true;

    OvConfigGroup autoSaveGroup;
    OvConfigGroup stateConfigGroup;

    QTimer *settingsTimer = nullptr;
    QTimer *sizeTimer = nullptr;

    OvHelpMenu *helpMenu = nullptr;
    QPointer<QObject> dockResizeListener;

    QString dbusName;

    // Layouts that know toolbars which a client may take away and bring back, by toolbar name, and
    // the layout applied first (the one of the last session, which may hold toolbars of clients that
    // come later).
    QHash<QString, QByteArray> toolBarLayouts;
    QByteArray firstLayout;

    // Keeps the application running as long as the window exists.
    QEventLoopLocker locker;

private:
    Q_DECLARE_PUBLIC(OvMainWindow)
    Q_DISABLE_COPY(OvMainWindowPrivate)
};

#endif
