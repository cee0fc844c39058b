/*
 * Copies the displayed details of each component into a profile once, at construction, and hands
 * the profiles out by row as variants.
 */
#include "ovaboutapplicationcomponentmodel_p.h"

namespace OrvanPrivate
{
OvAboutApplicationComponentModel::OvAboutApplicationComponentModel(const QList<OvAboutComponent> &components,
                                                                   QObject *parent)
    : OvAboutApplicationListModel(parent)
    , m_components(components)
{
    // Registers the type under its full name for lookups by name at run time.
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

QVariant OvAboutApplicationComponentModel::profileAt(int row) const
{
    // at() requires a valid row, so callers must stay within 0 and rowCount() - 1.
    return QVariant::fromValue(m_profiles.at(row));
}
} // namespace OrvanPrivate
