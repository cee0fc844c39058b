/*
 * Builds an application's help actions once, groups them into a menu on demand, and opens the
 * dialogs and pages behind them. Both constructors fill the private object and then call
 * createActions(), which decides by authorisation and metadata which actions exist; menu() and
 * action() work from those pointers, where null means not made. Dialogs are created by their slots
 * when first needed, and their finished signal leads through dialogFinished() and a zero timer to
 * timerExpired(), which deletes the hidden ones. The guarded pointers then read null, so the next
 * request makes a new dialog.
 */
#include "ovhelpmenu.h"

#include "ovaboutapplicationdialog.h"
#include "ovaboutdata.h"
#include "ovaboutorvandialog_p.h"
#include "ovauthorized.h"
#include "ovbugreport.h"
#include "ovhelpsettings_p.h"
#include "ovlocalizedstring.h"
#include "ovstandardaction.h"
#include "ovstandardaction_p.h"
#include "ovswitchlanguagedialog_p.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWhatsThis>

class OvHelpMenuPrivate
{
public:
    void createActions(OvHelpMenu *q);

    // Guarded: the parent widget may delete the menu or a dialog before this object goes.
    QPointer<QMenu> menu;
    QPointer<OvAboutApplicationDialog> aboutApp;
    QPointer<OrvanPrivate::OvAboutOrvanDialog> aboutOrvan;
    QPointer<OvBugReport> bugReport;
    QPointer<OrvanPrivate::OvSwitchLanguageDialog> switchLanguageDialog;
    // Handed to the menu and the dialogs as their parent. Once that widget is gone this reads
    // null, and they are made without a parent.
    QPointer<QWidget> parent;
    QString aboutAppText;
    bool showWhatsThis = true;
    // Set even when no action was allowed, so that a null action pointer means refused and not
    // still to be made.
    bool actionsCreated = false;

    QAction *handBookAction = nullptr;
    QAction *whatsThisAction = nullptr;
    QAction *reportBugAction = nullptr;
    QAction *donateAction = nullptr;
    QAction *switchLanguageAction = nullptr;
    QAction *aboutAppAction = nullptr;
    QAction *aboutOrvanAction = nullptr;

    // Must be set before createActions() runs, because the report-bug and donate conditions read
    // the bug address from it.
    OvAboutData aboutData;
};

void OvHelpMenuPrivate::createActions(OvHelpMenu *q)
{
    if (actionsCreated)
        return;
    actionsCreated = true;

    // When createStandardAction() gives null, the connection is skipped and the null is stored,
    // which leaves the entry out of the menu.
    const auto make = [q](OvStandardAction::StandardAction id, void (OvHelpMenu::*slot)()) {
        QAction *action = OrvanPrivate::createStandardAction(id, q);
        if (action)
            QObject::connect(action, &QAction::triggered, q, slot);
        return action;
    };

    if (OvAuthorized::authorizeAction(QStringLiteral("help_contents")))
        handBookAction = make(OvStandardAction::HelpContents, &OvHelpMenu::appHelpActivated);
    if (showWhatsThis && OvAuthorized::authorizeAction(QStringLiteral("help_whats_this")))
        whatsThisAction = make(OvStandardAction::WhatsThis, &OvHelpMenu::contextHelpActivated);
    if (OvAuthorized::authorizeAction(QStringLiteral("help_report_bug")) && !aboutData.bugAddress().isEmpty())
        reportBugAction = make(OvStandardAction::ReportBug, &OvHelpMenu::reportBug);
    // Needs an exact match with the framework's bug address: an application with an address of its
    // own can have a report-bug entry but no donate entry.
    if (OvAuthorized::authorizeAction(QStringLiteral("help_donate"))
        && aboutData.bugAddress() == OvAboutData::frameworkBugAddress())
        donateAction = make(OvStandardAction::Donate, &OvHelpMenu::donate);
    if (OvAuthorized::authorizeAction(QStringLiteral("switch_application_language")))
        switchLanguageAction = make(OvStandardAction::SwitchApplicationLanguage, &OvHelpMenu::switchApplicationLanguage);
    if (OvAuthorized::authorizeAction(QStringLiteral("help_about_app")))
        aboutAppAction = make(OvStandardAction::AboutApp, &OvHelpMenu::aboutApplication);
    if (OvAuthorized::authorizeAction(QStringLiteral("help_about_orvan")))
        aboutOrvanAction = make(OvStandardAction::AboutOrvan, &OvHelpMenu::aboutOrvan);
}

