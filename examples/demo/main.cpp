// The library's demo application: a small text editor with two plug-ins.
//
//   tessel-demo                      open the editor
//   tessel-demo --plugins            open it with both plug-ins switched on
//   tessel-demo --screenshot FILE    render the window into a PNG file and exit
//   tessel-demo --screenshot FILE --screenshot-of shortcuts|toolbars
//                                    render the shortcuts dialog or the toolbar editor instead
//   tessel-demo --windows N          open N editor windows
//   tessel-demo --write-state FILE   write each window's name, size and toolbars into FILE once shown
//                                    (also TESSEL_DEMO_WRITE_STATE=FILE, which a session restart keeps)
//
// Started again by the desktop's session manager, it brings back the windows of the saved session.

#include "demoabout.h"
#include "demotext.h"
#include "demowindow.h"

#include <OvAboutData>
#include <OvActionCollection>
#include <OvLocalizedString>
#include <OvToolBar>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessel-demo"));
    QApplication::setApplicationDisplayName(demoTr("Tessel Demo").toString());
    QApplication::setApplicationVersion(QStringLiteral("0.2"));
    OvLocalizedString::setApplicationDomain(QStringLiteral("tessel-demo"));
    // Qt's own texts (key names, standard buttons and dialogs) need no catalogue of the demo's: the
    // library loads Qt's for the language its own texts are in, the one chosen in its dialog included.
    OvAboutData::setApplicationData(demoAboutData());

    QCommandLineParser parser;
    parser.setApplicationDescription(demoTr("A small editor showing the Tessel library.").toString());
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption pluginsOption(QStringLiteral("plugins"),
                                           demoTr("Start with both plug-ins switched on.").toString());
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              demoTr("Render the window into the PNG file <file> and exit.").toString(),
                                              QStringLiteral("file"));
    const QCommandLineOption windowsOption(QStringLiteral("windows"), demoTr("Open <count> editor windows.").toString(),
                                           QStringLiteral("count"), QStringLiteral("1"));
    const QCommandLineOption stateOption(
        QStringLiteral("write-state"),
        demoTr("Once the windows are shown, write their names, sizes and toolbars into <file>.").toString(),
        QStringLiteral("file"));
    const QCommandLineOption screenshotOfOption(
        QStringLiteral("screenshot-of"),
        demoTr("With --screenshot: render <what> (window, shortcuts or toolbars) instead of the window.").toString(),
        QStringLiteral("what"), QStringLiteral("window"));
    parser.addOption(pluginsOption);
    parser.addOption(screenshotOption);
    parser.addOption(screenshotOfOption);
    parser.addOption(windowsOption);
    parser.addOption(stateOption);
    parser.process(app);

    // Each window deletes itself when it is closed; those still open when the loop ends are deleted here.
    QList<QPointer<DemoWindow>> windows;
    if (app.isSessionRestored()) {
        for (int n = 1; OvMainWindow::canBeRestored(n); ++n) {
            if (OvMainWindow::classNameOfToplevel(n) != QLatin1String("DemoWindow"))
                continue;
            auto *restored = new DemoWindow;
            restored->restore(n);
            windows.append(restored);
        }
    }
    if (windows.isEmpty()) {
        const int count = qBound(1, parser.value(windowsOption).toInt(), 9);
        for (int i = 0; i < count; ++i) {
            auto *w = new DemoWindow;
            w->show();
            windows.append(w);
        }
    }
    QPointer<DemoWindow> window = windows.first();
    if (parser.isSet(pluginsOption))
        window->setPluginsEnabled(true);

    // A session manager restarts the demo without its options, but with its environment.
    const QString stateFile =
        parser.isSet(stateOption) ? parser.value(stateOption) : qEnvironmentVariable("TESSEL_DEMO_WRITE_STATE");
    if (!stateFile.isEmpty()) {
        const QString fileName = stateFile;
        QTimer::singleShot(1500, &app, [windows, fileName]() {
            QFile file(fileName);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                std::fprintf(stderr, "tessel-demo: could not write the state to %s\n", qPrintable(fileName));
                return;
            }
            for (const QPointer<DemoWindow> &w : windows) {
                if (!w)
                    continue;
                QString line = w->objectName() + QStringLiteral(" %1x%2").arg(w->width()).arg(w->height());
                const QList<OvToolBar *> bars = w->toolBars();
                for (const OvToolBar *bar : bars)
                    line += QLatin1Char(' ') + bar->objectName() + (bar->isHidden() ? QStringLiteral("=hidden") : QStringLiteral("=shown"));
                file.write(line.toUtf8() + '\n');
            }
        });
    }

    if (parser.isSet(screenshotOption)) {
        const QString fileName = parser.value(screenshotOption);
        const QString what = parser.value(screenshotOfOption);
        auto save = [fileName](QWidget *widget) {
            const QPixmap pixmap = widget ? widget->grab() : QPixmap();
            const bool written = !pixmap.isNull() && pixmap.save(fileName, "PNG");
            if (!written)
                std::fprintf(stderr, "tessel-demo: could not write the screenshot to %s\n", qPrintable(fileName));
            // Leaves every event loop, a dialog's own included.
            QCoreApplication::exit(written ? 0 : 1);
        };
        const char *actionName = what == QLatin1String("shortcuts") ? "options_configure_keybinding"
            : what == QLatin1String("toolbars")                     ? "options_configure_toolbars"
                                                                    : nullptr;
        if (!actionName && what != QLatin1String("window")) {
            std::fprintf(stderr, "tessel-demo: --screenshot-of takes window, shortcuts or toolbars\n");
            return 2;
        }
        if (!actionName) {
            // Grab once the event loop runs, so that the window has been laid out and painted.
            QTimer::singleShot(0, window, [window, save]() { save(window); });
        } else {
            QTimer::singleShot(0, window, [window, save, actionName]() {
                QAction *action = window->actionCollection()->action(QLatin1String(actionName));
                if (!action) {
                    save(nullptr);
                    return;
                }
                // The dialog may run its own event loop: it is grabbed from a timer once it is shown.
                QTimer::singleShot(500, window, [window, save]() {
                    QWidget *dialog = QApplication::activeModalWidget();
                    const QWidgetList all = QApplication::topLevelWidgets();
                    for (QWidget *w : all) {
                        if (!dialog && w != window && w->isVisible() && w->inherits("QDialog"))
                            dialog = w;
                    }
                    save(dialog);
                });
                action->trigger();
            });
        }
    }
    const int rc = app.exec();
    for (const QPointer<DemoWindow> &w : qAsConst(windows))
        delete w.data();
    return rc;
}
