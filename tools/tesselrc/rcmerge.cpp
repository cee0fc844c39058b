/*
 * Loads each UI file into a client of its own, adds the clients to one factory in order,
 * application file first, and returns a text description of the resulting tree. A client scans its
 * file for the component name and action names, creates those actions, and only then hands the
 * file to the library. The first file that fails to load ends the run with an error and leaves the
 * tree text unset. Clients are taken out of the factory before they are destroyed.
 */
#include "rcmerge.h"

#include "ovactioncollection.h"
#include "ovstandardaction.h"
#include "tesselbuilder.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "toolsupport_p.h"
#include "uidocument_p.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace
{

// A client that owns one action for every "Action" element of its file.
class FileClient : public TesselClient
{
public:
    bool load(const QString &path, bool mergeIntoStandards, QString &error)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("%1: cannot be read").arg(path);
            return false;
        }
        // One streaming pass finds the client's name and actions and refuses broken files before the
        // library parses them; it keeps no tree, so hostile nesting costs nothing here.
        QXmlStreamReader reader(file.readAll());
        QString component;
        QStringList actions;
        int depth = 0;
        bool inProperties = false;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                // The depth is raised before the test, so an element exactly at the limit still
                // passes. Self-closing elements also produce an EndElement, which keeps the count
                // balanced.
                if (++depth > OrvanPrivate::MaxUiDocumentDepth) {
                    error = QStringLiteral("%1:%2:%3: elements nested deeper than %4 levels")
                                .arg(path).arg(reader.lineNumber()).arg(reader.columnNumber())
                                .arg(OrvanPrivate::MaxUiDocumentDepth);
                    return false;
                }
                const QString tag = reader.name().toString().toLower();
                if (depth == 1)
                    component = reader.attributes().value(QLatin1String("name")).toString();
                else if (depth == 2)
                    inProperties = tag == QLatin1String("actionproperties") || tag == QLatin1String("state");
                // Tags are compared in lower case, but action names keep their case. Entries below
                // a depth-2 "ActionProperties" or "State" only refer to actions, so a name found
                // nowhere else creates none.
                if (!inProperties && tag == QLatin1String("action")) {
                    const QString name = reader.attributes().value(QLatin1String("name")).toString();
                    if (!name.isEmpty() && !actions.contains(name))
                        actions.append(name);
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        // A parse error also ends the loop, so this test must follow it. An empty or truncated
        // file fails here, before the client has been given a name or any action.
        if (reader.hasError()) {
            error = QStringLiteral("%1:%2:%3: %4").arg(path).arg(reader.lineNumber()).arg(reader.columnNumber())
                        .arg(reader.errorString());
            return false;
        }
        if (!component.isEmpty())
            setComponentName(component, component);
        for (const QString &name : qAsConst(actions))
            createAction(name);
        if (mergeIntoStandards)
            loadStandardsXmlFile();
        setXMLFile(QFileInfo(path).absoluteFilePath(), mergeIntoStandards, true);
        return true;
    }

private:
    void createAction(const QString &name)
    {
        // Standard actions get their real texts; any other action shows its name.
        const OvStandardAction::StandardAction id = OvStandardAction::fromName(name);
        // A standard action that yields nothing falls through to the plain one below, so every
        // collected name gets an action request.
        if (id != OvStandardAction::ActionNone && OvStandardAction::_ov_createInternal(id, actionCollection()))
            return;
        QAction *action = actionCollection()->addAction(name);
        action->setText(name);
    }
};

} // namespace

bool mergeFiles(const QString &appFile, const QStringList &pluginFiles, QString &tree, QString &error)
{
    QMainWindow window;
    TesselBuilder builder(&window);
    TesselFactory factory(&builder);
    std::vector<std::unique_ptr<FileClient>> clients;
    QStringList files{appFile};
    files += pluginFiles;
    for (int i = 0; i < files.size(); ++i) {
        auto client = std::make_unique<FileClient>();
        // Only index 0, the application file, is merged into the standard layout. A client that
        // fails here was never added to the factory, so only the earlier ones need removing.
        if (!client->load(files.at(i), i == 0, error)) {
            for (auto &c : clients)
                factory.removeClient(c.get());
            return false;
        }
        factory.addClient(client.get());
        clients.push_back(std::move(client));
    }
    // The description has to be taken while the clients are still in the factory.
    tree = OrvanPrivate::describeFactory(&factory);
    for (auto it = clients.rbegin(); it != clients.rend(); ++it)
        factory.removeClient(it->get());
    return true;
}
