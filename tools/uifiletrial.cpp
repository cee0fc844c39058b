// Saves and checks the shortcuts a client keeps in its local UI file, for scripts/faults, which kills
// it while it saves and runs two of it at once on one file. The client's UI file is given by its full
// path, as an installed file; the shortcuts go to the user's local copy of it (below XDG_DATA_HOME).
//
//   uifiletrial loop SHIPPED KEYS START   saves rounds START, START + 1 ... of KEYS shortcuts until killed
//   uifiletrial since SHIPPED KEYS ROUND  the local copy is complete: KEYS shortcuts, all of one round,
//                                         ROUND or later (or no copy yet); prints the round
//   uifiletrial add SHIPPED ID COUNT      COUNT shortcuts of its own, one save each; the client also
//                                         holds the other writer's actions, which it leaves alone
//   uifiletrial count SHIPPED             prints how many shortcuts the local copy holds
#include "ovactioncollection.h"
#include "tesselclient.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QKeySequence>
#include <QStringList>

#include <cstdio>

namespace
{

class TrialClient : public TesselClient
{
public:
    TrialClient(const QString &shipped, const QStringList &names)
    {
        setComponentName(QStringLiteral("uifiletrial"), QString());
        for (const QString &name : names)
            actionCollection()->addAction(name);
        setXMLFile(shipped, false, true);
    }
};

QStringList loopNames(int keys)
{
    QStringList names;
    for (int i = 0; i < keys; ++i)
        names.append(QStringLiteral("act%1").arg(i));
    return names;
}

// A shortcut that spells @p round: three keys, each a letter of the round in base 26.
QKeySequence roundShortcut(int round)
{
    const auto key = [](int digit) { return QStringLiteral("Ctrl+%1").arg(QChar('A' + digit % 26)); };
    return QKeySequence(key(round / 676) + QStringLiteral(", ") + key(round / 26) + QStringLiteral(", ") + key(round));
}

int roundOf(const QString &portable)
{
    const QStringList keys = portable.split(QStringLiteral(", "));
    if (keys.size() != 3)
        return -1;
    int round = 0;
    for (const QString &key : keys) {
        if (key.size() != 6 || !key.startsWith(QLatin1String("Ctrl+")) || key.at(5) < QLatin1Char('A')
            || key.at(5) > QLatin1Char('Z'))
            return -1;
        round = round * 26 + (key.at(5).unicode() - 'A');
    }
    return round;
}

// The "shortcut" attributes of the local copy by action name; false when it exists but is damaged.
bool readShortcuts(const QString &local, QMap<QString, QString> *shortcuts)
{
    QFile file(local);
    if (!file.exists())
        return true;
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return false;
    const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.hasAttribute(QStringLiteral("shortcut")))
            shortcuts->insert(e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("shortcut")));
    }
    return !doc.documentElement().isNull();
}

int since(const QString &shipped, int keys, int last)
{
    const TrialClient client(shipped, {});
    QMap<QString, QString> shortcuts;
    if (!readShortcuts(client.localXMLFile(), &shortcuts)) {
        std::printf("the local copy %s is damaged\n", qPrintable(client.localXMLFile()));
        return 1;
    }
    if (shortcuts.isEmpty() && last == 0) {
        std::printf("0\n");
        return 0;
    }
    if (shortcuts.size() != keys) {
        std::printf("%d shortcuts instead of %d\n", int(shortcuts.size()), keys);
        return 1;
    }
    const int round = roundOf(shortcuts.first());
    for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it) {
        if (roundOf(it.value()) != round) {
            std::printf("%s holds round %d, others round %d\n", qPrintable(it.key()), roundOf(it.value()), round);
            return 1;
        }
    }
    if (round < last) {
        std::printf("round %d is older than round %d, which was there before\n", round, last);
        return 1;
    }
    std::printf("%d\n", round);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("uifiletrial"));
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: see the top of uifiletrial.cpp\n");
        return 2;
    }
    const QString command = args.at(0);
    const QString shipped = args.at(1);
    if (command == QLatin1String("loop") && args.size() == 4) {
        const int keys = args.at(2).toInt();
        TrialClient client(shipped, loopNames(keys));
        for (int round = args.at(3).toInt();; ++round) {
            for (QAction *action : client.actionCollection()->actions())
                action->setShortcut(roundShortcut(round));
            client.actionCollection()->writeSettings();
        }
    }
    if (command == QLatin1String("since") && args.size() == 4)
        return since(shipped, args.at(2).toInt(), args.at(3).toInt());
    if (command == QLatin1String("add") && args.size() == 4) {
        const int count = args.at(3).toInt();
        QStringList names;
        for (const char *id : {"a", "b"}) {
            for (int i = 0; i < count; ++i)
                names.append(QStringLiteral("w%1-%2").arg(QLatin1String(id)).arg(i));
        }
        TrialClient client(shipped, names);
        for (int i = 0; i < count; ++i) {
            QAction *action = client.actionCollection()->action(QStringLiteral("w%1-%2").arg(args.at(2)).arg(i));
            action->setShortcut(roundShortcut(i));
            client.actionCollection()->writeSettings();
        }
        return 0;
    }
    if (command == QLatin1String("count")) {
        const TrialClient client(shipped, {});
        QMap<QString, QString> shortcuts;
        if (!readShortcuts(client.localXMLFile(), &shortcuts)) {
            std::printf("damaged\n");
            return 1;
        }
        std::printf("%d\n", int(shortcuts.size()));
        return 0;
    }
    std::fprintf(stderr, "unknown command\n");
    return 2;
}
