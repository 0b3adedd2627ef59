// The remembered settings are saved after every selection change, five keys through five
// separate writes, each a locked, synced replace of the file.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/RememberedSettings.h"
#include "platform/ProfileFile.h"

namespace {

using namespace glyphwell;

// A selection change: the index differs from what the file holds, the other four do not.
void BM_SaveAfterSelectionChange(benchmark::State& state)
{
    QTemporaryDir dir;
    ProfileFile file(dir.filePath(QStringLiteral("Glyphwell.ini")).toStdString());
    RememberedSettings settings;
    for (auto _ : state) {
        settings.GlobalLastSelected = (settings.GlobalLastSelected + 1) % 224;
        saveRememberedSettings(file, settings);
    }
}
BENCHMARK(BM_SaveAfterSelectionChange)->Unit(benchmark::kMicrosecond);

// Every key changes, so every write replaces the file.
void BM_SaveEveryKeyChanged(benchmark::State& state)
{
    QTemporaryDir dir;
    ProfileFile file(dir.filePath(QStringLiteral("Glyphwell.ini")).toStdString());
    RememberedSettings settings;
    for (auto _ : state) {
        settings.GlobalLastFontName =
            settings.GlobalLastFontName == "Symbol" ? "Webdings" : "Symbol";
        settings.GlobalLastFontSize = settings.GlobalLastFontSize == 14 ? 15 : 14;
        settings.GlobalLastSelected = (settings.GlobalLastSelected + 1) % 224;
        settings.MinimizeToTray = !settings.MinimizeToTray;
        settings.GlobalAllFonts = !settings.GlobalAllFonts;
        saveRememberedSettings(file, settings);
    }
}
BENCHMARK(BM_SaveEveryKeyChanged)->Unit(benchmark::kMicrosecond);

void BM_LoadRememberedSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    ProfileFile file(dir.filePath(QStringLiteral("Glyphwell.ini")).toStdString());
    saveRememberedSettings(file, RememberedSettings{});
    for (auto _ : state)
        benchmark::DoNotOptimize(loadRememberedSettings(file));
}
BENCHMARK(BM_LoadRememberedSettings)->Unit(benchmark::kMicrosecond);

} // namespace
