/*
 * Holds the descriptive data of an application (names, version, licences, people, components) in
 * an implicitly shared record, and keeps one such record for the running process. Setters store
 * values as given and return the object for chaining; fallbacks and the parsing of translator
 * lists happen in the getters. setApplicationData() stores the process-wide record and passes its
 * non-empty fields on to Qt's application properties. Until it has been called, applicationData()
 * goes the other way and builds a record from those properties.
 */
#include "ovaboutdata.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QUrl>

// Fields keep the raw values, so an empty string here still means "not given" even where the
// matching getter returns a fallback.
class OvAboutDataPrivate : public QSharedData
{
public:
    QString componentName;
    QString displayName;
    QString productName;
    QString version;
    QString shortDescription;
    QString copyrightStatement;
    QString otherText;
    QString homepage;
    // Applies to default-constructed objects, including those applicationData() builds; the long
    // constructor overwrites it with its own argument, even an empty one.
    QString bugAddress = OvAboutData::frameworkBugAddress();
    QString organizationDomain;
    QString desktopFileName;
    QString programIconName;
    QVariant programLogo;
    QList<OvAboutLicense> licenses;
    QList<OvAboutPerson> authors;
    QList<OvAboutPerson> credits;
    QList<OvAboutComponent> components;
    QString translatorNames;
    QString translatorEmails;
    // A flag of its own, so that custom author text can be switched on while both texts are empty.
    bool customAuthorTextEnabled = false;
    QString customAuthorPlainText;
    QString customAuthorRichText;
};

namespace {

// The record set by setApplicationData(); until then applicationData() builds one.
struct ApplicationRecord {
    // Tells a stored record from none at all: after a default-constructed OvAboutData has been
    // set, applicationData() returns that one instead of building from Qt's properties.
    bool isSet = false;
    OvAboutData data;
};

// A function-local static is built on first use, so the record does not depend on the
// initialization order of globals in other source files.
ApplicationRecord &applicationRecord()
{
    static ApplicationRecord record;
    return record;
}

// The untranslated texts a translation catalogue replaces by its translators' names and e-mails.
const char placeholderNames[] = "Your names";
const char placeholderEmails[] = "Your emails";

} // namespace

OvAboutData::OvAboutData()
    : d(new OvAboutDataPrivate)
{
}

OvAboutData::OvAboutData(const QString &componentName, const QString &displayName, const QString &version,
                         const QString &shortDescription, OvAboutLicense::LicenseKey licenseType,
                         const QString &copyrightStatement, const QString &otherText,
                         const QString &homePageAddress, const QString &bugAddress)
    : d(new OvAboutDataPrivate)
{
    d->componentName = componentName;
    d->displayName = displayName;
    d->version = version;
    d->shortDescription = shortDescription;
    // An unknown licence is not stored; the list stays empty and licenses() supplies the
    // placeholder on reading.
    if (licenseType != OvAboutLicense::Unknown)
        d->licenses.append(OvAboutLicense(licenseType));
    d->copyrightStatement = copyrightStatement;
    d->otherText = otherText;
    d->homepage = homePageAddress;
    d->bugAddress = bugAddress;
    // An organization domain follows from the home page's host, minus a leading "www.".
    const QString host = QUrl(homePageAddress).host();
    d->organizationDomain = host.startsWith(QLatin1String("www.")) ? host.mid(4) : host;
}

// Copies share one record. The first write through a setter detaches, so changing a copy leaves
// the object it came from as it was.
OvAboutData::OvAboutData(const OvAboutData &other) = default;
OvAboutData &OvAboutData::operator=(const OvAboutData &other) = default;
OvAboutData::~OvAboutData() = default;

// Returns the stored record, or else a fresh one on each call. The fresh one is not kept, so later
// changes to Qt's application properties show up in the next call until setApplicationData() is
// used.
OvAboutData OvAboutData::applicationData()
{
    ApplicationRecord &record = applicationRecord();
    if (record.isSet)
        return record.data;
    OvAboutData data;
    data.d->componentName = QCoreApplication::applicationName();
    data.d->version = QCoreApplication::applicationVersion();
    data.d->organizationDomain = QCoreApplication::organizationDomain();
    // Display name and desktop file name belong to QGuiApplication. In a console program, or
    // before an application object exists, the cast gives null and the component name serves as
    // display name.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        data.d->displayName = QGuiApplication::applicationDisplayName();
        data.d->desktopFileName = QGuiApplication::desktopFileName();
    } else {
        data.d->displayName = data.d->componentName;
    }
    return data;
}

