/*
 * Shows the message boxes and remembers the answers the user no longer wants to be asked for. The
 * public calls hand a type, an icon and the texts to runTwoActions(), runContinueCancel() or
 * runMessage(). These first look for a stored answer, then fill a BoxContent for runBox(), and
 * store the outcome if the check box was ticked. runBox() asks the installed auto-answer function
 * before it builds a QMessageBox. Calls share that function and one configuration group; a stored
 * answer comes first, so the function is not asked about a box that is already suppressed.
 */
#include "ovmessagebox.h"

#include "ovconfiggroup.h"
#include "ovlocalizedstring.h"
#include "ovsharedconfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace OvMessageBox {

namespace {

// Part of the stored format: under another name, answers saved earlier would not be found and
// their boxes would appear again.
const char notificationGroup[] = "Notification Messages";

// Holds the one installed function in a local static, created on first use. It starts out null,
// which runBox() takes as no automation; setAutoAnswer() assigns through the returned reference.
AutoAnswer &autoAnswerFunction()
{
    static AutoAnswer answer;
    return answer;
}

// Both the shouldBeShown and the saveDontShowAgain functions get their group here, so an answer is
// looked up where it was written.
OvConfigGroup notificationConfig()
{
    return OvConfigGroup(OvSharedConfig::openConfig(), QLatin1String(notificationGroup));
}

// Ties what a button shows to the answer it stands for. The role lets QMessageBox place the button
// according to the platform's layout.
struct ButtonInfo {
    OvGuiItem item;
    ButtonCode code;
    QMessageBox::ButtonRole role;
};

// Everything a box shows.
struct BoxContent {
    DialogType type = Information;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text;
    QString title;
    QString details;
    // Joined with line breaks into the informative text below the message; an empty list adds
    // nothing.
    QStringList items;
    QList<ButtonInfo> buttons;
    // This and escapeCode should each match an entry of buttons: runBox() finds the buttons to
    // mark by comparing codes, and a code without a button marks none.
    ButtonCode defaultCode = Ok;
    ButtonCode escapeCode = Ok;
    // Empty means that the box gets no check box, so nothing can be remembered.
    QString dontShowAgainName;
    bool dontShowAgainIsQuestion = false;
    Options options;
};

// The icon decides first. The type is only looked at for an icon other than question, warning or
// critical, as information() passes it.
QString defaultTitle(QMessageBox::Icon icon, DialogType type)
{
    switch (icon) {
    case QMessageBox::Question:
        return ovTrc("tessel5", "@title:window", "Question").toString();
    case QMessageBox::Warning:
        return ovTrc("tessel5", "@title:window", "Warning").toString();
    case QMessageBox::Critical:
        return ovTrc("tessel5", "@title:window", "Error").toString();
    default:
        return type == Error ? ovTrc("tessel5", "@title:window", "Sorry").toString()
                             : ovTrc("tessel5", "@title:window", "Information").toString();
    }
}

// Whether code is the answer of one of the box's buttons.
bool hasButton(const BoxContent &content, int code)
{
    // The code is a plain int because it may come from an auto-answer function or from done(),
    // which can pass any number. runBox() casts it to ButtonCode only after a match here.
    for (const ButtonInfo &button : content.buttons) {
        if (button.code == code)
            return true;
    }
    return false;
}

/**
 * Shows a box and waits for the answer. dontShowAgain receives the state of the check box
 * (false when the box had none or was answered automatically).
 */
ButtonCode runBox(QWidget *parent, const BoxContent &content, bool *dontShowAgain)
{
    *dontShowAgain = false;
    // Settled before the auto-answer function is asked, so that the request names the same title
    // the window would have.
    const QString title = content.title.isEmpty() ? defaultTitle(content.icon, content.type) : content.title;

    // A null std::function tests false, which skips the whole block.
    if (const AutoAnswer &answer = autoAnswerFunction()) {
        Request request;
        request.type = content.type;
        request.text = content.text;
        request.title = title;
        request.details = content.details;
        request.dontShowAgainName = content.dontShowAgainName;
        for (const ButtonInfo &button : content.buttons)
            request.buttons.append(button.item.text());
        const int code = answer(request);
        // 0 leaves the box to the user; any other code ends the call here. For example, Continue
        // (5) given to questionTwoActions(), whose buttons have the codes 3 and 4, turns into its
        // escape code SecondaryAction (4).
        if (code != 0) {
            // An answer the box does not offer counts as Escape, as it would for a user.
            return hasButton(content, code) ? static_cast<ButtonCode>(code) : content.escapeCode;
        }
    }

    // The parent owns the box and may be destroyed while exec() is running. The QPointer then
    // becomes null, where a plain pointer would dangle.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setIcon(content.icon);
    box->setWindowTitle(title);
    box->setText(content.text);
    if (!content.items.isEmpty())
        box->setInformativeText(content.items.join(QLatin1Char('\n')));
    if (!content.details.isEmpty())
        box->setDetailedText(content.details);

    // Markup is shown as such; links only become clickable when the caller allows it.
    if (content.options & AllowLink) {
        box->setTextFormat(Qt::RichText);
        box->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // Has to come after the texts are set: QMessageBox creates the label for the informative
        // text only when there is one, and this search finds just the labels that exist by now.
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            label->setOpenExternalLinks(true);
            label->setTextInteractionFlags(Qt::TextBrowserInteraction);
        }
    } else {
        box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    // QMessageBox knows nothing of ButtonCode, so the clicked button is translated back through
    // this list after exec().
    QList<QPair<QAbstractButton *, ButtonCode>> buttonCodes;
    QPushButton *defaultButton = nullptr;
    QPushButton *escapeButton = nullptr;
    // A dangerous action is never the default: Enter then chooses the safe answer.
    const ButtonCode defaultCode = (content.options & Dangerous) ? content.escapeCode : content.defaultCode;
    // One button can take both marks. In a two-action box without Cancel, Dangerous changes
    // defaultCode from PrimaryAction (3) to the escape code SecondaryAction (4), so the second
    // button answers both Enter and Escape.
    for (const ButtonInfo &buttonInfo : content.buttons) {
        QPushButton *button = box->addButton(buttonInfo.item.text(), buttonInfo.role);
        OvGuiItem::assign(button, buttonInfo.item);
        buttonCodes.append(qMakePair(static_cast<QAbstractButton *>(button), buttonInfo.code));
        if (buttonInfo.code == defaultCode)
            defaultButton = button;
        if (buttonInfo.code == content.escapeCode)
            escapeButton = button;
    }
    if (defaultButton)
        box->setDefaultButton(defaultButton);
    // Set explicitly so that Escape and closing the window lead to escapeCode, not to a button
    // QMessageBox would choose from the roles.
    if (escapeButton)
        box->setEscapeButton(escapeButton);

    QCheckBox *checkBox = nullptr;
    if (!content.dontShowAgainName.isEmpty()) {
        checkBox = new QCheckBox(content.dontShowAgainIsQuestion
                                     ? ovTrc("tessel5", "@option:check", "Do not ask again").toString()
                                     : ovTrc("tessel5", "@option:check", "Do not show this message again").toString());
        // The box takes ownership of the check box, so its state must be read before the box is
        // deleted.
        box->setCheckBox(checkBox);
    }

    // Must precede exec(), which makes a box without a modality of its own application-modal but
    // keeps one already set.
    if (content.options & WindowModal)
        box->setWindowModality(Qt::WindowModal);
    if (content.options & Notify)
        QApplication::beep();

    // Nobody waits for this box, so it deletes itself when closed. setModal(false) also resets a
    // modality set for WindowModal above. The caller gets Cancel whatever buttons the box has, and
    // dontShowAgain stays false.
    if (content.options & NoExec) {
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
        return Cancel;
    }

    // Runs a nested event loop until the box is closed, so other code of the application may run
    // before the next line.
    const int result = box->exec();
    if (!box) // the parent died while the box was open
        return content.escapeCode;

    ButtonCode code = content.escapeCode;
    // Null when the box was ended by done() without a click; pressing Escape reports the escape
    // button as clicked.
    QAbstractButton *clicked = box->clickedButton();
    bool found = false;
    for (const auto &pair : qAsConst(buttonCodes)) {
        if (clicked && pair.first == clicked) {
            code = pair.second;
            found = true;
            break;
        }
    }
    // In a two-action box without Cancel, done(3) gives PrimaryAction. done(1) matches no button
    // there, but 1 is QDialog::Accepted, so it gives defaultCode. done(2) matches neither and
    // leaves escapeCode.
    if (!found) {
        // Closed from outside with done(code): a code the box offers is that answer, an accept
        // without such a code chooses the default button, anything else counts as Escape.
        if (hasButton(content, result))
            code = static_cast<ButtonCode>(result);
        else if (result == QDialog::Accepted && defaultButton)
            code = defaultCode;
    }
    *dontShowAgain = checkBox && checkBox->isChecked();
    // Without this, a box with a parent would live on as its hidden child until the parent is
    // destroyed.
    delete box.data();
    return code;
}

// Common path of the questions and warnings with two actions. A null cancelAction means a box
// without Cancel, where Escape has to stand for the secondary action.
ButtonCode runTwoActions(QWidget *parent, DialogType type, QMessageBox::Icon icon, const QString &text,
                         const QString &title, const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                         const OvGuiItem *cancelAction, const QString &dontAskAgainName, Options options)
{
    // Left unset on purpose: shouldBeShownTwoActions() fills it whenever it returns false, and it
    // is read only then.
    ButtonCode stored;
    if (!shouldBeShownTwoActions(dontAskAgainName, stored))
        return stored;
    BoxContent content;
    content.type = type;
    content.icon = icon;
    content.text = text;
    content.title = title;
    content.buttons = {{primaryAction, PrimaryAction, QMessageBox::YesRole},
                    {secondaryAction, SecondaryAction, QMessageBox::NoRole}};
    if (cancelAction)
        content.buttons.append({*cancelAction, Cancel, QMessageBox::RejectRole});
    content.defaultCode = PrimaryAction;
    content.escapeCode = cancelAction ? Cancel : SecondaryAction;
    content.dontShowAgainName = dontAskAgainName;
    content.dontShowAgainIsQuestion = true;
    content.options = options;
    bool dontShowAgain = false;
    const ButtonCode result = runBox(parent, content, &dontShowAgain);
    // Only a real choice is remembered; cancelling decides nothing.
    if (dontShowAgain && (result == PrimaryAction || result == SecondaryAction))
        saveDontShowAgainTwoActions(dontAskAgainName, result);
    return result;
}

// Common path of the Continue warnings. A suppressed box returns Continue at once, so the caller
// goes on as if the user had agreed.
ButtonCode runContinueCancel(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                             const OvGuiItem &buttonContinue, const OvGuiItem &buttonCancel,
                             const QString &dontAskAgainName, Options options)
{
    if (!shouldBeShownContinue(dontAskAgainName))
        return Continue;
    BoxContent content;
    content.type = WarningContinueCancel;
    content.icon = QMessageBox::Warning;
    content.text = text;
    content.items = items;
    content.title = title;
    content.buttons = {{buttonContinue, Continue, QMessageBox::AcceptRole},
                    {buttonCancel, Cancel, QMessageBox::RejectRole}};
    content.defaultCode = Continue;
    content.escapeCode = Cancel;
    content.dontShowAgainName = dontAskAgainName;
    content.options = options;
    bool dontShowAgain = false;
    const ButtonCode result = runBox(parent, content, &dontShowAgain);
    // Cancel is not stored even with the box ticked: the entry holds no answer, and later calls
    // would read it as Continue.
    if (dontShowAgain && result == Continue)
        saveDontShowAgainContinue(dontAskAgainName);
    return result;
}

// Common path of the messages that only have OK. There is no choice to tell apart, so a ticked
// check box is stored however the box was closed.
void runMessage(QWidget *parent, DialogType type, QMessageBox::Icon icon, const QString &text,
                const QStringList &items, const QString &details, const QString &title,
                const QString &dontShowAgainName, Options options)
{
    if (!shouldBeShownContinue(dontShowAgainName))
        return;
    BoxContent content;
    content.type = type;
    content.icon = icon;
    content.text = text;
    content.items = items;
    content.details = details;
    content.title = title;
    content.buttons = {{OvStandardGuiItem::ok(), Ok, QMessageBox::AcceptRole}};
    content.defaultCode = Ok;
    content.escapeCode = Ok;
    content.dontShowAgainName = dontShowAgainName;
    content.options = options;
    bool dontShowAgain = false;
    runBox(parent, content, &dontShowAgain);
    if (dontShowAgain)
        saveDontShowAgainContinue(dontShowAgainName);
}

} // namespace

