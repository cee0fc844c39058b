/*
 * Turns the containers a factory has built into readable text, and lists the places a UI file can
 * come from. describeFactory() fetches the factory's private record and hands its root node to
 * describeNode(), which recurses through the tree and appends every line to one shared string. The
 * file list comes from uiFileCandidates(), with the user's local copy put in front when it exists.
 */
#include "toolsupport_p.h"

#include "containernode_p.h"
#include "tesselclient.h"
#include "tesselfactory_p.h"
#include "uifiles_p.h"

#include <QAction>
#include <QDomDocument>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>

namespace OrvanPrivate
{

namespace
{

QString clientName(const TesselClient *client)
{
    if (!client)
        return QStringLiteral("?");
    // The name in the client's own document wins; the component name only stands in when that
    // attribute is missing or empty.
    const QString name = client->domDocument().documentElement().attribute(QStringLiteral("name"));
    return name.isEmpty() ? client->componentName() : name;
}

// qobject_cast gives null for a null pointer as well as for another widget type, so such nodes
// simply have no title.
QString containerTitle(const ContainerNode *node)
{
    if (auto *menu = qobject_cast<QMenu *>(node->widget.data()))
        return menu->title();
    if (auto *bar = qobject_cast<QToolBar *>(node->widget.data()))
        return bar->windowTitle();
    return QString();
}

// Where an item of @p record went: the merge point it was placed through and who defined it.
QString placement(const ContainerNode *node, const ContainerClient *record)
{
    if (record->mergingName.isEmpty())
        return QString();
    for (const MergingIndex &point : node->mergePoints) {
        if (point.mergingName == record->mergingName)
            return QStringLiteral(" via \"%1\" of %2").arg(point.mergingName, point.clientName);
    }
    // The node lists no point of that name, so the name is given without its definer.
    return QStringLiteral(" via \"%1\"").arg(record->mergingName);
}

// Walks the widget's actions rather than the child nodes, because only the action list shows
// containers and plain items in their real order. A node without a tag name prints no heading, and
// its children stay at its own depth.
void describeNode(const ContainerNode *node, int depth, QString &out)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    if (!node->tagName.isEmpty()) {
        out += indent + node->tagName;
        if (!node->name.isEmpty())
            out += QStringLiteral(" \"%1\"").arg(node->name);
        const QString title = containerTitle(node);
        if (!title.isEmpty())
            out += QStringLiteral(" \"%1\"").arg(title);
        out += QStringLiteral("  [%1]\n").arg(clientName(node->client));
    }
    // Items line up with child containers: at depth 1 the heading is indented by 2 spaces, while
    // items and the headings of children at depth 2 get 4.
    const QString itemIndent = node->tagName.isEmpty() ? indent : indent + QLatin1String("  ");
    QList<const ContainerNode *> pending(node->children.cbegin(), node->children.cend());
    const QList<QAction *> actions = node->widget ? node->widget->actions() : QList<QAction *>();
    for (QAction *action : actions) {
        const ContainerNode *child = nullptr;
        for (const ContainerNode *c : qAsConst(pending)) {
            if (c->entryAction == action) {
                child = c;
                break;
            }
        }
        if (child) {
            // Whatever is still pending after the loop had no matching action and is printed last,
            // so no child appears twice or gets lost.
            pending.removeOne(child);
            describeNode(child, node->tagName.isEmpty() ? depth : depth + 1, out);
            continue;
        }
        const ContainerClient *owner = nullptr;
        for (const ContainerClient *record : node->records) {
            if (record->actions.contains(action) || record->customItems.contains(action)) {
                owner = record;
                break;
            }
            for (const QList<QAction *> &list : record->pluggedLists) {
                if (list.contains(action))
                    owner = record;
            }
            // The first record that holds the action counts as its owner; an action found in none
            // is printed without a bracket.
            if (owner)
                break;
        }
        QString item = action->isSeparator() ? QStringLiteral("----")
                                             : QStringLiteral("%1 \"%2\"").arg(action->objectName(), action->text());
        out += itemIndent + item;
        if (owner)
            out += QStringLiteral("  [%1%2]").arg(clientName(owner->client), placement(node, owner));
        out += QLatin1Char('\n');
    }
    // Containers without an entry in their parent's action list (toolbars, the status bar).
    for (const ContainerNode *c : qAsConst(pending))
        describeNode(c, node->tagName.isEmpty() ? depth : depth + 1, out);
}

} // namespace

QString describeFactory(TesselFactory *factory)
{
    QString out;
    TesselFactoryPrivate *d = TesselFactoryPrivate::get(factory);
    if (d->rootNode)
        describeNode(d->rootNode.get(), 0, out);
    return out;
}

QStringList uiFileCandidatesWithLocal(const QString &file, const QString &componentName)
{
    QStringList files = uiFileCandidates(file, componentName);
    if (QFileInfo(file).isRelative()) {
        // A refused name gives an empty path, which does not exist, so nothing is prepended. The
        // local copy may already be among the candidates, since the data directories include the
        // writable one.
        const QString local = localUiFilePath(file, componentName);
        if (QFileInfo::exists(local) && !files.contains(local))
            files.prepend(local);
    }
    return files;
}

} // namespace OrvanPrivate
