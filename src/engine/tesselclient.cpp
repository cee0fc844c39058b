#include "tesselclient.h"

#include "ovactioncollection.h"
#include "ovauthorized.h"
#include "ovlocalizedstring.h"
#include "tesselbuilder.h"
#include "tesselfactory.h"
#include "tessellivereload.h"
#include "tessellogging_p.h"
#include "uiversions_p.h"
#include "uidocument_p.h"
#include "uifiles_p.h"
#include "localuifile_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <algorithm>

// The library's resources register themselves when it is loaded; a client makes sure of it again in
// case the library was linked statically.
static void ensureResourcesRegistered()
{
    Q_INIT_RESOURCE(tessel);
}

namespace
{

const QString tagAction = QStringLiteral("Action");
const QString tagSeparator = QStringLiteral("Separator");
const QString tagMergeLocal = QStringLiteral("MergeLocal");
const QString tagMerge = QStringLiteral("Merge");
const QString tagText = QStringLiteral("text");
const QString attrName = QStringLiteral("name");
const QString attrAppend = QStringLiteral("append");
const QString attrWeakSeparator = QStringLiteral("weakSeparator");
const QString attrAlreadyVisited = QStringLiteral("alreadyVisited");
const QString attrNoMerge = QStringLiteral("noMerge");
const QString attrTranslationDomain = QStringLiteral("translationDomain");
const QString valueOne = QStringLiteral("1");

bool sameTag(const QString &a, const QString &b)
{
    // Tags almost always match in case already; folding every character costs a merge more than
    // the rest of comparing. Texts of different lengths never match, folded or not.
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

// The shortcut scheme an "ActionProperties" element belongs to (absent means "Default"); other
// elements have none. Such elements have no name: matched by their tag alone, a file's elements of
// other schemes would all be taken for its first one and dropped.
QString schemeOf(const QDomElement &element)
{
    if (!sameTag(element.tagName(), QStringLiteral("ActionProperties")))
        return QString();
    return element.attribute(QStringLiteral("scheme"), QStringLiteral("Default"));
}

// The first child element of parent with the tag (ignoring case), name and scheme of element;
// actions and local merge points never match.
QDomElement findMatchingElement(const QDomElement &element, const QDomElement &parent)
{
    const QString tag = element.tagName();
    const QString name = element.attribute(attrName);
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString childTag = child.tagName();
        if (sameTag(childTag, tagAction) || sameTag(childTag, tagMergeLocal))
            continue;
        if (sameTag(childTag, tag) && child.attribute(attrName) == name && schemeOf(child) == schemeOf(element))
            return child;
    }
    return QDomElement();
}

// The key under which findMatchingElement() finds an element: its tag folded the way a case-blind
// comparison folds it, its name and its scheme.
QString matchKey(const QDomElement &element)
{
    return element.tagName().toCaseFolded() + QLatin1Char('\0') + element.attribute(attrName) + QLatin1Char('\0')
        + schemeOf(element);
}

// Whether findMatchingElement() ever returns the element: actions and local merge points never match.
bool canMatch(const QDomElement &element)
{
    const QString tag = element.tagName();
    return !sameTag(tag, tagAction) && !sameTag(tag, tagMergeLocal);
}

// Whether nothing in base keeps it alive: an existing action, a strong separator or any other
// element does; weak separators, merge points and texts do not.
bool isEmptyContainer(const QDomElement &base, const OvActionCollection *collection)
{
    for (QDomElement e = base.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (sameTag(tag, tagAction)) {
            // An action that the collection does not know would not show up, so it does not keep
            // the container alive.
            if (collection->action(e.attribute(attrName)))
                return false;
        } else if (sameTag(tag, tagSeparator)) {
            // Only the value 1 makes a separator weak: a missing attribute or "0" leaves it
            // strong, and the container counts as filled.
            const QString weak = e.attribute(attrWeakSeparator);
            if (weak.isEmpty() || weak.toInt() != 1)
                return false;
        } else if (sameTag(tag, tagMerge) || sameTag(tag, tagText)) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

// Marks every "title", "text" and "Text" element below root that has no domain of its own with
// domain. Iterative, so that the depth of the document does not matter.
void stampTranslationDomain(const QDomElement &root, const QString &domain)
{
    QDomNode node = root.firstChild();
    while (!node.isNull()) {
        if (node.isElement()) {
            QDomElement e = node.toElement();
            // This comparison heeds case, unlike sameTag(): "Title" is not marked.
            const QString tag = e.tagName();
            if ((tag == QLatin1String("title") || tag == QLatin1String("text") || tag == QLatin1String("Text"))
                && e.attribute(attrTranslationDomain).isEmpty()) {
                e.setAttribute(attrTranslationDomain, domain);
            }
        }
        // Goes down first. At a leaf the loop below climbs until a node has a next sibling, and
        // reaching root on the way up ends the walk.
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == root)
            break;
        node = node.nextSibling();
    }
}

} // namespace

class TesselClientPrivate
{
public:
    // Merges additive into base, moving nodes out of additive's document; returns whether base ended
    // up empty. depth bounds the recursion for documents that did not come through the parser.
    bool mergeXML(QDomElement &base, QDomElement &additive, OvActionCollection *collection, int depth);

