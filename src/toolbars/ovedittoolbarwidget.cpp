/*
 * Lets the user edit toolbars in two lists and stores the result as changes to the user's UI
 * files. Loading gives each source a ToolBarDocument with its own copy of the XML, the editable
 * toolbars in it and a base copy of each toolbar as it was taken. Edits go into the XML of the
 * current toolbar, recordChange() notes which toolbar changed, and reselectToolBar() builds the
 * lists anew from the XML. save() compares base and edited toolbar and applies the difference to
 * the file as it is then, after which the saved state becomes the new base.
 */
#include "ovedittoolbarwidget_p.h"
#include "clientrebuild_p.h"

#include "icontexteditdialog_p.h"
#include "ovactioncollection.h"
#include "ovicondialog.h"
#include "oviconloader.h"
#include "ovlistwidgetsearchline.h"
#include "ovlocalizedstring.h"
#include "ovseparator.h"
#include "tesselfactory.h"
#include "toolbaritem_p.h"
#include "toolbarlistwidget_p.h"
#include "uidocument_p.h"
#include "uifiles_p.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVector>
#include <QVBoxLayout>

namespace OrvanPrivate
{

namespace
{

// The spellings used for list items and for elements the editor creates. Files may spell tags in
// another case, so tags read from them are compared without regard to it.
const QString tagAction = QStringLiteral("Action");
const QString tagSeparator = QStringLiteral("Separator");
const QString tagSpacer = QStringLiteral("Spacer");
const QString tagMerge = QStringLiteral("Merge");
const QString tagActionList = QStringLiteral("ActionList");
const QString attrName = QStringLiteral("name");
const QString attrNoMerge = QStringLiteral("noMerge");

// Ignores case, so that "separator" and "Separator" in a file count as the same tag.
bool isTag(const QDomElement &element, const char *tag)
{
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

// Removes the accelerator marker, so "&Open" is listed as "Open", and passes the result through a
// translatable pattern.
QString actionEntryText(const QString &text)
{
    return ovTrc("tessel5", "@item:intable Action name in toolbar editor", "%1")
        .subs(OvLocalizedString::removeAcceleratorMarker(text))
        .toString();
}

QString separatorText()
{
    return ovTr("tessel5", "--- separator ---").toString();
}

QString spacerText()
{
    return ovTr("tessel5", "--- expanding spacer ---").toString();
}

// The entries of a toolbar the editor lists, moves and removes; text and other children are not.
bool isEntry(const QDomElement &e)
{
    return isTag(e, "Action") || isTag(e, "Separator") || isTag(e, "Spacer") || isTag(e, "Merge")
        || isTag(e, "ActionList");
}

// What makes two entries the same: separators and spacers get new names at every selection of a
// toolbar, so all of them are alike and only their places tell them apart.
QString entryKey(const QDomElement &e)
{
    // An Action element named "file_save" gives "action:file_save", a Separator gives just
    // "separator". The tag is lowered so that spelling does not make two entries differ; the name
    // keeps its case.
    const QString tag = e.tagName().toLower();
    if (isTag(e, "Separator") || isTag(e, "Spacer"))
        return tag;
    return tag + QLatin1Char(':') + e.attribute(attrName);
}

// entryKey() puts a colon into the keys of named entries and none into those of separators and
// spacers, so the colon tells whether an entry can be recognized away from its place. A Merge
// without a name gives "merge:" and still counts as named.
bool isNamedKey(const QString &key)
{
    return key.contains(QLatin1Char(':'));
}

// Collects the elements before anything is changed, so callers can remove and insert children
// while they go through the list.
QList<QDomElement> toolBarEntries(const QDomElement &toolBar)
{
    QList<QDomElement> result;
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isEntry(e))
            result.append(e);
    }
    return result;
}

QStringList entryKeys(const QList<QDomElement> &entries)
{
    QStringList result;
    for (const QDomElement &e : entries)
        result.append(entryKey(e));
    return result;
}

// Which entry of @p b stands for each entry of @p a: the longest common subsequence keeps its order
// ("inOrder"); named entries left over are paired by name, as they were moved.
struct EntryMatching {
    // For each index of a, the index in b of the entry that stands for it, or -1 when there is
    // none.
    QVector<int> partner;
    // True for pairs that keep their order. A partner without this mark means the entry was moved.
    QVector<bool> inOrder;
};

// Works in three steps: equal ends are paired directly, the middle by a longest common
// subsequence, and named leftovers by name. With a = open, save, print and b = save, print, open
// the ends differ, the subsequence pairs save with 0 and print with 1, and open is left over and
// paired with 2. The partners are then 2, 0, 1, and open alone is not in order, which reads as
// "open was moved to the end".
EntryMatching matchEntries(const QStringList &a, const QStringList &b)
{
    EntryMatching m;
    m.partner.fill(-1, a.size());
    m.inOrder.fill(false, a.size());
    QVector<bool> taken(b.size(), false);
    const auto pair = [&](int i, int j) {
        m.partner[i] = j;
        m.inOrder[i] = true;
        taken[j] = true;
    };
    // Equal ends need no table. A change at one place of a long toolbar then leaves a short middle
    // part to compare.
    int prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a.at(prefix) == b.at(prefix)) {
        pair(prefix, prefix);
        ++prefix;
    }
    // Limited to what the prefix left over, so that no entry is paired twice: with one separator
    // in a and two in b, the prefix takes the first pair and nothing of a remains for the suffix.
    int suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix
           && a.at(a.size() - 1 - suffix) == b.at(b.size() - 1 - suffix)) {
        pair(a.size() - 1 - suffix, b.size() - 1 - suffix);
        ++suffix;
    }
    // The lengths of the parts between the equal ends; the indices i and j below count from the
    // end of the prefix.
    const int n = a.size() - prefix - suffix;
    const int k = b.size() - prefix - suffix;
    // The table grows with the product of the lengths; a toolbar too long for it is paired by name only.
    if (n > 0 && k > 0 && qint64(n) * k <= 4 * 1024 * 1024) {
        // Cell (i, j) holds the length of the longest common subsequence of a from i on and b from
        // j on. The additional row and column stay 0 and stand for an exhausted list. The limit
        // above allows 4194304 cells, for example 2048 by 2048 entries.
        const int width = k + 1;
        QVector<int> table((n + 1) * width, 0);
        // Filled from the end backwards, because a cell depends on the ones below it and to its
        // right.
        for (int i = n - 1; i >= 0; --i) {
            for (int j = k - 1; j >= 0; --j) {
                table[i * width + j] = a.at(prefix + i) == b.at(prefix + j)
                    ? table[(i + 1) * width + j + 1] + 1
                    : std::max(table[(i + 1) * width + j], table[i * width + j + 1]);
            }
        }
        // Walks from the start along the longest remaining subsequence: equal entries are paired,
        // otherwise the side is skipped whose loss keeps the larger value. On a tie the entry of a
        // is skipped.
        int i = 0;
        int j = 0;
        while (i < n && j < k) {
            if (a.at(prefix + i) == b.at(prefix + j)) {
                pair(prefix + i, prefix + j);
                ++i;
                ++j;
            } else if (table[(i + 1) * width + j] >= table[i * width + j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // The unpaired named entries of b by key, in rising order. Entries with the same name are
    // therefore paired first with first. Separators and spacers are left out, since nothing tells
    // which of them was moved.
    QHash<QString, QList<int>> free;
    for (int j = 0; j < b.size(); ++j) {
        if (!taken.at(j) && isNamedKey(b.at(j)))
            free[b.at(j)].append(j);
    }
    for (int i = 0; i < a.size(); ++i) {
        if (m.partner.at(i) >= 0 || !isNamedKey(a.at(i)))
            continue;
        auto it = free.find(a.at(i));
        if (it != free.end() && !it->isEmpty())
            m.partner[i] = it->takeFirst();
    }
    return m;
}

// The toolbar's attributes and its children other than entries, without the marks writers set.
QString toolBarLook(const QDomElement &toolBar)
{
    // Builds a text that is equal for two toolbars when their attributes and other children are
    // equal. storeEditedToolBar() uses it to see whether another writer changed anything besides
    // the entries.
    QStringList parts;
    const QDomNamedNodeMap attributes = toolBar.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const QString name = attribute.name();
        if (name != attrNoMerge && name != QLatin1String("alreadyVisited")
            && name != QLatin1String(userToolBarAttribute))
            parts.append(name + QLatin1Char('=') + attribute.value());
    }
    // Attributes come from the map in no meaningful order, so they are sorted before they are
    // compared. The children are added afterwards and keep their order, which does matter.
    parts.sort();
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!isEntry(e)) {
            QString text;
            QTextStream stream(&text);
            // An indent of -1 adds no white space of its own, so the text depends on the element's
            // content alone.
            e.save(stream, -1);
            parts.append(text);
        }
    }
    return parts.join(QLatin1Char('\n'));
}

