/*
 * Keeps one pixel size per icon group together with the current icon theme, and turns icon names
 * into icons. Sizes and theme are read together, at construction and again in reconfigure(), which
 * then signals listeners. A lookup by name takes an existing file first, then the theme, then a
 * fallback: a PNG from the resources, or else a pixmap of the widget style. Both kinds of fallback
 * are held in process-wide caches shared by all loaders, which are emptied when the application
 * object goes away.
 */
#include "oviconloader.h"

#include "ovconfiggroup.h"
#include "ovicontheme.h"
#include "ovsharedconfig.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStyle>
#include <QPointer>

class OvIconLoaderPrivate
{
public:
    void readSettings();

    // Indexed directly by Group, so an index must pass isRealGroup() first; NoGroup is -1 and
    // would read before the array.
    int sizes[OvIconLoader::LastGroup] = {};
    // Replaced as a whole by each readSettings(), which destroys the previous theme object.
    std::unique_ptr<OvIconTheme> theme;
};

namespace {

// The order must follow the Group enum, because the group's value is the index: Toolbar is 1 and
// gives "ToolbarSize". A new group needs its key at the same position.
const char *const sizeKeys[OvIconLoader::LastGroup] = {"DesktopSize", "ToolbarSize", "MainToolbarSize",
                                                       "SmallSize",   "PanelSize",   "DialogSize"};

// The style reads its icons from image files each time it is asked; every window asks for the same
// few again (the help menu's, the standard actions'). Kept until the application's style changes,
// and dropped with the application.
QHash<QString, QIcon> &styleIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

// The icons shipped in the library's resources, by name; a null icon for a name that has none.
// Every window's help menu and standard actions ask for the same few, and reading each file's header
// again costs more than the rest of making the action.
QHash<QString, QIcon> &shippedIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

// Runs as a Qt post routine while the application object is being destroyed. The caches are
// function statics and would otherwise hold pixmaps beyond the application they depend on.
void dropStyleIcons()
{
    styleIcons().clear();
    shippedIcons().clear();
}

QIcon shippedIcon(const QString &name)
{
    QHash<QString, QIcon> &icons = shippedIcons();
    const auto found = icons.constFind(name);
    if (found != icons.constEnd())
        return found.value();
    const QString path = QStringLiteral(":/tessel5/icons/") + name + QStringLiteral(".png");
    // A missing file yields a null icon that is cached as well, so a name without a shipped icon
    // costs one file check and not one per request.
    const QIcon icon = QFile::exists(path) ? QIcon(path) : QIcon();
    // This has to be tested before the insert below: both caches being empty means no cleanup is
    // pending for their contents. After a drop they are empty again, so the next lookup registers
    // the routine anew for a later application.
    if (icons.isEmpty() && styleIcons().isEmpty())
        qAddPostRoutine(dropStyleIcons);
    icons.insert(name, icon);
    return icon;
}

QIcon styleIcon(const QString &name, QStyle::StandardPixmap pixmap)
{
    // A QPointer turns null when the style is deleted, so a new style allocated at the same
    // address is not mistaken for the old one.
    static QPointer<QStyle> cachedFor;
    QStyle *style = QApplication::style();
    QHash<QString, QIcon> &icons = styleIcons();
    if (cachedFor != style) {
        icons.clear();
        cachedFor = style;
    }
    const auto found = icons.constFind(name);
    if (found != icons.constEnd())
        return found.value();
    const QIcon icon = style->standardIcon(pixmap);
    if (icons.isEmpty() && shippedIcons().isEmpty())
        qAddPostRoutine(dropStyleIcons);
    icons.insert(name, icon);
    return icon;
}

// Guards every use of a caller's group as an array index: 0 to 5 pass, NoGroup (-1) and LastGroup
// (6) do not.
bool isRealGroup(OvIconLoader::Group group)
{
    return group >= OvIconLoader::FirstGroup && group < OvIconLoader::LastGroup;
}

// Standard icon names that the style's own pixmaps stand in for when the theme lacks them.
const QHash<QString, QStyle::StandardPixmap> &standardPixmaps()
{
    static const QHash<QString, QStyle::StandardPixmap> map{
        {QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton},
        {QStringLiteral("dialog-close"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("dialog-error"), QStyle::SP_MessageBoxCritical},
        {QStringLiteral("dialog-information"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton},
        {QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("dialog-question"), QStyle::SP_MessageBoxQuestion},
        {QStringLiteral("dialog-warning"), QStyle::SP_MessageBoxWarning},
        {QStringLiteral("document-new"), QStyle::SP_FileIcon},
        {QStringLiteral("document-open"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("document-save"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("document-revert"), QStyle::SP_BrowserReload},
        {QStringLiteral("document-close"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("edit-clear"), QStyle::SP_LineEditClearButton},
        {QStringLiteral("edit-delete"), QStyle::SP_TrashIcon},
        {QStringLiteral("folder"), QStyle::SP_DirIcon},
        {QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("go-down"), QStyle::SP_ArrowDown},
        {QStringLiteral("go-home"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("go-next"), QStyle::SP_ArrowRight},
        {QStringLiteral("go-previous"), QStyle::SP_ArrowLeft},
        {QStringLiteral("go-up"), QStyle::SP_ArrowUp},
        {QStringLiteral("help-about"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("help-contents"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("process-stop"), QStyle::SP_BrowserStop},
        {QStringLiteral("view-refresh"), QStyle::SP_BrowserReload},
        {QStringLiteral("window-close"), QStyle::SP_TitleBarCloseButton},
    };
    return map;
}

} // namespace

void OvIconLoaderPrivate::readSettings()
{
    OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    // Another program (a settings tool) may have changed the files since they were read.
    config->reparseConfiguration();
    const OvConfigGroup group(config, QStringLiteral("Icons"));
    // The new theme must be in place before the loop, which takes each group's default from it.
    theme.reset(new OvIconTheme(OvIconTheme::current()));
    for (int i = OvIconLoader::FirstGroup; i < OvIconLoader::LastGroup; ++i) {
        const auto g = static_cast<OvIconLoader::Group>(i);
        const int themeDefault = theme->defaultSize(g);
        // With a theme default of 22, a stored 48 or 1024 is kept, while 0, -5 or 2000 gives 22.
        const int size = group.readEntry(QLatin1String(sizeKeys[i]), themeDefault);
        // A broken setting must not give toolbars zero-sized or absurd icons.
        sizes[i] = size > 0 && size <= 1024 ? size : themeDefault;
    }
}

OvIconLoader::OvIconLoader(QObject *parent)
    : QObject(parent)
    , d_ptr(new OvIconLoaderPrivate)
{
    d_ptr->readSettings();
}

// Defaulted here and not in the header, because the unique_ptr needs the complete private class to
// delete it.
OvIconLoader::~OvIconLoader() = default;

OvIconLoader *OvIconLoader::global()
{
    // The loader is a child of the application object and dies with it; the QPointer then reads
    // null, and the next call builds a fresh loader.
    static QPointer<OvIconLoader> instance;
    if (!instance)
        instance = new OvIconLoader(QCoreApplication::instance());
    return instance.data();
}

// Fixed values that consult neither the configuration nor the theme; currentSize() gives the size
// in effect.
int OvIconLoader::defaultSize(Group group)
{
    switch (group) {
    case Desktop:
        return SizeMedium;
    case Toolbar:
    case MainToolbar:
        return SizeSmallMedium;
    case Small:
        return SizeSmall;
    case Panel:
        return SizeLarge;
    case Dialog:
        return SizeMedium;
    default:
        return 0;
    }
}

int OvIconLoader::currentSize(Group group) const
{
    Q_D(const OvIconLoader);
    return isRealGroup(group) ? d->sizes[group] : 0;
}

QString OvIconLoader::sizeKey(Group group)
{
    return isRealGroup(group) ? QLatin1String(sizeKeys[group]) : QString();
}

// The pointer is owned by the loader and is valid only until the next reconfigure(), so callers
// should fetch it again after a change.
OvIconTheme *OvIconLoader::theme() const
{
    Q_D(const OvIconLoader);
    return d->theme.get();
}

QIcon OvIconLoader::loadIcon(const QString &name, Group group) const
{
    Q_UNUSED(group)
    if (name.isEmpty())
        return QIcon();
    // A directory, or an absolute path with no file behind it, is not taken here and goes on to
    // the theme lookup as a name.
    if (QDir::isAbsolutePath(name) && QFileInfo(name).isFile())
        return QIcon(name);
    // The fallback is worked out before the theme is asked, even when the theme has the icon, so
    // the caches are used on every named lookup.
    return QIcon::fromTheme(name, fallbackIcon(name));
}

// A shipped icon wins over the style's pixmap for the same name. The style is consulted only for
// names in the standardPixmaps() table.
QIcon OvIconLoader::fallbackIcon(const QString &name)
{
    if (name.isEmpty())
        return QIcon();
    const QIcon shipped = shippedIcon(name);
    if (!shipped.isNull())
        return shipped;
    const auto pixmap = standardPixmaps().constFind(name);
    if (pixmap == standardPixmaps().constEnd())
        return QIcon();
    // The style is only there in a widget application.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QIcon();
    return styleIcon(name, pixmap.value());
}

QStringList OvIconLoader::fallbackIconNames()
{
    QStringList names = standardPixmaps().keys();
    const QStringList shipped = QDir(QStringLiteral(":/tessel5/icons")).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString &file : shipped) {
        // Only the last suffix is cut, so "a.b.png" gives "a.b", the name from which shippedIcon()
        // builds the same path again.
        const QString name = QFileInfo(file).completeBaseName();
        // A name can be both in the pixmap table and among the shipped files; it is listed once.
        if (!names.contains(name))
            names.append(name);
    }
    names.sort();
    return names;
}

void OvIconLoader::reconfigure()
{
    Q_D(OvIconLoader);
    // Read before the signals go out, so that a listener calling currentSize() or theme() from its
    // slot gets the new values.
    d->readSettings();
    Q_EMIT iconChanged(NoGroup);
    Q_EMIT iconLoaderSettingsChanged();
}

// Only sends the signals and re-reads nothing: currentSize() keeps its values until reconfigure()
// is called.
void OvIconLoader::emitChange(Group group)
{
    Q_EMIT iconChanged(group);
    Q_EMIT iconLoaderSettingsChanged();
}
