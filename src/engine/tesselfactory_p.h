// Internal header, not part of the public API.
#ifndef TESSELFACTORY_P_H
#define TESSELFACTORY_P_H

#include "buildstate_p.h"
#include "containernode_p.h"
#include "tesselfactory.h"

#include <QDomDocument>
#include <QList>
#include <QVector>

#include <memory>

class TesselFactoryPrivate
{
    Q_DECLARE_PUBLIC(TesselFactory)
public:
    explicit TesselFactoryPrivate(TesselFactory *q);
    ~TesselFactoryPrivate();

    /// The private record of @p factory, for the engine's own code and its tests.
    static TesselFactoryPrivate *get(TesselFactory *factory) { return factory->d_func(); }

    /// Saves the working state before a pass; restoreState() brings it back afterwards.
    void pushState() { stateStack.append(state); }
    void popState()
    {
        state = stateStack.last();
        stateStack.removeLast();
    }
    /// Whether a pass of this factory is running.
    bool passRunning() const { return !stateStack.isEmpty(); }

    /// Remembers the default shortcuts of @p actions the first time they are seen; then, when
    /// @p apply is true, applies the shortcut scheme and the action properties of @p doc to them.
    void saveDefaultsAndApplyProperties(TesselClient *client, const QList<QAction *> &actions,
                                        const QDomDocument &doc, bool apply);

    TesselFactory *const q_ptr;
    OrvanPrivate::BuildState state;
    QVector<OrvanPrivate::BuildState> stateStack;
    std::unique_ptr<OrvanPrivate::ContainerNode> rootNode;
    QList<TesselClient *> clients;
};

#endif
