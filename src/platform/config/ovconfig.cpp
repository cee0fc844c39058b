/*
 * Keeps one configuration as a stack of levels and answers lookups from the strongest one that
 * holds the key: values in memory, the user's file, the global settings, then system defaults.
 * Opening a store works out the file paths and reads them into these levels, and lookups walk them
 * without touching the disk. Writes and removals either change the memory level or are recorded on
 * the user or global file, where they wait for sync(). Loads, edits and syncs also mark the store
 * as changed, so that a cache built from it, such as the restriction check, knows when to read
 * again.
 */
#include "ovconfig.h"

#include "ovconfig_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>

namespace {

// Empty unless a test or a special set-up replaced the system directories.
QStringList &systemDirsOverride()
{
    static QStringList dirs;
    return dirs;
}

// A path counts as its own prefix, and the empty path is a prefix of all paths. The size test has
// to come first, because std::equal reads prefix.size() elements from path without checking its
// end.
bool hasPrefix(const QStringList &path, const QStringList &prefix)
{
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

} // namespace

// ---- OvConfigPrivate ----------------------------------------------------------------------------

bool OvConfigPrivate::isPersistent(OvConfigBase::WriteConfigFlags flags)
{
    // Global on its own already counts as persistent, so a global write does not end up in the
    // memory level.
    return flags & (OvConfigBase::Persistent | OvConfigBase::Global);
}

bool OvConfigPrivate::writesGlobally(OvConfigBase::WriteConfigFlags flags) const
{
    // When the store's own file is the globals file, the change goes through user, so one file is
    // not edited through two separate objects.
    return (flags & OvConfigBase::Global) && globals.path != user.path;
}

// Works from names alone and needs no open store, so a caller can inspect the files first. For
// "apprc" with FullConfig and one system directory /etc/xdg, all() gives the user's apprc, the
// user's tesselglobals, /etc/xdg/apprc and /etc/xdg/tesselglobals, strongest first.
OvConfigPrivate::LevelFiles OvConfigPrivate::levelFiles(const QString &name, OvConfig::OpenFlags mode,
                                                        QStandardPaths::StandardLocation type)
{
    LevelFiles files;
    const bool absolute = QDir::isAbsolutePath(name);
    files.user = absolute ? QDir::cleanPath(name) : QStandardPaths::writableLocation(type) + QLatin1Char('/') + name;
    // Filled in even when the globals are not visible, because a write with the Global flag still
    // needs the path.
    files.globals = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + OvConfig::globalsFileName();
    // A store opened on the globals file itself must not read that file a second time as its own
    // default.
    files.globalsVisible = (mode & OvConfig::IncludeGlobals) && files.globals != files.user;
    files.cascade = (mode & OvConfig::CascadeConfig) && !absolute;
    if (files.cascade) {
        const QStringList dirs = OvConfig::systemDefaultDirs(type);
        for (const QString &dir : dirs)
            files.defaults << dir + QLatin1Char('/') + name;
    }
    // Appended after the file's own defaults, so a system default for this file beats a
    // system-wide global one. The test uses mode and not files.cascade, so a store with an
    // absolute name still gets the system globals.
    if (files.globalsVisible && (mode & OvConfig::CascadeConfig)) {
        const QStringList dirs = OvConfig::systemDefaultDirs(QStandardPaths::GenericConfigLocation);
        for (const QString &dir : dirs)
            files.defaults << dir + QLatin1Char('/') + OvConfig::globalsFileName();
    }
    return files;
}

QStringList OvConfigPrivate::LevelFiles::all() const
{
    QStringList paths{user};
    if (globalsVisible)
        paths << globals;
    return paths + defaults;
}

namespace {
std::atomic<quint64> &generationCounter()
{
    static std::atomic<quint64> counter{0};
    return counter;
}
} // namespace

quint64 OvConfigPrivate::nextGeneration()
{
    // One counter serves all stores of the process, so no two stores share a generation number. It
    // starts at 0 and the first call returns 1.
    return ++generationCounter();
}

quint64 OvConfigPrivate::latestGeneration()
{
    return generationCounter();
}

// Runs on opening and again on reparsing. The memory level is not touched here, so non-persistent
// values survive a reparse.
void OvConfigPrivate::load()
{
    const LevelFiles files = levelFiles(name, mode, type);
    user.path = files.user;
    globals.path = files.globals;
    globalsVisible = files.globalsVisible;
    cascade = files.cascade;

    user.load();
    if (globalsVisible)
        globals.load();
    else
        globals.groups.clear();

    // Emptied first, or a reparse would append the same levels again. Files without entries are
    // dropped below, so positions here need not match files.defaults, but the order, which decides
    // who wins, is kept.
    defaults.clear();
    for (const QString &path : files.defaults) {
        OrvanPrivate::ConfigGroupMap level;
        OrvanPrivate::ConfigFile::readFile(path, &level);
        if (!level.isEmpty())
            defaults.append(level);
    }
    touch();
}

// Strongest level first. The pointers lead into this object, so they must not be kept across a
// load() or a change to the globals.
QVector<const OrvanPrivate::ConfigGroupMap *> OvConfigPrivate::lowerLevels() const
{
    QVector<const OrvanPrivate::ConfigGroupMap *> levels;
    if (globalsVisible)
        levels << &globals.groups;
    for (const auto &level : defaults)
        levels << &level;
    return levels;
}

// An entry in transient without a value means the key is hidden: the search stops there with
// nullptr and the user's file is not consulted. The returned pointer leads into the maps, so use
// it before the next change.
const QVariant *OvConfigPrivate::findUserValue(const GroupPath &group, const QString &key) const
{
    const auto t = transient.constFind(group);
    if (t != transient.constEnd()) {
        const auto e = t->constFind(key);
        if (e != t->constEnd())
            return e->has_value() ? &e->value() : nullptr;
    }
    const auto g = user.groups.constFind(group);
    if (g != user.groups.constEnd()) {
        const auto e = g->constFind(key);
        if (e != g->constEnd())
            return &e.value();
    }
    return nullptr;
}

// A key hidden in memory still falls through to the defaults. With Size=5 in the user's file,
// Size=7 in a system file and Size hidden, the result is 7.
const QVariant *OvConfigPrivate::find(const GroupPath &group, const QString &key) const
{
    if (const QVariant *v = findUserValue(group, key))
        return v;
    const auto levels = lowerLevels();
    for (const auto *level : levels) {
        const auto g = level->constFind(group);
        if (g != level->constEnd()) {
            const auto e = g->constFind(key);
            if (e != g->constEnd())
                return &e.value();
        }
    }
    return nullptr;
}

bool OvConfigPrivate::hasDefault(const GroupPath &group, const QString &key) const
{
    const auto levels = lowerLevels();
    for (const auto *level : levels) {
        const auto g = level->constFind(group);
        if (g != level->constEnd() && g->contains(key))
            return true;
    }
    return false;
}

// Unlike find(), this does not stop at the first hit, and a key hidden in memory still reports the
// value in the user's file. The restriction check relies on seeing all levels.
QVector<QVariant> OvConfigPrivate::valuesAtAllLevels(const GroupPath &group, const QString &key) const
{
    QVector<QVariant> values;
    const auto t = transient.constFind(group);
    if (t != transient.constEnd() && t->contains(key) && t->value(key).has_value())
        values << *t->value(key);
    QVector<const OrvanPrivate::ConfigGroupMap *> levels{&user.groups};
    levels += lowerLevels();
    for (const auto *level : qAsConst(levels)) {
        const auto g = level->constFind(group);
        if (g != level->constEnd() && g->contains(key))
            values << g->value(key);
    }
    return values;
}

// Includes keys that are merely hidden in memory, so valuesAtAllLevels() may return an empty list
// for a key from this set.
QSet<QString> OvConfigPrivate::keysAtAllLevels(const GroupPath &group) const
{
    QSet<QString> result;
    QVector<const OrvanPrivate::ConfigGroupMap *> levels{&user.groups};
    levels += lowerLevels();
    for (const auto *level : qAsConst(levels)) {
        const auto g = level->constFind(group);
        if (g == level->constEnd())
            continue;
        for (auto it = g->cbegin(); it != g->cend(); ++it)
            result.insert(it.key());
    }
    const auto t = transient.constFind(group);
    if (t != transient.constEnd()) {
        for (auto it = t->cbegin(); it != t->cend(); ++it)
            result.insert(it.key());
    }
    return result;
}

// Lists the keys for which find() has an answer. A hidden key is skipped in the memory and user
// levels but is added again if a lower level holds it.
QStringList OvConfigPrivate::keys(const GroupPath &group) const
{
    QStringList result;
    auto add = [&result](const OrvanPrivate::ConfigEntryMap &entries) {
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            result << it.key();
    };
    const auto t = transient.value(group);
    for (auto it = t.cbegin(); it != t.cend(); ++it) {
        if (it->has_value())
            result << it.key();
    }
    const auto userEntries = user.groups.value(group);
    for (auto it = userEntries.cbegin(); it != userEntries.cend(); ++it) {
        // A key hidden in memory only counts when a default shows through.
        if (!t.contains(it.key()))
            result << it.key();
    }
    const auto levels = lowerLevels();
    for (const auto *level : levels)
        add(level->value(group));
    // std::unique drops only neighbouring duplicates, so the list has to be sorted first.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// May contain groups whose keys are all hidden, so callers also check keys() before treating a
// path as existing.
QList<OvConfigPrivate::GroupPath> OvConfigPrivate::allPaths() const
{
    QList<GroupPath> paths = user.groups.keys() + transient.keys();
    const auto levels = lowerLevels();
    for (const auto *level : levels)
        paths += level->keys();
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

QStringList OvConfigPrivate::subgroups(const GroupPath &group) const
{
    QStringList names;
    const auto paths = allPaths();
    for (const GroupPath &p : paths) {
        // The name just below group is taken even from deeper paths: for group A, the path A, B, C
        // yields B although B may have no entries itself. The size test guards the at() calls
        // after it.
        if (p.size() > group.size() && hasPrefix(p, group) && !names.contains(p.at(group.size())) && !keys(p).isEmpty())
            names << p.at(group.size());
    }
    return names;
}

// A group exists if it or a group nested in it has a visible key, so a deleted group still exists
// while a default provides entries for it.
bool OvConfigPrivate::groupExists(const GroupPath &group) const
{
    const auto paths = allPaths();
    for (const GroupPath &p : paths) {
        if (hasPrefix(p, group) && !keys(p).isEmpty())
            return true;
    }
    return false;
}

void OvConfigPrivate::write(const GroupPath &group, const QString &key, const QVariant &value,
                            OvConfigBase::WriteConfigFlags flags)
{
    touch();
    using OrvanPrivate::ConfigChange;
    if (!isPersistent(flags)) {
        transient[group][key] = value;
        return;
    }
    // A value left in memory would hide the persistent one about to be recorded.
    auto t = transient.find(group);
    if (t != transient.end())
        t->remove(key);
    if (writesGlobally(flags)) {
        globals.record({ConfigChange::SetKey, group, key, value});
        // The application's own value would hide the global one just written.
        if (globalsVisible && user.groups.value(group).contains(key))
            user.record({ConfigChange::DeleteKey, group, key, QVariant()});
    } else {
        user.record({ConfigChange::SetKey, group, key, value});
    }
}

void OvConfigPrivate::remove(const GroupPath &group, const QString &key, OvConfigBase::WriteConfigFlags flags)
{
    touch();
    using OrvanPrivate::ConfigChange;
    if (!isPersistent(flags)) {
        // An empty optional, not an erased entry, is what hides the value in the user's file.
        // Erasing it would bring that value back.
        transient[group][key] = std::nullopt;
        return;
    }
    auto t = transient.find(group);
    if (t != transient.end())
        t->remove(key);
    // The globals are not loaded when they are not visible, so their removal is recorded without
    // first looking for the key. For the user's file, a key that is absent records nothing.
    if (writesGlobally(flags))
        globals.record({ConfigChange::DeleteKey, group, key, QVariant()});
    else if (user.groups.value(group).contains(key))
        user.record({ConfigChange::DeleteKey, group, key, QVariant()});
}

void OvConfigPrivate::removeGroup(const GroupPath &group, OvConfigBase::WriteConfigFlags flags)
{
    touch();
    using OrvanPrivate::ConfigChange;
    if (!isPersistent(flags)) {
        // allPaths() returns its own list, so the loop may add groups to transient while it runs.
        const auto paths = allPaths();
        for (const GroupPath &p : paths) {
            if (!hasPrefix(p, group))
                continue;
            const auto userEntries = user.groups.value(p);
            for (auto it = userEntries.cbegin(); it != userEntries.cend(); ++it)
                transient[p][it.key()] = std::nullopt;
            // Looked up after the loop above, which may have just created this entry. This pass
            // also hides keys that existed in memory alone.
            auto t = transient.find(p);
            if (t != transient.end()) {
                for (auto &v : *t)
                    v = std::nullopt;
            }
        }
        return;
    }
    // Covers nested groups too. erase() returns the next valid iterator, so the loop advances by
    // itself only when nothing was erased.
    for (auto t = transient.begin(); t != transient.end();) {
        if (hasPrefix(t.key(), group))
            t = transient.erase(t);
        else
            ++t;
    }
    if (writesGlobally(flags))
        globals.record({ConfigChange::DeleteGroup, group, QString(), QVariant()});
    else
        user.record({ConfigChange::DeleteGroup, group, QString(), QVariant()});
}

// ---- OvConfig -----------------------------------------------------------------------------------

OvConfig::OvConfig(const QString &file, OpenFlags mode, QStandardPaths::StandardLocation type)
    : d_ptr(new OvConfigPrivate)
{
    Q_D(OvConfig);
    // name, mode and type must be set before load(), which derives the file paths from them. With
    // an empty file name, the application name has to be set before the store is created.
    d->name = file.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("rc") : file;
    d->mode = mode;
    d->type = type;
    d->load();
}

OvConfig::~OvConfig()
{
    // The result is dropped here, so a caller who needs to know whether the changes reached the
    // disk must call sync() beforehand.
    sync();
}

QString OvConfig::name() const
{
    Q_D(const OvConfig);
    return d->name;
}

QString OvConfig::filePath() const
{
    Q_D(const OvConfig);
    return d->user.path;
}

OvConfig::OpenFlags OvConfig::openFlags() const
{
    Q_D(const OvConfig);
    return d->mode;
}

QStandardPaths::StandardLocation OvConfig::locationType() const
{
    Q_D(const OvConfig);
    return d->type;
}

QStringList OvConfig::groupList() const
{
    Q_D(const OvConfig);
    // The empty path is a prefix of all groups, so this yields the top-level names.
    return d->subgroups(QStringList());
}

bool OvConfig::hasGroup(const QString &name) const
{
    Q_D(const OvConfig);
    return d->groupExists(QStringList{name});
}

void OvConfig::deleteGroup(const QString &group, WriteConfigFlags flags)
{
    Q_D(OvConfig);
    d->removeGroup(QStringList{group}, flags);
}

bool OvConfig::sync()
{
    Q_D(OvConfig);
    // Both saves run before the results are combined, so a failure in the user's file does not
    // keep the globals from being written.
    const bool userOk = d->user.save();
    const bool globalsOk = d->globals.save();
    // Saving merges what other processes wrote to the files meanwhile.
    d->touch();
    return userOk && globalsOk;
}

void OvConfig::reparseConfiguration()
{
    Q_D(OvConfig);
    d->load();
}

bool OvConfig::isDirty() const
{
    Q_D(const OvConfig);
    // Values held in memory do not count, since sync() does not write them.
    return !d->user.pending.isEmpty() || !d->globals.pending.isEmpty();
}

void OvConfig::setSystemDefaultDirs(const QStringList &dirs)
{
    systemDirsOverride() = dirs;
    // Other files answer now.
    OvConfigPrivate::nextGeneration();
}

QStringList OvConfig::systemDefaultDirs(QStandardPaths::StandardLocation type)
{
    // The replacement directories apply whatever the type, and an empty list means no replacement.
    if (!systemDirsOverride().isEmpty())
        return systemDirsOverride();
    QStringList dirs = QStandardPaths::standardLocations(type);
    // Without this, the user's own file would also be read as one of its defaults, and a deleted
    // key could show through again.
    dirs.removeAll(QStandardPaths::writableLocation(type));
    return dirs;
}

QString OvConfig::globalsFileName()
{
    return QStringLiteral("tesselglobals");
}
