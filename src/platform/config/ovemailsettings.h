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
        ClientProgram = 0,     ///< the mail program
        ClientTerminal = 1,    ///< whether the mail program runs in a terminal
        RealName = 2,          ///< the user's real name
        EmailAddress = 3,      ///< the user's e-mail address
        ReplyToAddress = 4,    ///< the address replies go to
        Organization = 5,      ///< the user's organization
        OutServer = 6,         ///< the outgoing mail server
        OutServerLogin = 7,    ///< the login name on the outgoing server
        OutServerPass = 8,     ///< kept for compatibility; passwords are never read from this file
        OutServerType = 9,     ///< the kind of outgoing server
        OutServerCommand = 10, ///< the command that sends mail
        OutServerTLS = 11,     ///< whether the outgoing connection uses TLS
        InServer = 12,         ///< the incoming mail server
        InServerLogin = 13,    ///< the login name on the incoming server
        InServerPass = 14,     ///< kept for compatibility; passwords are never read from this file
        InServerType = 15,     ///< the kind of incoming server
        InServerMBXType = 16,  ///< the mailbox format
        InServerTLS = 17,      ///< whether the incoming connection uses TLS
    };

    /// Reads the settings file.
    OvEMailSettings();
    ~OvEMailSettings();
    /// Not copyable.
    OvEMailSettings(const OvEMailSettings &) = delete;
    /// Not assignable.
    OvEMailSettings &operator=(const OvEMailSettings &) = delete;

    /// The names of the stored profiles.
    QStringList profiles() const;
    /// The name of the current profile.
    QString currentProfileName() const;
    /// Makes @p profile the current profile for the following calls (not stored).
    void setProfile(const QString &profile);
    /// Stores @p profile as the current profile of the user.
    void setDefault(const QString &profile);

    /// A setting of the current profile; empty when it is not set, and always for the passwords.
    QString getSetting(Setting setting) const;
    /// Stores a setting of the current profile; passwords are not stored.
    void setSetting(Setting setting, const QString &value);

private:
    std::unique_ptr<OvEMailSettingsPrivate> const d;
};

#endif
