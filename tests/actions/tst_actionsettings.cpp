/*
 * Checks that the shortcuts of an action collection survive being saved and loaded again. Tests
 * built on CollectionFixture store into a configuration group and read it back with
 * readCollectionSettings; tests with a client store into the ActionProperties element of its local
 * UI file and load that with applyClientProperties. A round trip changes a shortcut, saves,
 * inspects the stored text or XML, then loads into an action that shows something else or into a
 * fresh client. The tests share one application configuration and one data directory, so cleanup()
 * clears what they wrote there before the next test starts.
 */
#include "tesseltest.h"

#include "actionproperties_p.h"
#include "actionsettings_p.h"
#include "ovactioncollection.h"
#include "ovconfiggroup.h"
#include "ovsharedconfig.h"
#include "qtcompat_p.h"
#include "tesselclient.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace OrvanPrivate;

// Kept as plain characters because it is used both as a QString for the configuration calls and as
// bytes when a test writes a configuration file by hand.
static const char groupName[] = "Test Shortcuts";

// Portable text does not change with platform or language, so it can be compared with literals.
// Empty sequences keep their place: an empty primary followed by Alt+X reads "; Alt+X".
static QString text(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(shortcuts, QKeySequence::PortableText);
}

// The sequences of a portable text; no sequence at all for an empty text.
static QList<QKeySequence> keysOf(const QString &portable)
{
    // Used where only the keys matter and not their places: "; Alt+X" splits into an empty
    // sequence and Alt+X, and the check below keeps just Alt+X.
    QList<QKeySequence> keys;
    for (const QKeySequence &key : QKeySequence::listFromString(portable, QKeySequence::PortableText)) {
        if (!key.isEmpty())
            keys.append(key);
    }
    return keys;
}

// Opens the group through the shared configuration at each call, so a check sees the entries as
// they are at that moment.
static OvConfigGroup testGroup()
{
    return OvConfigGroup(OvSharedConfig::openConfig(), QString::fromLatin1(groupName));
}

// A collection outside any client, storing into its own group, with "file_open" (default Ctrl+O)
// and "edit_keep", whose changed shortcut makes sure the group holds at least one key.
struct CollectionFixture {
    // The group is set first so that no test touches the default one. setDefaultShortcut() also
    // sets the current shortcut, so Alt+K has to come after the default Ctrl+K; the other way
    // round edit_keep would be back at its default and the group could end up without a key.
    CollectionFixture()
        : collection(static_cast<QObject *>(nullptr), QStringLiteral("settingstest"))
    {
        collection.setConfigGroup(QString::fromLatin1(groupName));
        open = collection.addAction(QStringLiteral("file_open"));
        collection.setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+O")));
        keep = collection.addAction(QStringLiteral("edit_keep"));
        collection.setDefaultShortcut(keep, QKeySequence(QStringLiteral("Ctrl+K")));
        keep->setShortcut(QKeySequence(QStringLiteral("Alt+K")));
    }

    OvActionCollection collection;
    // Both actions are made by the collection and are its children, so they go away with the
    // fixture and must not be deleted by a test.
    QAction *open = nullptr;
    QAction *keep = nullptr;
};

// A file that cannot be opened gives a null document. Elements looked up in it are null too, so a
// missing file shows up as a failed comparison in the test and not as a crash.
static QDomDocument readDocument(const QString &path)
{
    QFile file(path);
    QDomDocument doc;
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

// Gives a null element when the document has no ActionProperties or no entry of that name.
// attribute() on a null element returns an empty text, so callers that must tell "no entry" or "no
// attribute" from "empty" ask isNull() or hasAttribute().
static QDomElement propertyEntry(const QDomDocument &doc, const QString &name)
{
    const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("name")) == name)
            return e;
    }
    return QDomElement();
}

// A client whose UI file "settingsui.rc" comes from the test's resources; its collection holds
// "file_open" (Ctrl+O), "file_save" (Ctrl+S) and "edit_copy" (Ctrl+C) at their defaults.
struct ClientFixture {
    // Only sets the file and the defaults. The shortcuts stored in the file are not applied to the
    // actions here; a test that needs them calls saveDefaultShortcuts() and then
    // applyClientProperties() itself.
    ClientFixture()
    {
        client.setXMLFile(QStringLiteral("settingsui.rc"));
        OvActionCollection *collection = client.actionCollection();
        const char *const names[][2] = {{"file_open", "Ctrl+O"}, {"file_save", "Ctrl+S"}, {"edit_copy", "Ctrl+C"}};
        for (const auto &entry : names) {
            QAction *action = collection->addAction(QLatin1String(entry[0]));
            collection->setDefaultShortcut(action, QKeySequence(QLatin1String(entry[1])));
        }
    }
    QAction *action(const char *name) const { return client.actionCollection()->action(QLatin1String(name)); }

