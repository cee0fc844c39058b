/*
 * Extends tool tips with the shortcut of a tool button's action and with a hint that Shift shows
 * the what's-this text. The public helper is an event filter that forwards to its private object,
 * which dispatches by event type. A tool tip event records the widget, the menu entry, the
 * position and whether the tip can be expanded; a later Shift press relies on that record to show
 * the longer text. When a menu closes, a timer may post a new tool tip event for the menu under
 * the cursor, which takes the same path as one from hovering.
 */
#include "ovtooltiphelper.h"
#include "ovtooltiphelper_p.h"

#include "ovcolorscheme.h"
#include "ovlocalizedstring.h"
#include "safetext_p.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWhatsThis>
#include <QWindow>

using namespace OrvanPrivate;

namespace {

// Returns a reference, so that instance() can set the pointer and the destructor can clear it.
OvToolTipHelper *&theInstance()
{
    static OvToolTipHelper *helper = nullptr;
    return helper;
}

// Texts are similar when they agree apart from accelerator markers and dots ("&Save..." and "Save").
bool isSimilar(const QString &a, const QString &b)
{
    // The characters are removed wherever they stand, not just at the end; case and spaces still
    // count, so "Save" and "save" differ.
    QString x = a;
    QString y = b;
    x.remove(QLatin1Char('&')).remove(QLatin1Char('.'));
    y.remove(QLatin1Char('&')).remove(QLatin1Char('.'));
    return x == y;
}

} // namespace

OvToolTipHelperPrivate::OvToolTipHelperPrivate(OvToolTipHelper *helper)
    : q(helper)
{
    toolTipTimeout.setSingleShot(true);
    connect(&toolTipTimeout, &QTimer::timeout, this, &OvToolTipHelperPrivate::postToolTipEventIfCursorDidNotMove);
}

OvToolTipHelperPrivate::~OvToolTipHelperPrivate() = default;

// A result of true ends the event here; false lets Qt handle it, which for a tool tip event means
// showing the widget's own tool tip.
bool OvToolTipHelperPrivate::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
        return handleHideEvent(watched, event);
    case QEvent::KeyPress:
        return handleKeyPressEvent(static_cast<QKeyEvent *>(event));
    case QEvent::ToolTip:
        return handleToolTipEvent(watched, static_cast<QHelpEvent *>(event));
    case QEvent::WhatsThisClicked:
        return handleWhatsThisClickedEvent(event);
    default:
        return false;
    }
}

bool OvToolTipHelperPrivate::handleHideEvent(QObject *watched, QEvent *event)
{
    // Hides that come from the window system, such as minimizing, are not a menu being closed by
    // the application and start no timer.
    if (event->spontaneous())
        return false;
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu)
        return false;
    // A submenu closed: when the cursor rests on the parent menu, its entry gets its tool tip again.
    cursorGlobalPosWhenLastMenuHid = QCursor::pos();
    // Waits as long as the style waits before any tool tip. Another menu closing in the meantime
    // restarts the delay with the new cursor position.
    toolTipTimeout.start(menu->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, menu));
    return false;
}

void OvToolTipHelperPrivate::postToolTipEventIfCursorDidNotMove() const
{
    const QPoint globalPos = QCursor::pos();
    // Any movement since the menu closed cancels this, as moving the mouse leads to an ordinary
    // tool tip event.
    if (globalPos != cursorGlobalPosWhenLastMenuHid)
        return;
    if (auto *menu = qobject_cast<QMenu *>(QApplication::widgetAt(globalPos)))
        QCoreApplication::postEvent(menu, new QHelpEvent(QEvent::ToolTip, menu->mapFromGlobal(globalPos), globalPos));
}

// Acts only while a tool tip is visible and the last one offered more text; any other key press
// passes through. Once it acts, the Shift press is swallowed, even if the menu entry no longer
// exists and nothing can be shown.
bool OvToolTipHelperPrivate::handleKeyPressEvent(QKeyEvent *event)
{
    if (!QToolTip::isVisible() || event->key() != Qt::Key_Shift || !currentWidget || !lastToolTipWasExpandable)
        return false;

    QToolTip::hideText();
    // The tool tip window may linger while it fades out; the what's-this text replaces it at once.
    if (QWindow *focusWindow = QGuiApplication::focusWindow()) {
        const QWindowList windows = QGuiApplication::allWindows();
        for (QWindow *window : windows) {
            // Only a tool tip window belonging to the focused window is hidden. Such windows are
            // tied to it as transients rather than as children, hence the flag.
            if (window->type() == Qt::ToolTip && focusWindow->isAncestorOf(window, QWindow::IncludeTransients)) {
                window->hide();
                break;
            }
        }
    }

    if (auto *menu = qobject_cast<QMenu *>(currentWidget.data())) {
        if (currentAction) {
            // What's-this is shown for a widget; this one stands for the entry until the menu closes.
            auto *actionWidget = new QWidget(menu);
            actionWidget->setObjectName(QStringLiteral("whatsThisAnchor"));
            // Covers the entry's area, so the text is attached to the entry and not to the menu as
            // a whole.
            actionWidget->setGeometry(menu->actionGeometry(currentAction));
            QObject::connect(menu, &QMenu::aboutToHide, actionWidget, &QObject::deleteLater);
            QWhatsThis::showText(lastExpandableToolTipGlobalPos, shownText(currentAction->whatsThis()), actionWidget);
        }
        return true;
    }
    // This can be an ancestor of the widget under the cursor, if the tool tip shown was taken from
    // there.
    QWhatsThis::showText(lastExpandableToolTipGlobalPos, shownText(currentWidget->whatsThis()), currentWidget);
    return true;
}

