/*
 * Changes the user's local copy of a UI description file, and answers questions about a factory's
 * built containers: who created one, where a client's items go in it, which custom items a client
 * has there. The file side runs through changeLocalUiFile, which locks the path, loads the local
 * copy or else the shipped text, parses it, hands the document to the caller's change function and
 * writes the result back. Both resetLocalToolBars and changeClientUiFile end there. The container
 * side looks up the node for a widget in the factory's tree and reads or shifts its positions.
 * QDom elements are handles to shared nodes, so setting an attribute through an element changes
 * the document it belongs to.
 */
#include "localuifile_p.h"

#include "containernode_p.h"
#include "ovactioncollection.h"
#include "ovconfigfile_p.h"
#include "ovlocalizedstring.h"
#include "qtcompat_p.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tesselfactory_p.h"
#include "tessellogging_p.h"
#include "uidocument_p.h"
#include "uifilechoice_p.h"
#include "uifiles_p.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace OrvanPrivate
{

namespace
{

// Logs the reason and packs it into a failed result in one step, so the error paths of
// changeLocalUiFile can return it directly.
UiFileWriteResult failure(const QString &path, const QString &reason)
{
    qCWarning(TESSEL_LOG) << "Could not write the UI file" << path << ":" << reason;
    return {false, path, reason};
}

// Depth-first search that tests a node before its children. A null container would match the root
// node, which has no widget, so the callers refuse null before they get here.
const ContainerNode *findContainer(const ContainerNode *node, const QWidget *container, int depth)
{
    if (node->widget == container)
        return node;
    if (depth > MaxUiDocumentDepth)
        return nullptr;
    for (const ContainerNode *child : node->children) {
        if (const ContainerNode *found = findContainer(child, container, depth + 1))
            return found;
    }
    return nullptr;
}

bool isTag(const QDomElement &element, const char *tag)
{
    // Tag names match in any case, so "toolbar" and "ToolBar" are the same here, while attribute
    // names and toolbar names are compared exactly.
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

// Returns the first toolbar with the name in document order, or a null element. Menu bars are
// skipped whole, and a toolbar with another name is not searched inside.
QDomElement findToolBarBelow(const QDomElement &parent, const QString &name, int depth)
{
    if (depth > MaxUiDocumentDepth)
        return QDomElement();
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "ToolBar")) {
            if (e.attribute(QStringLiteral("name")) == name)
                return e;
        } else if (!isTag(e, "MenuBar")) {
            const QDomElement found = findToolBarBelow(e, name, depth + 1);
            if (!found.isNull())
                return found;
        }
    }
    return QDomElement();
}

// Follows the same rules as findToolBarBelow, so a toolbar collected here can be looked up by name
// there. The list holds handles, not copies: marks set on its elements land in the document.
void collectToolBars(const QDomElement &parent, QList<QDomElement> &toolBars, int depth)
{
    if (depth > MaxUiDocumentDepth)
        return;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "ToolBar"))
            toolBars.append(e);
        else if (!isTag(e, "MenuBar"))
            collectToolBars(e, toolBars, depth + 1);
    }
}

// A toolbar's description as far as the user sees it: without the flags the writers add when they
// store it ("noMerge", the user's mark), and with its titles first, since only the order of the
// entries counts and a drop at the end puts the entry behind the title.
QDomElement toolBarContent(const QDomElement &toolBar)
{
    // A deep clone, because the attributes removed and titles moved below must not change the
    // document being compared.
    QDomElement copy = toolBar.cloneNode(true).toElement();
    copy.removeAttribute(QStringLiteral("noMerge"));
    copy.removeAttribute(QStringLiteral("alreadyVisited"));
    copy.removeAttribute(QLatin1String(userToolBarAttribute));
    QList<QDomElement> titles;
    for (QDomElement e = copy.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "text"))
            titles.append(e);
    }
    // Inserting before a null node puts the title first, so the loop runs backwards to keep the
    // titles in order: with titles A and B, B goes first, then A goes in front of it. Inserting a
    // node that is already a child moves it.
    for (int i = titles.size() - 1; i >= 0; --i)
        copy.insertBefore(titles.at(i), QDomNode());
    return copy;
}

