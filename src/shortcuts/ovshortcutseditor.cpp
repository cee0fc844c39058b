#include "ovshortcutseditor.h"
#include "localuifile_p.h"
#include "tesselclient.h"
#include "actionsettings_p.h"
#include "ovshortcutseditor_p.h"

#include "ovactioncategory.h"
#include "ovactioncollection.h"
#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "ovkeysequencewidget.h"
#include "ovlocalizedstring.h"
#include "ovsharedconfig.h"
#include "ovshortcutseditordelegate_p.h"
#include "ovshortcutseditoritem_p.h"
#include "ovtreewidgetsearchline.h"
#include "ovtreewidgetsearchlinewidget.h"
#include "tessellogging_p.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QStyle>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>
#include <cmath>
#include <QFontMetricsF>
#include <QHash>
#include <QIcon>
#include <QVBoxLayout>

using namespace OrvanPrivate;

namespace {

// Import and export share these group names, so changing one makes files exported earlier lose
// that part on import.
const char localGroup[] = "Shortcuts";
const char globalGroup[] = "Global Shortcuts";

// Any bit but the global one stands for locally handled actions.
bool hasLocalTypes(OvShortcutsEditor::ActionTypes types)
{
    // With only the global type set nothing is left after masking and the answer is false; global
    // plus one other type leaves that bit and gives true. An empty set counts as not local.
    return (types & ~OvShortcutsEditor::ActionTypes(OvShortcutsEditor::GlobalActionType)) != 0;
}

// A sequence the user recorded as a search matches a shortcut that is it or starts with it.
bool startsWith(const QKeySequence &shortcut, const QKeySequence &search)
{
    // The order matters, since matches() reports a partial match when the sequence it is called on
    // is the shorter one. Searching Ctrl+X finds a shortcut "Ctrl+X, Ctrl+S", but searching
    // "Ctrl+X, Ctrl+S" does not find plain Ctrl+X.
    return !shortcut.isEmpty() && search.matches(shortcut) != QKeySequence::NoMatch;
}

} // namespace

void OvShortcutsEditorPrivate::initGUI(OvShortcutsEditor::ActionTypes types,
                                       OvShortcutsEditor::LetterShortcuts allowLetterShortcuts)
{
    Q_Q(OvShortcutsEditor);
    actionTypes = types;

    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("OvShortcutsDialog"));
    q->resize(761, 549);

    verticalLayout = new QVBoxLayout(q);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    searchLayout = new QGridLayout;
    searchLayout->setObjectName(QStringLiteral("searchLayout"));
    searchLayout->setColumnStretch(0, 1);
    searchFilter = new OvTreeWidgetSearchLineWidget(q);
    searchFilter->setObjectName(QStringLiteral("searchFilter"));
    searchFilter->setWhatsThis(ovTr("tessel5",
                                    "Search interactively for shortcut names (e.g. Copy) or combination of keys "
                                    "(e.g. Ctrl+C) by typing them here.")
                                  .toString());
    searchLayout->addWidget(searchFilter, 0, 0);
    // Made now, so that the search line comes first in the focus chain.
    searchFilter->searchLine();

    // Beside the text search: find actions by pressing their keys.
    keySearchLabel = new QLabel(ovTrc("tessel5", "@label:chooser", "Find by &keys:").toString(), q);
    keySearchLabel->setObjectName(QStringLiteral("keySearchLabel"));
    keySearch = new OvKeySequenceWidget(q);
    keySearch->setObjectName(QStringLiteral("keySearch"));
    keySearch->setCheckForConflictsAgainst(OvKeySequenceWidget::None);
    keySearch->setModifierlessAllowed(true);
    keySearch->setToolTip(ovTrc("tessel5", "@info:tooltip",
                                "Click, then press keys: the list shows the actions whose shortcut is or starts "
                                "with them.")
                              .toString());
    keySearchLabel->setBuddy(keySearch);
    searchLayout->addWidget(keySearchLabel, 0, 1);
    searchLayout->addWidget(keySearch, 0, 2);
    verticalLayout->addLayout(searchLayout);

    list = new QTreeWidget(q);
    list->setObjectName(QStringLiteral("list"));
    list->setAccessibleName(ovTr("tessel5", "Shortcuts").toString());
    list->setRootIsDecorated(true);
    list->setSortingEnabled(true);
    list->setWhatsThis(ovTr("tessel5",
                            "Here you can see a list of key bindings, i.e. associations between actions (e.g. "
                            "'Copy') shown in the left column and keys or combination of keys (e.g. Ctrl+V) shown "
                            "in the right column.")
                          .toString());
    list->setColumnCount(7);
    list->setHeaderLabels({ovTr("tessel5", "Action").toString(),
                           ovTr("tessel5", "Shortcut").toString(),
                           ovTr("tessel5", "Alternate").toString(),
                           ovTr("tessel5", "Global").toString(),
                           ovTr("tessel5", "Global Alternate").toString(),
                           ovTr("tessel5", "Mouse Button Gesture").toString(),
                           ovTr("tessel5", "Mouse Shape Gesture").toString()});
    verticalLayout->addWidget(list);
    // However little room a window around the editor has, a few rows of the list stay in sight.
    list->setMinimumHeight(list->header()->sizeHint().height() + 2 * list->frameWidth()
                           + 3 * (std::max(list->fontMetrics().height(), list->iconSize().height()) + 6));

    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // Only the name and the two local shortcuts ever hold text (the global and gesture columns stay
    // empty in every row): a keystroke need not read the other columns of every row.
    searchFilter->searchLine()->setSearchColumns(
        {OvShortcutsEditor::ActionNameColumn, OvShortcutsEditor::PrimaryColumn, OvShortcutsEditor::AlternateColumn});
    searchFilter->searchLine()->setTreeWidget(list);

    // The columns fit their contents when the list is filled (resizeColumns()), not at every change
    // of the rows shown: filtering would make them jump with every key typed.
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    list->header()->hideSection(OvShortcutsEditor::ButtonGestureColumn);
    list->header()->hideSection(OvShortcutsEditor::ShapeGestureColumn);
    list->header()->hideSection(OvShortcutsEditor::GlobalPrimaryColumn);
    list->header()->hideSection(OvShortcutsEditor::GlobalAlternateColumn);
    if (!hasLocalTypes(actionTypes)) {
        list->header()->hideSection(OvShortcutsEditor::PrimaryColumn);
        list->header()->hideSection(OvShortcutsEditor::AlternateColumn);
    }

    delegate = new OvShortcutsEditorDelegate(list, allowLetterShortcuts == OvShortcutsEditor::AllowLetterShortcuts);
    list->setItemDelegate(delegate);
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAlternatingRowColors(true);

    QObject::connect(delegate, &OvShortcutsEditorDelegate::shortcutChanged, q,
                     [this](const QVariant &value, const QModelIndex &index) { capturedShortcut(value, index); });
    QObject::connect(searchFilter->searchLine(), &OvTreeWidgetSearchLine::hiddenChanged, delegate,
                     &OvShortcutsEditorDelegate::hiddenBySearchLine);
    QObject::connect(keySearch, &OvKeySequenceWidget::keySequenceChanged, q,
                     [this](const QKeySequence &seq) { keySearchChanged(seq); });
    // Typing a text means searching by text again.
    QObject::connect(searchFilter->searchLine(), &QLineEdit::textEdited, keySearch,
                     &OvKeySequenceWidget::clearKeySequence);

    searchFilter->setFocus();
}

