#ifndef OVCONFIGGUI_H
#define OVCONFIGGUI_H

#include "tessel_export.h"

#include <QString>

class OvConfig;

/**
 * The store of the current desktop session.
 *
 * A session store is the file "session/<applicationName>_<id>_<key>" in the generic configuration
 * location (name() gives that relative name), without globals or defaults. The id and key come from
 * the session manager. Inside each part "_", "%", "/", "\\" and control and format characters are
 * escaped ("%5F" for "_", "%u202E" above U+007F), so that different ids and keys never name one file
 * and the file always lies directly in that "session" folder; a part longer than 64 bytes is cut
 * short and followed by "%-" and a digest of the whole. A store written under the unescaped name of
 * earlier versions is still found when that name is unambiguous.
 */
class TESSEL_EXPORT OvConfigGui
{
public:
    /**
     * The session store: the one chosen with setSessionConfig(), else, when the application was
     * restored by the session manager, the one of QGuiApplication's session id and key. Null when
     * there is no session store. The store belongs to this class.
     */
    static OvConfig *sessionConfig();
    /// Selects (and creates on first use) the session store for that session id and key.
    static void setSessionConfig(const QString &id, const QString &key);
    /// Whether sessionConfig() gives a store.
    static bool hasSessionConfig();
    /// The relative file name of the session store for that id and key.
    static QString sessionConfigName(const QString &id, const QString &key);

private:
    OvConfigGui() = delete;
};

#endif
