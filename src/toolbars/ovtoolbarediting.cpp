// The toolbar's context menu and the editing of its buttons by drag and drop.
#include "ovtoolbar.h"
#include "ovtoolbar_p.h"
#include "qtcompat_p.h"

#include "actionlistmime_p.h"
#include "actionproperties_p.h"
#include "ovactioncollection.h"
#include "ovedittoolbar.h"
#include "oviconloader.h"
#include "ovicontheme.h"
#include "ovlocalizedstring.h"
#include "ovmainwindow.h"
#include "ovstandardaction.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tessellogging_p.h"
#include "tesselwindow.h"
#include "localuifile_p.h"
#include "ovedittoolbarwidget_p.h"
#include "ovmessagebox.h"
#include "uidocument_p.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDomDocument>
#include <QDomElement>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHash>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <functional>

namespace
{

// The limits are inclusive: 18 still reads as small, 24 as medium and 34 as large. The size is
// substituted twice because the text has a width and a height placeholder, so 22 gives "Medium
// (22x22)".
QString sizeEntryText(int size)
{
    const char *text = size <= 18 ? "Small (%1x%2)" : size <= 24 ? "Medium (%1x%2)" : size <= 34 ? "Large (%1x%2)" : "Huge (%1x%2)";
    return ovTr("tessel5", text).subs(size).subs(size).toString();
}

bool isTag(const QDomElement &element, const char *tag)
{
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

// The first "ToolBar" element of that name outside the menu bar.
QDomElement findToolBarElement(const QDomElement &parent, const QString &name)
{
    // Depth-first search in document order. Tag names match in either case, but the toolbar name
    // must match exactly. A toolbar of another name is passed over without looking inside it, and
    // a null element comes back when nothing matches.
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "ToolBar")) {
            if (e.attribute(QStringLiteral("name")) == name)
                return e;
        } else if (!isTag(e, "MenuBar")) {
            const QDomElement found = findToolBarElement(e, name);
            if (!found.isNull())
                return found;
        }
    }
    return QDomElement();
}

// The first "Action" child of @p toolBar called @p name, or a null element.
QDomElement namedAction(const QDomElement &toolBar, const QString &name)
{
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "Action") && e.attribute(QStringLiteral("name")) == name)
            return e;
    }
    return QDomElement();
}

// The element of @p other that stands for @p element of @p toolBar: an action by its name, anything
// else by its place among the elements of its tag, when both toolbars have as many of them.
QDomElement counterpart(const QDomElement &element, const QDomElement &toolBar, const QDomElement &other)
{
    if (isTag(element, "Action"))
        return namedAction(other, element.attribute(QStringLiteral("name")));
    const auto sameTag = [&element](const QDomElement &e) {
        return e.tagName().compare(element.tagName(), Qt::CaseInsensitive) == 0;
    };
    int index = -1;
    int count = 0;
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!sameTag(e))
            continue;
        if (e == element)
            index = count;
        ++count;
    }
    QList<QDomElement> others;
    for (QDomElement e = other.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (sameTag(e))
            others.append(e);
    }
    return index >= 0 && others.size() == count ? others.at(index) : QDomElement();
}

} // namespace

namespace OrvanPrivate
{

// The action of that name in the first collection that has it.
QAction *findActionInCollections(const QString &name)
{
    const QList<OvActionCollection *> collections = OvActionCollection::allCollections();
    for (OvActionCollection *collection : collections) {
        if (QAction *action = collection->action(name))
            return action;
    }
    return nullptr;
}

} // namespace OrvanPrivate

// The clients are kept in a QSet, which has no defined order, so when two clients have an action
// of the same name either may be returned. The client argument is written only on success; callers
// must set it to null beforehand to tell the cases apart.
QAction *OvToolBarPrivate::findAction(const QString &name, TesselClient **client) const
{
    for (TesselClient *c : clients) {
        if (!c)
            continue;
        if (QAction *action = c->actionCollection()->action(name)) {
            if (client)
                *client = c;
            return action;
        }
    }
    return nullptr;
}

QAction *OvToolBarPrivate::configureAction() const
{
    Q_Q(const OvToolBar);
    const QString name = OvStandardAction::name(OvStandardAction::ConfigureToolbars);
    QAction *action = findAction(name);
    if (!action) {
        // The toolbar's own clients come first; the window's collection is asked only when none of
        // them has the action. Without a TesselWindow the result stays null, and both callers test
        // for that.
        if (auto *window = qobject_cast<TesselWindow *>(q->mainWindow()))
            action = window->actionCollection()->action(name);
    }
    return action;
}

