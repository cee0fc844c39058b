// Writes the names of every action of every collection to the file named by the environment variable
// TESSEL_DUMP_ACTIONS once the application's event loop runs, then quits the application. A build
// step can run the application this way and hand the list to "tesselrc check --action-list".
#include "ovactioncollection.h"
#include "tessellogging_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QSaveFile>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace
{

void writeActionNames(const QString &path)
{
    QSet<QString> seen;
    const QList<OvActionCollection *> &collections = OvActionCollection::allCollections();
    for (const OvActionCollection *collection : collections) {
        const QList<QAction *> actions = collection->actions();
        for (const QAction *action : actions) {
            const QString name = action->objectName();
            // Actions registered without a name cannot be named in a UI file.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("unnamed-")))
                seen.insert(name);
        }
    }
    QStringList names(seen.cbegin(), seen.cend());
    std::sort(names.begin(), names.end());
    QSaveFile file(path);
    const QByteArray text = names.isEmpty() ? QByteArray() : names.join(QLatin1Char('\n')).toUtf8() + '\n';
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    if (!written)
        qCWarning(TESSEL_LOG) << "Could not write the action names to" << path << ":" << file.errorString();
    else
        qCInfo(TESSEL_LOG) << "Wrote" << names.size() << "action names to" << path;
    QCoreApplication::exit(written ? 0 : 1);
}

void scheduleActionNamesDump()
{
    const QString path = qEnvironmentVariable("TESSEL_DUMP_ACTIONS");
    if (path.isEmpty())
        return;
    // The first pass of the event loop: main() has made its windows and their actions by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [path]() {
        writeActionNames(path);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleActionNamesDump)
