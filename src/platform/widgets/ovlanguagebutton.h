#ifndef OVLANGUAGEBUTTON_H
#define OVLANGUAGEBUTTON_H

#include "tessel_export.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class OvLanguageButtonPrivate;

/**
 * A button that shows a language and opens a list of languages to choose from.
 *
 * Languages are given by their codes ("de", "pt_BR"); a language inserted without a name is shown with
 * its own name for itself ("Deutsch", "português (Brasil)"), followed by its code when codes are shown.
 * Choosing a language from the list emits activated(); setting it from code does not.
 */
class TESSEL_EXPORT OvLanguageButton : public QWidget
{
    Q_OBJECT
public:
    /// An empty button; insert the languages with insertLanguage().
    explicit OvLanguageButton(QWidget *parent = nullptr);
    ~OvLanguageButton() override;

    /// Whether the language codes are shown beside the names (off by default).
    void showLanguageCodes(bool show);

    /**
     * Inserts a language at index (-1 appends). An empty name stands for the language's own name
     * for itself. A code that is already listed is not inserted again.
     */
    void insertLanguage(const QString &languageCode, const QString &name = QString(), int index = -1);

    /**
     * Makes a language the current one. A code that is not listed is taken by its part before
     * the first "_" when that is listed, and otherwise inserted, so that the button always shows
     * the code it was given.
     */
    void setCurrentItem(const QString &languageCode);

    /// The code of the current language; the first one inserted until another is chosen.
    QString current() const;

    /// Whether a language code is listed.
    bool contains(const QString &languageCode) const;

    /// The listed codes in list order.
    QStringList languageCodes() const;

    /// The number of listed languages.
    int count() const;

    /// Removes every language.
    void clear();

    /// The text shown for a listed language code; empty for a code that is not listed.
    QString displayText(const QString &languageCode) const;

Q_SIGNALS:
    /// The user chose a language from the list.
    void activated(const QString &languageCode);

private:
    Q_DECLARE_PRIVATE(OvLanguageButton)
    std::unique_ptr<OvLanguageButtonPrivate> const d_ptr;
};

#endif