void OvToolBarPrivate::addIconSizeEntries(QActionGroup *group)
{
    Q_Q(OvToolBar);
    OvIconTheme *theme = OvIconLoader::global()->theme();
    QList<int> sizes =
        theme ? theme->querySizes(isMainToolBar ? OvIconLoader::MainToolbar : OvIconLoader::Toolbar) : QList<int>();
    // The step search below takes the first size that is large enough, which is the nearest one
    // only because the list is ascending.
    std::sort(sizes.begin(), sizes.end());

    QList<int> chosen;
    if (sizes.size() < 10) {
        chosen = sizes;
    } else {
        // Many sizes: one entry near each of the usual steps.
        const int steps[] = {16, 22, 32, 48, 64, 96, 128, 192, 256};
        // Each step picks the smallest size not below it: with sizes 20, 24 and 32, the step 22
        // picks 24. A step larger than all sizes adds no entry.
        for (int step : steps) {
            for (int size : qAsConst(sizes)) {
                if (size >= step) {
                    chosen.append(size);
                    break;
                }
            }
        }
    }

    for (int size : qAsConst(chosen)) {
        QAction *action = contextSize->addAction(sizeEntryText(size));
        action->setCheckable(true);
        group->addAction(action);
        iconSizes.append({action, size});
        // The entries react to triggered, which fires on a user's choice but not on setChecked().
        // The check marks set in contextMenuAboutToShow() therefore do not overwrite the user
        // level.
        QObject::connect(action, &QAction::triggered, q, [this, size]() {
            Q_Q(OvToolBar);
            q->setIconSize(QSize(size, size));
            iconSizeSettings[OrvanPrivate::LayeredSetting::User] = size;
        });
    }
}

// Builds the parts that stay the same between showings. The entries that depend on the window, and
// the lock action, are appended in contextMenuAboutToShow() and taken out in contextMenuClosed().
void OvToolBarPrivate::buildContextMenu()
{
    Q_Q(OvToolBar);
    context = new QMenu(q);
    context->setTitle(ovTrc("tessel5", "@title:menu", "Toolbar Settings").toString());
    context->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("configure-toolbars")));

    contextButtonTitle = context->addSection(ovTrc("tessel5", "@title:menu", "Show Text").toString());
    // Created without text; contextMenu() gives it the text and icon of the button under the mouse
    // each time the menu is requested.
    contextShowText = context->addAction(QString());
    QObject::connect(contextShowText, &QAction::triggered, q, [this]() { contextShowTextToggled(); });
    context->addSection(ovTrc("tessel5", "@title:menu", "Toolbar Settings").toString());

    contextOrient = new QMenu(ovTrc("tessel5", "Toolbar orientation", "Orientation").toString(), context);
    // The action group is exclusive by default, so checking the entry of the current area is
    // enough to clear the previous one. The same holds for the text position and icon size groups.
    auto *orientGroup = new QActionGroup(contextOrient);
    const auto addArea = [this, q, orientGroup](const char *text, Qt::ToolBarArea area) {
        QAction *action = contextOrient->addAction(ovTrc("tessel5", "toolbar position string", text).toString());
        action->setCheckable(true);
        orientGroup->addAction(action);
        QObject::connect(action, &QAction::triggered, q, [q, area]() {
            if (OvMainWindow *mw = q->mainWindow())
                mw->addToolBar(area, q);
        });
        return action;
    };
    contextTop = addArea("Top", Qt::TopToolBarArea);
    contextLeft = addArea("Left", Qt::LeftToolBarArea);
    contextRight = addArea("Right", Qt::RightToolBarArea);
    contextBottom = addArea("Bottom", Qt::BottomToolBarArea);

    contextMode = new QMenu(ovTr("tessel5", "Text Position").toString(), context);
    auto *modeGroup = new QActionGroup(contextMode);
    const auto addStyle = [this, q, modeGroup](const char *text, Qt::ToolButtonStyle style) {
        QAction *action = contextMode->addAction(ovTrc("tessel5", "@item:inmenu", text).toString());
        action->setCheckable(true);
        modeGroup->addAction(action);
        QObject::connect(action, &QAction::triggered, q, [this, q, style]() {
            q->setToolButtonStyle(style);
            toolButtonStyleSettings[OrvanPrivate::LayeredSetting::User] = q->toolButtonStyle();
        });
        return action;
    };
    contextIcons = addStyle("Icons Only", Qt::ToolButtonIconOnly);
    contextText = addStyle("Text Only", Qt::ToolButtonTextOnly);
    contextTextRight = addStyle("Text Alongside Icons", Qt::ToolButtonTextBesideIcon);
    contextTextUnder = addStyle("Text Under Icons", Qt::ToolButtonTextUnderIcon);

    contextSize = new QMenu(ovTr("tessel5", "Icon Size").toString(), context);
    auto *sizeGroup = new QActionGroup(contextSize);
    const int defaultSize = iconSizeSettings.defaultValue();
    QAction *defaultEntry = contextSize->addAction(ovTrc("tessel5", "@item:inmenu Icon size", "Default").toString());
    defaultEntry->setCheckable(true);
    sizeGroup->addAction(defaultEntry);
    // The default entry must go into the list before the theme's sizes: contextMenuAboutToShow()
    // checks the first entry whose size matches. With a default of 22 and a theme that also has
    // 22, "Default" gets the mark.
    iconSizes.append({defaultEntry, defaultSize});
    QObject::connect(defaultEntry, &QAction::triggered, q, [this, defaultSize]() {
        Q_Q(OvToolBar);
        q->setIconSize(QSize(defaultSize, defaultSize));
        iconSizeSettings[OrvanPrivate::LayeredSetting::User] = defaultSize;
    });
    addIconSizeEntries(sizeGroup);

    // While toolbars are unlocked, an immovable toolbar is so by its own setting and not through
    // the lock. That is recorded here, before the lock entry of this menu can change the shared
    // state and hide the difference.
    if (!OvToolBar::toolBarsLocked() && !q->isMovable())
        unlockedMovable = false;

    // The lock action is a child of the toolbar, not of the menu, so an earlier one would not go
    // away with a menu and is deleted by hand. Deleting null is harmless.
    delete contextLockAction.data();
    contextLockAction = new OvToggleAction(OvIconLoader::global()->loadIcon(QStringLiteral("system-lock-screen")),
                                           ovTr("tessel5", "Lock Toolbar Positions").toString(), q);
    contextLockAction->setObjectName(QStringLiteral("lockToolBarPositions"));
    // The check mark is set before toggled is connected; in the other order, building the menu
    // while toolbars are locked would already call setToolBarsLocked().
    contextLockAction->setChecked(OvToolBar::toolBarsLocked());
    QObject::connect(contextLockAction.data(), &QAction::toggled, q, [](bool checked) { OvToolBar::setToolBarsLocked(checked); });

    context->addMenu(contextMode);
    context->addMenu(contextSize);
    context->addMenu(contextOrient);
    context->addSeparator();

    QObject::connect(context, &QMenu::aboutToShow, q, [this]() { contextMenuAboutToShow(); });
}

