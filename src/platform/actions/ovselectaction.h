#ifndef OVSELECTACTION_H
#define OVSELECTACTION_H

#include "tessel_export.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidgetAction>

#include <memory>

class QMenu;
class OvSelectActionPrivate;

/**
 * An action that offers a list of items to choose from. In a menu it shows as a submenu with one
 * entry per item; on a toolbar as a button that pops that submenu up.
 *
 * The items are exclusive and checkable: choosing one makes it the current item and emits
 * indexTriggered() and textTriggered(). An item text is shown as given; an "&" in it is shown as
 * a plain ampersand rather than becoming a keyboard accelerator, so that titles taken from
 * elsewhere (toolbar names, file names) appear unchanged.
 */
class TESSEL_EXPORT OvSelectAction : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QString currentText READ currentText)

public:
    /// An action without text or items.
    explicit OvSelectAction(QObject *parent);
    /// An action showing @p text, without items.
    OvSelectAction(const QString &text, QObject *parent);
    /// An action showing @p icon and @p text, without items.
    OvSelectAction(const QIcon &icon, const QString &text, QObject *parent);
    /// Deletes the item entries and the submenu.
    ~OvSelectAction() override;

    /// The item texts, in order.
    QStringList items() const;
    /// Replaces all items by @p items; no item is current afterwards.
    void setItems(const QStringList &items);
    /// Removes every item.
    void clear();

    /// The index of the current item, or -1 when none is current.
    int currentItem() const;
    /// The text of the current item, or an empty string.
    QString currentText() const;
    /// Makes the item at @p index current without emitting anything; -1 makes none current.
    /// Returns false (and changes nothing) for an index outside the list.
    bool setCurrentItem(int index);

    /// The entry of the item at @p index in the submenu, or null.
    QAction *itemAction(int index) const;
    /// The submenu holding the item entries; owned by the action.
    QMenu *selectMenu() const;

Q_SIGNALS:
    /// The user chose the item at @p index.
    void indexTriggered(int index);
    /// The user chose the item with @p text.
    void textTriggered(const QString &text);

private Q_SLOTS:
    void _ov_itemTriggered(QAction *item);

private:
    Q_DECLARE_PRIVATE(OvSelectAction)
    std::unique_ptr<OvSelectActionPrivate> const d_ptr;
};

#endif
