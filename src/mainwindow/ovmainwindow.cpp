#include "ovmainwindow.h"
#include "ovmainwindow_p.h"

#include "ovmwsessionmanager_p.h"

#include "dockresizelistener_p.h"
#include "ovhelpmenu.h"
#include "qtcompat_p.h"
#include "ovaboutdata.h"
#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "ovconfiggui.h"
#include "ovlocalizedstring.h"
#include "ovsharedconfig.h"
#include "ovtoolbar.h"
#include "ovtooltiphelper.h"
#include "ovwindowconfig.h"
#include "tessellogging_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDockWidget>
#include <QHash>
#include <QLayout>
#include <QPair>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Every live main window, in creation order.
QList<OvMainWindow *> &members()
{
    static QList<OvMainWindow *> list;
    return list;
}

// Keys and values of the window's settings.
const QLatin1String stateKey("State");
const QLatin1String stateCheckKey("StateCheck");
const QLatin1String restorePositionKey("RestorePositionForNextInstance");
const QLatin1String statusBarKey("StatusBar");
const QLatin1String menuBarKey("MenuBar");
const QLatin1String toolBarsMovableKey("ToolBarsMovable");
const QLatin1String enabledValue("Enabled");
const QLatin1String disabledValue("Disabled");

// Groups and keys of the session store.
const QLatin1String numberGroup("Number");
const QLatin1String numberOfWindowsKey("NumberOfWindows");
const QLatin1String objectNameKey("ObjectName");
const QLatin1String classNameKey("ClassName");

QString windowPropertiesGroup(int number)
{
    return QStringLiteral("WindowProperties") + QString::number(number);
}

// The nested group holding the settings of toolbar number n (counted from 1).
QString toolBarGroupName(const OvToolBar *toolBar, int n)
{
    const QString name = toolBar->objectName();
    return name.isEmpty() ? QStringLiteral("Toolbar") + QString::number(n) : QStringLiteral("Toolbar ") + name;
}

