/*
 * Exercises the configuration library from outside: it writes values through stores and groups,
 * then checks both what comes back and the exact text on disk. The usual path is to fill a store,
 * let sync or destruction write it, and read the file again with a second, independent store, so
 * that a value held in memory cannot hide a fault in the file. Prepared files cover the other
 * direction: layered defaults, damaged text, and changes made by another store or process. The
 * later tests build on the same stores for restrictions, window geometry and session data. Tests
 * share the static list of system directories and the current session store, so init and cleanup
 * reset the former and the declaration order matters for the latter.
 */
#include "qtcompat_p.h"
#include "tesseltest.h"

#include <OvAuthorized>
#include <OvConfig>
#include <OvConfigGroup>
#include <OvConfigGui>
#include <OvSharedConfig>
#include <OvWindowConfig>

#include <QColor>
#include <QDataStream>
#include <QDateTime>
#include <QKeySequence>
#include <QPolygon>
#include <QUrl>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QWindow>

#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Relative store names resolve against this directory, so the tests find by plain path what a
// store has written.
QString userConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The name may contain directories, as in "deeper/still/dirrc". Nothing is created here.
QString userFile(const QString &name)
{
    return userConfigDir() + QLatin1Char('/') + name;
}

// A file that cannot be opened gives the same empty array as an empty file. Where the difference
// matters, a test asks QFile::exists as well, as sharedHandles() does.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY2 needs a function returning void, and on failure it leaves this helper alone: the
// failure is recorded, but the calling test goes on with its next statement.
void writeFile(const QString &path, const QByteArray &text)
{
    QVERIFY2(TesselTest::writeFile(path, text), qPrintable(path));
}

// The group at that path, nested as deep as the path goes.
OvConfigGroup groupAt(OvConfigBase *config, const QStringList &path)
{
    // The path must have at least one element, because first() on an empty list is not allowed.
    // The path {"Outer", "Middle]", "[Inner"} takes one step for "Outer" here and two more in the
    // loop.
    OvConfigGroup group(config, path.first());
    for (int i = 1; i < path.size(); ++i)
        group = group.group(path.at(i));
    return group;
}

// Equality that also covers types without a registered comparison and tells -0.0 from 0.0.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // The types are compared first because QVariant's own comparison may convert: without this
    // line the text "22" could pass for the number 22, and a lost type marker would go unnoticed.
    if (a.userType() != b.userType())
        return false;
    if (a.userType() == qMetaTypeId<QList<int>>())
        return a.value<QList<int>>() == b.value<QList<int>>();
    // The values -0.0 and 0.0 compare equal, so the sign bit is checked separately. The ordinary
    // comparison still has to hold as well.
    if (a.userType() == QMetaType::Double)
        return std::signbit(a.toDouble()) == std::signbit(b.toDouble()) && a == b;
    return a == b;
}

// Every group path and value of a store, for comparing two readings of a file.
void collect(const OvConfigGroup &group, const QString &prefix, QMap<QString, QVariant> *out)
{
    // Produces flat names such as "[Outer][Inner] -> k" for a key k two groups deep. The invalid
    // QVariant as default asks for the value in its stored type instead of converting it to one
    // chosen here.
    const QStringList keys = group.keyList();
    for (const QString &key : keys)
        out->insert(prefix + QLatin1String(" -> ") + key, group.readEntry(key, QVariant()));
    // The prefix grows by one bracketed name per level, so equal keys in different groups stay
    // separate entries in the map.
    const QStringList groups = group.groupList();
    for (const QString &name : groups)
        collect(group.group(name), prefix + QLatin1Char('[') + name + QLatin1Char(']'), out);
}

// Starts the recursion of collect() at the top-level groups. Since the result is a QMap, two
// readings can be compared by sorted key whatever order the file has.
QMap<QString, QVariant> contentOf(OvConfig &config)
{
    QMap<QString, QVariant> out;
    const QStringList groups = config.groupList();
    for (const QString &name : groups)
        collect(config.group(name), QLatin1Char('[') + name + QLatin1Char(']'), &out);
    return out;
}

// The values differ from the positions 0 and 1, so storing the position in place of the value
// would show up in typedReadBack().
enum class Colour { Red = 1, Green = 7 };

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row that its namesake ending in _data supplies. A new test that needs a fresh process state, as
// sessionConfig() does, must be declared before those that change it.
class TestOvConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void typedReadBack();
    void fileFormat();
    void handWrittenValues_data();
    void handWrittenValues();

    void cascade();
    void globalWrites();
    void simpleConfigSeesOnlyItsFile();
    void nonPersistentWrites();

    void sharedHandles();
    void nestedGroups();
    void emptyGroupName();
    void moveValuesTo();
    void invalidGroup();
    void twoStoresOnOneFileKeepBothChanges();
    void reparseKeepsPendingChanges();
    void createsMissingDirectories();

    void corruptFile_data();
    void corruptFile();
    void fuzzedFilesReadAndRewriteStably();
    void failingWriteKeepsOldFile_data();
    void failingWriteKeepsOldFile();
    void hostileStreamedValues_data();
    void hostileStreamedValues();
    void typesWithoutSafeStreamAreNotWritten();
    void unreadableLinesSurviveWrites_data();
    void unreadableLinesSurviveWrites();
    void leftoverTemporaryFilesAreRemoved();
    void twoProcessesWritingOneFileKeepAllKeys();

    void authorized();
    void authorizationFollowsChanges();
    void windowConfig();
    void sessionConfig();
    void distinctSessionNames_data();
    void distinctSessionNames();
    void earlierSessionStoreNames_data();
    void earlierSessionStoreNames();
    void stateConfig();

private:
    // Stands in for the system-wide configuration directory. The path stays the same for the life
    // of the test object, while init() empties the directory again and again.
    QTemporaryDir m_systemDir;
};

// Runs before each test function and also before each data row, so rows that use the same file
// name, such as roundtriprc, do not see each other's files.
void TestOvConfig::init()
{
    TesselTest::cleanTestLocations();
    QVERIFY(m_systemDir.isValid());
    // This removes the directory itself along with its contents, which is why it has to be created
    // again before files can be put into it.
    QDir(m_systemDir.path()).removeRecursively();
    QDir().mkpath(m_systemDir.path());
    // The list is static in the library and applies to stores opened in any test, so it is set
    // before the test body opens one.
    OvConfig::setSystemDefaultDirs({m_systemDir.path()});
}

// Qt Test calls this after a failed test too, so the temporary directory does not stay in the
// static list.
void TestOvConfig::cleanup()
{
    OvConfig::setSystemDefaultDirs({});
}