// Turns the recorded keys into a filter on the search line, or removes the filter when the keys
// are cleared. Only the two local columns are compared.
void OvShortcutsEditorPrivate::keySearchChanged(const QKeySequence &seq)
{
    OvTreeWidgetSearchLine *line = searchFilter->searchLine();
    if (seq.isEmpty()) {
        line->setItemFilter(OvTreeWidgetSearchLine::ItemFilter());
        return;
    }
    // The sequence is captured by value because the search line keeps the filter after this call
    // has returned.
    line->setItemFilter([seq](const QTreeWidgetItem *item) {
        // Title and category rows are plain tree items, so the type has to be tested before the
        // cast.
        if (item->type() != ActionItem)
            return false;
        const auto *actionItem = static_cast<const OvShortcutsEditorItem *>(item);
        return startsWith(actionItem->keySequence(OvShortcutsEditor::PrimaryColumn), seq)
            || startsWith(actionItem->keySequence(OvShortcutsEditor::AlternateColumn), seq);
    });
}

// Categories with the same text under one title share a row. The type is compared too, so an
// action row with that text is not taken for a category. Only direct children are looked at.
QTreeWidgetItem *OvShortcutsEditorPrivate::findOrMakeItem(QTreeWidgetItem *parent, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem *child = parent->child(i);
        if (child->type() == NonActionItem && child->text(0) == name)
            return child;
    }
    auto *item = new QTreeWidgetItem(parent, NonActionItem);
    item->setText(0, name);
    // Has no effect while the parent is not in a tree yet; for a new title, expandTitles() does it
    // after the insertion.
    item->setExpanded(true);
    // Headings cannot be selected, which leaves selection to the action rows.
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    return item;
}

void OvShortcutsEditorPrivate::addAction(QAction *action, QTreeWidgetItem *parent, const QString &namePattern)
{
    const QString name = action->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("unnamed-"))) {
        qCCritical(TESSEL_LOG).noquote() << QStringLiteral("Skipping action without name ") + action->text()
                + QLatin1Char(',') + name + QLatin1Char('!');
        return;
    }
    const QVariant configurable = action->property("isShortcutConfigurable");
    if (configurable.isValid() && !configurable.toBool())
        return;
    new OvShortcutsEditorItem(parent, action, &namePattern);
}

