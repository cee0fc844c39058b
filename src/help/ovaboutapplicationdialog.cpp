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

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    tabs->setUsesScrollButtons(false);

    tabs->addTab(AboutDialogPages::createAboutPage(data.shortDescription(), data.otherText(),
                                                   data.copyrightStatement(), data.homepage(), data.licenses(), this),
                 ovTrc("tessel5", "@title:tab", "About").toString());

    if (!(options & HideLibraries)) {
        tabs->addTab(AboutDialogPages::createComponentsPage(data.components(), this),
                     ovTrc("tessel5", "@title:tab", "Components").toString());
    }

    const QList<OvAboutPerson> authors = data.authors();
    if (!authors.isEmpty()) {
        tabs->addTab(AboutDialogPages::createPeoplePage(AboutDialogPages::Authors, authors, data.bugAddress(),
                                                        data.customAuthorTextEnabled(), data.customAuthorRichText(),
                                                        this),
                     AboutDialogPages::authorsTabTitle(authors.size()));
    }

    const QList<OvAboutPerson> credits = data.credits();
    if (!credits.isEmpty()) {
        tabs->addTab(AboutDialogPages::createPeoplePage(AboutDialogPages::Credits, credits, QString(), false,
                                                        QString(), this),
                     ovTrc("tessel5", "@title:tab", "Thanks To").toString());
    }

    const QList<OvAboutPerson> translators = data.translators();
    if (!(options & HideTranslators) && !translators.isEmpty()) {
        tabs->addTab(AboutDialogPages::createPeoplePage(AboutDialogPages::Translators, translators, QString(), false,
                                                        QString(), this),
                     ovTrc("tessel5", "@title:tab", "Translation").toString());
    }

    AboutDialogPages::createDialogLayout(this, title, tabs);
}

OvAboutApplicationDialog::~OvAboutApplicationDialog()
{
    // The delegates' item widgets go before the views they sit in.
    AboutDialogPages::deleteItemDelegates(this);
}
