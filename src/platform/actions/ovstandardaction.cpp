/*
 * Builds ready-made actions for common commands such as Save, Quit or Zoom In from one static
 * table, so that text, icon, shortcuts, tips and menu role are the same wherever the command
 * appears. A request enters through create() or a convenience wrapper, info() turns the id into a
 * table row, makeAction() builds and fills the action, and create() then connects the receiver if
 * one was given. The lookup functions name(), fromName(), actionIds() and shortcutForActionId()
 * read the same table without creating anything. The table is constant and indexed by the numeric
 * value of the id, so row order is part of the contract. Texts are translated when an action is
 * made, not when the table is set up.
 */
#include "ovstandardaction.h"
#include "ovstandardaction_p.h"
#include "qtcompat_p.h"

#include "ovactioncollection.h"
#include "ovactionmenu.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovtoggleaction.h"
#include "tessellogging_p.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>

namespace OvStandardAction {

namespace {

// Selects the class that makeAction() instantiates: QAction for Plain, OvToggleAction for Toggle,
// OvActionMenu for Menu. Code that downcasts a created action relies on its row keeping this
// value.
enum class Kind { Plain, Toggle, Menu };

// One standard action: its id, object name, text (context "@action", with accelerator marker;
// "%1" is the application's display name), theme icon, standard shortcut, an own default key for
// the few actions without a standard shortcut, tool tip and What's-This text, and what kind of
// action it is.
struct ActionInfo {
    // Repeats the row's own index, which lets info() detect a row that sits in the wrong place.
    StandardAction id;
    // Null only in the ActionNone row. It becomes the object name and the key in an
    // OvActionCollection, and fromName() searches for it, so it has to be unique and changing it
    // affects every lookup by name.
    const char *name;
    // Untranslated source text; set in every row except ActionNone.
    const char *text;
    // May be null, as for Goto and ShowToolbar; the action then gets no icon.
    const char *iconName;
    // Takes precedence over ownKey; NoSC means that the action has no standard shortcut.
    OvStandardShortcut::StandardShortcut shortcut;
    // A key code including modifiers, or 0 for none. It is read only when shortcut is NoSC, so a
    // value beside a real standard shortcut would have no effect.
    int ownKey;
    // May be null; the action's tool tip is then left unset and Qt derives one from the action's
    // text.
    const char *toolTip;
    // May be null, which leaves the What's This text empty.
    const char *whatsThis;
    // Has to stay Toggle for FullScreen, ShowMenubar and ShowStatusbar, whose actions are cast to
    // OvToggleAction without a runtime check.
    Kind kind;
};

using SC = OvStandardShortcut::StandardShortcut;
// Short name for the "no standard shortcut" value, used in the table, in defaultShortcutsOf() and
// as the fallback result of shortcutForActionId().
constexpr SC NoSC = OvStandardShortcut::AccelNone;

// Rows must follow the order of the StandardAction enumeration, because info() uses the id as the
// index. The first row is a placeholder that keeps ActionNone at index 0 and is never handed out.
// A new action needs its row at the position of its enumerator. Key combinations pass through
// keyCode() to fit the int field ownKey, while a single key such as Qt::Key_P converts by itself.
// Several rows share a standard shortcut, for example Save and GameSave, so such pairs are
// alternatives rather than companions in one window.
const ActionInfo actionTable[] = {
    {ActionNone, nullptr, nullptr, nullptr, NoSC, 0, nullptr, nullptr, Kind::Plain},
    {New, "file_new", "&New", "document-new", OvStandardShortcut::New, 0, "Create new document",
     "Create new document", Kind::Plain},
    {Open, "file_open", "&Open…", "document-open", OvStandardShortcut::Open, 0, "Open an existing document",
     "Open an existing document", Kind::Plain},
    {OpenRecent, "file_open_recent", "Open &Recent", "document-open-recent", OvStandardShortcut::OpenRecent, 0,
     "Open a document which was recently opened", "Open a document which was recently opened", Kind::Menu},
    {Save, "file_save", "&Save", "document-save", OvStandardShortcut::Save, 0, "Save document",
     "Saves the current document", Kind::Plain},
    {SaveAs, "file_save_as", "Save &As…", "document-save-as", OvStandardShortcut::SaveAs, 0,
     "Save document under a new name", "Save the current document under a new name", Kind::Plain},
    {Revert, "file_revert", "Re&vert", "document-revert", OvStandardShortcut::Revert, 0,
     "Revert unsaved changes made to document", "Revert unsaved changes made to the document", Kind::Plain},
    {Close, "file_close", "&Close", "document-close", OvStandardShortcut::Close, 0, "Close document",
     "Close the current document", Kind::Plain},
    {Print, "file_print", "&Print…", "document-print", OvStandardShortcut::Print, 0, "Print document",
     "Print the current document", Kind::Plain},
    {PrintPreview, "file_print_preview", "Print Previe&w", "document-print-preview",
     OvStandardShortcut::PrintPreview, 0, "Show a print preview of document",
     "Show a print preview of the current document", Kind::Plain},
    {Mail, "file_mail", "&Mail…", "mail-send", OvStandardShortcut::Mail, 0, "Send document by mail",
     "Send the current document by mail", Kind::Plain},
    {Quit, "file_quit", "&Quit", "application-exit", OvStandardShortcut::Quit, 0, "Quit application",
     "Quit the application", Kind::Plain},
    {Undo, "edit_undo", "&Undo", "edit-undo", OvStandardShortcut::Undo, 0, "Undo last action",
     "Undo the last action", Kind::Plain},
    {Redo, "edit_redo", "Re&do", "edit-redo", OvStandardShortcut::Redo, 0, "Redo last undone action",
     "Redo the last undone action", Kind::Plain},
    {Cut, "edit_cut", "Cu&t", "edit-cut", OvStandardShortcut::Cut, 0, "Cut selection to clipboard",
     "Cut the selection to the clipboard", Kind::Plain},
    {Copy, "edit_copy", "&Copy", "edit-copy", OvStandardShortcut::Copy, 0, "Copy selection to clipboard",
     "Copy the selection to the clipboard", Kind::Plain},
    {Paste, "edit_paste", "&Paste", "edit-paste", OvStandardShortcut::Paste, 0, "Paste clipboard content",
     "Paste the content of the clipboard", Kind::Plain},
    {SelectAll, "edit_select_all", "Select &All", "edit-select-all", OvStandardShortcut::SelectAll, 0, nullptr,
     nullptr, Kind::Plain},
    {Deselect, "edit_deselect", "Dese&lect", "edit-select-none", OvStandardShortcut::Deselect, 0, nullptr,
     nullptr, Kind::Plain},
    {Find, "edit_find", "&Find…", "edit-find", OvStandardShortcut::Find, 0, nullptr, nullptr, Kind::Plain},
    {FindNext, "edit_find_next", "Find &Next", "go-down-search", OvStandardShortcut::FindNext, 0, nullptr,
     nullptr, Kind::Plain},
    {FindPrev, "edit_find_prev", "Find Pre&vious", "go-up-search", OvStandardShortcut::FindPrev, 0, nullptr,
     nullptr, Kind::Plain},
    {Replace, "edit_replace", "&Replace…", "edit-find-replace", OvStandardShortcut::Replace, 0, nullptr, nullptr,
     Kind::Plain},
    {ActualSize, "view_actual_size", "Zoom to &Actual Size", "zoom-original", OvStandardShortcut::ActualSize, 0,
     "View document at its actual size", nullptr, Kind::Plain},
    {FitToPage, "view_fit_to_page", "&Fit to Page", "zoom-fit-page", OvStandardShortcut::FitToPage, 0,
     "Zoom to fit page in window", nullptr, Kind::Plain},
    {FitToWidth, "view_fit_to_width", "Fit to Page &Width", "zoom-fit-width", OvStandardShortcut::FitToWidth, 0,
     "Zoom to fit page width in window", nullptr, Kind::Plain},
    {FitToHeight, "view_fit_to_height", "Fit to Page &Height", "zoom-fit-height",
     OvStandardShortcut::FitToHeight, 0, "Zoom to fit page height in window", nullptr, Kind::Plain},
    {ZoomIn, "view_zoom_in", "Zoom &In", "zoom-in", OvStandardShortcut::ZoomIn, 0, nullptr, nullptr, Kind::Plain},
    {ZoomOut, "view_zoom_out", "Zoom &Out", "zoom-out", OvStandardShortcut::ZoomOut, 0, nullptr, nullptr,
     Kind::Plain},
    {Zoom, "view_zoom", "&Zoom…", "zoom", OvStandardShortcut::Zoom, 0, "Select zoom level", nullptr, Kind::Plain},
    {Redisplay, "view_redisplay", "&Refresh", "view-refresh", OvStandardShortcut::Reload, 0, "Refresh document",
     nullptr, Kind::Plain},
    {Up, "go_up", "&Up", "go-up", OvStandardShortcut::Up, 0, nullptr, nullptr, Kind::Plain},
    {Back, "go_back", "&Back", "go-previous", OvStandardShortcut::Back, 0, nullptr, nullptr, Kind::Plain},
    {Forward, "go_forward", "&Forward", "go-next", OvStandardShortcut::Forward, 0, nullptr, nullptr, Kind::Plain},
    {Home, "go_home", "&Home", "go-home", OvStandardShortcut::Home, 0, nullptr, nullptr, Kind::Plain},
    {Prior, "go_previous", "&Previous Page", "go-previous-view-page", OvStandardShortcut::Prior, 0,
     "Go to previous page", nullptr, Kind::Plain},
    {Next, "go_next", "&Next Page", "go-next-view-page", OvStandardShortcut::Next, 0, "Go to next page", nullptr,
     Kind::Plain},
    {Goto, "go_goto", "&Go To…", nullptr, OvStandardShortcut::Goto, 0, nullptr, nullptr, Kind::Plain},
    {GotoPage, "go_goto_page", "&Go to Page…", "go-jump", OvStandardShortcut::GotoPage, 0, nullptr, nullptr,
     Kind::Plain},
    {GotoLine, "go_goto_line", "&Go to Line…", nullptr, OvStandardShortcut::GotoLine, 0, nullptr, nullptr,
     Kind::Plain},
    {FirstPage, "go_first", "&First Page", "go-first-view-page", OvStandardShortcut::Begin, 0,
     "Go to first page", nullptr, Kind::Plain},
    {LastPage, "go_last", "&Last Page", "go-last-view-page", OvStandardShortcut::End, 0, "Go to last page",
     nullptr, Kind::Plain},
    {DocumentBack, "go_document_back", "&Back in the Document", "go-previous", OvStandardShortcut::DocumentBack,
     0, nullptr, nullptr, Kind::Plain},
    {DocumentForward, "go_document_forward", "&Forward in the Document", "go-next",
     OvStandardShortcut::DocumentForward, 0, nullptr, nullptr, Kind::Plain},
    {AddBookmark, "bookmark_add", "&Add Bookmark", "bookmark-new", OvStandardShortcut::AddBookmark, 0, nullptr,
     nullptr, Kind::Plain},
    {EditBookmarks, "bookmark_edit", "&Edit Bookmarks…", "bookmarks-organize", OvStandardShortcut::EditBookmarks,
     0, nullptr, nullptr, Kind::Plain},
    {Spelling, "tools_spelling", "&Spelling…", "tools-check-spelling", OvStandardShortcut::Spelling, 0,
     "Check spelling in document", nullptr, Kind::Plain},
    {ShowMenubar, "options_show_menubar", "Show &Menubar", "show-menu", OvStandardShortcut::ShowMenubar, 0,
     "Show or hide menubar", "Show Menubar\n\nShows the menubar again after it has been hidden", Kind::Toggle},
    {ShowToolbar, "options_show_toolbar", "Show &Toolbar", nullptr, OvStandardShortcut::ShowToolbar, 0,
     "Show or hide toolbar", "Show Toolbar\n\nShows the toolbar again after it has been hidden", Kind::Toggle},
    {ShowStatusbar, "options_show_statusbar", "Show St&atusbar", nullptr, OvStandardShortcut::ShowStatusbar, 0,
     "Show or hide statusbar",
     "Show Statusbar\n\nShows the statusbar, which is the bar at the bottom of the window used for status "
     "information.",
     Kind::Toggle},
    {SaveOptions, "options_save_options", "&Save Settings", nullptr, OvStandardShortcut::SaveOptions, 0, nullptr,
     nullptr, Kind::Plain},
    {KeyBindings, "options_configure_keybinding", "Configure Keyboard S&hortcuts…", "configure-shortcuts",
     OvStandardShortcut::KeyBindings, 0, nullptr, nullptr, Kind::Plain},
    {Preferences, "options_configure", "&Configure %1…", "configure", OvStandardShortcut::Preferences, 0,
     nullptr, nullptr, Kind::Plain},
    {ConfigureToolbars, "options_configure_toolbars", "Configure Tool&bars…", "configure-toolbars",
     OvStandardShortcut::ConfigureToolbars, 0, nullptr, nullptr, Kind::Plain},
    {ConfigureNotifications, "options_configure_notifications", "Configure &Notifications…",
     "preferences-desktop-notification", OvStandardShortcut::ConfigureNotifications, 0, nullptr, nullptr,
     Kind::Plain},
    {HelpContents, "help_contents", "%1 &Handbook", "help-contents", OvStandardShortcut::Help, 0, nullptr,
     nullptr, Kind::Plain},
    {WhatsThis, "help_whats_this", "What's &This?", "help-contextual", OvStandardShortcut::WhatsThis, 0, nullptr,
     nullptr, Kind::Plain},
    {ReportBug, "help_report_bug", "&Report Bug…", "tools-report-bug", OvStandardShortcut::ReportBug, 0, nullptr,
     nullptr, Kind::Plain},
    {AboutApp, "help_about_app", "&About %1", "help-about", OvStandardShortcut::AboutApp, 0, nullptr, nullptr,
     Kind::Plain},
    {AboutOrvan, "help_about_orvan", "About &Orvan", "orvan", OvStandardShortcut::AboutOrvan, 0, nullptr,
     nullptr, Kind::Plain},
    {TipofDay, "help_show_tip", "Tip of the &Day", "help-hint", OvStandardShortcut::TipofDay, 0, nullptr,
     nullptr, Kind::Plain},
    {Clear, "edit_clear", "C&lear", "edit-clear", OvStandardShortcut::Clear, 0, nullptr, nullptr, Kind::Plain},
    {FullScreen, "fullscreen", "F&ull Screen Mode", "view-fullscreen", OvStandardShortcut::FullScreen, 0,
     "Display the window in full screen", nullptr, Kind::Toggle},
    {Help, "help", "&Help", "help-contents", NoSC, 0, nullptr, nullptr, Kind::Plain},
    {DeleteFile, "deletefile", "&Delete", "edit-delete", OvStandardShortcut::DeleteFile, 0, nullptr, nullptr,
     Kind::Plain},
    {SwitchApplicationLanguage, "switch_application_language", "Configure &Language…",
     "preferences-desktop-locale", OvStandardShortcut::SwitchApplicationLanguage, 0, nullptr,
     "Change the language of the application", Kind::Plain},
    {RenameFile, "renamefile", "&Rename…", "edit-rename", OvStandardShortcut::RenameFile, 0, nullptr, nullptr,
     Kind::Plain},
    {MoveToTrash, "movetotrash", "&Move to Trash", "trash-empty", OvStandardShortcut::MoveToTrash, 0, nullptr,
     nullptr, Kind::Plain},
    {OpenCommandBar, "open_ovcommand_bar", "Find Action…", "search", NoSC, OrvanPrivate::QtCompat::keyCode(Qt::CTRL | Qt::ALT | Qt::Key_I),
     "Search the application's actions", nullptr, Kind::Plain},
    {Donate, "help_donate", "&Donate", "help-donate-money", OvStandardShortcut::Donate, 0, nullptr, nullptr,
     Kind::Plain},
    {SaveAll, "file_save_all", "Save All", "document-save-all", NoSC, 0, "Save all documents", nullptr,
     Kind::Plain},
    {RevertAll, "file_revert_all", "Revert All", "document-revert", NoSC, 0,
     "Revert unsaved changes made to all documents", nullptr, Kind::Plain},
    {CloseAll, "file_close_all", "Clos&e All", "document-close", NoSC, 0, "Close all documents", nullptr,
     Kind::Plain},
    {GameNew, "game_new", "&New", "document-new", OvStandardShortcut::New, 0, "Start a new game", nullptr,
     Kind::Plain},
    {GameLoad, "game_load", "&Load…", "document-open", OvStandardShortcut::Open, 0, "Open a saved game",
     nullptr, Kind::Plain},
    {GameLoadRecent, "game_load_recent", "Load &Recent", "document-open-recent", NoSC, 0,
     "Open a recently saved game", nullptr, Kind::Menu},
    {GameRestart, "game_restart", "Restart &Game", "view-refresh", OvStandardShortcut::Reload, 0,
     "Restart the game", nullptr, Kind::Plain},
    {GameSave, "game_save", "&Save", "document-save", OvStandardShortcut::Save, 0, "Save the current game",
     nullptr, Kind::Plain},
    {GameSaveAs, "game_save_as", "Save &As…", "document-save-as", OvStandardShortcut::SaveAs, 0,
     "Save the current game to another file", nullptr, Kind::Plain},
    {GameEnd, "game_end", "&End Game", "window-close", NoSC, 0, "End the current game", nullptr, Kind::Plain},
    {GamePause, "game_pause", "Pa&use", "media-playback-pause", NoSC, Qt::Key_P, "Pause the game", nullptr,
     Kind::Toggle},
    {GameHighscores, "game_highscores", "Show &High Scores", "games-highscores", NoSC, OrvanPrivate::QtCompat::keyCode(Qt::CTRL | Qt::Key_H),
     "Show high scores", nullptr, Kind::Plain},
    {GameClearHighscores, "game_clear_highscores", "&Clear High Scores", "clear_highscore", NoSC, 0,
     "Clear high scores", nullptr, Kind::Plain},
    {GameStatistics, "game_statistics", "Show Statistics", "games-highscores", NoSC, 0, "Show statistics",
     nullptr, Kind::Plain},
    {GameClearStatistics, "game_clear_statistics", "&Clear Statistics", "flag", NoSC, 0,
     "Delete all-time statistics", nullptr, Kind::Plain},
    {GamePrint, "game_print", "&Print…", "document-print", OvStandardShortcut::Print, 0, nullptr, nullptr,
     Kind::Plain},
    {GamePrintPreview, "game_print_preview", "Print Previe&w", "document-print-preview", NoSC, 0, nullptr,
     nullptr, Kind::Plain},
    {GameQuit, "game_quit", "&Quit", "application-exit", OvStandardShortcut::Quit, 0, "Quit the game", nullptr,
     Kind::Plain},
    {MoveRepeat, "move_repeat", "Repeat", "view-refresh", NoSC, 0, "Repeat the last move", nullptr, Kind::Plain},
    {MoveUndo, "move_undo", "Und&o", "edit-undo", OvStandardShortcut::Undo, 0, "Undo the last move", nullptr,
     Kind::Plain},
    {MoveRedo, "move_redo", "Re&do", "edit-redo", OvStandardShortcut::Redo, 0, "Redo the latest move", nullptr,
     Kind::Plain},
    {MoveRoll, "move_roll", "&Roll Dice", "roll", NoSC, OrvanPrivate::QtCompat::keyCode(Qt::CTRL | Qt::Key_R), "Roll the dice", nullptr,
     Kind::Plain},
    {MoveEndTurn, "move_end_turn", "End Turn", "games-endturn", NoSC, OrvanPrivate::QtCompat::keyCode(Qt::CTRL | Qt::Key_D), nullptr, nullptr,
     Kind::Plain},
    {MoveHint, "move_hint", "&Hint", "games-hint", NoSC, Qt::Key_H, "Give a hint", nullptr, Kind::Plain},
    {MoveDemo, "move_demo", "&Demo", "media-playback-start", NoSC, Qt::Key_D, "Play a demo", nullptr,
     Kind::Plain},
    {MoveSolve, "move_solve", "&Solve", "games-solve", NoSC, 0, "Solve the game", nullptr, Kind::Plain},
    {ChooseGameType, "options_choose_game_type", "Choose Game &Type", nullptr, NoSC, 0, nullptr, nullptr,
     Kind::Menu},
    {GameDifficulty, "options_game_difficulty", "Difficulty", "games-difficult", NoSC, 0,
     "Set the difficulty level", nullptr, Kind::Menu},
    {ConfigureCardDecks, "options_configure_carddecks", "Configure &Carddecks…", nullptr, NoSC, 0, nullptr,
     nullptr, Kind::Plain},
    {ConfigureHighscores, "options_configure_highscores", "Configure &High Scores…", nullptr, NoSC, 0, nullptr,
     nullptr, Kind::Plain},
};

// Checks the number of rows only. A forgotten row stops the build, but two swapped rows still
// compile and are noticed at run time, when info() finds that the ids differ.
static_assert(sizeof(actionTable) / sizeof(actionTable[0]) == StandardActionCount,
              "every standard action needs one table row");

// Finds the row of an id in constant time. The result points into the static table, so it stays
// valid for the whole run and must not be deleted; it is null for ActionNone, for numbers outside
// the enumeration and for a misplaced row.
const ActionInfo *info(StandardAction id)
{
    // The range has to be checked before indexing: an id equal to StandardActionCount would
    // already read one element past the end. ActionNone is refused here too, so callers never see
    // the placeholder with its null name and text.
    if (id <= ActionNone || id >= StandardActionCount)
        return nullptr;
    const ActionInfo *row = &actionTable[id];
    // If two rows were swapped, both ids would give null here instead of the wrong action, and
    // create() would log a warning for them. fromName() and actionIds() scan the rows and would
    // still report both.
    return row->id == id ? row : nullptr;
}

// Translates a table text in the given context at the time of the call. A null text gives a null
// string without reaching ovTrc(), so optional columns can be passed as they are.
QString translated(const char *context, const char *text)
{
    return text ? ovTrc("tessel5", context, text).toString() : QString();
}

// Returns the visible text with the application's name filled in. For a display name of "Sketch",
// "&About %1" becomes "&About Sketch" when untranslated. The name is read once, when the action is
// made, so the application has to set it before creating its actions; a later change does not
// reach existing ones.
QString actionText(const ActionInfo &row)
{
    // The marker is looked for after translation, so a translated text may put the name at a
    // different position. Texts without the marker skip arg(), which would otherwise print a
    // warning about a missing place marker.
    QString text = translated("@action", row.text);
    // A few texts name the application ("&About %1").
    if (text.contains(QLatin1String("%1")))
        text = text.arg(QGuiApplication::applicationDisplayName());
    return text;
}

// Decides which keys an action starts with: the standard shortcut if the row has one, else its own
// key, else none. Save gets whatever OvStandardShortcut gives for Save, GameHighscores has NoSC
// and gets Ctrl+H, and SaveAll has neither and gets an empty list.
QList<QKeySequence> defaultShortcutsOf(const ActionInfo &row)
{
    // The list is returned as it comes and may hold several sequences; QAction treats the first
    // one as the primary shortcut.
    if (row.shortcut != NoSC)
        return OvStandardShortcut::shortcut(row.shortcut);
    // The value 0 means "no key", so it must not be turned into a key sequence.
    if (row.ownKey)
        return {QKeySequence(row.ownKey)};
    return {};
}

// Creates the action for a row and fills in everything except the connection to a receiver. The
// parent owns the new action; with a null parent the caller has to delete it. Registration with a
// collection comes last, so the collection receives an action that already has its name, text,
// icon and shortcuts.
QAction *makeAction(const ActionInfo &row, QObject *parent)
{
    QAction *action = nullptr;
    // There is no default branch: a new Kind needs its own case here, since action would otherwise
    // stay null and be dereferenced right after the switch.
    switch (row.kind) {
    case Kind::Toggle:
        action = new OvToggleAction(parent);
        break;
    case Kind::Menu: {
        // Kept in a variable of the derived type because setPopupMode() is not a member of
        // QAction.
        auto *menuAction = new OvActionMenu(parent);
        // A click on a toolbar button still runs the action; the list comes with a long press.
        menuAction->setPopupMode(QToolButton::DelayedPopup);
        action = menuAction;
        break;
    }
    case Kind::Plain:
        action = new QAction(parent);
        break;
    }
    // Set early because the collection registration at the end reads the object name back as its
    // key.
    action->setObjectName(QLatin1String(row.name));
    action->setText(actionText(row));

    // The icon is tried in two steps. AboutApp prefers the application's window icon and falls
    // back to the theme icon of its row, "help-about", when no window icon has been set. All other
    // actions go straight to the theme icon.
    QIcon icon;
    if (row.id == AboutApp)
        icon = QGuiApplication::windowIcon();
    // The test for a null name keeps rows without an icon, such as GotoLine, from asking the
    // loader for an empty name.
    if (icon.isNull() && row.iconName)
        icon = OvIconLoader::global()->loadIcon(QLatin1String(row.iconName));
    if (!icon.isNull())
        action->setIcon(icon);

    // Skipped for a null text on purpose: leaving the property untouched keeps Qt's own tool tip,
    // which is made from the action's text.
    if (row.toolTip)
        action->setToolTip(translated("@info:tooltip", row.toolTip));
    if (row.whatsThis)
        action->setWhatsThis(translated("@info:whatsthis", row.whatsThis));

    // Computed once, so that the active shortcuts and the remembered defaults start out identical.
    const QList<QKeySequence> cuts = defaultShortcutsOf(row);
    action->setShortcuts(cuts);
    // Keeps a second copy of the list as a dynamic property. When the active shortcuts are changed
    // later with setShortcuts(), this copy stays as it was and still tells which keys the action
    // had at creation. Code that reads the property has to use the same name and the same list
    // type.
    action->setProperty("defaultShortcuts", QVariant::fromValue(cuts));

    // Menu roles matter on macOS, where Qt moves actions with certain roles into the application
    // menu.
    switch (row.id) {
    case Quit:
    case GameQuit:
        action->setMenuRole(QAction::QuitRole);
        break;
    case Preferences:
        action->setMenuRole(QAction::PreferencesRole);
        break;
    case AboutApp:
        action->setMenuRole(QAction::AboutRole);
        break;
    default:
        // Replaces Qt's default role, which guesses from the text. With that default, entries like
        // "Configure Toolbars…" or "Configure Keyboard Shortcuts…" could be taken for the
        // preferences entry on macOS and moved out of their menu.
        action->setMenuRole(QAction::NoRole);
        break;
    }

    // The text, icon and tool tip set so far describe entering full screen; this adds the set for
    // the checked state, in which the same action leaves it.
    if (row.id == FullScreen) {
        // The cast is valid because the FullScreen row has Kind::Toggle; with any other kind it
        // would be undefined behaviour.
        auto *toggle = static_cast<OvToggleAction *>(action);
        toggle->setCheckedState(translated("@action", "Exit F&ull Screen Mode"),
                                QIcon::fromTheme(QStringLiteral("view-restore")),
                                translated("@info:tooltip", "Exit full screen mode"));
    }

    // With an OvActionCollection as parent the action is also registered under its object name,
    // for example "file_save". For any other parent, including null, the cast gives null and
    // nothing is registered.
    if (auto *collection = qobject_cast<OvActionCollection *>(parent))
        collection->addAction(action->objectName(), action);
    return action;
}

} // namespace

// Makes the action for an id and connects it if a receiver and a slot are given. The slot is a
// string as produced by the SLOT() macro. The result belongs to the parent, and it is null for an
// id without a usable row, so callers that pass computed ids have to check it.
QAction *create(StandardAction id, const QObject *recvr, const char *slot, QObject *parent)
{
    const ActionInfo *row = info(id);
    if (!row) {
        // The id is printed as a number because an unknown value has no name in the table.
        qCWarning(TESSEL_LOG) << "Unknown standard action" << int(id);
        return nullptr;
    }
    QAction *action = makeAction(*row, parent);
    // Both receiver and slot are needed; if either is null, the action is returned unconnected and
    // the caller can connect it. The string form of connect() is resolved at run time, so a
    // misspelt slot gives a Qt warning rather than a build error. A slot may take the bool, which
    // carries the checked state of a toggle action, or leave it out.
    if (action && recvr && slot)
        QObject::connect(action, SIGNAL(triggered(bool)), recvr, slot);
    return action;
}

// Gives the table name of an id, such as "file_save" for Save, and a null string for an unknown
// id. It is the inverse of fromName().
QString name(StandardAction id)
{
    const ActionInfo *row = info(id);
    return row ? QString::fromLatin1(row->name) : QString();
}

// Searches the table from the top for an exact, case-sensitive match: "file_save" gives Save,
// while "File_Save" gives ActionNone. ActionNone thus means "not a standard action", and create()
// refuses it.
StandardAction fromName(const QString &name)
{
    if (name.isEmpty())
        return ActionNone;
    for (const ActionInfo &row : actionTable) {
        // The first row has a null name, which must not take part in the comparison.
        if (row.name && name == QLatin1String(row.name))
            return row.id;
    }
    return ActionNone;
}

// Lists the ids in table order, leaving out the placeholder. A new list is built on each call.
QList<StandardAction> actionIds()
{
    QList<StandardAction> ids;
    for (const ActionInfo &row : actionTable) {
        // Dropping ActionNone means that each listed id can be passed on to create() as long as
        // the rows are in order.
        if (row.id != ActionNone)
            ids.append(row.id);
    }
    return ids;
}

// Returns NoSC both for an unknown id and for an action without a standard shortcut. A key from
// the ownKey column is not reported: GamePause gives NoSC although its action starts with the key
// P. To see the keys an action really has, ask the action itself.
OvStandardShortcut::StandardShortcut shortcutForActionId(StandardAction id)
{
    const ActionInfo *row = info(id);
    return row ? row->shortcut : NoSC;
}

// The functions from here on each fix one id and leave everything else to create(), so the rules
// for ownership, connection and collections are the same for all of them. This one stands for the
// id New, since "new" is a C++ keyword and cannot name a function.
QAction *openNew(const QObject *recvr, const char *slot, QObject *parent) { return create(New, recvr, slot, parent); }
QAction *open(const QObject *recvr, const char *slot, QObject *parent) { return create(Open, recvr, slot, parent); }
QAction *save(const QObject *recvr, const char *slot, QObject *parent) { return create(Save, recvr, slot, parent); }
QAction *saveAs(const QObject *recvr, const char *slot, QObject *parent) { return create(SaveAs, recvr, slot, parent); }
QAction *revert(const QObject *recvr, const char *slot, QObject *parent) { return create(Revert, recvr, slot, parent); }
QAction *close(const QObject *recvr, const char *slot, QObject *parent) { return create(Close, recvr, slot, parent); }
QAction *print(const QObject *recvr, const char *slot, QObject *parent) { return create(Print, recvr, slot, parent); }
QAction *printPreview(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(PrintPreview, recvr, slot, parent);
}
// The Quit id also gives the action the quit role, which puts it into the application menu on
// macOS.
QAction *quit(const QObject *recvr, const char *slot, QObject *parent) { return create(Quit, recvr, slot, parent); }
QAction *undo(const QObject *recvr, const char *slot, QObject *parent) { return create(Undo, recvr, slot, parent); }
QAction *redo(const QObject *recvr, const char *slot, QObject *parent) { return create(Redo, recvr, slot, parent); }
QAction *cut(const QObject *recvr, const char *slot, QObject *parent) { return create(Cut, recvr, slot, parent); }
QAction *copy(const QObject *recvr, const char *slot, QObject *parent) { return create(Copy, recvr, slot, parent); }
QAction *paste(const QObject *recvr, const char *slot, QObject *parent) { return create(Paste, recvr, slot, parent); }
QAction *selectAll(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(SelectAll, recvr, slot, parent);
}
QAction *deselect(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(Deselect, recvr, slot, parent);
}
QAction *find(const QObject *recvr, const char *slot, QObject *parent) { return create(Find, recvr, slot, parent); }
QAction *findNext(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(FindNext, recvr, slot, parent);
}
QAction *findPrev(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(FindPrev, recvr, slot, parent);
}
QAction *replace(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(Replace, recvr, slot, parent);
}
QAction *zoomIn(const QObject *recvr, const char *slot, QObject *parent) { return create(ZoomIn, recvr, slot, parent); }
QAction *zoomOut(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(ZoomOut, recvr, slot, parent);
}
// Returned as a plain QAction although the object is an OvToggleAction. A slot that takes a bool
// receives the new checked state, which tells entering full screen from leaving it.
QAction *fullScreen(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(FullScreen, recvr, slot, parent);
}
// Its text contains the application's display name, and it is the one action here with the
// preferences role.
QAction *preferences(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(Preferences, recvr, slot, parent);
}
QAction *keyBindings(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(KeyBindings, recvr, slot, parent);
}
QAction *configureToolbars(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(ConfigureToolbars, recvr, slot, parent);
}
// Carries the standard Help shortcut, while the separate action Help has none, so the two do not
// compete for the same key.
QAction *helpContents(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(HelpContents, recvr, slot, parent);
}
QAction *whatsThis(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(WhatsThis, recvr, slot, parent);
}
QAction *reportBug(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(ReportBug, recvr, slot, parent);
}
// Takes both its text and, where one is set, its icon from the application, so the display name
// and window icon should be set before this is called.
QAction *aboutApp(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(AboutApp, recvr, slot, parent);
}
// Unlike aboutApp() it has no about role, so it stays in the menu where it was put on macOS as
// well.
QAction *aboutOrvan(const QObject *recvr, const char *slot, QObject *parent)
{
    return create(AboutOrvan, recvr, slot, parent);
}

// Returns the toggle type so that callers can use it without a cast of their own. The cast relies
// on the ShowMenubar row having Kind::Toggle, and a null result from create() stays null.
OvToggleAction *showMenubar(const QObject *recvr, const char *slot, QObject *parent)
{
    return static_cast<OvToggleAction *>(create(ShowMenubar, recvr, slot, parent));
}

// Depends on Kind::Toggle in the ShowStatusbar row in the same way as showMenubar().
OvToggleAction *showStatusbar(const QObject *recvr, const char *slot, QObject *parent)
{
    return static_cast<OvToggleAction *>(create(ShowStatusbar, recvr, slot, parent));
}

} // namespace OvStandardAction

// Makes a standard action without connecting it, so the caller has to connect triggered() itself.
// Parent, collection registration and the null result for an unknown id work as in create().
QAction *OrvanPrivate::createStandardAction(OvStandardAction::StandardAction id, QObject *parent)
{
    // The null receiver makes create() skip the connection. The cast gives the null slot the type
    // const char *, which matches the version of create() that takes the slot as a string.
    return OvStandardAction::create(id, nullptr, static_cast<const char *>(nullptr), parent);
}
