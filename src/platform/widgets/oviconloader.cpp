#include "oviconloader.h"

#include "ovconfiggroup.h"
#include "ovicontheme.h"
#include "ovsharedconfig.h"

#include <QCoreApplication>
#include <QPointer>

class OvIconLoaderPrivate
{
public:
    void readSettings();

    int sizes[OvIconLoader::LastGroup] = {};
    std::unique_ptr<OvIconTheme> theme;
};

namespace {

const char *const sizeKeys[OvIconLoader::LastGroup] = {"DesktopSize", "ToolbarSize", "MainToolbarSize",
                                                       "SmallSize",   "PanelSize",   "DialogSize"};

bool isRealGroup(OvIconLoader::Group group)
{
    return group >= OvIconLoader::FirstGroup && group < OvIconLoader::LastGroup;
}

} // namespace

void OvIconLoaderPrivate::readSettings()
{
    OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    // Another program (a settings tool) may have changed the files since they were read.
    config->reparseConfiguration();
    const OvConfigGroup group(config, QStringLiteral("Icons"));
    theme.reset(new OvIconTheme(OvIconTheme::current()));
    for (int i = OvIconLoader::FirstGroup; i < OvIconLoader::LastGroup; ++i) {
        const auto g = static_cast<OvIconLoader::Group>(i);
        const int themeDefault = theme->defaultSize(g);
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

OvIconLoader::~OvIconLoader() = default;

OvIconLoader *OvIconLoader::global()
{
    static QPointer<OvIconLoader> instance;
    if (!instance)
        instance = new OvIconLoader(QCoreApplication::instance());
    return instance.data();
}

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

OvIconTheme *OvIconLoader::theme() const
{
    Q_D(const OvIconLoader);
    return d->theme.get();
}

QIcon OvIconLoader::loadIcon(const QString &name, Group group) const
{
    Q_UNUSED(group)
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

void OvIconLoader::reconfigure()
{
    Q_D(OvIconLoader);
    d->readSettings();
    Q_EMIT iconChanged(NoGroup);
    Q_EMIT iconLoaderSettingsChanged();
}

void OvIconLoader::emitChange(Group group)
{
    Q_EMIT iconChanged(group);
    Q_EMIT iconLoaderSettingsChanged();
}
