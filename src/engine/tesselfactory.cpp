/*
 * Merges the UI documents of several clients into one shared tree of container nodes and takes
 * them out again. Adding a client loads its document, builder and tags into a state record,
 * applies action properties, then lets BuildHelper walk the document against the tree; removing
 * one lets the tree drop that client's share and saves container state in the client's build
 * document for the next add. Both work between pushState() and popState(), as action lists do, so
 * a nested call leaves the outer call's state intact. Parents are added before their children and
 * removed after them. The clients are referenced, not owned.
 */
#include "tesselfactory.h"
#include "tesselfactory_p.h"

#include "actionproperties_p.h"
#include "buildhelper_p.h"
#include "ovactioncollection.h"
#include "ovshortcutsdialog.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tessellogging_p.h"
#include "uifiles_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPointer>
#include <QWidget>

using namespace OrvanPrivate;

// Kept at global scope because Q_INIT_RESOURCE declares an external function and cannot be used
// inside a namespace.
static void initTesselResources()
{
    // The library's resources (the standards file) are compiled into it; registering them once more
    // is harmless and covers a statically linked library.
    Q_INIT_RESOURCE(tessel);
}

TesselFactoryPrivate::TesselFactoryPrivate(TesselFactory *q)
    : q_ptr(q)
    , rootNode(new ContainerNode(nullptr, QString(), QString()))
{
}

TesselFactoryPrivate::~TesselFactoryPrivate() = default;

void TesselFactoryPrivate::saveDefaultsAndApplyProperties(TesselClient *client, const QList<QAction *> &actions,
                                                          const QDomDocument &doc, bool apply)
{
    // The namespace qualifier is required: unqualified, the name would resolve to this member
    // function, which would call itself without end.
    OrvanPrivate::saveDefaultsAndApplyProperties(client, actions, doc, apply);
}

TesselFactory::TesselFactory(TesselBuilder *builder, QObject *parent)
    : QObject(parent)
    , d_ptr(new TesselFactoryPrivate(this))
{
    Q_D(TesselFactory);
    initTesselResources();
    // Lets the client signals travel through queued connections and signal spies.
    qRegisterMetaType<TesselClient *>("TesselClient*");
    // The state gets a pointer to the live list rather than a copy, so later additions and
    // removals show through it.
    d->state.clients = &d->clients;
    if (builder) {
        d->state.builder = builder;
        d->state.containerTags = builder->containerTags();
        d->state.customTags = builder->customTags();
    }
}

TesselFactory::~TesselFactory()
{
    Q_D(TesselFactory);
    // Clients may outlive the factory, so their back pointers are cleared here; otherwise
    // factory() would return a dangling pointer.
    for (TesselClient *client : qAsConst(d->clients))
        client->setFactory(nullptr);
    // The tree goes with the private record; no widget is touched.
}

