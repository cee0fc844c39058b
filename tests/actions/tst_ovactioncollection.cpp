/*
 * Tests the action collection and its categories: registering under names, removal, ownership,
 * shortcuts, component names, forwarded signals and the widgets that get the actions. Signal spies
 * check that a change is reported exactly as often as it should be, beside the state it leaves.
 * Many actions, widgets and collections live on the stack, so their order of declaration decides
 * which is destroyed first. Two things are shared by the whole process: the application names,
 * which init() sets back before each test, and the list of collections, which is compared with a
 * count taken at the start of a test.
 */
#include "tesseltest.h"

#include "ovactioncategory.h"
#include "ovactioncollection.h"
#include "ovconfiggroup.h"
#include "ovsharedconfig.h"
#include "ovstandardaction.h"
#include "tesselclient.h"

#include <QAction>
#include <QActionGroup>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <vector>

// Counts how often its slot runs; the receiver of actions created by the collection.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public Q_SLOTS:
    // Connected by name through SLOT(), so it has to remain a slot with this exact signature.
    void onTriggered() { ++calls; }
};

// The action pointer carried by a recorded signal, read without touching the object (which may
// already be destroyed when the signal reports its removal).
static QAction *actionArg(const QSignalSpy &spy, int row)
{
    // The variant holds the pointer itself, so its data is read as the address of a QAction
    // pointer and copied out. This works only for a signal whose first argument is a QAction
    // pointer, so not for changed().
    return *static_cast<QAction *const *>(spy.at(row).at(0).constData());
}

// A GUI client with a fixed component name.
class NamedClient : public TesselClient
{
public:
    explicit NamedClient(const QString &name)
        : m_name(name)
    {
    }
    // The collection made for this client takes its component name from here, even when it is
    // empty.
    QString componentName() const override { return m_name; }

private:
    QString m_name;
};

class OvActionCollectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void registrationName_data();
    void registrationName();
    void sameActionTwiceEmitsNothing();
    void takenNameTakesOutFirstAction();
    void renameMovesActionToEnd();
    void nullActionIsIgnored();
    void refusedActionIsRegisteredSilenced();
    void standardActions();
    void lookupByIndex_data();
    void lookupByIndex();
    void stampsComponentProperties_data();
    void stampsComponentProperties();

    void deletedActionLeavesCollectionAndCategories();
    void renamedObjectLeavesNoStaleEntry();
    void clearDeletesAndReportsEveryAction();
    void deletedActionLeavesEveryCollection_data();
    void deletedActionLeavesEveryCollection();
    void takeActionOfOtherCollection();
    void removeActionDeletesOnlyRegistered();
    void ownership();

    void createdActionCallsReceiver();
    void actionGroups();

    void defaultShortcuts();
    void shortcutsConfigurable();
    void invokableThroughMetaObject();

    void componentName();
    void clientCollectionTakesClientName_data();
    void clientCollectionTakesClientName();
    void componentDisplayName_data();
    void componentDisplayName();
    void configProperties();

    void forwardsTriggeredBeforeAndAfterConnect();
    void forwardsHoveredOncePerHover();
    void metaObjectOrder_data();
    void metaObjectOrder();

    void associatedWidgets();
    void associatedWidgetOrder_data();
    void associatedWidgetOrder();
    void associatedWidgetDestroyed();
    void associateWidgetIsNotRemembered();

    void allCollectionsInCreationOrder();

    void categoryAddsToCollectionAndList();
    void removedActionLeavesCategoriesBelow_data();
    void removedActionLeavesCategoriesBelow();
};

void OvActionCollectionTest::initTestCase()
{
    // Signal spies store arguments as variants, so the pointer type has to be known to the
    // meta-type system before the first spy is made.
    qRegisterMetaType<QAction *>();
}

// QtTest runs this before each test function and data row. Component names fall back to the
// application names, and componentDisplayName() changes the display name, so both are set to a
// known state each time.
void OvActionCollectionTest::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("tst_ovactioncollection"));
    QGuiApplication::setApplicationDisplayName(QString());
}

void OvActionCollectionTest::registrationName_data()
{
    // The name argument wins over the object name, the object name is used when the argument is
    // empty, and a name is generated when both are.
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("nameArgument");
    QTest::addColumn<QString>("expected"); // "@" stands for the generated unnamed name

    QTest::newRow("name argument on unnamed object") << QString() << "file_new" << "file_new";
    QTest::newRow("name argument replaces object name") << "old_name" << "file_new" << "file_new";
    QTest::newRow("empty argument uses object name") << "file_open" << QString() << "file_open";
    QTest::newRow("no name at all") << QString() << QString() << "@";
}

void OvActionCollectionTest::registrationName()
{
    QFETCH(QString, objectName);
    QFETCH(QString, nameArgument);
    QFETCH(QString, expected);

    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction action;
    action.setObjectName(objectName);
    // The generated name contains the action's address, which is not known when the rows are
    // built, so the placeholder is replaced only now.
    if (expected == QLatin1String("@"))
        expected = QString::asprintf("unnamed-%p", static_cast<void *>(&action));

    QSignalSpy inserted(&coll, &OvActionCollection::inserted);
    QSignalSpy changed(&coll, &OvActionCollection::changed);
    QCOMPARE(coll.addAction(nameArgument, &action), &action);

    // Registering writes the final name back to the object: with "old_name" and the argument
    // "file_new" the action is called "file_new" afterwards.
    QCOMPARE(action.objectName(), expected);
    QCOMPARE(coll.action(expected), &action);
    QCOMPARE(coll.actions(), QList<QAction *>{&action});
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(actionArg(inserted, 0), &action);
    QCOMPARE(changed.count(), 1);
    // Looking up an empty name finds nothing, not even an action that was registered without one.
    QVERIFY(!coll.action(QString()));
    QCOMPARE(action.parent(), nullptr); // registering never reparents
}

void OvActionCollectionTest::sameActionTwiceEmitsNothing()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction action;
    coll.addAction(QStringLiteral("a"), &action);

    QSignalSpy inserted(&coll, &OvActionCollection::inserted);
    QSignalSpy removed(&coll, &OvActionCollection::removed);
    QSignalSpy changed(&coll, &OvActionCollection::changed);
    QCOMPARE(coll.addAction(QStringLiteral("a"), &action), &action);
    // The empty argument falls back to the object name, which is "a" by now, so this is the same
    // registration for the third time.
    QCOMPARE(coll.addAction(QString(), &action), &action);

    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(coll.count(), 1);
}

