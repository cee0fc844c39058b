// A randomized round trip of a user's customisations: a sequence of operations drawn from a seed
// changes shortcuts and toolbars through the dialogs, drags and menus a user works with, switches a
// plug-in, opens a second window, restarts the application and ships newer UI files. After every
// step the live window, and after every restart the rebuilt one, must show what a small model of
// the user's changes says. A failing sequence is shrunk to a short one and printed with its seed.
//
//   tst_customisationtrial [STEPS [SEED]]     (or TESSEL_TRIAL_STEPS / TESSEL_TRIAL_SEED)
//   TESSEL_TRIAL_REPLAY="set shortcut (1 2 3); restart (4 5 6)" tst_customisationtrial
#include "tesseltest.h"

#include "ovshortcutseditoritem_p.h"
#include "toolbaritem_p.h"
#include "toolbarlistwidget_p.h"

#include <OvActionCollection>
#include <OvKeySequenceWidget>
#include <OvLocalizedString>
#include <OvSelectAction>
#include <OvEditToolBar>
#include <OvMessageBox>
#include <OvShortcutsDialog>
#include <OvToolBar>
#include <TesselClient>
#include <TesselFactory>
#include <TesselWindow>

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdio>

namespace
{

const QString appName = QStringLiteral("tst_customisationtrial");

const QStringList appActions = {QStringLiteral("app_new"), QStringLiteral("app_open"), QStringLiteral("app_save"),
                                QStringLiteral("app_close"), QStringLiteral("app_find"), QStringLiteral("app_tool")};
const QStringList pluginActions = {QStringLiteral("plug_run"), QStringLiteral("plug_stop"), QStringLiteral("plug_step")};
// Shortcuts the trial hands out; none of them is a default or a standard shortcut.
const QStringList keyPool = {QStringLiteral("Ctrl+Alt+1"), QStringLiteral("Ctrl+Alt+2"), QStringLiteral("Ctrl+Alt+3"),
                             QStringLiteral("Ctrl+Alt+4"), QStringLiteral("Ctrl+Alt+5"), QStringLiteral("Meta+F7")};

QString defaultShortcut(const QString &action)
{
    if (action == QLatin1String("app_new"))
        return QStringLiteral("Ctrl+Shift+N");
    if (action == QLatin1String("app_find"))
        return QStringLiteral("Ctrl+Shift+F");
    if (action == QLatin1String("plug_run"))
        return QStringLiteral("Ctrl+Shift+R");
    return QString();
}

// The application's UI file; a newer one may carry an extra entry on the extra toolbar.
QByteArray appFile(int version, bool extraEntry)
{
    return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"%1\" version=\"%2\">\n"
                          " <MenuBar><Menu name=\"file\"><text>&amp;File</text><Action name=\"app_new\"/>"
                          "<Action name=\"app_open\"/><Merge/><Action name=\"app_close\"/></Menu></MenuBar>\n"
                          " <ToolBar name=\"mainToolBar\"><text>Main Toolbar</text><Action name=\"app_new\"/>"
                          "<Action name=\"app_open\"/><Merge/><Separator/><Action name=\"app_close\"/></ToolBar>\n"
                          " <ToolBar name=\"extraToolBar\"><text>Extra</text><Action name=\"app_tool\"/>%3</ToolBar>\n"
                          "</gui>\n")
        .arg(appName)
        .arg(version)
        .arg(extraEntry ? QStringLiteral("<Action name=\"app_find\"/>") : QString())
        .toUtf8();
}

const char pluginXml[] = "<!DOCTYPE gui>\n<gui name=\"trialplugin\" version=\"1\">\n"
                         " <MenuBar><Menu name=\"file\"><Action name=\"plug_step\"/></Menu></MenuBar>\n"
                         " <ToolBar name=\"mainToolBar\"><Action name=\"plug_run\"/></ToolBar>\n"
                         " <ToolBar name=\"pluginToolBar\"><text>Plug-in</text><Action name=\"plug_run\"/>"
                         "<Action name=\"plug_stop\"/></ToolBar>\n"
                         "</gui>\n";

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

class Plugin : public TesselClient
{
public:
    Plugin()
    {
        setComponentName(QStringLiteral("trialplugin"), QStringLiteral("Trial Plug-in"));
        for (const QString &name : pluginActions) {
            QAction *action = actionCollection()->addAction(name);
            action->setText(name);
            if (!defaultShortcut(name).isEmpty())
                actionCollection()->setDefaultShortcut(action, QKeySequence(defaultShortcut(name)));
        }
        setXMLFile(QStringLiteral("trialpluginui.rc"));
    }
};

class Window : public TesselWindow
{
public:
    Window()
    {
        for (const QString &name : appActions) {
            QAction *action = actionCollection()->addAction(name);
            action->setText(name);
            if (!defaultShortcut(name).isEmpty())
                actionCollection()->setDefaultShortcut(action, QKeySequence(defaultShortcut(name)));
        }
        setupGUI(QSize(700, 400));
    }
};

// What the user did, as the user would describe it.
struct Model
{
    // Every action's shortcuts, primary then alternate, in portable text ("" for none).
    QMap<QString, QStringList> shortcuts;
    // Each toolbar as entries of its owner's file: action names, "-" for a separator and "@merge"
    // for the place where the plug-in's entries go.
    QMap<QString, QStringList> toolBars;
    // The plug-in's own entries on the application's toolbars, kept in the plug-in's file so that they
    // go with it: they show at the toolbar's merge point, or at its end when it has none.
    QMap<QString, QStringList> pluginParts;
    QMap<QString, bool> hidden;
    bool plugin = false;
    int version = 1;
    bool extraEntry = false;

