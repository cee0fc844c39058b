/*
 * Gives typed access to one named group of a configuration store. A group holds no values itself:
 * it keeps a pointer to the config and the path of names that leads to the group, and passes
 * lookups and changes on to the config's private store. The readEntry overloads share one private
 * read, which finds the stored value, decodes it if it is still raw and converts it to the type of
 * the caller's default. The writeEntry overloads share one private write, which checks the group
 * and the value's type first. Without a config a group is invalid: changing calls log a warning
 * and do nothing, and queries such as groupList come back empty.
 */
#include "ovconfiggroup.h"

#include "ovconfig_p.h"
#include "ovconfigformat_p.h"
#include "tessellogging_p.h"

using OrvanPrivate::ConfigFormat;

// The state behind a group, and the single place where reads and writes are checked. Either init
// fills both config and path, or both stay empty and the group is invalid.
class OvConfigGroupPrivate : public QSharedData
{
public:
    // Null marks an invalid group. For a config that is not an OvSharedConfig this pointer keeps
    // nothing alive, so the config must outlive its groups.
    OvConfig *config = nullptr;
    // Names from the outermost group to this one, which is the key format the store's functions
    // take.
    QStringList path;
    // Keeps a shared store alive for as long as a group of it exists.
    OvSharedConfig::Ptr holder;

    // Accepts either another group or a config as master. A null master fails both casts and
    // leaves the group invalid.
    void init(const OvConfigBase *master, const QString &group)
    {
        if (const auto *parentGroup = dynamic_cast<const OvConfigGroup *>(master)) {
            // Returning before anything is set makes a child of an invalid group invalid too,
            // rather than a group with a path but no config.
            if (!parentGroup->isValid())
                return;
            // A nested group copies its parent's config, holder and path, so it does not need the
            // parent object afterwards.
            config = parentGroup->d->config;
            holder = parentGroup->d->holder;
            path = parentGroup->d->path;
        } else if (const auto *store = dynamic_cast<const OvConfig *>(master)) {
            // The const and non-const constructors both end here, and the one config pointer is
            // non-const, hence the cast.
            config = const_cast<OvConfig *>(store);
            if (const auto *shared = dynamic_cast<const OvSharedConfig *>(store))
                holder = OvSharedConfig::Ptr(const_cast<OvSharedConfig *>(shared));
        } else {
            return;
        }
        // Extends the parent's path or starts a new one: "B" below a group with path {"A"} gives
        // {"A", "B"}, and "B" directly on a config gives {"B"}.
        path << group;
    }

    OvConfigPrivate *store() const { return OvConfigPrivate::get(config); }

    bool checkWritable(const char *operation) const
    {
        if (config)
            return true;
        qCWarning(TESSEL_LOG) << operation << "called on an invalid configuration group";
        return false;
    }

    // Falls back to the default in three cases: the key is not found, the stored value cannot be
    // decoded, or it cannot be converted to the default's type. Only the decoding failure is
    // logged.
    QVariant read(const QString &key, const QVariant &defaultValue) const
    {
        const OvConfigPrivate *s = store();
        const QVariant *found = s ? s->find(path, key) : nullptr;
        if (!found)
            return defaultValue;
        // Streamed values are decoded only now, so a damaged one in a group nobody reads costs nothing.
        bool ok = true;
        QString error;
        const QVariant stored = ConfigFormat::resolve(*found, &ok, &error);
        if (!ok) {
            qCWarning(TESSEL_LOG) << "Ignoring the value of key" << key << "in configuration group" << path << ":"
                                  << error;
            return defaultValue;
        }
        // An invalid default carries no type to convert to, so the caller gets the value in its
        // own type. entryMap relies on this.
        if (!defaultValue.isValid())
            return stored;
        // The type of the default picks the target. With a default of 5 the stored value is
        // converted to int, and if that fails the result is 5.
        const QVariant converted = ConfigFormat::convert(stored, defaultValue.userType());
        return converted.isValid() ? converted : defaultValue;
    }

    void write(const QString &key, const QVariant &value, OvConfigBase::WriteConfigFlags flags)
    {
        if (!checkWritable("writeEntry"))
            return;
        bool ok = false;
        // Encoding serves only as a test here and the text is dropped; the store receives the
        // value itself. A type that cannot be encoded is refused before the store is touched, so
        // an earlier value stays.
        ConfigFormat::encodeValue(value, &ok);
        if (!ok) {
            qCWarning(TESSEL_LOG) << "Cannot store a value of type" << value.typeName() << "for key" << key
                                  << "in configuration group" << path;
            return;
        }
        store()->write(path, key, value, flags);
    }
};

OvConfigGroup::OvConfigGroup()
    : d(new OvConfigGroupPrivate)
{
}

OvConfigGroup::OvConfigGroup(OvConfigBase *master, const QString &group)
    : d(new OvConfigGroupPrivate)
{
    d->init(master, group);
}