// The element as XML without added white space; a different attribute or nested text makes two of
// these differ.
QString childText(const QDomElement &e)
{
    QString text;
    QTextStream stream(&text);
    e.save(stream, -1);
    return text;
}

/*
 * Applies to @p theirs, the toolbar in the file now, what the editor changed from @p base to @p ours:
 * entries it removed go, entries it added or moved go after their nearest predecessor in @p ours that
 * is there, and the attributes and texts it changed are set. Everything else keeps what others made.
 */
void applyToolBarChange(QDomElement theirs, const QDomElement &base, const QDomElement &ours)
{
    // A three-way merge. With base a, b, c, ours a, c and a file that now has a, b, c, d, the
    // editor's removal of b is applied and the other writer's d stays, which gives a, c, d. The
    // parameter theirs is a handle to the node in the file's document, so changing it changes that
    // document.
    const QList<QDomElement> baseEntries = toolBarEntries(base);
    const QList<QDomElement> ourEntries = toolBarEntries(ours);
    const QList<QDomElement> theirEntries = toolBarEntries(theirs);
    const QStringList baseKeys = entryKeys(baseEntries);
    const QStringList ourKeys = entryKeys(ourEntries);
    const QStringList theirKeys = entryKeys(theirEntries);
    // Both comparisons start from the base, so a base index links an entry of ours to the same
    // entry in the file.
    const EntryMatching toOurs = matchEntries(baseKeys, ourKeys);
    const EntryMatching toTheirs = matchEntries(baseKeys, theirKeys);

    // kept marks entries of ours that stayed where they were in the base. baseOfOurs is the way
    // back from ours to the base, -1 for entries the editor added.
    QVector<bool> kept(ourEntries.size(), false);
    QVector<int> baseOfOurs(ourEntries.size(), -1);
    for (int i = 0; i < baseEntries.size(); ++i) {
        const int j = toOurs.partner.at(i);
        if (j >= 0) {
            baseOfOurs[j] = i;
            kept[j] = toOurs.inOrder.at(i);
        }
    }
    // fromBase marks entries of the file that were there when the editor took its copy; the others
    // were added by another writer. gone marks those this function has removed from the toolbar.
    QVector<bool> fromBase(theirEntries.size(), false);
    QVector<bool> gone(theirEntries.size(), false);
    for (int i = 0; i < baseEntries.size(); ++i) {
        const int t = toTheirs.partner.at(i);
        if (t < 0)
            continue;
        fromBase[t] = true;
        const int j = toOurs.partner.at(i);
        // Removed or moved by the editor: it leaves its place in the file.
        if (j < 0 || !toOurs.inOrder.at(i)) {
            theirs.removeChild(theirEntries.at(t));
            gone[t] = true;
        }
    }

    // The element in the file's toolbar for each entry of ours, used as an anchor for what follows
    // it. A kept entry that another writer removed stays null here: it is not brought back, and it
    // cannot serve as an anchor.
    QVector<QDomElement> placed(ourEntries.size());
    for (int j = 0; j < ourEntries.size(); ++j) {
        if (kept.at(j)) {
            const int t = toTheirs.partner.at(baseOfOurs.at(j));
            if (t >= 0)
                placed[j] = theirEntries.at(t);
        }
    }
    QDomDocument doc = theirs.ownerDocument();
    // Goes forward, so that a new entry can be the anchor of the next one: with x and y added
    // behind a, x is put after a and y after x.
    for (int j = 0; j < ourEntries.size(); ++j) {
        if (kept.at(j))
            continue;
        // An action another writer added as well is moved here, not doubled.
        if (isNamedKey(ourKeys.at(j))) {
            // Looks at entries that are neither removed nor known from the base, which leaves
            // those another writer added. The one with the same key goes, and the editor's copy
            // takes its own place below.
            for (int t = 0; t < theirEntries.size(); ++t) {
                if (!gone.at(t) && !fromBase.at(t) && theirKeys.at(t) == ourKeys.at(j)) {
                    theirs.removeChild(theirEntries.at(t));
                    gone[t] = true;
                }
            }
        }
        // The entry belongs to the editor's document; a node has to be imported before it can be
        // inserted into another one.
        QDomElement copy = doc.importNode(ourEntries.at(j), true).toElement();
        QDomElement after;
        // Steps back over predecessors that are no longer in the file until it finds one that is.
        for (int p = j - 1; p >= 0 && after.isNull(); --p)
            after = placed.at(p);
        if (!after.isNull()) {
            theirs.insertAfter(copy, after);
        } else {
            // With no predecessor left, the entry becomes the first one but stays behind leading
            // children that are not entries, such as the toolbar's text.
            QDomElement first = theirs.firstChildElement();
            while (!first.isNull() && !isEntry(first))
                first = first.nextSiblingElement();
            if (first.isNull())
                theirs.appendChild(copy);
            else
                theirs.insertBefore(copy, first);
        }
        // Lets the entries that follow in ours find this one as their predecessor.
        placed[j] = copy;
    }

    // Attributes and texts: only those the editor changed.
    QSet<QString> names;
    // Names from both sides are needed: one that is missing in the base was added by the editor,
    // one that is missing in ours was removed.
    for (const QDomElement *e : {&base, &ours}) {
        const QDomNamedNodeMap attributes = e->attributes();
        for (int i = 0; i < attributes.count(); ++i)
            names.insert(attributes.item(i).toAttr().name());
    }
    // The name identifies the toolbar and is what it was looked up by, so it is not treated as a
    // change.
    names.remove(attrName);
    for (const QString &name : qAsConst(names)) {
        // attribute() gives an empty string for a missing attribute as well, so presence is
        // compared too; otherwise an attribute added with an empty value would pass for unchanged.
        if (base.hasAttribute(name) == ours.hasAttribute(name) && base.attribute(name) == ours.attribute(name))
            continue;
        if (ours.hasAttribute(name))
            theirs.setAttribute(name, ours.attribute(name));
        else
            theirs.removeAttribute(name);
    }
    // The tags of the children that are not entries, from both sides for the same reason as the
    // attribute names.
    QSet<QString> tags;
    for (const QDomElement *e : {&base, &ours}) {
        for (QDomElement c = e->firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (!isEntry(c))
                tags.insert(c.tagName());
        }
    }
    // Children of one tag are compared and replaced as a group, since they have no key by which
    // single ones could be matched. A group the editor left alone is not touched in the file.
    for (const QString &tag : qAsConst(tags)) {
        QStringList before;
        QStringList after;
        for (QDomElement c = base.firstChildElement(tag); !c.isNull(); c = c.nextSiblingElement(tag))
            before.append(childText(c));
        for (QDomElement c = ours.firstChildElement(tag); !c.isNull(); c = c.nextSiblingElement(tag))
            after.append(childText(c));
        if (before == after)
            continue;
        QDomElement c = theirs.firstChildElement(tag);
        // Remembers the node before the first old child, so that the new ones go where the old
        // ones were. It is null when there was no old child or nothing stood before it; the new
        // ones then start the toolbar.
        QDomNode anchor = c.isNull() ? QDomNode() : c.previousSibling();
        while (!c.isNull()) {
            // Fetched before the removal, because a removed node has no siblings any more.
            const QDomElement next = c.nextSiblingElement(tag);
            theirs.removeChild(c);
            c = next;
        }
        for (QDomElement o = ours.firstChildElement(tag); !o.isNull(); o = o.nextSiblingElement(tag)) {
            const QDomNode copy = doc.importNode(o, true);
            // The copy just inserted becomes the anchor of the next one, which keeps the order of
            // ours.
            anchor = anchor.isNull() ? theirs.insertBefore(copy, theirs.firstChild()) : theirs.insertAfter(copy, anchor);
        }
    }
    // Marks the toolbar as stored as a whole, which is what storeEditedToolBar() looks for at the
    // next save.
    theirs.setAttribute(attrNoMerge, QStringLiteral("1"));
    theirs.removeAttribute(QStringLiteral("alreadyVisited"));
}

