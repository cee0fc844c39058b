// Internal header, not part of the public API.
#ifndef SHORTCUTCONFLICTSPANEL_P_H
#define SHORTCUTCONFLICTSPANEL_P_H

#include "tessel_export.h"
#include "ovshortcutconflict.h"

#include <QGroupBox>
#include <QList>

class OvActionCollection;
class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace OrvanPrivate {

/**
 * The "Conflicts" view of the shortcuts dialog: one row per clash among the shortcuts of the
 * dialog's collections (OvShortcutConflict::findConflicts()), naming both actions, their components
 * and the keys. Selecting a row asks the dialog to show the row's first action in the editor.
 */
class TESSEL_TESTS_EXPORT ShortcutConflictsPanel : public QGroupBox
{
    Q_OBJECT

public:
    /// The tree's columns.
    enum Column { KindColumn, ActionColumn, ComponentColumn, KeysColumn, OtherActionColumn, OtherComponentColumn, OtherKeysColumn };

    explicit ShortcutConflictsPanel(QWidget *parent = nullptr);
    ~ShortcutConflictsPanel() override;

    /// Lists the conflicts among @p collections now.
    void refresh(const QList<OvActionCollection *> &collections);
    /// The conflicts listed, in row order.
    QList<OvShortcutConflict> conflicts() const;
    /// The tree of conflicts.
    QTreeWidget *tree() const;

    /// Wide enough for every column of the conflicts listed, so that a window making room for the
    /// panel shows them whole.
    QSize sizeHint() const override;

Q_SIGNALS:
    /// A row was selected (or activated); @p action is its first action.
    void actionSelected(QAction *action);
    /// A row was activated with Enter or a double click; the editor should take the focus.
    void actionActivated(QAction *action);

private:
    QAction *actionOf(QTreeWidgetItem *item) const;

    QTreeWidget *m_tree = nullptr;
    QLabel *m_summary = nullptr;
    QList<OvShortcutConflict> m_conflicts;
};

} // namespace OrvanPrivate

#endif
