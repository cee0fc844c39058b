#include "screenfit_p.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace OrvanPrivate {

namespace {

// What opening a panel added to its window, kept on the panel until it closes again.
const char growthProperty[] = "_ov_screenFitGrowth";
const char fitterName[] = "_ov_screenFitter";

QMargins framesOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// The window manager's frame around @p window. Before a window is shown for the first time its frame
// is not known yet; the frame of its parent window (or of any shown window) is the best guess, as
// the window manager decorates them alike.
QMargins frameMargins(const QWidget *window)
{
    if (window->isVisible() || window->testAttribute(Qt::WA_WState_Created)) {
        const QMargins own = framesOf(window);
        if (!own.isNull())
            return own;
    }
    if (const QWidget *parent = window->parentWidget()) {
        if (parent->window()->isVisible())
            return framesOf(parent->window());
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != window && other->isVisible() && !other->isMinimized()) {
            const QMargins margins = framesOf(other);
            if (!margins.isNull())
                return margins;
        }
    }
    return QMargins();
}

// The largest size the window itself may have on its screen.
QSize roomFor(const QWidget *window, const QRect &area)
{
    const QMargins frame = frameMargins(window);
    return QSize(std::max(1, area.width() - frame.left() - frame.right()),
                 std::max(1, area.height() - frame.top() - frame.bottom()));
}

// Moves the window, frame included, as little as needed to lie inside @p area; a window wider or
// taller than the area keeps its title bar on screen.
void moveInto(QWidget *window, const QRect &area)
{
    const QMargins frame = frameMargins(window);
    const QSize outer(window->width() + frame.left() + frame.right(), window->height() + frame.top() + frame.bottom());
    // pos() of a window is the position of its frame.
    QPoint pos = window->pos();
    pos.setX(std::max(area.left(), std::min(pos.x(), area.left() + area.width() - outer.width())));
    pos.setY(std::max(area.top(), std::min(pos.y(), area.top() + area.height() - outer.height())));
    if (pos != window->pos())
        window->move(pos);
}

// Fits a window each time it is shown. Show arrives after a dialog has been placed over its parent
// and before the window is mapped, so the fitted geometry is the one the window manager first sees.
class ScreenFitter : public QObject
{
public:
    ScreenFitter(QWidget *window, const std::function<void(const QSize &)> &arrange)
        : QObject(window)
        , m_arrange(arrange)
    {
        setObjectName(QLatin1String(fitterName));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto *window = static_cast<QWidget *>(watched);
            if (m_arrange) {
                const QRect area = availableScreenArea(window);
                if (!area.isEmpty()) {
                    m_arrange(roomFor(window, area));
                    if (QLayout *layout = window->layout())
                        layout->activate();
                }
            }
            fitToScreen(window);
        }
        return false;
    }

private:
    std::function<void(const QSize &)> m_arrange;
};

} // namespace

QRect availableScreenArea(const QWidget *widget)
{
    if (!widget)
        return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    const QWidget *window = widget->window();
    QScreen *screen = nullptr;
    if (window->isVisible())
        screen = window->screen();
    if (!screen) {
        if (const QWidget *parent = window->parentWidget())
            screen = parent->window()->screen();
    }
    if (!screen)
        screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitToScreen(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    const QRect area = availableScreenArea(window);
    if (area.isEmpty())
        return;
    const QSize room = roomFor(window, area);
    const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
    moveInto(window, area);
}

void keepOnScreen(QWidget *window, const std::function<void(const QSize &)> &arrange)
{
    if (!window || window->findChild<QObject *>(QLatin1String(fitterName), Qt::FindDirectChildrenOnly))
        return;
    new ScreenFitter(window, arrange);
}

void setPanelShown(QWidget *panel, bool shown)
{
    if (!panel || panel->isHidden() != shown)
        return;
    QWidget *window = panel->window();
    QLayout *layout = window->layout();
    if (window == panel || !window->isVisible() || !layout) {
        panel->setVisible(shown);
        panel->setProperty(growthProperty, QVariant());
        return;
    }

    if (!shown) {
        const QSize growth = panel->property(growthProperty).toSize();
        panel->setProperty(growthProperty, QVariant());
        panel->hide();
        layout->activate();
        if (growth.isValid() && (growth.width() > 0 || growth.height() > 0))
            window->resize((window->size() - growth).expandedTo(window->minimumSize()));
        return;
    }

    // What the panel adds is what the layout asks for beyond what it asked for without it: the
    // panel's own size and the spacing around it.
    const QSize before = window->size();
    const QSize hintBefore = layout->sizeHint();
    panel->show();
    layout->activate();
    const QSize hintAfter = layout->sizeHint();

    const QRect area = availableScreenArea(window);
    QSize wanted(std::max(before.width(), hintAfter.width()),
                 before.height() + std::max(0, hintAfter.height() - hintBefore.height()));
    // Within the screen; a window that is larger already is not made smaller by opening a panel.
    if (!area.isEmpty())
        wanted = wanted.boundedTo(roomFor(window, area).expandedTo(before));
    wanted = wanted.expandedTo(window->minimumSize());
    if (wanted != before)
        window->resize(wanted);
    if (!area.isEmpty())
        moveInto(window, area);
    panel->setProperty(growthProperty, window->size() - before);
}

QSize panelGrowth(const QWidget *panel)
{
    if (!panel || panel->isHidden())
        return QSize();
    return panel->property(growthProperty).toSize();
}

} // namespace OrvanPrivate
