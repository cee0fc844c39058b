/*
 * Checks the about record of an application: how translator strings are split into people, how the
 * record and the properties of the running application feed each other, and how licences are
 * listed and looked up by keyword. The stored record and the QCoreApplication properties are
 * process-wide and outlive a test function. QtTest runs the private slots in their declared order,
 * so the test that reads the defaults has to stay declared before the one that stores a record.
 * The other tests work on local objects and do not depend on that order.
 */
#include "tesseltest.h"

#include "ovaboutdata.h"
#include "ovaboutlicense.h"

#include <QGuiApplication>

class TestOvAboutData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void translators_data();
    void translators();
    void applicationDataFollowsTheApplication();
    void setApplicationDataPassesNamesOn();
    void copiesAreIndependent();
    void licenses();
    void licenseByKeyword_data();
    void licenseByKeyword();
};

void TestOvAboutData::translators_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("emails");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QStringList>("expectedEmails");
    // The literal placeholder texts mean that nobody translated them, so they must give an empty
    // list and not a person called "Your names".
    QTest::newRow("untranslated placeholders") << "Your names" << "Your emails" << QStringList() << QStringList();
    QTest::newRow("none") << "" << "" << QStringList() << QStringList();
    QTest::newRow("one") << "Ana Lind" << "ana@example.org" << QStringList{"Ana Lind"}
                         << QStringList{"ana@example.org"};
    QTest::newRow("two with blanks") << " Ana Lind , Bo Ek " << "ana@example.org, bo@example.org"
                                     << QStringList{"Ana Lind", "Bo Ek"}
                                     << QStringList{"ana@example.org", "bo@example.org"};
    // The names decide how many people there are: two names and one address give two people, and
    // Bo's address is empty.
    QTest::newRow("fewer e-mails than names") << "Ana,Bo" << "ana@example.org" << QStringList{"Ana", "Bo"}
                                              << QStringList{"ana@example.org", ""};
    // The leading comma is an empty first field. Splitting has to keep it, because dropping empty
    // parts would hand Bo's address to Ana.
    QTest::newRow("an empty e-mail keeps the others in place") << "Ana,Bo" << ",bo@example.org"
                                                               << QStringList{"Ana", "Bo"}
                                                               << QStringList{"", "bo@example.org"};
    QTest::newRow("names with e-mail placeholder") << "Ana" << "Your emails" << QStringList{"Ana"}
                                                   << QStringList{""};
}

// Flattens the people into two parallel lists, so that a wrong count, order or pairing of name and
// address shows up as a difference between lists.
void TestOvAboutData::translators()
{
    QFETCH(QString, names);
    QFETCH(QString, emails);
    QFETCH(QStringList, expectedNames);
    QFETCH(QStringList, expectedEmails);
    OvAboutData data;
    data.setTranslator(names, emails);
    QStringList gotNames;
    QStringList gotEmails;
    const QList<OvAboutPerson> people = data.translators();
    for (const OvAboutPerson &person : people) {
        gotNames.append(person.name());
        gotEmails.append(person.emailAddress());
    }
    QCOMPARE(gotNames, expectedNames);
    QCOMPARE(gotEmails, expectedEmails);
}

