/*
 * Fills small action collections from compact strings, runs OvShortcutConflict::findConflicts over
 * them and flattens the result into one text line per conflict. Whole lists are compared, so the
 * tests fix the order of the conflicts and which side is named first, as well as the kind and the
 * keys. The table covers sequences and collections, and the two later tests cover the filter by
 * kind and the actions that must stay out of the result.
 */
#include "tesseltest.h"

#include "ovactioncollection.h"
#include "ovshortcutconflict.h"
#include "ovstandardaction.h"

#include <QAction>

namespace {

// "name=keys" items; keys in portable text, several sequences separated by "; ".
void fill(OvActionCollection *collection, const QStringList &entries)
{
    // Each item is split at its first '=', so the name cannot contain one but the keys can.
    // "a=Ctrl+K; Ctrl+K, Ctrl+C" gives action a two sequences: Ctrl+K as the primary and the
    // two-chord Ctrl+K, Ctrl+C as the alternate.
    for (const QString &item : entries) {
        const int eq = item.indexOf(QLatin1Char('='));
        QAction *action = collection->addAction(item.left(eq));
        action->setText(item.left(eq));
        collection->setDefaultShortcuts(action,
                                        QKeySequence::listFromString(item.mid(eq + 1), QKeySequence::PortableText));
    }
}

// One line per conflict: "kind action(collection) keys ~ other(collection) keys".
QStringList describe(const QList<OvShortcutConflict> &conflicts)
{
    QStringList lines;
    for (const OvShortcutConflict &c : conflicts) {
        // Whatever is neither equal nor prefix is printed as "standard", so a further kind would
        // show up under that word.
        const char *kind = c.kind == OvShortcutConflict::EqualSequences ? "equal"
            : c.kind == OvShortcutConflict::PrefixSequences            ? "prefix"
                                                                        : "standard";
        QString line = QString::fromLatin1(kind) + QLatin1Char(' ') + c.action->objectName() + QLatin1Char('(')
            + c.collection->componentName() + QStringLiteral(") ") + c.sequence.toString(QKeySequence::PortableText)
            + QStringLiteral(" ~ ");
        // A null otherAction means the other side is a standard shortcut. In that case
        // otherCollection is not read and the name comes from standardShortcut.
        if (c.otherAction)
            line += c.otherAction->objectName() + QLatin1Char('(') + c.otherCollection->componentName()
                + QStringLiteral(") ");
        else
            line += OvStandardShortcut::name(c.standardShortcut) + QLatin1Char(' ');
        line += c.otherSequence.toString(QKeySequence::PortableText);
        lines << line;
    }
    return lines;
}

} // namespace

class tst_OvShortcutConflict : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findConflicts_data();
    void findConflicts();
    void kindsSelectWhatIsReported();
    void sharedAndUnnamedActions();
};

void tst_OvShortcutConflict::findConflicts_data()
{
    QTest::addColumn<QStringList>("app");
    QTest::addColumn<QStringList>("plugin");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no clash") << QStringList{"a=Ctrl+Alt+1", "b=Ctrl+Alt+2"} << QStringList{"c=Ctrl+Alt+3"}
                              << QStringList{};
    QTest::newRow("equal across collections")
        << QStringList{"a=Ctrl+Alt+1"} << QStringList{"c=Ctrl+Alt+1"}
        << QStringList{"equal a(app) Ctrl+Alt+1 ~ c(plugin) Ctrl+Alt+1"};
    QTest::newRow("equal within one collection")
        << QStringList{"a=Ctrl+Alt+1", "b=Ctrl+Alt+1"} << QStringList{}
        << QStringList{"equal a(app) Ctrl+Alt+1 ~ b(app) Ctrl+Alt+1"};
    QTest::newRow("shorter first is a prefix")
        << QStringList{"a=Ctrl+K"} << QStringList{"c=Ctrl+K, Ctrl+C"}
        << QStringList{"prefix a(app) Ctrl+K ~ c(plugin) Ctrl+K, Ctrl+C"};
    // The shorter sequence is named first even though its collection is passed second, because it
    // is the one that hides the longer one.
    QTest::newRow("longer first names the shorter one first")
        << QStringList{"a=Ctrl+K, Ctrl+C"} << QStringList{"c=Ctrl+K"}
        << QStringList{"prefix c(plugin) Ctrl+K ~ a(app) Ctrl+K, Ctrl+C"};
    QTest::newRow("two-chord prefix of three chords")
        << QStringList{"a=Ctrl+K, Ctrl+C, Ctrl+D"} << QStringList{"c=Ctrl+K, Ctrl+C"}
        << QStringList{"prefix c(plugin) Ctrl+K, Ctrl+C ~ a(app) Ctrl+K, Ctrl+C, Ctrl+D"};
    QTest::newRow("same first chord, different second: no clash")
        << QStringList{"a=Ctrl+K, Ctrl+C"} << QStringList{"c=Ctrl+K, Ctrl+D"} << QStringList{};
    // The reported sequence is the one that clashes, here the alternate Ctrl+Alt+2, not the
    // primary Ctrl+Alt+1.
    QTest::newRow("alternate shortcut clashes")
        << QStringList{"a=Ctrl+Alt+1; Ctrl+Alt+2"} << QStringList{"c=Ctrl+Alt+2"}
        << QStringList{"equal a(app) Ctrl+Alt+2 ~ c(plugin) Ctrl+Alt+2"};
    QTest::newRow("modifiers differ: no clash")
        << QStringList{"a=Ctrl+Alt+1"} << QStringList{"c=Ctrl+Shift+Alt+1"} << QStringList{};
    QTest::newRow("own primary and alternate are not compared")
        << QStringList{"a=Ctrl+K; Ctrl+K, Ctrl+C"} << QStringList{} << QStringList{};
    // Three actions on one key make 3 pairs, a-b, a-c and b-c, listed in the order in which the
    // collections and their actions were added.
    QTest::newRow("three actions on one key give every pair")
        << QStringList{"a=Ctrl+Alt+1", "b=Ctrl+Alt+1"} << QStringList{"c=Ctrl+Alt+1"}
        << QStringList{"equal a(app) Ctrl+Alt+1 ~ b(app) Ctrl+Alt+1", "equal a(app) Ctrl+Alt+1 ~ c(plugin) Ctrl+Alt+1",
                       "equal b(app) Ctrl+Alt+1 ~ c(plugin) Ctrl+Alt+1"};
    QTest::newRow("standard shortcut used by another action")
        << QStringList{"my_save=Ctrl+S"} << QStringList{} << QStringList{"standard my_save(app) Ctrl+S ~ Save Ctrl+S"};
    // The same key as in the row above, but under the action name file_save it counts as the
    // standard Save action and is not reported.
    QTest::newRow("the standard action itself does not clash")
        << QStringList{"file_save=Ctrl+S"} << QStringList{} << QStringList{};
    // The pair comes before the standard clash, and only export gets a standard line, since
    // file_save is entitled to Ctrl+S.
    QTest::newRow("standard clash and pair clash together")
        << QStringList{"file_save=Ctrl+S"} << QStringList{"export=Ctrl+S"}
        << QStringList{"equal file_save(app) Ctrl+S ~ export(plugin) Ctrl+S", "standard export(plugin) Ctrl+S ~ Save Ctrl+S"};
}

