// Shared by the libFuzzer harnesses in this folder: start-up, quiet logging, and what a user sees.
#ifndef FUZZCOMMON_H
#define FUZZCOMMON_H

#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStringList>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Fuzz
{

// Everything the library logs is expected from damaged input; only a fatal message is a finding.
inline void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

// Test-mode paths below the HOME that scripts/fuzz gives each harness, and a quiet log. With
// @p gui a QApplication on the offscreen platform, else only a QCoreApplication: values that need a
// GUI application object must not be decoded in a program without one.
inline void start(int *argc, char ***argv, bool gui)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(quietHandler);
    static int count = 1;
    static char *arguments[] = {(*argv)[0], nullptr};
    if (gui)
        new QApplication(count, arguments);
    else
        new QCoreApplication(count, arguments);
    QCoreApplication::setApplicationName(QStringLiteral("fuzzapp"));
}

// A condition of the harness that failed: a finding like a crash.
inline void check(bool condition, const char *what, const QString &detail = QString())
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n%s\n", what, qPrintable(detail));
        std::abort();
    }
}

// Writes @p bytes as the whole content of the file at @p path, making its folder first. A file the
// harness cannot write is a fault of the set-up, not a finding: the harness stops.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// The entries of a container: action names, "|" for separators, "[title: ...]" for sub-menus.
inline QString render(QWidget *container, int depth = 0)
{
    QStringList parts;
    const QList<QAction *> actions = container->actions();
    for (QAction *a : actions) {
        if (a->isSeparator())
            parts << QStringLiteral("|");
        else if (a->menu() && depth < 2000)
            parts << QLatin1Char('[') + a->menu()->objectName() + QLatin1String(": ") + render(a->menu(), depth + 1)
                    + QLatin1Char(']');
        else
            parts << a->objectName();
    }
    return parts.join(QStringLiteral(", "));
}

// The menu bar with all menus and every toolbar of a window, toolbars in name order.
inline QStringList snapshot(QWidget *window, QMenuBar *menuBar)
{
    QStringList result;
    result << QLatin1String("menubar: ") + render(menuBar);
    QStringList bars;
    const QList<QToolBar *> toolBars = window->findChildren<QToolBar *>();
    for (QToolBar *bar : toolBars)
        bars << bar->objectName() + QLatin1String(": ") + render(bar);
    std::sort(bars.begin(), bars.end());
    return result + bars;
}

// The bytes of a value's stream form, so that values compare exactly (NaN, -0.0) whatever their type.
inline QByteArray streamed(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << value.userType();
    if (value.userType() == qMetaTypeId<QList<int>>()) {
        const QList<int> list = value.value<QList<int>>();
        for (int v : list)
            stream << v;
    } else {
        stream << value;
    }
    return bytes;
}

} // namespace Fuzz

#endif