/*
 * Stores the editor's toolbar @p ours into @p doc, the file as it is now. A toolbar there that another
 * writer stored as a whole ("noMerge") since the editor took @p base keeps that writer's changes: only
 * the editor's own are applied to it. Otherwise the editor's toolbar goes in as a whole.
 */
void storeEditedToolBar(QDomDocument &doc, const QDomElement &base, const QDomElement &ours)
{
    // The toolbar is stored as a whole when there is no base to compare with, when the file has no
    // such toolbar or none marked "noMerge", or when the one in the file still equals the base, so
    // that there is nothing of others to keep. Otherwise the two sets of changes are merged.
    QDomElement theirs = findToolBarElement(doc, ours.attribute(attrName));
    if (base.isNull() || theirs.isNull() || theirs.attribute(attrNoMerge) != QLatin1String("1")
        || (entryKeys(toolBarEntries(theirs)) == entryKeys(toolBarEntries(base)) && toolBarLook(theirs) == toolBarLook(base))) {
        storeToolBarElement(doc, ours);
        return;
    }
    applyToolBarChange(theirs, base, ours);
}

} // namespace

void ToolBarDocument::setDocument(const QDomDocument &doc)
{
    // The copies go before the document they belong to.
    baseToolBars.clear();
    toolBars.clear();
    // A deep copy, so that edits do not reach the caller's document. The elements in toolBars are
    // handles into this copy: changing one changes the document.
    document = doc.cloneNode(true).toDocument();
    // baseToolBars gets separate clones instead, which edits do not touch; save() needs them to
    // tell what the editor changed.
    toolBars = editableToolBars(document.documentElement());
    for (const QDomElement &toolBar : qAsConst(toolBars))
        baseToolBars.insert(toolBar.attribute(attrName), toolBar.cloneNode(true).toElement());
}

// Puts a copy of the toolbar in place of the one with the same name and makes it the new base.
// Returns the element now in the document, for callers that hold a handle to the old one, or a
// null element when the argument is null or no editable toolbar has that name.
QDomElement ToolBarDocument::replaceToolBar(const QDomElement &toolBar)
{
    if (toolBar.isNull())
        return QDomElement();
    const QString name = toolBar.attribute(attrName);
    for (const QDomElement &own : qAsConst(toolBars)) {
        if (own.attribute(attrName) != name)
            continue;
        QDomElement copy = document.importNode(toolBar, true).toElement();
        own.parentNode().replaceChild(copy, own);
        // The old list still holds the replaced element, which is no longer in the document. The
        // loop runs over this list, so it must be left right after the assignment.
        toolBars = editableToolBars(document.documentElement());
        baseToolBars.insert(name, copy.cloneNode(true).toElement());
        return copy;
    }
    return QDomElement();
}

// Takes the given element and the siblings after it and descends into what is neither a toolbar
// nor a menu bar, so toolbars come in document order at whatever depth they stand. A toolbar with
// noEdit="true" is left out, and nothing inside a toolbar is searched.
QList<QDomElement> editableToolBars(const QDomElement &start)
{
    QList<QDomElement> result;
    for (QDomElement e = start; !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "ToolBar")) {
            if (e.attribute(QStringLiteral("noEdit")) != QLatin1String("true"))
                result.append(e);
        } else if (!isTag(e, "MenuBar")) {
            result += editableToolBars(e.firstChildElement());
        }
    }
    return result;
}

namespace
{

// Every editor that exists, so that changes stored by others reach their copies.
QList<OvEditToolBarWidget *> &openEditors()
{
    // Filled by the constructors and emptied by the destructor. toolBarChangedOutside() calls into
    // the listed editors, so an entry must not outlive its widget.
    static QList<OvEditToolBarWidget *> editors;
    return editors;
}

} // namespace

// For one UI file: the given collection supplies the actions, and load() with a file name has to
// follow before there is anything to edit.
OvEditToolBarWidget::OvEditToolBarWidget(OvActionCollection *collection, QWidget *parent)
    : QWidget(parent)
    , m_collection(collection)
{
    m_componentName = componentName();
    setupLayout();
    openEditors().append(this);
}

// For a factory: m_collection is not set here, and the actions come from the clients' own
// collections once load() has been given the factory.
OvEditToolBarWidget::OvEditToolBarWidget(QWidget *parent)
    : QWidget(parent)
{
    m_componentName = componentName();
    setupLayout();
    openEditors().append(this);
}

OvEditToolBarWidget::~OvEditToolBarWidget()
{
    openEditors().removeAll(this);
}

// Brings a toolbar that was stored elsewhere into the open editors that show the same client. The
// copy and its base are replaced together, so that the next save does not take the outside change
// for an edit made here.
void OvEditToolBarWidget::toolBarChangedOutside(const TesselClient *client, const QDomElement &toolBar)
{
    const QString name = toolBar.attribute(attrName);
    for (OvEditToolBarWidget *editor : qAsConst(openEditors())) {
        bool changed = false;
        for (ToolBarDocument &document : editor->m_documents) {
            if (document.client != client || !document.collection)
                continue;
            for (const QDomElement &own : qAsConst(document.toolBars)) {
                if (own.attribute(attrName) == name && isTag(own, "ToolBar")) {
                    // Has to be asked before the replacement: afterwards the handle in
                    // m_currentToolBar would refer to an element outside the document, and later
                    // edits would go nowhere.
                    const bool current = own == editor->m_currentToolBar;
                    QDomElement copy = document.document.importNode(toolBar, true).toElement();
                    own.parentNode().replaceChild(copy, own);
                    document.baseToolBars.insert(name, copy.cloneNode(true).toElement());
                    if (current)
                        editor->m_currentToolBar = copy;
                    changed = true;
                    break;
                }
            }
            // Read again because the list still holds the element that was replaced.
            document.toolBars = editableToolBars(document.document.documentElement());
        }
        // The list items were made from the old element, so the lists are rebuilt, once for each
        // editor that changed.
        if (changed)
            editor->reselectToolBar();
    }
}

OvActionCollection *OvEditToolBarWidget::actionCollection() const
{
    // Falls back to the collection this object has as a client itself when the constructor got
    // none.
    return m_collection ? m_collection : TesselClient::actionCollection();
}

