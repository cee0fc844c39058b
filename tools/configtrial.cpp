// Writes and checks configuration files for scripts/faults, which kills it while it saves, runs two of
// it at once on one file, and lets it save onto a full disk.
//
//   configtrial save PATH ROUND KEYS   one save of round ROUND (KEYS keys); exit 1 when sync() fails
//   configtrial loop PATH KEYS START   saves rounds START, START + 1 ... until killed
//   configtrial check PATH KEYS [ROUND...]
//                                      the file is complete: one round's KEYS keys, all of that round
//                                      (and one of the ROUNDs, when given); prints the round
//   configtrial since PATH KEYS ROUND  the same, with a round of ROUND or later
//   configtrial add PATH ID COUNT      COUNT keys of its own, one open and save each
//   configtrial count PATH             prints how many keys the file holds in group "Keys"
#include "ovconfig.h"
#include "ovconfiggroup.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>

namespace
{

// About 200 bytes per key, so that a few thousand keys make a file that takes a while to write.
QString valueFor(int round, int key)
{
    return QStringLiteral("round %1 key %2 ").arg(round).arg(key) + QString(180, QLatin1Char('x'));
}

bool save(const QString &path, int round, int keys)
{
    OvConfig config(path);
    OvConfigGroup group = config.group("Trial");
    for (int i = 0; i < keys; ++i)
        group.writeEntry(QStringLiteral("key%1").arg(i), valueFor(round, i));
    group.writeEntry("round", round);
    return config.sync();
}

int check(const QString &path, int keys, const QStringList &rounds, int since = 0)
{
    OvConfig config(path);
    const OvConfigGroup group = config.group("Trial");
    const int round = group.readEntry("round", 0);
    if (!rounds.isEmpty() && !rounds.contains(QString::number(round))) {
        std::printf("round %d is neither of %s\n", round, qPrintable(rounds.join(QLatin1Char(' '))));
        return 1;
    }
    if (round < since) {
        std::printf("round %d is older than round %d, which was there before\n", round, since);
        return 1;
    }
    if (round == 0 && group.keyList().isEmpty()) {
        std::printf("0\n");
        return 0;
    }
    if (group.keyList().size() != keys + 1) {
        std::printf("round %d: %d keys instead of %d\n", round, int(group.keyList().size()), keys + 1);
        return 1;
    }
    for (int i = 0; i < keys; ++i) {
        if (group.readEntry(QStringLiteral("key%1").arg(i), QString()) != valueFor(round, i)) {
            std::printf("round %d: key %d holds another round's value\n", round, i);
            return 1;
        }
    }
    std::printf("%d\n", round);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: see the top of configtrial.cpp\n");
        return 2;
    }
    const QString command = args.at(0);
    const QString path = args.at(1);
    if (command == QLatin1String("save") && args.size() == 4)
        return save(path, args.at(2).toInt(), args.at(3).toInt()) ? 0 : 1;
    if (command == QLatin1String("loop") && args.size() == 4) {
        for (int round = args.at(3).toInt();; ++round)
            save(path, round, args.at(2).toInt());
    }
    if (command == QLatin1String("check") && args.size() >= 3)
        return check(path, args.at(2).toInt(), args.mid(3));
    if (command == QLatin1String("since") && args.size() == 4)
        return check(path, args.at(2).toInt(), QStringList(), args.at(3).toInt());
    if (command == QLatin1String("add") && args.size() == 4) {
        int failures = 0;
        for (int i = 0; i < args.at(3).toInt(); ++i) {
            OvConfig config(path);
            config.group("Keys").writeEntry(QStringLiteral("w%1-%2").arg(args.at(2)).arg(i), i);
            if (!config.sync())
                ++failures;
        }
        if (failures)
            std::printf("%d saves failed\n", failures);
        return failures ? 1 : 0;
    }
    if (command == QLatin1String("count")) {
        OvConfig config(path);
        std::printf("%d\n", int(config.group("Keys").keyList().size()));
        return 0;
    }
    std::fprintf(stderr, "unknown command\n");
    return 2;
}