// A bar of the window only counts when the window itself holds it.
template<typename Bar>
Bar *directChild(const QObject *window)
{
    return window->findChild<Bar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Writes "Enabled"/"Disabled" for a bar; a shown bar is the default and is not written unless a
// system default exists that the user's value has to override.
void saveBarVisibility(OvConfigGroup &cg, const QString &key, const QWidget *bar)
{
    if (!bar)
        return;
    if (!bar->isHidden() && !cg.hasDefault(key))
        cg.revertToDefault(key);
    else
        cg.writeEntry(key, bar->isHidden() ? disabledValue : enabledValue);
}

void applyBarVisibility(const OvConfigGroup &cg, const QString &key, QWidget *bar)
{
    if (bar)
        bar->setVisible(cg.readEntry(key, enabledValue) != disabledValue);
}

// The check written beside a layout: its length in bytes and its SHA-256 digest, as in "1234 9f86d0...".
QString layoutCheck(const QByteArray &layout)
{
    return QString::number(layout.size()) + QLatin1Char(' ')
        + QString::fromLatin1(QCryptographicHash::hash(layout, QCryptographicHash::Sha256).toHex());
}

// The layout stored in the group, when its check says that it is the one the window saved there.
// QMainWindow::restoreState() trusts its input and reads past the end of damaged data, so a value
// that was cut short, changed by hand or saved without a check is never handed to it. Returns false,
// with a warning, for a layout that does not pass; a group without a layout gives false silently.
bool readCheckedLayout(const OvConfigGroup &group, QByteArray *layout)
{
    if (!group.hasKey(stateKey))
        return false;
    const QByteArray bytes = QByteArray::fromBase64(group.readEntry(stateKey, QString()).toLatin1());
    if (bytes.isEmpty() || group.readEntry(stateCheckKey, QString()) != layoutCheck(bytes)) {
        qCWarning(TESSEL_LOG) << "Ignoring the window layout in configuration group" << group.name()
                              << "because it does not match its check; the window keeps its default layout";
        return false;
    }
    *layout = bytes;
    return true;
}

// Whether two handles name the same group of the same store.
bool sameGroup(const OvConfigGroup &a, const OvConfigGroup &b)
{
    if (a.config() != b.config() || a.name() != b.name())
        return false;
    const OvConfigGroup parentA = a.parent();
    const OvConfigGroup parentB = b.parent();
    if (parentA.isValid() != parentB.isValid())
        return false;
    return !parentA.isValid() || sameGroup(parentA, parentB);
}

// The group a window saves into, unless another live window saves into it already: then the first of
// "<name> 2", "<name> 3", ... beside it that no other window uses. So each window of an application
// keeps its own settings, and the first (or only) window keeps the group it was given.
OvConfigGroup groupOfItsOwn(const OvConfigGroup &group, const OvMainWindow *self,
                            OvConfigGroup (*usedBy)(const OvMainWindow *))
{
    const QList<OvMainWindow *> &windows = members();
    OvConfigGroup parent = group.parent();
    for (int n = 1;; ++n) {
        OvConfigGroup candidate = group;
        if (n > 1) {
            const QString name = group.name() + QLatin1Char(' ') + QString::number(n);
            candidate = parent.isValid() ? OvConfigGroup(&parent, name) : OvConfigGroup(group.config(), name);
        }
        const bool taken = std::any_of(windows.cbegin(), windows.cend(), [&](const OvMainWindow *w) {
            return w != self && sameGroup(usedBy(w), candidate);
        });
        if (!taken)
            return candidate;
    }
}

// Whether a layout saved by QMainWindow::saveState() holds a toolbar of this object name. The layout
// stores each toolbar's object name as a QDataStream string (a 32-bit byte count, then UTF-16 big
// endian), which is looked for as a whole.
bool layoutHasToolBar(const QByteArray &layout, const QString &objectName)
{
    QByteArray serialized;
    QDataStream stream(&serialized, QIODevice::WriteOnly);
    stream << objectName;
    return layout.contains(serialized);
}

// The lines of a toolbar area run across a horizontal area and down a vertical one.
bool horizontalArea(Qt::ToolBarArea area)
{
    return area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
}

// Puts a toolbar where a layout saved while the window held it puts it: into its area, beside the
// toolbar that was its neighbour on its line, or on a line of its own when it had the line to itself.
// The layout is restored into a window that is never shown, holding a stand-in for each toolbar of
// the real one, whose geometry tells the lines and their order. Returns false when the layout does
// not place the toolbar on a line.
bool placeAsInLayout(QMainWindow *window, QToolBar *toolBar, const QByteArray &layout)
{
    QMainWindow scratch;
    QHash<QToolBar *, QToolBar *> realBars;
    QToolBar *own = nullptr;
    const QList<QToolBar *> bars = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar *bar : bars) {
        if (bar->objectName().isEmpty() || window->toolBarArea(bar) == Qt::NoToolBarArea)
            continue;
        auto *standIn = new QToolBar(&scratch);
        standIn->setObjectName(bar->objectName());
        standIn->setMinimumSize(16, 16);
        scratch.addToolBar(standIn);
        realBars.insert(standIn, bar);
        if (bar == toolBar)
            own = standIn;
    }
    if (!own || !scratch.restoreState(layout, 0) || own->isHidden() || own->isFloating())
        return false;
    const Qt::ToolBarArea area = scratch.toolBarArea(own);
    if (area == Qt::NoToolBarArea)
        return false;
    scratch.resize(4000, 4000);
    scratch.layout()->setGeometry(QRect(0, 0, 4000, 4000));

    const bool horizontal = horizontalArea(area);
    const auto line = [horizontal](const QWidget *w) { return horizontal ? w->y() : w->x(); };
    const auto place = [horizontal](const QWidget *w) { return horizontal ? w->x() : w->y(); };
    QToolBar *before = nullptr;
    QToolBar *after = nullptr;
    for (auto it = realBars.cbegin(); it != realBars.cend(); ++it) {
        QToolBar *standIn = it.key();
        if (standIn == own || standIn->isHidden() || standIn->isFloating() || scratch.toolBarArea(standIn) != area
            || line(standIn) != line(own))
            continue;
        if (place(standIn) < place(own)) {
            if (!before || place(standIn) > place(before))
                before = standIn;
        } else if (!after || place(standIn) < place(after)) {
            after = standIn;
        }
    }

    if (after) {
        window->insertToolBar(realBars.value(after), toolBar);
    } else if (before) {
        // Nothing follows it: it goes in front of its neighbour, which then moves in front of it.
        QToolBar *neighbour = realBars.value(before);
        window->insertToolBar(neighbour, toolBar);
        window->insertToolBar(toolBar, neighbour);
    } else {
        window->addToolBarBreak(area);
        window->addToolBar(area, toolBar);
    }
    return true;
}