// Returns either the lasting settings menu or a temporary menu that holds it as a submenu. It also
// records the clicked button, which contextMenuAboutToShow() and contextShowTextToggled() rely on;
// a click on an empty place records null.
QMenu *OvToolBarPrivate::contextMenu(const QPoint &globalPos)
{
    Q_Q(OvToolBar);
    if (!context)
        buildContextMenu();

    contextButtonAction = q->actionAt(q->mapFromGlobal(globalPos));
    if (contextButtonAction) {
        contextShowText->setText(contextButtonAction->text());
        contextShowText->setIcon(contextButtonAction->icon());
        contextShowText->setCheckable(true);
    }

    contextOrient->menuAction()->setVisible(!OvToolBar::toolBarsLocked());

    // A button with a drop-down menu offers that menu's entries first.
    if (contextButtonAction) {
        auto *button = qobject_cast<QToolButton *>(q->widgetForAction(contextButtonAction));
        QMenu *buttonMenu = contextButtonAction->menu();
        if (button && buttonMenu
            && (button->popupMode() == QToolButton::DelayedPopup || button->popupMode() == QToolButton::MenuButtonPopup)) {
            // Menus that fill themselves when about to show may still be empty here, so the signal
            // is sent by hand before their entries are read.
            Q_EMIT buttonMenu->aboutToShow();
            const QList<QAction *> entries = buttonMenu->actions();
            if (!entries.isEmpty()) {
                // The temporary menu deletes itself when closed. The settings menu survives this,
                // because addMenu() does not take ownership of a menu passed to it, and it can be
                // reused at the next click.
                auto *menu = new QMenu(q);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addActions(entries);
                menu->addSeparator();
                menu->addMenu(context);
                return menu;
            }
        }
    }
    return context;
}