// The click ends here whether or not openUrl() manages to open the link.
bool OvToolTipHelperPrivate::handleWhatsThisClickedEvent(QEvent *event)
{
    event->accept();
    const auto *clicked = static_cast<QWhatsThisClickedEvent *>(event);
    QDesktopServices::openUrl(QUrl(clicked->href()));
    return true;
}

// Shows the tool tip itself when it has something to add and returns true; otherwise it returns
// false and leaves the widget's tool tip to Qt. Menus take a separate path, because their texts
// belong to the entries.
bool OvToolTipHelperPrivate::handleToolTipEvent(QObject *watched, QHelpEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;

    // Reset before any early return, so that Shift cannot act on what an earlier tool tip left
    // behind. currentAction may keep its old value, since it is read only when currentWidget is a
    // menu.
    currentWidget = widget;
    lastToolTipWasExpandable = false;
    textsArePlain = false;

    auto *button = qobject_cast<QToolButton *>(widget);
    QAction *buttonAction = button ? button->defaultAction() : nullptr;
    const bool buttonTextsArePlain = SafeText::hasTextsFromFile(buttonAction);
    // A tool tip that names the shortcut already ("Save (Ctrl+S)") does not get it a second time.
    const bool withShortcut = buttonAction && !buttonAction->shortcut().isEmpty()
        && buttonAction->toolTip() != OvToolTipHelper::whatsThisHintOnly()
        && !buttonAction->toolTip().contains(buttonAction->shortcut().toString(QKeySequence::NativeText));
    if (withShortcut) {
        // Built from the action's tool tip, not the button's, so hovering again gives "Save
        // (Ctrl+S)" once more instead of adding the shortcut a second time.
        button->setToolTip(ovTrc("tessel5", "@info:tooltip %1 is the tooltip of an action, %2 is its keyboard shorcut",
                                 "%1 (%2)")
                               .subs(buttonAction->toolTip())
                               .subs(buttonAction->shortcut().toString(QKeySequence::NativeText))
                               .toString());
    } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
        return handleMenuToolTipEvent(menu, event);
    }

    // A widget without a tool tip of its own shows the one of the nearest ancestor that has one.
    while (currentWidget->toolTip().isEmpty()) {
        QWidget *parent = currentWidget->parentWidget();
        // No ancestor has a tool tip. currentWidget is left at the topmost widget, but the tip is
        // not marked expandable, so Shift does nothing.
        if (!parent)
            return false;
        currentWidget = parent;
    }
    // Shift shows the what's-this text of the widget whose tool tip is shown (for a tool button, the
    // one of its action), so that is the text compared with the tool tip.
    const bool similar = withShortcut ? isSimilar(buttonAction->whatsThis(), buttonAction->toolTip())
                                      : isSimilar(currentWidget->whatsThis(), currentWidget->toolTip());

    // A text found on an ancestor does not come from the button's action, so the action's
    // plain-text rule does not apply to it. This has to be set before shownText() or
    // showExpandableToolTip() is called, as both read it.
    textsArePlain = buttonTextsArePlain && currentWidget == widget;

    // There is nothing more for Shift to show. The placeholder text is suppressed, plain text that
    // Qt would take for markup is shown converted, and anything else is left to Qt.
    if (similar || currentWidget->whatsThis().isEmpty()) {
        if (currentWidget->toolTip() == OvToolTipHelper::whatsThisHintOnly())
            return true;
        if (textsArePlain && Qt::mightBeRichText(currentWidget->toolTip())) {
            QToolTip::showText(event->globalPos(), shownText(currentWidget->toolTip()), currentWidget);
            return true;
        }
        return false;
    }

    showExpandableToolTip(event->globalPos(), currentWidget->toolTip());
    return true;
}

