#include "ovaboutapplicationcomponentmodel_p.h"

#include "tessellogging_p.h"

namespace OrvanPrivate
{
OvAboutApplicationComponentModel::OvAboutApplicationComponentModel(const QList<OvAboutComponent> &components,
                                                                   QObject *parent)
    : QAbstractListModel(parent)
    , m_components(components)
{
    qRegisterMetaType<OvAboutApplicationComponentProfile>("OrvanPrivate::OvAboutApplicationComponentProfile");
    for (const OvAboutComponent &component : components) {
        m_profiles.append({component.name(), component.description(), component.version(), component.webAddress(),
                           component.license()});
    }
}

int OvAboutApplicationComponentModel::rowCount(const QModelIndex &) const
{
    return m_profiles.size();
}

int OvAboutApplicationComponentModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant OvAboutApplicationComponentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        qCWarning(TESSEL_LOG) << "ERROR: invalid index";
        return QVariant();
    }
    if (index.row() >= rowCount()) {
        qCWarning(TESSEL_LOG) << "ERROR: index out of bounds";
        return QVariant();
    }
    if (role == Qt::DisplayRole)
        return QVariant::fromValue(m_profiles.at(index.row()));
    return QVariant();
}

Qt::ItemFlags OvAboutApplicationComponentModel::flags(const QModelIndex &index) const
{
    if (index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}
} // namespace OrvanPrivate
