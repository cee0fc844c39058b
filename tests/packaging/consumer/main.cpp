// An outside program built against the installed library through its camel-case headers: the
// version header, an action collection, the library's resources and its own German catalogue.
#include <OvActionCollection>
#include <OvLocalizedString>
#include <TesselVersion>

#include <QAction>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

static_assert(TESSEL_VERSION >= TESSEL_VERSION_CHECK(0, 1, 0), "the package found is older than asked for");
static_assert(TESSEL_VERSION_CHECK(1, 0, 0) > TESSEL_VERSION_CHECK(0, 255, 255), "versions compare in order");

int main(int argc, char **argv)
{
    // Actions need a GUI application (Qt 6 insists); no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before the application object exists: the library reads the languages when it starts.
    qputenv("LANGUAGE", "de");
    QGuiApplication app(argc, argv);
    if (QString::fromLatin1(TESSEL_VERSION_STRING).split(QLatin1Char('.')).size() != 3)
        return 3;
    OvActionCollection collection(nullptr, QStringLiteral("consumer"));
    QAction *action = collection.addAction(QStringLiteral("consumer_greet"), new QAction(&collection));
    if (collection.action(QStringLiteral("consumer_greet")) != action)
        return 1;
    // The embedded resources come with the library; the program's UI file with the program.
    if (!QFile::exists(QStringLiteral(":/tessel5/ui_standards.rc")) || !QFile::exists(QStringLiteral(":/tessel5/consumer/consumerui.rc")))
        return 2;
    // The catalogue built by tessel_add_translations() is found by the library's translation calls.
    const QString greet = ovTr("consumer", "&Greet").toString();
    if (greet != QString::fromUtf8("&Grüßen")) {
        std::fprintf(stderr, "untranslated: %s\n", qPrintable(greet));
        return 4;
    }
    return 0;
}
