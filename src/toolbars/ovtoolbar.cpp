/*
 * Implements a toolbar whose icon size and button style are resolved from layers of defaults and
 * user choices, kept both in the configuration and in an XML element. The constructors run init,
 * which fills the global layer, may read the configuration and connects the signals, and then
 * place the toolbar in its window. Later loadState, applySettings and slotAppearanceChanged update
 * layers and push the winners to QToolBar through applyCurrentSettings, while saveState and
 * saveSettings compare the live values with the default layers. Added and removed actions pass
 * through actionEvent, which maintains the event filter on the buttons and the visibility of
 * separators.
 */
#include "ovtoolbar.h"
#include "qtcompat_p.h"
#include "ovtoolbar_p.h"

#include "ovauthorized.h"
#include "ovconfiggroup.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmainwindow.h"
#include "ovsharedconfig.h"
#include "tessellogging_p.h"
#include "uifiles_p.h"

#include <QActionEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDomElement>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QToolButton>

namespace
{
// Process-wide state shared by every toolbar.
bool s_toolBarsLocked = true;
// Off at start. eventFilter reads the flag for every event it gets, so a change takes effect with
// the next one.
bool s_toolBarsEditable = false;

} // namespace

// The context menu and drag editing live in ovtoolbarediting.cpp.

namespace OrvanPrivate
{

// The highest level that is set wins, and -1 stands for "not set". The loop relies on the enum's
// order, with User at the top and GlobalDefault at the bottom; renumbering the levels would change
// which one wins.
int LayeredSetting::currentValue() const
{
    for (int level = User; level >= GlobalDefault; --level) {
        if (m_values[level] != -1)
            return m_values[level];
    }
    return -1;
}

// Leaves the User level out, so savers can tell a choice from a default. With 22 as GlobalDefault,
// 32 as AppDefault and 48 as User this gives 32, while currentValue gives 48.
int LayeredSetting::defaultValue() const
{
    return m_values[AppDefault] != -1 ? m_values[AppDefault] : m_values[GlobalDefault];
}

// Accepts two spellings per style in any letter case. Empty or unknown text gives icon-only rather
// than an error, so callers that must tell "no value" apart test for an empty string first.
int toolButtonStyleFromString(const QString &text)
{
    const QString style = text.toLower();
    if (style == QLatin1String("textbesideicon") || style == QLatin1String("icontextright"))
        return Qt::ToolButtonTextBesideIcon;
    if (style == QLatin1String("textundericon") || style == QLatin1String("icontextbottom"))
        return Qt::ToolButtonTextUnderIcon;
    if (style == QLatin1String("textonly"))
        return Qt::ToolButtonTextOnly;
    return Qt::ToolButtonIconOnly;
}

// The names written here are read back by toolButtonStyleFromString. Any style without its own
// case, ToolButtonFollowStyle included, is written as IconOnly.
QString toolButtonStyleToString(int style)
{
    switch (style) {
    case Qt::ToolButtonTextOnly:
        return QStringLiteral("TextOnly");
    case Qt::ToolButtonTextBesideIcon:
        return QStringLiteral("TextBesideIcon");
    case Qt::ToolButtonTextUnderIcon:
        return QStringLiteral("TextUnderIcon");
    default:
        return QStringLiteral("IconOnly");
    }
}

// "none" is a real answer that loadState takes as "leave the toolbar where it is"; empty or
// unknown text means the top area.
Qt::ToolBarArea toolBarAreaFromString(const QString &text)
{
    const QString position = text.toLower();
    if (position == QLatin1String("left"))
        return Qt::LeftToolBarArea;
    if (position == QLatin1String("right"))
        return Qt::RightToolBarArea;
    if (position == QLatin1String("bottom"))
        return Qt::BottomToolBarArea;
    if (position == QLatin1String("none"))
        return Qt::NoToolBarArea;
    return Qt::TopToolBarArea;
}

// NoToolBarArea falls into the default and becomes "top". The word "none" is written by saveState
// itself, for a toolbar outside an OvMainWindow.
QString toolBarAreaToString(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
        return QStringLiteral("left");
    case Qt::RightToolBarArea:
        return QStringLiteral("right");
    case Qt::BottomToolBarArea:
        return QStringLiteral("bottom");
    default:
        return QStringLiteral("top");
    }
}

} // namespace OrvanPrivate

