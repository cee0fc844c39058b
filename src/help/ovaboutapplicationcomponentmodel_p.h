// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONCOMPONENTMODEL_P_H
#define OVABOUTAPPLICATIONCOMPONENTMODEL_P_H

#include "tessel_export.h"
#include "ovaboutapplicationlistmodel_p.h"
#include "ovaboutcomponent.h"
#include "ovaboutlicense.h"

#include <QList>
#include <QMetaType>

namespace OrvanPrivate
{
/// What the components list shows of one component.
struct OvAboutApplicationComponentProfile {
    QString name;
    QString description;
    QString version;
    QString webAddress;
    OvAboutLicense license;
};

/// The components of an about dialog, one profile per row (display role).
class TESSEL_TESTS_EXPORT OvAboutApplicationComponentModel : public OvAboutApplicationListModel
{
    Q_OBJECT
public:
    explicit OvAboutApplicationComponentModel(const QList<OvAboutComponent> &components, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

protected:
    QVariant profileAt(int row) const override;

private:
    QList<OvAboutComponent> m_components;
    QList<OvAboutApplicationComponentProfile> m_profiles;
};
} // namespace OrvanPrivate

Q_DECLARE_METATYPE(OrvanPrivate::OvAboutApplicationComponentProfile)

#endif
