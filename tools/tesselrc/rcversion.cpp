/*
 * Reports the version of a UI description file and, for a name without a directory, which of the
 * component's copies would be chosen. The text is built up in the caller's string: first the file
 * at the given path, then the candidates in order of preference, the choice and any warnings. A
 * false result with an empty problem means that nothing was found.
 */
#include "rcversion.h"

#include "inputfile.h"

#include "tesselclient.h"
#include "tesselfactory.h"
#include "toolsupport_p.h"
#include "uifilechoice_p.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace
{

QString versionText(const QString &text)
{
    const QString v = TesselClient::findVersionNumber(text);
    return v.isNull() ? QStringLiteral("no version") : QStringLiteral("version ") + v;
}

// A copy that cannot be read gives an empty text; it is still listed, and the report goes on.
QString readText(const QString &path)
{
    QByteArray data;
    QString problem;
    if (!readInputFile(path, data, problem))
        return QString();
    return QString::fromUtf8(data);
}

} // namespace

bool describeVersions(const QString &file, const QString &component, const QString &resourceCopy, QString &out,
                      QString &problem)
{
    bool found = false;
    if (QFileInfo::exists(file)) {
        QByteArray data;
        if (!readInputFile(file, data, problem))
            return false;
        out += QStringLiteral("%1: %2\n").arg(file, versionText(QString::fromUtf8(data)));
        found = true;
    }
    // A name with a directory means just that file, so no other copies are looked up.
    if (QFileInfo(file).isAbsolute() || file.contains(QLatin1Char('/')))
        return found;

    QStringList candidates = OrvanPrivate::uiFileCandidatesWithLocal(file, component);
    // The application's own copy is in its resources, out of this tool's reach: it is weighed where the
    // library weighs the resource copy, after the installed copies.
    if (!resourceCopy.isEmpty()) {
        const QString installed = QStringLiteral("/tessel5/%1/%2").arg(component, file);
        // Steps over the leading candidates that end in, say, "/tessel5/foo/fooui.rc" and inserts
        // before the first that does not, or at the end.
        int at = 0;
        while (at < candidates.size() && candidates.at(at).endsWith(installed))
            ++at;
        candidates.insert(at, resourceCopy);
    }
    if (candidates.isEmpty())
        return found;
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    out += QStringLiteral("%1 for component \"%2\", most preferred first:\n").arg(file, component);
    // The same choice the library makes (the first copy with the strictly highest version, else the
    // first copy), worked out here without loading anything, so that the tool never writes a file.
    int chosen = 0;
    // Below every real version, so that even version 0 beats a copy without one; the type is wide
    // enough for -1 and any uint. With versions 2, 3 and 3 the second copy wins, as a tie does not
    // replace the earlier one.
    qint64 best = -1;
    QStringList texts;
    for (int i = 0; i < candidates.size(); ++i) {
        const QString &path = candidates.at(i);
        // A path starting with ":" lies in the Qt resources and is read through the library; the
        // others go through the tool's own reader.
        const QString text = path.startsWith(QLatin1Char(':')) ? TesselFactory::readConfigFile(path) : readText(path);
        texts.append(text);
        const bool isLocal = !local.isEmpty() && path.startsWith(local + QLatin1Char('/'));
        const QString kind = isLocal ? QStringLiteral("local copy")
            : path == resourceCopy   ? QStringLiteral("the application's resource copy")
                                     : QStringLiteral("installed");
        out += QStringLiteral("  %1 (%2, %3)\n").arg(path, kind, versionText(text));
        bool ok = false;
        const uint version = TesselClient::findVersionNumber(text).toUInt(&ok);
        if (ok && qint64(version) > best) {
            best = version;
            chosen = i;
        }
    }
    out += QStringLiteral("  chosen: %1\n").arg(candidates.at(chosen));
    const int shadowed = OrvanPrivate::shadowedCandidate(candidates, texts, chosen);
    if (shadowed > 0) {
        out += QStringLiteral("  warning: %1\n")
                   .arg(OrvanPrivate::shadowingWarning(candidates.first(), candidates.at(shadowed),
                                                       TesselClient::findVersionNumber(texts.first()), false));
    }
    if (chosen != 0 && candidates.first().startsWith(local + QLatin1Char('/'))) {
        out += QStringLiteral("  the local copy is older: the user's toolbars and shortcuts are carried over into %1\n")
                   .arg(candidates.at(chosen));
    }
    return true;
}
