#ifndef OVACTIONMENU_H
#define OVACTIONMENU_H

#include "tessel_export.h"

#include <QIcon>
#include <QString>
#include <QToolButton>
#include <QWidgetAction>

#include <memory>

class QMenu;
class OvActionMenuPrivate;

/**
 * An action that holds a submenu: in a menu it shows as a submenu entry, on a toolbar as a
 * button that pops the menu up. The action owns its menu.
 */
class TESSEL_EXPORT OvActionMenu : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QToolButton::ToolButtonPopupMode popupMode READ popupMode WRITE setPopupMode)
public:
    explicit OvActionMenu(QObject *parent);
    OvActionMenu(const QString &text, QObject *parent);
    OvActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    ~OvActionMenu() override;

    /// The action's menu; never null while the action lives.
    QMenu *menu() const;
    /// Replaces the menu; the action takes ownership of the new one and deletes the old one.
    void setMenu(QMenu *menu);

    void addAction(QAction *action);
    QAction *addSeparator();
    QAction *insertSeparator(QAction *before);
    void insertAction(QAction *before, QAction *action);
    void removeAction(QAction *action);

    /**
     * How a toolbar button of this action opens the menu: InstantPopup (the default) opens it on
     * click; DelayedPopup and MenuButtonPopup trigger the action on click and show the menu on a
     * long press or from the arrow.
     */
    QToolButton::ToolButtonPopupMode popupMode() const;
    void setPopupMode(QToolButton::ToolButtonPopupMode popupMode);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DECLARE_PRIVATE(OvActionMenu)
    std::unique_ptr<OvActionMenuPrivate> const d_ptr;
};

#endif
