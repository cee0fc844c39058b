/*
 * Builds menus, menu bars and toolbars from small XML documents through TesselFactory and checks
 * what the widgets show as clients come and go. A test makes TestClient objects from text, adds
 * them to the factory of a Gui, turns the widgets into text with render(), names() or snapshot(),
 * and removes the clients again. The result is compared with a literal list, with a fresh window
 * that got only the remaining clients, or with Model, a second implementation of the placement
 * rules that works on plain token lists. Where equal widgets are not enough, mergeValues() and
 * positions() read the merge point indexes from the factory's private node tree. A client has to
 * leave the factory, or the factory has to be destroyed, before the client itself goes; the
 * destroyed-client tests break this order on purpose and expect the warning.
 */
#include "qtcompat_p.h"
#include "tesseltest.h"

#include "containernode_p.h"
#include "ovactioncollection.h"
#include "ovmainwindow.h"
#include "ovtoolbar.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tesselfactory_p.h"
#include "uidocument_p.h"

#include <QAction>
#include <QDomDocument>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <vector>

using OrvanPrivate::ContainerNode;

// A client whose document is given as text; it has one action for every "Action" element of it,
// with the action's name as its text.
class TestClient : public TesselClient
{
public:
    // The optional parent makes this a child client: adding the parent to a factory adds the child
    // with it, as signalOrderWithChild() shows.
    explicit TestClient(const QString &xml, TesselClient *parent = nullptr)
        : TesselClient(parent)
    {
        // The document has to be set first, because the loop below reads the action names back
        // from domDocument().
        setXML(xml);
        // The tag comparison is case sensitive and covers the whole document, so an "Action"
        // inside a State or ActionProperties element gets an action too, while the lower-case
        // "action" in states() gets none.
        const QDomNodeList entries = domDocument().elementsByTagName(QStringLiteral("Action"));
        for (int i = 0; i < entries.count(); ++i) {
            const QString name = entries.at(i).toElement().attribute(QStringLiteral("name"));
            // A name that occurs twice yields one shared action. The rows "action twice in a menu"
            // and "action twice in a toolbar" rely on this: both elements then refer to the same
            // QAction. Elements without a name are passed over.
            if (!name.isEmpty() && !actionCollection()->action(name))
                actionCollection()->addAction(name)->setText(name);
        }
    }
    // The client builder tests give the client a file name, so that toolbars list it.
    void setFileName(const QString &file) { setXMLFile(file, false, false); }
};

// A main window with its builder and factory.
struct Gui {
    // The order of the three members matters. The builder takes the window's address and the
    // factory the builder's, so they are constructed in this order; destruction runs backwards, so
    // the factory goes while its builder and window still exist.
    OvMainWindow window;
    TesselBuilder builder{&window};
    TesselFactory factory{&builder};

    // The null client means that it does not matter who created the menu. The result is null both
    // when there is no container of that name and when the container is something other than a
    // QMenu.
    QMenu *menu(const QString &name) { return qobject_cast<QMenu *>(factory.container(name, nullptr)); }
    // The false makes findNode() compare names instead of tags. Callers use the result without a
    // check, so the container has to exist at that point.
    ContainerNode *node(const QString &name)
    {
        return TesselFactoryPrivate::get(&factory)->rootNode->findNode(name, false);
    }
};

// The entries of a container: action names, "|" for separators, "[name: ...]" for sub-menus.
static QString render(QWidget *container, int depth = 0)
{
    // Produces one flat line of text, such as "a_open, |, a_quit" for the application's "file"
    // menu. Merge points do not show up here, since they are indexes in the factory's tree and not
    // actions. The format has to stay the same as that of Model::render(), because the random
    // tests compare the two as strings.
    QStringList parts;
    const QList<QAction *> actions = container->actions();
    for (QAction *a : actions) {
        // Separators are tested first, so they show as "|" whatever object name they have. The
        // depth limit ends the recursion: a menu found ten levels down is listed by its action's
        // object name instead of being opened, so a menu that contained itself could not loop
        // forever.
        if (a->isSeparator())
            parts << QStringLiteral("|");
        else if (a->menu() && depth < 10)
            parts << QLatin1Char('[') + a->menu()->objectName() + QLatin1String(": ") + render(a->menu(), depth + 1)
                    + QLatin1Char(']');
        else
            parts << a->objectName();
    }
    return parts.join(QStringLiteral(", "));
}

// Everything the user sees: the menu bar with all menus, every toolbar by name, and how many menus exist.
static QStringList snapshot(OvMainWindow &window)
{
    QStringList result;
    result << QLatin1String("menubar: ") + render(window.menuBar());
    // The search is recursive, so a toolbar is listed wherever it sits below the window, including
    // one that a failed removal left behind.
    QList<OvToolBar *> bars = window.findChildren<OvToolBar *>();
    // findChildren() follows the order of the object tree, which depends on when each bar was
    // made. Sorting by name makes two windows comparable even if their toolbars were created in a
    // different order.
    std::sort(bars.begin(), bars.end(),
              [](OvToolBar *a, OvToolBar *b) { return a->objectName() < b->objectName(); });
    for (OvToolBar *bar : qAsConst(bars))
        result << bar->objectName() + QLatin1String(": ") + render(bar);
    // The number of menus catches what the rendered text cannot: a menu that was taken out of the
    // menu bar but not deleted would still be counted. Sub-menus are counted as well, because the
    // menus are direct children of the window whatever menu they are shown in.
    result << QStringLiteral("menus: %1")
                  .arg(window.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size());
    return result;
}

