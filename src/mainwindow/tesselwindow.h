#ifndef TESSELWINDOW_H
#define TESSELWINDOW_H

#include "tessel_export.h"

#include "ovmainwindow.h"
#include "tesselbuilder.h"
#include "tesselclient.h"

#include <QFlags>
#include <QSize>
#include <QString>

class QAction;
class QEvent;
class OvConfigGroup;
class TesselFactory;
class TesselWindowPrivate;

/**
 * The main window an application normally uses.
 *
 * It is at once the main window (OvMainWindow), the container builder of its own GUI (TesselBuilder)
 * and the GUI client that owns the application's action collection and UI description file
 * (TesselClient). One call to setupGUI() gives the application the standard actions that configure
 * shortcuts and toolbars, the action that shows or hides the status bar, the toolbar-visibility menu,
 * menus and toolbars built from the UI description file merged into the standards file, a default
 * size and automatically saved window settings.
 *
 * The window also offers the command bar, a searchable pop-up that finds and runs any action of any
 * client ("open_ovcommand_bar", Ctrl+Alt+I), and warns the developer about enabled actions that share
 * a shortcut.
 *
 * @snippet engine.cpp TesselWindow
 */
class TESSEL_EXPORT TesselWindow : public OvMainWindow, public TesselBuilder, virtual public TesselClient
{
    Q_OBJECT
    Q_PROPERTY(bool standardToolBarMenuEnabled READ isStandardToolBarMenuEnabled WRITE setStandardToolBarMenuEnabled)

public:
    /// What setupGUI() sets up.
    enum StandardWindowOption {
        /// The toolbar-visibility menu and the configure-toolbars action.
        ToolBar = 1,
        /// The configure-shortcuts action.
        Keys = 2,
        /// A status bar and the show-status-bar action.
        StatusBar = 4,
        /// Automatic saving and restoring of the window settings.
        Save = 8,
        /// createGUI() from the UI description file.
        Create = 16,
        /// All of the above.
        Default = ToolBar | Keys | StatusBar | Save | Create,
    };
    Q_DECLARE_FLAGS(StandardWindowOptions, StandardWindowOption)
    Q_FLAG(StandardWindowOptions)

    /// Creates the window and its "open_ovcommand_bar" action.
    explicit TesselWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    /// Deletes the factory, if one was made.
    ~TesselWindow() override;

    /**
     * The window's factory, made on first call with this window as builder and parent. While it
     * rebuilds menus and toolbars, the window records no settings changes.
     */
    virtual TesselFactory *guiFactory();

    /// setupGUI() without a default size.
    void setupGUI(StandardWindowOptions options = Default, const QString &xmlfile = QString());
    /**
     * Sets up what @p options ask for, builds the GUI from @p xmlfile (the component name followed by
     * "ui.rc" when it is a null string) with Create, and gives the window @p defaultSize when it is
     * valid, else its natural size while it is still hidden. With Save the settings of the group
     * "MainWindow" (or the auto-save group already set) are applied and then saved automatically.
     */
    void setupGUI(const QSize &defaultSize, StandardWindowOptions options = Default,
                  const QString &xmlfile = QString());

    /**
     * Rebuilds the window's own GUI from nothing: merges @p xmlfile (the component name followed by
     * "ui.rc" when it is a null string) into the standards file and adds the window's client to the
     * factory again. Other clients are added again by their owners.
     */
    void createGUI(const QString &xmlfile = QString());

    /**
     * Creates the "options_show_statusbar" action that shows and hides the status bar (making a
     * status bar when there is none); a later call only refreshes the action's texts.
     */
    void createStandardStatusBarAction();

    /// Switches the toolbar-visibility menu on or off.
    void setStandardToolBarMenuEnabled(bool enable);
    /// True when the toolbar-visibility menu is on.
    bool isStandardToolBarMenuEnabled() const;

    /// Whether createGUI() sets up the standard help menu (true by default).
    void setHelpMenuEnabled(bool enabled);
    /// True when createGUI() sets up the standard help menu.
    bool isHelpMenuEnabled() const;

    /// Switches the command bar on or off; off also takes Ctrl+Alt+I from its action.
    void setCommandBarEnabled(bool enable);
    /// True when the command bar is on (the default).
    bool isCommandBarEnabled() const;

    /// The entry of the toolbar-visibility menu; null when that menu is off or there is no toolbar.
    QAction *toolBarMenuAction();
    /// Makes the toolbar-visibility menu catch up with toolbars added or removed since it was built.
    void setupToolbarMenuActions();

    /**
     * Tells the developer, in a message box, about two enabled actions of the window's collection that
     * share a shortcut. The alternate "edit_cut" shortcut that "deletefile" also uses is taken from
     * "edit_cut" without a message.
     */
    void checkAmbiguousShortcuts();

    /// Applies the auto-save group's settings when auto-saving is on. @p force is not used.
    void finalizeGUI(bool force);

    /// Called by the factory after each client's GUI has been built.
    void finalizeGUI(TesselClient *client) override;

    /// The main window's settings, then the show-status-bar action's check state from the status bar.
    void applyMainWindowSettings(const OvConfigGroup &config) override;

public Q_SLOTS:
    /// Saves the window settings and opens the toolbar editor.
    virtual void configureToolbars();
    /// Applies the named action state of the window's client.
    virtual void slotStateChanged(const QString &newstate);
    /// Applies the named action state, or reverts it when @p reverse is true.
    void slotStateChanged(const QString &newstate, bool reverse);

protected Q_SLOTS:
    /// Rebuilds the window's GUI after the toolbar editor saved a new toolbar layout.
    virtual void saveNewToolbarConfig();

protected:
    /// Handles events as OvMainWindow does.
    bool event(QEvent *ev) override;

private:
    // The record is the main window's, extended; the builder and client parts keep their own.
    Q_DECLARE_PRIVATE_D(OvMainWindow::d_ptr, TesselWindow)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TesselWindow::StandardWindowOptions)

#endif