// Creates the controls and their connections. The lists stay empty until load() fills them, and
// the buttons stay disabled until something is selected.
void OvEditToolBarWidget::setupLayout()
{
    const int smallSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    // A transparent picture of the small icon size stands in for actions without an icon, so that
    // their texts line up with the others.
    m_emptyIcon = QPixmap(smallSize, smallSize);
    m_emptyIcon.fill(Qt::transparent);

    m_comboLabel = new QLabel(ovTr("tessel5", "&Toolbar:").toString(), this);
    m_toolBarCombo = new QComboBox(this);
    m_toolBarCombo->setObjectName(QStringLiteral("toolBarCombo"));
    m_comboLabel->setBuddy(m_toolBarCombo);
    m_comboSeparator = new OvSeparator(this);
    // activated is sent for a choice by the user and not for setCurrentIndex(), which is why
    // fillToolBarCombo() calls selectToolBar() itself.
    connect(m_toolBarCombo, QOverload<int>::of(&QComboBox::activated), this, &OvEditToolBarWidget::selectToolBar);

    auto *availableLabel = new QLabel(ovTr("tessel5", "A&vailable actions:").toString(), this);
    m_availableList = new ToolBarListWidget(this);
    m_availableList->setObjectName(QStringLiteral("availableList"));
    m_availableList->setActiveList(false);
    m_availableList->setDragEnabled(true);
    m_availableList->setMinimumSize(180, 200);
    // A drop here means removal, and the list is ordered by text, so the place of the drop has no
    // meaning to show.
    m_availableList->setDropIndicatorShown(false);
    availableLabel->setBuddy(m_availableList);
    // Item views take no name from their label: a screen reader is told what each list holds.
    m_availableList->setAccessibleName(ovTr("tessel5", "Available actions").toString());
    m_availableFilter = new OvListWidgetSearchLine(this, m_availableList);
    m_availableFilter->setObjectName(QStringLiteral("availableFilter"));
    m_availableFilter->setPlaceholderText(ovTr("tessel5", "Filter").toString());
    m_availableFilter->setAccessibleName(ovTr("tessel5", "Filter available actions").toString());
    connect(m_availableList, &QListWidget::itemSelectionChanged, this, &OvEditToolBarWidget::updateAvailableControls);
    // The double-click has made the entry current, and insertActive() works on the current entry.
    connect(m_availableList, &QListWidget::itemDoubleClicked, this, [this]() { insertActive(); });
    connect(m_availableList, &ToolBarListWidget::dropped, this, &OvEditToolBarWidget::dropped);

    auto *currentLabel = new QLabel(ovTr("tessel5", "Curr&ent actions:").toString(), this);
    m_currentList = new ToolBarListWidget(this);
    m_currentList->setObjectName(QStringLiteral("currentList"));
    m_currentList->setActiveList(true);
    m_currentList->setDragEnabled(true);
    m_currentList->setMinimumWidth(m_availableList->minimumWidth());
    m_currentList->setMinimumHeight(100);
    // Icons of every size show at one size, so that the rows line up.
    m_availableList->setIconSize(m_emptyIcon.size());
    m_currentList->setIconSize(m_emptyIcon.size());
    currentLabel->setBuddy(m_currentList);
    m_currentList->setAccessibleName(ovTr("tessel5", "Current actions").toString());
    m_currentFilter = new OvListWidgetSearchLine(this, m_currentList);
    m_currentFilter->setObjectName(QStringLiteral("currentFilter"));
    m_currentFilter->setPlaceholderText(ovTr("tessel5", "Filter").toString());
    m_currentFilter->setAccessibleName(ovTr("tessel5", "Filter current actions").toString());
    connect(m_currentList, &QListWidget::itemSelectionChanged, this, &OvEditToolBarWidget::updateCurrentControls);
    connect(m_currentList, &QListWidget::itemDoubleClicked, this, [this]() { removeActive(); });
    connect(m_currentList, &ToolBarListWidget::dropped, this, &OvEditToolBarWidget::dropped);

    // In a right-to-left layout the two lists change sides, so the arrows are swapped to keep
    // pointing at the list an entry goes to.
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    const auto makeButton = [this](const char *objectName, const QString &iconName, const QString &toolTip) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(objectName));
        button->setIcon(OvIconLoader::global()->loadIcon(iconName, OvIconLoader::Small));
        button->setToolTip(toolTip);
        // An icon-only button is announced by what it does.
        button->setAccessibleName(toolTip);
        // Enabled by updateAvailableControls() and updateCurrentControls() according to the
        // selection.
        button->setEnabled(false);
        return button;
    };
    m_upAction = makeButton("upButton", QStringLiteral("go-up"), ovTrc("tessel5", "@info:tooltip", "Move up").toString());
    // Holding the button down moves the entry on step by step; this works because moveItem() keeps
    // the moved entry current.
    m_upAction->setAutoRepeat(true);
    m_removeAction = makeButton("removeButton", rtl ? QStringLiteral("go-next") : QStringLiteral("go-previous"),
                                ovTrc("tessel5", "@info:tooltip", "Remove from the toolbar").toString());
    m_insertAction = makeButton("insertButton", rtl ? QStringLiteral("go-previous") : QStringLiteral("go-next"),
                                ovTrc("tessel5", "@info:tooltip", "Add to the toolbar").toString());
    m_downAction = makeButton("downButton", QStringLiteral("go-down"), ovTrc("tessel5", "@info:tooltip", "Move down").toString());
    m_downAction->setAutoRepeat(true);
    connect(m_upAction, &QToolButton::clicked, this, &OvEditToolBarWidget::upActive);
    connect(m_removeAction, &QToolButton::clicked, this, &OvEditToolBarWidget::removeActive);
    connect(m_insertAction, &QToolButton::clicked, this, &OvEditToolBarWidget::insertActive);
    connect(m_downAction, &QToolButton::clicked, this, &OvEditToolBarWidget::downActive);

    m_changeIcon = new QPushButton(ovTrc("tessel5", "@action:button", "Change &Icon...").toString(), this);
    m_changeIcon->setObjectName(QStringLiteral("changeIconButton"));
    m_changeIcon->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("preferences-desktop-icons"), OvIconLoader::Small));
    m_changeIcon->setEnabled(false);
    connect(m_changeIcon, &QPushButton::clicked, this, &OvEditToolBarWidget::changeIcon);
    m_changeIconText = new QPushButton(ovTrc("tessel5", "@action:button", "Change Te&xt...").toString(), this);
    m_changeIconText->setObjectName(QStringLiteral("changeTextButton"));
    m_changeIconText->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("edit-rename"), OvIconLoader::Small));
    m_changeIconText->setEnabled(false);
    connect(m_changeIconText, &QPushButton::clicked, this, &OvEditToolBarWidget::changeIconText);

    m_helpArea = new QLabel(this);
    m_helpArea->setObjectName(QStringLiteral("helpLabel"));
    m_helpArea->setWordWrap(true);

    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *nameLayout = new QHBoxLayout;
    nameLayout->addWidget(m_comboLabel);
    nameLayout->addWidget(m_toolBarCombo, 1);
    top->addLayout(nameLayout);
    top->addWidget(m_comboSeparator);

    auto *listsLayout = new QHBoxLayout;
    auto *availableLayout = new QVBoxLayout;
    availableLayout->addWidget(availableLabel);
    availableLayout->addWidget(m_availableFilter);
    availableLayout->addWidget(m_availableList);
    listsLayout->addLayout(availableLayout);

    auto *buttonLayout = new QGridLayout;
    buttonLayout->setSpacing(0);
    // The equal stretch of rows 0 and 4 centers the buttons vertically. They form a cross: up
    // above, remove and insert beside each other, down below.
    buttonLayout->setRowStretch(0, 10);
    buttonLayout->addWidget(m_upAction, 1, 1);
    buttonLayout->addWidget(m_removeAction, 2, 0);
    buttonLayout->addWidget(m_insertAction, 2, 2);
    buttonLayout->addWidget(m_downAction, 3, 1);
    buttonLayout->setRowStretch(4, 10);
    listsLayout->addLayout(buttonLayout);

    auto *currentLayout = new QVBoxLayout;
    currentLayout->addWidget(currentLabel);
    currentLayout->addWidget(m_currentFilter);
    currentLayout->addWidget(m_currentList);
    auto *changeLayout = new QHBoxLayout;
    changeLayout->addWidget(m_changeIcon);
    changeLayout->addStretch();
    changeLayout->addWidget(m_changeIconText);
    currentLayout->addLayout(changeLayout);
    listsLayout->addLayout(currentLayout);

    top->addLayout(listsLayout, 10);
    top->addWidget(m_helpArea);
    top->addWidget(new OvSeparator(this));

    // Follows the course of the work instead of the order of creation: choose a toolbar, find an
    // action, insert it, arrange it, change its look. Each call continues from the widget the
    // previous one ended with.
    setTabOrder(m_toolBarCombo, m_availableFilter);
    setTabOrder(m_availableFilter, m_availableList);
    setTabOrder(m_availableList, m_insertAction);
    setTabOrder(m_insertAction, m_removeAction);
    setTabOrder(m_removeAction, m_upAction);
    setTabOrder(m_upAction, m_downAction);
    setTabOrder(m_downAction, m_currentFilter);
    setTabOrder(m_currentFilter, m_currentList);
    setTabOrder(m_currentList, m_changeIcon);
    setTabOrder(m_changeIcon, m_changeIconText);
}