    QString componentName = QCoreApplication::applicationName();
    // What the last lookup of the UI file carried over from an outdated local copy.
    QString uiVersionReport;
    QDomDocument doc;
    QDomDocument buildDocument;
    OvActionCollection *actionCollection = nullptr;
    QPointer<TesselFactory> factory;
    TesselClient *parent = nullptr;
    QList<TesselClient *> children;
    TesselBuilder *builder = nullptr;
    QString xmlFile;
    QString localXMLFile;
    QMap<QString, TesselClient::StateActionLists> actionsStateMap;
    bool depthWarningLogged = false;
    // Whether the document is the standards file with the client's file merged into it.
    bool onStandards = false;
};

bool TesselClientPrivate::mergeXML(QDomElement &base, QDomElement &additive, OvActionCollection *collection,
                                   int depth)
{
    if (depth > OrvanPrivate::MaxUiDocumentDepth) {
        if (!depthWarningLogged) {
            qCCritical(TESSEL_LOG) << "Refusing to merge UI elements nested deeper than"
                                   << OrvanPrivate::MaxUiDocumentDepth << "levels";
            depthWarningLogged = true;
        }
        return false;
    }

    // An addition marked "noMerge" replaces the base element as a whole.
    if (additive.attribute(attrNoMerge) == valueOne) {
        base.parentNode().replaceChild(additive, base);
        return true;
    }

    const QDomNamedNodeMap attributes = additive.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        base.setAttribute(attribute.nodeName(), attribute.nodeValue());
    }

    QDomNode n = base.firstChild();
    while (!n.isNull()) {
        QDomElement e = n.toElement();
        n = n.nextSibling(); // fetched first: e may be moved or removed below
        if (e.isNull())
            continue;

        const QString tag = e.tagName();
        if (sameTag(tag, tagAction)) {
            const QString name = e.attribute(attrName);
            if (!collection->action(name) || !OvAuthorized::authorizeAction(name))
                base.removeChild(e);
        } else if (sameTag(tag, tagSeparator)) {
            e.setAttribute(attrWeakSeparator, 1);
            // A weak separator at the start, after another weak separator or right after the title
            // separates nothing.
            const QDomElement previous = e.previousSibling().toElement();
            if (previous.isNull()
                || (sameTag(previous.tagName(), tagSeparator) && previous.hasAttribute(attrWeakSeparator))
                || sameTag(previous.tagName(), tagText)) {
                base.removeChild(e);
            }
        } else if (sameTag(tag, tagMergeLocal)) {
            const QString mergeName = e.attribute(attrName);
            QDomNode it = additive.firstChild();
            while (!it.isNull()) {
                QDomElement newChild = it.toElement();
                it = it.nextSibling();
                if (newChild.isNull())
                    continue;
                if (sameTag(newChild.tagName(), tagText) || newChild.attribute(attrAlreadyVisited) == valueOne)
                    continue;
                if (newChild.attribute(attrAppend) != mergeName)
                    continue;
                if (findMatchingElement(newChild, base).isNull() || sameTag(newChild.tagName(), tagSeparator))
                    base.insertBefore(newChild, e);
            }
            base.removeChild(e);
        } else if (sameTag(tag, tagText) || sameTag(tag, tagMerge)) {
            continue;
        } else {
            QDomElement match = findMatchingElement(e, additive);
            if (!match.isNull()) {
                match.setAttribute(attrAlreadyVisited, 1);
                if (mergeXML(e, match, collection, depth + 1)) {
                    base.removeChild(e);
                    additive.removeChild(match);
                }
            } else {
                QDomElement none;
                if (mergeXML(e, none, collection, depth + 1))
                    base.removeChild(e);
            }
        }
    }

