#include "uidocument_p.h"

#include "qtcompat_p.h"

#include <QDomDocument>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QXmlStreamEntityResolver>
#include <QXmlStreamReader>

namespace OrvanPrivate
{

namespace
{

struct ParseError {
    QString message;
    int line = 0;
    int column = 0;
};

void reportError(const ParseError &error, QString *errorMessage, int *errorLine, int *errorColumn)
{
    if (errorMessage)
        *errorMessage = error.message;
    if (errorLine)
        *errorLine = error.line;
    if (errorColumn)
        *errorColumn = error.column;
}

QString depthMessage()
{
    return QStringLiteral("elements nested deeper than %1 levels").arg(MaxUiDocumentDepth);
}

// The DOM parser keeps references to entities nobody declared; the stream reader only needs some
// replacement text to read on, since it merely measures the nesting.
class UndeclaredEntityResolver : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString &name) override
    {
        Q_UNUSED(name);
        return QStringLiteral(" ");
    }
};

enum class Nesting { Acceptable, TooDeep, Unreadable };

// Walks the text once without building anything and measures how deeply its elements nest.
Nesting measureNesting(QXmlStreamReader &reader, ParseError &error)
{
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > MaxUiDocumentDepth) {
                error = {depthMessage(), int(reader.lineNumber()), int(reader.columnNumber())};
                return Nesting::TooDeep;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        error = {reader.errorString(), int(reader.lineNumber()), int(reader.columnNumber())};
        return Nesting::Unreadable;
    }
    return Nesting::Acceptable;
}

// Counts the nesting of start tags straight from the characters, for text that the stream reader
// rejects but the DOM parser may still accept (duplicate attributes, control characters, XML 1.1).
// Comments, processing instructions, CDATA sections, the document type and quoted attribute values
// are skipped the way the DOM parser reads them, so the count never comes out lower than what it
// builds. A document type with an internal subset is refused outright: its entity declarations can
// expand into elements the count cannot see. Returns false when refused, with @p error filled in for
// a document nested too deeply and left as the stream reader's error otherwise.
bool lexicallyAcceptable(const QString &text, ParseError &error)
{
    const int length = text.length();
    const auto skipPast = [&text](int from, const QLatin1String &end) {
        const int found = text.indexOf(end, from);
        return found < 0 ? text.length() : found + end.size();
    };
    // Past the '>' that ends a tag, not counting one inside quotes. Inside a document type an
    // opening bracket marks an internal subset.
    const auto skipTag = [&text, length](int pos, bool *selfClosing, bool *subset) {
        QChar quote;
        QChar previous;
        for (; pos < length; ++pos) {
            const QChar c = text.at(pos);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (subset && c == QLatin1Char('[')) {
                *subset = true;
                return pos;
            } else if (c == QLatin1Char('>')) {
                if (selfClosing)
                    *selfClosing = previous == QLatin1Char('/');
                return pos + 1;
            }
            previous = c;
        }
        return length;
    };
    const auto refuse = [&text, &error](int position, const QString &message) {
        const int lineStart = text.lastIndexOf(QLatin1Char('\n'), position) + 1;
        error = {message, int(text.left(position).count(QLatin1Char('\n'))) + 1, position - lineStart + 1};
        return false;
    };

    int depth = 0;
    int pos = 0;
    while (pos < length) {
        pos = text.indexOf(QLatin1Char('<'), pos);
        if (pos < 0)
            break;
        const QStringView rest = QStringView(text).mid(pos);
        if (rest.startsWith(QLatin1String("<!--"))) {
            pos = skipPast(pos + 4, QLatin1String("-->"));
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            pos = skipPast(pos + 9, QLatin1String("]]>"));
        } else if (rest.startsWith(QLatin1String("<?"))) {
            pos = skipPast(pos + 2, QLatin1String("?>"));
        } else if (rest.startsWith(QLatin1String("<!"))) {
            // Refused with the stream reader's own complaint.
            bool subset = false;
            pos = skipTag(pos + 2, nullptr, &subset);
            if (subset)
                return false;
        } else if (rest.startsWith(QLatin1String("</"))) {
            --depth;
            pos = skipTag(pos + 2, nullptr, nullptr);
        } else {
            const int start = pos;
            bool selfClosing = false;
            pos = skipTag(pos + 1, &selfClosing, nullptr);
            if (!selfClosing && ++depth > MaxUiDocumentDepth)
                return refuse(start, depthMessage());
        }
    }
    return true;
}

