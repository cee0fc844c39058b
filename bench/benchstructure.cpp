/*
 * Describes one synthetic main window in several forms: as rc text for createGUI(), as a Designer
 * form for QUiLoader and as direct Qt calls. All of them take names, texts and the placing of
 * actions from the same small helpers, so a change to a helper reaches every form and the builds
 * stay comparable. The size is a single global that is read anew on each call, so it must not
 * change between filling a collection and generating the text that goes with it.
 */
#include "benchstructure.h"

#include <OvActionCollection>

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVector>

#include <memory>

namespace Bench
{

namespace
{
int structureActions = 300;
}

int actionCount()
{
    return structureActions;
}

// Set this before building anything. The count has to be above zero, since toolBarAction() divides
// by it.
void setActionCount(int count)
{
    structureActions = count;
}

QString actionName(int i)
{
    // Three digits are the minimum width, not a limit: 7 gives bench_action_007 and 12345 gives
    // bench_action_12345.
    return QStringLiteral("bench_action_%1").arg(i, 3, 10, QLatin1Char('0'));
}

QString actionText(int i)
{
    return QStringLiteral("Action %1").arg(i);
}

QString menuName(int m)
{
    return QStringLiteral("menu_%1").arg(m, 2, 10, QLatin1Char('0'));
}

QString menuText(int m)
{
    return QStringLiteral("Menu &%1").arg(m);
}

QString toolBarName(int t)
{
    return t == 0 ? QStringLiteral("mainToolBar") : QStringLiteral("benchBar%1").arg(t);
}

// Also valid for m equal to menuCount, where it gives the end of the last menu. The division
// rounds down: if there were 10 menus, 305 actions would give 30 to each, and actions 300 to 304
// would exist without being in a menu.
int firstActionOfMenu(int m)
{
    return m * (actionCount() / menuCount);
}

int toolBarAction(int t, int k)
{
    // Spreads the picks over the whole range and wraps at the end: bar 3, entry 4 is 291 + 116 =
    // 407, which is action 107 of 300 but action 407 of 3000.
    return (t * 97 + k * 29) % actionCount();
}

QString rcText()
{
    QString rc = QStringLiteral("<gui name=\"bench\" version=\"1\">\n <MenuBar>\n");
    for (int m = 0; m < menuCount; ++m) {
        // The mnemonic's ampersand must be escaped to keep the XML well formed: "Menu &3" becomes
        // "Menu &amp;3". The generated names contain nothing that needs it.
        rc += QStringLiteral("  <Menu name=\"%1\"><text>%2</text>\n").arg(menuName(m), menuText(m).toHtmlEscaped());
        for (int i = firstActionOfMenu(m); i < firstActionOfMenu(m + 1); ++i)
            rc += QStringLiteral("   <Action name=\"%1\"/>\n").arg(actionName(i));
        rc += QStringLiteral("  </Menu>\n");
    }
    rc += QStringLiteral(" </MenuBar>\n");
    for (int t = 0; t < toolBarCount; ++t) {
        rc += QStringLiteral(" <ToolBar name=\"%1\"><text>Bar %2</text>\n").arg(toolBarName(t)).arg(t);
        for (int k = 0; k < toolBarActions; ++k)
            rc += QStringLiteral("  <Action name=\"%1\"/>\n").arg(actionName(toolBarAction(t, k)));
        rc += QStringLiteral(" </ToolBar>\n");
    }
    rc += QStringLiteral(" <StatusBar/>\n</gui>\n");
    return rc;
}

QString uiText()
{
    QString ui = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n"
                                " <class>BenchWindow</class>\n"
                                " <widget class=\"QMainWindow\" name=\"BenchWindow\">\n"
                                "  <widget class=\"QWidget\" name=\"centralwidget\"/>\n"
                                "  <widget class=\"QMenuBar\" name=\"menubar\">\n");
    for (int m = 0; m < menuCount; ++m) {
        ui += QStringLiteral("   <widget class=\"QMenu\" name=\"%1\">\n"
                             "    <property name=\"title\"><string>%2</string></property>\n")
                  .arg(menuName(m), menuText(m).toHtmlEscaped());
        // These entries refer by name to the actions declared near the end of the form.
        for (int i = firstActionOfMenu(m); i < firstActionOfMenu(m + 1); ++i)
            ui += QStringLiteral("    <addaction name=\"%1\"/>\n").arg(actionName(i));
        ui += QStringLiteral("   </widget>\n");
    }
    // Declaring the menus does not place them; these entries put them on the menu bar, in order.
    for (int m = 0; m < menuCount; ++m)
        ui += QStringLiteral("   <addaction name=\"%1\"/>\n").arg(menuName(m));
    ui += QStringLiteral("  </widget>\n");
    for (int t = 0; t < toolBarCount; ++t) {
        ui += QStringLiteral("  <widget class=\"QToolBar\" name=\"%1\">\n"
                             "   <property name=\"windowTitle\"><string>Bar %2</string></property>\n"
                             "   <attribute name=\"toolBarArea\"><enum>TopToolBarArea</enum></attribute>\n"
                             "   <attribute name=\"toolBarBreak\"><bool>false</bool></attribute>\n")
                  .arg(toolBarName(t))
                  .arg(t);
        for (int k = 0; k < toolBarActions; ++k)
            ui += QStringLiteral("   <addaction name=\"%1\"/>\n").arg(actionName(toolBarAction(t, k)));
        ui += QStringLiteral("  </widget>\n");
    }
    ui += QStringLiteral("  <widget class=\"QStatusBar\" name=\"statusbar\"/>\n");
    // Unlike the rc text, which relies on createActions(), the form has to define the actions and
    // their texts itself.
    for (int i = 0; i < actionCount(); ++i) {
        ui += QStringLiteral("  <action name=\"%1\"><property name=\"text\"><string>%2</string></property></action>\n")
                  .arg(actionName(i), actionText(i));
    }
    ui += QStringLiteral(" </widget>\n <resources/>\n <connections/>\n</ui>\n");
    return ui;
}

