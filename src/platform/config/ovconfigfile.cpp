#include "ovconfigfile_p.h"

#include "tessellogging_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace OrvanPrivate {

QString ConfigFile::temporarySuffix()
{
    return QStringLiteral(".saving-");
}

bool ConfigFile::readFile(const QString &path, ConfigGroupMap *groups, ConfigKeptLines *kept)
{
    if (path.isEmpty())
        return true;
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(TESSEL_LOG) << "Could not read configuration file" << path << ":" << file.errorString();
        return false;
    }
    const int badLine = ConfigFormat::read(file.readAll(), groups, kept);
    if (badLine)
        qCWarning(TESSEL_LOG) << "Configuration file" << path << "is damaged from line" << badLine
                              << "on; the lines that could not be read were skipped";
    return true;
}

void ConfigFile::load()
{
    groups.clear();
    readFile(path, &groups);
    for (const ConfigChange &change : qAsConst(pending))
        apply(&groups, change);
}

bool ConfigFile::save()
{
    if (pending.isEmpty())
        return true;
    if (path.isEmpty())
        return false;
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) {
        qCWarning(TESSEL_LOG) << "Could not create the directory" << dir << "for configuration file" << path;
        return false;
    }

    // Another process saving the same file at the same time would otherwise read the old text, and the
    // last one to write would drop the other's keys. A lock left by a killed process is taken over.
    QLockFile lock(path + QLatin1String(".lock"));
    if (!lock.tryLock(lockTimeout)) {
        const char *reason = lock.error() == QLockFile::LockFailedError ? "it stays locked by another process"
                                                                         : "its lock file cannot be created";
        qCWarning(TESSEL_LOG) << "Could not write configuration file" << path << ":" << reason;
        return false;
    }

    ConfigGroupMap merged;
    ConfigKeptLines kept;
    // An existing file we cannot read is not overwritten: that would lose what it holds.
    if (!readFile(path, &merged, &kept)) {
        qCWarning(TESSEL_LOG) << "Configuration file" << path << "was not written";
        return false;
    }
    for (const ConfigChange &change : qAsConst(pending))
        apply(&merged, change, &kept);

    removeLeftovers();
    if (!writeLocked(ConfigFormat::write(merged, kept)))
        return false;
    groups = merged;
    pending.clear();
    return true;
}

// Writes the text to a temporary file beside the file, flushes it to the disk and renames it over the
// file, so that the file holds either its old or its new text whatever happens meanwhile.
bool ConfigFile::writeLocked(const QByteArray &text)
{
    const QFileInfo info(path);
    QTemporaryFile file(info.absoluteFilePath() + temporarySuffix() + QLatin1String("XXXXXX"));
    auto fail = [this](const QString &reason) {
        qCWarning(TESSEL_LOG) << "Could not write configuration file" << path << ":" << reason;
        return false;
    };
    if (!file.open())
        return fail(file.errorString());
    if (info.exists())
        file.setPermissions(info.permissions());
    if (file.write(text) != text.size() || !file.flush())
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}

// Temporary files of saves that were killed before they could rename them. Called with the lock held,
// so no other save is writing one at the moment.
void ConfigFile::removeLeftovers() const
{
    const QFileInfo info(path);
    const QString prefix = info.fileName() + temporarySuffix();
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(prefix)
                                     + QLatin1String("[A-Za-z0-9]{6}$"));
    const QStringList names = info.absoluteDir().entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (pattern.match(name).hasMatch())
            QFile::remove(info.absoluteDir().filePath(name));
    }
}

void ConfigFile::record(const ConfigChange &change)
{
    apply(&groups, change);
    // Earlier changes that this one overrides are dropped, so that a key written again and again
    // between two saves does not grow the queue.
    auto overridden = [&change](const ConfigChange &old) {
        if (change.kind == ConfigChange::DeleteGroup)
            return old.group.size() >= change.group.size() && old.group.mid(0, change.group.size()) == change.group;
        return old.kind != ConfigChange::DeleteGroup && old.group == change.group && old.key == change.key;
    };
    pending.erase(std::remove_if(pending.begin(), pending.end(), overridden), pending.end());
    pending.append(change);
}

void ConfigFile::apply(ConfigGroupMap *groups, const ConfigChange &change, ConfigKeptLines *kept)
{
    switch (change.kind) {
    case ConfigChange::SetKey:
        (*groups)[change.group].insert(change.key, change.value);
        break;
    case ConfigChange::DeleteKey: {
        auto it = groups->find(change.group);
        if (it != groups->end()) {
            it->remove(change.key);
            if (it->isEmpty())
                groups->erase(it);
        }
        break;
    }
    case ConfigChange::DeleteGroup:
        for (auto it = groups->begin(); it != groups->end();) {
            const ConfigGroupPath &p = it.key();
            if (p.size() >= change.group.size() && p.mid(0, change.group.size()) == change.group)
                it = groups->erase(it);
            else
                ++it;
        }
        // Unreadable lines inside a deleted group go with it.
        if (kept) {
            for (auto it = kept->inGroup.begin(); it != kept->inGroup.end();) {
                const ConfigGroupPath &p = it.key();
                if (p.size() >= change.group.size() && p.mid(0, change.group.size()) == change.group)
                    it = kept->inGroup.erase(it);
                else
                    ++it;
            }
        }
        break;
    }
}

} // namespace OrvanPrivate
