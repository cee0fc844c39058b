/*
 * Runs a small text editor whose menus and toolbars come from a UI file, with two plug-ins that
 * can be switched on and off while it runs. The constructor creates the actions and plug-in
 * toggles first, then has the GUI built around them. New, Open and the close query go through
 * changesHandled() before text can be lost. The file name, the document's modified flag and the
 * caption are kept in step by whichever method loads, saves or clears the text. A plug-in object
 * exists only while its toggle is on, and it leaves the GUI factory before it is deleted.
 */
#include "demowindow.h"

#include "demotext.h"
#include "texttransformplugin.h"
#include "wordcountplugin.h"

#include <OvActionCollection>
#include <OvConfigGroup>
#include <OvIconLoader>
#include <OvMessageBox>
#include <OvStandardAction>
#include <OvSharedConfig>
#include <OvStandardGuiItem>
#include <TesselFactory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSaveFile>
#include <QStatusBar>

namespace {
// Names the action list in both the unplug and the plug call, which have to agree.
const char pluginListName[] = "plugin_list";
const char fileFilter[] = "Text Files (*.txt);;All Files (*)";
}

DemoWindow::DemoWindow(QWidget *parent)
    : TesselWindow(parent)
    , m_editor(new QPlainTextEdit(this))
{
    setCentralWidget(m_editor);
    m_editor->setPlaceholderText(demoTr("Type here. Select some text and switch on the plug-ins in "
                                        "Settings > Plugins to transform or count it.")
                                     .toString());

    // The UI files and the local copies of them live under this component's name.
    setComponentName(QStringLiteral("tesseldemo"), demoTr("Tessel Demo").toString());
    // These three calls come before setupGUI(): the actions must exist when the GUI is built, and
    // the toolbar setting must be stored by then. defaultWindowSize() also reads action texts from
    // the collection.
    setupActions();
    setupPluginToggles();
    unlockToolBarsOnFirstRun();

    // The plug-in list is plugged again whenever the window's own GUI has been (re)built.
    connect(guiFactory(), &TesselFactory::clientAdded, this, [this](TesselClient *client) {
        // Plug-ins added by switchPlugin() raise the same signal but must not cause the list to be
        // plugged again. The connection is made before setupGUI() so that the first build is
        // noticed too.
        if (client == static_cast<TesselClient *>(this))
            plugPluginToggles();
    });
    setupGUI(defaultWindowSize(), Default, QStringLiteral("tesseldemoui.rc"));
    // The menu bar may have been hidden in the last run.
    m_showMenuBar->setChecked(menuBar()->isVisibleTo(this));
    // After an update of the demo's UI file, say once what was kept of the user's own changes.
    if (!uiFileVersionReport().isEmpty())
        statusBar()->showMessage(uiFileVersionReport(), 15000);

    // The signal comes only when the flag changes, so updateCaption() is also called directly,
    // once below and wherever the file name changes.
    connect(m_editor->document(), &QTextDocument::modificationChanged, this, &DemoWindow::updateCaption);
    // Covers the window's own actions; switchPlugin() makes the same connection for each plug-in's
    // collection.
    connect(actionCollection(), &OvActionCollection::actionHovered, this, &DemoWindow::showActionHelp);
    updateCaption();
}

QSize DemoWindow::defaultWindowSize() const
{
    // The first row holds the main toolbar, whose buttons show their texts, and the view toolbar's
    // three icons; translated texts are often longer than the English ones.
    const QFontMetrics metrics(font());
    const char *const mainEntries[] = {"file_new", "file_open", "file_save", "edit_undo",
                                       "edit_redo", "edit_cut",  "edit_copy", "edit_paste"};
    // Starts at 180 pixels, to which each main toolbar entry adds the width of its text and 44
    // more. Eight texts of 40 pixels give 180 + 8 * 84 = 852.
    int width = 3 * 40 + 60; // the view toolbar's buttons, handles and separators
    for (const char *name : mainEntries) {
        // An action missing from the collection adds nothing to the width.
        if (const QAction *action = actionCollection()->action(QLatin1String(name)))
            width += metrics.horizontalAdvance(action->iconText()) + 44;
    }
    // Without a primary screen the computed width is its own upper limit.
    int available = width;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry().width();
    // The width is at least 900 and otherwise at most that of the screen: 852 becomes 900, and
    // 1500 on a 1280 pixel screen becomes 1280. The inner qMax() keeps the upper bound from
    // falling below the lower one on a screen narrower than 900.
    return QSize(qBound(900, width, qMax(900, available)), 560);
}

