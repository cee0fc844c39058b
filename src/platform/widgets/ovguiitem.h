#ifndef OVGUIITEM_H
#define OVGUIITEM_H

#include "tessel_export.h"

#include <QIcon>
#include <QSharedDataPointer>
#include <QString>

class QPushButton;
class OvGuiItemPrivate;

/**
 * The look of a button: text (with accelerator marker), icon, tool tip and What's-This text.
 * A copyable value; message boxes and dialogs take their button descriptions as items.
 */
class TESSEL_EXPORT OvGuiItem
{
public:
    /// An empty, enabled item.
    OvGuiItem();
    /// An item with a theme icon name; empty strings leave that part unset.
    explicit OvGuiItem(const QString &text, const QString &iconName = QString(), const QString &toolTip = QString(),
                       const QString &whatsThis = QString());
    /// An item with an explicit icon.
    OvGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
              const QString &whatsThis = QString());
    /// Copies share their data until one of them changes.
    OvGuiItem(const OvGuiItem &other);
    /// Makes this item a copy of @p other.
    OvGuiItem &operator=(const OvGuiItem &other);
    ~OvGuiItem();

    /// The text, with its accelerator marker.
    QString text() const;
    /// The text without its accelerator marker.
    QString plainText() const;
    /// Sets the text; an "&" marks the accelerator.
    void setText(const QString &text);

    /// The item's icon: the explicit icon, else the theme icon of iconName(), else a null icon.
    QIcon icon() const;
    /// Sets an explicit icon, which takes precedence over the icon name.
    void setIcon(const QIcon &icon);
    /// The theme icon name; empty when none is set.
    QString iconName() const;
    /// Sets the theme icon name.
    void setIconName(const QString &iconName);
    /// Whether an explicit icon or an icon name is set.
    bool hasIcon() const;

    /// The tool tip.
    QString toolTip() const;
    /// Sets the tool tip.
    void setToolTip(const QString &toolTip);
    /// The What's-This text.
    QString whatsThis() const;
    /// Sets the What's-This text.
    void setWhatsThis(const QString &whatsThis);

    /// Whether a button made from the item is enabled (true unless set otherwise).
    bool isEnabled() const;
    /// Enables or disables buttons made from the item.
    void setEnabled(bool enabled);

    /// Gives a button the item's text, icon, tool tip, What's-This text and enabled state.
    static void assign(QPushButton *button, const OvGuiItem &item);

private:
    QSharedDataPointer<OvGuiItemPrivate> d;
};

#endif