using OrvanPrivate::LayeredSetting;

OvToolBarPrivate::OvToolBarPrivate(OvToolBar *qq)
    : q_ptr(qq)
{
}

// Runs from the constructor bodies of OvToolBar, once d_ptr is set, because applySettings reaches
// back into this object. isMainToolBar has to be stored before loadGlobalDefaults, which picks the
// icon group and the style key by it, and the global layer has to be filled before applySettings
// resolves the layers.
void OvToolBarPrivate::init(bool readConfig, bool mainToolBar)
{
    Q_Q(OvToolBar);
    isMainToolBar = mainToolBar;
    loadGlobalDefaults();

    // Without readConfig the global defaults stay in their layer and are not yet pushed to
    // QToolBar; that happens at the next applyCurrentSettings.
    if (readConfig) {
        const OvConfigGroup cg(OvSharedConfig::openConfig(), QString());
        q->applySettings(cg);
    }

    // The connections are made once, to the window that is the parent at this moment. A toolbar
    // given another parent later is not connected to that one here.
    if (OvMainWindow *mw = q->mainWindow()) {
        // Any change of the toolbar's look or place is part of the window's saved settings.
        QObject::connect(q, &QToolBar::allowedAreasChanged, mw, &OvMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::iconSizeChanged, mw, &OvMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::toolButtonStyleChanged, mw, &OvMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::movableChanged, mw, &OvMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::orientationChanged, mw, &OvMainWindow::setSettingsDirty);
    }

    // The lock flag starts as true, so a new toolbar cannot be moved until
    // setToolBarsLocked(false) has been called.
    q->setMovable(OvAuthorized::authorize(QStringLiteral("movable_toolbars")) && !OvToolBar::toolBarsLocked());
    q->toggleViewAction()->setEnabled(OvAuthorized::authorizeAction(QStringLiteral("options_show_toolbar")));
    // From here on each switch to movable is checked again, whoever calls setMovable. The call
    // above comes before this connection and has the authorization in its own condition.
    QObject::connect(q, &QToolBar::movableChanged, q, &OvToolBar::slotMovableChanged);
    q->setAcceptDrops(true);

    QObject::connect(OvIconLoader::global(), &OvIconLoader::iconLoaderSettingsChanged, q,
                     &OvToolBar::slotAppearanceChanged);
}

// Writes the GlobalDefault level alone, so it can run again when the icon loader's settings change
// without losing application defaults or user choices. A missing style key counts as
// TextBesideIcon.
void OvToolBarPrivate::loadGlobalDefaults()
{
    iconSizeSettings[LayeredSetting::GlobalDefault] =
        OvIconLoader::global()->currentSize(isMainToolBar ? OvIconLoader::MainToolbar : OvIconLoader::Toolbar);

    const OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Toolbar style"));
    const QString key = isMainToolBar ? QStringLiteral("ToolButtonStyle") : QStringLiteral("ToolButtonStyleOtherToolbars");
    toolButtonStyleSettings[LayeredSetting::GlobalDefault] =
        OrvanPrivate::toolButtonStyleFromString(group.readEntry(key, QStringLiteral("TextBesideIcon")));
}

// Pushes the winning value of each setting to QToolBar. The window is marked dirty even if nothing
// changed.
void OvToolBarPrivate::applyCurrentSettings()
{
    Q_Q(OvToolBar);
    const int size = iconSizeSettings.currentValue();
    q->setIconSize(QSize(size, size));
    const int style = toolButtonStyleSettings.currentValue();
    // Keeps values outside the four named styles away from the cast: -1 for "not set" and
    // ToolButtonFollowStyle leave the current style alone.
    if (style >= Qt::ToolButtonIconOnly && style <= Qt::ToolButtonTextUnderIcon)
        q->setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(style));
    if (OvMainWindow *mw = q->mainWindow())
        mw->setSettingsDirty();
}