    static Model initial()
    {
        Model m;
        for (const QString &name : appActions + pluginActions)
            m.shortcuts[name] = QStringList{defaultShortcut(name), QString()};
        m.toolBars = defaultToolBars(false);
        m.pluginParts = defaultPluginParts();
        return m;
    }
    static QMap<QString, QStringList> defaultPluginParts()
    {
        return {{QStringLiteral("mainToolBar"), QStringList{QStringLiteral("plug_run")}}};
    }
    static QMap<QString, QStringList> defaultToolBars(bool extraEntry)
    {
        QMap<QString, QStringList> bars;
        bars[QStringLiteral("mainToolBar")] = QStringList{QStringLiteral("app_new"), QStringLiteral("app_open"),
                                               QStringLiteral("@merge"), QStringLiteral("-"), QStringLiteral("app_close")};
        bars[QStringLiteral("extraToolBar")] = QStringList{QStringLiteral("app_tool")};
        if (extraEntry)
            bars[QStringLiteral("extraToolBar")] << QStringLiteral("app_find");
        bars[QStringLiteral("pluginToolBar")] = QStringList{QStringLiteral("plug_run"), QStringLiteral("plug_stop")};
        return bars;
    }
    // The entries a toolbar shows: the plug-in's own at the merge point while it is on.
    // A separator shows only between two entries, and one for a run of them.
    QStringList shown(const QString &bar) const
    {
        QStringList out;
        bool pendingSeparator = false;
        const auto add = [&](const QString &entry) {
            if (entry == QLatin1String("-")) {
                pendingSeparator = !out.isEmpty();
                return;
            }
            if (pendingSeparator)
                out << QStringLiteral("-");
            pendingSeparator = false;
            out << entry;
        };
        const QStringList entries = toolBars.value(bar);
        for (const QString &entry : entries) {
            if (entry == QLatin1String("@merge")) {
                for (const QString &own : pluginParts.value(bar)) {
                    if (plugin)
                        add(own);
                }
            } else if (plugin || !pluginActions.contains(entry)) {
                add(entry);
            }
        }
        if (plugin && !entries.contains(QStringLiteral("@merge"))) {
            for (const QString &own : pluginParts.value(bar))
                add(own);
        }
        return out;
    }
    // The shortcuts as a list of what is set, which is what a dialog shows that has no places: an
    // alternate alone comes first.
    static QStringList listed(const QStringList &keys)
    {
        if (keys.at(0).isEmpty() && !keys.at(1).isEmpty())
            return QStringList{keys.at(1), QString()};
        return keys;
    }
    QStringList actionsOf(const QString &bar) const
    {
        return bar == QLatin1String("pluginToolBar") ? pluginActions : appActions;
    }
};

// One step: a kind and three numbers that pick among what exists when the step runs, so that a
// step still means something after the steps before it were shrunk away.
struct Step
{
    enum Kind {
        SetShortcut,
        ClearShortcut,
        ShortcutsCancel,
        EditorInsert,
        EditorRemove,
        EditorMove,
        EditorCancel,
        EditorDefaults,
        Drag,
        ToggleToolBar,
        TogglePlugin,
        Restart,
        SecondWindow,
        ShipNewer,
        FailingSave,
        MenuShortcut,
        MenuAddToToolBar,
        MenuRemoveFromToolBar,
        NewScheme,
        KindCount
    };
    int kind;
    quint32 a, b, c;
};

const char *kindName(int kind)
{
    static const char *names[] = {"set shortcut", "clear shortcut", "shortcuts dialog cancelled", "editor: insert",
                                  "editor: remove", "editor: move up", "editor: insert, then cancel", "editor: defaults",
                                  "drag", "hide/show toolbar", "plug-in on/off", "restart", "second window: shortcut",
                                  "ship a newer UI file", "shortcuts saved onto an unwritable file",
                                  "menu entry: configure shortcut", "menu entry: add to toolbar",
                                  "menu entry: remove from toolbar", "new shortcut scheme"};
    return names[kind];
}

QList<QAction *> toolBarActions(QToolBar *bar)
{
    QList<QAction *> out;
    const QList<QAction *> actions = bar->actions();
    for (QAction *action : actions) {
        if (action->isVisible())
            out << action;
    }
    return out;
}

QStringList toolBarEntries(QToolBar *bar)
{
    QStringList out;
    const QList<QAction *> actions = toolBarActions(bar);
    for (QAction *action : actions)
        out << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return out;
}

// Message boxes shown with QMessageBox itself rather than the library's boxes: closed as soon as
// they show, and counted.
int &plainBoxCount()
{
    static int count = 0;
    return count;
}

int plainBoxes()
{
    const int seen = plainBoxCount();
    plainBoxCount() = 0;
    return seen;
}

void closePlainBoxesWhenShown()
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, []() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++plainBoxCount();
            box->done(QMessageBox::Ok);
        }
    });
    timer->start();
}

