#ifndef OVEDITTOOLBAR_H
#define OVEDITTOOLBAR_H

#include "tessel_export.h"

#include <QDialog>
#include <QString>

#include <memory>

class QHideEvent;
class QShowEvent;
class OvActionCollection;
class TesselFactory;
class OvEditToolBarPrivate;

/**
 * The "Configure Toolbars" dialog.
 *
 * The user picks a toolbar and changes which actions it shows, in which order, with separators
 * and spacers, and with which icon and text per action. OK and Apply save the changes into the
 * user's local UI description files; "Defaults" deletes those files after asking. While the
 * dialog is shown, buttons can also be dragged within and between the toolbars themselves.
 *
 * A managed main window opens the dialog for its factory; an application without factory gives
 * it an action collection and its UI file with setResourceFile(). After saving, the dialog emits
 * newToolBarConfig() so that the application rebuilds its GUI.
 *
 * @snippet windows.cpp OvEditToolBar
 */
class TESSEL_EXPORT OvEditToolBar : public QDialog
{
    Q_OBJECT

public:
    /// A dialog for the toolbars of one UI file whose actions are in @p collection.
    explicit OvEditToolBar(OvActionCollection *collection, QWidget *parent = nullptr);
    /// A dialog for the toolbars of every client of @p factory.
    explicit OvEditToolBar(TesselFactory *factory, QWidget *parent = nullptr);
    /// Forgets the global default toolbar name.
    ~OvEditToolBar() override;

    /**
     * Loads the toolbars of @p file (the component name followed by "ui.rc" when empty); with
     * @p global the file is shown merged with the standards file.
     */
    void setResourceFile(const QString &file, bool global = true);

    /// The toolbar shown first; an empty name means the global default toolbar name.
    void setDefaultToolBar(const QString &toolBarName);

    /// The toolbar every dialog opens on unless told otherwise (Latin-1; null for none).
    static void setGlobalDefaultToolBar(const char *toolBarName);

Q_SIGNALS:
    /// New toolbar contents were saved or reset; emitted together with newToolbarConfig().
    void newToolBarConfig();
    /// The same as newToolBarConfig(), under its older name.
    void newToolbarConfig();

protected:
    /// Loads the toolbars into the dialog on its first show; toolbars are editable while it is shown.
    void showEvent(QShowEvent *event) override;
    /// Makes toolbars no longer editable.
    void hideEvent(QHideEvent *event) override;

private:
    Q_DECLARE_PRIVATE(OvEditToolBar)
    std::unique_ptr<OvEditToolBarPrivate> const d_ptr;
};

#endif