namespace {

// Sorts the rows below an item that is not in a tree yet, the way the tree sorts them: stable, by
// the items' own order on the action name column.
void sortDetached(QTreeWidgetItem *item)
{
    QList<QTreeWidgetItem *> children = item->takeChildren();
    for (const QTreeWidgetItem *child : qAsConst(children)) {
        if (child->type() == ActionItem)
            static_cast<const OvShortcutsEditorItem *>(child)->prepareSortKey();
    }
    std::stable_sort(children.begin(), children.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        if (a->type() == ActionItem && b->type() == ActionItem)
            return static_cast<const OvShortcutsEditorItem *>(a)->sortsBefore(*static_cast<const OvShortcutsEditorItem *>(b));
        return *a < *b;
    });
    for (QTreeWidgetItem *child : qAsConst(children))
        sortDetached(child);
    item->addChildren(children);
}

// Titles and categories are shown open; an item can only be opened once it is in the tree.
void expandTitles(QTreeWidgetItem *item)
{
    if (item->type() != NonActionItem)
        return;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        expandTitles(item->child(i));
}

} // namespace

// Gathers many requests into one. When three collections are added in a row, the first queues the
// timer and the other two return at once, so the columns are resized a single time. With q as
// context, the call is dropped if the editor is destroyed first.
void OvShortcutsEditorPrivate::queueResizeColumns()
{
    Q_Q(OvShortcutsEditor);
    if (resizeQueued)
        return;
    resizeQueued = true;
    QTimer::singleShot(0, q, [this]() {
        Q_Q(OvShortcutsEditor);
        resizeQueued = false;
        if (sortingSuspended) {
            sortingSuspended = false;
            // Sorts the tree by the header's current column and order, so it comes before the
            // widths are measured.
            list->setSortingEnabled(true);
        }
        q->resizeColumns();
    });
}

