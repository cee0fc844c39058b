#ifndef OVCONFIGGROUP_H
#define OVCONFIGGROUP_H

#include "ovconfigbase.h"
#include "ovsharedconfig.h"
#include "tessel_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSharedDataPointer>
#include <QSize>
#include <QVariant>

#include <initializer_list>
#include <type_traits>

class OvConfig;
class OvConfigGroupPrivate;

/**
 * One group of a configuration store: a copyable value naming the store and the group's path.
 *
 * A default-constructed group is invalid; reading it gives defaults and writing it does nothing.
 * Values read back with the type they were written with; reading with a default of another type
 * converts (text such as "22" or "640,480" from a hand-written file converts to numbers and sizes).
 * A group made from a shared store keeps the store alive; one made from a plain OvConfig pointer
 * must not outlive that store.
 */
class TESSEL_EXPORT OvConfigGroup : public OvConfigBase
{
public:
    OvConfigGroup();
    /// The group below master, which is a store or, for a nested group, another group.
    OvConfigGroup(OvConfigBase *master, const QString &group);
    OvConfigGroup(const OvConfigBase *master, const QString &group);
    OvConfigGroup(const OvSharedConfig::Ptr &master, const QString &group);
    OvConfigGroup(const OvConfigGroup &other);
    OvConfigGroup &operator=(const OvConfigGroup &other);
    ~OvConfigGroup() override;

    bool isValid() const;
    /// Whether the group holds a key, itself or in a nested group, at any level of the cascade.
    bool exists() const;
    /// The group's own name (the last part of its path).
    QString name() const;
    /// The group containing this one; invalid for a group directly below a store.
    OvConfigGroup parent() const;

    OvConfig *config();
    const OvConfig *config() const;

    QStringList groupList() const override;
    bool hasGroup(const QString &name) const override;
    void deleteGroup(const QString &group, WriteConfigFlags flags = Normal) override;
    /// Removes this group's own keys and nested groups.
    void deleteGroup(WriteConfigFlags flags = Normal);
    bool sync() override;

    /// Keys of this group at any level of the cascade, sorted.
    QStringList keyList() const;
    /// Every key of this group with its value as text.
    QMap<QString, QString> entryMap() const;

    /// Whether a value is stored for the key at any level.
    bool hasKey(const QString &key) const;
    /// Whether a level below the user's file (global settings or system defaults) holds the key.
    bool hasDefault(const QString &key) const;

    QString readEntry(const QString &key, const QString &defaultValue) const;
    QString readEntry(const QString &key, const char *defaultValue = nullptr) const;
    QString readEntry(const QString &key, QLatin1String defaultValue) const;
    QByteArray readEntry(const QString &key, const QByteArray &defaultValue) const;
    bool readEntry(const QString &key, bool defaultValue) const;
    int readEntry(const QString &key, int defaultValue) const;
    uint readEntry(const QString &key, uint defaultValue) const;
    qint64 readEntry(const QString &key, qint64 defaultValue) const;
    quint64 readEntry(const QString &key, quint64 defaultValue) const;
    double readEntry(const QString &key, double defaultValue) const;
    QSize readEntry(const QString &key, const QSize &defaultValue) const;
    QPoint readEntry(const QString &key, const QPoint &defaultValue) const;
    QRect readEntry(const QString &key, const QRect &defaultValue) const;
    QStringList readEntry(const QString &key, const QStringList &defaultValue) const;
    QList<int> readEntry(const QString &key, const QList<int> &defaultValue) const;
    /// The stored value converted to the default's type; with an invalid default, as stored.
    QVariant readEntry(const QString &key, const QVariant &defaultValue) const;

    /// Any other type Qt's variant knows, and enums (stored as integers).
    template<typename T,
             typename = std::enable_if_t<std::is_enum<T>::value || QMetaTypeId2<T>::Defined>>
    T readEntry(const QString &key, const T &defaultValue) const
    {
        if constexpr (std::is_enum<T>::value)
            return static_cast<T>(readEntry(key, static_cast<int>(defaultValue)));
        else
            return qvariant_cast<T>(readEntry(key, QVariant::fromValue(defaultValue)));
    }

    void writeEntry(const QString &key, const QString &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const char *value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, QLatin1String value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QByteArray &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, bool value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, int value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, uint value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, qint64 value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, quint64 value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, double value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QSize &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QPoint &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QRect &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QList<int> &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QVariant &value, WriteConfigFlags flags = Normal);

    template<typename T,
             typename = std::enable_if_t<std::is_enum<T>::value || QMetaTypeId2<T>::Defined>>
    void writeEntry(const QString &key, const T &value, WriteConfigFlags flags = Normal)
    {
        if constexpr (std::is_enum<T>::value)
            writeEntry(key, static_cast<int>(value), flags);
        else
            writeEntry(key, QVariant::fromValue(value), flags);
    }

    /// Removes the user's value; a default for the key becomes visible again.
    void deleteEntry(const QString &key, WriteConfigFlags flags = Normal);
    /// Drops the user's value so that the default (if any) applies; the same as deleteEntry().
    void revertToDefault(const QString &key, WriteConfigFlags flags = Normal);

    /// Moves the listed keys that hold a user's value, with their values, into other.
    void moveValuesTo(const QList<const char *> &keys, OvConfigGroup &other, WriteConfigFlags flags = Normal);
    void moveValuesTo(const QStringList &keys, OvConfigGroup &other, WriteConfigFlags flags = Normal);
    /// So that moveValuesTo({"State"}, other) picks one overload.
    void moveValuesTo(std::initializer_list<const char *> keys, OvConfigGroup &other, WriteConfigFlags flags = Normal);

private:
    friend class OvConfigGroupPrivate;
    QSharedDataPointer<OvConfigGroupPrivate> d;
};

#endif