QString portable(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

// An action's primary and alternate shortcut by place, as the model keeps them: an action keeps an
// alternate in its place when the primary is empty.
QStringList shortcutsOf(const QAction *action)
{
    QList<QKeySequence> keys = action->shortcuts();
    if (action->shortcut().isEmpty() && !keys.isEmpty() && !keys.first().isEmpty())
        keys.prepend(QKeySequence());
    return {keys.value(0).isEmpty() ? QString() : portable(keys.value(0)),
            keys.value(1).isEmpty() ? QString() : portable(keys.value(1))};
}

// Runs a sequence of steps against a fresh application and says where it first went wrong.
class Trial
{
public:
    explicit Trial(const QList<Step> &steps, bool verbose = false)
        : m_steps(steps)
        , m_verbose(verbose)
    {
    }
    ~Trial() { stop(); }

    // The index of the failing step and what failed, or -1.
    int run(QString *why)
    {
        reset();
        for (int i = 0; i < m_steps.size(); ++i) {
            m_failure.clear();
            if (m_verbose)
                std::fprintf(stderr, "step %d: %s %u %u %u\n", i, kindName(m_steps[i].kind), m_steps[i].a,
                             m_steps[i].b, m_steps[i].c);
            perform(m_steps[i]);
            if (m_failure.isEmpty())
                checkLive();
            if (!m_failure.isEmpty()) {
                *why = m_failure;
                stop();
                return i;
            }
        }
        restart();
        if (m_failure.isEmpty())
            checkLive();
        stop();
        *why = m_failure;
        return m_failure.isEmpty() ? -1 : m_steps.size();
    }

private:
    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = what;
    }

    void reset()
    {
        stop();
        TesselTest::cleanTestLocations();
        TesselTest::clearSharedConfigs();
        OvToolBar::setToolBarsEditable(false);
        m_model = Model::initial();
        m_stale.clear();
        shipFiles();
        start();
    }

    void shipFiles()
    {
        TesselTest::writeFile(dataDir() + QLatin1Char('/') + appName + QLatin1Char('/') + appName + QLatin1String("ui.rc"),
                              appFile(m_model.version, m_model.extraEntry));
        TesselTest::writeFile(dataDir() + QLatin1String("/trialplugin/trialpluginui.rc"), pluginXml);
    }

    void start()
    {
        m_window.reset(new Window);
        if (m_model.plugin) {
            m_plugin.reset(new Plugin);
            m_window->guiFactory()->addClient(m_plugin.get());
        }
        m_window->show();
        QCoreApplication::processEvents();
    }

    void stop()
    {
        if (m_window) {
            if (m_plugin)
                m_window->guiFactory()->removeClient(m_plugin.get());
            m_window->close();
        }
        m_plugin.reset();
        m_window.reset();
        QCoreApplication::processEvents();
    }

    void restart()
    {
        stop();
        m_stale.clear();
        start();
    }

    QToolBar *toolBar(const QString &name) const
    {
        return qobject_cast<QToolBar *>(m_window->guiFactory()->container(name, nullptr));
    }

    QAction *action(const QString &name) const
    {
        if (QAction *a = m_window->actionCollection()->action(name))
            return a;
        return m_plugin ? m_plugin->actionCollection()->action(name) : nullptr;
    }

    QStringList liveActions() const { return m_plugin ? appActions + pluginActions : appActions; }

    QStringList visibleToolBars() const
    {
        QStringList bars = {QStringLiteral("mainToolBar"), QStringLiteral("extraToolBar")};
        if (m_model.plugin)
            bars << QStringLiteral("pluginToolBar");
        return bars;
    }

    void checkLive()
    {
        for (const QString &name : liveActions()) {
            QAction *a = action(name);
            // A window built again from the files (as a toolbar change does) shows what another window
            // saved: the action is no longer shown as it was before.
            if (m_stale.contains(name) && a && shortcutsOf(a) == m_model.shortcuts.value(name))
                m_stale.remove(name);
            if (m_stale.contains(name))
                continue;
            if (!a) {
                fail(QStringLiteral("action %1 is missing").arg(name));
                return;
            }
            const QStringList live = shortcutsOf(a);
            const QStringList expected = m_model.shortcuts.value(name);
            if (live != expected)
                fail(QStringLiteral("shortcuts of %1: %2, expected %3").arg(name, live.join(QLatin1Char('|')),
                                                                             expected.join(QLatin1Char('|'))));
        }
        const QStringList bars = {QStringLiteral("mainToolBar"), QStringLiteral("extraToolBar"), QStringLiteral("pluginToolBar")};
        for (const QString &name : bars) {
            QToolBar *bar = toolBar(name);
            const bool expectShown = name != QLatin1String("pluginToolBar") || m_model.plugin;
            if (!expectShown) {
                if (bar && !toolBarEntries(bar).isEmpty())
                    fail(QStringLiteral("toolbar %1 shows %2 with the plug-in off").arg(name, toolBarEntries(bar).join(QLatin1Char(','))));
                continue;
            }
            if (!bar) {
                fail(QStringLiteral("toolbar %1 is missing").arg(name));
                continue;
            }
            if (!m_stale.contains(name) && toolBarEntries(bar) != m_model.shown(name))
                fail(QStringLiteral("toolbar %1 shows %2, expected %3")
                         .arg(name, toolBarEntries(bar).join(QLatin1Char(',')), m_model.shown(name).join(QLatin1Char(','))));
            if (name != QLatin1String("pluginToolBar") && bar->isHidden() != m_model.hidden.value(name))
                fail(QStringLiteral("toolbar %1 is %2").arg(name, bar->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown")));
        }
        // No stray toolbar rows: every toolbar the window has is one of ours.
        const QList<QToolBar *> all = m_window->findChildren<QToolBar *>();
        for (QToolBar *bar : all) {
            if (!bars.contains(bar->objectName()) && !bar->isHidden())
                fail(QStringLiteral("stray toolbar %1").arg(bar->objectName()));
        }
    }

    void perform(const Step &s)
    {
        switch (s.kind) {
        case Step::SetShortcut:
            shortcutsDialog(m_window.get(), s, true);
            break;
        case Step::ClearShortcut:
            shortcutsDialog(m_window.get(), s, true, true);
            break;
        case Step::ShortcutsCancel:
            shortcutsDialog(m_window.get(), s, false);
            break;
        case Step::EditorInsert:
        case Step::EditorRemove:
        case Step::EditorMove:
        case Step::EditorCancel:
            toolBarEditor(s);
            break;
        case Step::EditorDefaults:
            editorDefaults();
            break;
        case Step::Drag:
            drag(s);
            break;
        case Step::ToggleToolBar: {
            const QString name = s.a % 2 ? QStringLiteral("extraToolBar") : QStringLiteral("mainToolBar");
            QToolBar *bar = toolBar(name);
            if (!bar)
                return fail(QStringLiteral("toolbar %1 is missing").arg(name));
            bar->toggleViewAction()->trigger();
            m_model.hidden[name] = !m_model.hidden.value(name);
            break;
        }
        case Step::TogglePlugin:
            if (m_plugin) {
                m_window->guiFactory()->removeClient(m_plugin.get());
                m_plugin.reset();
            } else {
                m_plugin.reset(new Plugin);
                m_window->guiFactory()->addClient(m_plugin.get());
            }
            m_model.plugin = !m_model.plugin;
            break;
        case Step::Restart:
            restart();
            break;
        case Step::SecondWindow:
            secondWindow(s);
            break;
        case Step::ShipNewer:
            shipNewer(s);
            break;
        case Step::FailingSave:
            failingSave(s);
            break;
        case Step::NewScheme:
            newScheme(s);
            break;
        case Step::MenuShortcut:
        case Step::MenuAddToToolBar:
        case Step::MenuRemoveFromToolBar:
            menuEntry(s);
            break;
        }
    }

    // The shortcuts dialog of @p window: one action's primary or alternate shortcut set from the
    // pool (taken from the action that had it, as the clash question offers) or cleared.
    void shortcutsDialog(TesselWindow *window, const Step &s, bool accept, bool clear = false,
                         const std::function<void()> &afterFailure = std::function<void()>())
    {
        const bool inMain = window == m_window.get();
        const QStringList names = inMain ? liveActions() : appActions;
        const QString name = names.at(int(s.a % uint(names.size())));
        const int column = 1 + int(s.c % 2);
        const QString key = clear ? QString() : keyPool.at(int(s.b % uint(keyPool.size())));

        bool saved = false;
        bool stayedOpen = false;
        int errors = 0;
        QString problem;
        Model after = m_model;
        QStringList changed = {name};
        auto ran = TesselTest::whenModalOpens<OvShortcutsDialog>([&](OvShortcutsDialog *dialog) {
            auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QMap<QString, OrvanPrivate::OvShortcutsEditorItem *> items;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if (auto *item = dynamic_cast<OrvanPrivate::OvShortcutsEditorItem *>(*it))
                    items.insert(item->action()->objectName(), item);
            }
            // An action this window shows as it was before another window changed it is saved as
            // this window shows it, once the user changes it here.
            for (auto it = items.cbegin(); it != items.cend(); ++it) {
                const QStringList places = {portable(it.value()->keySequence(1)), portable(it.value()->keySequence(2))};
                if (inMain && m_stale.contains(it.key()) && after.shortcuts.contains(it.key()))
                    after.shortcuts[it.key()] = places;
            }
            if (!items.contains(name)) {
                problem = QStringLiteral("the shortcuts dialog does not list %1").arg(name);
                buttons->button(QDialogButtonBox::Cancel)->click();
                return;
            }
            const auto placesOf = [&items](const QString &n) {
                return QStringList{portable(items.value(n)->keySequence(1)), portable(items.value(n)->keySequence(2))};
            };
            const QStringList before = placesOf(name);
            if (!key.isEmpty()) {
                // The key leaves every other place it has, the other column of this action too.
                for (auto it = items.cbegin(); it != items.cend(); ++it) {
                    for (uint col = 1; col <= 2; ++col) {
                        if ((it.key() != name || int(col) != column) && portable(it.value()->keySequence(col)) == key) {
                            it.value()->setKeySequence(col, QKeySequence());
                            after.shortcuts[it.key()][int(col) - 1] = QString();
                            changed << it.key();
                        }
                    }
                }
            }
            items.value(name)->setKeySequence(uint(column), QKeySequence(key));
            after.shortcuts[name][column - 1] = key;
            // Setting what the dialog already shows (clearing an empty place) changes nothing: what
            // another window saved for the action stays.
            if (placesOf(name) == before)
                changed.removeAll(name);

            TesselTest::MessageBoxAnswerer answers;
            plainBoxes();
            QSignalSpy savedSpy(dialog, &OvShortcutsDialog::saved);
            QPointer<OvShortcutsDialog> guard(dialog);
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            saved = savedSpy.count() > 0;
            errors = answers.count(OvMessageBox::Error) + plainBoxes();
            stayedOpen = guard && guard->isVisible();
            if (stayedOpen) {
                if (afterFailure)
                    afterFailure();
                buttons->button(QDialogButtonBox::Cancel)->click();
            }
        });
        window->guiFactory()->configureShortcuts();
        QCoreApplication::processEvents();
        if (!*ran)
            return fail(QStringLiteral("no shortcuts dialog"));
        if (!problem.isEmpty())
            return fail(problem);
        if (afterFailure) {
            if (errors == 0)
                fail(QStringLiteral("a save onto an unwritable file was not reported"));
            if (saved)
                fail(QStringLiteral("a failed save emitted saved()"));
            if (!stayedOpen)
                fail(QStringLiteral("the shortcuts dialog closed after a failed save"));
            return;
        }
        if (stayedOpen)
            return fail(QStringLiteral("the shortcuts dialog stayed open after %1").arg(accept ? "OK" : "Cancel"));
        if (errors)
            return fail(QStringLiteral("a save reported an error"));
        if (!accept)
            return;
        if (inMain) {
            // What another window saved stays for the actions this one did not touch, but for a key
            // this save gave to one of its actions: the file gives it up, and this window then shows
            // what the file holds for that action.
            QStringList taken;
            for (const QString &n : qAsConst(changed))
                taken += after.shortcuts.value(n);
            taken.removeAll(QString());
            for (const QString &n : qAsConst(m_stale)) {
                if (changed.contains(n) || !m_model.shortcuts.contains(n))
                    continue;
                QStringList kept = m_model.shortcuts.value(n);
                bool released = false;
                for (QString &k : kept) {
                    if (!k.isEmpty() && taken.contains(k)) {
                        k.clear();
                        released = true;
                    }
                }
                after.shortcuts[n] = kept;
                if (released)
                    changed << n;
            }
            m_model = after;
            for (const QString &n : changed)
                m_stale.remove(n);
        } else {
            // Written by the other window: this window shows it after its next start.
            for (const QString &n : changed) {
                m_model.shortcuts[n] = after.shortcuts.value(n);
                m_stale.insert(n);
            }
        }
    }

    OvEditToolBar *openEditor(const QString &bar)
    {
        m_window->configureToolbars();
        auto *editor = m_window->findChild<OvEditToolBar *>();
        if (!editor) {
            fail(QStringLiteral("no toolbar editor"));
            return nullptr;
        }
        auto *combo = editor->findChild<QComboBox *>(QStringLiteral("toolBarCombo"));
        const QString title = bar == QLatin1String("mainToolBar") ? QStringLiteral("Main Toolbar")
            : bar == QLatin1String("extraToolBar")                ? QStringLiteral("Extra")
                                                                  : QStringLiteral("Plug-in");
        int index = -1;
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).startsWith(title))
                index = i;
        }
        if (index < 0) {
            fail(QStringLiteral("the toolbar editor does not offer %1").arg(bar));
            return editor;
        }
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        return editor;
    }

    static QStringList listNames(QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            auto *item = static_cast<OrvanPrivate::ToolBarItem *>(list->item(i));
            out << (item->internalTag() == QLatin1String("Separator") ? QStringLiteral("-") : item->internalName());
        }
        return out;
    }

    void closeEditor(OvEditToolBar *editor, QDialogButtonBox::StandardButton button)
    {
        TesselTest::MessageBoxAnswerer answers(OvMessageBox::Continue, OvMessageBox::WarningContinueCancel);
        auto *buttons = editor->findChild<QDialogButtonBox *>();
        if (QPushButton *b = buttons->button(button))
            b->click();
        QCoreApplication::processEvents();
        delete m_window->findChild<OvEditToolBar *>();
        QCoreApplication::processEvents();
    }

    // The toolbar editor on one toolbar the user may change there: an entry inserted at the end of
    // the current list, removed or moved up; OK, or Cancel after an insert.
    void toolBarEditor(const Step &s)
    {
        // The main toolbar mixes the plug-in's entries into the application's: only drags edit it here.
        QStringList bars = {QStringLiteral("extraToolBar")};
        if (m_model.plugin)
            bars << QStringLiteral("pluginToolBar");
        const QString bar = bars.at(int(s.a % uint(bars.size())));
        OvEditToolBar *editor = openEditor(bar);
        if (!editor || !m_failure.isEmpty())
            return;
        auto *available = editor->findChild<QListWidget *>(QStringLiteral("availableList"));
        auto *current = editor->findChild<QListWidget *>(QStringLiteral("currentList"));
        QStringList entries = m_model.toolBars.value(bar);
        if (listNames(current) != entries && !m_stale.contains(bar)) {
            fail(QStringLiteral("the editor lists %1 as %2, expected %3")
                     .arg(bar, listNames(current).join(QLatin1Char(',')), entries.join(QLatin1Char(','))));
            return closeEditor(editor, QDialogButtonBox::Cancel);
        }
        entries = listNames(current);
        const auto clickNamed = [editor](const char *name) {
            if (auto *button = editor->findChild<QToolButton *>(QLatin1String(name)); button && button->isEnabled())
                button->click();
        };
        if (s.kind == Step::EditorInsert || s.kind == Step::EditorCancel) {
            QStringList names = listNames(available);
            names.removeAll(QStringLiteral("-"));
            QStringList candidates;
            for (const QString &n : names) {
                if (m_model.actionsOf(bar).contains(n))
                    candidates << n;
            }
            if (candidates.isEmpty())
                return closeEditor(editor, QDialogButtonBox::Cancel);
            const QString pick = candidates.at(int(s.b % uint(candidates.size())));
            if (current->count())
                current->setCurrentRow(current->count() - 1);
            for (int i = 0; i < available->count(); ++i) {
                if (static_cast<OrvanPrivate::ToolBarItem *>(available->item(i))->internalName() == pick)
                    available->setCurrentRow(i);
            }
            clickNamed("insertButton");
            entries << pick;
        } else if (s.kind == Step::EditorRemove) {
            if (entries.isEmpty())
                return closeEditor(editor, QDialogButtonBox::Cancel);
            const int row = int(s.b % uint(entries.size()));
            current->setCurrentRow(row);
            clickNamed("removeButton");
            entries.removeAt(row);
        } else {
            if (entries.size() < 2)
                return closeEditor(editor, QDialogButtonBox::Cancel);
            const int row = 1 + int(s.b % uint(entries.size() - 1));
            current->setCurrentRow(row);
            clickNamed("upButton");
            entries.swapItemsAt(row - 1, row);
        }
        if (listNames(current) != entries) {
            fail(QStringLiteral("the editor's list became %1, expected %2")
                     .arg(listNames(current).join(QLatin1Char(',')), entries.join(QLatin1Char(','))));
            return closeEditor(editor, QDialogButtonBox::Cancel);
        }
        if (s.kind == Step::EditorCancel)
            return closeEditor(editor, QDialogButtonBox::Cancel);
        closeEditor(editor, QDialogButtonBox::Ok);
        m_model.toolBars[bar] = entries;
        m_stale.remove(bar);
    }

    void editorDefaults()
    {
        OvEditToolBar *editor = openEditor(QStringLiteral("extraToolBar"));
        if (!editor || !m_failure.isEmpty())
            return;
        TesselTest::MessageBoxAnswerer answers(OvMessageBox::Continue, OvMessageBox::WarningContinueCancel);
        auto *buttons = editor->findChild<QDialogButtonBox *>();
        buttons->button(QDialogButtonBox::RestoreDefaults)->click();
        QCoreApplication::processEvents();
        delete m_window->findChild<OvEditToolBar *>();
        QCoreApplication::processEvents();
        // Every toolbar of the clients in the window back as shipped; shortcuts and visibility stay.
        // A plug-in that is off is not in the editor, so its toolbars stay as the user left them.
        const QMap<QString, QStringList> defaults = Model::defaultToolBars(m_model.extraEntry);
        const QStringList pluginToolBar = m_model.toolBars.value(QStringLiteral("pluginToolBar"));
        const QMap<QString, QStringList> pluginParts = m_model.pluginParts;
        m_model.toolBars = defaults;
        m_model.pluginParts = Model::defaultPluginParts();
        if (!m_model.plugin) {
            m_model.toolBars[QStringLiteral("pluginToolBar")] = pluginToolBar;
            m_model.pluginParts = pluginParts;
        }
        m_stale.remove(QStringLiteral("mainToolBar"));
        m_stale.remove(QStringLiteral("extraToolBar"));
        m_stale.remove(QStringLiteral("pluginToolBar"));
    }

    // One entry of a toolbar dragged before another entry of the same toolbar, or to its end.
    void drag(const Step &s)
    {
        QStringList bars = visibleToolBars();
        const QString name = bars.at(int(s.a % uint(bars.size())));
        QToolBar *bar = toolBar(name);
        if (!bar || bar->isHidden() || m_stale.contains(name))
            return;
        const QList<QAction *> shown = toolBarActions(bar);
        // Any entry shown is dragged: the owner's, and the plug-in's own entries merged onto an
        // application's toolbar.
        QList<QAction *> draggable;
        for (QAction *a : shown) {
            if (!a->isSeparator())
                draggable << a;
        }
        if (draggable.isEmpty())
            return;
        QAction *dragged = draggable.at(int(s.b % uint(draggable.size())));
        const int target = int(s.c % uint(shown.size() + 1)); // before shown[target], or the end
        if (target < shown.size() && (shown.at(target) == dragged || (target > 0 && shown.at(target - 1) == dragged)))
            return; // dropped onto itself: nothing moves
        // An entry the owner's file does not hold: another client's, merged in. An application's action
        // put onto the plug-in's toolbar is held by the plug-in's file, so it is not one of them.
        const QStringList ownEntries = m_model.toolBars.value(name);
        const auto foreign = [&](int i) {
            return !shown.at(i)->isSeparator() && !ownEntries.contains(shown.at(i)->objectName());
        };
        const bool amidForeign = target > 0 && target < shown.size() && foreign(target) && foreign(target - 1);
        // The plug-in's entries on an application's toolbar stand together where the plug-in's entries
        // go; its file orders them only among themselves. A drop before them puts the entry first of
        // them, one after them last: the toolbar shows it there at once.
        const bool pluginPart = name != QLatin1String("pluginToolBar") && pluginActions.contains(dragged->objectName());

        // A toolbar too narrow for its buttons moves the last ones into its overflow menu, where the
        // user sees no place to drop before them.
        QWidget *aim = bar->widgetForAction(target < shown.size() ? shown.at(target) : shown.last());
        if (!aim || !aim->isVisible())
            return;
        QPoint pos;
        if (target < shown.size()) {
            const QRect r = bar->widgetForAction(shown.at(target))->geometry();
            pos = QPoint(r.left() + qMax(1, r.width() / 4), r.center().y());
        } else {
            const QRect r = bar->widgetForAction(shown.last())->geometry();
            pos = QPoint(r.right() - 1, r.center().y());
        }
        OvToolBar::setToolBarsEditable(true);
        TesselTest::dropActionNames(bar, {dragged->objectName()}, pos);
        OvToolBar::setToolBarsEditable(false);
        QCoreApplication::processEvents();

        if (pluginPart) {
            QStringList &part = m_model.pluginParts[name];
            part.removeOne(dragged->objectName());
            int at = 0;
            for (int i = 0; i < target; ++i)
                at += shown.at(i) != dragged && part.contains(shown.at(i)->objectName()) ? 1 : 0;
            part.insert(at, dragged->objectName());
            return;
        }
        // The model: the dragged entry leaves its place and goes right before the entry it was
        // dropped before (before the merge point when that is the plug-in's entry), or to the end.
        // Amid the plug-in's entries the application's file has no place: the entry goes right after
        // them, at the merge point, or at the end when they stand at the end.
        QStringList &entries = m_model.toolBars[name];
        entries.removeOne(dragged->objectName());
        if (amidForeign) {
            const int merge = entries.indexOf(QStringLiteral("@merge"));
            entries.insert(merge < 0 ? entries.size() : merge + 1, dragged->objectName());
        } else if (target == shown.size()) {
            entries << dragged->objectName();
        } else {
            const QString before = shown.at(target)->isSeparator() ? QString() : shown.at(target)->objectName();
            int at;
            if (shown.at(target)->isSeparator()) {
                // The n-th separator shown is the n-th "-" of the entries.
                int nth = 0;
                for (int i = 0; i < target; ++i)
                    nth += shown.at(i)->isSeparator() ? 1 : 0;
                at = -1;
                for (int i = 0, seen = 0; i < entries.size(); ++i) {
                    if (entries.at(i) == QLatin1String("-") && seen++ == nth) {
                        at = i;
                        break;
                    }
                }
            } else if (!entries.contains(before)) {
                // Another client's entry: those stand at the merge point, or after all of the owner's.
                at = entries.contains(QStringLiteral("@merge")) ? entries.indexOf(QStringLiteral("@merge")) : entries.size();
            } else {
                at = entries.indexOf(before);
            }
            if (at < 0)
                return fail(QStringLiteral("the trial lost its place in %1").arg(name));
            entries.insert(at, dragged->objectName());
        }
    }

    void secondWindow(const Step &s)
    {
        Window second;
        second.show();
        QCoreApplication::processEvents();
        shortcutsDialog(&second, s, true);
        second.close();
    }

    // A newer application file: its version one up, with or without a change of its own (an extra
    // entry on the extra toolbar). The user's changes carry over at the next start.
    void shipNewer(const Step &s)
    {
        stop();
        m_model.version += 1;
        const bool change = s.a % 2;
        if (change && !m_model.extraEntry) {
            m_model.extraEntry = true;
            // A toolbar the user never changed takes the new entry; a changed one keeps the user's.
            if (m_model.toolBars.value(QStringLiteral("extraToolBar")) == QStringList{QStringLiteral("app_tool")})
                m_model.toolBars[QStringLiteral("extraToolBar")] << QStringLiteral("app_find");
        }
        shipFiles();
        m_stale.clear();
        start();
    }

    // The user's local UI file is replaced by a folder while the shortcuts dialog saves: the save
    // must be reported, keep the dialog open and lose nothing; the user then cancels.
    void failingSave(const Step &s)
    {
        const QString local = m_window->localXMLFile();
        const QString aside = local + QLatin1String(".trial-aside");
        const bool existed = QFile::exists(local);
        if (existed && !QFile::rename(local, aside))
            return fail(QStringLiteral("cannot move %1 aside").arg(local));
        QDir().mkpath(local);
        bool restored = false;
        const auto restore = [&]() {
            if (restored)
                return;
            restored = true;
            QDir().rmdir(local);
            if (existed)
                QFile::rename(aside, local);
        };
        Step own = s;
        own.a = s.a % uint(appActions.size()); // an action of the application, saved into its file
        shortcutsDialog(m_window.get(), own, true, false, restore);
        restore();
    }

    // The schemes panel of the shortcuts dialog: a new scheme, which starts as a copy of the shortcuts
    // in use, then OK or Cancel. Neither changes a shortcut, and the only scheme, "Default", is
    // never offered for deletion.
    void newScheme(const Step &s)
    {
        const bool accept = s.a % 2;
        QString problem;
        auto ran = TesselTest::whenModalOpens<OvShortcutsDialog>([&](OvShortcutsDialog *dialog) {
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            if (auto *details = dialog->findChild<QAbstractButton *>(QStringLiteral("detailsButton")))
                details->click();
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("schemeCombo"));
            auto *remove = dialog->findChild<QAbstractButton *>(QStringLiteral("deleteSchemeButton"));
            auto *create = dialog->findChild<QAbstractButton *>(QStringLiteral("newSchemeButton"));
            if (!combo || !remove || !create) {
                problem = QStringLiteral("no schemes panel");
                buttons->button(QDialogButtonBox::Cancel)->click();
                return;
            }
            if (combo->count() == 1 && remove->isEnabled())
                problem = QStringLiteral("Delete is offered for the only scheme, %1").arg(combo->currentText());
            const QString name = QStringLiteral("Work %1").arg(combo->count());
            auto named = TesselTest::whenModalOpens<QInputDialog>([&](QInputDialog *input) {
                input->setTextValue(name);
                input->accept();
            });
            TesselTest::MessageBoxAnswerer answers(OvMessageBox::PrimaryAction);
            create->click();
            if (!*named && problem.isEmpty())
                problem = QStringLiteral("no name asked for a new scheme");
            for (const QString &action : liveActions()) {
                const QStringList live = Model::listed(shortcutsOf(this->action(action)));
                if (!m_stale.contains(action) && live != Model::listed(m_model.shortcuts.value(action)) && problem.isEmpty())
                    problem = QStringLiteral("the new scheme changed the shortcuts of %1 to %2")
                                  .arg(action, live.join(QLatin1Char('|')));
            }
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        m_window->guiFactory()->configureShortcuts();
        QCoreApplication::processEvents();
        if (!*ran)
            return fail(QStringLiteral("no shortcuts dialog"));
        if (!problem.isEmpty())
            return fail(problem);
    }

    // The "File" menu opened as the user opens it, one entry right-clicked, and one choice of its
    // context menu: a new primary shortcut recorded in the small shortcut dialog (taken from the
    // action that had it), or the entry put on or taken off a toolbar.
    void menuEntry(const Step &s)
    {
        auto *menu = qobject_cast<QMenu *>(m_window->guiFactory()->container(QStringLiteral("file"), nullptr));
        if (!menu)
            return fail(QStringLiteral("no File menu"));
        QList<QAction *> entries;
        const QList<QAction *> all = menu->actions();
        for (QAction *a : all) {
            if (a->isVisible() && !a->isSeparator() && liveActions().contains(a->objectName()))
                entries << a;
        }
        if (entries.isEmpty())
            return;
        QAction *entry = entries.at(int(s.a % uint(entries.size())));
        const QString name = entry->objectName();
        menu->popup(QPoint(20, 20));
        if (!QTest::qWaitForWindowExposed(menu))
            return fail(QStringLiteral("the File menu does not open"));

        QString problem;
        bool chosen = false;
        QString toolBarChosen;
        Model after = m_model;
        QStringList changed = {name};
        auto *timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [&, timer]() {
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!popup || popup->objectName() != QLatin1String("menuEntryContextMenu"))
                return;
            timer->stop();
            chosen = true;
            const QList<QAction *> items = popup->actions();
            if (s.kind == Step::MenuShortcut) {
                QAction *configure = nullptr;
                for (QAction *a : items) {
                    if (OvLocalizedString::removeAcceleratorMarker(a->text()) == QLatin1String("Configure Shortcut..."))
                        configure = a;
                }
                if (!configure) {
                    problem = QStringLiteral("no Configure Shortcut... entry");
                    popup->hide();
                    return;
                }
                const QString key = keyPool.at(int(s.b % uint(keyPool.size())));
                auto ran = TesselTest::whenModalOpens<QDialog>([&](QDialog *dialog) {
                    auto *widget = dialog->findChild<OvKeySequenceWidget *>(QStringLiteral("priEditor"));
                    if (!widget) {
                        problem = QStringLiteral("no key button in the shortcut dialog");
                        dialog->reject();
                        return;
                    }
                    TesselTest::ConflictAnswerer steal(OvMessageBox::Continue);
                    widget->setKeySequence(QKeySequence(key), OvKeySequenceWidget::ValidateSequence);
                    if (portable(widget->keySequence()) != key) {
                        problem = QStringLiteral("the shortcut dialog did not take %1").arg(key);
                        dialog->reject();
                        return;
                    }
                    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                });
                // What this window shows for the actions another window changed meanwhile, and those
                // of them whose entry in the file gives the key up.
                QMap<QString, QStringList> ownView;
                QStringList givenUpInFile;
                for (const QString &n : qAsConst(m_stale)) {
                    if (QAction *a = this->action(n))
                        ownView[n] = shortcutsOf(a);
                }
                popup->hide();
                configure->trigger();
                if (!*ran && problem.isEmpty())
                    problem = QStringLiteral("no shortcut dialog");
                // The action is saved as this window shows it, with the new primary key.
                const QStringList shown = ownView.value(name, after.shortcuts[name]);
                // Recording the key the primary already shows asks nothing and changes nothing.
                if (shown.at(0) == key) {
                    changed.clear();
                    return;
                }
                // The action robbed of the key keeps its other one in its place. For an action another
                // window changed, the file gives the key up when it holds it there (and this window
                // then shows what the file holds); otherwise this window's view of it loses the key
                // and is saved.
                for (auto it = after.shortcuts.begin(); it != after.shortcuts.end(); ++it) {
                    // Only the actions in the window can give the key up: a plug-in that is off is
                    // not asked.
                    if (!liveActions().contains(it.key()))
                        continue;
                    const QStringList view = ownView.value(it.key(), it.value());
                    const QStringList &from = it.value().contains(key) ? it.value() : view;
                    if (it.key() == name || !from.contains(key))
                        continue;
                    if (m_stale.contains(it.key()) && it.value().contains(key))
                        givenUpInFile << it.key();
                    QStringList kept = from;
                    kept[kept.indexOf(key)].clear();
                    it.value() = kept;
                    changed << it.key();
                }
                after.shortcuts[name] = QStringList{key, shown.at(1) == key ? QString() : shown.at(1)};
                // As with the shortcuts dialog: the file gives up every key that this save stores for
                // the action, where another window saved it for an action this one did not touch. An
                // action robbed of the key is saved too, with the keys it keeps, and those are given
                // up as well by an action this one did not touch at all: otherwise the key would be
                // in the files twice.
                QStringList stored = after.shortcuts[name];
                QStringList storedByRobbed;
                for (const QString &n : qAsConst(changed)) {
                    if (n != name && !givenUpInFile.contains(n))
                        storedByRobbed += after.shortcuts.value(n);
                }
                for (const QString &n : qAsConst(m_stale)) {
                    if (n == name || (changed.contains(n) && !givenUpInFile.contains(n)) || !after.shortcuts.contains(n))
                        continue;
                    const QStringList givenUp = changed.contains(n) ? stored : stored + storedByRobbed;
                    QStringList &kept = after.shortcuts[n];
                    for (QString &k : kept) {
                        if (!k.isEmpty() && givenUp.contains(k)) {
                            k.clear();
                            if (!changed.contains(n))
                                changed << n;
                        }
                    }
                }
                return;
            }
            const QString selectName = s.kind == Step::MenuAddToToolBar ? QStringLiteral("addToToolBarAction")
                                                                         : QStringLiteral("removeFromToolBarAction");
            OvSelectAction *select = nullptr;
            for (QAction *a : items) {
                if (a->objectName() == selectName)
                    select = qobject_cast<OvSelectAction *>(a);
            }
            if (!select || !select->isVisible() || select->items().isEmpty()) {
                popup->hide();
                return;
            }
            const int index = int(s.b % uint(select->items().size()));
            const QString title = OvLocalizedString::removeAcceleratorMarker(select->items().at(index));
            toolBarChosen = title.startsWith(QLatin1String("Main")) ? QStringLiteral("mainToolBar")
                : title.startsWith(QLatin1String("Extra"))          ? QStringLiteral("extraToolBar")
                : title.startsWith(QLatin1String("Plug"))           ? QStringLiteral("pluginToolBar")
                                                                    : title;
            popup->setActiveAction(select);
            QTest::keyClick(popup, Qt::Key_Right);
            QMenu *sub = select->selectMenu();
            QTRY_VERIFY(sub->isVisible());
            for (int i = 0; i < index; ++i)
                QTest::keyClick(sub, Qt::Key_Down);
            QTest::keyClick(sub, Qt::Key_Return);
            if (popup->isVisible())
                popup->hide();
        });
        timer->start();
        const QPoint pos = menu->actionGeometry(entry).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, menu->mapToGlobal(pos));
        QApplication::sendEvent(menu, &event);
        QTRY_VERIFY_WITH_TIMEOUT(chosen, 2000);
        delete timer;
        menu->hide();
        QCoreApplication::processEvents();
        // The handler rebuilds the GUI once the event loop runs.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        if (!chosen)
            return fail(QStringLiteral("no context menu on %1").arg(name));
        if (!problem.isEmpty())
            return fail(problem);
        if (s.kind == Step::MenuShortcut) {
            m_model = after;
            for (const QString &n : changed)
                m_stale.remove(n);
            return;
        }
        if (toolBarChosen.isEmpty())
            return;
        if (!m_model.toolBars.contains(toolBarChosen))
            return fail(QStringLiteral("the context menu offers a toolbar called %1").arg(toolBarChosen));
        QStringList &bar = m_model.toolBars[toolBarChosen];
        // A plug-in's action added to an application's toolbar is kept in the plug-in's file, so that
        // it goes with the plug-in: it joins the plug-in's entries there.
        QStringList &part = pluginActions.contains(name) && toolBarChosen != QLatin1String("pluginToolBar")
            ? m_model.pluginParts[toolBarChosen]
            : bar;
        if (s.kind == Step::MenuAddToToolBar) {
            // A toolbar holds an action once.
            if (!part.contains(name))
                part << name;
        } else {
            // Each place the entry has on that toolbar goes.
            bar.removeAll(name);
            m_model.pluginParts[toolBarChosen].removeAll(name);
        }
    }

    QList<Step> m_steps;
    bool m_verbose;
    Model m_model;
    QSet<QString> m_stale;
    QString m_failure;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Plugin> m_plugin;
};

