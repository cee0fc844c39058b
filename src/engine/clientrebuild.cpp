/*
 * Takes a snapshot of the window's layout, size and focus, removes and re-adds the clients around
 * the two callbacks, then puts back whatever still exists.
 */
#include "clientrebuild_p.h"

#include "ovmainwindow.h"
#include "ovmainwindow_p.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tesselfactory_p.h"

#include <QApplication>
#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

namespace OrvanPrivate {

void rebuildKeepingLayout(TesselFactory *factory, const QList<TesselClient *> &clients,
                          const std::function<void()> &beforeAdding, const std::function<void()> &afterAdding)
{
    // Without a factory neither callback runs.
    if (!factory)
        return;
    // The window is the builder's widget; a factory without one may still be owned by its window.
    TesselBuilder *builder = TesselFactoryPrivate::get(factory)->state.builder;
    QPointer<QWidget> window = builder ? builder->widget() : nullptr;
    if (!window)
        window = qobject_cast<QWidget *>(factory->parent());
    auto *mainWindow = qobject_cast<QMainWindow *>(window.data());
    // Only a layout taken from the window right here is given back to it.
    const QByteArray layout = mainWindow ? mainWindow->saveState(0) : QByteArray();
    const QSize size = window ? window->size() : QSize();
    QPointer<QWidget> focus = QApplication::focusWidget();

    // Later clients go first because their toolbars may hold actions of earlier ones; three
    // clients leave as 2, 1, 0.
    for (int i = clients.size() - 1; i >= 0; --i)
        factory->removeClient(clients.at(i));
    if (beforeAdding)
        beforeAdding();
    for (TesselClient *client : clients)
        factory->addClient(client);
    if (afterAdding)
        afterAdding();

    // mainWindow is a raw pointer, so the guarded window, which turns null if the widget was
    // destroyed meanwhile, must be tested before it.
    if (window && mainWindow && !layout.isEmpty()) {
        if (auto *ovWindow = qobject_cast<OvMainWindow *>(mainWindow))
            OvMainWindowPrivate::restoreCurrentLayout(ovWindow, layout, false);
        else
            mainWindow->restoreState(layout, 0);
    }
    // Done after the layout, so that a size change from any earlier step is undone too.
    if (window && window->size() != size)
        window->resize(size);
    // A focus widget deleted with its container reads as null here, and the focus stays where it
    // is.
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

} // namespace OrvanPrivate