// Without an owner the window becomes the parent of the actions. A given owner must outlive the
// window, as in buildHandWritten().
void buildByHand(QMainWindow *window, HandWork work, QObject *owner)
{
    QVector<QAction *> actions(actionCount());
    // The owner's bookkeeping: the actions by name, each leaving when it dies.
    std::shared_ptr<QHash<QString, QAction *>> byName;
    if (work == HandWork::LikeTesselWindow)
        byName = std::make_shared<QHash<QString, QAction *>>();
    for (int i = 0; i < actionCount(); ++i) {
        auto *action = new QAction(actionText(i), owner ? owner : window);
        action->setObjectName(actionName(i));
        actions[i] = action;
        if (work == HandWork::LikeTesselWindow) {
            byName->insert(action->objectName(), action);
            // The copies of byName in these handlers keep the hash alive after this function
            // returns. The name is captured too, so the handler need not touch the dying action.
            QObject::connect(action, &QObject::destroyed, owner ? owner : window,
                             [byName, name = action->objectName()]() { byName->remove(name); });
        }
    }
    if (work == HandWork::LikeTesselWindow) {
        QAction *before = nullptr;
        // Inserting before a null action appends, and going backwards puts each action ahead of
        // its successor. Three actions give 2, then 1 2, then 0 1 2, so the window ends up with
        // them in creation order.
        for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
            window->insertAction(before, *it);
            before = *it;
        }
    }
    QMenuBar *bar = window->menuBar();
    for (int m = 0; m < menuCount; ++m) {
        // The bar is the parent because addMenu() does not take ownership of a QMenu passed to it.
        auto *menu = new QMenu(menuText(m), bar);
        menu->setObjectName(menuName(m));
        for (int i = firstActionOfMenu(m); i < firstActionOfMenu(m + 1); ++i)
            menu->addAction(actions.at(i));
        bar->addMenu(menu);
    }
    for (int t = 0; t < toolBarCount; ++t) {
        auto *toolBar = new QToolBar(QStringLiteral("Bar %1").arg(t), window);
        toolBar->setObjectName(toolBarName(t));
        for (int k = 0; k < toolBarActions; ++k)
            toolBar->addAction(actions.at(toolBarAction(t, k)));
        // Without an area argument the bar goes to the top, which matches the area set in
        // uiText().
        window->addToolBar(toolBar);
    }
    // Called for its side effect: the first call creates the status bar that the two generated
    // texts also ask for.
    window->statusBar();
    if (work == HandWork::WindowCarries)
        window->addActions(QList<QAction *>(actions.begin(), actions.end()));
}

// Uses the names that rcText() refers to, so both must run with the same action count.
void createActions(OvActionCollection *collection)
{
    for (int i = 0; i < actionCount(); ++i)
        collection->addAction(actionName(i))->setText(actionText(i));
}

} // namespace Bench