void OvToolBarPrivate::contextMenuAboutToShow()
{
    Q_Q(OvToolBar);
    if (QAction *configure = configureAction())
        context->addAction(configure);
    context->addAction(contextLockAction.data());

    if (auto *window = qobject_cast<TesselWindow *>(q->mainWindow())) {
        window->setupToolbarMenuActions();
        // Locking keeps the toolbars where they are; showing and hiding them stays possible.
        QAction *toolBarMenu = window->toolBarMenuAction();
        if (toolBarMenu && !OrvanPrivate::QtCompat::associatedWidgets(toolBarMenu).isEmpty())
            context->addAction(toolBarMenu);
    }

    OvEditToolBar::setGlobalDefaultToolBar(q->objectName().toLatin1().constData());

    switch (q->toolButtonStyle()) {
    case Qt::ToolButtonTextOnly:
        contextText->setChecked(true);
        break;
    case Qt::ToolButtonTextBesideIcon:
        contextTextRight->setChecked(true);
        break;
    case Qt::ToolButtonTextUnderIcon:
        contextTextUnder->setChecked(true);
        break;
    default:
        contextIcons->setChecked(true);
        break;
    }

    for (const auto &entry : qAsConst(iconSizes)) {
        if (entry.second == q->iconSize().width()) {
            entry.first->setChecked(true);
            break;
        }
    }

    const Qt::ToolBarArea area = q->mainWindow() ? q->mainWindow()->toolBarArea(q) : Qt::TopToolBarArea;
    switch (area) {
    case Qt::LeftToolBarArea:
        contextLeft->setChecked(true);
        break;
    case Qt::RightToolBarArea:
        contextRight->setChecked(true);
        break;
    case Qt::BottomToolBarArea:
        contextBottom->setChecked(true);
        break;
    default:
        contextTop->setChecked(true);
        break;
    }

    const bool showButtonPart = contextButtonAction && !contextShowText->text().isEmpty() && contextTextRight->isChecked();
    contextButtonTitle->setVisible(showButtonPart);
    contextShowText->setVisible(showButtonPart);
    if (showButtonPart)
        contextShowText->setChecked(contextButtonAction->priority() >= QAction::NormalPriority);
}

void OvToolBarPrivate::contextMenuClosed()
{
    Q_Q(OvToolBar);
    if (auto *window = qobject_cast<TesselWindow *>(q->mainWindow())) {
        QAction *toolBarMenu = window->toolBarMenuAction();
        // This menu counts as one of the widgets. With the menu bar holding the action too, the
        // count is 2 and it is removed; if this menu is its sole holder it stays, since removing
        // it would leave no widget and hide the entry at the next showing.
        if (toolBarMenu && OrvanPrivate::QtCompat::associatedWidgets(toolBarMenu).count() > 1)
            context->removeAction(toolBarMenu);
    }
    if (QAction *configure = configureAction())
        context->removeAction(configure);
    // When the settings submenu was never opened, these actions were not added; removing an action
    // that is not there does nothing.
    context->removeAction(contextLockAction.data());
}

void OvToolBarPrivate::contextShowTextToggled()
{
    if (!contextButtonAction)
        return;
    const int priority = contextShowText->isChecked() ? QAction::NormalPriority : QAction::LowPriority;
    OrvanPrivate::rememberActionLook(contextButtonAction);
    contextButtonAction->setPriority(QAction::Priority(priority));

    TesselClient *client = nullptr;
    findAction(contextButtonAction->objectName(), &client);
    QString component;
    QString file;
    QString localFile;
    if (client) {
        component = client->componentName();
        file = client->xmlFile();
        localFile = client->localXMLFile();
    }
    if (file.isEmpty()) {
        component = QCoreApplication::applicationName();
        file = component + QStringLiteral("ui.rc");
        localFile.clear();
    }

    // Always the user's local copy, read as it is now, whatever kind of name the client's file has.
    const QString name = contextButtonAction->objectName();
    const OrvanPrivate::UiFileWriteResult result =
        OrvanPrivate::changeLocalUiFile(file, component, localFile, [&](QDomDocument &document) {
            QDomElement properties = TesselFactory::actionPropertiesElement(document);
            QDomElement action = TesselFactory::findActionByName(properties, name, true);
            action.setAttribute(QStringLiteral("priority"), priority);
            return true;
        });
    if (!result.ok) {
        Q_Q(OvToolBar);
        qCWarning(TESSEL_LOG) << "Cannot store the text setting of" << name << "in" << result.path;
        OvMessageBox::error(q, OrvanPrivate::uiFileWriteFailureText(result),
                            ovTrc("tessel5", "@title:window", "Toolbar Not Saved").toString(), OvMessageBox::Notify);
        return;
    }
    // Rebuilding the client applies what its document says: the new priority too.
    if (client) {
        QDomDocument inMemory = client->domDocument();
        if (!inMemory.documentElement().isNull()) {
            QDomElement properties = TesselFactory::actionPropertiesElement(inMemory);
            TesselFactory::findActionByName(properties, name, true)
                .setAttribute(QStringLiteral("priority"), priority);
        }
    }
}

