#include "tesseltest.h"

#include "actionsettings_p.h"
#include "localuifile_p.h"
#include "ovactioncollection.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "uidocument_p.h"

#include <QAction>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace OrvanPrivate;

namespace
{

const char shippedText[] = "<!DOCTYPE gui>\n<gui name=\"shipped\" version=\"3\">\n"
                           " <ToolBar name=\"mainToolBar\"><Action name=\"a\"/></ToolBar>\n</gui>\n";

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDomDocument readDocument(const QString &path)
{
    QDomDocument doc;
    parseUiDocument(doc, readBytes(path));
    return doc;
}

// The "shortcut" of each action entry of the document's first "ActionProperties", "name=shortcut".
QStringList shortcutEntries(const QDomDocument &doc)
{
    QStringList result;
    const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        result.append(e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.attribute(QStringLiteral("shortcut")));
    result.sort();
    return result;
}

// Adds an attribute to the root element: a caller's own small change.
UiFileChange mark(const QString &name)
{
    return [name](QDomDocument &doc) {
        doc.documentElement().setAttribute(name, QStringLiteral("1"));
        return true;
    };
}

// A client of the shipped file with the actions "act0" ... "act<count - 1>", each with a default.
class ShortcutClient : public TesselClient
{
public:
    ShortcutClient(const QString &file, int count)
    {
        setComponentName(QStringLiteral("writertest"), QString());
        for (int i = 0; i < count; ++i) {
            QAction *action = actionCollection()->addAction(QStringLiteral("act%1").arg(i));
            actionCollection()->setDefaultShortcut(action, QKeySequence(QStringLiteral("Ctrl+F%1").arg(i + 1)));
        }
        setXMLFile(file, false, true);
    }
};

} // namespace

class TestLocalUiFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void writesLocalCopyOnly_data();
    void writesLocalCopyOnly();
    void readsTheFileAsItIsNow();
    void failureSaysWhy_data();
    void failureSaysWhy();
    void unchangedDocumentWritesNothing();
    void shortcutSavesAccumulate_data();
    void shortcutSavesAccumulate();
    void twoWritersKeepEachOthersShortcuts();

private:
    QString m_shipped;
};

void TestLocalUiFile::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("tst_localuifile"));
}

void TestLocalUiFile::init()
{
    TesselTest::cleanTestLocations();
    TesselTest::clearSharedConfigs();
    // The installed file of the component, where a relative name finds it, and at a path of its own.
    m_shipped = dataDir() + QStringLiteral("/installed/writertestui.rc");
    QVERIFY(TesselTest::writeFile(m_shipped, shippedText));
}

void TestLocalUiFile::cleanup()
{
    QFile::setPermissions(dataDir() + QStringLiteral("/tessel5/writertest"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TesselTest::cleanTestLocations();
}

void TestLocalUiFile::writesLocalCopyOnly_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::newRow("relative file name") << false;
    QTest::newRow("absolute file name") << true;
}

void TestLocalUiFile::writesLocalCopyOnly()
{
    // Whatever kind of name the client gives, the change lands in the user's copy and never in the
    // installed file (for a relative name the one in the resources).
    QFETCH(bool, absolute);
    const QString local = dataDir() + QStringLiteral("/tessel5/writertest/writertestui.rc");
    const QString file = absolute ? m_shipped : QStringLiteral("writertestui.rc");
    const UiFileWriteResult result = changeLocalUiFile(file, QStringLiteral("writertest"), QString(), mark("first"));
    QVERIFY(result.ok);
    QCOMPARE(result.path, local);
    QCOMPARE(readBytes(m_shipped), QByteArray(shippedText));
    QDomDocument doc = readDocument(local);
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("name")), QStringLiteral("shipped"));
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("first")), QStringLiteral("1"));

    // The client reads the copy back, and the next change builds on it.
    ShortcutClient client(file, 0);
    QCOMPARE(client.localXMLFile(), local);
    QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("first")), QStringLiteral("1"));
    QVERIFY(changeLocalUiFile(file, QStringLiteral("writertest"), QString(), mark("second")).ok);
    doc = readDocument(local);
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("first")), QStringLiteral("1"));
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("second")), QStringLiteral("1"));
}

void TestLocalUiFile::readsTheFileAsItIsNow()
{
    // Another window writes between this writer's load and its save: both changes stay.
    const QString local = localUiFileFor(m_shipped, QStringLiteral("writertest"));
    QVERIFY(changeLocalUiFile(m_shipped, QStringLiteral("writertest"), QString(), mark("first")).ok);
    QVERIFY(changeLocalUiFile(m_shipped, QStringLiteral("writertest"), QString(), mark("second")).ok);
    const QDomElement root = readDocument(local).documentElement();
    QCOMPARE(root.attribute(QStringLiteral("first")), QStringLiteral("1"));
    QCOMPARE(root.attribute(QStringLiteral("second")), QStringLiteral("1"));
}

