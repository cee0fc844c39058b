#include "ovconfiggui.h"

#include "ovconfig.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGuiApplication>

#include <memory>

namespace {

std::unique_ptr<OvConfig> &sessionStore()
{
    static std::unique_ptr<OvConfig> store;
    return store;
}

// The session store is written when the application object goes away, before statics are destroyed.
void releaseSessionStore()
{
    sessionStore().reset();
}

// The longest a part of the name may grow before it is shortened; three parts and the folder stay
// well below the 255 bytes a file name may have.
const int maxPartBytes = 64;

bool isFormatOrControl(uint codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate
        || codePoint == 0;
}

// Session ids and keys come from the session manager, the application name from the program: none
// of them may lead the file out of the session folder or past the length a file name may have, and
// different ids must never name one file. "_" joins the parts of the name, so it is escaped inside a
// part, like "%", the path separators and control and format characters: "%5F" for "_", "%u202E" for
// a character above U+007F. A long part keeps its escaped start and gets "%-" and a digest of the
// whole; "%-" never comes out of the escaping, so a shortened part never equals another one.
QString fileNamePart(const QString &text)
{
    QString part;
    part.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        uint codePoint = c.unicode();
        int units = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text.at(i + 1));
            units = 2;
        }
        const bool escape = c == QLatin1Char('_') || c == QLatin1Char('%') || c == QLatin1Char('/')
            || c == QLatin1Char('\\') || isFormatOrControl(codePoint);
        for (int u = 0; u < units; ++u) {
            const ushort unit = text.at(i + u).unicode();
            if (!escape)
                part += QChar(unit);
            else if (unit < 0x80)
                part += QStringLiteral("%%1").arg(unit, 2, 16, QLatin1Char('0')).toUpper();
            else
                part += QStringLiteral("%u%1").arg(unit, 4, 16, QLatin1Char('0')).toUpper();
        }
        i += units - 1;
    }
    if (part.toUtf8().size() <= maxPartBytes)
        return part;
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
    const int room = maxPartBytes - digest.size() - 2;
    QString start = part.left(room);
    while (start.toUtf8().size() > room)
        start.chop(1);
    // The start ends on a whole character and a whole escape.
    if (start.size() < part.size() && start.at(start.size() - 1).isHighSurrogate())
        start.chop(1);
    const int percent = start.lastIndexOf(QLatin1Char('%'));
    if (percent >= 0) {
        const bool wide = percent + 1 < start.size() && start.at(percent + 1) == QLatin1Char('u');
        const int escapeLength = wide ? 6 : 3;
        if (start.size() - percent < escapeLength)
            start.truncate(percent);
    }
    return start + QLatin1String("%-") + QString::fromLatin1(digest);
}

QString nameOf(const QString &application, const QString &id, const QString &key)
{
    return QLatin1String("session/") + application + QLatin1Char('_') + id + QLatin1Char('_') + key;
}

// Earlier versions joined the parts without escaping "_", so that for example the ids "a_b" + "c"
// and "a" + "b_c" shared one file. Such a file is still read when its name says unambiguously which
// session it belongs to: the application name and the id hold no "_" and nothing that had to be
// escaped, and the key (which may hold "_", as the keys of Qt's session management do) holds nothing
// else that had to be.
QString legacyName(const QString &application, const QString &id, const QString &key)
{
    const QString keyWithoutSeparators = QString(key).remove(QLatin1Char('_'));
    if (fileNamePart(application) != application || fileNamePart(id) != id
        || fileNamePart(keyWithoutSeparators) != keyWithoutSeparators || key.toUtf8().size() > maxPartBytes)
        return QString();
    return nameOf(application, id, key);
}

bool storeExists(const QString &name)
{
    return QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
                             + name);
}

} // namespace

QString OvConfigGui::sessionConfigName(const QString &id, const QString &key)
{
    return nameOf(fileNamePart(QCoreApplication::applicationName()), fileNamePart(id), fileNamePart(key));
}

void OvConfigGui::setSessionConfig(const QString &id, const QString &key)
{
    QString name = sessionConfigName(id, key);
    if (!storeExists(name)) {
        const QString legacy = legacyName(QCoreApplication::applicationName(), id, key);
        if (!legacy.isEmpty() && storeExists(legacy))
            name = legacy;
    }
    std::unique_ptr<OvConfig> &store = sessionStore();
    if (store && store->name() == name)
        return;
    if (!store)
        qAddPostRoutine(releaseSessionStore);
    store.reset(); // writes the previous session's store
    store.reset(new OvConfig(name, OvConfig::SimpleConfig));
}

OvConfig *OvConfigGui::sessionConfig()
{
    if (!sessionStore()) {
        const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (app && app->isSessionRestored())
            setSessionConfig(app->sessionId(), app->sessionKey());
    }
    return sessionStore().get();
}

bool OvConfigGui::hasSessionConfig()
{
    return sessionConfig() != nullptr;
}
