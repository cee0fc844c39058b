/*
 * Assembles an about window from application metadata. The constructor copies the data, picks one
 * icon for both window and title, then fills the tab widget: description first, components unless
 * hidden, people last. The page functions it calls do the building, and the layout is made once
 * the tabs are filled, since the window's size is derived from their contents. The destructor
 * removes the item delegates while the views still exist.
 */
#include "ovaboutapplicationdialog.h"

#include "ovaboutdata.h"
#include "ovaboutdialogpages_p.h"
#include "ovlocalizedstring.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>

using namespace OrvanPrivate;

class OvAboutApplicationDialogPrivate
{
public:
    explicit OvAboutApplicationDialogPrivate(const OvAboutData &data)
        : aboutData(data)
    {
    }

    OvAboutData aboutData;
};

namespace
{
// The type stored in the logo variant decides: a pixmap, image or icon is used directly. An unset
// variant, or one of another type, falls through to the application's window icon and then to the
// themed icon name; if that finds nothing either, the result is a null icon.
QIcon programIcon(const OvAboutData &data)
{
    const QVariant logo = data.programLogo();
    if (logo.userType() == QMetaType::QPixmap)
        return QIcon(logo.value<QPixmap>());
    if (logo.userType() == QMetaType::QImage)
        return QIcon(QPixmap::fromImage(logo.value<QImage>()));
    if (logo.userType() == QMetaType::QIcon)
        return logo.value<QIcon>();
    QIcon icon = qApp->windowIcon();
    if (icon.isNull() && !data.programIconName().isEmpty())
        icon = QIcon::fromTheme(data.programIconName());
    return icon;
}
} // namespace

OvAboutApplicationDialog::OvAboutApplicationDialog(const OvAboutData &aboutData, QWidget *parent)
    : OvAboutApplicationDialog(aboutData, NoOptions, parent)
{
}

OvAboutApplicationDialog::OvAboutApplicationDialog(const OvAboutData &aboutData, Options options, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvAboutApplicationDialogPrivate(aboutData))
{
    Q_D(OvAboutApplicationDialog);
    const OvAboutData &data = d->aboutData;
    setWindowTitle(ovTrc("tessel5", "@title:window", "About %1").subs(data.displayName()).toString());

    const QIcon icon = programIcon(data);
    setWindowIcon(icon);
    QWidget *title = AboutDialogPages::createTitleWidget(icon, data.displayName(), data.version(), this);

    QTabWidget *tabs = AboutDialogPages::createTabWidget(this);
    tabs->addTab(AboutDialogPages::createAboutPage(data.shortDescription(), data.otherText(),
                                                   data.copyrightStatement(), data.homepage(), data.licenses(), this,
                                                   true),
                 ovTrc("tessel5", "@title:tab", "About").toString());
    if (!(options & HideLibraries)) {
        tabs->addTab(AboutDialogPages::createComponentsPage(data.components(), this),
                     ovTrc("tessel5", "@title:tab", "Components").toString());
    }

    AboutDialogPages::PeopleLists people;
    people.authors = data.authors();
    people.bugAddress = data.bugAddress();
    people.customAuthorTextEnabled = data.customAuthorTextEnabled();
    people.customAuthorRichText = data.customAuthorRichText();
    people.credits = data.credits();
    // When translators are hidden the list stays empty, which makes addPeopleTabs() skip their
    // tab.
    if (!(options & HideTranslators))
        people.translators = data.translators();
    AboutDialogPages::addPeopleTabs(tabs, people, this);

    AboutDialogPages::createDialogLayout(this, title, tabs);
}

OvAboutApplicationDialog::~OvAboutApplicationDialog()
{
    // The delegates' item widgets go before the views they sit in.
    AboutDialogPages::deleteItemDelegates(this);
}