TesselFactory *OvToolBarPrivate::factory() const
{
    Q_Q(const OvToolBar);
    for (TesselClient *client : clients) {
        if (client && client->factory())
            return client->factory();
    }
    if (auto *window = qobject_cast<TesselWindow *>(q->mainWindow()))
        return window->guiFactory();
    return nullptr;
}

QDomElement OvToolBarPrivate::entryHome(const QString &name, TesselClient **home) const
{
    Q_Q(const OvToolBar);
    TesselFactory *f = factory();
    if (!f)
        return QDomElement();
    const QList<TesselClient *> all = f->clients();
    for (TesselClient *client : all) {
        if (!client || client->xmlFile().isEmpty())
            continue;
        const QDomElement toolBar = OrvanPrivate::findToolBarElement(client->domDocument(), q->objectName());
        if (toolBar.isNull())
            continue;
        for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (isTag(e, "Action") && e.attribute(QStringLiteral("name")) == name) {
                *home = client;
                return toolBar;
            }
        }
    }
    return QDomElement();
}

bool OvToolBarPrivate::storeToolBar(TesselClient *client, const QDomElement &toolBar,
                                    const std::function<bool(QDomElement &)> &sameChange)
{
    Q_Q(OvToolBar);
    // A file whose toolbar is complete (not merged into the standard one) gets the same small change,
    // so that what another window stored in the same toolbar meanwhile stays; otherwise the toolbar
    // goes in as the client has it now.
    TesselFactory *f = factory();
    const QList<TesselClient *> all = f ? f->clients() : QList<TesselClient *>();
    TesselClient *first = nullptr;
    for (TesselClient *c : all) {
        if (!c->xmlFile().isEmpty()) {
            first = c;
            break;
        }
    }
    const OrvanPrivate::UiFileWriteResult result = OrvanPrivate::changeClientUiFile(client, [&](QDomDocument &doc) {
        QDomElement stored = OrvanPrivate::findToolBarElement(doc, toolBar.attribute(QStringLiteral("name")));
        const bool complete = !stored.isNull()
            && (stored.attribute(QStringLiteral("noMerge")) == QLatin1String("1") || client != first);
        if (!complete || !sameChange || !sameChange(stored))
            OrvanPrivate::storeToolBarElement(doc, toolBar);
        return true;
    });
    if (!result.ok) {
        OvMessageBox::error(q, OrvanPrivate::uiFileWriteFailureText(result),
                            ovTrc("tessel5", "@title:window", "Toolbar Not Saved").toString(), OvMessageBox::Notify);
        return false;
    }
    client->setTesselBuildDocument(QDomDocument());
    // An open toolbar editor takes the new order over, so that its next save keeps it.
    OrvanPrivate::OvEditToolBarWidget::toolBarChangedOutside(client, toolBar);
    return true;
}

void OvToolBarPrivate::saveRemovedEntry(const QString &name)
{
    TesselClient *home = nullptr;
    QDomElement toolBar = entryHome(name, &home);
    if (!home)
        return;
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isTag(e, "Action") && e.attribute(QStringLiteral("name")) == name) {
            toolBar.removeChild(e);
            break;
        }
    }
    toolBar.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    storeToolBar(home, toolBar, [&name](QDomElement &stored) {
        const QDomElement gone = namedAction(stored, name);
        if (gone.isNull())
            return false;
        stored.removeChild(gone);
        return true;
    });
}

