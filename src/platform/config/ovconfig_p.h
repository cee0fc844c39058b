// Internal header, not part of the public API.
#ifndef OVCONFIG_P_H
#define OVCONFIG_P_H

#include "ovconfig.h"
#include "ovconfigfile_p.h"

#include <QSet>
#include <QVector>

#include <optional>

class OvConfigPrivate
{
public:
    using GroupPath = OrvanPrivate::ConfigGroupPath;

    static OvConfigPrivate *get(OvConfig *config) { return config ? config->d_func() : nullptr; }
    static const OvConfigPrivate *get(const OvConfig *config) { return config ? config->d_func() : nullptr; }

    /// The files a store of that name, flags and location reads, highest level first.
    struct LevelFiles {
        QString user;
        QString globals;
        bool globalsVisible = false;
        bool cascade = false;
        QStringList defaults;
        /// Every file read: the user's, the globals when visible, the system defaults.
        QStringList all() const;
    };
    static LevelFiles levelFiles(const QString &name, OvConfig::OpenFlags mode, QStandardPaths::StandardLocation type);

    /// Reads every level from disk.
    void load();

    /// A number no store had before; a store takes a new one whenever what it holds may have changed.
    static quint64 nextGeneration();
    /// The newest generation any store took; changes with every activity of any store.
    static quint64 latestGeneration();
    void touch() { generation = nextGeneration(); }

    /// The value that answers for the key, or null.
    const QVariant *find(const GroupPath &group, const QString &key) const;
    /// The user's own value (memory-only or the file's), or null.
    const QVariant *findUserValue(const GroupPath &group, const QString &key) const;
    /// Whether a level below the user's file holds the key.
    bool hasDefault(const GroupPath &group, const QString &key) const;
    /// The key's values at every level, highest first.
    QVector<QVariant> valuesAtAllLevels(const GroupPath &group, const QString &key) const;
    /// Every key that has a value at some level, hidden or not.
    QSet<QString> keysAtAllLevels(const GroupPath &group) const;

    QStringList keys(const GroupPath &group) const;
    /// Names of the groups nested directly in group (the empty path: top-level groups) that hold keys.
    QStringList subgroups(const GroupPath &group) const;
    bool groupExists(const GroupPath &group) const;

    void write(const GroupPath &group, const QString &key, const QVariant &value, OvConfigBase::WriteConfigFlags flags);
    void remove(const GroupPath &group, const QString &key, OvConfigBase::WriteConfigFlags flags);
    void removeGroup(const GroupPath &group, OvConfigBase::WriteConfigFlags flags);

    QString name;
    OvConfig::OpenFlags mode;
    QStandardPaths::StandardLocation type;
    bool cascade = false;       // system defaults are read
    bool globalsVisible = false; // the user's global settings answer for missing keys
    quint64 generation = 0;     // changes with every load, write and save (see touch())

    OrvanPrivate::ConfigFile user;
    OrvanPrivate::ConfigFile globals;
    // System default levels, highest priority first.
    QVector<OrvanPrivate::ConfigGroupMap> defaults;
    // Values written without the Persistent flag; an empty optional hides the user's value.
    QMap<GroupPath, QMap<QString, std::optional<QVariant>>> transient;

private:
    QVector<const OrvanPrivate::ConfigGroupMap *> lowerLevels() const;
    QList<GroupPath> allPaths() const;
    static bool isPersistent(OvConfigBase::WriteConfigFlags flags);
    bool writesGlobally(OvConfigBase::WriteConfigFlags flags) const;
};

namespace OrvanPrivate
{
/// The shared store of that file when one is open, else null; never opens one.
OvConfig *openSharedStore(const QString &name, OvConfig::OpenFlags mode, QStandardPaths::StandardLocation type);
} // namespace OrvanPrivate

#endif
