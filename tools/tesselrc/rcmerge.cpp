#include "rcmerge.h"

#include "inputfile.h"
#include "ovaboutdata.h"
#include "ovactioncollection.h"
#include "ovstandardaction.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tesselwindow.h"
#include "toolsupport_p.h"
#include "uidocument_p.h"

#include <QAction>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace
{

// What one streaming pass learns from a file: the client's name and the actions it names. It keeps
// no tree, so hostile nesting costs nothing, and it refuses broken files before the library parses them.
struct FileSummary {
    QString component;
    QStringList actions;
};

bool summarize(const QString &path, FileSummary &summary, QString &error)
{
    QByteArray data;
    QString problem;
    if (!readInputFile(path, data, problem)) {
        error = QStringLiteral("%1: %2").arg(path, problem);
        return false;
    }
    QXmlStreamReader reader(data);
    int depth = 0;
    bool inProperties = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > OrvanPrivate::MaxUiDocumentDepth) {
                error = QStringLiteral("%1:%2:%3: elements nested deeper than %4 levels")
                            .arg(path).arg(reader.lineNumber()).arg(reader.columnNumber())
                            .arg(OrvanPrivate::MaxUiDocumentDepth);
                return false;
            }
            const QString tag = reader.name().toString().toLower();
            if (depth == 1)
                summary.component = reader.attributes().value(QLatin1String("name")).toString();
            else if (depth == 2)
                inProperties = tag == QLatin1String("actionproperties") || tag == QLatin1String("state");
            if (!inProperties && tag == QLatin1String("action")) {
                const QString name = reader.attributes().value(QLatin1String("name")).toString();
                if (!name.isEmpty() && !summary.actions.contains(name))
                    summary.actions.append(name);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        error = QStringLiteral("%1:%2:%3: %4").arg(path).arg(reader.lineNumber()).arg(reader.columnNumber())
                    .arg(reader.errorString());
        return false;
    }
    return true;
}

// Standard actions get their real texts; any other action shows its name.
void createAction(OvActionCollection *collection, const QString &name)
{
    if (collection->action(name))
        return;
    const OvStandardAction::StandardAction id = OvStandardAction::fromName(name);
    if (id != OvStandardAction::ActionNone && OvStandardAction::create(id, nullptr, static_cast<const char *>(nullptr), collection))
        return;
    QAction *action = collection->addAction(name);
    action->setText(name);
}

// A plug-in: a client with its own collection and file.
class FileClient : public TesselClient
{
public:
    void load(const QString &path, const FileSummary &summary, const QStringList &actions)
    {
        if (!summary.component.isEmpty())
            setComponentName(summary.component, summary.component);
        for (const QString &name : actions)
            createAction(actionCollection(), name);
        setXMLFile(QFileInfo(path).absoluteFilePath(), false, true);
    }
};

// The application's window: what setupGUI() makes of the application's file, without saving or
// restoring any settings.
class AppWindow : public TesselWindow
{
public:
    void build(const QString &path, const FileSummary &summary, const QStringList &actions)
    {
        if (!summary.component.isEmpty())
            setComponentName(summary.component, summary.component);
        for (const QString &name : actions)
            createAction(actionCollection(), name);
        setupGUI(ToolBar | Keys | StatusBar | Create, QFileInfo(path).absoluteFilePath());
    }
};

} // namespace

bool mergeFiles(const MergeInput &input, QString &tree, QString &error)
{
    FileSummary app;
    if (!summarize(input.appFile, app, error))
        return false;
    std::vector<FileSummary> plugins(size_t(input.pluginFiles.size()));
    QSet<QString> pluginNames;
    for (int i = 0; i < input.pluginFiles.size(); ++i) {
        if (!summarize(input.pluginFiles.at(i), plugins[size_t(i)], error))
            return false;
        for (const QString &name : qAsConst(plugins[size_t(i)].actions))
            pluginNames.insert(name);
    }
    auto created = [&input](const QStringList &named) {
        if (!input.actionsKnown)
            return named;
        QStringList kept;
        for (const QString &name : named) {
            if (input.actions.contains(name))
                kept.append(name);
        }
        return kept;
    };
    QStringList appActions = created(app.actions);
    if (input.actionsKnown) {
        // Known actions that no plug-in claims belong to the application, also those its file does
        // not name: the standard layout places them (Save As, Quit, ...).
        QStringList rest;
        for (const QString &name : input.actions) {
            if (!pluginNames.contains(name) && !appActions.contains(name))
                rest.append(name);
        }
        std::sort(rest.begin(), rest.end());
        appActions += rest;
    }

    // The Help menu names the application; its settings stay the tool's own, so that nothing of the
    // application's configuration changes what is shown or is written.
    const QString appName = app.component.isEmpty() ? QStringLiteral("tesselrc") : app.component;
    OvAboutData::setApplicationData(OvAboutData(QStringLiteral("tesselrc"), appName, QString()));
    AppWindow window;
    window.build(input.appFile, app, appActions);
    std::vector<std::unique_ptr<FileClient>> clients;
    for (int i = 0; i < input.pluginFiles.size(); ++i) {
        auto client = std::make_unique<FileClient>();
        client->load(input.pluginFiles.at(i), plugins[size_t(i)], created(plugins[size_t(i)].actions));
        window.guiFactory()->addClient(client.get());
        clients.push_back(std::move(client));
    }
    tree = OrvanPrivate::describeFactory(window.guiFactory());
    for (auto it = clients.rbegin(); it != clients.rend(); ++it)
        window.guiFactory()->removeClient(it->get());
    return true;
}
