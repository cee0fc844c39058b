/*
 * Fills a dialog about one plug-in from its metadata, with the page builders of AboutDialogPages.
 * The shorter constructor forwards to the full one, which stores the metadata and the licence
 * looked up from it in the private object, then creates the heading, the tabs and finally the
 * layout that joins them.
 */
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

    // The application's icon is used only if the metadata names none; a name the theme cannot
    // resolve gives a null icon.
    const QIcon icon = data.iconName().isEmpty() ? qApp->windowIcon() : QIcon::fromTheme(data.iconName());
    setWindowIcon(icon);
    QWidget *title = AboutDialogPages::createTitleWidget(icon, data.name(), data.version(), this);

    QTabWidget *tabs = AboutDialogPages::createTabWidget(this);
    tabs->addTab(AboutDialogPages::createAboutPage(data.description(), data.extraInformation(), data.copyrightText(),
                                                   data.website(), {d->pluginLicense}, this, false),
                 ovTrc("tessel5", "@title:tab", "About").toString());

    AboutDialogPages::PeopleLists people;
    people.authors = data.authors();
    people.credits = data.otherContributors();
    // Leaving the list empty is enough to hide the tab, since addPeopleTabs() skips empty lists.
    if (!(options & HideTranslators))
        people.translators = data.translators();
    AboutDialogPages::addPeopleTabs(tabs, people, this);

    AboutDialogPages::createDialogLayout(this, title, tabs);
}

OvAboutPluginDialog::~OvAboutPluginDialog()
{
    AboutDialogPages::deleteItemDelegates(this);
}
