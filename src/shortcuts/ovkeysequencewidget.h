#ifndef OVKEYSEQUENCEWIDGET_H
#define OVKEYSEQUENCEWIDGET_H

#include "tessel_export.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <memory>

class QAction;
class OvActionCollection;
class OvKeySequenceWidgetPrivate;

/**
 * A button with which the user records one key sequence (up to four key chords).
 *
 * The button shows the current sequence; clicking it starts a recording, and the clear button
 * beside it empties the sequence. Before a newly recorded sequence is accepted, the widget
 * searches the check actions, the actions of the check collections and the standard application
 * shortcuts for clashes. A clash with a configurable action can be resolved by taking the sequence
 * away from that action: the widget announces each such action with stealShortcut(), and
 * applyStealShortcut() clears their shortcuts and saves their collections once the owner commits.
 *
 * @snippet windows.cpp OvKeySequenceWidget
 */
class TESSEL_EXPORT OvKeySequenceWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QKeySequence keySequence READ keySequence WRITE setKeySequence NOTIFY keySequenceChanged)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed)
    Q_PROPERTY(ShortcutTypes checkForConflictsAgainst READ checkForConflictsAgainst WRITE setCheckForConflictsAgainst)
    Q_PROPERTY(bool modifierlessAllowed READ isModifierlessAllowed WRITE setModifierlessAllowed)

public:
    /// What a new sequence is checked against.
    enum ShortcutType {
        None = 0x00,              ///< no checks
        LocalShortcuts = 0x01,    ///< the check action list and the check collections
        StandardShortcuts = 0x02, ///< the standard application shortcuts
        GlobalShortcuts = 0x04,   ///< accepted and stored; no search is made for it
    };
    Q_DECLARE_FLAGS(ShortcutTypes, ShortcutType)
    Q_FLAG(ShortcutTypes)

    /// Whether setKeySequence() checks a sequence before accepting it.
    enum Validation {
        ValidateSequence = 0, ///< check availability before accepting a sequence
        AcceptSequence = 1,   ///< accept without checks
    };

    /// An empty widget with a key button and a clear button.
    explicit OvKeySequenceWidget(QWidget *parent = nullptr);
    ~OvKeySequenceWidget() override;

    /// The current key sequence.
    QKeySequence keySequence() const;

    /**
     * Whether @p seq may be taken: empty sequences always; otherwise no clash with a
     * non-configurable action, and the user agreed to take it from clashing configurable actions
     * and from a standard shortcut. May show message boxes and emit stealShortcut().
     */
    bool isKeySequenceAvailable(const QKeySequence &seq) const;

    /// Actions checked for clashes besides those of the check collections; they are not owned.
    void setCheckActionList(const QList<QAction *> &checkList);
    /// Collections whose actions are checked for clashes; they are not owned.
    void setCheckActionCollections(const QList<OvActionCollection *> &actionCollections);

    /// What new sequences are checked against (LocalShortcuts | GlobalShortcuts by default).
    void setCheckForConflictsAgainst(ShortcutTypes types);
    /// See setCheckForConflictsAgainst().
    ShortcutTypes checkForConflictsAgainst() const;

    /// Whether keys that type text may be recorded without a modifier (false by default).
    void setModifierlessAllowed(bool allow);
    /// See setModifierlessAllowed().
    bool isModifierlessAllowed();

    /// Whether a recording may hold more than one key chord (true by default).
    void setMultiKeyShortcutsAllowed(bool allow);
    /// See setMultiKeyShortcutsAllowed().
    bool multiKeyShortcutsAllowed() const;

    /// Shows or hides the clear button (shown by default).
    void setClearButtonShown(bool show);

    /// The component whose shortcuts are edited; stored for the caller's use.
    void setComponentName(const QString &componentName);

Q_SIGNALS:
    /// The sequence changed to @p seq (not emitted for a refused sequence).
    void keySequenceChanged(const QKeySequence &seq);
    /// The user agreed that @p action loses its shortcut @p seq when the owner commits.
    void stealShortcut(const QKeySequence &seq, QAction *action);

public Q_SLOTS:
    /// Starts recording a sequence from the keys pressed in this widget's window.
    void captureKeySequence();
    /// Sets the sequence; with ValidateSequence only when isKeySequenceAvailable() agrees.
    void setKeySequence(const QKeySequence &seq, Validation val = AcceptSequence);
    /// Empties the sequence without asking anything.
    void clearKeySequence();
    /// Clears the clashing shortcuts of the actions the user agreed to rob (their other shortcuts
    /// stay) and saves their collections.
    void applyStealShortcut();

private:
    Q_DECLARE_PRIVATE(OvKeySequenceWidget)
    std::unique_ptr<OvKeySequenceWidgetPrivate> const d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvKeySequenceWidget::ShortcutTypes)

#endif
