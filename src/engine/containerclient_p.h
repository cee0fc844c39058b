// Internal header, not part of the public API.
#ifndef CONTAINERCLIENT_P_H
#define CONTAINERCLIENT_P_H

#include <QList>
#include <QMap>
#include <QString>

class QAction;
class TesselClient;

namespace OrvanPrivate {

/// What one client (or one group of a client) put into one container, so that it can be taken out.
struct ContainerClient {
    TesselClient *client = nullptr;
    /// The client's actions, in plugging order.
    QList<QAction *> actions;
    /// The actions the builder returned for the client's custom elements.
    QList<QAction *> customItems;
    /// "group" + the group's name, or empty.
    QString group;
    /// Action lists plugged at run time, by list name.
    QMap<QString, QList<QAction *>> pluggedLists;
    /// The merge point through which the record was created, or empty.
    QString mergingName;
};

} // namespace OrvanPrivate

#endif
