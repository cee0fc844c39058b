/*
 * Paints the first column of the command bar's list in two passes. The style draws the item
 * without its text, then a text layout draws group name, action text and state hint as one string
 * with a format for each part. The extra parts and the matched positions are read from the model's
 * own roles. Other columns are left to the standard delegate.
 */
#include "ovcommandbardelegate_p.h"

#include "ovcommandbarmodel_p.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace OrvanPrivate {

OvCommandBarDelegate::OvCommandBarDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

OvCommandBarDelegate::~OvCommandBarDelegate() = default;

void OvCommandBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (index.column() != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style would otherwise draw the plain text beneath the formatted one.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Background, selection and icon as usual; the text is drawn below.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QString group = index.data(OvCommandBarModel::GroupNameRole).toString();
    const QString prefix = group.isEmpty() ? QString() : group + QLatin1String(": ");
    // A checkable action says what it is now and what choosing it does.
    const QString stateHint = index.data(OvCommandBarModel::StateHintRole).toString();
    const QString suffix = stateHint.isEmpty() ? QString() : QLatin1String("  (") + stateHint + QLatin1Char(')');
    const QString full = prefix + text + suffix;
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup colorGroup = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QColor textColor = opt.palette.color(colorGroup, selected ? QPalette::HighlightedText : QPalette::Text);

    QVector<QTextLayout::FormatRange> formats;
    if (!prefix.isEmpty()) {
        QTextLayout::FormatRange range;
        range.start = 0;
        range.length = prefix.size();
        QColor subdued = textColor;
        // Subdued means the same colour at 60 percent opacity, so it suits both selected and
        // unselected rows.
        subdued.setAlphaF(0.6);
        range.format.setForeground(subdued);
        formats.append(range);
    }
    if (!suffix.isEmpty()) {
        QTextLayout::FormatRange range;
        // Formats count from the start of the full string: with "File: " (6 characters) and "Save
        // As" (7), the suffix starts at 13.
        range.start = prefix.size() + text.size();
        range.length = suffix.size();
        QColor subdued = textColor;
        subdued.setAlphaF(0.6);
        range.format.setForeground(subdued);
        formats.append(range);
    }
    const QVector<int> positions = index.data(OvCommandBarModel::MatchPositionsRole).value<QVector<int>>();
    for (int position : positions) {
        QTextLayout::FormatRange range;
        // The model counts positions within the action text alone, so they are shifted by the
        // prefix: the "A" of "Save As" is at 5 there and at 11 behind "File: ".
        range.start = prefix.size() + position;
        range.length = 1;
        range.format.setFontWeight(QFont::Bold);
        formats.append(range);
    }

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    QTextLayout layout(full, opt.font);
    layout.setFormats(formats);
    layout.beginLayout();
    // Only one line is created, so words that don't fit the width are left out instead of wrapping
    // into the next row.
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(textRect.width());
    layout.endLayout();

    // The view paints further cells with the same painter, so clip and pen must be put back
    // afterwards.
    painter->save();
    painter->setClipRect(textRect);
    painter->setPen(textColor);
    // Centres the line vertically: a rectangle 30 high and text 16 high leave 7 above.
    const qreal y = textRect.top() + (textRect.height() - layout.boundingRect().height()) / 2.0;
    layout.draw(painter, QPointF(textRect.left(), y));
    painter->restore();
}

} // namespace OrvanPrivate
