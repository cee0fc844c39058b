#include "rcversion.h"

#include "inputfile.h"

#include "tesselclient.h"
#include "tesselfactory.h"
#include "toolsupport_p.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace
{

QString versionText(const QString &text)
{
    const QString v = TesselClient::findVersionNumber(text);
    return v.isNull() ? QStringLiteral("no version") : QStringLiteral("version ") + v;
}

QString readText(const QString &path)
{
    QByteArray data;
    QString problem;
    if (!readInputFile(path, data, problem))
        return QString();
    return QString::fromUtf8(data);
}

} // namespace

bool describeVersions(const QString &file, const QString &component, QString &out, QString &problem)
{
    bool found = false;
    if (QFileInfo::exists(file)) {
        QByteArray data;
        if (!readInputFile(file, data, problem))
            return false;
        out += QStringLiteral("%1: %2\n").arg(file, versionText(QString::fromUtf8(data)));
        found = true;
    }
    if (QFileInfo(file).isAbsolute() || file.contains(QLatin1Char('/')))
        return found;

    const QStringList candidates = OrvanPrivate::uiFileCandidatesWithLocal(file, component);
    if (candidates.isEmpty())
        return found;
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    out += QStringLiteral("%1 for component \"%2\", most preferred first:\n").arg(file, component);
    // The same choice the library makes (the first copy with the strictly highest version, else the
    // first copy), worked out here without loading anything, so that the tool never writes a file.
    int chosen = 0;
    qint64 best = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        const QString &path = candidates.at(i);
        const QString text = path.startsWith(QLatin1Char(':')) ? TesselFactory::readConfigFile(path) : readText(path);
        const bool isLocal = !local.isEmpty() && path.startsWith(local + QLatin1Char('/'));
        out += QStringLiteral("  %1 (%2, %3)\n").arg(path, isLocal ? QStringLiteral("local copy") : QStringLiteral("installed"),
                                                    versionText(text));
        bool ok = false;
        const uint version = TesselClient::findVersionNumber(text).toUInt(&ok);
        if (ok && qint64(version) > best) {
            best = version;
            chosen = i;
        }
    }
    out += QStringLiteral("  chosen: %1\n").arg(candidates.at(chosen));
    if (chosen != 0 && candidates.first().startsWith(local + QLatin1Char('/'))) {
        out += QStringLiteral("  the local copy is older: the user's toolbars and shortcuts are carried over into %1\n")
                   .arg(candidates.at(chosen));
    }
    return true;
}