// The first block of rows varies the value under the plain group "General". The second block, from
// the constant v on, varies group and key names instead. An awkward value and an awkward name are
// thus not mixed in one row, and a failure points to one of them.
void TestOvConfig::roundTrip_data()
{
    QTest::addColumn<QStringList>("groupPath");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    const QStringList plain{QStringLiteral("General")};
    QTest::newRow("text") << plain << "Name" << QVariant(QStringLiteral("hello world"));
    // Empty text has to come back as a stored text value and not as a missing key, which would
    // give the invalid default.
    QTest::newRow("empty text") << plain << "Empty" << QVariant(QString());
    QTest::newRow("text with newlines") << plain << "Lines" << QVariant(QStringLiteral("one\ntwo\r\nthree\n"));
    // Blanks at the ends are lost when a reader trims the line, as it does for hand-written
    // values, so they need an escape in the file.
    QTest::newRow("leading and trailing blanks") << plain << "Padded" << QVariant(QStringLiteral("  padded \t"));
    QTest::newRow("only blanks") << plain << "Blanks" << QVariant(QStringLiteral("   "));
    // Contains the characters that separate or introduce things in the file, and also backslash
    // sequences spelled out as text. "\n" as two characters must not come back as a line break.
    QTest::newRow("syntax characters")
        << plain << "Syntax" << QVariant(QStringLiteral("a=b [c] /d #e ;f ,g \\h \\n \\s \\"));
    QTest::newRow("comment characters first") << plain << "Comment" << QVariant(QStringLiteral("# not a comment"));
    // Written bare, this text would read back as the number 5. The str: marker in front of stored
    // text keeps the two apart.
    QTest::newRow("text like a type marker") << plain << "Marker" << QVariant(QStringLiteral("int:5"));
    // The literal is split after \x9f because the following "e" is a hexadecimal digit and would
    // otherwise become part of the escape.
    QTest::newRow("non-ASCII text")
        << plain << "Intl" << QVariant(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80"));
    // Built from single characters because a C string would end at the leading null character. The
    // others are a control character, DEL, the byte order mark, the line separator and the
    // no-break space.
    QTest::newRow("control and special characters")
        << plain << "Controls"
        << QVariant(QString(QChar(0)) + QChar(1) + QChar(0x7f) + QChar(0xfeff) + QChar(0x2028) + QChar(0xa0));
    // A lone surrogate has no valid UTF-8 form, so an ordinary conversion would replace it. It
    // needs an escape to come back as it was.
    QTest::newRow("unpaired surrogate") << plain << "Surrogate" << QVariant(QString(QChar(0xd800)) + QLatin1Char('x'));
    QTest::newRow("printable bytes") << plain << "Bytes" << QVariant(QByteArray("state\n\t= [1]"));
    // The length is given because the first byte is null and the constructor would otherwise take
    // the array for an empty one.
    QTest::newRow("binary bytes") << plain << "Binary" << QVariant(QByteArray("\0\xff\x01\x80", 4));
    QTest::newRow("empty bytes") << plain << "NoBytes" << QVariant(QByteArray());
    QTest::newRow("bool true") << plain << "On" << QVariant(true);
    QTest::newRow("bool false") << plain << "Off" << QVariant(false);
    QTest::newRow("negative int") << plain << "Int" << QVariant(-42);
    // The largest uint does not fit into an int, so reading it through a signed 32-bit number
    // would fail here.
    QTest::newRow("uint max") << plain << "UInt" << QVariant(std::numeric_limits<uint>::max());
    // The smallest 64-bit value has no positive counterpart of the same width, which catches a
    // parser that reads the digits first and negates afterwards.
    QTest::newRow("int64 min") << plain << "Int64" << QVariant(std::numeric_limits<qlonglong>::min());
    QTest::newRow("uint64 max") << plain << "UInt64" << QVariant(std::numeric_limits<qulonglong>::max());
    // The value 0.1 has no exact binary form, so it comes back equal only when enough digits are
    // written.
    QTest::newRow("double") << plain << "Double" << QVariant(0.1);
    // Relies on the sign check in sameValue(). An ordinary comparison would accept 0.0.
    QTest::newRow("negative zero") << plain << "Zero" << QVariant(-0.0);
    QTest::newRow("huge double") << plain << "Huge" << QVariant(1.7976931348623157e308);
    QTest::newRow("infinity") << plain << "Inf" << QVariant(-std::numeric_limits<double>::infinity());
    QTest::newRow("float") << plain << "Float" << QVariant(1.1f);
    QTest::newRow("size") << plain << "Size" << QVariant(QSize(3, 4));
    // A default-constructed QSize is -1 by -1, so this row also covers negative parts in a size.
    QTest::newRow("invalid size") << plain << "NoSize" << QVariant(QSize());
    QTest::newRow("point") << plain << "Point" << QVariant(QPoint(-5, 7));
    QTest::newRow("rect") << plain << "Rect" << QVariant(QRect(1, -2, 30, 40));
    QTest::newRow("sizef") << plain << "SizeF" << QVariant(QSizeF(0.5, 1e-9));
    QTest::newRow("pointf") << plain << "PointF" << QVariant(QPointF(-0.25, 3));
    QTest::newRow("rectf") << plain << "RectF" << QVariant(QRectF(0.1, 0.2, 0.3, 0.4));
    // The items contain the separator, the escape character, a line break, outer blanks and
    // nothing at all. Each must stay one item in its own place.
    QTest::newRow("text list with awkward items")
        << plain << "List" << QVariant(QStringList{"a", "b,c", " d ", "", "e\nf", "\\", ","});
    QTest::newRow("empty text list") << plain << "NoList" << QVariant(QStringList());
    // Joined without care, this list and the empty list above both give empty text. The two rows
    // together require the file to tell zero items from one empty item.
    QTest::newRow("list of one empty text") << plain << "OneEmpty" << QVariant(QStringList{QString()});
    // QVariant has no constructor for QList<int>, so fromValue() wraps it.
    QTest::newRow("int list") << plain << "Ints" << QVariant::fromValue(QList<int>{1, -2, 300});
    QTest::newRow("empty int list") << plain << "NoInts" << QVariant::fromValue(QList<int>());
    QTest::newRow("colour through the stream form") << plain << "Colour" << QVariant(QColor::fromHsv(120, 50, 200));
    // The seven milliseconds are there to show that nothing is rounded to whole seconds, and 29
    // February checks a leap day.
    QTest::newRow("date-time through the stream form")
        << plain << "When" << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 7), Qt::UTC));
    QTest::newRow("variant map through the stream form")
        << plain << "Map" << QVariant(QVariantMap{{"a", 1}, {"b", QStringLiteral("x\ny")}});
    // Begins with an invalid QVariant and goes several containers deep, so the decoder has to
    // handle a value without a type as well as lists and maps inside one another.
    QTest::newRow("nested variant list through the stream form")
        << plain << "Nested"
        << QVariant(QVariantList{QVariant(), 2.5f, QByteArray("b"), QStringList{"s", QString()}, QRectF(1, 2, 3, 4),
                                 QVariantMap{{"m", QVariantList{QSize(1, 2), QDateTime(QDate(2000, 1, 1), QTime(1, 2), Qt::OffsetFromUTC, 3600)}}},
                                 QUrl(QStringLiteral("https://example.org/a?b")), QColor(Qt::blue), QChar(0x263a)});
    // Comparing two QDateTime values compares moments, so this row passes when the zone itself is
    // replaced by another form of the same time.
    QTest::newRow("date-time in a named time zone, kept as the same moment")
        << plain << "Zoned" << QVariant(QDateTime(QDate(2024, 7, 1), QTime(12, 0), QTimeZone(QByteArrayLiteral("Europe/Berlin"))));
    QTest::newRow("key sequence through the stream form")
        << plain << "Keys" << QVariant(QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_D));
    QTest::newRow("url through the stream form") << plain << "Url" << QVariant(QUrl(QStringLiteral("file:///tmp/x y")));

    // From here on the value hardly matters. The rows test whether group and key names can be told
    // from the syntax around them.
    const QVariant v(QStringLiteral("v"));
    QTest::newRow("toolbar group") << QStringList{"Toolbar mainToolBar"} << "IconSize" << QVariant(22);
    QTest::newRow("dialog settings group") << QStringList{"OvShortcutsDialog Settings"} << "Dialog Size" << v;
    QTest::newRow("group with syntax characters")
        << QStringList{"[weird] = group/with#;chars\\"} << "k" << v;
    QTest::newRow("group starting with a comment character") << QStringList{"#group"} << "k" << v;
    QTest::newRow("group with blanks at both ends") << QStringList{" spaced "} << "k" << v;
    QTest::newRow("group with newline and non-ASCII")
        << QStringList{QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e\nzwei")} << "k" << v;
    // The inner names carry a bracket at the very place where the header joins two names, so an
    // unescaped bracket would change where one group ends and the next begins.
    QTest::newRow("nested groups") << QStringList{"Outer", "Middle]", "[Inner"} << "k" << v;
    QTest::newRow("key with blanks at both ends") << plain << " key " << v;
    QTest::newRow("key with equals sign") << plain << "k=v" << v;
    // Without an escape the line would start like a group header.
    QTest::newRow("key in brackets") << plain << "[k]" << v;
    QTest::newRow("key starting with #") << plain << "#comment" << v;
    QTest::newRow("key starting with ;") << plain << ";semi" << v;
    QTest::newRow("key with slash and newline") << plain << "a/b\nc" << v;
    QTest::newRow("non-ASCII key") << plain << QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac") << v;
    // An empty key leaves nothing in front of the equals sign, yet it has to count as a key of its
    // own, next to its two neighbours.
    QTest::newRow("empty key") << plain << QString() << v;
}

// The first store lives in its own block and is gone before the second one opens, so the second
// can get the value from the file alone.
void TestOvConfig::roundTrip()
{
    QFETCH(QStringList, groupPath);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    {
        OvConfig config(QStringLiteral("roundtriprc"));
        OvConfigGroup group = groupAt(&config, groupPath);
        group.writeEntry(QStringLiteral("before"), QStringLiteral("neighbour"));
        group.writeEntry(key, value);
        group.writeEntry(QStringLiteral("zzz after"), QStringLiteral("neighbour"));
        // Checked before the sync as well, so a failure here lies in the store itself and a later
        // one in writing or parsing.
        QVERIFY(sameValue(group.readEntry(key, QVariant()), value));
        QVERIFY(config.sync());
    }
    OvConfig fresh(QStringLiteral("roundtriprc"));
    const OvConfigGroup group = groupAt(&fresh, groupPath);
    const QVariant readBack = group.readEntry(key, QVariant());
    QVERIFY2(sameValue(readBack, value), qPrintable(QStringLiteral("read back %1 %2 from file:\n%3")
                                                         .arg(QString::fromLatin1(readBack.typeName()),
                                                              readBack.toString(),
                                                              QString::fromUtf8(fileText(fresh.filePath())))));
    // A default of the same type gives the stored value, not the default.
    const QVariant typedDefault = OrvanPrivate::QtCompat::defaultVariant(value.userType());
    // The default is of the stored type but holds that type's default value, so the typed way of
    // reading is tested next to the one with an invalid default above.
    QVERIFY(sameValue(group.readEntry(key, typedDefault), value));
    // The neighbours show that the value did not spill into other keys or lines.
    QStringList keys{QStringLiteral("before"), key, QStringLiteral("zzz after")};
    // keyList() is expected in sorted order, and the tested key may fall anywhere: "#comment"
    // sorts before both neighbours, "k=v" between them and a Japanese key behind them.
    keys.sort();
    QCOMPARE(group.keyList(), keys);
    QCOMPARE(group.readEntry("zzz after", QString()), QStringLiteral("neighbour"));
    // Only the first name of the path is expected, since groupList() of a store gives top-level
    // groups, even where the one entry lies three levels deep.
    QCOMPARE(fresh.groupList(), QStringList{groupPath.first()});
}

// The writing store is never synced explicitly. The values reach the second store because leaving
// the block destroys the first one, which writes what is pending.
void TestOvConfig::typedReadBack()
{
    {
        OvConfig config(QStringLiteral("typedrc"));
        OvConfigGroup g(&config, "Typed");
        g.writeEntry("text", "literal");
        g.writeEntry("latin1", QLatin1String("latin"));
        g.writeEntry("bytes", QByteArray("raw"));
        g.writeEntry("bool", true);
        g.writeEntry("int", 5);
        g.writeEntry("uint", 6u);
        // Needs 41 bits, so a detour through a 32-bit number would lose the value.
        g.writeEntry("int64", qint64(1) << 40);
        g.writeEntry("double", 2.5);
        g.writeEntry("size", QSize(3, 4));
        g.writeEntry("point", QPoint(5, 6));
        g.writeEntry("rect", QRect(1, 2, 3, 4));
        g.writeEntry("list", QStringList{"x", "y"});
        g.writeEntry("ints", QList<int>{4, 5});
        g.writeEntry("colour", QColor(Qt::red));
        // No conversion to int is needed at the call. The enumeration goes through the templated
        // form, and the matching read returns the enumeration type.
        g.writeEntry("enum", Colour::Green);
    }
    OvConfig config(QStringLiteral("typedrc"));
    const OvConfigGroup g(&config, "Typed");
    // The defaults in this block differ from the stored values, so a read that fell back to its
    // default would be noticed.
    QCOMPARE(g.readEntry("text", "x"), QStringLiteral("literal"));
    QCOMPARE(g.readEntry("latin1", QString()), QStringLiteral("latin"));
    QCOMPARE(g.readEntry("bytes", QByteArray()), QByteArray("raw"));
    QCOMPARE(g.readEntry("bool", false), true);
    QCOMPARE(g.readEntry("int", 0), 5);
    QCOMPARE(g.readEntry("uint", 0u), 6u);
    QCOMPARE(g.readEntry("int64", qint64(0)), qint64(1) << 40);
    QCOMPARE(g.readEntry("double", 0.0), 2.5);
    QCOMPARE(g.readEntry("size", QSize()), QSize(3, 4));
    QCOMPARE(g.readEntry("point", QPoint()), QPoint(5, 6));
    QCOMPARE(g.readEntry("rect", QRect()), QRect(1, 2, 3, 4));
    // The parentheses keep the comma inside the braces from being taken as a separator between
    // macro arguments.
    QCOMPARE(g.readEntry("list", QStringList()), (QStringList{"x", "y"}));
    QCOMPARE(g.readEntry("ints", QList<int>()), (QList<int>{4, 5}));
    QCOMPARE(g.readEntry("colour", QColor()), QColor(Qt::red));
    QCOMPARE(g.readEntry("enum", Colour::Red), Colour::Green);
    // Read as another type, a value converts; one that cannot convert gives the default.
    QCOMPARE(g.readEntry("int", QString()), QStringLiteral("5"));
    // Read as text, a size appears without its marker: the file says size:3,4 and the result is
    // "3,4".
    QCOMPARE(g.readEntry("size", QString()), QStringLiteral("3,4"));
    QCOMPARE(g.readEntry("text", 7), 7);
    // The type inside the default decides the type of the result even when it is wrapped in a
    // QVariant, so a stored size comes back as text here.
    QCOMPARE(g.readEntry("size", QVariant(QString())).userType(), int(QMetaType::QString));
    // Absent keys give the default back.
    QCOMPARE(g.readEntry("missing", QSize(9, 9)), QSize(9, 9));
    QCOMPARE(g.readEntry("missing"), QString());
    QCOMPARE(g.readEntry("missing", QVariant(3)), QVariant(3));
    // entryMap() gives display text without type markers, the same text that a read with a QString
    // default gives.
    QCOMPARE(g.entryMap().value("size"), QStringLiteral("3,4"));
    QCOMPARE(g.entryMap().value("text"), QStringLiteral("literal"));
}