OvHelpMenu::OvHelpMenu(QWidget *parent, const QString &aboutAppText, bool showWhatsThis)
    : QObject(parent)
    , d_ptr(new OvHelpMenuPrivate)
{
    Q_D(OvHelpMenu);
    d->parent = parent;
    d->aboutAppText = aboutAppText;
    d->showWhatsThis = showWhatsThis;
    d->aboutData = OvAboutData::applicationData();
    // Comes last, as createActions() reads showWhatsThis and aboutData and does its work only on
    // the first call.
    d->createActions(this);
}

OvHelpMenu::OvHelpMenu(QWidget *parent, const OvAboutData &aboutData, bool showWhatsThis)
    : QObject(parent)
    , d_ptr(new OvHelpMenuPrivate)
{
    Q_D(OvHelpMenu);
    d->parent = parent;
    d->showWhatsThis = showWhatsThis;
    d->aboutData = aboutData;
    d->createActions(this);
}

// Deletes what the parent widget has not deleted already: a guarded pointer to a gone object is
// null, and deleting null does nothing. The private object is still alive here, which
// menuDestroyed() needs when deleting the menu triggers it.
OvHelpMenu::~OvHelpMenu()
{
    Q_D(OvHelpMenu);
    delete d->menu.data();
    delete d->aboutApp.data();
    delete d->aboutOrvan.data();
    delete d->bugReport.data();
    delete d->switchLanguageDialog.data();
}

QMenu *OvHelpMenu::menu()
{
    Q_D(OvHelpMenu);
    if (d->menu)
        return d->menu;

    d->menu = new QMenu(d->parent);
    d->menu->setObjectName(QStringLiteral("helpMenu"));
    connect(d->menu, &QObject::destroyed, this, &OvHelpMenu::menuDestroyed);
    d->menu->setTitle(ovTr("tessel5", "&Help").toString());

    // Returns at once, since the constructor has made the actions; a rebuilt menu reuses them.
    d->createActions(this);

    // True once something precedes the next group. With the handbook, report-bug and about entries
    // the menu reads handbook, separator, report bug, separator, about entries; with the about
    // entries alone it has no separator.
    bool needSeparator = false;
    if (d->handBookAction) {
        d->menu->addAction(d->handBookAction);
        needSeparator = true;
    }
    if (d->whatsThisAction) {
        d->menu->addAction(d->whatsThisAction);
        needSeparator = true;
    }
    for (QAction *action : {d->reportBugAction, d->donateAction, d->switchLanguageAction}) {
        if (!action)
            continue;
        if (needSeparator)
            d->menu->addSeparator();
        d->menu->addAction(action);
        needSeparator = true;
    }
    if (needSeparator)
        d->menu->addSeparator();
    if (d->aboutAppAction)
        d->menu->addAction(d->aboutAppAction);
    if (d->aboutOrvanAction)
        d->menu->addAction(d->aboutOrvanAction);
    return d->menu;
}

// Gives null both for an entry that was not made and for a value outside the enumeration.
QAction *OvHelpMenu::action(MenuId id) const
{
    Q_D(const OvHelpMenu);
    switch (id) {
    case ContentsEntry:
        return d->handBookAction;
    case WhatsThisEntry:
        return d->whatsThisAction;
    case ReportBugEntry:
        return d->reportBugAction;
    case DonateEntry:
        return d->donateAction;
    case SwitchLanguageEntry:
        return d->switchLanguageAction;
    case AboutAppEntry:
        return d->aboutAppAction;
    case AboutFrameworkEntry:
        return d->aboutOrvanAction;
    }
    return nullptr;
}

