/*
 * Tests the dialog in which a user picks a program's languages, along with the functions that
 * store the list, read it back and put it into LANGUAGE at start-up. Most cases store a list,
 * build the dialog, press its buttons and then look at the file or the grid. The executable has
 * two roles: run plainly it is the test, and run with childArgument it prints the dialog's texts,
 * so that germanAfterRestart can examine a fresh process. The cases share process-wide state (test
 * directories, application domain, default locale, LANGUAGE, translation catalogue), which init
 * and cleanup set up and put back around them.
 */
#include "tesseltest.h"

#include "ovlanguagebutton.h"
#include "ovstandardguiitem.h"
#include "ovswitchlanguagedialog_p.h"
#include "ovtranslationcatalogue_p.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <cstdio>

using OrvanPrivate::OvSwitchLanguageDialog;

namespace {

// Ties main to germanAfterRestart, which passes this argument when it starts the same executable
// again. main compares it with argv[1] and returns before QTest sees the command line.
const char childArgument[] = "--show-language-dialog";

// Worked out on each call, not kept in a constant, because the location depends on the test mode
// of QStandardPaths, which main switches on only at run time.
QString overrideFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/ovlanguageoverridesrc");
}

// What the override file holds for this program, read without the library's help.
QVariant storedValue()
{
    QSettings settings(overrideFile(), QSettings::IniFormat);
    // The slash makes this the key named after the application in the file's [Language] section.
    // An absent key gives an invalid QVariant, and the tests use that to tell a removed entry from
    // an empty one.
    return settings.value(QLatin1String("Language/") + QCoreApplication::applicationName());
}

// The codes of the dialog's rows, in row order, and whether each row has a "Remove" button.
struct Rows {
    // The three lists run in parallel: the same index in each describes the same row.
    QStringList codes;
    QList<bool> removable;
    QStringList labels;
};

// Reads the rows from the grid's cells: column 1 holds the label, 2 the language button, 3 the
// remove button. Only a row with an OvLanguageButton in column 2 counts, so rows that a removal
// has emptied are passed over. QGridLayout does not lower its row count when widgets go, hence an
// index in the result need not equal the grid row.
Rows rowsOf(OvSwitchLanguageDialog &dialog)
{
    Rows rows;
    auto *grid = dialog.findChild<QGridLayout *>();
    if (!grid)
        return rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // itemAtPosition returns null for an empty cell, so the item is tested before its widget
        // is asked for. The same holds for columns 1 and 3 below.
        QLayoutItem *buttonItem = grid->itemAtPosition(row, 2);
        auto *button = buttonItem ? qobject_cast<OvLanguageButton *>(buttonItem->widget()) : nullptr;
        if (!button)
            continue;
        rows.codes.append(button->current());
        QLayoutItem *removeItem = grid->itemAtPosition(row, 3);
        rows.removable.append(removeItem && qobject_cast<QPushButton *>(removeItem->widget()));
        QLayoutItem *labelItem = grid->itemAtPosition(row, 1);
        auto *label = labelItem ? qobject_cast<QLabel *>(labelItem->widget()) : nullptr;
        // A row without a label still adds an entry, an empty text, which keeps the lists the same
        // length.
        rows.labels.append(label ? label->text() : QString());
    }
    return rows;
}

// Finds the button by its standard role and not by its text, so it works whatever language the
// dialog is shown in.
QPushButton *okButton(OvSwitchLanguageDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// The child program: started with the stored choice, it makes the language dialog and prints
// what a user would read, one text a line.
int showLanguageDialog(int argc, char **argv)
{
    // Set before the application object exists, so that code running during its construction
    // already uses the test directories. That is where the parent process has stored the choice.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    OvSwitchLanguageDialog dialog;
    // The order is a contract with germanAfterRestart, which reads these texts by index: 0 is
    // LANGUAGE, 2 the window title, 6 the shortcut. A new text belongs at the end, or the indexes
    // there must change too.
    const QStringList lines{
        QString::fromLocal8Bit(qgetenv("LANGUAGE")),
        QLocale().uiLanguages().value(0),
        dialog.windowTitle(),
        dialog.findChild<QPushButton *>(QStringLiteral("addFallbackLanguageButton"))->text(),
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(),
        // Qt's own texts, from the catalogue the library loads at start-up.
        QDialogButtonBox(QDialogButtonBox::Close).button(QDialogButtonBox::Close)->text(),
        QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText),
    };
    // UTF-8 whatever the locale, because the parent decodes the output with fromUtf8 and expects
    // an umlaut in it.
    std::fputs(lines.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}

} // namespace

