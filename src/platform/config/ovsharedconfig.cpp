/*
 * Makes repeated opens of the same name, flags and location share one store. Both openers search a
 * process-wide table first and create a store only on a miss; the constructor enters the store and
 * the destructor takes it out. The table holds plain pointers, which do not count as handles, so
 * it keeps no store alive.
 */
#include "ovsharedconfig.h"

#include "ovconfig_p.h"

#include <QCoreApplication>
#include <QHash>

namespace {

struct SharedKey {
    QString name;
    int mode;
    int type;
    bool operator==(const SharedKey &o) const { return name == o.name && mode == o.mode && type == o.type; }
};

uint qHash(const SharedKey &k, uint seed = 0)
{
    // Flags 1 with location 2 mix in 33, the reverse 63; keys that still collide are told apart by
    // operator==.
    return ::qHash(k.name, seed) ^ uint(k.mode * 31 + k.type);
}

// The stores currently open; an entry lives exactly as long as its store. Never destroyed, so that a
// store released by another static object at exit can still take itself out.
QHash<SharedKey, OvSharedConfig *> &openStores()
{
    static auto *stores = new QHash<SharedKey, OvSharedConfig *>;
    return *stores;
}

// Must give the same key for the store's whole life, equal to the one the openers search with, or
// the destructor would leave a dangling entry.
SharedKey keyOf(const OvSharedConfig *config)
{
    return {config->name(), int(config->openFlags()), int(config->locationType())};
}

OvSharedConfig::Ptr findOpen(const QString &name, OvConfig::OpenFlags mode, QStandardPaths::StandardLocation type)
{
    return OvSharedConfig::Ptr(openStores().value({name, int(mode), int(type)}));
}

} // namespace

// Only looks: null when no such store is open, and the returned pointer takes no handle.
OvConfig *OrvanPrivate::openSharedStore(const QString &name, OvConfig::OpenFlags mode,
                                        QStandardPaths::StandardLocation type)
{
    return openStores().value({name, int(mode), int(type)});
}

OvSharedConfig::Ptr OvSharedConfig::openConfig(const QString &fileName, OpenFlags mode,
                                               QStandardPaths::StandardLocation type)
{
    // The empty name is resolved before the search, so "" and the spelled-out default name reach
    // the same store.
    const QString name = fileName.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("rc") : fileName;
    if (Ptr existing = findOpen(name, mode, type))
        return existing;
    return Ptr(new OvSharedConfig(name, mode, type));
}

OvSharedConfig::Ptr OvSharedConfig::openStateConfig(const QString &fileName)
{
    const QString name =
        fileName.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("staterc") : fileName;
    const OpenFlags mode = SimpleConfig;
    const auto type = QStandardPaths::AppDataLocation;
    if (Ptr existing = findOpen(name, mode, type))
        return existing;
    return Ptr(new OvSharedConfig(name, mode, type));
}

OvSharedConfig::OvSharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
    : OvConfig(fileName, mode, type)
{
    openStores().insert(keyOf(this), this);
}

OvSharedConfig::~OvSharedConfig()
{
    // Runs before the OvConfig part is destroyed, while the key can still be read from it.
    openStores().remove(keyOf(this));
}
