/*
 * Runs texts through the public translation functions and compares the finished strings, from
 * reading the user's languages out of the environment to the catalogue, plural form and
 * substitution that follow. Most tests set the environment variables first, reset the catalogue
 * state and only then look a text up, because the languages come from those variables. The
 * environment, the application domain and the Qt translations belong to the whole process, so
 * cleanup() puts them back after each test row. The expected strings depend on the catalogues for
 * the domain tst-i18n, of which the German, Polish and British ones differ on purpose in what they
 * contain.
 */
#include "tesseltest.h"

#include "ovlocalizedstring.h"
#include "ovtranslationcatalogue_p.h"
#include "qttranslationloader_p.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QPushButton>

using OrvanPrivate::OvTranslationCatalogue;

namespace {

// m_saved holds one value for each name at the same index, so a name added here is saved and
// restored with the others.
const char *const localeVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// A null value unsets the variable, while an empty but non-null one leaves it set to an empty
// string. The test tables use QByteArray() for "not set".
void setVariable(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// Sets the user's languages for the next lookups: LANGUAGE as given, the locale C.
void useLanguages(const QByteArray &language)
{
    setVariable("LANGUAGE", language);
    // LC_ALL outranks LC_MESSAGES and LANG, so the locale of the machine that runs the test cannot
    // add a language to the lookup.
    qputenv("LC_ALL", "C.UTF-8");
    // Comes after both variables are set, so that the next lookup starts from the new values.
    OvTranslationCatalogue::reset();
}

} // namespace

// Qt Test calls the slots in the order of their declaration and runs a test once for each row that
// its _data slot adds, with cleanup() after each row.
class TestOvTranslationCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void languagesFromEnvironment_data();
    void languagesFromEnvironment();
    void translate_data();
    void translate();
    void plural_data();
    void plural();
    void nullDomainUsesApplicationCatalogue();
    void installedCatalogueComesFirst();
    void translatedInto_data();
    void translatedInto();
    void libraryCatalogue_data();
    void libraryCatalogue();
    void qtCatalogue_data();
    void qtCatalogue();

private:
    // Values from before the first test, in the order of localeVariables; a null entry stands for
    // a variable that was not set.
    QList<QByteArray> m_saved;
};

void TestOvTranslationCatalogue::initTestCase()
{
    // A variable that is not set is stored as a null array, so that setVariable() later unsets it
    // again instead of leaving it empty.
    for (const char *name : localeVariables)
        m_saved.append(qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
}

void TestOvTranslationCatalogue::cleanup()
{
    for (int i = 0; i < m_saved.size(); ++i)
        setVariable(localeVariables[i], m_saved.at(i));
    // nullDomainUsesApplicationCatalogue() starts by expecting that no application domain is set,
    // so a domain left over from another test would make it fail.
    OvLocalizedString::setApplicationDomain(QString());
    OvLocalizedString::setQtTranslationsEnabled(true);
    OrvanPrivate::QtTranslationLoader::unload();
    // Follows the restored variables, so that lookups after this start from the original
    // environment.
    OvTranslationCatalogue::reset();
    TesselTest::cleanTestLocations();
}

void TestOvTranslationCatalogue::cleanupTestCase()
{
    // Restoring twice does no harm, since cleanup() only reads m_saved and sets the same values
    // again.
    cleanup();
}

// The first four cells are the variables and the last is the list they must give, with the
// preferred language first.
void TestOvTranslationCatalogue::languagesFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("expected");

    // LANGUAGE is a list separated by colons, and the locale's language is added after it. The
    // coding is cut off, so pt_BR.UTF-8 becomes pt_BR.
    QTest::newRow("LANGUAGE first, then the locale")
        << QByteArray("de:fr") << QByteArray() << QByteArray() << QByteArray("pt_BR.UTF-8")
        << QStringList{"de", "fr", "pt_BR"};
    // Only the first locale variable that is set counts: de_DE and fr_FR do not follow pl_PL as
    // further choices.
    QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
        << QByteArray() << QByteArray("pl_PL.UTF-8") << QByteArray("de_DE") << QByteArray("fr_FR")
        << QStringList{"pl_PL"};
    QTest::newRow("LC_MESSAGES before LANG")
        << QByteArray() << QByteArray() << QByteArray("de_AT@euro") << QByteArray("fr_FR") << QStringList{"de_AT"};
    // Split at the colons this gives de-CH.UTF-8@x, an empty entry and sr_RS@latin. The empty one
    // is dropped, coding and modifier are cut off, and the dash becomes an underscore.
    QTest::newRow("coding, modifier, dash and empty entries")
        << QByteArray("de-CH.UTF-8@x::sr_RS@latin") << QByteArray() << QByteArray() << QByteArray()
        << QStringList{"de_CH", "sr_RS"};
    // de and de_DE are different codes and both stay. The second de is dropped, as is the locale,
    // which shortens to the de_DE already in the list.
    QTest::newRow("each language once") << QByteArray("de:de_DE:de") << QByteArray() << QByteArray()
                                        << QByteArray("de_DE.UTF-8") << QStringList{"de", "de_DE"};
    // A code becomes a directory name in the path of a catalogue, so entries with slashes or dots
    // must not get through. Of the three entries here only the plain pl is left.
    QTest::newRow("entries that are no language codes are dropped")
        << QByteArray("../../tmp/x:de/../pl:pl") << QByteArray() << QByteArray() << QByteArray() << QStringList{"pl"};
    // The C locale is passed on as a code of its own, and since LC_ALL is set, the German LANG is
    // not looked at.
    QTest::newRow("C locale") << QByteArray() << QByteArray("C.UTF-8") << QByteArray() << QByteArray("de_DE")
                              << QStringList{"C"};
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QStringList();
}