// Pins the written bytes, because files of users depend on them. Groups come out sorted, with an
// empty line between them, and not in the order of writing: "Outer" is written last and stands
// first. "Outer" has no header of its own since it holds no keys directly.
void TestOvConfig::fileFormat()
{
    OvConfig config(QStringLiteral("formatrc"));
    config.group("Toolbar mainToolBar").writeEntry("IconSize", 22);
    // Both ends are tested at once: the leading blank of the key and the trailing blank of the
    // value become \s. The key sorts before IconSize by its real name, as a blank precedes "I".
    // Sorted by its escaped spelling it would come second.
    config.group("Toolbar mainToolBar").writeEntry(" Name", "a\nb ");
    config.group("Outer").group("In[ner]").writeEntry("Size", QSize(640, 480));
    QVERIFY(config.sync());
    QCOMPARE(fileText(config.filePath()),
             QByteArray("[Outer][In\\[ner\\]]\n"
                        "Size=size:640,480\n"
                        "\n"
                        "[Toolbar mainToolBar]\n"
                        "\\sName=str:a\\nb\\s\n"
                        "IconSize=int:22\n"));
}

// A value without a marker has no type of its own, so the type of the default decides how it is
// read. With "K=640,480" a QSize default gives a size.
void TestOvConfig::handWrittenValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("number without type") << QByteArray("K=22") << QVariant(0) << QVariant(22);
    // Blanks next to the equals sign and at the end of the line are dropped. This is the reason
    // why stored text escapes its outer blanks.
    QTest::newRow("blanks around the equals sign") << QByteArray("K = 22 ") << QVariant(0) << QVariant(22);
    QTest::newRow("size without type") << QByteArray("K=640,480") << QVariant(QSize()) << QVariant(QSize(640, 480));
    QTest::newRow("yes as bool") << QByteArray("K=yes") << QVariant(false) << QVariant(true);
    QTest::newRow("list without type") << QByteArray("K=a,b") << QVariant(QStringList()) << QVariant(QStringList{"a", "b"});
    // The text cannot become a number, so the default 7 comes back and not 0.
    QTest::newRow("text that is no number") << QByteArray("K=abc") << QVariant(7) << QVariant(7);
    // The part before the first colon counts as a marker only when it names a known type. "http"
    // does not, so the whole text is the value.
    QTest::newRow("url keeps its colon") << QByteArray("K=http://x/y") << QVariant(QString()) << QVariant(QStringLiteral("http://x/y"));
    // The marker is known, so it is taken off before the number is turned into text.
    QTest::newRow("typed int as text") << QByteArray("K=int:22") << QVariant(QString()) << QVariant(QStringLiteral("22"));
}

// The default is passed as a QVariant, so the rows can pick the target type at run time through
// the same call.
void TestOvConfig::handWrittenValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);
    writeFile(userFile("handrc"), "# written by hand\n[G]\n" + line + "\n");
    OvConfig config(QStringLiteral("handrc"));
    QCOMPARE(config.group("G").readEntry("K", defaultValue), expected);
}

// Three layers lie below the application's own user file: the user's globals, the system file of
// the application and the system globals. The user file does not exist at first, and the test
// follows it from the first override until the override is gone again.
void TestOvConfig::cascade()
{
    const QString app = QCoreApplication::applicationName() + QLatin1String("rc");
    writeFile(m_systemDir.path() + QLatin1Char('/') + app,
              "[Toolbar style]\nToolButtonStyle=TextOnly\nIconSize=32\n");
    writeFile(m_systemDir.path() + QLatin1String("/tesselglobals"), "[Toolbar style]\nFromSystemGlobals=1\n");
    writeFile(userFile("tesselglobals"), "[Toolbar style]\nIconSize=48\nFromUserGlobals=str:yes\n");

    {
        // Handle and group both keep the store open, and both end with this block, so the checks
        // behind it look at files that no store is still about to change.
        OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
        OvConfigGroup style(config, "Toolbar style");
        QVERIFY(style.exists());
        QVERIFY(config->hasGroup("Toolbar style"));
        QCOMPARE(style.readEntry("ToolButtonStyle", "TextBesideIcon"), QStringLiteral("TextOnly"));
        QVERIFY(style.hasKey("ToolButtonStyle"));
        // hasDefault() asks whether a layer below the application's own file has the key, which is
        // why the system file counts here.
        QVERIFY(style.hasDefault("ToolButtonStyle"));
        QVERIFY(!style.hasDefault("Unknown"));
        // The user's global settings come before the system defaults.
        QCOMPARE(style.readEntry("IconSize", 0), 48);
        QCOMPARE(style.readEntry("FromUserGlobals", QString()), QStringLiteral("yes"));
        QCOMPARE(style.readEntry("FromSystemGlobals", 0), 1);

        style.writeEntry("ToolButtonStyle", "IconOnly");
        QCOMPARE(style.readEntry("ToolButtonStyle", QString()), QStringLiteral("IconOnly"));
        // The override hides the default but does not remove it, so the answer must be the same as
        // before the write.
        QVERIFY(style.hasDefault("ToolButtonStyle"));
        style.writeEntry("UserOnly", 1);
        // No lower layer knows this key. The user's own value must not count as its own default.
        QVERIFY(!style.hasDefault("UserOnly"));
        QVERIFY(config->sync());
        QVERIFY(fileText(userFile(app)).contains("ToolButtonStyle=str:IconOnly"));

        // Reverting takes the user's entry away, so the system value shows through again. Writing
        // the text "TextOnly" instead would look the same to a reader but would leave a line in
        // the user file.
        style.revertToDefault("ToolButtonStyle");
        QCOMPARE(style.readEntry("ToolButtonStyle", QString()), QStringLiteral("TextOnly"));
        style.deleteEntry("UserOnly");
        QVERIFY(!style.hasKey("UserOnly"));
        QVERIFY(config->sync());
    }
    // The second sync must actively remove the two lines which the first one had put into the
    // file.
    QVERIFY(!fileText(userFile(app)).contains("ToolButtonStyle"));
    QVERIFY(!fileText(userFile(app)).contains("UserOnly"));
    // The system default survives the user's changes.
    QVERIFY(fileText(m_systemDir.path() + QLatin1Char('/') + app).contains("ToolButtonStyle=TextOnly"));
    OvConfig fresh;
    QCOMPARE(fresh.group("Toolbar style").readEntry("ToolButtonStyle", QString()), QStringLiteral("TextOnly"));
}

// Follows a value into the user's globals file. The three keys show a local write, a global write,
// and a global write over an existing local one.
void TestOvConfig::globalWrites()
{
    const QString app = QCoreApplication::applicationName() + QLatin1String("rc");
    {
        OvConfig config;
        OvConfigGroup g = config.group("Shortcuts");
        g.writeEntry("Local", 1);
        g.writeEntry("Both", 1);
        // Global is passed alone here and still reaches the file, so a global write does not need
        // the Persistent flag beside it.
        g.writeEntry("Shared", 2, OvConfigBase::Global);
        g.writeEntry("Both", 3, OvConfigBase::Persistent | OvConfigBase::Global);
        QCOMPARE(g.readEntry("Shared", 0), 2);
        // The application's own value would hide the global one; it goes.
        QCOMPARE(g.readEntry("Both", 0), 3);
        // From the view of the application's own file a global value is a layer below, so it
        // counts as a default even though this same store has written it.
        QVERIFY(g.hasDefault("Shared"));
        QVERIFY(config.isDirty());
        QVERIFY(config.sync());
        QVERIFY(!config.isDirty());
    }
    const QByteArray globals = fileText(userFile("tesselglobals"));
    // A single sync has to write two files, since the store holds pending changes for its own file
    // and for the globals.
    QVERIFY(globals.contains("Shared=int:2"));
    QVERIFY(globals.contains("Both=int:3"));
    QVERIFY(!globals.contains("Local"));
    QVERIFY(!fileText(userFile(app)).contains("Shared"));
    QVERIFY(!fileText(userFile(app)).contains("Both"));

    // Another application's store reads the global value; deleting it globally removes it for all.
    OvConfig other(QStringLiteral("otherapprc"));
    QCOMPARE(other.group("Shortcuts").readEntry("Shared", 0), 2);
    OvConfigGroup g = other.group("Shortcuts");
    // Global makes the deletion act on the shared file. The store is opened under another name, so
    // nothing in its own file could account for the change.
    g.deleteEntry("Shared", OvConfigBase::Global);
    QVERIFY(!g.hasKey("Shared"));
    QVERIFY(other.sync());
    QVERIFY(!fileText(userFile("tesselglobals")).contains("Shared"));
}