// A missing toolbar equals nothing, not even another missing one, so a toolbar without a namesake
// counts as changed.
bool sameToolBar(const QDomElement &a, const QDomElement &b)
{
    return !a.isNull() && !b.isNull() && sameUiElement(toolBarContent(a), toolBarContent(b));
}

// Marks the toolbars of @p after that are new or differ from their namesakes in @p before: those are
// the ones the user changed, which a newer version of the file must not overwrite. A changed toolbar
// that is the same as the shipped one (@p shippedText) again, such as an entry added and removed
// again, loses its mark. Toolbars this change left alone keep theirs.
void markChangedToolBars(const QDomDocument &before, QDomDocument &after, const std::function<QString()> &shippedText)
{
    QList<QDomElement> toolBars;
    collectToolBars(after.documentElement(), toolBars, 0);
    QDomDocument shipped;
    bool shippedRead = false;
    for (QDomElement &toolBar : toolBars) {
        const QString name = toolBar.attribute(QStringLiteral("name"));
        const QDomElement old = findToolBarElement(before, name);
        // The mark is copied from the old element rather than left as found, because the change
        // may have replaced the element with a copy whose mark says something else.
        if (sameToolBar(old, toolBar)) {
            if (old.hasAttribute(QLatin1String(userToolBarAttribute)))
                toolBar.setAttribute(QLatin1String(userToolBarAttribute), QStringLiteral("1"));
            else
                toolBar.removeAttribute(QLatin1String(userToolBarAttribute));
            continue;
        }
        // The shipped text is fetched for the first changed toolbar and at most once. The flag is
        // set before the fetch, so an empty result is not asked for again.
        if (!shippedRead) {
            shippedRead = true;
            const QString text = shippedText();
            if (!text.isEmpty())
                parseUiDocument(shipped, text);
        }
        // A toolbar that the shipped file lacks, or any changed one when there is no shipped text,
        // compares as different and is marked.
        if (sameToolBar(findToolBarElement(shipped, name), toolBar))
            toolBar.removeAttribute(QLatin1String(userToolBarAttribute));
        else
            toolBar.setAttribute(QLatin1String(userToolBarAttribute), QStringLiteral("1"));
    }
}

} // namespace

QDomElement findToolBarElement(const QDomDocument &doc, const QString &name)
{
    return findToolBarBelow(doc.documentElement(), name, 0);
}

// Puts a copy of the toolbar into the document. It replaces the namesake in place; without one it
// goes behind the nearest preceding toolbar that the document also has, else to the end of the
// root. With siblings Main, Edit, New and a document holding just Main, New lands behind Main.
void storeToolBarElement(QDomDocument &doc, const QDomElement &toolBar)
{
    QDomElement root = doc.documentElement();
    const QString name = toolBar.attribute(QStringLiteral("name"));
    // The toolbar may come from another document, and a node has to be imported before it can be
    // inserted here.
    QDomElement copy = doc.importNode(toolBar, true).toElement();
    copy.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    copy.removeAttribute(QStringLiteral("alreadyVisited"));
    QDomElement old = findToolBarElement(doc, name);
    if (!old.isNull()) {
        old.parentNode().replaceChild(copy, old);
        return;
    }
    // The walk uses the siblings of the toolbar passed in, since the imported copy has none until
    // it is inserted.
    for (QDomElement e = toolBar.previousSiblingElement(); !e.isNull(); e = e.previousSiblingElement()) {
        if (!isTag(e, "ToolBar"))
            continue;
        QDomElement anchor = findToolBarElement(doc, e.attribute(QStringLiteral("name")));
        if (!anchor.isNull()) {
            anchor.parentNode().insertAfter(copy, anchor);
            return;
        }
    }
    root.appendChild(copy);
}

TesselClient *containerCreator(TesselFactory *factory, const QWidget *container)
{
    // Besides guarding the calls below, this keeps a null container from matching a node whose
    // guarded widget pointer is null, such as the root.
    if (!factory || !container)
        return nullptr;
    TesselFactoryPrivate *d = TesselFactoryPrivate::get(factory);
    const ContainerNode *node = d->rootNode ? findContainer(d->rootNode.get(), container, 0) : nullptr;
    return node ? node->client : nullptr;
}

