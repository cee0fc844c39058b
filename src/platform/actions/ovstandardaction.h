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
 */
namespace OvStandardAction {

/// Identifiers of the standard actions. The values are stable and stored by applications.
enum StandardAction {
    ActionNone = 0,
    // File
    New = 1,
    Open = 2,
    OpenRecent = 3,
    Save = 4,
    SaveAs = 5,
    Revert = 6,
    Close = 7,
    Print = 8,
    PrintPreview = 9,
    Mail = 10,
    Quit = 11,
    // Edit
    Undo = 12,
    Redo = 13,
    Cut = 14,
    Copy = 15,
    Paste = 16,
    SelectAll = 17,
    Deselect = 18,
    Find = 19,
    FindNext = 20,
    FindPrev = 21,
    Replace = 22,
    // View
    ActualSize = 23,
    FitToPage = 24,
    FitToWidth = 25,
    FitToHeight = 26,
    ZoomIn = 27,
    ZoomOut = 28,
    Zoom = 29,
    Redisplay = 30,
    // Go
    Up = 31,
    Back = 32,
    Forward = 33,
    Home = 34,
    Prior = 35,
    Next = 36,
    Goto = 37,
    GotoPage = 38,
    GotoLine = 39,
    FirstPage = 40,
    LastPage = 41,
    DocumentBack = 42,
    DocumentForward = 43,
    // Bookmarks and tools
    AddBookmark = 44,
    EditBookmarks = 45,
    Spelling = 46,
    // Settings
    ShowMenubar = 47,
    ShowToolbar = 48,
    ShowStatusbar = 49,
    SaveOptions = 50,
    KeyBindings = 51,
    Preferences = 52,
    ConfigureToolbars = 53,
    ConfigureNotifications = 54,
    // Help
    HelpContents = 55,
    WhatsThis = 56,
    ReportBug = 57,
    AboutApp = 58,
    AboutOrvan = 59,
    TipofDay = 60,
    // More edit, view and file management entries
    Clear = 61,
    FullScreen = 62,
    Help = 63,
    DeleteFile = 64,
    SwitchApplicationLanguage = 65,
    RenameFile = 66,
    MoveToTrash = 67,
    OpenCommandBar = 68,
    Donate = 69,
    SaveAll = 70,
    RevertAll = 71,
    CloseAll = 72,
    // Games
    GameNew = 73,
    GameLoad = 74,
    GameLoadRecent = 75,
    GameRestart = 76,
    GameSave = 77,
    GameSaveAs = 78,
    GameEnd = 79,
    GamePause = 80,
    GameHighscores = 81,
    GameClearHighscores = 82,
    GameStatistics = 83,
    GameClearStatistics = 84,
    GamePrint = 85,
    GamePrintPreview = 86,
    GameQuit = 87,
    MoveRepeat = 88,
    MoveUndo = 89,
    MoveRedo = 90,
    MoveRoll = 91,
    MoveEndTurn = 92,
    MoveHint = 93,
    MoveDemo = 94,
    MoveSolve = 95,
    ChooseGameType = 96,
    GameDifficulty = 97,
    ConfigureCardDecks = 98,
    ConfigureHighscores = 99,
    StandardActionCount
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

/**
 * Creates the standard action of that id, unconnected; registered in the parent when the parent
 * is an action collection. Returns null for ActionNone and unknown ids.
 */
TESSEL_EXPORT QAction *_ov_createInternal(StandardAction id, QObject *parent);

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
