#include "ovactioncollection.h"

#include "actionsettings_p.h"
#include "ovactioncategory.h"
#include "ovactioncategory_p.h"
#include "ovauthorized.h"
#include "ovcollectionaction_p.h"
#include "tesselclient.h"
#include "tessellogging_p.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

class OvActionCollectionPrivate
{
public:
    explicit OvActionCollectionPrivate(OvActionCollection *q)
        : q_ptr(q)
    {
    }

    static QList<OvActionCollection *> &all()
    {
        static QList<OvActionCollection *> collections;
        return collections;
    }

    bool unregister(QAction *action);
    static QList<OvActionCategory *> categoriesBelow(const QObject *object);
    void removeFromMap(QAction *action);
    void actionDestroyed(QAction *action);
    void connectForwarding(QAction *action);

    QString componentName;
    QString componentDisplayName;
    QHash<QString, QAction *> actionByName;
    // The name each registered action is filed under in actionByName: whether an action is registered
    // and where its map entry is are answered without a search, so that filling a collection stays
    // linear in the number of actions.
    QHash<QAction *, QString> nameOf;
    QList<QAction *> actions;
    const TesselClient *parentGUIClient = nullptr;
    QString configGroup = QStringLiteral("Shortcuts");
    bool configIsGlobal = false;
    bool forwardTriggered = false;
    bool forwardHovered = false;
    QList<QWidget *> associatedWidgets;
    // Whether this object still exists, for the connections from actions and widgets.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    OvActionCollection *const q_ptr;
    Q_DECLARE_PUBLIC(OvActionCollection)
};

// Drops the map entry of an action. The entry is found under the name the action was registered
// with, which stays right when the action's object name was changed since, so that the map never
// keeps a pointer to an action that is no longer registered.
void OvActionCollectionPrivate::removeFromMap(QAction *action)
{
    const auto registered = nameOf.find(action);
    if (registered == nameOf.end())
        return;
    const auto byName = actionByName.find(registered.value());
    if (byName != actionByName.end() && byName.value() == action)
        actionByName.erase(byName);
    nameOf.erase(registered);
}

// The removal step shared by takeAction() and the destruction of an action.
bool OvActionCollectionPrivate::unregister(QAction *action)
{
    Q_Q(OvActionCollection);
    if (!nameOf.contains(action))
        return false;
    removeFromMap(action);
    actions.removeAt(actions.indexOf(action));
    const QList<OvActionCategory *> categories = categoriesBelow(q);
    for (OvActionCategory *category : categories)
        category->unlistAction(action);
    return true;
}

// The categories anywhere in the object tree below @p object. Found from the categories upwards:
// a collection's children are mostly its actions, and walking all of them for every action that goes
// away made removing many actions quadratic. Going up the parents also tolerates the empty slots an
// object leaves in its child list while it deletes its children (an action being destroyed together
// with its child actions).
QList<OvActionCategory *> OvActionCollectionPrivate::categoriesBelow(const QObject *object)
{
    QList<OvActionCategory *> found;
    for (OvActionCategory *category : OrvanPrivate::liveCategories()) {
        for (const QObject *above = category->parent(); above; above = above->parent()) {
            if (above == object) {
                found.append(category);
                break;
            }
        }
    }
    return found;
}

// Runs from QObject's destructor, when the QAction part is already gone, so receivers of removed()
// may only compare the pointer. The widgets are not touched, as QAction takes itself off them when
// it is destroyed.
void OvActionCollectionPrivate::actionDestroyed(QAction *action)
{
    Q_Q(OvActionCollection);
    if (!unregister(action))
        return;
    Q_EMIT q->removed(action);
    Q_EMIT q->changed();
}

// Called for a newly added action, and for the present ones when connectNotify() sets a flag.
// Unique connections allow the repeats: if hovered gets a listener first and triggered later, the
// hovered slot is still connected once.
void OvActionCollectionPrivate::connectForwarding(QAction *action)
{
    Q_Q(OvActionCollection);
    if (forwardHovered)
        QObject::connect(action, &QAction::hovered, q, &OvActionCollection::slotActionHovered,
                         Qt::UniqueConnection);
    if (forwardTriggered)
        QObject::connect(action, &QAction::triggered, q, &OvActionCollection::slotActionTriggered,
                         Qt::UniqueConnection);
}

