// The Unicode bridge: the lookup the status line and search make per cell, a name, and a
// document converter's run of text.
#include <QString>
#include <benchmark/benchmark.h>

#include "browser/UnicodeEquivalent.h"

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

} // namespace
