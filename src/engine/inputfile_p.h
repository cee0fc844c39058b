// Internal header, not part of the public API: reading a file named by a user, bounded.
#ifndef INPUTFILE_P_H
#define INPUTFILE_P_H

#include "tessel_export.h"

#include <QByteArray>
#include <QString>

namespace OrvanPrivate
{

/// The largest input the tool reads; real UI description files and action lists are a few kilobytes.
constexpr qint64 MaxInputFileSize = 16 * 1024 * 1024;

/**
 * Reads the file at @p path whole into @p data. Anything that is not a regular, readable file of at
 * most MaxInputFileSize bytes is refused with a reason in @p problem: devices, pipes and directories
 * would block, never end or say nothing, so they are never opened.
 */
TESSEL_EXPORT bool readInputFile(const QString &path, QByteArray &data, QString &problem);

} // namespace OrvanPrivate

#endif