    // What the base has no place for goes to its end. The keys of the base's children are gathered
    // once, and each appended element adds its own, so that an addition of many elements is not
    // compared with the whole base once per element.
    QSet<QString> present;
    QDomNode it = additive.firstChild();
    // Most containers of the standards document have nothing to merge in: no keys to gather then.
    for (QDomElement child = it.isNull() ? QDomElement() : base.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (canMatch(child))
            present.insert(matchKey(child));
    }
    while (!it.isNull()) {
        QDomElement e = it.toElement();
        it = it.nextSibling();
        if (e.isNull())
            continue;
        const bool matchable = canMatch(e);
        const QString key = matchable ? matchKey(e) : QString();
        if (matchable && present.contains(key))
            continue;
        base.appendChild(e);
        if (matchable)
            present.insert(key);
    }

    const QDomElement last = base.lastChild().toElement();
    if (!last.isNull() && sameTag(last.tagName(), tagSeparator) && last.hasAttribute(attrWeakSeparator))
        base.removeChild(last);

    return isEmptyContainer(base, collection);
}

TesselClient::TesselClient()
    : d_ptr(new TesselClientPrivate)
{
}

TesselClient::TesselClient(TesselClient *parent)
    : d_ptr(new TesselClientPrivate)
{
    ensureResourcesRegistered();
    if (parent)
        parent->insertChildClient(this);
}

TesselClient::~TesselClient()
{
    Q_D(TesselClient);
    if (d->parent)
        d->parent->removeChildClient(this);

    if (d->factory) {
        qCWarning(TESSEL_LOG) << static_cast<const void *>(this)
                              << "deleted without having been removed from the factory first. This will leak "
                                 "standalone popupmenus and could lead to crashes.";
        d->factory->unlistClient(this, true);
    }

    const QList<TesselClient *> children = d->children;
    for (TesselClient *child : children) {
        if (d->factory)
            d->factory->unlistClient(child, false);
        child->d_func()->parent = nullptr;
    }

    delete d->actionCollection;
    d->actionCollection = nullptr;
    if (TesselLiveReload::instance())
        TesselLiveReload::forgetClient(this);
}

QAction *TesselClient::action(const char *name) const
{
    Q_D(const TesselClient);
    const QString actionName = QString::fromLatin1(name);
    if (QAction *act = actionCollection()->action(actionName))
        return act;
    // The client's own action wins; after that only direct children are asked, in the order of
    // insertion, and not their descendants.
    for (TesselClient *child : d->children) {
        if (QAction *act = child->actionCollection()->action(actionName))
            return act;
    }
    return nullptr;
}

QAction *TesselClient::action(const QDomElement &element) const
{
    // Unlike the lookup by name above, this one does not look into the child clients.
    return actionCollection()->action(element.attribute(attrName));
}

OvActionCollection *TesselClient::actionCollection() const
{
    Q_D(const TesselClient);
    // Created on demand, so a client without actions does without one until somebody asks; this
    // const method therefore has to write to the private data.
    if (!d->actionCollection) {
        auto *collection = new OvActionCollection(this);
        collection->setObjectName(QStringLiteral("TesselClient-OvActionCollection"));
        const_cast<TesselClientPrivate *>(d)->actionCollection = collection;
    }
    return d->actionCollection;
}

QString TesselClient::componentName() const
{
    Q_D(const TesselClient);
    return d->componentName;
}

