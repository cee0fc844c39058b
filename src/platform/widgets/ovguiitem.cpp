/*
 * Holds a button's description as an implicitly shared value and applies it to a QPushButton.
 * Setters write through the shared data pointer, which detaches first, so other copies keep their
 * values. An icon is kept either as an object or as a name that is looked up when icon() is
 * called.
 */
#include "ovguiitem.h"

#include "oviconloader.h"
#include "ovlocalizedstring.h"

#include <QPushButton>

class OvGuiItemPrivate : public QSharedData
{
public:
    QString text;
    QString iconName;
    QIcon icon;
    // Kept in step by the constructors and icon setters. For a name it says only that one was
    // given, not that the theme has such an icon.
    bool hasIcon = false;
    QString toolTip;
    QString whatsThis;
    bool enabled = true;
};

OvGuiItem::OvGuiItem()
    : d(new OvGuiItemPrivate)
{
}

OvGuiItem::OvGuiItem(const QString &text, const QString &iconName, const QString &toolTip, const QString &whatsThis)
    : d(new OvGuiItemPrivate)
{
    d->text = text;
    d->iconName = iconName;
    d->hasIcon = !iconName.isEmpty();
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

OvGuiItem::OvGuiItem(const QString &text, const QIcon &icon, const QString &toolTip, const QString &whatsThis)
    : d(new OvGuiItemPrivate)
{
    d->text = text;
    d->icon = icon;
    d->hasIcon = !icon.isNull();
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

// Defaulted here rather than in the header because the shared pointer needs the complete private
// class.
OvGuiItem::OvGuiItem(const OvGuiItem &other) = default;
OvGuiItem &OvGuiItem::operator=(const OvGuiItem &other) = default;
OvGuiItem::~OvGuiItem() = default;

QString OvGuiItem::text() const { return d->text; }
QString OvGuiItem::plainText() const { return OvLocalizedString::removeAcceleratorMarker(d->text); }
void OvGuiItem::setText(const QString &text) { d->text = text; }

// A name is resolved on each call, so the result follows the loader's current state.
QIcon OvGuiItem::icon() const
{
    if (!d->icon.isNull())
        return d->icon;
    if (!d->iconName.isEmpty())
        return OvIconLoader::global()->loadIcon(d->iconName);
    return QIcon();
}

// Clears the name so that one source remains; a null icon therefore leaves the item without any.
void OvGuiItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->iconName.clear();
    d->hasIcon = !icon.isNull();
}

QString OvGuiItem::iconName() const { return d->iconName; }

// Drops the explicit icon, which icon() would otherwise prefer over the new name.
void OvGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    d->icon = QIcon();
    d->hasIcon = !iconName.isEmpty();
}

bool OvGuiItem::hasIcon() const { return d->hasIcon; }
QString OvGuiItem::toolTip() const { return d->toolTip; }
void OvGuiItem::setToolTip(const QString &toolTip) { d->toolTip = toolTip; }
QString OvGuiItem::whatsThis() const { return d->whatsThis; }
void OvGuiItem::setWhatsThis(const QString &whatsThis) { d->whatsThis = whatsThis; }
bool OvGuiItem::isEnabled() const { return d->enabled; }
void OvGuiItem::setEnabled(bool enabled) { d->enabled = enabled; }

// Overwrites all five properties, so empty parts of the item also clear what the button had. A
// null button is ignored.
void OvGuiItem::assign(QPushButton *button, const OvGuiItem &item)
{
    if (!button)
        return;
    button->setText(item.text());
    button->setIcon(item.icon());
    button->setToolTip(item.toolTip());
    button->setWhatsThis(item.whatsThis());
    button->setEnabled(item.isEnabled());
}