void TesselFactory::addClient(TesselClient *client)
{
    Q_D(TesselFactory);
    if (!client)
        return;
    // A client is plugged into one factory at a time. Adding it again to the same factory does
    // nothing and emits nothing, while a client of another factory is fully removed there first,
    // which also leaves its container state in its build document.
    if (TesselFactory *other = client->factory()) {
        if (other == this)
            return;
        other->removeClient(client);
    }

    // Tested before this call pushes its own state, and again at the end after popState(), so that
    // this call's own pass does not count.
    if (!d->passRunning())
        Q_EMIT makingChanges(true);

    d->pushState();
    d->state.client = client;
    if (!d->clients.contains(client))
        d->clients.append(client);

    QWidget *builderWidget = d->state.builder ? d->state.builder->widget() : nullptr;
    if (builderWidget)
        client->beginXMLPlug(builderWidget);

    // The build document carries the container state saved when the client was last removed.
    QDomDocument doc = client->tesselBuildDocument();
    // No state was saved, so this is the normal path for a client that has not been removed
    // before: build from its own document.
    if (doc.documentElement().isNull())
        doc = client->domDocument();
    const QDomElement root = doc.documentElement();

    // The root node outlives the individual builds, so the value an earlier client left here is
    // cleared first.
    d->rootNode->endIndex = -1;
    d->state.clientName = root.attribute(QStringLiteral("name"));
    d->state.clientBuilder = client->clientBuilder();
    if (d->state.clientBuilder) {
        d->state.clientContainerTags = d->state.clientBuilder->containerTags();
        d->state.clientCustomTags = d->state.clientBuilder->customTags();
    } else {
        // Without a client builder the tag lists must be emptied, or tags belonging to another
        // client's builder could remain in the state.
        d->state.clientContainerTags.clear();
        d->state.clientCustomTags.clear();
    }

    const QList<QAction *> actions = client->actionCollection()->actions();
    d->saveDefaultsAndApplyProperties(client, actions, doc, !doc.isNull());

    BuildHelper(d->state, d->rootNode.get()).build(root);

    // Set after the build and before finalizeGUI(): while the containers are being built the
    // client still reports no factory, and the builder's final step already sees this one.
    client->setFactory(this);
    if (d->state.builder)
        d->state.builder->finalizeGUI(client);

    d->state.reset();
    client->endXMLPlug();
    d->popState();

    Q_EMIT clientAdded(client);

    // Children follow once the parent's containers exist and its state is popped. If A has
    // children B and C, and B has child D, clientAdded is emitted for A, B, D, C.
    const QList<TesselClient *> children = client->childClients();
    for (TesselClient *child : children)
        addClient(child);

    if (!d->passRunning())
        Q_EMIT makingChanges(false);
}

void TesselFactory::removeClient(TesselClient *client)
{
    Q_D(TesselFactory);
    // Covers clients that are not plugged or belong to another factory, and also makes a repeated
    // removal a no-op.
    if (!client || client->factory() != this)
        return;

    if (!d->passRunning())
        Q_EMIT makingChanges(true);

    // Delisted before the children go, so a slot reacting to a child's clientRemoved no longer
    // finds the parent in clients().
    d->clients.removeAll(client);

    // The reverse of adding: for A with children B and C, clientRemoved is emitted for B, C, A.
    // The parent's share of the tree is still in place while its children are taken out.
    const QList<TesselClient *> children = client->childClients();
    for (TesselClient *child : children)
        removeClient(child);

    d->pushState();
    d->state.client = client;
    d->state.clientName = client->domDocument().documentElement().attribute(QStringLiteral("name"));
    d->state.clientBuilder = client->clientBuilder();

    // Cleared before the tree is changed, so a nested removeClient() for the same client returns
    // at the guard above.
    client->setFactory(nullptr);

    // Containers save their state (a toolbar's position) into the build document, so the client's own
    // document is never touched.
    QDomDocument doc = client->tesselBuildDocument();
    // Copies of a QDomDocument refer to the same nodes, hence the deep clone. For the same reason
    // the document can be stored before it is filled: what removeClientShare() writes through root
    // also appears in the stored one. An existing build document is updated in place.
    if (doc.documentElement().isNull()) {
        doc = client->domDocument().cloneNode(true).toDocument();
        client->setTesselBuildDocument(doc);
    }
    QDomElement root = doc.documentElement();
    d->rootNode->removeClientShare(root, d->state);

    d->state.reset();
    QWidget *builderWidget = d->state.builder ? d->state.builder->widget() : nullptr;
    // By now the client's share has left the tree and its factory() is null, so an override cannot
    // rely on either.
    if (builderWidget)
        client->prepareXMLUnplug(builderWidget);
    d->popState();

    // The order differs from addClient(): here makingChanges(false) comes before clientRemoved,
    // whereas clientAdded comes before makingChanges(false).
    if (!d->passRunning())
        Q_EMIT makingChanges(false);
    Q_EMIT clientRemoved(client);
}

QList<TesselClient *> TesselFactory::clients() const
{
    Q_D(const TesselFactory);
    return d->clients;
}

