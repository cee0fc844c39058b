/*
 * Saves and restores a window's size, maximized state and position in a configuration group. Each
 * key is built from the screens present at the time of the call, so a restore finds only what was
 * saved under the same screen description. Saving and restoring do nothing for a null window or an
 * invalid group.
 */
#include "ovwindowconfig.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace OvWindowConfig {

namespace {

QString key(const char *what)
{
    return screenSetupKey() + QLatin1String(": ") + QLatin1String(what);
}

} // namespace

// Only the sizes and their order count, not how the screens are arranged. With no screens the
// result is " screens".
QString screenSetupKey()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QStringList sizes;
    for (const QScreen *screen : screens) {
        const QRect g = screen->geometry();
        sizes << QStringLiteral("%1x%2").arg(g.width()).arg(g.height());
    }
    return sizes.join(QLatin1Char(' ')) + (sizes.size() == 1 ? QLatin1String(" screen") : QLatin1String(" screens"));
}

void saveWindowSize(const QWindow *window, OvConfigGroup &config, OvConfigGroup::WriteConfigFlags options)
{
    if (!window || !config.isValid())
        return;
    const bool maximized = window->windowStates() & Qt::WindowMaximized;
    // A maximized window keeps the normal size saved before, so that un-maximizing after a restore
    // gives that size back.
    if (!maximized) {
        config.writeEntry(key("Width"), window->width(), options);
        config.writeEntry(key("Height"), window->height(), options);
    }
    // Absence stands for "not maximized", since restoreWindowSize() reads the key with a default
    // of false.
    if (maximized)
        config.writeEntry(key("Window-Maximized"), true, options);
    else
        config.deleteEntry(key("Window-Maximized"), options);
}

void restoreWindowSize(QWindow *window, const OvConfigGroup &config)
{
    if (!window || !config.isValid())
        return;
    const QString widthKey = key("Width");
    const QString heightKey = key("Height");
    // Both keys are required, so a stored width is not paired with an unrelated current height.
    if (config.hasKey(widthKey) && config.hasKey(heightKey)) {
        const int width = config.readEntry(widthKey, window->width());
        const int height = config.readEntry(heightKey, window->height());
        // A stored 0 by 600 is ignored and the window keeps its size.
        if (width > 0 && height > 0)
            window->resize(width, height);
    }
    // Comes after the resize so that the normal size is set first. The other state flags are kept,
    // and a missing key does not un-maximize the window.
    if (config.readEntry(key("Window-Maximized"), false))
        window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
}

void saveWindowPosition(const QWindow *window, OvConfigGroup &config, OvConfigGroup::WriteConfigFlags options)
{
    if (!window || !config.isValid())
        return;
    config.writeEntry(key("XPosition"), window->x(), options);
    config.writeEntry(key("YPosition"), window->y(), options);
}

void restoreWindowPosition(QWindow *window, const OvConfigGroup &config)
{
    if (!window || !config.isValid())
        return;
    const QString xKey = key("XPosition");
    const QString yKey = key("YPosition");
    if (!config.hasKey(xKey) || !config.hasKey(yKey))
        return;
    // Unlike sizes, coordinates are not checked for sign: a screen left of or above the primary
    // one has negative positions.
    window->setPosition(config.readEntry(xKey, window->x()), config.readEntry(yKey, window->y()));
}

} // namespace OvWindowConfig
