/*
 * Builds the dialog for editing keyboard shortcuts from a shortcut editor, a conflicts panel and a
 * schemes panel, and keeps the three in step. Collections go both to the editor and to a list of
 * the dialog's own, which serves to refresh the conflicts and to refill the editor after a scheme
 * switch. A switch asked for by the schemes panel first settles unsaved changes and then takes
 * effect at once, so rejecting the dialog undoes the edits and goes back to the scheme recorded at
 * opening. OK stores the shortcuts when saving is switched on, and a failed store keeps the dialog
 * open. The dialog size is read on construction and written back on destruction.
 */
#include "ovshortcutsdialog.h"
#include "ovshortcutsdialog_p.h"

#include "actionproperties_p.h"
#include "ovactioncollection.h"
#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "ovguiitem.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovsharedconfig.h"
#include "ovshortcutschemeseditor_p.h"
#include "ovshortcutseditor_p.h"
#include "ovstandardguiitem.h"
#include "ovtreewidgetsearchline.h"
#include "screenfit_p.h"
#include "shortcutconflictspanel_p.h"
#include "shortcutschemeshelper_p.h"
#include "tesselclient.h"
#include "tesselfactory.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QDomDocument>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace OrvanPrivate;

namespace {

// The constructor reads the size through this helper and the destructor writes it the same way, so
// both ends use one group of one file.
OvConfigGroup dialogGroup()
{
    return OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("OvShortcutsDialog Settings"));
}

// The arrows show what a click will do: " >>" while the panel is closed, " <<" while it is open.
// They are appended after translation, so translators see the text alone.
QString detailsText(bool shown)
{
    return ovTr("tessel5", "Manage &Schemes").toString() + (shown ? QStringLiteral(" <<") : QStringLiteral(" >>"));
}

// The collection's client, which shortcut schemes are applied through.
TesselClient *clientOf(const OvActionCollection *collection)
{
    // The client is handed out as const, but applyScheme() has to replace its build document,
    // hence the cast. A null collection gives a null client, and callers check for null.
    return collection ? const_cast<TesselClient *>(collection->parentGUIClient()) : nullptr;
}

} // namespace

OvShortcutsDialogPrivate::OvShortcutsDialogPrivate(OvShortcutsDialog *q)
    : q_ptr(q)
{
}

// The panels make the dialog larger while they are open, so that the list of shortcuts keeps its
// room; the screen sets the limit.
void OvShortcutsDialogPrivate::toggleDetails()
{
    // isHidden() reads the panel's own flag, so the answer holds even while the dialog is not on
    // screen; isVisible() would be false then, whatever the panel's state.
    const bool show = schemesEditor->isHidden();
    setPanelShown(schemesEditor, show);
    detailsButton->setText(detailsText(show));
    if (show)
        schemesEditor->setFocus(Qt::TabFocusReason);
}

void OvShortcutsDialogPrivate::toggleConflicts()
{
    const bool show = conflictsPanel->isHidden();
    // A closed panel is not refreshed when keys or collections change, so its list may be out of
    // date; it is filled again before it is shown.
    if (show)
        conflictsPanel->refresh(collections);
    setPanelShown(conflictsPanel, show);
    if (show)
        conflictsPanel->tree()->setFocus(Qt::TabFocusReason);
}

// Finds the row by comparing the object stored in its first column with the action, then makes
// that row visible and current. An action without a row changes nothing.
void OvShortcutsDialogPrivate::showActionInEditor(QAction *action)
{
    QTreeWidget *tree = editor->findChild<QTreeWidget *>();
    // A null action must stop here: a row that stores no object also yields null, and would be
    // taken for a match.
    if (!tree || !action)
        return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (item->data(0, OvShortcutsEditor::ActionObjectRole).value<QObject *>() != action)
            continue;
        // A row filtered away by the search line is brought back: the user asked to see it.
        bool hidden = false;
        // An item's isHidden() tells of its own flag alone. A row whose group is hidden cannot be
        // seen either, so the parents are checked too.
        for (QTreeWidgetItem *i = item; i; i = i->parent())
            hidden = hidden || i->isHidden();
        if (hidden) {
            if (auto *search = editor->findChild<OvTreeWidgetSearchLine *>())
                search->clear();
        }
        // A row inside a collapsed parent has no place on screen, so its ancestors are opened
        // before the scrolling below.
        for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
        tree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
        return;
    }
}

bool OvShortcutsDialogPrivate::storeShortcuts(QStringList *failedFiles, bool takeKeys)
{
    return editor->d_func()->store(failedFiles, takeKeys);
}

