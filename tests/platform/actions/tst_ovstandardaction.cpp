/*
 * Checks that the id, name, shortcuts, class and ownership of standard actions agree between the
 * public OvStandardAction functions and the OrvanPrivate::createStandardAction factory. Tests that
 * look at a single action create it without a parent and hold it in a unique_ptr, so it dies with
 * the test. The registration tests pass an OvActionCollection as parent instead, which then owns
 * the action, and look it up there by name. The connection tests trigger an action and count what
 * arrives, in a Receiver or in a captured variable.
 */
#include "tesseltest.h"

#include "ovactioncollection.h"
#include "ovactionmenu.h"
#include "ovstandardaction.h"
#include "ovstandardaction_p.h"
#include "ovstandardshortcut.h"
#include "ovtoggleaction.h"

#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSet>

// Counts calls of its slot, so that a test can see which connection a standard action got.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Both slots add to this one counter, so a test should connect one of them per Receiver, or it
    // can't tell which ran.
    int calls = 0;
    // Set by slotChecked() alone. It starts as false, so a true can only have come from a
    // delivered signal.
    bool lastChecked = false;
public Q_SLOTS:
    void slotTriggered() { ++calls; }
    void slotChecked(bool checked)
    {
        ++calls;
        lastChecked = checked;
    }
};

// Qt Test runs the private slots in the order declared and skips those ending in _data as tests of
// their own. Such a slot fills the rows for the slot of the same name without the ending, so the
// two must be renamed together.
class TestOvStandardAction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedIds_data();
    void fixedIds();
    void tableIsConsistent();
    void everyStandardsFileActionExists();
    void defaultShortcuts_data();
    void defaultShortcuts();
    void kindOfAction_data();
    void kindOfAction();
    void fullScreenShowsExitTextWhileChecked();
    void textsNameTheApplication();
    void createRegistersInCollection();
    void createInternalRegistersInCollection();
    void createWithOtherParentOnlyParents();
    void createConnectsSlot();
    void createConnectsFunctor();
    void unknownIdGivesNull();
    void showStatusbarUnparented();
};

// The ids are bare numbers and not enumerators, so that an enumerator inserted or removed ahead of
// one of these shifts its value and fails the row. With enumerators the expected value would move
// along and the change would go unnoticed.
void TestOvStandardAction::fixedIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("undo") << 12 << "edit_undo";
    QTest::newRow("redo") << 13 << "edit_redo";
    QTest::newRow("show status bar") << 49 << "options_show_statusbar";
    QTest::newRow("configure shortcuts") << 51 << "options_configure_keybinding";
    QTest::newRow("configure toolbars") << 53 << "options_configure_toolbars";
    QTest::newRow("handbook") << 55 << "help_contents";
    QTest::newRow("what's this") << 56 << "help_whats_this";
    QTest::newRow("report bug") << 57 << "help_report_bug";
    QTest::newRow("about application") << 58 << "help_about_app";
    QTest::newRow("about framework") << 59 << "help_about_orvan";
    QTest::newRow("switch language") << 65 << "switch_application_language";
    QTest::newRow("donate") << 69 << "help_donate";
}

// Follows each row in both directions: 12 must give "edit_undo", and "edit_undo" must give 12
// again. The action made from the id must then carry the same text as its object name.
void TestOvStandardAction::fixedIds()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const auto action = static_cast<OvStandardAction::StandardAction>(id);
    QCOMPARE(OvStandardAction::name(action), name);
    QCOMPARE(int(OvStandardAction::fromName(name)), id);
    std::unique_ptr<QAction> made(OrvanPrivate::createStandardAction(action, nullptr));
    QVERIFY(made);
    QCOMPARE(made->objectName(), name);
}

void TestOvStandardAction::tableIsConsistent()
{
    const QList<OvStandardAction::StandardAction> ids = OvStandardAction::actionIds();
    // ActionNone has a place in the enumeration but is not listed, hence the minus one: with a
    // count of 5, the list would hold the four ids 1 to 4.
    QCOMPARE(ids.size(), int(OvStandardAction::StandardActionCount) - 1);
    QSet<QString> names;
    for (OvStandardAction::StandardAction id : ids) {
        const QString name = OvStandardAction::name(id);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(id)));
        // This has to come before the insert, or each name would find itself. Two ids with one
        // name could not both survive the trip back through fromName() below.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QCOMPARE(OvStandardAction::fromName(name), id);
        std::unique_ptr<QAction> action(OrvanPrivate::createStandardAction(id, nullptr));
        // The null test comes first, so a failed creation is reported under the action's name and
        // text() is not called on null.
        QVERIFY2(action && !action->text().isEmpty(), qPrintable(name));
    }
    // ActionNone stands for "no such action" in both directions. A null and an empty QString
    // compare equal, so either would pass as its name.
    QCOMPARE(OvStandardAction::name(OvStandardAction::ActionNone), QString());
    QCOMPARE(OvStandardAction::fromName(QString()), OvStandardAction::ActionNone);
    QCOMPARE(OvStandardAction::fromName(QStringLiteral("no_such_action")), OvStandardAction::ActionNone);
}

