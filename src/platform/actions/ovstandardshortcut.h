#ifndef OVSTANDARDSHORTCUT_H
#define OVSTANDARDSHORTCUT_H

#include "tessel_export.h"

#include <QKeySequence>
#include <QList>
#include <QString>

/**
 * The standard application shortcuts: the usual desktop key sequences of common commands
 * (open, save, undo, find ...), each with a stable identifier, a configuration name and a
 * user-visible label.
 *
 * Standard actions take their default shortcuts from here, and the shortcut editors use find()
 * to warn when a user is about to give a global shortcut a key sequence that applications
 * commonly use.
 */
namespace OvStandardShortcut {

/// Identifiers of the standard shortcuts. The values are stable; new entries go before
/// StandardShortcutCount.
enum StandardShortcut {
    AccelNone = 0,
    // File
    Open = 1,
    New = 2,
    Close = 3,
    Save = 4,
    // Printing
    Print = 5,
    Quit = 6,
    // Edit
    Undo = 7,
    Redo = 8,
    Cut = 9,
    Copy = 10,
    Paste = 11,
    PasteSelection = 12,
    SelectAll = 13,
    Deselect = 14,
    DeleteWordBack = 15,
    DeleteWordForward = 16,
    Find = 17,
    FindNext = 18,
    FindPrev = 19,
    Replace = 20,
    // Navigation
    Home = 21,
    Begin = 22,
    End = 23,
    Prior = 24,
    Next = 25,
    Up = 26,
    Back = 27,
    Forward = 28,
    Reload = 29,
    // Text navigation
    BeginningOfLine = 30,
    EndOfLine = 31,
    GotoLine = 32,
    BackwardWord = 33,
    ForwardWord = 34,
    // Bookmarks and view
    AddBookmark = 35,
    ZoomIn = 36,
    ZoomOut = 37,
    FullScreen = 38,
    ShowMenubar = 39,
    // Tabs
    TabNext = 40,
    TabPrev = 41,
    // Help
    Help = 42,
    WhatsThis = 43,
    // Text completion
    TextCompletion = 44,
    PrevCompletion = 45,
    NextCompletion = 46,
    SubstringCompletion = 47,
    RotateUp = 48,
    RotateDown = 49,
    // Entries that have a label but, by default, no key sequence
    OpenRecent = 50,
    SaveAs = 51,
    Revert = 52,
    PrintPreview = 53,
    Mail = 54,
    Clear = 55,
    ActualSize = 56,
    FitToPage = 57,
    FitToWidth = 58,
    FitToHeight = 59,
    Zoom = 60,
    Goto = 61,
    GotoPage = 62,
    DocumentBack = 63,
    DocumentForward = 64,
    EditBookmarks = 65,
    Spelling = 66,
    ShowToolbar = 67,
    ShowStatusbar = 68,
    SaveOptions = 69,
    KeyBindings = 70,
    Preferences = 71,
    ConfigureToolbars = 72,
    ConfigureNotifications = 73,
    TipofDay = 74,
    ReportBug = 75,
    SwitchApplicationLanguage = 76,
    AboutApp = 77,
    AboutOrvan = 78,
    // File management
    DeleteFile = 79,
    RenameFile = 80,
    MoveToTrash = 81,
    Donate = 82,
    ShowHideHiddenFiles = 83,
    CreateFolder = 84,
    OpenMainMenu = 85,
    OpenContextMenu = 86,
    StandardShortcutCount
};

/// The key sequences of a standard shortcut, primary first; empty for AccelNone and unknown ids.
TESSEL_EXPORT QList<QKeySequence> shortcut(StandardShortcut id);
/// The built-in default key sequences of a standard shortcut.
TESSEL_EXPORT QList<QKeySequence> hardcodedDefaultShortcut(StandardShortcut id);

/// The standard shortcut one of whose sequences equals seq; AccelNone when none (and for an empty seq).
TESSEL_EXPORT StandardShortcut find(const QKeySequence &seq);
/// The standard shortcut with that configuration name; AccelNone when none.
TESSEL_EXPORT StandardShortcut findByName(const QString &name);

/// The configuration name ("Open", "Undo", "ShowToolbar" ...); empty for AccelNone and unknown ids.
TESSEL_EXPORT QString name(StandardShortcut id);
/// The translated, user-visible label ("Undo", "Show Toolbar" ...); empty for AccelNone and unknown ids.
TESSEL_EXPORT QString label(StandardShortcut id);
/// A translated description of what the shortcut does; may be empty.
TESSEL_EXPORT QString whatsThis(StandardShortcut id);

/** @name Shortcuts of the common entries */
///@{

/** The shortcuts of the entry of the same name: open() is shortcut(Open), and so on. */
TESSEL_EXPORT QList<QKeySequence> open();
TESSEL_EXPORT QList<QKeySequence> openNew();
TESSEL_EXPORT QList<QKeySequence> close();
TESSEL_EXPORT QList<QKeySequence> save();
TESSEL_EXPORT QList<QKeySequence> print();
TESSEL_EXPORT QList<QKeySequence> quit();
TESSEL_EXPORT QList<QKeySequence> undo();
TESSEL_EXPORT QList<QKeySequence> redo();
TESSEL_EXPORT QList<QKeySequence> cut();
TESSEL_EXPORT QList<QKeySequence> copy();
TESSEL_EXPORT QList<QKeySequence> paste();
TESSEL_EXPORT QList<QKeySequence> pasteSelection();
TESSEL_EXPORT QList<QKeySequence> selectAll();
TESSEL_EXPORT QList<QKeySequence> deselect();
TESSEL_EXPORT QList<QKeySequence> deleteWordBack();
TESSEL_EXPORT QList<QKeySequence> deleteWordForward();
TESSEL_EXPORT QList<QKeySequence> find();
TESSEL_EXPORT QList<QKeySequence> findNext();
TESSEL_EXPORT QList<QKeySequence> findPrev();
TESSEL_EXPORT QList<QKeySequence> replace();
TESSEL_EXPORT QList<QKeySequence> home();
TESSEL_EXPORT QList<QKeySequence> begin();
TESSEL_EXPORT QList<QKeySequence> end();
TESSEL_EXPORT QList<QKeySequence> beginningOfLine();
TESSEL_EXPORT QList<QKeySequence> endOfLine();
TESSEL_EXPORT QList<QKeySequence> prior();
TESSEL_EXPORT QList<QKeySequence> next();
TESSEL_EXPORT QList<QKeySequence> up();
TESSEL_EXPORT QList<QKeySequence> back();
TESSEL_EXPORT QList<QKeySequence> forward();
TESSEL_EXPORT QList<QKeySequence> reload();
TESSEL_EXPORT QList<QKeySequence> gotoLine();
TESSEL_EXPORT QList<QKeySequence> backwardWord();
TESSEL_EXPORT QList<QKeySequence> forwardWord();
TESSEL_EXPORT QList<QKeySequence> addBookmark();
TESSEL_EXPORT QList<QKeySequence> zoomIn();
TESSEL_EXPORT QList<QKeySequence> zoomOut();
TESSEL_EXPORT QList<QKeySequence> fullScreen();
TESSEL_EXPORT QList<QKeySequence> showMenubar();
TESSEL_EXPORT QList<QKeySequence> tabNext();
TESSEL_EXPORT QList<QKeySequence> tabPrev();
TESSEL_EXPORT QList<QKeySequence> help();
TESSEL_EXPORT QList<QKeySequence> whatsThis();
TESSEL_EXPORT QList<QKeySequence> completion();
TESSEL_EXPORT QList<QKeySequence> prevCompletion();
TESSEL_EXPORT QList<QKeySequence> nextCompletion();
TESSEL_EXPORT QList<QKeySequence> substringCompletion();
TESSEL_EXPORT QList<QKeySequence> rotateUp();
TESSEL_EXPORT QList<QKeySequence> rotateDown();
TESSEL_EXPORT QList<QKeySequence> deleteFile();
TESSEL_EXPORT QList<QKeySequence> renameFile();
TESSEL_EXPORT QList<QKeySequence> moveToTrash();
TESSEL_EXPORT QList<QKeySequence> preferences();
TESSEL_EXPORT QList<QKeySequence> showHideHiddenFiles();
TESSEL_EXPORT QList<QKeySequence> createFolder();
TESSEL_EXPORT QList<QKeySequence> openMainMenu();
TESSEL_EXPORT QList<QKeySequence> openContextMenu();
///@}

} // namespace OvStandardShortcut

#endif
