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
    AccelNone = 0, ///< No standard shortcut.
    // File
    Open = 1, ///< "Open" (default Ctrl+O)
    New = 2, ///< "New" (default Ctrl+N)
    Close = 3, ///< "Close" (default Ctrl+W)
    Save = 4, ///< "Save" (default Ctrl+S)
    // Printing
    Print = 5, ///< "Print" (default Ctrl+P)
    Quit = 6, ///< "Quit" (default Ctrl+Q)
    // Edit
    Undo = 7, ///< "Undo" (default Ctrl+Z)
    Redo = 8, ///< "Redo" (default Ctrl+Shift+Z)
    Cut = 9, ///< "Cut" (default Ctrl+X or Shift+Del)
    Copy = 10, ///< "Copy" (default Ctrl+C or Ctrl+Ins)
    Paste = 11, ///< "Paste" (default Ctrl+V or Shift+Ins)
    PasteSelection = 12, ///< "Paste Selection" (default Ctrl+Shift+Ins)
    SelectAll = 13, ///< "Select All" (default Ctrl+A)
    Deselect = 14, ///< "Deselect" (default Ctrl+Shift+A)
    DeleteWordBack = 15, ///< "Delete Word Backwards" (default Ctrl+Backspace)
    DeleteWordForward = 16, ///< "Delete Word Forward" (default Ctrl+Del)
    Find = 17, ///< "Find" (default Ctrl+F)
    FindNext = 18, ///< "Find Next" (default F3)
    FindPrev = 19, ///< "Find Prev" (default Shift+F3)
    Replace = 20, ///< "Replace" (default Ctrl+R)
    // Navigation
    Home = 21, ///< "Home" (default Alt+Home or Home Page)
    Begin = 22, ///< "Beginning of Document" (default Ctrl+Home)
    End = 23, ///< "End of Document" (default Ctrl+End)
    Prior = 24, ///< "Prior" (default PgUp)
    Next = 25, ///< "Next" (default PgDown)
    Up = 26, ///< "Up" (default Alt+Up)
    Back = 27, ///< "Back" (default Alt+Left or Back)
    Forward = 28, ///< "Forward" (default Alt+Right or Forward)
    Reload = 29, ///< "Reload" (default F5 or Refresh)
    // Text navigation
    BeginningOfLine = 30, ///< "Beginning of Line" (default Home)
    EndOfLine = 31, ///< "End of Line" (default End)
    GotoLine = 32, ///< "Go to Line" (default Ctrl+G)
    BackwardWord = 33, ///< "Backward Word" (default Ctrl+Left)
    ForwardWord = 34, ///< "Forward Word" (default Ctrl+Right)
    // Bookmarks and view
    AddBookmark = 35, ///< "Add Bookmark" (default Ctrl+B)
    ZoomIn = 36, ///< "Zoom In" (default Ctrl++ or Ctrl+=)
    ZoomOut = 37, ///< "Zoom Out" (default Ctrl+-)
    FullScreen = 38, ///< "Full Screen Mode" (default Ctrl+Shift+F)
    ShowMenubar = 39, ///< "Show Menubar" (default Ctrl+M)
    // Tabs
    TabNext = 40, ///< "Activate Next Tab" (default Ctrl+PgDown)
    TabPrev = 41, ///< "Activate Previous Tab" (default Ctrl+PgUp)
    // Help
    Help = 42, ///< "Help" (default F1)
    WhatsThis = 43, ///< "What's This" (default Shift+F1)
    // Text completion
    TextCompletion = 44, ///< "Text Completion" (default Ctrl+E)
    PrevCompletion = 45, ///< "Previous Completion Match" (default Ctrl+Up)
    NextCompletion = 46, ///< "Next Completion Match" (default Ctrl+Down)
    SubstringCompletion = 47, ///< "Substring Completion" (default Ctrl+T)
    RotateUp = 48, ///< "Previous Item in List" (default Up)
    RotateDown = 49, ///< "Next Item in List" (default Down)
    // Entries added later; many have no default key sequence
    OpenRecent = 50, ///< "Open Recent" (no default key)
    SaveAs = 51, ///< "Save As" (default Ctrl+Shift+S)
    Revert = 52, ///< "Revert" (no default key)
    PrintPreview = 53, ///< "Print Preview" (no default key)
    Mail = 54, ///< "Mail" (no default key)
    Clear = 55, ///< "Clear" (no default key)
    ActualSize = 56, ///< "Zoom to Actual Size" (default Ctrl+0)
    FitToPage = 57, ///< "Fit To Page" (no default key)
    FitToWidth = 58, ///< "Fit To Width" (no default key)
    FitToHeight = 59, ///< "Fit To Height" (no default key)
    Zoom = 60, ///< "Zoom" (no default key)
    Goto = 61, ///< "Goto" (no default key)
    GotoPage = 62, ///< "Goto Page" (no default key)
    DocumentBack = 63, ///< "Document Back" (default Alt+Shift+Left)
    DocumentForward = 64, ///< "Document Forward" (default Alt+Shift+Right)
    EditBookmarks = 65, ///< "Edit Bookmarks" (no default key)
    Spelling = 66, ///< "Spelling" (no default key)
    ShowToolbar = 67, ///< "Show Toolbar" (no default key)
    ShowStatusbar = 68, ///< "Show Statusbar" (no default key)
    SaveOptions = 69, ///< "Save Options" (no default key)
    KeyBindings = 70, ///< "Key Bindings" (default Ctrl+Alt+,)
    Preferences = 71, ///< "Configure Application" (default Ctrl+Shift+,)
    ConfigureToolbars = 72, ///< "Configure Toolbars" (no default key)
    ConfigureNotifications = 73, ///< "Configure Notifications" (no default key)
    TipofDay = 74, ///< "Tip Of Day" (no default key)
    ReportBug = 75, ///< "Report Bug" (no default key)
    SwitchApplicationLanguage = 76, ///< "Configure Language…" (no default key)
    AboutApp = 77, ///< "About Application" (no default key)
    AboutOrvan = 78, ///< "About Orvan" (no default key)
    // File management
    DeleteFile = 79, ///< "Delete" (default Shift+Del)
    RenameFile = 80, ///< "Rename" (default F2)
    MoveToTrash = 81, ///< "Move to Trash" (default Del)
    Donate = 82, ///< "Donate" (no default key)
    ShowHideHiddenFiles = 83, ///< "Show/Hide Hidden Files" (default Ctrl+H or Alt+.)
    CreateFolder = 84, ///< "Create Folder" (default Ctrl+Shift+N)
    OpenMainMenu = 85, ///< "Open Main Menu" (default F10)
    OpenContextMenu = 86, ///< "Open Context Menu" (default Menu or Shift+F10)
    StandardShortcutCount ///< The number of identifiers; not a shortcut.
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