// Restores a saved layout. A toolbar the layout does not know (one a client brought after it was
// saved) would be appended to the last row of its area; it goes where an earlier layout that held it
// put it, when the window knows one, else back on the row of its own that the build gave it. Returns
// whether a toolbar was put where an earlier layout put it, so that the window differs from @p layout.
bool restoreLayout(QMainWindow *window, const QByteArray &layout, const OvMainWindowPrivate *d)
{
    QList<QToolBar *> ownRow;
    QList<QPair<QToolBar *, QByteArray>> remembered;
    const QList<OvToolBar *> bars = window->findChildren<OvToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (OvToolBar *toolBar : bars) {
        const QString name = toolBar->objectName();
        if (name.isEmpty() || layoutHasToolBar(layout, name))
            continue;
        const QByteArray known = d->layoutHolding(name);
        if (!known.isEmpty())
            remembered.append(qMakePair(static_cast<QToolBar *>(toolBar), known));
        else if (window->toolBarBreak(toolBar))
            ownRow.append(toolBar);
    }
    window->restoreState(layout, 0);
    for (const auto &entry : qAsConst(remembered)) {
        if (!placeAsInLayout(window, entry.first, entry.second) && !window->toolBarBreak(entry.first))
            window->insertToolBarBreak(entry.first);
    }
    for (QToolBar *toolBar : qAsConst(ownRow)) {
        if (!window->toolBarBreak(toolBar))
            window->insertToolBarBreak(toolBar);
    }
    return !remembered.isEmpty();
}

// Whether a name ends in "#" and one or more digits, with the "#" not its first character.
bool endsInNumber(const QString &name)
{
    int i = name.size() - 1;
    while (i >= 0 && name.at(i).isDigit())
        --i;
    return i > 0 && i < name.size() - 1 && name.at(i) == QLatin1Char('#');
}

// The position of a maximized or full-screen window is the screen's corner; saving it would replace
// the normal position that un-maximizing after a restart has to give back. The position the window
// had before is saved instead (under the position keys of OvWindowConfig), when Qt knows it.
void saveNormalPosition(const QWidget *widget, const QWindow *window, OvConfigGroup &group)
{
    if (!(window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        OvWindowConfig::saveWindowPosition(window, group);
        return;
    }
    const QRect normal = widget->normalGeometry();
    if (normal.isEmpty())
        return;
    const QString prefix = OvWindowConfig::screenSetupKey() + QLatin1String(": ");
    group.writeEntry(prefix + QLatin1String("XPosition"), normal.x());
    group.writeEntry(prefix + QLatin1String("YPosition"), normal.y());
}

bool isTopLevelNameTaken(const QString &candidate, const QWidget *self)
{
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (const QWidget *w : topLevels) {
        if (w != self && w->objectName() == candidate)
            return true;
    }
    return false;
}

} // namespace

OvMainWindowPrivate::OvMainWindowPrivate() = default;

OvMainWindowPrivate::~OvMainWindowPrivate() = default;

void OvMainWindowPrivate::init(OvMainWindow *q)
{
    q_ptr = q;

    // Session saving is driven by the window's own hooks; Qt's fallback would close the windows.
    OrvanPrivate::QtCompat::disableFallbackSessionManagement();

    q->setAnimated(q->style()->styleHint(QStyle::SH_Widget_Animate, nullptr, q));
    q->setAttribute(Qt::WA_DeleteOnClose);

    OrvanPrivate::OvMWSessionManager::ensureExists();

    members().append(q);

    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("calmo"));

    // Without translator credits, the application's own catalogue provides them.
    OvAboutData aboutData(OvAboutData::applicationData());
    if (aboutData.translators().isEmpty()) {
        aboutData.setTranslator(ovTrc(nullptr, "NAME OF TRANSLATORS", "Your names").toString(),
                                ovTrc(nullptr, "EMAIL OF TRANSLATORS", "Your emails").toString());
        OvAboutData::setApplicationData(aboutData);
    }

    dockResizeListener = new OrvanPrivate::DockResizeListener(this, q);

    // Menu entries and widgets with what's-this texts get their tool tips from the helper.
    qApp->installEventFilter(OvToolTipHelper::instance());
}

void OvMainWindowPrivate::polish(OvMainWindow *q)
{
    const QString name = q->objectName();
    QString base = name;
    QString candidate = name;
    bool renumber = false;
    if (name.isEmpty()) {
        base = QStringLiteral("MainWindow#");
        candidate = base + QLatin1Char('1');
    } else if (name.endsWith(QLatin1Char('#'))) {
        candidate = name + QLatin1Char('1');
    } else if (endsInNumber(name)) {
        renumber = true;
    }

    int n = 1;
    while (isTopLevelNameTaken(candidate, q)) {
        if (renumber) {
            // "Doc#5" is taken: count again from "Doc#1". Only the last digit goes, so "Doc#12"
            // continues as "Doc#11", "Doc#12", ...
            base = name.left(name.size() - 1);
            n = 0;
            renumber = false;
        }
        ++n;
        candidate = base + QString::number(n);
    }

    q->setObjectName(candidate);
    if (q->isWindow()) {
        q->winId();
        q->setWindowRole(candidate);
    }

    QString path = QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('/')
        + QString(candidate).replace(QLatin1Char('/'), QLatin1Char('_'));
    for (QChar &c : path) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '/'
            || u == '_';
        if (!allowed)
            c = QLatin1Char('_');
    }
    dbusName = path;
}

