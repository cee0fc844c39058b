/*
 * Runs the dialog in which the user edits toolbars: a row of buttons below one
 * OvEditToolBarWidget, which holds the edits and writes them. It works either for a factory or for
 * a collection with one UI file, and a null factory pointer selects the second way. The widget
 * reports edits through enableOk, which sets the state of OK and Apply; both save through
 * saveWidget() and then emit the two change signals. A reset puts a new widget in place of the old
 * one, since a widget loads its toolbars once.
 */
#include "ovedittoolbar.h"
#include "localuifile_p.h"

#include "actionproperties_p.h"
#include "ovactioncollection.h"
#include "ovedittoolbarwidget_p.h"
#include "ovguiitem.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovstandardguiitem.h"
#include "ovtoolbar.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tessellogging_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

using OrvanPrivate::OvEditToolBarWidget;

namespace
{
// Shared by the dialogs: setDefaultToolBar() copies it when it gets an empty name, and a dialog's
// destructor empties it. It has to be set before the dialog that should use it is built.
QString s_globalDefaultToolBar;
} // namespace

class OvEditToolBarPrivate
{
public:
    explicit OvEditToolBarPrivate(OvEditToolBar *q)
        : q(q)
    {
    }

    void init();
    void connectWidget();
    void okClicked();
    void applyClicked();
    void defaultClicked();
    void emitChanged();
    /// Saves the widget; tells the user and returns false when that fails.
    bool saveWidget();
    void acceptOk(bool accept);

    OvEditToolBar *const q;
    // True once the widget has reported an edit; OK then ends with accept(), otherwise with
    // reject(). Apply leaves it set.
    bool accept = false;
    bool global = false;
    // Used in the mode without a factory: a reset builds the next widget from it and restores the
    // looks of its actions.
    OvActionCollection *collection = nullptr;
    TesselFactory *factory = nullptr;
    QString file;
    QString defaultToolBar;
    // A child of the dialog and the first row of its layout; defaultClicked() deletes and replaces
    // it, so pointers to it must not be kept across a reset.
    OvEditToolBarWidget *widget = nullptr;
    QVBoxLayout *layout = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// The caller must have created the widget, which is laid out and connected here, and must set the
// factory afterwards, because it is cleared here.
void OvEditToolBarPrivate::init()
{
    factory = nullptr;
    accept = false;
    // An empty name copies the global default as it is at this moment.
    q->setDefaultToolBar(QString());

    q->setWindowTitle(ovTrc("tessel5", "@title:window", "Configure Toolbars").toString());
    q->setModal(false);

    layout = new QVBoxLayout(q);
    layout->addWidget(widget);

    buttonBox = new QDialogButtonBox(q);
    buttonBox->setStandardButtons(QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Ok | QDialogButtonBox::Apply
                                  | QDialogButtonBox::Cancel);
    OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), OvStandardGuiItem::ok());
    OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), OvStandardGuiItem::cancel());
    OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Apply), OvStandardGuiItem::apply());
    OvGuiItem::assign(buttonBox->button(QDialogButtonBox::RestoreDefaults), OvStandardGuiItem::defaults());
    // Cancel has the reject role and lands in the default case; the rejected signal connected
    // below closes the dialog for it.
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, q, [this](QAbstractButton *button) {
        switch (buttonBox->buttonRole(button)) {
        case QDialogButtonBox::AcceptRole:
            okClicked();
            break;
        case QDialogButtonBox::ApplyRole:
            applyClicked();
            break;
        case QDialogButtonBox::ResetRole:
            defaultClicked();
            break;
        default:
            break;
        }
    });
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
    layout->addWidget(buttonBox);

    connectWidget();
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    q->setMinimumSize(q->sizeHint());
}

void OvEditToolBarPrivate::connectWidget()
{
    QObject::connect(widget, &OvEditToolBarWidget::enableOk, q, [this](bool b) { acceptOk(b); });
}

// Apply's enabled state doubles as the mark for unsaved edits: okClicked() reads it to decide
// whether to save.
void OvEditToolBarPrivate::acceptOk(bool b)
{
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(b);
    accept = b;
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(b);
}

void OvEditToolBarPrivate::emitChanged()
{
    Q_EMIT q->newToolBarConfig();
    Q_EMIT q->newToolbarConfig();
}

void OvEditToolBarPrivate::okClicked()
{
    // Without an edit since the dialog was built or last reset there is nothing to store, so OK
    // ends like Cancel.
    if (!accept) {
        q->reject();
        return;
    }
    // Apply already saved what is there; saving again would rebuild the GUI for nothing.
    if (buttonBox->button(QDialogButtonBox::Apply)->isEnabled()) {
        if (!saveWidget())
            return;
        emitChanged();
    }
    q->accept();
}

void OvEditToolBarPrivate::applyClicked()
{
    if (!saveWidget())
        return;
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    emitChanged();
}

bool OvEditToolBarPrivate::saveWidget()
{
    const OrvanPrivate::UiFileWriteResult result = widget->save();
    if (!result.ok) {
        // The dialog stays open with the user's edits, which a later OK or Apply may still store.
        OvMessageBox::error(q, OrvanPrivate::uiFileWriteFailureText(result),
                            ovTrc("tessel5", "@title:window", "Toolbars Not Saved").toString(), OvMessageBox::Notify);
    }
    return result.ok;
}