OvActionCollection::OvActionCollection(QObject *parent, const QString &cName)
    : QObject(parent)
    , d_ptr(new OvActionCollectionPrivate(this))
{
    OvActionCollectionPrivate::all().append(this);
    setComponentName(cName);
}

// The client does not become the QObject parent; only a pointer to it is kept, which
// writeSettings() uses to find the client's UI file.
OvActionCollection::OvActionCollection(const TesselClient *parent)
    : QObject(nullptr)
    , d_ptr(new OvActionCollectionPrivate(this))
{
    Q_D(OvActionCollection);
    OvActionCollectionPrivate::all().append(this);
    d->parentGUIClient = parent;
    // Taken as it is: an empty client component name stays empty.
    if (parent)
        d->componentName = parent->componentName();
}

OvActionCollection::~OvActionCollection()
{
    Q_D(OvActionCollection);
    OvActionCollectionPrivate::all().removeAll(this);
    // Actions owned by the collection die with it through QObject; they are not reported as removed.
    // Every connection from an action or an associated widget has the collection as its receiver,
    // and QObject drops those before it deletes the children; only a slot on the collection's own
    // destroyed() could still delete one in between, and the connections do nothing from now on.
    *d->alive = false;
}

// A reference to the live list: making or deleting a collection during a loop over it changes the
// list being walked.
const QList<OvActionCollection *> &OvActionCollection::allCollections()
{
    return OvActionCollectionPrivate::all();
}

// Deletes the registered actions, whoever their parent is. Each deletion comes back through
// actionDestroyed(), so removed() and changed() are sent per action, and a lookup by name already
// finds nothing then. If one action is the parent of another and goes first, the child's guarded
// pointer turns null and its own delete does nothing.
void OvActionCollection::clear()
{
    Q_D(OvActionCollection);
    d->actionByName.clear();
    // Guarded copies: deleting one action may delete others (its children) as well.
    QList<QPointer<QAction>> toDelete;
    toDelete.reserve(d->actions.size());
    for (QAction *action : qAsConst(d->actions))
        toDelete.append(action);
    for (const QPointer<QAction> &action : qAsConst(toDelete))
        delete action.data();
    d->actions.clear();
    d->nameOf.clear();
}

QAction *OvActionCollection::action(const QString &name) const
{
    Q_D(const OvActionCollection);
    if (name.isEmpty())
        return nullptr;
    // Goes by the name used at registration: an action added as "copy" and later given another
    // object name is still found as "copy".
    return d->actionByName.value(name, nullptr);
}

QAction *OvActionCollection::action(int index) const
{
    Q_D(const OvActionCollection);
    // QList::value() gives null for an index out of range, negative ones included. Indexes shift
    // when an earlier action is removed or registered again under a new name.
    return d->actions.value(index, nullptr);
}

QList<QAction *> OvActionCollection::actions() const
{
    Q_D(const OvActionCollection);
    return d->actions;
}

QList<QAction *> OvActionCollection::actionsWithoutGroup() const
{
    Q_D(const OvActionCollection);
    QList<QAction *> result;
    for (QAction *action : d->actions) {
        if (!action->actionGroup())
            result.append(action);
    }
    return result;
}

QList<QActionGroup *> OvActionCollection::actionGroups() const
{
    Q_D(const OvActionCollection);
    QSet<QActionGroup *> groups;
    for (QAction *action : d->actions) {
        if (QActionGroup *group = action->actionGroup())
            groups.insert(group);
    }
    return groups.values();
}

int OvActionCollection::count() const
{
    Q_D(const OvActionCollection);
    return d->actions.count();
}

bool OvActionCollection::isEmpty() const
{
    return count() == 0;
}

void OvActionCollection::setComponentName(const QString &componentName)
{
    Q_D(OvActionCollection);
    d->componentName = componentName.isEmpty() ? QCoreApplication::applicationName() : componentName;
}

QString OvActionCollection::componentName() const
{
    Q_D(const OvActionCollection);
    return d->componentName;
}

