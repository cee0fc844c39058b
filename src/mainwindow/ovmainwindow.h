#ifndef OVMAINWINDOW_H
#define OVMAINWINDOW_H

#include "tessel_export.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QCloseEvent;
class QEvent;
class QMenu;
class OvConfig;
class OvConfigGroup;
class OvToolBar;
class OvMainWindowPrivate;

namespace OrvanPrivate {
class OvMWSessionManager;
}

/**
 * The top-level window of an application.
 *
 * On top of QMainWindow it gives every window a unique, stable object name when it is polished (so a
 * window finds its saved state again), a caption with a "modified" marker, and the saving and
 * restoring of its size, position, dock and toolbar layout, menu bar and status bar visibility and
 * toolbar settings in a configuration group. With setAutoSaveSettings() these settings are applied at
 * once and then saved automatically, 500 ms after the last change, and when the window closes.
 *
 * Every window is also listed in memberList(), in creation order, and takes part in the saving and
 * restoring of desktop sessions through savePropertiesInternal(), readPropertiesInternal() and the
 * four property hooks.
 *
 * The window deletes itself when it is closed (Qt::WA_DeleteOnClose).
 *
 * @snippet windows.cpp OvMainWindow
 */
class TESSEL_EXPORT OvMainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(bool hasMenuBar READ hasMenuBar)
    Q_PROPERTY(bool autoSaveSettings READ autoSaveSettings)
    Q_PROPERTY(QString autoSaveGroup READ autoSaveGroup)

public:
    /**
     * A main window with the given parent and window flags. It lists itself in memberList() and
     * deletes itself when closed.
     */
    explicit OvMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OvMainWindow() override;

    /// Every live main window of the process, in creation order.
    static QList<OvMainWindow *> memberList();

    /**
     * Whether session number @p number (1, 2, ...) of the session store holds a window. False when
     * there is no session store.
     */
    static bool canBeRestored(int number);
    /// The class name stored for window @p number of the session store; empty when none.
    static QString classNameOfToplevel(int number);
    /**
     * Reads window @p number back from the session store and shows the window when @p show is true.
     * Returns false, touching nothing, when the store holds no such window.
     */
    bool restore(int number, bool show = true);

    /**
     * The window's name on the session bus, "/<application name>/<object name>" with every character
     * other than ASCII letters, digits, "/" and "_" replaced by "_" (a "/" inside the object name
     * becomes "_" too). Computed when the window is polished; empty before that. The library makes no
     * bus connection itself: an application that registers the window on a bus uses this path.
     */
    QString dbusName() const;

    /**
     * The standard help menu (OvHelpMenu), made on first call: with @p aboutAppText as the text of
     * its about dialog, or from the application's metadata when that text is empty. Later calls return
     * the same menu whatever their arguments.
     */
    QMenu *helpMenu(const QString &aboutAppText = QString(), bool showWhatsThis = true);
    /**
     * The standard help menu whose "About" entry calls showAboutApplication(), made on first call;
     * the same menu as helpMenu() when that was called first.
     */
    QMenu *customHelpMenu(bool showWhatsThis = true);

    /**
     * Writes the window's state into @p cg: size and position (when size saving is on) and the dock
     * and toolbar layout under "State" go to the state group when one is set; "StatusBar",
     * "MenuBar", "ToolBarsMovable" and one nested group per toolbar go to @p cg.
     */
    void saveMainWindowSettings(OvConfigGroup &cg);
    /**
     * Restores what saveMainWindowSettings() wrote. The size is restored only on the first call (and
     * again after a session restore); a "State" still found in @p cg moves into the state group.
     */
    virtual void applyMainWindowSettings(const OvConfigGroup &cg);

    /**
     * Turns on auto-saving into group @p groupName of the application's configuration and applies
     * what is stored there. With @p saveWindowSize false the size and position are left alone.
     */
    void setAutoSaveSettings(const QString &groupName = QStringLiteral("MainWindow"),
                             bool saveWindowSize = true);
    /// Turns on auto-saving into @p group and applies what is stored there.
    void setAutoSaveSettings(const OvConfigGroup &group, bool saveWindowSize = true);
    /// Turns auto-saving off; a save already scheduled is dropped.
    void resetAutoSaveSettings();
    /// True while the settings are saved automatically (after setAutoSaveSettings()).
    bool autoSaveSettings() const;
    /// The name of the auto-save group; empty when auto-saving is off.
    QString autoSaveGroup() const;
    /// The auto-save group; invalid when auto-saving is off.
    OvConfigGroup autoSaveConfigGroup() const;

    /**
     * Keeps size, position and the "State" layout in group @p configGroup of the state store
     * (OvSharedConfig::openStateConfig()) instead of the settings group.
     */
    void setStateConfigGroup(const QString &configGroup);
    /// The state group; invalid until setStateConfigGroup() is called.
    OvConfigGroup stateConfigGroup() const;

    /// True when the settings changed since they were last saved into the auto-save group.
    bool settingsDirty() const;

    /**
     * The toolbar named @p name ("mainToolBar" when empty) found anywhere below the window, or a new
     * main toolbar of that name when there is none.
     */
    OvToolBar *toolBar(const QString &name = QString());
    /// The window's own toolbars (direct children), in child order.
    QList<OvToolBar *> toolBars() const;

    /// Whether the window has a menu bar as a direct child. Unlike menuBar() this creates none.
    bool hasMenuBar();

