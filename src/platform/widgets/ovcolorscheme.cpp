/*
 * Builds a fixed table of brushes for one colour set and palette group. The constructor picks base
 * colours from the application palette, mixes the remaining roles from them, and then lets
 * configuration entries replace single colours. The accessors afterwards only look up the stored
 * brushes, so a later change of palette or configuration does not reach an existing object. Copies
 * own a separate table.
 */
#include "ovcolorscheme.h"

#include "ovconfiggroup.h"

#include <QGuiApplication>
#include <QStringList>

namespace {

// Indexed by ColorSet, so the order must match that enum.
const char *const setGroupNames[] = {"Colors:View",      "Colors:Window",        "Colors:Button", "Colors:Selection",
                                     "Colors:Tooltip",   "Colors:Complementary", "Colors:Header"};
// This and the two key tables below are indexed by their role enums. A role added or moved there
// needs the same change here, or entries would colour the wrong role.
const char *const backgroundKeys[] = {"BackgroundNormal",   "BackgroundAlternate", "BackgroundActive",
                                      "BackgroundLink",     "BackgroundVisited",   "BackgroundNegative",
                                      "BackgroundNeutral",  "BackgroundPositive"};
const char *const foregroundKeys[] = {"ForegroundNormal",   "ForegroundInactive", "ForegroundActive",
                                      "ForegroundLink",     "ForegroundVisited",  "ForegroundNegative",
                                      "ForegroundNeutral",  "ForegroundPositive"};
const char *const decorationKeys[] = {"DecorationFocus", "DecorationHover"};

// Linear blend per channel: bias 0 gives a, 1 gives b. Black and white at 0.45 give 0.45 in each
// channel, a mid grey. Alpha is not carried over; the result is opaque.
QColor mix(const QColor &a, const QColor &b, qreal bias)
{
    const auto part = [bias](qreal x, qreal y) { return x + (y - x) * bias; };
    return QColor::fromRgbF(part(a.redF(), b.redF()), part(a.greenF(), b.greenF()), part(a.blueF(), b.blueF()));
}

// "r,g,b" or any form QColor understands ("#rrggbb", names); invalid when neither fits.
QColor parseColor(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Three parts settle the form: "255, 0, 0" is red, while "300,0,0" is invalid and is not tried
    // as a colour name.
    if (parts.size() == 3) {
        bool ok[3];
        const int r = parts.at(0).trimmed().toInt(&ok[0]);
        const int g = parts.at(1).trimmed().toInt(&ok[1]);
        const int b = parts.at(2).trimmed().toInt(&ok[2]);
        const auto inRange = [](int v) { return v >= 0 && v <= 255; };
        if (ok[0] && ok[1] && ok[2] && inRange(r) && inRange(g) && inRange(b))
            return QColor(r, g, b);
        return QColor();
    }
    return QColor(text.trimmed());
}

} // namespace

// Plain value holder with one brush per role, so its implicit copy is all the copy operations
// need.
class OvColorSchemePrivate
{
public:
    QBrush background[OvColorScheme::NBackgroundRoles];
    QBrush foreground[OvColorScheme::NForegroundRoles];
    QBrush decoration[OvColorScheme::NDecorationRoles];
};

