#ifndef OVTOGGLEACTION_H
#define OVTOGGLEACTION_H

#include "tessel_export.h"

#include <QAction>
#include <QIcon>
#include <QString>

#include <memory>

class OvToggleActionPrivate;

/**
 * A checkable action. It can show another text, icon and tool tip while checked
 * (setCheckedState()); subclasses react to toggling by overriding slotToggled().
 */
class TESSEL_EXPORT OvToggleAction : public QAction
{
    Q_OBJECT
public:
    /// A checkable action without text.
    explicit OvToggleAction(QObject *parent);
    /// A checkable action showing @p text.
    OvToggleAction(const QString &text, QObject *parent);
    /// A checkable action showing @p icon and @p text.
    OvToggleAction(const QIcon &icon, const QString &text, QObject *parent);
    ~OvToggleAction() override;

    /**
     * Text (and, when not null, icon and tool tip) shown while the action is checked; the action's
     * own ones are shown while unchecked. An empty text switches the checked state look off.
     */
    void setCheckedState(const QString &text, const QIcon &icon = QIcon(), const QString &toolTip = QString());

protected Q_SLOTS:
    /// Called whenever the checked state changes; swaps in the checked-state look.
    virtual void slotToggled(bool checked);

private:
    Q_DECLARE_PRIVATE(OvToggleAction)
    std::unique_ptr<OvToggleActionPrivate> const d_ptr;
};

#endif
