#include "containernode_p.h"

#include "buildstate_p.h"
#include "qtcompat_p.h"
#include "ovtoolbar.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tessellogging_p.h"

#include <QAction>
#include <QDomElement>
#include <QVector>

#include <algorithm>
#include <functional>
#include <vector>

namespace OrvanPrivate {

namespace {

// The child elements of a node's element, each with its tag in lower case and its name, read once
// for all the node's children rather than once per child.
struct ChildElement {
    QDomElement element;
    QString tagName;
    QString name;
    bool claimed = false;
};

QVector<ChildElement> childElements(const QDomElement &parentElement)
{
    QVector<ChildElement> result;
    for (QDomElement e = parentElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        result.append({e, e.tagName().toLower(), e.attribute(QStringLiteral("name")), false});
    return result;
}

// The element of @p child among the child elements: the first one with the child's tag (ignoring
// case) and name that no earlier sibling node has claimed yet, so that two unnamed toolbars each get
// their own element back.
QDomElement elementForChild(QVector<ChildElement> &elements, const ContainerNode *child)
{
    for (ChildElement &e : elements) {
        if (!e.claimed && e.tagName == child->tagName && e.name == child->name) {
            e.claimed = true;
            return e.element;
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
    // The wanted actions that the widget shows, sorted by address, each with where it stands (-1 until
    // found). A client brings a few dozen actions; a sorted vector serves them without a hash's
    // allocation per entry.
    struct Wanted {
        QAction *action;
        int position;
        bool taken;
        bool operator<(const Wanted &other) const { return std::less<QAction *>()(action, other.action); }
    };
    std::vector<Wanted> wanted;
    wanted.reserve(actions.size());
    for (QAction *action : actions) {
        if (QtCompat::associatedWidgets(action).contains(widget.data()))
            wanted.push_back({action, -1, false});
    }
    if (wanted.empty())
        return;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end(),
                             [](const Wanted &a, const Wanted &b) { return a.action == b.action; }),
                 wanted.end());
    const auto find = [&wanted](QAction *action) -> Wanted * {
        const auto it = std::lower_bound(wanted.begin(), wanted.end(), Wanted{action, -1, false});
        return it != wanted.end() && it->action == action ? &*it : nullptr;
    };
    if (!mergePoints.isEmpty()) {
        // Where each action stands, found in one pass over the container's actions rather than one
        // search per action; a shared menu holds the actions of every client. Most entries are other
        // clients' actions: an address outside the range of the wanted ones is passed over without a
        // lookup. The pass runs from the end, where the last client added put its actions, and ends
        // once every wanted action has been seen; an action stands at most once in a widget.
        const quintptr low = quintptr(wanted.front().action);
        const quintptr high = quintptr(wanted.back().action);
        int missing = int(wanted.size());
        const QList<QAction *> current = widget->actions();
        for (int i = current.size() - 1; i >= 0 && missing > 0; --i) {
            const quintptr address = quintptr(current.at(i));
            if (address < low || address > high)
                continue;
            if (Wanted *found = find(current.at(i))) {
                if (found->position < 0) {
                    found->position = i;
                    --missing;
                }
            }
        }
    }
    std::vector<int> removedAt; // positions, as they were before this call, of the actions taken
    removedAt.reserve(wanted.size());
    for (QAction *action : actions) {
        Wanted *found = find(action);
        if (!found || found->taken)
            continue;
        found->taken = true;
        if (found->position >= 0)
            removedAt.push_back(found->position);
        widget->removeAction(action);
        --endIndex;
    }
    // A merge point moves forward by one for every action taken in front of it, whatever the order
    // they were taken in: counted once at the end against the positions they had before.
    if (removedAt.empty())
        return;
    std::sort(removedAt.begin(), removedAt.end());
    for (MergingIndex &entry : mergePoints)
        entry.value -= int(std::lower_bound(removedAt.begin(), removedAt.end(), entry.value) - removedAt.begin());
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
    // Only a node with child nodes needs its element's children (a menu's are mostly actions).
    QVector<ChildElement> elements = children.isEmpty() ? QVector<ChildElement>() : childElements(element);
    const QList<ContainerNode *> childNodes = children;
    for (ContainerNode *child : childNodes) {
        QDomElement childElement = elementForChild(elements, child);
        // Where the child's entry stands, before its removal takes the entry away. Only a child that
        // this client created, or whose creator has left, can go; the others are not searched for,
        // so that a menu bar with a menu per client is not searched once per menu; the search runs from
        // the end, where the last client added put its containers.
        const bool mayGo = child->client == state.client || !child->client;
        const int position = (mayGo && widget && child->entryAction) ? widget->actions().lastIndexOf(child->entryAction) : -1;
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
