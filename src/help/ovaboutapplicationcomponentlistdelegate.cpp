#include "ovaboutapplicationcomponentlistdelegate_p.h"

#include "ovaboutapplicationcomponentmodel_p.h"
#include "ovaboutapplicationlistgeometry_p.h"
#include "oviconloader.h"
#include "ovlicensedialog_p.h"
#include "ovlocalizedstring.h"
#include "ovtoolbar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QUrl>

namespace OrvanPrivate
{
OvAboutApplicationComponentListDelegate::OvAboutApplicationComponentListDelegate(QAbstractItemView *itemView,
                                                                                 QObject *parent)
    : OvWidgetItemDelegate(itemView, parent)
{
}

QString OvAboutApplicationComponentListDelegate::buildTextForProfile(const OvAboutApplicationComponentProfile &profile)
{
    QString text = QLatin1String("<b>")
        + ovTrc("tessel5", "@item Component name in about dialog.", "%1").subs(profile.name).toString()
        + QLatin1String("</b>");
    if (!profile.version.isEmpty()) {
        text += QLatin1String("\n<br><i>")
            + ovTr("tessel5", "Version %1").subs(profile.version).toString() + QLatin1String("</i>");
    }
    if (!profile.description.isEmpty())
        text += QLatin1String("\n<br>") + profile.description;
    if (profile.license.key() != OvAboutLicense::Unknown) {
        text += QLatin1String("\n<br><a href=\"#\">")
            + ovTr("tessel5", "License: %1").subs(profile.license.name(OvAboutLicense::FullName)).toString()
            + QLatin1String("</a>");
    }
    return text;
}

QList<QWidget *> OvAboutApplicationComponentListDelegate::makeItemWidgets(const QModelIndex &index) const
{
    QAbstractItemView *view = itemView();
    auto *label = new QLabel(view);
    label->setObjectName(QStringLiteral("componentText"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);

    auto *toolBar = new OvToolBar(view, false, false);
    toolBar->setObjectName(QStringLiteral("componentButtons"));
    auto *homepage = new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("internet-services")),
                                 ovTr("tessel5", "Visit component's homepage").toString(), toolBar);
    homepage->setObjectName(QStringLiteral("homepageAction"));
    homepage->setVisible(false);
    toolBar->addAction(homepage);
    connect(toolBar, &QToolBar::actionTriggered, this, &OvAboutApplicationComponentListDelegate::launchUrl);

    // The licence link opens the licence's text; each click opens a window of its own.
    const QPersistentModelIndex persistent(index);
    connect(label, &QLabel::linkActivated, this, [persistent, view]() {
        if (!persistent.isValid() || !view)
            return;
        const auto profile = persistent.data().value<OvAboutApplicationComponentProfile>();
        auto *dialog = new OvLicenseDialog(profile.license, view);
        dialog->show();
    });
    return {label, toolBar};
}

void OvAboutApplicationComponentListDelegate::placeItemWidgets(const QList<QWidget *> &widgets,
                                                               const QStyleOptionViewItem &option,
                                                               const QPersistentModelIndex &index) const
{
    if (!index.isValid() || widgets.size() < 2)
        return;
    const auto profile = index.data().value<OvAboutApplicationComponentProfile>();
    const QString text = buildTextForProfile(profile);
    const AboutListGeometry geometry(option, itemView(), text, 0);

    auto *label = qobject_cast<QLabel *>(widgets.at(0));
    if (label) {
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label->move(geometry.left, geometry.top);
        label->resize(geometry.right - geometry.left + 1, geometry.h2 + geometry.textHeight);
        label->setWordWrap(true);
        label->setContentsMargins(0, 0, 0, 0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setForegroundRole(QPalette::WindowText);
        label->setText(text);
    }

    auto *toolBar = qobject_cast<OvToolBar *>(widgets.at(1));
    if (toolBar) {
        toolBar->setIconSize(QSize(22, 22));
        toolBar->setContentsMargins(0, 0, 0, 0);
        toolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const QList<QAction *> actions = toolBar->actions();
        if (QAction *homepage = actions.value(0)) {
            if (!profile.webAddress.isEmpty()) {
                homepage->setToolTip(ovTrc("tessel5", "@info:tooltip", "Visit components's homepage\n%1")
                                         .subs(profile.webAddress)
                                         .toString());
                homepage->setData(profile.webAddress);
                homepage->setVisible(true);
            } else {
                homepage->setVisible(false);
            }
        }
        toolBar->resize(toolBar->sizeHint().width(), 32);
        toolBar->move(geometry.left, geometry.top + (label ? label->height() : 0));
        toolBar->show();
    }

    if (QAbstractItemView *view = itemView())
        view->reset();
}

QSize OvAboutApplicationComponentListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                        const QModelIndex &index) const
{
    const auto profile = index.data().value<OvAboutApplicationComponentProfile>();
    const AboutListGeometry geometry(option, itemView(), buildTextForProfile(profile), 0);
    return QSize(7 * geometry.h, geometry.contentHeight);
}

void OvAboutApplicationComponentListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                    const QModelIndex &) const
{
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_Widget, &option, painter, option.widget);
}

void OvAboutApplicationComponentListDelegate::launchUrl(QAction *action) const
{
    const QString url = action->data().toString();
    if (!url.isEmpty())
        QDesktopServices::openUrl(QUrl(url));
}
} // namespace OrvanPrivate