void OvMainWindowPrivate::rememberLayout(const QMainWindow *window, const QByteArray &layout)
{
    const QList<OvToolBar *> bars = window->findChildren<OvToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (const OvToolBar *toolBar : bars) {
        const QString name = toolBar->objectName();
        if (!name.isEmpty() && layoutHasToolBar(layout, name))
            toolBarLayouts.insert(name, layout);
    }
}

QByteArray OvMainWindowPrivate::layoutHolding(const QString &toolBarName) const
{
    const QByteArray layout = toolBarLayouts.value(toolBarName);
    if (!layout.isEmpty())
        return layout;
    return layoutHasToolBar(firstLayout, toolBarName) ? firstLayout : QByteArray();
}

void OvMainWindowPrivate::restoreCurrentLayout(OvMainWindow *window, const QByteArray &layout, bool unsaved)
{
    OvMainWindowPrivate *d = window->d_ptr.get();
    // Also while the factory builds, when changes do not count otherwise: this one is not the build's.
    if (restoreLayout(window, layout, d) || unsaved) {
        const bool oldLetDirtySettings = d->letDirtySettings;
        d->letDirtySettings = true;
        d->setSettingsDirty(CompressCalls);
        d->letDirtySettings = oldLetDirtySettings;
    }
}

void OvMainWindowPrivate::setSettingsDirty(CallCompression callCompression)
{
    if (!letDirtySettings)
        return;

    settingsDirty = true;
    if (!autoSaveSettings)
        return;

    if (callCompression == CompressCalls) {
        if (!settingsTimer) {
            Q_Q(OvMainWindow);
            settingsTimer = new QTimer(q);
            settingsTimer->setObjectName(QStringLiteral("settingsTimer"));
            settingsTimer->setInterval(500);
            settingsTimer->setSingleShot(true);
            QObject::connect(settingsTimer, &QTimer::timeout, q, &OvMainWindow::saveAutoSaveSettings);
        }
        settingsTimer->start();
    } else {
        q_ptr->saveAutoSaveSettings();
    }
}

OvConfigGroup &OvMainWindowPrivate::stateOrAutoSaveGroup()
{
    return stateConfigGroup.isValid() ? stateConfigGroup : autoSaveGroup;
}

OvConfigGroup &OvMainWindowPrivate::stateOrGivenGroup(OvConfigGroup &group)
{
    return stateConfigGroup.isValid() && !inSession ? stateConfigGroup : group;
}

void OvMainWindowPrivate::fitIntoScreen(bool placed)
{
    Q_Q(OvMainWindow);
    QWindow *window = q->windowHandle();
    if (!q->isWindow() || !window || (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before the window is first shown its frame is not known: a title bar and thin borders as the
    // style draws them stand in for the window manager's, so that the frame fits too.
    QMargins frame = window->frameMargins();
    const QString platform = QGuiApplication::platformName();
    if (frame.isNull() && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        const int border = qMax(1, q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, q));
        frame = QMargins(border, q->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, q) + border, border,
                         border);
    }
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    if (area.isEmpty())
        return;
    const QSize size = q->size().boundedTo(area.size()).expandedTo(q->minimumSize());
    if (size != q->size())
        q->resize(size);
    // A position only counts once one was given; otherwise the window manager places the window.
    if (placed || q->testAttribute(Qt::WA_Moved)) {
        const QPoint topLeft = window->position();
        const int x = qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() + 1 - size.width()));
        const int y = qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() + 1 - size.height()));
        if (QPoint(x, y) != topLeft)
            window->setPosition(x, y);
    }
}

OvMainWindow::OvMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d_ptr(new OvMainWindowPrivate)
{
    d_ptr->init(this);
}

OvMainWindow::OvMainWindow(OvMainWindowPrivate &dd, QWidget *parent, Qt::WindowFlags f)
    : QMainWindow(parent, f)
    , d_ptr(&dd)
{
    d_ptr->init(this);
}

