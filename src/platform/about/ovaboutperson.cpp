/*
 * Keeps what is known about one person in an implicitly shared private object and hands each field
 * back as it was given, without checking or changing it. Copies share that object until one of
 * them is written to.
 */
#include "ovaboutperson.h"

class OvAboutPersonPrivate : public QSharedData
{
public:
    QString name;
    QString task;
    QString emailAddress;
    QString webAddress;
    QString ocsUsername;
    QUrl avatarUrl;
};

OvAboutPerson::OvAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
                             const QString &webAddress, const QString &ocsUsername)
    : d(new OvAboutPersonPrivate)
{
    d->name = name;
    d->task = task;
    d->emailAddress = emailAddress;
    d->webAddress = webAddress;
    d->ocsUsername = ocsUsername;
}

// Delegates with an empty user name, so a person built with a picture address has no
// ocsUsername(). The explicit QString() also selects the other constructor instead of this one.
OvAboutPerson::OvAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
                             const QString &webAddress, const QUrl &avatarUrl)
    : OvAboutPerson(name, task, emailAddress, webAddress, QString())
{
    d->avatarUrl = avatarUrl;
}

OvAboutPerson::OvAboutPerson(const OvAboutPerson &other) = default;
OvAboutPerson &OvAboutPerson::operator=(const OvAboutPerson &other) = default;
OvAboutPerson::~OvAboutPerson() = default;

QString OvAboutPerson::name() const { return d->name; }
QString OvAboutPerson::task() const { return d->task; }
QString OvAboutPerson::emailAddress() const { return d->emailAddress; }
QString OvAboutPerson::webAddress() const { return d->webAddress; }
QString OvAboutPerson::ocsUsername() const { return d->ocsUsername; }
QUrl OvAboutPerson::avatarUrl() const { return d->avatarUrl; }

// Compares field by field; a field added to the private class must be added here too, or differing
// persons would count as equal.
bool OvAboutPerson::operator==(const OvAboutPerson &other) const
{
    return d->name == other.d->name && d->task == other.d->task && d->emailAddress == other.d->emailAddress
        && d->webAddress == other.d->webAddress && d->ocsUsername == other.d->ocsUsername
        && d->avatarUrl == other.d->avatarUrl;
}
