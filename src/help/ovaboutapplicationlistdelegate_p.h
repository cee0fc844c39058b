// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONLISTDELEGATE_P_H
#define OVABOUTAPPLICATIONLISTDELEGATE_P_H

#include "tessel_export.h"
#include "ovaboutapplicationlistgeometry_p.h"
#include "ovwidgetitemdelegate.h"

class QAction;
class QLabel;
class OvToolBar;

namespace OrvanPrivate
{
/**
 * What the list delegates of an about dialog share: each entry is a rich-text label with a row of
 * link buttons below it, over a plain item background. A button opens the address in its data.
 */
class TESSEL_TESTS_EXPORT OvAboutApplicationListDelegate : public OvWidgetItemDelegate
{
    Q_OBJECT
public:
    explicit OvAboutApplicationListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    /// Draws the item's background; the entry's widgets show the rest.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    /// The rich text of the entry of @p index.
    virtual QString entryText(const QModelIndex &index) const = 0;
    /// How far right of the item's usual margin the entry's text and buttons start.
    virtual int entryIndent(const QStyleOptionViewItem &option) const;
    /// Shows, hides and describes the buttons of the entry of @p index, in the order they were made.
    virtual void updateButtons(const QList<QAction *> &buttons, const QModelIndex &index) const = 0;

    /// Where the entry of @p index goes in its item.
    AboutListGeometry entryGeometry(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    /// A text label for an entry, called @p objectName.
    QLabel *makeEntryLabel(const QString &objectName) const;
    /// An empty button row for an entry, called @p objectName.
    OvToolBar *makeButtonRow(const QString &objectName) const;
    /// Shows @p button, opening @p address, with @p toolTip; or, where @p shown is false, hides it.
    static void setLinkButton(QAction *button, bool shown, const QString &address, const QString &toolTip);

    /// Places the label (the first widget) and the button row (the second) of the entry.
    void placeItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                          const QPersistentModelIndex &index) const override;

private:
    void launchUrl(QAction *action) const;
};
} // namespace OrvanPrivate

#endif