// A name belongs to one action at a time: registering a second one under it takes the first out
// but leaves it alive.
void OvActionCollectionTest::takenNameTakesOutFirstAction()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QPointer<QAction> first = coll.addAction(QStringLiteral("a"));
    QAction second;

    QSignalSpy removed(&coll, &OvActionCollection::removed);
    QSignalSpy inserted(&coll, &OvActionCollection::inserted);
    QSignalSpy changed(&coll, &OvActionCollection::changed);
    coll.addAction(QStringLiteral("a"), &second);

    QVERIFY(first); // taken out, not deleted
    QCOMPARE(first->parent(), &coll);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(actionArg(removed, 0), first.data());
    QCOMPARE(inserted.count(), 1);
    // One for the first action leaving and one for the second arriving.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(coll.action(QStringLiteral("a")), &second);
    QCOMPARE(coll.actions(), QList<QAction *>{&second});

    // The taken action no longer reports through the collection.
    removed.clear();
    // The first action is still a child of the collection, yet its end must neither be reported
    // nor take the entry of its successor with it.
    delete first.data();
    QCOMPARE(removed.count(), 0);
    QCOMPARE(coll.count(), 1);
}

// Registering an action again under another name moves it instead of adding it twice: "a" is free
// again, the order changes from a, b to b, a, and no removal is reported.
void OvActionCollectionTest::renameMovesActionToEnd()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction *a = coll.addAction(QStringLiteral("a"));
    QAction *b = coll.addAction(QStringLiteral("b"));
    OvActionCategory category(QStringLiteral("Cat"), &coll);
    category.addAction(a);

    QSignalSpy removed(&coll, &OvActionCollection::removed);
    // The message is a debug one and its category has to be switched on for it. The rules are
    // reset right after the call so that other tests do not see debug output.
    QLoggingCategory::setFilterRules(QStringLiteral("ofw.tessel.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "Registering action a under new name c");
    coll.addAction(QStringLiteral("c"), a);
    QLoggingCategory::setFilterRules(QString());

    QVERIFY(!coll.action(QStringLiteral("a")));
    QCOMPARE(coll.action(QStringLiteral("c")), a);
    QCOMPARE(a->objectName(), QStringLiteral("c"));
    QCOMPARE(coll.actions(), (QList<QAction *>{b, a}));
    QCOMPARE(removed.count(), 0);
    // The move must not go through the normal removal, which would take the action out of its
    // categories.
    QCOMPARE(category.actions(), QList<QAction *>{a});

    // Still reported once on destruction, although it was registered twice.
    QSignalSpy changed(&coll, &OvActionCollection::changed);
    delete a;
    QCOMPARE(removed.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(coll.actions(), QList<QAction *>{b});
}

void OvActionCollectionTest::removedActionLeavesCategoriesBelow_data()
{
    QTest::addColumn<bool>("destroyed"); // else taken out of the collection
    QTest::newRow("destroyed") << true;
    QTest::newRow("taken") << false;
}

// The categories anywhere below the collection forget the action; a category of another collection
// that lists it too keeps it.
void OvActionCollectionTest::removedActionLeavesCategoriesBelow()
{
    // The action leaves either by being destroyed or by being taken; both ways have to clear the
    // same categories.
    QFETCH(bool, destroyed);
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    OvActionCollection other(static_cast<QObject *>(nullptr));
    QAction *a = coll.addAction(QStringLiteral("a"));
    QAction *b = coll.addAction(QStringLiteral("b"));
    OvActionCategory direct(QStringLiteral("Direct"), &coll);
    // A plain object between the collection and the category, so that looking at the collection's
    // direct children would not be enough.
    QObject group;
    group.setParent(&coll);
    // Made without a collection and tied to it only through its parent, so it can be found only by
    // way of the object tree.
    auto *deeper = new OvActionCategory(QStringLiteral("Deeper"), nullptr);
    deeper->setParent(&group);
    OvActionCategory foreign(QStringLiteral("Foreign"), &other);
    // These calls only put the actions on each category's list; they are registered in the
    // collection already.
    for (OvActionCategory *category : {&direct, deeper, &foreign}) {
        category->addAction(a);
        category->addAction(b);
    }

    if (destroyed)
        delete a;
    else
        QCOMPARE(coll.takeAction(a), a);

    QCOMPARE(direct.actions(), QList<QAction *>{b});
    QCOMPARE(deeper->actions(), QList<QAction *>{b});
    // Only the size is checked, because in the "destroyed" row the list still contains a pointer
    // to an action that is gone.
    QCOMPARE(foreign.actions().size(), 2);
    if (!destroyed)
        delete a;
    group.setParent(nullptr);
}

// Null is accepted by all four calls, gives null back where there is a result, and is not reported
// as a change.
void OvActionCollectionTest::nullActionIsIgnored()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QSignalSpy changed(&coll, &OvActionCollection::changed);
    QCOMPARE(coll.addAction(QStringLiteral("a"), static_cast<QAction *>(nullptr)), nullptr);
    coll.addActions({nullptr});
    QCOMPARE(coll.takeAction(nullptr), nullptr);
    coll.removeAction(nullptr);
    QCOMPARE(changed.count(), 0);
    QVERIFY(coll.isEmpty());
}

// A false entry "action/<name>" in this group forbids an action. The collection still registers
// it, so lookups work, but disables, hides and silences it.
void OvActionCollectionTest::refusedActionIsRegisteredSilenced()
{
    OvConfigGroup restrictions(OvSharedConfig::openConfig(), QStringLiteral("Restrictions"));
    // Has to be written before the action is added, because the restriction is applied at
    // registration.
    restrictions.writeEntry(QStringLiteral("action/forbidden"), false);

    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QSignalSpy triggered(&coll, &OvActionCollection::actionTriggered);
    QSignalSpy inserted(&coll, &OvActionCollection::inserted);
    QAction *forbidden = coll.addAction(QStringLiteral("forbidden"));
    QAction *allowed = coll.addAction(QStringLiteral("allowed"));
    // Removed at once so that it does not reach other tests. The checks below show that the action
    // stays silenced without it.
    restrictions.deleteEntry(QStringLiteral("action/forbidden"));

    QCOMPARE(inserted.count(), 2);
    QCOMPARE(coll.action(QStringLiteral("forbidden")), forbidden);
    QVERIFY(!forbidden->isEnabled());
    QVERIFY(!forbidden->isVisible());
    QVERIFY(forbidden->signalsBlocked());
    QVERIFY(allowed->isEnabled());
    QVERIFY(allowed->isVisible());
    QVERIFY(!allowed->signalsBlocked());

    // A disabled action would not fire in any case. Enabling it first shows that the blocked
    // signals hold the trigger back.
    forbidden->setEnabled(true);
    forbidden->trigger(); // silenced: nothing reaches the collection
    allowed->trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(actionArg(triggered, 0), allowed);

    // Still removed cleanly when destroyed, although its signals are blocked.
    QSignalSpy removed(&coll, &OvActionCollection::removed);
    delete forbidden;
    QCOMPARE(removed.count(), 1);
    QVERIFY(!coll.action(QStringLiteral("forbidden")));
}

// Standard actions can be made through the collection or through a category. Either way they
// become children of the collection and are registered under their standard name, or under the
// name given instead of it.
void OvActionCollectionTest::standardActions()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    OvActionCategory category(QStringLiteral("File"), &coll);
    Receiver receiver;
    const QString newName = OvStandardAction::name(OvStandardAction::New);
    QVERIFY(!newName.isEmpty());

    QSignalSpy inserted(&coll, &OvActionCollection::inserted);
    QAction *standard = coll.addAction(OvStandardAction::New, &receiver, SLOT(onTriggered()));
    QVERIFY(standard);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(coll.action(newName), standard);
    QCOMPARE(standard->parent(), &coll);
    // The standard action brings its own shortcut along, and it is recorded as the default too.
    QVERIFY(!coll.defaultShortcuts(standard).isEmpty());
    standard->trigger();
    QCOMPARE(receiver.calls, 1);

    QAction *renamed = category.addAction(OvStandardAction::Open, QStringLiteral("my_open"), &receiver,
                                          SLOT(onTriggered()));
    QVERIFY(renamed);
    QCOMPARE(renamed->objectName(), QStringLiteral("my_open"));
    QCOMPARE(renamed->parent(), &coll);
    QCOMPARE(coll.action(QStringLiteral("my_open")), renamed);
    // With a name of its own the action is not registered under the standard one as well.
    QVERIFY(!coll.action(OvStandardAction::name(OvStandardAction::Open)));
    QCOMPARE(category.actions(), QList<QAction *>{renamed});
    renamed->trigger();
    QCOMPARE(receiver.calls, 2);

    QAction *inCategory = category.addAction(OvStandardAction::Quit);
    QCOMPARE(category.actions(), (QList<QAction *>{renamed, inCategory}));
    QCOMPARE(coll.count(), 3);

    // An id without a standard action gives nothing and registers nothing.
    QTest::ignoreMessage(QtWarningMsg, "Unknown standard action 0");
    QTest::ignoreMessage(QtWarningMsg, "Unknown standard action 0");
    QCOMPARE(coll.addAction(OvStandardAction::ActionNone, QStringLiteral("none")), nullptr);
    QCOMPARE(category.addAction(OvStandardAction::ActionNone), nullptr);
    QCOMPARE(coll.count(), 3);
    QCOMPARE(category.actions().count(), 2);
}

