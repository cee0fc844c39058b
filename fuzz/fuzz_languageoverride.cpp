// The shared language override file: whatever the file holds, reading it gives only plain language
// codes, the start-up routine puts only those into LANGUAGE, and storing this application's choice
// reads back as stored while every other application's entry reads as before. Only a
// QCoreApplication exists, as when the start-up routine runs.
#include "fuzzcommon.h"

#include "languageoverridefile_p.h"
#include "ovswitchlanguagedialog_p.h"

using OrvanPrivate::LanguageOverrideFile;

namespace
{
const char *const otherApplications[] = {"other", "Tessel Demo", "a/b", "x%41"};

bool onlyLanguageCodes(const QByteArray &list)
{
    if (list.isEmpty())
        return true;
    const QList<QByteArray> codes = list.split(':');
    for (const QByteArray &code : codes) {
        if (!LanguageOverrideFile::isLanguageCode(code))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    const QString application = QCoreApplication::applicationName();

    const QByteArray own = LanguageOverrideFile::languagesIn(text, application);
    Fuzz::check(onlyLanguageCodes(own), "only language codes are read", QString::fromLatin1(own));

    // The file as the start-up routine meets it.
    Fuzz::writeFile(LanguageOverrideFile::path(), text);
    Fuzz::check(LanguageOverrideFile::read(application) == own, "the file reads as its text");
    qputenv("LANGUAGE", "es");
    OrvanPrivate::initializeLanguages();
    const QByteArray language = qgetenv("LANGUAGE");
    Fuzz::check(language == (own.isEmpty() ? QByteArray("es") : own + ":es"), "LANGUAGE gets the codes in front",
                QString::fromLatin1(language));

    // Storing changes this application's entry and no other.
    QList<QByteArray> others;
    for (const char *other : otherApplications)
        others.append(LanguageOverrideFile::languagesIn(text, QString::fromUtf8(other)));
    const QByteArray choices[] = {QByteArray("de:pt_BR"), QByteArray()};
    for (const QByteArray &choice : choices) {
        const QByteArray changed = LanguageOverrideFile::withLanguages(text, application, choice);
        Fuzz::check(LanguageOverrideFile::languagesIn(changed, application) == choice, "the choice reads back",
                    QString::fromLatin1(changed.left(2000)));
        for (int i = 0; i < others.size(); ++i) {
            Fuzz::check(LanguageOverrideFile::languagesIn(changed, QString::fromUtf8(otherApplications[i])) == others.at(i),
                        "other applications keep their entries", QString::fromUtf8(otherApplications[i]));
        }
    }
    Fuzz::check(LanguageOverrideFile::write(application, "pt"), "the file can be written");
    Fuzz::check(LanguageOverrideFile::read(application) == "pt", "the written choice reads back");
    return 0;
}
