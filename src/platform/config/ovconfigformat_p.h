// Internal header, not part of the public API.
#ifndef OVCONFIGFORMAT_P_H
#define OVCONFIGFORMAT_P_H


#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace OrvanPrivate {

/// The path of a group: its name and the names of the groups it is nested in, outermost first.
using ConfigGroupPath = QStringList;
using ConfigEntryMap = QMap<QString, QVariant>;
using ConfigGroupMap = QMap<ConfigGroupPath, ConfigEntryMap>;

/**
 * The text form of configuration files (described in ovconfig.h) and the conversions between stored
 * values and the types readers ask for.
 */
class ConfigFormat
{
public:
    /// The file text for these groups; groups without entries are left out.
    static QByteArray write(const ConfigGroupMap &groups);
    /**
     * Parses file text into groups, as far as it goes. Returns the number of the first line that
     * could not be understood, or 0 when every line was fine.
     */
    static int read(const QByteArray &text, ConfigGroupMap *groups);

    /// "type:payload" for a value; empty (and *ok false) for a type that cannot be stored.
    static QString encodeValue(const QVariant &value, bool *ok = nullptr);
    /// The value of "type:payload" text; text without a known type marker is a plain string.
    static QVariant decodeValue(const QString &raw, bool *ok = nullptr);

    /// The stored value as the given type; an invalid variant when it cannot be converted.
    static QVariant convert(const QVariant &stored, int targetType);
    /// The value as plain text (sizes as "640,480", lists joined with ",").
    static QString toText(const QVariant &value);

    static QString escape(const QString &text, bool isName, bool isListItem = false);
    static QString unescape(const QString &raw);
};

} // namespace OrvanPrivate

#endif
