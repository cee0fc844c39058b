// An outside program built against the installed library through its camel-case headers.
#include <OvActionCollection>

#include <QAction>
#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    OvActionCollection collection(nullptr, QStringLiteral("consumer"));
    QAction *action = collection.addAction(QStringLiteral("do_it"), new QAction(&collection));
    if (collection.action(QStringLiteral("do_it")) != action)
        return 1;
    // The embedded resources come with the library.
    return QFile::exists(QStringLiteral(":/tessel5/ui_standards.rc")) ? 0 : 2;
}
