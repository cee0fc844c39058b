/*
 * Checks localized strings from the filling of placeholders through plural choice and markup to
 * catalogue lookup. Most tests are table driven: a data function supplies rows, and its partner
 * builds a string, fills in the values with subs() and compares the result of toString(). Lambdas
 * stand in for the catalogue, returning fixed translations and in several tests recording what
 * they were asked. The lookup and the application domain are static state shared by all strings,
 * so both are reset after each test.
 */
#include "tesseltest.h"

#include "ovlocalizedstring.h"

#include <QVariantList>

namespace {

// Applies subs() for each value in turn: texts as texts, integers as integers.
OvLocalizedString substitute(OvLocalizedString string, const QVariantList &values)
{
    // The order of the list matters: the first value fills %1, the second %2, wherever these stand
    // in the text.
    for (const QVariant &value : values) {
        // The type selects the overload, and with it the plural behaviour: an int may become the
        // count that picks the plural form, while a value passed as text is never taken for one.
        if (value.userType() == QMetaType::Int)
            string = string.subs(value.toInt());
        else
            string = string.subs(value.toString());
    }
    return string;
}

// One catalogue lookup as the seam hands it over.
struct Lookup {
    QString domain;
    QString context;
    QString singular;
    QString plural;
    // The first integer filled in, for example 4 after subs(4).subs("Docs"), or -1 for a text
    // without a plural form.
    qlonglong count;
};

} // namespace

// Qt Test pairs the slots by name: it calls the slot ending in _data first and then runs its
// partner once for each row. A new table needs both slots declared here under matching names.
class TestOvLocalizedString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void substitution_data();
    void substitution();
    void fieldWidthAndBase_data();
    void fieldWidthAndBase();
    void substitutionLeavesOriginalAlone();
    void plural_data();
    void plural();
    void removeAcceleratorMarker_data();
    void removeAcceleratorMarker();
    void markup_data();
    void markup();
    void emptyString();

    void catalogueLookup_data();
    void catalogueLookup();
    void cataloguePluralGetsCount();
    void nullDomainIsApplicationDomain();
    void translatedInto_data();
    void translatedInto();
};

void TestOvLocalizedString::cleanup()
{
    // Lambdas installed by the tests capture local lists by reference. Those lists are gone once
    // the test function has returned, so the lookup must not stay in place for the next test.
    OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup());
    // translatedInto() leaves "myapp" set, while nullDomainIsApplicationDomain() begins by
    // expecting no domain.
    OvLocalizedString::setApplicationDomain(QString());
}

void TestOvLocalizedString::substitution_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no placeholder") << QByteArray("Plain text") << QVariantList() << "Plain text";
    QTest::newRow("one text") << QByteArray("Open %1") << QVariantList{"file.txt"} << "Open file.txt";
    QTest::newRow("calls fill placeholders by number, not by position")
        << QByteArray("%2 before %1") << QVariantList{"first", "second"} << "second before first";
    QTest::newRow("placeholder used twice") << QByteArray("%1 and %1") << QVariantList{"x"} << "x and x";
    // Inserted values must not be scanned again. "50%2" goes in for %1 and keeps its own %2, while
    // "y" fills only the %2 of the pattern. Chained QString::arg() calls would give "50y and y"
    // instead.
    QTest::newRow("value containing a later placeholder")
        << QByteArray("%1 and %2") << QVariantList{"50%2", "y"} << "50%2 and y";
    QTest::newRow("value containing its own placeholder") << QByteArray("[%1]") << QVariantList{"%1"} << "[%1]";
    QTest::newRow("texts and integers mixed")
        << QByteArray("%1 has %2 items") << QVariantList{"Box", 3} << "Box has 3 items";
    QTest::newRow("negative integer") << QByteArray("%1 degrees") << QVariantList{-4} << "-4 degrees";
    QTest::newRow("placeholder without a value stays")
        << QByteArray("%1 of %2") << QVariantList{"one"} << "one of %2";
    // All digits after the sign belong to the number, so %10 takes the tenth value, "j". Reading
    // it as %1 followed by a zero would give "a0-a".
    QTest::newRow("two-digit placeholder")
        << QByteArray("%10-%1") << QVariantList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"} << "j-a";
    // The first sign is followed by a blank and not a digit, so it is plain text and uses up no
    // value.
    QTest::newRow("per cent sign without a number") << QByteArray("100% of %1") << QVariantList{"it"} << "100% of it";
    // The escaped bytes after the first sign are a digit outside ASCII. That part must come
    // through unchanged, and only the plain %1 is filled.
    QTest::newRow("only ASCII digits number a placeholder")
        << QByteArray("%\xd9\xa1 %1") << QVariantList{"x"} << QString::fromUtf8("%\xd9\xa1 x");
    QTest::newRow("non-ASCII value") << QByteArray("%1") << QVariantList{QString::fromUtf8("\xc3\xbc\xe6\x97\xa5")}
                                     << QString::fromUtf8("\xc3\xbc\xe6\x97\xa5");
}

