#ifndef OVCOLORSCHEME_H
#define OVCOLORSCHEME_H

#include "ovsharedconfig.h"
#include "tessel_export.h"

#include <QBrush>
#include <QPalette>

#include <memory>

class OvColorSchemePrivate;

/**
 * The colours of one set of widgets (views, windows, buttons, selections, tool tips ...) in one
 * palette group, by role.
 *
 * The colours start from the application's palette; a configuration may override any of them in the
 * group "Colors:<set>" ("Colors:View", "Colors:Window", "Colors:Button", "Colors:Selection",
 * "Colors:Tooltip", "Colors:Complementary", "Colors:Header") with keys such as "ForegroundNormal",
 * "ForegroundInactive" or "BackgroundNormal", each a colour as "r,g,b" or "#rrggbb". Roles that neither
 * the palette nor the configuration give are mixed from the normal foreground and background.
 */
class TESSEL_EXPORT OvColorScheme
{
public:
    /// The sets of widgets that have colours of their own.
    enum ColorSet { View, Window, Button, Selection, Tooltip, Complementary, Header, NColorSets };
    /// Roles of background colours.
    enum BackgroundRole {
        NormalBackground,
        AlternateBackground,
        ActiveBackground,
        LinkBackground,
        VisitedBackground,
        NegativeBackground,
        NeutralBackground,
        PositiveBackground,
        NBackgroundRoles
    };
    /// Roles of text colours.
    enum ForegroundRole {
        NormalText,
        InactiveText,
        ActiveText,
        LinkText,
        VisitedText,
        NegativeText,
        NeutralText,
        PositiveText,
        NForegroundRoles
    };
    /// Roles of decoration colours.
    enum DecorationRole { FocusColor, HoverColor, NDecorationRoles };

    /**
     * The colours of @p set in palette group @p group. A null @p config means the application's
     * configuration (OvSharedConfig::openConfig()).
     */
    explicit OvColorScheme(QPalette::ColorGroup group = QPalette::Normal, ColorSet set = View,
                           OvSharedConfig::Ptr config = OvSharedConfig::Ptr());
    /// A copy of @p other's colours.
    OvColorScheme(const OvColorScheme &other);
    /// Takes over @p other's colours.
    OvColorScheme &operator=(const OvColorScheme &other);
    ~OvColorScheme();

    /// The brush of a background role.
    QBrush background(BackgroundRole role = NormalBackground) const;
    /// The brush of a text role.
    QBrush foreground(ForegroundRole role = NormalText) const;
    /// The brush of a decoration role.
    QBrush decoration(DecorationRole role) const;

private:
    Q_DECLARE_PRIVATE(OvColorScheme)
    std::unique_ptr<OvColorSchemePrivate> const d_ptr;
};

#endif
