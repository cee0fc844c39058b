// Internal header, not part of the public API.
#ifndef OVCONFIGFILE_P_H
#define OVCONFIGFILE_P_H

#include "ovconfigformat_p.h"

#include <QVector>

namespace OrvanPrivate {

/// One change made in memory and not yet written; replayed onto the file's current content at sync.
struct ConfigChange {
    enum Kind { SetKey, DeleteKey, DeleteGroup };
    Kind kind;
    ConfigGroupPath group;
    QString key;
    QVariant value;
};

/**
 * One configuration file: its content in memory and the changes that have not reached the disk.
 *
 * Saving locks the file against other writers, reads it again, replays the pending changes onto it
 * and writes the result atomically, so changes made meanwhile by someone else are kept. Lines of the
 * file that could not be read are written back as they were.
 */
class ConfigFile
{
public:
    QString path;
    ConfigGroupMap groups;
    QVector<ConfigChange> pending;

    /// Reads the file (a missing file is empty) and replays the pending changes onto it.
    void load();
    /// Writes the pending changes; false (with a warning) when the file could not be written.
    bool save();

    /// Applies a change in memory and queues it for the next save.
    void record(const ConfigChange &change);

    /// Parses a file; false when it exists but cannot be read. Problems are logged.
    static bool readFile(const QString &path, ConfigGroupMap *groups, ConfigKeptLines *kept = nullptr);

    /// How long a save waits for another process that is writing the same file.
    static constexpr int lockTimeout = 10000;
    /// The suffix of the temporary file a save writes before it replaces the file with it.
    static QString temporarySuffix();

private:
    static void apply(ConfigGroupMap *groups, const ConfigChange &change, ConfigKeptLines *kept = nullptr);
    bool writeLocked(const QByteArray &text);
    void removeLeftovers() const;
};

} // namespace OrvanPrivate

#endif
