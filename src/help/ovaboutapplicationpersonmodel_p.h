// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONPERSONMODEL_P_H
#define OVABOUTAPPLICATIONPERSONMODEL_P_H

#include "tessel_export.h"
#include "ovaboutapplicationlistmodel_p.h"
#include "ovaboutperson.h"

#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace OrvanPrivate
{
/// What the people lists show of one person.
struct OvAboutApplicationPersonProfile {
    QString name;
    QString task;
    QString email;
    QString ocsUsername;
    QString ocsProfileUrl;
    QUrl homepage;
    QPixmap avatar;
    QString location;
};

/**
 * The people of an about dialog page, one profile per row (display role). With showRemoteAvatars
 * on, the photos of people with an online-service user name are fetched from the avatar service.
 */
class TESSEL_TESTS_EXPORT OvAboutApplicationPersonModel : public OvAboutApplicationListModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasAnyAvatars READ hasAnyAvatars NOTIFY hasAnyAvatarsChanged)
    Q_PROPERTY(bool showRemoteAvatars READ showRemoteAvatars WRITE setShowRemoteAvatars NOTIFY showRemoteAvatarsChanged)
public:
    explicit OvAboutApplicationPersonModel(const QList<OvAboutPerson> &persons, QObject *parent = nullptr);
    ~OvAboutApplicationPersonModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    /// Whether at least one person has an online-service user name.
    bool hasAnyAvatars() const { return m_hasAnyAvatars; }
    /// Whether at least one photo has arrived.
    bool hasAvatarPixmaps() const { return m_hasAvatarPixmaps; }
    /// The provider named in the profile tool tips; empty.
    QString providerName() const { return m_providerName; }

    bool showRemoteAvatars() const { return m_showRemoteAvatars; }
    void setShowRemoteAvatars(bool value);

    /// The base address under which photos ("avatar/<user>") and profiles ("u/<user>") are found.
    static QUrl avatarServiceBase();
    /// Points the model at another avatar service (tests use a local one); empty restores the default.
    static void setAvatarServiceBase(const QUrl &base);

Q_SIGNALS:
    void hasAnyAvatarsChanged();
    void showRemoteAvatarsChanged();

protected:
    QVariant profileAt(int row) const override;

private Q_SLOTS:
    void onAvatarJobFinished();

private:
    void fetchAvatars();

    QList<OvAboutPerson> m_persons;
    QList<OvAboutApplicationPersonProfile> m_profiles;
    bool m_hasAnyAvatars = false;
    bool m_hasAvatarPixmaps = false;
    bool m_showRemoteAvatars = false;
    QString m_providerName;
    QList<QNetworkReply *> m_ongoingAvatarFetches;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
};
} // namespace OrvanPrivate

Q_DECLARE_METATYPE(OrvanPrivate::OvAboutApplicationPersonProfile)

#endif
