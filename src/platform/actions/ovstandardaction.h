#ifndef OVSTANDARDACTION_H
#define OVSTANDARDACTION_H

#include "tessel_export.h"
#include "ovstandardshortcut.h"

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>

#include <type_traits>

class OvToggleAction;

/**
 * The standard actions: the commands nearly every application offers (New, Open, Undo, Quit,
 * Configure Shortcuts, About ...), each with a fixed identifier, a standard object name
 * ("file_new", "edit_undo" ...), a translated text, a theme icon and the desktop's default
 * shortcuts.
 *
 * Actions made here carry their default shortcuts both as current shortcuts and in the
 * "defaultShortcuts" property. When the parent given is an action collection, the action is
 * registered there under its standard name.
 *
 * @snippet actions.cpp OvStandardAction
 */
namespace OvStandardAction {

/// Identifiers of the standard actions. The values are stable and stored by applications.
enum StandardAction {
    ActionNone = 0, ///< No standard action.
    // File
    New = 1, ///< `file_new`, shown as "New": create new document.
    Open = 2, ///< `file_open`, shown as "Open…": open an existing document.
    OpenRecent = 3, ///< `file_open_recent`, shown as "Open Recent" (an action with a submenu): open a document which was recently opened.
    Save = 4, ///< `file_save`, shown as "Save": save document.
    SaveAs = 5, ///< `file_save_as`, shown as "Save As…": save document under a new name.
    Revert = 6, ///< `file_revert`, shown as "Revert": revert unsaved changes made to document.
    Close = 7, ///< `file_close`, shown as "Close": close document.
    Print = 8, ///< `file_print`, shown as "Print…": print document.
    PrintPreview = 9, ///< `file_print_preview`, shown as "Print Preview": show a print preview of document.
    Mail = 10, ///< `file_mail`, shown as "Mail…": send document by mail.
    Quit = 11, ///< `file_quit`, shown as "Quit": quit application.
    // Edit
    Undo = 12, ///< `edit_undo`, shown as "Undo": undo last action.
    Redo = 13, ///< `edit_redo`, shown as "Redo": redo last undone action.
    Cut = 14, ///< `edit_cut`, shown as "Cut": cut selection to clipboard.
    Copy = 15, ///< `edit_copy`, shown as "Copy": copy selection to clipboard.
    Paste = 16, ///< `edit_paste`, shown as "Paste": paste clipboard content.
    SelectAll = 17, ///< `edit_select_all`, shown as "Select All".
    Deselect = 18, ///< `edit_deselect`, shown as "Deselect".
    Find = 19, ///< `edit_find`, shown as "Find…".
    FindNext = 20, ///< `edit_find_next`, shown as "Find Next".
    FindPrev = 21, ///< `edit_find_prev`, shown as "Find Previous".
    Replace = 22, ///< `edit_replace`, shown as "Replace…".
    // View
    ActualSize = 23, ///< `view_actual_size`, shown as "Zoom to Actual Size": view document at its actual size.
    FitToPage = 24, ///< `view_fit_to_page`, shown as "Fit to Page": zoom to fit page in window.
    FitToWidth = 25, ///< `view_fit_to_width`, shown as "Fit to Page Width": zoom to fit page width in window.
    FitToHeight = 26, ///< `view_fit_to_height`, shown as "Fit to Page Height": zoom to fit page height in window.
    ZoomIn = 27, ///< `view_zoom_in`, shown as "Zoom In".
    ZoomOut = 28, ///< `view_zoom_out`, shown as "Zoom Out".
    Zoom = 29, ///< `view_zoom`, shown as "Zoom…": select zoom level.
    Redisplay = 30, ///< `view_redisplay`, shown as "Refresh": refresh document.
    // Go
    Up = 31, ///< `go_up`, shown as "Up".
    Back = 32, ///< `go_back`, shown as "Back".
    Forward = 33, ///< `go_forward`, shown as "Forward".
    Home = 34, ///< `go_home`, shown as "Home".
    Prior = 35, ///< `go_previous`, shown as "Previous Page": go to previous page.
    Next = 36, ///< `go_next`, shown as "Next Page": go to next page.
    Goto = 37, ///< `go_goto`, shown as "Go To…".
    GotoPage = 38, ///< `go_goto_page`, shown as "Go to Page…".
    GotoLine = 39, ///< `go_goto_line`, shown as "Go to Line…".
    FirstPage = 40, ///< `go_first`, shown as "First Page": go to first page.
    LastPage = 41, ///< `go_last`, shown as "Last Page": go to last page.
    DocumentBack = 42, ///< `go_document_back`, shown as "Back in the Document".
    DocumentForward = 43, ///< `go_document_forward`, shown as "Forward in the Document".
    // Bookmarks and tools
    AddBookmark = 44, ///< `bookmark_add`, shown as "Add Bookmark".
    EditBookmarks = 45, ///< `bookmark_edit`, shown as "Edit Bookmarks…".
    Spelling = 46, ///< `tools_spelling`, shown as "Spelling…": check spelling in document.
    // Settings
    ShowMenubar = 47, ///< `options_show_menubar`, shown as "Show Menubar" (a toggle action): show or hide menubar.
    ShowToolbar = 48, ///< `options_show_toolbar`, shown as "Show Toolbar" (a toggle action): show or hide toolbar.
    ShowStatusbar = 49, ///< `options_show_statusbar`, shown as "Show Statusbar" (a toggle action): show or hide statusbar.
    SaveOptions = 50, ///< `options_save_options`, shown as "Save Settings".
    KeyBindings = 51, ///< `options_configure_keybinding`, shown as "Configure Keyboard Shortcuts…".
    Preferences = 52, ///< `options_configure`, shown as "Configure (application name)…".
    ConfigureToolbars = 53, ///< `options_configure_toolbars`, shown as "Configure Toolbars…".
    ConfigureNotifications = 54, ///< `options_configure_notifications`, shown as "Configure Notifications…".
    // Help
    HelpContents = 55, ///< `help_contents`, shown as "(application name) Handbook".
    WhatsThis = 56, ///< `help_whats_this`, shown as "What's This?".
    ReportBug = 57, ///< `help_report_bug`, shown as "Report Bug…".
    AboutApp = 58, ///< `help_about_app`, shown as "About (application name)".
    AboutOrvan = 59, ///< `help_about_orvan`, shown as "About Orvan".
    TipofDay = 60, ///< `help_show_tip`, shown as "Tip of the Day".
    // More edit, view and file management entries
    Clear = 61, ///< `edit_clear`, shown as "Clear".
    FullScreen = 62, ///< `fullscreen`, shown as "Full Screen Mode" (a toggle action): display the window in full screen.
    Help = 63, ///< `help`, shown as "Help".
    DeleteFile = 64, ///< `deletefile`, shown as "Delete".
    SwitchApplicationLanguage = 65, ///< `switch_application_language`, shown as "Configure Language…".
    RenameFile = 66, ///< `renamefile`, shown as "Rename…".
    MoveToTrash = 67, ///< `movetotrash`, shown as "Move to Trash".
    OpenCommandBar = 68, ///< `open_ovcommand_bar`, shown as "Find Action…": search the application's actions.
    Donate = 69, ///< `help_donate`, shown as "Donate".
    SaveAll = 70, ///< `file_save_all`, shown as "Save All": save all documents.
    RevertAll = 71, ///< `file_revert_all`, shown as "Revert All": revert unsaved changes made to all documents.
    CloseAll = 72, ///< `file_close_all`, shown as "Close All": close all documents.
    // Games
    GameNew = 73, ///< `game_new`, shown as "New": start a new game.
    GameLoad = 74, ///< `game_load`, shown as "Load…": open a saved game.
    GameLoadRecent = 75, ///< `game_load_recent`, shown as "Load Recent" (an action with a submenu): open a recently saved game.
    GameRestart = 76, ///< `game_restart`, shown as "Restart Game": restart the game.
    GameSave = 77, ///< `game_save`, shown as "Save": save the current game.
    GameSaveAs = 78, ///< `game_save_as`, shown as "Save As…": save the current game to another file.
    GameEnd = 79, ///< `game_end`, shown as "End Game": end the current game.
    GamePause = 80, ///< `game_pause`, shown as "Pause" (a toggle action): pause the game.
    GameHighscores = 81, ///< `game_highscores`, shown as "Show High Scores": show high scores.
    GameClearHighscores = 82, ///< `game_clear_highscores`, shown as "Clear High Scores": clear high scores.
    GameStatistics = 83, ///< `game_statistics`, shown as "Show Statistics": show statistics.
    GameClearStatistics = 84, ///< `game_clear_statistics`, shown as "Clear Statistics": delete all-time statistics.
    GamePrint = 85, ///< `game_print`, shown as "Print…".
    GamePrintPreview = 86, ///< `game_print_preview`, shown as "Print Preview".
    GameQuit = 87, ///< `game_quit`, shown as "Quit": quit the game.
    MoveRepeat = 88, ///< `move_repeat`, shown as "Repeat": repeat the last move.
    MoveUndo = 89, ///< `move_undo`, shown as "Undo": undo the last move.
    MoveRedo = 90, ///< `move_redo`, shown as "Redo": redo the latest move.
    MoveRoll = 91, ///< `move_roll`, shown as "Roll Dice": roll the dice.
    MoveEndTurn = 92, ///< `move_end_turn`, shown as "End Turn".
    MoveHint = 93, ///< `move_hint`, shown as "Hint": give a hint.
    MoveDemo = 94, ///< `move_demo`, shown as "Demo": play a demo.
    MoveSolve = 95, ///< `move_solve`, shown as "Solve": solve the game.
    ChooseGameType = 96, ///< `options_choose_game_type`, shown as "Choose Game Type" (an action with a submenu).
    GameDifficulty = 97, ///< `options_game_difficulty`, shown as "Difficulty" (an action with a submenu): set the difficulty level.
    ConfigureCardDecks = 98, ///< `options_configure_carddecks`, shown as "Configure Carddecks…".
    ConfigureHighscores = 99, ///< `options_configure_highscores`, shown as "Configure High Scores…".
    StandardActionCount ///< The number of identifiers; not an action.
};

/**
 * Creates the standard action of that id, with its text, icon, tool tip and default shortcuts.
 * When recvr and slot are both given, the action's triggered(bool) signal is connected to the slot
 * (a SLOT() signature). When parent is an action collection, the action is registered there under
 * its standard name. Returns null for ActionNone and unknown ids.
 */
TESSEL_EXPORT QAction *create(StandardAction id, const QObject *recvr, const char *slot, QObject *parent);

/**
 * Like create(), with a pointer-to-member or functor slot connected to triggered(bool).
 */
template<class Receiver, class Func,
         typename = std::enable_if_t<!std::is_convertible<Func, const char *>::value>>
inline QAction *create(StandardAction id, const Receiver *recvr, Func slot, QObject *parent)
{
    QAction *action = create(id, nullptr, static_cast<const char *>(nullptr), parent);
    if (action && recvr)
        QObject::connect(action, &QAction::triggered, recvr, slot);
    return action;
}

/// The standard object name of an action ("file_new", "edit_undo" ...); empty for unknown ids.
TESSEL_EXPORT QString name(StandardAction id);
/// The id whose standard name is name; ActionNone when none.
TESSEL_EXPORT StandardAction fromName(const QString &name);
/// Every standard action id, in increasing order (ActionNone excluded).
TESSEL_EXPORT QList<StandardAction> actionIds();
/// The standard shortcut an action takes its default shortcuts from; AccelNone when it has none.
TESSEL_EXPORT OvStandardShortcut::StandardShortcut shortcutForActionId(StandardAction id);

/** @name Creators of the common actions */
///@{

/** Each is create() with the id of the same name: open() creates Open, and so on. */
TESSEL_EXPORT QAction *openNew(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *open(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *save(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *saveAs(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *revert(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *close(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *print(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *printPreview(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *quit(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *undo(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *redo(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *cut(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *copy(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *paste(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *selectAll(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *deselect(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *find(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *findNext(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *findPrev(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *replace(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *zoomIn(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *zoomOut(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *fullScreen(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *preferences(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *keyBindings(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *configureToolbars(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *helpContents(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *whatsThis(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *reportBug(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *aboutApp(const QObject *recvr, const char *slot, QObject *parent);
TESSEL_EXPORT QAction *aboutOrvan(const QObject *recvr, const char *slot, QObject *parent);
///@}

/// The show-menu-bar action (checkable); recvr's slot is connected to triggered(bool).
TESSEL_EXPORT OvToggleAction *showMenubar(const QObject *recvr, const char *slot, QObject *parent);
/// The show-status-bar action (checkable); recvr's slot is connected to triggered(bool).
TESSEL_EXPORT OvToggleAction *showStatusbar(const QObject *recvr, const char *slot, QObject *parent);

} // namespace OvStandardAction

#endif