void TesselClient::setComponentName(const QString &componentName, const QString &componentDisplayName)
{
    Q_D(TesselClient);
    // setXMLFile() and localXMLFile() pass this name to the file lookup, so it has to be set
    // before them to have an effect there.
    d->componentName = componentName;
    actionCollection()->setComponentName(componentName);
    actionCollection()->setComponentDisplayName(componentDisplayName);
    // A client with a builder of its own becomes that builder's current client at once, without
    // waiting for a build.
    if (d->builder)
        d->builder->setBuilderClient(this);
}

QDomDocument TesselClient::domDocument() const
{
    Q_D(const TesselClient);
    return d->doc;
}

QString TesselClient::xmlFile() const
{
    Q_D(const TesselClient);
    return d->xmlFile;
}

QString TesselClient::localXMLFile() const
{
    Q_D(const TesselClient);
    if (!d->localXMLFile.isEmpty())
        return d->localXMLFile;
    // An installed file given by its full path has its local copy in the same place as a relative name
    // would, so that the user's changes never go into the installed file.
    return OrvanPrivate::localUiFileFor(d->xmlFile, componentName());
}

void TesselClient::setClientBuilder(TesselBuilder *builder)
{
    Q_D(TesselClient);
    d->builder = builder;
}

TesselBuilder *TesselClient::clientBuilder() const
{
    Q_D(const TesselClient);
    return d->builder;
}

void TesselClient::setFactory(TesselFactory *factory)
{
    Q_D(TesselClient);
    d->factory = factory;
}

TesselFactory *TesselClient::factory() const
{
    Q_D(const TesselClient);
    return d->factory.data();
}

TesselClient *TesselClient::parentClient() const
{
    Q_D(const TesselClient);
    return d->parent;
}

void TesselClient::insertChildClient(TesselClient *child)
{
    Q_D(TesselClient);
    if (!child)
        return;
    // A client that is this one or holds it among its descendants would make the tree a loop, which
    // every walk over the clients (building, unplugging, removing) would follow for ever.
    for (const TesselClient *ancestor = this; ancestor; ancestor = ancestor->d_func()->parent) {
        if (ancestor == child) {
            qCWarning(TESSEL_LOG) << "Refusing to insert client" << static_cast<const void *>(child)
                                  << "as a child of" << static_cast<const void *>(this)
                                  << ": it is the client itself or one of its parents";
            return;
        }
    }
    // A client has one parent at most, so it leaves the old one first. Inserting a child again
    // under the same parent moves it to the end of the list.
    if (child->d_func()->parent)
        child->d_func()->parent->removeChildClient(child);
    d->children.append(child);
    child->d_func()->parent = this;
}

void TesselClient::removeChildClient(TesselClient *child)
{
    Q_D(TesselClient);
    if (!child)
        return;
    d->children.removeAll(child);
    child->d_func()->parent = nullptr;
}

QList<TesselClient *> TesselClient::childClients()
{
    Q_D(TesselClient);
    // Returns a copy of the list, so callers may insert or remove children while they walk over
    // it.
    return d->children;
}

void TesselClient::plugActionList(const QString &name, const QList<QAction *> &actionList)
{
    Q_D(TesselClient);
    // Without a factory the list is dropped and not remembered, so it has to be plugged after the
    // client has been added to one.
    if (d->factory)
        d->factory->plugActionList(this, name, actionList);
}

void TesselClient::unplugActionList(const QString &name)
{
    Q_D(TesselClient);
    if (d->factory)
        d->factory->unplugActionList(this, name);
}

void TesselClient::setTesselBuildDocument(const QDomDocument &doc)
{
    Q_D(TesselClient);
    d->buildDocument = doc;
}

QDomDocument TesselClient::tesselBuildDocument() const
{
    Q_D(const TesselClient);
    return d->buildDocument;
}

void TesselClient::reloadXML()
{
    const QString file = xmlFile();
    // Loads without merging, so anything merged into the document before is lost.
    if (!file.isEmpty())
        setXMLFile(file, false, true);
}