// The kinds of step left out of a run: TESSEL_TRIAL_WITHOUT names them, separated by commas, as the
// trial prints them ("new shortcut scheme").
QSet<int> kindsLeftOut()
{
    QSet<int> out;
    const QStringList names = qEnvironmentVariable("TESSEL_TRIAL_WITHOUT").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        for (int kind = 0; kind < Step::KindCount; ++kind) {
            if (name.trimmed() == QLatin1String(kindName(kind)))
                out.insert(kind);
        }
    }
    return out;
}

QList<Step> makeSteps(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    // Restarts and shipped files are rarer than edits.
    int weights[Step::KindCount] = {6, 2, 2, 4, 3, 2, 2, 1, 5, 2, 3, 2, 2, 1, 1, 3, 3, 2, 2};
    const QSet<int> leftOut = kindsLeftOut();
    for (int kind : leftOut)
        weights[kind] = 0;
    int total = 0;
    for (int w : weights)
        total += w;
    QList<Step> steps;
    for (int i = 0; i < count; ++i) {
        int roll = int(random.bounded(total));
        int kind = 0;
        while (roll >= weights[kind])
            roll -= weights[kind++];
        steps.append({kind, random.generate(), random.generate(), random.generate()});
    }
    return steps;
}

// Drops steps while the sequence still fails: halves first, then ever smaller pieces.
QList<Step> shrink(QList<Step> steps, QString *why)
{
    for (int chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
        for (int start = 0; start + chunk <= steps.size();) {
            QList<Step> shorter = steps.mid(0, start) + steps.mid(start + chunk);
            QString reason;
            const int at = Trial(shorter).run(&reason);
            if (at >= 0) {
                steps = shorter.mid(0, at + 1);
                *why = reason;
            } else {
                start += chunk;
            }
        }
    }
    return steps;
}

