/*
 * Builds and removes the real widgets behind single UI description elements, for one target widget
 * that is normally a main window. Creation dispatches on the lower-cased tag name: containers go
 * through createContainer(), small entries through createCustomElement(). Removal dispatches on
 * the widget's class instead, and decides between deleting a container and only hiding it, which
 * creation relies on when it finds the old one again. The builder client must be set before a
 * toolbar is built, because the toolbar is tied to it at that moment.
 */
#include "tesselbuilder.h"

#include "ovauthorized.h"
#include "ovlocalizedstring.h"
#include "ovmainwindow.h"
#include "ovmenumenuhandler_p.h"
#include "ovtoolbar.h"
#include "tesselclient.h"
#include "tessellogging_p.h"
#include "tesselwindow.h"
#include "uifiles_p.h"

#include <QAction>
#include <QDomElement>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

class TesselBuilderPrivate
{
public:
    QWidget *widget = nullptr;
    // Null outside a build; createToolBar() checks it before use.
    TesselClient *builderClient = nullptr;
    // The context menu on the entries of every menu this builder makes.
    std::unique_ptr<OrvanPrivate::OvMenuMenuHandler> menuHandler;

    QWidget *createMenu(QWidget *parent, int index, const QDomElement &element, QAction *&entryAction);
    QWidget *createToolBar(const QDomElement &element);
};

namespace {

// A custom element that has no widget of its own still takes one position in its container, so that
// the factory's positions stay right: an invisible action.
QAction *insertPlaceholder(QWidget *parent, QAction *before)
{
    // The action belongs to the parent widget; a null position appends it at the end.
    auto *placeholder = new QAction(parent);
    placeholder->setVisible(false);
    parent->insertAction(before, placeholder);
    return placeholder;
}

} // namespace

TesselBuilder::TesselBuilder(QWidget *widget)
    : d_ptr(new TesselBuilderPrivate)
{
    Q_D(TesselBuilder);
    d->widget = widget;
    d->menuHandler.reset(new OrvanPrivate::OvMenuMenuHandler(this));
}

// Defined here because the unique_ptr needs the complete private class to delete it.
TesselBuilder::~TesselBuilder() = default;

QWidget *TesselBuilder::widget()
{
    Q_D(TesselBuilder);
    return d->widget;
}

TesselClient *TesselBuilder::builderClient() const
{
    Q_D(const TesselBuilder);
    return d->builderClient;
}

void TesselBuilder::setBuilderClient(TesselClient *client)
{
    Q_D(TesselBuilder);
    d->builderClient = client;
}

QStringList TesselBuilder::containerTags() const
{
    // Spelled in lower case to match the lowered tag that createContainer() compares. A subclass
    // that adds a tag must also override createContainer(), which returns null for tags it does
    // not know.
    return {QStringLiteral("menu"), QStringLiteral("toolbar"), QStringLiteral("mainwindow"),
            QStringLiteral("menubar"), QStringLiteral("statusbar")};
}

QStringList TesselBuilder::customTags() const
{
    return {QStringLiteral("separator"), QStringLiteral("spacer"), QStringLiteral("tearoffhandle"),
            QStringLiteral("title")};
}

QWidget *TesselBuilder::createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&entryAction)
{
    Q_D(TesselBuilder);
    // Cleared first, so that only a menu placed inside a parent reports an entry; the other paths
    // leave it null.
    entryAction = nullptr;

    // The value is compared without regard to case, so "True" counts as deleted, while "1" does
    // not.
    if (element.attribute(QStringLiteral("deleted")).toLower() == QLatin1String("true"))
        return nullptr;

    const QString tag = element.tagName().toLower();
    // Null when the widget is another kind of window or a plain widget; the branches below then
    // create free-standing bars.
    auto *mainWindow = qobject_cast<OvMainWindow *>(d->widget);

    if (tag == QLatin1String("mainwindow"))
        return mainWindow;

    if (tag == QLatin1String("menubar")) {
        QMenuBar *bar = mainWindow ? mainWindow->menuBar() : nullptr;
        if (!bar)
            bar = new QMenuBar(d->widget);
        // removeContainer() only hides a menu bar, so the window may hand back a hidden one on a
        // rebuild.
        bar->show();
        return bar;
    }

    if (tag == QLatin1String("menu"))
        return d->createMenu(parent, index, element, entryAction);

    if (tag == QLatin1String("toolbar"))
        return d->createToolBar(element);

    if (tag == QLatin1String("statusbar")) {
        if (mainWindow) {
            QStatusBar *bar = mainWindow->statusBar();
            bar->show();
            return bar;
        }
        // Outside a main window the bar is made anew each time, and removeContainer() deletes it
        // rather than hiding it.
        return new QStatusBar(d->widget);
    }

    return nullptr;
}