void TesselClient::loadStandardsXmlFile()
{
    Q_D(TesselClient);
    const QString location = standardsXmlFileLocation();
    // A user's own standards file replaces the embedded one for every window; that is worth a line.
    if (!location.startsWith(QLatin1Char(':')))
        qCInfo(TESSEL_LOG) << "Standards file" << location << "chosen over the embedded one";
    setXML(OrvanPrivate::readUiFile(location, QString()), false);
    d->onStandards = true;
}

void TesselClient::replaceXMLFile(const QString &file, const QString &localFile, bool merge)
{
    // Only a warning: a relative path is still used.
    if (!QDir::isAbsolutePath(file))
        qCWarning(TESSEL_LOG) << "xml file" << file << "is not an absolute path";
    // Has to come first, because setXMLFile() reads the local path when it looks for the text.
    setLocalXMLFile(localFile);
    setXMLFile(file, merge, true);
}

void TesselClient::setXMLFile(const QString &file, bool merge, bool applyDocument)
{
    Q_D(TesselClient);
    if (!file.isNull())
        d->xmlFile = file;
    if (!applyDocument)
        return;

    OrvanPrivate::takeUiVersionReport();
    const QString text = OrvanPrivate::readClientUiText(file, d->localXMLFile, componentName());
    const OrvanPrivate::UiVersionReport report = OrvanPrivate::takeUiVersionReport();
    if (!report.isEmpty())
        d->uiVersionReport = report.text();
    setXML(text, merge);
    if (TesselLiveReload::isEnabled()) {
        const QStringList onDisk = uiFilesOnDisk();
        if (!d->xmlFile.isEmpty() && !text.isEmpty()
            && std::none_of(onDisk.cbegin(), onDisk.cend(), [this](const QString &path) {
                   return path != standardsXmlFileLocation();
               })) {
            qCInfo(TESSEL_LOG).noquote()
                << QStringLiteral("Development mode: the UI file %1 of %2 comes from the application's resources, "
                                  "which cannot be watched; to edit it live, put it into a data directory as "
                                  "tessel5/%2/%3")
                       .arg(d->xmlFile, componentName(), QFileInfo(d->xmlFile).fileName());
        }
        TesselLiveReload::watchClient(this, onDisk);
    }
}

QStringList TesselClient::uiFilesOnDisk() const
{
    Q_D(const TesselClient);
    QStringList files;
    if (d->onStandards)
        files.append(standardsXmlFileLocation());
    const QString local = localXMLFile();
    if (!local.isEmpty() && !d->xmlFile.endsWith(QLatin1String("ui_standards.rc")))
        files.append(local);
    if (!d->xmlFile.isEmpty())
        files += OrvanPrivate::uiFileCandidates(d->xmlFile, componentName());
    QStringList onDisk;
    for (const QString &file : qAsConst(files)) {
        if (!file.startsWith(QLatin1Char(':')) && QFile::exists(file) && !onDisk.contains(file))
            onDisk.append(file);
    }
    return onDisk;
}

void TesselClient::reloadUiFile()
{
    Q_D(TesselClient);
    const QString file = d->xmlFile;
    if (file.isEmpty())
        return;
    const bool onStandards = d->onStandards;
    if (onStandards)
        loadStandardsXmlFile();
    setXMLFile(file, onStandards, true);
}

QString TesselClient::uiFileVersionReport() const
{
    Q_D(const TesselClient);
    return d->uiVersionReport;
}

void TesselClient::setLocalXMLFile(const QString &file)
{
    Q_D(TesselClient);
    d->localXMLFile = file;
}

void TesselClient::setXML(const QString &document, bool merge)
{
    QDomDocument doc;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    // Empty text is no error: it gives a document without a root, which clears the current one, or
    // on a merge adds nothing.
    const bool parsed = document.isEmpty()
        || OrvanPrivate::parseUiDocument(doc, document, false, &errorMessage, &errorLine, &errorColumn);
    if (!parsed) {
        qCCritical(TESSEL_LOG) << "Error parsing XML document:" << errorMessage << "at line" << errorLine << "column"
                               << errorColumn;
        // Carries on with an empty document: without merge the client ends up with no UI, with
        // merge its base stays and is only tidied.
        setDOMDocument(QDomDocument(), merge);
        return;
    }

    const QDomElement root = doc.documentElement();
    QString domain = root.attribute(attrTranslationDomain);
    // Texts without any domain fall back to the one of the application; if that is empty too,
    // nothing is marked.
    if (domain.isEmpty())
        domain = OvLocalizedString::applicationDomain();
    if (!domain.isEmpty() && !root.isNull())
        stampTranslationDomain(root, domain);
    setDOMDocument(doc, merge);
}

