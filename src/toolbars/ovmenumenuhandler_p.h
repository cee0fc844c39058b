// Internal header, not part of the public API.
#ifndef OVMENUMENUHANDLER_P_H
#define OVMENUMENUHANDLER_P_H

#include "tessel_export.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class OvActionCollection;
class OvSelectAction;
class OvToolBar;
class QAction;
class QMenu;
class TesselBuilder;
class TesselClient;

namespace OrvanPrivate {

/**
 * The context menu of the entries of the menus a GUI builder creates. Right-clicking an entry (or
 * pressing the menu key on the highlighted one) offers "Configure Shortcut..." for the entry's
 * action and, in a main window, "Add to Toolbar" and "Remove from Toolbar" with the window's
 * toolbars.
 *
 * A new shortcut is applied at once and saved with the action's collection. A toolbar change is
 * made on the live toolbar at once and written into the toolbar's element of the client's local UI
 * description file; the client's GUI is then rebuilt from it, so the change stays when the GUI is
 * built again.
 *
 * The builder creates one handler and installs it as event filter on every menu it makes.
 */
class TESSEL_TESTS_EXPORT OvMenuMenuHandler : public QObject
{
    Q_OBJECT

public:
    /// The handler of @p builder's menus; the builder deletes it.
    explicit OvMenuMenuHandler(TesselBuilder *builder);
    ~OvMenuMenuHandler() override;

    /// Makes the handler the event filter of @p menu.
    void insertMenu(QMenu *menu);

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The context menu while it runs, else null.
    QMenu *contextMenu() const;

private Q_SLOTS:
    void slotSetShortcut();
    void buildToolbarAction();
    void slotAddToToolBar(int index);
    void slotRemoveFromToolBar(int index);

private:
    void showContextMenu(QMenu *menu, const QPoint &pos);
    void createToolBarActions();
    TesselClient *builderClient() const;
    OvActionCollection *findCollection(QAction *action) const;
    /// The collection of the action the context menu is for; null, with a warning, where none has it.
    OvActionCollection *popupActionCollection() const;
    QList<OvActionCollection *> factoryCollections() const;
    QList<OvToolBar *> toolBarsHolding(QAction *action) const;
    /// Builds the GUI of every client of @p client's factory again, once the event loop runs.
    void rebuildClient(TesselClient *client);

    TesselBuilder *m_builder;
    OvSelectAction *m_toolbarAction = nullptr;
    OvSelectAction *m_removeAction = nullptr;
    QPointer<QMenu> m_popupMenu;
    QPointer<QAction> m_popupAction;
    QPointer<QMenu> m_contextMenu;
    QList<QPointer<OvToolBar>> m_removeToolBars;
};

} // namespace OrvanPrivate

#endif
