#ifndef OVCONFIG_H
#define OVCONFIG_H

#include "ovconfigbase.h"
#include "tessel_export.h"

#include <QStandardPaths>

#include <memory>

class OvConfigPrivate;

/**
 * A configuration file with its cascade of defaults.
 *
 * Lookup order for a key (the first level that holds it answers):
 *  1. values written with non-persistent flags (memory only);
 *  2. the file itself: a relative name lives in QStandardPaths::writableLocation(type), an absolute
 *     path is used as is, an empty name means `<applicationName>rc` in the generic config location;
 *  3. with IncludeGlobals, the user's global settings: "tesselglobals" in the writable generic config
 *     location (written with the Global flag);
 *  4. with CascadeConfig and a relative name, system defaults: the same relative name in each
 *     non-writable directory of the location (QStandardPaths::standardLocations(type) without the
 *     writable one; earlier directories win);
 *  5. with IncludeGlobals and CascadeConfig, "tesselglobals" in the non-writable directories of the
 *     generic config location, whatever the file's own location type.
 * Levels 3 to 5 are the key's defaults (OvConfigGroup::hasDefault). Deleting or reverting a key only
 * removes the user's value, so a default below it becomes visible again.
 *
 * File format (UTF-8 text, one entry per line):
 * @code
 * # comment (also lines starting with ';')
 * [Group name]
 * Key=type:payload
 * [Outer group][Nested group]
 * Other key=size:640,480
 * @endcode
 * Entries before the first group line belong to the group with the empty name. The type marker names
 * the value's type, so a value reads back with the type it was written with: str, bytes (printable
 * ASCII), base64 (other byte arrays), bool (true/false), int, uint, int64, uint64, double, float,
 * size, sizef, point, pointf (x,y), rect, rectf (x,y,width,height), strlist and intlist (items each
 * followed by ","), null (an invalid variant), and `variant:<Qt type name>:<base64 of QDataStream>`
 * for any other type that Qt can stream. A value without a known marker is read as text, so
 * hand-written defaults such as "IconSize=22" work; text converts to the type the reader asks for.
 * In group names, keys and payloads a backslash escapes: `\\` a backslash, `\n` a newline, `\r`,
 * `\t`, `\s` a space (written for leading and trailing blanks), `\uXXXX` any other control or
 * unpaired character, and a backslash before any other character stands for that character (`\=`,
 * `\[`, `\]`, `\#`, `\;`, `\,`). Everything else, including non-ASCII text, is written literally.
 *
 * Files are written atomically (a temporary file renamed over the old one), missing directories are
 * created, and sync() merges this object's changes into the file as it is on disk at that moment, so
 * two stores on the same file do not undo each other's changes. A failed write returns false, logs a
 * warning, leaves the old file as it was and keeps the changes pending for the next sync(). An
 * existing file that cannot be read is never overwritten. A file that cannot be parsed is read as far
 * as it goes and a warning is logged: lines that make no sense are skipped, a value that does not fit
 * its type marker is kept as text, and the entries below a group line that names no group are skipped.
 */
class TESSEL_EXPORT OvConfig : public OvConfigBase
{
public:
    /// Which levels of the cascade a store reads besides its own file.
    enum OpenFlag {
        SimpleConfig = 0x00,    ///< just the file
        IncludeGlobals = 0x01,  ///< the user's (and with CascadeConfig the system's) global settings
        CascadeConfig = 0x02,   ///< system defaults for the same file name
        FullConfig = IncludeGlobals | CascadeConfig ///< every level: globals and system defaults
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    /**
     * Opens the store of @p file (see above for where it lives) with the levels @p mode selects,
     * in the location @p type, and reads them from disk. A file that does not exist yet is empty.
     */
    explicit OvConfig(const QString &file = QString(), OpenFlags mode = FullConfig,
                      QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);
    /// Writes pending changes.
    ~OvConfig() override;

    /// The file name as given (the resolved name "<applicationName>rc" when none was given).
    QString name() const;
    /// The absolute path of the user's writable file.
    QString filePath() const;
    /// The levels this store was opened with.
    OpenFlags openFlags() const;
    /// The standard location a relative file name is resolved in.
    QStandardPaths::StandardLocation locationType() const;

    QStringList groupList() const override;
    bool hasGroup(const QString &name) const override;
    void deleteGroup(const QString &group, WriteConfigFlags flags = Normal) override;
    bool sync() override;

    /// Reads every level from disk again; changes not yet synced are kept on top.
    void reparseConfiguration();
    /// Whether persistent changes wait for sync().
    bool isDirty() const;

    /**
     * Replaces the system configuration directories searched for defaults (for every location type).
     * Meant for tests and special set-ups; an empty list restores the standard directories. Stores
     * opened afterwards (or reparsed) use the new directories.
     */
    static void setSystemDefaultDirs(const QStringList &dirs);
    /**
     * The system directories searched for defaults of location @p type, earlier ones first: the
     * directories set with setSystemDefaultDirs(), else the standard ones without the writable one.
     */
    static QStringList systemDefaultDirs(QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);

    /// The file name of the user's global settings, "tesselglobals".
    static QString globalsFileName();

private:
    OvConfig(const OvConfig &) = delete;
    OvConfig &operator=(const OvConfig &) = delete;

    friend class OvConfigPrivate;
    Q_DECLARE_PRIVATE(OvConfig)
    std::unique_ptr<OvConfigPrivate> const d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvConfig::OpenFlags)

#endif