// Compares the modes on one file name. SimpleConfig sees neither lower layer, while CascadeConfig
// adds the system file of the same name but not the globals.
void TestOvConfig::simpleConfigSeesOnlyItsFile()
{
    writeFile(m_systemDir.path() + QLatin1String("/simplerc"), "[G]\nSystem=1\n");
    writeFile(userFile("tesselglobals"), "[G]\nGlobal=1\n");
    OvConfig simple(QStringLiteral("simplerc"), OvConfig::SimpleConfig);
    QVERIFY(!simple.group("G").hasKey("System"));
    QVERIFY(!simple.group("G").hasKey("Global"));
    OvConfig cascade(QStringLiteral("simplerc"), OvConfig::CascadeConfig);
    QVERIFY(cascade.group("G").hasKey("System"));
    QVERIFY(!cascade.group("G").hasKey("Global"));
    // An absolute path has no system defaults.
    OvConfig absolute(m_systemDir.path() + QLatin1String("/elsewhere/simplerc"));
    // The system directory does hold a simplerc with this key. It must not be matched by the last
    // part of an absolute path.
    QVERIFY(!absolute.group("G").hasKey("System"));
    // The name of such a store is the full path, not shortened to the file name.
    QCOMPARE(absolute.name(), m_systemDir.path() + QLatin1String("/elsewhere/simplerc"));
}

// Empty write flags change the store in memory and leave both the file and the dirty state alone.
void TestOvConfig::nonPersistentWrites()
{
    OvConfig config(QStringLiteral("transientrc"));
    OvConfigGroup g = config.group("G");
    g.writeEntry("Saved", 1);
    QVERIFY(config.sync());
    // WriteConfigFlags() has no flag set, so neither Persistent nor Global applies.
    g.writeEntry("Memory", 2, OvConfigBase::WriteConfigFlags());
    g.deleteEntry("Saved", OvConfigBase::WriteConfigFlags());
    QCOMPARE(g.readEntry("Memory", 0), 2);
    QVERIFY(!g.hasKey("Saved"));
    // If memory-only changes made the store dirty, the next sync or destruction would carry them
    // into the file.
    QVERIFY(!config.isDirty());
    QVERIFY(config.sync());
    // The store no longer has "Saved", yet the file keeps it: the deletion was memory-only too,
    // and the sync must not turn it into a real one.
    QCOMPARE(fileText(config.filePath()), QByteArray("[G]\nSaved=int:1\n"));
    // A later persistent write replaces the memory-only value and reaches the file.
    g.writeEntry("Memory", 3);
    QVERIFY(config.sync());
    OvConfig fresh(QStringLiteral("transientrc"));
    QCOMPARE(fresh.group("G").readEntry("Memory", 0), 3);
}

// Handles with the same name, mode and location lead to one store, so what is written through one
// is visible through the other without a file in between.
void TestOvConfig::sharedHandles()
{
    OvSharedConfig::Ptr a = OvSharedConfig::openConfig();
    // Spells out what the call above leaves to its defaults: the empty name stands for the
    // application's own file.
    OvSharedConfig::Ptr b = OvSharedConfig::openConfig(QString(), OvConfig::FullConfig, QStandardPaths::GenericConfigLocation);
    QCOMPARE(a.data(), b.data());
    QCOMPARE(a->name(), QCoreApplication::applicationName() + QLatin1String("rc"));
    QVERIFY(OvSharedConfig::openConfig(QStringLiteral("otherrc")).data() != a.data());
    // The mode is part of what identifies a shared store, because the same file read without its
    // lower layers has other content.
    QVERIFY(OvSharedConfig::openConfig(QString(), OvConfig::SimpleConfig).data() != a.data());

    OvConfigGroup(a, "MainWindow").writeEntry("State", QByteArray("abc"));
    QCOMPARE(OvConfigGroup(b, "MainWindow").readEntry("State", QByteArray()), QByteArray("abc"));
    // The groups above were temporaries and are already gone, so these two handles are the last
    // things that hold the store. Any group still alive would put off the write.
    a.reset();
    b.reset();
    // The last handle released wrote the file.
    QVERIFY(fileText(userFile(QCoreApplication::applicationName() + QLatin1String("rc"))).contains("State=bytes:abc"));

    // A group keeps its store alive, even one made from a temporary handle.
    OvConfigGroup group = OvSharedConfig::openConfig(QStringLiteral("heldrc"))->group("G");
    group.writeEntry("k", 1);
    // Reads through a new handle while the file does not yet exist, which the next line checks.
    // The value can therefore only come from the store that the group holds.
    QCOMPARE(OvSharedConfig::openConfig(QStringLiteral("heldrc"))->group("G").readEntry("k", 0), 1);
    QVERIFY(!QFile::exists(userFile("heldrc")));
    // Assigning an invalid group drops the last hold on the store, and this writes the file.
    group = OvConfigGroup();
    QVERIFY(fileText(userFile("heldrc")).contains("k=int:1"));
}

// Builds three levels with keys at two of them. "Outer" has none itself, which shows how a group
// without own keys is treated.
void TestOvConfig::nestedGroups()
{
    OvConfig config(QStringLiteral("nestedrc"));
    OvConfigGroup outer = config.group("Outer");
    OvConfigGroup inner = outer.group("Inner");
    // Naming the parent in the constructor gives the same nested group as calling group() on it.
    OvConfigGroup deepest(&inner, "Deepest");
    deepest.writeEntry("k", 1);
    inner.writeEntry("k", 2);
    config.group("Other").writeEntry("k", 3);

    // A group exists as soon as a nested one holds something, even if its own key list is empty.
    QVERIFY(outer.exists());
    QVERIFY(outer.keyList().isEmpty());
    QCOMPARE(config.groupList(), (QStringList{"Other", "Outer"}));
    QCOMPARE(outer.groupList(), QStringList{"Inner"});
    QVERIFY(outer.hasGroup("Inner"));
    QCOMPARE(deepest.parent().name(), QStringLiteral("Inner"));
    QCOMPARE(deepest.parent().parent().name(), QStringLiteral("Outer"));
    // A top-level group has no parent group, so the walk upwards ends with an invalid group and
    // not with the store.
    QVERIFY(!outer.parent().isValid());
    QCOMPARE(inner.readEntry("k", 0), 2);
    QCOMPARE(deepest.readEntry("k", 0), 1);
    // A nested group does not share keys with a top-level group of the same name.
    QVERIFY(!config.group("Inner").exists());
    QVERIFY(config.sync());
    QVERIFY(fileText(config.filePath()).contains("[Outer][Inner][Deepest]\nk=int:1\n"));

    // Deletes the nested groups along with the group. The handle "deepest" stays usable afterwards
    // and simply finds its key gone.
    outer.deleteGroup();
    QVERIFY(!outer.exists());
    QVERIFY(!deepest.hasKey("k"));
    QCOMPARE(config.groupList(), QStringList{"Other"});
    QVERIFY(config.sync());
    // Compares the whole file, so neither a header without entries nor an extra empty line may
    // remain of the deleted groups.
    QCOMPARE(fileText(config.filePath()), QByteArray("[Other]\nk=int:3\n"));
    config.deleteGroup("Other");
    QVERIFY(config.groupList().isEmpty());
}

// The group with the empty name holds the entries above the first header. They must be written
// first, because behind any header a reader would add them to that group.
void TestOvConfig::emptyGroupName()
{
    {
        OvConfig config(QStringLiteral("emptyrc"));
        config.group(QString()).writeEntry("Top", 1);
        config.group("Named").writeEntry("k", 2);
        config.group(QString()).group("Sub").writeEntry("k", 3);
    }
    QVERIFY(fileText(userFile("emptyrc")).startsWith("Top=int:1\n"));
    OvConfig config(QStringLiteral("emptyrc"));
    QCOMPARE(config.group(QString()).readEntry("Top", 0), 1);
    QCOMPARE(config.group(QString()).group("Sub").readEntry("k", 0), 3);
    QCOMPARE(config.group("Named").readEntry("k", 0), 2);
    // Checks that the nameless group is no fallback: its keys do not appear in groups that lack
    // them.
    QVERIFY(!config.group("Named").hasKey("Top"));
}

// Moves values between two stores that write to different directories. Keys that have no value in
// the source's own file are left out.
void TestOvConfig::moveValuesTo()
{
    writeFile(m_systemDir.path() + QLatin1String("/moverc"), "[Main]\nDefaultOnly=1\n");
    {
        OvConfig config(QStringLiteral("moverc"));
        OvSharedConfig::Ptr state = OvSharedConfig::openStateConfig();
        OvConfigGroup source = config.group("Main");
        // The length is explicit here and in the comparison below, as these bytes are no text.
        source.writeEntry("State", QByteArray("\x01\x02", 2));
        source.writeEntry("Size", QSize(10, 20));
        source.writeEntry("Stays", true);
        OvConfigGroup target(state, "Main");
        // Of the three names only "State" moves. "Missing" has no value anywhere, and
        // "DefaultOnly" comes from the system file, from which nothing can be taken away.
        source.moveValuesTo({"State", "Missing", "DefaultOnly"}, target);
        source.moveValuesTo(QStringList{"Size"}, target);
        // "DefaultOnly" is still listed because the key list includes keys that only a lower layer
        // has.
        QCOMPARE(source.keyList(), (QStringList{"DefaultOnly", "Stays"}));
        QCOMPARE(target.keyList(), (QStringList{"Size", "State"}));
        QCOMPARE(target.readEntry("State", QByteArray()), QByteArray("\x01\x02", 2));
        QCOMPARE(target.readEntry("Size", QSize()), QSize(10, 20));
        // Moving a group onto itself changes nothing.
        source.moveValuesTo(QStringList{"Stays"}, source);
        QVERIFY(source.hasKey("Stays"));
    }
    // The block has ended, so source, target and both stores are gone and the two files are
    // written.
    const QByteArray appFile = fileText(userFile("moverc"));
    QVERIFY(appFile.contains("Stays"));
    QVERIFY(!appFile.contains("State"));
    const QString statePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1String("staterc");
    QVERIFY(fileText(statePath).contains("Size=size:10,20"));
}

// A default-constructed group belongs to no store. Reading gives the default, writing warns and is
// dropped, and sync reports failure, so no call needs a check for validity first.
void TestOvConfig::invalidGroup()
{
    OvConfigGroup group;
    QVERIFY(!group.isValid());
    QVERIFY(!group.exists());
    QVERIFY(group.config() == nullptr);
    QCOMPARE(group.readEntry("k", 5), 5);
    QVERIFY(!group.group("Nested").isValid());
    // Must come before the call that warns. Qt Test also fails the test if the announced message
    // does not appear, so this checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, "writeEntry called on an invalid configuration group");
    group.writeEntry("k", 1);
    QCOMPARE(group.readEntry("k", 5), 5);
    QVERIFY(!group.sync());
}

