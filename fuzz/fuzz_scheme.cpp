// Shortcut scheme files and the version attribute of UI files: the input is installed as the current
// shortcut scheme of the application and applied when a client is added and when the factory
// refreshes its action properties; it is also a candidate UI file whose version competes with an
// installed one.
#include "fuzzcommon.h"

#include "actionproperties_p.h"
#include "ovactioncollection.h"
#include "ovmainwindow.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "uifiles_p.h"

#include <QAction>

namespace
{

const char clientXml[] =
    "<gui name=\"fuzzapp\" version=\"3\"><MenuBar><Menu name=\"file\"><Action name=\"file_open\"/>"
    "<Action name=\"file_quit\"/></Menu><Menu name=\"edit\"><Action name=\"edit_copy\"/></Menu></MenuBar>"
    "<ToolBar name=\"mainToolBar\"><Action name=\"edit_copy\"/></ToolBar>"
    "<ActionProperties><Action name=\"file_open\" shortcut=\"Ctrl+O\"/></ActionProperties></gui>";

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, true);
    OrvanPrivate::setCurrentShortcutScheme(QStringLiteral("fuzzscheme"));
    Fuzz::writeFile(dataDir() + QLatin1String("/installed.rc"), clientXml);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    Fuzz::writeFile(dataDir() + QLatin1String("/fuzzapp/shortcuts/fuzzscheme"), bytes);

    OvMainWindow window;
    TesselBuilder builder(&window);
    TesselFactory factory(&builder);
    TesselClient client;
    for (const char *name : {"file_open", "file_quit", "edit_copy", "help_about_app", "options_configure_keybinding"})
        client.actionCollection()->addAction(QLatin1String(name))->setText(QLatin1String(name));
    client.setXML(QString::fromLatin1(clientXml));
    factory.addClient(&client);
    factory.refreshActionProperties();
    factory.removeClient(&client);

    // The same bytes as a local copy competing with the installed file by version.
    const QString text = QString::fromUtf8(bytes);
    TesselClient::findVersionNumber(text);
    const QString local = dataDir() + QLatin1String("/local.rc");
    Fuzz::writeFile(local, bytes);
    QString winner;
    OrvanPrivate::findMostRecentXMLFile({local, dataDir() + QLatin1String("/installed.rc")}, winner);
    return 0;
}
