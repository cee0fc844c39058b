// Internal header, not part of the public API.
#ifndef OVSHORTCUTSCHEMESEDITOR_P_H
#define OVSHORTCUTSCHEMESEDITOR_P_H

#include "tessel_export.h"

#include <QGroupBox>

class OvShortcutsDialog;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;

namespace OrvanPrivate {

/**
 * The schemes panel of the shortcuts dialog: the list of shortcut schemes, and buttons to create and
 * delete a scheme, save the current shortcuts into it, and export or import shortcuts.
 *
 * The panel only writes and removes scheme files; switching to a scheme is the dialog's part, which
 * it does on shortcutsSchemeChanged(). A scheme name typed by the user is refused when it could not
 * name a file of the schemes directory (empty, "." or "..", a path separator, control characters or
 * characters some file systems do not allow).
 */
class TESSEL_TESTS_EXPORT OvShortcutSchemesEditor : public QGroupBox
{
    Q_OBJECT

public:
    /// The panel of @p parent, which is also its Qt parent.
    explicit OvShortcutSchemesEditor(OvShortcutsDialog *parent);
    ~OvShortcutSchemesEditor() override;

    /// Fills the list with "Default" and the scheme files found, and selects the current scheme.
    void refreshSchemes();
    /// Appends @p action to the "More Actions" menu, after its own entries.
    void addToMoreMenu(QAction *action);

Q_SIGNALS:
    /// The user picked, created or deleted a scheme; @p scheme is the one to switch to.
    void shortcutsSchemeChanged(const QString &scheme);

private Q_SLOTS:
    void newScheme();
    void deleteScheme();
    void exportShortcutsScheme();
    void importShortcutsScheme();
    void saveAsDefaultsForScheme();

private:
    void updateDeleteButton();

    OvShortcutsDialog *m_dialog = nullptr;
    QComboBox *m_schemesList = nullptr;
    QPushButton *m_newScheme = nullptr;
    QPushButton *m_deleteScheme = nullptr;
    QPushButton *m_moreActions = nullptr;
    QMenu *m_moreActionsMenu = nullptr;
};

} // namespace OrvanPrivate

#endif
