// Internal header, not part of the public API.
#ifndef OVCOMMANDBARDELEGATE_P_H
#define OVCOMMANDBARDELEGATE_P_H

#include <QStyledItemDelegate>

namespace OrvanPrivate {

/**
 * Draws a command bar entry as "group: action text", the group name subdued and the letters
 * that matched the typed text in bold.
 */
class OvCommandBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit OvCommandBarDelegate(QObject *parent = nullptr);
    ~OvCommandBarDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace OrvanPrivate

#endif
