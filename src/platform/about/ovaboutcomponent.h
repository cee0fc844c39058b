#ifndef OVABOUTCOMPONENT_H
#define OVABOUTCOMPONENT_H

#include "tessel_export.h"
#include "ovaboutlicense.h"

#include <QSharedDataPointer>
#include <QString>

class OvAboutComponentPrivate;

/**
 * A library or other component an application is built on, as listed on the about dialog's
 * components page. A copyable value.
 */
class TESSEL_EXPORT OvAboutComponent
{
public:
    /**
     * A component with its name, a one-line description, its version, the address of its web site
     * and the licence it is released under (the unknown licence by default).
     */
    explicit OvAboutComponent(const QString &name = QString(), const QString &description = QString(),
                              const QString &version = QString(), const QString &webAddress = QString(),
                              const OvAboutLicense &license = OvAboutLicense());
    /// A component released under one of the well-known licences, given by its key.
    OvAboutComponent(const QString &name, const QString &description, const QString &version,
                     const QString &webAddress, OvAboutLicense::LicenseKey licenseKey);
    /// Copies a component (the data is shared until one copy changes).
    OvAboutComponent(const OvAboutComponent &other);
    /// Makes this component a copy of @p other.
    OvAboutComponent &operator=(const OvAboutComponent &other);
    ~OvAboutComponent();

    /// The component's name, as listed on the components page.
    QString name() const;
    /// A one-line description of what the component does; may be empty.
    QString description() const;
    /// The component's version; may be empty.
    QString version() const;
    /// The address of the component's web site; may be empty.
    QString webAddress() const;
    /// The licence the component is released under.
    OvAboutLicense license() const;

private:
    QSharedDataPointer<OvAboutComponentPrivate> d;
};

#endif
