#include "ovconfigfile_p.h"

#include "tessellogging_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace OrvanPrivate {

bool ConfigFile::readFile(const QString &path, ConfigGroupMap *groups)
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
    const int badLine = ConfigFormat::read(file.readAll(), groups);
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
    ConfigGroupMap merged;
    // An existing file we cannot read is not overwritten: that would lose what it holds.
    if (!readFile(path, &merged)) {
        qCWarning(TESSEL_LOG) << "Configuration file" << path << "was not written";
        return false;
    }
    for (const ConfigChange &change : qAsConst(pending))
        apply(&merged, change);

    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) {
        qCWarning(TESSEL_LOG) << "Could not create the directory" << dir << "for configuration file" << path;
        return false;
    }
    QSaveFile file(path);
    const QByteArray text = ConfigFormat::write(merged);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        qCWarning(TESSEL_LOG) << "Could not write configuration file" << path << ":" << file.errorString();
        file.cancelWriting();
        return false;
    }
    groups = merged;
    pending.clear();
    return true;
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

void ConfigFile::apply(ConfigGroupMap *groups, const ConfigChange &change)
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
        break;
    }
}

} // namespace OrvanPrivate