// Picks the client whose file should hold an entry, from two candidates: the one whose action
// collection has the action and the one that created the container. A candidate without a UI file
// is ruled out; if neither is left, the result is null.
TesselClient *entryOwner(TesselFactory *factory, const QWidget *container, const QAction *action)
{
    if (!factory)
        return nullptr;
    const QList<TesselClient *> clients = factory->clients();
    TesselClient *creator = containerCreator(factory, container);
    TesselClient *own = nullptr;
    for (TesselClient *client : clients) {
        if (client->actionCollection()->actions().contains(const_cast<QAction *>(action))) {
            own = client;
            break;
        }
    }
    const auto usable = [](const TesselClient *client) { return client && !client->xmlFile().isEmpty(); };
    if (!usable(own))
        return usable(creator) ? creator : nullptr;
    if (!usable(creator))
        return own;
    // Of two usable candidates the one later in the factory's list wins. With the creator at index
    // 0 and the action's client at 2, the action's client is returned; when both are the same
    // client, either branch gives it.
    return clients.indexOf(own) > clients.indexOf(creator) ? own : creator;
}

// Gives the index in the container's actions at which the client's ungrouped items go, or -1 when
// an argument is null or the container has no node. The merge point named after the client's
// document is tried first, then the default one, then the container's end.
int containerClientPosition(TesselFactory *factory, const QWidget *container, const TesselClient *client)
{
    if (!factory || !container || !client)
        return -1;
    TesselFactoryPrivate *d = TesselFactoryPrivate::get(factory);
    const ContainerNode *node = d->rootNode ? findContainer(d->rootNode.get(), container, 0) : nullptr;
    if (!node)
        return -1;
    // As the build chooses it for the client's elements that name no group.
    int point = node->findMergePoint(client->domDocument().documentElement().attribute(QStringLiteral("name")));
    if (point == noMergePoint)
        point = node->findMergePoint(QStringLiteral("<default>"));
    return point == noMergePoint ? node->endIndex : node->mergePoints.at(point).value;
}

// Keeps a node's merge points and end in step with an action that moved. A negative index skips
// its half, so from = -1 describes an insertion and to = -1 a removal. The target index counts
// after the removal: moving 1 to 3 with points at 2 and 4 and the end at 5 first gives 1, 3 and 4;
// then the point at 3 becomes 4 if beforeMergePoints is set, and the end returns to 5.
void containerItemMoved(TesselFactory *factory, const QWidget *container, int from, int to, bool beforeMergePoints)
{
    if (!factory || !container)
        return;
    TesselFactoryPrivate *d = TesselFactoryPrivate::get(factory);
    auto *node = const_cast<ContainerNode *>(d->rootNode ? findContainer(d->rootNode.get(), container, 0) : nullptr);
    if (!node)
        return;
    // A merge point is an index into the container's actions: without this, a later client's items
    // would go where the merge point's index points now, not where its element stands in the file.
    if (from >= 0) {
        for (MergingIndex &point : node->mergePoints) {
            // A point equal to the removed index stands in front of that item, so it stays where
            // it is.
            if (point.value > from)
                --point.value;
        }
        if (node->endIndex > from)
            --node->endIndex;
    }
    if (to >= 0) {
        for (MergingIndex &point : node->mergePoints) {
            // A point exactly at the insertion index is ambiguous, as the new item can stand on
            // either side of it. The caller decides: with beforeMergePoints the item goes in front
            // and the point moves on.
            if (point.value > to || (point.value == to && beforeMergePoints))
                ++point.value;
        }
        // Unlike a merge point, the end moves on equality too, so that an item appended at the end
        // lies inside the counted range.
        if (node->endIndex >= to)
            ++node->endIndex;
    }
}