// Returns a list made beforehand instead of letting callers walk the tree, since changing a row's
// text can move it while the tree sorts itself. Rows hidden by the search are included, so saving,
// undoing and restoring defaults reach them as well.
QList<OvShortcutsEditorItem *> OvShortcutsEditorPrivate::actionItems() const
{
    QList<OvShortcutsEditorItem *> items;
    // Action rows have no children, but neither does an empty category, hence the type test inside
    // the loop.
    for (QTreeWidgetItemIterator it(list, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        if ((*it)->type() == ActionItem)
            items.append(static_cast<OvShortcutsEditorItem *>(*it));
    }
    return items;
}

void OvShortcutsEditorPrivate::changeKeyShortcut(OvShortcutsEditorItem *item, uint column,
                                                 const QKeySequence &capture)
{
    Q_Q(OvShortcutsEditor);
    // Only the local columns have a store; the global ones stay empty.
    if (column != OvShortcutsEditor::PrimaryColumn && column != OvShortcutsEditor::AlternateColumn)
        return;
    if (capture == item->keySequence(column))
        return;
    item->setKeySequence(column, capture);
    Q_EMIT q->keyChange();
    // A longer shortcut may need a wider column.
    queueResizeColumns();
    // The view learns of the change through the item's stored text; what it shows comes from the action.
    item->setText(int(column), capture.toString(QKeySequence::NativeText));
}

void OvShortcutsEditorPrivate::capturedShortcut(const QVariant &newShortcut, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int column = index.column();
    // The range lets the global columns through as well; changeKeyShortcut() then ignores them.
    if (column < OvShortcutsEditor::PrimaryColumn || column > OvShortcutsEditor::GlobalAlternateColumn)
        return;
    // A tree widget's own model keeps the item in the index, so the index must come from that
    // model and not from a proxy over it. The type test below must come before the cast to an
    // action row.
    auto *item = static_cast<QTreeWidgetItem *>(index.internalPointer());
    if (!item || item->type() != ActionItem)
        return;
    changeKeyShortcut(static_cast<OvShortcutsEditorItem *>(item), uint(column), newShortcut.value<QKeySequence>());
}

void OvShortcutsEditorPrivate::fitSearchRow(int width)
{
    const bool below = searchLayout->itemAtPosition(1, 2) != nullptr;
    const int spacing = searchLayout->horizontalSpacing() >= 0
        ? searchLayout->horizontalSpacing()
        : q_ptr->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    const int oneRow = searchFilter->minimumSizeHint().width() + keySearchLabel->sizeHint().width()
        + keySearch->sizeHint().width() + 2 * spacing;
    const bool wanted = oneRow > width;
    if (wanted == below)
        return;
    searchLayout->removeWidget(searchFilter);
    searchLayout->removeWidget(keySearchLabel);
    searchLayout->removeWidget(keySearch);
    // Below, the search by keys keeps its place at the right end, under the search line.
    const int row = wanted ? 1 : 0;
    searchLayout->addWidget(searchFilter, 0, 0, 1, wanted ? 3 : 1);
    searchLayout->addWidget(keySearchLabel, row, 1);
    searchLayout->addWidget(keySearch, row, 2);
}

void OvShortcutsEditorPrivate::importGroup(const OvConfigGroup &group, uint primary, uint alternate)
{
    const QList<OvShortcutsEditorItem *> items = actionItems();
    for (OvShortcutsEditorItem *item : items) {
        const QString id = item->identifier();
        if (!group.hasKey(id))
            continue;
        const QString text = group.readEntry(id, QString());
        // A value naming keys that Qt does not know is not taken as "no shortcut": the action keeps
        // what it has, and the schemes panel tells the user which entries it could not read.
        if (!isReadableShortcutText(text)) {
            qCWarning(TESSEL_LOG) << "Not importing the unreadable shortcut" << text << "of" << id;
            continue;
        }
        const QList<QKeySequence> shortcuts = shortcutsFromText(text);
        changeKeyShortcut(item, primary, shortcuts.value(0));
        changeKeyShortcut(item, alternate, shortcuts.value(1));
    }
}

OvShortcutsEditor::OvShortcutsEditor(OvActionCollection *collection, QWidget *parent, ActionTypes actionTypes,
                                     LetterShortcuts allowLetterShortcuts)
    : QWidget(parent)
    , d_ptr(new OvShortcutsEditorPrivate(this))
{
    d_ptr->initGUI(actionTypes, allowLetterShortcuts);
    addCollection(collection, QString());
}

OvShortcutsEditor::OvShortcutsEditor(QWidget *parent, ActionTypes actionTypes, LetterShortcuts allowLetterShortcuts)
    : QWidget(parent)
    , d_ptr(new OvShortcutsEditorPrivate(this))
{
    d_ptr->initGUI(actionTypes, allowLetterShortcuts);
}

OvShortcutsEditor::~OvShortcutsEditor() = default;

void OvShortcutsEditor::addCollection(OvActionCollection *collection, const QString &title)
{
    Q_D(OvShortcutsEditor);
    if (!collection || collection->isEmpty())
        return;

    setUpdatesEnabled(false);
    d->actionCollections.append(collection);
    d->delegate->setCheckActionCollections(d->actionCollections);

    const QString displayTitle = title.isEmpty() ? collection->componentDisplayName() : title;
    QTreeWidgetItem *hier = nullptr;
    for (int i = 0; i < d->list->topLevelItemCount(); ++i) {
        if (d->list->topLevelItem(i)->text(0) == displayTitle) {
            hier = d->list->topLevelItem(i);
            break;
        }
    }
    // A new title is filled and sorted before it joins the tree, and the tree stops sorting by itself
    // until control returns to the event loop: rows added to a tree that sorts would have the whole
    // tree sorted again, for every collection added.
    const bool newTitle = !hier;
    if (d->list->isSortingEnabled()) {
        d->list->setSortingEnabled(false);
        d->sortingSuspended = true;
    }
    if (newTitle) {
        hier = new QTreeWidgetItem(NonActionItem);
        hier->setText(0, displayTitle);
        hier->setFlags(hier->flags() & ~Qt::ItemIsSelectable);
    }

    const QString namePattern = OvShortcutsEditorItem::namePattern();
    QSet<QAction *> actionsSeen;
    const QList<OvActionCategory *> categories = collection->findChildren<OvActionCategory *>();
    for (OvActionCategory *category : categories) {
        QTreeWidgetItem *categoryItem = d->findOrMakeItem(hier, category->text());
        const QList<QAction *> categoryActions = category->actions();
        for (QAction *action : categoryActions) {
            actionsSeen.insert(action);
            d->addAction(action, categoryItem, namePattern);
        }
    }

    const QList<QAction *> actions = collection->actions();
    for (QAction *action : actions) {
        if (!actionsSeen.contains(action))
            d->addAction(action, hier, namePattern);
    }

    if (newTitle) {
        sortDetached(hier);
        // In its sorted place among the titles, behind those that compare equal, as a sort puts it.
        int position = d->list->topLevelItemCount();
        for (int i = 0; i < d->list->topLevelItemCount(); ++i) {
            if (*hier < *d->list->topLevelItem(i)) {
                position = i;
                break;
            }
        }
        d->list->insertTopLevelItem(position, hier);
        expandTitles(hier);
    }
    // The tree is in order already when it was sorted by name before and only a new title came.
    if (!newTitle || d->list->sortColumn() != ActionNameColumn
        || d->list->header()->sortIndicatorOrder() != Qt::AscendingOrder)
        d->list->sortItems(ActionNameColumn, Qt::AscendingOrder);
    d->list->header()->hideSection(GlobalPrimaryColumn);
    d->list->header()->hideSection(GlobalAlternateColumn);
    // Items made after the search started are filtered too. Without a search nothing is hidden, and
    // filtering the whole tree again for every collection added made opening the dialog quadratic.
    OvTreeWidgetSearchLine *searchLine = d->searchFilter->searchLine();
    if (!searchLine->text().isEmpty() || !d->keySearch->keySequence().isEmpty())
        searchLine->updateSearch();

    setUpdatesEnabled(true);
    d->queueResizeColumns();
}

// Removes the rows and forgets the collections, leaving the actions as they are. Pending edits can
// no longer be undone afterwards, so callers must save or undo first, as the dialog does when it
// switches schemes.
void OvShortcutsEditor::clearCollections()
{
    Q_D(OvShortcutsEditor);
    // Has to run while the rows still exist, because clear() deletes them.
    d->delegate->contractAll();
    d->list->clear();
    d->actionCollections.clear();
    d->queueResizeColumns();
}

bool OvShortcutsEditor::isModified() const
{
    Q_D(const OvShortcutsEditor);
    const QList<OvShortcutsEditorItem *> items = d->actionItems();
    return std::any_of(items.cbegin(), items.cend(), [](OvShortcutsEditorItem *item) { return item->isModified(); });
}

// Empties both local shortcuts of each action. The rows are not committed, so undo() can still
// bring the old ones back.
void OvShortcutsEditor::clearConfiguration()
{
    Q_D(OvShortcutsEditor);
    const QList<OvShortcutsEditorItem *> items = d->actionItems();
    for (OvShortcutsEditorItem *item : items) {
        d->changeKeyShortcut(item, PrimaryColumn, QKeySequence());
        d->changeKeyShortcut(item, AlternateColumn, QKeySequence());
    }
}

void OvShortcutsEditor::importConfiguration(OvConfigBase *config)
{
    Q_D(OvShortcutsEditor);
    if (!config)
        return;
    // A part is read only if the editor handles that type of action and the file has the group. A
    // missing group leaves its shortcuts alone instead of clearing them.
    if ((d->actionTypes & GlobalActionType) && config->hasGroup(QLatin1String(globalGroup)))
        d->importGroup(config->group(QLatin1String(globalGroup)), GlobalPrimaryColumn, GlobalAlternateColumn);
    if (hasLocalTypes(d->actionTypes) && config->hasGroup(QLatin1String(localGroup)))
        d->importGroup(config->group(QLatin1String(localGroup)), PrimaryColumn, AlternateColumn);
}

void OvShortcutsEditor::importConfiguration(OvConfig *config)
{
    // The cast selects the overload for the base class; without it this function would call itself
    // without end.
    importConfiguration(static_cast<OvConfigBase *>(config));
}

// Writes from the collections and not from the rows, so edits that were not saved yet are exported
// too.
void OvShortcutsEditor::exportConfiguration(OvConfigBase *config) const
{
    Q_D(const OvShortcutsEditor);
    if (!config)
        return;
    if (d->actionTypes & GlobalActionType) {
        OvConfigGroup group(config, QLatin1String(globalGroup));
        // The true asks for all shortcuts, those at their defaults included, so that the file
        // describes the whole set. writeConfiguration() passes false instead.
        for (OvActionCollection *collection : d->actionCollections)
            collection->exportGlobalShortcuts(&group, true);
    }
    if (hasLocalTypes(d->actionTypes)) {
        OvConfigGroup group(config, QLatin1String(localGroup));
        for (OvActionCollection *collection : d->actionCollections)
            collection->writeSettings(&group, true, nullptr);
    }
}

void OvShortcutsEditor::exportConfiguration(OvConfig *config) const
{
    exportConfiguration(static_cast<OvConfigBase *>(config));
}

// Hands the same group to each collection. The rows are not committed here, so they still count as
// modified until save() or commit() has run.
void OvShortcutsEditor::writeConfiguration(OvConfigGroup *config) const
{
    Q_D(const OvShortcutsEditor);
    for (OvActionCollection *collection : d->actionCollections)
        collection->writeSettings(config, false, nullptr);
}

void OvShortcutsEditor::save()
{
    Q_D(OvShortcutsEditor);
    d->store(nullptr);
}

bool OvShortcutsEditorPrivate::store(QStringList *failedFiles, bool takeKeys)
{
    Q_Q(OvShortcutsEditor);
    // Held for the whole save, so that changes the store could not write are still there to be
    // seen afterwards instead of going with the last group that used the store.
    const OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    QStringList failed;
    // Each collection goes where it keeps its shortcuts: the configuration store or its client's
    // local UI file.
    for (OvActionCollection *collection : qAsConst(actionCollections)) {
        QString file;
        if (!writeCollectionSettings(collection, nullptr, false, nullptr, &file, nullptr, takeKeys) && !failed.contains(file))
            failed.append(file);
    }
    if (config->isDirty() && !config->sync() && !failed.contains(config->filePath()))
        failed.append(config->filePath());
    // The rows stay modified when something could not be written, so the user can still undo them
    // and the caller sees that not everything was saved.
    if (!failed.isEmpty()) {
        qCWarning(TESSEL_LOG) << "Shortcuts could not be saved to" << failed;
        if (failedFiles)
            *failedFiles = failed;
        return false;
    }
    q->commit();
    return true;
}

// Makes the current shortcuts the state that undo() returns to. Nothing is written to the
// configuration.
void OvShortcutsEditor::commit()
{
    Q_D(OvShortcutsEditor);
    const QList<OvShortcutsEditorItem *> items = d->actionItems();
    for (OvShortcutsEditorItem *item : items)
        item->commit();
}

void OvShortcutsEditor::undo()
{
    Q_D(OvShortcutsEditor);
    const QList<OvShortcutsEditorItem *> items = d->actionItems();
    for (OvShortcutsEditorItem *item : items)
        item->undo();
    // The rows are restored without going through changeKeyShortcut(), whose setText() tells the
    // view of a change, so a repaint is requested here.
    d->list->viewport()->update();
}

void OvShortcutsEditor::undoChanges()
{
    undo();
}

OvShortcutsEditor::ActionTypes OvShortcutsEditor::actionTypes() const
{
    return d_ptr->actionTypes;
}

// Changes which columns are visible and which groups import and export handle. The rows themselves
// stay, and no shortcut is altered.
void OvShortcutsEditor::setActionTypes(ActionTypes actionTypes)
{
    Q_D(OvShortcutsEditor);
    if (d->actionTypes == actionTypes)
        return;
    d->actionTypes = actionTypes;
    QHeaderView *header = d->list->header();
    header->setSectionHidden(GlobalPrimaryColumn, !(actionTypes & GlobalActionType));
    header->setSectionHidden(GlobalAlternateColumn, !(actionTypes & GlobalActionType));
    header->setSectionHidden(PrimaryColumn, !hasLocalTypes(actionTypes));
    header->setSectionHidden(AlternateColumn, !hasLocalTypes(actionTypes));
}

void OvShortcutsEditor::resizeColumns()
{
    Q_D(OvShortcutsEditor);
    // Only the rows shown are measured: while a search hides some, a column may grow but not shrink.
    const bool filtering = !d->searchFilter->searchLine()->text().isEmpty() || !d->keySearch->keySequence().isEmpty();
    QHeaderView *header = d->list->header();
    // A tree no longer than the rows Qt measures itself is fitted by Qt; a longer one by the rows that
    // can be the widest, out of all rows shown.
    const std::vector<OvShortcutsEditorPrivate::ShownRow> rows = d->shownRows();
    const int precision = header->resizeContentsPrecision();
    const bool small = precision < 0 || rows.size() <= size_t(precision);
    for (int i = 0; i < d->list->columnCount(); ++i) {
        const int before = header->sectionSize(i);
        if (small)
            d->list->resizeColumnToContents(i);
        else
            d->fitColumn(i, rows);
        if (filtering && header->sectionSize(i) < before)
            header->resizeSection(i, before);
    }
}

std::vector<OvShortcutsEditorPrivate::ShownRow> OvShortcutsEditorPrivate::shownRows() const
{
    std::vector<ShownRow> rows;
    std::vector<ShownRow> pending; // the rows still to visit, the next one at the back
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i)
        pending.push_back({list->topLevelItem(i), 0});
    while (!pending.empty()) {
        const ShownRow row = pending.back();
        pending.pop_back();
        if (row.item->isHidden())
            continue;
        rows.push_back(row);
        if (row.item->childCount() > 0 && row.item->isExpanded()) {
            for (int i = row.item->childCount() - 1; i >= 0; --i)
                pending.push_back({row.item->child(i), row.level + 1});
        }
    }
    return rows;
}

