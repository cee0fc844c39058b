#include "uidocument_p.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace OrvanPrivate
{

namespace
{

// Walks the text once without building anything and refuses it when elements nest too deeply or the
// text is not well-formed; the DOM parser only sees text that passed.
bool checkNesting(QXmlStreamReader &reader, QString *errorMessage, int *errorLine, int *errorColumn)
{
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > MaxUiDocumentDepth) {
                if (errorMessage)
                    *errorMessage = QStringLiteral("elements nested deeper than %1 levels").arg(MaxUiDocumentDepth);
                if (errorLine)
                    *errorLine = int(reader.lineNumber());
                if (errorColumn)
                    *errorColumn = int(reader.columnNumber());
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        if (errorMessage)
            *errorMessage = reader.errorString();
        if (errorLine)
            *errorLine = int(reader.lineNumber());
        if (errorColumn)
            *errorColumn = int(reader.columnNumber());
        return false;
    }
    return true;
}

template<typename Text>
bool parse(QDomDocument &doc, const Text &text, bool namespaceProcessing, QString *errorMessage, int *errorLine,
           int *errorColumn)
{
    doc = QDomDocument();
    QXmlStreamReader reader(text);
    if (!checkNesting(reader, errorMessage, errorLine, errorColumn))
        return false;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(text, namespaceProcessing, &message, &line, &column)) {
        doc = QDomDocument();
        if (errorMessage)
            *errorMessage = message;
        if (errorLine)
            *errorLine = line;
        if (errorColumn)
            *errorColumn = column;
        return false;
    }
    return true;
}

} // namespace

bool parseUiDocument(QDomDocument &doc, const QString &text, bool namespaceProcessing, QString *errorMessage,
                     int *errorLine, int *errorColumn)
{
    return parse(doc, text, namespaceProcessing, errorMessage, errorLine, errorColumn);
}

bool parseUiDocument(QDomDocument &doc, const QByteArray &data, bool namespaceProcessing, QString *errorMessage,
                     int *errorLine, int *errorColumn)
{
    return parse(doc, data, namespaceProcessing, errorMessage, errorLine, errorColumn);
}

} // namespace OrvanPrivate