void OvActionCollection::setComponentDisplayName(const QString &displayName)
{
    Q_D(OvActionCollection);
    d->componentDisplayName = displayName;
}

QString OvActionCollection::componentDisplayName() const
{
    Q_D(const OvActionCollection);
    if (!d->componentDisplayName.isEmpty())
        return d->componentDisplayName;
    const QString appDisplayName = QGuiApplication::applicationDisplayName();
    if (!appDisplayName.isEmpty())
        return appDisplayName;
    return QCoreApplication::applicationName();
}

const TesselClient *OvActionCollection::parentGUIClient() const
{
    Q_D(const OvActionCollection);
    return d->parentGUIClient;
}

QString OvActionCollection::configGroup() const
{
    Q_D(const OvActionCollection);
    return d->configGroup;
}

void OvActionCollection::setConfigGroup(const QString &group)
{
    Q_D(OvActionCollection);
    d->configGroup = group;
}

bool OvActionCollection::configIsGlobal() const
{
    Q_D(const OvActionCollection);
    return d->configIsGlobal;
}

void OvActionCollection::setConfigGlobal(bool global)
{
    Q_D(OvActionCollection);
    d->configIsGlobal = global;
}

// Reads configuration groups only. If the group does not exist, the actions keep their shortcuts;
// in an existing group, a missing key resets a configurable action to its defaults.
void OvActionCollection::readSettings(OvConfigGroup *config)
{
    OrvanPrivate::readCollectionSettings(this, config);
}

// Without a config, a parent client that has a UI file gets the shortcuts in its local UI file;
// readSettings() does not read them from there.
void OvActionCollection::writeSettings(OvConfigGroup *config, bool writeDefaults, QAction *oneAction) const
{
    OrvanPrivate::writeCollectionSettings(this, config, writeDefaults, oneAction);
}

// Global shortcuts are registered with no desktop service here, so there is nothing to import or export.
void OvActionCollection::importGlobalShortcuts(OvConfigGroup *group)
{
    Q_UNUSED(group)
}

void OvActionCollection::exportGlobalShortcuts(OvConfigGroup *group, bool writeDefaults) const
{
    Q_UNUSED(group)
    Q_UNUSED(writeDefaults)
}

QAction *OvActionCollection::addAction(const QString &name, QAction *action)
{
    Q_D(OvActionCollection);
    if (!action)
        return nullptr;

    QString indexName = name;
    if (!name.isEmpty()) {
        const QString oldName = action->objectName();
        if (!oldName.isEmpty() && oldName != name)
            qCDebug(TESSEL_LOG).noquote()
                << QStringLiteral("Registering action %1 under new name %2").arg(oldName, name);
        action->setObjectName(name);
    } else {
        indexName = action->objectName();
    }
    if (indexName.isEmpty()) {
        // Generated names change from run to run; nothing persists actions named like this.
        indexName = QString::asprintf("unnamed-%p", static_cast<void *>(action));
        action->setObjectName(indexName);
    }

    if (d->actionByName.value(indexName) == action)
        return action;

    if (!OvAuthorized::authorizeAction(indexName)) {
        // Forbidden by the administrator: registered, but out of reach.
        action->setEnabled(false);
        action->setVisible(false);
        action->blockSignals(true);
    }

    if (QAction *previous = d->actionByName.value(indexName))
        takeAction(previous);

    // Registered already under another name: moved to the end under the new one.
    const bool renamed = d->nameOf.contains(action);
    if (renamed) {
        d->removeFromMap(action);
        d->actions.removeAt(d->actions.indexOf(action));
    }

    d->actionByName.insert(indexName, action);
    d->nameOf.insert(action, indexName);
    d->actions.append(action);

    for (QWidget *widget : qAsConst(d->associatedWidgets))
        widget->addAction(action);

    // A collection's own action tells the collection that registers it first of its destruction
    // itself, which costs no connection per action; every other registration is connected. A renamed
    // action is watched already and loses its connection here, so that it has one; a new one has
    // nothing to disconnect, and filling a collection should not pay for looking.
    if (renamed)
        disconnect(action, &QObject::destroyed, this, nullptr);
    OrvanPrivate::OvCollectionAction *own = OrvanPrivate::OvCollectionAction::of(action);
    if (own && (!own->watcher() || own->watcher() == d)) {
        own->setWatcher([](void *context, QAction *dying) {
            static_cast<OvActionCollectionPrivate *>(context)->actionDestroyed(dying);
        }, d, d->alive);
    } else {
        connect(action, &QObject::destroyed, this, [d, action, alive = d->alive]() {
            if (*alive)
                d->actionDestroyed(action);
        });
    }

    OrvanPrivate::OvCollectionAction::setComponent(action, d->componentName, d->componentDisplayName);

    d->connectForwarding(action);

    Q_EMIT inserted(action);
    Q_EMIT changed();
    return action;
}