void setAutoAnswer(const AutoAnswer &answer)
{
    // Takes effect for the next box that reaches runBox(); assigning a null function brings the
    // boxes back to the user.
    autoAnswerFunction() = answer;
}

ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                              const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                              const QString &dontAskAgainName, Options options)
{
    // The null pointer leaves out the Cancel button, which makes SecondaryAction the answer to
    // Escape.
    return runTwoActions(parent, QuestionTwoActions, QMessageBox::Question, text, title, primaryAction,
                         secondaryAction, nullptr, dontAskAgainName, options);
}

ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                    const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                                    const OvGuiItem &cancelAction, const QString &dontAskAgainName,
                                    Options options)
{
    // Passing the address is fine because runTwoActions() copies the item into its button list and
    // keeps no pointer.
    return runTwoActions(parent, QuestionTwoActionsCancel, QMessageBox::Question, text, title, primaryAction,
                         secondaryAction, &cancelAction, dontAskAgainName, options);
}

ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                             const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                             const QString &dontAskAgainName, Options options)
{
    return runTwoActions(parent, WarningTwoActions, QMessageBox::Warning, text, title, primaryAction,
                         secondaryAction, nullptr, dontAskAgainName, options);
}

ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                   const OvGuiItem &primaryAction, const OvGuiItem &secondaryAction,
                                   const OvGuiItem &cancelAction, const QString &dontAskAgainName,
                                   Options options)
{
    return runTwoActions(parent, WarningTwoActionsCancel, QMessageBox::Warning, text, title, primaryAction,
                         secondaryAction, &cancelAction, dontAskAgainName, options);
}