void TestOvStandardAction::everyStandardsFileActionExists()
{
    QFile file(QStringLiteral(":/tessel5/ui_standards.rc"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&file));
    const QDomNodeList actions = doc.elementsByTagName(QStringLiteral("Action"));
    // Without a lower bound, a file with few or no Action elements would let the loop below pass
    // having checked next to nothing.
    QVERIFY(actions.count() > 100);
    for (int i = 0; i < actions.count(); ++i) {
        // An element without the attribute gives an empty string here, which fromName() turns into
        // ActionNone, so a nameless Action fails as well.
        const QString name = actions.at(i).toElement().attribute(QStringLiteral("name"));
        QVERIFY2(OvStandardAction::fromName(name) != OvStandardAction::ActionNone, qPrintable(name));
    }
}

void TestOvStandardAction::defaultShortcuts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QKeySequence>("primary");
    QTest::newRow("new") << int(OvStandardAction::New) << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("open") << int(OvStandardAction::Open) << QKeySequence(QStringLiteral("Ctrl+O"));
    QTest::newRow("save") << int(OvStandardAction::Save) << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("save as") << int(OvStandardAction::SaveAs) << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("close") << int(OvStandardAction::Close) << QKeySequence(QStringLiteral("Ctrl+W"));
    QTest::newRow("quit") << int(OvStandardAction::Quit) << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("undo") << int(OvStandardAction::Undo) << QKeySequence(QStringLiteral("Ctrl+Z"));
    QTest::newRow("redo") << int(OvStandardAction::Redo) << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
    QTest::newRow("cut") << int(OvStandardAction::Cut) << QKeySequence(QStringLiteral("Ctrl+X"));
    QTest::newRow("copy") << int(OvStandardAction::Copy) << QKeySequence(QStringLiteral("Ctrl+C"));
    QTest::newRow("paste") << int(OvStandardAction::Paste) << QKeySequence(QStringLiteral("Ctrl+V"));
    QTest::newRow("select all") << int(OvStandardAction::SelectAll) << QKeySequence(QStringLiteral("Ctrl+A"));
    QTest::newRow("find") << int(OvStandardAction::Find) << QKeySequence(QStringLiteral("Ctrl+F"));
    QTest::newRow("find next") << int(OvStandardAction::FindNext) << QKeySequence(QStringLiteral("F3"));
    QTest::newRow("find previous") << int(OvStandardAction::FindPrev) << QKeySequence(QStringLiteral("Shift+F3"));
    QTest::newRow("print") << int(OvStandardAction::Print) << QKeySequence(QStringLiteral("Ctrl+P"));
    // Built from key codes, as plus is also the character that joins the keys in the text form.
    QTest::newRow("zoom in") << int(OvStandardAction::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Plus);
    QTest::newRow("zoom out") << int(OvStandardAction::ZoomOut) << QKeySequence(Qt::CTRL | Qt::Key_Minus);
    QTest::newRow("handbook") << int(OvStandardAction::HelpContents) << QKeySequence(QStringLiteral("F1"));
    QTest::newRow("what's this") << int(OvStandardAction::WhatsThis) << QKeySequence(QStringLiteral("Shift+F1"));
    QTest::newRow("show menu bar") << int(OvStandardAction::ShowMenubar) << QKeySequence(QStringLiteral("Ctrl+M"));
    QTest::newRow("full screen") << int(OvStandardAction::FullScreen)
                                 << QKeySequence(QStringLiteral("Ctrl+Shift+F"));
    // An empty sequence is what shortcut() returns for an action that has none, so this row runs
    // through the same comparisons as the others.
    QTest::newRow("no shortcut") << int(OvStandardAction::ConfigureToolbars) << QKeySequence();
}

