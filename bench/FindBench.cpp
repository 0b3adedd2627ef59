// Finding symbols: building the index when the Find window is first used, and one query over
// all five fonts of the table, as each key press in the search field runs it.
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "core/symbols/SymbolSearch.h"
#include "core/symbols/UnicodeEquivalent.h"

using namespace glyphwell;

namespace {

QStringList allTableFamilies()
{
    QStringList families;
    for (const QString& family : unicodeMappedFamilies())
        families.append(family);
    return families;
}

void FindIndexBuild(benchmark::State& state)
{
    const QStringList families = allTableFamilies();
    for (auto _ : state)
        benchmark::DoNotOptimize(SymbolSearchIndex::build(families, QStringLiteral("Arial")));
}
BENCHMARK(FindIndexBuild)->Unit(benchmark::kMillisecond);

void FindQuery(benchmark::State& state, const char* query)
{
    const SymbolSearchIndex index = SymbolSearchIndex::build(allTableFamilies());
    const QString text = QString::fromLatin1(query);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.find(text));
}
// A rare word, a common one that matches hundreds, two words, and one letter (the first key
// press), the worst case.
BENCHMARK_CAPTURE(FindQuery, telephone, "telephone")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindQuery, arrow, "arrow")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindQuery, hand_point, "hand point")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindQuery, one_letter, "b")->Unit(benchmark::kMicrosecond);

} // namespace
