// Internal header of the library, not public API.
#ifndef OVSWITCHLANGUAGEDIALOG_P_H
#define OVSWITCHLANGUAGEDIALOG_P_H

#include "tessel_export.h"

#include <QByteArray>
#include <QDialog>

#include <memory>

namespace OrvanPrivate
{
class OvSwitchLanguageDialogPrivate;

/// Lets the user choose the languages of this application; the choice applies at the next start.
class TESSEL_TESTS_EXPORT OvSwitchLanguageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OvSwitchLanguageDialog(QWidget *parent = nullptr);
    ~OvSwitchLanguageDialog() override;

protected Q_SLOTS:
    virtual void slotOk();
    void slotDefault();
    virtual void languageOnButtonChanged(const QString &languageCode);
    virtual void slotAddLanguageButton();
    virtual void removeButtonClicked();

private:
    friend class OvSwitchLanguageDialogPrivate;
    std::unique_ptr<OvSwitchLanguageDialogPrivate> const d;
};

/// Stores the application's language codes (joined by ":"); empty codes remove the stored choice.
TESSEL_EXPORT void setApplicationSpecificLanguage(const QByteArray &languageCode);
/// Puts the stored language codes in front of LANGUAGE; runs when the application object is made.
TESSEL_EXPORT void initializeLanguages();
} // namespace OrvanPrivate

/// The stored language codes of this application, or defaultCode when none are stored.
TESSEL_EXPORT QByteArray applicationSpecificLanguage(const QByteArray &defaultCode = QByteArray());

#endif