    TesselClient client;
};

class TestActionSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and each data row, also after a failed one.
    void cleanup()
    {
        OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
        // The group is deleted twice because a test with a global collection stores its keys at
        // the global level, which the plain deletion does not cover.
        config->deleteGroup(QString::fromLatin1(groupName));
        config->deleteGroup(QString::fromLatin1(groupName), OvConfigBase::Global);
        // This is the group a collection uses when none is set. The UI file tests check that it
        // does not exist, so nothing may be left in it.
        config->deleteGroup(QStringLiteral("Shortcuts"));
        config->sync();
        // The local copies of UI files lie below this directory. Without removing it, a later
        // client would load the copy saved by an earlier test in place of the file from the
        // resources.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
    }

    // Each row gives the action's default, its current shortcuts and the text expected in the
    // group. A null text expects no key at all, which differs from an empty one.
    void groupRoundTrip_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("writeAll");
        QTest::addColumn<QString>("stored"); // null: no key

        QTest::newRow("changed shortcut") << "Ctrl+O" << "Ctrl+X" << false << "Ctrl+X";
        QTest::newRow("two shortcuts") << "Ctrl+O" << "Ctrl+X; Alt+X" << false << "Ctrl+X; Alt+X";
        QTest::newRow("alternate without primary") << "Ctrl+O" << "; Alt+X" << false << "; Alt+X";
        // The key is the same as the default but in the other place, so the lists differ and the
        // entry has to be written.
        QTest::newRow("default moved to the alternate") << "Ctrl+O" << "; Ctrl+O" << false << "; Ctrl+O";
        // A removed shortcut needs a word of its own: a missing key stands for the default, so
        // without "none" Ctrl+O would come back at the next load.
        QTest::newRow("no shortcut, default exists") << "Ctrl+O" << "" << false << "none";
        QTest::newRow("equal to default") << "Ctrl+O" << "Ctrl+O" << false << QString();
        // Same shortcuts as the row before, but writeAll asks for entries at their default as
        // well.
        QTest::newRow("equal to default, all written") << "Ctrl+O" << "Ctrl+O" << true << "Ctrl+O";
        QTest::newRow("no default and no shortcut") << "" << "" << false << QString();
    }

    void groupRoundTrip()
    {
        QFETCH(QString, defaults);
        QFETCH(QString, current);
        QFETCH(bool, writeAll);
        QFETCH(QString, stored);

        CollectionFixture f;
        // Replaces the fixture's default and, with it, the current shortcut, so it has to run
        // before the row's shortcuts are set.
        f.collection.setDefaultShortcut(f.open, QKeySequence(defaults));
        f.open->setShortcuts(QKeySequence::listFromString(current));
        // A null group means the collection's own group, and a null last argument means all its
        // actions.
        writeCollectionSettings(&f.collection, nullptr, writeAll, nullptr);

        QCOMPARE(testGroup().hasKey(QStringLiteral("file_open")), !stored.isNull());
        // When no key is expected the fallback given to readEntry() comes back, which is why a
        // null expectation is compared with an empty string.
        QCOMPARE(testGroup().readEntry(QStringLiteral("file_open"), QString()), stored.isNull() ? QString() : stored);
        QCOMPARE(testGroup().readEntry(QStringLiteral("edit_keep"), QString()), QStringLiteral("Alt+K"));

        // Gives the action a shortcut found in no row, so the checks below can pass only if
        // reading really sets it. In the "equal to default" row there is no key for file_open, yet
        // edit_keep keeps the group non-empty, so reading must bring Ctrl+O back.
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+9")));
        readCollectionSettings(&f.collection, nullptr);
        // Compares just the keys, without empty places; the next check covers which key is primary
        // and which alternate.
        QCOMPARE(keysOf(text(f.open->shortcuts())), keysOf(current));
        // Each shortcut comes back in its place: an alternate alone stays the alternate.
        QCOMPARE(text(QtCompat::shortcutsByPlace(f.open)), current);
        QCOMPARE(text(f.keep->shortcuts()), QStringLiteral("Alt+K"));

        // What was read back is written back unchanged.
        writeCollectionSettings(&f.collection, nullptr, writeAll, nullptr);
        QCOMPARE(testGroup().readEntry(QStringLiteral("file_open"), QString()), stored.isNull() ? QString() : stored);
    }

    // A group handed in takes the place of the collection's own, both for writing and for reading.
    void explicitGroup()
    {
        CollectionFixture f;
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        OvConfigGroup other(OvSharedConfig::openConfig(), QStringLiteral("Other Shortcuts"));
        writeCollectionSettings(&f.collection, &other, false, nullptr);
        QCOMPARE(other.readEntry(QStringLiteral("file_open"), QString()), QStringLiteral("Ctrl+X"));
        // The save went to the other group alone; the collection's own one must not even come into
        // being.
        QVERIFY(!testGroup().exists());

        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+9")));
        readCollectionSettings(&f.collection, &other);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+X"));
        // cleanup() does not know this group, so the test removes it itself and writes the removal
        // out.
        other.deleteGroup();
        other.sync();
    }

    void resetToDefaultDeletesKey_data()
    {
        QTest::addColumn<bool>("global");
        QTest::newRow("application configuration") << false;
        QTest::newRow("global configuration") << true;
    }

    // Going back to the default has to delete the key at the level it was written to. Ctrl+X is
    // stored first, then the shortcuts are set to the default Ctrl+O and saved again, after which
    // no key may be visible.
    void resetToDefaultDeletesKey()
    {
        QFETCH(bool, global);

        CollectionFixture f;
        f.collection.setConfigGlobal(global);
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        writeCollectionSettings(&f.collection, nullptr, false, nullptr);
        QVERIFY(testGroup().hasKey(QStringLiteral("file_open")));
        // A key written globally shows up in the application's configuration as an inherited
        // default, so hasDefault() tells which of the two levels the save went to.
        QCOMPARE(testGroup().hasDefault(QStringLiteral("file_open")), global);

        f.open->setShortcuts(f.collection.defaultShortcuts(f.open));
        writeCollectionSettings(&f.collection, nullptr, false, nullptr);
        QVERIFY(!testGroup().hasKey(QStringLiteral("file_open")));
    }

    // Nothing was saved, so the group has no key. Reading it must then leave even changed
    // shortcuts alone, unlike a group with at least one key, where a missing entry resets the
    // action to its default.
    void readingGroupWithoutKeysChangesNothing()
    {
        CollectionFixture f;
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        readCollectionSettings(&f.collection, nullptr);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+X"));
        QCOMPARE(text(f.keep->shortcuts()), QStringLiteral("Alt+K"));
    }

    void nonConfigurableActionIsLeftAlone()
    {
        CollectionFixture f;
        f.collection.setShortcutsConfigurable(f.open, false);
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        // Asks for all entries to be written, so the missing key can come only from the action not
        // being configurable.
        writeCollectionSettings(&f.collection, nullptr, true, nullptr);
        QVERIFY(!testGroup().hasKey(QStringLiteral("file_open")));

        // Puts a key in by hand, as saving would not write one, to check that reading passes over
        // it: Ctrl+X has to stay and Ctrl+Y must not appear.
        OvConfigGroup group = testGroup();
        group.writeEntry(QStringLiteral("file_open"), QStringLiteral("Ctrl+Y"));
        readCollectionSettings(&f.collection, nullptr);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+X"));
    }

    void unnamedActionIsSkipped()
    {
        CollectionFixture f;
        // An empty name on an action without an object name makes the collection generate one from
        // the action's address. That name is different at the next start, so a shortcut stored
        // under it could not be found again.
        QAction *nameless = f.collection.addAction(QString(), new QAction(QStringLiteral("Nameless"), &f.collection));
        QVERIFY(nameless->objectName().startsWith(QLatin1String("unnamed-")));
        nameless->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));

        // Has to be announced before the save. QtTest also fails the test if the message does not
        // come, so this checks that the skipped action is reported.
        QTest::ignoreMessage(QtCriticalMsg, "Skipped saving Shortcut for action without name Nameless!");
        writeCollectionSettings(&f.collection, nullptr, true, nullptr);
        QCOMPARE(testGroup().keyList(), QStringList({QStringLiteral("edit_keep"), QStringLiteral("file_open")}));
    }

    // With an action given, only that one is written: edit_keep differs from its default as well
    // but gets no key.
    void oneActionOnly()
    {
        CollectionFixture f;
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        writeCollectionSettings(&f.collection, nullptr, false, f.open);
        QCOMPARE(testGroup().keyList(), QStringList({QStringLiteral("file_open")}));
    }

    // A system default for a key would show through a deleted key, so the user's choice of the
    // action's own default is written out instead.
    void systemDefaultDoesNotOverrideUserChoice()
    {
        // Stands in for a directory of system defaults and is removed with this object at the end
        // of the test.
        QTemporaryDir systemDir;
        {
            // The inner block closes the file, and so flushes it, before the configuration is
            // parsed again.
            QFile file(systemDir.filePath(QCoreApplication::applicationName() + QStringLiteral("rc")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[") + groupName + "]\nfile_open=Ctrl+Shift+O\n");
        }
        OvConfig::setSystemDefaultDirs({systemDir.path()});
        // The shared configuration may have been loaded by an earlier test, so it must be parsed
        // again to see the new directory.
        OvSharedConfig::openConfig()->reparseConfiguration();

        CollectionFixture f;
        readCollectionSettings(&f.collection, nullptr);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+Shift+O"));

        // The user picks the action's own default, Ctrl+O, over the system's Ctrl+Shift+O. Were
        // the key just deleted, as without a system default, the read below would give
        // Ctrl+Shift+O.
        f.open->setShortcuts(f.collection.defaultShortcuts(f.open));
        writeCollectionSettings(&f.collection, nullptr, false, nullptr);
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+9")));
        readCollectionSettings(&f.collection, nullptr);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+O"));

        // The directory list is shared by the whole process, so it is emptied again for the tests
        // that follow.
        OvConfig::setSystemDefaultDirs(QStringList());
        OvSharedConfig::openConfig()->reparseConfiguration();
    }

    void uiFileRoundTrip_data()
    {
        QTest::addColumn<QString>("current");
        QTest::newRow("changed shortcut") << "Ctrl+X";
        QTest::newRow("two shortcuts") << "Ctrl+X; Alt+X";
        QTest::newRow("alternate without primary") << "; Alt+X";
        QTest::newRow("no shortcut") << "";
    }

    void uiFileRoundTrip()
    {
        QFETCH(QString, current);

        ClientFixture f;
        // Only file_open is changed. file_save and edit_copy stay at their defaults, so the save
        // has to remove their stored shortcuts.
        f.action("file_open")->setShortcuts(QKeySequence::listFromString(current));
        OvActionCollection *collection = f.client.actionCollection();
        QAction *nameless = collection->addAction(QString(), new QAction(QStringLiteral("Nameless"), collection));
        nameless->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
        // Gives the client a build document so that the check after the save can tell that it was
        // cleared.
        f.client.setTesselBuildDocument(f.client.domDocument());

        // The generated name contains an address, so the message can be matched only by a pattern.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(
                                                "^Skipped writing shortcut for action unnamed-.*\\(Nameless\\)!$")));
        writeCollectionSettings(f.client.actionCollection(), nullptr, false, nullptr);

        const QDomDocument doc = readDocument(f.client.localXMLFile());
        // The local copy is used in place of the original file, so it must hold the whole user
        // interface and not just the properties.
        QVERIFY(!doc.documentElement().firstChildElement(QStringLiteral("MenuBar")).isNull());
        const QDomElement open = propertyEntry(doc, QStringLiteral("file_open"));
        // In the "no shortcut" row the attribute must be present with an empty text. Its value
        // alone would not show that, as a missing attribute reads as empty too.
        QVERIFY(open.hasAttribute(QStringLiteral("shortcut")));
        QCOMPARE(open.attribute(QStringLiteral("shortcut")), current);
        // Back at its default: the shortcut goes, the entry stays for its other property.
        const QDomElement save = propertyEntry(doc, QStringLiteral("file_save"));
        QVERIFY(!save.hasAttribute(QStringLiteral("shortcut")));
        QCOMPARE(save.attribute(QStringLiteral("priority")), QStringLiteral("0"));
        // An entry left with only its name goes away.
        QVERIFY(propertyEntry(doc, QStringLiteral("edit_copy")).isNull());
        QVERIFY(propertyEntry(doc, nameless->objectName()).isNull());

        QVERIFY(f.client.tesselBuildDocument().documentElement().isNull());
        // A client with a UI file stores there alone; the configuration group must stay unused.
        QVERIFY(!OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Shortcuts")).exists());

        // A new client of the same file finds the stored shortcuts.
        ClientFixture second;
        const QList<QAction *> actions = second.client.actionCollection()->actions();
        saveDefaultShortcuts(actions);
        applyClientProperties(&second.client, actions, second.client.domDocument());
        QCOMPARE(text(QtCompat::shortcutsByPlace(second.action("file_open"))), current);
        // These two have no shortcut in the saved file, so they come up with the defaults set by
        // the fixture.
        QCOMPARE(text(second.action("file_save")->shortcuts()), QStringLiteral("Ctrl+S"));
        QCOMPARE(text(second.action("edit_copy")->shortcuts()), QStringLiteral("Ctrl+C"));
    }

    // Adding the same client again (as a toolbar change does) builds from its document in memory; that
    // document must carry the shortcut just saved, or the user's choice reverts to the old one.
    void uiFileKeepsDocumentInMemoryCurrent()
    {
        ClientFixture f;
        const QList<QAction *> actions = f.client.actionCollection()->actions();
        saveDefaultShortcuts(actions);
        f.action("file_open")->setShortcut(QKeySequence(QStringLiteral("Ctrl+F9")));
        writeCollectionSettings(f.client.actionCollection(), nullptr, false, nullptr);

        QCOMPARE(propertyEntry(f.client.domDocument(), QStringLiteral("file_open")).attribute(QStringLiteral("shortcut")),
                 QStringLiteral("Ctrl+F9"));
        // Applies the document in memory once more, as a rebuild would. If the save had changed
        // only the file, Ctrl+F9 would be lost here.
        applyClientProperties(&f.client, actions, f.client.domDocument());
        QCOMPARE(text(f.action("file_open")->shortcuts()), QStringLiteral("Ctrl+F9"));

        // And back at the default, the entry leaves the document in memory as well.
        f.action("file_open")->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        writeCollectionSettings(f.client.actionCollection(), nullptr, false, nullptr);
        QVERIFY(!propertyEntry(f.client.domDocument(), QStringLiteral("file_open")).hasAttribute(QStringLiteral("shortcut")));
        applyClientProperties(&f.client, actions, f.client.domDocument());
        QCOMPARE(text(f.action("file_open")->shortcuts()), QStringLiteral("Ctrl+O"));
    }

    // Two windows of one application share the file. The other window saved a key for file_open that
    // this window, still showing file_open as it was, then gives to file_save. The key goes to
    // file_save; file_open keeps whatever else it had, and never falls back to its default unasked.
    // The expected entry is "-" for an entry without a shortcut.
    void uiFileKeyTakenFromOtherWindowsEntry_data()
    {
        QTest::addColumn<QString>("otherSets");
        QTest::addColumn<QString>("expectedEntry");
        QTest::addColumn<QString>("expectedShortcuts");
        QTest::addColumn<bool>("takeKeys");
        // The entry stays with an empty shortcut. Dropping it would give file_open its default
        // Ctrl+O back, which nobody asked for.
        QTest::newRow("only shortcut") << "Meta+F7" << "" << "" << true;
        QTest::newRow("primary, alternate kept in its place") << "Meta+F7; Alt+F7" << "; Alt+F7" << "; Alt+F7" << true;
        QTest::newRow("alternate, primary kept") << "Alt+F7; Meta+F7" << "Alt+F7" << "Alt+F7" << true;
        // Taking Meta+F7 leaves Ctrl+O alone, which equals the default, so the shortcut attribute
        // goes as well.
        QTest::newRow("left with its default") << "Ctrl+O; Meta+F7" << "-" << "Ctrl+O" << true;
        QTest::newRow("no clash") << "Alt+F7" << "Alt+F7" << "Alt+F7" << true;
        // A save that only puts back what it had stored takes no key from anyone.
        QTest::newRow("written back") << "Meta+F7" << "Meta+F7" << "Meta+F7" << false;
    }

    void uiFileKeyTakenFromOtherWindowsEntry()
    {
        QFETCH(QString, otherSets);
        QFETCH(QString, expectedEntry);
        QFETCH(QString, expectedShortcuts);
        QFETCH(bool, takeKeys);

        // Does what a starting window does: records the defaults, then applies what the client's
        // file holds.
        const auto load = [](ClientFixture &f) {
            const QList<QAction *> actions = f.client.actionCollection()->actions();
            saveDefaultShortcuts(actions);
            applyClientProperties(&f.client, actions, f.client.domDocument());
        };
        ClientFixture here;
        load(here);
        {
            // The other window loads, saves and is gone again after "here" has loaded, so "here"
            // still shows the old state of file_open.
            ClientFixture other;
            load(other);
            other.action("file_open")->setShortcuts(keysOf(otherSets));
            QVERIFY(writeCollectionSettings(other.client.actionCollection(), nullptr, false, nullptr));
        }
        const bool clash = keysOf(otherSets).contains(QKeySequence(QStringLiteral("Meta+F7")));
        QCOMPARE(text(here.action("file_open")->shortcuts()), QStringLiteral("Ctrl+O"));
        // Both windows now lay claim to Meta+F7 if the row is a clash. This one learns of the
        // other's entry only when it saves.
        here.action("file_save")->setShortcut(QKeySequence(QStringLiteral("Meta+F7")));
        QVERIFY(writeCollectionSettings(here.client.actionCollection(), nullptr, false, nullptr, nullptr, nullptr, takeKeys));

        const QDomDocument doc = readDocument(here.client.localXMLFile());
        QCOMPARE(propertyEntry(doc, QStringLiteral("file_save")).attribute(QStringLiteral("shortcut")),
                 QStringLiteral("Meta+F7"));
        const QDomElement open = propertyEntry(doc, QStringLiteral("file_open"));
        QCOMPARE(open.hasAttribute(QStringLiteral("shortcut")) ? open.attribute(QStringLiteral("shortcut")) : QStringLiteral("-"),
                 expectedEntry);
        // This shortcut was applied at load and is not the fixture's default Ctrl+C. Neither save
        // touches it, so it must come through both.
        QCOMPARE(propertyEntry(doc, QStringLiteral("edit_copy")).attribute(QStringLiteral("shortcut")),
                 QStringLiteral("Ctrl+Q"));
        // This window shows what the file now holds for an action that gave its key up, and leaves
        // the other window's choice alone otherwise.
        QCOMPARE(text(QtCompat::shortcutsByPlace(here.action("file_open"))),
                 clash && takeKeys ? expectedShortcuts : QStringLiteral("Ctrl+O"));

        // The next start finds what the file holds: each key once where keys were taken.
        ClientFixture next;
        load(next);
        QCOMPARE(text(QtCompat::shortcutsByPlace(next.action("file_open"))), expectedShortcuts);
        QCOMPARE(text(next.action("file_save")->shortcuts()), QStringLiteral("Meta+F7"));
    }

    // When the client's file cannot be read any more, nothing is written: an empty local copy would
    // hide the real file from every later start.
    void uiFileUnreadableWritesNothing()
    {
        const QString component = QCoreApplication::applicationName();
        TesselClient client;
        const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/tessel5/") + component + QStringLiteral("/goneui.rc");
        QVERIFY(QDir().mkpath(QFileInfo(local).absolutePath()));
        {
            QFile file(local);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<gui name='gone' version='1'><MenuBar/></gui>");
        }
        client.setXMLFile(QStringLiteral("goneui.rc"));
        // Makes sure the file written above is the one the client uses, or removing it below would
        // prove nothing.
        QCOMPARE(client.localXMLFile(), local);
        QAction *open = client.actionCollection()->addAction(QStringLiteral("file_open"));
        client.actionCollection()->setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+O")));
        open->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        // Removed only after the client has been given the file and a changed shortcut is waiting,
        // so the save is the step that finds it gone.
        QVERIFY(QFile::remove(local));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcuts not saved:")));
        QString error;
        // The failure has to reach the caller in two ways: a false result and a reason in the
        // error text.
        QVERIFY(!writeCollectionSettings(client.actionCollection(), nullptr, false, nullptr, &error));
        QVERIFY(!error.isEmpty());

        QVERIFY(!QFile::exists(local));
        QVERIFY(!OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Shortcuts")).exists());
    }

    // A local copy that cannot be parsed is not replaced by what could be made of it.
    void uiFileMalformedLocalCopyIsKept()
    {
        ClientFixture f;
        const QString local = f.client.localXMLFile();
        QVERIFY(QDir().mkpath(QFileInfo(local).absolutePath()));
        // Breaks off inside a tag, so no XML parser can accept it. It is written after the fixture
        // is set up, so the client was not built from it.
        const QByteArray garbage = "<gui><ActionProperties><Action name=";
        {
            QFile file(local);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        f.action("file_open")->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcuts not saved:")));
        QVERIFY(!writeCollectionSettings(f.client.actionCollection(), nullptr, false, nullptr));

        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the raw bytes: even a rewritten file with the same meaning would count as a
        // change.
        QCOMPARE(file.readAll(), garbage);
    }
};

TESSEL_TEST_MAIN(TestActionSettings)

#include "tst_actionsettings.moc"
