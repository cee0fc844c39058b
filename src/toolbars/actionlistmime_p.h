// Internal header, not part of the public API.
#ifndef ACTIONLISTMIME_P_H
#define ACTIONLISTMIME_P_H

#include "tessel_export.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>

namespace OrvanPrivate
{

/// The drag type of toolbar buttons and of the toolbar editor's list entries.
inline QString actionListMimeType()
{
    return QStringLiteral("application/x-orvan-action-list");
}

/// The drag type that tells the toolbar editor which of its lists a drag came from.
inline QString sourceListMimeType()
{
    return QStringLiteral("application/x-orvan-source-treewidget");
}

/**
 * Reads one string written by QDataStream, refusing a length that the remaining bytes cannot hold.
 * Drag data comes from any program, and Qt would otherwise allocate whatever length it claims.
 */
TESSEL_TESTS_EXPORT bool readBoundedString(QDataStream &stream, QString &out);

/// The drag payload of a toolbar button: a string list of action names.
TESSEL_TESTS_EXPORT QByteArray encodeActionNames(const QStringList &names);
/// The names of a payload; false for data that is not a well-formed string list.
TESSEL_TESTS_EXPORT bool decodeActionNames(const QByteArray &data, QStringList &names);

} // namespace OrvanPrivate

#endif