void TestOvTranslationCatalogue::languagesFromEnvironment()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, expected);

    setVariable("LANGUAGE", language);
    setVariable("LC_ALL", lcAll);
    setVariable("LC_MESSAGES", lcMessages);
    setVariable("LANG", lang);
    QCOMPARE(OvTranslationCatalogue::languagesFromEnvironment(), expected);
    // userLanguages() is to work its list out from the variables set above and must then agree
    // with the direct reading.
    OvTranslationCatalogue::reset();
    QCOMPARE(OvTranslationCatalogue::userLanguages(), expected);
}

// An empty context means that the text is looked up without one, through ovTr() instead of
// ovTrc().
void TestOvTranslationCatalogue::translate_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("domain");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    const QByteArray domain("tst-i18n");
    QTest::newRow("German") << QByteArray("de") << domain << QByteArray() << QByteArray("Open") << "Öffnen";
    QTest::newRow("the context chooses the translation")
        << QByteArray("de") << domain << QByteArray("@action:inmenu") << QByteArray("Open") << "Öffnen (im Menü)";
    QTest::newRow("a context the catalogue lacks takes the plain translation")
        << QByteArray("de") << domain << QByteArray("@title:window") << QByteArray("Open") << "Öffnen";
    QTest::newRow("regional code uses its language's catalogue")
        << QByteArray("de_AT") << domain << QByteArray() << QByteArray("Open") << "Öffnen";
    // There is no French catalogue, so the search moves on to Polish, finds the text there and
    // does not get to German.
    QTest::newRow("first language with a catalogue wins")
        << QByteArray("fr:pl:de") << domain << QByteArray() << QByteArray("Open") << "Otwórz";
    // The search goes on for each text and does not settle on one catalogue: Polish exists but
    // lacks this text, so German supplies it.
    QTest::newRow("a text missing in the first catalogue comes from the next")
        << QByteArray("pl:de") << domain << QByteArray() << QByteArray("Only German") << "Nur Deutsch";
    // The texts in the code are already English. An English code without a catalogue therefore
    // ends the search with the text itself, and the German after it is not asked.
    QTest::newRow("English before German keeps the English text")
        << QByteArray("en_AU:de") << domain << QByteArray() << QByteArray("Open") << "Open";
    // The next row shows that a British catalogue exists. It lacks this text, and even then the
    // English text wins over the German one.
    QTest::newRow("British catalogue, then the English text")
        << QByteArray("en_GB:de") << domain << QByteArray() << QByteArray("Open") << "Open";
    QTest::newRow("British catalogue has its own texts")
        << QByteArray("en_GB:de") << domain << QByteArray() << QByteArray("Color") << "Colour";
    QTest::newRow("no catalogue for the language")
        << QByteArray("fr") << domain << QByteArray() << QByteArray("Open") << "Open";
    QTest::newRow("domain without catalogues")
        << QByteArray("de") << QByteArray("no-such-domain") << QByteArray() << QByteArray("Open") << "Open";
    QTest::newRow("text the catalogue lacks")
        << QByteArray("de") << domain << QByteArray() << QByteArray("Close") << "Close";
    // The catalogue is asked for the text with its tags and %1 still in it. If the name were put
    // in or the markup converted first, the text would no longer match the entry.
    QTest::newRow("markup goes after translating")
        << QByteArray("de") << domain << QByteArray() << QByteArray("Open <filename>%1</filename>")
        << "notes.txt öffnen";
}

