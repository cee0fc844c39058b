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
    enum ColorSet {
        View,          ///< Views such as lists, trees and text fields ("Colors:View").
        Window,        ///< Windows and their frames ("Colors:Window").
        Button,        ///< Push buttons and other buttons ("Colors:Button").
        Selection,     ///< Selected items ("Colors:Selection").
        Tooltip,       ///< Tool tips ("Colors:Tooltip").
        Complementary, ///< Areas that contrast with the rest, such as dark panels ("Colors:Complementary").
        Header,        ///< Headers of windows and views ("Colors:Header").
        NColorSets     ///< The number of sets; not a set.
    };
    /// Roles of background colours.
    enum BackgroundRole {
        NormalBackground,    ///< The usual background ("BackgroundNormal").
        AlternateBackground, ///< The background of every other row ("BackgroundAlternate").
        ActiveBackground,    ///< The background of an active or hovered item ("BackgroundActive").
        LinkBackground,      ///< The background behind a link ("BackgroundLink").
        VisitedBackground,   ///< The background behind a visited link ("BackgroundVisited").
        NegativeBackground,  ///< The background of an error or warning ("BackgroundNegative").
        NeutralBackground,   ///< The background of a notice ("BackgroundNeutral").
        PositiveBackground,  ///< The background of a success ("BackgroundPositive").
        NBackgroundRoles     ///< The number of background roles; not a role.
    };
    /// Roles of text colours.
    enum ForegroundRole {
        NormalText,      ///< The usual text ("ForegroundNormal").
        InactiveText,    ///< Less important text, such as comments ("ForegroundInactive").
        ActiveText,      ///< Text of an active or hovered item ("ForegroundActive").
        LinkText,        ///< A link ("ForegroundLink").
        VisitedText,     ///< A visited link ("ForegroundVisited").
        NegativeText,    ///< Text of an error or warning ("ForegroundNegative").
        NeutralText,     ///< Text of a notice ("ForegroundNeutral").
        PositiveText,    ///< Text of a success ("ForegroundPositive").
        NForegroundRoles ///< The number of text roles; not a role.
    };
    /// Roles of decoration colours.
    enum DecorationRole {
        FocusColor,      ///< The frame of the item with the focus ("DecorationFocus").
        HoverColor,      ///< The frame of the item under the mouse ("DecorationHover").
        NDecorationRoles ///< The number of decoration roles; not a role.
    };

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