// Unchecking the toggles runs switchPlugin(), which removes and deletes each active plug-in while
// the editor, the status bar and the factory it works with still exist. Left to member
// destruction, the plug-ins would be deleted while still registered.
DemoWindow::~DemoWindow()
{
    // Clients leave the factory before they are destroyed.
    setPluginsEnabled(false);
}

void DemoWindow::setupActions()
{
    OvActionCollection *actions = actionCollection();
    OvStandardAction::create(OvStandardAction::New, this, &DemoWindow::fileNew, actions);
    OvStandardAction::create(OvStandardAction::Open, this, &DemoWindow::fileOpen, actions);
    OvStandardAction::create(OvStandardAction::Save, this, &DemoWindow::fileSave, actions);
    OvStandardAction::create(OvStandardAction::SaveAs, this, &DemoWindow::fileSaveAs, actions);
    // Quit closes the window instead of ending the application directly, so it takes the same path
    // as the window's close button.
    OvStandardAction::create(OvStandardAction::Quit, this, &DemoWindow::close, actions);

    // The edit actions are enabled only while the editor can carry them out.
    QAction *undo = OvStandardAction::create(OvStandardAction::Undo, m_editor, &QPlainTextEdit::undo, actions);
    QAction *redo = OvStandardAction::create(OvStandardAction::Redo, m_editor, &QPlainTextEdit::redo, actions);
    QAction *cut = OvStandardAction::create(OvStandardAction::Cut, m_editor, &QPlainTextEdit::cut, actions);
    QAction *copy = OvStandardAction::create(OvStandardAction::Copy, m_editor, &QPlainTextEdit::copy, actions);
    QAction *paste = OvStandardAction::create(OvStandardAction::Paste, m_editor, &QPlainTextEdit::paste, actions);
    QAction *selectAll =
        OvStandardAction::create(OvStandardAction::SelectAll, m_editor, &QPlainTextEdit::selectAll, actions);
    // A new editor has nothing to undo, redo or copy, and the signals below report only later
    // changes, so the starting state is set by hand.
    for (QAction *action : {undo, redo, cut, copy})
        action->setEnabled(false);
    connect(m_editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    // One signal serves both actions, as cutting and copying both need a selection.
    connect(m_editor, &QPlainTextEdit::copyAvailable, cut, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::copyAvailable, copy, &QAction::setEnabled);
    // Whether pasting is possible depends on the clipboard, which other programs change too, so
    // this follows the clipboard's signal and not one of the editor. The direct call sets the
    // starting state.
    const auto updatePaste = [this, paste]() { paste->setEnabled(m_editor->canPaste()); };
    connect(QApplication::clipboard(), &QClipboard::dataChanged, paste, updatePaste);
    updatePaste();
    // An empty document has nothing to select; the check runs after every text change and once
    // now.
    const auto updateSelectAll = [this, selectAll]() { selectAll->setEnabled(!m_editor->document()->isEmpty()); };
    connect(m_editor, &QPlainTextEdit::textChanged, selectAll, updateSelectAll);
    updateSelectAll();

    OvStandardAction::create(OvStandardAction::ZoomIn, this, [this]() { m_editor->zoomIn(1); }, actions);
    OvStandardAction::create(OvStandardAction::ZoomOut, this, [this]() { m_editor->zoomOut(1); }, actions);

    // Ctrl+M hides and shows the menu bar. The action belongs to the window too, so that its shortcut
    // still works while the menu bar, and with it the entry, is hidden.
    m_showMenuBar = OvStandardAction::create(OvStandardAction::ShowMenubar, this, [this]() {
        // Read through the member when the action runs, because m_showMenuBar is not assigned
        // until create() has returned.
        setMenuBarShown(m_showMenuBar->isChecked());
    }, actions);
    addAction(m_showMenuBar);

    QAction *wrap = actions->addAction(QStringLiteral("view_word_wrap"));
    wrap->setText(demoTr("&Wrap Lines").toString());
    wrap->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("format-text-direction-ltr")));
    wrap->setStatusTip(demoTr("Wraps long lines at the window's edge").toString());
    wrap->setToolTip(demoTr("Wrap long lines at the window's edge").toString());
    wrap->setWhatsThis(demoTr("When this is on, lines longer than the window is wide continue on the next "
                              "line on screen. The text itself does not change.")
                           .toString());
    wrap->setCheckable(true);
    // Matches the wrap mode a QPlainTextEdit starts with, so it can be set before the handler is
    // connected.
    wrap->setChecked(true);
    actions->setDefaultShortcut(wrap, QKeySequence(Qt::ALT | Qt::Key_Z));
    // Uses toggled() and not triggered(), so that a change made by code reaches the editor as
    // well.
    connect(wrap, &QAction::toggled, this, [this](bool on) {
        m_editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    });
}

