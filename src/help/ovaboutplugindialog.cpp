#include "ovaboutplugindialog.h"

#include "ovaboutdialogpages_p.h"
#include "ovaboutlicense.h"
#include "ovlocalizedstring.h"
#include "ovpluginmetadata.h"

#include <QApplication>
#include <QIcon>
#include <QTabWidget>

using namespace OrvanPrivate;

class OvAboutPluginDialogPrivate
{
public:
    explicit OvAboutPluginDialogPrivate(const OvPluginMetaData &data)
        : pluginMetaData(data)
        , pluginLicense(OvAboutLicense::byKeyword(data.license()))
    {
    }

    OvPluginMetaData pluginMetaData;
    OvAboutLicense pluginLicense;
};

OvAboutPluginDialog::OvAboutPluginDialog(const OvPluginMetaData &pluginMetaData, QWidget *parent)
    : OvAboutPluginDialog(pluginMetaData, NoOptions, parent)
{
}

OvAboutPluginDialog::OvAboutPluginDialog(const OvPluginMetaData &pluginMetaData, Options options, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvAboutPluginDialogPrivate(pluginMetaData))
{
    Q_D(OvAboutPluginDialog);
    const OvPluginMetaData &data = d->pluginMetaData;
    setWindowTitle(ovTrc("tessel5", "@title:window", "About %1").subs(data.name()).toString());

    const QIcon icon = data.iconName().isEmpty() ? qApp->windowIcon() : QIcon::fromTheme(data.iconName());
    setWindowIcon(icon);
    QWidget *title = AboutDialogPages::createTitleWidget(icon, data.name(), data.version(), this);

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    tabs->setUsesScrollButtons(false);

    tabs->addTab(AboutDialogPages::createAboutPage(data.description(), data.extraInformation(), data.copyrightText(),
                                                   data.website(), {d->pluginLicense}, this),
                 ovTrc("tessel5", "@title:tab", "About").toString());

    const QList<OvAboutPerson> authors = data.authors();
    if (!authors.isEmpty()) {
        tabs->addTab(AboutDialogPages::createPeoplePage(AboutDialogPages::Authors, authors, QString(), false,
                                                        QString(), this),
                     AboutDialogPages::authorsTabTitle(authors.size()));
    }

    const QList<OvAboutPerson> credits = data.otherContributors();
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

OvAboutPluginDialog::~OvAboutPluginDialog()
{
    AboutDialogPages::deleteItemDelegates(this);
}