// Shows a separator only where it stands between two visible buttons, and just the first of
// several in a row. In "A | | B |" the first separator is shown, the second is hidden as a repeat
// and the last because no button follows. changedAt is the position of the change, or -1 to walk
// the whole toolbar; firstUnchanged is the index from which a visible button may end the pass.
void OvToolBarPrivate::adjustSeparatorVisibility(int changedAt, int firstUnchanged)
{
    Q_Q(OvToolBar);
    // Showing or hiding a separator sends another action event; one pass sees the whole toolbar.
    if (adjustingSeparators)
        return;
    adjustingSeparators = true;

    // Right after a visible button the pass holds no pending separator and has seen a button, and
    // every separator got its state in an earlier pass. So a change at one position can only move
    // the separators between the last visible button before it and the first visible button behind
    // it; the pass starts and stops there instead of walking a toolbar with thousands of entries.
    const QList<QAction *> actions = q->actions();
    int begin = 0;
    // With no known position this bound lies behind the last index, so the early exit below cannot
    // trigger.
    int stopAt = actions.size();
    bool visibleNonSeparator = false;
    if (changedAt >= 0) {
        // After the last entry has been removed, changedAt equals the size of the list; the search
        // then starts at the entry that is now last.
        int last = qMin(changedAt, int(actions.size())) - 1;
        while (last >= 0 && (actions.at(last)->isSeparator() || !actions.at(last)->isVisible()))
            --last;
        // With no visible button before the change the pass begins at 0 with the flag still false,
        // so leading separators get hidden.
        if (last >= 0) {
            begin = last + 1;
            visibleNonSeparator = true;
        }
        stopAt = firstUnchanged;
    }

    // The separator met after a visible button. Whether it may show is known only when another
    // visible button turns up behind it.
    QAction *pendingSeparator = nullptr;
    for (int i = begin; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        if (action->isSeparator()) {
            if (visibleNonSeparator) {
                pendingSeparator = action;
                visibleNonSeparator = false;
            } else {
                action->setVisible(false);
            }
        } else if (action->isVisible()) {
            // Further buttons in the same group change nothing; the first one after a separator
            // settles the pending one.
            if (!visibleNonSeparator) {
                visibleNonSeparator = true;
                if (pendingSeparator) {
                    pendingSeparator->setVisible(true);
                    pendingSeparator = nullptr;
                }
            }
            // For "A | B C | D" with C newly added at 3, the pass begins at 3 and stopAt is 4. C
            // itself does not end it, since the separator at 4 may have been hidden until now; D
            // at 5 shows that separator and ends the pass. A visible button leaves no separator
            // pending, so the hiding after the loop is not triggered by this exit.
            if (i >= stopAt)
                break;
        }
    }
    // The end was reached with no visible button behind this separator, so it would be a trailing
    // one.
    if (pendingSeparator)
        pendingSeparator->setVisible(false);

    adjustingSeparators = false;
}

// Gives the same kind of index as QLayout::indexOf but searches from the end. It is -1 if the
// widget has no item in the layout. The widget must not be null, as that would match an item that
// holds no widget.
int OvToolBarPrivate::layoutIndexOf(const QWidget *widget) const
{
    Q_Q(const OvToolBar);
    // New entries mostly go to the end of a toolbar, and the last client added is the first to go.
    const QLayout *layout = q->layout();
    for (int i = layout->count() - 1; i >= 0; --i) {
        if (layout->itemAt(i)->widget() == widget)
            return i;
    }
    return -1;
}

// Covers the widget and the descendants it has now, so that clicks on the inner parts of a
// composite widget reach eventFilter as well. Children created later are not included. Watching a
// widget twice is harmless, since Qt keeps a filter object once per watched object.
void OvToolBarPrivate::watchWidget(QWidget *widget, bool watch)
{
    Q_Q(OvToolBar);
    const auto watchOne = [q, watch](QWidget *w) {
        if (watch)
            w->installEventFilter(q);
        else
            w->removeEventFilter(q);
    };
    watchOne(widget);
    // A tool button has no children: the list of descendants is built only for a widget that has some.
    if (widget->children().isEmpty())
        return;
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    for (QWidget *w : children)
        watchOne(w);
}

// The toolbar is set up before it joins the window. A parent that is not a QMainWindow just
// becomes the parent widget, with no toolbar area involved.
OvToolBar::OvToolBar(QWidget *parent, bool isMainToolBar, bool readConfig)
    : QToolBar(parent)
    , d_ptr(new OvToolBarPrivate(this))
{
    Q_D(OvToolBar);
    d->init(readConfig, isMainToolBar);

    if (QMainWindow *mw = qobject_cast<QMainWindow *>(parent))
        mw->addToolBar(this);
}

