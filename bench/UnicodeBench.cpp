// The Unicode bridge: the lookup the status line and search make per cell, a name, and a
// document converter's run of text.
#include <QImage>
#include <QPainter>
#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>

#include "core/fonts/FontCoverage.h"
#include "core/fonts/FontFamilies.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/symbols/UnicodeStatus.h"
#include "ui/widgets/UnicodeStatusLine.h"

using namespace glyphwell;

namespace {

void UnicodeLookup(benchmark::State& state)
{
    const QString family = QStringLiteral("Wingdings");
    int code = 32;
    for (auto _ : state) {
        code = code == 255 ? 32 : code + 1;
        benchmark::DoNotOptimize(unicodeEquivalent(family, code));
    }
}
BENCHMARK(UnicodeLookup)->Unit(benchmark::kNanosecond);

// The names of the table's targets in turn, which the build wrote down. The first name a process
// asks for reads a page or two of them; run it alone (--benchmark_filter=UnicodeName/cold) to see
// that figure.
void UnicodeName(benchmark::State& state)
{
    const std::vector<UnicodeMapping>& rows = unicodeMappings();
    std::size_t row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(unicodeName(rows[row].codePoint));
        row = (row + 1) % rows.size();
    }
}
BENCHMARK(UnicodeName)->Name("UnicodeName/cold")->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnicodeName)->Name("UnicodeName/warm")->Unit(benchmark::kMicrosecond);

// Names of characters outside the table, which ICU gives: the first loads ICU's name data (run it
// alone: --benchmark_filter=UnicodeNameFromIcu/cold).
void UnicodeNameFromIcu(benchmark::State& state)
{
    char32_t ideograph = 0x4E00; // CJK UNIFIED IDEOGRAPH-4E00 on: none of them is in the table
    for (auto _ : state) {
        benchmark::DoNotOptimize(unicodeName(ideograph));
        ideograph = ideograph == 0x9FFF ? 0x4E00 : ideograph + 1;
    }
}
BENCHMARK(UnicodeNameFromIcu)
    ->Name("UnicodeNameFromIcu/cold")
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(UnicodeNameFromIcu)->Name("UnicodeNameFromIcu/warm")->Unit(benchmark::kMicrosecond);

// One megabyte of Wingdings text, every code of the grid in turn.
void ConvertWingdingsText(benchmark::State& state)
{
    QString text;
    text.reserve(1 << 20);
    for (int i = 0; i < (1 << 20); ++i)
        text.append(QChar(char16_t(32 + i % 224)));
    for (auto _ : state)
        benchmark::DoNotOptimize(convertSymbolText(QStringLiteral("Wingdings"), true, text, false));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(ConvertWingdingsText)->Unit(benchmark::kMillisecond);

// What the status line asks for each selection: the equivalent, its name, whether the installed
// font draws the code (FreeType, through the engine the grid has loaded for its font) and which
// font covers the equivalent (fontconfig, kept per character), over every cell of Wingdings in
// turn.
void UnicodeStatusOfACell(benchmark::State& state)
{
    const QString family = QStringLiteral("Wingdings");
    QFont grid(family);
    grid.setStyleStrategy(QFont::NoFontMerging);
    grid.setPixelSize(19);
    int code = 32;
    for (auto _ : state) {
        benchmark::DoNotOptimize(installedUnicodeStatus(family, code, true, grid));
        code = code == 255 ? 32 : code + 1;
    }
}
// The first pass over the 224 cells finds each character's covering font; run it alone
// (--benchmark_filter=UnicodeStatusOfACell/first) to see that figure, which includes sorting the
// fonts for coverage (the window has that done while it is built).
BENCHMARK(UnicodeStatusOfACell)
    ->Name("UnicodeStatusOfACell/first")
    ->Iterations(224)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(UnicodeStatusOfACell)->Name("UnicodeStatusOfACell/later")->Unit(benchmark::kMicrosecond);

// The status line as start-up first shows it. By then the window has drawn itself in its own
// font and the grid in Wingdings, and has had the fonts sorted for coverage while it was built.
// The status of the remembered cell (Wingdings 91) is asked of the installed fonts (status_ms),
// the line starts drawing the equivalent in its font on a thread of its own, and the window's
// drawing reaches the line (done_ms: when the line is painted, having waited for the picture if
// it was not ready). Run it alone (--benchmark_filter=StatusLineFirstShow) for the figure of a
// fresh process.
void StatusLineFirstShow(benchmark::State& state)
{
    QImage target(510, 22, QImage::Format_ARGB32_Premultiplied);
    QFont grid(QStringLiteral("Wingdings"));
    grid.setStyleStrategy(QFont::NoFontMerging);
    grid.setPixelSize(19);
    {
        QPainter painter(&target);
        painter.setFont(QFont(installedFamily(QStringLiteral("Arial")), 9));
        painter.drawText(0, 20, QStringLiteral("Font Size:"));
        painter.setFont(grid);
        painter.drawText(0, 20, QStringLiteral("J"));
    }
    installedFamily(QStringLiteral("Wingdings"));
    startPreparingFontCoverage();
    familyCoveringCharacter(U'A'); // waits for the sorting, as a window built by now would not
    for (auto _ : state) {
        UnicodeStatusLine line;
        line.setFont(QFont(installedFamily(QStringLiteral("Arial")), 9));
        line.resize(target.size());
        const auto started = std::chrono::steady_clock::now();
        line.setStatus(installedUnicodeStatus(QStringLiteral("Wingdings"), 91, true, grid));
        const auto asked = std::chrono::steady_clock::now();
        line.render(&target);
        benchmark::DoNotOptimize(target.constBits());
        const auto done = std::chrono::steady_clock::now();
        state.counters["status_ms"] =
            std::chrono::duration<double, std::milli>(asked - started).count();
        state.counters["done_ms"] =
            std::chrono::duration<double, std::milli>(done - started).count();
    }
}
BENCHMARK(StatusLineFirstShow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