void DemoWindow::setMenuBarShown(bool shown)
{
    menuBar()->setVisible(shown);
    if (shown)
        return;
    // The way back, told once.
    const QString keys = m_showMenuBar->shortcut().toString(QKeySequence::NativeText);
    // The user may have changed or removed the shortcut, so the text names the current one, such
    // as Ctrl+M, and points to Find Action when there is none. The last argument is the name under
    // which the message is remembered as already seen.
    OvMessageBox::information(this,
                              keys.isEmpty()
                                  ? demoTr("This hides the menu bar. Find Action (Ctrl+Alt+I) offers "
                                           "\"Show Menubar\" to bring it back.")
                                        .toString()
                                  : demoTr("This hides the menu bar. Press %1 to show it again.").subs(keys).toString(),
                              demoTr("Menu Bar Hidden").toString(), QStringLiteral("HideMenuBarWarning"));
}

void DemoWindow::unlockToolBarsOnFirstRun()
{
    // A new user can move the toolbars right away. Locking them later removes the key from the
    // window's settings, so the first run is remembered separately: the toolbars stay locked then.
    const OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    OvConfigGroup demo(config, QStringLiteral("Demo"));
    // The default false stands for a first run, when the key does not exist yet.
    if (demo.readEntry("ToolBarsUnlockedOnce", false))
        return;
    OvConfigGroup window(config, QStringLiteral("MainWindow"));
    // A value that is already there is the user's own choice and stays as it is.
    if (!window.hasKey(QStringLiteral("ToolBarsMovable")))
        window.writeEntry(QStringLiteral("ToolBarsMovable"), QStringLiteral("Enabled"));
    // Set even when the toolbar key was left alone, so that later runs return early and a missing
    // key then means that the user locked the toolbars.
    demo.writeEntry("ToolBarsUnlockedOnce", true);
    demo.sync();
}

