// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONPERSONLISTDELEGATE_P_H
#define OVABOUTAPPLICATIONPERSONLISTDELEGATE_P_H

#include "tessel_export.h"
#include "ovwidgetitemdelegate.h"

class QAction;

namespace OrvanPrivate
{
struct OvAboutApplicationPersonProfile;

/// Shows each person as rich text with buttons for e-mail, homepage and online profile, and a photo.
class TESSEL_TESTS_EXPORT OvAboutApplicationPersonListDelegate : public OvWidgetItemDelegate
{
    Q_OBJECT
public:
    explicit OvAboutApplicationPersonListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The rich text of one person's entry.
    static QString buildTextForProfile(const OvAboutApplicationPersonProfile &profile);

protected:
    QList<QWidget *> makeItemWidgets(const QModelIndex &index) const override;
    void placeItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                          const QPersistentModelIndex &index) const override;

private Q_SLOTS:
    void launchUrl(QAction *action) const;

private:
    bool showingAvatars() const;
};
} // namespace OrvanPrivate

#endif
