/*
 * Exercises the code that gives actions their shortcuts and other properties from a client's
 * document and from shortcut scheme files. Most tests build a small client, have the actions'
 * first defaults remembered with saveDefaultShortcuts, apply properties or a scheme, and compare
 * the resulting shortcuts as portable text. The remembering has to come first, because the
 * "Default" scheme restores what was remembered and not what the action holds at that moment. The
 * configured scheme name and the scheme files below the generic data location are shared by the
 * tests, so cleanup resets both after each run. The last tests take the same path through a real
 * TesselFactory with a main window and a builder.
 */
#include "tesseltest.h"

#include "actionproperties_p.h"
#include "ovactioncollection.h"
#include "ovconfiggroup.h"
#include "ovsharedconfig.h"
#include "ovmainwindow.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>

using namespace OrvanPrivate;

// An action with an unsigned property, so that the unsigned conversion has something to write to.
class LevelAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(uint level READ level WRITE setLevel)
public:
    using QAction::QAction;
    uint level() const { return m_level; }
    void setLevel(uint level) { m_level = level; }

private:
    // Starts at 1 so that the 7 expected by the "unsigned property" row can only come from the
    // attribute having been written.
    uint m_level = 1;
};

// An action whose class declares the default shortcuts as a property of its own.
class DeclaredDefaultsAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QList<QKeySequence> defaultShortcuts READ defaultShortcuts WRITE setDefaultShortcuts)
public:
    using QAction::QAction;
    QList<QKeySequence> defaultShortcuts() const { return m_defaults; }
    void setDefaultShortcuts(const QList<QKeySequence> &defaults) { m_defaults = defaults; }

private:
    // Being behind a declared property, this list is reported as a valid value even while it is
    // empty. A property merely given to a plain QAction is invalid until it is set, and the
    // restoring code has to cope with both.
    QList<QKeySequence> m_defaults;
};

// Serves as the client's component name, as the directory of its scheme files and as the name in
// the generated scheme XML. The three have to agree for a scheme file to be found as the
// component's own.
static const char component[] = "ovproptest";

// A client of the component above with two actions: "file_open" (default Ctrl+O) and
// "file_save" (default Ctrl+S).
struct ClientFixture {
    // Both actions get their shortcuts only through setDefaultShortcut, which sets the current and
    // the default shortcuts together. That is why tests can expect Ctrl+O and Ctrl+S in both
    // places when nothing else has been applied.
    ClientFixture()
    {
        client.setComponentName(QString::fromLatin1(component), QStringLiteral("Properties Test"));
        OvActionCollection *collection = client.actionCollection();
        // A LevelAction rather than a plain action, because the "level" row needs a declared
        // unsigned property. Its parent is the collection, so the fixture's pointer does not own
        // it.
        open = new LevelAction(QStringLiteral("Open"), collection);
        collection->addAction(QStringLiteral("file_open"), open);
        collection->setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+O")));
        save = collection->addAction(QStringLiteral("file_save"));
        collection->setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
    }
    // The order is open, then save. The list holds bare pointers, usable only as long as the
    // fixture lives.
    QList<QAction *> actions() const { return {open, save}; }

    TesselClient client;
    QAction *open = nullptr;
    QAction *save = nullptr;
};

// Portable text keeps the expected strings independent of platform and translation. Several
// shortcuts are joined with "; ", as in "Ctrl+K; Alt+K", and an empty list gives an empty string.
static QString text(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(shortcuts, QKeySequence::PortableText);
}

// Goes through the property system, so it works for given and declared properties alike. A missing
// property converts to an empty list, so "" does not tell a missing property from an empty one; a
// test that cares has to check isValid() as well.
static QString defaultsText(const QAction *action)
{
    return text(action->property("defaultShortcuts").value<QList<QKeySequence>>());
}

static QDomDocument document(const QString &xml)
{
    QDomDocument doc;
    // A malformed literal is a mistake in the test itself, so the whole program stops here instead
    // of going on with an empty document.
    if (!doc.setContent(xml))
        qFatal("bad test document");
    return doc;
}

// The entries are pasted in as raw XML, so a caller can pass any tag or attribute, including ones
// that should be skipped. ActionProperties is the only child of the root, so the first child
// element is the one wanted.
static QDomElement propertiesElement(const QString &entries)
{
    // Static so that the tree outlives the return of one of its elements. The next call replaces
    // the document, so use an element before asking for another.
    static QDomDocument doc;
    doc = document(QStringLiteral("<gui><ActionProperties>%1</ActionProperties></gui>").arg(entries));
    return doc.documentElement().firstChildElement();
}

// The scheme name is appended as it is, without any check. schemeNameCannotLeaveItsDirectory
// relies on this to build a path that climbs out of the shortcuts directory.
static QString schemePath(const QString &componentName, const QString &scheme)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + componentName
        + QStringLiteral("/shortcuts/") + scheme;
}

// Returns the path so that a call can be written inside the initialisation of a variable. Callers
// pass paths in directories they have not created themselves.
static QString writeFile(const QString &path, const QByteArray &content)
{
    if (!TesselTest::writeFile(path, content))
        qFatal("cannot write test file");
    return path;
}

// The gui name is the component's even when the result is stored as the application's scheme file,
// so in schemeFileLocation only the place of the file differs, not whom it is for.
static QByteArray schemeXml(const QString &entries)
{
    // Both places are filled by one arg() call, so a percent sign and digit inside the entries
    // would not be taken for another place marker.
    return QStringLiteral("<gui name=\"%1\" version=\"1\"><ActionProperties>%2</ActionProperties></gui>")
        .arg(QString::fromLatin1(component), entries)
        .toUtf8();
}