ButtonCode warningContinueCancel(QWidget *parent, const QString &text, const QString &title,
                                 const OvGuiItem &buttonContinue, const OvGuiItem &buttonCancel,
                                 const QString &dontAskAgainName, Options options)
{
    // The empty list leaves the informative text unset; otherwise this equals
    // warningContinueCancelList().
    return runContinueCancel(parent, text, QStringList(), title, buttonContinue, buttonCancel, dontAskAgainName,
                             options);
}

ButtonCode warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &items,
                                     const QString &title, const OvGuiItem &buttonContinue,
                                     const OvGuiItem &buttonCancel, const QString &dontAskAgainName,
                                     Options options)
{
    return runContinueCancel(parent, text, items, title, buttonContinue, buttonCancel, dontAskAgainName, options);
}

void error(QWidget *parent, const QString &text, const QString &title, Options options)
{
    // The empty name means that an error is shown each time and never offers a check box.
    runMessage(parent, Error, QMessageBox::Critical, text, QStringList(), QString(), title, QString(), options);
}

void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                   Options options)
{
    runMessage(parent, Error, QMessageBox::Critical, text, QStringList(), details, title, QString(), options);
}

void sorry(QWidget *parent, const QString &text, const QString &title, Options options)
{
    // Reported to an auto-answer function as type Error, just like error(); only the icon differs.
    runMessage(parent, Error, QMessageBox::Warning, text, QStringList(), QString(), title, QString(), options);
}