QWidget *TesselBuilderPrivate::createMenu(QWidget *parent, int index, const QDomElement &element,
                                          QAction *&entryAction)
{
    // A menu is a child of the window, never of another menu or of a toolbar.
    QWidget *p = parent;
    // Without a parent the search starts at the builder's widget. If no main window is found, the
    // menu has no parent widget and lives until removeContainer() deletes it.
    if (!p)
        p = qobject_cast<QMainWindow *>(widget);
    while (p && !qobject_cast<QMainWindow *>(p))
        p = p->parentWidget();

    const QString name = element.attribute(QStringLiteral("name"));
    // Refused before anything is created, so there is no half-built menu to undo and the entry
    // action stays null.
    if (!OvAuthorized::authorizeAction(name))
        return nullptr;

    auto *menu = new QMenu(p);
    menu->setObjectName(name);
    menuHandler->insertMenu(menu);

    // A menu without a parent is a standalone popup: it gets no entry, and its title and icon are
    // not read.
    if (parent) {
        const QString title = OrvanPrivate::menuDisplayText(element);
        const QString icon = element.attribute(QStringLiteral("icon"));
        QAction *action = menu->menuAction();
        if (!icon.isEmpty())
            action->setIcon(QIcon::fromTheme(icon));
        action->setText(title);
        QAction *before = nullptr;
        {
            // Let go before inserting: a list still shared is copied whole by the insert.
            const QList<QAction *> current = parent->actions();
            // With three actions, index 1 inserts before the second one; index 3 or -1 leaves the
            // position null, which appends.
            if (index >= 0 && index < current.size())
                before = current.at(index);
        }
        parent->insertAction(before, action);
        action->setObjectName(name);
        entryAction = action;
    }
    return menu;
}

QWidget *TesselBuilderPrivate::createToolBar(const QDomElement &element)
{
    const QString name = element.attribute(QStringLiteral("name"));

    // Toolbars without a name are never reused: each unnamed "ToolBar" element gets its own.
    OvToolBar *toolBar = nullptr;
    // Looks through all descendants for an exact object name. This finds a toolbar that
    // removeContainer() cleared and hid instead of deleting.
    if (!name.isEmpty() && widget) {
        const QList<OvToolBar *> existing = widget->findChildren<OvToolBar *>();
        for (OvToolBar *candidate : existing) {
            if (candidate->objectName() == name) {
                toolBar = candidate;
                break;
            }
        }
    }
    if (!toolBar)
        toolBar = new OvToolBar(name, widget, false);

    if (qobject_cast<OvMainWindow *>(widget) && builderClient && !builderClient->xmlFile().isEmpty())
        toolBar->addTesselClient(builderClient);
    // A toolbar outside a main window is shown explicitly, which also brings back a reused one
    // that was hidden on removal.
    if (!toolBar->mainWindow())
        toolBar->show();
    // Runs for new and reused toolbars alike; the element may carry what removeContainer() saved
    // into it.
    toolBar->loadState(element);
    return toolBar;
}