// A sequence of steps as the trial prints them, one a line or separated by ';': the kind's name and
// its three numbers, with or without the parentheses ("set shortcut (1 2 3); restart 4 5 6").
QList<Step> parseSteps(const QString &text, QString *error)
{
    QList<Step> steps;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[;\\n]")), Qt::SkipEmptyParts);
    for (const QString &raw : lines) {
        QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        line.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok[3] = {false, false, false};
        quint32 numbers[3] = {0, 0, 0};
        if (words.size() >= 4) {
            for (int i = 0; i < 3; ++i)
                numbers[i] = words.at(words.size() - 3 + i).toUInt(&ok[i]);
        }
        const QString name = words.mid(0, words.size() - 3).join(QLatin1Char(' '));
        int kind = -1;
        for (int k = 0; k < Step::KindCount; ++k) {
            if (name == QLatin1String(kindName(k)))
                kind = k;
        }
        if (kind < 0 || !ok[0] || !ok[1] || !ok[2]) {
            *error = QStringLiteral("cannot read the step \"%1\"").arg(raw.trimmed());
            return {};
        }
        steps.append({kind, numbers[0], numbers[1], numbers[2]});
    }
    return steps;
}

} // namespace

class CustomisationTrial : public QObject
{
    Q_OBJECT

public:
    static int steps;
    static quint32 seed;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(appName);
        closePlainBoxesWhenShown();
    }
    void trial();
};

