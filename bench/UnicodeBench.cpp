// The Unicode bridge: the lookup the status line and search make per cell, a name, and a
// document converter's run of text.
#include <QImage>
#include <QPainter>
#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>

#include "browser/UnicodeEquivalent.h"
#include "browser/UnicodeStatus.h"
#include "browser/UnicodeStatusLine.h"
#include "platform/FontFamilies.h"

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

// The names of the table's targets in turn. The first name a process asks for loads ICU's
// name data; run it alone (--benchmark_filter=UnicodeName/cold) to see that figure.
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
// font draws the code (FreeType) and which font covers the equivalent (fontconfig, kept per
// character), over every cell of Wingdings in turn.
void UnicodeStatusOfACell(benchmark::State& state)
{
    const QString family = QStringLiteral("Wingdings");
    int code = 32;
    for (auto _ : state) {
        benchmark::DoNotOptimize(installedUnicodeStatus(family, code, true));
        code = code == 255 ? 32 : code + 1;
    }
}
// The first pass over the 224 cells asks fontconfig for each character; run it alone
// (--benchmark_filter=UnicodeStatusOfACell/first) to see that figure.
BENCHMARK(UnicodeStatusOfACell)
    ->Name("UnicodeStatusOfACell/first")
    ->Iterations(224)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(UnicodeStatusOfACell)->Name("UnicodeStatusOfACell/later")->Unit(benchmark::kMicrosecond);

// The status line as start-up first shows it: the status of the remembered cell (Wingdings 91)
// asked of the installed fonts (status_ms), then the line painted in the window's font with the
// equivalent in its own. Run it alone (--benchmark_filter=StatusLineFirstShow) for the figure
// of a fresh process.
void StatusLineFirstShow(benchmark::State& state)
{
    QImage target(510, 22, QImage::Format_ARGB32_Premultiplied);
    {
        // By then start-up has drawn the window in its own font and the grid in Wingdings.
        QPainter painter(&target);
        painter.setFont(QFont(installedFamily(QStringLiteral("Arial")), 9));
        painter.drawText(0, 20, QStringLiteral("Font Size:"));
        QFont grid(QStringLiteral("Wingdings"));
        grid.setStyleStrategy(QFont::NoFontMerging);
        painter.setFont(grid);
        painter.drawText(0, 20, QStringLiteral("J"));
    }
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const UnicodeStatus status = installedUnicodeStatus(QStringLiteral("Wingdings"), 91, true);
        const auto asked = std::chrono::steady_clock::now();
        UnicodeStatusLine line;
        line.setFont(QFont(installedFamily(QStringLiteral("Arial")), 9));
        line.resize(target.size());
        line.setStatus(status);
        line.render(&target);
        benchmark::DoNotOptimize(target.constBits());
        state.counters["status_ms"] =
            std::chrono::duration<double, std::milli>(asked - started).count();
    }
}
BENCHMARK(StatusLineFirstShow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
