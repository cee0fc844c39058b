// Paints the small set of fallback icons the library ships in its resources (src/resources/icons),
// shown when the icon theme has no icon of a standard name. Run it again after changing a drawing:
//
//   g++ -std=c++17 -fPIC makeicons.cpp -o /tmp/makeicons $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/makeicons ../../src/resources/icons
//
// Each icon is drawn on a 32 x 32 canvas; Qt scales it for smaller sizes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>

namespace
{

// Paints a fixed set of icons and saves each as a 32 x 32 PNG file. A table maps every icon name
// to a function that draws it, mostly by combining the shape helpers below with a few strokes of
// its own. The main function walks through the table, gives each drawing a new transparent image
// with its own painter, and stores the result under the icon's name. Within a drawing later shapes
// cover earlier ones, so the order of calls matters. Most helpers leave their pen and brush set on
// the painter, so a drawing sets its own again after calling one.
const QColor ink(0x33, 0x3b, 0x45);
const QColor accent(0x2a, 0x7f, 0xd4);
const QColor paper(0xfa, 0xfa, 0xfa);
const QColor warm(0xe0, 0x8a, 0x1e);

// Round caps extend a line by half its width at both ends: a stroke of width 3 reaches 1.5 further
// than its coordinates. Allow for this near the edge of the canvas.
QPen pen(const QColor &color, qreal width = 2.0)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void page(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    const qreal fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(pen(ink, 1.5));
    p.setBrush(paper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Spreads the lines evenly and leaves the same gap above the first and below the last. With top
// 16, height 10 and three lines the step is 10 / 4 = 2.5, giving y = 18.5, 21 and 23.5. Every
// second line ends 30% short, like running text.
void textLines(QPainter &p, const QRectF &r, int count)
{
    p.setPen(pen(ink.lighter(180), 1.5));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + (i + 1) * r.height() / (count + 1);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
    }
}

void magnifier(QPainter &p, const QPointF &c, qreal radius)
{
    p.setPen(pen(ink, 3));
    // On the diagonal the circle passes through about 0.707 of the radius, so 0.72 starts the
    // handle right at its rim.
    const qreal d = radius * 0.72;
    p.drawLine(c + QPointF(d, d), c + QPointF(radius * 1.9, radius * 1.9));
    p.setPen(pen(ink, 2));
    p.setBrush(QColor(0xd8, 0xea, 0xfb));
    p.drawEllipse(c, radius, radius);
}

// The shape is defined once, pointing left, and mirrored for the other direction. The state is
// saved and restored so that the mirroring doesn't affect later drawing.
void curvedArrow(QPainter &p, bool toLeft)
{
    p.save();
    if (!toLeft) {
        // Together these two calls map x to 32 - x, so the tip moves from 4 to 28. In the opposite
        // order the shape would land left of the canvas.
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(9, 13);
    path.cubicTo(18, 6, 28, 10, 27, 19);
    path.cubicTo(26, 25, 20, 27, 15, 26);
    p.setPen(pen(accent, 3));
    // An open path would be filled as well if a brush were set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPolygonF head;
    head << QPointF(4, 14) << QPointF(12, 7) << QPointF(13, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawPolygon(head);
    p.restore();
}

// Walks round the centre in 16 sectors of 22.5 degrees, alternating between the outer radius and
// 75% of it. With an outer radius of 13 the gaps lie at 9.75.
void gear(QPainter &p, const QPointF &c, qreal outer, const QColor &color)
{
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // A sector reaches half a step to either side of its middle. It ends at the angle where
        // the next one begins, so the edge joining the two radii is a straight radial flank.
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? outer : outer * 0.75;
        const QPointF p0 = c + QPointF(std::cos(a0) * r, std::sin(a0) * r);
        const QPointF p1 = c + QPointF(std::cos(a1) * r, std::sin(a1) * r);
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    // The inner circle becomes a second subpath, and the odd-even rule turns it into a hole that
    // shows the background.
    path.addEllipse(c, outer * 0.32, outer * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(color.darker(130), 1));
    p.setBrush(color);
    p.drawPath(path);
}

// The strokes are 8 long and centred on c. Call this after magnifier(), whose lens would otherwise
// cover them.
void plusMinus(QPainter &p, const QPointF &c, bool plus)
{
    p.setPen(pen(ink, 2));
    p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
    if (plus)
        p.drawLine(c + QPointF(0, -4), c + QPointF(0, 4));
}

void arrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &color)
{
    p.setPen(pen(color, 3));
    p.drawLine(from, to);
    // This line starts at the tip and points back along the shaft. Changing length and angle keeps
    // the start point, so both barbs stay attached to the tip. For an arrow from (5, 16) to (27,
    // 16) the angle is 180 degrees, and the barbs at 215 and 145 end near (21.3, 20) and (21.3,
    // 12).
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(7);
    a.setAngle(line.angle() + 35);
    QLineF b = line;
    b.setLength(7);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

using Painter = std::function<void(QPainter &)>;

// Built on the first call and kept afterwards. The key becomes the file name, and std::map keeps
// only one entry per key, so a name must not be listed twice.
const std::map<QString, Painter> &drawings()
{
    static const std::map<QString, Painter> map{
        {"edit-copy", [](QPainter &p) { page(p, QRectF(4, 3, 16, 20)); page(p, QRectF(12, 9, 16, 20)); textLines(p, QRectF(15, 16, 9, 10), 3); }},
        {"edit-cut", [](QPainter &p) {
             p.setPen(pen(ink, 2.5));
             p.drawLine(QPointF(10, 4), QPointF(21, 21));
             p.drawLine(QPointF(22, 4), QPointF(11, 21));
             p.setBrush(Qt::NoBrush);
             p.setPen(pen(accent, 2.5));
             // The blades end about 4.5 from the ring centres, slightly outside the radius of 4;
             // the width of the strokes closes the gap.
             p.drawEllipse(QPointF(9, 25), 4, 4);
             p.drawEllipse(QPointF(23, 25), 4, 4);
         }},
        {"edit-paste", [](QPainter &p) {
             p.setPen(pen(ink, 1.5));
             p.setBrush(QColor(0xc8, 0x9a, 0x5c));
             p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
             p.setBrush(ink);
             p.drawRoundedRect(QRectF(9, 3, 10, 5), 1.5, 1.5);
             page(p, QRectF(13, 12, 15, 18));
             textLines(p, QRectF(15, 17, 9, 10), 3);
         }},
        {"edit-undo", [](QPainter &p) { curvedArrow(p, true); }},
        {"edit-redo", [](QPainter &p) { curvedArrow(p, false); }},
        {"edit-find", [](QPainter &p) { magnifier(p, QPointF(13, 13), 8); }},
        {"search", [](QPainter &p) { magnifier(p, QPointF(13, 13), 8); }},
        {"edit-find-replace", [](QPainter &p) { magnifier(p, QPointF(11, 11), 7); arrow(p, QPointF(18, 27), QPointF(29, 27), accent); }},
        {"edit-select-all", [](QPainter &p) {
             page(p, QRectF(6, 3, 20, 26));
             p.setPen(Qt::NoPen);
             // The alpha value of 110 lets the page show through. The text lines follow afterwards
             // so that they aren't tinted.
             p.setBrush(QColor(0x2a, 0x7f, 0xd4, 110));
             p.drawRect(QRectF(9, 9, 14, 16));
             textLines(p, QRectF(9, 8, 14, 18), 4);
         }},
        {"edit-select-none", [](QPainter &p) { page(p, QRectF(6, 3, 20, 26)); textLines(p, QRectF(9, 8, 14, 18), 4); }},
        {"edit-rename", [](QPainter &p) {
             p.setPen(pen(ink, 1.5));
             p.setBrush(paper);
             p.drawRect(QRectF(3, 11, 26, 11));
             p.setPen(pen(ink, 2));
             p.drawLine(QPointF(7, 14), QPointF(7, 19));
             p.drawLine(QPointF(10, 16.5), QPointF(15, 16.5));
             p.setPen(pen(accent, 3));
             p.drawLine(QPointF(17, 27), QPointF(28, 6));
         }},
        {"zoom-in", [](QPainter &p) { magnifier(p, QPointF(13, 13), 8); plusMinus(p, QPointF(13, 13), true); }},
        {"zoom-out", [](QPainter &p) { magnifier(p, QPointF(13, 13), 8); plusMinus(p, QPointF(13, 13), false); }},
        {"zoom-original", [](QPainter &p) {
             magnifier(p, QPointF(13, 13), 8);
             p.setPen(pen(ink, 1.5));
             // The rectangle is the square around the lens, 13 - 8 = 5 up to 21, so the digit is
             // centred in it.
             p.drawText(QRectF(5, 5, 16, 16), Qt::AlignCenter, QStringLiteral("1"));
         }},
        {"document-print", [](QPainter &p) {
             page(p, QRectF(9, 3, 14, 12));
             p.setPen(pen(ink, 1.5));
             p.setBrush(QColor(0x9a, 0xa4, 0xae));
             // Covers the lower end of the sheet behind it, and the white rectangle drawn next
             // covers the lower edge of this body.
             p.drawRoundedRect(QRectF(3, 13, 26, 11), 2, 2);
             p.setBrush(paper);
             p.drawRect(QRectF(9, 20, 14, 9));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x4c, 0xc3, 0x5c));
             p.drawEllipse(QPointF(25, 17), 1.5, 1.5);
         }},
        {"document-print-preview", [](QPainter &p) { page(p, QRectF(4, 3, 18, 24)); magnifier(p, QPointF(19, 19), 6); }},
        {"configure", [](QPainter &p) { gear(p, QPointF(16, 16), 13, QColor(0x8a, 0x94, 0x9e)); }},
        {"configure-toolbars", [](QPainter &p) {
             p.setPen(pen(ink, 1.5));
             p.setBrush(QColor(0xd8, 0xdd, 0xe2));
             p.drawRoundedRect(QRectF(2, 4, 28, 10), 2, 2);
             p.setBrush(accent);
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(5 + i * 7, 6.5, 5, 5));
             gear(p, QPointF(21, 23), 8, QColor(0x8a, 0x94, 0x9e));
         }},
        {"configure-shortcuts", [](QPainter &p) {
             p.setPen(pen(ink, 1.5));
             p.setBrush(QColor(0xe4, 0xe7, 0xea));
             p.drawRoundedRect(QRectF(2, 6, 24, 15), 2, 2);
             p.setBrush(paper);
             for (int row = 0; row < 2; ++row)
                 for (int col = 0; col < 4; ++col)
                     p.drawRect(QRectF(4.5 + col * 5.5, 8.5 + row * 5.5, 3.5, 3.5));
             gear(p, QPointF(23, 23), 8, QColor(0x8a, 0x94, 0x9e));
         }},
        {"preferences-desktop-icons", [](QPainter &p) {
             const QColor colors[] = {accent, warm, QColor(0x4c, 0xc3, 0x5c), QColor(0xc0, 0x39, 0x2b)};
             p.setPen(pen(ink, 1));
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(colors[i]);
                 // The remainder picks the column and the quotient the row: i = 3 gives (17, 17),
                 // ending at 28. A third row would start at 30 and not fit, and the loop must not
                 // run past the colour array.
                 p.drawRoundedRect(QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11), 2, 2);
             }
         }},
        {"system-lock-screen", [](QPainter &p) {
             p.setPen(pen(ink, 3));
             p.setBrush(Qt::NoBrush);
             // Qt measures arc angles in sixteenths of a degree, anticlockwise from the right, so
             // this is the upper half. It ends at y = 11, where the two straight lines take over;
             // they reach 15, and the body starting at 14 hides their ends.
             p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
             p.drawLine(QPointF(9, 11), QPointF(9, 15));
             p.drawLine(QPointF(23, 11), QPointF(23, 15));
             p.setPen(pen(ink, 1.5));
             p.setBrush(warm);
             p.drawRoundedRect(QRectF(6, 14, 20, 15), 2, 2);
             p.setBrush(ink);
             p.drawEllipse(QPointF(16, 21), 2, 2);
         }},
        {"view-fullscreen", [](QPainter &p) {
             arrow(p, QPointF(12, 12), QPointF(5, 5), ink);
             arrow(p, QPointF(20, 12), QPointF(27, 5), ink);
             arrow(p, QPointF(12, 20), QPointF(5, 27), ink);
             arrow(p, QPointF(20, 20), QPointF(27, 27), ink);
         }},
        {"view-restore", [](QPainter &p) {
             arrow(p, QPointF(4, 4), QPointF(12, 12), ink);
             arrow(p, QPointF(28, 4), QPointF(20, 12), ink);
             arrow(p, QPointF(4, 28), QPointF(12, 20), ink);
             arrow(p, QPointF(28, 28), QPointF(20, 20), ink);
         }},
        {"list-add", [](QPainter &p) {
             p.setPen(pen(QColor(0x3a, 0xa0, 0x4a), 4));
             p.drawLine(QPointF(16, 6), QPointF(16, 26));
             p.drawLine(QPointF(6, 16), QPointF(26, 16));
         }},
        {"arrow-right", [](QPainter &p) { arrow(p, QPointF(5, 16), QPointF(27, 16), accent); }},
        {"document-open-recent", [](QPainter &p) {
             page(p, QRectF(3, 3, 18, 24));
             p.setPen(pen(ink, 1.5));
             p.setBrush(paper);
             p.drawEllipse(QPointF(21, 21), 8, 8);
             p.setPen(pen(accent, 2));
             p.drawLine(QPointF(21, 21), QPointF(21, 16));
             p.drawLine(QPointF(21, 21), QPointF(25, 23));
         }},
        {"help-contextual", [](QPainter &p) {
             p.setPen(pen(accent, 1.5));
             p.setBrush(QColor(0xd8, 0xea, 0xfb));
             p.drawEllipse(QPointF(16, 16), 13, 13);
             QFont font;
             // A size in pixels keeps the glyph in proportion to the canvas whatever the screen
             // resolution.
             font.setPixelSize(20);
             font.setBold(true);
             p.setFont(font);
             p.setPen(accent.darker(140));
             p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
         }},
        {"tools-report-bug", [](QPainter &p) {
             p.setPen(pen(ink, 2));
             for (int i = 0; i < 3; ++i) {
                 // The outer ends lie at 11, 19 and 27 for inner ends at 13, 19 and 25, so the
                 // legs spread upwards, level and downwards.
                 const qreal y = 13 + i * 6;
                 p.drawLine(QPointF(9, y), QPointF(3, y - 2 + i * 2));
                 p.drawLine(QPointF(23, y), QPointF(29, y - 2 + i * 2));
             }
             p.setPen(pen(ink, 1.5));
             p.setBrush(QColor(0xc0, 0x39, 0x2b));
             p.drawEllipse(QRectF(9, 9, 14, 19));
             p.setBrush(ink);
             p.drawEllipse(QRectF(11, 4, 10, 8));
         }},
        {"format-text-direction-ltr", [](QPainter &p) {
             textLines(p, QRectF(4, 3, 24, 16), 3);
             arrow(p, QPointF(5, 25), QPointF(27, 25), accent);
         }},
        {"bookmark-new", [](QPainter &p) {
             QPolygonF flag;
             flag << QPointF(9, 3) << QPointF(23, 3) << QPointF(23, 29) << QPointF(16, 23) << QPointF(9, 29);
             p.setPen(pen(ink, 1.5));
             p.setBrush(warm);
             p.drawPolygon(flag);
         }},
        {"document-save-all", [](QPainter &p) {
             // Counts down so that the copy shifted by 6 is painted first and the one at (3, 3)
             // ends up in front.
             for (int i = 1; i >= 0; --i) {
                 const QRectF r(3 + i * 6, 3 + i * 6, 20, 20);
                 p.setPen(pen(ink, 1.5));
                 p.setBrush(accent);
                 p.drawRoundedRect(r, 2, 2);
                 p.setBrush(paper);
                 p.drawRect(QRectF(r.left() + 4, r.top() + 2, 12, 7));
             }
         }},
    };
    return map;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the drawings run, because some of them draw text and need Qt's fonts.
    QGuiApplication app(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(target);
    for (const auto &entry : drawings()) {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before anything is painted.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        entry.second(painter);
        // The painter has to finish with the image before it is saved.
        painter.end();
        // The suffix selects the PNG format. The first icon that can't be written, for instance
        // because the folder couldn't be created, ends the program with 1; files saved before it
        // remain.
        if (!image.save(target + QLatin1Char('/') + entry.first + QStringLiteral(".png")))
            return 1;
    }
    return 0;
}
