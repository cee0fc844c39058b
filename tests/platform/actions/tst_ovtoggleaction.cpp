/*
 * Drives a checkable action and an action that carries a menu, and checks what a user would see:
 * state, text, tool tip, menu entries and button mode. The toggle cases build an action on the
 * stack, flip it and compare its look on both sides of the flip. The menu cases use the action
 * alone, to follow the life of its menu, or on a tool bar, to follow the button made for it.
 */
#include "tesseltest.h"

#include "ovactionmenu.h"
#include "ovtoggleaction.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

// Records the calls of the virtual toggle hook, as a subclass such as a toolbar toggle does.
class CountingToggle : public OvToggleAction
{
public:
    using OvToggleAction::OvToggleAction;
    QList<bool> calls;

protected:
    void slotToggled(bool checked) override
    {
        // Recorded before the base class runs, so the list keeps the order of the states even if
        // the base handler switched the action again.
        calls.append(checked);
        OvToggleAction::slotToggled(checked);
    }
};

class TestOvToggleAction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void isCheckableAndCallsHook();
    void checkedStateLook();
    void checkedStateSetWhileChecked();
    void actionMenuOwnsItsMenu();
    void actionMenuOnToolbar_data();
    void actionMenuOnToolbar();
};

void TestOvToggleAction::isCheckableAndCallsHook()
{
    CountingToggle action(QStringLiteral("Lock"), nullptr);
    QVERIFY(action.isCheckable());
    QVERIFY(!action.isChecked());
    action.trigger();
    action.setChecked(true); // no change, no call
    action.trigger();
    // The first trigger gives true, setChecked(true) finds the action already on, and the second
    // trigger gives false: three calls, two records.
    QCOMPARE(action.calls, (QList<bool>{true, false}));
}

void TestOvToggleAction::checkedStateLook()
{
    const QIcon icon = QIcon::fromTheme(QStringLiteral("view-fullscreen"));
    OvToggleAction action(icon, QStringLiteral("&Full Screen"), nullptr);
    action.setToolTip(QStringLiteral("Enter"));
    action.setCheckedState(QStringLiteral("&Exit Full Screen"), QIcon(), QStringLiteral("Leave"));
    action.setChecked(true);
    QCOMPARE(action.text(), QStringLiteral("&Exit Full Screen"));
    QCOMPARE(action.toolTip(), QStringLiteral("Leave"));
    action.setChecked(false);
    QCOMPARE(action.text(), QStringLiteral("&Full Screen"));
    QCOMPARE(action.toolTip(), QStringLiteral("Enter"));
}

void TestOvToggleAction::checkedStateSetWhileChecked()
{
    OvToggleAction action(QStringLiteral("Show"), nullptr);
    action.setChecked(true);
    action.setCheckedState(QStringLiteral("Hide"));
    QCOMPARE(action.text(), QStringLiteral("Hide"));
    // Changing the checked look while it shows must not lose the own text.
    action.setCheckedState(QStringLiteral("Conceal"));
    QCOMPARE(action.text(), QStringLiteral("Conceal"));
    action.setChecked(false);
    QCOMPARE(action.text(), QStringLiteral("Show"));
}

void TestOvToggleAction::actionMenuOwnsItsMenu()
{
    QPointer<QMenu> menu;
    {
        OvActionMenu action(QStringLiteral("Toolbars Shown"), nullptr);
        // A QPointer turns null when its object is destroyed, which lets the check behind the
        // block see whether the menu went with the action.
        menu = action.menu();
        QVERIFY(menu);
        // Asked through the base class, as code that knows only QAction does, the action must name
        // the same menu.
        QCOMPARE(static_cast<QAction &>(action).menu(), menu.data());
        QAction first(QStringLiteral("Main"), nullptr);
        QAction second(QStringLiteral("Extra"), nullptr);
        action.addAction(&second);
        // Inserted before an entry that is already there, so the menu order is first, second
        // although second was added earlier.
        action.insertAction(&second, &first);
        QAction *separator = action.addSeparator();
        QCOMPARE(menu->actions(), (QList<QAction *>{&first, &second, separator}));
        action.removeAction(&second);
        QCOMPARE(menu->actions(), (QList<QAction *>{&first, separator}));
    }
    QVERIFY(!menu);
}

void TestOvToggleAction::actionMenuOnToolbar_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("instant") << int(QToolButton::InstantPopup);
    QTest::newRow("delayed") << int(QToolButton::DelayedPopup);
}

void TestOvToggleAction::actionMenuOnToolbar()
{
    QFETCH(int, mode);
    QMainWindow window;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("main"));
    OvActionMenu action(QStringLiteral("Recent"), &window);
    action.setPopupMode(static_cast<QToolButton::ToolButtonPopupMode>(mode));
    toolBar->addAction(&action);
    // The mode was set before the tool bar made this button, so the button has to pick it up from
    // the action on creation.
    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(&action));
    QVERIFY(button);
    QCOMPARE(int(button->popupMode()), mode);
    QCOMPARE(button->defaultAction(), &action);
    // A later change reaches the button already made.
    action.setPopupMode(QToolButton::MenuButtonPopup);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
}

TESSEL_TEST_MAIN(TestOvToggleAction)
#include "tst_ovtoggleaction.moc"
