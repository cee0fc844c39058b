#ifndef TESSELBUILDER_H
#define TESSELBUILDER_H

#include "tessel_export.h"

#include <QStringList>

#include <memory>

class QAction;
class QDomElement;
class QWidget;
class TesselClient;
class TesselBuilderPrivate;

/**
 * Turns single elements of a UI description document into widgets.
 *
 * A builder works on one widget, normally a main window. It creates and removes the containers (menu
 * bar, menus, toolbars, status bar, the main window itself) and the small custom elements inside them
 * (separators, spacers, tear-off handles, section titles). It knows nothing of merging: the factory
 * decides what is created, where and when.
 *
 * Subclasses extend the builder by overriding the virtual operations and returning longer tag lists.
 */
class TESSEL_EXPORT TesselBuilder
{
public:
    /// A builder for the containers of @p widget, which is not owned.
    explicit TesselBuilder(QWidget *widget);
    virtual ~TesselBuilder();

    /// Not copyable.
    TesselBuilder(const TesselBuilder &) = delete;
    /// Not assignable.
    TesselBuilder &operator=(const TesselBuilder &) = delete;

    /// The widget the containers belong to.
    QWidget *widget();

    /// The client whose GUI is being built, or null.
    TesselClient *builderClient() const;
    /// Sets the client whose GUI is being built; the factory does this around each build.
    void setBuilderClient(TesselClient *client);

    /// "menu", "toolbar", "mainwindow", "menubar", "statusbar", in this order.
    virtual QStringList containerTags() const;

    /**
     * Creates the container described by @p element inside @p parent (which may be null) at action
     * position @p index (-1: at the end). Returns the container or null; @p entryAction receives the
     * action that stands for the container inside @p parent, or null.
     */
    virtual QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&entryAction);

    /**
     * Removes a container made by createContainer(). @p parent may be null; @p element is the
     * container's element in the client's build document and may receive saved state (a toolbar's).
     */
    virtual void removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *entryAction);

    /// "separator", "spacer", "tearoffhandle", "title", in this order.
    virtual QStringList customTags() const;

    /// Creates a custom element inside @p parent before the action at @p index; returns the action that
    /// stands for it (which occupies one position in @p parent), or null.
    virtual QAction *createCustomElement(QWidget *parent, int index, const QDomElement &element);

    /// Takes @p action out of @p parent.
    virtual void removeCustomElement(QWidget *parent, QAction *action);

    /// Called by the factory after each client's GUI has been built.
    virtual void finalizeGUI(TesselClient *client);

protected:
    /// Extension hook for binary compatibility; does nothing.
    virtual void virtual_hook(int id, void *data);

private:
    Q_DECLARE_PRIVATE(TesselBuilder)
    std::unique_ptr<TesselBuilderPrivate> const d_ptr;
};

#endif
