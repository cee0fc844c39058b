// Internal header of the library, not public API.
#ifndef LANGUAGEOVERRIDEFILE_P_H
#define LANGUAGEOVERRIDEFILE_P_H

#include "tessel_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace OrvanPrivate
{
/**
 * The file in which every application keeps the languages the user chose for it
 * ("ovlanguageoverridesrc" in the configuration directory, INI text with one key per application
 * in the group "Language").
 *
 * All applications share the file and read it at start-up, before their main window exists, so it
 * is read as plain text and never decoded by QSettings: a damaged or hostile line can cost at most
 * its own entry. Values keep only plain language codes. Writes change only the application's own
 * line, under a lock, and replace the file atomically; every other line stays as it was.
 */
class TESSEL_TESTS_EXPORT LanguageOverrideFile
{
public:
    /// The path of the shared file.
    static QString path();

    /// Whether @p code is a plain language code such as "de", "pt_BR", "zh_Hans_CN" or "sr@latin".
    static bool isLanguageCode(const QByteArray &code);
    /**
     * The plain language codes of a ":"-separated list, in their order, joined by ":". Anything else
     * is dropped; @p dropped (when given) receives what was dropped.
     */
    static QByteArray validLanguages(const QByteArray &list, QList<QByteArray> *dropped = nullptr);

    /**
     * The languages the file text @p text stores for @p application: only plain language codes,
     * empty when there are none. @p problems (when given) receives a line for every value or code
     * that was ignored.
     */
    static QByteArray languagesIn(const QByteArray &text, const QString &application,
                                  QStringList *problems = nullptr);
    /**
     * The file text @p text with the application's entry set to @p languages, or removed when they
     * are empty; all other lines unchanged.
     */
    static QByteArray withLanguages(const QByteArray &text, const QString &application, const QByteArray &languages);

    /// The languages stored for @p application; problems with the file are logged as warnings.
    static QByteArray read(const QString &application);
    /**
     * Stores @p languages (only plain language codes; empty removes the entry) for @p application.
     * False when the file could not be written; @p error then says why.
     */
    static bool write(const QString &application, const QByteArray &languages, QString *error = nullptr);

    /// The largest file that is read; the file holds a line per application.
    static constexpr qint64 maxFileSize = 1024 * 1024;
};
} // namespace OrvanPrivate

#endif