// Here the name decides the role: exactly "mainToolBar" selects the main toolbar's icon size and
// style key.
OvToolBar::OvToolBar(const QString &objectName, QWidget *parent, bool readConfig)
    : QToolBar(parent)
    , d_ptr(new OvToolBarPrivate(this))
{
    Q_D(OvToolBar);
    setObjectName(objectName);
    d->init(readConfig, objectName == QLatin1String("mainToolBar"));

    if (QMainWindow *mw = qobject_cast<QMainWindow *>(parent))
        mw->addToolBar(this);
}

OvToolBar::OvToolBar(const QString &objectName, QMainWindow *parent, Qt::ToolBarArea area, bool newLine,
                     bool isMainToolBar, bool readConfig)
    : QToolBar(parent)
    , d_ptr(new OvToolBarPrivate(this))
{
    Q_D(OvToolBar);
    setObjectName(objectName);
    d->init(readConfig, isMainToolBar);

    // Any QMainWindow can take the toolbar; only an OvMainWindow also records its changes.
    if (parent) {
        // With newLine the toolbar gets a break on both sides, so the next toolbar added to the
        // area starts a line of its own too.
        if (newLine)
            parent->addToolBarBreak(area);
        parent->addToolBar(area, this);
        if (newLine)
            parent->addToolBarBreak(area);
    }
}

OvToolBar::~OvToolBar()
{
    Q_D(OvToolBar);
    delete d->contextLockAction.data();
}

// Looks at the direct parent at the time of the call. The result is null for any other parent, a
// plain QMainWindow included, so callers have to check it.
OvMainWindow *OvToolBar::mainWindow() const
{
    return qobject_cast<OvMainWindow *>(parent());
}

// The User level is recorded along with the live size; otherwise the next applyCurrentSettings,
// for instance after a change of the icon loader's settings, would bring the old size back.
void OvToolBar::setIconDimensions(int size)
{
    Q_D(OvToolBar);
    setIconSize(QSize(size, size));
    d->iconSizeSettings[LayeredSetting::User] = size;
}

// Asks the icon loader afresh and does not consider an application default from the layers.
int OvToolBar::iconSizeDefault() const
{
    Q_D(const OvToolBar);
    return OvIconLoader::global()->currentSize(d->isMainToolBar ? OvIconLoader::MainToolbar : OvIconLoader::Toolbar);
}

void OvToolBar::setContextMenuEnabled(bool enable)
{
    Q_D(OvToolBar);
    d->contextMenuEnabled = enable;
}

bool OvToolBar::contextMenuEnabled() const
{
    Q_D(const OvToolBar);
    return d->contextMenuEnabled;
}

// Drops the clients registered so far and leaves this one; addTesselClient keeps the others.
void OvToolBar::setTesselClient(TesselClient *client)
{
    Q_D(OvToolBar);
    d->clients.clear();
    d->clients.insert(client);
}

void OvToolBar::addTesselClient(TesselClient *client)
{
    Q_D(OvToolBar);
    d->clients.insert(client);
}

void OvToolBar::removeTesselClient(TesselClient *client)
{
    Q_D(OvToolBar);
    d->clients.remove(client);
}

