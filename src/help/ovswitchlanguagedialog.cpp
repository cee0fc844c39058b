#include "ovswitchlanguagedialog_p.h"

// Placeholder so that the help menu can open the dialog; the language switching proper replaces it.
namespace OrvanPrivate
{
class OvSwitchLanguageDialogPrivate
{
};

OvSwitchLanguageDialog::OvSwitchLanguageDialog(QWidget *parent)
    : QDialog(parent)
    , d(new OvSwitchLanguageDialogPrivate)
{
}

OvSwitchLanguageDialog::~OvSwitchLanguageDialog() = default;

void OvSwitchLanguageDialog::slotOk() {}
void OvSwitchLanguageDialog::slotDefault() {}
void OvSwitchLanguageDialog::languageOnButtonChanged(const QString &) {}
void OvSwitchLanguageDialog::slotAddLanguageButton() {}
void OvSwitchLanguageDialog::removeButtonClicked() {}

void setApplicationSpecificLanguage(const QByteArray &) {}
void initializeLanguages() {}
} // namespace OrvanPrivate

QByteArray applicationSpecificLanguage(const QByteArray &defaultCode)
{
    return defaultCode;
}
