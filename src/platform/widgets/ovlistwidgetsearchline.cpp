/*
 * Hides the items of a list widget that do not match the text typed into the line. Typing, a new
 * list, changed case sensitivity and a model reset all lead to updateSearch(), which tests every
 * item; inserted rows are tested on their own as they arrive. Both ways decide through the virtual
 * itemMatches(), so a subclass can change the rule in one place. The list is not owned and may be
 * destroyed first.
 */
#include "ovlistwidgetsearchline.h"

#include <QListWidget>
#include <QPointer>

class OvListWidgetSearchLinePrivate
{
public:
    // The list, until it is destroyed. It is reached through list(): a list being destroyed still
    // signals its model's reset after it has stopped being a QListWidget, and is then left alone.
    QPointer<QObject> listObject;
    QListWidget *list() const { return qobject_cast<QListWidget *>(listObject.data()); }
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
    // Kept so that setListWidget() can cut exactly these two links when the list is exchanged.
    QMetaObject::Connection rowsInserted;
    QMetaObject::Connection modelReset;
};

OvListWidgetSearchLine::OvListWidgetSearchLine(QWidget *parent, QListWidget *listWidget)
    : QLineEdit(parent)
    , d_ptr(new OvListWidgetSearchLinePrivate)
{
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, &OvListWidgetSearchLine::updateSearch);
    // Virtual calls made during construction reach this class's own itemMatches(), not an
    // override; with the line still empty it accepts every item.
    setListWidget(listWidget);
}

OvListWidgetSearchLine::~OvListWidgetSearchLine() = default;

QListWidget *OvListWidgetSearchLine::listWidget() const
{
    Q_D(const OvListWidgetSearchLine);
    return d->list();
}

void OvListWidgetSearchLine::setListWidget(QListWidget *listWidget)
{
    Q_D(OvListWidgetSearchLine);
    if (d->list()) {
        disconnect(d->rowsInserted);
        disconnect(d->modelReset);
        // Shows every item, also one that was hidden by other means than this search.
        for (int i = 0; i < d->list()->count(); ++i)
            d->list()->item(i)->setHidden(false);
    }
    d->listObject = listWidget;
    setEnabled(listWidget != nullptr);
    if (!listWidget)
        return;
    // Items added later (a list that is filled again) follow the current search at once.
    d->rowsInserted = connect(listWidget->model(), &QAbstractItemModel::rowsInserted, this,
                              [this](const QModelIndex &, int first, int last) {
                                  Q_D(OvListWidgetSearchLine);
                                  // The list is looked up anew for each row, so the loop ends if
                                  // it is gone.
                                  for (int row = first; row <= last && d->list(); ++row) {
                                      if (QListWidgetItem *item = d->list()->item(row))
                                          item->setHidden(!itemMatches(item, text()));
                                  }
                              });
    d->modelReset = connect(listWidget->model(), &QAbstractItemModel::modelReset, this, [this]() { updateSearch(); });
    updateSearch();
}

Qt::CaseSensitivity OvListWidgetSearchLine::caseSensitive() const
{
    Q_D(const OvListWidgetSearchLine);
    return d->sensitivity;
}

void OvListWidgetSearchLine::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    Q_D(OvListWidgetSearchLine);
    d->sensitivity = sensitivity;
    updateSearch();
}

void OvListWidgetSearchLine::updateSearch(const QString &)
{
    Q_D(OvListWidgetSearchLine);
    if (!d->list())
        return;
    // Read from the line itself, so that calls without an argument filter just as a keystroke
    // does.
    const QString search = text();
    QListWidgetItem *current = d->list()->currentItem();
    for (int i = 0; i < d->list()->count(); ++i) {
        QListWidgetItem *item = d->list()->item(i);
        item->setHidden(!itemMatches(item, search));
    }
    // Rows move as others are hidden or shown, so the current item is brought back into view,
    // unless it is hidden itself.
    if (current && !current->isHidden())
        d->list()->scrollToItem(current);
}

void OvListWidgetSearchLine::clear()
{
    QLineEdit::clear();
    // QLineEdit sends no textChanged() when the line was empty already, so the list is filtered
    // explicitly.
    updateSearch();
}

// Without regard to case, "AB" matches "Cabin". The empty search is passed here too, so an
// override has to accept it if clear() is to show every item.
bool OvListWidgetSearchLine::itemMatches(const QListWidgetItem *item, const QString &search) const
{
    Q_D(const OvListWidgetSearchLine);
    return search.isEmpty() || item->text().contains(search, d->sensitivity);
}