void TestOvLocalizedString::substitution()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantList, values);
    QFETCH(QString, expected);
    // No lookup is installed here, so the source text itself is filled. The forms with and without
    // a context must give the same result.
    QCOMPARE(substitute(ovTr("tessel5", text.constData()), values).toString(), expected);
    QCOMPARE(substitute(ovTrc("tessel5", "@info", text.constData()), values).toString(), expected);
}

void TestOvLocalizedString::fieldWidthAndBase_data()
{
    // A QVariant keeps the type of the value, which lets the test choose between the text and the
    // integer overload of subs().
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<int>("base");
    QTest::addColumn<QChar>("fill");
    QTest::addColumn<QString>("expected");

    const QChar blank(QLatin1Char(' '));
    QTest::newRow("text, width 0") << QVariant("ab") << 0 << 10 << blank << "<ab>";
    // As with QString::arg(), a positive width pads on the left and a negative one on the right:
    // "ab" in a field of 5 gets three blanks.
    QTest::newRow("text padded on the left") << QVariant("ab") << 5 << 10 << blank << "<   ab>";
    QTest::newRow("text padded on the right") << QVariant("ab") << -5 << 10 << blank << "<ab   >";
    // The width is a minimum, so six characters in a field of 3 are not cut.
    QTest::newRow("text wider than the field") << QVariant("abcdef") << 3 << 10 << blank << "<abcdef>";
    QTest::newRow("text with fill character") << QVariant("ab") << 4 << 10 << QChar('.') << "<..ab>";
    QTest::newRow("integer, width 0, base 10") << QVariant(42) << 0 << 10 << blank << "<42>";
    QTest::newRow("integer zero-filled") << QVariant(42) << 6 << 10 << QChar('0') << "<000042>";
    QTest::newRow("integer in base 16") << QVariant(255) << 0 << 16 << blank << "<ff>";
    // 5 is 101 in base 2; two blanks bring the three digits up to the width of 5.
    QTest::newRow("integer in base 2, padded") << QVariant(5) << 5 << 2 << blank << "<  101>";
}

void TestOvLocalizedString::fieldWidthAndBase()
{
    QFETCH(QVariant, value);
    QFETCH(int, fieldWidth);
    QFETCH(int, base);
    QFETCH(QChar, fill);
    QFETCH(QString, expected);
    // The angle brackets make the padding visible in the result. They also show that something
    // merely shaped like a tag survives the markup step.
    const OvLocalizedString pattern = ovTr("tessel5", "<%1>");
    // Only the integer overload takes a base, so the 10 in the text rows has no effect.
    const OvLocalizedString filled = value.userType() == QMetaType::Int
        ? pattern.subs(value.toInt(), fieldWidth, base, fill)
        : pattern.subs(value.toString(), fieldWidth, fill);
    QCOMPARE(filled.toString(), expected);
}

