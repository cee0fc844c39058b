// Internal header, not part of the public API.
#ifndef UIDOCUMENT_P_H
#define UIDOCUMENT_P_H

#include "tessel_export.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

namespace OrvanPrivate
{

/// The deepest element nesting accepted from outside text. Real UI files stay below twenty levels;
/// the DOM parser itself overflows the stack somewhere above twenty thousand.
constexpr int MaxUiDocumentDepth = 1000;

/**
 * Parses outside text into @p doc, refusing documents nested deeper than MaxUiDocumentDepth before
 * the DOM parser sees them. On failure @p doc is left empty and the error message, line and column are
 * filled in (each may be null). Every reader of UI files, scheme files and local copies goes through
 * here. Bytes are decoded once (byte order mark, then the declared encoding, else UTF-8), and the
 * check and the DOM parser both read that one text.
 */
TESSEL_TESTS_EXPORT bool parseUiDocument(QDomDocument &doc, const QString &text, bool namespaceProcessing = false,
                                         QString *errorMessage = nullptr, int *errorLine = nullptr,
                                         int *errorColumn = nullptr);
TESSEL_TESTS_EXPORT bool parseUiDocument(QDomDocument &doc, const QByteArray &data, bool namespaceProcessing = false,
                                         QString *errorMessage = nullptr, int *errorLine = nullptr,
                                         int *errorColumn = nullptr);

} // namespace OrvanPrivate

#endif
