// Internal header, not part of the public API.
#ifndef CONTAINERNODE_P_H
#define CONTAINERNODE_P_H

#include "containerclient_p.h"
#include "mergingindex_p.h"
#include "tessel_export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QDomElement;
class TesselBuilder;
class TesselClient;

namespace OrvanPrivate {

struct BuildState;

/**
 * One container the factory built, with everything clients put into it.
 *
 * The factory keeps these nodes in a tree rooted in a node without widget. A node knows which client
 * created its container and with which builder, which clients plugged which items into it, and the
 * merge points through which later clients find where their items go. Nodes own their children and
 * records, never a widget.
 */
class TESSEL_TESTS_EXPORT ContainerNode
{
public:
    /// A node for @p widget; with a parent it is appended to the parent's children.
    ContainerNode(QWidget *widget, const QString &tagName, const QString &name, ContainerNode *parent = nullptr,
                  TesselClient *client = nullptr, TesselBuilder *builder = nullptr,
                  QAction *entryAction = nullptr, const QString &mergingName = QString(),
                  const QString &group = QString(), const QStringList &customTagList = QStringList(),
                  const QStringList &containerTagList = QStringList());
    ~ContainerNode();

    ContainerNode(const ContainerNode &) = delete;
    ContainerNode &operator=(const ContainerNode &) = delete;

    /// The first merge point named @p name, or noMergePoint.
    int findMergePoint(const QString &name) const;
    /// This node or the first descendant (depth first) whose tag (@p byTag) or name equals @p name.
    ContainerNode *findNode(const QString &name, bool byTag);
    /// The first direct child with @p name, else (for an empty name) with @p tagName, skipping children
    /// whose widget is in @p exclude.
    ContainerNode *findChild(const QString &name, const QString &tagName, const QList<QWidget *> &exclude) const;

    /// The record of @p client (and @p group, when not empty), created when missing.
    ContainerClient *recordFor(TesselClient *client, const QString &group, int point);

    /**
     * Moves the positions after items were inserted at @p position through merge point @p from (or at
     * the end): every merge point behind the position, those at the position from @p from on, and the
     * end move by @p offset.
     */
    void shiftPositions(int offset, int from, int position);
    /// The position for items sent to @p mergingName (empty: the client's own merge point); @p point
    /// receives the merge point used, or noMergePoint for the end.
    int choosePosition(const QString &mergingName, int &point, const BuildState &state, bool skipDefault) const;

    /// Takes @p actions out of the widget, moving the positions behind each one back.
    void takeActions(const QList<QAction *> &actions);
    /// Inserts @p actions into @p widget before the action at @p position (appends out of range).
    static void insertActionsAt(QWidget *widget, int position, const QList<QAction *> &actions);

    /**
     * Takes the items of the client being removed out of this node and its descendants. @p element is
     * the node's element in that client's build document (possibly null). Returns whether the node's
     * container was removed; the caller then drops the node.
     */
    bool removeClientShare(QDomElement &element, BuildState &state);
    /// Takes @p child out of the children, then drops it.
    void removeChildNode(ContainerNode *child);
    /// Moves the merge points back for the position @p child occupied and deletes it.
    void dropChild(ContainerNode *child);
    /// The same for a child whose entry stood at @p position (-1: unknown, found by its merge point).
    void dropChildAt(ContainerNode *child, int position);
    /// Deletes every child without adjusting anything.
    void forgetChildren();
    /// Detaches the creating clients of this node and its descendants from their factory.
    void releaseClients();

    /// Plugs the action list of @p state at the list's merge points here and below.
    void plugList(BuildState &state);
    /// Takes the action list of @p state out again here and below.
    void unplugList(BuildState &state);

    /**
     * Drops every reference to @p client, which is being forgotten without being removed: containers it
     * created stay but no longer belong to it, its items leave the containers, and containers made by
     * its own builder @p clientBuilder are handled by @p fallbackBuilder from now on.
     */
    void forgetClient(TesselClient *client, TesselBuilder *clientBuilder, TesselBuilder *fallbackBuilder);

    ContainerNode *parent = nullptr;
    TesselClient *client = nullptr;
    TesselBuilder *builder = nullptr;
    QStringList customTagList;
    QStringList containerTagList;
    /// Guarded, because a container may be deleted by others (a window clearing its toolbars).
    QPointer<QWidget> widget;
    QAction *entryAction = nullptr;
    QString tagName;
    QString name;
    QString group;
    QList<ContainerClient *> records;
    QList<ContainerNode *> children;
    int endIndex = 0;
    MergingIndexList mergePoints;
    QString mergingName;
    /// Whether creating the container added an entry to its parent's widget (a toolbar or status bar
    /// inside a menu adds none), so that dropping it moves the positions back only then.
    bool takesEntry = true;
};

} // namespace OrvanPrivate

#endif
