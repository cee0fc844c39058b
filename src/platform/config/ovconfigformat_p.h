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
 * Lines of a file that could not be read, kept so that writing the file again does not lose them:
 * lines inside a group (a line without "=") go back into their group, and a damaged group line with
 * the lines it made unreadable goes back after the group that stood before it.
 */
struct ConfigKeptLines {
    QMap<ConfigGroupPath, QStringList> inGroup;
    QMap<ConfigGroupPath, QStringList> afterGroup;

    bool isEmpty() const { return inGroup.isEmpty() && afterGroup.isEmpty(); }
};

/**
 * A value as the file spells it, held until somebody reads it: streamed values are decoded only
 * then, and a value that does not fit its type marker is written back exactly as it was found.
 */
struct ConfigRawValue {
    QString text;
};

/**
 * The text form of configuration files (described in ovconfig.h) and the conversions between stored
 * values and the types readers ask for.
 */
class ConfigFormat
{
public:
    /// The file text for these groups; groups without entries are left out.
    static QByteArray write(const ConfigGroupMap &groups, const ConfigKeptLines &kept = ConfigKeptLines());
    /**
     * Parses file text into groups, as far as it goes. Returns the number of the first line that
     * could not be understood, or 0 when every line was fine. Lines that could not be understood go
     * to @p kept when given.
     */
    static int read(const QByteArray &text, ConfigGroupMap *groups, ConfigKeptLines *kept = nullptr);

    /// "type:payload" for a value; empty (and *ok false) for a type that cannot be stored.
    static QString encodeValue(const QVariant &value, bool *ok = nullptr);
    /**
     * The value of "type:payload" text; text without a known type marker is a plain string. Text that
     * does not fit its marker gives *ok false and the payload as text. Streamed values are decoded
     * at once, as resolve() does.
     */
    static QVariant decodeValue(const QString &raw, bool *ok = nullptr);
    /**
     * How a file line's value is held in memory: the decoded value for the types with a text form,
     * a ConfigRawValue for streamed values (decoded when read) and for text that does not fit its
     * marker (*ok false).
     */
    static QVariant storedValue(const QString &raw, bool *ok = nullptr);
    /**
     * The value a reader gets for a stored one: a ConfigRawValue is decoded now. A streamed value that
     * cannot be decoded safely gives an invalid variant and *ok false; @p error then says why.
     */
    static QVariant resolve(const QVariant &stored, bool *ok = nullptr, QString *error = nullptr);

    /// Whether values of @p type are stored in the streamed form ("variant:") and read back from it.
    static bool isStreamableType(int type);
    /**
     * Whether @p data is a complete stream of one value of @p type as QMetaType::save writes it, with
     * every count within the bytes present, only streamable types inside, and nested no deeper than a
     * few levels. Decoding checks this before it hands the bytes to QMetaType::load.
     */
    static bool isSafeStream(int type, const QByteArray &data);

    /// The stored value as the given type; an invalid variant when it cannot be converted.
    static QVariant convert(const QVariant &stored, int targetType);
    /// The value as plain text (sizes as "640,480", lists joined with ",").
    static QString toText(const QVariant &value);

    static QString escape(const QString &text, bool isName, bool isListItem = false);
    static QString unescape(const QString &raw);
};

} // namespace OrvanPrivate

Q_DECLARE_METATYPE(OrvanPrivate::ConfigRawValue)

#endif
