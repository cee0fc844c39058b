// Runs one benchmark case a given number of times, for instruction counts under callgrind:
//   tessel-bench-count CASE REPEAT
// The difference between two runs with different REPEAT values is the cost of the case itself.
// The window cases take the structure's size as a suffix (hand3000, creategui30000; 300 without one);
// handcarry is the hand-written window that also carries every action; handlike does the plain Qt
// calls a TesselWindow cannot do without as well (see Bench::HandWork::LikeTesselWindow).
//   tessel-bench-count dump SIZE
// prints the structure of the window createGUI() builds at that size, for comparing two builds.
#include "benchcases.h"
#include "benchstructure.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

// The number behind a case name's prefix, or @p fallback when there is none.
int suffix(const char *name, const char *prefix, int fallback)
{
    const char *rest = name + std::strlen(prefix);
    return *rest ? std::atoi(rest) : fallback;
}

bool hasPrefix(const char *name, const char *prefix)
{
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessel-bench-count hand[N]|handcarry[N]|handlike[N]|uiloader[N]|creategui[N]|clientsN|plainclientsN|collectionN|"
                             "shortcutsopen|shortcutsfilter|shortcutsdialogopen|shortcutsdialogfilter REPEAT\n"
                             "       tessel-bench-count dump N\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tesselbench"));
    const char *name = argv[1];
    const int repeat = std::atoi(argv[2]);

    if (std::strcmp(name, "dump") == 0) {
        Bench::setActionCount(repeat);
        std::fputs(Bench::dumpCreateGui().toUtf8().constData(), stdout);
        return 0;
    }

    std::unique_ptr<Bench::ClientFixture> clients;
    std::unique_ptr<Bench::PlainClientFixture> plainClients;
    std::unique_ptr<Bench::ShortcutsFixture> shortcuts;
    if (hasPrefix(name, "shortcuts"))
        shortcuts = std::make_unique<Bench::ShortcutsFixture>();
    else if (hasPrefix(name, "clients"))
        clients = std::make_unique<Bench::ClientFixture>(std::atoi(name + 7), true);
    else if (hasPrefix(name, "plainclients"))
        plainClients = std::make_unique<Bench::PlainClientFixture>(std::atoi(name + 12));
    else if (hasPrefix(name, "handcarry"))
        Bench::setActionCount(suffix(name, "handcarry", 300));
    else if (hasPrefix(name, "handlike"))
        Bench::setActionCount(suffix(name, "handlike", 300));
    else if (hasPrefix(name, "hand"))
        Bench::setActionCount(suffix(name, "hand", 300));
    else if (hasPrefix(name, "creategui"))
        Bench::setActionCount(suffix(name, "creategui", 300));
    else if (hasPrefix(name, "uiloader"))
        Bench::setActionCount(suffix(name, "uiloader", 300));
    // The first run of every case pays for one-time set-up (resources, caches, fonts); it happens
    // in both counted runs, so it cancels out.
    for (int i = 0; i < repeat; ++i) {
        if (hasPrefix(name, "hand"))
            Bench::buildHandWritten(hasPrefix(name, "handcarry")  ? Bench::HandWork::WindowCarries
                                    : hasPrefix(name, "handlike") ? Bench::HandWork::LikeTesselWindow
                                                                  : Bench::HandWork::Structure);
        else if (hasPrefix(name, "uiloader")) {
            if (!Bench::buildUiLoader())
                return 3;
        } else if (hasPrefix(name, "creategui"))
            Bench::buildCreateGui();
        else if (hasPrefix(name, "collection"))
            Bench::fillCollection(std::atoi(name + 10));
        else if (std::strcmp(name, "shortcutsopen") == 0)
            shortcuts->openEditor();
        else if (std::strcmp(name, "shortcutsfilter") == 0)
            shortcuts->keystroke();
        else if (std::strcmp(name, "shortcutsdialogopen") == 0)
            shortcuts->openDialog();
        else if (std::strcmp(name, "shortcutsdialogfilter") == 0)
            shortcuts->dialogKeystroke();
        else if (clients)
            clients->addAndRemove();
        else if (plainClients)
            plainClients->addAndRemove();
        else
            return 2;
    }
    return 0;
}
