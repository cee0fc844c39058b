#include "ovauthorized.h"

#include "ovconfig_p.h"
#include "ovconfigformat_p.h"
#include "ovsharedconfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

namespace {

// What a file looked like when the restrictions were read from it.
struct FileStamp {
    QString path;
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;
    bool operator==(const FileStamp &o) const
    {
        return path == o.path && exists == o.exists && size == o.size && modified == o.modified;
    }
};

QVector<FileStamp> stampsOf(const QStringList &paths)
{
    QVector<FileStamp> stamps;
    stamps.reserve(paths.size());
    for (const QString &path : paths) {
        const QFileInfo info(path);
        FileStamp stamp;
        stamp.path = path;
        stamp.exists = info.exists();
        if (stamp.exists) {
            stamp.size = info.size();
            stamp.modified = info.lastModified().toMSecsSinceEpoch();
        }
        stamps << stamp;
    }
    return stamps;
}

// The refused keys of the application's configuration, read once per change of it.
//
// While the application holds its configuration open, a change shows as a new generation of that
// store (a write, a save, a re-read) and is seen by the next question. While nobody holds it, the
// files on disk answer: a change through any store of this process is seen at once (every store
// activity makes a new generation), and a change by another program once its files look different.
// Looking at the files costs more than the answer itself, so after a look they are trusted until
// control returns to the event loop or half a second has passed, whichever comes first: a window
// built in one go asks hundreds of times and looks once.
struct Restrictions {
    bool valid = false;
    QString name;
    const OvConfig *store = nullptr;
    quint64 generation = 0;    // of the store read from, or the latest of all stores for the files
    QVector<FileStamp> stamps; // when read from disk without an open store
    QSet<QString> refused;
    bool filesTrusted = false;
    bool lapsePosted = false;
    QElapsedTimer trustedSince;

    void readFrom(const OvConfigPrivate *config)
    {
        refused.clear();
        const QStringList group{QStringLiteral("Restrictions")};
        const QSet<QString> keys = config->keysAtAllLevels(group);
        for (const QString &key : keys) {
            // Any level saying no refuses, so a value in the user's own file cannot lift a system
            // restriction.
            const QVector<QVariant> values = config->valuesAtAllLevels(group, key);
            for (const QVariant &value : values) {
                const QVariant allowed = OrvanPrivate::ConfigFormat::convert(value, QMetaType::Bool);
                if (allowed.isValid() && !allowed.toBool()) {
                    refused.insert(key);
                    break;
                }
            }
        }
    }

    bool filesStillTrusted(const QString &current) const
    {
        return valid && !store && filesTrusted && name == current
            && generation == OvConfigPrivate::latestGeneration() && trustedSince.elapsed() < 500;
    }

    void trustFiles()
    {
        filesTrusted = true;
        trustedSince.start();
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || lapsePosted)
            return;
        lapsePosted = true;
        QMetaObject::invokeMethod(
            app,
            [this]() {
                filesTrusted = false;
                lapsePosted = false;
            },
            Qt::QueuedConnection);
    }

    // The configuration's name: the application's name with "rc". Asked for at every question, so
    // the name kept from the last one is used while it still fits, instead of building it again.
    QString currentName() const
    {
        const QString application = QCoreApplication::applicationName();
        if (valid && name.size() == application.size() + 2 && name.endsWith(QLatin1String("rc"))
            && name.startsWith(application))
            return name;
        return application + QLatin1String("rc");
    }

    void refresh()
    {
        const QString current = currentName();
        const auto mode = OvConfig::FullConfig;
        const auto type = QStandardPaths::GenericConfigLocation;
        if (const OvConfig *open = OrvanPrivate::openSharedStore(current, mode, type)) {
            const OvConfigPrivate *config = OvConfigPrivate::get(open);
            if (valid && name == current && store == open && generation == config->generation)
                return;
            readFrom(config);
            store = open;
            generation = config->generation;
            stamps.clear();
            filesTrusted = false;
        } else {
            if (filesStillTrusted(current))
                return;
            // Stamped before reading: a file changed while it is read is read again next time.
            QVector<FileStamp> now = stampsOf(OvConfigPrivate::levelFiles(current, mode, type).all());
            if (!(valid && name == current && !store && stamps == now)) {
                const OvConfig config(current, mode, type);
                readFrom(OvConfigPrivate::get(&config));
                store = nullptr;
                stamps = std::move(now);
            }
            generation = OvConfigPrivate::latestGeneration();
            trustFiles();
        }
        name = current;
        valid = true;
    }
};

Restrictions &restrictions()
{
    static Restrictions cache;
    return cache;
}

} // namespace

namespace OvAuthorized {

bool authorize(const QString &key)
{
    if (key.isEmpty())
        return true;
    Restrictions &cache = restrictions();
    cache.refresh();
    return !cache.refused.contains(key);
}

bool authorizeAction(const QString &action)
{
    if (action.isEmpty())
        return true;
    // Asked for every action of every window: without any restriction there is no key to build.
    Restrictions &cache = restrictions();
    cache.refresh();
    return cache.refused.isEmpty() || !cache.refused.contains(QLatin1String("action/") + action);
}

} // namespace OvAuthorized