namespace {

// Depth-first search that tests a node before its children, so an outer container wins over a
// nested one of the same name. A null client matches nodes of any client. The comparison is
// case-sensitive.
ContainerNode *findContainerNode(ContainerNode *node, const QString &name, TesselClient *client, bool useTagName)
{
    if ((useTagName ? node->tagName : node->name) == name && (!client || node->client == client))
        return node;
    for (ContainerNode *child : qAsConst(node->children)) {
        if (ContainerNode *found = findContainerNode(child, name, client, useTagName))
            return found;
    }
    return nullptr;
}

void collectContainers(ContainerNode *node, const QString &tagName, QList<QWidget *> &result)
{
    // Unlike findContainerNode(), this ignores case: "toolbar" also collects nodes tagged
    // "ToolBar". Parents come before their children in the result.
    if (node->tagName.compare(tagName, Qt::CaseInsensitive) == 0)
        result.append(node->widget);
    for (ContainerNode *child : qAsConst(node->children))
        collectContainers(child, tagName, result);
}

} // namespace

QWidget *TesselFactory::container(const QString &containerName, TesselClient *client, bool useTagName)
{
    Q_D(TesselFactory);
    d->pushState();
    ContainerNode *node = findContainerNode(d->rootNode.get(), containerName, client, useTagName);
    QWidget *result = node ? node->widget.data() : nullptr;
    d->popState();
    return result;
}

QList<QWidget *> TesselFactory::containers(const QString &tagName)
{
    Q_D(TesselFactory);
    QList<QWidget *> result;
    collectContainers(d->rootNode.get(), tagName, result);
    return result;
}

void TesselFactory::reset()
{
    Q_D(TesselFactory);
    // Must precede forgetChildren(), after which the nodes can no longer be reached from the root.
    // The list behind clients() is not changed here.
    d->rootNode->releaseClients();
    d->rootNode->forgetChildren();
}

void TesselFactory::resetContainer(const QString &containerName, bool useTagName)
{
    Q_D(TesselFactory);
    if (containerName.isEmpty())
        return;
    ContainerNode *node = d->rootNode->findNode(containerName, useTagName);
    // The root has no parent to remove it from, so it can't be reset this way; an unknown name is
    // ignored too.
    if (!node || !node->parent)
        return;
    node->parent->removeChildNode(node);
}

void TesselFactory::plugActionList(TesselClient *client, const QString &name, const QList<QAction *> &actionList)
{
    Q_D(TesselFactory);
    if (!client)
        return;
    d->pushState();
    d->state.client = client;
    d->state.listName = name;
    d->state.listActions = actionList;
    const QDomDocument doc = client->domDocument();
    d->state.clientName = doc.documentElement().attribute(QStringLiteral("name"));
    d->rootNode->plugList(d->state);
    // addClient() covers just the actions in the client's collection, so the listed actions get
    // their saved properties here, after plugging.
    d->saveDefaultsAndApplyProperties(client, actionList, doc, true);
    d->state.reset();
    d->popState();
}

void TesselFactory::unplugActionList(TesselClient *client, const QString &name)
{
    Q_D(TesselFactory);
    if (!client)
        return;
    d->pushState();
    d->state.client = client;
    // The list is identified by client and name, so both must match the plugActionList() call; the
    // actions themselves are not needed.
    d->state.listName = name;
    d->state.clientName = client->domDocument().documentElement().attribute(QStringLiteral("name"));
    d->rootNode->unplugList(d->state);
    d->state.reset();
    d->popState();
}

void TesselFactory::refreshActionProperties()
{
    Q_D(TesselFactory);
    // Iterates over a copy, so a change to the client list during a refresh does not disturb the
    // loop.
    const QList<TesselClient *> listed = d->clients;
    for (TesselClient *client : listed)
        refreshClientProperties(client);
}

void TesselFactory::changeShortcutScheme(const QString &scheme)
{
    // The scheme must be switched first, so that the refresh runs with the new one current.
    setCurrentShortcutScheme(scheme);
    refreshActionProperties();
}

QString TesselFactory::readConfigFile(const QString &filename, const QString &componentName)
{
    return readUiFile(filename, componentName);
}

bool TesselFactory::saveConfigFile(const QDomDocument &doc, const QString &filename, const QString &componentName)
{
    return saveUiFile(doc, filename, componentName);
}

