/*
 * Feeds OvPluginMetaData with JSON, either as an object in memory or through a file in a temporary
 * directory, and compares what its getters return. The tests cover the mapping of fields, the
 * choice of a translated value by locale, and input that must give an invalid object. The locale
 * test changes the process-wide default and puts it back at its end.
 */
#include "tesseltest.h"

#include <OvPluginMetaData>

#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>

class PluginMetaDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fields();
    void translatedValues();
    void invalidFiles_data();
    void invalidFiles();
};

void PluginMetaDataTest::fields()
{
    const QByteArray json = R"({"OvPlugin": {"Name": "Spell", "Icon": "tools-check-spelling", "Version": "1.2",
        "Description": "Checks spelling.", "Copyright": "(c) Ann", "Website": "https://spell.example.org/",
        "License": "LGPL-2.1-or-later",
        "Authors": {"Name": "Ann", "Email": "ann@example.org", "Website": "https://ann.example.org/", "UserName": "ann"},
        "OtherContributors": [{"Name": "Bob", "Task": "Tests"}, {"Email": "no-name@example.org"}]}})";
    const OvPluginMetaData meta(QJsonDocument::fromJson(json).object(), QStringLiteral("/lib/plugins/spell.so"));
    QVERIFY(meta.isValid());
    // The JSON holds no id, so it has to come from the path: /lib/plugins/spell.so gives "spell",
    // without directory and suffix.
    QCOMPARE(meta.pluginId(), QStringLiteral("spell"));
    QCOMPARE(meta.fileName(), QStringLiteral("/lib/plugins/spell.so"));
    QCOMPARE(meta.name(), QStringLiteral("Spell"));
    QCOMPARE(meta.iconName(), QStringLiteral("tools-check-spelling"));
    QCOMPARE(meta.version(), QStringLiteral("1.2"));
    QCOMPARE(meta.description(), QStringLiteral("Checks spelling."));
    // The JSON has no entry for this. A missing text reads as an empty string, just as the missing
    // translators below read as an empty list.
    QCOMPARE(meta.extraInformation(), QString());
    QCOMPARE(meta.copyrightText(), QStringLiteral("(c) Ann"));
    QCOMPARE(meta.website(), QStringLiteral("https://spell.example.org/"));
    QCOMPARE(meta.license(), QStringLiteral("LGPL-2.1-or-later"));
    // A single author may be an object; entries without a name are skipped.
    QCOMPARE(meta.authors(), (QList<OvAboutPerson>{OvAboutPerson(QStringLiteral("Ann"), QString(),
                                                                 QStringLiteral("ann@example.org"),
                                                                 QStringLiteral("https://ann.example.org/"),
                                                                 QStringLiteral("ann"))}));
    QCOMPARE(meta.otherContributors(), (QList<OvAboutPerson>{OvAboutPerson(QStringLiteral("Bob"), QStringLiteral("Tests"))}));
    QVERIFY(meta.translators().isEmpty());
}

void PluginMetaDataTest::translatedValues()
{
    // A default-constructed QLocale is the current default, kept here so that the last line can
    // put it back for later tests.
    const QLocale old;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QByteArray json = R"({"OvPlugin": {"Name": "Spell", "Name[de]": "Rechtschreibung",
        "Description": "Checks.", "Description[fr]": "Vérifie."}})";
    const OvPluginMetaData meta(QJsonDocument::fromJson(json).object());
    // The locale is de_DE but the key is "Name[de]", so the lookup has to fall back from language
    // and country to the language alone.
    QCOMPARE(meta.name(), QStringLiteral("Rechtschreibung"));
    // Only a French translation exists, so the German locale gets the plain, untranslated value.
    QCOMPARE(meta.description(), QStringLiteral("Checks."));
    QLocale::setDefault(old);
}

void PluginMetaDataTest::invalidFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{ not json");
    QTest::newRow("array") << QByteArray("[1, 2]");
    // The three rows fail at different stages: the first in the parser, the second on the type of
    // the top level, and this one because valid JSON lacks the "OvPlugin" object.
    QTest::newRow("no plug-in object") << QByteArray(R"({"Other": {}})");
}

void PluginMetaDataTest::invalidFiles()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/meta.json");
    QVERIFY(TesselTest::writeFile(path, content));
    const OvPluginMetaData meta = OvPluginMetaData::fromJsonFile(path);
    QVERIFY(!meta.isValid());
    // The getters stay usable on an invalid object and give empty values.
    QCOMPARE(meta.name(), QString());
    // The temporary directory is new and holds only meta.json, so this path does not exist; a
    // failed open has to end in the same invalid state as bad content.
    QVERIFY(!OvPluginMetaData::fromJsonFile(dir.path() + QStringLiteral("/missing.json")).isValid());
}

TESSEL_TEST_MAIN(PluginMetaDataTest)
#include "tst_ovpluginmetadata.moc"
