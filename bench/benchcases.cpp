/*
 * Builds the windows, plug-ins, shortcut editors and configurations that the timing runs and the
 * instruction counter repeat. The window cases take their size from actionCount(), so
 * setActionCount() has to come first; the generated texts are cached by that size, which keeps
 * their cost out of later runs. The fixtures do the costly set-up in the constructor or, for a
 * shortcuts view that stays open, on the first keystroke. Their repeated calls undo their own
 * work, at once or on the next call, so long runs do not pile up state.
 */
#include "benchcases.h"
#include "benchstructure.h"

#include <OvActionCollection>
#include <OvConfigGroup>
#include <OvShortcutsDialog>
#include <OvShortcutsEditor>
#include <OvSharedConfig>
#include <OvTreeWidgetSearchLine>
#include <OvTreeWidgetSearchLineWidget>
#include <TesselClient>
#include <TesselFactory>
#include <TesselWindow>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <QToolBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef TESSEL_BENCH_UITOOLS
#include <QUiLoader>
#endif

#include <vector>

namespace Bench
{

namespace
{

// Created on first use and deleted with its contents at program exit, so the paths from
// writeScratch() stay usable for the whole run.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A name used before is overwritten: each ClientFixture rewrites hostui.rc, while rcFile() puts
// the size into the name to keep its files apart.
QString writeScratch(const QString &name, const QString &text)
{
    const QString path = scratch().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    return path;
}

// The constructor does the whole build, so one object on the stack is one build and teardown.
// buildCreateGui() and dumpCreateGui() share it, so the dump describes the window that is
// measured.
class BenchWindow : public TesselWindow
{
public:
    explicit BenchWindow(const QString &rc)
    {
        setComponentName(QStringLiteral("bench"), QStringLiteral("Bench"));
        // The rc text refers to actions by the names createActions() gives them, so the collection
        // is filled before createGUI() gets the file.
        createActions(actionCollection());
        createGUI(rc);
    }
};

// A plug-in with 20 actions in one menu and one toolbar, shared with the others or its own.
class PluginClient : public TesselClient
{
public:
    PluginClient(int id, bool shared)
    {
        // The id goes into the component name and from there into the action names, so clients in
        // one factory need different ids.
        const QString component = QStringLiteral("plugin%1").arg(id);
        setComponentName(component, component);
        // The shared names must match the menu and toolbar in the host's rc text, written by the
        // ClientFixture constructor.
        const QString menu = shared ? QStringLiteral("shared") : QStringLiteral("menu_%1").arg(id);
        const QString bar = shared ? QStringLiteral("mainToolBar") : QStringLiteral("bar_%1").arg(id);
        QString rc = QStringLiteral("<gui name=\"%1\" version=\"1\"><MenuBar><Menu name=\"%2\"><text>Plugin</text>")
                         .arg(component, menu);
        for (int i = 0; i < 20; ++i) {
            const QString name = QStringLiteral("%1_action_%2").arg(component).arg(i);
            actionCollection()->addAction(name)->setText(name);
            rc += QStringLiteral("<Action name=\"%1\"/>").arg(name);
        }
        rc += QStringLiteral("</Menu></MenuBar><ToolBar name=\"%1\">").arg(bar);
        // Takes actions 0, 4, 8, 12 and 16, five per plug-in; PlainClientFixture::Data::insert()
        // uses the same step so that the two cases stay comparable.
        for (int i = 0; i < 20; i += 4)
            rc += QStringLiteral("<Action name=\"%1_action_%2\"/>").arg(component).arg(i);
        rc += QStringLiteral("</ToolBar></gui>");
        setXML(rc);
    }
};

} // namespace

QString rcFile()
{
    static QHash<int, QString> paths;
    // A size asked for the first time gets an empty entry, which marks the file as not yet
    // written. With 3000 actions the file is benchui3000.rc, and later calls at that size just
    // return its path.
    QString &path = paths[actionCount()];
    if (path.isEmpty())
        path = writeScratch(QStringLiteral("benchui%1.rc").arg(actionCount()), rcText());
    return path;
}

void buildHandWritten(HandWork work)
{
    // Without an owner, buildByHand() makes the window the parent of the actions, so they are
    // destroyed along with it.
    if (work != HandWork::LikeTesselWindow) {
        QMainWindow window;
        buildByHand(&window, work);
        return;
    }
    // Declared before the window, so that the actions die after it, as a TesselWindow's collection's do.
    QObject owner;
    QMainWindow window;
    buildByHand(&window, work, &owner);
}

bool buildUiLoader()
{
#ifdef TESSEL_BENCH_UITOOLS
    // The form of each structure size, made once.
    static QHash<int, QByteArray> forms;
    // Generating the text is paid for by the first call at each size; windowUiLoader makes that
    // call before its timed loop.
    QByteArray &form = forms[actionCount()];
    if (form.isEmpty())
        form = uiText().toUtf8();
    QBuffer buffer;
    // QBuffer ignores setData() while it is open, so the data goes in first.
    buffer.setData(form);
    buffer.open(QIODevice::ReadOnly);
    QUiLoader loader;
    // The loaded window has no parent and belongs to the caller; deleting it here makes the
    // teardown part of the run.
    delete loader.load(&buffer);
    return true;
#else
    return false;
#endif
}

void buildCreateGui()
{
    BenchWindow window(rcFile());
}

// Members are destroyed from the last to the first, so the clients go before the window whose
// factory they were loaded into.
struct ClientFixture::Data {
    std::unique_ptr<TesselWindow> window;
    std::vector<std::unique_ptr<PluginClient>> others;
    std::unique_ptr<PluginClient> measured;
};

ClientFixture::ClientFixture(int others, bool shared)
    : d(new Data)
{
    const QString rc = writeScratch(QStringLiteral("hostui.rc"),
                                    QStringLiteral("<gui name=\"host\" version=\"1\"><MenuBar>"
                                                   "<Menu name=\"shared\"><text>Shared</text><Action name=\"host_a\"/><Merge/></Menu>"
                                                   "</MenuBar><ToolBar name=\"mainToolBar\"><Action name=\"host_a\"/><Merge/></ToolBar></gui>"));
    d->window = std::make_unique<TesselWindow>();
    d->window->setComponentName(QStringLiteral("host"), QStringLiteral("Host"));
    d->window->actionCollection()->addAction(QStringLiteral("host_a"))->setText(QStringLiteral("Host"));
    d->window->createGUI(rc);
    for (int i = 0; i < others; ++i) {
        d->others.push_back(std::make_unique<PluginClient>(i, shared));
        d->window->guiFactory()->addClient(d->others.back().get());
    }
    // Takes the next free id: with 10 others, plugin0 to plugin9 are loaded and this one is
    // plugin10. It is built here but not added, so addAndRemove() does not pay for making its
    // actions and XML.
    d->measured = std::make_unique<PluginClient>(others, shared);
}

// Unloads the clients while the window and its factory still exist, the last one added first and
// the window itself at the end. The measured client needs no removal, as addAndRemove() leaves it
// unloaded.
ClientFixture::~ClientFixture()
{
    TesselFactory *factory = d->window->guiFactory();
    for (auto it = d->others.rbegin(); it != d->others.rend(); ++it)
        factory->removeClient(it->get());
    factory->removeClient(d->window.get());
}

void ClientFixture::addAndRemove()
{
    TesselFactory *factory = d->window->guiFactory();
    factory->addClient(d->measured.get());
    factory->removeClient(d->measured.get());
}

// The window is the parent of the actions, so the pointers in measured own nothing and stay valid
// as long as the window does.
struct PlainClientFixture::Data {
    QMainWindow window;
    QMenu *menu = nullptr;
    QToolBar *toolBar = nullptr;
    std::vector<QAction *> measured;