void OvHelpMenu::appHelpActivated()
{
    // Goes through QDesktopServices instead of opening the viewer directly, so that whichever
    // handler is registered for the scheme gets the URL.
    QDesktopServices::openUrl(QUrl(QStringLiteral("help:/")));
}

void OvHelpMenu::contextHelpActivated()
{
    QWhatsThis::enterWhatsThisMode();
}

void OvHelpMenu::aboutApplication()
{
    Q_D(OvHelpMenu);
    // Counts the connections to the signal, so a single connected slot is enough to replace the
    // built-in dialog.
    if (receivers(SIGNAL(showAboutApplication())) > 0) {
        Q_EMIT showAboutApplication();
        return;
    }
    // A dialog that is still open, or closed but not yet deleted, is used again; showing it makes
    // timerExpired() spare it.
    if (!d->aboutApp) {
        d->aboutApp = new OvAboutApplicationDialog(d->aboutData, d->parent);
        connect(d->aboutApp, &QDialog::finished, this, &OvHelpMenu::dialogFinished);
    }
    d->aboutApp->show();
}

void OvHelpMenu::aboutOrvan()
{
    Q_D(OvHelpMenu);
    if (!d->aboutOrvan) {
        d->aboutOrvan = new OrvanPrivate::OvAboutOrvanDialog(d->parent);
        connect(d->aboutOrvan, &QDialog::finished, this, &OvHelpMenu::dialogFinished);
    }
    d->aboutOrvan->show();
}

void OvHelpMenu::reportBug()
{
    Q_D(OvHelpMenu);
    if (!d->bugReport) {
        d->bugReport = new OvBugReport(d->aboutData, d->parent);
        connect(d->bugReport, &QDialog::finished, this, &OvHelpMenu::dialogFinished);
    }
    d->bugReport->show();
}

void OvHelpMenu::switchApplicationLanguage()
{
    Q_D(OvHelpMenu);
    if (!d->switchLanguageDialog) {
        d->switchLanguageDialog = new OrvanPrivate::OvSwitchLanguageDialog(d->parent);
        connect(d->switchLanguageDialog, &QDialog::finished, this, &OvHelpMenu::dialogFinished);
    }
    d->switchLanguageDialog->show();
}

void OvHelpMenu::donate()
{
    Q_D(OvHelpMenu);
    // The base address ends in a slash, so the page name is appended without one.
    QUrl url(OrvanPrivate::HelpSettings::donationBase() + QLatin1String("donate"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), d->aboutData.componentName());
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

void OvHelpMenu::menuDestroyed()
{
    Q_D(OvHelpMenu);
    d->menu = nullptr;
}

void OvHelpMenu::dialogFinished()
{
    // The dialog emits finished from inside its own code, so deleting it here would destroy an
    // object still in use. The zero timer waits for the event loop, and with this object as its
    // context it does not fire once the help menu is gone.
    QTimer::singleShot(0, this, &OvHelpMenu::timerExpired);
}

// Looks at all four dialogs, because the timer does not tell which one finished.
void OvHelpMenu::timerExpired()
{
    Q_D(OvHelpMenu);
    // A dialog that was shown again in the meantime stays.
    if (d->aboutOrvan && !d->aboutOrvan->isVisible()) {
        delete d->aboutOrvan.data();
    }
    if (d->bugReport && !d->bugReport->isVisible()) {
        delete d->bugReport.data();
    }
    if (d->switchLanguageDialog && !d->switchLanguageDialog->isVisible()) {
        delete d->switchLanguageDialog.data();
    }
    if (d->aboutApp && !d->aboutApp->isVisible()) {
        delete d->aboutApp.data();
    }
}
