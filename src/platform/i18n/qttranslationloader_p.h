// Internal header of the library, not public API.
#ifndef QTTRANSLATIONLOADER_P_H
#define QTTRANSLATIONLOADER_P_H

#include "tessel_export.h"

#include <QString>

namespace OrvanPrivate
{
/**
 * Qt's own catalogue ("qtbase_<language>.qm" from Qt's translations folder) for the user's
 * language, so that the standard buttons and key names in the library's dialogs are translated
 * like the rest of them. It is installed at start-up, before the application can install its own;
 * a catalogue the application installs later takes precedence over it, since Qt asks the most
 * recently installed translator first.
 */
class TESSEL_TESTS_EXPORT QtTranslationLoader
{
public:
    /// Installs the catalogue for the first of the user's languages that has one (none for English).
    static void load();
    /// Removes the catalogue installed by load().
    static void unload();
    /// The language of the installed catalogue; empty when none is installed.
    static QString language();
    /// Whether load() may install a catalogue; switching it off removes one already installed.
    static void setEnabled(bool enabled);
    static bool isEnabled();
};
} // namespace OrvanPrivate

#endif