// Moves the three action buttons between the button box and a row above it, depending on whether
// everything fits side by side in the given room. Whether the row is hidden is the one record of
// where the buttons are now.
void OvShortcutsDialogPrivate::arrangeButtons(const QSize &room)
{
    Q_Q(OvShortcutsDialog);
    const QList<QPushButton *> actionButtons = {detailsButton, conflictsButton, printButton};
    const bool wrapped = !actionRow->isHidden();
    // The width of the buttons in one row, wherever they are now.
    int oneRow = buttonBox->sizeHint().width();
    // Once wrapped, the box no longer counts the three buttons, so they are added back. With a box
    // of 300, buttons of 90 and a spacing of 6, one row needs 300 + 3 * 96 = 588: margins of 10 on
    // both sides keep it wrapped in a room of 600 (580 left) and unwrap it in 620 (600 left).
    if (wrapped) {
        for (QPushButton *button : actionButtons)
            oneRow += button->sizeHint().width() + buttonBox->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    }
    const QMargins margins = q->layout()->contentsMargins();
    const int width = room.width() - margins.left() - margins.right();
    editor->d_func()->fitSearchRow(width);
    const bool wrap = oneRow > width;
    // Nothing is moved unless the answer changes, so repeated calls with a similar room leave the
    // buttons and their focus alone.
    if (wrap == wrapped)
        return;
    // The cast relies on the constructor giving this row a QHBoxLayout.
    auto *rowLayout = static_cast<QHBoxLayout *>(actionRow->layout());
    for (QPushButton *button : actionButtons) {
        if (wrap) {
            buttonBox->removeButton(button);
            // The last item of the row is the stretch, so the buttons go in before it at positions
            // 0, 1 and 2, which keeps their order.
            rowLayout->insertWidget(rowLayout->count() - 1, button);
            // Taking a button out of the box removes its parent, and a widget that changes parent
            // becomes invisible until it is shown again.
            button->show();
        } else {
            buttonBox->addButton(button, QDialogButtonBox::ActionRole);
        }
    }
    // This also records the new state that the next call reads as "wrapped", so it has to change
    // together with the buttons.
    actionRow->setVisible(wrap);
}

// Returns true when a switch may go ahead, with the pending changes saved or discarded, and false
// when the user cancels or the save fails.
bool OvShortcutsDialogPrivate::settleChanges()
{
    Q_Q(OvShortcutsDialog);
    if (!editor->isModified()) {
        editor->undo();
        return true;
    }
    switch (OvMessageBox::questionTwoActionsCancel(
        q, ovTr("tessel5", "The current shortcut scheme is modified. Save before switching to the new one?").toString(),
        QString(), OvStandardGuiItem::save(), OvStandardGuiItem::discard(), OvStandardGuiItem::cancel(), QString(),
        OvMessageBox::Notify)) {
    case OvMessageBox::PrimaryAction:
        editor->save();
        // A save that could not be written leaves the changes pending: they stay, and so does the scheme.
        if (editor->isModified()) {
            OvMessageBox::error(q,
                                ovTr("tessel5", "Your changes to the shortcuts could not be saved, so the scheme "
                                                "was not switched.")
                                    .toString(),
                                QString(), OvMessageBox::Notify);
            return false;
        }
        return true;
    case OvMessageBox::SecondaryAction:
        editor->undo();
        return true;
    // Cancel, and closing the question without an answer, leave the changes and the scheme as they
    // are.
    default:
        return false;
    }
}

void OvShortcutsDialogPrivate::changeShortcutScheme(const QString &name)
{
    // The schemes panel has already asked this through its switch confirmation before it sends the
    // signal. Changes settled there are no longer pending, so the user is normally not asked a
    // second time.
    if (!settleChanges()) {
        // By now the list shows the new scheme, so a refused switch puts the entry back. Selecting
        // from code does not emit activated(), so this starts no further switch.
        schemesEditor->selectScheme(currentShortcutScheme());
        return;
    }
    applyScheme(name);
}

void OvShortcutsDialogPrivate::restoreOpeningScheme()
{
    // Nothing to do when no scheme was recorded or the recorded one is still in use; this spares a
    // full reload on an ordinary Cancel.
    if (openingScheme.isEmpty() || currentShortcutScheme() == openingScheme)
        return;
    // A scheme deleted meanwhile has no file to go back to: the scheme in use then stays, rather than
    // leaving every action without shortcuts.
    if (!schemeExists(openingScheme))
        return;
    applyScheme(openingScheme);
    // applyScheme() does not touch the schemes list, so the entry is selected separately.
    schemesEditor->selectScheme(openingScheme);
}