// Two separate stores, not two handles of one, each have a change pending before either writes.
// The second sync has to merge its own change into the file as it is by then. Writing just what it
// knew would drop "FromFirst".
void TestOvConfig::twoStoresOnOneFileKeepBothChanges()
{
    OvConfig first(QStringLiteral("mergerc"));
    OvConfig second(QStringLiteral("mergerc"));
    first.group("G").writeEntry("FromFirst", 1);
    second.group("G").writeEntry("FromSecond", 2);
    QVERIFY(first.sync());
    QVERIFY(second.sync());
    // The second sync took in the first store's change.
    QCOMPARE(second.group("G").readEntry("FromFirst", 0), 1);
    OvConfig fresh(QStringLiteral("mergerc"));
    // A third reading confirms that the merge is in the file and not just in the memory of the
    // second store.
    QCOMPARE(fresh.group("G").keyList(), (QStringList{"FromFirst", "FromSecond"}));
}

// Reading the files again replaces what came from disk and lays the unwritten changes on top.
void TestOvConfig::reparseKeepsPendingChanges()
{
    OvConfig config(QStringLiteral("reparserc"));
    config.group("G").writeEntry("Pending", 1);
    writeFile(config.filePath(), "[G]\nExternal=int:2\n");
    config.reparseConfiguration();
    QCOMPARE(config.group("G").readEntry("External", 0), 2);
    QCOMPARE(config.group("G").readEntry("Pending", 0), 1);
    // Reparsing writes nothing, so the pending value still waits for a sync and the store has to
    // say so.
    QVERIFY(config.isDirty());
}

// A name with slashes leads to directories below the configuration directory. None of them exists
// before the sync, as init() has cleaned up.
void TestOvConfig::createsMissingDirectories()
{
    OvConfig config(QStringLiteral("deeper/still/dirrc"));
    config.group("G").writeEntry("k", 1);
    QVERIFY(config.sync());
    QVERIFY(QFile::exists(userFile("deeper/still/dirrc")));
}

// The column badLine counts lines from 1 and names the line at which the warning must start. A 0
// means that no such warning is announced for the row.
void TestOvConfig::corruptFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("badLine");
    QTest::addColumn<bool>("afterReadable");

    QTest::newRow("line without equals sign") << QByteArray("[G]\nGood=int:1\nno equals here\nAfter=int:2\n") << 3 << true;
    // The broken header makes the lines below it unreadable, since nobody can tell which group
    // "After" belongs to. In the other rows a single line is lost and "After" stays readable.
    QTest::newRow("unterminated group header") << QByteArray("[G]\nGood=int:1\n[Broken\nAfter=int:2\n") << 3 << false;
    QTest::newRow("value that does not fit its type") << QByteArray("[G]\nGood=int:1\nBad=int:abc\nAfter=int:2\n") << 3 << true;
    QTest::newRow("broken base64") << QByteArray("[G]\nGood=int:1\nBad=base64:@@@\nAfter=int:2\n") << 3 << true;
    QTest::newRow("unknown streamed type") << QByteArray("[G]\nGood=int:1\nBad=variant:NoSuchType:AAAA\nAfter=int:2\n") << 3 << true;
    // The count of 21 bytes covers 15 for the two good lines and 6 for the noise with its line
    // break. Without it the literal would end at the null byte that opens the noise.
    QTest::newRow("binary noise in the middle")
        << QByteArray("[G]\nGood=int:1\n\x00\xff\xfe\x01\x80\n", 21) + QByteArray("After=int:2\n") << 3 << true;
    // The byte c3 announces a second byte that 28, an opening parenthesis, cannot be. This is a
    // matter of decoding one value and is not reported as a damaged line.
    QTest::newRow("invalid UTF-8 in a value") << QByteArray("[G]\nGood=int:1\nText=str:\xc3\x28\nAfter=int:2\n") << 0 << true;
}

// One damaged line must cost no more than that line, so the entry before it has to read as usual
// in each row.
void TestOvConfig::corruptFile()
{
    QFETCH(QByteArray, text);
    QFETCH(int, badLine);
    QFETCH(bool, afterReadable);
    writeFile(userFile("corruptrc"), text);
    if (badLine)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("is damaged from line %1 on").arg(badLine)));
    OvConfig config(QStringLiteral("corruptrc"));
    const OvConfigGroup g = config.group("G");
    QCOMPARE(g.readEntry("Good", 0), 1);
    // Entries below a header that cannot be read are skipped rather than put into the group above.
    QCOMPARE(g.readEntry("After", 0), afterReadable ? 2 : 0);
    // The key either fails to parse or does not occur in the row at all. In both cases the default
    // has to come back and not a half-read value.
    QCOMPARE(g.readEntry("Bad", 9), 9);
}

void TestOvConfig::fuzzedFilesReadAndRewriteStably()
{
    // Damaged files are expected to warn; the point here is that nothing crashes and that what
    // was read is written back and read again unchanged.
    QLoggingCategory::setFilterRules(QStringLiteral("ofw.tessel.warning=false"));
    // The rules are global to the process. The guard resets them also when a failing check returns
    // early from this function.
    const auto restoreLogging = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    // Made of the characters that have a meaning in the file, plus a few letters and digits that
    // can follow a backslash or form keys. Random bytes alone would seldom hit an escape or a
    // header.
    const QByteArray alphabet("[]=\\:,;#\n\r\t sab01xnu");
    // The seed fixes the whole text, so a failure can be repeated from the number in its message.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        QRandomGenerator random(seed);
        QByteArray text;
        // The upper limit is exclusive, so the length runs from 1 to 599.
        const int length = random.bounded(1, 600);
        for (int i = 0; i < length; ++i)
            text += seed % 2 ? char(random.bounded(256)) : alphabet.at(random.bounded(alphabet.size()));
        // Each third seed places the random text behind a strlist: marker, so that the list
        // decoder is reached and the text is not discarded as a line without a key. Seed 3 gives
        // it random bytes, seed 6 characters from the alphabet.
        if (seed % 3 == 0)
            text.prepend("[G]\nstrlist=strlist:");
        writeFile(userFile("fuzzrc"), text);

        OvConfig damaged(QStringLiteral("fuzzrc"));
        // Taken before the marker is written, so it holds exactly what the reader made of the
        // damaged text.
        const QMap<QString, QVariant> before = contentOf(damaged);
        // Gives the store a pending change. Without one there would be no reason to write the file
        // again.
        damaged.group("Fuzz marker").writeEntry("seed", int(seed));
        QVERIFY(damaged.sync());
        OvConfig rewritten(QStringLiteral("fuzzrc"));
        QMap<QString, QVariant> after = contentOf(rewritten);
        // take() checks the marker and removes it in one step. After that both maps should have
        // the same keys.
        QCOMPARE(after.take(QStringLiteral("[Fuzz marker] -> seed")), QVariant(int(seed)));
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(sameValue(after.value(it.key()), it.value()), qPrintable(QStringLiteral("seed %1 key %2").arg(seed).arg(it.key())));
    }
}

// Both ways of failing share one test body: one stops a save from creating a file, the other
// breaks it off while writing.
void TestOvConfig::failingWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only directory") << "readonly";
    QTest::newRow("disk full") << "full";
}

