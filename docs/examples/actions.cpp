// Examples of the action classes, shown in the API reference with @snippet.
#include <OvActionCategory>
#include <OvActionCollection>
#include <OvLocalizedString>
#include <OvShortcutConflict>
#include <OvStandardAction>
#include <OvUndoActions>

#include <QAction>
#include <QDebug>
#include <QUndoStack>
#include <QWidget>

//! [OvActionCollection]
void createActions(OvActionCollection *actions, QWidget *view)
{
    QAction *refresh = actions->addAction(QStringLiteral("view_refresh"));
    refresh->setText(ovTr("viewer", "&Refresh").toString());
    actions->setDefaultShortcut(refresh, QKeySequence(Qt::Key_F5));
    QObject::connect(refresh, &QAction::triggered, view, qOverload<>(&QWidget::update));
    // The user's changed shortcuts come back from the configuration.
    actions->readSettings();
}
//! [OvActionCollection]

//! [OvActionCategory]
void groupActions(OvActionCollection *actions)
{
    // The shortcuts editor lists these two under "Navigation".
    auto *navigation = new OvActionCategory(ovTr("viewer", "Navigation").toString(), actions);
    navigation->addAction(QStringLiteral("viewer_first_page"))->setText(ovTr("viewer", "&First Page").toString());
    navigation->addAction(QStringLiteral("viewer_last_page"))->setText(ovTr("viewer", "&Last Page").toString());
}
//! [OvActionCategory]

//! [OvStandardAction]
void createStandardActions(QWidget *window, OvActionCollection *actions)
{
    // Standard name ("file_quit"), text, icon and shortcut; registered in the collection.
    OvStandardAction::create(OvStandardAction::Quit, window, &QWidget::close, actions);
    QAction *open = OvStandardAction::open(window, SLOT(openFile()), actions);
    open->setEnabled(false);
}
//! [OvStandardAction]

//! [OvUndoActions]
void createUndoActions(QUndoStack *stack, OvActionCollection *actions)
{
    // "edit_undo" and "edit_redo", with texts that name the next step ("Undo Typing").
    OvUndoActions::createUndoAction(stack, actions);
    OvUndoActions::createRedoAction(stack, actions);
}
//! [OvUndoActions]

//! [OvShortcutConflict]
void reportClashes(OvActionCollection *app, OvActionCollection *plugin)
{
    const QList<OvShortcutConflict> conflicts = OvShortcutConflict::findConflicts({app, plugin});
    for (const OvShortcutConflict &c : conflicts)
        qWarning() << c.action->objectName() << c.sequence << "clashes";
}
//! [OvShortcutConflict]