QList<QAction *> containerCustomItems(TesselFactory *factory, const QWidget *container, const TesselClient *client)
{
    QList<QAction *> items;
    if (!factory || !container)
        return items;
    TesselFactoryPrivate *d = TesselFactoryPrivate::get(factory);
    const ContainerNode *node = d->rootNode ? findContainer(d->rootNode.get(), container, 0) : nullptr;
    if (!node)
        return items;
    for (const ContainerClient *record : node->records) {
        if (record->client == client)
            items += record->customItems;
    }
    // Records of groups are kept apart; the container's order is what the user sees.
    const QList<QAction *> shown = container->actions();
    // An item that is no longer among the container's actions has index -1 and sorts to the front.
    std::sort(items.begin(), items.end(),
              [&shown](QAction *a, QAction *b) { return shown.indexOf(a) < shown.indexOf(b); });
    return items;
}

// An absolute path is cut to its file name, so "/a/b/appui.rc" yields the local path for
// "appui.rc", while a relative path keeps its folders. The result is empty when there is no file
// name to use.
QString localUiFileFor(const QString &file, const QString &componentName)
{
    if (file.isEmpty())
        return QString();
    if (QFileInfo(file).isRelative())
        return localUiFilePath(file, componentName);
    const QString name = QFileInfo(file).fileName();
    return name.isEmpty() ? QString() : localUiFilePath(name, componentName);
}

QString shippedUiText(const QString &file, const QString &componentName, const QString &localFile)
{
    QStringList files = uiFileCandidates(file, componentName);
    // The user's own copy may be among the candidates and would otherwise be taken for the shipped
    // one. The match is on the path string.
    files.removeAll(localFile);
    // The newest copy, as a client would choose it; ties keep the earlier one.
    QString best;
    uint bestVersion = 0;
    bool haveVersion = false;
    for (const QString &candidate : qAsConst(files)) {
        const QString text = readUiFile(candidate, QString());
        if (text.isEmpty())
            continue;
        bool ok = false;
        const uint version = findVersionNumber(text).toUInt(&ok);
        // The first readable text is taken even without a version, but any numbered one then
        // replaces it. For versions none, 3, 5, 5 the choice goes to the first, then 3, then the
        // first 5. A later text without a valid number is passed over.
        if (best.isNull() || (ok && (!haveVersion || version > bestVersion))) {
            best = text;
            if (ok) {
                bestVersion = version;
                haveVersion = true;
            }
        }
    }
    return best;
}

