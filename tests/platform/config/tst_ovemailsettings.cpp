/*
 * Tests the e-mail settings object against a configuration file named "emaildefaults". One test
 * fills the file through the plain configuration classes and reads it back through the settings
 * object; the other writes through the settings object and then looks at the raw bytes. Both use
 * the same file name, so neither may see what the other stored.
 */
#include "tesseltest.h"

#include <OvConfig>
#include <OvConfigGroup>
#include <OvEMailSettings>

class EMailSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function. roundTrip() starts by expecting no address in
    // "Default", which a file left by readsTheCurrentProfile() would break.
    void cleanup() { TesselTest::cleanTestLocations(); }
    void readsTheCurrentProfile();
    void roundTrip();
};

// The settings tool writes "emaildefaults"; the current profile is named in "Defaults".
void EMailSettingsTest::readsTheCurrentProfile()
{
    {
        // The block destroys the writing objects before the settings object below is created.
        OvConfig file(QStringLiteral("emaildefaults"), OvConfig::SimpleConfig);
        OvConfigGroup(&file, QStringLiteral("Defaults")).writeEntry(QStringLiteral("Profile"), QStringLiteral("Work"));
        OvConfigGroup work(&file, QStringLiteral("PROFILE_Work"));
        work.writeEntry(QStringLiteral("EmailAddress"), QStringLiteral("jane@work.example.org"));
        work.writeEntry(QStringLiteral("FullName"), QStringLiteral("Jane Doe"));
        OvConfigGroup(&file, QStringLiteral("PROFILE_Default"))
            .writeEntry(QStringLiteral("EmailAddress"), QStringLiteral("jane@home.example.org"));
        file.sync();
    }
    OvEMailSettings settings;
    QCOMPARE(settings.currentProfileName(), QStringLiteral("Work"));
    QCOMPARE(settings.getSetting(OvEMailSettings::EmailAddress), QStringLiteral("jane@work.example.org"));
    // The enumerator and the stored key differ: RealName is read from "FullName".
    QCOMPARE(settings.getSetting(OvEMailSettings::RealName), QStringLiteral("Jane Doe"));
    QCOMPARE(settings.getSetting(OvEMailSettings::Organization), QString());
    QStringList profiles = settings.profiles();
    // Sorting keeps the check independent of the order in which profiles() lists the groups.
    profiles.sort();
    QCOMPARE(profiles, (QStringList{QStringLiteral("Default"), QStringLiteral("Work")}));
    settings.setProfile(QStringLiteral("Default"));
    QCOMPARE(settings.getSetting(OvEMailSettings::EmailAddress), QStringLiteral("jane@home.example.org"));
    // 31 still lies within the enumeration's range, so the cast is defined; no setting has it.
    QCOMPARE(settings.getSetting(OvEMailSettings::Setting(31)), QString());
}

void EMailSettingsTest::roundTrip()
{
    {
        OvEMailSettings settings;
        QCOMPARE(settings.currentProfileName(), QStringLiteral("Default"));
        QCOMPARE(settings.getSetting(OvEMailSettings::EmailAddress), QString());
        settings.setSetting(OvEMailSettings::EmailAddress, QStringLiteral("a@example.org"));
        settings.setSetting(OvEMailSettings::OutServerPass, QStringLiteral("secret"));
        settings.setDefault(QStringLiteral("Default"));
    }
    OvEMailSettings again;
    QCOMPARE(again.getSetting(OvEMailSettings::EmailAddress), QStringLiteral("a@example.org"));
    // A password never reaches the file, and one found there is not handed out.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/emaildefaults"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("a@example.org"));
    QVERIFY(!content.contains("secret"));
    file.close();
    {
        OvConfig raw(QStringLiteral("emaildefaults"), OvConfig::SimpleConfig);
        // Plants a password directly in the file, bypassing setSetting(), so that the read below
        // tests the refusal on reading separately from the refusal on writing.
        OvConfigGroup(&raw, QStringLiteral("PROFILE_Default")).writeEntry(QStringLiteral("OutgoingPassword"), QStringLiteral("old"));
        raw.sync();
    }
    OvEMailSettings third;
    QCOMPARE(third.getSetting(OvEMailSettings::OutServerPass), QString());
}

TESSEL_TEST_MAIN(EMailSettingsTest)
#include "tst_ovemailsettings.moc"
