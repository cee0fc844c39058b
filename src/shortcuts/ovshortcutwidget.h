#ifndef OVSHORTCUTWIDGET_H
#define OVSHORTCUTWIDGET_H

#include "tessel_export.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <memory>

class QAction;
class OvActionCollection;
class OvShortcutWidgetPrivate;

/**
 * Two key sequence widgets side by side, for the primary ("Main:") and the alternate shortcut of
 * an action, reported together as one shortcut list.
 *
 * @snippet windows.cpp OvShortcutWidget
 */
class TESSEL_EXPORT OvShortcutWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool modifierlessAllowed READ isModifierlessAllowed WRITE setModifierlessAllowed)

public:
    /// An empty form with a primary and an alternate editor.
    explicit OvShortcutWidget(QWidget *parent = nullptr);
    ~OvShortcutWidget() override;

    /// Whether keys that type text may be recorded without a modifier, in both editors.
    void setModifierlessAllowed(bool allow);
    /// The primary editor's setting.
    bool isModifierlessAllowed();

    /// Shows or hides the clear buttons of both editors.
    void setClearButtonsShown(bool show);

    /// Always two entries: the primary editor's sequence, then the alternate editor's (either may be empty).
    QList<QKeySequence> shortcut() const;

    /// Actions both editors check for clashes; they are not owned.
    void setCheckActionList(const QList<QAction *> &checkList);
    /// Collections both editors check for clashes; they are not owned.
    void setCheckActionCollections(const QList<OvActionCollection *> &actionCollections);

Q_SIGNALS:
    /// The shortcut list changed.
    void shortcutChanged(const QList<QKeySequence> &cut);

public Q_SLOTS:
    /// Fills the primary editor from the first entry and the alternate one from the second, without checks.
    void setShortcut(const QList<QKeySequence> &cut);
    /// Empties both editors.
    void clearShortcut();
    /// Applies the steals of the primary editor, then of the alternate editor.
    void applyStealShortcut();

private:
    Q_DECLARE_PRIVATE(OvShortcutWidget)
    std::unique_ptr<OvShortcutWidgetPrivate> const d_ptr;
};

#endif
