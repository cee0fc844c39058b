/*
 * Shows each component of an about dialog's list as a rich-text label with a row of buttons beside
 * it. The text and the homepage address both come from the profile stored in the model index, read
 * afresh on each call. Widgets are built without row data; the text and the button state are
 * supplied separately through entryText() and updateButtons(), and sizeHint() takes its
 * measurements from the shared entry geometry.
 */
#include "ovaboutapplicationcomponentlistdelegate_p.h"

#include "ovaboutapplicationcomponentmodel_p.h"
#include "oviconloader.h"
#include "ovlicensedialog_p.h"
#include "ovlocalizedstring.h"
#include "ovtoolbar.h"
#include "safetext_p.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>

namespace OrvanPrivate
{
OvAboutApplicationComponentListDelegate::OvAboutApplicationComponentListDelegate(QAbstractItemView *itemView,
                                                                                 QObject *parent)
    : OvAboutApplicationListDelegate(itemView, parent)
{
}

// Optional parts bring their own leading line break, so a missing one leaves no blank line.
// Untranslated, name "Foo" with version "1.2", no description and an unknown licence gives
// "<b>Foo</b>", then "<br><i>Version 1.2</i>".
QString OvAboutApplicationComponentListDelegate::buildTextForProfile(const OvAboutApplicationComponentProfile &profile)
{
    QString text = QLatin1String("<b>")
        + ovTrc("tessel5", "@item Component name in about dialog.", "%1").subs(profile.name).toString()
        + QLatin1String("</b>");
    if (!profile.version.isEmpty()) {
        text += QLatin1String("\n<br><i>")
            + SafeText::escaped(ovTr("tessel5", "Version %1").subs(profile.version).toString()) + QLatin1String("</i>");
    }
    if (!profile.description.isEmpty())
        text += QLatin1String("\n<br>") + SafeText::escaped(profile.description);
    if (profile.license.key() != OvAboutLicense::Unknown) {
        // The "#" target only makes the text clickable; the handler in makeItemWidgets() ignores
        // it and finds the licence through the index.
        text += QLatin1String("\n<br><a href=\"#\">")
            + ovTr("tessel5", "License: %1").subs(profile.license.name(OvAboutLicense::FullName)).toString()
            + QLatin1String("</a>");
    }
    return text;
}

QString OvAboutApplicationComponentListDelegate::entryText(const QModelIndex &index) const
{
    // An index without a profile yields a default-constructed one here, not an error.
    return buildTextForProfile(index.data().value<OvAboutApplicationComponentProfile>());
}

QList<QWidget *> OvAboutApplicationComponentListDelegate::makeItemWidgets(const QModelIndex &index) const
{
    QAbstractItemView *view = itemView();
    QLabel *label = makeEntryLabel(QStringLiteral("componentText"));
    OvToolBar *toolBar = makeButtonRow(QStringLiteral("componentButtons"));
    auto *homepage = new QAction(OvIconLoader::global()->loadIcon(QStringLiteral("internet-services")),
                                 ovTr("tessel5", "Visit component's homepage").toString(), toolBar);
    homepage->setObjectName(QStringLiteral("homepageAction"));
    // Hidden at first because the address is not looked at here; updateButtons() passes it on per
    // row.
    homepage->setVisible(false);
    toolBar->addAction(homepage);

    // The licence link opens the licence's text; each click opens a window of its own.
    const QPersistentModelIndex persistent(index);
    // The persistent index follows its row when the model changes and turns invalid once the row
    // is removed, so a late click then does nothing.
    connect(label, &QLabel::linkActivated, this, [persistent, view]() {
        if (!persistent.isValid() || !view)
            return;
        const auto profile = persistent.data().value<OvAboutApplicationComponentProfile>();
        auto *dialog = new OvLicenseDialog(profile.license, view);
        dialog->show();
    });
    return {label, toolBar};
}

void OvAboutApplicationComponentListDelegate::updateButtons(const QList<QAction *> &buttons,
                                                            const QModelIndex &index) const
{
    const auto profile = index.data().value<OvAboutApplicationComponentProfile>();
    // value(0) gives a null action for an empty list instead of asserting. Position 0 relies on
    // the homepage action being the first one added.
    setLinkButton(buttons.value(0), !profile.webAddress.isEmpty(), profile.webAddress,
                  ovTrc("tessel5", "@info:tooltip", "Visit components's homepage\n%1")
                      .subs(profile.webAddress)
                      .toString());
}

QSize OvAboutApplicationComponentListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                        const QModelIndex &index) const
{
    const AboutListGeometry geometry = entryGeometry(option, index);
    // The width scales with the geometry's h: 20 gives 140.
    return QSize(7 * geometry.h, geometry.contentHeight);
}
} // namespace OrvanPrivate