public Q_SLOTS:
    /// Sets the window title to @p caption.
    virtual void setCaption(const QString &caption);
    /**
     * Sets the window title to @p caption with the "[*]" placeholder appended when it has none, and
     * shows the window as modified or not. An empty caption stays empty.
     */
    virtual void setCaption(const QString &caption, bool modified);
    /// Sets the window title to @p caption exactly.
    virtual void setPlainCaption(const QString &caption);

    /// Opens the application's handbook.
    void appHelpActivated();

    /// Marks the settings changed; with auto-save on they are saved at once.
    void setSettingsDirty();

protected:
    /// @cond internal
    // For the library's derived windows, which extend the private record.
    OvMainWindow(OvMainWindowPrivate &dd, QWidget *parent, Qt::WindowFlags f);
    /// @endcond

    /**
     * Computes dbusName() when the window is polished, schedules saving the size 500 ms after the
     * last resize (with auto-saving of the size on), and watches dock widgets so that moving one
     * marks the settings changed.
     */
    bool event(QEvent *ev) override;
    /**
     * Saves pending auto-save settings, size and position, then asks queryClose(): the window
     * closes when it returns true and stays open otherwise.
     */
    void closeEvent(QCloseEvent *e) override;

    /**
     * Asked before the window closes, also when the desktop session is saved: return false to keep
     * the window open (for example after asking the user about unsaved data). Returns true.
     */
    virtual bool queryClose();

    /// Session hook: writes the application's own state of this window into @p group. Empty.
    virtual void saveWindowProperties(OvConfigGroup &group);
    /// Session hook: reads back what saveWindowProperties() wrote. Empty.
    virtual void readWindowProperties(const OvConfigGroup &group);
    /// Session hook, called on the first window only: writes application-wide state. Empty.
    virtual void saveGlobalProperties(OvConfig *sessionConfig);
    /// Session hook, called when window 1 is restored: reads application-wide state. Empty.
    virtual void readGlobalProperties(OvConfig *sessionConfig);

    /// Writes the window's object name, class name and settings as session window @p number.
    void savePropertiesInternal(OvConfig *sessionConfig, int number);
    /// Reads session window @p number back; always true.
    bool readPropertiesInternal(OvConfig *sessionConfig, int number);

    /// Restores the native window's size from @p config.
    void restoreWindowSize(const OvConfigGroup &config);
    /// Writes the native window's size into @p config.
    void saveWindowSize(OvConfigGroup &config) const;

protected Q_SLOTS:
    /// Called by the help menu of customHelpMenu() for its "About" entry. Empty.
    virtual void showAboutApplication();

    /// Saves the settings into the auto-save group now and writes the stores to disk.
    void saveAutoSaveSettings();

protected:
    /// @cond internal
    Q_DECLARE_PRIVATE(OvMainWindow)
    // The window's private record, shared with derived windows of the library.
    std::unique_ptr<OvMainWindowPrivate> const d_ptr;
    /// @endcond

private Q_SLOTS:
    void _ov_slotSettingsChanged(int category);
    void _ov_slotSaveAutoSaveSize();
    void _ov_slotSaveAutoSavePosition();

private:
    friend class OrvanPrivate::OvMWSessionManager;
    friend class OvMainWindowPrivate;
};

#endif