// An index outside 0 to count - 1 gives null, for which the test expects an empty name.
void OvActionCollectionTest::lookupByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << 0 << "a";
    QTest::newRow("last") << 2 << "c";
    QTest::newRow("negative") << -1 << QString();
    QTest::newRow("one past the end") << 3 << QString();
}

void OvActionCollectionTest::lookupByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction a, b, c;
    a.setObjectName(QStringLiteral("a"));
    b.setObjectName(QStringLiteral("b"));
    c.setObjectName(QStringLiteral("c"));
    // addActions() takes no names, so the object names set above become the registered ones.
    coll.addActions({&a, &b, &c});
    QCOMPARE(coll.count(), 3);
    QAction *found = coll.action(index);
    QCOMPARE(found ? found->objectName() : QString(), expected);
}

void OvActionCollectionTest::stampsComponentProperties_data()
{
    QTest::addColumn<bool>("madeByCollection");
    QTest::newRow("made by the collection") << true;
    QTest::newRow("registered from outside") << false;
}

// The collection's own actions keep these properties in members, registered ones as dynamic
// properties; read through QObject::property() both behave the same.
void OvActionCollectionTest::stampsComponentProperties()
{
    QFETCH(bool, madeByCollection);
    OvActionCollection coll(static_cast<QObject *>(nullptr), QStringLiteral("comp"));
    // Owns the actions of the second row. Declared after the collection, it destroys them while
    // the collection still exists.
    std::vector<std::unique_ptr<QAction>> outside;
    // Makes and registers an action in the way the row asks for, so that the rest of the test is
    // the same for both.
    const auto add = [&](const QString &name) {
        if (madeByCollection)
            return coll.addAction(name);
        outside.push_back(std::make_unique<QAction>());
        return coll.addAction(name, outside.back().get());
    };
    QAction *a = add(QStringLiteral("a"));
    QCOMPARE(a->property("componentName").toString(), QStringLiteral("comp"));
    // The stored display name, without the fallback of componentDisplayName().
    QVERIFY(a->property("componentDisplayName").isValid());
    QCOMPARE(a->property("componentDisplayName").toString(), QString());
    // Without a default set, the property must be missing and not an empty list.
    QVERIFY(!a->property("_ov_DefaultShortcut").isValid());

    // The names are copied to an action when it is registered, so this change reaches "b" but not
    // the earlier "a".
    coll.setComponentName(QStringLiteral("other"));
    coll.setComponentDisplayName(QStringLiteral("Other Component"));
    QAction *b = add(QStringLiteral("b"));
    QCOMPARE(a->property("componentName").toString(), QStringLiteral("comp"));
    QCOMPARE(b->property("componentName").toString(), QStringLiteral("other"));
    QCOMPARE(b->property("componentDisplayName").toString(), QStringLiteral("Other Component"));

    // Registered in a second collection, the action takes that one's names.
    OvActionCollection second(static_cast<QObject *>(nullptr), QStringLiteral("second"));
    second.setComponentDisplayName(QStringLiteral("Second"));
    // Taken out first, so that the names can come only from the second collection.
    coll.takeAction(a);
    second.addAction(QStringLiteral("a"), a);
    QCOMPARE(a->property("componentName").toString(), QStringLiteral("second"));
    QCOMPARE(a->property("componentDisplayName").toString(), QStringLiteral("Second"));

    // Written through QObject::setProperty(), as an application may, and read back the same way.
    QVERIFY(!a->property("_ov_DefaultShortcut").isValid());
    a->setProperty("_ov_DefaultShortcut", QVariant::fromValue(QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+K"))}));
    QCOMPARE(a->property("_ov_DefaultShortcut").value<QList<QKeySequence>>(),
             QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+K"))});
    // Setting an invalid variant removes a dynamic property in Qt. An action that keeps the value
    // in a member has to do the same.
    a->setProperty("_ov_DefaultShortcut", QVariant());
    QVERIFY(!a->property("_ov_DefaultShortcut").isValid());
    a->setProperty("componentName", QStringLiteral("mine"));
    QCOMPARE(a->property("componentName").toString(), QStringLiteral("mine"));
}

void OvActionCollectionTest::deletedActionLeavesCollectionAndCategories()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    auto *category = new OvActionCategory(QStringLiteral("Cat"), &coll);
    // Creates the action through the category, which registers it in the collection and adds it to
    // its own list in one step.
    QAction *a = category->addAction(QStringLiteral("a"));
    QAction *b = category->addAction(QStringLiteral("b"));
    QWidget widget;
    coll.addAssociatedWidget(&widget);

    QSignalSpy removed(&coll, &OvActionCollection::removed);
    QSignalSpy changed(&coll, &OvActionCollection::changed);
    delete a;

    QCOMPARE(removed.count(), 1);
    // The pointer is only compared; the action it points to is already destroyed.
    QCOMPARE(actionArg(removed, 0), a);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!coll.action(QStringLiteral("a")));
    QCOMPARE(coll.actions(), QList<QAction *>{b});
    QCOMPARE(category->actions(), QList<QAction *>{b});
    // The collection hands its actions to associated widgets, so the widget has to lose the
    // destroyed one and keep the other.
    QCOMPARE(widget.actions(), QList<QAction *>{b});

    // A category further down the collection's object tree loses the action as well.
    QObject *holder = new QObject(&coll);
    auto *nested = new OvActionCategory(QStringLiteral("Nested"), nullptr);
    nested->setParent(holder);
    nested->addAction(b);
    // The action is on this list already; adding it again must not leave a second entry behind
    // after the removal.
    category->addAction(b);
    coll.takeAction(b);
    QVERIFY(nested->actions().isEmpty());
    QVERIFY(category->actions().isEmpty());
    delete b;
}

void OvActionCollectionTest::renamedObjectLeavesNoStaleEntry()
{
    // An action renamed behind the collection's back must not leave a dangling map entry, nor
    // take another action's entry with it.
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    auto *a = new QAction;
    coll.addAction(QStringLiteral("a"), a);
    // The collection still has this action under "a" while the object now says "b", and the next
    // line registers another action as "b". Removing by object name would then delete the wrong
    // entry and leave "a" pointing at a destroyed action.
    a->setObjectName(QStringLiteral("b"));
    QAction *b = coll.addAction(QStringLiteral("b"));

    delete a;
    QVERIFY(!coll.action(QStringLiteral("a")));
    QCOMPARE(coll.action(QStringLiteral("b")), b);
    QCOMPARE(coll.actions(), QList<QAction *>{b});

    auto *c = new QAction;
    coll.addAction(QStringLiteral("c"), c);
    // The same for an action that is taken out: the entry "c" has to go although the object no
    // longer carries that name.
    c->setObjectName(QStringLiteral("renamed"));
    QCOMPARE(coll.takeAction(c), c);
    QVERIFY(!coll.action(QStringLiteral("c")));
    delete c;
}

void OvActionCollectionTest::clearDeletesAndReportsEveryAction()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QObject otherOwner;
    QPointer<QAction> own = coll.addAction(QStringLiteral("a"));
    // Parented elsewhere and still deleted by clear(), unlike on destruction of the collection,
    // where such an action lives on.
    QPointer<QAction> foreign = coll.addAction(QStringLiteral("b"), new QAction(&otherOwner));
    // A registered action whose parent is another registered action dies with its parent.
    QPointer<QAction> child = coll.addAction(QStringLiteral("c"), new QAction(own));

    QSignalSpy removed(&coll, &OvActionCollection::removed);
    QSignalSpy changed(&coll, &OvActionCollection::changed);
    coll.clear();

    QVERIFY(!own);
    QVERIFY(!foreign);
    QVERIFY(!child);
    // One report for each of the three actions, including the one that died with its parent.
    QCOMPARE(removed.count(), 3);
    QCOMPARE(changed.count(), 3);
    QVERIFY(coll.isEmpty());
    QVERIFY(!coll.action(QStringLiteral("b")));
}