void TestOvLocalizedString::substitutionLeavesOriginalAlone()
{
    const OvLocalizedString pattern = ovTr("tessel5", "%1-%2");
    const OvLocalizedString first = pattern.subs(QStringLiteral("a"));
    // subs() returns a new string and leaves the one it was called on unchanged. Two results
    // branch off from first here; if they shared one list of values, "b" would show up in other or
    // in first.
    const OvLocalizedString both = first.subs(QStringLiteral("b"));
    const OvLocalizedString other = first.subs(QStringLiteral("c"));
    QCOMPARE(pattern.toString(), QStringLiteral("%1-%2"));
    QCOMPARE(first.toString(), QStringLiteral("a-%2"));
    QCOMPARE(both.toString(), QStringLiteral("a-b"));
    QCOMPARE(other.toString(), QStringLiteral("a-c"));
}

void TestOvLocalizedString::plural_data()
{
    QTest::addColumn<QByteArray>("singular");
    QTest::addColumn<QByteArray>("plural");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("expected");

    const QByteArray one("One file"), many("%1 files");
    // Without a catalogue the English rule applies: exactly 1 takes the singular, while 0, 2 and
    // -1 take the plural. The singular here has no %1, so the value 1 selects the form without
    // being shown.
    QTest::newRow("count 1") << one << many << QVariantList{1} << "One file";
    QTest::newRow("count 0") << one << many << QVariantList{0} << "0 files";
    QTest::newRow("count 2") << one << many << QVariantList{2} << "2 files";
    QTest::newRow("count -1") << one << many << QVariantList{-1} << "-1 files";
    // The count need not be the first value. "Docs" is text and is passed over, so the 1 in second
    // place decides.
    QTest::newRow("text before the count")
        << QByteArray("%1: %2 file") << QByteArray("%1: %2 files") << QVariantList{"Docs", 1} << "Docs: 1 file";
    QTest::newRow("text before a count of several")
        << QByteArray("%1: %2 file") << QByteArray("%1: %2 files") << QVariantList{"Docs", 7} << "Docs: 7 files";
    QTest::newRow("only the first integer counts")
        << QByteArray("%1 file in %2 folders") << QByteArray("%1 files in %2 folders") << QVariantList{1, 5}
        << "1 file in 5 folders";
    // Here 3 decides. If the last integer counted instead, the result would be "3 file in 1
    // folder".
    QTest::newRow("a later integer of 1 does not make it singular")
        << QByteArray("%1 file in %2 folder") << QByteArray("%1 files in %2 folder") << QVariantList{3, 1}
        << "3 files in 1 folder";
}

void TestOvLocalizedString::plural()
{
    QFETCH(QByteArray, singular);
    QFETCH(QByteArray, plural);
    QFETCH(QVariantList, values);
    QFETCH(QString, expected);
    const OvLocalizedString string = ovTrcp("tessel5", "@info", singular.constData(), plural.constData());
    QCOMPARE(substitute(string, values).toString(), expected);
}

void TestOvLocalizedString::removeAcceleratorMarker_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("marker first") << "&File" << "File";
    QTest::newRow("marker inside") << "Save &As…" << "Save As…";
    QTest::newRow("doubled marker only") << "&&" << "&";
    // A doubled marker stands for one literal character, so pairs have to be taken from left to
    // right: "&&" becomes "&", and then the single marker before "c" is dropped.
    QTest::newRow("doubled and single") << "a&&b&c" << "a&bc";
    QTest::newRow("doubled before a letter") << "&&Tom" << "&Tom";
    QTest::newRow("trailing marker marks nothing") << "Save&" << "Save";
    QTest::newRow("lone marker") << "&" << "";
    // Only the marker is removed. The blanks on both sides of it stay, hence the two blanks in the
    // result.
    QTest::newRow("marker before a blank") << "Tom & Jerry" << "Tom  Jerry";
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the \x escape before it.
    QTest::newRow("marker before non-ASCII") << QString::fromUtf8("&\xc3\x9c" "bersicht") << QString::fromUtf8("\xc3\x9c" "bersicht");
    QTest::newRow("no marker") << "Plain" << "Plain";
    QTest::newRow("empty") << "" << "";
}