OvColorScheme::OvColorScheme(QPalette::ColorGroup group, ColorSet set, OvSharedConfig::Ptr config)
    : d_ptr(new OvColorSchemePrivate)
{
    Q_D(OvColorScheme);
    // Must come before set is used as an index into setGroupNames; an unknown value is treated as
    // View.
    if (set < View || set >= NColorSets)
        set = View;
    const QPalette palette = QGuiApplication::palette();
    const auto color = [&palette, group](QPalette::ColorRole role) { return palette.color(group, role); };

    // The palette's colours for this set.
    QColor fg;
    QColor bg;
    QColor alternate;
    switch (set) {
    case Tooltip:
        fg = color(QPalette::ToolTipText);
        bg = color(QPalette::ToolTipBase);
        alternate = bg;
        break;
    case Window:
    case Header:
        fg = color(QPalette::WindowText);
        bg = color(QPalette::Window);
        alternate = color(QPalette::AlternateBase);
        break;
    case Button:
        fg = color(QPalette::ButtonText);
        bg = color(QPalette::Button);
        alternate = color(QPalette::AlternateBase);
        break;
    case Selection:
        fg = color(QPalette::HighlightedText);
        bg = color(QPalette::Highlight);
        alternate = bg;
        break;
    case Complementary:
        // The inverse of the window colours, for panels that stand out from the rest.
        fg = color(QPalette::Window);
        bg = color(QPalette::WindowText);
        alternate = bg;
        break;
    case View:
    default:
        fg = color(QPalette::Text);
        bg = color(QPalette::Base);
        alternate = color(QPalette::AlternateBase);
        break;
    }

    // On a selection, links take the selected text's colour instead of the palette's link colours.
    const QColor link = set == Selection ? fg : color(QPalette::Link);
    const QColor visited = set == Selection ? fg : color(QPalette::LinkVisited);
    const QColor highlight = color(QPalette::Highlight);
    QColor foregrounds[NForegroundRoles] = {
        fg,
        mix(fg, bg, 0.45), // inactive: between the text and its background, readable but set back
        highlight,
        link,
        visited,
        QColor(191, 3, 3),
        QColor(176, 128, 0),
        QColor(0, 110, 40),
    };
    // Tints start from the set's background and move a little towards an accent. On a white
    // background the negative one, 0.15 towards (191, 3, 3), comes to about (245, 217, 217). The
    // initialisers follow the order of BackgroundRole.
    QColor backgrounds[NBackgroundRoles] = {
        bg,
        alternate,
        mix(bg, highlight, 0.25),
        mix(bg, link, 0.15),
        mix(bg, visited, 0.15),
        mix(bg, foregrounds[NegativeText], 0.15),
        mix(bg, foregrounds[NeutralText], 0.15),
        mix(bg, foregrounds[PositiveText], 0.15),
    };
    QColor decorations[NDecorationRoles] = {highlight, mix(highlight, bg, 0.3)};

    // config is a by-value parameter, so this replaces only the local pointer, not the caller's.
    if (!config)
        config = OvSharedConfig::openConfig();
    const OvConfigGroup cg(config, QString::fromLatin1(setGroupNames[set]));
    // Overwrites the value only when the entry holds a readable colour; a missing, empty or
    // malformed one leaves the palette-based default in place.
    const auto configured = [&cg](const char *key, QColor &value) {
        const QString text = cg.readEntry(QString::fromLatin1(key), QString());
        const QColor parsed = text.isEmpty() ? QColor() : parseColor(text);
        if (parsed.isValid())
            value = parsed;
    };
    // Overrides come after all mixing, so each touches its own role only: setting
    // "ForegroundNegative" does not shift the tint behind "BackgroundNegative", which needs its
    // own entry.
    for (int i = 0; i < NForegroundRoles; ++i)
        configured(foregroundKeys[i], foregrounds[i]);
    for (int i = 0; i < NBackgroundRoles; ++i)
        configured(backgroundKeys[i], backgrounds[i]);
    for (int i = 0; i < NDecorationRoles; ++i)
        configured(decorationKeys[i], decorations[i]);

    for (int i = 0; i < NForegroundRoles; ++i)
        d->foreground[i] = QBrush(foregrounds[i]);
    for (int i = 0; i < NBackgroundRoles; ++i)
        d->background[i] = QBrush(backgrounds[i]);
    for (int i = 0; i < NDecorationRoles; ++i)
        d->decoration[i] = QBrush(decorations[i]);
}

// Duplicates the private object, so the two schemes share nothing and either may be destroyed
// first.
OvColorScheme::OvColorScheme(const OvColorScheme &other)
    : d_ptr(new OvColorSchemePrivate(*other.d_ptr))
{
}

OvColorScheme &OvColorScheme::operator=(const OvColorScheme &other)
{
    // d_ptr is a const pointer and cannot be reseated, so the brushes are copied into the existing
    // object.
    if (this != &other)
        *d_ptr = *other.d_ptr;
    return *this;
}

// Defaulted here rather than in the class because unique_ptr needs the complete private type to
// delete it.
OvColorScheme::~OvColorScheme() = default;

// A role outside the enum's range, including the count value NBackgroundRoles, yields the normal
// background instead of reading past the array. The other two accessors work alike, falling back
// to NormalText and FocusColor.
QBrush OvColorScheme::background(BackgroundRole role) const
{
    Q_D(const OvColorScheme);
    return role >= 0 && role < NBackgroundRoles ? d->background[role] : d->background[NormalBackground];
}

QBrush OvColorScheme::foreground(ForegroundRole role) const
{
    Q_D(const OvColorScheme);
    return role >= 0 && role < NForegroundRoles ? d->foreground[role] : d->foreground[NormalText];
}

QBrush OvColorScheme::decoration(DecorationRole role) const
{
    Q_D(const OvColorScheme);
    return role >= 0 && role < NDecorationRoles ? d->decoration[role] : d->decoration[FocusColor];
}