OvMainWindow::~OvMainWindow()
{
    Q_D(OvMainWindow);
    members().removeOne(this);
    // The listener reaches into the private record, which goes before the child widgets do.
    delete d->dockResizeListener.data();
}

QList<OvMainWindow *> OvMainWindow::memberList()
{
    return members();
}

bool OvMainWindow::canBeRestored(int number)
{
    OvConfig *config = OvConfigGui::sessionConfig();
    if (!config)
        return false;
    const int windows = OvConfigGroup(config, numberGroup).readEntry(numberOfWindowsKey, 1);
    return number >= 1 && number <= windows;
}

QString OvMainWindow::classNameOfToplevel(int number)
{
    OvConfig *config = OvConfigGui::sessionConfig();
    if (!config)
        return QString();
    const OvConfigGroup group(config, windowPropertiesGroup(number));
    return group.hasKey(classNameKey) ? group.readEntry(classNameKey, QString()) : QString();
}

bool OvMainWindow::restore(int number, bool show)
{
    if (!canBeRestored(number))
        return false;
    readPropertiesInternal(OvConfigGui::sessionConfig(), number);
    if (show)
        QMainWindow::show();
    return true;
}

QString OvMainWindow::dbusName() const
{
    Q_D(const OvMainWindow);
    return d->dbusName;
}

QMenu *OvMainWindow::helpMenu(const QString &aboutAppText, bool showWhatsThis)
{
    Q_D(OvMainWindow);
    if (!d->helpMenu) {
        if (!aboutAppText.isEmpty())
            d->helpMenu = new OvHelpMenu(this, aboutAppText, showWhatsThis);
        else
            d->helpMenu = new OvHelpMenu(this, OvAboutData::applicationData(), showWhatsThis);
    }
    return d->helpMenu->menu();
}

QMenu *OvMainWindow::customHelpMenu(bool showWhatsThis)
{
    Q_D(OvMainWindow);
    if (!d->helpMenu) {
        d->helpMenu = new OvHelpMenu(this, QString(), showWhatsThis);
        connect(d->helpMenu, &OvHelpMenu::showAboutApplication, this, &OvMainWindow::showAboutApplication);
    }
    return d->helpMenu->menu();
}

void OvMainWindow::appHelpActivated()
{
    Q_D(OvMainWindow);
    if (!d->helpMenu)
        d->helpMenu = new OvHelpMenu(this, QString(), true);
    d->helpMenu->appHelpActivated();
}

void OvMainWindow::setCaption(const QString &caption)
{
    setPlainCaption(caption);
}

void OvMainWindow::setCaption(const QString &caption, bool modified)
{
    QString title = caption;
    if (!title.isEmpty() && !title.contains(QLatin1String("[*]")))
        title += QLatin1String(" [*]");
    setPlainCaption(title);
    setWindowModified(modified);
}

void OvMainWindow::setPlainCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void OvMainWindow::saveMainWindowSettings(OvConfigGroup &cg)
{
    Q_D(OvMainWindow);
    OvConfigGroup &stateGroup = d->stateOrGivenGroup(cg);

    if (d->autoSaveWindowSize && windowHandle()) {
        OvWindowConfig::saveWindowSize(windowHandle(), stateGroup);
        saveNormalPosition(this, windowHandle(), stateGroup);
    }

    const QByteArray layout = saveState(0);
    stateGroup.writeEntry(stateKey, QString::fromLatin1(layout.toBase64()));
    stateGroup.writeEntry(stateCheckKey, layoutCheck(layout));
    d->rememberLayout(this, layout);

    saveBarVisibility(cg, statusBarKey, directChild<QStatusBar>(this));
    saveBarVisibility(cg, menuBarKey, directChild<QMenuBar>(this));

    if (!d->autoSaveSettings || cg.name() == autoSaveGroup()) {
        // Locked is what reading an absent key gives, so only unlocked toolbars are written,
        // unless a system default has to be overridden.
        const bool locked = OvToolBar::toolBarsLocked();
        if (cg.hasDefault(toolBarsMovableKey) || !locked)
            cg.writeEntry(toolBarsMovableKey, locked ? disabledValue : enabledValue);
        else
            cg.revertToDefault(toolBarsMovableKey);
    }

    int n = 1;
    const QList<OvToolBar *> bars = toolBars();
    for (OvToolBar *toolBar : bars) {
        OvConfigGroup toolBarGroup(&cg, toolBarGroupName(toolBar, n));
        toolBar->saveSettings(toolBarGroup);
        ++n;
    }
}