// Reads the toolbar's element from a UI description. iconSize="48" goes to the AppDefault level in
// a plain element, where a user's 32 still wins, but to the User level in one marked tempXml,
// where it replaces the 32. Does nothing outside an OvMainWindow.
void OvToolBar::loadState(const QDomElement &element)
{
    Q_D(OvToolBar);
    OvMainWindow *mw = mainWindow();
    if (!mw)
        return;

    const QString title = OrvanPrivate::toolBarDisplayText(element);
    if (!title.isEmpty())
        setWindowTitle(title);

    // An element that carries saved state holds the user's choices; the application's defaults
    // travel along in their own attributes.
    LayeredSetting::Level target = LayeredSetting::AppDefault;
    if (element.hasAttribute(QStringLiteral("tempXml"))) {
        const QString iconSizeDefault = element.attribute(QStringLiteral("iconSizeDefault"));
        if (!iconSizeDefault.isEmpty())
            d->iconSizeSettings[LayeredSetting::AppDefault] = iconSizeDefault.toInt();
        const QString styleDefault = element.attribute(QStringLiteral("toolButtonStyleDefault"));
        if (!styleDefault.isEmpty())
            d->toolButtonStyleSettings[LayeredSetting::AppDefault] = OrvanPrivate::toolButtonStyleFromString(styleDefault);
        target = LayeredSetting::User;
    } else if (element.attribute(QStringLiteral("newline")).toLower() == QLatin1String("true")) {
        mw->insertToolBarBreak(this);
    }

    bool ok = false;
    const int iconSize = element.attribute(QStringLiteral("iconSize")).trimmed().toInt(&ok, 10);
    // A missing or unreadable attribute leaves ok false, and -1 is the mark for "not set"; in both
    // cases the level keeps its value.
    if (ok && iconSize != -1)
        d->iconSizeSettings[target] = iconSize;

    const QString iconText = element.attribute(QStringLiteral("iconText"));
    if (!iconText.isEmpty())
        d->toolButtonStyleSettings[target] = OrvanPrivate::toolButtonStyleFromString(iconText);

    const bool hidden = element.attribute(QStringLiteral("hidden")).toLower() == QLatin1String("true");

    const QString position = element.attribute(QStringLiteral("position")).toLower();
    if (!position.isEmpty()) {
        const Qt::ToolBarArea area = OrvanPrivate::toolBarAreaFromString(position);
        if (area != Qt::NoToolBarArea)
            mw->addToolBar(area, this);
    }

    // A missing "hidden" attribute counts as false, so the toolbar is then shown. The settings are
    // applied last, when the levels read above are complete.
    setVisible(!hidden);
    d->applyCurrentSettings();
}

// Writes the live look into the element in the form loadState reads. The tempXml mark makes
// loadState treat the plain attributes as the user's choices.
void OvToolBar::saveState(QDomElement &element) const
{
    Q_D(const OvToolBar);
    element.setAttribute(QStringLiteral("tempXml"), QStringLiteral("true"));
    element.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));

    const OvMainWindow *mw = mainWindow();
    element.setAttribute(QStringLiteral("position"),
                         mw ? OrvanPrivate::toolBarAreaToString(mw->toolBarArea(const_cast<OvToolBar *>(this)))
                            : QStringLiteral("none"));
    // isHidden tells whether the toolbar itself was hidden, so a hidden window does not cause its
    // toolbars to be saved as hidden.
    element.setAttribute(QStringLiteral("hidden"), isHidden() ? QStringLiteral("true") : QStringLiteral("false"));

    const int size = iconSize().width();
    // The attribute is removed, not just skipped, because the element may still carry a value from
    // before.
    if (size == d->iconSizeSettings.defaultValue())
        element.removeAttribute(QStringLiteral("iconSize"));
    else
        element.setAttribute(QStringLiteral("iconSize"), size);

    const int style = toolButtonStyle();
    if (style == d->toolButtonStyleSettings.defaultValue())
        element.removeAttribute(QStringLiteral("iconText"));
    else
        element.setAttribute(QStringLiteral("iconText"), OrvanPrivate::toolButtonStyleToString(style));

    // The application's defaults are kept in attributes of their own, since the plain ones now
    // stand for the user's choices on the next load.
    if (d->iconSizeSettings[LayeredSetting::AppDefault] != -1)
        element.setAttribute(QStringLiteral("iconSizeDefault"), d->iconSizeSettings[LayeredSetting::AppDefault]);
    if (d->toolButtonStyleSettings[LayeredSetting::AppDefault] != -1)
        element.setAttribute(QStringLiteral("toolButtonStyleDefault"),
                             OrvanPrivate::toolButtonStyleToString(d->toolButtonStyleSettings[LayeredSetting::AppDefault]));
}

// A key that is absent leaves the User level as it was; it is not reset to "not set".
void OvToolBar::applySettings(const OvConfigGroup &cg)
{
    Q_D(OvToolBar);
    const QString iconSizeKey = QStringLiteral("IconSize");
    if (cg.hasKey(iconSizeKey))
        d->iconSizeSettings[LayeredSetting::User] = cg.readEntry(iconSizeKey, 0);

    const QString styleKey = QStringLiteral("ToolButtonStyle");
    if (cg.hasKey(styleKey))
        d->toolButtonStyleSettings[LayeredSetting::User] = OrvanPrivate::toolButtonStyleFromString(cg.readEntry(styleKey, QString()));

    d->applyCurrentSettings();
}