void TesselClient::setDOMDocument(const QDomDocument &document, bool merge)
{
    Q_D(TesselClient);
    if (merge && !d->doc.isNull()) {
        QDomElement base = d->doc.documentElement();
        QDomElement additive = document.documentElement();
        d->depthWarningLogged = false;
        d->mergeXML(base, additive, actionCollection(), 0);
        // When the addition replaced the whole base, the base document may be left without a root.
        if (d->doc.documentElement().isNull())
            d->doc = document;
    } else {
        d->doc = document;
        d->onStandards = false;
    }
    d->buildDocument = QDomDocument();
}

void TesselClient::addStateActionEnabled(const QString &state, const QString &action)
{
    Q_D(TesselClient);
    // This is a copy, so the extended lists have to be written back below.
    StateActionLists lists = getActionsToChangeForState(state);
    lists.toEnable.append(action);
    d->actionsStateMap.insert(state, lists);
}

void TesselClient::addStateActionDisabled(const QString &state, const QString &action)
{
    Q_D(TesselClient);
    StateActionLists lists = getActionsToChangeForState(state);
    lists.toDisable.append(action);
    d->actionsStateMap.insert(state, lists);
}

TesselClient::StateActionLists TesselClient::getActionsToChangeForState(const QString &state)
{
    Q_D(TesselClient);
    auto it = d->actionsStateMap.find(state);
    // Asking for an unknown state also creates an empty entry for it.
    if (it == d->actionsStateMap.end())
        it = d->actionsStateMap.insert(state, StateActionLists());
    return it.value();
}

void TesselClient::stateChanged(const QString &state, ReverseStateChange reverse)
{
    const StateActionLists lists = getActionsToChangeForState(state);
    // Reversing swaps the roles: if a state enables "a" and disables "b", applying it does just
    // that, and reversing it disables "a" and enables "b".
    const bool apply = reverse == StateApply;
    for (const QString &name : lists.toEnable) {
        if (QAction *act = actionCollection()->action(name))
            act->setEnabled(apply);
    }
    // Runs second, so an action named in both lists ends up disabled when the state is applied and
    // enabled when it is reversed. Names unknown to this client's own collection are skipped.
    for (const QString &name : lists.toDisable) {
        if (QAction *act = actionCollection()->action(name))
            act->setEnabled(!apply);
    }
}

void TesselClient::beginXMLPlug(QWidget *w)
{
    Q_D(TesselClient);
    // Associates the widget with the actions of the whole subtree of clients; prepareXMLUnplug()
    // undoes exactly this and has to be given the same widget.
    actionCollection()->addAssociatedWidget(w);
    for (TesselClient *child : qAsConst(d->children))
        child->beginXMLPlug(w);
}

void TesselClient::endXMLPlug()
{
}

void TesselClient::prepareXMLUnplug(QWidget *w)
{
    Q_D(TesselClient);
    actionCollection()->removeAssociatedWidget(w);
    for (TesselClient *child : qAsConst(d->children))
        child->prepareXMLUnplug(w);
}

QString TesselClient::findVersionNumber(const QString &xml)
{
    return OrvanPrivate::findVersionNumber(xml);
}

QString TesselClient::findMostRecentXMLFile(const QStringList &files, QString &doc)
{
    return OrvanPrivate::findMostRecentXMLFile(files, doc);
}

QString TesselClient::standardsXmlFileLocation()
{
    return OrvanPrivate::standardsXmlFileLocation();
}

void TesselClient::virtual_hook(int id, void *data)
{
    Q_UNUSED(id);
    Q_UNUSED(data);
}