// The text of an XML document given as bytes, decoded as the DOM parser would decode it: by its byte
// order mark, else by the first characters (UTF-16 without a mark), else as UTF-8, and then by the
// encoding its XML declaration names when Qt knows that encoding. The nesting check and the DOM
// parser both read this one text; each decoding the bytes on its own let a declared encoding hide
// the elements from the check.
QString decodeDocument(const QByteArray &data)
{
    QString text = QtCompat::decodeByByteOrderMark(data);
    QByteArray used = "UTF-8";
    if (text.isNull() && data.size() >= 2 && data.at(0) == '<' && data.at(1) == '\0')
        used = "UTF-16LE";
    else if (text.isNull() && data.size() >= 2 && data.at(0) == '\0' && data.at(1) == '<')
        used = "UTF-16BE";
    if (text.isNull())
        text = used == "UTF-8" ? QString::fromUtf8(data) : QtCompat::decodeAs(data, used);

    // The declaration, if any, comes first: "<?xml version="1.0" encoding="..."?>".
    const QString start = text.left(256);
    if (start.startsWith(QLatin1String("<?xml"))) {
        const int end = start.indexOf(QLatin1String("?>"));
        static const QRegularExpression encoding(
            QStringLiteral("\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
        const QRegularExpressionMatch match = encoding.match(start.left(end < 0 ? start.size() : end));
        if (match.hasMatch()) {
            const QByteArray declared = match.captured(1).toLatin1();
            if (declared.compare(used, Qt::CaseInsensitive) != 0) {
                const QString redecoded = QtCompat::decodeAs(data, declared);
                if (!redecoded.isNull())
                    text = redecoded;
            }
        }
    }
    return text;
}

bool parseText(QDomDocument &doc, const QString &text, bool namespaceProcessing, QString *errorMessage,
               int *errorLine, int *errorColumn)
{
    doc = QDomDocument();

    // Only documents that the DOM parser could not build without overflowing the stack are refused
    // here; everything else is left to the DOM parser, which is more lenient than the stream reader.
    // Both read the same characters: a QString is not decoded again, whatever it declares.
    UndeclaredEntityResolver resolver;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(namespaceProcessing);
    reader.setEntityResolver(&resolver);
    ParseError error;
    switch (measureNesting(reader, error)) {
    case Nesting::Acceptable:
        break;
    case Nesting::TooDeep:
        reportError(error, errorMessage, errorLine, errorColumn);
        return false;
    case Nesting::Unreadable:
        if (!lexicallyAcceptable(text, error)) {
            reportError(error, errorMessage, errorLine, errorColumn);
            return false;
        }
        break;
    }

    ParseError domError;
    if (!doc.setContent(text, namespaceProcessing, &domError.message, &domError.line, &domError.column)) {
        doc = QDomDocument();
        reportError(domError, errorMessage, errorLine, errorColumn);
        return false;
    }
    return true;
}

// The documents parsed last, by their text. Every window parses the standards file and the
// application's file again, and plug-ins load the same files over and over; a copy of the tree is a
// fraction of the cost of reading the text. The key is the whole text, so a file changed on disk is
// simply a new entry.
class ParsedDocuments
{
public:
    bool find(const QString &text, bool namespaceProcessing, QDomDocument &doc)
    {
        const QMutexLocker lock(&m_mutex);
        for (int i = 0; i < m_entries.size(); ++i) {
            const Entry &entry = m_entries.at(i);
            if (entry.namespaceProcessing != namespaceProcessing || entry.text != text)
                continue;
            // A deep copy: callers change their document (merging, stamping), never the one kept.
            doc = entry.doc.cloneNode(true).toDocument();
            m_entries.move(i, 0);
            return true;
        }
        return false;
    }

    void insert(const QString &text, bool namespaceProcessing, const QDomDocument &doc)
    {
        if (text.size() > MaxTextLength)
            return;
        const QMutexLocker lock(&m_mutex);
        m_entries.prepend({text, namespaceProcessing, doc.cloneNode(true).toDocument()});
        // A few entries, and together not much more text than the largest one may have: one very
        // large file is kept, but not next to several others.
        qint64 total = 0;
        int kept = 0;
        while (kept < m_entries.size() && kept < MaxEntries
               && (kept == 0 || total + m_entries.at(kept).text.size() <= MaxTotalLength)) {
            total += m_entries.at(kept).text.size();
            ++kept;
        }
        while (m_entries.size() > kept)
            m_entries.removeLast();
    }

private:
    static constexpr int MaxEntries = 8;
    // The UI file of an application with tens of thousands of actions still fits.
    static constexpr int MaxTextLength = 1 << 22;
    static constexpr qint64 MaxTotalLength = 1 << 22;
    struct Entry {
        QString text;
        bool namespaceProcessing;
        QDomDocument doc;
    };
    QMutex m_mutex;
    QList<Entry> m_entries;
};

ParsedDocuments &parsedDocuments()
{
    static ParsedDocuments documents;
    return documents;
}

} // namespace

bool parseUiDocument(QDomDocument &doc, const QString &text, bool namespaceProcessing, QString *errorMessage,
                     int *errorLine, int *errorColumn)
{
    if (parsedDocuments().find(text, namespaceProcessing, doc))
        return true;
    if (!parseText(doc, text, namespaceProcessing, errorMessage, errorLine, errorColumn))
        return false;
    parsedDocuments().insert(text, namespaceProcessing, doc);
    return true;
}

bool parseUiDocument(QDomDocument &doc, const QByteArray &data, bool namespaceProcessing, QString *errorMessage,
                     int *errorLine, int *errorColumn)
{
    return parseUiDocument(doc, decodeDocument(data), namespaceProcessing, errorMessage, errorLine, errorColumn);
}

} // namespace OrvanPrivate
