#include "ovtranslationcatalogue_p.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

#include <limits>
#include <memory>

namespace OrvanPrivate
{
namespace
{

struct CatalogueCache {
    QMutex mutex;
    bool languagesRead = false;
    QStringList languages;
    // Loaded catalogues by "domain/language"; a null entry records that there is none.
    QHash<QString, std::shared_ptr<QTranslator>> translators;
};

CatalogueCache &cache()
{
    static CatalogueCache instance;
    return instance;
}

// Language codes and domains become parts of a file path, and they come from the environment or
// from a settings file; only plain names are accepted, so that none can point elsewhere.
bool isPlainLanguageCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{1,8}(_[A-Za-z0-9]{1,8}){0,2}$"));
    return pattern.match(code).hasMatch();
}

bool isPlainDomain(const QString &domain)
{
    // Every translated text asks, nearly always for the same domain or two, and matching the pattern
    // costs more than the lookup that follows: the last answer of each thread is kept.
    thread_local bool known = false;
    thread_local QString lastDomain;
    thread_local bool lastAnswer = false;
    if (known && domain == lastDomain)
        return lastAnswer;
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.+-]*$"));
    lastAnswer = pattern.match(domain).hasMatch() && !domain.contains(QLatin1String(".."));
    lastDomain = domain;
    known = true;
    return lastAnswer;
}

// "de_DE.UTF-8@euro" and "de-DE" both become "de_DE"; anything else that is not a plain code
// becomes empty.
QString normalizedLanguage(QString code)
{
    code = code.trimmed();
    const int modifier = code.indexOf(QLatin1Char('@'));
    if (modifier >= 0)
        code.truncate(modifier);
    const int codeset = code.indexOf(QLatin1Char('.'));
    if (codeset >= 0)
        code.truncate(codeset);
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return code;
    return isPlainLanguageCode(code) ? code : QString();
}

// The catalogues to try for one language: the language itself, then its part before the first "_".
QStringList candidatesFor(const QString &language)
{
    QStringList candidates{language};
    const int underscore = language.indexOf(QLatin1Char('_'));
    if (underscore > 0)
        candidates.append(language.left(underscore));
    return candidates;
}

QStringList currentLanguages(CatalogueCache &state)
{
    if (!state.languagesRead) {
        state.languages = OvTranslationCatalogue::languagesFromEnvironment();
        state.languagesRead = true;
    }
    return state.languages;
}

QTranslator *translatorFor(CatalogueCache &state, const QString &domain, const QString &language)
{
    const QString key = domain + QLatin1Char('/') + language;
    auto it = state.translators.constFind(key);
    if (it == state.translators.constEnd()) {
        std::shared_ptr<QTranslator> translator;
        const QString path = OvTranslationCatalogue::cataloguePath(domain, language);
        if (!path.isEmpty()) {
            translator = std::make_shared<QTranslator>();
            if (!translator->load(path))
                translator.reset();
        }
        it = state.translators.insert(key, translator);
    }
    return it.value().get();
}

// Plural rules look at the last digits and at the size of a count; a count beyond the range of
// int keeps both.
int numerusCount(qlonglong count)
{
    if (count < 0)
        count = count == std::numeric_limits<qlonglong>::min() ? std::numeric_limits<qlonglong>::max() : -count;
    if (count > 1000000)
        count = count % 1000000 + 1000000;
    return int(count);
}

QString lookup(const QString &domain, const QString &context, const QString &text, int n)
{
    if (domain.isEmpty() || text.isEmpty() || !isPlainDomain(domain))
        return QString();
    CatalogueCache &state = cache();
    QMutexLocker locker(&state.mutex);
    const QByteArray qtContext = domain.toUtf8();
    const QByteArray source = text.toUtf8();
    const QByteArray disambiguation = context.toUtf8();
    const QStringList languages = currentLanguages(state);
    for (const QString &language : languages) {
        const QStringList candidates = candidatesFor(language);
        for (const QString &candidate : candidates) {
            QTranslator *translator = translatorFor(state, domain, candidate);
            if (!translator)
                continue;
            const QString translated = translator->translate(
                qtContext.constData(), source.constData(),
                disambiguation.isEmpty() ? nullptr : disambiguation.constData(), n);
            if (!translated.isEmpty())
                return translated;
        }
        // The texts are written in English: after an English entry (and its own catalogue, such
        // as a British one), the source text applies.
        if (OvTranslationCatalogue::isSourceLanguage(language))
            return QString();
    }
    return QString();
}

} // namespace

QString OvTranslationCatalogue::translate(const QString &domain, const QString &context, const QString &text)
{
    return lookup(domain, context, text, -1);
}

QString OvTranslationCatalogue::translatePlural(const QString &domain, const QString &context,
                                                const QString &singular, qlonglong count)
{
    return lookup(domain, context, singular, numerusCount(count));
}

bool OvTranslationCatalogue::hasCatalogue(const QString &domain, const QString &language)
{
    return !cataloguePath(domain, language).isEmpty();
}

QString OvTranslationCatalogue::cataloguePath(const QString &domain, const QString &language)
{
    if (!isPlainDomain(domain) || !isPlainLanguageCode(language))
        return QString();
    const QString relative =
        QLatin1String("locale/") + language + QLatin1String("/LC_MESSAGES/") + domain + QLatin1String(".qm");
    // A catalogue installed in the data directories comes before the one built into the program.
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    if (!installed.isEmpty())
        return installed;
    const QString resource = QLatin1String(":/") + relative;
    return QFile::exists(resource) ? resource : QString();
}

QStringList OvTranslationCatalogue::userLanguages()
{
    CatalogueCache &state = cache();
    QMutexLocker locker(&state.mutex);
    return currentLanguages(state);
}

QStringList OvTranslationCatalogue::languagesFromEnvironment()
{
    QStringList entries = QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(QLatin1Char(':'));
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = QString::fromLocal8Bit(qgetenv(variable));
        if (!value.isEmpty()) {
            entries.append(value);
            break;
        }
    }
    QStringList languages;
    for (const QString &entry : qAsConst(entries)) {
        const QString language = normalizedLanguage(entry);
        if (!language.isEmpty() && !languages.contains(language))
            languages.append(language);
    }
    return languages;
}

bool OvTranslationCatalogue::isSourceLanguage(const QString &language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))
        || language == QLatin1String("C") || language == QLatin1String("POSIX");
}

void OvTranslationCatalogue::reset()
{
    CatalogueCache &state = cache();
    QMutexLocker locker(&state.mutex);
    state.languagesRead = false;
    state.languages.clear();
    state.translators.clear();
}

} // namespace OrvanPrivate
