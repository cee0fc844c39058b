// Internal header, not part of the public API.
#ifndef BUILDSTATE_P_H
#define BUILDSTATE_P_H

#include "mergingindex_p.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class TesselBuilder;
class TesselClient;

namespace OrvanPrivate {

/// The working state of one build, removal or action-list pass of the factory.
struct BuildState {
    /// Empties everything that belongs to one pass; the factory's builder and its tags stay.
    void reset()
    {
        clientName.clear();
        listName.clear();
        listActions.clear();
        client = nullptr;
        clientBuilder = nullptr;
        defaultPoint = noMergePoint;
        clientPoint = noMergePoint;
    }

    /// The root "name" attribute of the processed client's document.
    QString clientName;
    QString listName;
    QList<QAction *> listActions;
    TesselClient *client = nullptr;

    /// Positions in the current node's merge points, or noMergePoint.
    int defaultPoint = noMergePoint;
    int clientPoint = noMergePoint;

    TesselBuilder *builder = nullptr;
    /// The factory's clients, in the order they were added.
    const QList<TesselClient *> *clients = nullptr;
    QStringList customTags;
    QStringList containerTags;

    TesselBuilder *clientBuilder = nullptr;
    QStringList clientCustomTags;
    QStringList clientContainerTags;
};

} // namespace OrvanPrivate

#endif
