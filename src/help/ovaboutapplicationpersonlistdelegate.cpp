/*
 * Shows people as rich text above three link buttons, with room for a photo on the left. The
 * profile of a row comes from the model's display role, while settings that concern the whole
 * list, such as whether photos are on, are read from the model through the view. Text and buttons
 * are widgets placed by the base class, but the photo is painted directly. Indent, row height and
 * painting all build on avatarSize, so they stay in step.
 */
#include "ovaboutapplicationpersonlistdelegate_p.h"

#include "ovaboutapplicationpersonmodel_p.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovtoolbar.h"
#include "safetext_p.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace OrvanPrivate
{
namespace
{
const int avatarSize = 50;

// The values are positions in the tool bar's action list, so they must follow the order in which
// makeItemWidgets() adds the actions.
enum PersonAction { EmailAction = 0, HomepageAction, ProfileAction };

// Null when there is no view or when its model is of another class, so callers check the result
// before using it.
OvAboutApplicationPersonModel *personModel(const QAbstractItemView *view)
{
    return view ? qobject_cast<OvAboutApplicationPersonModel *>(view->model()) : nullptr;
}

// The picture shown for people whose photo did not arrive, made once for the process.
QPixmap defaultAvatar(const QAbstractItemView *view)
{
    static QPixmap pixmap;
    // Filled by the first call only, so the first view's device pixel ratio is kept for later
    // views as well. With an application ratio of 2, the size asked of the icon is int(50 / 2) =
    // 25.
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
    : OvAboutApplicationListDelegate(itemView, parent)
{
}

bool OvAboutApplicationPersonListDelegate::showingAvatars() const
{
    const OvAboutApplicationPersonModel *model = personModel(itemView());
    return model && model->showRemoteAvatars();
}

QString OvAboutApplicationPersonListDelegate::buildTextForProfile(const OvAboutApplicationPersonProfile &profile)
{
    // Name, task and location get a line each, and an empty task or location adds none, so the
    // entry becomes shorter. The values are escaped before they are put between the tags, which
    // keeps characters in them from being read as markup.
    QString text = QLatin1String("<b>")
        + ovTrc("tessel5", "@item Contributor name in about dialog.", "%1").subs(SafeText::escaped(profile.name)).toString()
        + QLatin1String("</b>");
    if (!profile.task.isEmpty())
        text += QLatin1String("\n<br><i>") + SafeText::escaped(profile.task) + QLatin1String("</i>");
    if (!profile.location.isEmpty())
        text += QLatin1String("\n<br>") + SafeText::escaped(profile.location);
    return text;
}

QString OvAboutApplicationPersonListDelegate::entryText(const QModelIndex &index) const
{
    // If the row's data holds no such profile, value() returns a default one and the entry has an
    // empty name.
    return buildTextForProfile(index.data().value<OvAboutApplicationPersonProfile>());
}

// The space is reserved as soon as photos are switched on, even before one has arrived. The inner
// division is an integer one: a font height of 17 gives 2 * 8 + 50 = 66.
int OvAboutApplicationPersonListDelegate::entryIndent(const QStyleOptionViewItem &option) const
{
    // The photo and its margins stand left of the text.
    return showingAvatars() ? 2 * (option.fontMetrics.height() / 2) + avatarSize : 0;
}

// The label must come first and the tool bar second, because placeItemWidgets() takes them by
// position. The actions are children of the tool bar and are deleted with it; they start hidden
// until updateButtons() knows which addresses the person has.
QList<QWidget *> OvAboutApplicationPersonListDelegate::makeItemWidgets(const QModelIndex &) const
{
    QLabel *label = makeEntryLabel(QStringLiteral("personText"));
    OvToolBar *toolBar = makeButtonRow(QStringLiteral("personButtons"));
    auto *email = new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("mail-send")),
                              ovTrc("tessel5", "Action to send an email to a contributor", "Email contributor")
                                  .toString(),
                              toolBar);
    email->setObjectName(QStringLiteral("emailAction"));
    auto *homepage = new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("internet-services")),
                                 ovTr("tessel5", "Visit contributor's homepage").toString(), toolBar);
    homepage->setObjectName(QStringLiteral("homepageAction"));
    // Made without text, since its tool tip names the provider and address and is filled in per
    // person by updateButtons().
    auto *profile =
        new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("get-hot-new-stuff")), QString(), toolBar);
    profile->setObjectName(QStringLiteral("profileAction"));
    for (QAction *action : {email, homepage, profile}) {
        action->setVisible(false);
        toolBar->addAction(action);
    }
    return {label, toolBar};
}

