/*
 * Checks that OvUndoActions makes undo and redo actions that belong to an OvActionCollection and
 * stay tied to a QUndoStack. One data-driven test looks at what a new action carries, from its
 * object name and owner to its shortcuts. The other pushes a command and moves it back and forth,
 * first through the stack and then through the actions. Both build their own stack and collection
 * as locals, so no undo state passes between them.
 */
#include "tesseltest.h"

#include "ovactioncollection.h"
#include "ovstandardaction.h"
#include "ovstandardshortcut.h"
#include "ovundoactions.h"

#include <QAction>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>

class TestUndoActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void create_data()
    {
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("expectedName");

        // An empty name asks for the standard one, so the expected value is taken from
        // OvStandardAction.
        QTest::newRow("undo, standard name") << false << QString() << OvStandardAction::name(OvStandardAction::Undo);
        QTest::newRow("redo, standard name") << true << QString() << OvStandardAction::name(OvStandardAction::Redo);
        QTest::newRow("undo, own name") << false << "doc_undo" << "doc_undo";
        QTest::newRow("redo, own name") << true << "doc_redo" << "doc_redo";
    }

    void create()
    {
        QFETCH(bool, redo);
        QFETCH(QString, actionName);
        QFETCH(QString, expectedName);

        QUndoStack stack;
        // Declared after the stack, so the collection and the action it owns are destroyed first.
        OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("undotest"));
        QAction *action = redo ? OvUndoActions::createRedoAction(&stack, &collection, actionName)
                               : OvUndoActions::createUndoAction(&stack, &collection, actionName);
        QVERIFY(action);
        QVERIFY(!expectedName.isEmpty());
        QCOMPARE(action->objectName(), expectedName);
        QCOMPARE(collection.action(expectedName), action);
        QCOMPARE(action->parent(), &collection);
        const QList<QKeySequence> shortcuts = redo ? OvStandardShortcut::redo() : OvStandardShortcut::undo();
        // Two empty lists would compare equal and prove nothing.
        QVERIFY(!shortcuts.isEmpty());
        QCOMPARE(action->shortcuts(), shortcuts);
        QCOMPARE(collection.defaultShortcuts(action), shortcuts);
        QCOMPARE(action->iconText(), redo ? QStringLiteral("Redo") : QStringLiteral("Undo"));
    }

    void followsTheStack()
    {
        QUndoStack stack;
        OvActionCollection collection(static_cast<QObject *>(nullptr), QStringLiteral("undotest"));
        QAction *undo = OvUndoActions::createUndoAction(&stack, &collection);
        QAction *redo = OvUndoActions::createRedoAction(&stack, &collection);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        // The stack takes ownership of the command and counts it as applied, so only undo is
        // possible.
        stack.push(new QUndoCommand(QStringLiteral("Typing")));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QVERIFY(undo->text().contains(QLatin1String("Typing")));

        stack.undo();
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        QVERIFY(redo->text().contains(QLatin1String("Typing")));

        // Triggering the actions drives the stack.
        redo->trigger();
        // The index counts applied commands: redo moves it from 0 to 1, undo back to 0.
        QCOMPARE(stack.index(), 1);
        undo->trigger();
        QCOMPARE(stack.index(), 0);
    }
};

TESSEL_TEST_MAIN(TestUndoActions)

#include "tst_ovundoactions.moc"
