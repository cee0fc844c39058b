#ifndef OVHELPMENU_H
#define OVHELPMENU_H

#include "tessel_export.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QWidget;
class OvAboutData;
class OvHelpMenuPrivate;

/**
 * The standard help actions of an application and the "Help" menu made from them: the handbook,
 * What's This, reporting a bug, donating, switching the application's language, and the about
 * dialogs of the application and of the framework.
 *
 * Actions refused by OvAuthorized::authorizeAction() are not made. The report-bug entry needs a bug
 * address in the metadata; the donate entry appears only for applications whose bug address is the
 * framework maker's. The dialogs are made on first use, shown non-modally, and deleted soon after
 * they are closed; at most one of each kind exists at a time.
 *
 * @snippet help.cpp OvHelpMenu
 */
class TESSEL_EXPORT OvHelpMenu : public QObject
{
    Q_OBJECT
public:
    /// The entries, as action() knows them.
    enum MenuId {
        ContentsEntry = 0,       ///< the handbook
        WhatsThisEntry = 1,      ///< What's This
        AboutAppEntry = 2,       ///< about the application
        AboutFrameworkEntry = 3, ///< about the framework
        ReportBugEntry = 4,      ///< report a bug
        SwitchLanguageEntry = 5, ///< switch the application's language
        DonateEntry = 6,         ///< donate
    };
    Q_ENUM(MenuId)

    /**
     * Help actions for the application described by OvAboutData::applicationData(). @p aboutAppText
     * is kept for compatibility and not shown; with @p showWhatsThis false there is no What's This
     * entry.
     */
    explicit OvHelpMenu(QWidget *parent = nullptr, const QString &aboutAppText = QString(), bool showWhatsThis = true);
    /// Help actions for the application described by @p aboutData (copied).
    OvHelpMenu(QWidget *parent, const OvAboutData &aboutData, bool showWhatsThis = true);
    /// Deletes the menu and every open dialog.
    ~OvHelpMenu() override;

    /// The "Help" menu, built on the first call (and again after the menu was deleted).
    QMenu *menu();
    /// The action of an entry; null when it was not made.
    QAction *action(MenuId id) const;

public Q_SLOTS:
    /// Opens the handbook: the URL "help:/".
    void appHelpActivated();
    /// Enters What's This mode.
    void contextHelpActivated();
    /**
     * Shows the about dialog of the application; when something is connected to
     * showAboutApplication(), emits that signal instead.
     */
    void aboutApplication();
    /// Shows the about dialog of the framework.
    void aboutOrvan();
    /// Shows the bug report dialog.
    void reportBug();
    /// Shows the dialog that chooses the application's languages.
    void switchApplicationLanguage();
    /// Opens the donation page for the application.
    void donate();

Q_SIGNALS:
    /// Asked for the application's own about dialog (see aboutApplication()).
    void showAboutApplication();

private Q_SLOTS:
    void menuDestroyed();
    void dialogFinished();
    void timerExpired();

private:
    Q_DECLARE_PRIVATE(OvHelpMenu)
    std::unique_ptr<OvHelpMenuPrivate> const d_ptr;
};

#endif