void OvEditToolBarWidget::load(const QString &file, bool global, const QString &defaultToolBar)
{
    // Shared with the other load(): whichever runs first wins, and later calls leave the user's
    // edits alone.
    if (m_loadedOnce)
        return;
    m_loadedOnce = true;

    // Has to come before setXML(), which with global merges the file into what is loaded here.
    if (global)
        loadStandardsXmlFile();
    // For a component named "paint" an empty name gives "paintui.rc".
    const QString resolved = file.isEmpty() ? m_componentName + QStringLiteral("ui.rc") : file;
    // The user's local copy of the file when there is one, whatever kind of name the file has.
    const QString local = localUiFileFor(resolved, m_componentName);
    // The local copy comes first; without one, a relative name is looked up for the component and
    // an absolute path is read as it is.
    const QString text = !local.isEmpty() && QFileInfo(local).isFile() ? TesselFactory::readConfigFile(local, QString())
        : QDir::isRelativePath(resolved) ? TesselFactory::readConfigFile(resolved, m_componentName)
                                         : TesselFactory::readConfigFile(resolved, QString());
    setXML(text, global);

    // This document holds the file's own content without the standards, and it is the one save()
    // writes. The file it goes to is the local one, while sourceFile names where the content came
    // from.
    ToolBarDocument resourceDocument;
    resourceDocument.kind = ToolBarDocument::ResourceFile;
    resourceDocument.file = local;
    resourceDocument.sourceFile = resolved;
    resourceDocument.component = m_componentName;
    resourceDocument.collection = actionCollection();
    QDomDocument parsed;
    parseUiDocument(parsed, text);
    resourceDocument.setDocument(parsed);
    m_documents.append(resourceDocument);

    // The same content after setXML(). It is left out of the toolbar choice, of recordChange() and
    // of save(), so nothing of the standards file is written into the user's file through it.
    ToolBarDocument merged;
    merged.kind = ToolBarDocument::MergedView;
    merged.collection = actionCollection();
    merged.setDocument(domDocument());
    m_documents.append(merged);

    fillToolBarCombo(defaultToolBar);
    adjustSize();
    setMinimumSize(sizeHint());
}