void OvActionCollectionTest::deletedActionLeavesEveryCollection_data()
{
    // Steps before the action is deleted; the action is made by the first collection ("a") or is a
    // plain QAction registered there. Steps: "b" registers it in the second collection too, "-a" and
    // "-b" take it out again, "ra" registers it again in the first under a new name, "xa" destroys
    // the first collection (the action lives on, parented elsewhere).
    QTest::addColumn<bool>("madeByCollection");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("removedFromFirst"); // removed() signals at the deletion, -1: no collection
    QTest::addColumn<int>("removedFromSecond");
    // Example: {"-a", "b", "ra"} takes the action out of the first collection, registers it in the
    // second and puts it back into the first as "renamed", so each of the two reports its removal
    // once.
    const struct {
        const char *name;
        QStringList steps;
        int first;
        int second;
    } rows[] = {
        {"only in its collection", {}, 1, 0},
        {"in two collections", {QStringLiteral("b")}, 1, 1},
        {"taken out", {QStringLiteral("-a")}, 0, 0},
        {"taken out, then in the second", {QStringLiteral("-a"), QStringLiteral("b")}, 0, 1},
        {"in the second, then taken out of the first", {QStringLiteral("b"), QStringLiteral("-a")}, 0, 1},
        {"in the second and taken out of it", {QStringLiteral("b"), QStringLiteral("-b")}, 1, 0},
        {"renamed", {QStringLiteral("ra")}, 1, 0},
        {"in the second, renamed in the first", {QStringLiteral("b"), QStringLiteral("ra")}, 1, 1},
        {"taken out, in the second, back in the first", {QStringLiteral("-a"), QStringLiteral("b"), QStringLiteral("ra")}, 1, 1},
        {"first collection gone, then in the second", {QStringLiteral("xa"), QStringLiteral("b")}, -1, 1},
    };
    // Runs the ten rows twice, once with an action made by the collection and once with a plain
    // QAction, as the two may keep track of their collections in different ways.
    for (bool made : {true, false}) {
        for (const auto &row : rows) {
            QTest::addRow("%s, %s", made ? "collection's own" : "registered", row.name)
                << made << row.steps << row.first << row.second;
        }
    }
}

