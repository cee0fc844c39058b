#include "ovconfiggui.h"

#include "ovconfig.h"

#include <QCryptographicHash>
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

// Session ids and keys come from the session manager, the application name from the program: none
// of them may lead the file out of the session folder or past the length a file name may have.
// Separators and control characters become "_"; a long part keeps its start and gets a digest of
// the whole, so that different long ids still name different files.
QString fileNamePart(const QString &text)
{
    QString part = text;
    for (QChar &c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format || c.isNull())
            c = QLatin1Char('_');
    }
    if (part.toUtf8().size() <= maxPartBytes)
        return part;
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
    QString start = part.left(maxPartBytes - digest.size() - 1);
    while (start.toUtf8().size() > maxPartBytes - digest.size() - 1)
        start.chop(1);
    return start + QLatin1Char('-') + QString::fromLatin1(digest);
}

} // namespace

QString OvConfigGui::sessionConfigName(const QString &id, const QString &key)
{
    return QLatin1String("session/") + fileNamePart(QCoreApplication::applicationName()) + QLatin1Char('_')
        + fileNamePart(id) + QLatin1Char('_') + fileNamePart(key);
}

void OvConfigGui::setSessionConfig(const QString &id, const QString &key)
{
    const QString name = sessionConfigName(id, key);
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
