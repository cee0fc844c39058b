#ifndef OVCOMMANDBAR_H
#define OVCOMMANDBAR_H

#include "tessel_export.h"

#include <QList>
#include <QMenu>
#include <QString>
#include <QVector>

#include <memory>

class QAction;
class QLineEdit;
class QTreeView;
class OvCommandBarPrivate;

/**
 * A searchable pop-up over groups of actions: the user types part of an action's text, picks
 * one of the matching actions with the arrow keys or the mouse, and Enter runs it.
 *
 * Disabled actions, separators and actions without text are not offered. Matches of the typed
 * text as a substring or at the start of a word rank above matches of its letters in order
 * ("fuzzy" matches); otherwise actions keep the order of their groups.
 */
class TESSEL_EXPORT OvCommandBar : public QMenu
{
    Q_OBJECT
public:
    /// A named group of actions, shown with the group's name beside each action.
    struct ActionGroup {
        QString name;
        QList<QAction *> actions;
    };

    explicit OvCommandBar(QWidget *parent);
    ~OvCommandBar() override;

    /// Replaces the offered actions by those of the groups, in group order.
    void setActions(const QVector<ActionGroup> &actions);

    /// The line edit the user types into.
    QLineEdit *searchLine() const;
    /// The list of matching actions.
    QTreeView *view() const;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(OvCommandBar)
    std::unique_ptr<OvCommandBarPrivate> const d_ptr;
};

#endif