namespace {

// The width of a text as the sum of its characters' advances: no shaping, no kerning, so it is only
// an estimate, but a cheap one, as every character's advance is looked up once.
class AdvanceEstimate
{
public:
    explicit AdvanceEstimate(const QFont &font)
        : m_metrics(font)
    {
        m_latin1.fill(-1.0);
    }

    qreal width(const QString &text)
    {
        qreal sum = 0;
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (u < m_latin1.size()) {
                qreal &advance = m_latin1[u];
                if (advance < 0)
                    advance = m_metrics.horizontalAdvance(c);
                sum += advance;
            } else if (c.isSurrogate() || c.category() == QChar::Mark_NonSpacing
                       || c.category() == QChar::Mark_SpacingCombining || c.category() == QChar::Mark_Enclosing) {
                // Text that is shaped beyond single characters is measured whole.
                return m_metrics.horizontalAdvance(text);
            } else {
                auto it = m_other.find(u);
                if (it == m_other.end())
                    it = m_other.insert(u, m_metrics.horizontalAdvance(c));
                sum += it.value();
            }
        }
        return sum;
    }

    qreal shaped(const QString &text) const { return m_metrics.horizontalAdvance(text); }

private:
    QFontMetricsF m_metrics;
    std::array<qreal, 256> m_latin1;
    QHash<ushort, qreal> m_other;
};

} // namespace

