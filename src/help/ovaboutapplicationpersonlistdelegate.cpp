#include "ovaboutapplicationpersonlistdelegate_p.h"

#include "ovaboutapplicationlistgeometry_p.h"
#include "ovaboutapplicationpersonmodel_p.h"
#include "oviconloader.h"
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
namespace
{
const int avatarSize = 50;

enum PersonAction { EmailAction = 0, HomepageAction, ProfileAction };

OvAboutApplicationPersonModel *personModel(const QAbstractItemView *view)
{
    return view ? qobject_cast<OvAboutApplicationPersonModel *>(view->model()) : nullptr;
}

// The picture shown for people whose photo did not arrive, made once for the process.
QPixmap defaultAvatar(const QAbstractItemView *view)
{
    static QPixmap pixmap;
    if (pixmap.isNull()) {
        const qreal appRatio = qApp->devicePixelRatio();
        pixmap = OvIconLoader::global()->loadIcon(QStringLiteral("user")).pixmap(int(avatarSize / appRatio));
        if (view)
            pixmap.setDevicePixelRatio(view->devicePixelRatioF());
    }
    return pixmap;
}
} // namespace

OvAboutApplicationPersonListDelegate::OvAboutApplicationPersonListDelegate(QAbstractItemView *itemView,
                                                                           QObject *parent)
    : OvWidgetItemDelegate(itemView, parent)
{
}

bool OvAboutApplicationPersonListDelegate::showingAvatars() const
{
    const OvAboutApplicationPersonModel *model = personModel(itemView());
    return model && model->showRemoteAvatars();
}

QString OvAboutApplicationPersonListDelegate::buildTextForProfile(const OvAboutApplicationPersonProfile &profile)
{
    QString text = QLatin1String("<b>")
        + ovTrc("tessel5", "@item Contributor name in about dialog.", "%1").subs(profile.name).toString()
        + QLatin1String("</b>");
    if (!profile.task.isEmpty())
        text += QLatin1String("\n<br><i>") + profile.task + QLatin1String("</i>");
    if (!profile.location.isEmpty())
        text += QLatin1String("\n<br>") + profile.location;
    return text;
}

QList<QWidget *> OvAboutApplicationPersonListDelegate::makeItemWidgets(const QModelIndex &) const
{
    QAbstractItemView *view = itemView();
    auto *label = new QLabel(view);
    label->setObjectName(QStringLiteral("personText"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);

    auto *toolBar = new OvToolBar(view, false, false);
    toolBar->setObjectName(QStringLiteral("personButtons"));
    auto *email = new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("mail-send")),
                              ovTrc("tessel5", "Action to send an email to a contributor", "Email contributor")
                                  .toString(),
                              toolBar);
    email->setObjectName(QStringLiteral("emailAction"));
    auto *homepage = new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("internet-services")),
                                 ovTr("tessel5", "Visit contributor's homepage").toString(), toolBar);
    homepage->setObjectName(QStringLiteral("homepageAction"));
    auto *profile = new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("get-hot-new-stuff")), QString(), toolBar);
    profile->setObjectName(QStringLiteral("profileAction"));
    for (QAction *action : {email, homepage, profile}) {
        action->setVisible(false);
        toolBar->addAction(action);
    }
    connect(toolBar, &QToolBar::actionTriggered, this, &OvAboutApplicationPersonListDelegate::launchUrl);
    return {label, toolBar};
}

void OvAboutApplicationPersonListDelegate::placeItemWidgets(const QList<QWidget *> &widgets,
                                                            const QStyleOptionViewItem &option,
                                                            const QPersistentModelIndex &index) const
{
    if (!index.isValid() || widgets.size() < 2)
        return;
    const auto profile = index.data().value<OvAboutApplicationPersonProfile>();
    const QString text = buildTextForProfile(profile);
    const int h2 = option.fontMetrics.height() / 2;
    const AboutListGeometry geometry(option, itemView(), text, showingAvatars() ? 2 * h2 + avatarSize : 0);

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
        if (QAction *email = actions.value(EmailAction)) {
            const bool has = !profile.email.isEmpty();
            if (has) {
                email->setToolTip(ovTrc("tessel5", "@info:tooltip Action to send an email to a contributor",
                                        "Email contributor\n%1")
                                      .subs(profile.email)
                                      .toString());
                email->setData(QString(QLatin1String("mailto:") + profile.email));
            }
            email->setVisible(has);
        }
        if (QAction *homepage = actions.value(HomepageAction)) {
            const bool has = !profile.homepage.isEmpty();
            if (has) {
                homepage->setToolTip(ovTrc("tessel5", "@info:tooltip", "Visit contributor's homepage\n%1")
                                         .subs(profile.homepage.toString())
                                         .toString());
                homepage->setData(profile.homepage.toString());
            }
            homepage->setVisible(has);
        }
        if (QAction *online = actions.value(ProfileAction)) {
            const bool has = !profile.ocsProfileUrl.isEmpty();
            if (has) {
                const OvAboutApplicationPersonModel *model = personModel(itemView());
                online->setToolTip(ovTrc("tessel5", "@info:tooltip", "Visit contributor's profile on %1\n%2")
                                       .subs(model ? model->providerName() : QString())
                                       .subs(profile.ocsProfileUrl)
                                       .toString());
                online->setData(profile.ocsProfileUrl);
            }
            online->setVisible(has);
        }
        toolBar->resize(toolBar->sizeHint().width(), 32);
        toolBar->move(geometry.left, geometry.top + (label ? label->height() : 0));
        toolBar->show();
    }

    if (QAbstractItemView *view = itemView())
        view->reset();
}

QSize OvAboutApplicationPersonListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    const auto profile = index.data().value<OvAboutApplicationPersonProfile>();
    const int h2 = option.fontMetrics.height() / 2;
    const AboutListGeometry geometry(option, itemView(), buildTextForProfile(profile),
                                     showingAvatars() ? 2 * h2 + avatarSize : 0);
    return QSize(7 * geometry.h, qMax(geometry.contentHeight, 2 * h2 + avatarSize));
}

void OvAboutApplicationPersonListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_Widget, &option, painter, option.widget);

    const OvAboutApplicationPersonModel *model = personModel(itemView());
    if (!model || !model->showRemoteAvatars() || !model->hasAvatarPixmaps())
        return;

    const auto profile = index.data().value<OvAboutApplicationPersonProfile>();
    const QPixmap picture = profile.avatar.isNull() ? defaultAvatar(itemView()) : profile.avatar;
    const int height = sizeHint(option, index).height();
    const QSize size = picture.size() / picture.devicePixelRatioF();
    const QPoint point(5 + (avatarSize - size.width()) / 2, option.rect.top() + (height - size.height()) / 2);
    painter->drawPixmap(point, picture);

    const QPixmap frame = QPixmap(QStringLiteral(":/tessel5/thumb_frame.png"))
                              .scaled(size.width() + 10, size.height() + 10);
    painter->drawPixmap(point - QPoint(5, 5), frame);
}

void OvAboutApplicationPersonListDelegate::launchUrl(QAction *action) const
{
    const QString url = action->data().toString();
    if (!url.isEmpty())
        QDesktopServices::openUrl(QUrl(url));
}
} // namespace OrvanPrivate