// Creates one checkable action per plug-in and ties its toggled() signal to switchPlugin(). The
// lambda that makes the plug-in is handed over unexecuted and runs only when the plug-in is
// switched on, so an unused plug-in costs no object.
void DemoWindow::setupPluginToggles()
{
    QAction *transform = actionCollection()->addAction(QStringLiteral("plugin_text_transform"));
    transform->setText(demoTr("&Text Transform").toString());
    transform->setStatusTip(demoTr("Adds case changing commands to the Edit menu and a toolbar").toString());
    transform->setCheckable(true);
    connect(transform, &QAction::toggled, this, [this](bool on) {
        switchPlugin(m_textTransform, on, [this]() { return new TextTransformPlugin(m_editor); });
    });

    QAction *count = actionCollection()->addAction(QStringLiteral("plugin_word_count"));
    count->setText(demoTr("&Word Count").toString());
    count->setStatusTip(demoTr("Adds a Tools menu that counts words").toString());
    count->setCheckable(true);
    connect(count, &QAction::toggled, this, [this](bool on) {
        switchPlugin(m_wordCount, on, [this]() { return new WordCountPlugin(m_editor, statusBar()); });
    });

    // The order here is the order in which the list is plugged.
    m_pluginToggles = {transform, count};
}

void DemoWindow::plugPluginToggles()
{
    // Takes out the entries of an earlier build first, so that calling this again replaces the
    // list instead of adding to it.
    unplugActionList(QLatin1String(pluginListName));
    plugActionList(QLatin1String(pluginListName), m_pluginToggles);
}

// Works through the toggles and not on the plug-ins, so the check marks stay true to what is
// loaded. setChecked() emits toggled() only on a change, so a plug-in already in the wanted state
// is left alone.
void DemoWindow::setPluginsEnabled(bool enabled)
{
    for (QAction *toggle : qAsConst(m_pluginToggles))
        toggle->setChecked(enabled);
}

// The pointer itself is the state: null means off. It is passed by reference so that one method
// can fill and clear either plug-in member.
void DemoWindow::switchPlugin(std::unique_ptr<TesselClient> &plugin, bool on,
                              const std::function<TesselClient *()> &make)
{
    // Asking for the current state does nothing, which prevents a second object or the removal of
    // a client that is not there.
    if (on == bool(plugin))
        return;
    if (on) {
        // The window owns the plug-in from here on; the factory is given only a plain pointer.
        plugin.reset(make());
        connect(plugin->actionCollection(), &OvActionCollection::actionHovered, this, &DemoWindow::showActionHelp);
        guiFactory()->addClient(plugin.get());
    } else {
        // Removal has to come before reset(), or the factory would be left with a pointer to a
        // deleted client.
        guiFactory()->removeClient(plugin.get());
        plugin.reset();
    }
}

void DemoWindow::fileNew()
{
    if (!changesHandled())
        return;
    m_editor->clear();
    m_fileName.clear();
    m_editor->document()->setModified(false);
    // Needed even when the text had no changes: the modified flag then does not change and sends
    // no signal, yet the name may have.
    updateCaption();
}

// Unsaved changes are settled before the file dialog appears. Cancelling that dialog afterwards
// leaves the current document as it is.
void DemoWindow::fileOpen()
{
    if (!changesHandled())
        return;
    const QString fileName = QFileDialog::getOpenFileName(this, demoTr("Open File").toString(),
                                                          QFileInfo(m_fileName).path(), demoTr(fileFilter).toString());
    if (!fileName.isEmpty())
        openFile(fileName);
}

// False means that nothing was saved, because the name dialog was cancelled or writing failed.
// changesHandled() relies on this to stop the action that would drop the text.
bool DemoWindow::fileSave()
{
    return m_fileName.isEmpty() ? fileSaveAs() : saveFile(m_fileName);
}

bool DemoWindow::fileSaveAs()
{
    const QString fileName = QFileDialog::getSaveFileName(this, demoTr("Save File As").toString(), m_fileName,
                                                          demoTr(fileFilter).toString());
    return !fileName.isEmpty() && saveFile(fileName);
}

