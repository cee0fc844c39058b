// Internal header of the library, not public API.
#ifndef SAFETEXT_P_H
#define SAFETEXT_P_H

#include "tessel_export.h"

#include <QString>

class QLabel;
class QObject;
class QTextBrowser;
class QUrl;

namespace OrvanPrivate
{
/**
 * How texts that come from plug-ins, files or the application's metadata are shown in labels,
 * browsers and tool tips.
 *
 * Qt shows a text that looks like rich text as rich text, and its rich text loads every image it
 * names from the file system (devices and pipes too) and lays out nested tables at a cost that grows
 * exponentially. So a text is shown as plain text (escaped) unless the application itself marks it
 * as rich; rich text of the application is shown without the pictures it names; and links open in
 * the desktop's handler only for web and mail addresses.
 */
namespace SafeText
{
/// Rich text that shows exactly @p text (line breaks included).
TESSEL_TESTS_EXPORT QString escaped(const QString &text);
/// A link to @p address showing @p text (the address when empty), or just that text, escaped,
/// when the address is not a web or mail address.
TESSEL_TESTS_EXPORT QString link(const QString &address, const QString &text = QString());
/// The application's own rich text without the pictures and background images it names.
TESSEL_TESTS_EXPORT QString withoutResources(const QString &richText);
/// Shows plain text in the browser as it is, with the web addresses in it as links.
TESSEL_TESTS_EXPORT void setLinkifiedText(QTextBrowser *browser, const QString &plainText);

/**
 * Marks an action whose tool tip or what's-this text came from a UI file; the tool tip helper
 * shows such texts as plain text.
 */
TESSEL_TESTS_EXPORT void markTextsFromFile(QObject *action);
/// Whether markTextsFromFile() was called for the action.
TESSEL_TESTS_EXPORT bool hasTextsFromFile(const QObject *action);
/// A tool tip or what's-this text that shows exactly @p text, for Qt's tool tip and what's-this windows.
TESSEL_TESTS_EXPORT QString plainToolTip(const QString &text);

/// Whether a link may be handed to the desktop: http, https and mailto addresses.
TESSEL_TESTS_EXPORT bool isOpenable(const QUrl &url);
/// Opens a web or mail address with the desktop's handler; anything else is refused and logged.
TESSEL_TESTS_EXPORT bool openUrl(const QUrl &url);
/// Makes the label open its links through openUrl() instead of opening every link it holds.
TESSEL_TESTS_EXPORT void openLinksSafely(QLabel *label);
/// The same for a browser: links open through openUrl(), the browser never follows them itself.
TESSEL_TESTS_EXPORT void openLinksSafely(QTextBrowser *browser);
} // namespace SafeText
} // namespace OrvanPrivate

#endif
