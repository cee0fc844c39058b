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
 *
 * @snippet help.cpp OvAboutData
 */
class TESSEL_EXPORT OvAboutData
{
public:
    /// An empty record; its bug address is the framework maker's (frameworkBugAddress()).
    OvAboutData();
    /**
     * A record with the component's internal name (used for file and configuration names), the
     * name shown to the user, the version and a one-line description, one well-known licence, a
     * copyright statement, free text for the about dialog, the home page and the bug-report
     * address. The organization domain is taken from the home page's host, without a leading
     * "www.".
     */
    OvAboutData(const QString &componentName, const QString &displayName, const QString &version,
                const QString &shortDescription = QString(),
                OvAboutLicense::LicenseKey licenseType = OvAboutLicense::Unknown,
                const QString &copyrightStatement = QString(), const QString &otherText = QString(),
                const QString &homePageAddress = QString(),
                const QString &bugAddress = frameworkBugAddress());
    /// Copies a record (the data is shared until one copy changes).
    OvAboutData(const OvAboutData &other);
    /// Makes this record a copy of @p other.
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

    /**
     * Appends an author: name, what they did, e-mail address, web address and user name on the
     * online contributor service. Returns this record, so that calls can be chained.
     */
    OvAboutData &addAuthor(const QString &name, const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString(),
                           const QString &ocsUsername = QString());
    /// Appends an author.
    OvAboutData &addAuthor(const OvAboutPerson &person);
    /// Appends a person credited for a contribution; the arguments are those of addAuthor().
    OvAboutData &addCredit(const QString &name, const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString(),
                           const QString &ocsUsername = QString());
    /// Appends a person credited for a contribution.
    OvAboutData &addCredit(const OvAboutPerson &person);
    /**
     * Sets the translators from two comma-separated lists, names and e-mail addresses in the same
     * order (as translation catalogues give them). The untranslated placeholders "Your names" and
     * "Your emails" count as no translators.
     */
    OvAboutData &setTranslator(const QString &name, const QString &emailAddress);
    /// Appends a component the application is built on, listed on the components page.
    OvAboutData &addComponent(const OvAboutComponent &component);
    /// Appends a component given by name, description, version, web address and licence key.
    OvAboutData &addComponent(const QString &name, const QString &description = QString(),
                              const QString &version = QString(), const QString &webAddress = QString(),
                              OvAboutLicense::LicenseKey licenseKey = OvAboutLicense::Unknown);

    /**
     * @name Setters
     * Each sets one field of the record and returns the record, so that calls can be chained;
     * the getter of the same name reads the field back.
     */
    ///@{
    /** Sets the internal name, used for file and configuration names. */
    OvAboutData &setComponentName(const QString &componentName);
    /// Sets the name shown to the user.
    OvAboutData &setDisplayName(const QString &displayName);
    /// Sets the version string.
    OvAboutData &setVersion(const QString &version);
    /// Sets the one-line description.
    OvAboutData &setShortDescription(const QString &shortDescription);
    /// Sets the copyright statement, such as "(c) 2026 The Authors".
    OvAboutData &setCopyrightStatement(const QString &copyrightStatement);
    /// Sets free text (rich text allowed) shown on the about dialog below the description.
    OvAboutData &setOtherText(const QString &otherText);
    /// Sets the address of the home page.
    OvAboutData &setHomepage(const QString &homepage);
    /// Sets the address bug reports go to: an e-mail address or a web address.
    OvAboutData &setBugAddress(const QString &bugAddress);
    /// Sets the organization's internet domain.
    OvAboutData &setOrganizationDomain(const QString &domain);
    /// Sets the product name the bug tracker knows the application by.
    OvAboutData &setProductName(const QString &name);
    /// Sets the base name of the application's desktop file.
    OvAboutData &setDesktopFileName(const QString &desktopFileName);
    /// Sets the name of the program's icon in the icon theme.
    OvAboutData &setProgramIconName(const QString &iconName);
    ///@}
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
    /// Adds a licence; the same rules as for a licence key apply.
    OvAboutData &addLicense(const OvAboutLicense &license);
    /// Replaces the authors' list on the about dialog by rich text.
    OvAboutData &setCustomAuthorText(const QString &plainText, const QString &richText);
    /// Goes back to the authors' list made from the authors, credits and translators.
    OvAboutData &unsetCustomAuthorText();

    /// The internal name, used for file and configuration names.
    QString componentName() const;
    /// The name shown to the user; the component name when none was set.
    QString displayName() const;
    /// The name used by the bug tracker; the component name when none was set.
    QString productName() const;
    /// The version string.
    QString version() const;
    /// The one-line description.
    QString shortDescription() const;
    /// The copyright statement.
    QString copyrightStatement() const;
    /// The free text shown on the about dialog.
    QString otherText() const;
    /// The address of the home page.
    QString homepage() const;
    /// The address bug reports go to; frameworkBugAddress() unless one was set.
    QString bugAddress() const;
    /// The organization's internet domain.
    QString organizationDomain() const;
    /// The base name of the application's desktop file.
    QString desktopFileName() const;
    /// The name of the program's icon; the component name when none was set.
    QString programIconName() const;
    /// The program's logo as set by setProgramLogo(); invalid when none was set.
    QVariant programLogo() const;
    /// The licences, never empty: a record without licence holds the unknown one.
    QList<OvAboutLicense> licenses() const;
    /// The authors, in the order they were added.
    QList<OvAboutPerson> authors() const;
    /// The credited contributors, in the order they were added.
    QList<OvAboutPerson> credits() const;
    /**
     * The translators made from the lists given to setTranslator(), one per non-empty name;
     * empty when no translator or only the placeholder was set.
     */
    QList<OvAboutPerson> translators() const;
    /// The components the application is built on, in the order they were added.
    QList<OvAboutComponent> components() const;
    /// True when setCustomAuthorText() replaced the authors' list.
    bool customAuthorTextEnabled() const;
    /// The plain text that replaces the authors' list.
    QString customAuthorPlainText() const;
    /// The rich text that replaces the authors' list.
    QString customAuthorRichText() const;

private:
    QSharedDataPointer<OvAboutDataPrivate> d;
};

#endif