QModelIndex OvShortcutsEditorPrivate::indexOf(QTreeWidgetItem *item, int column) const
{
    QTreeWidgetItem *parent = item->parent();
    if (!parent)
        return list->model()->index(list->indexOfTopLevelItem(item), column);
    return list->model()->index(parent->indexOfChild(item), column, indexOf(parent, 0));
}

void OvShortcutsEditorPrivate::fitColumn(int column, const std::vector<ShownRow> &rows)
{
    QHeaderView *header = list->header();
    // What QTreeView::resizeColumnToContents() takes for the column, measured only in the rows that
    // can be the widest. A row's width is what the delegate asks for, plus the indentation in the
    // column that holds the tree: the text's width, rounded up, and room beside it that is the same
    // for rows alike in level, kind and icon. Within such a group the sum of a text's character
    // advances is never less than its shaped width (kerning only narrows Latin text), so one
    // measured row per group gives a bound for every other one, and only the rows whose bound goes
    // beyond the widest measured so far are measured, longest first. Rows with a font or size of
    // their own are always measured.
    const int treeColumn = list->treePosition() >= 0 ? list->treePosition() : header->logicalIndex(0);
    const int rootLevel = list->rootIsDecorated() ? 1 : 0;
    AdvanceEstimate estimate(list->font());
    const bool keyColumn = column == OvShortcutsEditor::PrimaryColumn || column == OvShortcutsEditor::AlternateColumn;

    struct Entry {
        const ShownRow *row;
        QString text;
        qreal advances;
        int group;
    };
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    std::vector<const ShownRow *> alwaysMeasured;
    std::vector<quint64> groups; // level, kind and icon of the rows of each group
    for (const ShownRow &row : rows) {
        QTreeWidgetItem *item = row.item;
        Entry entry{&row, QString(), 0, 0};
        bool hasIcon = false;
        if (item->type() == ActionItem) {
            // The action rows' data is known: a font of their own only while edited, an icon only
            // beside the name, text only in the name and the two shortcut columns.
            auto *actionItem = static_cast<OvShortcutsEditorItem *>(item);
            if (actionItem->isNameBold() && column == OvShortcutsEditor::ActionNameColumn) {
                alwaysMeasured.push_back(&row);
                continue;
            }
            if (column == OvShortcutsEditor::ActionNameColumn) {
                entry.text = actionItem->actionName();
                hasIcon = !actionItem->action()->icon().isNull();
            } else if (keyColumn && !actionItem->keySequence(uint(column)).isEmpty()) {
                entry.text = item->text(column);
            }
        } else {
            if (item->data(column, Qt::FontRole).isValid() || item->data(column, Qt::SizeHintRole).isValid()) {
                alwaysMeasured.push_back(&row);
                continue;
            }
            const QVariant decoration = item->data(column, Qt::DecorationRole);
            hasIcon = decoration.isValid()
                && !(decoration.userType() == QMetaType::QIcon && qvariant_cast<QIcon>(decoration).isNull());
            entry.text = item->text(column);
        }
        const quint64 key = (quint64(quint32(row.level)) << 32) | (quint64(quint32(item->type())) << 1) | hasIcon;
        // A handful of groups: a look along them costs less than hashing.
        auto group = std::find(groups.begin(), groups.end(), key);
        if (group == groups.end())
            group = groups.insert(groups.end(), key);
        entry.group = int(group - groups.begin());
        entry.advances = entry.text.isEmpty() ? 0 : estimate.width(entry.text);
        entries.push_back(std::move(entry));
    }
    // Per group: the row with the longest sum of advances.
    std::vector<const Entry *> longest(size_t(groups.size()), nullptr);
    for (const Entry &entry : entries) {
        const Entry *&known = longest[size_t(entry.group)];
        if (!known || entry.advances > known->advances)
            known = &entry;
    }

    int contents = rows.empty() ? -1 : 0;
    auto measure = [&](const ShownRow &row) {
        int width = list->sizeHintForIndex(indexOf(row.item, column)).width();
        if (column == treeColumn)
            width += (row.level + rootLevel) * list->indentation();
        contents = std::max(contents, width);
        return width;
    };
    for (const ShownRow *row : alwaysMeasured)
        measure(*row);
    // Per group: the room beside the text, learnt from its longest row.
    std::vector<int> beside(longest.size());
    for (size_t g = 0; g < longest.size(); ++g) {
        const int width = measure(*longest[g]->row);
        beside[g] = width - int(std::ceil(estimate.shaped(longest[g]->text) - 1e-6));
    }
    for (const Entry &entry : entries) {
        // Sums of advances differ from a shaped width in their last bits even where nothing is
        // kerned; that is no pixel more.
        if (&entry != longest[size_t(entry.group)]
            && int(std::ceil(entry.advances - 1e-6)) + beside[size_t(entry.group)] > contents)
            measure(*entry.row);
    }
    const int headerHint = header->isHidden() ? 0 : header->sectionSizeHint(column);
    header->resizeSection(column, std::max(contents, headerHint));
}