void TestOvConfig::failingWriteKeepsOldFile()
{
    QFETCH(QString, how);
    // Permission bits do not bind the superuser, so the write would succeed and the test would
    // fail for no fault of the store.
    if (how == QLatin1String("readonly") && geteuid() == 0)
        QSKIP("the superuser can write into read-only directories");

    const QString dir = userConfigDir() + QLatin1String("/locked");
    const QString path = dir + QLatin1String("/failrc");
    const QByteArray oldText("[G]\nOld=int:1\n");
    // Written before any restriction is in force. Both the directory and the old content have to
    // exist for the check that they survive.
    writeFile(path, oldText);

    OvConfig config(path);
    // The value is far larger than the limit of 4096 bytes set below, so the write is certain to
    // run into it.
    config.group("G").writeEntry("New", QString(200000, QLatin1Char('x')));

    rlimit oldLimit{};
    // Keeps the handler to be put back later. By default SIGXFSZ ends the process. Once it is
    // ignored, a write past the limit returns an error that the store can handle.
    void (*oldHandler)(int) = SIG_DFL;
    if (how == QLatin1String("readonly")) {
        // Read and search permission remain, so the old file can still be opened, while no file
        // can be created or renamed in the directory.
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        // A file size limit fails the write part-way, as a full disk does.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
        rlimit small = oldLimit;
        // Only the soft limit is lowered. A process may raise that again up to the hard limit,
        // which makes the later reset possible without privileges.
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write configuration file")));
    // The result is kept and checked after the restrictions are lifted. A check that failed here
    // would return at once and leave the limit or the locked directory to the tests that follow.
    const bool written = config.sync();
    if (how == QLatin1String("readonly")) {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

    QVERIFY(!written);
    QCOMPARE(fileText(path), oldText);
    // Hidden files are listed too, so a forgotten lock or temporary file would show up beside
    // failrc.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"failrc"});
    QVERIFY(config.isDirty());
    // A failed save must not cost the change itself: the value is still in the store, which stays
    // dirty for another try.
    QCOMPARE(config.group("G").readEntry("New", QString()).size(), 200000);
    // Once writing works again the pending change is written after all.
    QVERIFY(config.sync());
    QVERIFY(fileText(path).contains("Old=int:1"));
    QCOMPARE(OvConfig(path).group("G").readEntry("New", QString()).size(), 200000);
}

namespace {

// The base64 of a QDataStream holding what @p fill writes.
template<typename Fill>
QByteArray streamed(Fill fill)
{
    // Calls fill with a stream that writes into data. The caller puts the type marker in front of
    // the returned text.
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // Fixes the encoding, since the way a QVariant or a text is laid out depends on the stream
    // version and the rows below build those layouts by hand.
    stream.setVersion(QDataStream::Qt_5_15);
    fill(stream);
    return data.toBase64();
}

} // namespace

// Each row is a value that names a streamed type but whose bytes do not make a proper value of it.
// The checks have to work on the announced counts and types before Qt's own stream operators see
// the data.
void TestOvConfig::hostileStreamedValues_data()
{
    QTest::addColumn<QByteArray>("value");
    // Whether the type name alone is refused, which is seen (and logged) when the file is read.
    QTest::addColumn<bool>("refusedType");

    // The largest count that fits into a signed 32-bit number. The rows that use it supply far
    // fewer elements than that.
    const quint32 huge = 0x7fffffff;
    // A count of about 2^31 made Qt allocate for it and abort, whatever followed.
    QTest::newRow("text list with a count of 2^31") << QByteArray("variant:QStringList:f////w==") << true;
    // Two numbers follow, so the data looks like the start of a real polygon. The name QPolygon is
    // refused before any of it is read.
    QTest::newRow("polygon with a huge count")
        << "variant:QPolygon:" + streamed([&](QDataStream &s) { s << huge << qint32(1) << qint32(2); }) << true;
    QTest::newRow("cursor with a bitmap") << "variant:QCursor:" + streamed([](QDataStream &s) { s << qint16(24); }) << true;
    // The type itself is permitted, so reading the file raises no complaint. The count is found
    // out only when the value is asked for.
    QTest::newRow("variant list with a huge count")
        << "variant:QVariantList:" + streamed([&](QDataStream &s) { s << huge << quint32(QMetaType::Int) << qint8(0); }) << false;
    QTest::newRow("variant map with a huge count")
        << "variant:QVariantMap:" + streamed([&](QDataStream &s) { s << huge; }) << false;
    QTest::newRow("byte array list with a huge count")
        << "variant:QByteArrayList:" + streamed([&](QDataStream &s) { s << huge << quint32(0); }) << false;
    // Inside a list each element starts with its type number and a byte for null, followed by the
    // data. A type that is refused by name could slip in here by number, so elements need the same
    // check as the outermost type.
    QTest::newRow("polygon hidden in a variant list")
        << "variant:QVariantList:"
            + streamed([&](QDataStream &s) { s << quint32(1) << quint32(QMetaType::QPolygon) << qint8(0) << huge; }) << false;
    QTest::newRow("text list hidden in a variant map")
        << "variant:QVariantMap:"
            + streamed([&](QDataStream &s) { s << quint32(1) << QString("k") << quint32(QMetaType::QStringList) << qint8(0) << huge; }) << false;
    // Announces 4000 bytes of text and then ends. The length has to be compared with what is left
    // in the data.
    QTest::newRow("text longer than the data")
        << "variant:QVariantList:"
            + streamed([&](QDataStream &s) { s << quint32(1) << quint32(QMetaType::QString) << qint8(0) << quint32(4000); }) << false;
    // A user type is given by its name behind the type number, so whichever type is registered
    // under that name could be asked for.
    QTest::newRow("user type inside a list")
        << "variant:QVariantList:"
            + streamed([&](QDataStream &s) { s << quint32(1) << quint32(QMetaType::User) << qint8(0) << QByteArray("QList<int>"); }) << false;
    // Well formed throughout, each list holding exactly one more list and the innermost being
    // empty. What is wrong is the depth alone, which a recursive reader pays for in stack space.
    QTest::newRow("lists nested a thousand deep") << "variant:QVariantList:" + streamed([](QDataStream &s) {
        for (int i = 0; i < 1000; ++i)
            s << quint32(1) << quint32(QMetaType::QVariantList) << qint8(0);
        s << quint32(0);
    }) << false;
    // The zone is a name, here one shaped like a path, and looking up a zone by name can lead to
    // reading a file. This fits with the round trip, where a zoned time is kept as a moment.
    QTest::newRow("date-time in a named time zone")
        << "variant:QDateTime:" + streamed([](QDataStream &s) { s << qint64(2451545) << quint32(0) << qint8(Qt::TimeZone) << QString("../../etc/passwd"); }) << false;
    // The colour itself is complete. The four bytes behind it show that the data is not what its
    // marker claims, so the whole value is refused.
    QTest::newRow("bytes left over behind the value")
        << "variant:QColor:" + streamed([](QDataStream &s) { s << QColor(Qt::red) << quint32(7); }) << false;
    QTest::newRow("value cut short") << "variant:QColor:" + streamed([](QDataStream &s) { s << qint8(1) << quint16(1); }) << false;
}

// The same unusable value is taken through opening, reading and rewriting, and its neighbours have
// to stay intact throughout.
void TestOvConfig::hostileStreamedValues()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, refusedType);
    const QByteArray text = "[Other]\nk=int:1\n\n[G]\nBad=" + value + "\nAfter=int:2\n";
    writeFile(userFile("hostilerc"), text);
    {
        TesselTest::LogRecorder log;
        if (refusedType)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is damaged from line 5 on")));
        OvConfig config(QStringLiteral("hostilerc"));
        // Opening the file and reading another group does not touch the value at all.
        QCOMPARE(config.group("Other").readEntry("k", 0), 1);
        QCOMPARE(config.group("G").readEntry("After", 0), 2);
        // Counted before anything asks for "Bad". A permitted type with unusable content must not
        // have been decoded yet, so for those rows the log is still empty.
        QCOMPARE(log.count(QtWarningMsg), refusedType ? 1 : 0);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignoring the value of key \"Bad\"")));
        // The warning is announced anew for each read, as the value is judged whenever it is asked
        // for. The caller gets its own default back.
        QCOMPARE(config.group("G").readEntry("Bad", QVariant(9)), QVariant(9));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignoring the value of key \"Bad\"")));
        QCOMPARE(config.group("G").readEntry("Bad", QVariant()), QVariant());
        QCOMPARE(config.group("G").entryMap().value("After"), QStringLiteral("2"));

        // Writing the file again keeps the value as it was found.
        config.group("Other").writeEntry("k", 5);
        // The write rewrites the entire file on account of one key in another group, so the
        // unusable value has to be carried over as raw text.
        QVERIFY(config.sync());
    }
    // The line breaks on both sides make sure that the line is complete and unchanged, not just
    // contained in some longer one.
    QVERIFY(fileText(userFile("hostilerc")).contains("\nBad=" + value + "\n"));
}

// A value that a later read would refuse is turned away when it is written. The key is not created
// and the store does not become dirty, so no trace of the attempt reaches the file.
void TestOvConfig::typesWithoutSafeStreamAreNotWritten()
{
    OvConfig config(QStringLiteral("refusedrc"));
    OvConfigGroup group = config.group("G");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot store a value of type QPolygon")));
    group.writeEntry("polygon", QVariant(QPolygon(QVector<QPoint>{QPoint(1, 2)})));
    QVERIFY(!group.hasKey("polygon"));
    QVERIFY(!config.isDirty());
}

// The column "kept" lists pieces that must appear unbroken in the rewritten file. Their order
// among each other is not checked, since groups and keys may be sorted on writing.
void TestOvConfig::unreadableLinesSurviveWrites_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("kept");

    // The whole block from the broken header up to the next good one is a single piece, including
    // the user's comment. It has to stay together, because its lines have no meaning without their
    // header.
    QTest::newRow("lines below a broken group header")
        << QByteArray("[G]\nGood=int:1\n[Broken\nLost=int:2\n# the user's note\nAlso=str:x\n[H]\nx=int:3\n")
        << QByteArrayList{"[Broken\nLost=int:2\n# the user's note\nAlso=str:x\n", "[H]\nx=int:3\n", "Good=int:1\n"};
    // Here the damaged block comes before any readable group, so it cannot be kept as an
    // attachment to the group above it.
    QTest::newRow("broken header before any group")
        << QByteArray("[Broken\nLost=int:2\n[G]\nGood=int:1\n") << QByteArrayList{"[Broken\nLost=int:2\n", "[G]\nGood=int:1\n"};
    QTest::newRow("line without equals sign")
        << QByteArray("[G]\nGood=int:1\nno equals here\n") << QByteArrayList{"no equals here\n", "Good=int:1\n"};
    QTest::newRow("value that does not fit its type")
        << QByteArray("[G]\nBad=int:abc\nGood=int:1\n") << QByteArrayList{"Bad=int:abc\n", "Good=int:1\n"};
    QTest::newRow("unknown streamed type")
        << QByteArray("[G]\nBad=variant:NoSuchType:AAAA\n") << QByteArrayList{"Bad=variant:NoSuchType:AAAA\n"};
}

// Shows that unreadable text is preserved without ever being interpreted: it survives repeated
// saves and still yields no values.
void TestOvConfig::unreadableLinesSurviveWrites()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, kept);
    QLoggingCategory::setFilterRules(QStringLiteral("ofw.tessel.warning=false"));
    const auto restoreLogging = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });

    const QString path = userFile("keptrc");
    writeFile(path, text);
    // The second round reads what the first one has written. Text that was kept once but placed or
    // escaped differently would be lost or changed at this point.
    for (int round = 1; round <= 2; ++round) {
        OvConfig config(QStringLiteral("keptrc"));
        // A change in a group of its own forces a save without touching the lines under test.
        config.group("Unrelated").writeEntry("round", round);
        QVERIFY(config.sync());
        const QByteArray written = fileText(path);
        for (const QByteArray &part : qAsConst(kept))
            QVERIFY2(written.contains(part), written.constData());
        QVERIFY(written.contains("round=int:" + QByteArray::number(round)));
    }
    // What was readable still reads the same; what was skipped is still skipped.
    OvConfig config(QStringLiteral("keptrc"));
    // The row with the unknown streamed type has no such key.
    if (text.contains("Good="))
        QCOMPARE(config.group("G").readEntry("Good", 0), 1);
    // The entry below the broken header must belong neither to the group above it nor to a group
    // guessed from the damaged name.
    QCOMPARE(config.group("G").readEntry("Lost", 0), 0);
    QCOMPARE(config.group("Broken").readEntry("Lost", 0), 0);

    // Deleting the group takes its unreadable lines along, but not a damaged block behind it.
    config.deleteGroup(QStringLiteral("G"));
    QVERIFY(config.sync());
    const QByteArray written = fileText(path);
    QVERIFY(!written.contains("Good=int:1"));
    QVERIFY(!written.contains("no equals here"));
    // The block follows G in one row and precedes it in another. Either way it does not belong to
    // G, so deleting G leaves it alone.
    if (text.contains("[Broken"))
        QVERIFY(written.contains("[Broken\nLost=int:2\n"));
}