// Replaces any record set earlier. The copy kept here is independent: later setter calls on the
// caller's object reach neither it nor Qt's properties until this is called again.
void OvAboutData::setApplicationData(const OvAboutData &aboutData)
{
    ApplicationRecord &record = applicationRecord();
    record.data = aboutData;
    record.isSet = true;

    // Empty fields are skipped here and below, so a sparsely filled record does not wipe values
    // the application has already given to Qt.
    if (!aboutData.componentName().isEmpty())
        QCoreApplication::setApplicationName(aboutData.componentName());
    if (!aboutData.version().isEmpty())
        QCoreApplication::setApplicationVersion(aboutData.version());
    if (!aboutData.organizationDomain().isEmpty())
        QCoreApplication::setOrganizationDomain(aboutData.organizationDomain());
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // displayName() falls back to the component name, so this is skipped only when both are
        // empty.
        if (!aboutData.displayName().isEmpty())
            QGuiApplication::setApplicationDisplayName(aboutData.displayName());
        if (!aboutData.desktopFileName().isEmpty())
            QGuiApplication::setDesktopFileName(aboutData.desktopFileName());
    }
}

QString OvAboutData::frameworkBugAddress()
{
    return QStringLiteral("submit@bugs.orvan.org");
}

QString OvAboutData::frameworkBugTrackerUrl()
{
    return QStringLiteral("https://bugs.orvan.org");
}

QString OvAboutData::aboutTranslationTeam()
{
    return QString();
}

// Appends without looking for duplicates, so authors() returns people in the order of the calls,
// repeats included. Credits and components are gathered the same way.
OvAboutData &OvAboutData::addAuthor(const QString &name, const QString &task, const QString &emailAddress,
                                    const QString &webAddress, const QString &ocsUsername)
{
    d->authors.append(OvAboutPerson(name, task, emailAddress, webAddress, ocsUsername));
    return *this;
}

OvAboutData &OvAboutData::addAuthor(const OvAboutPerson &person)
{
    d->authors.append(person);
    return *this;
}

OvAboutData &OvAboutData::addCredit(const QString &name, const QString &task, const QString &emailAddress,
                                    const QString &webAddress, const QString &ocsUsername)
{
    d->credits.append(OvAboutPerson(name, task, emailAddress, webAddress, ocsUsername));
    return *this;
}

OvAboutData &OvAboutData::addCredit(const OvAboutPerson &person)
{
    d->credits.append(person);
    return *this;
}

// Both strings are comma-separated lists matched by position, stored unparsed; translators()
// splits them on each call. A second call replaces the first.
OvAboutData &OvAboutData::setTranslator(const QString &name, const QString &emailAddress)
{
    d->translatorNames = name;
    d->translatorEmails = emailAddress;
    return *this;
}

OvAboutData &OvAboutData::addComponent(const OvAboutComponent &component)
{
    d->components.append(component);
    return *this;
}

OvAboutData &OvAboutData::addComponent(const QString &name, const QString &description, const QString &version,
                                       const QString &webAddress, OvAboutLicense::LicenseKey licenseKey)
{
    d->components.append(OvAboutComponent(name, description, version, webAddress, licenseKey));
    return *this;
}

OvAboutData &OvAboutData::setComponentName(const QString &componentName)
{
    d->componentName = componentName;
    return *this;
}

OvAboutData &OvAboutData::setDisplayName(const QString &displayName)
{
    d->displayName = displayName;
    return *this;
}

OvAboutData &OvAboutData::setVersion(const QString &version)
{
    d->version = version;
    return *this;
}

OvAboutData &OvAboutData::setShortDescription(const QString &shortDescription)
{
    d->shortDescription = shortDescription;
    return *this;
}

OvAboutData &OvAboutData::setCopyrightStatement(const QString &copyrightStatement)
{
    d->copyrightStatement = copyrightStatement;
    return *this;
}

OvAboutData &OvAboutData::setOtherText(const QString &otherText)
{
    d->otherText = otherText;
    return *this;
}

OvAboutData &OvAboutData::setHomepage(const QString &homepage)
{
    d->homepage = homepage;
    return *this;
}

OvAboutData &OvAboutData::setBugAddress(const QString &bugAddress)
{
    d->bugAddress = bugAddress;
    return *this;
}

OvAboutData &OvAboutData::setOrganizationDomain(const QString &domain)
{
    d->organizationDomain = domain;
    return *this;
}

OvAboutData &OvAboutData::setProductName(const QString &name)
{
    d->productName = name;
    return *this;
}

OvAboutData &OvAboutData::setDesktopFileName(const QString &desktopFileName)
{
    d->desktopFileName = desktopFileName;
    return *this;
}

OvAboutData &OvAboutData::setProgramIconName(const QString &iconName)
{
    d->programIconName = iconName;
    return *this;
}

OvAboutData &OvAboutData::setProgramLogo(const QVariant &image)
{
    d->programLogo = image;
    return *this;
}

// Replaces the whole list, unlike addLicense(), and stores even an unknown key as an entry.
OvAboutData &OvAboutData::setLicense(OvAboutLicense::LicenseKey licenseKey,
                                     OvAboutLicense::VersionRestriction restriction)
{
    d->licenses = {OvAboutLicense(licenseKey, restriction)};
    return *this;
}

