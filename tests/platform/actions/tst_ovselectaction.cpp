/*
 * Tests an action that holds a list of texts and offers them as entries of its own submenu, with
 * at most one of them current. setItems() turns each text into an entry action. Triggering an
 * entry makes it current and sends indexTriggered and textTriggered, while setCurrentItem()
 * changes the current item without sending indexTriggered. Most tests call the class directly; the
 * last one sends key events to a menu on screen.
 */
#include "tesseltest.h"

#include "ovselectaction.h"

#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

class tst_OvSelectAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void triggeringAnItem_data();
    void triggeringAnItem();
    void setItemsReplacesAndClearsCurrent();
    void setCurrentItemBounds_data();
    void setCurrentItemBounds();
    void ampersandsStayPlain();
    void keyboardChoosesFromTheSubmenu();
};

void tst_OvSelectAction::triggeringAnItem_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");

    QTest::newRow("first of three") << QStringList{"Main Toolbar", "Extra", "Text"} << 0;
    QTest::newRow("last of three") << QStringList{"Main Toolbar", "Extra", "Text"} << 2;
    // A search for the text "Same" would find index 0, so the entry has to know its own index for
    // 1 to be reported.
    QTest::newRow("equal texts keep their own index") << QStringList{"Same", "Same"} << 1;
}

void tst_OvSelectAction::triggeringAnItem()
{
    QFETCH(QStringList, items);
    QFETCH(int, index);

    OvSelectAction action(QStringLiteral("Add to Toolbar"), nullptr);
    action.setItems(items);
    QCOMPARE(action.items(), items);
    QCOMPARE(action.selectMenu()->actions().size(), items.size());
    // -1 means that no item is current; filling the list must not choose one.
    QCOMPARE(action.currentItem(), -1);

    QSignalSpy indexSpy(&action, &OvSelectAction::indexTriggered);
    QSignalSpy textSpy(&action, &OvSelectAction::textTriggered);
    action.itemAction(index)->trigger();

    QCOMPARE(indexSpy.count(), 1);
    QCOMPARE(indexSpy.at(0).at(0).toInt(), index);
    QCOMPARE(textSpy.at(0).at(0).toString(), items.at(index));
    QCOMPARE(action.currentItem(), index);
    QCOMPARE(action.currentText(), items.at(index));
}

void tst_OvSelectAction::setItemsReplacesAndClearsCurrent()
{
    OvSelectAction action(nullptr);
    action.setItems({QStringLiteral("a"), QStringLiteral("b")});
    action.setCurrentItem(1);
    // A QPointer turns null when its object is deleted, which shows that old entries are destroyed
    // and not merely taken out of the menu. No event loop runs before the check, so the deletion
    // has to be immediate.
    QPointer<QAction> oldEntry = action.itemAction(0);

    action.setItems({QStringLiteral("c")});
    QVERIFY(oldEntry.isNull());
    QCOMPARE(action.items(), QStringList{QStringLiteral("c")});
    QCOMPARE(action.selectMenu()->actions().size(), 1);
    // Index 1 was current, but the new list has only index 0, so keeping the old value would point
    // past the end.
    QCOMPARE(action.currentItem(), -1);
    QCOMPARE(action.currentText(), QString());

    action.clear();
    QVERIFY(action.items().isEmpty());
    QVERIFY(action.selectMenu()->actions().isEmpty());
    QVERIFY(!action.itemAction(0));
}

void tst_OvSelectAction::setCurrentItemBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("current");

    QTest::newRow("valid index") << 1 << true << 1;
    // -1 is a valid request that clears the current item, whereas -2 and 2 are refused and leave
    // the item at 0, where the test set it.
    QTest::newRow("none") << -1 << true << -1;
    QTest::newRow("past the end") << 2 << false << 0;
    QTest::newRow("negative") << -2 << false << 0;
}

void tst_OvSelectAction::setCurrentItemBounds()
{
    QFETCH(int, index);
    QFETCH(bool, accepted);
    QFETCH(int, current);

    OvSelectAction action(nullptr);
    action.setItems({QStringLiteral("a"), QStringLiteral("b")});
    action.setCurrentItem(0);
    // Created after setCurrentItem(0), so it counts only what the call under test sends.
    QSignalSpy spy(&action, &OvSelectAction::indexTriggered);
    QCOMPARE(action.setCurrentItem(index), accepted);
    QCOMPARE(action.currentItem(), current);
    QCOMPARE(spy.count(), 0);
}

void tst_OvSelectAction::ampersandsStayPlain()
{
    OvSelectAction action(nullptr);
    action.setItems({QStringLiteral("Tools & Extras")});
    QCOMPARE(action.items().at(0), QStringLiteral("Tools & Extras"));
    // In a menu text a single "&" marks the next character as the mnemonic, so the entry needs it
    // doubled, while items() returns the text as it was given.
    QCOMPARE(action.itemAction(0)->text(), QStringLiteral("Tools && Extras"));
}

void tst_OvSelectAction::keyboardChoosesFromTheSubmenu()
{
    QMenu menu;
    OvSelectAction action(QStringLiteral("Add to Toolbar"), nullptr);
    action.setItems({QStringLiteral("One"), QStringLiteral("Two")});
    menu.addAction(&action);
    QSignalSpy spy(&action, &OvSelectAction::indexTriggered);

    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The Right key opens the submenu of the active entry, so this action has to be active before
    // the key is sent.
    menu.setActiveAction(&action);
    QTest::keyClick(&menu, Qt::Key_Right);
    QMenu *sub = action.selectMenu();
    // The submenu need not be visible as soon as the key event returns, so its state is polled.
    QTRY_VERIFY(sub->isVisible());
    // Opened from the keyboard, the submenu highlights its first entry.
    QTRY_COMPARE(sub->activeAction(), action.itemAction(0));
    // Down moves from the first entry to the second and Return triggers that one, which gives
    // index 1.
    QTest::keyClick(sub, Qt::Key_Down);
    QTest::keyClick(sub, Qt::Key_Return);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

TESSEL_TEST_MAIN(tst_OvSelectAction)
#include "tst_ovselectaction.moc"