void TestOvLocalizedString::removeAcceleratorMarker()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(OvLocalizedString::removeAcceleratorMarker(text), expected);
}

void TestOvLocalizedString::markup_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("application tag around a placeholder")
        << QByteArray("Start <application>%1</application> now") << QVariantList{"Editor"} << "Start Editor now";
    QTest::newRow("tag with attributes")
        << QByteArray("<shortcut type=\"x\">Ctrl+S</shortcut>") << QVariantList() << "Ctrl+S";
    QTest::newRow("several semantic tags")
        << QByteArray("<filename>%1</filename> by <email>%2</email>") << QVariantList{"a.txt", "me@x"}
        << "a.txt by me@x";
    // Unlike the tags above, this one is replaced by a newline and not just removed.
    QTest::newRow("line break tag") << QByteArray("First<nl/>second") << QVariantList() << "First\nsecond";
    // Tags such as qt, b, br and a have to reach the widget that renders the rich text, so they
    // are kept with their attributes.
    QTest::newRow("ordinary rich text stays")
        << QByteArray("<qt>The <b>%1</b> action.<br>See <a href=\"x\">here</a>.</qt>") << QVariantList{"Open"}
        << "<qt>The <b>Open</b> action.<br>See <a href=\"x\">here</a>.</qt>";
    QTest::newRow("rich and semantic mixed")
        << QByteArray("<b><application>%1</application></b>") << QVariantList{"Ed"} << "<b>Ed</b>";
    // Markup may be resolved only in the text itself, never in the values. Running the step over
    // the filled string would strip the title tags and turn <nl/> into a newline.
    QTest::newRow("a value that looks like markup is not changed")
        << QByteArray("<application>%1</application>") << QVariantList{"<title>x</title> & <nl/>"}
        << "<title>x</title> & <nl/>";
    // A tag name must match as a whole: "applications" starts with "application" but is a
    // different name.
    QTest::newRow("a word that merely starts like a tag stays")
        << QByteArray("<applications> <titles>") << QVariantList() << "<applications> <titles>";
}

void TestOvLocalizedString::markup()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantList, values);
    QFETCH(QString, expected);
    QCOMPARE(substitute(ovTr("tessel5", text.constData()), values).toString(), expected);
}

void TestOvLocalizedString::emptyString()
{
    const OvLocalizedString none;
    QVERIFY(none.isEmpty());
    QCOMPARE(none.toString(), QString());
    // An empty source text counts as empty even when a domain is given, just like the
    // default-constructed string above.
    QVERIFY(ovTr("tessel5", "").isEmpty());
    QVERIFY(!ovTr("tessel5", "x").isEmpty());
}

void TestOvLocalizedString::catalogueLookup_data()
{
    QTest::addColumn<QByteArray>("domain");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("known text, context and domain") << QByteArray("tessel5") << QByteArray("@action") << QByteArray("&Open")
                                                   << QString::fromUtf8("\xc3\x96" "&ffnen");
    // The source text is the same as in the row above. A lookup that ignored the context would
    // fail one of the two rows.
    QTest::newRow("the context selects the translation")
        << QByteArray("tessel5") << QByteArray("@title:window") << QByteArray("&Open") << "Open window";
    // The lambda answers with a null string, which means that no translation is known, and the
    // source text is used.
    QTest::newRow("unknown context gives English")
        << QByteArray("tessel5") << QByteArray("@info") << QByteArray("&Open") << "&Open";
    QTest::newRow("other domain gives English")
        << QByteArray("otherdomain") << QByteArray("@action") << QByteArray("&Open") << "&Open";
    // The translation is "%2 von %1", so the values 1 and 2 end up in reverse order. This proves
    // that they are filled into the translation and not into the source text.
    QTest::newRow("translation with placeholders is filled")
        << QByteArray("tessel5") << QByteArray("@info") << QByteArray("%1 of %2") << "2 von 1";
    QTest::newRow("semantic markup of a translation is stripped")
        << QByteArray("tessel5") << QByteArray("@info") << QByteArray("About %1") << QString::fromUtf8("\xc3\x9c" "ber 1");
}

