/*
 * Checks isSafePathName against a table of names, giving each name one expected verdict as a
 * single file name and another as a relative path. Qt Test pairs the two slots by the _data
 * suffix: it fills the table first, then runs the check once per row.
 */
#include "tesseltest.h"

#include "pathnames_p.h"

using OrvanPrivate::PathNameKind;

class tst_PathNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data();
    void names();
};

void tst_PathNames::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fileName");
    QTest::addColumn<bool>("relativePath");

    QTest::newRow("plain name") << QStringLiteral("Work") << true << true;
    QTest::newRow("spaces and accents") << QStringLiteral("Émacs-like (2)") << true << true;
    QTest::newRow("leading dot") << QStringLiteral(".laptop") << true << true;
    QTest::newRow("dots inside") << QStringLiteral("a..b") << true << true;
    QTest::newRow("folder and file") << QStringLiteral("sub/x.rc") << false << true;
    // Depth goes 1, 0, then the file, so the path never rises above its start; a separator still
    // rules it out as a file name.
    QTest::newRow("folder and back") << QStringLiteral("sub/../x.rc") << false << true;
    QTest::newRow("empty") << QString() << false << true;
    QTest::newRow("dot") << QStringLiteral(".") << false << true;
    QTest::newRow("dot dot") << QStringLiteral("..") << false << false;
    QTest::newRow("parent folder") << QStringLiteral("../x") << false << false;
    QTest::newRow("two levels up") << QStringLiteral("../../x") << false << false;
    // One folder down and two up ends at depth -1, so a harmless first component must not hide the
    // climb.
    QTest::newRow("up behind a folder") << QStringLiteral("a/../../x") << false << false;
    QTest::newRow("up at the end") << QStringLiteral("a/../..") << false << false;
    QTest::newRow("absolute") << QStringLiteral("/tmp/x") << false << false;
    QTest::newRow("resource path") << QStringLiteral(":/x") << false << false;
    QTest::newRow("leading backslash") << QStringLiteral("\\x") << false << false;
    QTest::newRow("backslash inside") << QStringLiteral("a\\b") << false << true;
    QTest::newRow("newline") << QStringLiteral("a\nb") << false << true;
    QTest::newRow("nul character") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false << true;
    // The climb sits after the NUL, so a check that stopped there would see only "a" and miss it.
    QTest::newRow("nul before a climb")
        << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("/../../x")) << false << false;
}

void tst_PathNames::names()
{
    QFETCH(QString, name);
    QFETCH(bool, fileName);
    QFETCH(bool, relativePath);

    // QCOMPARE returns on a mismatch, so a failure here skips the relative path check for that
    // row.
    QCOMPARE(OrvanPrivate::isSafePathName(name, PathNameKind::FileName), fileName);
    QCOMPARE(OrvanPrivate::isSafePathName(name, PathNameKind::RelativePath), relativePath);
}

TESSEL_TEST_MAIN(tst_PathNames)
#include "tst_pathnames.moc"
