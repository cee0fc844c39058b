#ifndef OVABOUTPERSON_H
#define OVABOUTPERSON_H

#include "tessel_export.h"

#include <QSharedDataPointer>
#include <QString>
#include <QUrl>

class OvAboutPersonPrivate;

/**
 * One person named in an application's metadata: an author, a credited contributor or a
 * translator. A copyable value.
 */
class TESSEL_EXPORT OvAboutPerson
{
public:
    explicit OvAboutPerson(const QString &name = QString(), const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString(),
                           const QString &ocsUsername = QString());
    /// A person with a picture address, shown in the about dialog's lists.
    OvAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
                  const QString &webAddress, const QUrl &avatarUrl);
    OvAboutPerson(const OvAboutPerson &other);
    OvAboutPerson &operator=(const OvAboutPerson &other);
    ~OvAboutPerson();

    QString name() const;
    /// What the person did ("Maintainer", "Icons" ...); may be empty.
    QString task() const;
    QString emailAddress() const;
    QString webAddress() const;
    /// The person's user name on the online contributor service; may be empty.
    QString ocsUsername() const;
    QUrl avatarUrl() const;

    bool operator==(const OvAboutPerson &other) const;
    bool operator!=(const OvAboutPerson &other) const { return !(*this == other); }

private:
    QSharedDataPointer<OvAboutPersonPrivate> d;
};

#endif