// However often an action was registered, taken out and registered again, its deletion leaves every
// collection that holds it, each saying so once, and no other.
void OvActionCollectionTest::deletedActionLeavesEveryCollection()
{
    QFETCH(bool, madeByCollection);
    QFETCH(QStringList, steps);
    QFETCH(int, removedFromFirst);
    QFETCH(int, removedFromSecond);

    // Declared first so that it outlives both collections.
    QObject keeper; // the action's parent once it has left the first collection's object tree
    // Held by pointer because the step "xa" destroys it before the test ends.
    auto first = std::make_unique<OvActionCollection>(static_cast<QObject *>(nullptr));
    OvActionCollection second(static_cast<QObject *>(nullptr));
    QAction *action = madeByCollection ? first->addAction(QStringLiteral("a"))
                                       : first->addAction(QStringLiteral("a"), new QAction(&keeper));
    for (const QString &step : steps) {
        if (step == QLatin1String("b"))
            second.addAction(QStringLiteral("b"), action);
        else if (step == QLatin1String("-a"))
            QCOMPARE(first->takeAction(action), action);
        else if (step == QLatin1String("-b"))
            QCOMPARE(second.takeAction(action), action);
        else if (step == QLatin1String("ra"))
            first->addAction(QStringLiteral("renamed"), action);
        else if (step == QLatin1String("xa")) {
            // An action made by the collection is its child and would be deleted with it, so it
            // gets another parent first.
            action->setParent(&keeper);
            first.reset();
        }
    }

    // The spies are made after the steps, so they count only what the deletion causes. With the
    // first collection gone there is none, which the comparison below turns into -1.
    std::unique_ptr<QSignalSpy> firstRemoved(first ? new QSignalSpy(first.get(), &OvActionCollection::removed) : nullptr);
    QSignalSpy secondRemoved(&second, &OvActionCollection::removed);
    delete action;
    QCOMPARE(firstRemoved ? firstRemoved->count() : -1, removedFromFirst);
    QCOMPARE(secondRemoved.count(), removedFromSecond);
    // Checked apart from the signals: a collection could report the removal and still keep the
    // entry.
    if (first)
        QVERIFY(first->actions().isEmpty());
    QVERIFY(second.actions().isEmpty());
    QVERIFY(!second.action(QStringLiteral("b")));
}

// A collection acts only on actions registered in it. Asked to take or remove one of another
// collection, it reports nothing and leaves that action registered where it is.
void OvActionCollectionTest::takeActionOfOtherCollection()
{
    OvActionCollection first(static_cast<QObject *>(nullptr));
    OvActionCollection second(static_cast<QObject *>(nullptr));
    QAction *a = first.addAction(QStringLiteral("a"));

    QSignalSpy removed(&second, &OvActionCollection::removed);
    QSignalSpy changed(&second, &OvActionCollection::changed);
    QCOMPARE(second.takeAction(a), nullptr);
    second.removeAction(a);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(first.action(QStringLiteral("a")), a); // untouched and alive
}

// takeAction() gives the action back alive, while removeAction() deletes it, but only if it is
// registered at that moment. Both take it off the associated widgets and report one removal.
void OvActionCollectionTest::removeActionDeletesOnlyRegistered()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QWidget widget;
    coll.addAssociatedWidget(&widget);
    QPointer<QAction> a = coll.addAction(QStringLiteral("a"));
    QPointer<QAction> b = coll.addAction(QStringLiteral("b"));

    QSignalSpy removed(&coll, &OvActionCollection::removed);
    // The action belongs to the caller from here on, so the test deletes it at the end.
    QCOMPARE(coll.takeAction(b), b.data());
    QVERIFY(b);
    QVERIFY(!widget.actions().contains(b));
    QCOMPARE(removed.count(), 1);

    coll.removeAction(a);
    QVERIFY(!a);
    QCOMPARE(removed.count(), 2);

    coll.removeAction(b); // no longer registered: stays alive
    QVERIFY(b);
    QCOMPARE(removed.count(), 2);
    delete b.data();
}

void OvActionCollectionTest::ownership()
{
    // Stands for an application object that owns an action which is merely registered in the
    // collection.
    QObject otherOwner;
    QPointer<QAction> foreign = new QAction(&otherOwner);
    QPointer<QAction> own;
    // The spies are kept outside the inner block so that their counts can still be read after the
    // collection is destroyed.
    std::unique_ptr<QSignalSpy> removed;
    std::unique_ptr<QSignalSpy> changed;
    {
        OvActionCollection coll(static_cast<QObject *>(nullptr));
        own = coll.addAction(QStringLiteral("own"));
        coll.addAction(QStringLiteral("foreign"), foreign);
        QCOMPARE(own->parent(), &coll);
        QCOMPARE(foreign->parent(), &otherOwner);
        // Made after the actions were added, so that any count above zero comes from the
        // destruction.
        removed.reset(new QSignalSpy(&coll, &OvActionCollection::removed));
        changed.reset(new QSignalSpy(&coll, &OvActionCollection::changed));
    }
    QVERIFY(!own);
    // Owned actions die with the collection without being reported as removed.
    QCOMPARE(removed->count(), 0);
    QCOMPARE(changed->count(), 0);
    // Registering did not make the collection its parent, so this one has to survive.
    QVERIFY(foreign);
    delete foreign.data(); // the collection is gone: nothing may reach it

    // While the collection is going away, a slot on its destroyed() may still delete what it holds.
    QPointer<QAction> late = new QAction(&otherOwner);
    QPointer<QWidget> widget = new QWidget;
    {
        // On the heap, so that the moment of destruction is set by the delete below.
        auto *coll = new OvActionCollection(static_cast<QObject *>(nullptr));
        coll->addAction(QStringLiteral("late"), late);
        coll->addAssociatedWidget(widget);
        removed.reset(new QSignalSpy(coll, &OvActionCollection::removed));
        // destroyed() is sent by the QObject destructor, when the collection's own part has
        // already ended. Deleting a registered action and an associated widget at that point must
        // not call back into the collection.
        connect(coll, &QObject::destroyed, this, [&late, &widget]() {
            delete late.data();
            delete widget.data();
        });
        delete coll;
    }
    QVERIFY(!late);
    QVERIFY(!widget);
    QCOMPARE(removed->count(), 0);
}

// The receiver's slot is connected when the action is created. A null slot makes an action without
// a connection, so two triggers lead to one call.
void OvActionCollectionTest::createdActionCallsReceiver()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    Receiver receiver;
    QAction *a = coll.addAction(QStringLiteral("a"), &receiver, SLOT(onTriggered()));
    QAction *b = coll.addAction(QStringLiteral("b"), &receiver, nullptr);
    a->trigger();
    b->trigger();
    QCOMPARE(receiver.calls, 1);
    QCOMPARE(coll.action(QStringLiteral("a")), a);
}