void TesselBuilder::removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *entryAction)
{
    Q_D(TesselBuilder);
    if (auto *menu = qobject_cast<QMenu *>(container)) {
        // The entry is taken out while it still exists: it is the menu's own action and is
        // destroyed with the menu.
        if (parent)
            parent->removeAction(entryAction);
        delete menu;
    } else if (auto *toolBar = qobject_cast<OvToolBar *>(container)) {
        // Must come before the deletion below, as the state is read from the live toolbar.
        toolBar->saveState(element);
        if (toolBar->mainWindow()) {
            delete toolBar;
        } else {
            // Emptied so that a later build reusing this toolbar by name does not start with the
            // old entries.
            toolBar->clear();
            toolBar->hide();
        }
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(container)) {
        menuBar->hide();
    } else if (auto *statusBar = qobject_cast<QStatusBar *>(container)) {
        // Mirrors createContainer(): the main window keeps its own status bar, a separately
        // created one is deleted.
        if (qobject_cast<OvMainWindow *>(d->widget))
            statusBar->hide();
        else
            delete statusBar;
    } else {
        qCWarning(TESSEL_LOG).nospace() << "Unhandled container to remove : " << container->metaObject()->className();
    }
}

// Finds the insert position, then picks the entry by tag and parent type. A tag that means nothing
// in this kind of parent, or is unknown, yields an invisible placeholder, so an action always
// comes back and the position count holds. The parent must not be null.
QAction *TesselBuilder::createCustomElement(QWidget *parent, int index, const QDomElement &element)
{
    // The factory counts every custom element as one item at @p index; inserting it anywhere else
    // would misplace every later item, so index 0 means the front like every other valid position.
    QAction *before = nullptr;
    {
        // Let go before inserting: a list still shared is copied whole by the insert.
        const QList<QAction *> current = parent->actions();
        // In an empty parent even index 0 is out of range, so the entry is appended.
        if (index >= 0 && index < current.size())
            before = current.at(index);
    }

    const QString tag = element.tagName().toLower();

    if (tag == QLatin1String("separator")) {
        if (auto *menu = qobject_cast<QMenu *>(parent))
            return menu->insertSeparator(before);
        if (auto *bar = qobject_cast<QMenuBar *>(parent)) {
            // Built by hand, since QMenuBar has no call that inserts a separator.
            auto *separator = new QAction(bar);
            separator->setSeparator(true);
            bar->insertAction(before, separator);
            return separator;
        }
        if (auto *toolBar = qobject_cast<OvToolBar *>(parent))
            return toolBar->insertSeparator(before);
        return insertPlaceholder(parent, before);
    }

    if (tag == QLatin1String("spacer")) {
        if (auto *toolBar = qobject_cast<QToolBar *>(parent)) {
            auto *spacer = new QWidget(parent);
            // The expanding policy makes the empty widget take up spare room, pushing later
            // entries towards the far end.
            spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
            return toolBar->insertWidget(before, spacer);
        }
        return insertPlaceholder(parent, before);
    }

    if (tag == QLatin1String("tearoffhandle")) {
        // Tearing off is a property of the whole menu, not an entry in it; the placeholder only
        // takes up the element's position.
        if (auto *menu = qobject_cast<QMenu *>(parent))
            menu->setTearOffEnabled(true);
        return insertPlaceholder(parent, before);
    }

    if (tag == QLatin1String("title")) {
        if (auto *menu = qobject_cast<QMenu *>(parent)) {
            QString text = OrvanPrivate::titleDisplayText(element);
            // A title without text gets a translated fallback, so the section is not left
            // unlabelled.
            if (text.isEmpty())
                text = ovTr("tessel5", "No text").toString();
            const QString icon = element.attribute(QStringLiteral("icon"));
            if (!icon.isEmpty())
                return menu->insertSection(before, QIcon::fromTheme(icon), text);
            return menu->insertSection(before, text);
        }
        return insertPlaceholder(parent, before);
    }

    return insertPlaceholder(parent, before);
}

void TesselBuilder::removeCustomElement(QWidget *parent, QAction *action)
{
    // This detaches the action without deleting it; the action stays with the object that owns it.
    parent->removeAction(action);
}

void TesselBuilder::finalizeGUI(TesselClient *client)
{
    Q_D(TesselBuilder);
    Q_UNUSED(client);
    // A managed main window applies its saved settings to the containers just built.
    if (auto *window = qobject_cast<TesselWindow *>(d->widget))
        window->finalizeGUI(false);
}

void TesselBuilder::virtual_hook(int, void *)
{
}
