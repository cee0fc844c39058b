#include "ovconfiggui.h"

#include "ovconfig.h"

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

// Keeps a part of the file name from leaving the session directory.
QString fileNamePart(QString part)
{
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    return part;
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
