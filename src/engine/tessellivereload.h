#ifndef TESSELLIVERELOAD_H
#define TESSELLIVERELOAD_H

#include "tessel_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TesselClient;
class TesselLiveReloadPrivate;

/**
 * Development mode: UI description files edited on disk change the running program.
 *
 * While it is on, every UI description file a client loads (the application's, each plug-in's, the
 * standards file when it comes from disk, the user's local copies) is watched. When one changes, it
 * is checked as `tesselrc check` checks it; a good file is merged again and every factory holding a
 * client that uses it rebuilds that client's share of the GUI. The window keeps its size, its
 * toolbar layout and the focused widget, and the actions keep their shortcuts. A file with errors is
 * not applied: the errors are logged in compiler form and shown in a notice in the window until a
 * good version is saved. An editor's save in several steps leads to one reload.
 *
 * It is switched on by the environment variable TESSEL_DEV_RELOAD=1 at start-up, or with
 * setEnabled(), for example from a menu entry. While it is off nothing is watched and no watcher
 * exists.
 *
 * Development mode also changes the choice of a UI file: when the user's local copy has the same
 * version as a copy that was changed after it (the application's own file during development), the
 * change is merged with the user's changes as a version step would merge it, instead of being hidden.
 */
class TESSEL_EXPORT TesselLiveReload : public QObject
{
    Q_OBJECT

public:
    /// Stops watching and takes the notices away; the GUI stays as it is.
    ~TesselLiveReload() override;

    /// Whether development mode is on: set by setEnabled(), else by TESSEL_DEV_RELOAD=1.
    static bool isEnabled();
    /**
     * Switches development mode on or off. Switching it on also watches the files of the clients
     * already built by the factories of the application's windows.
     */
    static void setEnabled(bool enable);
    /// The object that sends the reload signals; null while development mode is off.
    static TesselLiveReload *instance();

    /// The files watched now, as canonical paths.
    QStringList watchedFiles() const;

Q_SIGNALS:
    /// @p file changed and the GUI of the clients that use it was rebuilt.
    void reloaded(const QString &file);
    /// @p file changed but was not applied; @p findings are its errors in compiler form.
    void reloadRefused(const QString &file, const QStringList &findings);

private:
    TesselLiveReload();
    friend class TesselClient;
    /// Watches @p files for @p client, in place of the files watched for it before.
    static void watchClient(TesselClient *client, const QStringList &files);
    /// Stops watching for @p client, which is going away.
    static void forgetClient(TesselClient *client);

    Q_DECLARE_PRIVATE(TesselLiveReload)
    std::unique_ptr<TesselLiveReloadPrivate> const d_ptr;
};

#endif