    // One plug-in's actions: into the menu, every fourth onto the toolbar, all into the window.
    void insert(const std::vector<QAction *> &actions)
    {
        for (QAction *action : actions)
            menu->addAction(action);
        for (size_t i = 0; i < actions.size(); i += 4)
            toolBar->addAction(actions[i]);
        for (QAction *action : actions)
            window.addAction(action);
    }

    // Only creates the actions; insert() places them. This lets the constructor prepare the
    // measured set without putting it into the window.
    std::vector<QAction *> make(int id)
    {
        std::vector<QAction *> actions;
        for (int i = 0; i < 20; ++i) {
            const QString name = QStringLiteral("plugin%1_action_%2").arg(id).arg(i);
            auto *action = new QAction(name, &window);
            action->setObjectName(name);
            actions.push_back(action);
        }
        return actions;
    }
};

PlainClientFixture::PlainClientFixture(int others)
    : d(new Data)
{
    d->menu = d->window.menuBar()->addMenu(QStringLiteral("Shared"));
    d->menu->setObjectName(QStringLiteral("shared"));
    d->toolBar = d->window.addToolBar(QStringLiteral("Main Toolbar"));
    d->toolBar->setObjectName(QStringLiteral("mainToolBar"));
    auto *host = new QAction(QStringLiteral("Host"), &d->window);
    d->menu->addAction(host);
    d->toolBar->addAction(host);
    d->window.addAction(host);
    for (int i = 0; i < others; ++i)
        d->insert(d->make(i));
    d->measured = d->make(others);
}

// Defined here because deleting the unique_ptr's Data needs the complete type, which the header
// only declares.
PlainClientFixture::~PlainClientFixture() = default;

void PlainClientFixture::addAndRemove()
{
    d->insert(d->measured);
    for (QAction *action : d->measured) {
        d->menu->removeAction(action);
        // Fifteen of the twenty actions are not on the toolbar, and for those this call does
        // nothing. Removal does not delete an action, so the next run inserts the same objects
        // again.
        d->toolBar->removeAction(action);
        d->window.removeAction(action);
    }
}

namespace
{

// Writes one line per action and descends into submenus, indenting their entries by four more
// spaces. The fields are name, text, shortcuts, state, tool tip and status tip; an invisible,
// disabled, checkable action without an icon has the state "hidden disabled checkable".
void dumpActions(QTextStream &out, const QString &indent, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        out << indent << (action->isSeparator() ? QStringLiteral("----") : action->objectName()) << " | "
            << action->text() << " | " << QKeySequence::listToString(action->shortcuts()) << " | "
            << (action->isVisible() ? "shown" : "hidden") << (action->isEnabled() ? "" : " disabled")
            << (action->isCheckable() ? " checkable" : "") << (action->icon().isNull() ? "" : " icon ")
            << action->icon().name() << " | " << action->toolTip() << " | " << action->statusTip() << '\n';
        if (QMenu *menu = action->menu()) {
            out << indent << "  [" << menu->objectName() << ' ' << menu->title() << "]\n";
            dumpActions(out, indent + QLatin1String("    "), menu->actions());
        }
    }
}

} // namespace

