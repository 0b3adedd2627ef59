// The remembered settings are saved after every selection change, five keys through five
// separate writes, each a locked, synced replace of the file.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

#include "core/settings/ProfileFile.h"
#include "core/settings/RememberedSettings.h"

namespace {

using namespace glyphwell;

// A selection change: the index differs from what the file holds, the other four do not.
void BM_SaveAfterSelectionChange(benchmark::State& state)
{
    QTemporaryDir dir;
    ProfileFile file(dir.filePath(QStringLiteral("Glyphwell.ini")).toStdString());
    RememberedSettings settings;
    for (auto _ : state) {
        settings.globalLastSelected = (settings.globalLastSelected + 1) % 224;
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
        settings.globalLastFontName =
            settings.globalLastFontName == "Symbol" ? "Webdings" : "Symbol";
        settings.globalLastFontSize = settings.globalLastFontSize == 14 ? 15 : 14;
        settings.globalLastSelected = (settings.globalLastSelected + 1) % 224;
        settings.minimizeToTray = !settings.minimizeToTray;
        settings.globalAllFonts = !settings.globalAllFonts;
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

namespace {

// A valid section and then blank lines up to the size, as a hand-edited or damaged file may
// have; made at run time, so the 50 MB fixture never enters the repository.
class LargeSettingsFile
{
public:
    explicit LargeSettingsFile(std::size_t bytes)
    {
        path_ = dir_.filePath(QStringLiteral("Glyphwell.ini")).toStdString();
        ProfileFile file(path_);
        saveRememberedSettings(file, RememberedSettings{});
        std::FILE* out = std::fopen(path_.c_str(), "ab");
        const std::string blankLines(1 << 16, '\n');
        for (std::size_t written = 0; written < bytes; written += blankLines.size())
            std::fwrite(blankLines.data(), 1, blankLines.size(), out);
        std::fclose(out);
    }
    const std::string& path() const { return path_; }

private:
    QTemporaryDir dir_;
    std::string path_;
};

double peakResidentMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoadLargeFile(benchmark::State& state)
{
    const LargeSettingsFile large(static_cast<std::size_t>(state.range(0)) << 20);
    const ProfileFile file(large.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(loadRememberedSettings(file));
    state.counters["peak_RSS_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_LoadLargeFile)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

// A selection change: one of the five keys differs, so the save writes the file once.
void BM_SaveToLargeFile(benchmark::State& state)
{
    const LargeSettingsFile large(static_cast<std::size_t>(state.range(0)) << 20);
    ProfileFile file(large.path());
    RememberedSettings settings;
    for (auto _ : state) {
        settings.globalLastSelected = (settings.globalLastSelected + 1) % 224;
        saveRememberedSettings(file, settings);
    }
    state.counters["peak_RSS_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_SaveToLargeFile)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