// Must run before any test sets the application's record.
void TestOvAboutData::applicationDataFollowsTheApplication()
{
    // No record is stored at this point, so applicationData() has to build its answer from these
    // three properties; the application name serves as the component name.
    QCoreApplication::setApplicationName(QStringLiteral("tinkerer"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tinkerer"));
    const OvAboutData data = OvAboutData::applicationData();
    QCOMPARE(data.componentName(), QStringLiteral("tinkerer"));
    QCOMPARE(data.version(), QStringLiteral("2.5"));
    QCOMPARE(data.displayName(), QStringLiteral("Tinkerer"));
    // Qt has no application property for a bug address, so the framework's own address is expected
    // as the default.
    QCOMPARE(data.bugAddress(), OvAboutData::frameworkBugAddress());
}

void TestOvAboutData::setApplicationDataPassesNamesOn()
{
    OvAboutData data(QStringLiteral("painter"), QStringLiteral("Painter"), QStringLiteral("1.0"),
                     QStringLiteral("Paints"), OvAboutLicense::GPL_V3, QString(), QString(),
                     QStringLiteral("https://www.painter.example"), QStringLiteral("bugs@painter.example"));
    data.setDesktopFileName(QStringLiteral("org.example.painter"));
    data.addAuthor(QStringLiteral("Ana"), QStringLiteral("Maintainer"));
    OvAboutData::setApplicationData(data);

    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("painter"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0"));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("painter.example"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Painter"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.painter"));

    // Reading the record back covers the fields for which Qt has no property, such as the bug
    // address and the authors; they survive only in the stored record.
    const OvAboutData back = OvAboutData::applicationData();
    QCOMPARE(back.componentName(), QStringLiteral("painter"));
    QCOMPARE(back.bugAddress(), QStringLiteral("bugs@painter.example"));
    QCOMPARE(back.authors().size(), 1);
    QCOMPARE(back.authors().first().task(), QStringLiteral("Maintainer"));

    // The main window's translator default: set on a copy, stored back, read again.
    OvAboutData withTranslators = OvAboutData::applicationData();
    withTranslators.setTranslator(QStringLiteral("Bo"), QStringLiteral("bo@example.org"));
    OvAboutData::setApplicationData(withTranslators);
    QCOMPARE(OvAboutData::applicationData().translators().size(), 1);
}

void TestOvAboutData::copiesAreIndependent()
{
    OvAboutData original;
    original.setDisplayName(QStringLiteral("One"));
    OvAboutData copy = original;
    // Both changes come after the copying, so shared data that is not detached on writing would
    // show up in the original. One change replaces a string and the other appends to a list.
    copy.setDisplayName(QStringLiteral("Two"));
    copy.addCredit(QStringLiteral("Cy"));
    QCOMPARE(original.displayName(), QStringLiteral("One"));
    QVERIFY(original.credits().isEmpty());
    QCOMPARE(copy.credits().size(), 1);
}

void TestOvAboutData::licenses()
{
    OvAboutData data;
    // A record without a licence still reports one entry, with the key Unknown, so first() is
    // valid on a fresh record.
    QCOMPARE(data.licenses().size(), 1);
    QCOMPARE(data.licenses().first().key(), OvAboutLicense::Unknown);
    data.addLicense(OvAboutLicense::GPL_V2);
    // Adding Unknown must have no effect, and the first real licence takes the place of the
    // initial Unknown entry: three calls leave two licences, GPL_V2 and MIT, in the order they
    // were added.
    data.addLicense(OvAboutLicense::Unknown);
    data.addLicense(OvAboutLicense::MIT);
    QCOMPARE(data.licenses().size(), 2);
    QCOMPARE(data.licenses().at(0).key(), OvAboutLicense::GPL_V2);
    QCOMPARE(data.licenses().at(1).key(), OvAboutLicense::MIT);
    // A licence text replaces the list and does not append to it: the two entries shrink to a
    // single Custom one that carries the text.
    data.setLicenseText(QStringLiteral("Do what you like."));
    QCOMPARE(data.licenses().size(), 1);
    QCOMPARE(data.licenses().first().key(), OvAboutLicense::Custom);
    QCOMPARE(data.licenses().first().text(), QStringLiteral("Do what you like."));
}

void TestOvAboutData::licenseByKeyword_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("spdx");
    // A keyword without a version restriction means exactly that version, hence the "-only" ending
    // here and in the underscore row.
    QTest::newRow("plain GPL") << "GPL" << int(OvAboutLicense::GPL_V2) << "GPL-2.0-only";
    QTest::newRow("SPDX or later") << "GPL-2.0-or-later" << int(OvAboutLicense::GPL_V2) << "GPL-2.0-or-later";
    QTest::newRow("plus suffix") << "LGPL-2.1+" << int(OvAboutLicense::LGPL_V2_1) << "LGPL-2.1-or-later";
    QTest::newRow("SPDX only") << "LGPL-3.0-only" << int(OvAboutLicense::LGPL_V3) << "LGPL-3.0-only";
    QTest::newRow("underscore form") << "GPL_V3" << int(OvAboutLicense::GPL_V3) << "GPL-3.0-only";
    QTest::newRow("lower case") << "mit" << int(OvAboutLicense::MIT) << "MIT";
    QTest::newRow("BSD 3 clause") << "BSD-3-Clause" << int(OvAboutLicense::BSD_3_Clause) << "BSD-3-Clause";
    QTest::newRow("unknown word") << "Proprietary" << int(OvAboutLicense::Unknown) << "";
    QTest::newRow("empty") << "" << int(OvAboutLicense::Unknown) << "";
}

void TestOvAboutData::licenseByKeyword()
{
    QFETCH(QString, keyword);
    QFETCH(int, key);
    QFETCH(QString, spdx);
    const OvAboutLicense license = OvAboutLicense::byKeyword(keyword);
    QCOMPARE(int(license.key()), key);
    QCOMPARE(license.spdx(), spdx);
    QVERIFY(!license.name(OvAboutLicense::FullName).isEmpty());
    QVERIFY(!license.text().isEmpty());
}

TESSEL_TEST_MAIN(TestOvAboutData)
#include "tst_ovaboutdata.moc"
