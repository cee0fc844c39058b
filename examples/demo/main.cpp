// The library's demo application: a small text editor with two plug-ins.
//
//   tessel-demo                      open the editor
//   tessel-demo --plugins            open it with both plug-ins switched on
//   tessel-demo --screenshot FILE    render the window into a PNG file and exit

#include "demotext.h"
#include "demowindow.h"

#include <OvLocalizedString>

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessel-demo"));
    QApplication::setApplicationDisplayName(demoTr("Tessel Demo").toString());
    QApplication::setApplicationVersion(QStringLiteral("0.2"));
    OvLocalizedString::setApplicationDomain(QStringLiteral("tessel-demo"));
    // Qt's own texts (key names, standard dialogs) in the user's language, as the library's come.
    QTranslator qtTranslator;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations))
        QCoreApplication::installTranslator(&qtTranslator);

    QCommandLineParser parser;
    parser.setApplicationDescription(demoTr("A small editor showing the Tessel library.").toString());
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption pluginsOption(QStringLiteral("plugins"),
                                           demoTr("Start with both plug-ins switched on.").toString());
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              demoTr("Render the window into the PNG file <file> and exit.").toString(),
                                              QStringLiteral("file"));
    parser.addOption(pluginsOption);
    parser.addOption(screenshotOption);
    parser.process(app);

    // The window deletes itself when it is closed; one still open when the loop ends is deleted here.
    QPointer<DemoWindow> window = new DemoWindow;
    if (parser.isSet(pluginsOption))
        window->setPluginsEnabled(true);
    window->show();

    if (parser.isSet(screenshotOption)) {
        const QString fileName = parser.value(screenshotOption);
        // Grab once the event loop runs, so that the window has been laid out and painted.
        QTimer::singleShot(0, window, [window, fileName]() {
            const QPixmap pixmap = window->grab();
            const bool written = !pixmap.isNull() && pixmap.save(fileName, "PNG");
            if (!written)
                std::fprintf(stderr, "tessel-demo: could not write the screenshot to %s\n", qPrintable(fileName));
            QCoreApplication::exit(written ? 0 : 1);
        });
    }
    const int rc = app.exec();
    delete window.data();
    return rc;
}
