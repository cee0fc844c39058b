// Runs one benchmark case a given number of times, for instruction counts under callgrind:
//   tessel-bench-count CASE REPEAT
// The difference between two runs with different REPEAT values is the cost of the case itself.
#include "benchcases.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessel-bench-count hand|uiloader|creategui|clientsN|collectionN|shortcutsopen|shortcutsfilter REPEAT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tesselbench"));
    const char *name = argv[1];
    const int repeat = std::atoi(argv[2]);

    std::unique_ptr<Bench::ClientFixture> clients;
    std::unique_ptr<Bench::ShortcutsFixture> shortcuts;
    if (std::strncmp(name, "shortcuts", 9) == 0)
        shortcuts = std::make_unique<Bench::ShortcutsFixture>();
    if (std::strncmp(name, "clients", 7) == 0)
        clients = std::make_unique<Bench::ClientFixture>(std::atoi(name + 7), true);
    // The first run of every case pays for one-time set-up (resources, caches, fonts); it happens
    // in both counted runs, so it cancels out.
    for (int i = 0; i < repeat; ++i) {
        if (std::strcmp(name, "hand") == 0)
            Bench::buildHandWritten();
        else if (std::strcmp(name, "uiloader") == 0) {
            if (!Bench::buildUiLoader())
                return 3;
        } else if (std::strcmp(name, "creategui") == 0)
            Bench::buildCreateGui();
        else if (std::strncmp(name, "collection", 10) == 0)
            Bench::fillCollection(std::atoi(name + 10));
        else if (std::strcmp(name, "shortcutsopen") == 0)
            shortcuts->openEditor();
        else if (std::strcmp(name, "shortcutsfilter") == 0)
            shortcuts->keystroke();
        else if (clients)
            clients->addAndRemove();
        else
            return 2;
    }
    return 0;
}
