#ifndef OVCONFIGBASE_H
#define OVCONFIGBASE_H

#include "tessel_export.h"

#include <QFlags>
#include <QString>
#include <QStringList>

class OvConfigGroup;

/**
 * What stores and groups have in common: named groups below them, which may in turn hold groups.
 *
 * OvConfig is a whole configuration file (with its cascade of defaults); OvConfigGroup is one group of
 * it and is itself an OvConfigBase, so group() on a group gives a nested group.
 */
class TESSEL_EXPORT OvConfigBase
{
public:
    /**
     * How a write is done.
     * - Persistent: the change reaches the file at the next sync(); without it the change lives only in
     *   memory for the lifetime of the store object.
     * - Global: the change goes into the user's global settings, shared by every application, and the
     *   application's own value for the key is dropped so that the written value is what is read back.
     *   Global implies Persistent.
     * - Notify: accepted for callers that ask for it; other processes are not notified.
     */
    enum WriteConfigFlag {
        Persistent = 0x01, ///< The change is written to the file at the next sync().
        Global = 0x02,     ///< The change goes into the user's global settings.
        Notify = 0x08,     ///< Accepted, without effect: other processes are not notified.
        Normal = Persistent ///< The usual write: persistent, into the store's own file.
    };
    Q_DECLARE_FLAGS(WriteConfigFlags, WriteConfigFlag)

    virtual ~OvConfigBase();

    /// The group of that name below this one. The group need not exist; writing to it creates it.
    OvConfigGroup group(const QString &name);
    /// The group of that name below this one, for reading.
    const OvConfigGroup group(const QString &name) const;

    /// Names of the groups directly below this one that hold keys (at any level of the cascade).
    virtual QStringList groupList() const = 0;
    /// Whether the group directly below this one holds keys, itself or in groups nested in it.
    virtual bool hasGroup(const QString &name) const = 0;
    /// Removes the user's keys of that group and of every group nested in it; defaults stay visible.
    virtual void deleteGroup(const QString &group, WriteConfigFlags flags = Normal) = 0;
    /// Writes pending persistent changes to disk; false when a file could not be written.
    virtual bool sync() = 0;

protected:
    /// For derived classes only.
    OvConfigBase();
    /// Copying is for derived value classes such as OvConfigGroup.
    OvConfigBase(const OvConfigBase &) = default;
    /// Assigning is for derived value classes such as OvConfigGroup.
    OvConfigBase &operator=(const OvConfigBase &) = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvConfigBase::WriteConfigFlags)

#endif