void OvToolBarPrivate::saveDroppedEntry(QAction *dropped, int from)
{
    Q_Q(OvToolBar);
    const QString name = dropped->objectName();
    TesselFactory *f = factory();
    // Where the entry is described now; an entry from another toolbar joins the description of the
    // client that made this one, or of its own client when that one comes later.
    TesselClient *client = nullptr;
    QDomElement toolBar = entryHome(name, &client);
    QDomElement entry;
    if (client) {
        for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (isTag(e, "Action") && e.attribute(QStringLiteral("name")) == name) {
                entry = e;
                break;
            }
        }
    } else {
        client = OrvanPrivate::entryOwner(f, q, dropped);
        if (!client)
            return;
        QDomDocument doc = client->domDocument();
        toolBar = OrvanPrivate::findToolBarElement(doc, q->objectName());
        if (toolBar.isNull()) {
            // A later client's first entry on an earlier client's toolbar.
            toolBar = doc.createElement(QStringLiteral("ToolBar"));
            toolBar.setAttribute(QStringLiteral("name"), q->objectName());
            doc.documentElement().appendChild(toolBar);
        }
        entry = doc.createElement(QStringLiteral("Action"));
        entry.setAttribute(QStringLiteral("name"), name);
    }

    // Which shown item each element of the description made: actions by name, separators and spacers
    // by their order. Items without an element (other clients' entries, plugged lists) stay where they
    // are and only tell between which of the client's items the entry was dropped.
    QHash<QAction *, QDomElement> elementOf;
    const QList<QAction *> shown = q->actions();
    const QList<TesselClient *> all = f ? f->clients() : QList<TesselClient *>();
    const auto actionNamed = [&](const QString &actionName) -> QAction * {
        if (QAction *action = client->actionCollection()->action(actionName))
            return action;
        for (TesselClient *other : all) {
            if (QAction *action = other->actionCollection()->action(actionName))
                return action;
        }
        return nullptr;
    };
    QList<QDomElement> customElements;
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e == entry)
            continue;
        if (isTag(e, "Action")) {
            QAction *action = actionNamed(e.attribute(QStringLiteral("name")));
            if (action && action != dropped && shown.contains(action) && !elementOf.contains(action))
                elementOf.insert(action, e);
        } else if (isTag(e, "Separator") || isTag(e, "Spacer")) {
            customElements.append(e);
        }
    }
    const QList<QAction *> customItems = OrvanPrivate::containerCustomItems(f, q, client);
    if (customItems.size() == customElements.size()) {
        for (int i = 0; i < customItems.size(); ++i)
            elementOf.insert(customItems.at(i), customElements.at(i));
    }

    const int at = shown.indexOf(dropped);
    QAction *previous = nullptr;
    QAction *next = nullptr;
    bool foreignBefore = false;
    bool foreignAfter = false;
    for (int i = at - 1; i >= 0 && !previous; --i) {
        if (elementOf.contains(shown.at(i)))
            previous = shown.at(i);
        else
            foreignBefore = true;
    }
    for (int i = at + 1; i < shown.size() && !next; ++i) {
        if (elementOf.contains(shown.at(i)))
            next = shown.at(i);
        else
            foreignAfter = true;
    }

    // Only the dropped entry moves; merge points, action lists and everything else keep their places.
    if (!entry.parentNode().isNull())
        toolBar.removeChild(entry);
    // Other clients' entries that follow the client's last one stand at a merge point after it, or,
    // without one, at the end of the toolbar, after everything the client's description holds.
    const auto mergePointAfter = [&toolBar](const QDomElement &element) {
        QDomElement e = element.isNull() ? toolBar.firstChildElement() : element.nextSiblingElement();
        for (; !e.isNull(); e = e.nextSiblingElement()) {
            if (isTag(e, "Merge") || isTag(e, "ActionList") || isTag(e, "DefineGroup"))
                return true;
        }
        return false;
    };
    // Moves the shown entry right after @p item, or to the front when there is none.
    const auto showAfter = [&](QAction *item) {
        QList<QAction *> now = q->actions();
        now.removeOne(dropped);
        const int after = item ? now.indexOf(item) + 1 : 0;
        q->insertAction(after < now.size() ? now.at(after) : nullptr, dropped);
    };
    // A client that did not make the toolbar has its entries where the toolbar's maker lets other
    // clients' entries in (a merge point, or the end): they stand together there, and its description
    // orders them only among themselves. An entry dropped before them goes first of them, one dropped
    // after them last, and the client's only entry stays where it was; the toolbar shows it there at
    // once, as it will after a rebuild.
    const TesselClient *creator = OrvanPrivate::containerCreator(f, q);
    const bool merged = creator && client != creator;
    bool lastOfMerged = false;
    if (merged && !previous && !next) {
        toolBar.appendChild(entry);
        lastOfMerged = true;
        // Its place before the drop, or, from another toolbar, where the client's entries go in.
        const int position = from >= 0 ? from : OrvanPrivate::containerClientPosition(f, q, client);
        QList<QAction *> now = q->actions();
        now.removeOne(dropped);
        q->insertAction(position >= 0 && position < now.size() ? now.at(position) : nullptr, dropped);
    } else if (merged && !previous) {
        toolBar.insertBefore(entry, elementOf.value(next));
        q->insertAction(next, dropped);
    } else if (merged && !next) {
        toolBar.insertAfter(entry, elementOf.value(previous));
        showAfter(previous);
        lastOfMerged = true;
    } else if (next && !foreignAfter) {
        toolBar.insertBefore(entry, elementOf.value(next));
    } else if (previous && !foreignBefore) {
        toolBar.insertAfter(entry, elementOf.value(previous));
    } else if (!previous && !foreignBefore) {
        toolBar.insertBefore(entry, toolBar.firstChild());
    } else if (!next && !foreignAfter && mergePointAfter(previous ? elementOf.value(previous) : QDomElement())) {
        toolBar.appendChild(entry);
    } else if (next) {
        // Dropped amid another client's entries, where this client's description has no place: the
        // entry goes right before the client's next one, which is where the toolbar will show it.
        toolBar.insertBefore(entry, elementOf.value(next));
        q->insertAction(next, dropped);
    } else if (previous) {
        toolBar.insertAfter(entry, elementOf.value(previous));
        showAfter(previous);
    } else {
        // The only entry of the client that made the toolbar, dropped amid other clients' entries:
        // it goes first, in front of every place where they come in.
        QDomElement point = toolBar.firstChildElement();
        while (!point.isNull() && !isTag(point, "Merge") && !isTag(point, "ActionList") && !isTag(point, "DefineGroup"))
            point = point.nextSiblingElement();
        toolBar.insertBefore(entry, point);
        showAfter(nullptr);
    }
    toolBar.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    // The entry stands in front of a merge point at its new place when the next element that shows
    // anything is a merge point, so that a later client's items still go after it.
    // The last of a merged client's entries goes in front of the merge point they came in through.
    bool beforeMergePoints = lastOfMerged;
    for (QDomElement e = entry.nextSiblingElement(); !e.isNull() && !beforeMergePoints; e = e.nextSiblingElement()) {
        if (isTag(e, "Merge") || isTag(e, "ActionList") || isTag(e, "DefineGroup")) {
            beforeMergePoints = true;
            break;
        }
        if (isTag(e, "Action") || isTag(e, "Separator") || isTag(e, "Spacer"))
            break;
    }
    OrvanPrivate::containerItemMoved(f, q, from, q->actions().indexOf(dropped), beforeMergePoints);
    // In the file: the same entry after the counterpart of the element it now follows.
    const QDomElement previousElement = entry.previousSiblingElement();
    storeToolBar(client, toolBar, [&](QDomElement &stored) {
        QDomElement after;
        if (!previousElement.isNull()) {
            after = counterpart(previousElement, toolBar, stored);
            if (after.isNull())
                return false;
        }
        QDomElement moved = namedAction(stored, name);
        if (moved.isNull()) {
            moved = stored.ownerDocument().createElement(QStringLiteral("Action"));
            moved.setAttribute(QStringLiteral("name"), name);
        } else {
            stored.removeChild(moved);
        }
        if (after.isNull())
            stored.insertBefore(moved, stored.firstChild());
        else
            stored.insertAfter(moved, after);
        return true;
    });
}

