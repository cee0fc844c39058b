/*
 * Turns configuration groups into the text of a file and back. On the way in, read() splits the
 * text into headers and entries, and storedValue() decodes simple values at once but leaves
 * streamed ones as raw text until resolve() is asked for them. On the way out, write() gathers
 * entries and unreadable lines, and encodeValue() puts a marker such as "int:" before a value so
 * that its type survives. Streamed bytes are walked by StreamCheck before Qt loads them. No state
 * is kept between calls, but every form written needs its counterpart in the reader.
 */
#include "ovconfigformat_p.h"

#include "qtcompat_p.h"

#include <QDataStream>
#include <QIODevice>
#include <QDateTime>
#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace OrvanPrivate {

namespace {

// Carriage returns need no test here, since read() removes them before it trims a line.
bool isAsciiBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Trims only raw blanks: escaped ones ("\s", "\t") and other white space are content.
QString trimBlanks(const QString &s)
{
    int begin = 0;
    int end = s.size();
    while (begin < end && isAsciiBlank(s.at(begin)))
        ++begin;
    while (end > begin && isAsciiBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

// The position of the first ch at or after from that is not escaped by a backslash, or -1.
int findUnescaped(const QString &s, QChar ch, int from)
{
    for (int i = from; i < s.size(); ++i) {
        // The character after a backslash is stepped over unseen, so in "a\,b,c" a search for the
        // comma finds position 4, not 2. A backslash at the very end just ends the loop.
        if (s.at(i) == QLatin1Char('\\'))
            ++i;
        else if (s.at(i) == ch)
            return i;
    }
    return -1;
}

// Splits raw text at unescaped commas; a trailing empty item (the text ends with ",") is dropped.
QStringList splitRawList(const QString &raw)
{
    QStringList parts;
    int start = 0;
    for (;;) {
        const int comma = findUnescaped(raw, QLatin1Char(','), start);
        if (comma < 0) {
            parts << raw.mid(start);
            break;
        }
        parts << raw.mid(start, comma - start);
        start = comma + 1;
    }
    // Every written item is followed by a comma, so the last part is normally empty: "a,b," gives
    // "a", "b" and "". Dropping just one keeps an empty list ("") apart from a list holding one
    // empty string (",").
    if (parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// Used for both double and float values; a float is widened first, so narrowing the parsed number
// again gives the same float.
QString numberText(double d)
{
    // The shortest form loses the sign of zero.
    if (d == 0 && std::signbit(d))
        return QStringLiteral("-0");
    // The fewest digits that still read back as exactly the same double, so 0.1 is written as
    // "0.1".
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// Succeeds only with exactly count numbers; blanks around each are accepted, as in "640, 480". On
// failure out may be partly filled, so callers must look at the result before using it.
bool parseInts(const QString &text, int count, int *out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// The counterpart of parseInts() for floating-point numbers, with the same rule that out counts
// only after a true result.
bool parseDoubles(const QString &text, int count, double *out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// The returned false means something only when *ok is true; for a word outside the two lists both
// are false. Case and surrounding blanks do not matter, so " Yes" is true.
bool parseBool(const QString &text, bool *ok)
{
    const QString t = text.trimmed().toLower();
    *ok = true;
    if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("yes") || t == QLatin1String("on"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0") || t == QLatin1String("no") || t == QLatin1String("off"))
        return false;
    *ok = false;
    return false;
}

// Decides between the readable "bytes:" form and "base64:". Only 7-bit characters pass, so going
// through Latin-1 when writing and UTF-8 when reading gives back the same bytes. An empty array
// passes too.
bool isPrintableAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        const uchar u = uchar(c);
        if ((u < 0x20 || u > 0x7e) && u != '\n' && u != '\t' && u != '\r')
            return false;
    }
    return true;
}

// QList<int> has no built-in type constant, so the code compares this id after its switches
// instead of using it as a case label.
int intListTypeId()
{
    return qMetaTypeId<QList<int>>();
}

// Parses text (already unescaped, or the payload of a simple type) as one of the types with a text
// form of their own. Returns an invalid variant when the type has none or the text does not fit.
QVariant parseAs(int type, const QString &text)
{
    bool ok = false;
    switch (type) {
    // Text always fits, even when empty, so this case gives a valid variant for any input.
    case QMetaType::QString:
        return text;
    case QMetaType::QByteArray:
        return text.toUtf8();
    case QMetaType::Bool: {
        const bool b = parseBool(text, &ok);
        return ok ? QVariant(b) : QVariant();
    }
    case QMetaType::Int: {
        const int v = text.trimmed().toInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::UInt: {
        const uint v = text.trimmed().toUInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::LongLong: {
        const qlonglong v = text.trimmed().toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::ULongLong: {
        const qulonglong v = text.trimmed().toULongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::Double: {
        const double v = text.trimmed().toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::Float: {
        const double v = text.trimmed().toDouble(&ok);
        return ok ? QVariant(float(v)) : QVariant();
    }
    case QMetaType::QSize: {
        int v[2];
        return parseInts(text, 2, v) ? QVariant(QSize(v[0], v[1])) : QVariant();
    }
    case QMetaType::QPoint: {
        int v[2];
        return parseInts(text, 2, v) ? QVariant(QPoint(v[0], v[1])) : QVariant();
    }
    case QMetaType::QRect: {
        int v[4];
        return parseInts(text, 4, v) ? QVariant(QRect(v[0], v[1], v[2], v[3])) : QVariant();
    }
    case QMetaType::QSizeF: {
        double v[2];
        return parseDoubles(text, 2, v) ? QVariant(QSizeF(v[0], v[1])) : QVariant();
    }
    case QMetaType::QPointF: {
        double v[2];
        return parseDoubles(text, 2, v) ? QVariant(QPointF(v[0], v[1])) : QVariant();
    }
    case QMetaType::QRectF: {
        double v[4];
        return parseDoubles(text, 4, v) ? QVariant(QRectF(v[0], v[1], v[2], v[3])) : QVariant();
    }
    // Splits at every comma without regard to backslashes, unlike splitRawList(): this is for
    // plain text, not for the payload of "strlist:". Empty text gives an empty list.
    case QMetaType::QStringList: {
        QStringList list = text.split(QLatin1Char(','));
        if (list.last().isEmpty())
            list.removeLast();
        return list;
    }
    default:
        break;
    }
    // One item that is not a number spoils the whole list: "1,2," gives two numbers, while "1,,2"
    // gives an invalid variant.
    if (type == intListTypeId()) {
        QStringList parts = text.split(QLatin1Char(','));
        if (parts.last().trimmed().isEmpty())
            parts.removeLast();
        QList<int> list;
        for (const QString &p : qAsConst(parts)) {
            const int v = p.trimmed().toInt(&ok);
            if (!ok)
                return QVariant();
            list << v;
        }
        return QVariant::fromValue(list);
    }
    return QVariant();
}

// Pairs a marker with its type. encodeValue() searches the table by type and decodeValue() by
// marker, so each must occur once. Changing a marker would make values already in files read as
// plain text.
struct TypeMarker {
    const char *marker;
    int type;
};

// Markers of the types whose payload is their plain text form.
const TypeMarker simpleMarkers[] = {
    {"bool", QMetaType::Bool},      {"int", QMetaType::Int},
    {"uint", QMetaType::UInt},      {"int64", QMetaType::LongLong},
    {"uint64", QMetaType::ULongLong}, {"double", QMetaType::Double},
    {"float", QMetaType::Float},    {"size", QMetaType::QSize},
    {"sizef", QMetaType::QSizeF},   {"point", QMetaType::QPoint},
    {"pointf", QMetaType::QPointF}, {"rect", QMetaType::QRect},
    {"rectf", QMetaType::QRectF},
};


// Types stored in the streamed form, and read back from it. Anything else named in a file is refused:
// some of Qt's stream readers trust their counts, and some need objects that a program without a GUI
// application does not have.
bool isStreamedType(int type)
{
    // This one list governs writing, reading and checking: encodeValue() refuses other types,
    // streamedPayload() does not accept their names, and isSafeStream() rejects them. A type added
    // here also needs a case in StreamCheck::value(), or its values could be written but not read
    // back.
    switch (type) {
    case QMetaType::QColor:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::QChar:
    case QMetaType::QKeySequence:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QByteArrayList:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Types that may appear inside a streamed list or map: the streamed ones and those with a text form.
bool isNestedType(int type)
{
    switch (type) {
    // An invalid variant inside a list is legal; its type number and null flag are all it takes
    // up.
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QStringList:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
        return true;
    default:
        return isStreamedType(type);
    }
}

// Walks a QDataStream (version 5.15, big endian, doubles for floats) the way QMetaType::load would
// read it, without allocating for any count: every count must fit into the bytes that are left.
class StreamCheck
{
public:
    // Only a reference to the bytes is kept, so the array must outlive the check.
    explicit StreamCheck(const QByteArray &data)
        : m_data(data)
    {
    }

    // Steps over one value of the type and returns false as soon as something does not fit. The
    // byte counts must match what Qt writes for stream version 5.15; a wrong one would shift
    // everything after it. The depth is passed on to containers, which limit it.
    bool value(int type, int depth)
    {
        switch (type) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::QTime:
            return skip(4);
        // QDataStream writes long as 64 bits whatever its size on the platform, and a date as a
        // 64-bit day number.
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QDate:
            return skip(8);
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QRect:
        case QMetaType::QSizeF:
        case QMetaType::QPointF:
            return skip(16);
        case QMetaType::QUuid:
            return skip(16);
        case QMetaType::QRectF:
            return skip(32);
        // One byte for the colour model and five 16-bit components: 1 + 5 * 2 = 11.
        case QMetaType::QColor:
            return skip(11);
        case QMetaType::QString:
            return string();
        case QMetaType::QByteArray:
        case QMetaType::QUrl:
            return bytes();
        case QMetaType::QKeySequence: {
            quint32 count = 0;
            // At most four keys of 4 bytes are walked whatever the count says, so a count of 9
            // skips 16 bytes. Limiting the count first also keeps the multiplication from
            // overflowing.
            return number(&count) && skip(4 * qMin<quint32>(count, 4));
        }
        case QMetaType::QDateTime: {
            // The date takes 8 bytes and the time 4; the byte after them says how the time relates
            // to UTC.
            quint8 timeSpec = 0;
            if (!skip(12) || !byte(&timeSpec))
                return false;
            // Local time, UTC, or an offset; a named time zone would make the reader look it up.
            if (timeSpec == Qt::OffsetFromUTC)
                return skip(4);
            return timeSpec == Qt::LocalTime || timeSpec == Qt::UTC;
        }
        case QMetaType::QStringList:
        case QMetaType::QByteArrayList:
        case QMetaType::QVariantList:
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return container(type, depth);
        // A type whose layout is not known here cannot be stepped over, so it is refused.
        default:
            return false;
        }
    }

    // True when the walk used up all the bytes; isSafeStream() needs this to reject data left over
    // behind a complete value.
    bool atEnd() const { return m_pos == m_data.size(); }

private:
    // The outermost container has depth 0, so depths 0 to 16 are accepted, which makes 17 nested
    // levels.
    static constexpr int maxDepth = 16;

    int left() const { return m_data.size() - m_pos; }

    // Compares n with the bytes left instead of adding it to the position first, so the sum cannot
    // overflow. The position does not move on failure.
    bool skip(int n)
    {
        if (n < 0 || n > left())
            return false;
        m_pos += n;
        return true;
    }

    bool byte(quint8 *out)
    {
        if (left() < 1)
            return false;
        *out = quint8(m_data.at(m_pos++));
        return true;
    }

    // Reads four bytes, most significant first: 00 00 01 02 gives 258. With fewer than four left
    // nothing is consumed.
    bool number(quint32 *out)
    {
        if (left() < 4)
            return false;
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | quint8(m_data.at(m_pos++));
        *out = v;
        return true;
    }

    bool string()
    {
        quint32 length = 0;
        if (!number(&length))
            return false;
        // This length stands for a null string, which has no bytes after it; it must be tested
        // before the size check, which would reject it.
        if (length == 0xffffffffu)
            return true;
        // The length counts bytes, and UTF-16 units take two each, so an odd length is damage. The
        // comparison is made unsigned before the cast, so a huge length cannot turn into a
        // negative int.
        return length % 2 == 0 && length <= quint32(left()) && skip(int(length));
    }

    // Byte arrays and URLs share this layout: a length, then that many bytes, with no rule about
    // even lengths.
    bool bytes()
    {
        quint32 length = 0;
        if (!number(&length))
            return false;
        if (length == 0xffffffffu)
            return true;
        return length <= quint32(left()) && skip(int(length));
    }

    // A nested variant is a 32-bit type number, a null flag and the value. The flag is only
    // stepped over, since the value's bytes follow in either case.
    bool variant(int depth)
    {
        quint32 type = 0;
        quint8 isNull = 0;
        if (!number(&type) || !byte(&isNull))
            return false;
        // The number goes through QtCompat before it is compared with type ids. The result must
        // then be a built-in type, below User, and on the nested list, which keeps custom types
        // out.
        const int id = QtCompat::typeIdFromQt5Stream(type);
        return id >= 0 && id < QMetaType::User && isNestedType(id) && value(id, depth + 1);
    }

    bool container(int type, int depth)
    {
        // Without this limit, a short text holding lists within lists could recurse until the
        // stack runs out.
        if (depth > maxDepth)
            return false;
        quint32 count = 0;
        if (!number(&count))
            return false;
        // The smallest item: an empty string or byte array takes 4 bytes, a variant 5, a map entry 9.
        const quint32 smallest = type == QMetaType::QVariantList ? 5
            : (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) ? 9 : 4;
        // Dividing the bytes left avoids the overflow that count * smallest could have. With 40
        // bytes left, a variant list may claim at most 8 items. This bounds the loop below before
        // it starts.
        if (count > quint32(left()) / smallest)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            bool ok = false;
            switch (type) {
            case QMetaType::QStringList:
                ok = string();
                break;
            case QMetaType::QByteArrayList:
                ok = bytes();
                break;
            case QMetaType::QVariantList:
                ok = variant(depth);
                break;
            // Maps and hashes look the same in the stream: a string key followed by a variant.
            default:
                ok = string() && variant(depth);
                break;
            }
            if (!ok)
                return false;
        }
        return true;
    }

    const QByteArray &m_data;
    // Stays between 0 and the size of the data, because each read checks left() before it
    // advances; left() is therefore not negative.
    int m_pos = 0;
};

// The type named by a streamed value's payload "<type name>:<base64>", or UnknownType when the name
// is not one of the streamed types; @p data receives the decoded bytes.
int streamedPayload(const QString &payload, QByteArray *data)
{
    // The last colon is the separator: base64 contains none, while a type name may contain some,
    // as in a scoped C++ name.
    const int sep = payload.lastIndexOf(QLatin1Char(':'));
    if (sep < 0)
        return QMetaType::UnknownType;
    // Undoes the escaping that encodeValue() gave the type name.
    const QByteArray typeName = ConfigFormat::unescape(payload.left(sep)).toLatin1();
    const int type = QtCompat::metaTypeId(typeName);
    if (!isStreamedType(type))
        return QMetaType::UnknownType;
    // Decoding stops at the first wrong character instead of skipping it, so damaged text is
    // reported rather than turned into other bytes. A failure returns UnknownType as well, with
    // *data left as it was.
    const auto decoded = QByteArray::fromBase64Encoding(payload.mid(sep + 1).trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QMetaType::UnknownType;
    *data = *decoded;
    return type;
}

// Works in three stages: split the payload, walk its bytes, let Qt load them. An invalid variant
// means that one of them failed, and error, when given, says which.
QVariant decodeStreamed(const QString &payload, QString *error)
{
    QByteArray data;
    const int type = streamedPayload(payload, &data);
    if (type == QMetaType::UnknownType) {
        if (error)
            *error = QStringLiteral("not a type that configuration files hold, or not base64");
        return QVariant();
    }
    // Has to come before loadValue(), since the walk is what keeps false counts away from Qt's
    // readers.
    if (!ConfigFormat::isSafeStream(type, data)) {
        if (error)
            *error = QStringLiteral("the data does not hold one value of type %1")
                         .arg(QString::fromLatin1(QtCompat::metaTypeName(type)));
        return QVariant();
    }
    // The variant provides storage of the right type, which loadValue() then fills in place.
    QVariant v = QtCompat::defaultVariant(type);
    QDataStream stream(data);
    // Must be the version encodeValue() writes with, and the one StreamCheck's byte counts
    // describe.
    stream.setVersion(QDataStream::Qt_5_15);
    if (!QtCompat::loadValue(stream, type, v.data()) || stream.status() != QDataStream::Ok) {
        if (error)
            *error = QStringLiteral("the data could not be read");
        return QVariant();
    }
    return v;
}

// Gives the text before the first colon. No colon, or one at the very start, gives an empty
// string, which matches no marker.
QString markerOf(const QString &raw)
{
    const int colon = raw.indexOf(QLatin1Char(':'));
    return colon > 0 ? raw.left(colon) : QString();
}

} // namespace

// Makes text fit on one line so that unescape() gives back the same text. isName is for group
// names and keys, isListItem for the items of "strlist:". As a list item, " a,b" becomes "\sa\,b".
QString ConfigFormat::escape(const QString &text, bool isName, bool isListItem)
{
    QString out;
    out.reserve(text.size() + 8);
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        switch (u) {
        case '\\':
            out += QLatin1String("\\\\");
            continue;
        case '\n':
            out += QLatin1String("\\n");
            continue;
        case '\r':
            out += QLatin1String("\\r");
            continue;
        case '\t':
            out += QLatin1String("\\t");
            continue;
        case ' ':
            // Only the outer blanks are at risk, since read() trims the raw line and both sides of
            // "=". Inner blanks stay readable.
            out += (i == 0 || i == n - 1) ? QLatin1String("\\s") : QLatin1String(" ");
            continue;
        case '[':
        case ']':
        case '=':
            // These characters separate things only in names. A value may hold "=" as it is,
            // because read() splits a line at its first unescaped one.
            if (isName) {
                out += QLatin1Char('\\');
                out += c;
                continue;
            }
            break;
        case '#':
        case ';':
            // Only a line's first character makes a comment.
            if (isName && i == 0) {
                out += QLatin1Char('\\');
                out += c;
                continue;
            }
            break;
        case ',':
            if (isListItem) {
                out += QLatin1String("\\,");
                continue;
            }
            break;
        default:
            break;
        }
        // Control characters, line and paragraph separators, the byte order mark, two
        // noncharacters and lone surrogates are written as numbers, so they neither vanish in an
        // editor nor change in the conversion to UTF-8.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029 || u == 0xfeff || u == 0xfffe
            || u == 0xffff || c.isSurrogate()) {
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            continue;
        }
        out += c;
    }
    return out;
}

// Accepts any text, including hand-written text that escape() would not produce. An unknown escape
// stands for its second character, which is also how "\\", "\," and "\[" are read.
QString ConfigFormat::unescape(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    const int n = raw.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = raw.at(i);
        // A backslash with nothing after it is kept as a plain character.
        if (c != QLatin1Char('\\') || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar e = raw.at(++i);
        switch (e.unicode()) {
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'u': {
            bool ok = false;
            const ushort code = i + 4 < n ? raw.mid(i + 1, 4).toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(code);
                i += 4;
            } else {
                out += e;
            }
            break;
        }
        default:
            out += e;
            break;
        }
    }
    return out;
}

// Chooses the form from the variant's exact type, without converting. When the type has no form,
// *ok is false and the text empty, and write() then leaves the entry out.
QString ConfigFormat::encodeValue(const QVariant &value, bool *ok)
{
    if (ok)
        *ok = true;
    const int type = value.userType();
    switch (type) {
    case QMetaType::UnknownType:
        return QStringLiteral("null:");
    case QMetaType::QString:
        return QLatin1String("str:") + escape(value.toString(), false);
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (isPrintableAscii(bytes))
            return QLatin1String("bytes:") + escape(QString::fromLatin1(bytes), false);
        return QLatin1String("base64:") + QString::fromLatin1(bytes.toBase64());
    }
    case QMetaType::QStringList: {
        QString out = QStringLiteral("strlist:");
        const QStringList list = value.toStringList();
        // The comma after every item, the last included, is what lets splitRawList() tell no items
        // from one empty item.
        for (const QString &item : list)
            out += escape(item, false, true) + QLatin1Char(',');
        return out;
    }
    default:
        break;
    }
    // toText() of these types yields only digits, signs, letters, dots and commas, so no escaping
    // is needed.
    for (const TypeMarker &m : simpleMarkers) {
        if (m.type == type)
            return QLatin1String(m.marker) + QLatin1Char(':') + toText(value);
    }
    if (type == intListTypeId())
        return QLatin1String("intlist:") + toText(value);
    // A value read from a file and not understood goes back as it was found.
    if (type == qMetaTypeId<ConfigRawValue>())
        return value.value<ConfigRawValue>().text;

    // The other types this store knows keep their exact content as base64 of the stream.
    if (!isStreamedType(type)) {
        if (ok)
            *ok = false;
        return QString();
    }
    QByteArray buffer;
    QDataStream stream(&buffer, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    // A named time zone would make the reader look the name up; the same moment with its offset
    // from UTC at that time reads back without that.
    QVariant streamedValue = value;
    if (type == QMetaType::QDateTime) {
        const QDateTime dateTime = value.toDateTime();
        if (dateTime.timeSpec() == Qt::TimeZone)
            streamedValue = dateTime.toOffsetFromUtc(dateTime.offsetFromUtc());
    }
    if (!QtCompat::saveValue(stream, type, streamedValue.constData()) || stream.status() != QDataStream::Ok) {
        if (ok)
            *ok = false;
        return QString();
    }
    return QLatin1String("variant:") + escape(QString::fromLatin1(value.typeName()), false) + QLatin1Char(':')
        + QString::fromLatin1(buffer.toBase64());
}

// Splits the text at its first colon and decodes the rest by the marker. A payload that does not
// fit sets *ok to false and comes back as text: "int:22" gives the number 22, "int:abc" the text
// "abc". With an unknown marker the whole text is the value, so "12:30" stays "12:30".
QVariant ConfigFormat::decodeValue(const QString &raw, bool *ok)
{
    if (ok)
        *ok = true;
    const int colon = raw.indexOf(QLatin1Char(':'));
    const QString marker = colon > 0 ? raw.left(colon) : QString();
    // Without a colon the index is -1, so this takes the whole text.
    const QString payload = raw.mid(colon + 1);
    auto fail = [&]() {
        if (ok)
            *ok = false;
        return QVariant(unescape(payload));
    };

    if (marker == QLatin1String("str"))
        return unescape(payload);
    // An invalid variant is the right answer here and *ok stays true, so callers must go by ok and
    // not by isValid().
    if (marker == QLatin1String("null"))
        return QVariant();
    // A hand-written payload may hold characters beyond ASCII; they become their UTF-8 bytes.
    if (marker == QLatin1String("bytes"))
        return unescape(payload).toUtf8();
    if (marker == QLatin1String("base64")) {
        const auto result = QByteArray::fromBase64Encoding(payload.trimmed().toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            return fail();
        return *result;
    }
    if (marker == QLatin1String("strlist")) {
        QStringList list;
        // Splitting comes before unescaping; the other way round, a "\," inside an item would look
        // like a separator.
        const QStringList parts = splitRawList(payload);
        for (const QString &p : parts)
            list << unescape(p);
        return list;
    }
    if (marker == QLatin1String("intlist")) {
        const QVariant v = parseAs(intListTypeId(), payload);
        return v.isValid() ? v : fail();
    }
    for (const TypeMarker &m : simpleMarkers) {
        if (marker == QLatin1String(m.marker)) {
            const QVariant v = parseAs(m.type, payload);
            return v.isValid() ? v : fail();
        }
    }
    if (marker == QLatin1String("variant")) {
        const QVariant v = decodeStreamed(payload, nullptr);
        return v.isValid() ? v : fail();
    }
    // No known marker: text, as in a hand-written file.
    return unescape(raw);
}

// Decides what read() puts in memory. Simple values are decoded at once; streamed ones, and those
// that do not fit their marker, are wrapped as ConfigRawValue, so encodeValue() later writes the
// same text again. With *ok false the returned value is still meant to be kept.
QVariant ConfigFormat::storedValue(const QString &raw, bool *ok)
{
    if (ok)
        *ok = true;
    if (markerOf(raw) == QLatin1String("variant")) {
        // Only the type name and the base64 are checked now; the stream is decoded when read.
        QByteArray data;
        if (streamedPayload(raw.mid(raw.indexOf(QLatin1Char(':')) + 1), &data) == QMetaType::UnknownType && ok)
            *ok = false;
        return QVariant::fromValue(ConfigRawValue{raw});
    }
    bool decoded = true;
    const QVariant value = decodeValue(raw, &decoded);
    // Goes by the flag, because a valid "null:" also decodes to an invalid variant.
    if (decoded)
        return value;
    if (ok)
        *ok = false;
    return QVariant::fromValue(ConfigRawValue{raw});
}

// Turns a stored value into the one a caller sees. The result is not put back, so a raw value is
// decoded anew at each call. Only a streamed value can set *ok to false or fill in error;
// "int:abc" simply reads as the text "abc".
QVariant ConfigFormat::resolve(const QVariant &stored, bool *ok, QString *error)
{
    if (ok)
        *ok = true;
    if (stored.userType() != qMetaTypeId<ConfigRawValue>())
        return stored;
    const QString raw = stored.value<ConfigRawValue>().text;
    if (markerOf(raw) == QLatin1String("variant")) {
        const QVariant v = decodeStreamed(raw.mid(raw.indexOf(QLatin1Char(':')) + 1), error);
        if (!v.isValid() && ok)
            *ok = false;
        return v;
    }
    // Text that does not fit its marker reads as its payload's text.
    return decodeValue(raw);
}

bool ConfigFormat::isStreamableType(int type)
{
    return isStreamedType(type);
}

// The bytes must hold one complete value of the type and nothing after it; a single extra byte
// makes the result false.
bool ConfigFormat::isSafeStream(int type, const QByteArray &data)
{
    if (!isStreamedType(type))
        return false;
    StreamCheck check(data);
    return check.value(type, 0) && check.atEnd();
}

// The plain text form, without markers or escapes. For the types in simpleMarkers and for integer
// lists, parseAs() reads it back, so the two must change together.
QString ConfigFormat::toText(const QVariant &value)
{
    const int type = value.userType();
    switch (type) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return numberText(value.toDouble());
    case QMetaType::Float:
        return numberText(double(value.toFloat()));
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("%1,%2").arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        // Position and size, not two corners, in the order parseAs() hands them to QRect.
        return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSizeF: {
        const QSizeF s = value.toSizeF();
        return numberText(s.width()) + QLatin1Char(',') + numberText(s.height());
    }
    case QMetaType::QPointF: {
        const QPointF p = value.toPointF();
        return numberText(p.x()) + QLatin1Char(',') + numberText(p.y());
    }
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        return numberText(r.x()) + QLatin1Char(',') + numberText(r.y()) + QLatin1Char(',') + numberText(r.width())
            + QLatin1Char(',') + numberText(r.height());
    }
    case QMetaType::QStringList:
        // Commas inside items are not marked: "a,b" and "c" give "a,b,c", which would read back as
        // three items. That is why encodeValue() has its own form for string lists.
        return value.toStringList().join(QLatin1Char(','));
    default:
        break;
    }
    if (type == intListTypeId()) {
        QString out;
        const QList<int> list = value.value<QList<int>>();
        for (int v : list)
            out += QString::number(v) + QLatin1Char(',');
        return out;
    }
    // Types without a case above rely on QVariant's own conversion, which gives an empty string
    // when there is none.
    return value.toString();
}

// Tries the cheapest way first: the stored type itself, then parsing text, then Qt's conversion,
// and last a detour through text. An invalid variant means that nothing fitted.
QVariant ConfigFormat::convert(const QVariant &storedValue, int targetType)
{
    const QVariant stored = resolve(storedValue);
    if (stored.userType() == targetType || targetType == QMetaType::UnknownType)
        return stored;
    // A null value stays null instead of becoming a zero or an empty string of the target type.
    if (!stored.isValid())
        return QVariant();
    // Text from a hand-written file, or a value of another type read as text, goes through the same
    // parsers the file format uses, so "640,480" becomes a size and " 22" a number.
    if (stored.userType() == QMetaType::QString) {
        // Comes before Qt's conversion because the two differ: parseBool() reads "off" as false,
        // while QVariant takes any text other than "", "0" and "false" as true.
        const QVariant parsed = parseAs(targetType, stored.toString());
        if (parsed.isValid())
            return parsed;
    }
    // The conversion works on a copy, since a failed one may change the variant, and the last
    // attempt below still needs the original.
    QVariant converted = stored;
    if (QtCompat::convertVariant(converted, targetType))
        return converted;
    // Covers pairs Qt does not convert: a string list of "640" and "480" becomes "640,480" and
    // then a size.
    const QVariant parsed = parseAs(targetType, toText(stored));
    return parsed;
}

// Produces the whole text, ordered by group path. Comments are absent because read() does not hand
// them over, except those below a damaged header.
QByteArray ConfigFormat::write(const ConfigGroupMap &groups, const ConfigKeptLines &kept)
{
    QString out;
    bool first = true;
    // A group may have only unreadable lines left and no entries, so the paths come from all three
    // maps.
    QList<ConfigGroupPath> paths = groups.keys() + kept.inGroup.keys() + kept.afterGroup.keys();
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    for (const ConfigGroupPath &path : qAsConst(paths)) {
        // A path without names would get no header, and its entries would fall to the group
        // written before it.
        if (path.isEmpty())
            continue;
        const ConfigEntryMap entries = groups.value(path);
        const QStringList inGroup = kept.inGroup.value(path);
        if (!entries.isEmpty() || !inGroup.isEmpty()) {
            // The group with the empty name is the only one that can come first without a header.
            const bool header = !(first && path == ConfigGroupPath{QString()});
            if (!first)
                out += QLatin1Char('\n');
            first = false;
            if (header) {
                // Nested groups are a row of brackets: the path "a", "b" becomes "[a][b]".
                for (const QString &part : path)
                    out += QLatin1Char('[') + escape(part, true) + QLatin1Char(']');
                out += QLatin1Char('\n');
            }
            for (auto e = entries.cbegin(); e != entries.cend(); ++e) {
                bool ok = false;
                const QString value = encodeValue(e.value(), &ok);
                // A value whose type has no file form is left out; the other entries are still
                // written.
                if (!ok)
                    continue;
                out += escape(e.key(), true) + QLatin1Char('=') + value + QLatin1Char('\n');
            }
            // These lines are already in raw form, so they are not escaped again.
            for (const QString &line : inGroup)
                out += line + QLatin1Char('\n');
        }
        // A damaged group line and the lines below it, which it keeps from being read, stay as they
        // were: the user may still repair them.
        const QStringList after = kept.afterGroup.value(path);
        // They have to come after the group's own entries: read() ignores everything from a
        // damaged header to the next usable one, so entries written below them would be lost.
        if (!after.isEmpty()) {
            if (!first)
                out += QLatin1Char('\n');
            first = false;
            for (const QString &line : after)
                out += line + QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

// Adds to groups without clearing it. A header that occurs twice continues the same group, and a
// repeated key takes its last value. Returns the number of the first bad line, counted from 1, or
// 0; reading goes on after a bad line.
int ConfigFormat::read(const QByteArray &text, ConfigGroupMap *groups, ConfigKeptLines *kept)
{
    int firstBad = 0;
    // The pointer-and-size form, because the QByteArray overload stops at the first NUL byte.
    QString all = QString::fromUtf8(text.constData(), text.size());
    // Some editors put a byte order mark at the start; left in, it would become part of the first
    // header or key.
    if (all.startsWith(QChar(0xfeff)))
        all.remove(0, 1);
    const QStringList lines = all.split(QLatin1Char('\n'));
    // Entries above the first header belong to the group with the empty name, which write() puts
    // first without a header.
    ConfigGroupPath current{QString()};
    // False from a header without any complete name until the next one that has one.
    bool currentValid = true;
    int lineNumber = 0;
    for (const QString &lineRef : lines) {
        ++lineNumber;
        auto bad = [&]() {
            if (!firstBad)
                firstBad = lineNumber;
        };
        // Removing carriage returns makes files with Windows line ends read the same. One that
        // belongs to a value is written as "\r" and is not affected.
        const QString line = trimBlanks(QString(lineRef).remove(QLatin1Char('\r')));
        // Below a damaged header, current still names the last good group, so the line is filed as
        // following that group and write() puts it back there.
        auto keep = [&]() {
            if (kept)
                (currentValid ? kept->inGroup : kept->afterGroup)[current].append(line);
        };
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))) {
            // Comments are not kept, except below a damaged group line, where they are part of what
            // the user may still repair.
            if (!currentValid && !line.isEmpty())
                keep();
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            ConfigGroupPath path;
            int pos = 0;
            while (pos < line.size() && line.at(pos) == QLatin1Char('[')) {
                // Searching for an unescaped bracket lets a name contain "\]".
                const int end = findUnescaped(line, QLatin1Char(']'), pos + 1);
                if (end < 0)
                    break;
                path << unescape(line.mid(pos + 1, end - pos - 1));
                pos = end + 1;
            }
            // True for an unclosed bracket and for text behind the last one: "[a][b" and "[a] x"
            // are both reported, yet both open group "a".
            if (pos != line.size())
                bad();
            // A broken header still names its group when at least one name was complete; otherwise
            // the entries below it are skipped rather than put into another group, and kept as they
            // are for the next write.
            const bool valid = !path.isEmpty();
            if (valid) {
                currentValid = true;
                current = path;
            } else {
                currentValid = false;
                keep();
            }
            continue;
        }
        // Only the first unescaped "=" separates, so "a=b=c" is key "a" with the value "b=c".
        const int eq = findUnescaped(line, QLatin1Char('='), 0);
        if (eq < 0) {
            bad();
            keep();
            continue;
        }
        if (!currentValid) {
            keep();
            continue;
        }
        // Trimming comes before unescaping, so a blank written as "\s" at the edge of a key
        // survives.
        const QString key = unescape(trimBlanks(line.left(eq)));
        bool ok = true;
        const QVariant value = storedValue(trimBlanks(line.mid(eq + 1)), &ok);
        // The line counts as bad, but its entry is still stored below in raw form, so the next
        // write does not lose it.
        if (!ok)
            bad();
        (*groups)[current].insert(key, value);
    }
    return firstBad;
}

} // namespace OrvanPrivate
