#ifndef OVMESSAGEBOX_H
#define OVMESSAGEBOX_H

#include "tessel_export.h"
#include "ovguiitem.h"
#include "ovstandardguiitem.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

/**
 * Modal message boxes for questions, warnings, errors and information.
 *
 * A box given a "don't show again" name carries a check box; when the user ticks it, the answer
 * is stored in the group "Notification Messages" of the application's configuration under that
 * name, and later boxes of that name are not shown: continue and information boxes store false,
 * two-action questions store "yes" (primary action) or "no" (secondary action).
 *
 * Automation: setAutoAnswer() installs a function that sees every box before it is shown and
 * may answer it instead of the user. Each box is also a real modal QDialog, so a test can answer
 * it by calling done(code) on QApplication::activeModalWidget(); done() with a ButtonCode value
 * gives that answer, done(0) (rejected) counts as pressing Escape.
 *
 * @snippet help.cpp OvMessageBox
 */
namespace OvMessageBox {

/// The answers. A box returns the code of the button the user pressed.
enum ButtonCode {
    Ok = 1,              ///< The OK button of a message.
    Cancel = 2,          ///< The Cancel button, or Escape where a box has Cancel.
    PrimaryAction = 3,   ///< The first of the two actions, such as "Save".
    SecondaryAction = 4, ///< The second of the two actions, such as "Discard".
    Continue = 5,        ///< The Continue button of a warning.
};

/// The kind of box, as an auto-answer function is told it.
enum DialogType {
    QuestionTwoActions = 1,       ///< questionTwoActions()
    WarningTwoActions = 2,        ///< warningTwoActions()
    WarningContinueCancel = 3,    ///< warningContinueCancel() and warningContinueCancelList()
    WarningTwoActionsCancel = 4,  ///< warningTwoActionsCancel()
    Information = 5,              ///< information() and informationList()
    Error = 8,                    ///< error(), detailedError(), sorry() and detailedSorry()
    QuestionTwoActionsCancel = 9, ///< questionTwoActionsCancel()
};

/// How a box is shown.
enum Option {
    /// Tell the desktop that a box is shown (a beep).
    Notify = 1,
    /// The text is rich text whose links open in the browser.
    AllowLink = 2,
    /// The action asked about is dangerous: the safe button is the default.
    Dangerous = 4,
    /// Show the box without waiting for an answer; the call returns Cancel at once.
    NoExec = 16,
    /// Block only the parent window, not the whole application.
    WindowModal = 32,
};
Q_DECLARE_FLAGS(Options, Option)

/// What an auto-answer function is told about a box.
struct Request {
    DialogType type;           ///< Which kind of box it is.
    QString text;              ///< The message text.
    QString title;             ///< The window title as shown (the default title when none was given).
    QString details;           ///< The details the user can unfold; empty for most boxes.
    QString dontShowAgainName; ///< The "don't show again" name; empty when the box has none.
    /// Button texts, in the order the box shows them.
    QStringList buttons;
};

/**
 * An auto-answer function returns the ButtonCode that answers a box without showing it, or 0 to
 * let the box be shown as usual.
 */
using AutoAnswer = std::function<int(const Request &request)>;
/// Installs an auto-answer function for all later boxes; a null function removes it.
TESSEL_EXPORT void setAutoAnswer(const AutoAnswer &answer);

/// A question with two actions, e.g. "Save"/"Discard". Escape gives SecondaryAction.
TESSEL_EXPORT ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                                            const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                                            const QString &dontAskAgainName = QString(), Options options = Notify);
/// A question with two actions and Cancel. Escape gives Cancel.
TESSEL_EXPORT ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                  const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                                                  const OvGuiItem &cancelAction = OvStandardGuiItem::cancel(),
                                                  const QString &dontAskAgainName = QString(),
                                                  Options options = Notify);
/// A warning with two actions; the secondary action is the default. Escape gives SecondaryAction.
TESSEL_EXPORT ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                                           const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                                           const QString &dontAskAgainName = QString(),
                                           Options options = Options(Notify | Dangerous));
/// A warning with two actions and Cancel. Escape gives Cancel.
TESSEL_EXPORT ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                 const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                                                 const OvGuiItem &cancelAction = OvStandardGuiItem::cancel(),
                                                 const QString &dontAskAgainName = QString(),
                                                 Options options = Notify);
/// A warning with Continue and Cancel. Returns Continue or Cancel; Escape gives Cancel.
TESSEL_EXPORT ButtonCode warningContinueCancel(QWidget *parent, const QString &text,
                                               const QString &title = QString(),
                                               const OvGuiItem &buttonContinue = OvStandardGuiItem::cont(),
                                               const OvGuiItem &buttonCancel = OvStandardGuiItem::cancel(),
                                               const QString &dontAskAgainName = QString(),
                                               Options options = Notify);
/// Like warningContinueCancel(), with a list of items shown below the text.
TESSEL_EXPORT ButtonCode warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &items,
                                                   const QString &title = QString(),
                                                   const OvGuiItem &buttonContinue = OvStandardGuiItem::cont(),
                                                   const OvGuiItem &buttonCancel = OvStandardGuiItem::cancel(),
                                                   const QString &dontAskAgainName = QString(),
                                                   Options options = Notify);

/// An error message with an OK button.
TESSEL_EXPORT void error(QWidget *parent, const QString &text, const QString &title = QString(),
                         Options options = Notify);
/// An error message with details the user can unfold.
TESSEL_EXPORT void detailedError(QWidget *parent, const QString &text, const QString &details,
                                 const QString &title = QString(), Options options = Notify);
/// A message that something could not be done, with an OK button.
TESSEL_EXPORT void sorry(QWidget *parent, const QString &text, const QString &title = QString(),
                         Options options = Notify);
/// Like sorry(), with details the user can unfold.
TESSEL_EXPORT void detailedSorry(QWidget *parent, const QString &text, const QString &details,
                                 const QString &title = QString(), Options options = Notify);
/// An information with an OK button and, when a name is given, a "don't show again" check box.
TESSEL_EXPORT void information(QWidget *parent, const QString &text, const QString &title = QString(),
                               const QString &dontShowAgainName = QString(), Options options = Notify);
/// Like information(), with a list of items shown below the text.
TESSEL_EXPORT void informationList(QWidget *parent, const QString &text, const QStringList &items,
                                   const QString &title = QString(), const QString &dontShowAgainName = QString(),
                                   Options options = Notify);

/**
 * Whether a two-action question of that name is still to be shown. When the user asked not to
 * be asked again, returns false and sets result to the stored answer. Always true for an empty name.
 */
TESSEL_EXPORT bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result);
/// Whether a continue or information box of that name is still to be shown; true for an empty name.
TESSEL_EXPORT bool shouldBeShownContinue(const QString &dontShowAgainName);
/// Stores that a two-action question of that name is answered by result from now on.
TESSEL_EXPORT void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result);
/// Stores that a continue or information box of that name is not to be shown again.
TESSEL_EXPORT void saveDontShowAgainContinue(const QString &dontShowAgainName);
/// Shows every box again whose user asked not to see it.
TESSEL_EXPORT void enableAllMessages();
/// Shows the box of that name again.
TESSEL_EXPORT void enableMessage(const QString &dontShowAgainName);

} // namespace OvMessageBox

Q_DECLARE_OPERATORS_FOR_FLAGS(OvMessageBox::Options)

#endif
