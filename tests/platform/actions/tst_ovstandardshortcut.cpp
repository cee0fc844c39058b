/*
 * Tests the table of standard shortcuts: lookup by key sequence and by name, the labels, the
 * functions that return the sequences of one shortcut, and the consistency of the whole table. A
 * failed lookup gives AccelNone, which is no real entry. The last two tests walk over the ids
 * between AccelNone and StandardShortcutCount, both excluded, so an entry added to the enumeration
 * is checked without a new row here.
 */
#include "tesseltest.h"

#include "ovstandardshortcut.h"

#include <QHash>
#include <QSet>

class TestOvStandardShortcut : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void find_data();
    void find();
    void label_data();
    void label();
    void accessors_data();
    void accessors();
    void tableIsConsistent();
    void sequencesAreNotShared();
};

void TestOvStandardShortcut::find_data()
{
    QTest::addColumn<QKeySequence>("sequence");
    QTest::addColumn<int>("expected");
    QTest::newRow("undo") << QKeySequence(QStringLiteral("Ctrl+Z")) << int(OvStandardShortcut::Undo);
    QTest::newRow("redo") << QKeySequence(QStringLiteral("Ctrl+Shift+Z")) << int(OvStandardShortcut::Redo);
    // An entry can have several sequences, and find() has to look at all of them: Shift+Del is
    // only the second one of Cut, after Ctrl+X.
    QTest::newRow("alternate of cut") << QKeySequence(QStringLiteral("Shift+Del")) << int(OvStandardShortcut::Cut);
    QTest::newRow("alternate of copy") << QKeySequence(QStringLiteral("Ctrl+Ins")) << int(OvStandardShortcut::Copy);
    QTest::newRow("help") << QKeySequence(QStringLiteral("F1")) << int(OvStandardShortcut::Help);
    QTest::newRow("unused sequence") << QKeySequence(QStringLiteral("Ctrl+Alt+Shift+Y"))
                                     << int(OvStandardShortcut::AccelNone);
    // An empty sequence means no key at all and must not be taken as equal to an entry without
    // keys.
    QTest::newRow("empty sequence") << QKeySequence() << int(OvStandardShortcut::AccelNone);
    // Only whole sequences count: a standard shortcut as the first key of a longer one is no match.
    QTest::newRow("multi-key sequence") << QKeySequence(QStringLiteral("Ctrl+Z, Ctrl+X"))
                                        << int(OvStandardShortcut::AccelNone);
}

void TestOvStandardShortcut::find()
{
    QFETCH(QKeySequence, sequence);
    QFETCH(int, expected);
    QCOMPARE(int(OvStandardShortcut::find(sequence)), expected);
}

void TestOvStandardShortcut::label_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("label");
    // The plain number pins the value of this id; a row with the enumerator's name would not
    // notice a renumbering.
    QTest::newRow("show toolbar, id 67") << 67 << "Show Toolbar";
    QTest::newRow("undo") << int(OvStandardShortcut::Undo) << "Undo";
    QTest::newRow("select all") << int(OvStandardShortcut::SelectAll) << "Select All";
    QTest::newRow("none") << int(OvStandardShortcut::AccelNone) << QString();
    // The count is one past the last entry, so it must give an empty label and not a read beyond
    // the table.
    QTest::newRow("out of range") << int(OvStandardShortcut::StandardShortcutCount) << QString();
}

void TestOvStandardShortcut::label()
{
    QFETCH(int, id);
    QFETCH(QString, label);
    QCOMPARE(OvStandardShortcut::label(static_cast<OvStandardShortcut::StandardShortcut>(id)), label);
}

void TestOvStandardShortcut::accessors_data()
{
    // The functions are called while the rows are built, so each row already holds the returned
    // list and the test itself only compares.
    QTest::addColumn<QList<QKeySequence>>("actual");
    QTest::addColumn<QList<QKeySequence>>("expected");
    using K = QKeySequence;
    QTest::newRow("undo") << OvStandardShortcut::undo() << QList<K>{K(QStringLiteral("Ctrl+Z"))};
    QTest::newRow("redo") << OvStandardShortcut::redo() << QList<K>{K(QStringLiteral("Ctrl+Shift+Z"))};
    QTest::newRow("cut") << OvStandardShortcut::cut()
                         << QList<K>{K(QStringLiteral("Ctrl+X")), K(QStringLiteral("Shift+Del"))};
    // The order counts, as the lists are compared element by element: Ctrl++ is the primary
    // sequence and Ctrl+= the alternate, which saves pressing Shift on keyboards where both signs
    // share a key.
    QTest::newRow("zoom in") << OvStandardShortcut::zoomIn()
                             << QList<K>{K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)};
    QTest::newRow("what's this") << OvStandardShortcut::whatsThis() << QList<K>{K(QStringLiteral("Shift+F1"))};
}

void TestOvStandardShortcut::accessors()
{
    QFETCH(QList<QKeySequence>, actual);
    QFETCH(QList<QKeySequence>, expected);
    QCOMPARE(actual, expected);
}

void TestOvStandardShortcut::tableIsConsistent()
{
    QSet<QString> names;
    for (int i = OvStandardShortcut::AccelNone + 1; i < OvStandardShortcut::StandardShortcutCount; ++i) {
        const auto id = static_cast<OvStandardShortcut::StandardShortcut>(i);
        const QString name = OvStandardShortcut::name(id);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(!OvStandardShortcut::label(id).isEmpty(), qPrintable(name));
        // A name used twice could lead back to only one of its ids, so findByName() would fail for
        // the other.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QCOMPARE(OvStandardShortcut::findByName(name), id);
    }
    QCOMPARE(OvStandardShortcut::findByName(QStringLiteral("NoSuchShortcut")), OvStandardShortcut::AccelNone);
}

// A sequence used by two entries makes find() name only one of them; the one deliberate pair is
// the alternate cut key that file managers use for deleting.
void TestOvStandardShortcut::sequencesAreNotShared()
{
    // Maps each sequence to the first id that uses it; the value is not overwritten when the
    // permitted second user turns up.
    QHash<QKeySequence, int> owner;
    for (int i = OvStandardShortcut::AccelNone + 1; i < OvStandardShortcut::StandardShortcutCount; ++i) {
        const auto id = static_cast<OvStandardShortcut::StandardShortcut>(i);
        const QList<QKeySequence> cuts = OvStandardShortcut::shortcut(id);
        for (const QKeySequence &seq : cuts) {
            if (owner.contains(seq)) {
                // The pair is accepted in one direction only: Cut has to be the recorded owner
                // when DeleteFile is reached, so Cut must have the lower id. A sequence listed
                // twice within one entry fails here too, because owner and id are then the same.
                const bool deliberate = owner.value(seq) == OvStandardShortcut::Cut && id == OvStandardShortcut::DeleteFile;
                QVERIFY2(deliberate, qPrintable(seq.toString() + QLatin1String(" in ") + OvStandardShortcut::name(id)));
            } else {
                owner.insert(seq, i);
            }
        }
    }
}

TESSEL_TEST_MAIN(TestOvStandardShortcut)
#include "tst_ovstandardshortcut.moc"