int CustomisationTrial::steps = 300;
quint32 CustomisationTrial::seed = 0;

void CustomisationTrial::trial()
{
    // TESSEL_TRIAL_REPLAY runs a printed (shrunk) sequence as it is instead, and shrinks it no further.
    const bool replay = qEnvironmentVariableIsSet("TESSEL_TRIAL_REPLAY");
    QList<Step> all;
    if (replay) {
        QString error;
        all = parseSteps(qEnvironmentVariable("TESSEL_TRIAL_REPLAY"), &error);
        if (!error.isEmpty())
            QFAIL(qPrintable(error));
        std::fprintf(stderr, "customisation trial: replaying %d steps\n", int(all.size()));
    } else {
        std::fprintf(stderr, "customisation trial: %d steps, seed %u (replay: tst_customisationtrial %d %u)\n", steps,
                     seed, steps, seed);
        if (!qEnvironmentVariableIsEmpty("TESSEL_TRIAL_WITHOUT"))
            std::fprintf(stderr, "left out: %s\n", qPrintable(qEnvironmentVariable("TESSEL_TRIAL_WITHOUT")));
        all = makeSteps(seed, steps);
    }
    QString why;
    const int at = Trial(all, qEnvironmentVariableIsSet("TESSEL_TRIAL_VERBOSE")).run(&why);
    if (at < 0)
        return;
    QList<Step> failing = all.mid(0, at + 1);
    if (replay)
        QFAIL(qPrintable(QStringLiteral("the replayed sequence fails at step %1: %2").arg(at).arg(why)));
    failing = shrink(failing, &why);
    QString text = QStringLiteral("seed %1 fails after %2 steps; shrunk to %3:\n").arg(seed).arg(at + 1).arg(failing.size());
    for (const Step &s : failing)
        text += QStringLiteral("  %1 (%2 %3 %4)\n").arg(QLatin1String(kindName(s.kind))).arg(s.a).arg(s.b).arg(s.c);
    text += QStringLiteral("  -> ") + why;
    QFAIL(qPrintable(text));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    // STEPS and SEED come first on the command line, before any QTest option.
    std::vector<char *> rest;
    QList<QByteArray> numbers;
    for (int i = 0; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        bool isNumber = false;
        arg.toULongLong(&isNumber);
        if (i > 0 && isNumber && numbers.size() < 2)
            numbers << arg;
        else
            rest.push_back(argv[i]);
    }
    if (!qEnvironmentVariableIsEmpty("TESSEL_TRIAL_STEPS"))
        CustomisationTrial::steps = qEnvironmentVariableIntValue("TESSEL_TRIAL_STEPS");
    if (numbers.size() > 0)
        CustomisationTrial::steps = numbers.at(0).toInt();
    CustomisationTrial::seed = QRandomGenerator::global()->generate();
    if (!qEnvironmentVariableIsEmpty("TESSEL_TRIAL_SEED"))
        CustomisationTrial::seed = qgetenv("TESSEL_TRIAL_SEED").toUInt();
    if (numbers.size() > 1)
        CustomisationTrial::seed = numbers.at(1).toUInt();
    int count = int(rest.size());
    QApplication app(count, rest.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TesselTest::cleanTestLocations();
    CustomisationTrial tc;
    const int rc = QTest::qExec(&tc, count, rest.data());
    TesselTest::cleanTestLocations();
    return rc;
}

#include "tst_customisationtrial.moc"
