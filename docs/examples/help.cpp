// Examples of the help and platform classes, shown in the API reference with @snippet.
#include <OvAboutApplicationDialog>
#include <OvAboutData>
#include <OvAboutLicense>
#include <OvBugReport>
#include <OvCommandBar>
#include <OvConfigGroup>
#include <OvHelpMenu>
#include <OvLocalizedString>
#include <OvMessageBox>
#include <OvSharedConfig>
#include <OvToolTipHelper>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

//! [OvAboutData]
void describeApplication()
{
    OvAboutData about(QStringLiteral("notes"), ovTr("notes", "Notes").toString(), QStringLiteral("1.2"));
    about.setShortDescription(ovTr("notes", "A small notes editor").toString())
        .setLicense(OvAboutLicense::GPL_V3)
        .setBugAddress(QStringLiteral("bugs@example.org"))
        .addAuthor(QStringLiteral("A. Author"), ovTr("notes", "Maintainer").toString());
    // The help menu, about dialog and bug report read the application's record.
    OvAboutData::setApplicationData(about);
}
//! [OvAboutData]

//! [OvHelpMenu]
void addHelpMenu(QMainWindow *window)
{
    // A plain QMainWindow gets the standard help menu; TesselWindow makes one by itself.
    auto *help = new OvHelpMenu(window, OvAboutData::applicationData());
    window->menuBar()->addMenu(help->menu());
}
//! [OvHelpMenu]

//! [OvAboutApplicationDialog]
void showAbout(QWidget *parent)
{
    auto *dialog = new OvAboutApplicationDialog(OvAboutData::applicationData(), OvAboutApplicationDialog::HideTranslators, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
//! [OvAboutApplicationDialog]

//! [OvBugReport]
void reportBug(QWidget *parent, const QString &whatHappened)
{
    // A mail form when the bug address is an e-mail address, else a page that leads to the tracker.
    auto *report = new OvBugReport(OvAboutData::applicationData(), parent);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->setMessageBody(whatHappened);
    report->show();
}
//! [OvBugReport]

//! [OvLocalizedString]
QString statusText(int count, const QString &file)
{
    // Looked up in the catalogue of the domain "notes"; "%1" and "%2" are filled in order, and the
    // plural form follows the number.
    return ovTrcp("notes", "@info:status", "%1 note in %2", "%1 notes in %2").subs(count).subs(file).toString();
}
//! [OvLocalizedString]

//! [OvSharedConfig]
void rememberFolder(const QString &folder)
{
    // The application's "<name>rc"; the value reads back with the type it was written with.
    OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Files"));
    group.writeEntry("LastFolder", folder);
    group.sync();
}
//! [OvSharedConfig]

//! [OvMessageBox]
bool confirmDiscard(QWidget *parent)
{
    return OvMessageBox::warningContinueCancel(parent, ovTr("notes", "Discard the changes?").toString())
        == OvMessageBox::Continue;
}
//! [OvMessageBox]

//! [OvCommandBar]
void findAction(QWidget *window, const QList<QAction *> &fileActions, const QList<QAction *> &editActions)
{
    auto *bar = new OvCommandBar(window);
    bar->setActions({{ovTr("notes", "File").toString(), fileActions}, {ovTr("notes", "Edit").toString(), editActions}});
    bar->show(); // the chosen action is triggered; the bar closes itself
}
//! [OvCommandBar]

//! [OvToolTipHelper]
void enableMenuToolTips(QMenu *menu)
{
    // Menu entries show their tool tips, and hint at a What's This text when they have one.
    menu->installEventFilter(OvToolTipHelper::instance());
}
//! [OvToolTipHelper]
