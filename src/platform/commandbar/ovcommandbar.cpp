/*
 * Shows a search line above a list of actions and runs the one that is chosen. Typed text goes to
 * the model as its filter, and after each change the first row is selected again. The search line
 * keeps the keyboard focus, so an event filter on it turns the navigation keys into moves of the
 * list's selection. Enter and a mouse click both end in runCurrent(), which closes the pop-up and
 * triggers the action. Size and position come from wantedGeometry(), which setActions(),
 * sizeHint() and showEvent() share.
 */
#include "ovcommandbar.h"

#include "ovcommandbardelegate_p.h"
#include "ovcommandbarmodel_p.h"
#include "ovlocalizedstring.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

using OrvanPrivate::OvCommandBarModel;

class OvCommandBarPrivate
{
public:
    void selectRow(int row);
    void moveSelection(int steps);
    void runCurrent();
    QRect wantedGeometry() const;

    OvCommandBar *q = nullptr;
    QLineEdit *lineEdit = nullptr;
    QTreeView *view = nullptr;
    OvCommandBarModel *model = nullptr;
};

void OvCommandBarPrivate::selectRow(int row)
{
    // With no match, row 0 is out of range too, so the selection is cleared and runCurrent() finds
    // nothing to run.
    if (row < 0 || row >= model->rowCount()) {
        view->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = model->index(row, 0);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index);
}

void OvCommandBarPrivate::moveSelection(int steps)
{
    const int count = model->rowCount();
    if (count == 0)
        return;
    // Without a current row the count starts at -1, so one step down lands on row 0.
    const int current = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    // The selection stops at the ends instead of wrapping: with 5 rows, row 3 and a page of 9, the
    // target 12 becomes row 4.
    selectRow(qBound(0, current + steps, count - 1));
}

void OvCommandBarPrivate::runCurrent()
{
    const QModelIndex current = view->currentIndex();
    QAction *action = current.isValid() ? model->actionAt(current.row()) : nullptr;
    if (!action)
        return;
    // As in a menu: the pop-up closes first, then the chosen action runs.
    q->hide();
    // The list was filled earlier, so the action may have been disabled since then.
    if (action->isEnabled())
        action->trigger();
}

QRect OvCommandBarPrivate::wantedGeometry() const
{
    QWidget *parentWindow = q->parentWidget() ? q->parentWidget()->window() : nullptr;
    QRect area;
    if (parentWindow && parentWindow->isVisible())
        area = QRect(parentWindow->mapToGlobal(QPoint(0, 0)), parentWindow->size());
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        area = QRect(0, 0, 800, 600);

    // The lower bound shrinks with the area, so the bar is never wider than a narrow window. A
    // width of 1000 gives 600, 2000 gives 800 instead of 1200, 400 gives 300 instead of 240, and
    // 200 gives 200.
    const int width = qBound(qMin(300, area.width()), area.width() * 6 / 10, 800);
    // The same scheme for the height: 700 gives 350, 300 gives 200 instead of 150.
    const int height = qBound(qMin(200, area.height()), area.height() / 2, 600);
    const int x = area.left() + (area.width() - width) / 2;
    const int y = area.top() + area.height() / 10;
    return QRect(x, y, width, height);
}

OvCommandBar::OvCommandBar(QWidget *parent)
    : QMenu(parent)
    , d_ptr(new OvCommandBarPrivate)
{
    Q_D(OvCommandBar);
    d->q = this;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    d->lineEdit = new QLineEdit(this);
    d->lineEdit->setClearButtonEnabled(true);
    d->lineEdit->setPlaceholderText(ovTrc("tessel5", "@info:placeholder", "Search…").toString());
    // The filter sees key presses before the line edit does, which is how eventFilter() can take
    // the arrow keys away from it.
    d->lineEdit->installEventFilter(this);
    layout->addWidget(d->lineEdit);

    d->model = new OvCommandBarModel(this);
    d->view = new QTreeView(this);
    d->view->setModel(d->model);
    // A view does not take ownership of its delegates, so the view is passed as the parent that
    // deletes it.
    d->view->setItemDelegateForColumn(0, new OrvanPrivate::OvCommandBarDelegate(d->view));
    d->view->setHeaderHidden(true);
    d->view->setRootIsDecorated(false);
    d->view->setUniformRowHeights(true);
    d->view->setAllColumnsShowFocus(true);
    d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The line edit keeps the focus; the list only shows the choice.
    d->view->setFocusPolicy(Qt::NoFocus);
    d->view->header()->setStretchLastSection(false);
    // The action text takes the width that the shortcut column leaves over.
    d->view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    d->view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(d->view);

    connect(d->lineEdit, &QLineEdit::textChanged, this, [d](const QString &text) {
        d->model->setFilterText(text);
        d->selectRow(0);
    });
    // Also covers resets that don't come from typing, such as a listed action being destroyed. The
    // connection is made after setModel(), so the view has handled the reset and dropped its old
    // current index before row 0 is selected.
    connect(d->model, &QAbstractItemModel::modelReset, this, [d]() { d->selectRow(0); });
    connect(d->view, &QAbstractItemView::clicked, this, [d](const QModelIndex &index) {
        d->selectRow(index.row());
        d->runCurrent();
    });
}

OvCommandBar::~OvCommandBar() = default;

void OvCommandBar::setActions(const QVector<ActionGroup> &actions)
{
    Q_D(OvCommandBar);
    QVector<QPair<QString, QList<QAction *>>> groups;
    groups.reserve(actions.size());
    for (const ActionGroup &group : actions)
        groups.append(qMakePair(group.name, group.actions));
    // The model keeps its filter, so text still in the search line applies to the new groups as
    // well.
    d->model->setActionGroups(groups);
    d->selectRow(0);
    // QMenu::exec() without a position shows the pop-up at pos(); put it where it belongs.
    setGeometry(d->wantedGeometry());
}

QLineEdit *OvCommandBar::searchLine() const
{
    Q_D(const OvCommandBar);
    return d->lineEdit;
}

QTreeView *OvCommandBar::view() const
{
    Q_D(const OvCommandBar);
    return d->view;
}

QSize OvCommandBar::sizeHint() const
{
    Q_D(const OvCommandBar);
    return d->wantedGeometry().size();
}

void OvCommandBar::showEvent(QShowEvent *event)
{
    Q_D(OvCommandBar);
    QMenu::showEvent(event);
    // The parent window may have moved or changed size since setActions() placed the bar.
    setGeometry(d->wantedGeometry());
    d->lineEdit->setFocus(Qt::PopupFocusReason);
    if (!d->view->currentIndex().isValid())
        d->selectRow(0);
}

bool OvCommandBar::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(OvCommandBar);
    if (watched == d->lineEdit && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // A page is the number of visible rows less one, so one row stays in sight: 200 pixels
        // with rows of 20 give 9. The inner qMax() keeps the divisor positive when the list is
        // empty and has no row to measure.
        const int page = qMax(1, d->view->viewport()->height() / qMax(1, d->view->sizeHintForRow(0)) - 1);
        switch (keyEvent->key()) {
        case Qt::Key_Up:
            d->moveSelection(-1);
            // Returning true keeps the key from the line edit; keys not listed here still reach it
            // and edit the text.
            return true;
        case Qt::Key_Down:
            d->moveSelection(1);
            return true;
        case Qt::Key_PageUp:
            d->moveSelection(-page);
            return true;
        case Qt::Key_PageDown:
            d->moveSelection(page);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            d->runCurrent();
            return true;
        case Qt::Key_Escape:
            hide();
            return true;
        default:
            break;
        }
    }
    return QMenu::eventFilter(watched, event);
}