// QTest runs the private slots in the order of their declaration and takes the rows of a test from
// the slot of the same name ending in _data. init and cleanup run around each row, not just around
// each function.
class TestOvSwitchLanguageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void overrideFileRoundTrip();
    void overrideFileKeepsOtherApplications();
    void startupRoutine_data();
    void startupRoutine();
    void damagedOverrideFile_data();
    void damagedOverrideFile();
    void codesBeingStored_data();
    void codesBeingStored();
    void failedSaveKeepsTheDialogOpen_data();
    void failedSaveKeepsTheDialogOpen();

    void rows_data();
    void rows();
    void rowsFollowTheLocaleWithoutStoredValue();
    void acceptWithoutChangesWritesNothing();
    void addFallbackLanguage();
    void removeFallbackLanguage();
    void addedRowsKeepTheTabOrder();
    void restoreDefaults_data();
    void restoreDefaults();
    void removeFromUnexpectedSender_data();
    void removeFromUnexpectedSender();
    void buttonListsTranslatedLanguages();
    void oneEnglishAndNoCLocale();

    void germanAfterRestart();

private:
    // The value of LANGUAGE before any test changed it. Empty stands for both unset and set to
    // nothing; cleanup then unsets the variable.
    QByteArray m_savedLanguage;
};

void TestOvSwitchLanguageDialog::initTestCase()
{
    m_savedLanguage = qgetenv("LANGUAGE");
}

// Leaves an application that has translations for "de" and "pt" besides the "en_US" of its source
// texts, with no override file. The codes expected throughout the tests follow from this: "pt_BR"
// shows as "pt", for example, and "fr" is not offered.
void TestOvSwitchLanguageDialog::init()
{
    TesselTest::cleanTestLocations();
    // The application is "translated" into German by the library's real catalogue, and into
    // Portuguese by a copy of it installed in the data directory.
    OvLocalizedString::setApplicationDomain(QStringLiteral("tessel5"));
    const QString portuguese = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/locale/pt/LC_MESSAGES/tessel5.qm");
    QDir().mkpath(QFileInfo(portuguese).absolutePath());
    // QFile::copy neither creates directories nor overwrites a file. It therefore needs the mkpath
    // before it, and the cleaning at the top of this method to have removed the copy of the
    // previous case.
    QVERIFY(QFile::copy(QStringLiteral(":/locale/de/LC_MESSAGES/tessel5.qm"), portuguese));
    // Pins the locale, so that cases without a stored list do not depend on the language of the
    // machine they run on.
    QLocale::setDefault(QLocale::c());
}

// Also runs after a failed case, so a test may return early without undoing its changes to
// LANGUAGE or the locale.
void TestOvSwitchLanguageDialog::cleanup()
{
    OvLocalizedString::setApplicationDomain(QString());
    QLocale::setDefault(QLocale::c());
    if (m_savedLanguage.isEmpty())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", m_savedLanguage);
    // Comes after the locale and LANGUAGE are back, so that what the catalogue works out next
    // rests on the restored values.
    OrvanPrivate::OvTranslationCatalogue::reset();
    TesselTest::cleanTestLocations();
}