void TestOvLocalizedString::catalogueLookup()
{
    QFETCH(QByteArray, domain);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);

    QList<Lookup> lookups;
    OvLocalizedString::setCatalogueLookup([&lookups](const QString &domain, const QString &context,
                                                     const QString &singular, const QString &plural,
                                                     qlonglong count) {
        // Recorded before any answer is chosen, so queries that find no translation can be checked
        // too.
        lookups.append({domain, context, singular, plural, count});
        if (domain != QLatin1String("tessel5"))
            return QString();
        if (singular == QLatin1String("&Open") && context == QLatin1String("@action"))
            return QString::fromUtf8("\xc3\x96" "&ffnen");
        if (singular == QLatin1String("&Open") && context == QLatin1String("@title:window"))
            return QStringLiteral("Open window");
        if (singular == QLatin1String("%1 of %2"))
            return QStringLiteral("%2 von %1");
        if (singular == QLatin1String("About %1"))
            return QString::fromUtf8("\xc3\x9c" "ber <application>%1</application>");
        return QString();
    });

    OvLocalizedString string = ovTrc(domain.constData(), context.constData(), text.constData());
    // Both texts with a placeholder get the same two values. "About %1" has no place for the 2,
    // and the surplus value leaves no trace in the result.
    if (text.contains('%'))
        string = string.subs(1).subs(2);
    QCOMPARE(string.toString(), expected);
    // Building the string, filling in two values and converting it may cost one query altogether.
    QCOMPARE(lookups.size(), 1);
    QCOMPARE(lookups.at(0).domain, QString::fromUtf8(domain));
    QCOMPARE(lookups.at(0).context, QString::fromUtf8(context));
    QCOMPARE(lookups.at(0).singular, QString::fromUtf8(text));
    // Texts without a plural form say so.
    QVERIFY(lookups.at(0).plural.isNull());
    // QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(lookups.at(0).count, qlonglong(-1));
}

void TestOvLocalizedString::cataloguePluralGetsCount()
{
    QList<Lookup> lookups;
    OvLocalizedString::setCatalogueLookup([&lookups](const QString &domain, const QString &context,
                                                     const QString &singular, const QString &plural,
                                                     qlonglong count) {
        lookups.append({domain, context, singular, plural, count});
        // Plays the part of a catalogue that picks the plural form itself. Its form for 1 has no
        // %1, yet "Docs" must still land in %2 and not move up to the first free place.
        return count == 1 ? QStringLiteral("Eine Datei in %2") : QStringLiteral("%1 Dateien in %2");
    });
    const OvLocalizedString string = ovTrcp("tessel5", "@info", "One file in %2", "%1 files in %2");
    // The same unfilled string is used for both counts, 4 first and then 1. The checks on the
    // recorded lookups rely on this order.
    QCOMPARE(string.subs(4).subs(QStringLiteral("Docs")).toString(), QStringLiteral("4 Dateien in Docs"));
    QCOMPARE(string.subs(1).subs(QStringLiteral("Docs")).toString(), QStringLiteral("Eine Datei in Docs"));
    QCOMPARE(lookups.size(), 2);
    QCOMPARE(lookups.at(0).plural, QStringLiteral("%1 files in %2"));
    QCOMPARE(lookups.at(0).count, qlonglong(4));
    QCOMPARE(lookups.at(1).count, qlonglong(1));

    // A catalogue that does not know the text leaves the choice of form to the count.
    OvLocalizedString::setCatalogueLookup([](const QString &, const QString &, const QString &, const QString &,
                                             qlonglong) { return QString(); });
    // The null answer sends toString() back to the English pair, where 4 selects the plural.
    QCOMPARE(string.subs(4).subs(QStringLiteral("Docs")).toString(), QStringLiteral("4 files in Docs"));
}