void OvToolBar::saveSettings(OvConfigGroup &cg)
{
    Q_D(OvToolBar);
    // A value equal to its default is not stored, so that a later change of the default reaches
    // the user; a system default for the key must be overridden explicitly, though.
    const QString iconSizeKey = QStringLiteral("IconSize");
    const int size = iconSize().width();
    // With a default of 22 and no system default, a size of 22 removes the entry and a size of 32
    // is written. If the system default were 48, the 22 would be written as well, because removing
    // the entry would bring back the 48.
    if (!cg.hasDefault(iconSizeKey) && size == d->iconSizeSettings.defaultValue()) {
        cg.revertToDefault(iconSizeKey);
        // The level is emptied together with the entry; a value left here would hide a later
        // change of the default from currentValue.
        d->iconSizeSettings[LayeredSetting::User] = -1;
    } else {
        cg.writeEntry(iconSizeKey, size);
        d->iconSizeSettings[LayeredSetting::User] = size;
    }

    const QString styleKey = QStringLiteral("ToolButtonStyle");
    const int style = toolButtonStyle();
    if (!cg.hasDefault(styleKey) && style == d->toolButtonStyleSettings.defaultValue()) {
        cg.revertToDefault(styleKey);
        d->toolButtonStyleSettings[LayeredSetting::User] = -1;
    } else {
        cg.writeEntry(styleKey, OrvanPrivate::toolButtonStyleToString(style));
        d->toolButtonStyleSettings[LayeredSetting::User] = style;
    }
}

bool OvToolBar::toolBarsLocked()
{
    return s_toolBarsLocked;
}

// Reaches the toolbars below the windows in OvMainWindow's member list; toolbars created later
// read the flag in init. Unlocking goes through slotMovableChanged, which takes the movability
// back if it is not authorized.
void OvToolBar::setToolBarsLocked(bool locked)
{
    if (s_toolBarsLocked == locked)
        return;
    s_toolBarsLocked = locked;

    const QList<OvMainWindow *> windows = OvMainWindow::memberList();
    for (OvMainWindow *mw : windows) {
        const QList<OvToolBar *> toolbars = mw->findChildren<OvToolBar *>();
        for (OvToolBar *toolbar : toolbars) {
            // A toolbar with this flag cleared keeps its movability through locking and unlocking.
            if (toolbar->d_func()->unlockedMovable)
                toolbar->setMovable(!locked);
        }
    }
}

bool OvToolBar::toolBarsEditable()
{
    return s_toolBarsEditable;
}

void OvToolBar::setToolBarsEditable(bool editable)
{
    s_toolBarsEditable = editable;
}

void OvToolBar::emitToolbarStyleChanged()
{
}

// setMovable(false) emits the signal again, but with false, so the nested call ends at the
// condition.
void OvToolBar::slotMovableChanged(bool movable)
{
    if (movable && !OvAuthorized::authorize(QStringLiteral("movable_toolbars")))
        setMovable(false);
}

// Receives the events of the widgets watchWidget has registered. It opens the context menu for
// disabled buttons, stops watching widgets that have left the toolbar and, in edit mode, redirects
// mouse input to the toolbar. What is not redirected goes on to QToolBar.
bool OvToolBar::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(OvToolBar);
    if (event->type() == QEvent::MouseButtonPress) {
        // Disabled buttons handle no mouse input, so the toolbar opens its menu for them. The
        // event's position is given in the toolbar's coordinates, like any event it receives.
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->buttons() & Qt::RightButton) {
            QWidget *widget = qobject_cast<QWidget *>(watched);
            // The parent check limits this to direct children, so a click inside a composite
            // widget does not ask for a menu here. A click at (5, 5) in a button placed at (40, 2)
            // is posted as (45, 7). The event is created with new because Qt takes ownership of
            // posted events.
            if (widget && !widget->isEnabled() && widget->parent() == this) {
                QCoreApplication::postEvent(this, new QContextMenuEvent(QContextMenuEvent::Mouse, widget->mapTo(this, me->pos()),
                                                                        OrvanPrivate::QtCompat::globalPos(me)));
            }
        }
    } else if (event->type() == QEvent::ParentChange) {
        QWidget *widget = qobject_cast<QWidget *>(watched);
        // ParentChange arrives after the move, so a widget that has left is no longer a
        // descendant; one moved within the toolbar stays watched.
        if (widget && !isAncestorOf(widget))
            d->watchWidget(widget, false);
    }

    // While toolbars are being edited, mouse input on the buttons drives the toolbar's own drag handling.
    if (toolBarsEditable()) {
        if (QWidget *widget = qobject_cast<QWidget *>(watched)) {
            const QEvent::Type type = event->type();
            if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
                auto *me = static_cast<QMouseEvent *>(event);
                // The watched widget may be nested deeper than a direct child, so the position
                // goes through global coordinates.
                const QPoint pos = mapFromGlobal(widget->mapToGlobal(me->pos()));
                QMouseEvent newEvent(type, pos, OrvanPrivate::QtCompat::globalPos(me), me->button(), me->buttons(), me->modifiers());
                switch (type) {
                case QEvent::MouseButtonPress:
                    mousePressEvent(&newEvent);
                    break;
                case QEvent::MouseMove:
                    mouseMoveEvent(&newEvent);
                    break;
                default:
                    mouseReleaseEvent(&newEvent);
                    break;
                }
                // The button does not see the event, so pressing it while editing does not trigger
                // its action.
                return true;
            }
        }
    }

    return QToolBar::eventFilter(watched, event);
}

