// Writes and checks shortcut scheme files for scripts/faults, which kills it while it saves.
//
//   schemetrial save DATADIR ACTIONS ROUND    one save of round ROUND; exit 1 when it fails
//   schemetrial loop DATADIR ACTIONS START    saves rounds START, START + 1 ... until killed
//   schemetrial since DATADIR ACTIONS ROUND   the scheme file is complete: ACTIONS entries, all of one
//                                             round, ROUND or later; prints the round
//
// DATADIR stands in for the user's data directory; the scheme is "Trial" of the component "schemetrial".
#include "ovactioncollection.h"
#include "shortcutschemeshelper_p.h"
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

const char scheme[] = "Trial";

class TrialClient : public TesselClient
{
public:
    TrialClient() { setComponentName(QStringLiteral("schemetrial"), QStringLiteral("Scheme Trial")); }
};

// Three keys that spell the round, and a key of the action's own.
QString shortcutFor(int round, int action)
{
    const auto letter = [](int n) { return QChar(QLatin1Char('A').unicode() + n % 26); };
    return QStringLiteral("Ctrl+%1, Ctrl+%2, Ctrl+%3; Alt+F%4")
        .arg(letter(round))
        .arg(letter(round / 26))
        .arg(letter(round / 676))
        .arg(action % 12 + 1);
}

int roundOf(const QString &shortcut)
{
    const QString first = shortcut.section(QLatin1Char(';'), 0, 0);
    const QStringList keys = first.split(QStringLiteral(", "));
    if (keys.size() != 3)
        return -1;
    int round = 0;
    for (int i = 2; i >= 0; --i) {
        const QString key = keys.at(i);
        if (!key.startsWith(QLatin1String("Ctrl+")) || key.size() != 6)
            return -1;
        round = round * 26 + (key.at(5).unicode() - 'A');
    }
    return round;
}

bool save(TrialClient &client, int actions, int round)
{
    for (int i = 0; i < actions; ++i) {
        QAction *action = client.actionCollection()->action(QStringLiteral("action_%1").arg(i));
        action->setShortcuts(QKeySequence::listFromString(shortcutFor(round, i)));
    }
    return OrvanPrivate::saveScheme({client.actionCollection()}, QString::fromLatin1(scheme));
}

int since(int actions, int earliest)
{
    const QString path = OrvanPrivate::writableSchemeFile(QStringLiteral("schemetrial"), QString::fromLatin1(scheme));
    QFile file(path);
    if (!file.exists()) {
        std::printf("0\n");
        return 0;
    }
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(file.readAll())) {
        std::printf("the scheme file is not a complete document (%lld bytes)\n", static_cast<long long>(file.size()));
        return 1;
    }
    int round = -1;
    int count = 0;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties")).firstChildElement();
         !e.isNull(); e = e.nextSiblingElement(), ++count) {
        const QString shortcut = e.attribute(QStringLiteral("shortcut"));
        if (round < 0)
            round = roundOf(shortcut);
        if (e.attribute(QStringLiteral("name")) != QStringLiteral("action_%1").arg(count)
            || shortcut != shortcutFor(round, count)) {
            std::printf("entry %d does not belong to round %d\n", count, round);
            return 1;
        }
    }
    if (count != actions) {
        std::printf("round %d: %d entries instead of %d\n", round, count, actions);
        return 1;
    }
    if (round < earliest) {
        std::printf("round %d is older than round %d, which was there before\n", round, earliest);
        return 1;
    }
    std::printf("%d\n", round);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: see the top of schemetrial.cpp\n");
        return 2;
    }
    // The trial's own data directory, and no display needed.
    qputenv("XDG_DATA_HOME", argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("schemetrial"));
    const QString command = QString::fromLocal8Bit(argv[1]);
    const int actions = QString::fromLocal8Bit(argv[3]).toInt();
    const int number = QString::fromLocal8Bit(argv[4]).toInt();
    if (command == QLatin1String("since"))
        return since(actions, number);

    TrialClient client;
    for (int i = 0; i < actions; ++i)
        client.actionCollection()->addAction(QStringLiteral("action_%1").arg(i));
    if (command == QLatin1String("save"))
        return save(client, actions, number) ? 0 : 1;
    if (command == QLatin1String("loop")) {
        for (int round = number;; ++round)
            save(client, actions, round);
    }
    std::fprintf(stderr, "unknown command\n");
    return 2;
}
