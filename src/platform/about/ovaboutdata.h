#ifndef OVABOUTDATA_H
#define OVABOUTDATA_H

#include "tessel_export.h"
#include "ovaboutcomponent.h"
#include "ovaboutlicense.h"
#include "ovaboutperson.h"

#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QVariant>

class OvAboutDataPrivate;

/**
 * The metadata record of an application or component: names, version, description, copyright,
 * licences, the people behind it, web and bug-report addresses. A copyable value.
 *
 * One record is the application's own (applicationData()/setApplicationData()); the main window,
 * the help menu and the about and bug-report dialogs read it.
 */
class TESSEL_EXPORT OvAboutData
{
public:
    /// An empty record; its bug address is the framework maker's (frameworkBugAddress()).
    OvAboutData();
    OvAboutData(const QString &componentName, const QString &displayName, const QString &version,
                const QString &shortDescription = QString(),
                OvAboutLicense::LicenseKey licenseType = OvAboutLicense::Unknown,
                const QString &copyrightStatement = QString(), const QString &otherText = QString(),
                const QString &homePageAddress = QString(),
                const QString &bugAddress = frameworkBugAddress());
    OvAboutData(const OvAboutData &other);
    OvAboutData &operator=(const OvAboutData &other);
    ~OvAboutData();

    /**
     * The application's record. Until setApplicationData() is called it is made from the
     * application object (application name, display name, version, organization domain, desktop
     * file name).
     */
    static OvAboutData applicationData();
    /**
     * Makes a record the application's own, and passes its component name, version, organization
     * domain, display name and desktop file name to the application object (names that are empty
     * in the record leave the application's values alone).
     */
    static void setApplicationData(const OvAboutData &aboutData);

    /// The framework maker's own bug-report address, the default bug address of every record.
    static QString frameworkBugAddress();
    /// The web address of the framework maker's bug tracker.
    static QString frameworkBugTrackerUrl();
    /// Rich text about the translation teams; empty when there is nothing to say.
    static QString aboutTranslationTeam();

    OvAboutData &addAuthor(const QString &name, const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString(),
                           const QString &ocsUsername = QString());
    OvAboutData &addAuthor(const OvAboutPerson &person);
    OvAboutData &addCredit(const QString &name, const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString(),
                           const QString &ocsUsername = QString());
    OvAboutData &addCredit(const OvAboutPerson &person);
    /**
     * Sets the translators from two comma-separated lists, names and e-mail addresses in the same
     * order (as translation catalogues give them). The untranslated placeholders "Your names" and
     * "Your emails" count as no translators.
     */
    OvAboutData &setTranslator(const QString &name, const QString &emailAddress);
    OvAboutData &addComponent(const OvAboutComponent &component);
    OvAboutData &addComponent(const QString &name, const QString &description = QString(),
                              const QString &version = QString(), const QString &webAddress = QString(),
                              OvAboutLicense::LicenseKey licenseKey = OvAboutLicense::Unknown);

    OvAboutData &setComponentName(const QString &componentName);
    OvAboutData &setDisplayName(const QString &displayName);
    OvAboutData &setVersion(const QString &version);
    OvAboutData &setShortDescription(const QString &shortDescription);
    OvAboutData &setCopyrightStatement(const QString &copyrightStatement);
    OvAboutData &setOtherText(const QString &otherText);
    OvAboutData &setHomepage(const QString &homepage);
    OvAboutData &setBugAddress(const QString &bugAddress);
    OvAboutData &setOrganizationDomain(const QString &domain);
    OvAboutData &setProductName(const QString &name);
    OvAboutData &setDesktopFileName(const QString &desktopFileName);
    OvAboutData &setProgramIconName(const QString &iconName);
    /// A QImage, QPixmap or QIcon shown as the program's logo.
    OvAboutData &setProgramLogo(const QVariant &image);
    /// Replaces the licences by one well-known licence.
    OvAboutData &setLicense(OvAboutLicense::LicenseKey licenseKey,
                            OvAboutLicense::VersionRestriction restriction = OvAboutLicense::OnlyThisVersion);
    /// Replaces the licences by a custom licence text.
    OvAboutData &setLicenseText(const QString &license);
    /// Adds a licence; an unknown licence only replaces a list that holds nothing but the unknown one.
    OvAboutData &addLicense(OvAboutLicense::LicenseKey licenseKey,
                            OvAboutLicense::VersionRestriction restriction = OvAboutLicense::OnlyThisVersion);
    OvAboutData &addLicense(const OvAboutLicense &license);
    /// Replaces the authors' list on the about dialog by rich text.
    OvAboutData &setCustomAuthorText(const QString &plainText, const QString &richText);
    OvAboutData &unsetCustomAuthorText();

    QString componentName() const;
    QString displayName() const;
    /// The name used by the bug tracker; the component name when none was set.
    QString productName() const;
    QString version() const;
    QString shortDescription() const;
    QString copyrightStatement() const;
    QString otherText() const;
    QString homepage() const;
    QString bugAddress() const;
    QString organizationDomain() const;
    QString desktopFileName() const;
    QString programIconName() const;
    QVariant programLogo() const;
    /// The licences, never empty: a record without licence holds the unknown one.
    QList<OvAboutLicense> licenses() const;
    QList<OvAboutPerson> authors() const;
    QList<OvAboutPerson> credits() const;
    QList<OvAboutPerson> translators() const;
    QList<OvAboutComponent> components() const;
    bool customAuthorTextEnabled() const;
    QString customAuthorPlainText() const;
    QString customAuthorRichText() const;

private:
    QSharedDataPointer<OvAboutDataPrivate> d;
};

#endif
