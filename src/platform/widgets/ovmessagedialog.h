#ifndef OVMESSAGEDIALOG_H
#define OVMESSAGEDIALOG_H

#include "tessel_export.h"

#include <QDialog>

#include <memory>

class OvMessageDialogPrivate;

/**
 * A message dialog that the caller shows and keeps, unlike the blocking calls of OvMessageBox:
 * create it, set what is needed and call show() or exec().
 *
 * Only a message with an OK button is offered (the error and information types); the text label
 * is named "messageText" and the button box "buttonBox".
 */
class TESSEL_EXPORT OvMessageDialog : public QDialog
{
    Q_OBJECT
public:
    /// The kinds of message; the values are those of OvMessageBox::DialogType.
    enum Type {
        QuestionTwoActions = 1,       ///< a question with two answers
        WarningTwoActions = 2,        ///< a warning with two answers
        WarningContinueCancel = 3,    ///< a warning with Continue and Cancel
        WarningTwoActionsCancel = 4,  ///< a warning with two answers and Cancel
        Information = 5,              ///< an information
        Error = 8,                    ///< an error message
        QuestionTwoActionsCancel = 9, ///< a question with two answers and Cancel
    };
    Q_ENUM(Type)

    /// A dialog of @p type showing @p text (plain or rich text) with an OK button.
    OvMessageDialog(Type type, const QString &text, QWidget *parent = nullptr);
    ~OvMessageDialog() override;

    /// The kind of message.
    Type type() const;
    /// The message text.
    QString text() const;
    /// Replaces the window title; by default it names the kind of message.
    void setCaption(const QString &caption);
    /// Replaces the icon shown beside the text.
    void setIcon(const QIcon &icon);

private:
    Q_DECLARE_PRIVATE(OvMessageDialog)
    std::unique_ptr<OvMessageDialogPrivate> const d_ptr;
};

#endif
