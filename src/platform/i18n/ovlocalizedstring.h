#ifndef OVLOCALIZEDSTRING_H
#define OVLOCALIZEDSTRING_H

#include "tessel_export.h"

#include <QSharedDataPointer>
#include <QString>

#include <functional>

class OvLocalizedStringPrivate;

/**
 * A user-visible text on its way to the user's language.
 *
 * Made by the translation calls ovTr(), ovTrc() and ovTrcp(); placeholders "%1", "%2", ... are filled by
 * successive subs() calls, in call order, and toString() gives the final text. Semantic markup such as
 * "<application>Foo</application>" is rendered as plain text.
 *
 * Texts are looked up in Qt translation catalogues, one per domain and language ("<domain>.qm" in
 * "locale/<language>/LC_MESSAGES/" below the data directories or in the resources), in the order of the
 * languages in LANGUAGE and of the locale. A text no catalogue knows comes back in English.
 *
 * The lookup sits behind one seam, setCatalogueLookup(), so that a program or a test can put its own in
 * place of the catalogues.
 *
 * @snippet help.cpp OvLocalizedString
 */
class TESSEL_EXPORT OvLocalizedString
{
public:
    /// An empty text.
    OvLocalizedString();
    /// Copies a text with its substitutions.
    OvLocalizedString(const OvLocalizedString &other);
    /// Copies a text with its substitutions.
    OvLocalizedString &operator=(const OvLocalizedString &other);
    ~OvLocalizedString();

    /// Fills the next placeholder with a text.
    OvLocalizedString subs(const QString &a, int fieldWidth = 0, QChar fillChar = QLatin1Char(' ')) const;
    /// Fills the next placeholder with an integer; in a plural text the first integer is the count.
    OvLocalizedString subs(int a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// Fills the next placeholder with a long integer; in a plural text the first integer is the count.
    OvLocalizedString subs(qlonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// Fills the next placeholder with an unsigned integer; in a plural text the first integer is the count.
    OvLocalizedString subs(uint a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;

    /// The final text in the user's language (English when there is no translation), substitutions made.
    QString toString() const;

    /// Whether the English text is empty.
    bool isEmpty() const;

    /// The application's own translation domain; empty when the application set none.
    static QString applicationDomain();
    /// Sets the application's own translation domain, used by translation calls with a null domain.
    static void setApplicationDomain(const QString &domain);

    /**
     * Whether the library installs Qt's own catalogue (qtbase_<language>.qm from Qt's translations
     * folder) for the user's language at start-up, so that standard buttons and key names are
     * translated too. On by default; a catalogue the application installs itself takes precedence.
     * An application that wants none calls setQtTranslationsEnabled(false) once its application
     * object exists, which also removes the catalogue already installed.
     */
    static void setQtTranslationsEnabled(bool enabled);
    /// Whether the library installs Qt's own catalogue; see setQtTranslationsEnabled().
    static bool qtTranslationsEnabled();

    /// The text without its accelerator marker: a single "&" before a character goes, "&&" becomes "&".
    static QString removeAcceleratorMarker(const QString &text);

    /// Whether the application's domain has a translation into the given language code. The source language
    /// ("en", "en_US") and "C" need none and are always accepted; any other code, "en_GB" or "pt_BR" alike,
    /// needs a catalogue of exactly that code.
    static bool isApplicationTranslatedInto(const QString &language);

    /**
     * The catalogue seam. A lookup gets (domain, context, singular, plural, count) and returns the translated
     * text, or a null QString when it has none. For texts without a plural form, plural is null and count -1.
     * A null function (the default) means the translation catalogues. A null language check likewise
     * answers from the catalogues.
     */
    using CatalogueLookup = std::function<QString(const QString &domain, const QString &context,
                                                  const QString &singular, const QString &plural, qlonglong count)>;
    /// Answers whether a domain has a catalogue for a language code.
    using LanguageCheck = std::function<bool(const QString &domain, const QString &language)>;
    /// Puts a lookup (and a language check) in place of the catalogues; null functions bring them back.
    static void setCatalogueLookup(const CatalogueLookup &lookup, const LanguageCheck &hasLanguage = LanguageCheck());

private:
    friend TESSEL_EXPORT OvLocalizedString ovTr(const char *, const char *);
    friend TESSEL_EXPORT OvLocalizedString ovTrc(const char *, const char *, const char *);
    friend TESSEL_EXPORT OvLocalizedString ovTrcp(const char *, const char *, const char *, const char *);
    OvLocalizedString(const char *domain, const char *context, const char *text, const char *plural);
    OvLocalizedString substituted(const QString &value, bool isNumber, qlonglong number) const;

    QSharedDataPointer<OvLocalizedStringPrivate> d;
};

/// Translates a text in a domain. A null domain means the application's own domain.
TESSEL_EXPORT OvLocalizedString ovTr(const char *domain, const char *text);
/// Translates a text with a context marker ("@action:inmenu", "@title:window", ...); the context is never shown.
TESSEL_EXPORT OvLocalizedString ovTrc(const char *domain, const char *context, const char *text);
/// Translates a text with singular and plural forms; the first integer passed to subs() chooses the form.
TESSEL_EXPORT OvLocalizedString ovTrcp(const char *domain, const char *context, const char *singular,
                                       const char *plural);

#endif
