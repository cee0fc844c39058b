/*
 * Turns the persons into profiles once, at construction, and fetches their photos when asked to.
 * Switching photos on emits a signal that leads straight into fetchAvatars(), which starts one
 * request per missing photo; onAvatarJobFinished() puts the result into its row and tells the
 * views. The rows do not change after construction, so a row number kept on a reply stays right
 * until it finishes. The list of ongoing fetches is what switching off and destruction use to
 * abort requests.
 */
#include "ovaboutapplicationpersonmodel_p.h"

#include "ovhelpsettings_p.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace OrvanPrivate
{
namespace
{
// One value for the whole process, returned by reference so that the setter can write to it.
QUrl &serviceBaseOverride()
{
    static QUrl base;
    return base;
}

// A user name becomes one path segment: it never adds segments, a query or another host.
QString pathSegment(const QString &userName)
{
    // A name such as "a/b" becomes "a%2Fb"; the encoded form is plain ASCII, so fromLatin1() loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(userName));
}
} // namespace

QUrl OvAboutApplicationPersonModel::avatarServiceBase()
{
    const QUrl &base = serviceBaseOverride();
    return base.isEmpty() ? QUrl(HelpSettings::avatarServiceBase()) : base;
}

// Call this before creating a model: profile addresses are fixed in the constructor, while photo
// addresses are worked out at each fetch.
void OvAboutApplicationPersonModel::setAvatarServiceBase(const QUrl &base)
{
    serviceBaseOverride() = base;
}

OvAboutApplicationPersonModel::OvAboutApplicationPersonModel(const QList<OvAboutPerson> &persons, QObject *parent)
    : OvAboutApplicationListModel(parent)
    , m_persons(persons)
{
    qRegisterMetaType<OvAboutApplicationPersonProfile>("OrvanPrivate::OvAboutApplicationPersonProfile");
    for (const OvAboutPerson &person : persons) {
        OvAboutApplicationPersonProfile profile;
        profile.name = person.name();
        profile.task = person.task();
        profile.email = person.emailAddress();
        profile.ocsUsername = person.ocsUsername();
        profile.homepage = QUrl(person.webAddress());
        if (!profile.ocsUsername.isEmpty()) {
            // resolved() replaces what follows the last slash of the base path: "/x/" gives
            // "/x/u/name", but "/x" gives "/u/name".
            profile.ocsProfileUrl = avatarServiceBase()
                                        .resolved(QUrl(QStringLiteral("u/") + pathSegment(profile.ocsUsername),
                                                       QUrl::StrictMode))
                                        .toString();
            m_hasAnyAvatars = true;
        }
        m_profiles.append(profile);
    }

    m_networkAccessManager = new QNetworkAccessManager(this);
    // Redirects are followed, except from https to http.
    m_networkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(this, &OvAboutApplicationPersonModel::showRemoteAvatarsChanged, this,
            &OvAboutApplicationPersonModel::fetchAvatars, Qt::DirectConnection);
}

OvAboutApplicationPersonModel::~OvAboutApplicationPersonModel()
{
    for (QNetworkReply *reply : qAsConst(m_ongoingAvatarFetches)) {
        // abort() emits finished() at once. Without the disconnect, onAvatarJobFinished() would
        // remove entries from the list while this loop walks it.
        reply->disconnect(this);
        reply->abort();
    }
}

int OvAboutApplicationPersonModel::rowCount(const QModelIndex &) const
{
    return m_profiles.size();
}

QVariant OvAboutApplicationPersonModel::profileAt(int row) const
{
    return QVariant::fromValue(m_profiles.at(row));
}

void OvAboutApplicationPersonModel::setShowRemoteAvatars(bool value)
{
    // Setting the same value again must not start a second round of requests.
    if (m_showRemoteAvatars == value)
        return;
    m_showRemoteAvatars = value;
    Q_EMIT showRemoteAvatarsChanged();
}

void OvAboutApplicationPersonModel::fetchAvatars()
{
    if (m_showRemoteAvatars) {
        for (int row = 0; row < m_profiles.size(); ++row) {
            const OvAboutApplicationPersonProfile &profile = m_profiles.at(row);
            if (profile.ocsUsername.isEmpty())
                continue;
            // Photos outlive switching off, so switching on again just announces them.
            if (!profile.avatar.isNull()) {
                Q_EMIT dataChanged(index(row), index(row));
                continue;
            }
            QUrl url = avatarServiceBase().resolved(
                QUrl(QStringLiteral("avatar/") + pathSegment(profile.ocsUsername), QUrl::StrictMode));
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("s"), QString::number(50));
            url.setQuery(query);
            QNetworkRequest request(url);
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
            QNetworkReply *reply = m_networkAccessManager->get(request);
            reply->setProperty("personProfile", row);
            connect(reply, &QNetworkReply::finished, this, &OvAboutApplicationPersonModel::onAvatarJobFinished);
            m_ongoingAvatarFetches.append(reply);
        }
    } else {
        // Aborting runs onAvatarJobFinished() for each reply, which edits the member list, so the
        // loop works on a copy.
        const QList<QNetworkReply *> replies = m_ongoingAvatarFetches;
        m_ongoingAvatarFetches.clear();
        for (QNetworkReply *reply : replies)
            reply->abort();
        // Every row is announced because the text indent changes for all of them; an empty model
        // has no valid index to name.
        if (!m_profiles.isEmpty())
            Q_EMIT dataChanged(index(0), index(m_profiles.size() - 1));
    }
}

void OvAboutApplicationPersonModel::onAvatarJobFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    m_ongoingAvatarFetches.removeAll(reply);
    // Aborted and failed fetches end here. The row keeps its null photo, so the next switching on
    // requests it again.
    if (reply->error() != QNetworkReply::NoError || !reply->manager()) {
        reply->deleteLater();
        return;
    }
    const int row = reply->property("personProfile").toInt();
    if (row < 0 || row >= m_profiles.size()) {
        reply->deleteLater();
        return;
    }
    reply->waitForReadyRead(1000);
    QPixmap pixmap;
    pixmap.loadFromData(reply->readAll());

    OvAboutApplicationPersonProfile profile = m_profiles.at(row);
    if (!pixmap.isNull()) {
        profile.avatar = pixmap;
        // The first photo makes the delegate start drawing pictures in all rows, so all are
        // announced; later photos concern just their own row.
        if (!m_hasAvatarPixmaps) {
            m_hasAvatarPixmaps = true;
            Q_EMIT dataChanged(index(0), index(m_profiles.size() - 1));
        }
    }
    m_profiles[row] = profile;
    Q_EMIT dataChanged(index(row), index(row));
    reply->deleteLater();
}
} // namespace OrvanPrivate
