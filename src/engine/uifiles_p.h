// Internal header, not part of the public API.
#ifndef UIFILES_P_H
#define UIFILES_P_H

#include "tessel_export.h"

#include <QString>
#include <QStringList>

class QDomDocument;
class QDomElement;

namespace OrvanPrivate
{

/**
 * Whether @p filename of @p componentName may be read or written: an absolute name (whatever the
 * component), or a relative one that, like the component name, stays inside the directory it is
 * looked up in ("../x" does not).
 * Logs a warning when not.
 */
TESSEL_TESTS_EXPORT bool isUsableUiFileName(const QString &filename, const QString &componentName);

/**
 * The text of a UI description file, or a null string when it cannot be found or read.
 * A relative name is looked up under "tessel5/<component>/" in the data directories, then in the
 * application's resources, then at the older locations "<component>/" and the bare name (with a
 * warning). An empty component means the application name.
 */
TESSEL_TESTS_EXPORT QString readUiFile(const QString &filename, const QString &componentName);

/**
 * Writes @p doc to @p filename; a relative name goes to the user's local copy below the writable data
 * location. Missing directories are created and the file is replaced atomically, so a failed write
 * keeps the previous copy. Returns false and logs on failure, and for relative or component names that
 * lead out of the directory.
 */
TESSEL_TESTS_EXPORT bool saveUiFile(const QDomDocument &doc, const QString &filename, const QString &componentName);

/// The path of the user's local copy of @p filename for @p componentName (the application when empty);
/// empty when the names lead out of the directory.
TESSEL_TESTS_EXPORT QString localUiFilePath(const QString &filename, const QString &componentName);

/**
 * The candidate files for a client's UI file, most preferred first: installed copies, the resource
 * copy, then copies at the older locations (with a warning when only those exist). Logs
 * "cannot find .rc file" when there is none. The client's local copy is not included.
 */
TESSEL_TESTS_EXPORT QStringList uiFileCandidates(const QString &filename, const QString &componentName);

/**
 * The text a client loads for its UI file @p file: the most recent of the candidate files, with the
 * client's own local copy @p localFile in front (the standards file has none). Null when none exists.
 */
TESSEL_TESTS_EXPORT QString readClientUiText(const QString &file, const QString &localFile, const QString &componentName);

/// The digits of the root element's "version" attribute in the raw text @p xml, or a null string.
TESSEL_TESTS_EXPORT QString findVersionNumber(const QString &xml);

/// The file of @p files with the highest version (the first on ties or without versions); @p doc
/// receives its text.
TESSEL_TESTS_EXPORT QString findMostRecentXMLFile(const QStringList &files, QString &doc);

/// The standards file: the user's "ui/ui_standards.rc" in the configuration location when present
/// (never in test mode), otherwise the embedded copy.
TESSEL_TESTS_EXPORT QString standardsXmlFileLocation();

/// The first child element named exactly "text", else the first named exactly "Text"; null when none.
TESSEL_TESTS_EXPORT QDomElement textElement(const QDomElement &container);

/// The translation domain of @p element: its own "translationDomain", else the document root's,
/// else the application's domain.
TESSEL_TESTS_EXPORT QString translationDomain(const QDomElement &element);

/// @p message translated in @p domain, with @p context when it is not empty.
TESSEL_TESTS_EXPORT QString translateUiText(const QString &domain, const QString &context, const QString &message);

/**
 * The translated display text of a "Menu" or "ToolBar" element, taken from its "text" (else "Text")
 * child with that child's "context". A null string when the container has no such child; an empty
 * string when the child's message is empty.
 */
TESSEL_TESTS_EXPORT QString displayText(const QDomElement &container);

/// A menu's title: its display text, or "No text" when it has none or an empty one.
TESSEL_TESTS_EXPORT QString menuDisplayText(const QDomElement &menu);

/// A toolbar's title: its display text, its "name" when it has no text child, empty for an empty text.
TESSEL_TESTS_EXPORT QString toolBarDisplayText(const QDomElement &toolBar);

/// The heading of a "title" element: its own text translated in its domain, without context.
TESSEL_TESTS_EXPORT QString titleDisplayText(const QDomElement &title);

} // namespace OrvanPrivate

#endif
