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
    bool contextMenuEnabled() const;

    /// The GUI clients whose actions this toolbar may show; the toolbar neither owns nor watches them.
    void setTesselClient(TesselClient *client);
    void addTesselClient(TesselClient *client);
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
    static void setToolBarsLocked(bool locked);

    /// Whether toolbars may be edited by dragging their buttons (set while the toolbar editor is shown).
    static bool toolBarsEditable();
    static void setToolBarsEditable(bool editable);

    /// Kept for compatibility; toolbars follow style changes on their own.
    void emitToolbarStyleChanged();

protected Q_SLOTS:
    virtual void slotMovableChanged(bool movable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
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