void OvActionCollection::addActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action)
            addAction(action->objectName(), action);
    }
}

QAction *OvActionCollection::addAction(const QString &name, const QObject *receiver, const char *member)
{
    auto *action = new OrvanPrivate::OvCollectionAction(this);
    if (receiver && member)
        connect(action, SIGNAL(triggered(bool)), receiver, member);
    return addAction(name, action);
}

QAction *OvActionCollection::addAction(OvStandardAction::StandardAction actionType, const QObject *receiver,
                                       const char *member)
{
    // With the collection as parent, the standard action registers itself under its own name.
    return OvStandardAction::create(actionType, receiver, member, this);
}

QAction *OvActionCollection::addAction(OvStandardAction::StandardAction actionType, const QString &name,
                                       const QObject *receiver, const char *member)
{
    QAction *action = OvStandardAction::create(actionType, receiver, member, nullptr);
    if (!action)
        return nullptr;
    action->setParent(this);
    // With the name set first, addAction() sees no renaming. An empty name leads to a generated
    // one, not to the standard name.
    action->setObjectName(name);
    return addAction(name, action);
}

QAction *OvActionCollection::takeAction(QAction *action)
{
    Q_D(OvActionCollection);
    if (!action || !d->unregister(action))
        return nullptr;
    for (QWidget *widget : qAsConst(d->associatedWidgets))
        widget->removeAction(action);
    disconnect(action, nullptr, this, nullptr);
    OrvanPrivate::OvCollectionAction *own = OrvanPrivate::OvCollectionAction::of(action);
    if (own && own->watcher() == d)
        own->setWatcher(nullptr, nullptr, nullptr);
    Q_EMIT removed(action);
    Q_EMIT changed();
    return action;
}

void OvActionCollection::removeAction(QAction *action)
{
    // takeAction() returns null for an action that is not registered here, so such an action is
    // not deleted.
    delete takeAction(action);
}

QKeySequence OvActionCollection::defaultShortcut(QAction *action) const
{
    const QList<QKeySequence> shortcuts = defaultShortcuts(action);
    return shortcuts.isEmpty() ? QKeySequence() : shortcuts.first();
}

QList<QKeySequence> OvActionCollection::defaultShortcuts(QAction *action) const
{
    if (!action)
        return {};
    // The defaults live on the action itself, so it need not be registered; a property that was
    // not set gives an empty list.
    return action->property("defaultShortcuts").value<QList<QKeySequence>>();
}

void OvActionCollection::setDefaultShortcut(QAction *action, const QKeySequence &shortcut)
{
    // An empty sequence means no default shortcut, not a list holding an empty one.
    setDefaultShortcuts(action, shortcut.isEmpty() ? QList<QKeySequence>() : QList<QKeySequence>{shortcut});
}

// Sets the current shortcuts as well as the defaults. Called after readSettings() it would replace
// the user's shortcuts, so defaults have to be set before the settings are read.
void OvActionCollection::setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    if (!action)
        return;
    action->setShortcuts(shortcuts);
    action->setProperty("defaultShortcuts", QVariant::fromValue(shortcuts));
}

bool OvActionCollection::isShortcutsConfigurable(QAction *action) const
{
    if (!action)
        return false;
    const QVariant value = action->property("isShortcutConfigurable");
    return value.isValid() ? value.toBool() : true;
}

void OvActionCollection::setShortcutsConfigurable(QAction *action, bool configurable)
{
    if (action)
        action->setProperty("isShortcutConfigurable", configurable);
}