void OvEditToolBarPrivate::defaultClicked()
{
    const int answer = OvMessageBox::warningContinueCancel(
        q,
        ovTr("tessel5", "Do you really want to reset all toolbars of this application to their default? The changes "
                        "will be applied immediately.")
            .toString(),
        ovTr("tessel5", "Reset Toolbars").toString(), OvGuiItem(ovTr("tessel5", "Reset").toString()),
        OvStandardGuiItem::cancel(), QString(), OvMessageBox::Notify);
    if (answer != OvMessageBox::Continue)
        return;

    // The reset discards pending edits, so OK has nothing to store until the new widget reports
    // one.
    accept = false;
    OvEditToolBarWidget *oldWidget = widget;
    if (factory) {
        const QList<TesselClient *> clients = factory->clients();
        for (TesselClient *client : clients) {
            // Icons and texts the user gave the actions go as well; the rebuild applies only the defaults.
            const QList<QAction *> actions = client->actionCollection()->actions();
            for (QAction *action : actions)
                OrvanPrivate::restoreActionLook(action);
            // Only the toolbars and what the editor set go back to the shipped state; the user's
            // shortcuts in the same file stay.
            if (client->xmlFile().isEmpty())
                continue;
            const OrvanPrivate::UiFileWriteResult result = OrvanPrivate::resetLocalToolBars(
                client->xmlFile(), client->componentName(), client->localXMLFile());
            // A failure is logged and the loop goes on, so one client's file does not keep the
            // others from being reset.
            if (!result.ok)
                qCWarning(TESSEL_LOG) << "Could not delete" << result.path << ":" << result.error;
        }
        // Does nothing when the old widget has loaded; otherwise it hands over the factory,
        // without which rebuildTesselGUI() returns at once.
        oldWidget->load(factory, defaultToolBar);
        oldWidget->rebuildTesselGUI();
        // Built after the rebuild, so that it copies the clients' documents in their reset state.
        widget = new OvEditToolBarWidget(q);
        widget->load(factory, defaultToolBar);
    } else {
        // With no file set, an application named "paint" resets "paintui.rc".
        const QString resolved = file.isEmpty() ? QCoreApplication::applicationName() + QStringLiteral("ui.rc") : file;
        const OrvanPrivate::UiFileWriteResult result =
            OrvanPrivate::resetLocalToolBars(resolved, QCoreApplication::applicationName(), QString());
        if (!result.ok)
            qCWarning(TESSEL_LOG) << "Could not delete " << result.path << ":" << result.error;
        if (collection) {
            const QList<QAction *> actions = collection->actions();
            for (QAction *action : actions)
                OrvanPrivate::restoreActionLook(action);
        }
        widget = new OvEditToolBarWidget(collection, q);
        // Loads through the widget member, so the new widget has to be assigned before this call.
        q->setResourceFile(file, global);
    }

    widget->setGeometry(oldWidget->geometry());
    delete oldWidget;
    // Index 0 keeps the editor above the button box. The new widget has no connection yet, so
    // without connectWidget() its edits would not enable OK and Apply.
    layout->insertWidget(0, widget);
    connectWidget();
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    emitChanged();
}

OvEditToolBar::OvEditToolBar(OvActionCollection *collection, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvEditToolBarPrivate(this))
{
    Q_D(OvEditToolBar);
    d->widget = new OvEditToolBarWidget(collection, this);
    d->init();
    d->collection = collection;
}

OvEditToolBar::OvEditToolBar(TesselFactory *factory, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvEditToolBarPrivate(this))
{
    Q_D(OvEditToolBar);
    d->widget = new OvEditToolBarWidget(this);
    d->init();
    // Set after init(), which clears it. The toolbars themselves are loaded at the first show.
    d->factory = factory;
}

OvEditToolBar::~OvEditToolBar()
{
    // A dialog destroyed while shown gets no hide event any more; toolbars must not stay editable.
    if (isVisible())
        OvToolBar::setToolBarsEditable(false);
    s_globalDefaultToolBar = QString();
}

void OvEditToolBar::setResourceFile(const QString &file, bool global)
{
    Q_D(OvEditToolBar);
    d->file = file;
    d->global = global;
    // Loads at once instead of waiting for the first show. A widget that has loaded ignores the
    // call, so the file has to be set before the dialog is shown.
    d->widget->load(file, global, d->defaultToolBar);
}

void OvEditToolBar::setDefaultToolBar(const QString &toolBarName)
{
    Q_D(OvEditToolBar);
    d->defaultToolBar = toolBarName.isEmpty() ? s_globalDefaultToolBar : toolBarName;
}

void OvEditToolBar::setGlobalDefaultToolBar(const char *toolBarName)
{
    s_globalDefaultToolBar = toolBarName ? QString::fromLatin1(toolBarName) : QString();
}

void OvEditToolBar::showEvent(QShowEvent *event)
{
    Q_D(OvEditToolBar);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored, and needs no loading.
    if (!event->spontaneous()) {
        // The widget loads only once; showing the dialog again keeps the user's edits.
        if (d->factory)
            d->widget->load(d->factory, d->defaultToolBar);
        else
            d->widget->load(d->file, d->global, d->defaultToolBar);
        OvToolBar::setToolBarsEditable(true);
    }
    QDialog::showEvent(event);
}

void OvEditToolBar::hideEvent(QHideEvent *event)
{
    OvToolBar::setToolBarsEditable(false);
    QDialog::hideEvent(event);
}
