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
    OvGuiItem();
    /// An item with a theme icon name; empty strings leave that part unset.
    explicit OvGuiItem(const QString &text, const QString &iconName = QString(), const QString &toolTip = QString(),
                       const QString &whatsThis = QString());
    OvGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
              const QString &whatsThis = QString());
    OvGuiItem(const OvGuiItem &other);
    OvGuiItem &operator=(const OvGuiItem &other);
    ~OvGuiItem();

    QString text() const;
    /// The text without its accelerator marker.
    QString plainText() const;
    void setText(const QString &text);

    /// The item's icon: the explicit icon, else the theme icon of iconName(), else a null icon.
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    QString iconName() const;
    void setIconName(const QString &iconName);
    bool hasIcon() const;

    QString toolTip() const;
    void setToolTip(const QString &toolTip);
    QString whatsThis() const;
    void setWhatsThis(const QString &whatsThis);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    /// Gives a button the item's text, icon, tool tip, What's-This text and enabled state.
    static void assign(QPushButton *button, const OvGuiItem &item);

private:
    QSharedDataPointer<OvGuiItemPrivate> d;
};

#endif
