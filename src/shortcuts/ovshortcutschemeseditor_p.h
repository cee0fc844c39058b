// Internal header, not part of the public API.
#ifndef OVSHORTCUTSCHEMESEDITOR_P_H
#define OVSHORTCUTSCHEMESEDITOR_P_H

#include "tessel_export.h"

#include <QGroupBox>
#include <QVector>

#include <functional>

class OvShortcutsDialog;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;

namespace OrvanPrivate {

struct SchemeFileError;

/**
 * The schemes panel of the shortcuts dialog: the list of shortcut schemes, and buttons to create and
 * delete a scheme, save the current shortcuts into it, and export or import shortcuts.
 *
 * The panel writes and removes scheme files; switching to a scheme is the dialog's part, which it
 * does on shortcutsSchemeChanged(). Before any step that switches (picking a scheme, creating or
 * deleting one) the panel asks the dialog's switch confirmation, which settles the editor's unsaved
 * changes or cancels the step; a cancelled step changes nothing, the list included.
 *
 * Schemes are listed by their display name ("Default" in the user's language) and known by their
 * stored name. "Default", the built-in shortcuts, cannot be deleted. A scheme name typed by the user
 * is trimmed, and refused when it could not name a file of the schemes directory, or when it looks
 * like a listed scheme (it differs only in spacing, case or invisible characters).
 *
 * The mnemonics of the label and the buttons are chosen once, when the dialog is first polished, so
 * that they differ from every other one of the dialog; the accelerator manager leaves them alone
 * from then on, so that a key means the same thing whatever the dialog happens to show.
 *
 * Every operation that writes or reads a file tells the user how it went; a failure names the file
 * and the reason, and leaves the list and the current scheme as they were.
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

    /// Called before the panel switches schemes; returning false cancels the switch. None: always go on.
    void setSwitchConfirmation(const std::function<bool()> &confirm);
    /// Selects the entry of the scheme stored as @p scheme, without switching to it.
    void selectScheme(const QString &scheme);
    /// The stored name of the selected scheme.
    QString selectedScheme() const;

    /// The name the list shows for the scheme stored as @p scheme.
    static QString displayName(const QString &scheme);

protected:
    bool event(QEvent *event) override;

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
    void schemeActivated(int index);
    bool confirmSwitch();
    bool looksLikeListedScheme(const QString &name) const;
    void reportFailure(const QString &what, const SchemeFileError &error);
    void updateDeleteButton();
    void assignMnemonics();

    OvShortcutsDialog *m_dialog = nullptr;
    QComboBox *m_schemesList = nullptr;
    QPushButton *m_newScheme = nullptr;
    QPushButton *m_deleteScheme = nullptr;
    QPushButton *m_moreActions = nullptr;
    QMenu *m_moreActionsMenu = nullptr;
    std::function<bool()> m_confirmSwitch;
    /// The label and buttons with their translated texts and the letter each prefers as mnemonic.
    struct MnemonicText {
        QWidget *widget;
        QString text;
        QChar letter;
    };
    QVector<MnemonicText> m_mnemonicTexts;
    bool m_mnemonicsAssigned = false;
};

} // namespace OrvanPrivate

#endif