OvAboutData &OvAboutData::setLicenseText(const QString &license)
{
    d->licenses = {OvAboutLicense::custom(license)};
    return *this;
}

OvAboutData &OvAboutData::addLicense(OvAboutLicense::LicenseKey licenseKey,
                                     OvAboutLicense::VersionRestriction restriction)
{
    return addLicense(OvAboutLicense(licenseKey, restriction));
}

// From an empty list, adding unknown, A, unknown, B gives [unknown], [A], [A], [A, B].
OvAboutData &OvAboutData::addLicense(const OvAboutLicense &license)
{
    // The unknown licence is only a placeholder: a real one replaces it, and it never joins a list.
    if (license.key() == OvAboutLicense::Unknown) {
        if (d->licenses.isEmpty())
            d->licenses.append(license);
        return *this;
    }
    // Checking for a single entry is enough, because an unknown licence is stored only as the sole
    // element of the list.
    if (d->licenses.size() == 1 && d->licenses.first().key() == OvAboutLicense::Unknown)
        d->licenses.clear();
    d->licenses.append(license);
    return *this;
}

// Enables the custom text whatever the arguments are; only unsetCustomAuthorText() turns it off
// again.
OvAboutData &OvAboutData::setCustomAuthorText(const QString &plainText, const QString &richText)
{
    d->customAuthorPlainText = plainText;
    d->customAuthorRichText = richText;
    d->customAuthorTextEnabled = true;
    return *this;
}

OvAboutData &OvAboutData::unsetCustomAuthorText()
{
    d->customAuthorPlainText.clear();
    d->customAuthorRichText.clear();
    d->customAuthorTextEnabled = false;
    return *this;
}

QString OvAboutData::componentName() const { return d->componentName; }
// The fallback is worked out on reading, so a later setComponentName() also changes the result
// while no display name is set. The product name and the icon name fall back to the component name
// likewise, not to the display name.
QString OvAboutData::displayName() const { return d->displayName.isEmpty() ? d->componentName : d->displayName; }
QString OvAboutData::productName() const { return d->productName.isEmpty() ? d->componentName : d->productName; }
QString OvAboutData::version() const { return d->version; }
QString OvAboutData::shortDescription() const { return d->shortDescription; }
QString OvAboutData::copyrightStatement() const { return d->copyrightStatement; }
QString OvAboutData::otherText() const { return d->otherText; }
QString OvAboutData::homepage() const { return d->homepage; }
QString OvAboutData::bugAddress() const { return d->bugAddress; }
QString OvAboutData::organizationDomain() const { return d->organizationDomain; }
QString OvAboutData::desktopFileName() const { return d->desktopFileName; }
QString OvAboutData::programIconName() const
{
    return d->programIconName.isEmpty() ? d->componentName : d->programIconName;
}
QVariant OvAboutData::programLogo() const { return d->programLogo; }

// Never returns an empty list, so callers may take the first element without a check; with nothing
// stored, it holds one default-constructed licence.
QList<OvAboutLicense> OvAboutData::licenses() const
{
    return d->licenses.isEmpty() ? QList<OvAboutLicense>{OvAboutLicense()} : d->licenses;
}

QList<OvAboutPerson> OvAboutData::authors() const { return d->authors; }
QList<OvAboutPerson> OvAboutData::credits() const { return d->credits; }
QList<OvAboutComponent> OvAboutData::components() const { return d->components; }

// Pairs the nth name with the nth e-mail. Names "A,,C" with e-mails "x,,z" give A with x and C
// with z.
QList<OvAboutPerson> OvAboutData::translators() const
{
    QList<OvAboutPerson> result;
    const QString names = d->translatorNames.trimmed();
    // A placeholder that is still unchanged means that no translation supplied names, so nobody is
    // listed.
    if (names.isEmpty() || names == QLatin1String(placeholderNames))
        return result;
    const QStringList nameList = names.split(QLatin1Char(','));
    QStringList emailList;
    const QString emails = d->translatorEmails.trimmed();
    // Placeholder e-mails are dropped on their own; real names are then still listed, without
    // addresses.
    if (!emails.isEmpty() && emails != QLatin1String(placeholderEmails))
        emailList = emails.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Runs over the names, so surplus e-mails are ignored. Both splits keep empty parts, since
    // dropping one would shift every later pair.
    for (int i = 0; i < nameList.size(); ++i) {
        const QString name = nameList.at(i).trimmed();
        if (name.isEmpty())
            continue;
        // With fewer e-mails than names, the remaining people get an empty address.
        const QString email = i < emailList.size() ? emailList.at(i).trimmed() : QString();
        result.append(OvAboutPerson(name, QString(), email));
    }
    return result;
}

bool OvAboutData::customAuthorTextEnabled() const { return d->customAuthorTextEnabled; }
QString OvAboutData::customAuthorPlainText() const { return d->customAuthorPlainText; }
QString OvAboutData::customAuthorRichText() const { return d->customAuthorRichText; }