namespace {

// Adds @p actions to the end of @p widget's actions, in their order, as QWidget::addActions() does.
// Qt searches the widget's list at every insert, for the action itself and for the action it goes
// before; appending searches the whole list for the latter. Inserting from the last action backwards,
// each right before the one inserted last, finds that one behind the widget's earlier actions at
// once, which halves the work for a window that is given thousands of actions.
void appendActions(QWidget *widget, const QList<QAction *> &actions)
{
    QAction *before = nullptr;
    for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
        widget->insertAction(before, *it);
        before = *it;
    }
}

} // namespace

void OvActionCollection::associateWidget(QWidget *widget) const
{
    Q_D(const OvActionCollection);
    if (!widget)
        return;
    const QList<QAction *> current = widget->actions();
    const QSet<QAction *> present(current.cbegin(), current.cend());
    QList<QAction *> missing;
    for (QAction *action : d->actions) {
        if (!present.contains(action))
            missing.append(action);
    }
    appendActions(widget, missing);
}

void OvActionCollection::addAssociatedWidget(QWidget *widget)
{
    Q_D(OvActionCollection);
    if (!widget || d->associatedWidgets.contains(widget))
        return;
    appendActions(widget, d->actions);
    d->associatedWidgets.append(widget);
    connect(widget, &QObject::destroyed, this, [d, widget, alive = d->alive]() {
        if (*alive)
            d->associatedWidgets.removeAll(widget);
    });
}

// Also works for a widget filled by associateWidget(): its actions come off, and the list and
// connection steps find nothing to do.
void OvActionCollection::removeAssociatedWidget(QWidget *widget)
{
    Q_D(OvActionCollection);
    if (!widget)
        return;
    for (QAction *action : qAsConst(d->actions))
        widget->removeAction(action);
    d->associatedWidgets.removeAll(widget);
    disconnect(widget, &QObject::destroyed, this, nullptr);
}

void OvActionCollection::clearAssociatedWidgets()
{
    Q_D(OvActionCollection);
    // The list is emptied after the loop, because calling removeAssociatedWidget() here would
    // change it during the walk.
    for (QWidget *widget : qAsConst(d->associatedWidgets)) {
        for (QAction *action : qAsConst(d->actions))
            widget->removeAction(action);
        disconnect(widget, &QObject::destroyed, this, nullptr);
    }
    d->associatedWidgets.clear();
}

QList<QWidget *> OvActionCollection::associatedWidgets() const
{
    Q_D(const OvActionCollection);
    return d->associatedWidgets;
}

// QObject calls this when something connects to a signal of the collection. The first listener
// switches forwarding on for the actions present, and addAction() covers later ones; the flag
// stays set after the listener has gone. Either hover signal sets the same flag, since
// slotActionHovered() emits both.
void OvActionCollection::connectNotify(const QMetaMethod &signal)
{
    Q_D(OvActionCollection);
    if (d->forwardHovered && d->forwardTriggered)
        return;
    const QByteArray signature = signal.methodSignature();
    if (!d->forwardHovered
        && (signature == "actionHighlighted(QAction*)" || signature == "actionHovered(QAction*)")) {
        d->forwardHovered = true;
        for (QAction *action : qAsConst(d->actions))
            d->connectForwarding(action);
    } else if (!d->forwardTriggered && signature == "actionTriggered(QAction*)") {
        d->forwardTriggered = true;
        for (QAction *action : qAsConst(d->actions))
            d->connectForwarding(action);
    }
    QObject::connectNotify(signal);
}

void OvActionCollection::slotActionTriggered()
{
    // sender() is the action only while its signal runs this slot; outside a signal the cast gives
    // null and nothing is sent.
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT actionTriggered(action);
}

void OvActionCollection::slotActionHighlighted()
{
    // When a signal runs this slot, the plain call still sees the same sender().
    slotActionHovered();
}

void OvActionCollection::slotActionHovered()
{
    if (auto *action = qobject_cast<QAction *>(sender())) {
        Q_EMIT actionHighlighted(action);
        Q_EMIT actionHovered(action);
    }
}
