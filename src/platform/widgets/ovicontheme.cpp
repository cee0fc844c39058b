/*
 * Reads a theme's "index.theme" once, in the constructor, and answers all later questions from
 * memory. Each group starts with the loader's built-in size, which the description may override,
 * so a theme that is not found still gives usable sizes. The folders listed in the description
 * supply the sizes that querySizes() offers. The loader picks the theme to read through current().
 */
#include "ovicontheme.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>

#include <algorithm>

namespace {

// A folder of a theme as its description lists it.
struct ThemeDir {
    // The kind of icons in the folder, such as "Actions" or "Applications"; querySizes() compares
    // it exactly.
    QString context;
    int size = 0;
    bool scalable = false;
};

// Offered when a theme lists no fixed size for the wanted context.
const QList<int> usualSizes = {16, 22, 32, 48, 64, 128};

} // namespace

class OvIconThemePrivate
{
public:
    QString internalName;
    QString name;
    bool valid = false;
    QList<ThemeDir> dirs;
    int defaultSizes[OvIconLoader::LastGroup] = {};
};

OvIconTheme::OvIconTheme(const QString &name)
    : d_ptr(new OvIconThemePrivate)
{
    Q_D(OvIconTheme);
    d->internalName = name;
    d->name = name;
    // Set before any file is read, so every real group has a positive size even on the early
    // return or when no description is found.
    for (int i = OvIconLoader::FirstGroup; i < OvIconLoader::LastGroup; ++i)
        d->defaultSizes[i] = OvIconLoader::defaultSize(static_cast<OvIconLoader::Group>(i));
    if (name.isEmpty())
        return;

    const QStringList searchPaths = QIcon::themeSearchPaths();
    // The first search path that holds a description wins, and the loop ends there; descriptions
    // of the same theme in later paths are not merged in.
    for (const QString &base : searchPaths) {
        const QString indexPath = base + QLatin1Char('/') + name + QLatin1String("/index.theme");
        if (!QFileInfo::exists(indexPath))
            continue;
        QSettings index(indexPath, QSettings::IniFormat);
        index.beginGroup(QStringLiteral("Icon Theme"));
        d->name = index.value(QStringLiteral("Name"), name).toString();
        const QStringList dirNames = index.value(QStringLiteral("Directories")).toStringList();
        const std::pair<const char *, OvIconLoader::Group> defaults[] = {
            {"DesktopDefault", OvIconLoader::Desktop}, {"ToolbarDefault", OvIconLoader::Toolbar},
            {"MainToolbarDefault", OvIconLoader::MainToolbar}, {"SmallDefault", OvIconLoader::Small},
            {"PanelDefault", OvIconLoader::Panel}, {"DialogDefault", OvIconLoader::Dialog}};
        for (const auto &entry : defaults) {
            // A missing entry or one that is not a number becomes 0 and leaves the built-in size
            // in place.
            const int size = index.value(QLatin1String(entry.first), 0).toInt();
            if (size > 0)
                d->defaultSizes[entry.second] = size;
        }
        // The folders have sections of their own beside "Icon Theme". With the group still open,
        // the keys below would be looked up inside it and not be found.
        index.endGroup();
        for (const QString &dirName : dirNames) {
            ThemeDir dir;
            // QSettings addresses a section and its key with a slash: for the folder
            // "22x22/actions" the key is "22x22/actions/Context".
            dir.context = index.value(dirName + QLatin1String("/Context")).toString();
            dir.size = index.value(dirName + QLatin1String("/Size"), 0).toInt();
            // Any other type, or none at all, counts as a fixed size.
            dir.scalable = index.value(dirName + QLatin1String("/Type")).toString() == QLatin1String("Scalable");
            if (dir.size > 0)
                d->dirs.append(dir);
        }
        d->valid = true;
        break;
    }
}

OvIconTheme::~OvIconTheme() = default;

QString OvIconTheme::internalName() const
{
    Q_D(const OvIconTheme);
    return d->internalName;
}

QString OvIconTheme::name() const
{
    Q_D(const OvIconTheme);
    return d->name;
}

bool OvIconTheme::isValid() const
{
    Q_D(const OvIconTheme);
    return d->valid;
}

QList<int> OvIconTheme::querySizes(OvIconLoader::Group group) const
{
    Q_D(const OvIconTheme);
    if (group < OvIconLoader::FirstGroup || group >= OvIconLoader::LastGroup)
        return {};
    // Toolbars, menus and dialogs show action icons; the desktop and panels show application icons.
    const QString context = (group == OvIconLoader::Desktop || group == OvIconLoader::Panel)
        ? QStringLiteral("Applications")
        : QStringLiteral("Actions");
    QList<int> sizes;
    // Folders of the Actions context with sizes 22, 16 and 22 and a scalable one of 48 give 16 and
    // 22 after sorting.
    for (const ThemeDir &dir : d->dirs) {
        if (!dir.scalable && dir.context == context && !sizes.contains(dir.size))
            sizes.append(dir.size);
    }
    if (sizes.isEmpty())
        sizes = usualSizes;
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

int OvIconTheme::defaultSize(OvIconLoader::Group group) const
{
    Q_D(const OvIconTheme);
    if (group < OvIconLoader::FirstGroup || group >= OvIconLoader::LastGroup)
        return 0;
    // Positive for every real group, which readSettings() relies on when it replaces a bad
    // setting.
    return d->defaultSizes[group];
}

QString OvIconTheme::defaultThemeName()
{
    return QStringLiteral("calmo");
}

// The result is never empty, but the theme it names need not be installed; isValid() tells that.
QString OvIconTheme::current()
{
    QString name = QIcon::themeName();
    if (name.isEmpty())
        name = QIcon::fallbackThemeName();
    if (name.isEmpty())
        name = defaultThemeName();
    return name;
}
