#ifndef OVSHORTCUTSDIALOG_H
#define OVSHORTCUTSDIALOG_H

#include "tessel_export.h"
#include "ovshortcutseditor.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class OvActionCollection;
class QAction;
class OvShortcutsDialogPrivate;

/**
 * The "Configure Keyboard Shortcuts" window: the shortcuts editor over every action collection
 * given with addCollection(), a fold-out panel for shortcut schemes, a list of the shortcut
 * conflicts among all those collections, and buttons to print, restore the defaults, accept and
 * cancel.
 *
 * Changes reach the actions at once. OK keeps them (and, when configure() was asked to save, stores
 * them and emits saved()); Cancel, Escape and closing the window give every action back the
 * shortcuts it had when the dialog opened. The dialog's size is kept for the next time.
 *
 * @snippet windows.cpp OvShortcutsDialog
 */
class TESSEL_EXPORT OvShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    /// A dialog showing all action types and allowing letter shortcuts.
    explicit OvShortcutsDialog(QWidget *parent = nullptr);
    /// A dialog showing the action types @p types, with letter shortcuts as @p allowLetterShortcuts says.
    OvShortcutsDialog(OvShortcutsEditor::ActionTypes types, OvShortcutsEditor::LetterShortcuts allowLetterShortcuts,
                      QWidget *parent = nullptr);
    /// Stores the dialog's size for the next dialog.
    ~OvShortcutsDialog() override;

    /**
     * Shows the actions of @p collection under @p title (the collection's display name when empty).
     * The collection is not owned; it must outlive the dialog.
     */
    void addCollection(OvActionCollection *collection, const QString &title = QString());
    /// The collections given to the dialog, in the order added (also those the editor left out as empty).
    QList<OvActionCollection *> actionCollections() const;

    /**
     * Runs the dialog. A modal dialog (the default) returns 1 when it was accepted and 0 otherwise;
     * a non-modal one is shown and 0 is returned at once. With @p saveSettings, accepting stores the
     * shortcuts and emits saved().
     */
    int configure(bool saveSettings = true);

    /// 600 by 480.
    QSize sizeHint() const override;

    /**
     * Shows a dialog for @p collection and waits for it; the dialog deletes itself when closed.
     * Returns 1 when it was accepted and 0 otherwise.
     */
    static int configure(OvActionCollection *collection,
                         OvShortcutsEditor::LetterShortcuts allowLetterShortcuts = OvShortcutsEditor::AllowLetterShortcuts,
                         QWidget *parent = nullptr, bool saveSettings = true);
    /// Shows a dialog for @p collection that saves when accepted, and returns at once.
    static void showDialog(OvActionCollection *collection,
                           OvShortcutsEditor::LetterShortcuts allowLetterShortcuts = OvShortcutsEditor::AllowLetterShortcuts,
                           QWidget *parent = nullptr);

    /// Applies the shortcuts stored in the shortcuts file at @p path.
    void importConfiguration(const QString &path);
    /// Writes every shortcut shown, defaults included, into the shortcuts file at @p path; returns
    /// whether the file could be written.
    bool exportConfiguration(const QString &path) const;

    /// Reads the list of shortcut schemes again.
    void refreshSchemes();
    /// Appends @p action to the "More Actions" menu of the schemes panel.
    void addActionToSchemesMoreButton(QAction *action);

Q_SIGNALS:
    /// The dialog was accepted and stored the shortcuts.
    void saved();

public Q_SLOTS:
    /**
     * Stores the shortcuts when configure() was asked to, then closes the dialog as accepted. When
     * a file cannot be written, an error box names it and the reason, and the dialog stays open
     * with the user's changes; saved() is not emitted.
     */
    void accept() override;

private:
    Q_DECLARE_PRIVATE(OvShortcutsDialog)
    std::unique_ptr<OvShortcutsDialogPrivate> const d_ptr;
};

#endif
