// An outside program built against the installed library through its camel-case headers.
#include <OvActionCollection>

#include <QAction>
#include <QGuiApplication>
#include <QFile>

int main(int argc, char **argv)
{
    // Actions need a GUI application (Qt 6 insists); no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    OvActionCollection collection(nullptr, QStringLiteral("consumer"));
    QAction *action = collection.addAction(QStringLiteral("do_it"), new QAction(&collection));
    if (collection.action(QStringLiteral("do_it")) != action)
        return 1;
    // The embedded resources come with the library.
    return QFile::exists(QStringLiteral(":/tessel5/ui_standards.rc")) ? 0 : 2;
}
