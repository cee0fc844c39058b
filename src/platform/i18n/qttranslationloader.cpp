/*
 * Installs at most one QTranslator for Qt's own texts and remembers it in a single static state
 * that the methods share. load() walks the user's languages until a catalogue loads or an English
 * entry ends the search. unload() undoes this, and setEnabled(false) calls it and blocks later
 * loads.
 */
#include "qttranslationloader_p.h"

#include "ovtranslationcatalogue_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace OrvanPrivate
{
namespace
{
struct LoaderState {
    // The application object owns the translator as its parent, so this turns null when the
    // application deletes it.
    QPointer<QTranslator> translator;
    QString language;
    bool enabled = true;
};

LoaderState &state()
{
    static LoaderState loader;
    return loader;
}

QString translationsPath()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}
} // namespace

void QtTranslationLoader::load()
{
    LoaderState &loader = state();
    if (!loader.enabled || loader.translator || !QCoreApplication::instance())
        return;
    const QString path = translationsPath();
    const QStringList languages = OvTranslationCatalogue::userLanguages();
    for (const QString &language : languages) {
        // The texts are English already; a later language must not win over an English first choice.
        if (OvTranslationCatalogue::isSourceLanguage(language))
            return;
        // For "de_DE" the candidates are "de_DE" and then "de"; a plain "de" stays alone.
        QStringList candidates{language};
        const int cut = language.indexOf(QLatin1Char('_'));
        if (cut > 0)
            candidates.append(language.left(cut));
        for (const QString &candidate : qAsConst(candidates)) {
            auto *translator = new QTranslator(QCoreApplication::instance());
            // A file that loads but holds no messages does not count, and the search goes on.
            if (translator->load(QLatin1String("qtbase_") + candidate, path, QString(), QStringLiteral(".qm"))
                && !translator->isEmpty()) {
                QCoreApplication::installTranslator(translator);
                loader.translator = translator;
                loader.language = candidate;
                return;
            }
            delete translator;
        }
    }
}

void QtTranslationLoader::unload()
{
    LoaderState &loader = state();
    if (loader.translator) {
        QCoreApplication::removeTranslator(loader.translator);
        // Deleting clears the QPointer, so a later load() does not stop at its first check.
        delete loader.translator.data();
    }
    loader.language.clear();
}

QString QtTranslationLoader::language()
{
    return state().translator ? state().language : QString();
}

void QtTranslationLoader::setEnabled(bool enabled)
{
    // Enabling installs nothing by itself; load() has to be called afterwards.
    state().enabled = enabled;
    if (!enabled)
        unload();
}

bool QtTranslationLoader::isEnabled()
{
    return state().enabled;
}
} // namespace OrvanPrivate