void TestOvStandardAction::defaultShortcuts()
{
    QFETCH(int, id);
    QFETCH(QKeySequence, primary);
    std::unique_ptr<QAction> action(
        OrvanPrivate::createStandardAction(static_cast<OvStandardAction::StandardAction>(id), nullptr));
    QVERIFY(action);
    // shortcut() gives just the first entry of the action's list. Alternates are not in the table;
    // the comparisons of whole lists below cover them.
    QCOMPARE(action->shortcut(), primary);
    const QVariant defaults = action->property("defaultShortcuts");
    // An unset property would convert to an empty list and so match an action without shortcuts,
    // such as ConfigureToolbars. Asking for validity first tells "set to nothing" from "never
    // set".
    QVERIFY(defaults.isValid());
    QCOMPARE(defaults.value<QList<QKeySequence>>(), action->shortcuts());
    const auto standard = OvStandardAction::shortcutForActionId(static_cast<OvStandardAction::StandardAction>(id));
    // Some ids may have no counterpart among the standard shortcuts; for those the table row is
    // the only reference.
    if (standard != OvStandardShortcut::AccelNone)
        QCOMPARE(action->shortcuts(), OvStandardShortcut::shortcut(standard));
}

void TestOvStandardAction::kindOfAction_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<bool>("menu");
    QTest::newRow("show menu bar") << int(OvStandardAction::ShowMenubar) << true << false;
    QTest::newRow("show toolbar") << int(OvStandardAction::ShowToolbar) << true << false;
    QTest::newRow("show status bar") << int(OvStandardAction::ShowStatusbar) << true << false;
    QTest::newRow("full screen") << int(OvStandardAction::FullScreen) << true << false;
    QTest::newRow("open recent") << int(OvStandardAction::OpenRecent) << false << true;
    QTest::newRow("new") << int(OvStandardAction::New) << false << false;
}

void TestOvStandardAction::kindOfAction()
{
    QFETCH(int, id);
    QFETCH(bool, toggle);
    QFETCH(bool, menu);
    std::unique_ptr<QAction> action(
        OrvanPrivate::createStandardAction(static_cast<OvStandardAction::StandardAction>(id), nullptr));
    QVERIFY(action);
    // The class and the checkable flag are tested apart, since a plain QAction can be made
    // checkable too and would pass the second test alone.
    QCOMPARE(qobject_cast<OvToggleAction *>(action.get()) != nullptr, toggle);
    QCOMPARE(action->isCheckable(), toggle);
    QCOMPARE(qobject_cast<OvActionMenu *>(action.get()) != nullptr, menu);
    if (menu)
        QVERIFY(action->menu());
}

void TestOvStandardAction::fullScreenShowsExitTextWhileChecked()
{
    std::unique_ptr<QAction> action(OvStandardAction::fullScreen(nullptr, nullptr, nullptr));
    const QString text = action->text();
    // setChecked() emits toggled but not triggered, so the text has to follow the checked state
    // itself and not just a user's click.
    action->setChecked(true);
    QVERIFY(action->text() != text);
    // Looks for the English word, so the test needs untranslated texts.
    QVERIFY(action->text().contains(QLatin1String("Exit")));
    action->setChecked(false);
    QCOMPARE(action->text(), text);
}

void TestOvStandardAction::textsNameTheApplication()
{
    const QString oldName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Frobnicator"));
    std::unique_ptr<QAction> about(OvStandardAction::aboutApp(nullptr, nullptr, nullptr));
    std::unique_ptr<QAction> handbook(OvStandardAction::helpContents(nullptr, nullptr, nullptr));
    // The display name is global to the process. It is put back before the comparisons because a
    // failing QCOMPARE leaves the function at once, and later tests would then run under the
    // changed name. It also means that the texts compared were fixed when the actions were
    // created.
    QGuiApplication::setApplicationDisplayName(oldName);
    QCOMPARE(about->text(), QStringLiteral("&About Frobnicator"));
    QCOMPARE(handbook->text(), QStringLiteral("Frobnicator &Handbook"));
}

