#ifndef OVTOGGLETOOLBARACTION_H
#define OVTOGGLETOOLBARACTION_H

#include "tessel_export.h"

#include "ovtoggleaction.h"

#include <QString>

#include <memory>

class QEvent;
class QObject;
class OvToolBar;
class OvToggleToolBarActionPrivate;

/**
 * A checkable action that shows and hides one toolbar.
 *
 * Toggling the action shows or hides the toolbar and marks the toolbar's main window settings as
 * changed; showing or hiding the toolbar by any other means updates the check mark. When the
 * administrator refuses "options_show_toolbar", the action is disabled and invisible.
 *
 * @snippet windows.cpp OvToggleToolBarAction
 */
class TESSEL_EXPORT OvToggleToolBarAction : public OvToggleAction
{
    Q_OBJECT

public:
    /// An action bound to @p toolBar, checked while the toolbar is visible.
    OvToggleToolBarAction(OvToolBar *toolBar, const QString &text, QObject *parent);
    /// An action that only records the toolbar name @p toolBarName; it is bound to no toolbar.
    OvToggleToolBarAction(const char *toolBarName, const QString &text, QObject *parent);
    ~OvToggleToolBarAction() override;

    /// The bound toolbar; null when there is none or it has been destroyed.
    OvToolBar *toolBar();

    /// Follows the bound toolbar's show and hide events; never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slotToggled(bool checked) override;

private:
    Q_DECLARE_PRIVATE(OvToggleToolBarAction)
    std::unique_ptr<OvToggleToolBarActionPrivate> const d_ptr;
};

#endif
