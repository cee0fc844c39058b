// Internal header, not part of the public API.
#ifndef CLIENTREBUILD_P_H
#define CLIENTREBUILD_P_H

#include <QList>

#include <functional>

class TesselClient;
class TesselFactory;

namespace OrvanPrivate {

/**
 * Builds the GUI of @p clients again: takes them out of @p factory, last first, runs @p beforeAdding
 * (to load changed descriptions), adds them again in their order and runs @p afterAdding. The window
 * the factory builds keeps what the user arranged on it: which toolbars are shown, their areas, rows
 * and order, its size and the focus widget. Adding a client applies the window's saved settings,
 * which lag behind a change the user made just now (a hidden toolbar is saved after a short delay),
 * so the layout the window has before the rebuild is given back after it.
 */
void rebuildKeepingLayout(TesselFactory *factory, const QList<TesselClient *> &clients,
                          const std::function<void()> &beforeAdding = std::function<void()>(),
                          const std::function<void()> &afterAdding = std::function<void()>());

} // namespace OrvanPrivate

#endif
