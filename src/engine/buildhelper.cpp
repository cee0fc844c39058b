#include "buildhelper_p.h"

#include "qtcompat_p.h"

#include "buildstate_p.h"
#include "containernode_p.h"
#include "ovactioncollection.h"
#include "ovtoolbar.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tessellogging_p.h"
#include "uidocument_p.h"

#include <QAction>
#include <QDomElement>
#include <QWidget>

namespace OrvanPrivate {

namespace {

const QString defaultMergePoint = QStringLiteral("<default>");

// A group "view" gives "groupview", the same form processMergePoint() stores for a DefineGroup, so
// the two match by plain comparison. No group stays empty, which callers test for.
QString groupName(const QDomElement &element)
{
    const QString group = element.attribute(QStringLiteral("group"));
    return group.isEmpty() ? group : QLatin1String("group") + group;
}

} // namespace

BuildHelper::BuildHelper(BuildState &state, ContainerNode *node, int depth)
    : state(state)
    , node(node)
    , customTags(state.customTags)
    , containerTags(state.containerTags)
    , depth(depth)
{
    // Only a container made by another builder adds the tags stored in its node; the factory's own
    // tags were already copied from the state.
    if (node->builder != state.builder) {
        customTags += node->customTagList;
        containerTags += node->containerTagList;
    }
    if (state.clientBuilder) {
        customTags = state.clientCustomTags + customTags;
        containerTags = state.clientContainerTags + containerTags;
    }
    // The default point has to be found first: choosePosition() falls back to it when no merge
    // point bears the client's name, and would otherwise use an index left from another node.
    state.defaultPoint = node->findMergePoint(defaultMergePoint);
    node->choosePosition(QString(), state.clientPoint, state, false);
}

// Order matters, because a merge point met on the way changes where the elements after it go.
void BuildHelper::build(const QDomElement &element)
{
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        processElement(e);
}

void BuildHelper::processElement(const QDomElement &element)
{
    // Most elements are actions, written "Action": their tag needs no lower-cased copy.
    static const QString actionTag = QStringLiteral("action");
    const QString elementTag = element.tagName();
    const bool writtenAsAction = elementTag == QLatin1String("Action");
    const QString tag = writtenAsAction ? actionTag : elementTag.toLower();
    const bool isAction = writtenAsAction || tag == QLatin1String("action");
    // Items find their action by the name themselves; only containers and merge points need it here.
    const auto name = [&element]() { return element.attribute(QStringLiteral("name")); };

    if (isAction || customTags.contains(tag))
        processItem(element, isAction);
    else if (containerTags.contains(tag))
        processContainer(element, tag, name());
    else if (tag == QLatin1String("merge") || tag == QLatin1String("definegroup") || tag == QLatin1String("actionlist"))
        processMergePoint(tag, name(), element);
    else if (tag == QLatin1String("state"))
        processState(element);
}

int BuildHelper::groupPosition(const QDomElement &element, int &point, QString &group)
{
    group = groupName(element);
    if (!group.isEmpty())
        return node->choosePosition(group, point, state, skipDefault);
    // Without a group the cached client point decides; when there is none, the element goes to the
    // end of the container.
    point = state.clientPoint;
    return point == noMergePoint ? node->endIndex : node->mergePoints.at(point).value;
}

void BuildHelper::processItem(const QDomElement &element, bool isAction)
{
    QWidget *widget = node->widget;
    if (!widget)
        return;

    int point = noMergePoint;
    QString group;
    const int position = groupPosition(element, point, group);

    // The record is made only once there is an item for it: an empty record of a client would keep
    // another client's container alive after its creator has left.
    // The positions behind the new item move by what the widget really grew: an action it already
    // shows is not inserted again (Qt would only move it), and a custom element may add nothing.
    const int before = widget->actions().size();
    if (isAction) {
        QAction *action = state.client->action(element);
        // A user may put an action of an earlier client on a later client's toolbar; the entry is kept
        // with the toolbar's description, so that it goes and comes with that toolbar.
        if (!action && state.clients && node->tagName == QLatin1String("toolbar"))
            action = otherClientAction(element.attribute(QStringLiteral("name")));
        if (!action)
            return;
        // Asked of the action: the few widgets showing it, not the container's many actions.
        if (QtCompat::associatedWidgets(action).contains(widget)) {
            qCDebug(TESSEL_LOG) << "Action" << action->objectName() << "is listed twice in container"
                                << node->name << "; the second entry is ignored";
            return;
        }
        // The copy of the widget's list is let go before inserting: while it is held, Qt copies the
        // whole list at the insert, which in a menu of thousands is most of the cost.
        QAction *next = nullptr;
        {
            const QList<QAction *> current = widget->actions();
            if (position >= 0 && position < current.size())
                next = current.at(position);
        }
        widget->insertAction(next, action);
        record = recordFor(group, point);
        record->actions.append(action);
    } else {
        if (!node->builder)
            return;
        QAction *item = node->builder->createCustomElement(widget, position, element);
        if (!item)
            return;
        record = recordFor(group, point);
        record->customItems.append(item);
    }
    node->shiftPositions(widget->actions().size() - before, point, position);
}

ContainerClient *BuildHelper::recordFor(const QString &group, int point)
{
    // The client's items of one level mostly go into one record, and the node holds a record for
    // every client: the record found last is asked for again while it is still the node's newest.
    // Records are only ever appended while a client is added, so it is still the first that fits.
    if (record && group == recordGroup && !node->records.isEmpty() && node->records.constLast() == record)
        return record;
    record = node->recordFor(state.client, group, point);
    recordGroup = group;
    return record;
}

QAction *BuildHelper::otherClientAction(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    // Only clients added before this one: they stay at least as long, so the container never keeps an
    // action whose client has gone.
    for (TesselClient *client : *state.clients) {
        if (client == state.client)
            break;
        if (QAction *action = client->actionCollection()->action(name))
            return action;
    }
    return nullptr;
}

QWidget *BuildHelper::createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&entryAction,
                                      TesselBuilder *&creator)
{
    entryAction = nullptr;
    if (state.clientBuilder) {
        if (QWidget *widget = state.clientBuilder->createContainer(parent, index, element, entryAction)) {
            creator = state.clientBuilder;
            return widget;
        }
    }
    if (!state.builder)
        return nullptr;
    // The factory's builder serves many clients, so its current client is set just for this call
    // and then put back.
    TesselClient *previousClient = state.builder->builderClient();
    state.builder->setBuilderClient(state.client);
    QWidget *widget = state.builder->createContainer(parent, index, element, entryAction);
    state.builder->setBuilderClient(previousClient);
    creator = state.builder;
    return widget;
}

