// Examples of the GUI engine's classes, shown in the API reference with @snippet.
#include <OvActionCollection>
#include <OvLocalizedString>
#include <OvStandardAction>
#include <TesselBuilder>
#include <TesselClient>
#include <TesselFactory>
#include <TesselWindow>

#include <QAction>
#include <QMainWindow>
#include <QPlainTextEdit>

//! [TesselWindow]
class NotesWindow : public TesselWindow
{
public:
    NotesWindow()
    {
        auto *editor = new QPlainTextEdit(this);
        setCentralWidget(editor);
        OvStandardAction::create(OvStandardAction::Quit, this, &QWidget::close, actionCollection());
        QAction *clear = actionCollection()->addAction(QStringLiteral("edit_clear_all"));
        clear->setText(ovTr("notes", "C&lear All").toString());
        connect(clear, &QAction::triggered, editor, &QPlainTextEdit::clear);
        // Merges "notesui.rc" into the standard layout and adds the Settings and Help entries.
        setupGUI();
    }
};
//! [TesselWindow]

//! [TesselClient]
// A plug-in: its own actions and UI file, merged into the window's menus while it is switched on.
class SpellPlugin : public TesselClient
{
public:
    SpellPlugin()
    {
        setComponentName(QStringLiteral("spell"), ovTr("spell", "Spelling").toString());
        QAction *check = actionCollection()->addAction(QStringLiteral("spell_check"));
        check->setText(ovTr("spell", "&Check Spelling").toString());
        setXMLFile(QStringLiteral("spellui.rc"));
    }
};

void setSpellingEnabled(TesselWindow *window, SpellPlugin *plugin, bool on)
{
    if (on)
        window->guiFactory()->addClient(plugin);
    else
        window->guiFactory()->removeClient(plugin); // before the plug-in is deleted
}
//! [TesselClient]

//! [TesselFactory]
// A factory over a plain QMainWindow: the builder makes the containers, the factory merges clients.
void buildInto(QMainWindow *window, TesselClient *app, TesselClient *plugin)
{
    auto *builder = new TesselBuilder(window);
    auto *factory = new TesselFactory(builder, window);
    factory->addClient(app);    // the menus and toolbars of the application's document
    factory->addClient(plugin); // inserted at the application's merge points
    factory->configureShortcuts(); // the shortcuts dialog over both clients
}
//! [TesselFactory]
