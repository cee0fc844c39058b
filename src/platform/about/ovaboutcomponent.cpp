/*
 * Keeps a component's texts and licence in one shared record that the constructors fill and the
 * getters read back unchanged; with no setters, an existing value changes only by assignment.
 */
#include "ovaboutcomponent.h"

class OvAboutComponentPrivate : public QSharedData
{
public:
    QString name;
    QString description;
    QString version;
    QString webAddress;
    OvAboutLicense license;
};

OvAboutComponent::OvAboutComponent(const QString &name, const QString &description, const QString &version,
                                   const QString &webAddress, const OvAboutLicense &license)
    : d(new OvAboutComponentPrivate)
{
    d->name = name;
    d->description = description;
    d->version = version;
    d->webAddress = webAddress;
    d->license = license;
}

// Turns the key into a licence object and delegates, so that the first constructor stays the one
// place that fills the record.
OvAboutComponent::OvAboutComponent(const QString &name, const QString &description, const QString &version,
                                   const QString &webAddress, OvAboutLicense::LicenseKey licenseKey)
    : OvAboutComponent(name, description, version, webAddress, OvAboutLicense(licenseKey))
{
}

// Defaulted here, where the private record is a complete type, because QSharedDataPointer needs
// its definition to copy or delete it.
OvAboutComponent::OvAboutComponent(const OvAboutComponent &other) = default;
OvAboutComponent &OvAboutComponent::operator=(const OvAboutComponent &other) = default;
OvAboutComponent::~OvAboutComponent() = default;

QString OvAboutComponent::name() const { return d->name; }
QString OvAboutComponent::description() const { return d->description; }
QString OvAboutComponent::version() const { return d->version; }
QString OvAboutComponent::webAddress() const { return d->webAddress; }
OvAboutLicense OvAboutComponent::license() const { return d->license; }
