/*
 * Holds a popup menu behind an action and builds the toolbar button that opens it. Each
 * constructor installs a fresh menu through setMenu(), which keeps the private QPointer and
 * QAction's own menu in step, and the add, insert and remove methods forward to whatever menu is
 * current. The popup mode is stored so that createWidget() can apply it to later buttons, while
 * setPopupMode() also updates the existing ones.
 */
#include "ovactionmenu.h"

#include <QMenu>
#include <QPointer>
#include <QToolBar>

class OvActionMenuPrivate
{
public:
    // Turns null by itself if other code deletes the menu, so the destructor cannot delete it
    // twice and the forwarding methods test it first.
    QPointer<QMenu> menu;
    QToolButton::ToolButtonPopupMode popupMode = QToolButton::InstantPopup;
};

static void setUpActionMenu(OvActionMenu *action)
{
    // The menu has no widget parent: it lives as long as the action, which deletes it.
    action->setMenu(new QMenu);
}

OvActionMenu::OvActionMenu(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new OvActionMenuPrivate)
{
    setUpActionMenu(this);
}

OvActionMenu::OvActionMenu(const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new OvActionMenuPrivate)
{
    setText(text);
    setUpActionMenu(this);
}

OvActionMenu::OvActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new OvActionMenuPrivate)
{
    setIcon(icon);
    setText(text);
    setUpActionMenu(this);
}

OvActionMenu::~OvActionMenu()
{
    Q_D(OvActionMenu);
    delete d->menu.data();
}

QMenu *OvActionMenu::menu() const
{
    Q_D(const OvActionMenu);
    return d->menu.data();
}

void OvActionMenu::setMenu(QMenu *menu)
{
    Q_D(OvActionMenu);
    // Setting the current menu again must stop here, because the code below would delete the menu
    // it has just installed.
    if (menu == d->menu)
        return;
    QMenu *old = d->menu.data();
    d->menu = menu;
    QAction::setMenu(menu);
    // Deleted last, once neither the pointer nor QAction refers to it.
    delete old;
}

void OvActionMenu::addAction(QAction *action)
{
    if (QMenu *m = menu())
        m->addAction(action);
}

QAction *OvActionMenu::addSeparator()
{
    QMenu *m = menu();
    return m ? m->addSeparator() : nullptr;
}

QAction *OvActionMenu::insertSeparator(QAction *before)
{
    QMenu *m = menu();
    return m ? m->insertSeparator(before) : nullptr;
}

void OvActionMenu::insertAction(QAction *before, QAction *action)
{
    if (QMenu *m = menu())
        m->insertAction(before, action);
}

void OvActionMenu::removeAction(QAction *action)
{
    if (QMenu *m = menu())
        m->removeAction(action);
}

QToolButton::ToolButtonPopupMode OvActionMenu::popupMode() const
{
    Q_D(const OvActionMenu);
    return d->popupMode;
}

void OvActionMenu::setPopupMode(QToolButton::ToolButtonPopupMode popupMode)
{
    Q_D(OvActionMenu);
    d->popupMode = popupMode;
    const QList<QWidget *> widgets = createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget))
            button->setPopupMode(popupMode);
    }
}

QWidget *OvActionMenu::createWidget(QWidget *parent)
{
    Q_D(OvActionMenu);
    // Only toolbars get a button of their own; menus show the action as a submenu entry.
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar)
        return nullptr;
    auto *button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(toolBar->iconSize());
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    // With the button as receiver, Qt drops both connections when it is destroyed.
    connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    button->setDefaultAction(this);
    // Applied after setDefaultAction(), which can change the popup mode of a button when its
    // action has a menu.
    button->setPopupMode(d->popupMode);
    return button;
}
