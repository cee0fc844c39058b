// Internal header, not part of the public API.
#ifndef OVTOOLBAR_P_H
#define OVTOOLBAR_P_H

#include "ovtoolbar.h"
#include "ovtoggleaction.h"

#include <QAction>
#include <QActionGroup>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QDomElement>
#include <QSet>
#include <QStringList>

#include <functional>

class TesselClient;
class TesselFactory;

namespace OrvanPrivate
{

/**
 * A setting with three levels: the global look, the application's UI description file and the
 * user. Each level is -1 while unset; the highest set level wins.
 */
class LayeredSetting
{
public:
    enum Level {
        GlobalDefault = 0,
        AppDefault = 1,
        User = 2,
        LevelCount = 3
    };

    int &operator[](Level level) { return m_values[level]; }
    int operator[](Level level) const { return m_values[level]; }

    /// The value of the highest level that is set, -1 when none is.
    int currentValue() const;
    /// The application's level when set, else the global default.
    int defaultValue() const;

private:
    int m_values[LevelCount] = {-1, -1, -1};
};

/// A button style read from its text form; unknown texts read as icon only.
int toolButtonStyleFromString(const QString &text);
/// The text form of a button style; values other than 1, 2 and 3 are written as "IconOnly".
QString toolButtonStyleToString(int style);
/// A toolbar area from its text form; "none" gives Qt::NoToolBarArea, unknown texts the top area.
Qt::ToolBarArea toolBarAreaFromString(const QString &text);
/// The lower-case text form of a toolbar area; areas other than left, right and bottom are "top".
QString toolBarAreaToString(Qt::ToolBarArea area);

} // namespace OrvanPrivate

class OvToolBarPrivate
{
    Q_DECLARE_PUBLIC(OvToolBar)
public:
    explicit OvToolBarPrivate(OvToolBar *qq);

    /// The set-up shared by every constructor.
    void init(bool readConfig, bool mainToolBar);
    /// Fills the global-default level of both settings from the global look.
    void loadGlobalDefaults();
    /// Shows the current icon size and button style and tells the main window.
    void applyCurrentSettings();
    /**
     * Hides leading, trailing and repeated separators. With @p changedAt, only the entries that a
     * change at that position can affect are looked at: those from the last visible button before it
     * up to the first visible button at or after @p firstUnchanged. -1 looks at the whole toolbar.
     */
    void adjustSeparatorVisibility(int changedAt = -1, int firstUnchanged = -1);
    /// The index of @p widget's item in the toolbar's layout, searched from the end, or -1.
    int layoutIndexOf(const QWidget *widget) const;
    /// Starts or stops watching @p widget and all its descendant widgets.
    void watchWidget(QWidget *widget, bool watch);

    // Context menu and drag editing (ovtoolbarediting.cpp).
    /// The action of that name among the toolbar's clients, with the client that has it.
    QAction *findAction(const QString &name, TesselClient **client = nullptr) const;
    /// The configure-toolbars action of the toolbar's clients or of the managed window; may be null.
    QAction *configureAction() const;
    /// The menu to show for a right click at @p globalPos.
    QMenu *contextMenu(const QPoint &globalPos);
    void buildContextMenu();
    void contextMenuAboutToShow();
    void contextMenuClosed();
    /// Entries of the icon-size submenu for the theme's sizes, after "Default".
    void addIconSizeEntries(QActionGroup *group);
    /// Writes the per-button text choice into the client's UI file.
    void contextShowTextToggled();
    /// The factory that built the toolbar, or null.
    TesselFactory *factory() const;
    /// The toolbar's element, in the document of the client @p home, that holds the entry @p name.
    QDomElement entryHome(const QString &name, TesselClient **home) const;
    /**
     * Writes @p toolBar of @p client's document into its local UI file, by applying @p sameChange to the
     * file's own toolbar where that can be done; tells the user when it fails.
     */
    bool storeToolBar(TesselClient *client, const QDomElement &toolBar,
                      const std::function<bool(QDomElement &)> &sameChange);
    /// Writes where the user dropped @p dropped into the description of the toolbar; only that entry moves.
    /// @p from is its index on this toolbar before the drop, or -1 when it came from elsewhere.
    void saveDroppedEntry(QAction *dropped, int from);
    /// Takes the entry @p name, dragged off the toolbar, out of its description.
    void saveRemovedEntry(const QString &name);

    OvToolBar *const q_ptr;

    bool isMainToolBar = false;
    bool contextMenuEnabled = true;
    bool unlockedMovable = true;
    bool adjustingSeparators = false;
    QSet<TesselClient *> clients;

    OrvanPrivate::LayeredSetting iconSizeSettings;
    OrvanPrivate::LayeredSetting toolButtonStyleSettings;

    // Context menu, built on first use.
    QMenu *context = nullptr;
    QMenu *contextOrient = nullptr;
    QMenu *contextMode = nullptr;
    QMenu *contextSize = nullptr;
    QAction *contextButtonTitle = nullptr;
    QAction *contextShowText = nullptr;
    QAction *contextButtonAction = nullptr;
    QAction *contextTop = nullptr;
    QAction *contextLeft = nullptr;
    QAction *contextRight = nullptr;
    QAction *contextBottom = nullptr;
    QAction *contextIcons = nullptr;
    QAction *contextTextRight = nullptr;
    QAction *contextText = nullptr;
    QAction *contextTextUnder = nullptr;
    QPointer<OvToggleAction> contextLockAction;
    QList<QPair<QAction *, int>> iconSizes;

    // Drag editing.
    /// The names of the actions being dragged in; looked up again at the drop.
    QStringList actionsBeingDragged;
    QAction *dropIndicatorAction = nullptr;
    QPointer<QAction> dragAction;
    QPoint dragStartPosition;
};

#endif
