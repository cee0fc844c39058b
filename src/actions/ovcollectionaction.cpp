#include "ovcollectionaction_p.h"

namespace OrvanPrivate {

OvCollectionAction::OvCollectionAction(QObject *parent)
    : QAction(parent)
{
}

// The collection hears of the destruction before QAction's own destructor runs; everything else
// connected to destroyed() hears of it afterwards, as before.
OvCollectionAction::~OvCollectionAction()
{
    if (void *context = watcher())
        m_watcherDestroyed(context, this);
}

void OvCollectionAction::setWatcher(DestroyedCallback destroyed, void *context, const std::shared_ptr<bool> &alive)
{
    m_watcherDestroyed = context ? destroyed : nullptr;
    m_watcherContext = context;
    m_watcherAlive = context ? alive : nullptr;
}

OvCollectionAction *OvCollectionAction::of(QAction *action)
{
    // Compared by class: cheaper than qobject_cast's walk up the class chain for the plain actions
    // that fail it. Nothing derives from this class.
    return action && action->metaObject() == &staticMetaObject ? static_cast<OvCollectionAction *>(action) : nullptr;
}

const OvCollectionAction *OvCollectionAction::of(const QAction *action)
{
    return of(const_cast<QAction *>(action));
}

void OvCollectionAction::setComponent(QAction *action, const QString &name, const QString &displayName)
{
    if (OvCollectionAction *own = of(action)) {
        own->m_componentName = name;
        own->m_componentDisplayName = displayName;
        return;
    }
    action->setProperty("componentName", name);
    action->setProperty("componentDisplayName", displayName);
}

void OvCollectionAction::setSavedDefaultShortcuts(const QList<QKeySequence> &shortcuts)
{
    m_savedDefaultShortcuts = shortcuts;
    m_hasSavedDefaultShortcuts = true;
}

QVariant OvCollectionAction::savedDefaultShortcutsValue() const
{
    return m_hasSavedDefaultShortcuts ? QVariant::fromValue(m_savedDefaultShortcuts) : QVariant();
}

// An invalid value removes it, as it removes a dynamic property.
void OvCollectionAction::setSavedDefaultShortcutsValue(const QVariant &shortcuts)
{
    m_hasSavedDefaultShortcuts = shortcuts.isValid();
    m_savedDefaultShortcuts = m_hasSavedDefaultShortcuts ? shortcuts.value<QList<QKeySequence>>() : QList<QKeySequence>();
}

} // namespace OrvanPrivate
