/*
 * Answers a view's questions about the shared single-column list by checking the index and then
 * handing display-role requests to the subclass's profileAt().
 */
#include "ovaboutapplicationlistmodel_p.h"

#include "tessellogging_p.h"

namespace OrvanPrivate
{
int OvAboutApplicationListModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant OvAboutApplicationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        qCWarning(TESSEL_LOG) << "ERROR: invalid index";
        return QVariant();
    }
    // profileAt() is reached with a checked row, so a subclass can index its list directly.
    if (index.row() >= rowCount()) {
        qCWarning(TESSEL_LOG) << "ERROR: index out of bounds";
        return QVariant();
    }
    if (role == Qt::DisplayRole)
        return profileAt(index.row());
    return QVariant();
}

Qt::ItemFlags OvAboutApplicationListModel::flags(const QModelIndex &index) const
{
    if (index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}
} // namespace OrvanPrivate