// Qt Test runs the private slots in the order they are declared and repeats a slot for each row of
// its _data partner. A failed QCOMPARE or QVERIFY returns from the slot at once, so state that
// outlives a test has to be undone in cleanup, not at the end of the test.
class TestActionProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A one-icon theme, so that an "icon" property has something to find.
        const QString base = m_themeDir.path() + QStringLiteral("/tesseltest");
        writeFile(base + QStringLiteral("/index.theme"),
                  "[Icon Theme]\nName=tesseltest\nDirectories=16x16\n\n[16x16]\nSize=16\n");
        // The size matches the Size=16 and the 16x16 directory named in index.theme above.
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // QImage::save does not create directories, so without this the save below would fail.
        QDir().mkpath(base + QStringLiteral("/16x16"));
        QVERIFY(image.save(base + QStringLiteral("/16x16/tessel-test-icon.png")));
        // The theme is switched only after its files are complete, so that a lookup cannot meet a
        // theme without its icon.
        QIcon::setThemeSearchPaths({m_themeDir.path()});
        QIcon::setThemeName(QStringLiteral("tesseltest"));
    }

    // Runs after every row, also after a failed one, so the next row starts with the "Default"
    // scheme and without scheme files. It deletes the entire generic data location, which
    // therefore has to be a directory belonging to the test run.
    void cleanup()
    {
        setCurrentShortcutScheme(QStringLiteral("Default"));
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
    }

    // The readBack column names what is compared afterwards, so a row can also show that something
    // stayed as it was: where an entry is to be skipped, the expected shortcut is the fixture's
    // Ctrl+O.
    void applyProperties_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");

        const QString shortcuts = QStringLiteral("shortcuts");
        QTest::newRow("shortcut") << "<Action name='file_open' shortcut='Ctrl+K'/>" << shortcuts << "Ctrl+K" << "";
        QTest::newRow("two shortcuts") << "<Action name='file_open' shortcut='Ctrl+K; Alt+K'/>" << shortcuts
                                       << "Ctrl+K; Alt+K" << "";
        QTest::newRow("accel in another case") << "<Action name='file_open' ACCEL='Ctrl+J'/>" << shortcuts
                                               << "Ctrl+J" << "";
        QTest::newRow("entry tag in another case") << "<ACTION name='file_open' shortcut='Ctrl+L'/>" << shortcuts
                                                   << "Ctrl+L" << "";
        QTest::newRow("entry of another tag") << "<Separator name='file_open' shortcut='Ctrl+L'/>" << shortcuts
                                              << "Ctrl+O" << "";
        QTest::newRow("action missing from client") << "<Action name='nowhere' shortcut='Ctrl+L'/>" << shortcuts
                                                    << "Ctrl+O" << "";
        // A new QAction has NormalPriority, which is 128, so reading 0 proves that the attribute
        // was written.
        QTest::newRow("priority as integer") << "<Action name='file_open' priority='0'/>" << "priority" << "0" << "";
        // Text that is no number still counts as a value: the failed conversion yields 0 and that
        // 0 is applied, so the priority does not stay at 128.
        QTest::newRow("priority not a number") << "<Action name='file_open' priority='high'/>" << "priority" << "0"
                                               << "";
        QTest::newRow("unsigned property") << "<Action name='file_open' level='7'/>" << "level" << "7" << "";
        QTest::newRow("text property") << "<Action name='file_open' iconText='Open it'/>" << "iconText"
                                       << "Open it" << "";
        // The attribute is in capitals on purpose, and the name can be read back only because the
        // theme set up in initTestCase contains this icon.
        QTest::newRow("icon from the theme") << "<Action name='file_open' ICON='tessel-test-icon'/>" << "iconName"
                                             << "tessel-test-icon" << "";
        // The name attribute selects the action and is not a property to write, in whatever case
        // it is spelled. Were it applied, the action would be renamed to "other" and later lookups
        // by name would miss it.
        QTest::newRow("name never applied") << "<Action name='file_open' NAME='other'/>" << "objectName"
                                            << "file_open" << "";
        // With only SetActiveShortcut given, a global shortcut changes neither the current
        // shortcuts nor the defaults. shortcutOptions covers the other combination.
        QTest::newRow("global shortcut keeps current") << "<Action name='file_open' globalShortcut='Meta+G'/>"
                                                       << shortcuts << "Ctrl+O" << "";
        // The unknown attribute stands before the shortcut, so the row fails if handling stops at
        // the first property that cannot be set.
        QTest::newRow("unknown property warns, rest applies")
            << "<Action name='file_open' bogus='1' shortcut='Ctrl+M'/>" << shortcuts << "Ctrl+M"
            << "Error: Unknown action property bogus will be ignored!";
    }

    void applyProperties()
    {
        QFETCH(QString, entries);
        QFETCH(QString, readBack);
        QFETCH(QString, expected);
        QFETCH(QString, warning);

        ClientFixture f;
        // Has to be announced before the call that causes it. Qt Test also fails a test whose
        // announced message never arrives, so this checks that the warning is given and not merely
        // tolerates it.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        applyActionProperties(&f.client, propertiesElement(entries), SetActiveShortcut);

        // Shortcuts, icon and priority get branches of their own because a list, an icon and an
        // enum have no plain text form to compare through toString(). Every other readBack is
        // taken as the name of a property.
        QString actual;
        if (readBack == QLatin1String("shortcuts"))
            actual = text(f.open->shortcuts());
        else if (readBack == QLatin1String("iconName"))
            actual = f.open->icon().name();
        else if (readBack == QLatin1String("priority"))
            actual = QString::number(int(f.open->priority()));
        else
            actual = f.open->property(readBack.toLatin1().constData()).toString();
        QCOMPARE(actual, expected);
        // Only the named action is touched, and user properties never change defaults.
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));
        // Holds because only SetActiveShortcut was passed. With SetDefaultShortcut added the
        // defaults would follow, as shortcutOptions shows.
        QCOMPARE(defaultsText(f.open), QStringLiteral("Ctrl+O"));
    }

    // Starting from Ctrl+O, each row applies Ctrl+K under one of two attributes and one of two
    // option sets. Both results are given, so a row also fails when the wrong one of the two lists
    // changes.
    void shortcutOptions_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("defaults");

        QTest::newRow("current only") << int(SetActiveShortcut) << "shortcut" << "Ctrl+K" << "Ctrl+O";
        QTest::newRow("current and defaults") << int(SetActiveShortcut | SetDefaultShortcut) << "shortcut"
                                              << "Ctrl+K" << "Ctrl+K";
        QTest::newRow("global shortcut, current only") << int(SetActiveShortcut) << "globalShortcut" << "Ctrl+O"
                                                       << "Ctrl+O";
        // A scheme may propose a global shortcut, but it reaches only the defaults: they become
        // Ctrl+K while the current shortcut stays Ctrl+O.
        QTest::newRow("global shortcut from a scheme") << int(SetActiveShortcut | SetDefaultShortcut)
                                                       << "globalShortcut" << "Ctrl+O" << "Ctrl+K";
    }

    void shortcutOptions()
    {
        QFETCH(int, options);
        QFETCH(QString, attribute);
        QFETCH(QString, current);
        QFETCH(QString, defaults);

        ClientFixture f;
        // The options travel through the test table as an int and are turned back into flags here.
        applyActionProperties(&f.client,
                              propertiesElement(QStringLiteral("<Action name='file_open' %1='Ctrl+K'/>").arg(attribute)),
                              ShortcutOptions(options));
        QCOMPARE(text(f.open->shortcuts()), current);
        QCOMPARE(defaultsText(f.open), defaults);
    }

    // The critical column says whether saving is expected to complain. That is the case when an
    // action has a current shortcut but no defaults.
    void saveDefaultShortcuts_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QString>("direct");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("critical");

        QTest::newRow("default through the collection") << "Ctrl+D" << "" << "Ctrl+D" << false;
        // The shortcut was changed from Ctrl+D to Ctrl+E before the first sighting. The default is
        // what gets remembered, not the current shortcut.
        QTest::newRow("default and a changed shortcut") << "Ctrl+D" << "Ctrl+E" << "Ctrl+D" << false;
        // With no default to go by, the current shortcut is remembered instead, and the message
        // tells the programmer to use the collection.
        QTest::newRow("shortcut set directly") << "" << "Ctrl+E" << "Ctrl+E" << true;
        QTest::newRow("no shortcut at all") << "" << "" << "" << false;
    }

    void saveDefaultShortcuts()
    {
        QFETCH(QString, defaults);
        QFETCH(QString, direct);
        QFETCH(QString, saved);
        QFETCH(bool, critical);

        // A collection without a client is enough here, since saving looks only at the actions it
        // is handed.
        OvActionCollection collection(nullptr, QStringLiteral("savetest"));
        QAction *action = collection.addAction(QStringLiteral("edit_thing"));
        action->setText(QStringLiteral("Thing"));
        if (!defaults.isEmpty())
            collection.setDefaultShortcut(action, QKeySequence(defaults));
        if (!direct.isEmpty())
            action->setShortcut(QKeySequence(direct));
        if (critical)
            QTest::ignoreMessage(QtCriticalMsg,
                                 "Shortcut for action edit_thing Thing set with QAction::setShortcut()! "
                                 "Use OvActionCollection::setDefaultShortcut(s) instead.");
        // The null entry checks that empty places in a list are skipped.
        OrvanPrivate::saveDefaultShortcuts({action, nullptr});
        // The property has to exist even when nothing was there to remember. An empty but valid
        // value marks the action as seen; otherwise the Ctrl+F set below would be taken for its
        // first default.
        QVERIFY(action->property("_ov_DefaultShortcut").isValid());
        QCOMPARE(text(action->property("_ov_DefaultShortcut").value<QList<QKeySequence>>()), saved);

        // Only the first sighting counts.
        collection.setDefaultShortcut(action, QKeySequence(QStringLiteral("Ctrl+F")));
        // No message is announced for this second call, and the remembered value must still be the
        // earlier one, for example Ctrl+D although the default is now Ctrl+F.
        OrvanPrivate::saveDefaultShortcuts({action});
        QCOMPARE(text(action->property("_ov_DefaultShortcut").value<QList<QKeySequence>>()), saved);
    }

    // Saving and restoring in one pass, as the factory does, leaves every action as the two steps
    // one after the other do.
    void saveAndRestoreInOnePass_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QString>("direct");
        // 0: a plain QAction; 1: an action class of its own, with declared properties; 2: made by the
        // collection, which keeps the remembered defaults in the action itself.
        QTest::addColumn<int>("actionKind");
        QTest::addColumn<bool>("seenBefore");

        // Gives fifteen rows, five situations for each of the three kinds of action. The kind is
        // part of the row's name, so names stay unique.
        for (int actionKind : {0, 1, 2}) {
            const char *kind = actionKind == 0 ? "plain" : actionKind == 1 ? "own class" : "collection's";
            QTest::addRow("%s, no shortcut", kind) << "" << "" << actionKind << false;
            QTest::addRow("%s, default", kind) << "Ctrl+D" << "" << actionKind << false;
            QTest::addRow("%s, default and a changed shortcut", kind) << "Ctrl+D" << "Ctrl+E" << actionKind << false;
            QTest::addRow("%s, shortcut set directly", kind) << "" << "Ctrl+E" << actionKind << false;
            // For these rows the action is first saved with Ctrl+B, then given the default Ctrl+D
            // and the shortcut Ctrl+E. Both ways have to end at Ctrl+B.
            QTest::addRow("%s, seen before, changed since", kind) << "Ctrl+D" << "Ctrl+E" << actionKind << true;
        }
    }

    void saveAndRestoreInOnePass()
    {
        QFETCH(QString, defaults);
        QFETCH(QString, direct);
        QFETCH(int, actionKind);
        QFETCH(bool, seenBefore);

        struct Result {
            QString shortcuts;
            // Kept apart from the text because defaultsText gives "" both for an absent property
            // and for an empty list, and the two ways must agree on that as well.
            bool hasDefaults;
            QString defaults;
            QString remembered;
        };
        // Builds a new client and action for each run. What is remembered stays with the action,
        // so a reused one would already count as seen in the second run and the comparison would
        // prove nothing.
        const auto run = [&](bool onePass, bool repeated) {
            TesselClient client;
            OvActionCollection *collection = client.actionCollection();
            QAction *action = nullptr;
            if (actionKind == 2)
                action = collection->addAction(QStringLiteral("edit_thing"));
            else
                action = collection->addAction(QStringLiteral("edit_thing"),
                                               actionKind == 1 ? new LevelAction(collection) : new QAction(collection));
            // The text appears in the critical message announced below, after the object name, so
            // it must be "Thing" for the message to match.
            action->setText(QStringLiteral("Thing"));
            if (seenBefore) {
                collection->setDefaultShortcut(action, QKeySequence(QStringLiteral("Ctrl+B")));
                OrvanPrivate::saveDefaultShortcuts({action});
            }
            if (!defaults.isEmpty())
                collection->setDefaultShortcut(action, QKeySequence(defaults));
            if (!direct.isEmpty())
                action->setShortcut(QKeySequence(direct));
            // Exactly the case in which saving has to fall back on the current shortcut. An action
            // seen before is not examined again, so no message may be announced for it, or the
            // test would fail waiting for one.
            if (!seenBefore && defaults.isEmpty() && !direct.isEmpty())
                QTest::ignoreMessage(QtCriticalMsg,
                                     "Shortcut for action edit_thing Thing set with QAction::setShortcut()! "
                                     "Use OvActionCollection::setDefaultShortcut(s) instead.");
            // Or the same action twice and an empty place, as a plugged list may hold them.
            const QList<QAction *> list = repeated ? QList<QAction *>{action, nullptr, action} : QList<QAction *>{action};
            // The client was given no XML, so no stored user properties interfere and the result
            // comes from the remembered defaults alone.
            const QDomDocument doc = client.domDocument();
            if (onePass) {
                saveDefaultsAndApplyProperties(&client, list, doc, true);
            } else {
                OrvanPrivate::saveDefaultShortcuts(list);
                applyClientProperties(&client, list, doc);
            }
            return Result{text(action->shortcuts()), action->property("defaultShortcuts").isValid(),
                          defaultsText(action),
                          text(action->property("_ov_DefaultShortcut").value<QList<QKeySequence>>())};
        };
        // Run once with a plain list and once with the action twice and a null between. A second
        // visit to the same action must not take restored values for a new first sighting.
        for (bool repeated : {false, true}) {
            const Result twoSteps = run(false, repeated);
            const Result onePass = run(true, repeated);
            QCOMPARE(onePass.shortcuts, twoSteps.shortcuts);
            QCOMPARE(onePass.hasDefaults, twoSteps.hasDefaults);
            QCOMPARE(onePass.defaults, twoSteps.defaults);
            QCOMPARE(onePass.remembered, twoSteps.remembered);
            // What the "Default" scheme gives: the shortcuts remembered at the first sighting.
            QCOMPARE(onePass.shortcuts, onePass.remembered);
        }
    }

    // Relies on cleanup having put the scheme back. The name is checked through the getter and
    // then in the configuration, so a setter that only kept it in memory would fail.
    void currentScheme()
    {
        QCOMPARE(currentShortcutScheme(), QStringLiteral("Default"));
        setCurrentShortcutScheme(QStringLiteral("Vi"));
        QCOMPARE(currentShortcutScheme(), QStringLiteral("Vi"));
        const OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
        QCOMPARE(group.readEntry(QStringLiteral("Current Scheme"), QString()), QStringLiteral("Vi"));
    }

    // The name is not read from the files for every client added; a change still shows at the next
    // question, however it was made.
    void currentSchemeFollowsChanges_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("through the factory's setter") << "setter";
        QTest::newRow("through a handle released at once") << "handle";
        QTest::newRow("through a handle held meanwhile") << "held";
        QTest::newRow("in the file, by another program") << "file";
    }

    void currentSchemeFollowsChanges()
    {
        // The scheme is asked for before each change, so an answer kept from earlier exists and
        // the change has to displace it.
        QFETCH(QString, how);
        // The application's configuration file, named after the application with "rc" appended.
        // The test reads and writes it directly to play the part of another program.
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
            + QCoreApplication::applicationName() + QStringLiteral("rc");
        QCOMPARE(currentShortcutScheme(), QStringLiteral("Default"));
        // The text another program would write, made before the question above is answered again.
        QByteArray written;
        {
            // The setter is used to produce the exact file text for "Emacs", and then the scheme
            // is put back. Reading the file straight afterwards works only if the setter has
            // written it out by the time it returns.
            setCurrentShortcutScheme(QStringLiteral("Emacs"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            written = file.readAll();
            setCurrentShortcutScheme(QStringLiteral("Default"));
        }
        QCOMPARE(currentShortcutScheme(), QStringLiteral("Default"));

        // Declared outside the branches so that the handle taken in the "held" case is still open
        // when the scheme is asked for at the end. Inside the branch it would be released first,
        // and the row would repeat the "handle" case.
        OvSharedConfig::Ptr held;
        if (how == QLatin1String("setter")) {
            setCurrentShortcutScheme(QStringLiteral("Emacs"));
        } else if (how == QLatin1String("handle")) {
            // The handle is a temporary and is released at the end of this statement, before the
            // scheme is asked for again.
            OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).writeEntry(QStringLiteral("Current Scheme"),
                                                                                              QStringLiteral("Emacs"));
        } else if (how == QLatin1String("held")) {
            held = OvSharedConfig::openConfig();
            // Asks once more with the handle already open, so that the write below comes after an
            // answer given in just that state.
            QCOMPARE(currentShortcutScheme(), QStringLiteral("Default"));
            held->group(QStringLiteral("Shortcut Schemes")).writeEntry(QStringLiteral("Current Scheme"), QStringLiteral("Emacs"));
        } else {
            QFile file(path);
            // Truncates and rewrites the file without touching OvSharedConfig, so nothing inside
            // the process announces the change.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(written), qint64(written.size()));
            file.close();
            // Another program's change is seen once control has been back in the event loop.
            QCoreApplication::processEvents();
        }
        QCOMPARE(currentShortcutScheme(), QStringLiteral("Emacs"));
    }

    // The expected id tells which element was chosen. An empty id stands for no element at all.
    void findActionPropertiesElement_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("expectedId");

        QTest::newRow("default scheme takes the element without scheme") << "Default" << "plain";
        // The test document has two elements for Vi, with the ids "vi" and "second". The first in
        // document order wins.
        QTest::newRow("named scheme") << "Vi" << "vi";
        QTest::newRow("tag in another case") << "Emacs" << "emacs";
        QTest::newRow("scheme without element") << "Other" << "";
    }

    void findActionPropertiesElement()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, expectedId);

        const QDomDocument doc = document(QStringLiteral(
            "<gui><Menu name='file'/><ActionProperties id='plain'/><ActionProperties id='vi' scheme='Vi'/>"
            "<actionproperties id='emacs' scheme='Emacs'/><ActionProperties id='second' scheme='Vi'/></gui>"));
        const QDomElement found = OrvanPrivate::findActionPropertiesElement(doc, scheme);
        QCOMPARE(found.attribute(QStringLiteral("id")), expectedId);
        // attribute() on a null element also gives "", so the id alone could not tell a missing
        // element from one without an id.
        QCOMPARE(found.isNull(), expectedId.isEmpty());
    }

    // The two files give file_open different shortcuts, Alt+C and Alt+A, so the result shows which
    // file was used. The last column is what happens to file_save, which neither file names.
    void schemeFileLocation_data()
    {
        QTest::addColumn<bool>("componentFile");
        QTest::addColumn<bool>("applicationFile");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("unnamed"); // the shortcuts of an action the file does not name

        QTest::newRow("component file") << true << false << "Alt+C" << "";
        // Without a file of its own the component keeps its defaults where the application's file is silent.
        QTest::newRow("application file") << false << true << "Alt+A" << "Ctrl+S";
        QTest::newRow("component wins over application") << true << true << "Alt+C" << "";
        // A scheme that is asked for but found nowhere takes the shortcuts away. It does not fall
        // back to the defaults, unlike a file that exists but cannot be used, as in
        // unusableSchemeFile.
        QTest::newRow("no file: no shortcuts") << false << false << "" << "";
    }

    void schemeFileLocation()
    {
        QFETCH(bool, componentFile);
        QFETCH(bool, applicationFile);
        QFETCH(QString, expected);
        QFETCH(QString, unnamed);

        if (componentFile)
            writeFile(schemePath(QString::fromLatin1(component), QStringLiteral("Vi")),
                      schemeXml(QStringLiteral("<Action name='file_open' shortcut='Alt+C'/>")));
        if (applicationFile)
            writeFile(schemePath(QCoreApplication::applicationName(), QStringLiteral("Vi")),
                      schemeXml(QStringLiteral("<Action name='file_open' shortcut='Alt+A'/>")));
        // The warning is announced only when neither file exists. Its pattern checks that the
        // component is named and that the application's place was tried too.
        if (!componentFile && !applicationFile)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("ovproptest.*: shortcut scheme file not found: \"Vi\" "
                                                                   "after trying \"tst_actionproperties\" and")));

        ClientFixture f;
        // As the factory does when it adds the client.
        OrvanPrivate::saveDefaultShortcuts(f.actions());
        // The scheme is passed by name and the configured scheme stays "Default", so this tests
        // the file lookup apart from the choice of scheme.
        applyShortcutScheme(QStringLiteral("Vi"), &f.client, f.actions());
        QCOMPARE(text(f.open->shortcuts()), expected);
        // A scheme file sets the defaults as well as the current shortcuts, whereas user
        // properties leave the defaults alone.
        QCOMPARE(defaultsText(f.open), expected);
        // The component's own file brings all its defaults: an action it does not name has none.
        QCOMPARE(text(f.save->shortcuts()), unnamed);
        QCOMPARE(defaultsText(f.save), unnamed);
    }

    // The user's properties of each scheme live next to each other in one document; switching the
    // scheme there and back must give the first shortcuts again.
    void schemeSwitching()
    {
        // Names only file_open. Under Vi file_save therefore has no default, which is what makes
        // the check for an empty default below meaningful.
        writeFile(schemePath(QString::fromLatin1(component), QStringLiteral("Vi")),
                  schemeXml(QStringLiteral("<Action name='file_open' shortcut='Alt+O'/>")));
        // The element without a scheme belongs to "Default" and changes file_open; the one for Vi
        // changes file_save. Each scheme thus touches a different action, and anything carried
        // over from the other would show.
        const QDomDocument doc = document(QStringLiteral(
            "<gui><ActionProperties><Action name='file_open' shortcut='Ctrl+1'/></ActionProperties>"
            "<ActionProperties scheme='Vi'><Action name='file_save' shortcut='Ctrl+2'/></ActionProperties></gui>"));

        ClientFixture f;
        OrvanPrivate::saveDefaultShortcuts(f.actions());

        // Nothing names a scheme in this call: the configured one decides which element of the
        // document is used.
        applyClientProperties(&f.client, f.actions(), doc);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+1"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));

        setCurrentShortcutScheme(QStringLiteral("Vi"));
        applyClientProperties(&f.client, f.actions(), doc);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Alt+O"));
        QCOMPARE(defaultsText(f.open), QStringLiteral("Alt+O"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+2"));
        // Ctrl+2 came from the user's properties, so it is a current shortcut only. The Vi file
        // gave this action no default.
        QCOMPARE(defaultsText(f.save), QString());

        setCurrentShortcutScheme(QStringLiteral("Default"));
        applyClientProperties(&f.client, f.actions(), doc);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+1"));
        // The defaults had been replaced by Alt+O under Vi, so Ctrl+O can only come from what was
        // remembered before the first application.
        QCOMPARE(defaultsText(f.open), QStringLiteral("Ctrl+O"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));
        QCOMPARE(defaultsText(f.save), QStringLiteral("Ctrl+S"));

        // Without stored properties the first defaults come back unchanged.
        applyClientProperties(&f.client, f.actions(), QDomDocument());
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+O"));
    }

    // Back to the remembered defaults, whether the default shortcuts are a property the action was
    // given or one its class declares, and whether they are gone or only differ.
    void defaultSchemeRestoresDefaultsProperty_data()
    {
        // "remembered" is the value at the time of saving and "changed" the value put in its place
        // before restoring. An empty string means that there are no default shortcuts.
        QTest::addColumn<bool>("declared");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("changed");

        QTest::newRow("given property, changed") << false << "Ctrl+D" << "Ctrl+X";
        QTest::newRow("given property, set where none was remembered") << false << "" << "Ctrl+X";
        QTest::newRow("given property, taken away") << false << "Ctrl+D" << "";
        QTest::newRow("declared property, changed") << true << "Ctrl+D" << "Ctrl+X";
        QTest::newRow("declared property, set where none was remembered") << true << "" << "Ctrl+X";
    }

    void defaultSchemeRestoresDefaultsProperty()
    {
        QFETCH(bool, declared);
        QFETCH(QString, remembered);
        QFETCH(QString, changed);

        ClientFixture f;
        // Made outside any collection and without a parent, so the test owns it and the property
        // starts out untouched by the collection's own handling.
        std::unique_ptr<QAction> action(declared ? new DeclaredDefaultsAction(nullptr) : new QAction(nullptr));
        action->setObjectName(QStringLiteral("edit_thing"));
        const auto defaults = [&action]() { return text(action->property("defaultShortcuts").value<QList<QKeySequence>>()); };
        // When nothing is to be remembered the property is left unset and not set to an empty
        // list, so that a plain QAction really has no such property.
        if (!remembered.isEmpty())
            action->setProperty("defaultShortcuts", QVariant::fromValue(QKeySequence::listFromString(remembered)));
        OrvanPrivate::saveDefaultShortcuts({action.get()});

        // Setting an invalid QVariant removes a property that was given at run time, which is how
        // the "taken away" row loses it altogether.
        action->setProperty("defaultShortcuts", changed.isEmpty() ? QVariant() : QVariant::fromValue(QKeySequence::listFromString(changed)));
        QCOMPARE(defaults(), changed);
        // The action is not in the client's collection. It is treated because it is in the list,
        // and the empty document adds no user properties.
        applyClientProperties(&f.client, {action.get()}, QDomDocument());
        QCOMPARE(defaults(), remembered);
        QCOMPARE(text(action->shortcuts()), remembered);
    }

    // What was remembered belongs to the action it was remembered for: a new action made where an
    // earlier one stood is seen for the first time, whether it is built in that very place or made
    // after the earlier one has gone; saving and restoring apart and in one pass alike.
    void rememberedDefaultsDieWithTheirAction_data()
    {
        QTest::addColumn<bool>("onePass");
        QTest::newRow("save, then restore") << false;
        QTest::newRow("save and restore in one pass") << true;
    }

    void rememberedDefaultsDieWithTheirAction()
    {
        QFETCH(bool, onePass);

        ClientFixture f;
        // Runs the chosen one of the two ways for a single action, so that the steps below are the
        // same for both rows.
        const auto seeAndRestore = [&](QAction *action) {
            if (onePass) {
                saveDefaultsAndApplyProperties(&f.client, {action}, QDomDocument(), true);
            } else {
                OrvanPrivate::saveDefaultShortcuts({action});
                applyClientProperties(&f.client, {action}, QDomDocument());
            }
        };
        // Builds the action in storage supplied by the caller, so two actions can be made to share
        // one address. Such an action must be ended by calling its destructor and never with
        // delete, as the storage is not from the heap.
        const auto make = [](void *place, const QString &defaults) {
            auto *action = new (place) QAction(nullptr);
            action->setObjectName(QStringLiteral("edit_thing"));
            action->setProperty("defaultShortcuts", QVariant::fromValue(QKeySequence::listFromString(defaults)));
            return action;
        };
        // Raw storage with the size and alignment of a QAction. Only one action may live in it at
        // a time.
        alignas(QAction) unsigned char place[sizeof(QAction)];

        QAction *first = make(place, QStringLiteral("Ctrl+D"));
        seeAndRestore(first);
        QCOMPARE(text(first->shortcuts()), QStringLiteral("Ctrl+D"));
        // A second pass over the same action must change nothing, since by now it counts as seen.
        seeAndRestore(first);
        QCOMPARE(text(first->shortcuts()), QStringLiteral("Ctrl+D"));
        // Ends the action but leaves its storage. Anything remembered by address alone would now
        // wrongly apply to whatever is built there next.
        first->~QAction();

        QAction *second = make(place, QStringLiteral("Ctrl+E"));
        // Makes sure the premise holds: the new action really stands where the first one stood. If
        // the old memory survived, it would come out with Ctrl+D and not Ctrl+E.
        QCOMPARE(static_cast<void *>(second), static_cast<void *>(first));
        seeAndRestore(second);
        QCOMPARE(text(second->shortcuts()), QStringLiteral("Ctrl+E"));
        QCOMPARE(text(second->property("_ov_DefaultShortcut").value<QList<QKeySequence>>()), QStringLiteral("Ctrl+E"));
        // Changed since it was first seen: the "Default" scheme brings back what was remembered.
        second->setProperty("defaultShortcuts", QVariant::fromValue(QKeySequence::listFromString(QStringLiteral("Ctrl+F"))));
        seeAndRestore(second);
        QCOMPARE(text(second->shortcuts()), QStringLiteral("Ctrl+E"));
        QCOMPARE(defaultsText(second), QStringLiteral("Ctrl+E"));
        second->~QAction();

        // Many actions come and go: each new one is seen afresh.
        for (int i = 0; i < 300; ++i) {
            // The letter runs through the alphabet and starts again after 26, so i = 0 gives
            // Ctrl+A, i = 25 gives Ctrl+Z and i = 26 gives Ctrl+A again. Neighbouring actions
            // always differ, so a value left over from the one before is noticed.
            const QString shortcut = QStringLiteral("Ctrl+") + QChar(QLatin1Char('A').unicode() + i % 26);
            // Freed at the end of each turn, which allows the allocator to hand the same address
            // to the next action.
            std::unique_ptr<QAction> action(new QAction(nullptr));
            action->setProperty("defaultShortcuts", QVariant::fromValue(QKeySequence::listFromString(shortcut)));
            seeAndRestore(action.get());
            QCOMPARE(text(action->shortcuts()), shortcut);
        }
    }

    void defaultSchemeClearsUnseenActions()
    {
        // Only file_open is saved, yet both actions are applied. file_save has the default Ctrl+S
        // but nothing remembered, and the "Default" scheme gives it just what was remembered,
        // which is nothing.
        ClientFixture f;
        OrvanPrivate::saveDefaultShortcuts({f.open});
        applyClientProperties(&f.client, f.actions(), QDomDocument());
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+O"));
        QCOMPARE(text(f.save->shortcuts()), QString());
    }

    void unusableSchemeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("warning");

        // Opens 30000 nested elements and closes none. The reader has to report such a file like
        // any other malformed one instead of exhausting the stack.
        QByteArray deep = "<gui>";
        for (int i = 0; i < 30000; ++i)
            deep += "<Menu name=\"m\">";
        QTest::newRow("not well-formed") << QByteArray("<gui><ActionProperties><Action name='file_open'")
                                         << true << "Ignoring malformed shortcut scheme file";
        QTest::newRow("empty file") << QByteArray() << true << "Ignoring malformed shortcut scheme file";
        QTest::newRow("nested too deep") << deep << true << "Ignoring malformed shortcut scheme file";
        // The content is a good scheme file that would give Alt+O, so only the missing permission
        // can keep it from being used.
        QTest::newRow("unreadable") << schemeXml(QStringLiteral("<Action name='file_open' shortcut='Alt+O'/>"))
                                    << false << "Could not read shortcut scheme file";
    }

    // A scheme file that cannot be used leaves the actions working with their defaults and the file
    // as it is.
    void unusableSchemeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QFETCH(QString, warning);

        // Root can read a file whatever its permission bits are, so under root the expected
        // warning would not come.
        if (!readable && geteuid() == 0)
            QSKIP("file permissions do not stop the superuser");
        const QString path = writeFile(schemePath(QString::fromLatin1(component), QStringLiteral("Vi")), content);
        if (!readable)
            QFile::setPermissions(path, QFileDevice::Permissions());

        ClientFixture f;
        OrvanPrivate::saveDefaultShortcuts(f.actions());
        // Moves the current shortcut away from the default, so the check for Ctrl+O further down
        // shows that the defaults were really put back and the action was not just left alone.
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
        // Has to precede applyClientProperties, which takes the scheme from the configuration and
        // so comes upon the unusable file.
        setCurrentShortcutScheme(QStringLiteral("Vi"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        applyClientProperties(&f.client, f.actions(), QDomDocument());

        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+O"));
        QCOMPARE(defaultsText(f.open), QStringLiteral("Ctrl+O"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));

        // The file has to be readable again before its bytes can be compared with what was
        // written.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // A scheme name comes from the configuration file; it must not reach files outside the
    // component's scheme directory.
    void schemeNameCannotLeaveItsDirectory()
    {
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        writeFile(dataDir + QStringLiteral("/evil"),
                  schemeXml(QStringLiteral("<Action name='file_open' shortcut='Alt+E'/>")));
        // The directories must exist for the ".." parts to resolve on disk: the path
        // ovproptest/shortcuts/../../evil leads to the file written above only if both levels are
        // there.
        QDir().mkpath(dataDir + QStringLiteral("/ovproptest/shortcuts"));
        const QString scheme = QStringLiteral("../../evil");
        // Shows that the plain path does lead to the outside file. A missing Alt+E afterwards is
        // then due to the name being refused and not to the file being out of reach.
        QVERIFY(QFile::exists(schemePath(QString::fromLatin1(component), scheme)));

        ClientFixture f;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing shortcut scheme name")));
        // After the refusal the scheme counts as not found, so both messages are expected, and the
        // shortcuts end up empty as in the row without any file in schemeFileLocation.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shortcut scheme file not found")));
        applyShortcutScheme(scheme, &f.client, f.actions());
        QCOMPARE(text(f.open->shortcuts()), QString());
    }

    // The file says Ctrl+F1 and the build document Ctrl+F2, so the shortcut shows which was
    // consulted. A build document that is set goes first; once it is replaced by a null document
    // the file is used.
    void refreshUsesBuildDocumentOrFile()
    {
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath(QStringLiteral("refreshui.rc")),
                                       "<gui name='refresh' version='1'><ActionProperties>"
                                       "<Action name='file_open' shortcut='Ctrl+F1'/></ActionProperties></gui>");
        ClientFixture f;
        f.client.setXMLFile(file);
        OrvanPrivate::saveDefaultShortcuts(f.actions());

        f.client.setTesselBuildDocument(document(QStringLiteral(
            "<gui><ActionProperties><Action name='file_open' shortcut='Ctrl+F2'/></ActionProperties></gui>")));
        refreshClientProperties(&f.client);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+F2"));

        f.client.setTesselBuildDocument(QDomDocument());
        refreshClientProperties(&f.client);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+F1"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));
    }

    // A refresh reads shortcuts saved into the file since it was loaded, but must not replace the
    // client's merged document with the bare file: the next rebuild would lose the standard menus.
    // The document takes the file's properties, so that the next rebuild keeps the shortcuts too.
    void refreshKeepsMergedDocument()
    {
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath(QStringLiteral("mergedui.rc")),
                                       "<gui name='merged' version='1'><MenuBar><Menu name='file'>"
                                       "<Action name='file_open'/></Menu></MenuBar></gui>");
        ClientFixture f;
        // The standard document is loaded before the client's own file is merged into it. The
        // order matters, because the test needs a document that holds more than the file.
        f.client.loadStandardsXmlFile();
        f.client.setXMLFile(file, true, true);
        OrvanPrivate::saveDefaultShortcuts(f.actions());
        // Kept as text, since a QDomDocument copy shares its nodes with the original and would
        // change along with it.
        const QString merged = f.client.domDocument().toString();
        QFile bare(file);
        QVERIFY(bare.open(QIODevice::ReadOnly));
        // Guards the test itself: if merging had added nothing, keeping the merged document could
        // not be told from replacing it with the file.
        QVERIFY(merged != document(QString::fromUtf8(bare.readAll())).toString());

        // The user's shortcut lands in the file after the document was loaded.
        writeFile(file, "<gui name='merged' version='1'><MenuBar><Menu name='file'>"
                        "<Action name='file_open'/></Menu></MenuBar><ActionProperties>"
                        "<Action name='file_open' shortcut='Ctrl+F7'/></ActionProperties></gui>");
        refreshClientProperties(&f.client);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+F7"));
        // A deep copy, because QDom nodes are shared and removing the element directly would alter
        // the client's own document, which is needed again below.
        QDomDocument withoutProperties = f.client.domDocument().cloneNode(true).toDocument();
        const QDomElement taken = withoutProperties.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
        QVERIFY(!taken.isNull());
        withoutProperties.documentElement().removeChild(taken);
        // Apart from the ActionProperties element taken from the file, the document has to be
        // exactly what it was before the refresh.
        QCOMPARE(withoutProperties.toString(), merged);

        // Built again from its document, as a toolbar change does: the shortcut stays.
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        // Uses the client's document and not the file, so Ctrl+F7 can come back only if the
        // refresh copied the properties into that document.
        applyClientProperties(&f.client, f.actions(), f.client.domDocument());
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+F7"));
    }

    // A file spoilt after it was loaded is reported and skipped; the properties loaded with the
    // document still apply.
    void refreshSkipsMalformedFile()
    {
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath(QStringLiteral("spoiltui.rc")),
                                       "<gui name='spoilt' version='1'><ActionProperties>"
                                       "<Action name='file_open' shortcut='Ctrl+F3'/></ActionProperties></gui>");
        ClientFixture f;
        f.client.setXMLFile(file);
        OrvanPrivate::saveDefaultShortcuts(f.actions());
        // Cut off in the middle of an attribute, so the file cannot be parsed at all.
        const QByteArray garbage = "<gui name='spoilt'><ActionProperties><Action name=";
        writeFile(file, garbage);
        // Moves the shortcut away from the stored Ctrl+F3, so the final check proves that the
        // loaded properties were applied again.
        f.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Ignoring malformed UI file")));
        refreshClientProperties(&f.client);

        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+F3"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));
        QFile spoilt(file);
        QVERIFY(spoilt.open(QIODevice::ReadOnly));
        // The spoilt file must stay byte for byte as it was, since it may hold something the user
        // still wants to rescue.
        QCOMPARE(spoilt.readAll(), garbage);
    }

    // Through the factory: adding the client applies the current scheme's properties, changing the
    // scheme applies the other scheme's file and properties, and changing back restores the first
    // shortcuts.
    void factoryChangesScheme()
    {
        // Names both actions, so under Vi file_save has a scheme default, Alt+S, that the user's
        // Ctrl+2 has to override without replacing it.
        writeFile(schemePath(QString::fromLatin1(component), QStringLiteral("Vi")),
                  schemeXml(QStringLiteral("<Action name='file_open' shortcut='Alt+O'/>"
                                           "<Action name='file_save' shortcut='Alt+S'/>")));
        ClientFixture f;
        f.client.setXML(QStringLiteral(
            "<gui name='schemes'><MenuBar><Menu name='file'><Action name='file_open'/><Action name='file_save'/>"
            "</Menu></MenuBar><ActionProperties><Action name='file_open' shortcut='Ctrl+1'/></ActionProperties>"
            "<ActionProperties scheme='Vi'><Action name='file_save' shortcut='Ctrl+2'/></ActionProperties></gui>"));
        // Window, builder and factory are declared in the order in which each needs the one
        // before. They are destroyed in reverse, so the factory goes first and the fixture's
        // client last.
        OvMainWindow window;
        TesselBuilder builder(&window);
        TesselFactory factory(&builder);
        // No explicit saveDefaultShortcuts in this test: adding the client has to remember the
        // defaults before it applies properties, or the switch back to "Default" could not give
        // Ctrl+O again.
        factory.addClient(&f.client);
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+1"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));

        factory.changeShortcutScheme(QStringLiteral("Vi"));
        const OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
        QCOMPARE(group.readEntry(QStringLiteral("Current Scheme"), QString()), QStringLiteral("Vi"));
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Alt+O"));
        // The scheme file says Alt+S and the user's properties for Vi say Ctrl+2. The user's are
        // applied after the file, so they win for the current shortcut while Alt+S stays the
        // default.
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+2"));
        QCOMPARE(defaultsText(f.save), QStringLiteral("Alt+S"));

        factory.changeShortcutScheme(QStringLiteral("Default"));
        QCOMPARE(text(f.open->shortcuts()), QStringLiteral("Ctrl+1"));
        QCOMPARE(defaultsText(f.open), QStringLiteral("Ctrl+O"));
        QCOMPARE(text(f.save->shortcuts()), QStringLiteral("Ctrl+S"));
        QCOMPARE(defaultsText(f.save), QStringLiteral("Ctrl+S"));
        factory.removeClient(&f.client);
    }

    // An action made after its client was added gets its defaults remembered and its stored
    // properties applied when it is plugged in an action list.
    void plugActionListAppliesProperties()
    {
        ClientFixture f;
        // The stored properties already name file_recent although no such action exists yet.
        // Adding the client has to pass over the entry without complaint.
        f.client.setXML(QStringLiteral(
            "<gui name='lists'><MenuBar><Menu name='file'><ActionList name='recent'/></Menu></MenuBar>"
            "<ActionProperties><Action name='file_recent' shortcut='Ctrl+3'/></ActionProperties></gui>"));
        OvMainWindow window;
        TesselBuilder builder(&window);
        TesselFactory factory(&builder);
        factory.addClient(&f.client);

        OvActionCollection *collection = f.client.actionCollection();
        QAction *recent = collection->addAction(QStringLiteral("file_recent"));
        // Set before plugging, because the default is remembered at the moment the action is first
        // seen by the factory.
        collection->setDefaultShortcut(recent, QKeySequence(QStringLiteral("Ctrl+R")));
        factory.plugActionList(&f.client, QStringLiteral("recent"), {recent});

        QCOMPARE(text(recent->shortcuts()), QStringLiteral("Ctrl+3"));
        // The value remembered is the default Ctrl+R and not the user's Ctrl+3, so saving must
        // happen before the stored properties are applied.
        QCOMPARE(text(recent->property("_ov_DefaultShortcut").value<QList<QKeySequence>>()), QStringLiteral("Ctrl+R"));
        // The list is taken out before its client is removed, while client, action and factory all
        // still exist.
        factory.unplugActionList(&f.client, QStringLiteral("recent"));
        factory.removeClient(&f.client);
    }

private:
    // A member, so that the theme's files stay on disk for as long as any test may look up an
    // icon. The directory is deleted together with the test object.
    QTemporaryDir m_themeDir;
};

TESSEL_TEST_MAIN(TestActionProperties)

#include "tst_actionproperties.moc"