// Follows one entry through its life: absent, stored, removed. The argument of
// applicationSpecificLanguage is what comes back while no entry exists.
void TestOvSwitchLanguageDialog::overrideFileRoundTrip()
{
    // The configuration directory does not exist yet; storing creates it.
    QVERIFY(!QFileInfo::exists(QFileInfo(overrideFile()).absolutePath()));
    QCOMPARE(applicationSpecificLanguage("fallback"), QByteArray("fallback"));

    OrvanPrivate::setApplicationSpecificLanguage("de:fr");
    QVERIFY(QFileInfo::exists(overrideFile()));
    QCOMPARE(storedValue().toByteArray(), QByteArray("de:fr"));
    QCOMPARE(applicationSpecificLanguage(), QByteArray("de:fr"));
    QCOMPARE(applicationSpecificLanguage("fallback"), QByteArray("de:fr"));

    // An empty list means "no choice": the key itself goes, instead of staying with an empty
    // value, and the caller's fallback counts again.
    OrvanPrivate::setApplicationSpecificLanguage(QByteArray());
    QVERIFY(!storedValue().isValid());
    QCOMPARE(applicationSpecificLanguage("fallback"), QByteArray("fallback"));
    QCOMPARE(applicationSpecificLanguage(), QByteArray());
}

// Storing and removing this program's entry both rewrite a file shared with other programs, whose
// entries must come through unchanged.
void TestOvSwitchLanguageDialog::overrideFileKeepsOtherApplications()
{
    {
        QDir().mkpath(QFileInfo(overrideFile()).absolutePath());
        // The enclosing scope ends this object's life, which writes the entry to disk before the
        // library opens the same file.
        QSettings settings(overrideFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Language/otherapp"), QByteArray("fr"));
    }
    OrvanPrivate::setApplicationSpecificLanguage("de");
    OrvanPrivate::setApplicationSpecificLanguage(QByteArray());
    QSettings settings(overrideFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Language/otherapp")).toByteArray(), QByteArray("fr"));
}

// The stored list goes in front of LANGUAGE, joined by a colon: "de:fr" and "es" give "de:fr:es".
// If one of the two is empty no stray colon appears, as "pt_BR" alone shows. An empty language
// column means that the variable is unset.
void TestOvSwitchLanguageDialog::startupRoutine_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("firstUserLanguage");

    QTest::newRow("nothing stored leaves LANGUAGE alone") << QByteArray() << QByteArray("es") << QByteArray("es")
                                                          << "es";
    // With neither a stored list nor LANGUAGE the default locale decides, and init has set that to
    // C.
    QTest::newRow("nothing stored, no LANGUAGE") << QByteArray() << QByteArray() << QByteArray() << "C";
    QTest::newRow("stored list goes in front") << QByteArray("de:fr") << QByteArray("es") << QByteArray("de:fr:es")
                                               << "de";
    QTest::newRow("stored list without LANGUAGE") << QByteArray("pt_BR") << QByteArray() << QByteArray("pt_BR")
                                                  << "pt_BR";
}

void TestOvSwitchLanguageDialog::startupRoutine()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, expected);
    QFETCH(QString, firstUserLanguage);

    OrvanPrivate::setApplicationSpecificLanguage(stored);
    if (language.isEmpty())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language);
    // The environment has just changed, so the catalogue is reset before the start-up routine runs
    // and keeps nothing from the case's earlier surroundings.
    OrvanPrivate::OvTranslationCatalogue::reset();

    OrvanPrivate::initializeLanguages();
    QCOMPARE(qgetenv("LANGUAGE"), expected);
    // The translations follow the new list at once.
    QCOMPARE(OrvanPrivate::OvTranslationCatalogue::userLanguages().value(0), firstUserLanguage);
}

// entry is the raw text after the equals sign in the file, stored what reading must make of it,
// and language the value of LANGUAGE after start-up. The list is judged code by code: a bad code
// is dropped with a warning while its neighbours stay.
void TestOvSwitchLanguageDialog::damagedOverrideFile_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("warned");

    // What the start-up routine of every program linking the library meets, with LANGUAGE=es.
    QTest::newRow("string list with a huge count")
        << QByteArray("@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)") << QByteArray() << QByteArray("es") << true;
    // The explicit length of 18 keeps the raw NUL byte in the value; without it the array would
    // end after "de". The code holding the NUL is dropped whole, not cut down to "de".
    QTest::newRow("NUL byte between the codes")
        << QByteArray("@ByteArray(de\0:fr)", 18) << QByteArray("fr") << QByteArray("fr:es") << true;
    QTest::newRow("NUL byte as QSettings escapes it")
        << QByteArray("@ByteArray(de\\0:fr)") << QByteArray("fr") << QByteArray("fr:es") << true;
    // Split at the colons this gives "de;rm -rf", "../x" and "fr". Only the last consists of
    // characters a language code may have.
    QTest::newRow("shell and path characters") << QByteArray("de;rm -rf:../x:fr") << QByteArray("fr")
                                               << QByteArray("fr:es") << true;
    // Five parts, three of them empty. Empty parts vanish without a warning, because they do no
    // harm to the codes beside them.
    QTest::newRow("empty codes between colons") << QByteArray("@ByteArray(:de::pt_BR:)") << QByteArray("de:pt_BR")
                                                << QByteArray("de:pt_BR:es") << false;
    // The at sign and the underscore belong to valid codes, and a value without the @ByteArray
    // wrapper is read as well.
    QTest::newRow("plain value as written by hand") << QByteArray("sr@latin:zh_Hans_CN")
                                                    << QByteArray("sr@latin:zh_Hans_CN")
                                                    << QByteArray("sr@latin:zh_Hans_CN:es") << false;
    QTest::newRow("quoted value") << QByteArray("\"de:fr\"") << QByteArray("de:fr") << QByteArray("de:fr:es") << false;
}