void OvToolBar::contextMenuEvent(QContextMenuEvent *event)
{
    Q_D(OvToolBar);
    if (!mainWindow() || !d->contextMenuEnabled) {
        QToolBar::contextMenuEvent(event);
        return;
    }
    QPointer<OvToolBar> guard(this);
    const QPoint globalPos = event->globalPos();
    // Guarded because a temporary menu is deleted on closing and either menu goes with the
    // toolbar, its parent; exec() runs an event loop in which both can happen.
    QPointer<QMenu> menu = d->contextMenu(globalPos);
    menu->exec(globalPos);
    // The toolbar may have gone while its menu ran (a rebuild from an entry of the menu).
    if (guard)
        d->contextMenuClosed();
    event->accept();
}

// Only remembers the button and the place; mouseMoveEvent() decides whether it becomes a drag. A
// press beside the buttons, or with another mouse button, gets the usual toolbar handling.
void OvToolBar::mousePressEvent(QMouseEvent *event)
{
    Q_D(OvToolBar);
    if (toolBarsEditable() && event->button() == Qt::LeftButton) {
        if (QAction *action = actionAt(event->pos())) {
            d->dragAction = action;
            d->dragStartPosition = event->pos();
            event->accept();
            return;
        }
    }
    QToolBar::mousePressEvent(event);
}

void OvToolBar::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(OvToolBar);
    if (!toolBarsEditable() || !d->dragAction) {
        QToolBar::mouseMoveEvent(event);
        return;
    }
    if ((event->pos() - d->dragStartPosition).manhattanLength() < QApplication::startDragDistance()) {
        event->accept();
        return;
    }

    QPointer<QAction> action = d->dragAction;
    auto *drag = new QDrag(this);
    auto *mimeData = new QMimeData;
    mimeData->setData(OrvanPrivate::actionListMimeType(), OrvanPrivate::encodeActionNames({action->objectName()}));
    drag->setMimeData(mimeData);
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    if (result == Qt::MoveAction && drag->target() != this && action) {
        OrvanPrivate::containerItemMoved(d->factory(), this, actions().indexOf(action), -1, false);
        removeAction(action);
        d->saveRemovedEntry(action->objectName());
    }
    drag->deleteLater();
    d->dragAction = nullptr;
    event->accept();
}

void OvToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(OvToolBar);
    // Still set only when the press did not become a drag, as mouseMoveEvent() clears it once a
    // drag has ended.
    if (d->dragAction) {
        d->dragAction = nullptr;
        event->accept();
        return;
    }
    QToolBar::mouseReleaseEvent(event);
}

void OvToolBar::dragEnterEvent(QDragEnterEvent *event)
{
    Q_D(OvToolBar);
    if (toolBarsEditable() && (event->proposedAction() & (Qt::CopyAction | Qt::MoveAction))
        && event->mimeData()->hasFormat(OrvanPrivate::actionListMimeType())) {
        // A payload that is not a whole list of names offers nothing, not the names read before the fault.
        QStringList names;
        if (!OrvanPrivate::decodeActionNames(event->mimeData()->data(OrvanPrivate::actionListMimeType()), names))
            names.clear();
        d->actionsBeingDragged.clear();
        for (const QString &name : qAsConst(names)) {
            if (OrvanPrivate::findActionInCollections(name))
                d->actionsBeingDragged.append(name);
        }
        if (!d->actionsBeingDragged.isEmpty()) {
            delete d->dropIndicatorAction;
            auto *indicator = new QFrame(this);
            indicator->resize(8, height() - 4);
            indicator->setFrameShape(QFrame::VLine);
            indicator->setLineWidth(3);
            d->dropIndicatorAction = insertWidget(actionAt(OrvanPrivate::QtCompat::dropPos(event)), indicator);
            event->acceptProposedAction();
            return;
        }
    }
    QToolBar::dragEnterEvent(event);
}

void OvToolBar::dragMoveEvent(QDragMoveEvent *event)
{
    Q_D(OvToolBar);
    if (toolBarsEditable() && d->dropIndicatorAction) {
        const QList<QAction *> all = actions();
        QAction *target = nullptr;
        for (QAction *action : all) {
            // A hidden item (a separator with nothing on one side) keeps the geometry it last had:
            // dropping before it would put the entry on the far side of a separator the user does not see.
            if (!action->isVisible())
                continue;
            const QWidget *widget = widgetForAction(action);
            if (widget && widget->x() + widget->width() / 2 > OrvanPrivate::QtCompat::dropPos(event).x()) {
                target = action;
                break;
            }
        }
        if (target == d->dropIndicatorAction) {
            event->accept();
            return;
        }
        const int index = all.indexOf(d->dropIndicatorAction);
        const bool inPlace = target ? (index + 1 < all.size() && all.at(index + 1) == target) : index == all.size() - 1;
        if (!inPlace) {
            insertAction(target, d->dropIndicatorAction);
            event->accept();
            return;
        }
    }
    QToolBar::dragMoveEvent(event);
}

void OvToolBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_D(OvToolBar);
    if (!toolBarsEditable()) {
        QToolBar::dragLeaveEvent(event);
        return;
    }
    // The pointer is reset along with the deletion because dragMoveEvent() and dropEvent() take a
    // non-null value as the sign of a running drag.
    delete d->dropIndicatorAction;
    d->dropIndicatorAction = nullptr;
    d->actionsBeingDragged.clear();
    event->accept();
}

void OvToolBar::dropEvent(QDropEvent *event)
{
    Q_D(OvToolBar);
    const bool editable = toolBarsEditable();
    // The dragged entries are looked up again: one may have gone meanwhile (its plug-in switched off
    // during the drag), and is then left out.
    QList<QAction *> dropped;
    QList<int> droppedFrom;
    if (editable && d->dropIndicatorAction) {
        QList<QAction *> before = actions();
        before.removeOne(d->dropIndicatorAction);
        for (const QString &name : qAsConst(d->actionsBeingDragged)) {
            QAction *action = OrvanPrivate::findActionInCollections(name);
            if (!action || dropped.contains(action))
                continue;
            droppedFrom.append(before.indexOf(action));
            if (actions().contains(action))
                removeAction(action);
            insertAction(d->dropIndicatorAction, action);
            dropped.append(action);
        }
    }
    delete d->dropIndicatorAction;
    d->dropIndicatorAction = nullptr;
    d->actionsBeingDragged.clear();
    if (!editable) {
        QToolBar::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    for (int i = 0; i < dropped.size(); ++i)
        d->saveDroppedEntry(dropped.at(i), droppedFrom.at(i));
}
