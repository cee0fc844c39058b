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

/**
 * The merge points of a container, in the order of the gaps they mark.
 *
 * Several merge points may share a position; their order in the list then tells which gap comes
 * first. Inserting items through one of them moves it and every later one at the same position
 * behind the items, and leaves the earlier ones in front, so a client's items sent one after the
 * other to the same merge point (its own group included) keep their order.
 *
 * A new merge point takes its place relative to the one it was placed through:
 * - defined with a "group" attribute naming a group of the container, it goes right behind that
 *   group's merge point: items that any client sends to the group later land in front of the items
 *   sent to the new merge point. Client A with "a1", group "g", merge point "mp" in group "g", "a2";
 *   client B with "b1" in group "g"; then client "mp" with "x": a1, b1, x, a2.
 * - otherwise it goes right in front of the point it was placed through (the one that carries the
 *   defining client's later items), so it stays between the client's items before and after it.
 */
using MergingIndexList = QVector<MergingIndex>;

/// A position in a node's list of merge points is an index into it; this value stands for its end.
constexpr int noMergePoint = -1;

} // namespace OrvanPrivate

#endif
