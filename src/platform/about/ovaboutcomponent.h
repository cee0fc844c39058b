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
    explicit OvAboutComponent(const QString &name = QString(), const QString &description = QString(),
                              const QString &version = QString(), const QString &webAddress = QString(),
                              const OvAboutLicense &license = OvAboutLicense());
    OvAboutComponent(const QString &name, const QString &description, const QString &version,
                     const QString &webAddress, OvAboutLicense::LicenseKey licenseKey);
    OvAboutComponent(const OvAboutComponent &other);
    OvAboutComponent &operator=(const OvAboutComponent &other);
    ~OvAboutComponent();

    QString name() const;
    QString description() const;
    QString version() const;
    QString webAddress() const;
    OvAboutLicense license() const;

private:
    QSharedDataPointer<OvAboutComponentPrivate> d;
};

#endif
