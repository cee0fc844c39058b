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
    /**
     * A person with a name, what they did, an e-mail address, a web address and a user name on
     * the online contributor service; everything but the name may be empty.
     */
    explicit OvAboutPerson(const QString &name = QString(), const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString(),
                           const QString &ocsUsername = QString());
    /// A person with a picture address, shown in the about dialog's lists.
    OvAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
                  const QString &webAddress, const QUrl &avatarUrl);
    /// Copies a person (the data is shared until one copy changes).
    OvAboutPerson(const OvAboutPerson &other);
    /// Makes this person a copy of @p other.
    OvAboutPerson &operator=(const OvAboutPerson &other);
    ~OvAboutPerson();

    /// The person's name as shown to the user.
    QString name() const;
    /// What the person did ("Maintainer", "Icons" ...); may be empty.
    QString task() const;
    /// The person's e-mail address; may be empty.
    QString emailAddress() const;
    /// The address of the person's web site; may be empty.
    QString webAddress() const;
    /// The person's user name on the online contributor service; may be empty.
    QString ocsUsername() const;
    /// The address of the person's picture; empty unless the constructor with a picture was used.
    QUrl avatarUrl() const;

    /// True when every field of both persons is equal.
    bool operator==(const OvAboutPerson &other) const;
    /// True when any field of the two persons differs.
    bool operator!=(const OvAboutPerson &other) const { return !(*this == other); }

private:
    QSharedDataPointer<OvAboutPersonPrivate> d;
};

#endif