// Finds the element for the current shortcut scheme, or appends one to the root. With scheme
// "Laptop" and no match, doc gains an ActionProperties element whose scheme attribute is "Laptop".
// The document needs a root element, since appending to a null element has no effect. Edits to the
// result change doc itself.
QDomElement TesselFactory::actionPropertiesElement(QDomDocument &doc)
{
    const QString scheme = currentShortcutScheme();
    QDomElement element = findActionPropertiesElement(doc, scheme);
    if (element.isNull()) {
        element = doc.createElement(QStringLiteral("ActionProperties"));
        element.setAttribute(QStringLiteral("scheme"), scheme);
        doc.documentElement().appendChild(element);
    }
    return element;
}

// Looks at direct children whatever their tag and returns the first whose name matches. Without a
// match the result is a null element, or with create a new Action element appended last, so a
// second call with the same name finds that one.
QDomElement TesselFactory::findActionByName(QDomElement &elem, const QString &sName, bool create)
{
    for (QDomElement e = elem.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("name")) == sName)
            return e;
    }
    if (!create)
        return QDomElement();
    QDomElement action = elem.ownerDocument().createElement(QStringLiteral("Action"));
    action.setAttribute(QStringLiteral("name"), sName);
    elem.appendChild(action);
    return action;
}

// The dialog for the collections of all clients, parented to the factory's window when it has one.
static OvShortcutsDialog *makeShortcutsDialog(TesselFactory *factory, const QList<TesselClient *> &clients,
                                              OvShortcutsEditor::LetterShortcuts letters, bool plainConstructor)
{
    // Null when the factory has no parent or its parent is not a widget; the dialog then has no
    // parent to delete it. With plainConstructor the letters argument is not used.
    auto *parentWidget = qobject_cast<QWidget *>(factory->parent());
    auto *dialog = plainConstructor
        ? new OvShortcutsDialog(parentWidget)
        : new OvShortcutsDialog(OvShortcutsEditor::AllActionTypes, letters, parentWidget);
    for (TesselClient *client : clients) {
        if (!client)
            continue;
        qCDebug(TESSEL_LOG) << "Adding collection from client" << client->componentName() << "with"
                            << client->actionCollection()->count() << "actions";
        // Titled by the client's display name, as everywhere the user sees a client; clients of one
        // application that differ only in their component names share a title.
        dialog->addCollection(client->actionCollection(), client->actionCollection()->componentDisplayName());
    }
    QObject::connect(dialog, &OvShortcutsDialog::saved, factory, &TesselFactory::shortcutsSaved);
    return dialog;
}

int TesselFactory::configureShortcuts(bool bAllowLetterShortcuts, bool bSaveSettings)
{
    Q_D(TesselFactory);
    // Guarded: the window the dialog belongs to may go away while the dialog runs, taking it along.
    QPointer<OvShortcutsDialog> dialog = makeShortcutsDialog(
        this, d->clients,
        bAllowLetterShortcuts ? OvShortcutsEditor::AllowLetterShortcuts : OvShortcutsEditor::DisallowLetterShortcuts,
        false);
    const int result = dialog->configure(bSaveSettings);
    // The guarded pointer is null if the dialog is already gone, and deleting null does nothing.
    delete dialog.data();
    return result;
}

void TesselFactory::showConfigureShortcutsDialog()
{
    Q_D(TesselFactory);
    OvShortcutsDialog *dialog = makeShortcutsDialog(this, d->clients, OvShortcutsEditor::AllowLetterShortcuts, true);
    // Nothing here deletes the dialog, so it must delete itself on closing. The attribute is set
    // before configure(), since the pointer may no longer be valid afterwards.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->configure(true);
}

// Unlike removeClient(), this emits no signals, saves no container state and does not visit child
// clients.
void TesselFactory::unlistClient(TesselClient *client, bool clientIsDying)
{
    Q_D(TesselFactory);
    d->clients.removeAll(client);
    // A client going away without having been removed: drop every pointer to it from the tree, so
    // that no later pass calls into it or its builder. Its containers stay where they are. The living
    // children of such a client only leave the list; their share stays until they are removed or die.
    if (client && clientIsDying)
        d->rootNode->forgetClient(client, client->clientBuilder(), d->state.builder);
}
