#include "toolbarhandler_p.h"
#include "qtcompat_p.h"

#include "menuaccelerator_p.h"
#include "ovactioncollection.h"
#include "ovactionmenu.h"
#include "ovauthorized.h"
#include "ovlocalizedstring.h"
#include "ovstandardshortcut.h"
#include "ovtoggletoolbaraction.h"
#include "ovtoolbar.h"
#include "tesselfactory.h"
#include "tesselwindow.h"

#include <QAction>
#include <QDomDocument>
#include <QDomElement>
#include <QMenu>
#include <QPointer>
#include <QVector>

namespace {

const QLatin1String actionListName("show_menu_and_toolbar_actionlist");

// The handler's own UI description: one action list in the "settings" menu, which the standards file
// merges right after "options_show_toolbar".
const QLatin1String guiDescription(
    "<!DOCTYPE gui><gui name=\"StandardToolBarMenuHandler\"><MenuBar>    <Menu name=\"settings\">"
    "        <ActionList name=\"%1\" />    </Menu></MenuBar></gui>");

} // namespace

namespace OrvanPrivate {

class ToolBarHandlerPrivate
{
public:
    void init(ToolBarHandler *q, TesselWindow *window);
    // Whether found differs from the toolbars the entries were made for.
    bool toolBarsChanged(const QVector<OvToolBar *> &found) const;
    void deleteActions();

    QPointer<TesselWindow> mainWindow;
    // What is plugged into the action list: nothing, one toggle action or one submenu action.
    QList<QPointer<QAction>> actions;
    // Every toggle action made for the current toolbars, also those inside the submenu.
    QList<QPointer<QAction>> toggleActions;
    // Guarded, so that a destroyed toolbar never compares equal to a new one made at the same address.
    QVector<QPointer<OvToolBar>> toolBars;
};

void ToolBarHandlerPrivate::init(ToolBarHandler *q, TesselWindow *window)
{
    mainWindow = window;
    QObject::connect(window->guiFactory(), &TesselFactory::clientAdded, q, &ToolBarHandler::clientAdded);
    // A removed client takes its toolbars along; without a rebuild their entries would linger in the
    // collection (and so in the command bar) until the menu is next opened.
    QObject::connect(window->guiFactory(), &TesselFactory::clientRemoved, q, &ToolBarHandler::setupActions);
    if (q->domDocument().documentElement().isNull())
        q->setXML(QString(guiDescription).arg(actionListName), false);
}

bool ToolBarHandlerPrivate::toolBarsChanged(const QVector<OvToolBar *> &found) const
{
    if (found.size() != toolBars.size())
        return true;
    for (const QPointer<OvToolBar> &known : toolBars) {
        if (!known)
            return true;
    }
    for (OvToolBar *toolBar : found) {
        bool known = false;
        for (const QPointer<OvToolBar> &old : toolBars) {
            if (old.data() == toolBar) {
                known = true;
                break;
            }
        }
        if (!known)
            return true;
    }
    return false;
}

void ToolBarHandlerPrivate::deleteActions()
{
    // The toggle actions inside a submenu belong to the collection, not to the submenu: they go too,
    // or the collection would keep entries for toolbars that are gone.
    QList<QPointer<QAction>> doomed = actions + toggleActions;
    actions.clear();
    toggleActions.clear();
    for (const QPointer<QAction> &action : doomed)
        delete action.data();
}

ToolBarHandler::ToolBarHandler(TesselWindow *mainWindow)
    : QObject(mainWindow)
    , TesselClient(mainWindow)
    , d_ptr(new ToolBarHandlerPrivate)
{
    Q_D(ToolBarHandler);
    d->init(this, mainWindow);
}

ToolBarHandler::ToolBarHandler(TesselWindow *mainWindow, QObject *parent)
    : QObject(parent)
    , TesselClient(mainWindow)
    , d_ptr(new ToolBarHandlerPrivate)
{
    Q_D(ToolBarHandler);
    d->init(this, mainWindow);
}

ToolBarHandler::~ToolBarHandler()
{
    Q_D(ToolBarHandler);
    d->deleteActions();
}

QAction *ToolBarHandler::toolBarMenuAction()
{
    Q_D(ToolBarHandler);
    return d->actions.isEmpty() ? nullptr : d->actions.constFirst().data();
}

void ToolBarHandler::setupActions()
{
    Q_D(ToolBarHandler);
    if (!factory() || !d->mainWindow)
        return;

    QVector<OvToolBar *> found;
    const QList<OvToolBar *> children = d->mainWindow->findChildren<OvToolBar *>();
    for (OvToolBar *toolBar : children) {
        if (toolBar->mainWindow() == d->mainWindow.data())
            found.append(toolBar);
    }
    if (!d->toolBarsChanged(found))
        return;

    unplugActionList(actionListName);
    d->deleteActions();

    OvActionCollection *collection = actionCollection();
    QList<QAction *> toggles;
    for (OvToolBar *toolBar : qAsConst(found)) {
        auto *toggle = new OvToggleToolBarAction(toolBar, toolBar->windowTitle(), collection);
        collection->addAction(toolBar->objectName(), toggle);
        toggles.append(toggle);
    }

    QList<QAction *> plugged;
    if (toggles.size() == 1) {
        QAction *only = toggles.constFirst();
        only->setText(OvStandardShortcut::label(OvStandardShortcut::ShowToolbar));
        plugged.append(only);
    } else if (toggles.size() > 1) {
        auto *menuAction = new OvActionMenu(ovTr("tessel5", "Toolbars Shown").toString(), collection);
        collection->addAction(QStringLiteral("toolbars_submenu_action"), menuAction);
        for (QAction *toggle : qAsConst(toggles))
            menuAction->menu()->addAction(toggle);
        for (QAction *toggle : qAsConst(toggles))
            addMissingAccelerator(toggle);
        plugged.append(menuAction);
    }

    d->toolBars.clear();
    for (OvToolBar *toolBar : qAsConst(found))
        d->toolBars.append(toolBar);
    for (QAction *action : qAsConst(plugged))
        d->actions.append(action);
    for (QAction *action : qAsConst(toggles))
        d->toggleActions.append(action);

    collection->readSettings(nullptr);

    if (OvAuthorized::authorizeAction(QStringLiteral("options_show_toolbar")))
        plugActionList(actionListName, plugged);
    for (QAction *action : qAsConst(plugged))
        addMissingAccelerator(action);

    // Toolbars made after this pass (outside the factory) are picked up before the menu opens.
    for (QAction *action : qAsConst(plugged)) {
        const QList<QWidget *> widgets = OrvanPrivate::QtCompat::associatedWidgets(action);
        for (QWidget *widget : widgets) {
            if (auto *menu = qobject_cast<QMenu *>(widget))
                connect(menu, &QMenu::aboutToShow, this, &ToolBarHandler::setupActions, Qt::UniqueConnection);
        }
    }
}

void ToolBarHandler::clientAdded(TesselClient *client)
{
    Q_UNUSED(client)
    setupActions();
}

} // namespace OrvanPrivate