void BuildHelper::processContainer(const QDomElement &element, const QString &tag, const QString &name)
{
    // Containers this level created itself are excluded, so two unnamed toolbars in one document
    // become two widgets, while a container that was there before is shared.
    ContainerNode *child = node->findChild(name, tag, createdHere);
    if (!child) {
        if (depth >= MaxUiDocumentDepth) {
            qCCritical(TESSEL_LOG) << "UI description nested deeper than" << MaxUiDocumentDepth
                                   << "containers; ignoring the container" << tag << name;
            return;
        }
        int point = noMergePoint;
        QString group;
        const int position = groupPosition(element, point, group);
        QAction *entryAction = nullptr;
        TesselBuilder *creator = nullptr;
        const int before = node->widget ? node->widget->actions().size() : 0;
        QWidget *widget = createContainer(node->widget, position, element, entryAction, creator);
        if (!widget)
            return;
        // A toolbar or status bar inside a menu or toolbar gets no entry there; the positions move
        // only for an entry that was really added. The root has no widget and counts each container.
        const int added = node->widget ? node->widget->actions().size() - before : 1;
        node->shiftPositions(added, point, position);
        createdHere.append(widget);

        const bool byFactoryBuilder = creator == state.builder;
        // The new node appends itself to its parent's children, and the parent deletes it. It
        // keeps the tags of the builder that made it, for clients that later build into it.
        child = new ContainerNode(widget, tag, name, node, state.client, creator, entryAction,
                                  point == noMergePoint ? QString() : node->mergePoints.at(point).mergingName, group,
                                  byFactoryBuilder ? state.customTags : state.clientCustomTags,
                                  byFactoryBuilder ? state.containerTags : state.clientContainerTags);
        // Removal reads this flag to decide whether the parent's positions must move back.
        child->takesEntry = added > 0;
    } else if (tag == QLatin1String("toolbar")) {
        if (auto *toolBar = qobject_cast<OvToolBar *>(child->widget.data())) {
            if (!state.client->xmlFile().isEmpty())
                toolBar->addTesselClient(state.client);
        } else {
            qCWarning(TESSEL_LOG) << "toolbar container is not a OvToolBar";
        }
    }

    BuildHelper(state, child, depth + 1).build(element);

    // The nested level has used the state's merge points for its own node.
    updatePoints();
}