void OvActionCollectionTest::actionGroups()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QActionGroup group1(nullptr), group2(nullptr);
    QAction *a = coll.addAction(QStringLiteral("a"));
    QAction *b = coll.addAction(QStringLiteral("b"));
    QAction *c = coll.addAction(QStringLiteral("c"));
    QAction *d = coll.addAction(QStringLiteral("d"));
    b->setActionGroup(&group1);
    c->setActionGroup(&group2);
    // Shares a group with "b": three grouped actions, but just two groups may be returned, each of
    // them once.
    d->setActionGroup(&group1);

    QCOMPARE(coll.actionsWithoutGroup(), QList<QAction *>{a});
    QList<QActionGroup *> groups = coll.actionGroups();
    QCOMPARE(groups.count(), 2);
    // The order of the groups is left open, so only their presence is checked.
    QVERIFY(groups.contains(&group1));
    QVERIFY(groups.contains(&group2));
}

void OvActionCollectionTest::defaultShortcuts()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction *a = coll.addAction(QStringLiteral("a"));
    // An action without a default gives an empty list and an empty sequence, not an error.
    QCOMPARE(coll.defaultShortcuts(a), QList<QKeySequence>());
    QCOMPARE(coll.defaultShortcut(a), QKeySequence());

    const QList<QKeySequence> list{QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F5)};
    // Setting the default also makes it the current shortcut, which is why code with a different
    // shortcut in mind has to set it afterwards.
    coll.setDefaultShortcuts(a, list);
    QCOMPARE(a->shortcuts(), list);
    QCOMPARE(coll.defaultShortcuts(a), list);
    QCOMPARE(coll.defaultShortcut(a), list.first());

    // A change on the action itself, as a user would make it, must leave the recorded default
    // alone.
    a->setShortcut(QKeySequence(Qt::Key_F9));
    QCOMPARE(coll.defaultShortcuts(a), list);

    // Replaces the whole list: Ctrl+N and F5 are both gone and F2 is the single default.
    coll.setDefaultShortcut(a, QKeySequence(Qt::Key_F2));
    QCOMPARE(a->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F2)});
    // The default is kept on the action as a property, where it can be read without the
    // collection.
    QCOMPARE(a->property("defaultShortcuts").value<QList<QKeySequence>>(),
             QList<QKeySequence>{QKeySequence(Qt::Key_F2)});
}

// A missing property counts as configurable, so only an action that is locked needs it.
void OvActionCollectionTest::shortcutsConfigurable()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction *a = coll.addAction(QStringLiteral("a"));
    QVERIFY(!a->property("isShortcutConfigurable").isValid());
    QVERIFY(coll.isShortcutsConfigurable(a));
    coll.setShortcutsConfigurable(a, false);
    QVERIFY(!coll.isShortcutsConfigurable(a));
    QCOMPARE(a->property("isShortcutConfigurable"), QVariant(false));
    coll.setShortcutsConfigurable(a, true);
    QVERIFY(coll.isShortcutsConfigurable(a));
}

// These two methods have to work when called by name. The argument types are matched by their
// spelling, so changing a parameter type would break such callers at run time and not when
// building.
void OvActionCollectionTest::invokableThroughMetaObject()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction action;
    QAction *returned = nullptr;
    QVERIFY(QMetaObject::invokeMethod(&coll, "addAction", Q_RETURN_ARG(QAction *, returned),
                                      Q_ARG(QString, QStringLiteral("a")), Q_ARG(QAction *, &action)));
    QCOMPARE(returned, &action);
    QCOMPARE(coll.action(QStringLiteral("a")), &action);

    const QList<QKeySequence> list{QKeySequence(Qt::Key_F3)};
    QVERIFY(QMetaObject::invokeMethod(&coll, "setDefaultShortcuts", Q_ARG(QAction *, &action),
                                      Q_ARG(QList<QKeySequence>, list)));
    QCOMPARE(coll.defaultShortcuts(&action), list);
    QCOMPARE(action.shortcuts(), list);
}

// An empty component name falls back to the application name that init() has set, both when none
// was given and when it is cleared later.
void OvActionCollectionTest::componentName()
{
    OvActionCollection named(static_cast<QObject *>(nullptr), QStringLiteral("plugin"));
    QCOMPARE(named.componentName(), QStringLiteral("plugin"));
    OvActionCollection unnamed(static_cast<QObject *>(nullptr));
    QCOMPARE(unnamed.componentName(), QStringLiteral("tst_ovactioncollection"));
    named.setComponentName(QString());
    QCOMPARE(named.componentName(), QStringLiteral("tst_ovactioncollection"));
    QCOMPARE(named.parentGUIClient(), nullptr);
}

void OvActionCollectionTest::clientCollectionTakesClientName_data()
{
    QTest::addColumn<QString>("clientName");
    QTest::newRow("named client") << "plugin";
    // The client's name is used as it is; the fallback to the application name applies only to
    // collections without a client.
    QTest::newRow("empty name stays empty") << QString();
}

void OvActionCollectionTest::clientCollectionTakesClientName()
{
    QFETCH(QString, clientName);
    NamedClient client(clientName);
    // Collections made elsewhere may exist already, so the list is compared with this count and
    // not with a fixed number.
    const int before = OvActionCollection::allCollections().count();
    {
        // The cast picks the constructor that takes a client. The client is remembered but does
        // not become the QObject parent.
        OvActionCollection coll(static_cast<const TesselClient *>(&client));
        QCOMPARE(coll.parentGUIClient(), &client);
        QCOMPARE(coll.parent(), nullptr);
        QCOMPARE(coll.componentName(), clientName);
        QCOMPARE(OvActionCollection::allCollections().count(), before + 1);
        QCOMPARE(OvActionCollection::allCollections().last(), &coll);
    }
    // Destruction has to take the collection off the list, or it would keep a dangling pointer.
    QCOMPARE(OvActionCollection::allCollections().count(), before);
}

// The stored name comes first, then the application's display name, then its plain name; each row
// leaves out one more of them.
void OvActionCollectionTest::componentDisplayName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("appDisplayName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored name wins") << "My Plugin" << "My App" << "My Plugin";
    QTest::newRow("application display name") << QString() << "My App" << "My App";
    QTest::newRow("application name") << QString() << QString() << "tst_ovactioncollection";
}

void OvActionCollectionTest::componentDisplayName()
{
    QFETCH(QString, stored);
    QFETCH(QString, appDisplayName);
    QFETCH(QString, expected);
    // Lasts beyond this test, which is why init() sets it back before the next one.
    QGuiApplication::setApplicationDisplayName(appDisplayName);
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    coll.setComponentDisplayName(stored);
    QCOMPARE(coll.componentDisplayName(), expected);
}