QString dumpCreateGui()
{
    BenchWindow window(rcFile());
    QString text;
    QTextStream out(&text);
    out << "window actions: " << window.actions().size() << '\n';
    dumpActions(out, QStringLiteral("  "), window.actions());
    out << "menu bar:\n";
    dumpActions(out, QStringLiteral("  "), window.menuBar()->actions());
    for (QToolBar *bar : window.findChildren<QToolBar *>()) {
        // The area is written as its enum number, 4 for the top area.
        out << "toolbar " << bar->objectName() << " | " << bar->windowTitle() << " | "
            << window.toolBarArea(bar) << (bar->isHidden() ? " hidden" : "") << '\n';
        dumpActions(out, QStringLiteral("  "), bar->actions());
    }
    out.flush();
    return text;
}

// The views work on plain pointers to the collections, so the collections are declared first and
// thereby destroyed last.
struct ShortcutsFixture::Data {
    std::vector<std::unique_ptr<OvActionCollection>> collections;
    std::unique_ptr<QWidget> editor;
    std::unique_ptr<QWidget> dialog;
    // True while the "e" is in the search line. Editor and dialog share this flag, so a fixture
    // should drive just one of the two, as the benchmark cases do.
    bool typed = false;

    // The editor alone, or the dialog around it, over every collection, shown and laid out.
    std::unique_ptr<QWidget> makeView(bool asDialog) const
    {
        std::unique_ptr<QWidget> view;
        if (asDialog) {
            auto dialog = std::make_unique<OvShortcutsDialog>(nullptr);
            for (const auto &collection : collections)
                dialog->addCollection(collection.get(), collection->componentDisplayName());
            view = std::move(dialog);
        } else {
            auto editor = std::make_unique<OvShortcutsEditor>(nullptr);
            for (const auto &collection : collections)
                editor->addCollection(collection.get(), collection->componentDisplayName());
            view = std::move(editor);
        }
        // A fixed size keeps the amount of layout work the same from run to run.
        view->resize(800, 600);
        view->show();
        // Runs the events that show() left in the queue, so that their cost counts as part of
        // opening the view.
        QCoreApplication::processEvents();
        return view;
    }