void detailedSorry(QWidget *parent, const QString &text, const QString &details, const QString &title,
                   Options options)
{
    runMessage(parent, Error, QMessageBox::Warning, text, QStringList(), details, title, QString(), options);
}

void information(QWidget *parent, const QString &text, const QString &title, const QString &dontShowAgainName,
                 Options options)
{
    runMessage(parent, Information, QMessageBox::Information, text, QStringList(), QString(), title,
               dontShowAgainName, options);
}

void informationList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                     const QString &dontShowAgainName, Options options)
{
    runMessage(parent, Information, QMessageBox::Information, text, items, QString(), title, dontShowAgainName,
               options);
}

// Compares in lower case, so "Yes" counts as "yes". A missing entry or any other text means the
// question is shown, and result is then left untouched.
bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result)
{
    if (dontShowAgainName.isEmpty())
        return true;
    const QString stored = notificationConfig().readEntry(dontShowAgainName, QString()).toLower();
    if (stored == QLatin1String("yes")) {
        result = PrimaryAction;
        return false;
    }
    if (stored == QLatin1String("no")) {
        result = SecondaryAction;
        return false;
    }
    return true;
}

bool shouldBeShownContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty())
        return true;
    // The entry says whether to show the box, not whether to hide it, so a missing one has to
    // default to true.
    return notificationConfig().readEntry(dontShowAgainName, true);
}

// Anything other than PrimaryAction is written as "no". Callers must therefore filter out Cancel
// first, as runTwoActions() does, or it would be remembered as the secondary action.
void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result)
{
    if (dontShowAgainName.isEmpty())
        return;
    OvConfigGroup group = notificationConfig();
    group.writeEntry(dontShowAgainName, result == PrimaryAction ? QStringLiteral("yes") : QStringLiteral("no"));
    group.sync();
}

void saveDontShowAgainContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty())
        return;
    OvConfigGroup group = notificationConfig();
    group.writeEntry(dontShowAgainName, false);
    group.sync();
}

// Drops the whole group, which covers both kinds of entry: the yes/no answers and the false of
// continue and information boxes.
void enableAllMessages()
{
    OvConfigGroup group = notificationConfig();
    group.deleteGroup();
    group.sync();
}

void enableMessage(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty())
        return;
    OvConfigGroup group = notificationConfig();
    // Removing the entry works for both kinds of box, since each lookup treats a missing entry as
    // still to be shown.
    group.deleteEntry(dontShowAgainName);
    group.sync();
}

} // namespace OvMessageBox