void OvMainWindow::applyMainWindowSettings(const OvConfigGroup &_cg)
{
    Q_D(OvMainWindow);
    OvConfigGroup cg(_cg);
    // A session group keeps its own layout; it is never moved into the state store.
    if (d->stateConfigGroup.isValid() && !d->inSession)
        cg.moveValuesTo(QStringList{stateKey, stateCheckKey}, d->stateConfigGroup);

    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool oldLetDirtySettings = d->letDirtySettings;
    d->letDirtySettings = false;

    OvConfigGroup &stateGroup = d->stateOrGivenGroup(cg);

    if (!d->sizeApplied && isWindow()) {
        winId();
        QWindow *window = windowHandle();
        window->setWidth(width());
        window->setHeight(height());
        OvWindowConfig::restoreWindowSize(window, stateGroup);
        resize(window->size());
        d->sizeApplied = true;

        const OvConfigGroup general(OvSharedConfig::openConfig(), QStringLiteral("General"));
        bool placed = false;
        if (general.readEntry("AllowOrvanAppsToRememberWindowPositions", true)
            && stateGroup.readEntry(restorePositionKey, true)) {
            // Only a position the group holds counts; otherwise the window manager places the window.
            const QPoint before = window->position();
            OvWindowConfig::restoreWindowPosition(window, stateGroup);
            placed = window->position() != before;
            // The next window of the application opens where the system puts it; closing this
            // one allows restoring again.
            stateGroup.writeEntry(restorePositionKey, false);
        }
        // A size saved at another scale or on a larger screen with the same set-up, or a default
        // size, may not fit the screen the window opens on now.
        d->fitIntoScreen(placed);
        if (window->size() != size())
            window->resize(size());
    }

    applyBarVisibility(cg, statusBarKey, directChild<QStatusBar>(this));
    applyBarVisibility(cg, menuBarKey, directChild<QMenuBar>(this));

    // Locking is one setting of the whole application: a window whose group has never held it (a
    // second window's group of its own, on its first opening) leaves it as the other windows have it.
    const QList<OvMainWindow *> &windows = members();
    const bool othersOpen = std::any_of(windows.cbegin(), windows.cend(), [this](const OvMainWindow *w) {
        return w != this && w->autoSaveSettings();
    });
    if ((!d->autoSaveSettings || cg.name() == autoSaveGroup()) && (cg.hasKey(toolBarsMovableKey) || !othersOpen))
        OvToolBar::setToolBarsLocked(cg.readEntry(toolBarsMovableKey, disabledValue) == disabledValue);

    int n = 1;
    const QList<OvToolBar *> bars = toolBars();
    for (OvToolBar *toolBar : bars) {
        const OvConfigGroup toolBarGroup(&cg, toolBarGroupName(toolBar, n));
        toolBar->applySettings(toolBarGroup);
        ++n;
    }

    bool layoutChanged = false;
    QByteArray layout;
    if (readCheckedLayout(stateGroup, &layout)) {
        layoutChanged = restoreLayout(this, layout, d);
        if (d->firstLayout.isNull())
            d->firstLayout = layout;
        d->rememberLayout(this, layout);
    }

    if (focused)
        focused->setFocus(Qt::OtherFocusReason);

    d->letDirtySettings = oldLetDirtySettings;
    d->settingsDirty = false;
    // A toolbar put back where an earlier layout had it makes the window differ from the saved
    // layout, also while the GUI is being built: the change is saved like one the user made.
    if (layoutChanged) {
        d->letDirtySettings = true;
        d->setSettingsDirty(OvMainWindowPrivate::CompressCalls);
        d->letDirtySettings = oldLetDirtySettings;
    }
}

void OvMainWindow::setAutoSaveSettings(const QString &groupName, bool saveWindowSize)
{
    setAutoSaveSettings(OvConfigGroup(OvSharedConfig::openConfig(), groupName), saveWindowSize);
}

void OvMainWindow::setAutoSaveSettings(const OvConfigGroup &group, bool saveWindowSize)
{
    Q_D(OvMainWindow);
    d->autoSaveSettings = true;
    d->autoSaveGroup = groupOfItsOwn(group, this, [](const OvMainWindow *w) {
        return w->autoSaveConfigGroup();
    });
    d->autoSaveWindowSize = saveWindowSize;
    if (!saveWindowSize && d->sizeTimer)
        d->sizeTimer->stop();
    applyMainWindowSettings(d->autoSaveGroup);
}

void OvMainWindow::resetAutoSaveSettings()
{
    Q_D(OvMainWindow);
    d->autoSaveSettings = false;
    if (d->settingsTimer)
        d->settingsTimer->stop();
}