void OvEditToolBarWidget::load(TesselFactory *factory, const QString &defaultToolBar)
{
    if (m_loadedOnce)
        return;
    m_loadedOnce = true;
    m_factory = factory;

    if (factory) {
        bool first = true;
        const QList<TesselClient *> clients = factory->clients();
        for (TesselClient *client : clients) {
            // A client without a UI file has no toolbars of its own to edit and nowhere to save
            // them.
            if (client->xmlFile().isEmpty())
                continue;
            ToolBarDocument document;
            // The first client that has a file counts as the main one. rebuildTesselGUI() picks
            // its first client by the same rule.
            document.kind = first ? ToolBarDocument::MainClient : ToolBarDocument::OtherClient;
            document.file = client->localXMLFile();
            document.sourceFile = client->xmlFile();
            document.component = client->componentName();
            document.collection = client->actionCollection();
            document.client = client;
            // Takes a copy, so edits stay in the editor until they are saved and the GUI is
            // rebuilt.
            document.setDocument(client->domDocument());
            m_documents.append(document);
            first = false;
        }
    }

    fillToolBarCombo(defaultToolBar);
    adjustSize();
    setMinimumSize(sizeHint());

    // The editor stays open beside the window, so a plug-in may be switched off meanwhile. A client
    // that comes back at once (a rebuild removes and adds every client) keeps its document.
    if (factory) {
        connect(factory, &TesselFactory::clientRemoved, this, [this]() {
            // Runs when control is back in the event loop. By then a rebuild has added its clients
            // again, and the check finds them in the factory.
            QTimer::singleShot(0, this, &OvEditToolBarWidget::_ov_dropRemovedClients);
        });
    }

    OvActionCollection *collection = actionCollection();
    collection->addAssociatedWidget(this);
    const QList<QAction *> actions = collection->actions();
    // Limits the shortcuts of this collection to the time the focus is in a widget the action
    // belongs to or in one of its children.
    for (QAction *action : actions)
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void OvEditToolBarWidget::_ov_dropRemovedClients()
{
    if (!m_factory)
        return;
    const QList<TesselClient *> clients = m_factory->clients();
    const int before = m_documents.size();
    // Only the pointers are compared: a removed client may be deleted already.
    m_documents.erase(std::remove_if(m_documents.begin(), m_documents.end(),
                                     [&clients](const ToolBarDocument &document) {
                                         // Documents without a client, those loaded from a file,
                                         // are kept.
                                         return document.client
                                             && (!document.collection || !clients.contains(document.client));
                                     }),
                      m_documents.end());
    if (m_documents.size() == before)
        return;
    // Remembered by name, because erasing documents shifts the positions that m_currentDocument
    // and the combo box count by.
    const QString current = m_currentToolBar.attribute(attrName);
    // Reset before the refill, so that currentDocument() gives null instead of a wrong document
    // when no toolbar is left to select.
    m_currentDocument = -1;
    m_currentToolBar = QDomElement();
    // Selects the first toolbar with the remembered name, or the first one of all when the name
    // went with its client.
    fillToolBarCombo(current);
}

// Writes document by document and stops at the first failure. Documents written before it are
// already marked unmodified, so when the second of three fails, the next attempt starts with the
// second and leaves the first alone.
UiFileWriteResult OvEditToolBarWidget::save()
{
    for (ToolBarDocument &document : m_documents) {
        if (!document.modified || document.kind == ToolBarDocument::MergedView)
            continue;
        // Only the editor's own part goes into the file as it is now: what it changed in its toolbars
        // since it took them, and the properties it set. Shortcuts saved meanwhile, toolbars rearranged
        // by dragging and changes made in other windows stay.
        QList<QPair<QDomElement, QDomElement>> toolBars;
        // Pairs each changed toolbar with its base, the two sides storeEditedToolBar() compares.
        for (const QDomElement &toolBar : qAsConst(document.toolBars)) {
            const QString name = toolBar.attribute(attrName);
            if (document.changedToolBars.contains(name))
                toolBars.append({document.baseToolBars.value(name), toolBar});
        }
        const auto properties = document.changedProperties;
        QList<QDomElement> saved;
        const UiFileWriteResult result = changeLocalUiFile(
            document.sourceFile, document.component, document.file,
            [&toolBars, &properties, &saved, &document](QDomDocument &doc) {
                // Starts from an empty list each time the function is run, so that repeating it
                // would not collect a toolbar twice.
                saved.clear();
                for (const auto &toolBar : qAsConst(toolBars)) {
                    storeEditedToolBar(doc, toolBar.first, toolBar.second);
                    // Copied into the editor's own document: a node does not keep its document alive.
                    saved.append(document.document
                                     .importNode(findToolBarElement(doc, toolBar.second.attribute(attrName)), true)
                                     .toElement());
                }
                // Sets just the attributes the user changed; other attributes of the same action
                // that are in the file stay as they are.
                if (!properties.isEmpty()) {
                    QDomElement element = TesselFactory::actionPropertiesElement(doc);
                    for (auto action = properties.cbegin(); action != properties.cend(); ++action) {
                        QDomElement entry = TesselFactory::findActionByName(element, action.key(), true);
                        for (auto attribute = action->cbegin(); attribute != action->cend(); ++attribute)
                            entry.setAttribute(attribute.key(), attribute.value());
                    }
                }
                return true;
            });
        if (!result.ok)
            return result;
        // The editor goes on from what the file holds now, others' changes included.
        for (const QDomElement &toolBar : qAsConst(saved)) {
            // Determined before replaceToolBar(), which puts a new element into the document and
            // leaves m_currentToolBar pointing at the old one.
            const bool current = m_currentDocument >= 0 && &document == &m_documents[m_currentDocument]
                && m_currentToolBar.attribute(attrName) == toolBar.attribute(attrName);
            const QDomElement copy = document.replaceToolBar(toolBar);
            if (current && !copy.isNull())
                m_currentToolBar = copy;
        }
        // The record of changes ends here, as the file now holds them. A failed save returns
        // earlier and keeps the record for the next attempt.
        document.modified = false;
        document.changedToolBars.clear();
        document.changedProperties.clear();
    }
    if (m_factory)
        rebuildTesselGUI();
    // After the rebuild, so that the lists show the actions' new texts and icons.
    reselectToolBar();
    return {true, QString(), QString()};
}

// Does nothing without a factory or without clients, so the mode with a single file leaves the
// rebuild to the application, which learns of the save from the dialog's signals.
void OvEditToolBarWidget::rebuildTesselGUI()
{
    if (!m_factory)
        return;
    const QList<TesselClient *> clients = m_factory->clients();
    if (clients.isEmpty())
        return;

    // Collected before the rebuild starts, one entry per client, so that the index in the function
    // below fits both lists.
    QStringList files;
    for (TesselClient *client : clients)
        files.append(client->xmlFile());

    OrvanPrivate::rebuildKeepingLayout(m_factory, clients, [&clients, &files]() {
        bool first = true;
        for (int i = 0; i < clients.size(); ++i) {
            if (files.at(i).isEmpty())
                continue;
            TesselClient *client = clients.at(i);
            client->setTesselBuildDocument(QDomDocument());
            // The first client with a file takes in the standards file before its own file is set;
            // the others are set without it.
            if (first)
                client->loadStandardsXmlFile();
            client->setXMLFile(files.at(i), first, true);
            first = false;
        }
    });
}

QString OvEditToolBarWidget::toolBarDisplayText(const ToolBarDocument &document, const QDomElement &toolBar) const
{
    // Qualified, because this member function of the same name hides the free one.
    QString text = OrvanPrivate::toolBarDisplayText(toolBar);
    // A window can have several clients with a toolbar of the same title, so the client is added:
    // "Main Toolbar <Paint>". Toolbars from a single file need no such addition.
    if (document.kind == ToolBarDocument::MainClient || document.kind == ToolBarDocument::OtherClient) {
        // The client as the user knows it (the shortcuts dialog names it the same way); the name in
        // its file only when its collection is gone.
        const QString client = document.collection ? document.collection->componentDisplayName()
                                                   : document.document.documentElement().attribute(attrName);
        text += QStringLiteral(" <") + client + QLatin1Char('>');
    }
    return text;
}

// The position of an entry is a running number over the toolbars of the documents other than the
// merged view. selectToolBar() counts in the same way, so both loops have to be changed together:
// after a document with two toolbars, index 2 is the first toolbar of the next one.
void OvEditToolBarWidget::fillToolBarCombo(const QString &defaultToolBar)
{
    m_toolBarCombo->clear();
    int defaultIndex = -1;
    int count = 0;
    for (const ToolBarDocument &document : qAsConst(m_documents)) {
        if (document.kind == ToolBarDocument::MergedView)
            continue;
        for (const QDomElement &toolBar : document.toolBars) {
            m_toolBarCombo->addItem(toolBarDisplayText(document, toolBar));
            // The first toolbar of that name wins when several documents have one.
            if (defaultIndex == -1 && toolBar.attribute(attrName) == defaultToolBar)
                defaultIndex = count;
            ++count;
        }
    }
    // With one toolbar or none there is nothing to choose, so the label, the box and the line
    // below them are hidden.
    const bool several = count > 1;
    m_comboLabel->setVisible(several);
    m_toolBarCombo->setVisible(several);
    m_comboSeparator->setVisible(several);

    const int index = defaultIndex == -1 ? 0 : defaultIndex;
    // Sends no activated signal, hence the direct call that follows. With no toolbar at all,
    // selectToolBar(0) finds nothing and clears the lists.
    m_toolBarCombo->setCurrentIndex(index);
    selectToolBar(index);
}

void OvEditToolBarWidget::selectToolBar(int index)
{
    int count = 0;
    for (int d = 0; d < m_documents.size(); ++d) {
        const ToolBarDocument &document = m_documents.at(d);
        if (document.kind == ToolBarDocument::MergedView)
            continue;
        for (const QDomElement &toolBar : document.toolBars) {
            if (count == index) {
                // Set before the items are loaded, because loadToolBarItems() asks
                // currentDocument() for the collection.
                m_currentDocument = d;
                m_currentToolBar = toolBar;
                loadToolBarItems(toolBar);
                return;
            }
            ++count;
        }
    }
    // No toolbar at all: both lists stay empty.
    m_currentList->clear();
    m_availableList->clear();
}

// Rebuilds both lists from the XML. The old items are deleted by this, so pointers to them must
// not be used afterwards.
void OvEditToolBarWidget::reselectToolBar()
{
    selectToolBar(m_toolBarCombo->currentIndex());
}

// Points into m_documents and is valid until that list changes; null while no toolbar is selected.
ToolBarDocument *OvEditToolBarWidget::currentDocument()
{
    return m_currentDocument >= 0 && m_currentDocument < m_documents.size() ? &m_documents[m_currentDocument] : nullptr;
}

// The XML is the truth and the lists are its picture: they are cleared and built anew here.
// Clearing also drops the selection, so the buttons that depend on it are disabled.
void OvEditToolBarWidget::loadToolBarItems(const QDomElement &toolBar)
{
    m_availableList->clear();
    m_currentList->clear();
    m_insertAction->setEnabled(false);
    m_removeAction->setEnabled(false);
    m_upAction->setEnabled(false);
    m_downAction->setEnabled(false);
    m_changeIcon->setEnabled(false);
    m_changeIconText->setEnabled(false);
    m_helpArea->clear();

    const ToolBarDocument *document = currentDocument();
    OvActionCollection *collection = document ? document->collection : nullptr;
    const QList<QAction *> actions = collection ? collection->actions() : QList<QAction *>();

    // Separators and spacers have no identity in a file, so they are numbered by position and the
    // name is written into the element as well; findElementForItem() finds it by that name. A
    // toolbar with two separators gets separator_0 and separator_1. This does not count as a
    // change, since entryKey() leaves these names out.
    int separatorCount = 0;
    int spacerCount = 0;
    QSet<QString> shown;
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "Separator")) {
            auto *item = new ToolBarItem(m_currentList, tagSeparator,
                                         QStringLiteral("separator_%1").arg(separatorCount++));
            item->setSeparator(true);
            item->setText(separatorText());
            e.setAttribute(attrName, item->internalName());
            continue;
        }
        if (isTag(e, "Spacer")) {
            auto *item = new ToolBarItem(m_currentList, tagSpacer, QStringLiteral("spacer_%1").arg(spacerCount++));
            item->setSpacer(true);
            item->setText(spacerText());
            e.setAttribute(attrName, item->internalName());
            continue;
        }
        if (isTag(e, "Merge")) {
            const QString name = e.attribute(attrName);
            auto *item = new ToolBarItem(
                m_currentList, tagMerge, name,
                ovTr("tessel5", "This element will be replaced with all the elements of an embedded component.").toString());
            item->setText(name.isEmpty() ? ovTr("tessel5", "<Merge>").toString()
                                         : ovTr("tessel5", "<Merge %1>").subs(name).toString());
            continue;
        }
        if (isTag(e, "ActionList")) {
            const QString name = e.attribute(attrName);
            auto *item = new ToolBarItem(m_currentList, tagActionList, name,
                                         ovTr("tessel5", "This is a dynamic list of actions. You can move it, but if you "
                                                         "remove it you will not be able to re-add it.")
                                             .toString());
            item->setText(ovTr("tessel5", "ActionList: %1").subs(name).toString());
            continue;
        }
        const QString name = e.attribute(attrName);
        QAction *action = nullptr;
        // The toolbar's own client is asked first, so its action wins over one of the same name
        // elsewhere.
        for (QAction *own : actions) {
            if (own->objectName() == name) {
                action = own;
                break;
            }
        }
        // An entry for another client's action (put here from a menu or by a drag) shows on the
        // toolbar too, so it is listed where the user can see, move and remove it.
        for (int i = 0; !action && i < m_documents.size(); ++i) {
            if (m_documents.at(i).collection && m_documents.at(i).collection != collection)
                action = m_documents.at(i).collection->action(name);
        }
        // An entry whose action is not found is not listed, but its element stays in the toolbar
        // and is saved with it. Rows of the list and children of the element can therefore differ
        // in number, which is why edits look elements up by name.
        if (!action)
            continue;
        auto *item = new ToolBarItem(m_currentList, e.tagName(), action->objectName(), action->toolTip());
        item->setText(actionEntryText(action->iconText()));
        item->setIcon(action->icon().isNull() ? QIcon(m_emptyIcon) : action->icon());
        // A priority below normal means that the text beside the icon is hidden; setIconText()
        // stores the choice in the same way.
        item->setTextAlongsideIconHidden(action->priority() < QAction::NormalPriority);
        // Keeps an action that is on the toolbar out of the list of available ones.
        shown.insert(name);
    }

    // Ordered by a plain comparison of the texts' code units: the list widget's own sorting would
    // follow the user's locale.
    QList<QPair<QString, QAction *>> available;
    for (QAction *action : actions) {
        if (!shown.contains(action->objectName()))
            available.append({actionEntryText(action->text()), action});
    }
    // Stable, so that actions with equal texts keep the order of the collection.
    std::stable_sort(available.begin(), available.end(),
                     [](const QPair<QString, QAction *> &a, const QPair<QString, QAction *> &b) { return a.first < b.first; });
    for (const auto &entry : qAsConst(available)) {
        QAction *action = entry.second;
        auto *item = new ToolBarItem(m_availableList, tagAction, action->objectName(), action->toolTip());
        item->setText(entry.first);
        item->setIcon(action->icon().isNull() ? QIcon(m_emptyIcon) : action->icon());
    }

    // Takes the next free number, so after separator_0 and separator_1 the one on offer is
    // separator_2 and its name is unique in the toolbar when it is inserted. Both entries are made
    // without a list and put on top after the sorted actions were added.
    auto *separator = new ToolBarItem(nullptr, tagSeparator, QStringLiteral("separator_%1").arg(separatorCount));
    separator->setSeparator(true);
    separator->setText(separatorText());
    m_availableList->insertItem(0, separator);
    auto *spacer = new ToolBarItem(nullptr, tagSpacer, QStringLiteral("spacer_%1").arg(spacerCount));
    spacer->setSpacer(true);
    spacer->setText(spacerText());
    m_availableList->insertItem(1, spacer);
}

