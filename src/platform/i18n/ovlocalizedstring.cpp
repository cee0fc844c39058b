/*
 * Builds translatable texts as values and turns them into final strings on demand. The translation
 * calls store only the source strings; subs() then returns copies that carry formatted values and,
 * for plural texts, a count. Nothing is looked up until toString(), which asks the installed
 * lookup or the Qt catalogues, falls back to the English text, strips semantic markup and fills
 * the placeholders. The application domain and the lookup functions are state shared by the whole
 * process, so a change also affects texts made earlier but not yet converted.
 */
#include "ovlocalizedstring.h"

#include "ovtranslationcatalogue_p.h"
#include "qttranslationloader_p.h"

#include <QRegularExpression>
#include <QSharedData>
#include <QStringList>

class OvLocalizedStringPrivate : public QSharedData
{
public:
    QString domain;
    // Made with a null domain: the application's domain, as it is when the text is translated.
    bool inApplicationDomain = false;
    QString context;
    QString text;
    QString plural;
    bool hasPlural = false;
    // Already formatted values in call order; the entry at index 0 fills "%1".
    QStringList arguments;
    // Stays 0 until an integer is substituted, so a plural text converted without one uses its
    // plural form.
    qlonglong count = 0;
    bool countSet = false;
};

namespace {

struct CatalogueState {
    QString applicationDomain;
    OvLocalizedString::CatalogueLookup lookup;
    OvLocalizedString::LanguageCheck hasLanguage;
};

// Created on first use, so static objects in other source files can reach it during their own
// initialization.
CatalogueState &catalogue()
{
    static CatalogueState state;
    return state;
}

// Semantic markup that only shapes how a text is presented; it is dropped when rendering plain text,
// except for the line break tag, which becomes a newline. Ordinary rich text (such as <b> or <a>) is
// left alone.
QString stripSemanticMarkup(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("<nl\\s*/>"));
    static const QRegularExpression tags(QStringLiteral(
        "</?(application|filename|email|command|resource|interface|shortcut|numid|placeholder|emphasis|"
        "envar|message|nl|note|warning|title|subtitle|para|icode|bcode)(\\s[^>]*)?/?>"));
    if (!text.contains(QLatin1Char('<')))
        return text;
    // Line breaks must be replaced first: the second pattern also matches "nl" and would delete
    // the break. Only the tags go, not what they enclose: "<filename>a.txt</filename>" becomes
    // "a.txt".
    QString result = text;
    result.replace(lineBreak, QStringLiteral("\n"));
    result.remove(tags);
    return result;
}

// QChar::isDigit() also accepts digits of other scripts, for which subtracting '0' in
// fillPlaceholders() would give a wrong number.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Fills "%1".."%99" in one pass, so that a substituted value that itself contains "%2" stays as it is.
QString fillPlaceholders(const QString &pattern, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return pattern;
    QString result;
    result.reserve(pattern.size() + 16);
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < n && isAsciiDigit(pattern.at(i + 1))) {
            int j = i + 1;
            int number = 0;
            // Reads at most two digits, so "%123" is placeholder 12 followed by a literal "3".
            while (j < n && isAsciiDigit(pattern.at(j)) && j < i + 3) {
                number = number * 10 + (pattern.at(j).unicode() - '0');
                ++j;
            }
            // A number without an argument leaves the placeholder as written: with one argument,
            // "%2", "%0" and "%12" all stay in the text.
            if (number >= 1 && number <= arguments.size()) {
                result += arguments.at(number - 1);
                // The loop's own increment then moves on to the first character after the
                // placeholder.
                i = j - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace

OvLocalizedString::OvLocalizedString()
    : d(new OvLocalizedStringPrivate)
{
}

OvLocalizedString::OvLocalizedString(const char *domain, const char *context, const char *text, const char *plural)
    : d(new OvLocalizedStringPrivate)
{
    d->domain = QString::fromUtf8(domain);
    // The converted string alone would not keep a null domain apart from an empty one: null
    // follows the application's domain, while "" stays an empty domain, for which the catalogues
    // return nothing.
    d->inApplicationDomain = domain == nullptr;
    d->context = QString::fromUtf8(context);
    d->text = QString::fromUtf8(text);
    d->hasPlural = plural != nullptr;
    d->plural = QString::fromUtf8(plural);
}

// Defaulted here and not in the header, where the private class is only declared; the shared
// pointer needs its full definition to copy and delete it.
OvLocalizedString::OvLocalizedString(const OvLocalizedString &other) = default;
OvLocalizedString &OvLocalizedString::operator=(const OvLocalizedString &other) = default;
OvLocalizedString::~OvLocalizedString() = default;

// The copy shares its data until the first non-const access through d detaches it, so the original
// text keeps its arguments and count. Only the first integer sets the count: in "%1 of %2 files"
// with 1 and then 5, the count stays 1.
OvLocalizedString OvLocalizedString::substituted(const QString &value, bool isNumber, qlonglong number) const
{
    OvLocalizedString copy(*this);
    if (isNumber && copy.d->hasPlural && !copy.d->countSet) {
        copy.d->count = number;
        copy.d->countSet = true;
    }
    copy.d->arguments.append(value);
    return copy;
}

OvLocalizedString OvLocalizedString::subs(const QString &a, int fieldWidth, QChar fillChar) const
{
    return substituted(QStringLiteral("%1").arg(a, fieldWidth, fillChar), false, 0);
}

OvLocalizedString OvLocalizedString::subs(int a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qlonglong(a), fieldWidth, base, fillChar);
}

OvLocalizedString OvLocalizedString::subs(uint a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qlonglong(a), fieldWidth, base, fillChar);
}