void OvActionCollectionTest::configProperties()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    // "Shortcuts" and not global are the values of a collection that nobody has configured.
    QCOMPARE(coll.property("configGroup").toString(), QStringLiteral("Shortcuts"));
    QCOMPARE(coll.property("configIsGlobal").toBool(), false);
    // setProperty() returns true only for a declared property that accepts the value. A mistyped
    // name would create a dynamic property and return false.
    QVERIFY(coll.setProperty("configGroup", QStringLiteral("Plugin Shortcuts")));
    QVERIFY(coll.setProperty("configIsGlobal", true));
    QCOMPARE(coll.configGroup(), QStringLiteral("Plugin Shortcuts"));
    QVERIFY(coll.configIsGlobal());
}

void OvActionCollectionTest::forwardsTriggeredBeforeAndAfterConnect()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction *before = coll.addAction(QStringLiteral("before"));
    // Connects after one action was registered and before the other, since forwarding has to work
    // in both orders.
    QSignalSpy triggered(&coll, &OvActionCollection::actionTriggered);
    QAction *after = coll.addAction(QStringLiteral("after"));
    // Re-registering must not connect a second time.
    coll.addAction(QStringLiteral("after_renamed"), after);

    before->trigger();
    after->trigger();
    QCOMPARE(triggered.count(), 2);
    QCOMPARE(actionArg(triggered, 0), before);
    QCOMPARE(actionArg(triggered, 1), after);

    // A taken action no longer reports.
    coll.takeAction(before);
    before->trigger();
    QCOMPARE(triggered.count(), 2);
    delete before;
}

// One hover gives one actionHovered and one actionHighlighted, for actions added before and after
// the connections were made, and no actionTriggered.
void OvActionCollectionTest::forwardsHoveredOncePerHover()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction *before = coll.addAction(QStringLiteral("before"));
    QSignalSpy hovered(&coll, &OvActionCollection::actionHovered);
    QSignalSpy highlighted(&coll, &OvActionCollection::actionHighlighted);
    QSignalSpy triggered(&coll, &OvActionCollection::actionTriggered);
    QAction *after = coll.addAction(QStringLiteral("after"));

    // The two hover signals come in a fixed order: highlighted first.
    QStringList order;
    connect(&coll, &OvActionCollection::actionHighlighted, this, [&order]() { order << "highlighted"; });
    connect(&coll, &OvActionCollection::actionHovered, this, [&order]() { order << "hovered"; });

    before->hover();
    after->hover();
    QCOMPARE(hovered.count(), 2);
    QCOMPARE(highlighted.count(), 2);
    QCOMPARE(actionArg(hovered, 1), after);
    // Two hovers, so the pair appears twice; any other order or a doubled connection would change
    // this list.
    QCOMPARE(order, (QStringList{"highlighted", "hovered", "highlighted", "hovered"}));
    QCOMPARE(triggered.count(), 0);
}

// Pins the position, kind and access of each method in the meta-object. Qt numbers signals first,
// then slots, then invokable methods, which gives 0 to 5, 6 to 8, and 9 and 10; declaring one in
// another order moves the numbers of those around it.
void OvActionCollectionTest::metaObjectOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<int>("methodType");
    QTest::addColumn<int>("access");

    const int sig = QMetaMethod::Signal, slot = QMetaMethod::Slot, meth = QMetaMethod::Method;
    const int pub = QMetaMethod::Public, prot = QMetaMethod::Protected, priv = QMetaMethod::Private;
    QTest::newRow("0 inserted") << 0 << QByteArray("inserted(QAction*)") << sig << pub;
    QTest::newRow("1 removed") << 1 << QByteArray("removed(QAction*)") << sig << pub;
    QTest::newRow("2 changed") << 2 << QByteArray("changed()") << sig << pub;
    QTest::newRow("3 actionHighlighted") << 3 << QByteArray("actionHighlighted(QAction*)") << sig << pub;
    QTest::newRow("4 actionHovered") << 4 << QByteArray("actionHovered(QAction*)") << sig << pub;
    QTest::newRow("5 actionTriggered") << 5 << QByteArray("actionTriggered(QAction*)") << sig << pub;
    QTest::newRow("6 slotActionTriggered") << 6 << QByteArray("slotActionTriggered()") << slot << prot;
    QTest::newRow("7 slotActionHighlighted") << 7 << QByteArray("slotActionHighlighted()") << slot << prot;
    QTest::newRow("8 slotActionHovered") << 8 << QByteArray("slotActionHovered()") << slot << priv;
    QTest::newRow("9 addAction") << 9 << QByteArray("addAction(QString,QAction*)") << meth << pub;
    QTest::newRow("10 setDefaultShortcuts") << 10 << QByteArray("setDefaultShortcuts(QAction*,QList<QKeySequence>)")
                                            << meth << pub;
}

void OvActionCollectionTest::metaObjectOrder()
{
    QFETCH(int, index);
    QFETCH(QByteArray, signature);
    QFETCH(int, methodType);
    QFETCH(int, access);

    const QMetaObject &mo = OvActionCollection::staticMetaObject;
    // Counts only the methods of this class, without the inherited ones, so a new signal, slot or
    // invokable method fails here and not unnoticed.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), 11);
    const QMetaMethod method = mo.method(mo.methodOffset() + index);
    QCOMPARE(method.methodSignature(), signature);
    QCOMPARE(int(method.methodType()), methodType);
    QCOMPARE(int(method.access()), access);
    // The way back, from signature to index, has to agree, as calls by name use it.
    QCOMPARE(mo.indexOfMethod(signature.constData()), mo.methodOffset() + index);
    // The two are configGroup and configIsGlobal.
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 2);
}

void OvActionCollectionTest::associatedWidgets()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction *a = coll.addAction(QStringLiteral("a"));
    QWidget first, second;

    coll.addAssociatedWidget(&first);
    coll.addAssociatedWidget(&first); // once only
    QCOMPARE(coll.associatedWidgets(), QList<QWidget *>{&first});
    QCOMPARE(first.actions(), QList<QAction *>{a});

    coll.addAssociatedWidget(&second);
    // Added when both widgets are known already, so it has to reach them without a further call.
    QAction *b = coll.addAction(QStringLiteral("b"));
    QCOMPARE(first.actions(), (QList<QAction *>{a, b}));
    QCOMPARE(second.actions(), (QList<QAction *>{a, b}));

    coll.removeAssociatedWidget(&first);
    QCOMPARE(coll.associatedWidgets(), QList<QWidget *>{&second});
    // The widget gives back the collection's actions as soon as it is removed, and later additions
    // no longer reach it.
    QVERIFY(first.actions().isEmpty());
    coll.addAction(QStringLiteral("c"));
    QVERIFY(first.actions().isEmpty());

    // Clearing forgets the widgets and also takes the actions off them.
    coll.clearAssociatedWidgets();
    QVERIFY(coll.associatedWidgets().isEmpty());
    QVERIFY(second.actions().isEmpty());
}