// Keeps watched widgets and separators in step with the actions. The position of a removed entry
// has to be found before the base class handles the event, that of an added one afterwards, when
// its item exists. Other events, such as a change of visibility, leave changedAt at -1 and lead to
// a pass over the whole toolbar.
void OvToolBar::actionEvent(QActionEvent *event)
{
    Q_D(OvToolBar);
    // Where the entry stands (or stood): the layout holds one item per action, in the actions' order.
    // -1 when that cannot be told, and the separators are then looked at over the whole toolbar.
    int changedAt = -1;
    int firstUnchanged = -1;
    if (event->type() == QEvent::ActionRemoved) {
        if (QWidget *widget = widgetForAction(event->action())) {
            d->watchWidget(widget, false);
            // The action has left the list; its item leaves the layout in QToolBar::actionEvent.
            if (layout()->count() == actions().size() + 1) {
                // Once the item is gone its successor takes over the index. With the entry at 2
                // removed, the first unchanged one stands at 2, whereas after an insertion at 2 it
                // stands at 3.
                changedAt = d->layoutIndexOf(widget);
                firstUnchanged = changedAt;
            }
        }
    }

    QToolBar::actionEvent(event);

    if (event->type() == QEvent::ActionAdded) {
        if (QWidget *widget = widgetForAction(event->action())) {
            d->watchWidget(widget, true);

            const bool oneItemPerAction = layout()->count() == actions().size();
            // If the counts differ, a layout index says nothing about the position in the action
            // list. The index is then used for the alignment alone.
            const int index = oneItemPerAction ? d->layoutIndexOf(widget) : layout()->indexOf(widget);
            if (oneItemPerAction && index != -1) {
                changedAt = index;
                firstUnchanged = index + 1;
            }
            // Widgets that do not grow keep their size and are centred across the toolbar; a
            // vertical toolbar with text beside icons lines its buttons up on the left instead.
            const bool grows = widget->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
            const bool verticalWithText = orientation() == Qt::Vertical && toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
            if (!grows && !verticalWithText && index != -1)
                layout()->itemAt(index)->setAlignment(Qt::AlignJustify);
        }
    }

    d->adjustSeparatorVisibility(changedAt, firstUnchanged);
}

// Refreshes the lowest level and resolves again. If the global size goes from 22 to 32, a toolbar
// with nothing set above it follows, while one with a User size of 48 keeps 48.
void OvToolBar::slotAppearanceChanged()
{
    Q_D(OvToolBar);
    d->loadGlobalDefaults();
    d->applyCurrentSettings();
}

void OvToolBar::slotContextRight()
{
    // A toolbar the window already manages is moved to the area, not added a second time.
    if (OvMainWindow *mw = mainWindow())
        mw->addToolBar(Qt::RightToolBarArea, this);
}

// The choice is recorded at the User level too, or the next applyCurrentSettings would put the
// former style back.
void OvToolBar::slotContextTextRight()
{
    Q_D(OvToolBar);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    d->toolButtonStyleSettings[LayeredSetting::User] = Qt::ToolButtonTextBesideIcon;
}
