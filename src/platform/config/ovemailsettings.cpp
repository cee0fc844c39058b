/*
 * Keeps mail settings in a configuration store with one group per profile; a profile name held in
 * memory picks the group. The constructor loads that name, and reading or writing a setting builds
 * the group from it on each call. Writing a setting or the default profile syncs the store at
 * once, while setProfile() changes only the name in memory.
 */
#include "ovemailsettings.h"

#include "ovconfig.h"
#include "ovconfiggroup.h"

namespace
{
// Indexed by the numeric value of Setting, so the order must follow the enum: InServerTLS is 17
// and finds the eighteenth key. The password keys hold their places; without them the later keys
// would shift.
const char *const settingKeys[] = {
    "EmailClient", "TerminalClient", "FullName", "EmailAddress", "ReplyAddr", "Organization",
    "OutgoingServer", "OutgoingUserName", "OutgoingPassword", "OutgoingServerType", "OutgoingCommand",
    "OutgoingServerTLS", "IncomingServer", "IncomingUserName", "IncomingPassword", "IncomingServerType",
    "IncomingServerMBXType", "IncomingServerTLS",
};

// Passwords would sit in the file in clear text; they are neither stored nor handed out.
bool isSecret(OvEMailSettings::Setting setting)
{
    return setting == OvEMailSettings::OutServerPass || setting == OvEMailSettings::InServerPass;
}

QString profileGroup(const QString &profile)
{
    return QStringLiteral("PROFILE_") + profile;
}
} // namespace

class OvEMailSettingsPrivate
{
public:
    OvConfig config{QStringLiteral("emaildefaults"), OvConfig::SimpleConfig};
    QString profile;
};

OvEMailSettings::OvEMailSettings()
    : d(new OvEMailSettingsPrivate)
{
    const OvConfigGroup defaults(&d->config, QStringLiteral("Defaults"));
    d->profile = defaults.readEntry(QStringLiteral("Profile"), QStringLiteral("Default"));
}

// Defined here because the unique_ptr can delete OvEMailSettingsPrivate only where that class is
// complete.
OvEMailSettings::~OvEMailSettings() = default;

QStringList OvEMailSettings::profiles() const
{
    QStringList result;
    const QStringList groups = d->config.groupList();
    for (const QString &group : groups) {
        // Other groups, such as "Defaults", are skipped; "PROFILE_Work" loses its eight-character
        // prefix and gives "Work".
        if (group.startsWith(QLatin1String("PROFILE_")))
            result.append(group.mid(8));
    }
    return result;
}

QString OvEMailSettings::currentProfileName() const
{
    return d->profile;
}

void OvEMailSettings::setProfile(const QString &profile)
{
    d->profile = profile;
}

void OvEMailSettings::setDefault(const QString &profile)
{
    OvConfigGroup defaults(&d->config, QStringLiteral("Defaults"));
    defaults.writeEntry(QStringLiteral("Profile"), profile);
    d->config.sync();
    d->profile = profile;
}

QString OvEMailSettings::getSetting(Setting setting) const
{
    // An integer cast to Setting can lie outside the table, so the range is checked before it
    // serves as an index.
    if (int(setting) < 0 || int(setting) > int(InServerTLS) || isSecret(setting))
        return QString();
    const OvConfigGroup group(&d->config, profileGroup(d->profile));
    return group.readEntry(QString::fromLatin1(settingKeys[setting]), QString());
}

void OvEMailSettings::setSetting(Setting setting, const QString &value)
{
    if (int(setting) < 0 || int(setting) > int(InServerTLS) || isSecret(setting))
        return;
    OvConfigGroup group(&d->config, profileGroup(d->profile));
    group.writeEntry(QString::fromLatin1(settingKeys[setting]), value);
    d->config.sync();
}