void TestLocalUiFile::failureSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a folder in place of the file") << "folder";
    QTest::newRow("folder without write permission") << "permission";
    QTest::newRow("local copy that cannot be parsed") << "garbage";
    QTest::newRow("no file at all") << "missing";
}

void TestLocalUiFile::failureSaysWhy()
{
    QFETCH(QString, fault);
    const QString local = localUiFileFor(m_shipped, QStringLiteral("writertest"));
    const QString dir = QFileInfo(local).absolutePath();
    QString file = m_shipped;
    QByteArray before;
    if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(local));
    } else if (fault == QLatin1String("permission")) {
        QVERIFY(TesselTest::writeFile(local, shippedText));
        QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (QFileInfo(dir).isWritable())
            QSKIP("The test runs with rights that ignore file permissions");
        before = shippedText;
    } else if (fault == QLatin1String("garbage")) {
        before = "<gui><ToolBar name=";
        QVERIFY(TesselTest::writeFile(local, before));
    } else {
        file = dataDir() + QStringLiteral("/installed/missingui.rc");
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not write the UI file")));
    const UiFileWriteResult result =
        changeLocalUiFile(file, QStringLiteral("writertest"), QString(), mark("lost"));
    QVERIFY(!result.ok);
    QVERIFY(!result.path.isEmpty());
    QVERIFY2(!result.error.isEmpty(), "a failure says why");
    QVERIFY(uiFileWriteFailureText(result).contains(result.path));
    QVERIFY(uiFileWriteFailureText(result).contains(result.error));
    // What was there stays as it was.
    if (!before.isEmpty())
        QCOMPARE(readBytes(local), before);
    QCOMPARE(readBytes(m_shipped), QByteArray(shippedText));
}

void TestLocalUiFile::unchangedDocumentWritesNothing()
{
    const QString local = localUiFileFor(m_shipped, QStringLiteral("writertest"));
    const UiFileWriteResult result = changeLocalUiFile(m_shipped, QStringLiteral("writertest"), QString(),
                                                       [](QDomDocument &) { return false; });
    QVERIFY(result.ok);
    QVERIFY(!QFile::exists(local));
}

void TestLocalUiFile::shortcutSavesAccumulate_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::newRow("relative file name") << false;
    QTest::newRow("absolute file name") << true;
}

void TestLocalUiFile::shortcutSavesAccumulate()
{
    // Twenty saves, each of another shortcut: every one of them is in the file afterwards.
    QFETCH(bool, absolute);
    const QString file = absolute ? m_shipped : QStringLiteral("writertestui.rc");
    ShortcutClient client(file, 20);
    for (int i = 0; i < 20; ++i) {
        client.actionCollection()->action(QStringLiteral("act%1").arg(i))->setShortcut(
            QKeySequence(QStringLiteral("Alt+%1").arg(QChar('A' + i))));
        QVERIFY(writeCollectionSettings(client.actionCollection(), nullptr, false, nullptr));
    }
    const QStringList entries = shortcutEntries(readDocument(localUiFileFor(file, QStringLiteral("writertest"))));
    QCOMPARE(entries.size(), 20);
    QCOMPARE(readBytes(m_shipped), QByteArray(shippedText));

    // Read again as at the next start, the shortcuts are back.
    ShortcutClient restarted(file, 20);
    TesselFactory factory(nullptr);
    factory.addClient(&restarted);
    QCOMPARE(restarted.actionCollection()->action(QStringLiteral("act19"))->shortcut(), QKeySequence(QStringLiteral("Alt+T")));
    QCOMPARE(restarted.actionCollection()->action(QStringLiteral("act0"))->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
    factory.removeClient(&restarted);
}

void TestLocalUiFile::twoWritersKeepEachOthersShortcuts()
{
    // Two windows (or programs) hold the same file: each saves a shortcut of its own, and neither
    // save takes the other's away, though each still has the other's action at its default.
    ShortcutClient first(m_shipped, 2);
    ShortcutClient second(m_shipped, 2);
    first.actionCollection()->action(QStringLiteral("act0"))->setShortcut(QKeySequence(QStringLiteral("Alt+A")));
    QVERIFY(writeCollectionSettings(first.actionCollection(), nullptr, false, nullptr));
    second.actionCollection()->action(QStringLiteral("act1"))->setShortcut(QKeySequence(QStringLiteral("Alt+B")));
    QVERIFY(writeCollectionSettings(second.actionCollection(), nullptr, false, nullptr));
    const QString local = localUiFileFor(m_shipped, QStringLiteral("writertest"));
    QCOMPARE(shortcutEntries(readDocument(local)), QStringList({"act0=Alt+A", "act1=Alt+B"}));

    // A shortcut set back to its default is taken out again by the one who changed it.
    first.actionCollection()->action(QStringLiteral("act0"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+F1")));
    QVERIFY(writeCollectionSettings(first.actionCollection(), nullptr, false, nullptr));
    QCOMPARE(shortcutEntries(readDocument(local)), QStringList({"act1=Alt+B"}));
}

TESSEL_TEST_MAIN(TestLocalUiFile)

#include "tst_localuifile.moc"
