/*
 * Presents a list of texts as checkable entries of a submenu and reports which one the user picks.
 * The action group's entries and the stored texts share one order, so an index found in the group
 * also addresses the text list; setItems() and clear() change both together to keep that true. A
 * user's pick travels from the entry through the group's triggered signal to _ov_itemTriggered(),
 * which emits index and text.
 */
#include "ovselectaction.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

class OvSelectActionPrivate
{
public:
    QPointer<QMenu> menu;
    QActionGroup *group = nullptr;
    QStringList items;
};

namespace {

// An item text keeps its ampersands: doubled, the menu shows them instead of taking them as a marker.
QString menuText(const QString &text)
{
    QString escaped = text;
    // "Cut & Paste" becomes "Cut && Paste" here, while the stored item keeps the single ampersand
    // for currentText().
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

} // namespace

static void setUpSelectAction(OvSelectAction *q, OvSelectActionPrivate *d)
{
    // The submenu has no widget parent: it lives as long as the action, which deletes it.
    d->menu = new QMenu;
    d->group = new QActionGroup(q);
    d->group->setExclusive(true);
    q->setMenu(d->menu);
    // The string-based connect resolves the private slot by name at run time; a member pointer to
    // it would not compile in this free function.
    QObject::connect(d->group, SIGNAL(triggered(QAction*)), q, SLOT(_ov_itemTriggered(QAction*)));
}

OvSelectAction::OvSelectAction(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new OvSelectActionPrivate)
{
    setUpSelectAction(this, d_ptr.get());
}

OvSelectAction::OvSelectAction(const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new OvSelectActionPrivate)
{
    setText(text);
    setUpSelectAction(this, d_ptr.get());
}

OvSelectAction::OvSelectAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new OvSelectActionPrivate)
{
    setIcon(icon);
    setText(text);
    setUpSelectAction(this, d_ptr.get());
}

OvSelectAction::~OvSelectAction()
{
    Q_D(OvSelectAction);
    delete d->menu.data();
}

QStringList OvSelectAction::items() const
{
    Q_D(const OvSelectAction);
    return d->items;
}

void OvSelectAction::setItems(const QStringList &items)
{
    Q_D(OvSelectAction);
    clear();
    d->items = items;
    for (const QString &text : items) {
        // A QAction whose parent is an action group joins that group, which gives it its index and
        // makes it exclusive.
        auto *item = new QAction(menuText(text), d->group);
        item->setCheckable(true);
        if (d->menu)
            d->menu->addAction(item);
    }
}

void OvSelectAction::clear()
{
    Q_D(OvSelectAction);
    const QList<QAction *> entries = d->group->actions();
    for (QAction *item : entries) {
        if (d->menu)
            d->menu->removeAction(item);
        d->group->removeAction(item);
        delete item;
    }
    d->items.clear();
}

int OvSelectAction::currentItem() const
{
    Q_D(const OvSelectAction);
    // With nothing checked, the search for a null action finds no entry and gives -1.
    return d->group->actions().indexOf(d->group->checkedAction());
}

QString OvSelectAction::currentText() const
{
    Q_D(const OvSelectAction);
    const int index = currentItem();
    return index >= 0 ? d->items.at(index) : QString();
}

bool OvSelectAction::setCurrentItem(int index)
{
    Q_D(OvSelectAction);
    const QList<QAction *> entries = d->group->actions();
    if (index < -1 || index >= entries.size())
        return false;
    if (index == -1) {
        // setChecked() does not raise triggered(), so neither this branch nor the one below emits
        // the two signals.
        if (QAction *checked = d->group->checkedAction())
            checked->setChecked(false);
        return true;
    }
    entries.at(index)->setChecked(true);
    return true;
}

QAction *OvSelectAction::itemAction(int index) const
{
    Q_D(const OvSelectAction);
    const QList<QAction *> entries = d->group->actions();
    return index >= 0 && index < entries.size() ? entries.at(index) : nullptr;
}

QMenu *OvSelectAction::selectMenu() const
{
    Q_D(const OvSelectAction);
    return d->menu.data();
}

void OvSelectAction::_ov_itemTriggered(QAction *item)
{
    Q_D(OvSelectAction);
    const int index = d->group->actions().indexOf(item);
    if (index < 0)
        return;
    Q_EMIT indexTriggered(index);
    Q_EMIT textTriggered(d->items.at(index));
}