bool OvMainWindow::autoSaveSettings() const
{
    Q_D(const OvMainWindow);
    return d->autoSaveSettings;
}

QString OvMainWindow::autoSaveGroup() const
{
    Q_D(const OvMainWindow);
    return d->autoSaveSettings ? d->autoSaveGroup.name() : QString();
}

OvConfigGroup OvMainWindow::autoSaveConfigGroup() const
{
    Q_D(const OvMainWindow);
    return d->autoSaveSettings ? d->autoSaveGroup : OvConfigGroup();
}

void OvMainWindow::setStateConfigGroup(const QString &configGroup)
{
    Q_D(OvMainWindow);
    d->stateConfigGroup = groupOfItsOwn(OvConfigGroup(OvSharedConfig::openStateConfig(), configGroup), this,
                                        [](const OvMainWindow *w) { return w->stateConfigGroup(); });
}

OvConfigGroup OvMainWindow::stateConfigGroup() const
{
    Q_D(const OvMainWindow);
    return d->stateConfigGroup;
}

void OvMainWindow::setSettingsDirty()
{
    Q_D(OvMainWindow);
    d->setSettingsDirty();
}

bool OvMainWindow::settingsDirty() const
{
    Q_D(const OvMainWindow);
    return d->settingsDirty;
}

void OvMainWindow::saveAutoSaveSettings()
{
    Q_D(OvMainWindow);
    saveMainWindowSettings(d->autoSaveGroup);
    d->autoSaveGroup.sync();
    d->stateOrAutoSaveGroup().sync();
    d->settingsDirty = false;
}

OvToolBar *OvMainWindow::toolBar(const QString &name)
{
    const QString childName = name.isEmpty() ? QStringLiteral("mainToolBar") : name;
    if (OvToolBar *existing = findChild<OvToolBar *>(childName))
        return existing;
    return new OvToolBar(childName, this, true);
}

QList<OvToolBar *> OvMainWindow::toolBars() const
{
    return findChildren<OvToolBar *>(QString(), Qt::FindDirectChildrenOnly);
}

bool OvMainWindow::hasMenuBar()
{
    return directChild<QMenuBar>(this) != nullptr;
}

bool OvMainWindow::event(QEvent *ev)
{
    Q_D(OvMainWindow);
    switch (ev->type()) {
    case QEvent::Polish:
        d->polish(this);
        break;
    case QEvent::Resize:
        if (d->autoSaveWindowSize) {
            if (!d->sizeTimer) {
                d->sizeTimer = new QTimer(this);
                d->sizeTimer->setObjectName(QStringLiteral("sizeTimer"));
                d->sizeTimer->setInterval(500);
                d->sizeTimer->setSingleShot(true);
                connect(d->sizeTimer, &QTimer::timeout, this, &OvMainWindow::_ov_slotSaveAutoSaveSize);
            }
            d->sizeTimer->start();
        }
        break;
    case QEvent::ChildPolished: {
        QObject *child = static_cast<QChildEvent *>(ev)->child();
        if (auto *dock = qobject_cast<QDockWidget *>(child)) {
            connect(dock, &QDockWidget::dockLocationChanged, this, &OvMainWindow::setSettingsDirty,
                    Qt::UniqueConnection);
            connect(dock, &QDockWidget::topLevelChanged, this, &OvMainWindow::setSettingsDirty,
                    Qt::UniqueConnection);
            if (d->dockResizeListener)
                dock->installEventFilter(d->dockResizeListener);
        } else if (qobject_cast<OvToolBar *>(child) || qobject_cast<QMenuBar *>(child)) {
            if (d->dockResizeListener)
                child->installEventFilter(d->dockResizeListener);
        }
        break;
    }
    case QEvent::ChildRemoved: {
        QObject *child = static_cast<QChildEvent *>(ev)->child();
        // A child that is being destroyed is no dock widget any more; its connections go with it.
        if (auto *dock = qobject_cast<QDockWidget *>(child)) {
            disconnect(dock, &QDockWidget::dockLocationChanged, this, &OvMainWindow::setSettingsDirty);
            disconnect(dock, &QDockWidget::topLevelChanged, this, &OvMainWindow::setSettingsDirty);
        }
        if (d->dockResizeListener)
            child->removeEventFilter(d->dockResizeListener);
        break;
    }
    default:
        break;
    }
    return QMainWindow::event(ev);
}