// Runs one read, change and write cycle under a lock. The change function returns false when there
// is nothing to write, which still counts as success; leaving the document without a root element
// asks for the local file to be deleted.
UiFileWriteResult changeLocalUiFile(const QString &file, const QString &componentName, const QString &localFile,
                                    const UiFileChange &change, UiFileToolBars toolBars)
{
    const QString path = localFile.isEmpty() ? localUiFileFor(file, componentName) : localFile;
    if (path.isEmpty())
        return failure(file, ovTr("tessel5", "The file name leads out of the data folder.").toString());
    const QString dir = QFileInfo(path).absolutePath();
    // The folder has to exist before the lock, because the lock file is created next to the
    // target.
    if (!QDir().mkpath(dir))
        return failure(path, ovTr("tessel5", "The folder %1 cannot be created.").subs(dir).toString());

    // The configuration store locks its files the same way: a second window or process saving this file
    // waits, then reads what the first one wrote.
    QLockFile lock(path + QLatin1String(".lock"));
    // The lock is released when the function returns, so it covers reading, changing and
    // committing. The file is read after this point; reading it earlier could bring back content
    // another process has since replaced.
    if (!lock.tryLock(ConfigFile::lockTimeout)) {
        return failure(path, lock.error() == QLockFile::LockFailedError
                           ? ovTr("tessel5", "The file stays locked by another program.").toString()
                           : ovTr("tessel5", "Its lock file cannot be created in %1.").subs(dir).toString());
    }

    QString text;
    const QFileInfo info(path);
    if (info.exists()) {
        QFile in(path);
        if (info.isDir() || !in.open(QIODevice::ReadOnly))
            return failure(path, info.isDir() ? ovTr("tessel5", "A folder stands in its place.").toString()
                                              : in.errorString());
        text = QString::fromUtf8(in.readAll());
    } else {
        // With no local copy yet, the change starts from the shipped text, and the write below
        // creates the copy.
        text = shippedUiText(file, componentName, path);
        if (text.isEmpty())
            return failure(path, ovTr("tessel5", "The UI description file %1 was not found.").subs(file).toString());
    }

    QDomDocument doc;
    QString parseError;
    // A copy we cannot understand is left alone: writing over it would lose everything it holds.
    if (!parseUiDocument(doc, text, false, &parseError) || doc.documentElement().isNull())
        return failure(path, ovTr("tessel5", "The file cannot be read: %1").subs(parseError).toString());

    const bool marking = toolBars == UiFileToolBars::MarkChanged;
    // Copies of a QDomDocument share their nodes, so a plain copy would change along with the
    // document and the comparison would find no difference. The deep clone keeps the old state.
    const QDomDocument before = marking ? doc.cloneNode(true).toDocument() : QDomDocument();
    if (!change(doc))
        return {true, path, QString()};
    // This comes before marking and saving, since both work on a root element.
    if (doc.documentElement().isNull()) {
        if (!QFile::remove(path))
            return failure(path, ovTr("tessel5", "The file cannot be removed.").toString());
        return {true, path, QString()};
    }
    if (marking) {
        // When no local file existed, the loaded text already is the shipped one, so it is reused
        // instead of searching the candidates again.
        markChangedToolBars(before, doc,
                            [&]() { return info.exists() ? shippedUiText(file, componentName, path) : text; });
        // A copy made from the shipped file now starts out with its changed toolbars marked; an older
        // copy keeps counting all its toolbars as the user's.
        if (!info.exists())
            doc.documentElement().setAttribute(QLatin1String(markedToolBarsAttribute), QStringLiteral("1"));
    }

    // QSaveFile writes to a temporary file and replaces the target on commit, so a return before
    // that leaves the old copy intact.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return failure(path, out.errorString());
    QTextStream stream(&out);
    QtCompat::setUtf8(stream);
    doc.save(stream, 1);
    // The text stream buffers its output; it is flushed before the commit so that the whole
    // document reaches the file and the status covers it.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !out.commit())
        return failure(path, out.errorString());
    return {true, path, QString()};
}

