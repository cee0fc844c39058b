#ifndef OVSHAREDCONFIG_H
#define OVSHAREDCONFIG_H

#include "ovconfig.h"
#include "tessel_export.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>

/**
 * A configuration store shared by every part of the process that opens the same file.
 *
 * openConfig() returns the same object for the same file, flags and location as long as someone holds
 * a handle, so a value written through one holder is visible to all at once. Groups made from a shared
 * store hold a handle themselves. When the last handle goes, pending changes are written to disk.
 *
 * @snippet help.cpp OvSharedConfig
 */
class TESSEL_EXPORT OvSharedConfig : public OvConfig, public QSharedData
{
public:
    /// A handle on a shared store; the store lives as long as a handle (or a group of it) does.
    typedef QExplicitlySharedDataPointer<OvSharedConfig> Ptr;

    /// The shared store of that file; an empty name means the application's configuration.
    static Ptr openConfig(const QString &fileName = QString(), OpenFlags mode = FullConfig,
                          QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);

    /**
     * The shared store for window state, kept apart from the settings: an empty name means
     * `<applicationName>staterc` in QStandardPaths::AppDataLocation (no globals, no cascade).
     */
    static Ptr openStateConfig(const QString &fileName = QString());

    ~OvSharedConfig() override;

private:
    OvSharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type);
    OvSharedConfig(const OvSharedConfig &) = delete;
    OvSharedConfig &operator=(const OvSharedConfig &) = delete;
};

#endif