void OvMainWindow::closeEvent(QCloseEvent *e)
{
    Q_D(OvMainWindow);

    // The session manager's trial close was accepted already; the real close does not ask again.
    if (d->closeAlreadyAccepted) {
        // The trial close left auto-saving on: save what is pending, then record no tear-down.
        if (d->settingsTimer && d->settingsTimer->isActive()) {
            d->settingsTimer->stop();
            saveAutoSaveSettings();
        }
        d->letDirtySettings = false;
        d->autoSaveSettings = false;
        e->accept();
        return;
    }

    if (d->settingsTimer && d->settingsTimer->isActive()) {
        d->settingsTimer->stop();
        saveAutoSaveSettings();
    }
    if (d->sizeTimer && d->sizeTimer->isActive()) {
        d->sizeTimer->stop();
        _ov_slotSaveAutoSaveSize();
    }
    // The next window to open restores its position again.
    if (d->autoSaveGroup.isValid())
        d->stateOrAutoSaveGroup().deleteEntry(restorePositionKey);
    _ov_slotSaveAutoSavePosition();

    if (queryClose()) {
        // The tear-down of the child widgets is not recorded.
        d->letDirtySettings = false;
        d->autoSaveSettings = false;
        e->accept();
    } else {
        e->ignore();
    }

    if (e->isAccepted() && qApp->isSavingSession())
        d->closeAlreadyAccepted = true;
}

bool OvMainWindow::queryClose()
{
    return true;
}

void OvMainWindow::saveWindowProperties(OvConfigGroup &group)
{
    Q_UNUSED(group)
}

void OvMainWindow::readWindowProperties(const OvConfigGroup &group)
{
    Q_UNUSED(group)
}

void OvMainWindow::saveGlobalProperties(OvConfig *sessionConfig)
{
    Q_UNUSED(sessionConfig)
}

void OvMainWindow::readGlobalProperties(OvConfig *sessionConfig)
{
    Q_UNUSED(sessionConfig)
}

void OvMainWindow::savePropertiesInternal(OvConfig *sessionConfig, int number)
{
    Q_D(OvMainWindow);
    if (!sessionConfig)
        return;
    // The session always keeps size and position, whatever the window does otherwise.
    const bool oldSaveWindowSize = d->autoSaveWindowSize;
    d->autoSaveWindowSize = true;

    OvConfigGroup cg(sessionConfig, windowPropertiesGroup(number));
    cg.writeEntry(objectNameKey, objectName());
    cg.writeEntry(classNameKey, QString::fromLatin1(metaObject()->className()));
    d->inSession = true;
    saveMainWindowSettings(cg);
    d->inSession = false;

    OvConfigGroup properties(sessionConfig, QString::number(number));
    saveWindowProperties(properties);

    d->autoSaveWindowSize = oldSaveWindowSize;
}

bool OvMainWindow::readPropertiesInternal(OvConfig *sessionConfig, int number)
{
    Q_D(OvMainWindow);
    if (!sessionConfig)
        return true;
    const bool oldLetDirty = d->letDirtySettings;
    d->letDirtySettings = false;

    if (number == 1)
        readGlobalProperties(sessionConfig);

    const OvConfigGroup cg(sessionConfig, windowPropertiesGroup(number));
    // Polishing keeps the name unless another top-level widget has it already.
    if (cg.hasKey(objectNameKey))
        setObjectName(cg.readEntry(objectNameKey, QString()));
    d->sizeApplied = false;
    d->inSession = true;
    applyMainWindowSettings(cg);
    d->inSession = false;

    const OvConfigGroup properties(sessionConfig, QString::number(number));
    readWindowProperties(properties);

    d->letDirtySettings = oldLetDirty;
    return true;
}

void OvMainWindow::restoreWindowSize(const OvConfigGroup &config)
{
    OvWindowConfig::restoreWindowSize(windowHandle(), config);
}

void OvMainWindow::saveWindowSize(OvConfigGroup &config) const
{
    OvWindowConfig::saveWindowSize(windowHandle(), config);
}

void OvMainWindow::showAboutApplication()
{
}

void OvMainWindow::_ov_slotSettingsChanged(int category)
{
    Q_UNUSED(category)
    setAnimated(style()->styleHint(QStyle::SH_Widget_Animate, nullptr, this));
}

void OvMainWindow::_ov_slotSaveAutoSaveSize()
{
    Q_D(OvMainWindow);
    if (d->autoSaveGroup.isValid() && windowHandle())
        OvWindowConfig::saveWindowSize(windowHandle(), d->stateOrAutoSaveGroup());
}

void OvMainWindow::_ov_slotSaveAutoSavePosition()
{
    Q_D(OvMainWindow);
    if (d->autoSaveGroup.isValid() && windowHandle())
        saveNormalPosition(this, windowHandle(), d->stateOrAutoSaveGroup());
}