void BuildHelper::processMergePoint(const QString &tag, const QString &name, const QDomElement &element)
{
    QString mergingName = name;
    if (mergingName.isEmpty()) {
        if (tag == QLatin1String("definegroup")) {
            qCCritical(TESSEL_LOG) << "cannot define group without name!";
            return;
        }
        if (tag == QLatin1String("actionlist")) {
            qCCritical(TESSEL_LOG) << "cannot define actionlist without name!";
            return;
        }
        mergingName = defaultMergePoint;
    }
    if (tag == QLatin1String("definegroup"))
        mergingName.prepend(QLatin1String("group"));
    else if (tag == QLatin1String("actionlist"))
        mergingName.prepend(QLatin1String("actionlist"));

    // The first definition of a name in a container wins; a repeated one, also from another
    // client, changes nothing.
    if (node->findMergePoint(mergingName) != noMergePoint)
        return;

    int point = noMergePoint;
    const QString group = groupName(element);
    const int value = node->choosePosition(group, point, state, skipDefault);
    // The list stays in the order of the gaps (see MergingIndexList). A merge point placed in a group
    // goes behind the group's own one; any other marks the gap right before the point it was placed
    // through, which carries the client's later items.
    const MergingIndex entry{value, mergingName, state.clientName};
    if (point == noMergePoint)
        node->mergePoints.append(entry);
    else if (!group.isEmpty() && node->mergePoints.at(point).mergingName == group)
        node->mergePoints.insert(point + 1, entry);
    else
        node->mergePoints.insert(point, entry);

    // From here on this level appends at the end. If the default point is placed at 3 in a
    // container of 3 actions, the next action goes to 3 with no point used, so the default point
    // stays at 3 and the end becomes 4; other clients' items then land before that action.
    if (mergingName == defaultMergePoint)
        skipDefault = true;
    // The insertion may have moved the indexes held in the state.
    updatePoints();
}

void BuildHelper::updatePoints()
{
    state.defaultPoint = node->findMergePoint(defaultMergePoint);
    node->choosePosition(QString(), state.clientPoint, state, skipDefault);
}

void BuildHelper::processState(const QDomElement &element)
{
    const QString stateName = element.attribute(QStringLiteral("name"));
    if (stateName.isEmpty())
        return;
    for (QDomElement list = element.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        const QString listTag = list.tagName().toLower();
        const bool enable = listTag == QLatin1String("enable");
        if (!enable && listTag != QLatin1String("disable"))
            continue;
        // Only names are handed to the client, so no action is looked up here.
        for (QDomElement entry = list.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            if (entry.tagName().compare(QLatin1String("action"), Qt::CaseInsensitive) != 0)
                continue;
            const QString actionName = entry.attribute(QStringLiteral("name"));
            if (actionName.isEmpty())
                return;
            if (enable)
                state.client->addStateActionEnabled(stateName, actionName);
            else
                state.client->addStateActionDisabled(stateName, actionName);
        }
    }
}

} // namespace OrvanPrivate
