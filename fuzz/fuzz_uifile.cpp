// UI description files: a client with the document is added to a factory over a window next to an
// application with merge points, removed, added again and removed. The second build must equal the
// first, and each removal must restore what the window showed before.
#include "fuzzcommon.h"

#include "ovactioncollection.h"
#include "ovmainwindow.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"

#include <QAction>
#include <QDomDocument>
#include <QDomElement>

namespace
{

const char appXml[] =
    "<gui name=\"app\"><MenuBar>"
    " <Menu name=\"file\"><Action name=\"a_open\"/><Separator/><Merge/><Action name=\"a_quit\"/></Menu>"
    " <Menu name=\"edit\"><Action name=\"a_undo\"/><DefineGroup name=\"clip\"/><Action name=\"a_redo\"/>"
    "  <Merge/><Separator/><ActionList name=\"list\"/><Action name=\"a_find\"/></Menu>"
    " <Merge/>"
    " <Menu name=\"help\"><Action name=\"a_about\"/></Menu>"
    "</MenuBar>"
    "<ToolBar name=\"mainToolBar\"><Action name=\"a_open\"/><Merge/><Action name=\"a_find\"/></ToolBar>"
    "</gui>";

class Client : public TesselClient
{
public:
    explicit Client(const QString &xml)
    {
        setXML(xml);
        // One action for every action name in the document, as an application would have them.
        const QDomNodeList entries = domDocument().elementsByTagName(QStringLiteral("Action"));
        for (int i = 0; i < entries.count() && i < 500; ++i) {
            const QString name = entries.at(i).toElement().attribute(QStringLiteral("name"));
            if (!name.isEmpty() && !actionCollection()->action(name))
                actionCollection()->addAction(name)->setText(name);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    OvMainWindow window;
    TesselBuilder builder(&window);
    TesselFactory factory(&builder);
    Client app(QString::fromLatin1(appXml));
    factory.addClient(&app);
    const QStringList start = Fuzz::snapshot(&window, window.menuBar());

    Client client(text);
    factory.addClient(&client);
    const QStringList built = Fuzz::snapshot(&window, window.menuBar());
    factory.removeClient(&client);
    const QStringList removed = Fuzz::snapshot(&window, window.menuBar());
    Fuzz::check(removed == start, "removal restores the start", start.join('\n') + "\n---\n" + removed.join('\n'));
    factory.addClient(&client);
    const QStringList again = Fuzz::snapshot(&window, window.menuBar());
    Fuzz::check(again == built, "the second build equals the first", built.join('\n') + "\n---\n" + again.join('\n'));
    factory.removeClient(&client);
    Fuzz::check(Fuzz::snapshot(&window, window.menuBar()) == start, "the second removal restores the start");
    factory.removeClient(&app);
    return 0;
}