void tst_OvShortcutConflict::findConflicts()
{
    QFETCH(QStringList, app);
    QFETCH(QStringList, plugin);
    QFETCH(QStringList, expected);

    // The second argument is the component name that describe() prints in parentheses. The
    // collections have no parent and live on the stack.
    OvActionCollection appCollection(nullptr, QStringLiteral("app"));
    OvActionCollection pluginCollection(nullptr, QStringLiteral("plugin"));
    fill(&appCollection, app);
    fill(&pluginCollection, plugin);

    QCOMPARE(describe(OvShortcutConflict::findConflicts({&appCollection, &pluginCollection})), expected);
}

void tst_OvShortcutConflict::kindsSelectWhatIsReported()
{
    OvActionCollection collection(nullptr, QStringLiteral("app"));
    // One set of actions holds all three kinds: a and c are equal, both are a prefix of b, and d
    // takes the key of Save. Each call below must pick out its own kind and leave out the rest.
    fill(&collection, {"a=Ctrl+K", "b=Ctrl+K, Ctrl+C", "c=Ctrl+K", "d=Ctrl+S"});

    QCOMPARE(describe(OvShortcutConflict::findConflicts({&collection}, OvShortcutConflict::EqualSequences)),
             QStringList{"equal a(app) Ctrl+K ~ c(app) Ctrl+K"});
    // The parentheses around the expected list are needed because the preprocessor would otherwise
    // split the macro arguments at the comma inside the braces.
    QCOMPARE(describe(OvShortcutConflict::findConflicts({&collection}, OvShortcutConflict::PrefixSequences)),
             (QStringList{"prefix a(app) Ctrl+K ~ b(app) Ctrl+K, Ctrl+C", "prefix c(app) Ctrl+K ~ b(app) Ctrl+K, Ctrl+C"}));
    QCOMPARE(describe(OvShortcutConflict::findConflicts({&collection}, OvShortcutConflict::StandardShortcut)),
             QStringList{"standard d(app) Ctrl+S ~ Save Ctrl+S"});
}

// The steps build on each other: the same two collections keep growing, so each check also covers
// the actions added before it.
void tst_OvShortcutConflict::sharedAndUnnamedActions()
{
    OvActionCollection first(nullptr, QStringLiteral("app"));
    OvActionCollection second(nullptr, QStringLiteral("plugin"));
    fill(&first, {"a=Ctrl+Alt+1"});
    // The same action in both collections is one action, reported for the first collection only.
    second.addAction(QStringLiteral("a"), first.action(QStringLiteral("a")));
    QVERIFY(OvShortcutConflict::findConflicts({&first, &second}).isEmpty());

    // An action without a usable name is not listed anywhere, so it is not reported either.
    auto *unnamed = new QAction(QStringLiteral("Unnamed"), &second);
    second.addAction(QString(), unnamed);
    // This is the key that a already has, so the unnamed action would clash if it were taken into
    // account.
    unnamed->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+1")));
    // Shows that the empty name was replaced by a generated one with this prefix, which is what
    // marks the action as unnamed.
    QVERIFY(unnamed->objectName().startsWith(QLatin1String("unnamed-")));
    QVERIFY(OvShortcutConflict::findConflicts({&first, &second}).isEmpty());

    // A disabled action still has its shortcut configured.
    fill(&second, {"b=Ctrl+Alt+1"});
    second.action(QStringLiteral("b"))->setEnabled(false);
    QCOMPARE(describe(OvShortcutConflict::findConflicts({&first, &second})),
             QStringList{"equal a(app) Ctrl+Alt+1 ~ b(plugin) Ctrl+Alt+1"});
    // Null collections are skipped.
    QCOMPARE(OvShortcutConflict::findConflicts({nullptr, &first, &second}).size(), 1);
}

// The test class is declared in a .cpp file, so the moc output has to be included at the end,
// after the class is complete.
TESSEL_TEST_MAIN(tst_OvShortcutConflict)
#include "tst_ovshortcutconflict.moc"