// The way from a list item to its element. Tag and name must both fit, so an action that happened
// to be named like a numbered separator would not be taken for it. Returns a null element when the
// toolbar has no such entry.
QDomElement OvEditToolBarWidget::findElementForItem(const ToolBarItem *item) const
{
    // Tags are compared without regard to case: a "separator" element stands behind a "Separator" item.
    for (QDomElement e = m_currentToolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(attrName) == item->internalName()
            && e.tagName().compare(item->internalTag(), Qt::CaseInsensitive) == 0)
            return e;
    }
    return QDomElement();
}

void OvEditToolBarWidget::insertItem(ToolBarItem *item, ToolBarItem *after, bool prepend)
{
    QDomDocument doc = m_currentToolBar.ownerDocument();
    // Separators, spacers and actions are what the available list offers, so no other tag is
    // created here.
    QDomElement element = doc.createElement(item->isSeparator() ? tagSeparator : item->isSpacer() ? tagSpacer : tagAction);
    element.setAttribute(attrName, item->internalName());

    const QDomElement afterElement = after ? findElementForItem(after) : QDomElement();
    // Three cases: behind the entry given, at the end when that entry has no element or when none
    // is given without prepend, and at the very start otherwise.
    if (after && !afterElement.isNull())
        m_currentToolBar.insertAfter(element, afterElement);
    else if (after || !prepend)
        m_currentToolBar.appendChild(element);
    else
        m_currentToolBar.insertBefore(element, m_currentToolBar.firstChild());

    // Marks the toolbar as a whole of its own, which merging later relies on. The other edits set
    // the same mark.
    m_currentToolBar.setAttribute(attrNoMerge, QStringLiteral("1"));
    recordChange(m_currentToolBar);
}

void OvEditToolBarWidget::removeItem(ToolBarItem *item)
{
    Q_EMIT enableOk(true);
    QDomElement element = findElementForItem(item);
    // An item from the available list has no element in the toolbar, so dropping it back onto that
    // list changes nothing in the XML.
    if (element.isNull())
        return;
    m_currentToolBar.removeChild(element);
    m_currentToolBar.setAttribute(attrNoMerge, QStringLiteral("1"));
    recordChange(m_currentToolBar);
}

void OvEditToolBarWidget::moveItem(ToolBarItem *item, ToolBarItem *after)
{
    // Moves the item in the list and the element in the XML, so both agree without a reload and
    // the item pointers stay valid.
    QDomElement element = findElementForItem(item);
    if (element.isNull())
        return;

    // The row is -1 for an item that is not in the list, as with a dropped copy that was taken out
    // before.
    const int row = m_currentList->row(item);
    if (row >= 0)
        m_currentList->takeItem(row);
    // Asked after the item was taken out, since that shifts the rows behind it. Moving a behind b
    // in a, b, c: the list is then b, c, b is in row 0, and a goes into row 1, giving b, a, c.
    // Without a predecessor -1 + 1 gives row 0.
    const int afterRow = after ? m_currentList->row(after) : -1;
    m_currentList->insertItem(afterRow + 1, item);
    // Keeps the entry current, so that the next click on up or down moves the same one.
    m_currentList->setCurrentItem(item);

    const QDomElement afterElement = after ? findElementForItem(after) : QDomElement();
    // Moving an element behind itself changes nothing; the DOM would lose it otherwise.
    if (afterElement != element) {
        // Inserting an element that is already in the toolbar moves it, so no separate removal is
        // needed.
        if (afterElement.isNull())
            m_currentToolBar.insertBefore(element, m_currentToolBar.firstChild());
        else
            m_currentToolBar.insertAfter(element, afterElement);
    }
    m_currentToolBar.setAttribute(attrNoMerge, QStringLiteral("1"));
    recordChange(m_currentToolBar);
}

// Notes that the toolbar has to be saved. save() goes by the names collected here, so an edit that
// does not pass through this function is not written.
void OvEditToolBarWidget::recordChange(const QDomElement &toolBar)
{
    const ToolBarDocument *current = currentDocument();
    const QString currentFile = current ? current->file : QString();
    for (ToolBarDocument &document : m_documents) {
        switch (document.kind) {
        case ToolBarDocument::MergedView:
            continue;
        case ToolBarDocument::MainClient:
        case ToolBarDocument::OtherClient:
            // A client's toolbar was edited within its own document, so marking it is enough. The
            // document is found by its local file, and the first one with that file takes the
            // mark.
            if (document.file == currentFile) {
                document.modified = true;
                if (!document.changedToolBars.contains(toolBar.attribute(attrName)))
                    document.changedToolBars.append(toolBar.attribute(attrName));
                return;
            }
            continue;
        default:
            break;
        }
        // A resource file takes the changed toolbar in place of its own copy, or as a new one.
        document.modified = true;
        if (!document.changedToolBars.contains(toolBar.attribute(attrName)))
            document.changedToolBars.append(toolBar.attribute(attrName));
        for (const QDomElement &own : qAsConst(document.toolBars)) {
            // The usual case for a toolbar chosen from this document: it is the same node and
            // already holds the edit.
            if (own == toolBar)
                return;
            if (own.tagName() == toolBar.tagName() && own.attribute(attrName) == toolBar.attribute(attrName)) {
                QDomElement root = document.document.documentElement();
                const QDomNode copy = document.document.importNode(toolBar, true);
                root.replaceChild(copy, own);
                // The list is read again, since it still holds the element that was replaced.
                // Returning at once matters too, as the loop was running over that list.
                document.toolBars = editableToolBars(root);
                return;
            }
        }
        // No toolbar of that name is in the file's document yet, so a copy is added at its end.
        QDomElement root = document.document.documentElement();
        root.appendChild(document.document.importNode(toolBar, true));
        document.toolBars = editableToolBars(root);
    }
}

void OvEditToolBarWidget::insertActive()
{
    auto *item = static_cast<ToolBarItem *>(m_availableList->currentItem());
    if (!item)
        return;
    // Copied now, because the reload below deletes the item.
    const QString name = item->internalName();
    // Goes behind the current entry of the toolbar's list, if there is one.
    insertItem(item, static_cast<ToolBarItem *>(m_currentList->currentItem()));
    Q_EMIT enableOk(true);
    reselectToolBar();
    // The reload made new items, so an inserted action is found again by its name. Being current,
    // it becomes the place behind which the next one is inserted.
    for (int i = 0; i < m_currentList->count(); ++i) {
        auto *entry = static_cast<ToolBarItem *>(m_currentList->item(i));
        if (entry->internalName() == name) {
            m_currentList->setCurrentItem(entry);
            break;
        }
    }
}

void OvEditToolBarWidget::removeActive()
{
    auto *item = static_cast<ToolBarItem *>(m_currentList->currentItem());
    if (!item)
        return;
    // Uses the item to find its element, so it has to come before the reload, which deletes the
    // item.
    removeItem(item);
    reselectToolBar();
}

