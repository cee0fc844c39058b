// Internal header, not part of the public API.
#ifndef OVSHORTCUTSDIALOG_P_H
#define OVSHORTCUTSDIALOG_P_H

#include "ovshortcutsdialog.h"

#include <QList>
#include <QStringList>

class QDialogButtonBox;
class QPushButton;

namespace OrvanPrivate {
class OvShortcutSchemesEditor;
class ShortcutConflictsPanel;
}

class OvShortcutsDialogPrivate
{
    Q_DECLARE_PUBLIC(OvShortcutsDialog)
public:
    explicit OvShortcutsDialogPrivate(OvShortcutsDialog *q);

    /// Shows or hides the schemes panel.
    void toggleDetails();
    /// Switches every client to the shortcut scheme @p name and lists the collections again, once
    /// unsaved changes are settled; nothing happens when the user cancels.
    void changeShortcutScheme(const QString &name);
    /// Asks what to do with the editor's unsaved changes before a scheme switch: saves or discards
    /// them as the user answers; false when the user cancels or the changes could not be saved.
    bool settleChanges();
    /// Switches every client to the shortcut scheme @p name and lists the collections again.
    void applyScheme(const QString &name);
    /// Goes back to the scheme that was in use when the dialog was opened, if it still exists.
    void restoreOpeningScheme();
    /// Shows or hides the list of conflicts.
    void toggleConflicts();
    /// Selects the row of @p action in the editor and scrolls to it.
    void showActionInEditor(QAction *action);
    /// Stores the shortcuts; false with the files that could not be written in @p failedFiles.
    bool storeShortcuts(QStringList *failedFiles, bool takeKeys = true);
    /// Puts the buttons in one row when the dialog may be @p room wide with them, else the buttons
    /// that open panels or print in a row of their own above the others.
    void arrangeButtons(const QSize &room);

    OvShortcutsDialog *const q_ptr;
    QList<OvActionCollection *> collections;
    OvShortcutsEditor *editor = nullptr;
    OrvanPrivate::OvShortcutSchemesEditor *schemesEditor = nullptr;
    OrvanPrivate::ShortcutConflictsPanel *conflictsPanel = nullptr;
    QPushButton *detailsButton = nullptr;
    QPushButton *conflictsButton = nullptr;
    QPushButton *printButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QWidget *actionRow = nullptr; // the buttons of the action role, when they need a row of their own
    bool saveSettings = false;
    /// An OK whose save failed may have written some collections: leaving without OK writes their
    /// earlier shortcuts back.
    bool partlyStored = false;
    /// The scheme in use when the dialog was opened; leaving the dialog without OK returns to it.
    QString openingScheme;
};

#endif