// Both checks come before the editor is touched, so a file that cannot be opened or decoded leaves
// the current text, name and modified flag unchanged.
bool DemoWindow::openFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        OvMessageBox::error(this, demoTr("Could not open %1:\n%2").subs(fileName).subs(file.errorString()).toString(),
                            demoTr("Open File").toString());
        return false;
    }
    const QByteArray data = file.readAll();

    // Text that is not UTF-8 would be damaged by saving it back, so it is not loaded at all.
    // Invalid UTF-8 decodes to replacement characters that the bytes themselves did not hold.
    const QString text = QString::fromUtf8(data);
    // Compares the replacement characters in the text with their three-byte form in the data. A
    // file that really holds two of them gives 2 and 2 and is loaded; a single Latin-1 byte 0xE9
    // in plain ASCII text gives 1 and 0 and is refused. The contains() test spares ordinary files
    // the counting.
    if (text.contains(QChar::ReplacementCharacter) && text.count(QChar::ReplacementCharacter) != data.count("\xEF\xBF\xBD")) {
        OvMessageBox::error(this, demoTr("%1 is not a UTF-8 text file.").subs(fileName).toString(),
                            demoTr("Open File").toString());
        return false;
    }

    // setPlainText() also drops the undo history, so undo cannot lead back into the previous file.
    m_editor->setPlainText(text);
    m_fileName = fileName;
    m_editor->document()->setModified(false);
    updateCaption();
    return true;
}

bool DemoWindow::saveFile(const QString &fileName)
{
    // QSaveFile replaces the file only once everything is written, so a failed save keeps the old one.
    QSaveFile file(fileName);
    const QByteArray data = m_editor->toPlainText().toUtf8();
    // The steps run in this order and stop at the first failure. The target file is replaced only
    // in commit(), which is reached only after all bytes were accepted.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(data) != data.size() || !file.commit()) {
        OvMessageBox::error(this, demoTr("Could not save %1:\n%2").subs(fileName).subs(file.errorString()).toString(),
                            demoTr("Save File").toString());
        // The name and the modified flag have not been touched, so the text still counts as
        // unsaved and a failed Save As does not switch to the new name.
        return false;
    }
    m_fileName = fileName;
    m_editor->document()->setModified(false);
    updateCaption();
    statusBar()->showMessage(demoTr("Saved %1").subs(fileName).toString(), 3000);
    return true;
}

bool DemoWindow::queryClose()
{
    return changesHandled();
}

// Returns true when the caller may go on and drop the text: there were no changes, they were
// saved, or the user gave them up. It does not alter the text itself.
bool DemoWindow::changesHandled()
{
    if (!m_editor->document()->isModified())
        return true;
    const QString name = m_fileName.isEmpty() ? demoTr("Untitled").toString() : QFileInfo(m_fileName).fileName();
    switch (OvMessageBox::warningTwoActionsCancel(
        this, demoTr("The document \"%1\" has been modified.\nDo you want to save your changes or discard them?")
                  .subs(name)
                  .toString(),
        demoTr("Unsaved Changes").toString(), OvStandardGuiItem::save(), OvStandardGuiItem::discard())) {
    case OvMessageBox::PrimaryAction:
        // Saving can still fail or be cancelled in the name dialog; the result is passed on, so
        // the changes are not lost in that case.
        return fileSave();
    case OvMessageBox::SecondaryAction:
        // Discarding leaves the document and its flag alone; replacing the text is up to the
        // caller.
        return true;
    // Cancel and any other answer keep the document open.
    default:
        return false;
    }
}

// Shows the file name without its directory. Qt replaces "[*]" with its modified marker or removes
// it, so "notes.txt[*]" typically reads "notes.txt*" while there are unsaved changes.
void DemoWindow::updateCaption()
{
    const QString name = m_fileName.isEmpty() ? demoTr("Untitled").toString() : QFileInfo(m_fileName).fileName();
    // The marker goes right after the name: an unmodified title reads "Untitled — Tessel Demo".
    setCaption(name + QLatin1String("[*]"), m_editor->document()->isModified());
}

void DemoWindow::showActionHelp(QAction *action)
{
    // An action without a status tip leaves the current message in place, so the result of a save
    // is not wiped by moving over a menu.
    if (!action->statusTip().isEmpty())
        statusBar()->showMessage(action->statusTip(), 3000);
}
