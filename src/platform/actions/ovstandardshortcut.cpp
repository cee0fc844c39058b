/*
 * Keeps the standard keyboard shortcuts in one constant table and answers queries about them by
 * id, by key sequence or by name. Lookups by id go through info(), which uses the id as the row
 * index, so the table order has to match the enum values. shortcut() builds its list from that
 * row, and both the key search and the one-line accessors at the end go through shortcut(), so
 * they agree on the keys. The functions share nothing but the constant table. An id out of range
 * gives an empty result, and a failed search gives AccelNone.
 */
#include "ovstandardshortcut.h"

#include "ovlocalizedstring.h"
#include "qtcompat_p.h"

namespace OvStandardShortcut {

namespace {

using OrvanPrivate::QtCompat::keyCode;

// One standard shortcut: configuration name, label (context "@action"), optional description
// and up to two default key sequences.
struct ShortcutInfo {
    // Must equal the row's position in the table; info() rejects the row otherwise.
    StandardShortcut id;
    // Untranslated, case-sensitive key that findByName() compares with. It can differ from both
    // the enum name and the label: PasteSelection has "Paste Selection" with a space, while
    // SelectAll has "SelectAll" and the label "Select All".
    const char *name;
    // Source text for the user, translated by label() on request.
    const char *label;
    // Null when there is no description, and whatsThis() then returns an empty string.
    const char *whatsThis;
    // Key and modifiers combined in one int; 0 means no key.
    int primary;
    // Second key in the same form, placed after the primary one in the resulting list.
    int alternate;
};

// Indexed directly by id, so a new row has to go at the position given by its enum value, not
// simply at the end of a related group. The AccelNone row fills index 0 to keep that mapping free
// of an offset. Rows with 0, 0 still matter, since they give the id its name and label. Two rows
// may share a key: Shift+Delete is the alternate of Cut and the primary of DeleteFile.
const ShortcutInfo shortcutTable[] = {
    {AccelNone, nullptr, nullptr, nullptr, 0, 0},
    {Open, "Open", "Open", nullptr, keyCode(Qt::CTRL | Qt::Key_O), 0},
    {New, "New", "New", nullptr, keyCode(Qt::CTRL | Qt::Key_N), 0},
    {Close, "Close", "Close", nullptr, keyCode(Qt::CTRL | Qt::Key_W), 0},
    {Save, "Save", "Save", nullptr, keyCode(Qt::CTRL | Qt::Key_S), 0},
    {Print, "Print", "Print", nullptr, keyCode(Qt::CTRL | Qt::Key_P), 0},
    {Quit, "Quit", "Quit", nullptr, keyCode(Qt::CTRL | Qt::Key_Q), 0},
    {Undo, "Undo", "Undo", nullptr, keyCode(Qt::CTRL | Qt::Key_Z), 0},
    {Redo, "Redo", "Redo", nullptr, keyCode(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 0},
    {Cut, "Cut", "Cut", nullptr, keyCode(Qt::CTRL | Qt::Key_X), keyCode(Qt::SHIFT | Qt::Key_Delete)},
    {Copy, "Copy", "Copy", nullptr, keyCode(Qt::CTRL | Qt::Key_C), keyCode(Qt::CTRL | Qt::Key_Insert)},
    {Paste, "Paste", "Paste", nullptr, keyCode(Qt::CTRL | Qt::Key_V), keyCode(Qt::SHIFT | Qt::Key_Insert)},
    {PasteSelection, "Paste Selection", "Paste Selection", nullptr, keyCode(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert), 0},
    {SelectAll, "SelectAll", "Select All", nullptr, keyCode(Qt::CTRL | Qt::Key_A), 0},
    {Deselect, "Deselect", "Deselect", nullptr, keyCode(Qt::CTRL | Qt::SHIFT | Qt::Key_A), 0},
    {DeleteWordBack, "DeleteWordBack", "Delete Word Backwards", nullptr, keyCode(Qt::CTRL | Qt::Key_Backspace), 0},
    {DeleteWordForward, "DeleteWordForward", "Delete Word Forward", nullptr, keyCode(Qt::CTRL | Qt::Key_Delete), 0},
    {Find, "Find", "Find", nullptr, keyCode(Qt::CTRL | Qt::Key_F), 0},
    {FindNext, "FindNext", "Find Next", nullptr, Qt::Key_F3, 0},
    {FindPrev, "FindPrev", "Find Prev", nullptr, keyCode(Qt::SHIFT | Qt::Key_F3), 0},
    {Replace, "Replace", "Replace", nullptr, keyCode(Qt::CTRL | Qt::Key_R), 0},
    {Home, "Home", "Home", nullptr, keyCode(Qt::ALT | Qt::Key_Home), Qt::Key_HomePage},
    {Begin, "Begin", "Beginning of Document", nullptr, keyCode(Qt::CTRL | Qt::Key_Home), 0},
    {End, "End", "End of Document", nullptr, keyCode(Qt::CTRL | Qt::Key_End), 0},
    {Prior, "Prior", "Prior", nullptr, Qt::Key_PageUp, 0},
    {Next, "Next", "Next", nullptr, Qt::Key_PageDown, 0},
    {Up, "Up", "Up", nullptr, keyCode(Qt::ALT | Qt::Key_Up), 0},
    {Back, "Back", "Back", nullptr, keyCode(Qt::ALT | Qt::Key_Left), Qt::Key_Back},
    {Forward, "Forward", "Forward", nullptr, keyCode(Qt::ALT | Qt::Key_Right), Qt::Key_Forward},
    {Reload, "Reload", "Reload", nullptr, Qt::Key_F5, Qt::Key_Refresh},
    {BeginningOfLine, "BeginningOfLine", "Beginning of Line", nullptr, Qt::Key_Home, 0},
    {EndOfLine, "EndOfLine", "End of Line", nullptr, Qt::Key_End, 0},
    {GotoLine, "GotoLine", "Go to Line", nullptr, keyCode(Qt::CTRL | Qt::Key_G), 0},
    {BackwardWord, "BackwardWord", "Backward Word", nullptr, keyCode(Qt::CTRL | Qt::Key_Left), 0},
    {ForwardWord, "ForwardWord", "Forward Word", nullptr, keyCode(Qt::CTRL | Qt::Key_Right), 0},
    {AddBookmark, "AddBookmark", "Add Bookmark", nullptr, keyCode(Qt::CTRL | Qt::Key_B), 0},
    {ZoomIn, "ZoomIn", "Zoom In", nullptr, keyCode(Qt::CTRL | Qt::Key_Plus), keyCode(Qt::CTRL | Qt::Key_Equal)},
    {ZoomOut, "ZoomOut", "Zoom Out", nullptr, keyCode(Qt::CTRL | Qt::Key_Minus), 0},
    {FullScreen, "FullScreen", "Full Screen Mode", nullptr, keyCode(Qt::CTRL | Qt::SHIFT | Qt::Key_F), 0},
    {ShowMenubar, "ShowMenubar", "Show Menubar", "Shows or hides the menu bar.", keyCode(Qt::CTRL | Qt::Key_M), 0},
    {TabNext, "Activate Next Tab", "Activate Next Tab", nullptr, keyCode(Qt::CTRL | Qt::Key_PageDown), 0},
    {TabPrev, "Activate Previous Tab", "Activate Previous Tab", nullptr, keyCode(Qt::CTRL | Qt::Key_PageUp), 0},
    {Help, "Help", "Help", nullptr, Qt::Key_F1, 0},
    {WhatsThis, "WhatsThis", "What's This", nullptr, keyCode(Qt::SHIFT | Qt::Key_F1), 0},
    {TextCompletion, "TextCompletion", "Text Completion", nullptr, keyCode(Qt::CTRL | Qt::Key_E), 0},
    {PrevCompletion, "PrevCompletion", "Previous Completion Match", nullptr, keyCode(Qt::CTRL | Qt::Key_Up), 0},
    {NextCompletion, "NextCompletion", "Next Completion Match", nullptr, keyCode(Qt::CTRL | Qt::Key_Down), 0},
    {SubstringCompletion, "SubstringCompletion", "Substring Completion", nullptr, keyCode(Qt::CTRL | Qt::Key_T), 0},
    {RotateUp, "RotateUp", "Previous Item in List", nullptr, Qt::Key_Up, 0},
    {RotateDown, "RotateDown", "Next Item in List", nullptr, Qt::Key_Down, 0},
    {OpenRecent, "OpenRecent", "Open Recent", nullptr, 0, 0},
    {SaveAs, "SaveAs", "Save As", nullptr, keyCode(Qt::CTRL | Qt::SHIFT | Qt::Key_S), 0},
    {Revert, "Revert", "Revert", nullptr, 0, 0},
    {PrintPreview, "PrintPreview", "Print Preview", nullptr, 0, 0},
    {Mail, "Mail", "Mail", nullptr, 0, 0},
    {Clear, "Clear", "Clear", nullptr, 0, 0},
    {ActualSize, "ActualSize", "Zoom to Actual Size", nullptr, keyCode(Qt::CTRL | Qt::Key_0), 0},
    {FitToPage, "FitToPage", "Fit To Page", nullptr, 0, 0},
    {FitToWidth, "FitToWidth", "Fit To Width", nullptr, 0, 0},
    {FitToHeight, "FitToHeight", "Fit To Height", nullptr, 0, 0},
    {Zoom, "Zoom", "Zoom", nullptr, 0, 0},
    {Goto, "Goto", "Goto", nullptr, 0, 0},
    {GotoPage, "GotoPage", "Goto Page", nullptr, 0, 0},
    {DocumentBack, "DocumentBack", "Document Back", nullptr, keyCode(Qt::ALT | Qt::SHIFT | Qt::Key_Left), 0},
    {DocumentForward, "DocumentForward", "Document Forward", nullptr, keyCode(Qt::ALT | Qt::SHIFT | Qt::Key_Right), 0},
    {EditBookmarks, "EditBookmarks", "Edit Bookmarks", nullptr, 0, 0},
    {Spelling, "Spelling", "Spelling", nullptr, 0, 0},
    {ShowToolbar, "ShowToolbar", "Show Toolbar", "Shows or hides the toolbar.", 0, 0},
    {ShowStatusbar, "ShowStatusbar", "Show Statusbar", "Shows or hides the status bar.", 0, 0},
    {SaveOptions, "SaveOptions", "Save Options", nullptr, 0, 0},
    {KeyBindings, "KeyBindings", "Key Bindings", nullptr, keyCode(Qt::CTRL | Qt::ALT | Qt::Key_Comma), 0},
    {Preferences, "Preferences", "Configure Application", nullptr, keyCode(Qt::CTRL | Qt::SHIFT | Qt::Key_Comma), 0},
    {ConfigureToolbars, "ConfigureToolbars", "Configure Toolbars", nullptr, 0, 0},
    {ConfigureNotifications, "ConfigureNotifications", "Configure Notifications", nullptr, 0, 0},
    {TipofDay, "TipofDay", "Tip Of Day", nullptr, 0, 0},
    {ReportBug, "ReportBug", "Report Bug", nullptr, 0, 0},
    {SwitchApplicationLanguage, "SwitchApplicationLanguage", "Configure Language…", nullptr, 0, 0},
    {AboutApp, "AboutApp", "About Application", nullptr, 0, 0},
    {AboutOrvan, "AboutOrvan", "About Orvan", nullptr, 0, 0},
    {DeleteFile, "DeleteFile", "Delete", nullptr, keyCode(Qt::SHIFT | Qt::Key_Delete), 0},
    {RenameFile, "RenameFile", "Rename", nullptr, Qt::Key_F2, 0},
    {MoveToTrash, "MoveToTrash", "Move to Trash", nullptr, Qt::Key_Delete, 0},
    {Donate, "Donate", "Donate", nullptr, 0, 0},
    {ShowHideHiddenFiles, "ShowHideHiddenFiles", "Show/Hide Hidden Files", nullptr, keyCode(Qt::CTRL | Qt::Key_H),
     keyCode(Qt::ALT | Qt::Key_Period)},
    {CreateFolder, "CreateFolder", "Create Folder", nullptr, keyCode(Qt::CTRL | Qt::SHIFT | Qt::Key_N), 0},
    {OpenMainMenu, "OpenMainMenu", "Open Main Menu", nullptr, Qt::Key_F10, 0},
    {OpenContextMenu, "OpenContextMenu", "Open Context Menu", nullptr, Qt::Key_Menu, keyCode(Qt::SHIFT | Qt::Key_F10)},
};

// Compares the number of rows only, the AccelNone row included. Two swapped rows would pass here
// and be caught by the id comparison in info() at run time.
static_assert(sizeof(shortcutTable) / sizeof(shortcutTable[0]) == StandardShortcutCount,
              "every standard shortcut needs one table row");

// Finds the row by indexing, without a search. Null is the common signal for "no such shortcut",
// and the callers turn it into an empty list or string.
const ShortcutInfo *info(StandardShortcut id)
{
    // Has to come before the indexing, as an id cast from an arbitrary integer could point outside
    // the table. AccelNone is refused too, so its null name and label never reach a caller.
    if (id <= AccelNone || id >= StandardShortcutCount)
        return nullptr;
    // Rows are in id order; the static check above and the test keep it that way.
    const ShortcutInfo *row = &shortcutTable[id];
    // A row out of place yields null instead of another shortcut's keys.
    return row->id == id ? row : nullptr;
}

} // namespace

// Turns the row's two ints into a list of zero to two sequences. Cut gives Ctrl+X then
// Shift+Delete, Undo gives just Ctrl+Z, and Revert, with 0 in both fields, gives an empty list.
QList<QKeySequence> hardcodedDefaultShortcut(StandardShortcut id)
{
    QList<QKeySequence> result;
    if (const ShortcutInfo *row = info(id)) {
        // Zero is skipped rather than wrapped, so the list never holds an empty key sequence.
        if (row->primary)
            result.append(QKeySequence(row->primary));
        if (row->alternate)
            result.append(QKeySequence(row->alternate));
    }
    return result;
}

// The single source of keys for find() and the accessors below; a change to what it returns
// reaches all of them.
QList<QKeySequence> shortcut(StandardShortcut id)
{
    return hardcodedDefaultShortcut(id);
}

// Tries the ids in increasing order and returns the first whose list holds the sequence, be it
// primary or alternate. For a shared key the lower id wins: Shift+Delete gives Cut, not
// DeleteFile. The whole sequence must match, so a two-step one such as Ctrl+X, Ctrl+C finds
// nothing.
StandardShortcut find(const QKeySequence &seq)
{
    if (seq.isEmpty())
        return AccelNone;
    // Starts after AccelNone, which doubles as the "not found" result.
    for (int i = AccelNone + 1; i < StandardShortcutCount; ++i) {
        const auto id = static_cast<StandardShortcut>(i);
        if (shortcut(id).contains(seq))
            return id;
    }
    return AccelNone;
}

// Reverse of name(). It scans the rows directly instead of calling info(), and it compares the
// configuration name, not the translated label.
StandardShortcut findByName(const QString &name)
{
    if (name.isEmpty())
        return AccelNone;
    for (const ShortcutInfo &row : shortcutTable) {
        // The null test skips the AccelNone row, which has no name.
        if (row.name && name == QLatin1String(row.name))
            return row.id;
    }
    return AccelNone;
}

// Returns the configuration name, which findByName() maps back to the same id. It is not
// translated, so it does not vary with the language.
QString name(StandardShortcut id)
{
    const ShortcutInfo *row = info(id);
    return row ? QString::fromLatin1(row->name) : QString();
}

// Translates on each call, because the table holds only the source text.
QString label(StandardShortcut id)
{
    const ShortcutInfo *row = info(id);
    return row ? ovTrc("tessel5", "@action", row->label).toString() : QString();
}

// Both the row and its description may be missing. Only ShowMenubar, ShowToolbar and ShowStatusbar
// carry a description; other ids give an empty string.
QString whatsThis(StandardShortcut id)
{
    const ShortcutInfo *row = info(id);
    return row && row->whatsThis ? ovTrc("tessel5", "@info:whatsthis", row->whatsThis).toString() : QString();
}

// These accessors add no logic of their own. Ids without one here, such as SaveAs, are reached
// through shortcut(id).
QList<QKeySequence> open() { return shortcut(Open); }
// Named openNew because new is a reserved word in C++.
QList<QKeySequence> openNew() { return shortcut(New); }
QList<QKeySequence> close() { return shortcut(Close); }
QList<QKeySequence> save() { return shortcut(Save); }
QList<QKeySequence> print() { return shortcut(Print); }
QList<QKeySequence> quit() { return shortcut(Quit); }
QList<QKeySequence> undo() { return shortcut(Undo); }
QList<QKeySequence> redo() { return shortcut(Redo); }
QList<QKeySequence> cut() { return shortcut(Cut); }
QList<QKeySequence> copy() { return shortcut(Copy); }
QList<QKeySequence> paste() { return shortcut(Paste); }
QList<QKeySequence> pasteSelection() { return shortcut(PasteSelection); }
QList<QKeySequence> selectAll() { return shortcut(SelectAll); }
QList<QKeySequence> deselect() { return shortcut(Deselect); }
QList<QKeySequence> deleteWordBack() { return shortcut(DeleteWordBack); }
QList<QKeySequence> deleteWordForward() { return shortcut(DeleteWordForward); }
// Overload without arguments: it returns the keys of the Find command, whereas find(seq) looks up
// an id.
QList<QKeySequence> find() { return shortcut(Find); }
QList<QKeySequence> findNext() { return shortcut(FindNext); }
QList<QKeySequence> findPrev() { return shortcut(FindPrev); }
QList<QKeySequence> replace() { return shortcut(Replace); }
// Alt+Home and the HomePage key; the plain Home key belongs to beginningOfLine().
QList<QKeySequence> home() { return shortcut(Home); }
QList<QKeySequence> begin() { return shortcut(Begin); }
QList<QKeySequence> end() { return shortcut(End); }
QList<QKeySequence> beginningOfLine() { return shortcut(BeginningOfLine); }
QList<QKeySequence> endOfLine() { return shortcut(EndOfLine); }
QList<QKeySequence> prior() { return shortcut(Prior); }
QList<QKeySequence> next() { return shortcut(Next); }
QList<QKeySequence> up() { return shortcut(Up); }
QList<QKeySequence> back() { return shortcut(Back); }
QList<QKeySequence> forward() { return shortcut(Forward); }
QList<QKeySequence> reload() { return shortcut(Reload); }
QList<QKeySequence> gotoLine() { return shortcut(GotoLine); }
QList<QKeySequence> backwardWord() { return shortcut(BackwardWord); }
QList<QKeySequence> forwardWord() { return shortcut(ForwardWord); }
QList<QKeySequence> addBookmark() { return shortcut(AddBookmark); }
QList<QKeySequence> zoomIn() { return shortcut(ZoomIn); }
QList<QKeySequence> zoomOut() { return shortcut(ZoomOut); }
QList<QKeySequence> fullScreen() { return shortcut(FullScreen); }
QList<QKeySequence> showMenubar() { return shortcut(ShowMenubar); }
QList<QKeySequence> tabNext() { return shortcut(TabNext); }
QList<QKeySequence> tabPrev() { return shortcut(TabPrev); }
QList<QKeySequence> help() { return shortcut(Help); }
// Returns the keys of the What's This command, unlike whatsThis(id), which returns a description.
QList<QKeySequence> whatsThis() { return shortcut(WhatsThis); }
// The id is TextCompletion, so the names differ here.
QList<QKeySequence> completion() { return shortcut(TextCompletion); }
QList<QKeySequence> prevCompletion() { return shortcut(PrevCompletion); }
QList<QKeySequence> nextCompletion() { return shortcut(NextCompletion); }
QList<QKeySequence> substringCompletion() { return shortcut(SubstringCompletion); }
// The plain Up key, whereas up() is Alt+Up.
QList<QKeySequence> rotateUp() { return shortcut(RotateUp); }
QList<QKeySequence> rotateDown() { return shortcut(RotateDown); }
QList<QKeySequence> deleteFile() { return shortcut(DeleteFile); }
QList<QKeySequence> renameFile() { return shortcut(RenameFile); }
// Plain Delete, while deleteFile() is Shift+Delete.
QList<QKeySequence> moveToTrash() { return shortcut(MoveToTrash); }
QList<QKeySequence> preferences() { return shortcut(Preferences); }
QList<QKeySequence> showHideHiddenFiles() { return shortcut(ShowHideHiddenFiles); }
QList<QKeySequence> createFolder() { return shortcut(CreateFolder); }
QList<QKeySequence> openMainMenu() { return shortcut(OpenMainMenu); }
QList<QKeySequence> openContextMenu() { return shortcut(OpenContextMenu); }

} // namespace OvStandardShortcut
