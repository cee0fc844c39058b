/*
 * Shows a heading made of a text label and an icon label in one horizontal layout. The setters
 * store their values in the private object and then bring the labels in line: updateLayout()
 * settles the order of the two labels, updateIcon() renders the icon into its label. Both labels
 * exist from construction on and are hidden while they have nothing to show, so an empty heading
 * takes no room for them.
 */
#include "ovtitlewidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

class OvTitleWidgetPrivate
{
public:
    void updateIcon(QWidget *widget);
    void updateLayout();

    QHBoxLayout *layout = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *iconLabel = nullptr;
    QIcon icon;
    QSize iconSize = QSize(32, 32);
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    OvTitleWidget::ImageAlignment imageAlignment = OvTitleWidget::ImageRight;
};

// Renders the icon into a pixmap for the current pixel ratio, style and palette. The label keeps
// only that snapshot, so this must run again whenever the icon or its size changes.
void OvTitleWidgetPrivate::updateIcon(QWidget *widget)
{
    if (icon.isNull()) {
        iconLabel->clear();
        iconLabel->hide();
        return;
    }
    const qreal ratio = widget->devicePixelRatioF();
    // The size is requested in device pixels: a 32×32 icon at ratio 2 is asked for as 64×64.
    QPixmap pixmap = icon.pixmap(iconSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    iconLabel->setPixmap(pixmap);
    iconLabel->setFixedSize(iconSize);
    iconLabel->show();
}

void OvTitleWidgetPrivate::updateLayout()
{
    // The icon goes first or last; the text takes the remaining room.
    layout->removeWidget(iconLabel);
    // A box layout shows widgets in the order they were added, so both are taken out and added
    // again. On the first call, from the constructor, neither is in the layout yet and the
    // removals do nothing.
    layout->removeWidget(textLabel);
    if (imageAlignment == OvTitleWidget::ImageLeft) {
        layout->addWidget(iconLabel, 0, Qt::AlignVCenter);
        layout->addWidget(textLabel, 1);
    } else {
        layout->addWidget(textLabel, 1);
        layout->addWidget(iconLabel, 0, Qt::AlignVCenter);
    }
}

OvTitleWidget::OvTitleWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new OvTitleWidgetPrivate)
{
    Q_D(OvTitleWidget);
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->textLabel = new QLabel(this);
    d->textLabel->setObjectName(QStringLiteral("titleText"));
    d->textLabel->setWordWrap(true);
    d->textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    d->textLabel->setOpenExternalLinks(true);
    // A heading stands out from the text below it.
    QFont font = d->textLabel->font();
    // A font is sized either in points or in pixels, and the unit not in use reads -1, so the one
    // in use is scaled: 10 pt becomes 13 pt, 20 px becomes 26 px.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.3);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * 1.3));
    d->textLabel->setFont(font);
    d->textLabel->hide();
    d->iconLabel = new QLabel(this);
    d->iconLabel->setObjectName(QStringLiteral("titleIcon"));
    d->iconLabel->hide();
    d->updateLayout();
}

OvTitleWidget::~OvTitleWidget() = default;

void OvTitleWidget::setText(const QString &text, Qt::Alignment alignment)
{
    Q_D(OvTitleWidget);
    d->textAlignment = alignment;
    d->textLabel->setAlignment(alignment);
    d->textLabel->setText(text);
    // A hidden label leaves the layout, so an empty text takes no space beside the icon.
    d->textLabel->setVisible(!text.isEmpty());
}

QString OvTitleWidget::text() const
{
    Q_D(const OvTitleWidget);
    return d->textLabel->text();
}

Qt::Alignment OvTitleWidget::textAlignment() const
{
    Q_D(const OvTitleWidget);
    return d->textAlignment;
}

void OvTitleWidget::setIcon(const QIcon &icon, ImageAlignment alignment)
{
    Q_D(OvTitleWidget);
    d->icon = icon;
    d->imageAlignment = alignment;
    // Both updates read the fields, so icon and imageAlignment must be stored first.
    d->updateLayout();
    d->updateIcon(this);
}

QIcon OvTitleWidget::icon() const
{
    Q_D(const OvTitleWidget);
    return d->icon;
}

OvTitleWidget::ImageAlignment OvTitleWidget::imageAlignment() const
{
    Q_D(const OvTitleWidget);
    return d->imageAlignment;
}

void OvTitleWidget::setIconSize(const QSize &iconSize)
{
    Q_D(OvTitleWidget);
    if (d->iconSize == iconSize)
        return;
    // The size is kept even while no icon is set, and applies to the next one.
    d->iconSize = iconSize;
    d->updateIcon(this);
}

QSize OvTitleWidget::iconSize() const
{
    Q_D(const OvTitleWidget);
    return d->iconSize;
}

void OvTitleWidget::changeEvent(QEvent *event)
{
    Q_D(OvTitleWidget);
    QWidget::changeEvent(event);
    // Theme icons may look different under the new style or palette, and the old pixmap would not
    // follow.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        d->updateIcon(this);
}