// A save cleans up after earlier saves to the same file that were cut off. The names must match
// closely, as other files can begin with the same text.
void TestOvConfig::leftoverTemporaryFilesAreRemoved()
{
    const QString path = userFile("leftoverrc");
    writeFile(path, "[G]\nOld=int:1\n");
    // What a save killed before its rename leaves: a complete file under the temporary name.
    writeFile(path + QLatin1String(".saving-Ab12Cd"), "[G]\nOld=int:1\nNew=int:2\n");
    // The part after ".saving-" is a single letter here and so does not have the form of the
    // temporary name above. Such a file stays.
    writeFile(path + QLatin1String(".saving-x"), "not ours");
    writeFile(path + QLatin1String(".backup"), "the user's");
    // Has the right ending but belongs to another store, whose save might be going on at this
    // moment.
    writeFile(userFile("otherrc.saving-Ab12Cd"), "another file's");

    OvConfig config(QStringLiteral("leftoverrc"));
    config.group("G").writeEntry("Newer", 3);
    QVERIFY(config.sync());
    QVERIFY(!QFile::exists(path + QLatin1String(".saving-Ab12Cd")));
    QVERIFY(QFile::exists(path + QLatin1String(".saving-x")));
    QVERIFY(QFile::exists(path + QLatin1String(".backup")));
    QVERIFY(QFile::exists(userFile("otherrc.saving-Ab12Cd")));
    // Nothing else of the save is left behind either: no lock, no temporary file.
    const QStringList left = QDir(userConfigDir()).entryList({"leftoverrc*"}, QDir::Files | QDir::Hidden);
    // The list is complete and sorted by name, so anything further that the save had left would
    // make it differ.
    QCOMPARE(left, (QStringList{"leftoverrc", "leftoverrc.backup", "leftoverrc.saving-x"}));
    // "New" is missing on purpose: it stood only in the abandoned temporary file, whose content is
    // discarded and not merged.
    QCOMPARE(OvConfig(path).group("G").keyList(), (QStringList{"Newer", "Old"}));
}

// Real processes are used, because two stores in one process cannot show whether the whole cycle
// of reading, merging and writing is protected against other programs. If it were not, one writer
// would overwrite keys that the other had just added.
void TestOvConfig::twoProcessesWritingOneFileKeepAllKeys()
{
    const QString path = userFile("tworc");
    const int perWriter = 150;
    QList<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // Each writer opens the file afresh for every key, as separate programs do.
            int failures = 0;
            for (int i = 0; i < perWriter; ++i) {
                OvConfig config(path);
                // The names carry the number of the writer, from w0-0 to w1-149, so no two writes
                // meet on one key and each missing key is a lost update.
                config.group("G").writeEntry(QStringLiteral("w%1-%2").arg(writer).arg(i), i);
                if (!config.sync())
                    ++failures;
            }
            // Ends the child without running exit handlers or the rest of the test program, which
            // it has inherited from the parent. The store of the last round is already destroyed
            // when the loop ends.
            _exit(failures ? 1 : 0);
        }
        children << pid;
    }
    for (pid_t pid : qAsConst(children)) {
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        // A child that was ended by a signal has no exit status, so this comes before the status
        // is looked at.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    // Two writers with 150 keys each must leave 300.
    QCOMPARE(OvConfig(path).group("G").keyList().size(), 2 * perWriter);
}

// Actions and features are allowed unless the group Restrictions says otherwise. Action names are
// looked up with "action/" in front, so file_open and action/file_open are two different entries.
void TestOvConfig::authorized()
{
    QVERIFY(OvAuthorized::authorize("movable_toolbars"));
    QVERIFY(OvAuthorized::authorizeAction("file_open"));
    QVERIFY(OvAuthorized::authorizeAction(QString()));

    // The handle stays open during the checks. The restrictions written through it are not synced,
    // and the questions see them because they go to the same shared store.
    OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    OvConfigGroup restrictions(config, "Restrictions");
    restrictions.writeEntry("action/file_open", false);
    // Stored as text and not as a bool, the way a hand-written file without a marker would supply
    // it. It must count as false all the same.
    restrictions.writeEntry("movable_toolbars", "false");
    restrictions.writeEntry("action/file_save", true);
    QVERIFY(!OvAuthorized::authorizeAction("file_open"));
    QVERIFY(!OvAuthorized::authorize("movable_toolbars"));
    QVERIFY(OvAuthorized::authorizeAction("file_save"));
    // There are restrictions now, but none for this action, so the answer remains yes.
    QVERIFY(OvAuthorized::authorizeAction("file_quit"));
    // The action name space is apart from the feature keys.
    QVERIFY(OvAuthorized::authorize("file_open"));

    // A restriction from the system defaults cannot be lifted by the user's own file.
    restrictions.deleteGroup();
    // The group and then the handle must let go, otherwise openConfig() would return the old
    // store, which has not read the system file written below.
    restrictions = OvConfigGroup();
    config.reset();
    writeFile(m_systemDir.path() + QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1String("rc"),
              "[Restrictions]\naction/options_show_toolbar=false\n");
    config = OvSharedConfig::openConfig();
    // The user's value would win in an ordinary read, as cascade() shows. Restrictions are an
    // exception, so the system's false stands.
    OvConfigGroup(config, "Restrictions").writeEntry("action/options_show_toolbar", true);
    QVERIFY(!OvAuthorized::authorizeAction("options_show_toolbar"));
}

// The restrictions are read once and kept; every way the configuration can change must still reach
// the next question at once.
void TestOvConfig::authorizationFollowsChanges()
{
    // The two paths share a file name: one is the application's file in the user's directory, the
    // other its counterpart in the system directory.
    const QString appFile = QCoreApplication::applicationName() + QLatin1String("rc");
    const QString userPath = userFile(appFile);
    const QString systemPath = m_systemDir.path() + QLatin1Char('/') + appFile;
    // The first question makes the library read and keep the restrictions. The changes that follow
    // then have an older answer to replace.
    QVERIFY(OvAuthorized::authorizeAction("file_open"));
    // Another program changes a file between two turns of the event loop.
    const auto changeOnDisk = [](const QString &path, const QByteArray &text) {
        // A null array stands for removing the file. An empty but non-null text would write an
        // empty file instead.
        if (text.isNull())
            QFile::remove(path);
        else
            writeFile(path, text);
        // Gives the event loop its turn, after which the next question has to notice the change.
        QCoreApplication::processEvents();
    };

    // Nobody holds the configuration: the file on disk answers, changed behind the library's back.
    changeOnDisk(userPath, "[Restrictions]\naction/file_open=false\n");
    QVERIFY(!OvAuthorized::authorizeAction("file_open"));
    // Changes one answer and adds another, so it is not enough to notice that a file has appeared.
    changeOnDisk(userPath, "[Restrictions]\naction/file_open=true\naction/file_new=false\n");
    QVERIFY(OvAuthorized::authorizeAction("file_open"));
    QVERIFY(!OvAuthorized::authorizeAction("file_new"));
    // The system file counts as much as the user's file, and it is new at this point: creating it
    // must be noticed, not only a change to a known file.
    changeOnDisk(systemPath, "[Restrictions]\nmovable_toolbars=false\n");
    QVERIFY(!OvAuthorized::authorize("movable_toolbars"));
    changeOnDisk(systemPath, QByteArray());
    QVERIFY(OvAuthorized::authorize("movable_toolbars"));

    // A held store answers with what it holds, written values at once, also those kept in memory.
    OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    // Now a store is held. It has read the user file, so the restriction found there still
    // applies.
    QVERIFY(!OvAuthorized::authorizeAction("file_new"));
    OvConfigGroup restrictions(config, "Restrictions");
    restrictions.writeEntry("action/file_new", true);
    QVERIFY(OvAuthorized::authorizeAction("file_new"));
    // Empty flags keep this write in memory, without a sync or a dirty store to announce it. The
    // answer must follow nonetheless.
    restrictions.writeEntry("action/file_save", false, OvConfigBase::WriteConfigFlags());
    QVERIFY(!OvAuthorized::authorizeAction("file_save"));
    restrictions.deleteEntry("action/file_save", OvConfigBase::WriteConfigFlags());
    QVERIFY(OvAuthorized::authorizeAction("file_save"));

    // A change on disk reaches a held store when it reads its files again.
    config->sync();
    // The sync before this leaves no persistent change pending at the moment the file is replaced.
    changeOnDisk(userPath, "[Restrictions]\naction/file_quit=false\n");
    // Still allowed, as the held store has not read its files again. Its own view takes precedence
    // over the disk until reparseConfiguration() is called.
    QVERIFY(OvAuthorized::authorizeAction("file_quit"));
    config->reparseConfiguration();
    QVERIFY(!OvAuthorized::authorizeAction("file_quit"));

    // Released: the files answer again, and so do other system directories.
    restrictions = OvConfigGroup();
    // The group has already let go, so this releases the last hold and the next question goes back
    // to the files.
    config.reset();
    QVERIFY(!OvAuthorized::authorizeAction("file_quit"));
    QTemporaryDir otherSystem;
    writeFile(otherSystem.path() + QLatin1Char('/') + appFile, "[Restrictions]\naction/help_about=false\n");
    // Changing the static list has to discard kept answers by itself. No file that was known
    // before has changed here.
    OvConfig::setSystemDefaultDirs({otherSystem.path()});
    QVERIFY(!OvAuthorized::authorizeAction("help_about"));
    OvConfig::setSystemDefaultDirs({m_systemDir.path()});
    // With the first directory back in the list the restriction is gone, so answers must not
    // outlive the directory they came from.
    QVERIFY(OvAuthorized::authorizeAction("help_about"));
    changeOnDisk(userPath, QByteArray());
    QVERIFY(OvAuthorized::authorizeAction("file_quit"));
}

// Takes the window's geometry from a real QWindow through the group and back. Size and position
// are saved and restored by separate calls.
void TestOvConfig::windowConfig()
{
    OvConfig config(QStringLiteral("windowrc"));
    OvConfigGroup group = config.group("MainWindow");
    QWidget widget;
    widget.resize(300, 200);
    // Asking for the window id creates the native window. Without it windowHandle() would be null,
    // as the widget is never shown.
    widget.winId();
    QWindow *window = widget.windowHandle();
    QVERIFY(window);
    window->resize(300, 200);
    window->setPosition(40, 50);

    // Nothing saved yet: the window stays as it is.
    OvWindowConfig::restoreWindowSize(window, group);
    OvWindowConfig::restoreWindowPosition(window, group);
    // Without saved entries the restore must not apply a default such as an empty size or the
    // position 0,0.
    QCOMPARE(window->size(), QSize(300, 200));
    QCOMPARE(window->position(), QPoint(40, 50));

    OvWindowConfig::saveWindowSize(window, group);
    OvWindowConfig::saveWindowPosition(window, group);
    const QString setup = OvWindowConfig::screenSetupKey();
    QVERIFY(setup.endsWith(QLatin1String(" screen")));
    // The name of the current screen setup stands in front of each entry. The list has no entry
    // for a maximized window, since this one is in its normal state.
    QCOMPARE(group.keyList(), (QStringList{setup + ": Height", setup + ": Width", setup + ": XPosition",
                                           setup + ": YPosition"}));
    QVERIFY(config.sync());

    // Moves the window away from the saved values. Otherwise a restore that does nothing would
    // pass the checks below.
    window->resize(500, 400);
    window->setPosition(1, 2);
    OvConfig fresh(QStringLiteral("windowrc"));
    const OvConfigGroup saved = fresh.group("MainWindow");
    OvWindowConfig::restoreWindowSize(window, saved);
    QCOMPARE(window->size(), QSize(300, 200));
    OvWindowConfig::restoreWindowPosition(window, saved);
    QCOMPARE(window->position(), QPoint(40, 50));

    // A maximized window records that and keeps the normal size it had.
    window->resize(320, 240);
    window->setWindowStates(Qt::WindowMaximized);
    OvWindowConfig::saveWindowSize(window, group);
    QCOMPARE(group.readEntry(setup + ": Window-Maximized", false), true);
    // The window measured 320 by 240 just before, but the width saved earlier is still 300: saving
    // a maximized window leaves the size entries as they are.
    QCOMPARE(group.readEntry(setup + ": Width", 0), 300);
    // A second window that was never maximized shows that the state comes from the saved entry.
    QWidget other;
    other.winId();
    OvWindowConfig::restoreWindowSize(other.windowHandle(), group);
    QVERIFY(other.windowHandle()->windowStates() & Qt::WindowMaximized);
}

