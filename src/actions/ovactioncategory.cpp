/*
 * Keeps a titled, ordered list of actions for a collection, plus one program-wide list of existing
 * categories. The addAction() overloads with several arguments let the parent collection register
 * or create the action, then pass the result to the one-argument overload, which lists it. In
 * return, the collection finds its categories through liveCategories() and calls unlistAction()
 * when it drops an action.
 */
#include "ovactioncategory.h"
#include "ovactioncategory_p.h"

#include "ovactioncollection.h"
#include "tessellogging_p.h"

#include <QAction>

class OvActionCategoryPrivate
{
public:
    QList<QAction *> actions;
    QString text;
};

namespace {

QList<OvActionCategory *> &categories()
{
    // Built on first use, so it is ready even for a category constructed during static
    // initialization.
    static QList<OvActionCategory *> live;
    return live;
}

} // namespace

const QList<OvActionCategory *> &OrvanPrivate::liveCategories()
{
    return categories();
}

OvActionCategory::OvActionCategory(const QString &text, OvActionCollection *parent)
    : QObject(parent)
    , d_ptr(new OvActionCategoryPrivate)
{
    Q_D(OvActionCategory);
    d->text = text;
    categories().append(this);
}

OvActionCategory::~OvActionCategory()
{
    // The collection calls parent() on the listed categories, so a destroyed one must not stay
    // here.
    categories().removeOne(this);
}

OvActionCollection *OvActionCategory::collection() const
{
    return qobject_cast<OvActionCollection *>(parent());
}

QList<QAction *> OvActionCategory::actions() const
{
    Q_D(const OvActionCategory);
    return d->actions;
}

QString OvActionCategory::text() const
{
    Q_D(const OvActionCategory);
    return d->text;
}

void OvActionCategory::setText(const QString &text)
{
    Q_D(OvActionCategory);
    d->text = text;
}

QAction *OvActionCategory::addAction(const QString &name, QAction *action)
{
    OvActionCollection *coll = collection();
    if (!coll) {
        qCWarning(TESSEL_LOG) << "OvActionCategory" << text() << "has no collection to add" << name << "to";
        return nullptr;
    }
    // The collection goes first: an action it replaces under this name is unlisted before the new
    // one is appended.
    QAction *added = coll->addAction(name, action);
    addAction(added);
    return added;
}

QAction *OvActionCategory::addAction(const QString &name, const QObject *receiver, const char *member)
{
    OvActionCollection *coll = collection();
    if (!coll) {
        qCWarning(TESSEL_LOG) << "OvActionCategory" << text() << "has no collection to add" << name << "to";
        return nullptr;
    }
    QAction *added = coll->addAction(name, receiver, member);
    addAction(added);
    return added;
}

QAction *OvActionCategory::addAction(OvStandardAction::StandardAction actionType, const QObject *receiver,
                                     const char *member)
{
    OvActionCollection *coll = collection();
    if (!coll) {
        qCWarning(TESSEL_LOG) << "OvActionCategory" << text() << "has no collection to add a standard action to";
        return nullptr;
    }
    QAction *added = coll->addAction(actionType, receiver, member);
    addAction(added);
    return added;
}

QAction *OvActionCategory::addAction(OvStandardAction::StandardAction actionType, const QString &name,
                                     const QObject *receiver, const char *member)
{
    OvActionCollection *coll = collection();
    if (!coll) {
        qCWarning(TESSEL_LOG) << "OvActionCategory" << text() << "has no collection to add" << name << "to";
        return nullptr;
    }
    QAction *added = coll->addAction(actionType, name, receiver, member);
    addAction(added);
    return added;
}

void OvActionCategory::addAction(QAction *action)
{
    Q_D(OvActionCategory);
    // Null arrives when the collection returned no action. The search keeps entries unique: adding
    // A, B, A leaves A, B.
    if (action && !d->actions.contains(action))
        d->actions.append(action);
}

void OvActionCategory::unlistAction(QAction *action)
{
    Q_D(OvActionCategory);
    // Only the address is compared, as the action may already be in its destructor. Without
    // duplicates one removal is enough, and an unlisted action changes nothing.
    d->actions.removeOne(action);
}