void TestOvSwitchLanguageDialog::damagedOverrideFile()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, language);
    QFETCH(bool, warned);

    // Another program's damaged entry comes first; it is never looked at.
    const QByteArray text = "[Language]\nother=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"
        + QCoreApplication::applicationName().toLatin1() + '=' + entry + '\n';
    // Written as raw bytes, since QSettings would escape the damage that the case needs in the
    // file.
    QVERIFY(TesselTest::writeFile(overrideFile(), text));
    // An announced message that does not arrive fails the case, so this checks for the warning as
    // well as keeping it out of the log.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Language override file .*ignored$")));
    QCOMPARE(applicationSpecificLanguage(), stored);

    qputenv("LANGUAGE", "es");
    // Announced a second time because one call covers one message, and the start-up routine reads
    // the file anew.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Language override file .*ignored$")));
    OrvanPrivate::initializeLanguages();
    QCOMPARE(qgetenv("LANGUAGE"), language);
}

// The filter that reading applies also holds for writing. In "de\0x:fr", 7 bytes long, the first
// code contains a NUL and only "fr" is stored. "de\nother=fr" has no colon, so it is a single bad
// code and nothing remains to be stored.
void TestOvSwitchLanguageDialog::codesBeingStored_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("plain codes") << QByteArray("de:pt_BR") << QByteArray("de:pt_BR");
    QTest::newRow("NUL byte dropped") << QByteArray("de\0x:fr", 7) << QByteArray("fr");
    QTest::newRow("line break cannot add a line") << QByteArray("de\nother=fr") << QByteArray();
}

void TestOvSwitchLanguageDialog::codesBeingStored()
{
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, stored);

    QVERIFY(TesselTest::writeFile(overrideFile(), "[Language]\nother=@ByteArray(nl)\n"));
    OrvanPrivate::setApplicationSpecificLanguage(codes);
    QCOMPARE(applicationSpecificLanguage(), stored);
    QSettings settings(overrideFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Language/other")).toByteArray(), QByteArray("nl"));
    // Counted at the top level of the file, where the only thing allowed is the [Language]
    // section: no keys and one group make 1. A further section or a key outside it would raise the
    // sum.
    QCOMPARE(settings.childKeys().size() + settings.childGroups().size(), 1);
}

// The two ways in which the dialog writes: false presses OK after choosing another language, true
// presses Restore Defaults.
void TestOvSwitchLanguageDialog::failedSaveKeepsTheDialogOpen_data()
{
    QTest::addColumn<bool>("restoreDefaults");
    QTest::newRow("OK with another language") << false;
    QTest::newRow("Restore Defaults") << true;
}

