#include "containernode_p.h"

#include "buildstate_p.h"
#include "qtcompat_p.h"
#include "ovtoolbar.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tessellogging_p.h"

#include <QAction>
#include <QHash>
#include <QDomElement>

#include <algorithm>

namespace OrvanPrivate {

namespace {

// The element of @p child among the children of @p parentElement: the first one with the child's tag
// (ignoring case) and name that no earlier sibling node has claimed yet, so that two unnamed toolbars
// each get their own element back.
QDomElement elementForChild(const QDomElement &parentElement, const ContainerNode *child,
                            QList<QDomElement> &claimed)
{
    for (QDomElement e = parentElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().toLower() == child->tagName && e.attribute(QStringLiteral("name")) == child->name
            && !claimed.contains(e)) {
            claimed.append(e);
            return e;
        }
    }
    return QDomElement();
}

const QLatin1String actionListPrefix("actionlist");

} // namespace

ContainerNode::ContainerNode(QWidget *widget, const QString &tagName, const QString &name, ContainerNode *parent,
                             TesselClient *client, TesselBuilder *builder, QAction *entryAction,
                             const QString &mergingName, const QString &group, const QStringList &customTagList,
                             const QStringList &containerTagList)
    : parent(parent)
    , client(client)
    , builder(builder)
    , customTagList(customTagList)
    , containerTagList(containerTagList)
    , widget(widget)
    , entryAction(entryAction)
    , tagName(tagName)
    , name(name)
    , group(group)
    , mergingName(mergingName)
{
    if (parent)
        parent->children.append(this);
}

ContainerNode::~ContainerNode()
{
    qDeleteAll(children);
    qDeleteAll(records);
}

int ContainerNode::findMergePoint(const QString &name) const
{
    for (int i = 0; i < mergePoints.size(); ++i) {
        if (mergePoints.at(i).mergingName == name)
            return i;
    }
    return noMergePoint;
}

ContainerNode *ContainerNode::findNode(const QString &name, bool byTag)
{
    if ((byTag ? tagName : this->name) == name)
        return this;
    for (ContainerNode *child : qAsConst(children)) {
        if (ContainerNode *found = child->findNode(name, byTag))
            return found;
    }
    return nullptr;
}

ContainerNode *ContainerNode::findChild(const QString &name, const QString &tagName,
                                        const QList<QWidget *> &exclude) const
{
    for (ContainerNode *child : children) {
        if (exclude.contains(child->widget.data()))
            continue;
        if (!name.isEmpty()) {
            if (child->name == name)
                return child;
        } else if (!tagName.isEmpty() && child->tagName == tagName) {
            return child;
        }
    }
    return nullptr;
}

ContainerClient *ContainerNode::recordFor(TesselClient *client, const QString &group, int point)
{
    for (ContainerClient *record : qAsConst(records)) {
        if (record->client == client && (group.isEmpty() || record->group == group))
            return record;
    }
    auto *record = new ContainerClient;
    record->client = client;
    record->group = group;
    if (point != noMergePoint)
        record->mergingName = mergePoints.at(point).mergingName;
    records.append(record);
    return record;
}

void ContainerNode::shiftPositions(int offset, int from, int position)
{
    // Merge points are kept in the order of the gaps they mark, so a merge point at the same position
    // but before @p from stays in front of the new items, and every one behind the position moves.
    for (int i = 0; i < mergePoints.size(); ++i) {
        MergingIndex &entry = mergePoints[i];
        if (entry.value > position || (entry.value == position && from != noMergePoint && i >= from))
            entry.value += offset;
    }
    endIndex += offset;
}

int ContainerNode::choosePosition(const QString &mergingName, int &point, const BuildState &state,
                                  bool skipDefault) const
{
    const int found = findMergePoint(mergingName.isEmpty() ? state.clientName : mergingName);
    if (skipDefault || (found == noMergePoint && state.defaultPoint == noMergePoint)) {
        point = noMergePoint;
        return endIndex;
    }
    point = found != noMergePoint ? found : state.defaultPoint;
    return mergePoints.at(point).value;
}