// Brings the shipped toolbars back while keeping the user's other action properties, such as
// shortcuts. Without a local file there is nothing to reset and the call succeeds at once. The
// outcome is either no local file, the shipped document with the user's properties, or, when no
// shipped text can be used, the local copy without the editor's properties.
UiFileWriteResult resetLocalToolBars(const QString &file, const QString &componentName, const QString &localFile)
{
    const QString path = localFile.isEmpty() ? localUiFileFor(file, componentName) : localFile;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {true, path, QString()};
    const QString shippedText = shippedUiText(file, componentName, path);
    return changeLocalUiFile(file, componentName, path, [&shippedText](QDomDocument &doc) {
        QDomDocument shipped;
        if (shippedText.isEmpty() || !parseUiDocument(shipped, shippedText)) {
            // Nothing to go back to but the user's shortcuts: only the editor's properties go.
            shipped = QDomDocument();
        }
        const QStringList owned = {QStringLiteral("icon"), QStringLiteral("iconText"), QStringLiteral("priority")};
        const auto isProperties = [](const QDomElement &e) { return isTag(e, "ActionProperties"); };

        // The user's property elements, without what the toolbar editor owns (unless shipped so).
        QList<QDomElement> kept;
        // Becomes true once an entry differs from its shipped counterpart after the editor's
        // attributes are reset. It decides whether a local file is still needed.
        bool userEntries = false;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!isProperties(e))
                continue;
            QDomElement shippedProperties;
            const QString scheme = e.attribute(QStringLiteral("scheme"));
            // Property elements are paired by scheme. A missing attribute reads as an empty
            // string, so elements without a scheme pair with each other.
            for (QDomElement s = shipped.documentElement().firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
                if (isProperties(s) && s.attribute(QStringLiteral("scheme")) == scheme) {
                    shippedProperties = s;
                    break;
                }
            }
            QDomElement copy = e.cloneNode(true).toElement();
            QDomElement entry = copy.firstChildElement();
            while (!entry.isNull()) {
                // Fetched up front, because an entry removed below no longer has a next sibling.
                QDomElement next = entry.nextSiblingElement();
                const QString name = entry.attribute(QStringLiteral("name"));
                QDomElement shippedEntry;
                for (QDomElement s = shippedProperties.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
                    if (s.attribute(QStringLiteral("name")) == name) {
                        shippedEntry = s;
                        break;
                    }
                }
                // The editor's attributes go back to their shipped values. With a shipped icon
                // "a", a user entry with icon "b" and a priority ends up with icon "a" and no
                // priority.
                for (const QString &attribute : owned) {
                    if (shippedEntry.hasAttribute(attribute))
                        entry.setAttribute(attribute, shippedEntry.attribute(attribute));
                    else
                        entry.removeAttribute(attribute);
                }
                // An entry with one attribute left has nothing beyond its name to say. An entry
                // that held a name and an icon the shipped file does not set shrinks to the name
                // and is dropped here.
                if (entry.attributes().count() <= 1)
                    copy.removeChild(entry);
                else if (shippedEntry.isNull() || entry.attributes().count() != shippedEntry.attributes().count())
                    userEntries = true;
                else {
                    // The counts are equal at this point, so the values decide: a shortcut of
                    // Ctrl+J where the shipped entry has Ctrl+K makes it a user entry.
                    const QDomNamedNodeMap attributes = entry.attributes();
                    for (int i = 0; i < attributes.count(); ++i) {
                        const QDomNode a = attributes.item(i);
                        if (shippedEntry.attribute(a.nodeName()) != a.nodeValue())
                            userEntries = true;
                    }
                }
                entry = next;
            }
            // Appended even when all its entries are gone, so that the list matches the property
            // elements of the document one for one, in order.
            kept.append(copy);
        }

        if (shipped.documentElement().isNull()) {
            // The shipped file is gone: keep the copy, without the editor's properties.
            QDomElement root = doc.documentElement();
            // Collected first, because replacing an element during the walk would detach it and
            // end the walk. The two lists pair up by index, as both follow document order.
            QList<QDomElement> old;
            for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                if (isProperties(e))
                    old.append(e);
            }
            for (int i = 0; i < old.size(); ++i)
                root.replaceChild(kept.at(i), old.at(i));
            return true;
        }
        if (!userEntries) {
            // An empty document makes changeLocalUiFile delete the local file, as nothing in it is
            // the user's any more.
            doc = QDomDocument();
            return true;
        }
        // The shipped document with the user's properties in place of the shipped ones.
        QDomElement root = shipped.documentElement();
        for (QDomElement e = root.firstChildElement(); !e.isNull();) {
            QDomElement next = e.nextSiblingElement();
            if (isProperties(e))
                root.removeChild(e);
            e = next;
        }
        // All the shipped property elements were removed above, so the kept ones go in whole,
        // including entries equal to the shipped ones. They belong to the other document and need
        // importing; those left without entries are skipped.
        for (const QDomElement &properties : qAsConst(kept)) {
            if (properties.hasChildNodes())
                root.appendChild(shipped.importNode(properties, true));
        }
        // The toolbars are the shipped ones again: none of them is the user's.
        root.setAttribute(QLatin1String(markedToolBarsAttribute), QStringLiteral("1"));
        // The parameter is a reference, so this assignment replaces the document the caller then
        // saves.
        doc = shipped;
        // AsGiven skips the comparison of toolbars before and after, which would otherwise look at
        // toolbars that the reset has just put back.
        return true;
    }, UiFileToolBars::AsGiven);
}

QString uiFileWriteFailureText(const UiFileWriteResult &result)
{
    return ovTr("tessel5", "Your changes could not be saved to %1:\n%2").subs(result.path).subs(result.error).toString();
}

// Fills in the file, component name and local path from the client. An empty local path is
// allowed, as changeLocalUiFile then derives one; a client without a UI file is refused.
UiFileWriteResult changeClientUiFile(const TesselClient *client, const UiFileChange &change)
{
    if (!client || client->xmlFile().isEmpty())
        return failure(QString(), ovTr("tessel5", "The component has no UI description file.").toString());
    return changeLocalUiFile(client->xmlFile(), client->componentName(), client->localXMLFile(), change);
}

} // namespace OrvanPrivate