void OvActionCollectionTest::associatedWidgetOrder_data()
{
    QTest::addColumn<int>("ownActions");
    QTest::addColumn<QList<int>>("heldBefore"); // the collection's actions the widget holds already
    QTest::addColumn<bool>("remembered");       // addAssociatedWidget, else associateWidget

    for (bool remembered : {true, false}) {
        const QByteArray how = remembered ? "associated: " : "associate once: ";
        QTest::newRow(how + "empty widget") << 0 << QList<int>() << remembered;
        QTest::newRow(how + "widget with actions of its own") << 2 << QList<int>() << remembered;
        // The widget starts as own0, a3, a0. Associated, it ends as own0, a0, a1, a2, a3, a4; with
        // associateWidget, a3 and a0 keep their places and it ends as own0, a3, a0, a1, a2, a4.
        QTest::newRow(how + "widget holding some of the actions")
            << 1 << QList<int>{3, 0} << remembered;
    }
}

// The widget ends up with the actions QWidget::addActions() would give it: its own first, then the
// collection's in the collection's order (those it held already move there; associateWidget leaves
// them where they were).
void OvActionCollectionTest::associatedWidgetOrder()
{
    QFETCH(int, ownActions);
    QFETCH(QList<int>, heldBefore);
    QFETCH(bool, remembered);

    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QList<QAction *> collected;
    for (int i = 0; i < 5; ++i)
        collected.append(coll.addAction(QStringLiteral("a%1").arg(i)));
    QWidget widget;
    // Goes through the same steps with plain QWidget calls and so supplies the expected order.
    QWidget reference;
    QObject owner;
    for (int i = 0; i < ownActions; ++i) {
        auto *own = new QAction(QStringLiteral("own%1").arg(i), &owner);
        widget.addAction(own);
        reference.addAction(own);
    }
    for (int i : qAsConst(heldBefore)) {
        widget.addAction(collected.at(i));
        reference.addAction(collected.at(i));
    }

    if (remembered) {
        coll.addAssociatedWidget(&widget);
        // QWidget moves an action it already holds to the end when it is added again, which puts
        // the five into the collection's order.
        reference.addActions(collected);
    } else {
        coll.associateWidget(&widget);
        for (QAction *action : qAsConst(collected)) {
            // associateWidget() adds only what is missing, so the reference must skip the actions
            // it has; adding them again would move them.
            if (!reference.actions().contains(action))
                reference.addAction(action);
        }
    }
    QCOMPARE(widget.actions(), reference.actions());
    if (remembered)
        coll.removeAssociatedWidget(&widget);
}

void OvActionCollectionTest::associatedWidgetDestroyed()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    coll.addAction(QStringLiteral("a"));
    QWidget kept;
    auto *doomed = new QWidget;
    coll.addAssociatedWidget(doomed);
    coll.addAssociatedWidget(&kept);
    // The widget dies without being removed first, so the collection has to notice that by itself.
    delete doomed;

    QCOMPARE(coll.associatedWidgets(), QList<QWidget *>{&kept});
    // The collection must not reach the dead widget any more.
    QAction *b = coll.addAction(QStringLiteral("b"));
    // Adding, removing and clearing each go over the associated widgets, so any of them would use
    // the dead one if it were still listed.
    coll.removeAction(b);
    coll.clearAssociatedWidgets();
    QVERIFY(kept.actions().isEmpty());
}

void OvActionCollectionTest::associateWidgetIsNotRemembered()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    QAction *a = coll.addAction(QStringLiteral("a"));
    QWidget widget;
    // Put there by hand, so that associateWidget() finds one action present and one missing.
    widget.addAction(a);
    QAction *b = coll.addAction(QStringLiteral("b"));
    coll.associateWidget(&widget);
    QCOMPARE(widget.actions(), (QList<QAction *>{a, b}));
    QVERIFY(coll.associatedWidgets().isEmpty());
    coll.addAction(QStringLiteral("c"));
    // The call was for once only: "c" came later and must not appear.
    QCOMPARE(widget.actions().count(), 2);
}

void OvActionCollectionTest::allCollectionsInCreationOrder()
{
    const int before = OvActionCollection::allCollections().count();
    auto *first = new OvActionCollection(static_cast<QObject *>(nullptr));
    QObject owner;
    auto *second = new OvActionCollection(&owner, QStringLiteral("second"));
    // A reference to the list itself and not a copy, so the checks below see collections come and
    // go.
    const QList<OvActionCollection *> &all = OvActionCollection::allCollections();
    QCOMPARE(all.count(), before + 2);
    QCOMPARE(all.at(before), first);
    QCOMPARE(all.at(before + 1), second);

    delete first;
    QCOMPARE(all.count(), before + 1); // the reference follows the live list
    // The later collection moves up from before + 1 to before, so an index into this list is good
    // only until a collection is destroyed.
    QCOMPARE(all.at(before), second);
    delete second;
    QCOMPARE(all.count(), before);
}

// A category adds an action in two ways: with a name it registers it in the collection as well,
// without one it only lists it.
void OvActionCollectionTest::categoryAddsToCollectionAndList()
{
    OvActionCollection coll(static_cast<QObject *>(nullptr));
    OvActionCategory category(QStringLiteral("Editing"), &coll);
    QCOMPARE(category.collection(), &coll);
    // The text can be read and written as a property under this name, too.
    QCOMPARE(category.property("text").toString(), QStringLiteral("Editing"));
    category.setProperty("text", QStringLiteral("Edit"));
    QCOMPARE(category.text(), QStringLiteral("Edit"));

    QAction existing;
    QCOMPARE(category.addAction(QStringLiteral("existing"), &existing), &existing);
    QAction *created = category.addAction(QStringLiteral("created"));
    QCOMPARE(created->parent(), &coll);
    QCOMPARE(coll.actions(), (QList<QAction *>{&existing, created}));

    QAction listOnly;
    category.addAction(&listOnly);
    // Listed once although added twice, and not registered: the collection still holds two
    // actions.
    category.addAction(&listOnly);
    QCOMPARE(category.actions(), (QList<QAction *>{&existing, created, &listOnly}));
    QCOMPARE(coll.count(), 2);

    // Leaving the collection also ends the place in the category, while the action that was only
    // listed stays.
    coll.takeAction(&existing);
    QCOMPARE(category.actions(), (QList<QAction *>{created, &listOnly}));

    // A category may exist without a collection and reports null for it.
    OvActionCategory orphan(QStringLiteral("Orphan"));
    QCOMPARE(orphan.collection(), nullptr);
}

TESSEL_TEST_MAIN(OvActionCollectionTest)
#include "tst_ovactioncollection.moc"