void ContainerNode::takeActions(const QList<QAction *> &actions)
{
    if (!widget || actions.isEmpty())
        return;
    // Where each action stands, found in one pass over the container's actions rather than one
    // search per action; a shared menu holds the actions of every client.
    QHash<QAction *, int> positions;
    positions.reserve(actions.size());
    for (QAction *action : actions) {
        if (QtCompat::associatedWidgets(action).contains(widget.data()))
            positions.insert(action, -1);
    }
    if (positions.isEmpty())
        return;
    if (!mergePoints.isEmpty()) {
        // Most entries of a shared container are other clients' actions: an address outside the
        // range of the wanted ones is passed over without a lookup, and the pass ends once every
        // wanted action has been seen.
        quintptr low = ~quintptr(0);
        quintptr high = 0;
        for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
            low = qMin(low, quintptr(it.key()));
            high = qMax(high, quintptr(it.key()));
        }
        int missing = positions.size();
        const QList<QAction *> current = widget->actions();
        for (int i = 0; i < current.size() && missing > 0; ++i) {
            const quintptr address = quintptr(current.at(i));
            if (address < low || address > high)
                continue;
            const auto found = positions.find(current.at(i));
            if (found != positions.end() && found.value() < 0) {
                found.value() = i;
                --missing;
            }
        }
    }
    QList<int> removedAt; // positions, as they were before this call, of the actions taken so far
    for (QAction *action : actions) {
        const auto found = positions.find(action);
        if (found == positions.end())
            continue;
        const int original = found.value();
        positions.erase(found);
        widget->removeAction(action);
        if (original >= 0) {
            // Every action taken before from in front of it moved it one place forward.
            int position = original;
            for (int earlier : qAsConst(removedAt)) {
                if (earlier < original)
                    --position;
            }
            removedAt.append(original);
            for (MergingIndex &entry : mergePoints) {
                if (entry.value > position)
                    --entry.value;
            }
        }
        --endIndex;
    }
}

void ContainerNode::insertActionsAt(QWidget *widget, int position, const QList<QAction *> &actions)
{
    // The copy of the widget's list is let go before inserting, so that Qt does not copy the whole
    // list at every insert.
    QAction *before = nullptr;
    {
        const QList<QAction *> current = widget->actions();
        if (position < 0 || position > current.size()) {
            qCWarning(TESSEL_LOG).nospace() << "Index " << position << " is not within range (0 - "
                                            << current.size() << ")";
        } else if (position < current.size()) {
            before = current.at(position);
        }
    }
    widget->insertActions(before, actions);
}

bool ContainerNode::removeClientShare(QDomElement &element, BuildState &state)
{
    QList<QDomElement> claimed;
    const QList<ContainerNode *> childNodes = children;
    for (ContainerNode *child : childNodes) {
        QDomElement childElement = elementForChild(element, child, claimed);
        // Where the child's entry stands, before its removal takes the entry away. Only a child that
        // this client created, or whose creator has left, can go; the others are not searched for,
        // so that a menu bar with a menu per client is not searched once per menu.
        const bool mayGo = child->client == state.client || !child->client;
        const int position = (mayGo && widget && child->entryAction) ? widget->actions().indexOf(child->entryAction) : -1;
        if (child->removeClientShare(childElement, state)) {
            children.removeOne(child);
            dropChildAt(child, position);
        }
    }

    if (parent) {
        const QList<ContainerClient *> allRecords = records;
        for (ContainerClient *record : allRecords) {
            if (record->client != state.client)
                continue;
            if (auto *toolBar = qobject_cast<OvToolBar *>(widget.data()))
                toolBar->removeTesselClient(record->client);
            takeActions(record->customItems);
            takeActions(record->actions);
            for (const QList<QAction *> &list : qAsConst(record->pluggedLists))
                takeActions(list);
            records.removeOne(record);
            delete record;
        }
    }

    for (int i = mergePoints.size() - 1; i >= 0; --i) {
        if (mergePoints.at(i).clientName == state.clientName)
            mergePoints.remove(i);
    }

    // Only the root has no container; a container deleted behind the factory's back is dropped
    // without asking the builder.
    // A container whose creator has left stays while other clients use it, and goes with the last
    // of them, whoever created it.
    if (parent && records.isEmpty() && children.isEmpty() && (client == state.client || !client)) {
        if (widget && builder)
            builder->removeContainer(widget, parent->widget, element, entryAction);
        client = nullptr;
        return true;
    }
    if (client == state.client)
        client = nullptr;
    return false;
}