void OvAboutApplicationPersonListDelegate::updateButtons(const QList<QAction *> &buttons,
                                                         const QModelIndex &index) const
{
    const auto profile = index.data().value<OvAboutApplicationPersonProfile>();
    setLinkButton(buttons.value(EmailAction), !profile.email.isEmpty(), QLatin1String("mailto:") + profile.email,
                  ovTrc("tessel5", "@info:tooltip Action to send an email to a contributor", "Email contributor\n%1")
                      .subs(profile.email)
                      .toString());
    setLinkButton(buttons.value(HomepageAction), !profile.homepage.isEmpty(), profile.homepage.toString(),
                  ovTrc("tessel5", "@info:tooltip", "Visit contributor's homepage\n%1")
                      .subs(profile.homepage.toString())
                      .toString());
    const OvAboutApplicationPersonModel *model = personModel(itemView());
    setLinkButton(buttons.value(ProfileAction), !profile.ocsProfileUrl.isEmpty(), profile.ocsProfileUrl,
                  ovTrc("tessel5", "@info:tooltip", "Visit contributor's profile on %1\n%2")
                      .subs(model ? model->providerName() : QString())
                      .subs(profile.ocsProfileUrl)
                      .toString());
}

// The row is high enough for the text with its buttons or for the photo with its margins,
// whichever needs more, and the photo counts even while photos are off. With a font height of 16,
// one line of text needs 16 + 32 + 12 = 60, so the photo's 2 * 8 + 50 = 66 wins; two lines need 76
// and win over it.
QSize OvAboutApplicationPersonListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    const AboutListGeometry geometry = entryGeometry(option, index);
    return QSize(7 * geometry.h, qMax(geometry.contentHeight, 2 * geometry.h2 + avatarSize));
}

void OvAboutApplicationPersonListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    OvAboutApplicationListDelegate::paint(painter, option, index);

    const OvAboutApplicationPersonModel *model = personModel(itemView());
    // Until the first real photo has arrived nothing is drawn, so the default picture never fills
    // the list on its own.
    if (!model || !model->showRemoteAvatars() || !model->hasAvatarPixmaps())
        return;

    const auto profile = index.data().value<OvAboutApplicationPersonProfile>();
    const QPixmap picture = profile.avatar.isNull() ? defaultAvatar(itemView()) : profile.avatar;
    const int height = sizeHint(option, index).height();
    // Converts device pixels to the painter's logical units: a picture of 100 pixels at ratio 2
    // counts as 50. Pictures smaller than avatarSize are centred in its column, so one 30 wide
    // starts at 5 + 10 = 15.
    const QSize size = picture.size() / picture.devicePixelRatioF();
    const QPoint point(5 + (avatarSize - size.width()) / 2, option.rect.top() + (height - size.height()) / 2);
    painter->drawPixmap(point, picture);

    // The frame is 10 larger each way and drawn 5 up and left, leaving a border of 5 on every
    // side. It is drawn after the picture and so lies over its edges.
    const QPixmap frame = QPixmap(QStringLiteral(":/tessel5/thumb_frame.png"))
                              .scaled(size.width() + 10, size.height() + 10);
    painter->drawPixmap(point - QPoint(5, 5), frame);
}
} // namespace OrvanPrivate