OvConfigGroup::OvConfigGroup(const OvConfigBase *master, const QString &group)
    : d(new OvConfigGroupPrivate)
{
    d->init(master, group);
}

OvConfigGroup::OvConfigGroup(const OvSharedConfig::Ptr &master, const QString &group)
    : d(new OvConfigGroupPrivate)
{
    d->init(master.data(), group);
}

// The copy operations and the destructor are defaulted here, not in the header, because the
// private class is defined in this file.
OvConfigGroup::OvConfigGroup(const OvConfigGroup &other) = default;

OvConfigGroup &OvConfigGroup::operator=(const OvConfigGroup &other) = default;

OvConfigGroup::~OvConfigGroup() = default;

bool OvConfigGroup::isValid() const
{
    return d->config != nullptr;
}

// Differs from isValid(): a group can be valid, with a config and a path, while the store has no
// such group.
bool OvConfigGroup::exists() const
{
    return isValid() && d->store()->groupExists(d->path);
}

QString OvConfigGroup::name() const
{
    return d->path.isEmpty() ? QString() : d->path.last();
}

// Drops the last name of the path: {"A", "B"} gives {"A"}. A top-level group has no parent group,
// so the result stays default-constructed and invalid.
OvConfigGroup OvConfigGroup::parent() const
{
    OvConfigGroup result;
    if (d->path.size() > 1) {
        result.d->config = d->config;
        result.d->holder = d->holder;
        result.d->path = d->path.mid(0, d->path.size() - 1);
    }
    return result;
}

OvConfig *OvConfigGroup::config()
{
    return d->config;
}

const OvConfig *OvConfigGroup::config() const
{
    return d->config;
}

QStringList OvConfigGroup::groupList() const
{
    return isValid() ? d->store()->subgroups(d->path) : QStringList();
}

bool OvConfigGroup::hasGroup(const QString &name) const
{
    // The name is wrapped in a list so that it is appended as exactly one path level.
    return isValid() && d->store()->groupExists(d->path + QStringList{name});
}

void OvConfigGroup::deleteGroup(const QString &group, WriteConfigFlags flags)
{
    if (d->checkWritable("deleteGroup"))
        d->store()->removeGroup(d->path + QStringList{group}, flags);
}

void OvConfigGroup::deleteGroup(WriteConfigFlags flags)
{
    if (d->checkWritable("deleteGroup"))
        d->store()->removeGroup(d->path, flags);
}

// Syncs the whole config, not only this group.
bool OvConfigGroup::sync()
{
    return isValid() && d->config->sync();
}

QStringList OvConfigGroup::keyList() const
{
    return isValid() ? d->store()->keys(d->path) : QStringList();
}

// Values go through read, so streamed ones are decoded here. A value that cannot be decoded keeps
// its key in the map, with the text of an invalid variant.
QMap<QString, QString> OvConfigGroup::entryMap() const
{
    QMap<QString, QString> map;
    const QStringList keys = keyList();
    for (const QString &key : keys)
        map.insert(key, ConfigFormat::toText(d->read(key, QVariant())));
    return map;
}

// Only looks the key up and does not decode, so this can be true for a damaged value for which
// readEntry still returns the default.
bool OvConfigGroup::hasKey(const QString &key) const
{
    return isValid() && d->store()->find(d->path, key) != nullptr;
}

bool OvConfigGroup::hasDefault(const QString &key) const
{
    return isValid() && d->store()->hasDefault(d->path, key);
}

QString OvConfigGroup::readEntry(const QString &key, const QString &defaultValue) const
{
    return d->read(key, defaultValue).toString();
}

// Without this overload a string literal would pick the bool one, since C++ prefers the built-in
// pointer-to-bool conversion to building a QString.
QString OvConfigGroup::readEntry(const QString &key, const char *defaultValue) const
{
    return d->read(key, QString::fromUtf8(defaultValue)).toString();
}

QString OvConfigGroup::readEntry(const QString &key, QLatin1String defaultValue) const
{
    return d->read(key, QString(defaultValue)).toString();
}

QByteArray OvConfigGroup::readEntry(const QString &key, const QByteArray &defaultValue) const
{
    return d->read(key, defaultValue).toByteArray();
}

bool OvConfigGroup::readEntry(const QString &key, bool defaultValue) const
{
    return d->read(key, defaultValue).toBool();
}

int OvConfigGroup::readEntry(const QString &key, int defaultValue) const
{
    return d->read(key, defaultValue).toInt();
}

uint OvConfigGroup::readEntry(const QString &key, uint defaultValue) const
{
    return d->read(key, defaultValue).toUInt();
}

qint64 OvConfigGroup::readEntry(const QString &key, qint64 defaultValue) const
{
    // Naming qlonglong fixes the variant's type, which read uses as the conversion target and
    // toLongLong() then unpacks.
    return d->read(key, QVariant::fromValue<qlonglong>(defaultValue)).toLongLong();
}

