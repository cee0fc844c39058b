// Internal header, not part of the public API.
#ifndef MERGINGINDEX_P_H
#define MERGINGINDEX_P_H

#include <QString>
#include <QVector>

namespace OrvanPrivate {

/**
 * A named insertion position in a container: items that later clients send to this merge point are
 * inserted at @c value in the container's action list.
 */
struct MergingIndex {
    int value = 0;
    /// "<default>", the name of a named "Merge", "group" + name, or "actionlist" + name.
    QString mergingName;
    /// The client (root "name" attribute) whose document defined the position.
    QString clientName;
};

using MergingIndexList = QVector<MergingIndex>;

/// A position in a node's list of merge points is an index into it; this value stands for its end.
constexpr int noMergePoint = -1;

} // namespace OrvanPrivate

#endif