// Splits the rendered text again, so a test can compare entry by entry. Skipping empty parts turns
// an empty container into an empty list instead of a list with one empty string, and also means
// that an action without object name leaves no entry. A sub-menu with one entry stays in one
// piece, as in "[p1_sub: p1_s]"; one with several would be split at its inner commas.
static QStringList names(QWidget *container)
{
    return render(container).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// Each value is the index in the container at which the next item sent to that merge point goes,
// in the order the node stores its merge points. For "undo", a merge point and "find" the list is
// {1}.
static QList<int> mergeValues(ContainerNode *node)
{
    QList<int> values;
    for (const auto &entry : qAsConst(node->mergePoints))
        values << entry.value;
    return values;
}

// The merge point positions and end index of every container node, depth first (the root's end index,
// which has no widget behind it, is set anew for every build and left out).
static QString positionsOf(const ContainerNode *node)
{
    // The result reads like "menu edit {<default>=1} end" followed by the end index, and then the
    // children, each behind a semicolon. Two trees give the same text only if their nodes come in
    // the same order, so the comparison covers the order of containers as well.
    QStringList values;
    for (const auto &entry : qAsConst(node->mergePoints))
        values << entry.mergingName + QLatin1Char('=') + QString::number(entry.value);
    QString result = node->tagName + QLatin1Char(' ') + node->name + QLatin1String(" {") + values.join(QLatin1Char(' '))
        + QLatin1Char('}');
    if (node->parent)
        result += QLatin1String(" end ") + QString::number(node->endIndex);
    for (const ContainerNode *child : node->children)
        result += QLatin1String("; ") + positionsOf(child);
    return result;
}

// A stricter check than snapshot(): a merge point that is off by one changes nothing the user can
// see until the next client inserts through it, but it changes this text at once.
static QString positions(Gui &gui)
{
    return positionsOf(TesselFactoryPrivate::get(&gui.factory)->rootNode.get());
}

// The application and plug-ins used by the round trips and the random test. The application defines
// a default merge point in every container and a group in "edit"; the plug-ins add to those, bring
// menus, sub-menus and toolbars of their own, and plug-in 3 offers a merge point named after plug-in 5.
static const char appXml[] =
    "<gui name=\"app\"><MenuBar>"
    " <Menu name=\"file\"><Action name=\"a_open\"/><Separator/><Merge/><Action name=\"a_quit\"/></Menu>"
    " <Menu name=\"edit\"><Action name=\"a_undo\"/><DefineGroup name=\"clip\"/><Action name=\"a_redo\"/>"
    "  <Merge/><Separator/><Action name=\"a_find\"/></Menu>"
    " <Merge/>"
    " <Menu name=\"help\"><Action name=\"a_about\"/></Menu>"
    "</MenuBar>"
    "<ToolBar name=\"mainToolBar\"><Action name=\"a_open\"/><Merge/><Action name=\"a_find\"/></ToolBar>"
    "</gui>";

// The actions of plug-in k start with "pk_", so plug-ins never share an action name, while "file",
// "edit" and "mainToolBar" are the application's containers and get reused. With plug-in 1 added,
// the application's "edit" menu reads a_undo, p1_clip, a_redo, |, p1_e, |, a_find: the clip item
// went to the group, the separator and p1_e to the default merge point.
static QString pluginXml(int k)
{
    const QString p = QStringLiteral("p%1").arg(k);
    QString file = QStringLiteral("<Action name=\"%1_f1\"/>").arg(p);
    // With plug-ins 3 and 5 both present and 3 added first, everything plug-in 5 puts into "file"
    // lands right behind p3_f1 instead of at the application's default merge point.
    if (k == 3)
        file += QStringLiteral("<Merge name=\"plug5\"/>");
    file += QStringLiteral("<Menu name=\"%1_sub\"><Action name=\"%1_s\"/></Menu><Action name=\"%1_f2\"/>").arg(p);
    QString own = QStringLiteral("<Action name=\"%1_m\"/><Separator/><Action name=\"%1_m2\"/>").arg(p);
    // The merge point gives plug-in 4 a place inside this menu: if plug-in 2 came first, p4_x goes
    // between p2_m2 and p2_m3.
    if (k == 2)
        own += QStringLiteral("<Merge/><Action name=\"p2_m3\"/>");
    QString extra;
    if (k == 4) // adds to plug-in 2's menu, or creates it when plug-in 2 is not there
        extra = QStringLiteral("<Menu name=\"p2_menu\"><Action name=\"p4_x\"/></Menu>");
    // arg(k) fills %1, the lowest marker, and the call with four arguments then fills %2 to %5 in
    // one pass, so text that was inserted is not searched for markers again.
    return QStringLiteral("<gui name=\"plug%1\"><MenuBar>"
                          "<Menu name=\"file\">%2</Menu>"
                          "<Menu name=\"edit\"><Action name=\"%3_clip\" group=\"clip\"/><Separator/>"
                          "<Action name=\"%3_e\"/></Menu>"
                          "<Menu name=\"%3_menu\">%4</Menu>%5"
                          "</MenuBar>"
                          "<ToolBar name=\"mainToolBar\"><Action name=\"%3_t\"/></ToolBar>"
                          "<ToolBar name=\"%3_bar\"><Action name=\"%3_b\"/></ToolBar>"
                          "</gui>")
        .arg(k)
        .arg(file, p, own, extra);
}

// An independent model of what the widgets should show: every container is a list of tokens (items,
// sub-containers and merge-point markers). An item sent to a merge point goes right before its marker,
// so that the marker stays behind everything inserted through it; without a merge point it goes to
// the end. Removing a client takes out its tokens; a container goes with its creator when nothing of
// others is left in it, otherwise it stays and belongs to nobody.
struct ModelNode {
    // Which field is filled tells the three kinds of node apart: a container has a tag, a marker
    // has a marker name, and an item has neither. An empty owner means that nobody owns the node,
    // which holds for the root and for a container whose creator has left.
    QString tag;    // container tag in lower case, empty for items and markers
    QString name;   // container or action name, "|" for separators
    QString marker; // merge point name for markers
    QString owner;  // client name
    std::vector<ModelNode> children;
};

// Replays the same additions and removals on a tree of tokens. It keeps no indexes: a merge point
// is a token in the list, so inserting or erasing its neighbours moves it along by itself, and
// there are no positions to correct as there are in the factory. The calls have to come in the
// same order as those to the factory, since the order of the clients decides where their items go.
class Model
{
public:
    // The root has no tag, and build() uses exactly this to drop actions and separators that stand
    // outside a container.
    ModelNode root;

    // The client is known by the name attribute of the document's root element. remove() has to be
    // given that same name, for instance "plug3" for pluginXml(3).
    void add(const QString &xml)
    {
        QDomDocument doc;
        doc.setContent(xml);
        build(root, doc.documentElement(), doc.documentElement().attribute("name"));
    }
    // The return value for the root is of no interest: the root stays, however empty it is.
    void remove(const QString &client) { removeFrom(root, client); }

    QStringList snapshot() const
    {
        QStringList result;
        QStringList bars;
        // A menu bar line appears only while the model has a menu bar, whereas the snapshot of a
        // window has one in any case. The random tests keep the application added throughout, so
        // the model has its menu bar at every comparison.
        for (const ModelNode &c : root.children) {
            if (c.tag == QLatin1String("menubar"))
                result << QLatin1String("menubar: ") + render(c);
            else if (c.tag == QLatin1String("toolbar"))
                bars << c.name + QLatin1String(": ") + render(c);
        }
        // Only the part before the colon is compared, to sort by name as the window's snapshot
        // does. Comparing whole lines would differ where one name begins with another: "bar2: x"
        // sorts before "bar: x", because "2" comes before the colon, but the name "bar" sorts
        // before "bar2".
        std::sort(bars.begin(), bars.end(), [](const QString &a, const QString &b) {
            return a.section(QLatin1Char(':'), 0, 0) < b.section(QLatin1Char(':'), 0, 0);
        });
        result << bars << QStringLiteral("menus: %1").arg(countMenus(root));
        return result;
    }

private:
    // The marker name must not be empty: items and containers have an empty marker field, so the
    // first of them would match. The result is -1 if the container has no such marker.
    static int find(const ModelNode &c, const QString &marker)
    {
        for (size_t i = 0; i < c.children.size(); ++i) {
            if (c.children[i].marker == marker)
                return int(i);
        }
        return -1;
    }

    // Returns the index at which the next token is to be inserted. An item with a group looks for
    // the group's marker, one without looks for the marker named after its client; if that is
    // missing, the default marker is used, and without one the end of the list. A group item does
    // not look at the marker named after its client.
    static int target(const ModelNode &c, const QString &client, const QString &group, bool skipDefault)
    {
        // Once a client has defined the default merge point of this container, what follows in the
        // same element belongs behind it. In "a_open, |, Merge, a_quit" the item a_quit would
        // otherwise be sent to the new marker and end up in front of it.
        if (skipDefault)
            return int(c.children.size());
        int i = find(c, group.isEmpty() ? client : QLatin1String("group") + group);
        if (i < 0)
            i = find(c, QStringLiteral("<default>"));
        return i < 0 ? int(c.children.size()) : i;
    }

    // Handles one element of a client's document and calls itself for each container in it. The
    // flag skipDefault is local, so it starts as false for every container element, even if the
    // same client comes back to a container later.
    void build(ModelNode &c, const QDomElement &e, const QString &client)
    {
        bool skipDefault = false;
        for (QDomElement ch = e.firstChildElement(); !ch.isNull(); ch = ch.nextSiblingElement()) {
            const QString tag = ch.tagName().toLower();
            const QString name = ch.attribute("name");
            const QString group = ch.attribute("group");
            if (tag == QLatin1String("action") || tag == QLatin1String("separator")) {
                if (c.tag.isEmpty())
                    continue; // items outside containers
                ModelNode item;
                item.name = tag == QLatin1String("action") ? name : QStringLiteral("|");
                item.owner = client;
                // Inserting at the marker's index pushes the marker one place back, so the next
                // item follows this one. With "undo", the marker at 1 and "find", inserting
                // "spell" gives undo, spell, marker at 2, find, and "more" then goes to index 2.
                c.children.insert(c.children.begin() + target(c, client, group, skipDefault), item);
            } else if (tag == QLatin1String("menubar") || tag == QLatin1String("menu") || tag == QLatin1String("toolbar")) {
                // A named element matches by name alone, whatever the tag of the existing
                // container is; an element without a name takes the first container with the same
                // tag. This is how every client's nameless MenuBar ends up in one bar.
                auto it = std::find_if(c.children.begin(), c.children.end(), [&](const ModelNode &n) {
                    return !n.tag.isEmpty() && (name.isEmpty() ? n.tag == tag : n.name == name);
                });
                if (it == c.children.end()) {
                    ModelNode container;
                    container.tag = tag;
                    container.name = name;
                    container.owner = client;
                    // The insertion may move the whole vector to new memory, so the old iterator
                    // must not be used afterwards; insert() returns a valid one that points at the
                    // new container.
                    it = c.children.insert(c.children.begin() + target(c, client, group, skipDefault), container);
                }
                // Keeping the iterator across this call is fine, because the recursion changes
                // only the children of the node it points at and not the list that holds the node.
                build(*it, ch, client);
            } else if (tag == QLatin1String("merge") || tag == QLatin1String("definegroup")) {
                // The prefix keeps groups and merge points apart, so a group "x" and a merge point
                // "x" can both exist in one container.
                QString m = name.isEmpty() ? QStringLiteral("<default>") : name;
                if (tag == QLatin1String("definegroup"))
                    m.prepend(QLatin1String("group"));
                // The first definition wins. Leaving early also keeps skipDefault unset, so when a
                // plug-in repeats the application's default merge point, the items behind it still
                // go to the application's marker.
                if (find(c, m) >= 0)
                    continue;
                ModelNode marker;
                marker.marker = m;
                marker.owner = client;
                // A merge point in a group goes right behind the group's own marker.
                int at = target(c, client, group, skipDefault);
                // Behind the group's marker, the new merge point is pushed back by later group
                // items and stays behind them. In front of it, the group's items would come after
                // those of the merge point. The comparison with the index makes sure that the
                // group was really found: for an undefined group find() returns -1 and the
                // position from the default marker or the end stays as it is.
                if (!skipDefault && !group.isEmpty() && find(c, QLatin1String("group") + group) == at)
                    ++at;
                c.children.insert(c.children.begin() + at, marker);
                // Only a default merge point defined here by this client sends the rest of its
                // items to the end; a named merge point or a group does not.
                if (m == QLatin1String("<default>"))
                    skipDefault = true;
            }
        }
    }

    // Takes out the client's tokens from the bottom up and returns true if the caller is to erase
    // this container as well. Children are handled first, because whether a container is empty can
    // only be told once they are gone.
    static bool removeFrom(ModelNode &c, const QString &client)
    {
        for (auto it = c.children.begin(); it != c.children.end();) {
            const bool isContainer = !it->tag.isEmpty();
            // For a container the recursion decides and not its owner, since other clients may
            // still have something in it. Items and markers have no content, so for them the owner
            // is enough.
            if ((isContainer && removeFrom(*it, client)) || (!isContainer && it->owner == client))
                it = c.children.erase(it);
            else
                ++it;
        }
        // A container goes with its creator, or, once its creator has left, with the last client
        // that had something in it.
        if (!c.owner.isEmpty() && c.owner != client)
            return false;
        // Reached when the creator is leaving now or has left before. Clearing the owner marks the
        // container as nobody's, so that a later removal checks again whether it has become empty.
        c.owner.clear();
        // Markers do not count as content. A container that holds nothing but merge points goes,
        // even if some of them belong to clients that are still there.
        return std::none_of(c.children.begin(), c.children.end(),
                            [](const ModelNode &n) { return n.marker.isEmpty(); });
    }

    static QString render(const ModelNode &c)
    {
        QStringList parts;
        for (const ModelNode &n : c.children) {
            // A merge point has no widget, so it must not show in the text that is compared with
            // the window's.
            if (!n.marker.isEmpty())
                continue;
            if (n.tag == QLatin1String("menu"))
                parts << QLatin1Char('[') + n.name + QLatin1String(": ") + render(n) + QLatin1Char(']');
            else
                parts << n.name;
        }
        return parts.join(QStringLiteral(", "));
    }

    // Counts menus at every depth, to match the number of QMenu children of the window.
    static int countMenus(const ModelNode &c)
    {
        int count = c.tag == QLatin1String("menu") ? 1 : 0;
        for (const ModelNode &n : c.children)
            count += countMenus(n);
        return count;
    }
};


// A random plug-in document for the generated round trips: in the application's menus, a menu of its
// own, the menu bar and the main toolbar, a random run of actions, separators, items for random
// groups, merge points named after other plug-ins, a default merge point, a group of its own and
// sub-menus (one of them possibly shared with other plug-ins).
static QString randomPluginXml(int k, QRandomGenerator &random)
{
    const QString p = QStringLiteral("p%1").arg(k);
    // Captured by reference and so shared by all five runs below, which makes each item name
    // unique in the document. This matters because TestClient makes one action per name, and a
    // widget that gets an action it already has moves it instead of showing it twice.
    int counter = 0;
    // Draws up to six elements for one container. The flags and the list of merge names start anew
    // with each call, so their limits apply to one run and not to the whole document.
    auto items = [&](const QString &where, bool subMenus) {
        QString out;
        bool hasDefault = false, hasGroup = false, hasShared = false;
        QList<int> mergeNames;
        const int count = int(random.bounded(7));
        for (int i = 0; i < count; ++i) {
            // About half of the draws name one of the groups g1 to g5. Plug-in k defines only the
            // group gk, so an item may refer to its own group, to that of another plug-in, or to
            // one that nobody has defined in this container; all three ways through the placement
            // rules get used.
            const QString group =
                random.bounded(2) ? QStringLiteral(" group=\"g%1\"").arg(1 + random.bounded(5)) : QString();
            const QString item = QStringLiteral("%1_%2_%3").arg(p, where).arg(counter++);
            const int other = 1 + int(random.bounded(5));
            // Nine equally likely cases, two of which give a plain action. Name, group and other
            // plug-in are drawn before the switch even if the case does not need them, so item
            // numbers may have gaps.
            switch (random.bounded(9)) {
            case 0:
            case 1:
                out += QStringLiteral("<Action name=\"%1\"/>").arg(item);
                break;
            case 2:
                out += QStringLiteral("<Action name=\"%1\"%2/>").arg(item, group);
                break;
            case 3:
                out += QStringLiteral("<Separator%1/>").arg(group);
                break;
            case 4:
                // A merge point named after the plug-in itself is left out, and so is a second one
                // of the same name in the same run. An iteration that hits either condition adds
                // nothing.
                if (other != k && !mergeNames.contains(other)) {
                    mergeNames << other;
                    out += QStringLiteral("<Merge name=\"plug%1\"%2/>").arg(other).arg(group);
                }
                break;
            case 5:
                // At most one default merge point per run. What the run adds behind it goes to the
                // end of the container if this plug-in's definition was the first there, and to
                // the existing merge point otherwise.
                if (!hasDefault)
                    out += QStringLiteral("<Merge%1/>").arg(group);
                hasDefault = true;
                break;
            case 6:
                if (!hasGroup)
                    out += QStringLiteral("<DefineGroup name=\"g%1\"%2/>").arg(k).arg(group);
                hasGroup = true;
                break;
            case 7:
                // Only the runs that fill a menu may have sub-menus; for the menu bar and the
                // toolbar this case adds nothing.
                if (subMenus)
                    out += QStringLiteral("<Menu name=\"%1_sub\"%2><Action name=\"%1_s\"/></Menu>").arg(item, group);
                break;
            case 8:
                // There are only two such names, shared0 and shared1, so different plug-ins often
                // meet in the same sub-menu. This brings up containers that outlive their creator.
                if (subMenus && !hasShared)
                    out += QStringLiteral("<Menu name=\"shared%1\"%2><Action name=\"%3\"/></Menu>")
                               .arg(random.bounded(2))
                               .arg(group, item);
                hasShared = true;
                break;
            }
        }
        return out;
    };
    // Each run is drawn in a statement of its own, which fixes the order of the random numbers. As
    // arguments of a single call the runs could be evaluated in any order, and one seed could give
    // different documents with different compilers.
    const QString file = items(QStringLiteral("file"), true);
    const QString edit = items(QStringLiteral("edit"), true);
    const QString own = items(QStringLiteral("own"), true);
    const QString bar = items(QStringLiteral("bar"), false);
    const QString tools = items(QStringLiteral("tb"), false);
    return QStringLiteral("<gui name=\"plug%1\"><MenuBar><Menu name=\"file\">%2</Menu><Menu name=\"edit\">%3</Menu>"
                          "<Menu name=\"%4_menu\">%5</Menu>%6</MenuBar>"
                          "<ToolBar name=\"mainToolBar\">%7</ToolBar></gui>")
        .arg(k)
        .arg(file, edit, p, own, bar, tools);
}

// Every private slot is a test, and a slot ending in "_data" fills the table from which the test
// of the same name gets its rows. The class has no members: each test makes its own clients and
// windows, so the tests do not depend on their order. As the class is declared in a source file,
// the moc output has to be included at its end.
class TestTesselFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The basic case, step by step: an application offers a merge point between two actions, and
    // two plug-ins insert through it, one behind the other. The menu exists once, and both
    // plug-ins find it by its name.
    void workedExample()
    {
        TestClient app("<gui name=\"app\"><MenuBar><Menu name=\"edit\"><Action name=\"undo\"/><Merge/>"
                       "<Action name=\"find\"/></Menu></MenuBar></gui>");
        TestClient plugin("<gui name=\"plugin\"><MenuBar><Menu name=\"edit\"><Action name=\"spell\"/></Menu>"
                          "</MenuBar></gui>");
        TestClient second("<gui name=\"second\"><MenuBar><Menu name=\"edit\"><Action name=\"more\"/></Menu>"
                          "</MenuBar></gui>");
        Gui gui;

        gui.factory.addClient(&app);
        QMenu *edit = gui.menu("edit");
        QVERIFY(edit);
        QCOMPARE(gui.window.menuBar()->actions(), QList<QAction *>{edit->menuAction()});
        QCOMPARE(names(edit), QStringList({"undo", "find"}));
        // "undo" is at index 0, so the merge point that follows it stands at 1, which is also the
        // index of "find".
        QCOMPARE(mergeValues(gui.node("edit")), QList<int>{1});
        QCOMPARE(gui.node("edit")->mergePoints.first().mergingName, QStringLiteral("<default>"));
        QCOMPARE(gui.node("edit")->mergePoints.first().clientName, QStringLiteral("app"));

        gui.factory.addClient(&plugin);
        QCOMPARE(gui.menu("edit"), edit); // reused, found by name
        QCOMPARE(names(edit), QStringList({"undo", "spell", "find"}));
        // "spell" went in at 1 and pushed the merge point to 2, which is why "more" goes behind it
        // below.
        QCOMPARE(mergeValues(gui.node("edit")), QList<int>{2});

        gui.factory.addClient(&second);
        QCOMPARE(names(edit), QStringList({"undo", "spell", "more", "find"}));

        gui.factory.removeClient(&plugin);
        QCOMPARE(names(edit), QStringList({"undo", "more", "find"}));
        // With both plug-ins the merge point was at 3. Removing the first takes back its one
        // entry, so it is at 2 again, right behind "more".
        QCOMPARE(mergeValues(gui.node("edit")), QList<int>{2});
        gui.factory.removeClient(&second);
        QCOMPARE(names(edit), QStringList({"undo", "find"}));
        QCOMPARE(mergeValues(gui.node("edit")), QList<int>{1});

        gui.factory.removeClient(&app);
        QVERIFY(!gui.menu("edit"));
        QVERIFY(gui.window.menuBar()->actions().isEmpty());
        // The menu bar belongs to the window and is still there after its creator has left, but
        // with nothing in it, it is hidden.
        QVERIFY(gui.window.menuBar()->isHidden());
    }

    // The first two columns are the content of the same menu "m" as the application and the
    // plug-in "plug" describe it; the third is the menu once both are added.
    void mergePointChoice_data()
    {
        QTest::addColumn<QString>("appMenu");
        QTest::addColumn<QString>("pluginMenu");
        QTest::addColumn<QStringList>("expected");

        // The merge point "plug" is at 1 and the default one at 2. p1 goes to 1 and p2 to 2, while
        // the default merge point moves to 4 without being used.
        QTest::newRow("merge named after the client beats the default")
            << "<Action name=\"a1\"/><Merge name=\"plug\"/><Action name=\"a2\"/><Merge/><Action name=\"a3\"/>"
            << "<Action name=\"p1\"/><Action name=\"p2\"/>" << QStringList({"a1", "p1", "p2", "a2", "a3"});
        QTest::newRow("no merge point: the end") << "<Action name=\"a1\"/><Action name=\"a2\"/>"
                                                 << "<Action name=\"p1\"/>" << QStringList({"a1", "a2", "p1"});
        // p1 is placed first, at the default index 2. Then pg goes to the group at 1 and pushes
        // a2, p1 and the default merge point back by one.
        QTest::newRow("group") << "<Action name=\"a1\"/><DefineGroup name=\"g\"/><Action name=\"a2\"/><Merge/>"
                                  "<Action name=\"a3\"/>"
                               << "<Action name=\"p1\"/><Action name=\"pg\" group=\"g\"/>"
                               << QStringList({"a1", "pg", "a2", "p1", "a3"});
        QTest::newRow("undefined group goes to the default merge point")
            << "<Action name=\"a1\"/><Merge/><Action name=\"a2\"/>" << "<Action name=\"pg\" group=\"nowhere\"/>"
            << QStringList({"a1", "pg", "a2"});
        QTest::newRow("undefined group without default goes to the end")
            << "<Action name=\"a1\"/><Action name=\"a2\"/>" << "<Action name=\"pg\" group=\"nowhere\"/>"
            << QStringList({"a1", "a2", "pg"});
        // Index 0 is a valid merge point. The separator goes to 0 and p1 to 1, so a1 ends up at 2;
        // separators count as one entry, just like actions.
        QTest::newRow("merge point at the front") << "<Merge/><Action name=\"a1\"/>"
                                                  << "<Separator/><Action name=\"p1\"/>"
                                                  << QStringList({"|", "p1", "a1"});
        // Had the plug-in's own Merge taken effect, p2 would have been put at the end, behind a2.
        QTest::newRow("second merge of the same name is ignored")
            << "<Action name=\"a1\"/><Merge/><Action name=\"a2\"/>"
            << "<Action name=\"p1\"/><Merge/><Action name=\"p2\"/>" << QStringList({"a1", "p1", "p2", "a2"});
        // The test takes "gone" out of the plug-in's collection beforehand, so the element is
        // there but no action. If it counted as a step, p1 would be inserted one place too far
        // back.
        QTest::newRow("missing action moves nothing") << "<Action name=\"a1\"/><Merge/><Action name=\"a2\"/>"
                                                      << "<Action name=\"gone\"/><Action name=\"p1\"/>"
                                                      << QStringList({"a1", "p1", "a2"});
        QTest::newRow("three items between the second and the third")
            << "<Action name=\"a1\"/><Action name=\"a2\"/><Merge/><Action name=\"a3\"/>"
            << "<Action name=\"p1\"/><Action name=\"p2\"/><Action name=\"p3\"/>"
            << QStringList({"a1", "a2", "p1", "p2", "p3", "a3"});
        // An element with deleted="true" creates no menu. The default merge point behind it
        // therefore stands at 1 and not at 2, and p1 goes in front of a2.
        QTest::newRow("refused container of the application moves nothing")
            << "<Action name=\"a1\"/><Menu name=\"gone\" deleted=\"true\"><Action name=\"a9\"/></Menu><Merge/>"
               "<Action name=\"a2\"/>"
            << "<Action name=\"p1\"/>" << QStringList({"a1", "p1", "a2"});
        QTest::newRow("refused container of the plug-in is skipped with its content")
            << "<Action name=\"a1\"/><Merge/><Action name=\"a2\"/>"
            << "<Menu name=\"gone\" deleted=\"true\"><Action name=\"p9\"/></Menu><Action name=\"p1\"/>"
            << QStringList({"a1", "p1", "a2"});
    }

    // Here the plug-ins define merge points too. An entry of the plugins column holds the client's
    // name and its content of the menu "m"; the name matters, since a merge point of that name
    // attracts the client's items.
    void mergePointsOfPlugins_data()
    {
        QTest::addColumn<QString>("appMenu");
        QTest::addColumn<QStringList>("plugins"); // "client name: menu content", added in this order
        QTest::addColumn<QStringList>("expected");

        // After "plug" the menu is a1, p1, p2, a2 with "late" at 2 and the default merge point at
        // 3. o1 goes to 3, which leaves "late" alone, so l1 still finds the gap between p1 and p2.
        QTest::newRow("a third client's items go behind a plug-in's merge point")
            << "<Action name=\"a1\"/><Merge/><Action name=\"a2\"/>"
            << QStringList({"plug: <Action name=\"p1\"/><Merge name=\"late\"/><Action name=\"p2\"/>",
                            "other: <Action name=\"o1\"/>", "late: <Action name=\"l1\"/>"})
            << QStringList({"a1", "p1", "l1", "p2", "o1", "a2"});
        // p1 and p2 are in place and "x" is at 3 when pg is inserted at 1 through the group. This
        // shifts "x" to 4, where x1 then goes: a1, pg, a2, p1, x1, p2, a3.
        QTest::newRow("a plug-in's merge point moves with its own group items")
            << "<Action name=\"a1\"/><DefineGroup name=\"g\"/><Action name=\"a2\"/><Merge/><Action name=\"a3\"/>"
            << QStringList({"plug: <Action name=\"p1\"/><Merge name=\"x\"/><Action name=\"p2\"/>"
                            "<Action name=\"pg\" group=\"g\"/>",
                            "x: <Action name=\"x1\"/>"})
            << QStringList({"a1", "pg", "a2", "p1", "x1", "p2", "a3"});
        // "x" and the default merge point are both at 1 when p1 is added. p1 goes through the
        // default one, so only that moves on; "x" keeps index 1, and x1 lands in front of p1.
        QTest::newRow("a merge point placed through the default stays in front of later items")
            << "<Action name=\"a1\"/><Merge/><Action name=\"a2\"/>"
            << QStringList({"plug: <Merge name=\"x\"/><Action name=\"p1\"/>", "other: <Action name=\"o1\"/>",
                            "x: <Action name=\"x1\"/>"})
            << QStringList({"a1", "x1", "p1", "o1", "a2"});
        // "g" and "mp" both start at 1. b1 moves both to 2; x goes in through "mp" and moves that
        // to 3, while the group stays at 2; b2 then goes to 2, behind b1 and in front of x.
        QTest::newRow("a merge point defined in a group takes its items behind the group's")
            << "<Action name=\"a1\"/><DefineGroup name=\"g\"/><Merge name=\"mp\" group=\"g\"/><Action name=\"a2\"/>"
            << QStringList({"plug: <Action name=\"b1\" group=\"g\"/>", "mp: <Action name=\"x\"/>",
                            "other: <Action name=\"b2\" group=\"g\"/>"})
            << QStringList({"a1", "b1", "b2", "x", "a2"});
        // The application's a3 and a4 go to its own group although a2 stands before them in the
        // document. Group and "mp" are then both at 3, b1 and b2 take them to 5, and x1 and x2
        // follow at 5 and 6.
        QTest::newRow("a client's own items in its group keep their order")
            << "<Action name=\"a1\"/><DefineGroup name=\"g\"/><Merge name=\"mp\" group=\"g\"/>"
               "<Action name=\"a2\"/><Action name=\"a3\" group=\"g\"/><Action name=\"a4\" group=\"g\"/>"
            << QStringList({"plug: <Action name=\"b1\" group=\"g\"/><Action name=\"b2\" group=\"g\"/>",
                            "mp: <Action name=\"x1\"/><Action name=\"x2\"/>"})
            << QStringList({"a1", "a3", "a4", "b1", "b2", "x1", "x2", "a2"});
    }

    void mergePointsOfPlugins()
    {
        // Every merge point marks the gap where it was defined, whichever clients insert around it
        // later; removing the clients again, last first, restores each earlier menu exactly.
        QFETCH(QString, appMenu);
        QFETCH(QStringList, plugins);
        QFETCH(QStringList, expected);
        TestClient app(QStringLiteral("<gui name=\"app\"><MenuBar><Menu name=\"m\">%1</Menu></MenuBar></gui>").arg(appMenu));
        std::vector<std::unique_ptr<TestClient>> clients;
        Gui gui;
        gui.factory.addClient(&app);
        QList<QStringList> before;
        // The menu is recorded before each plug-in is added. The loop that removes the plug-ins
        // from the back takes these lists from the back as well, so each removal is compared with
        // the state just before that plug-in came.
        for (const QString &plugin : qAsConst(plugins)) {
            before << names(gui.menu("m"));
            // The part before the first ": " becomes the client's name and all the rest its menu
            // content.
            clients.emplace_back(new TestClient(
                QStringLiteral("<gui name=\"%1\"><MenuBar><Menu name=\"m\">%2</Menu></MenuBar></gui>")
                    .arg(plugin.section(QLatin1String(": "), 0, 0), plugin.section(QLatin1String(": "), 1))));
            gui.factory.addClient(clients.back().get());
        }
        QCOMPARE(names(gui.menu("m")), expected);
        // A second window that has only the application gives the reference positions. It needs a
        // client of its own made from the same document, because a client can belong to one
        // factory at a time and adding it elsewhere would take it out of the first.
        const QList<int> appPoints = [&] {
            Gui fresh;
            TestClient freshApp(app.domDocument().toString());
            fresh.factory.addClient(&freshApp);
            return mergeValues(fresh.node("m"));
        }();
        while (!clients.empty()) {
            // The client leaves the factory before pop_back() destroys it; the other way round the
            // factory would see a client destroyed while it is still added.
            gui.factory.removeClient(clients.back().get());
            clients.pop_back();
            QCOMPARE(names(gui.menu("m")), before.takeLast());
        }
        // The entries of the menu may match while a merge point is off, so the indexes are
        // compared as well.
        QCOMPARE(mergeValues(gui.node("m")), appPoints);
    }

    void mergePointChoice()
    {
        QFETCH(QString, appMenu);
        QFETCH(QString, pluginMenu);
        QFETCH(QStringList, expected);
        TestClient app(QStringLiteral("<gui name=\"app\"><MenuBar><Menu name=\"m\">%1</Menu></MenuBar></gui>").arg(appMenu));
        TestClient plugin(
            QStringLiteral("<gui name=\"plug\"><MenuBar><Menu name=\"m\">%1</Menu></MenuBar></gui>").arg(pluginMenu));
        // Makes the rows with an action "gone" work: TestClient has created an action for every
        // name in the document, and this takes that one away before the client is built.
        plugin.actionCollection()->removeAction(plugin.actionCollection()->action(QStringLiteral("gone")));
        Gui gui;
        gui.factory.addClient(&app);
        const QStringList before = names(gui.menu("m"));
        gui.factory.addClient(&plugin);
        QCOMPARE(names(gui.menu("m")), expected);
        gui.factory.removeClient(&plugin);
        QCOMPARE(names(gui.menu("m")), before);
    }

    // The numbers are those passed to pluginXml(), starting at 1. The plug-ins are added as 1, 2,
    // 3 in all rows; only the order in which they leave differs.
    void roundTrips_data()
    {
        QTest::addColumn<QList<int>>("removalOrder");
        QTest::newRow("reverse order") << QList<int>{3, 2, 1};
        QTest::newRow("middle first") << QList<int>{2, 1, 3};
        QTest::newRow("first first") << QList<int>{1, 2, 3};
        QTest::newRow("last, then first") << QList<int>{3, 1, 2};
    }

    void roundTrips()
    {
        QFETCH(QList<int>, removalOrder);
        TestClient app(QString::fromLatin1(appXml));
        std::vector<std::unique_ptr<TestClient>> plugins;
        for (int k = 1; k <= 3; ++k)
            plugins.emplace_back(new TestClient(pluginXml(k)));
        Gui gui;
        gui.factory.addClient(&app);
        const QStringList appOnly = snapshot(gui.window);
        for (auto &plugin : plugins)
            gui.factory.addClient(plugin.get());

        // Stays in the order of adding while plug-ins are taken out of it. The fresh window has to
        // add the rest in that order too, since items at a shared merge point follow each other in
        // the order of their clients.
        QList<int> remaining{1, 2, 3};
        for (int k : removalOrder) {
            gui.factory.removeClient(plugins[k - 1].get());
            remaining.removeOne(k);

            // The result must equal a window that never saw the removed plug-in.
            TestClient freshApp(QString::fromLatin1(appXml));
            std::vector<std::unique_ptr<TestClient>> freshPlugins;
            Gui fresh;
            fresh.factory.addClient(&freshApp);
            for (int r : qAsConst(remaining)) {
                freshPlugins.emplace_back(new TestClient(pluginXml(r)));
                fresh.factory.addClient(freshPlugins.back().get());
            }
            QCOMPARE(snapshot(gui.window), snapshot(fresh.window));
        }
        // All plug-ins are gone now, so the window must look as it did with the application alone.
        QCOMPARE(snapshot(gui.window), appOnly);
    }

    // Two clients use the menu "tools", and "a", added first, is its creator. When the creator
    // leaves first, the menu has to stay for the other one, but without an owner.
    void containerSurvivesItsCreator()
    {
        TestClient a("<gui name=\"a\"><MenuBar><Menu name=\"tools\"><Action name=\"a1\"/></Menu></MenuBar></gui>");
        TestClient b("<gui name=\"b\"><MenuBar><Menu name=\"tools\"><Action name=\"b1\"/></Menu></MenuBar></gui>");
        Gui gui;
        gui.factory.addClient(&a);
        gui.factory.addClient(&b);
        // A QPointer becomes null when the menu is deleted, so the same variable tells later
        // whether the widget itself is gone and not just its node in the factory's tree.
        QPointer<QMenu> tools = gui.menu("tools");
        QCOMPARE(names(tools), QStringList({"a1", "b1"}));

        gui.factory.removeClient(&a);
        QVERIFY(tools);
        QCOMPARE(names(tools), QStringList({"b1"}));
        QVERIFY(!gui.node("tools")->client);

        // Its creator is gone; the last client that used it takes it away, so that no empty menu
        // stays behind for good.
        gui.factory.removeClient(&b);
        QVERIFY(!tools);
        QVERIFY(!gui.factory.container("tools", nullptr));
        QVERIFY(gui.window.menuBar()->actions().isEmpty());

        // Adding both again builds the menu anew, and removing them in the other order as well.
        gui.factory.addClient(&a);
        gui.factory.addClient(&b);
        tools = gui.menu("tools");
        QCOMPARE(names(tools), QStringList({"a1", "b1"}));
        // In this order the menu still has its creator when "b" leaves, so it goes with "a" in the
        // ordinary way.
        gui.factory.removeClient(&b);
        gui.factory.removeClient(&a);
        QVERIFY(!tools);
        QVERIFY(gui.window.menuBar()->actions().isEmpty());
    }

    // In these rows the number of elements in the document and the number of entries the parent
    // widget gains can differ. A position advanced per element instead of per entry would be wrong
    // from then on.
    void positionsDoNotDrift_data()
    {
        QTest::addColumn<QString>("plugin");
        // Both elements refer to one QAction. A widget that is given an action it already contains
        // takes it out and inserts it again, so the second step adds no entry.
        QTest::newRow("action twice in a menu")
            << "<MenuBar><Menu name=\"file\"><Action name=\"x\"/><Action name=\"x\"/></Menu></MenuBar>";
        QTest::newRow("action twice in a toolbar")
            << "<ToolBar name=\"mainToolBar\"><Action name=\"x\"/><Action name=\"x\"/></ToolBar>";
        // In this and the following rows a container stands inside a parent that has no natural
        // entry for it. The ordinary action or menu next to it shows whether the position after it
        // is still right.
        QTest::newRow("status bar in a menu")
            << "<MenuBar><Menu name=\"file\"><StatusBar/><Action name=\"x\"/></Menu></MenuBar>";
        QTest::newRow("toolbar in a menu")
            << "<MenuBar><Menu name=\"file\"><ToolBar name=\"inner\"><Action name=\"y\"/></ToolBar>"
               "<Action name=\"x\"/></Menu></MenuBar>";
        QTest::newRow("status bar in the menu bar")
            << "<MenuBar><StatusBar/><Menu name=\"pmenu\"><Action name=\"x\"/></Menu></MenuBar>";
        QTest::newRow("status bar in a toolbar")
            << "<ToolBar name=\"mainToolBar\"><StatusBar/><Action name=\"x\"/></ToolBar>";
    }

    void positionsDoNotDrift()
    {
        // Removing a client takes back exactly the steps its build took, so that adding it again (the
        // toolbar editor does so at every save) and adding later plug-ins put everything where it was.
        QFETCH(QString, plugin);
        const QString laterXml = QStringLiteral(
            "<gui name=\"later\"><MenuBar><Menu name=\"file\"><Action name=\"later_f\"/></Menu>"
            "<Menu name=\"later_menu\"><Action name=\"later_m\"/></Menu></MenuBar>"
            "<ToolBar name=\"mainToolBar\"><Action name=\"later_t\"/></ToolBar></gui>");
        TestClient app(QString::fromLatin1(appXml));
        TestClient client(QStringLiteral("<gui name=\"drift\">%1</gui>").arg(plugin));
        TestClient later(laterXml);
        Gui gui;
        gui.factory.addClient(&app);
        const QStringList start = snapshot(gui.window);
        // Taken along with the widgets' text because a wrong index does not show in an unchanged
        // menu, only at the next insertion.
        const QString startPositions = positions(gui);

        gui.factory.addClient(&client);
        const QStringList built = snapshot(gui.window);
        // Several rounds are needed because an error of one place per round adds up, while a
        // single round may hide it behind the end of a short menu.
        for (int round = 0; round < 3; ++round) {
            gui.factory.removeClient(&client);
            QCOMPARE(snapshot(gui.window), start);
            QCOMPARE(positions(gui), startPositions);
            gui.factory.addClient(&client);
            QCOMPARE(snapshot(gui.window), built);
        }
        gui.factory.removeClient(&client);

        // A plug-in added afterwards lands at the merge points, before "a_quit", "help" and "a_find".
        gui.factory.addClient(&later);
        Gui fresh;
        TestClient freshApp(QString::fromLatin1(appXml));
        TestClient freshLater(laterXml);
        fresh.factory.addClient(&freshApp);
        fresh.factory.addClient(&freshLater);
        QCOMPARE(snapshot(gui.window), snapshot(fresh.window));
        // The default merge point of "file" is at 2, behind a_open and the separator. Had removing
        // the client left it at 1 or 3, later_f would be on the wrong side of one of its
        // neighbours.
        QCOMPARE(names(gui.menu("file")), QStringList({"a_open", "|", "later_f", "a_quit"}));
        // These two clients are declared after the window that uses them and are therefore
        // destroyed before it. They have to be taken out first, or they would be destroyed while
        // still added.
        fresh.factory.removeClient(&freshLater);
        fresh.factory.removeClient(&freshApp);
        gui.factory.removeClient(&later);
        gui.factory.removeClient(&app);
    }

    // In both rows the plug-in names the menu "tools" in its document but ends up with no entry in
    // it, once because the action is missing and once because its action list was never filled.
    void nothingPluggedKeepsNoContainer_data()
    {
        QTest::addColumn<QString>("pluginMenu");
        QTest::addColumn<bool>("unplug");
        QTest::newRow("action the plug-in does not have") << "<Action name=\"gone\"/>" << false;
        QTest::newRow("action list never plugged") << "<ActionList name=\"list\"/>" << true;
    }

    void nothingPluggedKeepsNoContainer()
    {
        // A client with nothing in another client's menu does not keep it once its creator leaves.
        QFETCH(QString, pluginMenu);
        QFETCH(bool, unplug);
        TestClient app("<gui name=\"app\"><MenuBar><Menu name=\"tools\"><Action name=\"a1\"/></Menu></MenuBar></gui>");
        TestClient plugin(QStringLiteral("<gui name=\"plug\"><MenuBar><Menu name=\"tools\">%1</Menu></MenuBar></gui>")
                              .arg(pluginMenu));
        plugin.actionCollection()->removeAction(plugin.actionCollection()->action(QStringLiteral("gone")));
        Gui gui;
        gui.factory.addClient(&app);
        gui.factory.addClient(&plugin);
        // Unplugging a list that has not been plugged must not count as having something in the
        // menu either.
        if (unplug)
            plugin.unplugActionList(QStringLiteral("list"));
        QPointer<QMenu> tools = gui.menu("tools");
        gui.factory.removeClient(&app);
        // The application created the menu and leaves first, while the plug-in is still added.
        // Naming a menu is not enough to keep it; only an actual entry would be.
        QVERIFY(!tools);
        QVERIFY(gui.window.menuBar()->actions().isEmpty());
        gui.factory.removeClient(&plugin);
    }

    // An action list marks a place in the menu that is filled later, by plugActionList(). In "m"
    // the group, the list and the default merge point all start at index 1, so the test shows
    // which of them move when something goes into one of the others.
    void actionLists()
    {
        TestClient app("<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a1\"/><DefineGroup name=\"g\"/>"
                       "<ActionList name=\"list\"/><Merge/><Action name=\"a2\"/></Menu></MenuBar></gui>");
        TestClient plugin("<gui name=\"plug\"><MenuBar><Menu name=\"m\"><Action name=\"p1\"/></Menu></MenuBar></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        gui.factory.addClient(&plugin);
        QMenu *menu = gui.menu("m");
        QCOMPARE(names(menu), QStringList({"a1", "p1", "a2"}));
        // p1 went through the default merge point, so that one is at 2 by now while the list's
        // place is still 1.
        const QList<int> before = mergeValues(gui.node("m"));

        QList<QAction *> list;
        for (const char *name : {"l1", "l2", "l3"}) {
            list << new QAction(QString::fromLatin1(name), menu);
            list.last()->setObjectName(QString::fromLatin1(name));
        }
        // The list goes in at 1, in front of p1, and pushes the default merge point back by three,
        // from 2 to 5. That is where x of the late client lands below.
        app.plugActionList(QStringLiteral("list"), list);
        QCOMPARE(names(menu), QStringList({"a1", "l1", "l2", "l3", "p1", "a2"}));

        // A later plug-in item still lands at the default merge point, behind the list.
        TestClient late("<gui name=\"late\"><MenuBar><Menu name=\"m\"><Action name=\"x\"/></Menu></MenuBar></gui>");
        gui.factory.addClient(&late);
        QCOMPARE(names(menu), QStringList({"a1", "l1", "l2", "l3", "p1", "x", "a2"}));
        // "late" is declared after the window and so would be destroyed before it; it has to leave
        // the factory by then.
        gui.factory.removeClient(&late);

        // Another client's list of the same name is not plugged here.
        plugin.plugActionList(QStringLiteral("list"), {new QAction(menu)});
        QCOMPARE(names(menu), QStringList({"a1", "l1", "l2", "l3", "p1", "a2"}));

        app.unplugActionList(QStringLiteral("list"));
        QCOMPARE(names(menu), QStringList({"a1", "p1", "a2"}));
        // Unplugging has to take back the three steps that plugging took, for every merge point
        // that was moved.
        QCOMPARE(mergeValues(gui.node("m")), before);

        // Unplugged lists leave with their client too.
        app.plugActionList(QStringLiteral("list"), list);
        gui.factory.removeClient(&plugin);
        gui.factory.removeClient(&app);
        QVERIFY(!gui.menu("m"));
    }

    // The menu starts as x0, x1, and l1, l2 are inserted. The positions 0 to 2 are valid, where 2
    // means behind the last entry; any other one gives a warning and the actions are appended.
    void insertActionsAt_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("warning");
        QTest::newRow("front") << 0 << QStringList({"l1", "l2", "x0", "x1"}) << QString();
        QTest::newRow("middle") << 1 << QStringList({"x0", "l1", "l2", "x1"}) << QString();
        QTest::newRow("at the end") << 2 << QStringList({"x0", "x1", "l1", "l2"}) << QString();
        QTest::newRow("beyond the end") << 3 << QStringList({"x0", "x1", "l1", "l2"})
                                        << "Index 3 is not within range (0 - 2)";
        QTest::newRow("negative") << -1 << QStringList({"x0", "x1", "l1", "l2"})
                                  << "Index -1 is not within range (0 - 2)";
    }

    void insertActionsAt()
    {
        QFETCH(int, position);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);
        QMenu menu;
        QList<QAction *> list;
        for (const char *name : {"x0", "x1", "l1", "l2"}) {
            auto *action = new QAction(&menu);
            action->setObjectName(QString::fromLatin1(name));
            list << action;
        }
        menu.addActions(list.mid(0, 2));
        // The expected message has to be announced before the call. It also works as a check,
        // because the test fails if the warning does not come.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // The first two of the four actions are in the menu already; mid(2) passes on the others,
        // l1 and l2, which must keep their order at every position.
        ContainerNode::insertActionsAt(&menu, position, list.mid(2));
        QCOMPARE(names(&menu), expected);
    }

    // Plugging a list stores the default shortcuts of its actions in the property
    // "_ov_DefaultShortcut". Here they come from the action's "defaultShortcuts" property, which
    // has to be set before the list is plugged.
    void actionListDefaultsSaved()
    {
        TestClient app("<gui name=\"app\"><MenuBar><Menu name=\"m\"><ActionList name=\"list\"/></Menu></MenuBar></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        QAction action(QStringLiteral("l1"), nullptr);
        action.setProperty("defaultShortcuts",
                           QVariant::fromValue(QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+L"))}));
        app.plugActionList(QStringLiteral("list"), {&action});
        QCOMPARE(gui.menu("m")->actions(), QList<QAction *>{&action});
        QCOMPARE(action.property("_ov_DefaultShortcut").value<QList<QKeySequence>>(),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+L"))});
        app.unplugActionList(QStringLiteral("list"));
        QVERIFY(gui.menu("m")->actions().isEmpty());
        gui.factory.removeClient(&app);
    }

    void toolBarOfOtherKind()
    {
        // A client builder may make plain toolbars; a second client joining one is warned about it.
        class PlainBars : public TesselBuilder
        {
        public:
            using TesselBuilder::TesselBuilder;
            // Returning null for every other tag means that this builder does not handle the
            // element.
            QWidget *createContainer(QWidget *, int, const QDomElement &element, QAction *&entry) override
            {
                entry = nullptr;
                if (element.tagName().toLower() != QLatin1String("toolbar"))
                    return nullptr;
                auto *bar = new QToolBar(widget());
                bar->setObjectName(element.attribute(QStringLiteral("name")));
                return bar;
            }
            // Has to match createContainer(): the bar was made here, so it is deleted here when
            // its creator leaves. The last check of the test depends on it.
            void removeContainer(QWidget *container, QWidget *, QDomElement &, QAction *) override
            {
                delete container;
            }
        };
        TestClient a("<gui name=\"a\"><ToolBar name=\"plain\"><Action name=\"a1\"/></ToolBar></gui>");
        TestClient b("<gui name=\"b\"><ToolBar name=\"plain\"><Action name=\"b1\"/></ToolBar></gui>");
        Gui gui;
        // This builder is used again when the bar is removed, so it has to live until "a" has left
        // the factory.
        PlainBars plainBars(&gui.window);
        a.setClientBuilder(&plainBars);
        gui.factory.addClient(&a);
        QPointer<QWidget> bar = gui.factory.container(QStringLiteral("plain"), &a);
        QVERIFY(bar && !qobject_cast<OvToolBar *>(bar));
        // Only "b" triggers the warning, by joining a toolbar that exists but is not an OvToolBar.
        // Its action is put there all the same.
        QTest::ignoreMessage(QtWarningMsg, "toolbar container is not a OvToolBar");
        gui.factory.addClient(&b);
        QCOMPARE(names(bar), QStringList({"a1", "b1"}));
        gui.factory.removeClient(&b);
        gui.factory.removeClient(&a);
        QVERIFY(!bar);
    }

    // The factory counts positions itself and does not look at the widget, so entries that others
    // remove make its index too large. Here the list's place is 2, behind a1 and a2, but the menu
    // has only one entry left; the list is then appended.
    void actionListOutOfRange()
    {
        TestClient app("<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a1\"/><Action name=\"a2\"/>"
                       "<ActionList name=\"list\"/></Menu></MenuBar></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        QMenu *menu = gui.menu("m");
        menu->removeAction(app.actionCollection()->action(QStringLiteral("a2"))); // behind the factory's back
        auto *l1 = new QAction(menu);
        l1->setObjectName(QStringLiteral("l1"));
        QTest::ignoreMessage(QtWarningMsg, "Index 2 is not within range (0 - 1)");
        app.plugActionList(QStringLiteral("list"), {l1});
        QCOMPARE(names(menu), QStringList({"a1", "l1"}));
        gui.factory.removeClient(&app);
    }

    // The root node has no widget, so neither plugging nor unplugging finds a place for the list,
    // and the action must not end up in any widget.
    void actionListOutsideContainers()
    {
        // A list position directly below the root has no container to go into.
        TestClient app("<gui name=\"app\"><ActionList name=\"list\"/><MenuBar/></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        QAction action(nullptr);
        app.plugActionList(QStringLiteral("list"), {&action});
        app.unplugActionList(QStringLiteral("list"));
        QVERIFY(OrvanPrivate::QtCompat::associatedWidgets(&action).isEmpty());
        gui.factory.removeClient(&app);
    }

    // Two nameless toolbars in one document are two toolbars; the second does not join the first.
    // A nameless toolbar of another client, in contrast, joins the first one that exists, so b1
    // goes behind a1 and no third bar appears.
    void unnamedToolBars()
    {
        TestClient a("<gui name=\"a\"><ToolBar><Action name=\"a1\"/></ToolBar><ToolBar><Action name=\"a2\"/></ToolBar></gui>");
        TestClient b("<gui name=\"b\"><ToolBar><Action name=\"b1\"/></ToolBar></gui>");
        Gui gui;
        gui.factory.addClient(&a);
        const QList<QWidget *> bars = gui.factory.containers(QStringLiteral("toolbar"));
        QCOMPARE(bars.size(), 2);
        QVERIFY(bars.at(0) != bars.at(1));
        QCOMPARE(names(bars.at(0)), QStringList{"a1"});
        QCOMPARE(names(bars.at(1)), QStringList{"a2"});

        gui.factory.addClient(&b);
        // The same pointers in the same order: "b" has neither made a new toolbar nor replaced
        // one.
        QCOMPARE(gui.factory.containers(QStringLiteral("toolbar")), bars);
        QCOMPARE(names(bars.at(0)), QStringList({"a1", "b1"}));

        // Each unnamed toolbar keeps its own saved state.
        gui.window.addToolBar(Qt::LeftToolBarArea, qobject_cast<QToolBar *>(bars.at(0)));
        gui.window.addToolBar(Qt::BottomToolBarArea, qobject_cast<QToolBar *>(bars.at(1)));
        gui.factory.removeClient(&b);
        gui.factory.removeClient(&a);
        QVERIFY(gui.window.findChildren<OvToolBar *>().isEmpty());
        gui.factory.addClient(&a);
        const QList<QWidget *> again = gui.factory.containers(QStringLiteral("toolbar"));
        QCOMPARE(again.size(), 2);
        QCOMPARE(gui.window.toolBarArea(qobject_cast<QToolBar *>(again.at(0))), Qt::LeftToolBarArea);
        QCOMPARE(gui.window.toolBarArea(qobject_cast<QToolBar *>(again.at(1))), Qt::BottomToolBarArea);
        gui.factory.removeClient(&a);
    }

    void toolBarStateSurvivesReAdding()
    {
        TestClient app("<gui name=\"app\"><ToolBar name=\"mainToolBar\"><Action name=\"a1\"/></ToolBar></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        auto *bar = qobject_cast<OvToolBar *>(gui.factory.container("mainToolBar", nullptr));
        QVERIFY(bar);
        gui.window.addToolBar(Qt::RightToolBarArea, bar);
        // Removing the client deletes the toolbar, but first its state is saved into the client's
        // build document. Adding the client again builds from that document, which is how the new
        // bar gets to the right-hand area.
        gui.factory.removeClient(&app);
        QVERIFY(!app.tesselBuildDocument().documentElement().isNull());
        // The client's own document is untouched; the state went into the build document.
        QVERIFY(!app.domDocument().documentElement().firstChildElement().hasAttribute("position"));
        gui.factory.addClient(&app);
        bar = qobject_cast<OvToolBar *>(gui.factory.container("mainToolBar", nullptr));
        QVERIFY(bar);
        QCOMPARE(gui.window.toolBarArea(bar), Qt::RightToolBarArea);
        QCOMPARE(names(bar), QStringList{"a1"});
        gui.factory.removeClient(&app);
    }

    // Checks how far a State element is read. The nameless Action in the Disable block ends that
    // list, so "ignored" is not recorded, and a second enable block in the same state is not read.
    // Tag names may be written in upper or lower case.
    void states()
    {
        TestClient app("<gui name=\"app\"><MenuBar/>"
                       "<State name=\"busy\"><enable><Action name=\"stop\"/></enable>"
                       "<Disable><action name=\"go\"/><Action/><Action name=\"ignored\"/></Disable>"
                       "<enable><Action name=\"ignored_too\"/></enable></State>"
                       "<state><enable><Action name=\"nameless\"/></enable></state></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        const TesselClient::StateActionLists lists = app.getActionsToChangeForState(QStringLiteral("busy"));
        QCOMPARE(lists.toEnable, QStringList{"stop"});
        QCOMPARE(lists.toDisable, QStringList{"go"});
        gui.factory.removeClient(&app);

        // Adding the client again records its states again.
        gui.factory.addClient(&app);
        // The recorded lists are added to and not replaced: removing the client does not clear
        // them, so after the second build "stop" is there twice.
        QCOMPARE(app.getActionsToChangeForState(QStringLiteral("busy")).toEnable, QStringList({"stop", "stop"}));
        gui.factory.removeClient(&app);
    }

    // Elements with no place to go are skipped without an error: an action and a separator
    // directly below the root, and inside the menu a text element and a tag that no builder knows,
    // whose inner action is not moved up into the menu.
    void ignoredElements()
    {
        TestClient app("<gui name=\"app\"><Action name=\"loose\"/><Separator/>"
                       "<MenuBar><Menu name=\"m\"><Action name=\"a1\"/><text>M</text><Frame><Action name=\"inner\"/></Frame>"
                       "</Menu></MenuBar></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        QCOMPARE(names(gui.menu("m")), QStringList{"a1"});
        QCOMPARE(OrvanPrivate::QtCompat::associatedWidgets(app.actionCollection()->action(QStringLiteral("loose"))),
                 QList<QWidget *>{&gui.window}); // only the window, through the collection
        gui.factory.removeClient(&app);
    }

    void namelessMergePoints_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("message");
        QTest::newRow("definegroup") << "<DefineGroup/>" << "cannot define group without name!";
        QTest::newRow("actionlist") << "<ActionList/>" << "cannot define actionlist without name!";
    }

    // A group and an action list are useless without a name, so each gives a critical message. No
    // merge point may be created for it, and a1 and a2 have to stand next to each other as if the
    // element were not there.
    void namelessMergePoints()
    {
        QFETCH(QString, element);
        QFETCH(QString, message);
        TestClient app(QStringLiteral("<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a1\"/>%1"
                                      "<Action name=\"a2\"/></Menu></MenuBar></gui>").arg(element));
        Gui gui;
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        gui.factory.addClient(&app);
        QVERIFY(gui.node("m")->mergePoints.isEmpty());
        QCOMPARE(names(gui.menu("m")), QStringList({"a1", "a2"}));
        gui.factory.removeClient(&app);
    }

    void addingTwiceAndMoving()
    {
        TestClient app("<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a1\"/></Menu></MenuBar></gui>");
        Gui first;
        Gui second;
        QSignalSpy added(&first.factory, &TesselFactory::clientAdded);
        first.factory.addClient(&app);
        // A client that is already in this factory is not built again: one signal, one entry in
        // the menu, one entry in the list of clients.
        first.factory.addClient(&app);
        QCOMPARE(added.count(), 1);
        // The spy stores the signal's argument in a QVariant. constData() gives the address of the
        // stored pointer, so it is read through a pointer to a client pointer.
        QCOMPARE(*static_cast<TesselClient *const *>(added.first().first().constData()),
                 static_cast<TesselClient *>(&app));
        QCOMPARE(names(first.menu("m")), QStringList{"a1"});
        QCOMPARE(first.factory.clients(), QList<TesselClient *>{&app});

        QSignalSpy removed(&first.factory, &TesselFactory::clientRemoved);
        // Adding the client to another factory takes it out of the first one, with the usual
        // signal and with its menu removed, because a client has only one factory at a time.
        second.factory.addClient(&app);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(app.factory(), &second.factory);
        QVERIFY(first.factory.clients().isEmpty());
        QVERIFY(!first.menu("m"));
        QCOMPARE(names(second.menu("m")), QStringList{"a1"});

        // Removing from a factory that did not build it, or removing null, does nothing.
        first.factory.removeClient(&app);
        first.factory.removeClient(nullptr);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(app.factory(), &second.factory);
        second.factory.removeClient(&app);
    }

    // Adding or removing the parent handles its child inside the same operation, so the
    // makingChanges signals are nested. A listener that reacts to "off" has to count them: the
    // first "off" comes from the child while the parent is still being changed.
    void signalOrderWithChild()
    {
        TestClient parent("<gui name=\"parent\"><MenuBar><Menu name=\"m\"><Action name=\"p1\"/><Merge/></Menu></MenuBar></gui>");
        TestClient child("<gui name=\"child\"><MenuBar><Menu name=\"m\"><Action name=\"c1\"/></Menu></MenuBar></gui>",
                         &parent);
        Gui gui;
        QStringList log;
        auto name = [&](TesselClient *c) { return c == &parent ? QStringLiteral("parent") : QStringLiteral("child"); };
        connect(&gui.factory, &TesselFactory::makingChanges, this,
                [&](bool on) { log << (on ? QStringLiteral("changes on") : QStringLiteral("changes off")); });
        connect(&gui.factory, &TesselFactory::clientAdded, this,
                [&](TesselClient *c) { log << QLatin1String("added ") + name(c); });
        connect(&gui.factory, &TesselFactory::clientRemoved, this,
                [&](TesselClient *c) { log << QLatin1String("removed ") + name(c); });

        gui.factory.addClient(&parent);
        // clientAdded for the parent comes before the child is built, so the child finds the
        // parent's menu and merge point in place.
        QCOMPARE(log, QStringList({"changes on", "added parent", "changes on", "added child", "changes off",
                                   "changes off"}));
        QCOMPARE(gui.factory.clients(), QList<TesselClient *>({&parent, &child}));
        QCOMPARE(names(gui.menu("m")), QStringList({"p1", "c1"}));

        log.clear();
        gui.factory.removeClient(&parent);
        // Removal runs the other way round: the child goes first, and for each client
        // clientRemoved comes after its own "changes off".
        QCOMPARE(log, QStringList({"changes on", "changes on", "changes off", "removed child", "changes off",
                                   "removed parent"}));
        QVERIFY(gui.factory.clients().isEmpty());
        QVERIFY(!child.factory());
        QVERIFY(!gui.menu("m"));
    }

    void reentrantAdding()
    {
        // A client added from a handler of another client's signal builds with its own state.
        TestClient first("<gui name=\"first\"><MenuBar><Menu name=\"m\"><Action name=\"f1\"/><Merge/>"
                         "<Action name=\"f2\"/></Menu></MenuBar></gui>");
        TestClient second("<gui name=\"second\"><MenuBar><Menu name=\"m\"><Action name=\"s1\"/></Menu></MenuBar></gui>");
        Gui gui;
        QSignalSpy changes(&gui.factory, &TesselFactory::makingChanges);
        connect(&gui.factory, &TesselFactory::clientAdded, this, [&](TesselClient *c) {
            // The handler is called for the second client too; the condition keeps it from adding
            // that one again from within its own signal.
            if (c == &first)
                gui.factory.addClient(&second);
        });
        gui.factory.addClient(&first);
        // The second client is built while addClient() for the first has not returned yet. s1
        // between f1 and f2 shows that the first client's merge point is in place when the signal
        // is sent.
        QCOMPARE(names(gui.menu("m")), QStringList({"f1", "s1", "f2"}));
        // One "on" and one "off" for each of the two clients.
        QCOMPARE(changes.count(), 4);
        gui.factory.removeClient(&second);
        gui.factory.removeClient(&first);
    }

    // The second argument of container() limits the search to containers made by that client, with
    // null for any client; with true as the third, the first argument is a tag and not a name.
    void containerLookup()
    {
        TestClient app(QString::fromLatin1(appXml));
        TestClient plugin(pluginXml(1));
        Gui gui;
        gui.factory.addClient(&app);
        gui.factory.addClient(&plugin);

        QWidget *main = gui.factory.container(QStringLiteral("mainToolBar"), nullptr, false);
        QVERIFY(qobject_cast<OvToolBar *>(main));
        QVERIFY(!gui.factory.container(QStringLiteral("ToolBar"), nullptr, true)); // tags are lower case
        // Two toolbars have this tag. The application's was built first, and the search returns
        // the first match.
        QCOMPARE(gui.factory.container(QStringLiteral("toolbar"), nullptr, true), main);
        QVERIFY(!gui.factory.container(QString(), nullptr, false)); // the root matches and has no widget
        QCOMPARE(gui.factory.container(QStringLiteral("p1_bar"), &plugin),
                 gui.window.findChild<QWidget *>(QStringLiteral("p1_bar")));
        QVERIFY(!gui.factory.container(QStringLiteral("p1_bar"), &app));
        QVERIFY(!gui.factory.container(QStringLiteral("file"), &plugin)); // the application made it
        QCOMPARE(gui.factory.container(QStringLiteral("menubar"), nullptr, true),
                 static_cast<QWidget *>(gui.window.menuBar()));

        // Unlike container(), containers() accepts the tag in mixed case.
        const QList<QWidget *> bars = gui.factory.containers(QStringLiteral("ToolBar"));
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars.first(), main);
        // Sub-menus are included: file, edit and help from the application, p1_sub and p1_menu
        // from the plug-in.
        QCOMPARE(gui.factory.containers(QStringLiteral("menu")).size(), 5);
        QCOMPARE(gui.factory.containers(QString()), QList<QWidget *>{nullptr}); // the root, without widget

        gui.factory.removeClient(&plugin);
        gui.factory.removeClient(&app);
    }

    void resetContainer()
    {
        TestClient app(QString::fromLatin1(appXml));
        Gui gui;
        gui.factory.addClient(&app);
        QPointer<QMenu> file = gui.menu("file");

        gui.factory.resetContainer(QString());         // nothing
        gui.factory.resetContainer(QStringLiteral("nothing"));
        QCOMPARE(gui.menu("file"), file.data());

        // The factory drops its node for the menu but does not touch the widget, which stays in
        // the menu bar. From here on the menu is unknown to the factory and no removal will take
        // it away.
        gui.factory.resetContainer(QStringLiteral("file"));
        QVERIFY(!gui.factory.container(QStringLiteral("file"), nullptr));
        QVERIFY(file);
        QVERIFY(gui.window.menuBar()->actions().contains(file->menuAction()));

        gui.factory.removeClient(&app);
        QVERIFY(file); // the factory no longer knows it and leaves it alone
        QVERIFY(!gui.menu("edit"));
        delete file;
    }

    void resetContainerMovesMergePoints()
    {
        // Forgetting a plug-in's menu moves the menu bar's merge points back, although the menu stays.
        TestClient app(QString::fromLatin1(appXml));
        TestClient plugin(pluginXml(1));
        Gui gui;
        gui.factory.addClient(&app);
        ContainerNode *bar = TesselFactoryPrivate::get(&gui.factory)->rootNode->findNode(QStringLiteral("menubar"), true);
        QVERIFY(bar);
        // The application's merge point in the menu bar stands behind "file" and "edit" and in
        // front of "help".
        QCOMPARE(mergeValues(bar), QList<int>{2});
        gui.factory.addClient(&plugin);
        QCOMPARE(mergeValues(bar), QList<int>{3});
        QPointer<QMenu> own = gui.menu("p1_menu");

        gui.factory.resetContainer(QStringLiteral("p1_menu"));
        // The index is back at 2 although the menu bar still shows the plug-in's menu: the factory
        // counts only the containers it knows.
        QCOMPARE(mergeValues(bar), QList<int>{2});
        QVERIFY(own);
        QVERIFY(gui.window.menuBar()->actions().contains(own->menuAction()));
        gui.factory.removeClient(&plugin);
        QVERIFY(own);
        gui.factory.removeClient(&app);
        delete own;
    }

    // reset() drops the whole tree and frees the clients from the factory without touching a
    // widget. The list of clients is kept, so that a caller can go through it and add them again.
    void reset()
    {
        TestClient app(QString::fromLatin1(appXml));
        TestClient plugin(pluginXml(1));
        Gui gui;
        gui.factory.addClient(&app);
        gui.factory.addClient(&plugin);
        QPointer<QMenu> file = gui.menu("file");

        gui.factory.reset();
        QVERIFY(!app.factory());
        QVERIFY(!plugin.factory());
        QCOMPARE(gui.factory.clients(), QList<TesselClient *>({&app, &plugin}));
        QVERIFY(gui.factory.containers(QStringLiteral("menu")).isEmpty());
        QVERIFY(file);

        // The caller clears the widgets and builds again.
        gui.window.menuBar()->clear();
        qDeleteAll(gui.window.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
        qDeleteAll(gui.window.toolBars());
        gui.factory.addClient(&app);
        // "app" is not listed twice after being added again, and "plugin" is still in the list
        // although it has not been rebuilt.
        QCOMPARE(gui.factory.clients(), QList<TesselClient *>({&app, &plugin}));
        QCOMPARE(names(gui.menu("file")), QStringList({"a_open", "|", "a_quit"}));
        gui.factory.removeClient(&app);
    }

    // A client that is deleted while still added cannot take part in its own removal. The factory
    // has to forget every pointer to it and correct the positions, while the containers it made
    // stay.
    void destroyedClient()
    {
        TestClient app(QString::fromLatin1(appXml));
        Gui gui;
        gui.factory.addClient(&app);
        auto *plugin = new TestClient(pluginXml(1));
        gui.factory.addClient(plugin);
        QPointer<QMenu> own = gui.menu("p1_menu");
        QCOMPARE(names(gui.menu("file")),
                 QStringList({"a_open", "|", "p1_f1", "[p1_sub: p1_s]", "p1_f2", "a_quit"}));

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("deleted without having been removed from the factory")));
        delete plugin;
        QCOMPARE(gui.factory.clients(), QList<TesselClient *>{&app});
        QVERIFY(own); // its widgets stay

        // Later passes neither call into the destroyed client nor misplace other clients' items.
        TestClient later(pluginXml(2));
        gui.factory.addClient(&later);
        // The plug-in's actions were destroyed along with it, so p1_f1 and p1_f2 are gone, but its
        // sub-menu is still there, empty. Its three entries had moved the merge point from 2 to 5;
        // it has to be at 3 now, behind [p1_sub: ], for the new items to go in front of a_quit.
        QCOMPARE(names(gui.menu("file")),
                 QStringList({"a_open", "|", "[p1_sub: ]", "p2_f1", "[p2_sub: p2_s]", "p2_f2", "a_quit"}));
        // Its containers belong to nobody now: left empty, they go at the next removal.
        gui.factory.removeClient(&later);
        QVERIFY(!own);
        QCOMPARE(names(gui.menu("file")), QStringList({"a_open", "|", "a_quit"}));
        gui.factory.removeClient(&app);
        // Resetting and building once more shows that nothing in the factory still refers to the
        // destroyed client.
        gui.factory.reset();
        gui.factory.addClient(&app);
        gui.factory.removeClient(&app);
    }

    // A parent destroyed while added takes only itself out of the tree: its living child keeps its
    // share, and removing the child later takes the child's own menu away as usual.
    void destroyedParentKeepsChildShare()
    {
        TestClient app(QString::fromLatin1(appXml));
        Gui gui;
        gui.factory.addClient(&app);
        auto *parent = new TestClient(QStringLiteral("<gui name=\"parent\"><MenuBar><Menu name=\"file\">"
                                                     "<Action name=\"pa\"/></Menu></MenuBar></gui>"));
        TestClient child(QStringLiteral("<gui name=\"child\"><MenuBar><Menu name=\"child_menu\">"
                                        "<Action name=\"ca\"/></Menu></MenuBar></gui>"),
                         parent);
        // Adds the child as well, which creates its menu.
        gui.factory.addClient(parent);
        QPointer<QMenu> childMenu = gui.menu("child_menu");
        QVERIFY(childMenu);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("deleted without having been removed")));
        delete parent;
        // The child is no longer listed although its menu is still there, so the list of clients
        // does not tell whose widgets exist.
        QVERIFY(!gui.factory.clients().contains(&child));
        QVERIFY(childMenu);
        QCOMPARE(names(childMenu), QStringList({"ca"}));

        // Removing it has to work without the child being in the list; otherwise its menu would
        // stay in the window.
        gui.factory.removeClient(&child);
        QVERIFY(!childMenu);
        gui.factory.removeClient(&app);
    }

    void destroyedClientWithOwnBuilder()
    {
        // A client that is its own builder: after it is gone, other clients' separators in its
        // container are made by the factory's builder.
        class Panel : public TestClient, public TesselBuilder
        {
        public:
            Panel(QWidget *window, const QString &xml)
                : TestClient(xml)
                , TesselBuilder(window)
            {
                // Client and builder are one object here, so deleting the client also destroys the
                // builder that made the menu "pm".
                setClientBuilder(this);
            }
        };
        TestClient app(QString::fromLatin1(appXml));
        Gui gui;
        gui.factory.addClient(&app);
        auto *panel = new Panel(&gui.window, "<gui name=\"panel\"><MenuBar><Menu name=\"pm\"><Action name=\"x\"/>"
                                             "<Merge/></Menu></MenuBar></gui>");
        gui.factory.addClient(panel);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("deleted without having been removed")));
        delete panel;
        TestClient later("<gui name=\"later\"><MenuBar><Menu name=\"pm\"><Separator/><Action name=\"y\"/></Menu>"
                         "</MenuBar></gui>");
        // The menu is reused, but the separator in it can no longer come from the builder that
        // created the menu. Its action x went with the panel, so only the new entries are left.
        gui.factory.addClient(&later);
        QCOMPARE(names(gui.menu("pm")), QStringList({"|", "y"}));
        gui.factory.removeClient(&later);
        gui.factory.removeClient(&app);
    }

    // The client's document mixes three things: a container tag and a custom tag that only its own
    // builder knows, and a menu that has to come from the factory's builder.
    void clientBuilder()
    {
        // A client builder is asked first and may know tags of its own.
        class FrameBuilder : public TesselBuilder
        {
        public:
            using TesselBuilder::TesselBuilder;
            // A builder announces its tags here and in customTags(). Only then is "panel" treated
            // as a container and "gap" as an element that makes an entry.
            QStringList containerTags() const override { return {QStringLiteral("panel")}; }
            QStringList customTags() const override { return {QStringLiteral("gap")}; }
            QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&entry) override
            {
                entry = nullptr;
                // Null hands the element on to the factory's builder. Without this the menu "m"
                // would become a frame.
                if (element.tagName().toLower() != QLatin1String("panel"))
                    return nullptr;
                auto *frame = new QFrame(widget());
                frame->setObjectName(element.attribute(QStringLiteral("name")));
                return frame;
            }
            void removeContainer(QWidget *container, QWidget *, QDomElement &, QAction *) override
            {
                delete container;
            }
            QAction *createCustomElement(QWidget *parent, int, const QDomElement &) override
            {
                auto *gap = new QAction(parent);
                gap->setObjectName(QStringLiteral("gap"));
                // The index is ignored and the action appended, which is enough here because the
                // panel is built from front to back and has no merge point. The builder has to add
                // the action to the parent itself; the returned action tells the factory that an
                // entry was made.
                parent->addAction(gap);
                return gap;
            }
        };
        TestClient client("<gui name=\"c\"><panel name=\"side\"><Action name=\"a1\"/><gap/><Action name=\"a2\"/></panel>"
                          "<MenuBar><Menu name=\"m\"><Action name=\"a3\"/></Menu></MenuBar></gui>");
        Gui gui;
        FrameBuilder frames(&gui.window);
        client.setClientBuilder(&frames);
        gui.factory.addClient(&client);
        QPointer<QWidget> side = gui.factory.container(QStringLiteral("side"), &client);
        QVERIFY(qobject_cast<QFrame *>(side));
        QCOMPARE(names(side), QStringList({"a1", "gap", "a2"}));
        QCOMPARE(names(gui.menu("m")), QStringList{"a3"}); // the factory's builder made the menu
        gui.factory.removeClient(&client);
        QVERIFY(!side);
        QVERIFY(!gui.menu("m"));
    }

    void deepNesting()
    {
        // Documents built in memory skip the parser's guard; the build pass has its own bound.
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("gui"));
        root.setAttribute(QStringLiteral("name"), QStringLiteral("deep"));
        doc.appendChild(root);
        QDomElement parent = doc.createElement(QStringLiteral("MenuBar"));
        root.appendChild(parent);
        // Each menu becomes the parent of the next, so the document is one chain, 50 menus deeper
        // than the limit.
        for (int i = 0; i < OrvanPrivate::MaxUiDocumentDepth + 50; ++i) {
            QDomElement menu = doc.createElement(QStringLiteral("Menu"));
            menu.setAttribute(QStringLiteral("name"), QStringLiteral("m%1").arg(i));
            parent.appendChild(menu);
            parent = menu;
        }
        TestClient client("<gui/>");
        // Replaces the small document from the constructor. Setting the finished tree directly is
        // what avoids the text parser.
        client.setDOMDocument(doc);
        Gui gui;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("nested deeper than")));
        gui.factory.addClient(&client);
        // The menus above the bound are built and only the deeper ones left out, with one critical
        // message. Removing the client afterwards has to clear away the whole chain that was
        // built.
        QVERIFY(gui.factory.containers(QStringLiteral("menu")).size() < OrvanPrivate::MaxUiDocumentDepth + 1);
        gui.factory.removeClient(&client);
        QVERIFY(gui.factory.containers(QStringLiteral("menu")).isEmpty());
    }

    // The shortcut from the ActionProperties element is set when the client is added. A change
    // made in the program afterwards lasts only until refreshActionProperties() applies the
    // document's value again.
    void actionPropertiesApplied()
    {
        TestClient app("<gui name=\"app\"><MenuBar><Menu name=\"m\"><Action name=\"a1\"/></Menu></MenuBar>"
                       "<ActionProperties><Action name=\"a1\" shortcut=\"Ctrl+J\"/></ActionProperties></gui>");
        Gui gui;
        gui.factory.addClient(&app);
        QAction *a1 = app.actionCollection()->action(QStringLiteral("a1"));
        QCOMPARE(a1->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
        a1->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        gui.factory.refreshActionProperties();
        QCOMPARE(a1->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
        gui.factory.removeClient(&app);
    }

    // Both helpers search first and create only if nothing matches. The document starts with
    // properties for another scheme, which is no match, so a second element for the scheme
    // "Default" is made next to it.
    void propertyElements()
    {
        QDomDocument doc;
        doc.setContent(QStringLiteral("<gui><ActionProperties scheme=\"Other\"/></gui>"));
        QDomElement properties = TesselFactory::actionPropertiesElement(doc);
        QCOMPARE(properties.attribute(QStringLiteral("scheme")), QStringLiteral("Default"));
        QCOMPARE(doc.documentElement().elementsByTagName(QStringLiteral("ActionProperties")).count(), 2);
        QCOMPARE(TesselFactory::actionPropertiesElement(doc), properties); // found, not created again

        // With false as the last argument a missing entry gives a null element, and the document
        // must stay unchanged.
        QVERIFY(TesselFactory::findActionByName(properties, QStringLiteral("a1"), false).isNull());
        QVERIFY(!properties.hasChildNodes());
        QDomElement entry = TesselFactory::findActionByName(properties, QStringLiteral("a1"), true);
        QCOMPARE(entry.tagName(), QStringLiteral("Action"));
        QCOMPARE(entry.attribute(QStringLiteral("name")), QStringLiteral("a1"));
        // The second call with true has to find the entry made by the first; a duplicate would
        // show in the count of child nodes below.
        QCOMPARE(TesselFactory::findActionByName(properties, QStringLiteral("a1"), true), entry);
        QCOMPARE(properties.childNodes().count(), 1);
    }

    // Saves and reads with the same file name and component name. Only the attribute is looked
    // for, so the test does not depend on how the saved text is laid out.
    void configFiles()
    {
        QDomDocument doc;
        doc.setContent(QStringLiteral("<gui name=\"saved\"/>"));
        QVERIFY(TesselFactory::saveConfigFile(doc, QStringLiteral("savedui.rc"), QStringLiteral("factorytest")));
        QVERIFY(TesselFactory::readConfigFile(QStringLiteral("savedui.rc"), QStringLiteral("factorytest"))
                    .contains(QStringLiteral("name=\"saved\"")));
    }


    void randomDocuments_data()
    {
        QTest::addColumn<quint32>("seed");
        // The cast is needed because a value has to have exactly the type of its column.
        QTest::newRow("seed 1") << quint32(1);
        QTest::newRow("seed 7") << quint32(7);
        QTest::newRow("seed 42") << quint32(42);
    }

    void randomDocuments()
    {
        // Random plug-in documents, added and removed at random, must always show what the model shows.
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        TestClient app(QString::fromLatin1(appXml));
        QStringList documents;
        std::vector<std::unique_ptr<TestClient>> plugins;
        // All documents are drawn before the first step, so a seed fixes them and the steps that
        // follow, and a failure can be repeated.
        for (int k = 1; k <= 5; ++k) {
            documents << randomPluginXml(k, random);
            plugins.emplace_back(new TestClient(documents.last()));
        }
        // Declared after the clients and therefore destroyed before them. Some plug-ins may still
        // be added when the test ends, and this order lets the factory go while they still exist.
        Gui gui;
        Model model;
        gui.factory.addClient(&app);
        model.add(QString::fromLatin1(appXml));
        std::vector<bool> added(5, false);
        // Each step picks one of the five plug-ins and switches it: it is removed if present and
        // added otherwise. Window and model get the same change, so a difference belongs to the
        // step that caused it.
        for (int step = 0; step < 200; ++step) {
            const int k = int(random.bounded(5));
            if (added[size_t(k)]) {
                gui.factory.removeClient(plugins[size_t(k)].get());
                // The index k starts at 0 but the names at 1, so index 2 stands for "plug3".
                model.remove(QStringLiteral("plug%1").arg(k + 1));
            } else {
                gui.factory.addClient(plugins[size_t(k)].get());
                model.add(documents.at(k));
            }
            added[size_t(k)] = !added[size_t(k)];
            const QStringList actual = snapshot(gui.window);
            const QStringList expected = model.snapshot();
            // Printed before the comparison, because QCOMPARE leaves the function when it fails.
            // The flag has been switched already, so true means that this step was adding.
            if (actual != expected)
                qWarning().noquote() << "step" << step << (added[size_t(k)] ? "adding" : "removing")
                                     << documents.at(k);
            QCOMPARE(actual, expected);
        }
    }

    // The same procedure with the fixed documents of pluginXml(), so only the order is random. It
    // brings up the cases these were written for, such as plug-in 4 arriving before or after
    // plug-in 2, whose menu it adds to.
    void randomAddRemove()
    {
        TestClient app(QString::fromLatin1(appXml));
        std::vector<std::unique_ptr<TestClient>> plugins;
        for (int k = 1; k <= 5; ++k)
            plugins.emplace_back(new TestClient(pluginXml(k)));
        Gui gui;
        Model model;
        gui.factory.addClient(&app);
        model.add(QString::fromLatin1(appXml));
        // Compares the application alone first, so that a difference in the base documents is not
        // taken for an error in the steps.
        QCOMPARE(snapshot(gui.window), model.snapshot());

        const quint32 seed = 20240611;
        QRandomGenerator random(seed);
        std::vector<bool> added(5, false);
        for (int step = 0; step < 200; ++step) {
            const int k = int(random.bounded(5));
            TestClient *plugin = plugins[size_t(k)].get();
            if (added[size_t(k)]) {
                gui.factory.removeClient(plugin);
                model.remove(QStringLiteral("plug%1").arg(k + 1));
            } else {
                gui.factory.addClient(plugin);
                model.add(pluginXml(k + 1));
            }
            added[size_t(k)] = !added[size_t(k)];
            const QStringList actual = snapshot(gui.window);
            const QStringList expected = model.snapshot();
            if (actual != expected)
                qWarning() << "step" << step << (added[size_t(k)] ? "adding" : "removing") << "plug" << (k + 1)
                           << "seed" << seed;
            QCOMPARE(actual, expected);
        }
    }
};

TESSEL_TEST_MAIN(TestTesselFactory)

#include "tst_tesselfactory.moc"
