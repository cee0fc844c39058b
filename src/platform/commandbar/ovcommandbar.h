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
 * Disabled actions, separators and actions without text are not offered. The typed text as a whole
 * word of an action's text ranks first, then at the start of a word, then anywhere in the text, then
 * its letters in order ("fuzzy" matches); otherwise actions keep the order of their groups. An entry
 * that carries the name of a group (a plug-in's on/off switch) or of a menu ranks behind the commands
 * matched as well, and a whole word in it counts as a word start. A checkable action shows whether it
 * is on and says what choosing it does.
 *
 * @snippet help.cpp OvCommandBar
 */
class TESSEL_EXPORT OvCommandBar : public QMenu
{
    Q_OBJECT
public:
    /// A named group of actions, shown with the group's name beside each action.
    struct ActionGroup {
        QString name;             ///< The group's name, such as a menu's or a component's.
        QList<QAction *> actions; ///< The group's actions, in the order they are offered.
    };

    /// An empty command bar over the window of @p parent; setActions() fills it.
    explicit OvCommandBar(QWidget *parent);
    ~OvCommandBar() override;

    /// Replaces the offered actions by those of the groups, in group order.
    void setActions(const QVector<ActionGroup> &actions);

    /// The line edit the user types into.
    QLineEdit *searchLine() const;
    /// The list of matching actions.
    QTreeView *view() const;

    /**
     * Six tenths of the parent window's width (300 to 800 pixels) by half its height (200 to 600
     * pixels); the primary screen's available area stands in for a hidden or missing window.
     */
    QSize sizeHint() const override;

protected:
    /// Places the bar centred near the top of the parent window, focuses the search line and
    /// selects the first match.
    void showEvent(QShowEvent *event) override;
    /**
     * Lets the arrow and page keys move the selection while the search line keeps the focus, Enter
     * run the selected action and Escape close the bar.
     */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(OvCommandBar)
    std::unique_ptr<OvCommandBarPrivate> const d_ptr;
};

#endif
