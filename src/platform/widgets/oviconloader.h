#ifndef OVICONLOADER_H
#define OVICONLOADER_H

#include "tessel_export.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class OvIconTheme;
class OvIconLoaderPrivate;

/**
 * The process-wide icon settings: the icon size of each icon group (toolbars, menus, dialogs ...)
 * and the current icon theme.
 *
 * Sizes come from the group "Icons" of the user's configuration (keys "DesktopSize",
 * "ToolbarSize", "MainToolbarSize", "SmallSize", "PanelSize", "DialogSize"), falling back to
 * built-in defaults. reconfigure() re-reads them and tells every listener through
 * iconLoaderSettingsChanged().
 */
class TESSEL_EXPORT OvIconLoader : public QObject
{
    Q_OBJECT
public:
    /// Where an icon is shown; each group has its own size.
    enum Group {
        NoGroup = -1,   ///< No group: the icon has no size of its own.
        Desktop = 0,    ///< Icons on the desktop and in file views ("DesktopSize").
        FirstGroup = 0, ///< The first real group, for loops over the groups.
        Toolbar,        ///< Icons on toolbars other than the main one ("ToolbarSize").
        MainToolbar,    ///< Icons on the main toolbar ("MainToolbarSize").
        Small,          ///< Small icons, as in menus and lists ("SmallSize").
        Panel,          ///< Icons on panels ("PanelSize").
        Dialog,         ///< Icons in dialogs ("DialogSize").
        LastGroup       ///< One past the last real group.
    };
    Q_ENUM(Group)

    /// Common icon sizes in pixels.
    enum StdSizes {
        SizeSmall = 16,       ///< 16 pixels.
        SizeSmallMedium = 22, ///< 22 pixels.
        SizeMedium = 32,      ///< 32 pixels.
        SizeLarge = 48,       ///< 48 pixels.
        SizeHuge = 64,        ///< 64 pixels.
        SizeEnormous = 128    ///< 128 pixels.
    };

    /**
     * A loader that reads the icon sizes and the current theme now. The library itself uses
     * global(); a separate loader is for tests and special set-ups.
     */
    explicit OvIconLoader(QObject *parent = nullptr);
    ~OvIconLoader() override;

    /// The loader the library uses; made on first use, destroyed with the application.
    static OvIconLoader *global();

    /// The icon size of a group in pixels; 0 for NoGroup, LastGroup and unknown values.
    int currentSize(Group group) const;
    /// The built-in default size of a group, without user settings.
    static int defaultSize(Group group);

    /// The current icon theme; never null.
    OvIconTheme *theme() const;

    /**
     * The icon of that name, meant to be shown at the group's size: the theme's icon, else the
     * library's fallback icon (fallbackIcon()), else a null icon. An absolute path of an existing
     * image file gives that image.
     */
    QIcon loadIcon(const QString &name, Group group = Small) const;

    /**
     * The icon the library shows for a standard icon name when the icon theme has none: one of the
     * library's own icons or one of the style's standard pixmaps; a null icon for other names.
     */
    static QIcon fallbackIcon(const QString &name);
    /// The names fallbackIcon() knows, sorted.
    static QStringList fallbackIconNames();

    /// Re-reads the icon settings and the theme, then emits iconLoaderSettingsChanged().
    void reconfigure();
    /// Tells listeners that the settings of a group (or, with NoGroup, of all groups) changed.
    void emitChange(Group group);

    /// The configuration key that holds a group's size ("ToolbarSize" ...); empty for no group.
    static QString sizeKey(Group group);

Q_SIGNALS:
    /// The icon sizes or the theme changed; toolbars and other users re-read their sizes.
    void iconLoaderSettingsChanged();
    /// The settings of one group changed (NoGroup: of all groups).
    void iconChanged(int group);

private:
    Q_DECLARE_PRIVATE(OvIconLoader)
    std::unique_ptr<OvIconLoaderPrivate> const d_ptr;
};

#endif
