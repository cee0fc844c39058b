// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONLISTMODEL_P_H
#define OVABOUTAPPLICATIONLISTMODEL_P_H

#include "tessel_export.h"

#include <QAbstractListModel>

namespace OrvanPrivate
{
/// What the lists of an about dialog share: one column, one profile per row in the display role,
/// every row enabled. The models of the components and the people lists build on it.
class TESSEL_TESTS_EXPORT OvAboutApplicationListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    /// The profile of @p row, a row below rowCount(), as a variant.
    virtual QVariant profileAt(int row) const = 0;
};
} // namespace OrvanPrivate

#endif