// Puts the default shortcuts back as ordinary edits, which can be undone until they are committed.
void OvShortcutsEditor::allDefault()
{
    Q_D(OvShortcutsEditor);
    const QList<OvShortcutsEditorItem *> items = d->actionItems();
    for (OvShortcutsEditorItem *item : items) {
        if (!item->parent())
            continue;
        QAction *action = item->action();
        // An action without this property yields an empty list, so both of its shortcuts are
        // cleared.
        const QList<QKeySequence> defaults = action->property("defaultShortcuts").value<QList<QKeySequence>>();
        // Empty places at the end are ignored: a primary Ctrl+C with an empty alternate equals a
        // default list of just Ctrl+C, and the row is left alone.
        if (withoutTrailingEmpty(shortcutsByPlace(action)) == withoutTrailingEmpty(defaults))
            continue;
        // With a default of F5 and current shortcuts F5 and Ctrl+R, the first call finds no
        // difference and the second one clears the alternate.
        d->changeKeyShortcut(item, PrimaryColumn, defaults.value(0));
        d->changeKeyShortcut(item, AlternateColumn, defaults.value(1));
    }
}

namespace OrvanPrivate {

void writeShortcutsDocument(const QTreeWidget *tree, QTextDocument *document)
{
    document->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QTextCursor cursor(document);
    cursor.beginEditBlock();

    QTextCharFormat headerFormat;
    headerFormat.setProperty(QTextFormat::FontSizeAdjustment, 3);
    headerFormat.setFontWeight(QFont::Bold);
    cursor.insertText(ovTrc("tessel5", "header for an applications shortcut list", "Shortcuts for %1")
                          .subs(QGuiApplication::applicationDisplayName())
                          .toString(),
                      headerFormat);

    QTextCharFormat titleFormat;
    titleFormat.setProperty(QTextFormat::FontSizeAdjustment, 2);
    titleFormat.setFontWeight(QFont::Bold);
    QTextBlockFormat titleBlock;
    titleBlock.setTopMargin(16);
    titleBlock.setBottomMargin(16);

    QTextTableFormat tableFormat;
    tableFormat.setHeaderRowCount(1);
    tableFormat.setCellPadding(4.0);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorderStyle(QTextTableFormat::BorderStyle_Solid);
    tableFormat.setBorder(0.5);

    const QList<QPair<int, QString>> shortcutTitles = {
        {OvShortcutsEditor::PrimaryColumn, ovTr("tessel5", "Main:").toString()},
        {OvShortcutsEditor::AlternateColumn, ovTr("tessel5", "Alternate:").toString()},
        {OvShortcutsEditor::GlobalPrimaryColumn, ovTr("tessel5", "Global:").toString()},
        {OvShortcutsEditor::GlobalAlternateColumn, ovTr("tessel5", "Global alternate:").toString()}};

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);

    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        cursor.insertBlock(titleBlock, titleFormat);
        cursor.insertText(top->text(0));

