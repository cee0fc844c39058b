// Internal header, not part of the public API: why a copy of a UI file was chosen, and whether a
// user's local copy hides a changed application file.
#ifndef UIFILECHOICE_P_H
#define UIFILECHOICE_P_H

#include "tessel_export.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QDomElement;

namespace OrvanPrivate
{

/// Whether @p path lies below the user's writable data location (a local copy).
TESSEL_EXPORT bool isLocalUiFile(const QString &path);

/**
 * When @p path was last changed: the file's time for a file on disk; for a copy in the resources
 * (":/..."), the time of the application's executable, which carries it.
 */
TESSEL_EXPORT QDateTime uiFileModified(const QString &path);

/**
 * The candidate that the user's local copy shadows: when @p chosen is 0 and the first file is a local
 * copy, the first other candidate that declares the same version and was changed after the local copy.
 * -1 when there is none. @p texts holds the text of each file of @p files.
 */
TESSEL_EXPORT int shadowedCandidate(const QStringList &files, const QStringList &texts, int chosen);

/**
 * The warning for a local copy @p localFile that shadows @p shadowedFile of the same @p version, and
 * what to do about it. With @p merged, it says that the shadowed file's changes were merged in.
 */
TESSEL_EXPORT QString shadowingWarning(const QString &localFile, const QString &shadowedFile,
                                       const QString &version, bool merged);

/**
 * The text of @p path as the library read it last in this process (null the first time), and
 * remembers @p text as the text read now. Used in development mode only.
 */
QString exchangeLoadedText(const QString &path, const QString &text);
/// Remembers @p text as the text read of @p path, unless a text was remembered for it already.
void noteLoadedText(const QString &path, const QString &text);

/**
 * @p localText without the toolbars that are the same in @p earlierText, the text the local copy's
 * file had before: those came with the file and are no change of the user's. @p localText as it is
 * when no toolbar goes.
 */
TESSEL_TESTS_EXPORT QString withoutUnchangedToolBars(const QString &localText, const QString &earlierText);

/// Whether two elements say the same: tags, attributes in any order, child elements and their texts.
bool sameUiElement(const QDomElement &a, const QDomElement &b);

/// Logs at info level which of several @p files (with @p texts) was chosen as @p chosen, and why.
void logUiFileChoice(const QStringList &files, const QStringList &texts, int chosen);

} // namespace OrvanPrivate

#endif
