// The work each benchmark measures, shared by the timing runs and the instruction counter.
#ifndef BENCHCASES_H
#define BENCHCASES_H

#include "benchstructure.h"

#include <QString>

#include <memory>

class TesselWindow;
class TesselClient;

namespace Bench
{

/// Writes the generated UI file once per structure size and returns its path (kept for the whole run).
QString rcFile();

/// One window built by hand-written Qt code doing @p work, then destroyed.
void buildHandWritten(HandWork work = HandWork::Structure);
/// One window loaded by QUiLoader from the generated form, then destroyed; false without UiTools.
bool buildUiLoader();
/// One TesselWindow with the structure's actions and createGUI() from the generated file, then destroyed.
void buildCreateGui();

/// A window with @p others plug-in clients of 20 actions loaded; all of them put their actions into
/// one menu and the main toolbar when @p shared, else each into a menu and a toolbar of its own.
class ClientFixture
{
public:
    ClientFixture(int others, bool shared);
    ~ClientFixture();
    /// Adds the measured plug-in and removes it again.
    void addAndRemove();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

/// The same inserts and removals as ClientFixture with shared containers, in plain Qt: a window
/// carrying every action, one menu and one toolbar, and 20 actions (5 on the toolbar) per plug-in.
class PlainClientFixture
{
public:
    explicit PlainClientFixture(int others);
    ~PlainClientFixture();
    /// Inserts the measured plug-in's actions and removes them again.
    void addAndRemove();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

/// The structure of a window built by createGUI() from the generated file, as text: the window's own
/// actions, every menu of the menu bar with its entries, and every toolbar, each entry with its object
/// name, text, shortcuts and visibility. Two builds that show the same thing give the same text.
QString dumpCreateGui();

/// 50 collections of 200 actions each (10,000 actions), with texts and some default shortcuts, for
/// the shortcuts editor.
class ShortcutsFixture
{
public:
    ShortcutsFixture();
    ~ShortcutsFixture();
    /// Opens the shortcuts editor over every collection: built, filled and shown, then closed.
    void openEditor();
    /// One keystroke into the search line of an open editor, made on first use.
    void keystroke();
    /// The same for the whole shortcuts dialog, as "Configure Keyboard Shortcuts..." opens it.
    void openDialog();
    /// One keystroke into the search line of an open shortcuts dialog, made on first use.
    void dialogKeystroke();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

/// Fills a fresh collection with @p count actions, then destroys it.
void fillCollection(int count);

/// Writes an application configuration of 200 groups with 10 keys each.
void writeConfiguration();
/// Opens the application's configuration and reads one entry; with @p warm another handle stays open.
QString readConfigurationEntry();

} // namespace Bench

#endif