        QTextTable *table = cursor.insertTable(1, 3, tableFormat);
        table->cellAt(0, 0).firstCursorPosition().insertText(ovTr("tessel5", "Action Name").toString(), bold);
        table->cellAt(0, 1).firstCursorPosition().insertText(ovTr("tessel5", "Shortcuts").toString(), bold);
        table->cellAt(0, 2).firstCursorPosition().insertText(ovTr("tessel5", "Description").toString(), bold);

        for (QTreeWidgetItemIterator it(top); *it; ++it) {
            // The iterator runs past the subtree of top into the following top-level items.
            QTreeWidgetItem *walk = *it;
            while (walk->parent())
                walk = walk->parent();
            if (walk != top)
                break;
            if ((*it)->type() != ActionItem)
                continue;
            auto *item = static_cast<OvShortcutsEditorItem *>(*it);
            table->insertRows(table->rows(), 1);
            const int row = table->rows() - 1;
            table->cellAt(row, 0).firstCursorPosition().insertText(item->data(0, Qt::DisplayRole).toString());

            QTextTable *shortcutTable = nullptr;
            for (const auto &entry : shortcutTitles) {
                const QKeySequence seq = item->data(entry.first, Qt::DisplayRole).value<QKeySequence>();
                if (seq.isEmpty())
                    continue;
                if (!shortcutTable) {
                    QTextTableFormat inner = tableFormat;
                    inner.setCellSpacing(0);
                    inner.setHeaderRowCount(0);
                    inner.setBorder(0);
                    shortcutTable = table->cellAt(row, 1).firstCursorPosition().insertTable(1, 2, inner);
                } else {
                    shortcutTable->insertRows(shortcutTable->rows(), 1);
                }
                const int innerRow = shortcutTable->rows() - 1;
                shortcutTable->cellAt(innerRow, 0).firstCursorPosition().insertText(entry.second);
                // The keys as the dialog shows them, in the user's language ("Strg+C", not "Ctrl+C").
                shortcutTable->cellAt(innerRow, 1).firstCursorPosition().insertText(
                    seq.toString(QKeySequence::NativeText));
            }

            QTextTableCell descriptionCell = table->cellAt(row, 2);
            QTextCharFormat smaller = descriptionCell.format();
            smaller.setProperty(QTextFormat::FontSizeAdjustment, -1);
            descriptionCell.setFormat(smaller);
            descriptionCell.firstCursorPosition().insertHtml(item->action()->whatsThis());
        }
        cursor.movePosition(QTextCursor::End);
    }
    cursor.endEditBlock();
}

} // namespace OrvanPrivate

void OvShortcutsEditor::printShortcuts() const
{
    Q_D(const OvShortcutsEditor);
    QTextDocument document;
    writeShortcutsDocument(d->list, &document);

    QPrinter printer;
    // The dialog needs a parent it may modify, hence the cast in this const method.
    auto *dialog = new QPrintDialog(&printer, const_cast<OvShortcutsEditor *>(this));
    if (dialog->exec() == QDialog::Accepted)
        document.print(&printer);
    // Deleted here rather than left to its parent, because it refers to the printer, which ends
    // with this function.
    delete dialog;
}