// Follows the one current session store of the process. The first checks expect that there is
// none, so no earlier test may have chosen a session.
void TestOvConfig::sessionConfig()
{
    QVERIFY(!qApp->isSessionRestored());
    QVERIFY(!OvConfigGui::hasSessionConfig());
    QVERIFY(OvConfigGui::sessionConfig() == nullptr);

    OvConfigGui::setSessionConfig(QStringLiteral("id1"), QStringLiteral("key/1"));
    // The pointer belongs to the library and is not deleted here. It is not used any more once
    // another session has been chosen.
    OvConfig *first = OvConfigGui::sessionConfig();
    QVERIFY(first);
    // "_" joins the parts, so inside one it is escaped, as "/" is.
    QCOMPARE(first->name(), QStringLiteral("session/tst%5Fovconfig_id1_key%2F1"));
    first->group("Number").writeEntry("NumberOfWindows", 2);
    // Choosing the session that is already current must not open the store again, so the pointer
    // stays the same and the unsaved value is kept.
    OvConfigGui::setSessionConfig(QStringLiteral("id1"), QStringLiteral("key/1"));
    QCOMPARE(OvConfigGui::sessionConfig(), first);

    // Choosing another session writes the previous one.
    OvConfigGui::setSessionConfig(QStringLiteral("id2"), QStringLiteral("key2"));
    QVERIFY(OvConfigGui::hasSessionConfig());
    const QString firstPath = userFile(QStringLiteral("session/tst%5Fovconfig_id1_key%2F1"));
    // No sync was called. Switching to the other session has written the value.
    QVERIFY(fileText(firstPath).contains("NumberOfWindows=int:2"));
    QVERIFY(!OvConfigGui::sessionConfig()->group("Number").hasKey("NumberOfWindows"));

    // Going back reads the value from the file. The default 1 differs from the stored 2, so a new
    // empty store would be noticed.
    OvConfigGui::setSessionConfig(QStringLiteral("id1"), QStringLiteral("key/1"));
    QCOMPARE(OvConfigGui::sessionConfig()->group("Number").readEntry("NumberOfWindows", 1), 2);
}

// Each row has two sessions whose names would be equal if the parts were joined carelessly. For
// "a_b" with "c" and "a" with "b_c" a plain joining gives a_b_c both times.
void TestOvConfig::distinctSessionNames_data()
{
    QTest::addColumn<QStringList>("first");  // id, key
    QTest::addColumn<QStringList>("second"); // id, key
    QTest::newRow("separator moved from the id into the key")
        << QStringList{QStringLiteral("a_b"), QStringLiteral("c")} << QStringList{QStringLiteral("a"), QStringLiteral("b_c")};
    QTest::newRow("separator at the end of the id, at the start of the key")
        << QStringList{QStringLiteral("a_"), QStringLiteral("b")} << QStringList{QStringLiteral("a"), QStringLiteral("_b")};
    // Replacing the slash by an underscore would be enough for a file name, but it would make
    // these two ids the same.
    QTest::newRow("slash against underscore")
        << QStringList{QStringLiteral("a/b"), QStringLiteral("c")} << QStringList{QStringLiteral("a_b"), QStringLiteral("c")};
    // The percent sign needs an escape too. Left alone, the first id would equal the escaped form
    // of the second one, a%5Fb.
    QTest::newRow("escape written out")
        << QStringList{QStringLiteral("a%5Fb"), QStringLiteral("c")} << QStringList{QStringLiteral("a_b"), QStringLiteral("c")};
    QTest::newRow("control character against underscore")
        << QStringList{QStringLiteral("a\nb"), QStringLiteral("c")} << QStringList{QStringLiteral("a_b"), QStringLiteral("c")};
    QTest::newRow("format character against its escape written out")
        << QStringList{QString::fromUtf8("a\u202Eb"), QStringLiteral("c")}
        << QStringList{QStringLiteral("a%u202Eb"), QStringLiteral("c")};
    // Long enough for the name to be shortened. The shortened form is taken from the library and
    // used as an id itself, and even then it must not lead to the same store.
    const QString longId(200, QLatin1Char('x'));
    OvConfigGui::setSessionConfig(longId, QStringLiteral("k"));
    // Underscores inside the parts are escaped, so the remaining two separate application, id and
    // key. Field 1, counted from 0, is therefore the id.
    const QString shortened = OvConfigGui::sessionConfig()->name().section(QLatin1Char('_'), 1, 1);
    QTest::newRow("long id against its shortened form")
        << QStringList{longId, QStringLiteral("k")} << QStringList{shortened, QStringLiteral("k")};
}

// Compares the names first and then the stores behind them.
void TestOvConfig::distinctSessionNames()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    const QString firstName = OvConfigGui::sessionConfigName(first.at(0), first.at(1));
    const QString secondName = OvConfigGui::sessionConfigName(second.at(0), second.at(1));
    QVERIFY2(firstName != secondName, qPrintable(firstName));
    for (const QString &name : {firstName, secondName}) {
        QVERIFY(name.startsWith(QLatin1String("session/tst%5Fovconfig_")));
        // One slash means that the store lies directly in the session directory. Two underscores
        // mean that the name splits into its three parts in just one way.
        QCOMPARE(name.count(QLatin1Char('/')), 1);
        QCOMPARE(name.count(QLatin1Char('_')), 2);
    }

    // The two stores are two files.
    OvConfigGui::setSessionConfig(first.at(0), first.at(1));
    OvConfigGui::sessionConfig()->group("Number").writeEntry("NumberOfWindows", 1);
    OvConfigGui::setSessionConfig(second.at(0), second.at(1));
    // Would find the value written for the first session if both names led to one file after all.
    QVERIFY(!OvConfigGui::sessionConfig()->group("Number").hasKey("NumberOfWindows"));
}

// A store under an earlier name may be used only when no other session could have had that name. A
// key made of two numbers joined by "_" is still accepted, as Qt itself forms keys that way.
void TestOvConfig::earlierSessionStoreNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("earlierName"); // as earlier versions named the store
    QTest::addColumn<bool>("read");
    // Qt's session keys are "<seconds>_<microseconds>".
    QTest::newRow("key of Qt's session management")
        << QStringLiteral("10d3f5") << QStringLiteral("1767150000_123456") << QStringLiteral("session/tessel-app_10d3f5_1767150000_123456")
        << true;
    QTest::newRow("plain id and key") << QStringLiteral("id") << QStringLiteral("key")
                                     << QStringLiteral("session/tessel-app_id_key") << true;
    // The id "a" with the key "b_c" gave the same earlier name, so the file cannot be assigned to
    // one of them.
    QTest::newRow("separator in the id: could be another session's")
        << QStringLiteral("a_b") << QStringLiteral("c") << QStringLiteral("session/tessel-app_a_b_c") << false;
    // The slash had become an underscore, so the key "k_1" led to this name as well.
    QTest::newRow("slash in the key: could be another session's")
        << QStringLiteral("id") << QStringLiteral("k/1") << QStringLiteral("session/tessel-app_id_k_1") << false;
}

// Puts a file in place under the earlier name and checks whether choosing the session picks it up
// or starts an empty store.
void TestOvConfig::earlierSessionStoreNames()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(QString, earlierName);
    QFETCH(bool, read);
    const QString application = QCoreApplication::applicationName();
    // The application name is part of the session and configuration file names, so it must be put
    // back even when a check returns early. The guard holds its own copy of the old name.
    const auto restoreName = qScopeGuard([application]() { QCoreApplication::setApplicationName(application); });
    QCoreApplication::setApplicationName(QStringLiteral("tessel-app"));

    writeFile(userFile(earlierName), "[Number]\nNumberOfWindows=3\n");
    OvConfigGui::setSessionConfig(id, key);
    OvConfig *store = OvConfigGui::sessionConfig();
    // The file says 3 and the default is 1, so the number tells which of the two happened.
    QCOMPARE(store->group("Number").readEntry("NumberOfWindows", 1), read ? 3 : 1);
    // An accepted store keeps its earlier name and goes on using that file. Otherwise the store
    // has a name in the present form.
    QCOMPARE(store->name() == earlierName, read);
    // Selecting it again finds the same store.
    OvConfigGui::setSessionConfig(id, key);
    QCOMPARE(OvConfigGui::sessionConfig(), store);
}

// Window state and the like go to a store of their own, apart from the application's settings and
// in the data directory, not the configuration directory.
void TestOvConfig::stateConfig()
{
    OvSharedConfig::Ptr state = OvSharedConfig::openStateConfig();
    QCOMPARE(state->name(), QCoreApplication::applicationName() + QLatin1String("staterc"));
    QVERIFY(state.data() == OvSharedConfig::openStateConfig().data());
    QVERIFY(state.data() != OvSharedConfig::openConfig().data());
    OvConfigGroup(state, "MainWindow").writeEntry("State", QByteArray("s"));
    // The same group and key names are used in both stores, so a value that leaked from one into
    // the other would be found here.
    QVERIFY(!OvConfigGroup(OvSharedConfig::openConfig(), "MainWindow").hasKey("State"));
    QVERIFY(state->sync());
    QVERIFY(state->filePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

// The test class has Q_OBJECT and is defined in a source file, so the moc output is included
// below. Without it the class would lack its meta-object, through which Qt Test finds the slots.
TESSEL_TEST_MAIN(TestOvConfig)

#include "tst_ovconfig.moc"
