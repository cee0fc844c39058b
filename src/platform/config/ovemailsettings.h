#ifndef OVEMAILSETTINGS_H
#define OVEMAILSETTINGS_H

#include "tessel_export.h"

#include <QString>
#include <QStringList>

#include <memory>

class OvEMailSettingsPrivate;

/**
 * The user's e-mail identity (address, real name and the like), kept in profiles of the shared
 * settings file "emaildefaults" of the configuration directory.
 *
 * The group "Defaults" names the current profile under the key "Profile" ("Default" when unset);
 * each profile is the group "PROFILE_<name>". A desktop settings tool edits the file; the bug
 * report dialog reads the address and real name from it.
 */
class TESSEL_EXPORT OvEMailSettings
{
public:
    /// The settings of a profile. The numbers are stable.
    enum Setting {
        ClientProgram = 0,
        ClientTerminal = 1,
        RealName = 2,
        EmailAddress = 3,
        ReplyToAddress = 4,
        Organization = 5,
        OutServer = 6,
        OutServerLogin = 7,
        OutServerPass = 8,
        OutServerType = 9,
        OutServerCommand = 10,
        OutServerTLS = 11,
        InServer = 12,
        InServerLogin = 13,
        InServerPass = 14,
        InServerType = 15,
        InServerMBXType = 16,
        InServerTLS = 17,
    };

    /// Reads the settings file.
    OvEMailSettings();
    ~OvEMailSettings();
    OvEMailSettings(const OvEMailSettings &) = delete;
    OvEMailSettings &operator=(const OvEMailSettings &) = delete;

    /// The names of the stored profiles.
    QStringList profiles() const;
    /// The name of the current profile.
    QString currentProfileName() const;
    /// Makes @p profile the current profile for the following calls (not stored).
    void setProfile(const QString &profile);
    /// Stores @p profile as the current profile of the user.
    void setDefault(const QString &profile);

    /// A setting of the current profile; empty when it is not set.
    QString getSetting(Setting setting) const;
    /// Stores a setting of the current profile.
    void setSetting(Setting setting, const QString &value);

private:
    std::unique_ptr<OvEMailSettingsPrivate> const d;
};

#endif
