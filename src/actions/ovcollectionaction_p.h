// Internal header, not part of the public API.
#ifndef OVCOLLECTIONACTION_P_H
#define OVCOLLECTIONACTION_P_H

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QVariant>

#include <memory>

namespace OrvanPrivate {

/**
 * The action a collection creates itself (`OvActionCollection::addAction(name, receiver, member)`).
 * It is a plain QAction that declares the three properties every registered action gets: the
 * component name and display name of its collection and the default shortcuts remembered when a
 * factory first saw it. Read through QObject::property() they behave as the dynamic properties of
 * the same names on any other action (invalid until set); writing them here costs a member
 * assignment instead of a dynamic property's change event sent through the application, which a
 * window of thousands of actions would otherwise pay three times per action. It also tells its
 * collection of its destruction itself, so that the collection needs no connection per action.
 */
class OvCollectionAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QVariant componentName READ componentName WRITE setComponentName)
    Q_PROPERTY(QVariant componentDisplayName READ componentDisplayName WRITE setComponentDisplayName)
    Q_PROPERTY(QVariant _ov_DefaultShortcut READ savedDefaultShortcutsValue WRITE setSavedDefaultShortcutsValue)
public:
    explicit OvCollectionAction(QObject *parent = nullptr);
    ~OvCollectionAction() override;

    /// @p action as a collection's own action, or nullptr for any other action.
    static OvCollectionAction *of(QAction *action);
    static const OvCollectionAction *of(const QAction *action);

    /// Gives @p action its "componentName" and "componentDisplayName".
    static void setComponent(QAction *action, const QString &name, const QString &displayName);

    /// Who is told of this action's destruction by the action itself rather than through a
    /// connection to destroyed(): @p destroyed is called with @p context, unless @p alive holds false
    /// by then. One watcher at a time (the collection that registers the action first); other
    /// collections connect as usual.
    using DestroyedCallback = void (*)(void *context, QAction *action);
    void setWatcher(DestroyedCallback destroyed, void *context, const std::shared_ptr<bool> &alive);
    /// The watcher's context, or nullptr when there is none or it is gone.
    void *watcher() const { return m_watcherAlive && *m_watcherAlive ? m_watcherContext : nullptr; }

    QVariant componentName() const { return m_componentName; }
    void setComponentName(const QVariant &name) { m_componentName = name; }
    QVariant componentDisplayName() const { return m_componentDisplayName; }
    void setComponentDisplayName(const QVariant &name) { m_componentDisplayName = name; }
    /// Whether "_ov_DefaultShortcut" holds a value, and which.
    bool hasSavedDefaultShortcuts() const { return m_hasSavedDefaultShortcuts; }
    const QList<QKeySequence> &savedDefaultShortcuts() const { return m_savedDefaultShortcuts; }
    void setSavedDefaultShortcuts(const QList<QKeySequence> &shortcuts);
    QVariant savedDefaultShortcutsValue() const;
    void setSavedDefaultShortcutsValue(const QVariant &shortcuts);

private:
    QVariant m_componentName;
    QVariant m_componentDisplayName;
    // Kept as the list it is: the factory reads and writes it for every action of every build.
    QList<QKeySequence> m_savedDefaultShortcuts;
    bool m_hasSavedDefaultShortcuts = false;
    DestroyedCallback m_watcherDestroyed = nullptr;
    void *m_watcherContext = nullptr;
    std::shared_ptr<bool> m_watcherAlive;
};

} // namespace OrvanPrivate

#endif
