// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONCOMPONENTLISTDELEGATE_P_H
#define OVABOUTAPPLICATIONCOMPONENTLISTDELEGATE_P_H

#include "tessel_export.h"
#include "ovaboutapplicationlistdelegate_p.h"

namespace OrvanPrivate
{
struct OvAboutApplicationComponentProfile;

/// Shows each component as rich text with a licence link and a button for its homepage.
class TESSEL_TESTS_EXPORT OvAboutApplicationComponentListDelegate : public OvAboutApplicationListDelegate
{
    Q_OBJECT
public:
    explicit OvAboutApplicationComponentListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The rich text of one component's entry.
    static QString buildTextForProfile(const OvAboutApplicationComponentProfile &profile);

protected:
    QList<QWidget *> makeItemWidgets(const QModelIndex &index) const override;
    QString entryText(const QModelIndex &index) const override;
    void updateButtons(const QList<QAction *> &buttons, const QModelIndex &index) const override;
};
} // namespace OrvanPrivate

#endif
