// Internal header of the library, not public API.
#ifndef OVTRANSLATIONCATALOGUE_P_H
#define OVTRANSLATIONCATALOGUE_P_H

#include "tessel_export.h"

#include <QString>
#include <QStringList>

namespace OrvanPrivate
{
/**
 * The translation catalogues behind OvLocalizedString: one compiled Qt catalogue (".qm") per
 * translation domain and language, found as "locale/<language>/LC_MESSAGES/<domain>.qm" below the
 * generic data directories and then in the resources (":/locale/..."). Inside a catalogue, the
 * domain is the Qt context, the text's context marker is the disambiguation, and texts with a
 * plural form are numerus messages.
 *
 * The user's languages are those of LANGUAGE, then the one of the locale (LC_ALL, LC_MESSAGES,
 * LANG). They are read once and kept until reset().
 */
class TESSEL_TESTS_EXPORT OvTranslationCatalogue
{
public:
    /// The translation of a text in the first of the user's languages that has one, or a null
    /// QString (the English text applies).
    static QString translate(const QString &domain, const QString &context, const QString &text);

    /// Like translate() for a text with a plural form: the count chooses the form by the plural
    /// rules of the catalogue's language.
    static QString translatePlural(const QString &domain, const QString &context, const QString &singular,
                                   qlonglong count);

    /// Whether a catalogue of the domain exists for exactly this language code.
    static bool hasCatalogue(const QString &domain, const QString &language);

    /// Where the catalogue of a domain in a language is found; empty when there is none.
    static QString cataloguePath(const QString &domain, const QString &language);

    /// The user's languages in the order they are tried, as locale names ("de_DE", "pt", "en").
    static QStringList userLanguages();

    /// The language list of the environment: LANGUAGE (split at ":") followed by the locale's
    /// language; codings and modifiers ("de_DE.UTF-8@euro") are dropped, duplicates removed.
    static QStringList languagesFromEnvironment();

    /// Whether a language code means the English source texts ("en", "en_GB", "C", "POSIX").
    static bool isSourceLanguage(const QString &language);

    /// Forgets the languages and the loaded catalogues, so that both are looked up again.
    static void reset();
};
} // namespace OrvanPrivate

#endif
