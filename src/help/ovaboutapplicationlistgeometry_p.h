// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONLISTGEOMETRY_P_H
#define OVABOUTAPPLICATIONLISTGEOMETRY_P_H

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QTextDocumentFragment>
#include <QWidget>

namespace OrvanPrivate
{
/// Where the text and the button row of one entry of an about list go, relative to the item.
struct AboutListGeometry {
    int h = 0;
    int h2 = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int textHeight = 0;
    int contentHeight = 0;

    AboutListGeometry(const QStyleOptionViewItem &option, const QAbstractItemView *view, const QString &text,
                      int extraLeft)
    {
        h = option.fontMetrics.height();
        h2 = h / 2;
        QRect item = option.rect;
        // Size hints may be asked without an item rectangle; the viewport's width stands in.
        if (item.width() <= 0 && view)
            item = QRect(0, 0, view->viewport()->width(), 0);
        left = item.left() + h2 + extraLeft;
        top = h / 4;
        right = item.right() - h2;
        const int width = qMax(1, (right - left + 1) - h2);
        // The entry's text is rich text; its lines are measured as the label shows them, without markup.
        QString plain = QTextDocumentFragment::fromHtml(text).toPlainText();
        plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
        const QRect bounds = option.fontMetrics.boundingRect(QRect(0, 0, width, 9999),
                                                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignBottom, plain);
        textHeight = bounds.height();
        contentHeight = int(textHeight + 32 + 1.5 * h2);
    }
};
} // namespace OrvanPrivate

#endif
