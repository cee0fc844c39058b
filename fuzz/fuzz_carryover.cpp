// The carry-over of a user's local UI file into a newer installed copy: the input is the local copy,
// carried over into a fixed newer file, and then, the other way round, a newer file that the fixed
// local copy is carried into. The merged text must be a document that parses.
#include "fuzzcommon.h"

#include "uidocument_p.h"
#include "uiversions_p.h"

#include <QDomDocument>

namespace
{

const char newerXml[] =
    "<gui name=\"fuzzapp\" version=\"5\"><MenuBar><Menu name=\"file\"><Action name=\"file_open\"/>"
    "<Merge/><Action name=\"file_quit\"/></Menu></MenuBar>"
    "<ToolBar name=\"mainToolBar\"><text>Main</text><Action name=\"file_open\"/></ToolBar>"
    "<ActionProperties><Action name=\"file_open\" shortcut=\"Ctrl+O\"/></ActionProperties></gui>";

const char localXml[] =
    "<gui name=\"fuzzapp\" version=\"2\"><ToolBar name=\"mainToolBar\"><Action name=\"file_quit\"/>"
    "</ToolBar><ActionProperties scheme=\"Default\"><Action name=\"file_quit\" shortcut=\"Ctrl+Q; Alt+F4\"/>"
    "</ActionProperties></gui>";

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// One carry-over with the files written as given; the local copy and its backups are removed first.
QString carry(const QByteArray &local, const QByteArray &newer, QString &doc)
{
    QDir(dataDir() + QLatin1String("/local")).removeRecursively();
    const QString localFile = dataDir() + QLatin1String("/local/fuzzappui.rc");
    const QString newerFile = dataDir() + QLatin1String("/installed/fuzzappui.rc");
    Fuzz::writeFile(localFile, local);
    Fuzz::writeFile(newerFile, newer);
    const QString chosen = OrvanPrivate::carryOverLocalChanges(localFile, QString::fromUtf8(local), newerFile,
                                                              QString::fromUtf8(newer), doc);
    OrvanPrivate::takeUiVersionReport().text();
    return chosen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    // The input as the user's old local copy.
    QString merged;
    carry(bytes, newerXml, merged);
    if (!merged.isEmpty()) {
        QDomDocument parsed;
        Fuzz::check(OrvanPrivate::parseUiDocument(parsed, merged), "the merged document parses", merged);
    }

    // The input as the newer installed file.
    QString other;
    carry(localXml, bytes, other);
    if (!other.isEmpty()) {
        QDomDocument parsed;
        Fuzz::check(OrvanPrivate::parseUiDocument(parsed, other), "the merged document parses", other);
    }
    return 0;
}