void TestOvStandardAction::createRegistersInCollection()
{
    OvActionCollection collection(nullptr, QStringLiteral("tst"));
    // The spy has to exist before the action is created, as it records only signals emitted after
    // its construction.
    QSignalSpy inserted(&collection, &OvActionCollection::inserted);
    QAction *undo = OvStandardAction::create(OvStandardAction::Undo, nullptr, nullptr, &collection);
    QVERIFY(undo);
    QCOMPARE(undo->parent(), &collection);
    QCOMPARE(collection.action(QStringLiteral("edit_undo")), undo);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(collection.defaultShortcuts(undo), OvStandardShortcut::undo());

    // The collection's own standard-action overload goes the same way.
    QAction *redo = collection.addAction(OvStandardAction::Redo, nullptr, nullptr);
    QCOMPARE(collection.action(QStringLiteral("edit_redo")), redo);
    QCOMPARE(collection.count(), 2);
}

void TestOvStandardAction::createInternalRegistersInCollection()
{
    OvActionCollection collection(nullptr, QStringLiteral("tst"));
    QAction *keys = OrvanPrivate::createStandardAction(OvStandardAction::KeyBindings, &collection);
    QCOMPARE(collection.action(QStringLiteral("options_configure_keybinding")), keys);
    // Comparing the whole list also shows that the action was added once and brought no other with
    // it.
    QCOMPARE(collection.actions(), QList<QAction *>{keys});
}

// A parent that is not a collection simply owns the action, which is deleted with it at the end of
// the test, so no unique_ptr is used.
void TestOvStandardAction::createWithOtherParentOnlyParents()
{
    QObject parent;
    QAction *action = OvStandardAction::create(OvStandardAction::HelpContents, nullptr, nullptr, &parent);
    QCOMPARE(action->parent(), &parent);
    QCOMPARE(action->objectName(), QStringLiteral("help_contents"));
}

void TestOvStandardAction::createConnectsSlot()
{
    Receiver receiver;
    std::unique_ptr<QAction> save(OvStandardAction::save(&receiver, SLOT(slotTriggered()), nullptr));
    save->trigger();
    QCOMPARE(receiver.calls, 1);

    Receiver toggleReceiver;
    std::unique_ptr<OvToggleAction> statusbar(
        OvStandardAction::showStatusbar(&toggleReceiver, SLOT(slotChecked(bool)), nullptr));
    // Gives a known state whatever the action starts with: from false, trigger() flips it to true,
    // and the slot must receive that new value. The count of one covers both calls, as
    // setChecked() never emits triggered.
    statusbar->setChecked(false);
    statusbar->trigger();
    QCOMPARE(toggleReceiver.calls, 1);
    QCOMPARE(toggleReceiver.lastChecked, true);
}

void TestOvStandardAction::createConnectsFunctor()
{
    QObject context;
    int calls = 0;
    // The functor holds a reference to calls, which is declared earlier and therefore outlives the
    // action.
    std::unique_ptr<QAction> quit(
        OvStandardAction::create(OvStandardAction::Quit, &context, [&calls]() { ++calls; }, nullptr));
    quit->trigger();
    QCOMPARE(calls, 1);
}

void TestOvStandardAction::unknownIdGivesNull()
{
    OvActionCollection collection(nullptr, QStringLiteral("tst"));
    // The expected warning must be announced before the call that prints it. It is also a check,
    // since Qt Test fails the function if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, "Unknown standard action 0");
    QCOMPARE(OvStandardAction::create(OvStandardAction::ActionNone, nullptr, nullptr, &collection), nullptr);
    // The count is the one value past the known ids that the enumeration can hold; a cast of a number
    // outside its range would itself be undefined.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Unknown standard action %1").arg(int(OvStandardAction::StandardActionCount))));
    QCOMPARE(OrvanPrivate::createStandardAction(OvStandardAction::StandardActionCount, nullptr), nullptr);
    // A refused id must leave nothing behind in the collection it was given. This concerns the
    // first call, as the second had no parent.
    QVERIFY(collection.isEmpty());
}

void TestOvStandardAction::showStatusbarUnparented()
{
    // The function returns the toggle class itself, so no cast is needed to hold it. With a null
    // receiver and slot the action must still come out complete.
    std::unique_ptr<OvToggleAction> action(OvStandardAction::showStatusbar(nullptr, nullptr, nullptr));
    QVERIFY(action);
    QCOMPARE(action->parent(), nullptr);
    QCOMPARE(action->objectName(), QStringLiteral("options_show_statusbar"));
    QVERIFY(!action->text().isEmpty());
    QVERIFY(!action->whatsThis().isEmpty());
    QVERIFY(action->isCheckable());
}

// Both classes use Q_OBJECT inside a source file, so the generated code included below needs their
// full definitions and has to stay after them.
TESSEL_TEST_MAIN(TestOvStandardAction)
#include "tst_ovstandardaction.moc"
