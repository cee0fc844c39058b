// A small text editor over an action collection: the library's demo application.
//
//   tessel-demo                      open the window
//   tessel-demo --screenshot FILE    render the window into a PNG file and exit

#include "demowindow.h"

#include <OvLocalizedString>

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessel-demo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessel Demo"));
    QApplication::setApplicationVersion(QStringLiteral("0.1"));
    OvLocalizedString::setApplicationDomain(QStringLiteral("tessel-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(ovTr("tessel-demo", "A small editor showing the Tessel library.").toString());
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        ovTr("tessel-demo", "Render the window into the PNG file <file> and exit.").toString(),
        QStringLiteral("file"));
    parser.addOption(screenshotOption);
    parser.process(app);

    DemoWindow window;
    window.show();

    if (parser.isSet(screenshotOption)) {
        const QString fileName = parser.value(screenshotOption);
        // Grab once the event loop runs, so that the window has been laid out and painted.
        QTimer::singleShot(0, &window, [&window, fileName]() {
            const QPixmap pixmap = window.grab();
            if (pixmap.isNull() || !pixmap.save(fileName, "PNG")) {
                std::fprintf(stderr, "tessel-demo: could not write the screenshot to %s\n",
                             qPrintable(fileName));
                QCoreApplication::exit(1);
                return;
            }
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