// Switches the shortcuts without asking about changes; callers settle or undo those first. The
// editor is emptied before the switch and refilled after it, so that its rows are built from the
// new shortcuts.
void OvShortcutsDialogPrivate::applyScheme(const QString &name)
{
    // Override cursors are stacked, so this needs its matching restore at the end. A return added
    // in between would leave the wait cursor on for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    editor->clearCollections();

    for (OvActionCollection *collection : qAsConst(collections)) {
        if (TesselClient *client = clientOf(collection))
            client->setTesselBuildDocument(QDomDocument());
    }
    if (!collections.isEmpty()) {
        // The change is requested once, through the factory of the first collection's client.
        // Without a client or factory this step is skipped, and the editor is refilled with the
        // shortcuts as they are.
        if (TesselClient *client = clientOf(collections.first())) {
            if (TesselFactory *factory = client->factory())
                factory->changeShortcutScheme(name);
        }
    }

    for (OvActionCollection *collection : qAsConst(collections))
        editor->addCollection(collection, QString());
    if (conflictsPanel->isVisible())
        conflictsPanel->refresh(collections);
    QApplication::restoreOverrideCursor();
}

OvShortcutsDialog::OvShortcutsDialog(QWidget *parent)
    : OvShortcutsDialog(OvShortcutsEditor::AllActionTypes, OvShortcutsEditor::AllowLetterShortcuts, parent)
{
}

