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
#include "uidocument_p.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDomDocument>
#include <QDomElement>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

namespace
{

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

} // namespace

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
    std::sort(sizes.begin(), sizes.end());

    QList<int> chosen;
    if (sizes.size() < 10) {
        chosen = sizes;
    } else {
        // Many sizes: one entry near each of the usual steps.
        const int steps[] = {16, 22, 32, 48, 64, 96, 128, 192, 256};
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
        QObject::connect(action, &QAction::triggered, q, [this, size]() {
            Q_Q(OvToolBar);
            q->setIconSize(QSize(size, size));
            iconSizeSettings[OrvanPrivate::LayeredSetting::User] = size;
        });
    }
}

void OvToolBarPrivate::buildContextMenu()
{
    Q_Q(OvToolBar);
    context = new QMenu(q);
    context->setTitle(ovTrc("tessel5", "@title:menu", "Toolbar Settings").toString());
    context->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("configure-toolbars")));

    contextButtonTitle = context->addSection(ovTrc("tessel5", "@title:menu", "Show Text").toString());
    contextShowText = context->addAction(QString());
    QObject::connect(contextShowText, &QAction::triggered, q, [this]() { contextShowTextToggled(); });
    context->addSection(ovTrc("tessel5", "@title:menu", "Toolbar Settings").toString());

    contextOrient = new QMenu(ovTrc("tessel5", "Toolbar orientation", "Orientation").toString(), context);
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
    iconSizes.append({defaultEntry, defaultSize});
    QObject::connect(defaultEntry, &QAction::triggered, q, [this, defaultSize]() {
        Q_Q(OvToolBar);
        q->setIconSize(QSize(defaultSize, defaultSize));
        iconSizeSettings[OrvanPrivate::LayeredSetting::User] = defaultSize;
    });
    addIconSizeEntries(sizeGroup);

    if (!OvToolBar::toolBarsLocked() && !q->isMovable())
        unlockedMovable = false;

    delete contextLockAction.data();
    contextLockAction = new OvToggleAction(OvIconLoader::global()->loadIcon(QStringLiteral("system-lock-screen")),
                                           ovTr("tessel5", "Lock Toolbar Positions").toString(), q);
    contextLockAction->setObjectName(QStringLiteral("lockToolBarPositions"));
    contextLockAction->setChecked(OvToolBar::toolBarsLocked());
    QObject::connect(contextLockAction.data(), &QAction::toggled, q, [](bool checked) { OvToolBar::setToolBarsLocked(checked); });

    context->addMenu(contextMode);
    context->addMenu(contextSize);
    context->addMenu(contextOrient);
    context->addSeparator();

    QObject::connect(context, &QMenu::aboutToShow, q, [this]() { contextMenuAboutToShow(); });
}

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
            Q_EMIT buttonMenu->aboutToShow();
            const QList<QAction *> entries = buttonMenu->actions();
            if (!entries.isEmpty()) {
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
        if (toolBarMenu && OrvanPrivate::QtCompat::associatedWidgets(toolBarMenu).count() > 1)
            context->removeAction(toolBarMenu);
    }
    if (QAction *configure = configureAction())
        context->removeAction(configure);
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
    if (client) {
        component = client->componentName();
        file = client->xmlFile();
    }
    if (file.isEmpty()) {
        component = QCoreApplication::applicationName();
        file = component + QStringLiteral("ui.rc");
    }

    // Only a file that was read and understood is written back; anything else would replace the
    // user's copy, or the application's whole layout, with a nearly empty document.
    const QString text = TesselFactory::readConfigFile(file, component);
    QDomDocument document;
    if (text.isEmpty() || !OrvanPrivate::parseUiDocument(document, text)) {
        qCWarning(TESSEL_LOG) << "Cannot store the text setting of" << contextButtonAction->objectName() << "in" << file;
        return;
    }
    QDomElement properties = TesselFactory::actionPropertiesElement(document);
    QDomElement action = TesselFactory::findActionByName(properties, contextButtonAction->objectName(), true);
    action.setAttribute(QStringLiteral("priority"), priority);
    TesselFactory::saveConfigFile(document, file, component);
}

void OvToolBarPrivate::saveToolBarOrder()
{
    Q_Q(OvToolBar);
    for (TesselClient *client : qAsConst(clients)) {
        if (!client || client->xmlFile().isEmpty() || client->localXMLFile().isEmpty())
            continue;
        // The client's document is changed in place, so that the editor and later rebuilds see the
        // new order too.
        QDomDocument live = client->domDocument();
        QDomElement element = findToolBarElement(live.documentElement(), q->objectName());
        if (element.isNull())
            continue;

        QList<QDomElement> old;
        QDomElement anchor;
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (isTag(e, "Action") || isTag(e, "Separator"))
                old.append(e);
            else if (anchor.isNull() && (isTag(e, "Merge") || isTag(e, "DefineGroup") || isTag(e, "ActionList")))
                anchor = e;
        }
        for (QDomElement &e : old)
            element.removeChild(e);

        const QList<QAction *> actions = client->actionCollection()->actions();
        const QList<QAction *> shown = q->actions();
        for (QAction *action : shown) {
            if (action == dropIndicatorAction)
                continue;
            QDomElement e;
            if (action->isSeparator())
                e = live.createElement(QStringLiteral("Separator"));
            else if (actions.contains(action))
                e = live.createElement(QStringLiteral("Action"));
            else
                continue; // another client's action, merged in
            if (!action->isSeparator())
                e.setAttribute(QStringLiteral("name"), action->objectName());
            if (anchor.isNull())
                element.appendChild(e);
            else
                element.insertBefore(e, anchor);
        }
        element.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));

        QDomDocument copy = live.cloneNode(true).toDocument();
        const QDomNodeList menus = copy.elementsByTagName(QStringLiteral("Menu"));
        for (int i = 0; i < menus.count(); ++i)
            menus.item(i).toElement().setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
        TesselFactory::saveConfigFile(copy, client->localXMLFile(), QString());
        return;
    }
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
    QPointer<QMenu> menu = d->contextMenu(globalPos);
    menu->exec(globalPos);
    // The toolbar may have gone while its menu ran (a rebuild from an entry of the menu).
    if (guard)
        d->contextMenuClosed();
    event->accept();
}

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
        removeAction(action);
        d->saveToolBarOrder();
    }
    drag->deleteLater();
    d->dragAction = nullptr;
    event->accept();
}

void OvToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(OvToolBar);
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
        const QList<OvActionCollection *> collections = OvActionCollection::allCollections();
        for (const QString &name : qAsConst(names)) {
            for (OvActionCollection *collection : collections) {
                if (QAction *action = collection->action(name)) {
                    d->actionsBeingDragged.append(action);
                    break;
                }
            }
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
    delete d->dropIndicatorAction;
    d->dropIndicatorAction = nullptr;
    d->actionsBeingDragged.clear();
    event->accept();
}

void OvToolBar::dropEvent(QDropEvent *event)
{
    Q_D(OvToolBar);
    const bool editable = toolBarsEditable();
    if (editable && d->dropIndicatorAction) {
        for (QAction *action : qAsConst(d->actionsBeingDragged)) {
            if (actions().contains(action))
                removeAction(action);
            insertAction(d->dropIndicatorAction, action);
        }
    }
    delete d->dropIndicatorAction;
    d->dropIndicatorAction = nullptr;
    const bool changed = editable && !d->actionsBeingDragged.isEmpty();
    d->actionsBeingDragged.clear();
    if (!editable) {
        QToolBar::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    if (changed)
        d->saveToolBarOrder();
}
