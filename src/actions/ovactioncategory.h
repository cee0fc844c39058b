#ifndef OVACTIONCATEGORY_H
#define OVACTIONCATEGORY_H

#include "tessel_export.h"
#include "ovstandardaction.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class OvActionCollection;
class OvActionCategoryPrivate;

/**
 * A group of some actions of a collection under a display text, shown as a sub-heading by the
 * shortcut editor. The category is a child of its collection and never owns its actions; it loses an
 * action when the collection does.
 *
 * @snippet actions.cpp OvActionCategory
 */
class TESSEL_EXPORT OvActionCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    /// A category shown under @p text, a child of the collection @p parent.
    explicit OvActionCategory(const QString &text, OvActionCollection *parent = nullptr);
    ~OvActionCategory() override;

    /// The collection this category belongs to (its QObject parent), or null.
    OvActionCollection *collection() const;

    /// The actions of this category, in order of adding.
    QList<QAction *> actions() const;

    /// The display text the shortcut editor shows as the category's sub-heading.
    QString text() const;
    /// Sets the display text of the category.
    void setText(const QString &text);

    /// Registers @p action in the collection and adds it to this category.
    QAction *addAction(const QString &name, QAction *action);
    /// Creates an action in the collection and adds it to this category.
    QAction *addAction(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr);
    /// Creates a standard action in the collection and adds it to this category.
    QAction *addAction(OvStandardAction::StandardAction actionType, const QObject *receiver = nullptr,
                       const char *member = nullptr);
    /// Creates a standard action in the collection under @p name and adds it to this category.
    QAction *addAction(OvStandardAction::StandardAction actionType, const QString &name,
                       const QObject *receiver = nullptr, const char *member = nullptr);
    /// Adds an action to this category only; the collection is not touched.
    void addAction(QAction *action);

private:
    friend class OvActionCollection;
    friend class OvActionCollectionPrivate;
    // Called by the collection when it takes, removes or loses an action.
    void unlistAction(QAction *action);

    Q_DECLARE_PRIVATE(OvActionCategory)
    std::unique_ptr<OvActionCategoryPrivate> const d_ptr;
};

#endif