quint64 OvConfigGroup::readEntry(const QString &key, quint64 defaultValue) const
{
    return d->read(key, QVariant::fromValue<qulonglong>(defaultValue)).toULongLong();
}

double OvConfigGroup::readEntry(const QString &key, double defaultValue) const
{
    return d->read(key, defaultValue).toDouble();
}

QSize OvConfigGroup::readEntry(const QString &key, const QSize &defaultValue) const
{
    return d->read(key, defaultValue).toSize();
}

QPoint OvConfigGroup::readEntry(const QString &key, const QPoint &defaultValue) const
{
    return d->read(key, defaultValue).toPoint();
}

QRect OvConfigGroup::readEntry(const QString &key, const QRect &defaultValue) const
{
    return d->read(key, defaultValue).toRect();
}

QStringList OvConfigGroup::readEntry(const QString &key, const QStringList &defaultValue) const
{
    return d->read(key, defaultValue).toStringList();
}

QList<int> OvConfigGroup::readEntry(const QString &key, const QList<int> &defaultValue) const
{
    // QVariant has no constructor for QList<int>, so fromValue wraps the default and
    // value<QList<int>>() unpacks the result.
    return d->read(key, QVariant::fromValue(defaultValue)).value<QList<int>>();
}

// A valid default still sets the type of the result; pass an invalid QVariant to get the value as
// stored.
QVariant OvConfigGroup::readEntry(const QString &key, const QVariant &defaultValue) const
{
    return d->read(key, defaultValue);
}

void OvConfigGroup::writeEntry(const QString &key, const QString &value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, const char *value, WriteConfigFlags flags)
{
    d->write(key, QString::fromUtf8(value), flags);
}

void OvConfigGroup::writeEntry(const QString &key, QLatin1String value, WriteConfigFlags flags)
{
    d->write(key, QString(value), flags);
}

void OvConfigGroup::writeEntry(const QString &key, const QByteArray &value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, bool value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, int value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, uint value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, qint64 value, WriteConfigFlags flags)
{
    // Uses the same variant type as the matching readEntry.
    d->write(key, QVariant::fromValue<qlonglong>(value), flags);
}

void OvConfigGroup::writeEntry(const QString &key, quint64 value, WriteConfigFlags flags)
{
    d->write(key, QVariant::fromValue<qulonglong>(value), flags);
}

void OvConfigGroup::writeEntry(const QString &key, double value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, const QSize &value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, const QPoint &value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, const QRect &value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::writeEntry(const QString &key, const QList<int> &value, WriteConfigFlags flags)
{
    d->write(key, QVariant::fromValue(value), flags);
}

void OvConfigGroup::writeEntry(const QString &key, const QVariant &value, WriteConfigFlags flags)
{
    d->write(key, value, flags);
}

void OvConfigGroup::deleteEntry(const QString &key, WriteConfigFlags flags)
{
    if (d->checkWritable("deleteEntry"))
        d->store()->remove(d->path, key, flags);
}

void OvConfigGroup::revertToDefault(const QString &key, WriteConfigFlags flags)
{
    if (d->checkWritable("revertToDefault"))
        d->store()->remove(d->path, key, flags);
}

void OvConfigGroup::moveValuesTo(const QList<const char *> &keys, OvConfigGroup &other, WriteConfigFlags flags)
{
    QStringList names;
    for (const char *key : keys)
        names << QString::fromUtf8(key);
    moveValuesTo(names, other, flags);
}

// Takes a braced list of literals directly, then goes through the QList overload, which decodes
// the names as UTF-8.
void OvConfigGroup::moveValuesTo(std::initializer_list<const char *> keys, OvConfigGroup &other, WriteConfigFlags flags)
{
    moveValuesTo(QList<const char *>(keys), other, flags);
}

// Moves the listed entries one at a time. Both groups must be valid before anything changes; they
// may belong to different configs.
void OvConfigGroup::moveValuesTo(const QStringList &keys, OvConfigGroup &other, WriteConfigFlags flags)
{
    if (!d->checkWritable("moveValuesTo") || !other.d->checkWritable("moveValuesTo"))
        return;
    // Moving a group onto itself would write each key and then remove that same key, losing the
    // value.
    if (other.d->config == d->config && other.d->path == d->path)
        return;
    // Only the user's own values move; defaults belong to the level that holds them.
    const WriteConfigFlags removeFlags = (flags & (Persistent | Global)) ? WriteConfigFlags(Persistent) : WriteConfigFlags();
    for (const QString &key : keys) {
        // Keys without a user value are skipped, so an entry of that name in the target group is
        // left as it was.
        const QVariant *value = d->store()->findUserValue(d->path, key);
        if (!value)
            continue;
        // Copied before writing because the pointer comes from the store, and the write changes
        // that same store when both groups share a config.
        const QVariant copy = *value;
        other.writeEntry(key, copy, flags);
        d->store()->remove(d->path, key, removeFlags);
    }
}