    // Typing "e" and taking it back again, one keystroke per call.
    void type(QWidget *view)
    {
        // The search is recursive, so it finds the line in the bare editor as well as inside the
        // dialog. Without a line nothing is sent and typed keeps its value.
        auto *line = view->findChild<OvTreeWidgetSearchLine *>();
        if (!line)
            return;
        // The first call leaves "e" in the line, the second empties it again, so an even number of
        // calls ends where it began.
        const bool erase = typed;
        const int key = erase ? int(Qt::Key_Backspace) : int(Qt::Key_E);
        const QString text = erase ? QString() : QStringLiteral("e");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(line, &press);
        QCoreApplication::sendEvent(line, &release);
        QCoreApplication::processEvents();
        typed = !erase;
    }
};

ShortcutsFixture::ShortcutsFixture()
    : d(new Data)
{
    static const char *const words[] = {"open", "save", "close", "print", "find", "replace", "zoom", "view",
                                        "insert", "format", "tools", "window", "help", "next", "previous"};
    for (int c = 0; c < 50; ++c) {
        const QString component = QStringLiteral("component%1").arg(c);
        auto collection = std::make_unique<OvActionCollection>(static_cast<QObject *>(nullptr), component);
        collection->setComponentDisplayName(QStringLiteral("Component %1").arg(c));
        for (int i = 0; i < 200; ++i) {
            QAction *action = collection->addAction(QStringLiteral("%1_action_%2").arg(component).arg(i));
            // Action 17 of component 3 gets words[2] and so the text "&close 3 17".
            action->setText(QStringLiteral("&%1 %2 %3").arg(QLatin1String(words[i % 15])).arg(c).arg(i));
            // Gives 20 of the 200 actions a shortcut: action 0 gets Ctrl+Alt+A and action 190 gets
            // Ctrl+Alt+T. The same 20 recur in all the collections.
            if (i % 10 == 0)
                collection->setDefaultShortcut(action, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(Qt::Key_A + (i / 10) % 26)));
        }
        d->collections.push_back(std::move(collection));
    }
}

ShortcutsFixture::~ShortcutsFixture() = default;

void ShortcutsFixture::openEditor()
{
    // The returned view is not kept, so it is destroyed at the end of this statement and the next
    // call builds a new one.
    d->makeView(false);
}

void ShortcutsFixture::keystroke()
{
    // The first call also pays for building the editor, which is why the timing case makes its
    // first keystrokes before the loop.
    if (!d->editor)
        d->editor = d->makeView(false);
    d->type(d->editor.get());
}

void ShortcutsFixture::openDialog()
{
    d->makeView(true);
}

void ShortcutsFixture::dialogKeystroke()
{
    // Kept apart from the editor, and built by the first call just as in keystroke().
    if (!d->dialog)
        d->dialog = d->makeView(true);
    d->type(d->dialog.get());
}

void fillCollection(int count)
{
    OvActionCollection collection(static_cast<QObject *>(nullptr));
    for (int i = 0; i < count; ++i)
        collection.addAction(QStringLiteral("action_%1").arg(i));
}

void writeConfiguration()
{
    OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    for (int g = 0; g < 200; ++g) {
        OvConfigGroup group(config, QStringLiteral("Group %1").arg(g));
        for (int k = 0; k < 10; ++k)
            group.writeEntry(QStringLiteral("Key %1").arg(k), QStringLiteral("value %1 of group %2").arg(k).arg(g));
    }
    // Writes the 2000 entries to disk before the local handle goes, so that a later opening can
    // read them from there.
    config->sync();
}

QString readConfigurationEntry()
{
    // Group 150 and key 5 lie within what writeConfiguration() writes, so the result is "value 5
    // of group 150"; without that call first it would be the empty default.
    return OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Group 150"))
        .readEntry(QStringLiteral("Key 5"), QString());
}

} // namespace Bench
