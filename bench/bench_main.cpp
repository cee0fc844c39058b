// Timing benchmarks (Google Benchmark). scripts/bench turns their output into one table of ratios.
#include "benchcases.h"
#include "benchstructure.h"

#include <OvSharedConfig>

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// The window cases take the structure's number of actions as their argument.
void windowHandWritten(benchmark::State &state)
{
    Bench::setActionCount(int(state.range(0)));
    for (auto _ : state)
        Bench::buildHandWritten();
}
BENCHMARK(windowHandWritten)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// The same window carrying every action as well, as a TesselWindow does.
void windowHandWrittenCarrying(benchmark::State &state)
{
    Bench::setActionCount(int(state.range(0)));
    for (auto _ : state)
        Bench::buildHandWritten(Bench::HandWork::WindowCarries);
}
BENCHMARK(windowHandWrittenCarrying)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// The same window doing the plain Qt calls a TesselWindow cannot do without.
void windowHandWrittenLikeTessel(benchmark::State &state)
{
    Bench::setActionCount(int(state.range(0)));
    for (auto _ : state)
        Bench::buildHandWritten(Bench::HandWork::LikeTesselWindow);
}
BENCHMARK(windowHandWrittenLikeTessel)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

void windowUiLoader(benchmark::State &state)
{
    Bench::setActionCount(int(state.range(0)));
    if (!Bench::buildUiLoader()) {
        state.SkipWithError("Qt UiTools are not installed");
        return;
    }
    for (auto _ : state)
        Bench::buildUiLoader();
}
BENCHMARK(windowUiLoader)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

void windowCreateGui(benchmark::State &state)
{
    Bench::setActionCount(int(state.range(0)));
    Bench::rcFile();
    for (auto _ : state)
        Bench::buildCreateGui();
}
BENCHMARK(windowCreateGui)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// Adding and removing one 20-action plug-in while range(0) others are loaded; range(1) says whether
// all of them share one menu and the main toolbar.
void clientAddRemove(benchmark::State &state)
{
    Bench::ClientFixture fixture(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        fixture.addAndRemove();
}
BENCHMARK(clientAddRemove)
    ->ArgsProduct({{10, 100, 1000}, {1, 0}})
    ->ArgNames({"others", "shared"})
    ->Unit(benchmark::kMicrosecond);

// The inserts and removals of clientAddRemove with shared containers, in plain Qt.
void plainClientAddRemove(benchmark::State &state)
{
    Bench::PlainClientFixture fixture(int(state.range(0)));
    for (auto _ : state)
        fixture.addAndRemove();
}
BENCHMARK(plainClientAddRemove)->Arg(10)->Arg(100)->Arg(1000)->ArgNames({"others"})->Unit(benchmark::kMicrosecond);

// Filling a collection; items per second gives the cost of one added action.
void collectionAdd(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state)
        Bench::fillCollection(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(collectionAdd)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

// The shortcuts editor over 10,000 actions in 50 collections: opening it, and one keystroke in its
// search line (the filter runs at once).
void shortcutsEditorOpen(benchmark::State &state)
{
    Bench::ShortcutsFixture fixture;
    for (auto _ : state)
        fixture.openEditor();
}
BENCHMARK(shortcutsEditorOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void shortcutsEditorFilter(benchmark::State &state)
{
    Bench::ShortcutsFixture fixture;
    fixture.keystroke();
    fixture.keystroke();
    for (auto _ : state)
        fixture.keystroke();
}
BENCHMARK(shortcutsEditorFilter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same through the dialog behind "Configure Keyboard Shortcuts...".
void shortcutsDialogOpen(benchmark::State &state)
{
    Bench::ShortcutsFixture fixture;
    for (auto _ : state)
        fixture.openDialog();
}
BENCHMARK(shortcutsDialogOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void shortcutsDialogFilter(benchmark::State &state)
{
    Bench::ShortcutsFixture fixture;
    fixture.dialogKeystroke();
    fixture.dialogKeystroke();
    for (auto _ : state)
        fixture.dialogKeystroke();
}
BENCHMARK(shortcutsDialogFilter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void configCold(benchmark::State &state)
{
    Bench::writeConfiguration();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bench::readConfigurationEntry());
}
BENCHMARK(configCold)->Unit(benchmark::kMicrosecond);

void configWarm(benchmark::State &state)
{
    Bench::writeConfiguration();
    const OvSharedConfig::Ptr held = OvSharedConfig::openConfig();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bench::readConfigurationEntry());
}
BENCHMARK(configWarm)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the user's own settings or UI files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tesselbench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