// A failed save must cost the user nothing: one error message that names the file, a dialog still
// open, and the choice still in its row.
void TestOvSwitchLanguageDialog::failedSaveKeepsTheDialogOpen()
{
    QFETCH(bool, restoreDefaults);

    // Storing once creates the configuration directory and the file, which the next steps replace
    // by a folder.
    OrvanPrivate::setApplicationSpecificLanguage("pt");
    // A folder in the file's place: the file can be neither read nor replaced.
    QVERIFY(QFile::remove(overrideFile()));
    QVERIFY(QDir().mkpath(overrideFile()));

    // Records the message boxes the dialog asks for, so that the test can count them and read
    // their texts. It has to exist before the click that brings one up.
    TesselTest::MessageBoxAnswerer answerer;
    OvSwitchLanguageDialog dialog;
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Makes OK a real change. Without a different choice the dialog would accept without writing,
    // as acceptWithoutChangesWritesNothing shows, and no error could arise.
    dialog.findChild<OvLanguageButton *>(QStringLiteral("primaryLanguageButton"))->setCurrentItem(QStringLiteral("de"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot store the language choice in ")));
    if (restoreDefaults)
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::RestoreDefaults)->click();
    else
        okButton(dialog)->click();

    QCOMPARE(answerer.requests.size(), 1);
    QCOMPARE(answerer.requests.first().type, OvMessageBox::Error);
    QVERIFY2(answerer.requests.first().text.contains(overrideFile()), qPrintable(answerer.requests.first().text));
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(rowsOf(dialog).codes, QStringList{"de"});
    QDir(overrideFile()).removeRecursively();
}

// A stored code is shown as the translated language that serves it. "pt:de_AT:en_US" becomes "pt",
// "de", "en_US"; "fr" has no translation and drops out; "de_DE:de" maps twice to "de" and keeps
// one row.
void TestOvSwitchLanguageDialog::rows_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("one language") << QByteArray("de") << QStringList{"de"};
    QTest::newRow("regional code of a translated language") << QByteArray("pt_BR") << QStringList{"pt"};
    QTest::newRow("untranslated language dropped") << QByteArray("fr:de") << QStringList{"de"};
    QTest::newRow("primary and fallbacks") << QByteArray("pt:de_AT:en_US") << QStringList{"pt", "de", "en_US"};
    QTest::newRow("same language twice shows once") << QByteArray("de_DE:de") << QStringList{"de"};
}

void TestOvSwitchLanguageDialog::rows()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, codes);

    OrvanPrivate::setApplicationSpecificLanguage(stored);
    OvSwitchLanguageDialog dialog;
    const Rows rows = rowsOf(dialog);
    QCOMPARE(rows.codes, codes);
    QCOMPARE(rows.labels.value(0), QStringLiteral("Primary language:"));
    // The first row has no remove button, so the user cannot empty the list.
    QCOMPARE(rows.removable.value(0), false);
    for (int i = 1; i < rows.codes.size(); ++i) {
        QCOMPARE(rows.labels.at(i), QStringLiteral("Fallback language:"));
        QCOMPARE(rows.removable.at(i), true);
    }
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Language"));
}

// With no stored list the rows come from the default locale, passed through the same mapping:
// "pt_BR" is shown as "pt".
void TestOvSwitchLanguageDialog::rowsFollowTheLocaleWithoutStoredValue()
{
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    OvSwitchLanguageDialog dialog;
    QCOMPARE(rowsOf(dialog).codes, QStringList{"pt"});
}

