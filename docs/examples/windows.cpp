// Examples of the main window, toolbar and shortcut classes, shown in the API reference with @snippet.
#include <OvActionCollection>
#include <OvEditToolBar>
#include <OvKeySequenceWidget>
#include <OvLocalizedString>
#include <OvMainWindow>
#include <OvShortcutWidget>
#include <OvShortcutsDialog>
#include <OvShortcutsEditor>
#include <OvToggleToolBarAction>
#include <OvToolBar>
#include <TesselFactory>
#include <TesselWindow>

#include <QAction>
#include <QDialog>
#include <QMenuBar>
#include <QVBoxLayout>

//! [OvMainWindow]
// A window without the GUI engine that still keeps its size, bars and toolbars across runs.
class PlainWindow : public OvMainWindow
{
public:
    PlainWindow()
    {
        auto *bar = new OvToolBar(QStringLiteral("mainToolBar"), this);
        bar->setWindowTitle(ovTr("plain", "Main Toolbar").toString());
        addToolBar(bar);
        // Stored in the group "MainWindow" of the application's configuration, 500 ms after a change.
        setAutoSaveSettings();
    }
};
//! [OvMainWindow]

//! [OvToolBar]
OvToolBar *addSearchBar(OvMainWindow *window)
{
    // Its icon size and text position follow the user's settings and are saved with the window.
    auto *bar = new OvToolBar(QStringLiteral("searchToolBar"), window);
    bar->setWindowTitle(ovTr("viewer", "Search Toolbar").toString());
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}
//! [OvToolBar]

//! [OvToggleToolBarAction]
void addToolBarToggle(OvToolBar *bar, OvActionCollection *actions)
{
    // Checked while the toolbar is shown; toggling it shows or hides the toolbar.
    auto *toggle = new OvToggleToolBarAction(bar, ovTr("viewer", "Show &Search Toolbar").toString(), actions);
    actions->addAction(QStringLiteral("options_show_search_toolbar"), toggle);
}
//! [OvToggleToolBarAction]

//! [OvEditToolBar]
// A window that opens the toolbar editor on its search toolbar first. (TesselWindow's own
// configureToolbars(), behind Settings > Configure Toolbars, does the same for the main toolbar.)
class Viewer : public TesselWindow
{
public:
    void editSearchToolBar()
    {
        // Edits the toolbars of every client of the window's factory. OK and Apply write the user's
        // copies of the UI files; the window then rebuilds its GUI from them.
        auto *dialog = new OvEditToolBar(guiFactory(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setDefaultToolBar(QStringLiteral("searchToolBar"));
        connect(dialog, &OvEditToolBar::newToolBarConfig, this, &Viewer::saveNewToolbarConfig);
        dialog->show();
    }
};
//! [OvEditToolBar]

//! [OvShortcutsDialog]
void configureShortcuts(OvActionCollection *app, OvActionCollection *plugin, QWidget *parent)
{
    OvShortcutsDialog dialog(OvShortcutsEditor::AllActionTypes, OvShortcutsEditor::AllowLetterShortcuts, parent);
    dialog.addCollection(app);
    dialog.addCollection(plugin, ovTr("viewer", "Plug-in").toString());
    dialog.configure(); // saves the shortcuts when the user presses OK
}
//! [OvShortcutsDialog]

//! [OvShortcutsEditor]
// The shortcuts editor as a page of the application's own settings dialog.
void addShortcutsPage(QDialog *settings, QVBoxLayout *layout, OvActionCollection *actions)
{
    auto *editor = new OvShortcutsEditor(actions, settings);
    layout->addWidget(editor);
    QObject::connect(settings, &QDialog::accepted, editor, &OvShortcutsEditor::save);
    QObject::connect(settings, &QDialog::rejected, editor, &OvShortcutsEditor::undo);
}
//! [OvShortcutsEditor]

//! [OvKeySequenceWidget]
OvKeySequenceWidget *shortcutField(OvActionCollection *actions, QWidget *parent)
{
    // Records one key sequence; one that an action of the collection already has is refused with a question.
    auto *field = new OvKeySequenceWidget(parent);
    field->setCheckActionCollections({actions});
    QObject::connect(field, &OvKeySequenceWidget::keySequenceChanged, parent, [](const QKeySequence &seq) {
        qDebug("recorded %s", qPrintable(seq.toString()));
    });
    return field;
}
//! [OvKeySequenceWidget]

//! [OvShortcutWidget]
OvShortcutWidget *editShortcuts(QAction *action, OvActionCollection *actions, QWidget *parent)
{
    // The primary and the alternate shortcut of one action.
    auto *widget = new OvShortcutWidget(parent);
    widget->setCheckActionCollections({actions});
    widget->setShortcut(action->shortcuts());
    QObject::connect(widget, &OvShortcutWidget::shortcutChanged, action,
                     [action](const QList<QKeySequence> &shortcuts) { action->setShortcuts(shortcuts); });
    return widget;
}
//! [OvShortcutWidget]
