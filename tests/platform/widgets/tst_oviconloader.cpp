/*
 * Checks the icon size that the global loader reports for a group, both by default and after a
 * user setting, and the list of sizes a theme offers. Settings go through the "Icons"
 * configuration group and take effect in the order write, reconfigure(), currentSize(). Loader and
 * configuration are shared by all tests, so cleanup() puts them back to the defaults.
 */
#include "tesseltest.h"

#include "ovconfiggroup.h"
#include "oviconloader.h"
#include "ovicontheme.h"
#include "ovsharedconfig.h"

#include <QSignalSpy>

class TestOvIconLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void defaultSizes_data();
    void defaultSizes();
    void userSettings_data();
    void userSettings();
    void reconfigureTellsListeners();
    void themeSizes();
};

// QtTest runs this after each test function and each data row, so a size written by one row cannot
// reach the next. The group is deleted twice because userSettings() writes with the Global flag
// and reconfigureTellsListeners() without it. The loader has to reconfigure last, or it would keep
// the old sizes.
void TestOvIconLoader::cleanup()
{
    OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Icons"));
    group.deleteGroup(OvConfigBase::Global);
    group.deleteGroup();
    group.sync();
    OvIconLoader::global()->reconfigure();
}

void TestOvIconLoader::defaultSizes_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("size");
    QTest::newRow("desktop") << int(OvIconLoader::Desktop) << 32;
    QTest::newRow("toolbar") << int(OvIconLoader::Toolbar) << 22;
    QTest::newRow("main toolbar") << int(OvIconLoader::MainToolbar) << 22;
    QTest::newRow("small") << int(OvIconLoader::Small) << 16;
    QTest::newRow("panel") << int(OvIconLoader::Panel) << 48;
    QTest::newRow("dialog") << int(OvIconLoader::Dialog) << 32;
    // These two enum values have no icon size of their own and give 0.
    QTest::newRow("no group") << int(OvIconLoader::NoGroup) << 0;
    QTest::newRow("last group") << int(OvIconLoader::LastGroup) << 0;
}

void TestOvIconLoader::defaultSizes()
{
    QFETCH(int, group);
    QFETCH(int, size);
    QCOMPARE(OvIconLoader::global()->currentSize(static_cast<OvIconLoader::Group>(group)), size);
}

void TestOvIconLoader::userSettings_data()
{
    // The value is a text, so that a row can also store something that is not a number.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("a size") << "32" << 32;
    // A bad value gives the group's default of 22 and is not clamped: "100000" does not become the
    // largest size, nor "-5" the smallest.
    QTest::newRow("zero falls back") << "0" << 22;
    QTest::newRow("negative falls back") << "-5" << 22;
    QTest::newRow("not a number falls back") << "large" << 22;
    QTest::newRow("absurd falls back") << "100000" << 22;
}

void TestOvIconLoader::userSettings()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    // Written to the user's global settings, where a desktop settings tool keeps them.
    OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Icons"));
    group.writeEntry(QStringLiteral("MainToolbarSize"), value, OvConfigBase::Global);
    group.sync();
    OvIconLoader::global()->reconfigure();
    QCOMPARE(OvIconLoader::global()->currentSize(OvIconLoader::MainToolbar), expected);
    // The plain toolbar is read as well, to show that the main toolbar's key leaves it alone.
    QCOMPARE(OvIconLoader::global()->currentSize(OvIconLoader::Toolbar), 22);
}

void TestOvIconLoader::reconfigureTellsListeners()
{
    QSignalSpy changed(OvIconLoader::global(), &OvIconLoader::iconLoaderSettingsChanged);
    OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Icons"));
    // Unlike in userSettings() there is no sync() here; reconfigure() must pick up the new value
    // all the same.
    group.writeEntry(QStringLiteral("ToolbarSize"), 48);
    OvIconLoader::global()->reconfigure();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(OvIconLoader::global()->currentSize(OvIconLoader::Toolbar), 48);
    // Sends the signal once more although no setting changed, which brings the count to 2.
    OvIconLoader::global()->emitChange(OvIconLoader::Toolbar);
    QCOMPARE(changed.count(), 2);
}

void TestOvIconLoader::themeSizes()
{
    OvIconTheme *theme = OvIconLoader::global()->theme();
    QVERIFY(theme);
    QCOMPARE(theme->internalName(), OvIconTheme::current());
    const QList<int> sizes = theme->querySizes(OvIconLoader::Toolbar);
    QVERIFY(!sizes.isEmpty());
    QVERIFY(std::is_sorted(sizes.begin(), sizes.end()));
    // A set drops duplicates, so a list such as 16, 22, 22 would give 2 against 3 and fail.
    QCOMPARE(QSet<int>(sizes.begin(), sizes.end()).size(), sizes.size());
    QVERIFY(theme->querySizes(OvIconLoader::NoGroup).isEmpty());
    QVERIFY(theme->querySizes(OvIconLoader::LastGroup).isEmpty());

    // A theme nobody installed offers the usual sizes.
    OvIconTheme missing(QStringLiteral("no-such-theme"));
    QVERIFY(!missing.isValid());
    QCOMPARE(missing.querySizes(OvIconLoader::MainToolbar), (QList<int>{16, 22, 32, 48, 64, 128}));
}

TESSEL_TEST_MAIN(TestOvIconLoader)
#include "tst_oviconloader.moc"
