#ifndef OVTITLEWIDGET_H
#define OVTITLEWIDGET_H

#include "tessel_export.h"

#include <QIcon>
#include <QSize>
#include <QWidget>

#include <memory>

class OvTitleWidgetPrivate;

/**
 * A heading for a dialog or page: a text, often rich text, with an icon beside it.
 *
 * The text label is named "titleText" and the icon label "titleIcon", so that tests and style sheets
 * can find them.
 */
class TESSEL_EXPORT OvTitleWidget : public QWidget
{
    Q_OBJECT
public:
    /// Where the icon sits relative to the text.
    enum ImageAlignment {
        ImageLeft = 0x1,  ///< the icon left of the text
        ImageRight = 0x2, ///< the icon right of the text
    };
    Q_ENUM(ImageAlignment)

    /// An empty heading.
    explicit OvTitleWidget(QWidget *parent = nullptr);
    ~OvTitleWidget() override;

    /// Sets the heading's text (plain or rich text) and how it is aligned.
    void setText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    /// The heading's text.
    QString text() const;
    /// The alignment given with the text.
    Qt::Alignment textAlignment() const;

    /// Sets the icon and the side it is shown on; a null icon shows none.
    void setIcon(const QIcon &icon, ImageAlignment alignment = ImageRight);
    /// The icon; null when none is set.
    QIcon icon() const;
    /// The side of the icon.
    ImageAlignment imageAlignment() const;

    /// The size at which the icon is drawn (32×32 unless set).
    void setIconSize(const QSize &iconSize);
    /// The size at which the icon is drawn.
    QSize iconSize() const;

protected:
    /// Redraws the icon when the screen's pixel ratio or the style changes.
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(OvTitleWidget)
    std::unique_ptr<OvTitleWidgetPrivate> const d_ptr;
};

#endif
