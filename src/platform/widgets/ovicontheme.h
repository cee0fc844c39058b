#ifndef OVICONTHEME_H
#define OVICONTHEME_H

#include "tessel_export.h"
#include "oviconloader.h"

#include <QList>
#include <QString>

#include <memory>

class OvIconThemePrivate;

/**
 * An installed icon theme as the icon loader sees it: its name and the icon sizes it offers for
 * each icon group, read from the theme's "index.theme" description.
 */
class TESSEL_EXPORT OvIconTheme
{
public:
    /// The theme of that internal name ("calmo", "hicolor" ...), looked up in Qt's theme search paths.
    explicit OvIconTheme(const QString &name);
    ~OvIconTheme();

    /// Not copyable.
    OvIconTheme(const OvIconTheme &) = delete;
    /// Not assignable.
    OvIconTheme &operator=(const OvIconTheme &) = delete;

    /// The name of the theme's folder; the name QIcon knows it by.
    QString internalName() const;
    /// The display name from the theme's description; the internal name when it has none.
    QString name() const;
    /// Whether a description of the theme was found.
    bool isValid() const;

    /**
     * The icon sizes offered for a group, ascending and each once: the fixed sizes of the
     * theme's folders for that group's contexts, or the usual sizes when the theme describes none.
     * Empty for NoGroup and LastGroup.
     */
    QList<int> querySizes(OvIconLoader::Group group) const;

    /// The default size of a group as the theme proposes it; 0 for no group.
    int defaultSize(OvIconLoader::Group group) const;

    /// The name of the theme used by default, the one the library falls back to.
    static QString defaultThemeName();
    /// The name of the theme in use (QIcon's theme, or the fallback theme when none is set).
    static QString current();

private:
    Q_DECLARE_PRIVATE(OvIconTheme)
    std::unique_ptr<OvIconThemePrivate> const d_ptr;
};

#endif
