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
    /// An invalid group.
    OvConfigGroup();
    /// The group below master, which is a store or, for a nested group, another group.
    OvConfigGroup(OvConfigBase *master, const QString &group);
    /**
     * The group below a store or group that the caller holds as const. The group can still be
     * written; const only says the caller's handle is not changed.
     */
    OvConfigGroup(const OvConfigBase *master, const QString &group);
    /// The group below a shared store; the group keeps the store alive.
    OvConfigGroup(const OvSharedConfig::Ptr &master, const QString &group);
    /// Another handle on the same group of the same store.
    OvConfigGroup(const OvConfigGroup &other);
    /// Makes this a handle on the group @p other names.
    OvConfigGroup &operator=(const OvConfigGroup &other);
    ~OvConfigGroup() override;

    /// True when the group belongs to a store; false for a default-constructed group.
    bool isValid() const;
    /// Whether the group holds a key, itself or in a nested group, at any level of the cascade.
    bool exists() const;
    /// The group's own name (the last part of its path).
    QString name() const;
    /// The group containing this one; invalid for a group directly below a store.
    OvConfigGroup parent() const;

    /// The store the group belongs to; null for an invalid group.
    OvConfig *config();
    /// The store the group belongs to; null for an invalid group.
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

    /**
     * @name Reading values
     * Each overload returns the value of @p key converted to the type of @p defaultValue, found at
     * the first level of the cascade that holds the key; @p defaultValue when no level holds it, when
     * it does not convert, or when the group is invalid.
     */
    ///@{
    /** Reads text. */
    QString readEntry(const QString &key, const QString &defaultValue) const;
    /// Reads text, with a UTF-8 default; an empty string when the default is null.
    QString readEntry(const QString &key, const char *defaultValue = nullptr) const;
    /// Reads text, with a Latin-1 default.
    QString readEntry(const QString &key, QLatin1String defaultValue) const;
    /// Reads a byte array.
    QByteArray readEntry(const QString &key, const QByteArray &defaultValue) const;
    /// Reads a truth value ("true"/"false" in the file).
    bool readEntry(const QString &key, bool defaultValue) const;
    /// Reads an integer.
    int readEntry(const QString &key, int defaultValue) const;
    /// Reads an unsigned integer.
    uint readEntry(const QString &key, uint defaultValue) const;
    /// Reads a 64-bit integer.
    qint64 readEntry(const QString &key, qint64 defaultValue) const;
    /// Reads an unsigned 64-bit integer.
    quint64 readEntry(const QString &key, quint64 defaultValue) const;
    /// Reads a floating-point number.
    double readEntry(const QString &key, double defaultValue) const;
    /// Reads a size ("width,height" in a hand-written file).
    QSize readEntry(const QString &key, const QSize &defaultValue) const;
    /// Reads a point ("x,y" in a hand-written file).
    QPoint readEntry(const QString &key, const QPoint &defaultValue) const;
    /// Reads a rectangle ("x,y,width,height" in a hand-written file).
    QRect readEntry(const QString &key, const QRect &defaultValue) const;
    /// Reads a list of strings.
    QStringList readEntry(const QString &key, const QStringList &defaultValue) const;
    /// Reads a list of integers.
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
    ///@}

    /**
     * @name Writing values
     * Each overload stores @p value under @p key as the user's value, with its type, so that it
     * reads back as written; @p flags say whether it reaches the file at the next sync() and
     * whether it goes into the global settings. Writing to an invalid group only logs a warning.
     */
    ///@{
    /** Writes text. */
    void writeEntry(const QString &key, const QString &value, WriteConfigFlags flags = Normal);
    /// Writes UTF-8 text.
    void writeEntry(const QString &key, const char *value, WriteConfigFlags flags = Normal);
    /// Writes Latin-1 text.
    void writeEntry(const QString &key, QLatin1String value, WriteConfigFlags flags = Normal);
    /// Writes a byte array.
    void writeEntry(const QString &key, const QByteArray &value, WriteConfigFlags flags = Normal);
    /// Writes a truth value.
    void writeEntry(const QString &key, bool value, WriteConfigFlags flags = Normal);
    /// Writes an integer.
    void writeEntry(const QString &key, int value, WriteConfigFlags flags = Normal);
    /// Writes an unsigned integer.
    void writeEntry(const QString &key, uint value, WriteConfigFlags flags = Normal);
    /// Writes a 64-bit integer.
    void writeEntry(const QString &key, qint64 value, WriteConfigFlags flags = Normal);
    /// Writes an unsigned 64-bit integer.
    void writeEntry(const QString &key, quint64 value, WriteConfigFlags flags = Normal);
    /// Writes a floating-point number.
    void writeEntry(const QString &key, double value, WriteConfigFlags flags = Normal);
    /// Writes a size.
    void writeEntry(const QString &key, const QSize &value, WriteConfigFlags flags = Normal);
    /// Writes a point.
    void writeEntry(const QString &key, const QPoint &value, WriteConfigFlags flags = Normal);
    /// Writes a rectangle.
    void writeEntry(const QString &key, const QRect &value, WriteConfigFlags flags = Normal);
    /// Writes a list of strings.
    void writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags = Normal);
    /// Writes a list of integers.
    void writeEntry(const QString &key, const QList<int> &value, WriteConfigFlags flags = Normal);
    /**
     * Writes a variant of any type Qt can stream; a value of a type that cannot be stored is not
     * written and a warning is logged.
     */
    void writeEntry(const QString &key, const QVariant &value, WriteConfigFlags flags = Normal);

    /// Any other type Qt's variant knows, and enums (stored as integers).
    template<typename T,
             typename = std::enable_if_t<std::is_enum<T>::value || QMetaTypeId2<T>::Defined>>
    void writeEntry(const QString &key, const T &value, WriteConfigFlags flags = Normal)
    {
        if constexpr (std::is_enum<T>::value)
            writeEntry(key, static_cast<int>(value), flags);
        else
            writeEntry(key, QVariant::fromValue(value), flags);
    }
    ///@}

    /// Removes the user's value; a default for the key becomes visible again.
    void deleteEntry(const QString &key, WriteConfigFlags flags = Normal);
    /// Drops the user's value so that the default (if any) applies; the same as deleteEntry().
    void revertToDefault(const QString &key, WriteConfigFlags flags = Normal);

    /// Moves the listed keys that hold a user's value, with their values, into other.
    void moveValuesTo(const QList<const char *> &keys, OvConfigGroup &other, WriteConfigFlags flags = Normal);
    /// Moves the listed keys that hold a user's value, with their values, into other.
    void moveValuesTo(const QStringList &keys, OvConfigGroup &other, WriteConfigFlags flags = Normal);
    /// So that moveValuesTo({"State"}, other) picks one overload.
    void moveValuesTo(std::initializer_list<const char *> keys, OvConfigGroup &other, WriteConfigFlags flags = Normal);

private:
    friend class OvConfigGroupPrivate;
    QSharedDataPointer<OvConfigGroupPrivate> d;
};

#endif