void OvEditToolBarWidget::upActive()
{
    auto *item = static_cast<ToolBarItem *>(m_currentList->currentItem());
    if (!item)
        return;
    const int row = m_currentList->row(item);
    // The first entry cannot go further up; an item in row 0 is left alone and nothing is reported
    // as changed.
    if (row < 1)
        return;
    Q_EMIT enableOk(true);
    // One place up means behind the entry two rows above: row 3 goes behind row 1. Row 1 has no
    // such entry and becomes the first through the null predecessor.
    moveItem(item, row >= 2 ? static_cast<ToolBarItem *>(m_currentList->item(row - 2)) : nullptr);
}

void OvEditToolBarWidget::downActive()
{
    auto *item = static_cast<ToolBarItem *>(m_currentList->currentItem());
    if (!item)
        return;
    const int row = m_currentList->row(item);
    // The last entry has nothing below it to move behind.
    if (row + 1 >= m_currentList->count())
        return;
    Q_EMIT enableOk(true);
    moveItem(item, static_cast<ToolBarItem *>(m_currentList->item(row + 1)));
}

void OvEditToolBarWidget::dropped(ToolBarListWidget *list, int index, ToolBarItem *item, bool sourceIsActiveList)
{
    // The dropped copy was appended to the list; take it out so that rows mean what the user saw.
    list->takeItem(list->row(item));
    if (list == m_currentList) {
        // The index is the row the entry should get, so its predecessor is the one before: 2 means
        // behind row 1, and 0 has no predecessor and means the start of the toolbar.
        ToolBarItem *after = index > 0 ? static_cast<ToolBarItem *>(m_currentList->item(index - 1)) : nullptr;
        // A drag within the toolbar's list moves the existing element; one from the available list
        // makes a new one, with prepend set so that a drop at the top goes to the start and not to
        // the end.
        if (sourceIsActiveList)
            moveItem(item, after);
        else
            insertItem(item, after, true);
    } else if (list == m_availableList) {
        removeItem(item);
    }
    // moveItem() puts the dropped item into the list, so it is taken out again before it is
    // deleted. This function owns the item from the moment it took it out of the list.
    const int row = m_currentList->row(item);
    if (row >= 0)
        m_currentList->takeItem(row);
    delete item;
    Q_EMIT enableOk(true);
    // Builds the rows from the XML, which by now holds the result of the drop.
    reselectToolBar();
}

void OvEditToolBarWidget::changeIcon()
{
    const QString icon = OvIconDialog::getIcon(OvIconLoader::Toolbar, OvIconDialog::Action, false, 0, false, this,
                                               ovTr("tessel5", "Change Icon").toString());
    // An empty name means that no icon was chosen.
    if (!icon.isEmpty())
        setIcon(icon);
}

void OvEditToolBarWidget::changeIconText()
{
    auto *item = static_cast<ToolBarItem *>(m_currentList->currentItem());
    if (!item)
        return;
    // The text in the list is the action's icon text without its accelerator marker, which is also
    // what the dialog is given to edit.
    const QString oldText = item->text();
    const bool oldHidden = item->isTextAlongsideIconHidden();

    IconTextEditDialog dialog(this);
    dialog.setIconText(oldText);
    dialog.setTextAlongsideIconHidden(oldHidden);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QString text = dialog.iconText();
    const bool hidden = dialog.textAlongsideIconHidden();
    // Closing the dialog with OK but without a difference does not count as an edit, so nothing is
    // written for it.
    if (!accepted || (text == oldText && hidden == oldHidden))
        return;
    setIconText(text, hidden);
}

void OvEditToolBarWidget::setIcon(const QString &iconName)
{
    if (iconName.isEmpty())
        return;
    auto *item = static_cast<ToolBarItem *>(m_currentList->currentItem());
    ToolBarDocument *document = currentDocument();
    if (!item || !document)
        return;
    // Shown in the list at once; the action itself gets the icon through the rebuild after saving.
    item->setIcon(OvIconLoader::global()->loadIcon(iconName, OvIconLoader::Toolbar));
    // Enough to make save() handle this document even when none of its toolbars was changed.
    document->modified = true;
    QDomElement properties = TesselFactory::actionPropertiesElement(document->document);
    QDomElement action = TesselFactory::findActionByName(properties, item->internalName(), true);
    action.setAttribute(QStringLiteral("icon"), iconName);
    // Recorded beside the editor's own XML, because save() writes from this record into the file
    // and does not copy the whole list of properties.
    document->changedProperties[item->internalName()].insert(QStringLiteral("icon"), iconName);
    Q_EMIT enableOk(true);
}

void OvEditToolBarWidget::setIconText(const QString &text, bool hidden)
{
    auto *item = static_cast<ToolBarItem *>(m_currentList->currentItem());
    ToolBarDocument *document = currentDocument();
    if (!item || !document)
        return;
    // Both comparisons need the item's old values, so they come before the item is updated. What
    // did not change is not recorded, and a value another window saved for it then stays.
    const bool textChanged = item->text() != text;
    const bool hiddenChanged = item->isTextAlongsideIconHidden() != hidden;
    item->setText(text);
    item->setTextAlongsideIconHidden(hidden);
    document->modified = true;
    QDomElement properties = TesselFactory::actionPropertiesElement(document->document);
    QDomElement action = TesselFactory::findActionByName(properties, item->internalName(), true);
    // The list shows icon texts without their accelerator markers; an "&" the user typed is a character,
    // so it is doubled to stay one on the tool button.
    QMap<QString, QString> &changed = document->changedProperties[item->internalName()];
    if (textChanged) {
        // A typed "R&D" is stored as "R&&D", which a button shows as "R&D".
        const QString iconText = QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
        action.setAttribute(QStringLiteral("iconText"), iconText);
        changed.insert(QStringLiteral("iconText"), iconText);
    }
    if (hiddenChanged) {
        // The choice is stored as the action's priority, which loadToolBarItems() reads back: 0
        // for low when the text is hidden, 128 for normal when it is shown.
        const int priority = hidden ? QAction::LowPriority : QAction::NormalPriority;
        action.setAttribute(QStringLiteral("priority"), priority);
        changed.insert(QStringLiteral("priority"), QString::number(priority));
    }
    Q_EMIT enableOk(true);
}

// Shows the tooltip of the selected entry below the lists, or nothing for a null item.
void OvEditToolBarWidget::updateHelpLabel(const ToolBarItem *item)
{
    if (item)
        m_helpArea->setText(ovTrc("tessel5", "@label Action tooltip in toolbar editor, below the action list", "%1")
                                .subs(item->statusText())
                                .toString());
    else
        m_helpArea->clear();
}

void OvEditToolBarWidget::updateAvailableControls()
{
    const QList<QListWidgetItem *> selected = m_availableList->selectedItems();
    m_insertAction->setEnabled(!selected.isEmpty());
    // Both lists share the help text, so it describes the entry of the list whose selection
    // changed last.
    updateHelpLabel(selected.isEmpty() ? nullptr : static_cast<ToolBarItem *>(selected.first()));
}

void OvEditToolBarWidget::updateCurrentControls()
{
    const QList<QListWidgetItem *> selected = m_currentList->selectedItems();
    // Also reached when a reload clears the list, which leaves no button enabled for an entry that
    // is gone.
    if (selected.isEmpty()) {
        m_removeAction->setEnabled(false);
        m_changeIcon->setEnabled(false);
        m_changeIconText->setEnabled(false);
        m_upAction->setEnabled(false);
        m_downAction->setEnabled(false);
        updateHelpLabel(nullptr);
        return;
    }
    auto *item = static_cast<ToolBarItem *>(selected.first());
    const int row = m_currentList->row(item);
    // Separators, spacers, merge places and action lists stand for no single action, so there is
    // no icon or text of theirs to change. They can still be moved and removed.
    const bool isAction = item->internalTag().compare(tagAction, Qt::CaseInsensitive) == 0;
    m_removeAction->setEnabled(true);
    m_changeIcon->setEnabled(isAction);
    m_changeIconText->setEnabled(isAction);
    // Matches the limits in upActive() and downActive(): the first entry cannot go up and the last
    // cannot go down.
    m_upAction->setEnabled(row > 0);
    m_downAction->setEnabled(row < m_currentList->count() - 1);
    updateHelpLabel(item);
}

} // namespace OrvanPrivate