void TestOvTranslationCatalogue::translate()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, domain);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);

    useLanguages(language);
    // The byte arrays live until the end of the function, so the pointers taken from them stay
    // valid up to toString().
    OvLocalizedString string = context.isEmpty() ? ovTr(domain.constData(), text.constData())
                                                 : ovTrc(domain.constData(), context.constData(), text.constData());
    if (text.contains("%1"))
        string = string.subs(QStringLiteral("notes.txt"));
    QCOMPARE(string.toString(), expected);
}

// German and English have two forms, Polish three: one for 1, one for counts ending in 2 to 4, and
// one for the rest, which includes 12 to 14. So 22 gives pliki, but 12 and 5 give plików.
void TestOvTranslationCatalogue::plural_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German one") << QByteArray("de") << 1LL << "1 Datei";
    QTest::newRow("German none") << QByteArray("de") << 0LL << "0 Dateien";
    QTest::newRow("German many") << QByteArray("de") << 21LL << "21 Dateien";
    QTest::newRow("Polish one") << QByteArray("pl") << 1LL << "1 plik";
    QTest::newRow("Polish few") << QByteArray("pl") << 3LL << "3 pliki";
    QTest::newRow("Polish many") << QByteArray("pl") << 5LL << "5 plików";
    QTest::newRow("Polish few again past twenty") << QByteArray("pl") << 22LL << "22 pliki";
    QTest::newRow("Polish teens are many") << QByteArray("pl") << 12LL << "12 plików";
    // Without LANGUAGE only the C locale is left, so the two forms come from the texts in the
    // code.
    QTest::newRow("English one") << QByteArray() << 1LL << "1 file";
    QTest::newRow("English many") << QByteArray() << 2LL << "2 files";
    // Cut down to 32 bits the count would be 705032706, which ends in 6 and would wrongly choose
    // plików. The real last digit, 2, needs pliki.
    QTest::newRow("Polish count beyond int keeps its last digits") << QByteArray("pl") << 5000000002LL
                                                                   << "5000000002 pliki";
    // The form follows the size of the number without its sign, so -3 is treated like 3, while the
    // text keeps the minus.
    QTest::newRow("Polish negative count") << QByteArray("pl") << -3LL << "-3 pliki";
}

void TestOvTranslationCatalogue::plural()
{
    QFETCH(QByteArray, language);
    QFETCH(qlonglong, count);
    QFETCH(QString, expected);

    useLanguages(language);
    // The one count given to subs() both chooses the plural form and fills %1.
    QCOMPARE(ovTrcp("tst-i18n", "@info", "%1 file", "%1 files").subs(count).toString(), expected);
}

void TestOvTranslationCatalogue::nullDomainUsesApplicationCatalogue()
{
    useLanguages("de");
    // No application domain is set yet, so a null domain has no catalogue and the English text
    // comes back. The same call after setApplicationDomain() is translated without another reset.
    QCOMPARE(ovTr(nullptr, "Open").toString(), QStringLiteral("Open"));
    OvLocalizedString::setApplicationDomain(QStringLiteral("tst-i18n"));
    QCOMPARE(ovTr(nullptr, "Open").toString(), QStringLiteral("Öffnen"));
}

void TestOvTranslationCatalogue::installedCatalogueComesFirst()
{
    // A catalogue in the data directories wins over the built-in one of the same language.
    const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/locale/de/LC_MESSAGES/tst-i18n.qm");
    // QFile::copy() does not create missing directories. It does not overwrite either, so a file
    // left at this place would make the next step fail.
    QDir().mkpath(QFileInfo(installed).absolutePath());
    // The Polish file is installed under the German code on purpose: "Otwórz" can then only come
    // from the installed file, as the built-in German one would give "Öffnen".
    QVERIFY(QFile::copy(QStringLiteral(":/locale/pl/LC_MESSAGES/tst-i18n.qm"), installed));
    useLanguages("de");
    QCOMPARE(OvTranslationCatalogue::cataloguePath(QStringLiteral("tst-i18n"), QStringLiteral("de")), installed);
    QCOMPARE(ovTr("tst-i18n", "Open").toString(), QStringLiteral("Otwórz"));
    // What it lacks is not looked up in the built-in one.
    QCOMPARE(ovTr("tst-i18n", "Only German").toString(), QStringLiteral("Only German"));
}

