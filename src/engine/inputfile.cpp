#include "inputfile_p.h"

#include <QFile>
#include <QFileInfo>

namespace OrvanPrivate
{

bool readInputFile(const QString &path, QByteArray &data, QString &problem)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        problem = QStringLiteral("no such file");
        return false;
    }
    // isFile() follows symbolic links, so a link to a device is refused as the device is.
    if (!info.isFile()) {
        problem = info.isDir() ? QStringLiteral("is a directory, not a file")
                               : QStringLiteral("is not a regular file (a device, pipe or socket)");
        return false;
    }
    if (info.size() > MaxInputFileSize) {
        problem = QStringLiteral("is larger than %1 MiB, far beyond any UI description file").arg(MaxInputFileSize / (1024 * 1024));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
    // Bounded even when the file grows between the size check and the read.
    data = file.read(MaxInputFileSize + 1);
    if (data.size() > MaxInputFileSize) {
        problem = QStringLiteral("is larger than %1 MiB, far beyond any UI description file").arg(MaxInputFileSize / (1024 * 1024));
        data.clear();
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        problem = QStringLiteral("cannot be read: %1").arg(file.errorString());
        data.clear();
        return false;
    }
    return true;
}

} // namespace OrvanPrivate