// The child widgets have the dialog as their Qt parent, which deletes them. The editor and both
// panels are created before the connections and the sizing at the end, which use them.
OvShortcutsDialog::OvShortcutsDialog(OvShortcutsEditor::ActionTypes types,
                                     OvShortcutsEditor::LetterShortcuts allowLetterShortcuts, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvShortcutsDialogPrivate(this))
{
    Q_D(OvShortcutsDialog);
    setObjectName(QStringLiteral("OvShortcutsDialog"));
    setWindowTitle(ovTrc("tessel5", "@title:window", "Configure Keyboard Shortcuts").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);

    d->editor = new OvShortcutsEditor(this, types, allowLetterShortcuts);
    // The stretch gives spare height to the editor, while the panels and buttons below keep to
    // what they need.
    layout->addWidget(d->editor, 1);

    d->conflictsPanel = new ShortcutConflictsPanel(this);
    // Hidden explicitly, because the toggle functions read this flag to decide whether the first
    // click opens the panel.
    d->conflictsPanel->hide();
    layout->addWidget(d->conflictsPanel);

    d->schemesEditor = new OvShortcutSchemesEditor(this);
    d->schemesEditor->hide();
    layout->addWidget(d->schemesEditor);

    d->detailsButton = new QPushButton(detailsText(false), this);
    d->detailsButton->setObjectName(QStringLiteral("detailsButton"));
    auto *printButton = d->printButton = new QPushButton(this);
    printButton->setObjectName(QStringLiteral("printButton"));
    OvGuiItem::assign(printButton, OvStandardGuiItem::print());
    d->conflictsButton = new QPushButton(ovTrc("tessel5", "@action:button", "Con&flicts").toString(), this);
    d->conflictsButton->setObjectName(QStringLiteral("conflictsButton"));
    d->conflictsButton->setToolTip(
        ovTrc("tessel5", "@info:tooltip", "Show or hide the list of shortcuts that clash with each other").toString());

    d->buttonBox = new QDialogButtonBox(this);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    d->buttonBox->addButton(d->detailsButton, QDialogButtonBox::ActionRole);
    d->buttonBox->addButton(d->conflictsButton, QDialogButtonBox::ActionRole);
    d->buttonBox->addButton(printButton, QDialogButtonBox::ActionRole);
    d->buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                     | QDialogButtonBox::RestoreDefaults);
    // button() returns null for a standard button the box does not have, so these calls must
    // follow setStandardButtons().
    OvGuiItem::assign(d->buttonBox->button(QDialogButtonBox::Ok), OvStandardGuiItem::ok());
    OvGuiItem::assign(d->buttonBox->button(QDialogButtonBox::Cancel), OvStandardGuiItem::cancel());
    OvGuiItem::assign(d->buttonBox->button(QDialogButtonBox::RestoreDefaults), OvStandardGuiItem::defaults());
    d->actionRow = new QWidget(this);
    d->actionRow->setObjectName(QStringLiteral("actionButtons"));
    auto *actionRowLayout = new QHBoxLayout(d->actionRow);
    actionRowLayout->setContentsMargins(0, 0, 0, 0);
    // arrangeButtons() counts on this stretch being the last item of the row.
    actionRowLayout->addStretch(1);
    // Hidden means "not wrapped", which matches the three buttons having just been put in the box.
    d->actionRow->hide();
    layout->addWidget(d->actionRow);
    layout->addWidget(d->buttonBox);

    // The box emits neither accepted() nor rejected() for this button, so its click is connected
    // directly.
    connect(d->buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, d->editor,
            &OvShortcutsEditor::allDefault);
    connect(d->detailsButton, &QPushButton::clicked, this, [d]() { d->toggleDetails(); });
    connect(printButton, &QPushButton::clicked, d->editor, &OvShortcutsEditor::printShortcuts);
    connect(d->buttonBox, &QDialogButtonBox::rejected, d->editor, &OvShortcutsEditor::undo);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &OvShortcutsDialog::accept);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Escape and closing the window reject the dialog without the Cancel button: they undo too, so
    // that no path out of the dialog leaves changed shortcuts behind that were never confirmed.
    connect(this, &QDialog::rejected, d->editor, &OvShortcutsEditor::undo);
    // A scheme picked or created in the dialog is in use at once; without OK it is not kept.
    connect(this, &QDialog::rejected, this, [d]() { d->restoreOpeningScheme(); });
    // Slots run in the order they were connected: the undo and the return to the opening scheme
    // come first, so this stores the shortcuts as they stand after both, over what a failed OK had
    // already written.
    connect(this, &QDialog::rejected, this, [d]() {
        if (!d->partlyStored)
            return;
        d->partlyStored = false;
        // Only what was there comes back: no other action gives a key up for it.
        d->storeShortcuts(nullptr, false);
    });
    connect(d->schemesEditor, &OvShortcutSchemesEditor::shortcutsSchemeChanged, this,
            [d](const QString &name) { d->changeShortcutScheme(name); });
    // The panel calls this before it creates, deletes or picks a scheme, so a cancelled question
    // comes before any file is touched.
    d->schemesEditor->setSwitchConfirmation([d]() { return d->settleChanges(); });
    // showDialog() does not go through configure(), so the scheme to go back to has to be recorded
    // here as well.
    d->openingScheme = currentShortcutScheme();

    connect(d->conflictsButton, &QPushButton::clicked, this, [d]() { d->toggleConflicts(); });
    connect(d->conflictsPanel, &ShortcutConflictsPanel::actionSelected, this,
            [d](QAction *action) { d->showActionInEditor(action); });
    // Activating an entry also moves the keyboard focus to the editor's list, whereas selecting
    // one leaves the focus in the panel.
    connect(d->conflictsPanel, &ShortcutConflictsPanel::actionActivated, this, [d](QAction *action) {
        d->showActionInEditor(action);
        if (QTreeWidget *tree = d->editor->findChild<QTreeWidget *>())
            tree->setFocus(Qt::OtherFocusReason);
    });
    connect(d->editor, &OvShortcutsEditor::keyChange, this, [d]() {
        if (d->conflictsPanel->isVisible())
            d->conflictsPanel->refresh(d->collections);
    });

    resize(dialogGroup().readEntry(QStringLiteral("Dialog Size"), sizeHint()));
    // The size may come from a larger screen or a smaller scale.
    keepOnScreen(this, [d](const QSize &room) { d->arrangeButtons(room); });
}

// Negative growth is raised to zero, so a panel can never enlarge the stored size. For example, a
// dialog of 600 by 630 whose open panel added 0 by 150 is stored as 600 by 480.
OvShortcutsDialog::~OvShortcutsDialog()
{
    Q_D(OvShortcutsDialog);
    // The size is shared by every application of the user; the next dialog opens without the panels,
    // so what they added is not kept.
    const QSize size = this->size() - panelGrowth(d->schemesEditor).expandedTo(QSize(0, 0))
        - panelGrowth(d->conflictsPanel).expandedTo(QSize(0, 0));
    OvConfigGroup group = dialogGroup();
    group.writeEntry(QStringLiteral("Dialog Size"), size, OvConfigBase::Persistent | OvConfigBase::Global);
    group.sync();
}