OvLocalizedString OvLocalizedString::subs(qlonglong a, int fieldWidth, int base, QChar fillChar) const
{
    // The unformatted number goes along as the count, so width, base and fill character affect
    // only what is shown.
    return substituted(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar), true, a);
}

QString OvLocalizedString::toString() const
{
    const CatalogueState &state = catalogue();
    // English rule for the fallback text: 1 takes the singular; 0, negative and larger counts take
    // the plural.
    const bool usePlural = d->hasPlural && d->count != 1;
    QString pattern;
    const QString domain = d->inApplicationDomain ? state.applicationDomain : d->domain;
    if (state.lookup) {
        pattern = state.lookup(domain, d->context, d->text, d->hasPlural ? d->plural : QString(),
                               d->hasPlural ? d->count : -1);
    } else if (d->hasPlural) {
        // The catalogue may reduce a large count to fit an int, 5000021 becoming 1000021, but this
        // only selects the form; the text shows the stored argument.
        pattern = OrvanPrivate::OvTranslationCatalogue::translatePlural(domain, d->context, d->text, d->count);
    } else {
        pattern = OrvanPrivate::OvTranslationCatalogue::translate(domain, d->context, d->text);
    }
    // Only a null result means untranslated; an empty but non-null string from an installed lookup
    // is used as it is.
    if (pattern.isNull())
        pattern = usePlural ? d->plural : d->text;
    // Markup comes off the text before the values go in, so that a value is never changed.
    return fillPlaceholders(stripSemanticMarkup(pattern), d->arguments);
}

bool OvLocalizedString::isEmpty() const
{
    // Looks at the source text alone, so neither a translation nor substituted values change the
    // answer.
    return d->text.isEmpty();
}

QString OvLocalizedString::applicationDomain()
{
    return catalogue().applicationDomain;
}

void OvLocalizedString::setApplicationDomain(const QString &domain)
{
    catalogue().applicationDomain = domain;
}

QString OvLocalizedString::removeAcceleratorMarker(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                result += c;
                // Skips the second "&" of a pair so that it is not taken for a marker: "Save &&
                // &Quit" becomes "Save & Quit".
                ++i;
            }
            // A lone "&" before a character is the marker; a trailing "&" has nothing to mark and goes too.
            continue;
        }
        result += c;
    }
    return result;
}

void OvLocalizedString::setQtTranslationsEnabled(bool enabled)
{
    OrvanPrivate::QtTranslationLoader::setEnabled(enabled);
}

bool OvLocalizedString::qtTranslationsEnabled()
{
    return OrvanPrivate::QtTranslationLoader::isEnabled();
}

bool OvLocalizedString::isApplicationTranslatedInto(const QString &language)
{
    const CatalogueState &state = catalogue();
    // The texts are written in American English, which needs no catalogue; another English
    // (en_GB, en_AU, ...) is a translation of its own and needs one, like any other language.
    if (language == QLatin1String("en") || language == QLatin1String("en_US") || language == QLatin1String("C"))
        return true;
    if (state.hasLanguage)
        return state.hasLanguage(state.applicationDomain, language);
    // Asks for exactly this code, whereas translating also tries the part before the first "_":
    // with only a "de" catalogue, "de_AT" gives false here although its texts appear in German.
    return OrvanPrivate::OvTranslationCatalogue::hasCatalogue(state.applicationDomain, language);
}

void OvLocalizedString::setCatalogueLookup(const CatalogueLookup &lookup, const LanguageCheck &hasLanguage)
{
    // Both functions are replaced together, so a call that passes only a lookup also drops an
    // earlier language check.
    catalogue().lookup = lookup;
    catalogue().hasLanguage = hasLanguage;
}

OvLocalizedString ovTr(const char *domain, const char *text)
{
    return OvLocalizedString(domain, nullptr, text, nullptr);
}

OvLocalizedString ovTrc(const char *domain, const char *context, const char *text)
{
    return OvLocalizedString(domain, context, text, nullptr);
}

OvLocalizedString ovTrcp(const char *domain, const char *context, const char *singular, const char *plural)
{
    return OvLocalizedString(domain, context, singular, plural);
}
