#ifndef OVTOOLBAR_H
#define OVTOOLBAR_H

#include "tessel_export.h"

#include <QToolBar>

#include <memory>

class QDomElement;
class QMainWindow;
class OvConfigGroup;
class OvMainWindow;
class TesselClient;
class OvToolBarPrivate;

/**
 * A toolbar whose icon size and text position follow layered defaults: the global look, the
 * application's UI description file and the user's own choice.
 *
 * The toolbar saves and restores those choices in the configuration store (applySettings(),
 * saveSettings()) and in the toolbar element of a UI description document (loadState(),
 * saveState()). All toolbars share one locked state, and each remembers the GUI clients whose
 * actions it shows. When its parent is an OvMainWindow, it reports its changes to that window.
 *
 * @snippet windows.cpp OvToolBar
 */
class TESSEL_EXPORT OvToolBar : public QToolBar
{
    Q_OBJECT

public:
    /**
     * A toolbar without object name. @p isMainToolBar selects the global defaults of the main
     * toolbar; with @p readConfig the application's configuration is applied at once. A
     * QMainWindow parent gets the toolbar added.
     */
    explicit OvToolBar(QWidget *parent, bool isMainToolBar = false, bool readConfig = true);

    /**
     * A toolbar named @p objectName; it is the main toolbar when the name is "mainToolBar". A
     * QMainWindow parent gets the toolbar added.
     */
    explicit OvToolBar(const QString &objectName, QWidget *parent = nullptr, bool readConfig = true);

    /**
     * A toolbar named @p objectName added to @p parent in @p area; with @p newLine it starts and
     * ends a line of toolbars of its own.
     */
    OvToolBar(const QString &objectName, QMainWindow *parent, Qt::ToolBarArea area, bool newLine = false,
              bool isMainToolBar = false, bool readConfig = true);

    ~OvToolBar() override;

    /// The parent when it is an OvMainWindow, null otherwise.
    OvMainWindow *mainWindow() const;

    /// Shows icons of @p size pixels square and records that size as the user's choice.
    void setIconDimensions(int size);

    /// The icon size of the global look for this kind of toolbar.
    int iconSizeDefault() const;

    /// Whether the toolbar offers its context menu.
    void setContextMenuEnabled(bool enable);
    /// True when the toolbar offers its context menu (the default); it needs an OvMainWindow parent.
    bool contextMenuEnabled() const;

    /**
     * Makes @p client the only GUI client whose actions this toolbar shows. The toolbar neither owns
     * nor watches its clients; the toolbar editor uses them to find the UI file to change.
     */
    void setTesselClient(TesselClient *client);
    /// Adds @p client to the GUI clients whose actions this toolbar shows.
    void addTesselClient(TesselClient *client);
    /// Removes @p client from the GUI clients whose actions this toolbar shows.
    void removeTesselClient(TesselClient *client);

    /// Restores title, position, visibility, icon size and text position from a "ToolBar" element.
    void loadState(const QDomElement &element);
    /// Writes the toolbar's state into @p element so that loadState() can restore it later.
    void saveState(QDomElement &element) const;

    /// Applies the user's icon size and text position stored in @p cg.
    void applySettings(const OvConfigGroup &cg);
    /// Stores the current icon size and text position in @p cg, removing values equal to their default.
    void saveSettings(OvConfigGroup &cg);

    /// Whether the toolbars of all main windows are locked in place (initially true).
    static bool toolBarsLocked();
    /**
     * Locks or unlocks the toolbars of all main windows: a locked toolbar cannot be moved. Toolbars
     * that were made immovable on their own stay so.
     */
    static void setToolBarsLocked(bool locked);

    /// Whether toolbars may be edited by dragging their buttons (set while the toolbar editor is shown).
    static bool toolBarsEditable();
    /// Lets the user drag buttons within and between toolbars (the toolbar editor does this).
    static void setToolBarsEditable(bool editable);

    /// Kept for compatibility; toolbars follow style changes on their own.
    void emitToolbarStyleChanged();

protected Q_SLOTS:
    /// Makes the toolbar immovable again when the administrator forbids movable toolbars.
    virtual void slotMovableChanged(bool movable);

protected:
    /**
     * Watches the toolbar's button widgets: a right click on a disabled button opens the toolbar's
     * context menu, and while toolbars are editable mouse input on a button drags the button.
     */
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// While toolbars are editable, a left press on a button starts a possible drag of it.
    void mousePressEvent(QMouseEvent *event) override;
    /// Ends a button drag that never started.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /**
     * While toolbars are editable, drags the pressed button once the mouse moved far enough; a
     * button moved to another toolbar leaves this one, and the new order is saved.
     */
    void mouseMoveEvent(QMouseEvent *event) override;
    /**
     * Opens the toolbar's context menu (text position, icon size, orientation, lock, configure)
     * when it is enabled and the toolbar sits in an OvMainWindow.
     */
    void contextMenuEvent(QContextMenuEvent *event) override;
    /// Watches the widgets of added actions and hides separators that would stand at an end or twice in a row.
    void actionEvent(QActionEvent *event) override;
    /// While toolbars are editable, accepts dragged actions of any collection and shows where they go.
    void dragEnterEvent(QDragEnterEvent *event) override;
    /// Moves the drop indicator to the place the dragged actions would go.
    void dragMoveEvent(QDragMoveEvent *event) override;
    /// Removes the drop indicator.
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    /// Inserts the dragged actions where the indicator stands and saves the toolbar's new order.
    void dropEvent(QDropEvent *event) override;

private Q_SLOTS:
    void slotAppearanceChanged();
    void slotContextRight();
    void slotContextTextRight();

private:
    Q_DECLARE_PRIVATE(OvToolBar)
    std::unique_ptr<OvToolBarPrivate> const d_ptr;
};

#endif