void ContainerNode::removeChildNode(ContainerNode *child)
{
    children.removeAll(child);
    dropChild(child);
}

void ContainerNode::dropChild(ContainerNode *child)
{
    dropChildAt(child, -1);
}

void ContainerNode::dropChildAt(ContainerNode *child, int position)
{
    if (!child->takesEntry) {
        delete child;
        return;
    }
    if (position >= 0) {
        // The container's entry stood at a known position: everything behind it moves back.
        for (MergingIndex &entry : mergePoints) {
            if (entry.value > position)
                --entry.value;
        }
        --endIndex;
    } else {
        const int from = findMergePoint(child->mergingName);
        if (from != noMergePoint) {
            for (int i = from; i < mergePoints.size(); ++i) {
                if (!mergePoints.at(i).clientName.isEmpty())
                    --mergePoints[i].value;
            }
        }
        --endIndex;
    }
    delete child;
}

void ContainerNode::forgetChildren()
{
    qDeleteAll(children);
    children.clear();
}

void ContainerNode::releaseClients()
{
    for (ContainerNode *child : qAsConst(children))
        child->releaseClients();
    if (client)
        client->setFactory(nullptr);
}

void ContainerNode::plugList(BuildState &state)
{
    for (int i = 0; i < mergePoints.size(); ++i) {
        const MergingIndex entry = mergePoints.at(i);
        if (!entry.mergingName.startsWith(actionListPrefix) || entry.clientName != state.clientName)
            continue;
        const QString listName = entry.mergingName.mid(actionListPrefix.size());
        if (listName != state.listName)
            continue;
        // An "ActionList" outside any container (directly below the root) has nowhere to go.
        if (!widget)
            continue;
        ContainerClient *record = recordFor(state.client, QString(), noMergePoint);
        record->pluggedLists[listName] = state.listActions;
        insertActionsAt(widget, entry.value, state.listActions);
        shiftPositions(state.listActions.size(), i, entry.value);
    }
    for (ContainerNode *child : qAsConst(children))
        child->plugList(state);
}

void ContainerNode::unplugList(BuildState &state)
{
    for (int i = 0; i < mergePoints.size(); ++i) {
        const MergingIndex entry = mergePoints.at(i);
        if (!entry.mergingName.contains(actionListPrefix))
            continue;
        const QString listName = entry.mergingName.mid(actionListPrefix.size());
        if (entry.clientName != state.clientName || listName != state.listName)
            continue;
        // Only a client that plugged something here has a record; none is made for it just to look.
        const auto found = std::find_if(records.cbegin(), records.cend(),
                                        [&](const ContainerClient *r) { return r->client == state.client; });
        if (found == records.cend())
            continue;
        ContainerClient *record = *found;
        const auto plugged = record->pluggedLists.find(listName);
        if (plugged == record->pluggedLists.end())
            continue;
        const QList<QAction *> actions = plugged.value();
        record->pluggedLists.erase(plugged);
        takeActions(actions);
    }
    for (ContainerNode *child : qAsConst(children))
        child->unplugList(state);
}

void ContainerNode::forgetClient(TesselClient *client, TesselBuilder *clientBuilder, TesselBuilder *fallbackBuilder)
{
    for (ContainerNode *child : qAsConst(children))
        child->forgetClient(client, clientBuilder, fallbackBuilder);

    if (this->client == client)
        this->client = nullptr;
    if (clientBuilder && builder == clientBuilder && clientBuilder != fallbackBuilder)
        builder = fallbackBuilder;

    if (auto *toolBar = qobject_cast<OvToolBar *>(widget.data()))
        toolBar->removeTesselClient(client);
    for (int i = records.size() - 1; i >= 0; --i) {
        ContainerClient *record = records.at(i);
        if (record->client != client)
            continue;
        takeActions(record->customItems);
        takeActions(record->actions);
        for (const QList<QAction *> &list : qAsConst(record->pluggedLists))
            takeActions(list);
        records.removeAt(i);
        delete record;
    }
}

} // namespace OrvanPrivate