void TestOvLocalizedString::nullDomainIsApplicationDomain()
{
    QCOMPARE(OvLocalizedString::applicationDomain(), QString());
    QStringList domains;
    OvLocalizedString::setCatalogueLookup([&domains](const QString &domain, const QString &, const QString &,
                                                     const QString &, qlonglong) {
        domains.append(domain);
        return domain == QLatin1String("myapp") ? QStringLiteral("Deine Namen") : QString();
    });

    // Made before the application names its domain: translated in the domain it has by then.
    const OvLocalizedString early = ovTrc(nullptr, "NAME OF TRANSLATORS", "Your names");
    OvLocalizedString::setApplicationDomain(QStringLiteral("myapp"));
    QCOMPARE(OvLocalizedString::applicationDomain(), QStringLiteral("myapp"));
    QCOMPARE(early.toString(), QStringLiteral("Deine Namen"));
    QCOMPARE(ovTr(nullptr, "Your names").toString(), QStringLiteral("Deine Namen"));
    // An explicit domain is not the application's.
    QCOMPARE(ovTr("tessel5", "Your names").toString(), QStringLiteral("Your names"));
    // One entry for each toString() call above, in order: early, the newly made text, and the one
    // with its own domain.
    QCOMPARE(domains, (QStringList{"myapp", "myapp", "tessel5"}));

    // Without a domain of its own, the application's texts come back in English.
    OvLocalizedString::setApplicationDomain(QString());
    // The same object gave the translation a moment ago, so neither the domain nor the result may
    // be kept from an earlier call.
    QCOMPARE(early.toString(), QStringLiteral("Your names"));
    // The lookup is still asked, now with an empty domain; otherwise "tessel5" would be the last
    // entry.
    QCOMPARE(domains.last(), QString());
}

void TestOvLocalizedString::translatedInto_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("withCatalogue");
    QTest::addColumn<bool>("expected");
    // The source texts are English, so "en" and "en_US" hold without a catalogue. "en_GB" is
    // treated like any other language and needs one.
    QTest::newRow("English needs no catalogue") << "en" << false << true;
    QTest::newRow("American English") << "en_US" << false << true;
    QTest::newRow("other English needs a catalogue") << "en_GB" << false << false;
    QTest::newRow("German without a catalogue") << "de" << false << false;
    QTest::newRow("German with a catalogue") << "de" << true << true;
    QTest::newRow("language the catalogue lacks") << "fr" << true << false;
}

void TestOvLocalizedString::translatedInto()
{
    QFETCH(QString, language);
    QFETCH(bool, withCatalogue);
    QFETCH(bool, expected);
    // isApplicationTranslatedInto() is given only a language; the domain it asks about is the one
    // set here.
    OvLocalizedString::setApplicationDomain(QStringLiteral("myapp"));
    QStringList asked;
    if (withCatalogue) {
        // The second function tells whether a domain has a catalogue for a language, and here it
        // says yes to "de" alone. The first one knows no translations, so the answer must come
        // from the second.
        OvLocalizedString::setCatalogueLookup(
            [](const QString &, const QString &, const QString &, const QString &, qlonglong) { return QString(); },
            [&asked](const QString &domain, const QString &language) {
                asked.append(domain);
                return language == QLatin1String("de");
            });
    }
    QCOMPARE(OvLocalizedString::isApplicationTranslatedInto(language), expected);
    // For "de" and "fr" there must be exactly one query, made for the application's domain.
    // English is left out because it can be answered without asking.
    if (withCatalogue && !language.startsWith(QLatin1String("en")))
        QCOMPARE(asked, QStringList{"myapp"});
}

TESSEL_TEST_MAIN(TestOvLocalizedString)
#include "tst_ovlocalizedstring.moc"