// Stricter than a lookup: de_DE is not served by the catalogue for de here, and en_AU is refused
// although its users would see the English texts. en_US passes without a catalogue because the
// texts in the code are American, such as "Color".
void TestOvTranslationCatalogue::translatedInto_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("expected");

    QTest::newRow("German") << "de" << true;
    QTest::newRow("Polish") << "pl" << true;
    QTest::newRow("regional code needs its own catalogue") << "de_DE" << false;
    QTest::newRow("language without catalogue") << "fr" << false;
    QTest::newRow("American English needs none") << "en_US" << true;
    QTest::newRow("British English with a catalogue of its own") << "en_GB" << true;
    QTest::newRow("other English without one") << "en_AU" << false;
    QTest::newRow("a path is no language code") << "../de" << false;
    QTest::newRow("empty code") << "" << false;
}

void TestOvTranslationCatalogue::translatedInto()
{
    QFETCH(QString, language);
    QFETCH(bool, expected);

    // The user's languages are not set, as the answer depends on the application domain and the
    // code asked for.
    OvLocalizedString::setApplicationDomain(QStringLiteral("tst-i18n"));
    QCOMPARE(OvLocalizedString::isApplicationTranslatedInto(language), expected);
}

// The ampersand is part of the text looked up, and the translation places its own: S&hortcuts
// becomes &Tastenkürzel.
void TestOvTranslationCatalogue::libraryCatalogue_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("menu of the standards file") << QByteArray() << QByteArray("&File") << "&Datei";
    QTest::newRow("standard button") << QByteArray("@action:button") << QByteArray("&Cancel") << "&Abbrechen";
    QTest::newRow("standard action") << QByteArray("@action") << QByteArray("Configure Keyboard S&hortcuts…")
                                     << "&Tastenkürzel festlegen …";
}

void TestOvTranslationCatalogue::libraryCatalogue()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);

    useLanguages("de_DE");
    const OvLocalizedString string = context.isEmpty() ? ovTr("tessel5", text.constData())
                                                       : ovTrc("tessel5", context.constData(), text.constData());
    QCOMPARE(string.toString(), expected);
}

// loaded is what the loader reports as its language, empty when no Qt catalogue is in use. cancel
// and keys show the effect on a Qt button and on key names.
void TestOvTranslationCatalogue::qtCatalogue_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("keys");

    QTest::newRow("German") << QByteArray("de") << true << "de" << "Abbrechen" << "Strg+S";
    // The loader reports the user's code, de_AT, although the file that the test asks for is the
    // one for plain de.
    QTest::newRow("regional German") << QByteArray("de_AT") << true << "de_AT" << "Abbrechen" << "Strg+S";
    // As with the application's own texts, English in first place keeps the German after it from
    // being used.
    QTest::newRow("English first") << QByteArray("en:de") << true << "" << "Cancel" << "Ctrl+S";
    QTest::newRow("switched off by the application") << QByteArray("de") << false << "" << "Cancel" << "Ctrl+S";
}

void TestOvTranslationCatalogue::qtCatalogue()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, enabled);
    QFETCH(QString, loaded);
    QFETCH(QString, cancel);
    QFETCH(QString, keys);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    const QString path = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#else
    const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    // Qt's catalogues come with the Qt installation and not with this test, so without them the
    // German rows could not pass.
    if (!QFile::exists(path + QLatin1String("/qtbase_de.qm")))
        QSKIP("Qt's German catalogue is not installed.");

    useLanguages(language);
    // Drops what an earlier load left behind, so that load() works from the languages just set.
    OrvanPrivate::QtTranslationLoader::unload();
    OrvanPrivate::QtTranslationLoader::load();
    // Set after load(), so the row with false also proves that switching off takes away
    // translations that are already loaded.
    OvLocalizedString::setQtTranslationsEnabled(enabled);
    QCOMPARE(OrvanPrivate::QtTranslationLoader::language(), loaded);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    // Only NativeText translates key names; PortableText would give Ctrl+S in any language.
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText), keys);
}

TESSEL_TEST_MAIN(TestOvTranslationCatalogue)
#include "tst_ovtranslationcatalogue.moc"
