// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONPERSONLISTDELEGATE_P_H
#define OVABOUTAPPLICATIONPERSONLISTDELEGATE_P_H

#include "tessel_export.h"
#include "ovaboutapplicationlistdelegate_p.h"

namespace OrvanPrivate
{
struct OvAboutApplicationPersonProfile;

/// Shows each person as rich text with buttons for e-mail, homepage and online profile, and a photo.
class TESSEL_TESTS_EXPORT OvAboutApplicationPersonListDelegate : public OvAboutApplicationListDelegate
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
    QString entryText(const QModelIndex &index) const override;
    int entryIndent(const QStyleOptionViewItem &option) const override;
    void updateButtons(const QList<QAction *> &buttons, const QModelIndex &index) const override;

private:
    bool showingAvatars() const;
};
} // namespace OrvanPrivate

#endif