bool OvToolTipHelperPrivate::handleMenuToolTipEvent(QMenu *menu, QHelpEvent *event)
{
    currentAction = menu->actionAt(event->pos());
    textsArePlain = SafeText::hasTextsFromFile(currentAction);
    // An entry that opens a non-empty submenu gets no tool tip, and neither does a spot without an
    // entry; one still showing for another entry is removed.
    if (!currentAction || (currentAction->menu() && !currentAction->menu()->isEmpty())) {
        QToolTip::hideText();
        return false;
    }

    // By default QAction derives its tool tip from its text, so one similar to the icon text
    // counts as not set: "Save" for "Save" adds nothing, "Save the document" does.
    const bool explicitToolTip = !isSimilar(currentAction->iconText(), currentAction->toolTip());
    if (!explicitToolTip && currentAction->whatsThis().isEmpty()) {
        QToolTip::hideText();
        return false;
    }

    // Beside the entry, not under the cursor, so that the tool tip does not hide the next entries.
    const QRect actionRect = menu->actionGeometry(currentAction);
    // Global minus local position is the menu's top left corner. For a menu at (100, 200) and an
    // entry 150 wide and 20 high whose top is at 40, the result is (250, 230); in right-to-left
    // layouts x stays at 100.
    QPoint toolTipPosition = event->globalPos() - event->pos();
    if (menu->layoutDirection() != Qt::RightToLeft)
        toolTipPosition.rx() += actionRect.width();
    toolTipPosition.ry() += actionRect.top() - actionRect.height() / 2;

    // Only a what's-this text exists here, so the empty tool tip makes the helper show just the
    // Shift hint.
    if (!explicitToolTip) {
        showExpandableToolTip(toolTipPosition, QString(), actionRect);
        return true;
    }
    if (!currentAction->whatsThis().isEmpty() && !isSimilar(currentAction->whatsThis(), currentAction->toolTip())) {
        showExpandableToolTip(toolTipPosition, currentAction->toolTip(), actionRect);
        return true;
    }
    // The placeholder is not shown, yet the event counts as handled, so Qt does not show it
    // either.
    if (currentAction->toolTip() != OvToolTipHelper::whatsThisHintOnly())
        QToolTip::showText(toolTipPosition, shownText(currentAction->toolTip()), currentWidget, actionRect);
    return true;
}

// Depends on the textsArePlain value of the latest tool tip event, which also governs the
// what's-this text shown on a later Shift press.
QString OvToolTipHelperPrivate::shownText(const QString &text) const
{
    return textsArePlain ? SafeText::plainToolTip(text) : text;
}

// Marks the tool tip as expandable and remembers its position, which is what handleKeyPressEvent()
// needs to put the longer text in the same place. An empty tool tip or the placeholder yields the
// hint alone.
void OvToolTipHelperPrivate::showExpandableToolTip(const QPoint &globalPos, const QString &toolTip, const QRect &rect)
{
    lastExpandableToolTipGlobalPos = globalPos;
    lastToolTipWasExpandable = true;

    const OvColorScheme colorScheme(QPalette::Normal, OvColorScheme::Tooltip);
    const QString hintColor = colorScheme.foreground(OvColorScheme::InactiveText).color().name();
    QString text;
    if (!toolTip.isEmpty() && toolTip != OvToolTipHelper::whatsThisHintOnly()) {
        // The text becomes part of rich text, so plain text has to be escaped or a "<" in it would
        // be read as markup. Other tool tips keep their own formatting.
        text = QLatin1String("<qt>")
            + ovTrc("tessel5", "@info:tooltip keep short",
                    "%1<br/><small><font color=\"%2\">Press <b>Shift</b> for more.</font></small>")
                  .subs(textsArePlain ? SafeText::escaped(toolTip) : toolTip)
                  .subs(hintColor)
                  .toString()
            + QLatin1String("</qt>");
    } else {
        text = ovTrc("tessel5", "@info:tooltip", "<small><font color=\"%1\">Press <b>Shift</b> for more Info.</font></small>")
                   .subs(hintColor)
                   .toString();
    }
    // With a non-empty rectangle, such as a menu entry's, Qt hides the tool tip as soon as the
    // cursor leaves that area.
    QToolTip::showText(lastExpandableToolTipGlobalPos, text, currentWidget, rect);
}

OvToolTipHelper::OvToolTipHelper(QObject *parent)
    : QObject(parent)
    , d_ptr(new OvToolTipHelperPrivate(this))
{
}

OvToolTipHelper::~OvToolTipHelper()
{
    // Only the shared instance clears the pointer; a helper constructed separately leaves it
    // alone. Afterwards instance() would create a new one.
    if (theInstance() == this)
        theInstance() = nullptr;
}

// Created on first use as a child of the application object, which then deletes it. It is not
// installed as an event filter here; the caller has to do that.
OvToolTipHelper *OvToolTipHelper::instance()
{
    if (!theInstance())
        theInstance() = new OvToolTipHelper(QCoreApplication::instance());
    return theInstance();
}

bool OvToolTipHelper::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(OvToolTipHelper);
    return d->eventFilter(watched, event);
}

// A marker rather than text to display: a tool tip equal to it means that only the Shift hint
// should appear. It is compared literally, so it must not be translated, and callers should take
// it from here.
const QString OvToolTipHelper::whatsThisHintOnly()
{
    return QStringLiteral("tooltip bug");
}
