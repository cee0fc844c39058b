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
    /// An action menu without text, with an empty menu of its own.
    explicit OvActionMenu(QObject *parent);
    /// An action menu showing @p text, with an empty menu of its own.
    OvActionMenu(const QString &text, QObject *parent);
    /// An action menu showing @p icon and @p text, with an empty menu of its own.
    OvActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    ~OvActionMenu() override;

    /// The action's menu; never null while the action lives.
    QMenu *menu() const;
    /// Replaces the menu; the action takes ownership of the new one and deletes the old one.
    void setMenu(QMenu *menu);

    /// Appends @p action to the menu; the menu does not take ownership.
    void addAction(QAction *action);
    /// Appends a separator to the menu and returns it.
    QAction *addSeparator();
    /// Inserts a separator before @p before (at the end when null) and returns it.
    QAction *insertSeparator(QAction *before);
    /// Inserts @p action before @p before (at the end when null).
    void insertAction(QAction *before, QAction *action);
    /// Takes @p action out of the menu without deleting it.
    void removeAction(QAction *action);

    /**
     * How a toolbar button of this action opens the menu: InstantPopup (the default) opens it on
     * click; DelayedPopup and MenuButtonPopup trigger the action on click and show the menu on a
     * long press or from the arrow.
     */
    QToolButton::ToolButtonPopupMode popupMode() const;
    /// Sets how toolbar buttons open the menu; buttons made already follow at once.
    void setPopupMode(QToolButton::ToolButtonPopupMode popupMode);

protected:
    /**
     * Makes the toolbar button of this action, following the toolbar's icon size and button style;
     * null for any parent that is not a toolbar (a menu shows the submenu itself).
     */
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DECLARE_PRIVATE(OvActionMenu)
    std::unique_ptr<OvActionMenuPrivate> const d_ptr;
};

#endif
