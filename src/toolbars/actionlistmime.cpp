/*
 * Converts lists of action names to drag payloads and back, checking every claimed count and
 * length against the bytes present before relying on it.
 */
#include "actionlistmime_p.h"

#include <QIODevice>

namespace OrvanPrivate
{

bool readBoundedString(QDataStream &stream, QString &out)
{
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok)
        return false;
    // QDataStream writes this length for a null string, which has no character data after it.
    if (length == 0xffffffffu) {
        out = QString();
        return true;
    }
    QIODevice *device = stream.device();
    // The length counts bytes, two per UTF-16 unit: 6 means three units, while 5 is refused.
    if (length % 2 != 0 || !device || qint64(length) > device->bytesAvailable())
        return false;
    QString text(int(length / 2), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i) {
        quint16 unit = 0;
        stream >> unit;
        text[i] = QChar(unit);
    }
    out = text;
    return stream.status() == QDataStream::Ok;
}

QByteArray encodeActionNames(const QStringList &names)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << names;
    return data;
}

// On failure, names may hold the strings read so far, so only the return value tells whether the
// list is complete.
bool decodeActionNames(const QByteArray &data, QStringList &names)
{
    names.clear();
    QDataStream stream(data);
    // The count itself takes 4 bytes, so a payload of 16 bytes can claim at most (16 - 4) / 4 = 3
    // strings.
    quint32 count = 0;
    stream >> count;
    // Every string takes at least its four length bytes.
    if (stream.status() != QDataStream::Ok || qint64(count) * 4 > data.size() - 4)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        if (!readBoundedString(stream, name))
            return false;
        names.append(name);
    }
    return true;
}

} // namespace OrvanPrivate