// Covers a stored list and none at all. In the second case the dialog still shows a language, and
// OK must not turn that display into a stored choice.
void TestOvSwitchLanguageDialog::acceptWithoutChangesWritesNothing()
{
    const QByteArray cases[] = {QByteArray("pt:de"), QByteArray()};
    for (const QByteArray &stored : cases) {
        OrvanPrivate::setApplicationSpecificLanguage(stored);
        TesselTest::MessageBoxAnswerer answerer;
        OvSwitchLanguageDialog dialog;
        okButton(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(applicationSpecificLanguage(), stored);
        QCOMPARE(answerer.requests.size(), 0);
    }
}

void TestOvSwitchLanguageDialog::addFallbackLanguage()
{
    OrvanPrivate::setApplicationSpecificLanguage("de");
    TesselTest::MessageBoxAnswerer answerer;
    OvSwitchLanguageDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QPushButton *>(QStringLiteral("addFallbackLanguageButton"))->click();
    const Rows rows = rowsOf(dialog);
    // The new row comes up with a language not yet in the list instead of a second "de".
    QCOMPARE(rows.codes, (QStringList{"de", "en_US"}));
    QCOMPARE(rows.removable, (QList<bool>{false, true}));

    okButton(dialog)->click();
    // The row order is the list order: the primary language first, then the fallbacks, joined by
    // colons.
    QCOMPARE(applicationSpecificLanguage(), QByteArray("de:en_US"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(answerer.requests.size(), 1);
    const OvMessageBox::Request request = answerer.requests.first();
    QCOMPARE(request.type, OvMessageBox::Information);
    QCOMPARE(request.title, QStringLiteral("Application Language Changed"));
    QCOMPARE(request.text, QStringLiteral("The language for this application has been changed. The change will take "
                                          "effect the next time the application is started."));
    QCOMPARE(request.dontShowAgainName, QStringLiteral("ApplicationLanguageChangedWarning"));
}

void TestOvSwitchLanguageDialog::removeFallbackLanguage()
{
    OrvanPrivate::setApplicationSpecificLanguage("pt:de:en_US");
    TesselTest::MessageBoxAnswerer answerer;
    OvSwitchLanguageDialog dialog;
    const QList<QPushButton *> removeButtons =
        dialog.findChildren<QPushButton *>(QStringLiteral("removeLanguageButton"));
    QCOMPARE(removeButtons.size(), 2);
    // The first fallback row ("de") goes.
    auto *grid = dialog.findChild<QGridLayout *>();
    QPushButton *germanRemove = nullptr;
    for (QPushButton *button : removeButtons) {
        // The button's grid row leads to the language button beside it, which tells what this
        // button would remove. The test thus does not rely on the order in which findChildren
        // returns the buttons.
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        if (qobject_cast<OvLanguageButton *>(grid->itemAtPosition(row, 2)->widget())->current() == QLatin1String("de"))
            germanRemove = button;
    }
    QVERIFY(germanRemove);
    // Turns null when the button is destroyed. QTRY_VERIFY runs the event loop meanwhile, so the
    // check holds for a deletion deferred past the click too.
    QPointer<QPushButton> removed(germanRemove);
    germanRemove->click();
    QTRY_VERIFY(removed.isNull());
    QCOMPARE(rowsOf(dialog).codes, (QStringList{"pt", "en_US"}));

    okButton(dialog)->click();
    QCOMPARE(applicationSpecificLanguage(), QByteArray("pt:en_US"));
    QCOMPARE(answerer.requests.size(), 1);
}

void TestOvSwitchLanguageDialog::addedRowsKeepTheTabOrder()
{
    OrvanPrivate::setApplicationSpecificLanguage("de");
    OvSwitchLanguageDialog dialog;
    auto *addButton = dialog.findChild<QPushButton *>(QStringLiteral("addFallbackLanguageButton"));
    addButton->click();
    addButton->click();
    // Tab walks the rows in order, then reaches the add button and the dialog's buttons.
    QStringList order;
    // A language button passes the focus on to its proxy, so the walk along the focus chain has to
    // begin there.
    QWidget *widget = dialog.findChild<OvLanguageButton *>(QStringLiteral("primaryLanguageButton"))->focusProxy();
    QVERIFY(widget);
    // Six stops: the primary button, two fallback rows with a language and a remove button each,
    // and the add button. The bound matters because the focus chain is a ring without an end.
    for (int i = 0; i < 6 && widget; ++i) {
        // For the proxy inside a language button the parent is noted, as that is the widget with
        // the known object name.
        QWidget *owner = qobject_cast<OvLanguageButton *>(widget->parentWidget()) ? widget->parentWidget() : widget;
        order.append(owner->objectName());
        // The chain also links widgets that Tab passes over; these are skipped to get what a user
        // meets.
        do
            widget = widget->nextInFocusChain();
        while (widget && !(widget->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(order, (QStringList{"primaryLanguageButton", "fallbackLanguageButton", "removeLanguageButton",
                                 "fallbackLanguageButton", "removeLanguageButton", "addFallbackLanguageButton"}));
}

// The message depends on whether the languages in effect change, not on the button alone. Without
// a stored list the defaults already hold and the dialog closes silently.
void TestOvSwitchLanguageDialog::restoreDefaults_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("messageShown");

    QTest::newRow("nothing stored, nothing changes") << QByteArray() << false;
    QTest::newRow("stored list differs from the system's") << QByteArray("pt:de") << true;
}

void TestOvSwitchLanguageDialog::restoreDefaults()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, messageShown);

    OrvanPrivate::setApplicationSpecificLanguage(stored);
    TesselTest::MessageBoxAnswerer answerer;
    OvSwitchLanguageDialog dialog;
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The entry is removed rather than filled with the present defaults, so the program goes on
    // following the system's language.
    QVERIFY(!storedValue().isValid());
    QCOMPARE(answerer.requests.size(), messageShown ? 1 : 0);
    if (messageShown) {
        QCOMPARE(answerer.requests.first().title, QStringLiteral("Application Language Changed"));
        QCOMPARE(answerer.requests.first().dontShowAgainName, QStringLiteral("ApplicationLanguageChangedWarning"));
    }
}

// senderKind picks the way into the slot: 0 calls it without a signal, 1 comes from a check box, 2
// from a push button that belongs to no row. Each has its own message, and no row may go.
void TestOvSwitchLanguageDialog::removeFromUnexpectedSender_data()
{
    QTest::addColumn<int>("senderKind");
    QTest::addColumn<QString>("message");
    QTest::newRow("called directly") << 0 << "OvSwitchLanguageDialog::removeButtonClicked() called directly, not using signal";
    QTest::newRow("not a push button")
        << 1 << "OvSwitchLanguageDialog::removeButtonClicked() called from something else than QPushButton";
    QTest::newRow("unknown push button") << 2 << "OvSwitchLanguageDialog::removeButtonClicked called from unknown QPushButton";
}

void TestOvSwitchLanguageDialog::removeFromUnexpectedSender()
{
    QFETCH(int, senderKind);
    QFETCH(QString, message);

    OrvanPrivate::setApplicationSpecificLanguage("pt:de");
    OvSwitchLanguageDialog dialog;
    QCheckBox checkBox;
    QPushButton strayButton;
    // Connected by name, so the text must match the slot's name exactly. A mismatch shows up only
    // at run time, here as a missing message.
    QObject::connect(&checkBox, SIGNAL(clicked()), &dialog, SLOT(removeButtonClicked()));
    QObject::connect(&strayButton, SIGNAL(clicked()), &dialog, SLOT(removeButtonClicked()));

    QTest::ignoreMessage(QtCriticalMsg, message.toUtf8().constData());
    if (senderKind == 0)
        QMetaObject::invokeMethod(&dialog, "removeButtonClicked");
    else if (senderKind == 1)
        checkBox.click();
    else
        strayButton.click();
    // Carries out pending deletions first. A row removed by mistake through deleteLater would
    // otherwise still be found in the grid.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rowsOf(dialog).codes, (QStringList{"pt", "de"}));
}

void TestOvSwitchLanguageDialog::buttonListsTranslatedLanguages()
{
    OrvanPrivate::setApplicationSpecificLanguage("de");
    OvSwitchLanguageDialog dialog;
    auto *button = dialog.findChild<OvLanguageButton *>(QStringLiteral("primaryLanguageButton"));
    QVERIFY(button);
    const QStringList codes = button->languageCodes();
    QVERIFY(codes.contains(QStringLiteral("de")));
    QVERIFY(codes.contains(QStringLiteral("pt")));
    QVERIFY(codes.contains(QStringLiteral("en_US")));
    // Regional codes without a catalogue of their own are offered by their language; nothing twice,
    // and nothing the application has no translation for.
    QVERIFY(!codes.contains(QStringLiteral("de_DE")));
    QVERIFY(!codes.contains(QStringLiteral("pt_BR")));
    QVERIFY(!codes.contains(QStringLiteral("fr")));
    // removeDuplicates returns how many entries it took out, so 0 means that the codes were
    // unique. It works on a copy because it changes the list.
    QCOMPARE(QStringList(codes).removeDuplicates(), 0);
    QCOMPARE(codes.value(0).left(2), QStringLiteral("en"));
}

void TestOvSwitchLanguageDialog::oneEnglishAndNoCLocale()
{
    // In the C locale the rows show American English, the language of the source texts.
    OvSwitchLanguageDialog dialog;
    QCOMPARE(rowsOf(dialog).codes, QStringList{"en_US"});
    const QStringList codes =
        dialog.findChild<OvLanguageButton *>(QStringLiteral("primaryLanguageButton"))->languageCodes();
    QVERIFY(!codes.contains(QStringLiteral("C")));
    // "en" has no catalogue of its own: it would show the same texts as "en_US".
    QVERIFY(codes.contains(QStringLiteral("en_US")));
    QVERIFY(!codes.contains(QStringLiteral("en")));

    // With a catalogue of its own, "en" is a language of its own.
    const QString english = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/locale/en/LC_MESSAGES/tessel5.qm");
    QDir().mkpath(QFileInfo(english).absolutePath());
    // The German texts are good enough here, as the test looks at which languages are offered and
    // not at their texts.
    QVERIFY(QFile::copy(QStringLiteral(":/locale/de/LC_MESSAGES/tessel5.qm"), english));
    // The first dialog has already had the languages looked up, so the catalogue is reset before a
    // second dialog is to find the new file.
    OrvanPrivate::OvTranslationCatalogue::reset();
    OvSwitchLanguageDialog withCatalogue;
    const QStringList both =
        withCatalogue.findChild<OvLanguageButton *>(QStringLiteral("primaryLanguageButton"))->languageCodes();
    QVERIFY(both.contains(QStringLiteral("en_US")));
    QVERIFY(both.contains(QStringLiteral("en")));
}

// Goes the whole way from a click to a translated program: the dialog writes the file, and a new
// process reads it during start-up and prints its texts.
void TestOvSwitchLanguageDialog::germanAfterRestart()
{
    // Choose German in the dialog as a user does, then start the program again.
    OrvanPrivate::setApplicationSpecificLanguage("pt");
    {
        TesselTest::MessageBoxAnswerer answerer;
        OvSwitchLanguageDialog dialog;
        auto *button = dialog.findChild<OvLanguageButton *>(QStringLiteral("primaryLanguageButton"));
        button->setCurrentItem(QStringLiteral("de"));
        okButton(dialog)->click();
        QCOMPARE(answerer.requests.size(), 1);
    }
    QCOMPARE(applicationSpecificLanguage(), QByteArray("de"));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without LANGUAGE in the child's environment, the "de" it prints can only stem from the
    // stored choice.
    environment.remove(QStringLiteral("LANGUAGE"));
    // A locale that names no language but uses UTF-8, so neither the machine's language nor its
    // encoding affects the output.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // Starting the same executable gives the child the same application name, and with it the same
    // key in the override file.
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(childArgument)});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("de"));
    // Qt reads the changed environment too.
    QCOMPARE(lines.value(1), QStringLiteral("de"));
    QCOMPARE(lines.value(2), QStringLiteral("Anwendungssprache festlegen"));
    QCOMPARE(lines.value(3), QStringLiteral("Ersatzsprache hinzufügen"));
    QCOMPARE(lines.value(4), QStringLiteral("&Abbrechen"));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#else
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    // The last two texts come from Qt's own German catalogue, which not each installation has.
    // Without it the test ends here, having checked the library's texts.
    if (!QFile::exists(qtTranslations + QLatin1String("/qtbase_de.qm")))
        return;
    QCOMPARE(lines.value(5), QStringLiteral("Schlie\u00dfen"));
    QCOMPARE(lines.value(6), QStringLiteral("Strg+S"));
}

// The child role is decided before anything else. It must not reach the cleaning below, which
// would delete the choice that the parent process has stored for it.
int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], childArgument) == 0)
        return showLanguageDialog(argc, argv);
    // Keeps a platform chosen by the caller and otherwise needs no display. Qt reads the variable
    // while QApplication is constructed, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Removes what an aborted earlier run may have left; the second call, after the tests, leaves
    // nothing behind.
    TesselTest::cleanTestLocations();
    TestOvSwitchLanguageDialog tc;
    QTEST_SET_MAIN_SOURCE_PATH
    const int rc = QTest::qExec(&tc, argc, argv);
    TesselTest::cleanTestLocations();
    return rc;
}

#include "tst_ovswitchlanguagedialog.moc"
