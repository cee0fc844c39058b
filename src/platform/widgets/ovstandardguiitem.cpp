/*
 * Builds ready-made button descriptions from a label, a theme icon name and, for some, a tooltip.
 * The public functions hold only their literals and pass them to one local helper, which looks up
 * the translations and makes the item. Nothing is kept between calls: each call returns a new item
 * by value, so later changes to one copy do not reach the next caller.
 */
#include "ovstandardguiitem.h"

#include "ovlocalizedstring.h"

#include <QGuiApplication>

namespace OvStandardGuiItem {

namespace {

// A null toolTip gives the item a null QString and skips the lookup. Label and tooltip are looked
// up under different context strings, so equal English words may be translated differently in the
// two places.
OvGuiItem item(const char *text, const char *iconName, const char *toolTip = nullptr)
{
    // Icon names are read as Latin-1 and are not translated; labels can hold characters outside
    // that set, such as the "…" in "Save &As…", so they must not take this path.
    return OvGuiItem(ovTrc("tessel5", "@action:button", text).toString(), QString::fromLatin1(iconName),
                     toolTip ? ovTrc("tessel5", "@info:tooltip", toolTip).toString() : QString());
}

} // namespace

OvGuiItem ok() { return item("&OK", "dialog-ok"); }
OvGuiItem cancel() { return item("&Cancel", "dialog-cancel"); }
// The letter after & becomes the mnemonic, here L.
OvGuiItem apply() { return item("App&ly", "dialog-ok-apply", "Apply changes"); }
OvGuiItem defaults() { return item("&Defaults", "document-revert", "Reset all items to their default values"); }
OvGuiItem reset() { return item("&Reset", "edit-undo", "Reset all items to their last saved values"); }
OvGuiItem save() { return item("&Save", "document-save", "Save data"); }
OvGuiItem saveAs() { return item("Save &As…", "document-save-as", "Save file with another name"); }
OvGuiItem discard() { return item("&Discard", "edit-delete", "Discard changes"); }
OvGuiItem dontSave() { return item("&Do Not Save", "dialog-cancel", "Do not save data"); }
OvGuiItem del() { return item("&Delete", "edit-delete", "Delete item(s)"); }
OvGuiItem clear() { return item("C&lear", "edit-clear", "Clear input"); }
OvGuiItem close() { return item("&Close", "window-close", "Close the current window or document"); }
OvGuiItem closeWindow() { return item("&Close Window", "window-close", "Close the current window"); }
OvGuiItem closeDocument() { return item("&Close Document", "document-close", "Close the current document"); }
OvGuiItem cont() { return item("C&ontinue", "arrow-right", "Continue operation"); }
OvGuiItem print() { return item("&Print", "document-print", "Opens the print dialog to print the current document"); }
OvGuiItem help() { return item("&Help", "help-contents", "Show help"); }
OvGuiItem overwrite() { return item("&Overwrite", "document-save-as", "Overwrite the existing file"); }
OvGuiItem configure() { return item("&Configure…", "configure"); }
OvGuiItem find() { return item("&Find", "edit-find"); }
OvGuiItem insert() { return item("&Insert", "list-add"); }
OvGuiItem test() { return item("&Test", ""); }
// In a right-to-left layout "back" points right, so this item and forward() swap icon names. The
// direction is read at the call, so an item made earlier keeps its icon when the layout direction
// changes.
OvGuiItem back() { return item("&Back", QGuiApplication::isRightToLeft() ? "go-next" : "go-previous", "Go back one step"); }
OvGuiItem forward()
{
    return item("&Forward", QGuiApplication::isRightToLeft() ? "go-previous" : "go-next", "Go forward one step");
}
OvGuiItem quit() { return item("&Quit", "application-exit", "Quit application"); }
OvGuiItem adminMode() { return item("Ad&ministrator Mode…", "dialog-password", "Enter administrator mode"); }

} // namespace OvStandardGuiItem
