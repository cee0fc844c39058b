// Internal header, not part of the public API.
#ifndef BUILDHELPER_P_H
#define BUILDHELPER_P_H

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QDomElement;
class QWidget;
class TesselBuilder;

namespace OrvanPrivate {

class ContainerNode;
struct BuildState;
struct ContainerClient;

/**
 * One level of a build pass: processes the child elements of one element of a client's document
 * inside one container node, plugging actions, creating custom elements and containers, defining merge
 * points and recording action states. Containers are built by a nested helper for their own level.
 */
class BuildHelper
{
public:
    /// A level for @p node; @p depth counts the container levels above it, so that a document nested
    /// deeper than any real UI file cannot exhaust the stack.
    BuildHelper(BuildState &state, ContainerNode *node, int depth = 0);

    /// Processes the child elements of @p element in document order.
    void build(const QDomElement &element);

private:
    void processElement(const QDomElement &element);
    void processItem(const QDomElement &element, bool isAction);
    /// The action called @p name of another client of the factory, for entries on toolbars.
    QAction *otherClientAction(const QString &name) const;
    void processContainer(const QDomElement &element, const QString &tag, const QString &name);
    void processMergePoint(const QString &tag, const QString &name, const QDomElement &element);
    void processState(const QDomElement &element);

    /// The position for @p element by its "group" attribute; @p point receives the merge point used and
    /// @p group the group's merging name.
    int groupPosition(const QDomElement &element, int &point, QString &group);
    /// Asks the client's builder, then the factory's, for a container; @p creator receives the builder
    /// that made it.
    QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&entryAction,
                             TesselBuilder *&creator);
    /// The node's record of the client for @p group (see ContainerNode::recordFor).
    ContainerClient *recordFor(const QString &group, int point);
    /// Finds the default and the client's own merge point of the node again after it changed.
    void updatePoints();

    BuildState &state;
    ContainerNode *node;
    QStringList customTags;
    QStringList containerTags;
    QList<QWidget *> createdHere;
    /// The record that recordFor() returned last, and the group it was asked for.
    ContainerClient *record = nullptr;
    QString recordGroup;
    bool skipDefault = false;
    int depth;
};

} // namespace OrvanPrivate

#endif
