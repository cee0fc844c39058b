#ifndef OVSHORTCUTSEDITOR_H
#define OVSHORTCUTSEDITOR_H

#include "tessel_export.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class OvActionCollection;
class OvConfig;
class OvConfigBase;
class OvConfigGroup;
class OvShortcutsEditorPrivate;

/**
 * Lists the actions of one or more action collections in a tree, below their collection's title
 * and their categories, with each action's primary and alternate shortcut.
 *
 * A click on a shortcut cell (or Space on it) unfolds an editor below the row, in which the user
 * chooses the default shortcut or records a custom one. Changes reach the actions at once; every
 * row remembers the shortcuts its action had before the first change, so that the editor knows
 * whether anything was modified and can undo(). save() stores the shortcuts through the
 * collections; the editor can also reset all shortcuts to their defaults, export and import them
 * to and from a configuration file, and print them.
 *
 * Above the tree, a search line filters the rows by text, and a key recorder beside it filters them
 * by a pressed key sequence: the rows whose primary or alternate shortcut is that sequence or
 * starts with it.
 *
 * @snippet windows.cpp OvShortcutsEditor
 */
class TESSEL_EXPORT OvShortcutsEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ActionTypes actionTypes READ actionTypes WRITE setActionTypes)

public:
    /// Kinds of actions shown. Any bit other than GlobalActionType stands for locally handled actions.
    enum ActionType {
        GlobalActionType = 0x04,    ///< actions with global shortcuts: the global columns and "Global Shortcuts"
        AllActionTypes = 0xffffffff ///< everything
    };
    Q_DECLARE_FLAGS(ActionTypes, ActionType)
    Q_FLAG(ActionTypes)

    /// Whether the in-place editor accepts shortcuts without modifier (single letters).
    enum LetterShortcuts {
        DisallowLetterShortcuts = 0, ///< shortcuts need a modifier
        AllowLetterShortcuts = 1,    ///< single letters may be recorded
    };

    /// The tree's columns; IdColumn only keys the action's name in the item data.
    enum ColumnDesignation {
        ActionNameColumn = 0,      ///< "Action": the action's name and icon
        PrimaryColumn = 1,         ///< "Shortcut": the primary shortcut
        AlternateColumn = 2,       ///< "Alternate": the alternate shortcut
        GlobalPrimaryColumn = 3,   ///< "Global": always empty, hidden unless global actions are shown
        GlobalAlternateColumn = 4, ///< "Global Alternate": as GlobalPrimaryColumn
        ButtonGestureColumn = 5,   ///< "Mouse Button Gesture": hidden, no content
        ShapeGestureColumn = 6,    ///< "Mouse Shape Gesture": hidden, no content
        IdColumn = 7,              ///< no column: the data key of the action's object name
    };

    /// Item data roles beside Qt's own.
    enum ItemRoles {
        KeySequenceRole = Qt::UserRole,  ///< the cell's key sequence (columns 1 to 4)
        DefaultKeySequenceRole,          ///< the cell's default key sequence (columns 1 and 2)
        ActionObjectRole,                ///< the row's action as QObject*
    };

    /// An editor showing the actions of @p collection.
    explicit OvShortcutsEditor(OvActionCollection *collection, QWidget *parent,
                               ActionTypes actionTypes = AllActionTypes,
                               LetterShortcuts allowLetterShortcuts = AllowLetterShortcuts);
    /// An empty editor; add collections with addCollection().
    explicit OvShortcutsEditor(QWidget *parent, ActionTypes actionTypes = AllActionTypes,
                               LetterShortcuts allowLetterShortcuts = AllowLetterShortcuts);
    ~OvShortcutsEditor() override;

    /**
     * Lists the actions of @p collection below the top-level row @p title (the collection's
     * component display name when empty). Collections with equal titles share a row; an empty
     * collection is ignored. The collection is not owned.
     */
    void addCollection(OvActionCollection *collection, const QString &title = QString());
    /// Removes every row and forgets the collections.
    void clearCollections();

    /// Whether any shortcut differs from what it was at the last save(), commit() or undo().
    bool isModified() const;

    /// Empties the primary and the alternate shortcut of every action.
    void clearConfiguration();

    /// Applies the shortcuts stored in @p config (null: nothing happens).
    void importConfiguration(OvConfigBase *config);
    /// Same as importConfiguration(OvConfigBase *).
    void importConfiguration(OvConfig *config);

    /// Stores every shortcut in @p config, defaults included (null: nothing happens).
    void exportConfiguration(OvConfigBase *config) const;
    /// Same as exportConfiguration(OvConfigBase *).
    void exportConfiguration(OvConfig *config) const;

    /**
     * Stores each collection's shortcuts that differ from their defaults in @p config, or, when it
     * is null, where each collection keeps them.
     */
    void writeConfiguration(OvConfigGroup *config = nullptr) const;

    /**
     * Stores the shortcuts (writeConfiguration()) and commits them. When the configuration store or
     * a client's local UI file cannot be written, nothing is committed: isModified() stays true and
     * undo() still works.
     */
    void save();

    /// Makes the current shortcuts the ones undo() returns to.
    void commit();
    /// Gives every action the shortcuts it had at the last save(), commit() or undo().
    void undo();
    /// Same as undo().
    void undoChanges();

    /// The kinds of actions shown.
    ActionTypes actionTypes() const;
    /// Shows the local or global shortcut columns as @p actionTypes asks.
    void setActionTypes(ActionTypes actionTypes);

Q_SIGNALS:
    /// A shortcut was changed through the editor.
    void keyChange();

public Q_SLOTS:
    /// Resizes every column to its contents.
    void resizeColumns();
    /// Gives every action its default shortcuts.
    void allDefault();
    /// Prints the list of shortcuts after asking for a printer.
    void printShortcuts() const;

private:
    friend class OvShortcutsDialogPrivate;
    Q_DECLARE_PRIVATE(OvShortcutsEditor)
    std::unique_ptr<OvShortcutsEditorPrivate> const d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvShortcutsEditor::ActionTypes)

#endif