// The list holds plain pointers that later scheme switches and conflict refreshes use, so a
// collection has to stay alive as long as the dialog works with it.
void OvShortcutsDialog::addCollection(OvActionCollection *collection, const QString &title)
{
    Q_D(OvShortcutsDialog);
    d->editor->addCollection(collection, title);
    d->collections.append(collection);
    if (d->conflictsPanel->isVisible())
        d->conflictsPanel->refresh(d->collections);
}

QList<OvActionCollection *> OvShortcutsDialog::actionCollections() const
{
    Q_D(const OvShortcutsDialog);
    return d->collections;
}

// Returns 1 when a modal dialog ends with OK and 0 when it is cancelled. A dialog made non-modal
// is just shown, and 0 then says nothing about the outcome.
int OvShortcutsDialog::configure(bool saveSettings)
{
    Q_D(OvShortcutsDialog);
    d->saveSettings = saveSettings;
    // Recorded again at each opening, since the scheme may have changed after the dialog was
    // built.
    d->openingScheme = currentShortcutScheme();
    if (isModal())
        return exec() == QDialog::Accepted ? 1 : 0;
    show();
    return 0;
}

QSize OvShortcutsDialog::sizeHint() const
{
    return QSize(600, 480);
}

int OvShortcutsDialog::configure(OvActionCollection *collection, OvShortcutsEditor::LetterShortcuts allowLetterShortcuts,
                                 QWidget *parent, bool saveSettings)
{
    auto *dialog = new OvShortcutsDialog(OvShortcutsEditor::AllActionTypes, allowLetterShortcuts, parent);
    // With this attribute exec() deletes the dialog before it returns, so configure() must not
    // touch a member after that call; it just compares the returned number.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addCollection(collection, QString());
    return dialog->configure(saveSettings);
}

void OvShortcutsDialog::showDialog(OvActionCollection *collection, OvShortcutsEditor::LetterShortcuts allowLetterShortcuts,
                                   QWidget *parent)
{
    auto *dialog = new OvShortcutsDialog(OvShortcutsEditor::AllActionTypes, allowLetterShortcuts, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Set directly because configure(), which normally sets it, is not called here: that would
    // block in exec(), while this function returns at once.
    dialog->d_func()->saveSettings = true;
    dialog->addCollection(collection, QString());
    dialog->show();
}

void OvShortcutsDialog::importConfiguration(const QString &path)
{
    Q_D(OvShortcutsDialog);
    OvConfig config(path, OvConfig::FullConfig, QStandardPaths::GenericConfigLocation);
    d->editor->importConfiguration(&config);
}

bool OvShortcutsDialog::exportConfiguration(const QString &path) const
{
    Q_D(const OvShortcutsDialog);
    OvConfig config(path, OvConfig::FullConfig, QStandardPaths::GenericConfigLocation);
    d->editor->exportConfiguration(&config);
    // The result is that of the write to disk; on false the schemes panel reports the file and the
    // reason.
    return config.sync();
}

void OvShortcutsDialog::refreshSchemes()
{
    Q_D(OvShortcutsDialog);
    d->schemesEditor->refreshSchemes();
}

void OvShortcutsDialog::addActionToSchemesMoreButton(QAction *action)
{
    Q_D(OvShortcutsDialog);
    d->schemesEditor->addToMoreMenu(action);
}

void OvShortcutsDialog::accept()
{
    Q_D(OvShortcutsDialog);
    // Without saveSettings, OK closes the dialog without storing anything, and saved() is not
    // emitted.
    if (d->saveSettings) {
        // A save that fails says so where the user is and keeps the dialog open with every change, so
        // that the user can make room and press OK again, or cancel.
        QStringList failed;
        if (!d->storeShortcuts(&failed)) {
            // Some files may have been written before another failed. The flag makes a later
            // Cancel store the shortcuts once more after the undo.
            d->partlyStored = true;
            QString files;
            // Both values go into one arg() call, so a file name that itself contains "%2" is not
            // filled in with the reason.
            for (const QString &file : qAsConst(failed))
                files += QStringLiteral("\n%1: %2").arg(file, writeFailureReason(file));
            OvMessageBox::error(this,
                                ovTr("tessel5", "The shortcuts could not be stored:%1\n\nYour changes are still in the "
                                                "dialog: press OK to try again, or Cancel to discard them.")
                                    .subs(files)
                                    .toString(),
                                ovTrc("tessel5", "@title:window", "Shortcuts Not Saved").toString(),
                                OvMessageBox::Notify);
            return;
        }
        // Sent before QDialog::accept(), so receivers run while the dialog is still open and ahead
        // of accepted().
        Q_EMIT saved();
    }
    QDialog::accept();
}
