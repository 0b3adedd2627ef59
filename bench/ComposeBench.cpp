// The characters to copy: adding a symbol and drawing the line again, and the document of a
// long line.
#include <QImage>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "core/symbols/SymbolText.h"
#include "core/text/RtfWriter.h"
#include "ui/widgets/CharactersToCopyLine.h"

using namespace glyphwell;

namespace {

FormattedSymbol symbolOf(int i)
{
    static const char* const fonts[] = {"Wingdings", "Webdings", "Symbol", "Liberation Sans"};
    static const Rgb colours[] = {0x000000, 0xFF0000, 0x0000FF};
    FormattedSymbol symbol;
    symbol.format.fontName = fonts[i % 4];
    symbol.format.size = 10 + (i * 7) % 30;
    symbol.format.color = colours[i % 3];
    symbol.format.bold = i % 5 == 0;
    symbol.code = 33 + (i * 13) % 200;
    return symbol;
}

bool symbolFontByName(const std::string& family)
{
    return isSymbolFamily(QString::fromStdString(family));
}

// One addition as Insert makes it, on a line of 20 symbols in four fonts, and the line drawn
// again as the window paints it.
void AddSymbolAndRepaint(benchmark::State& state)
{
    std::vector<FormattedSymbol> start;
    for (int i = 0; i < 20; ++i)
        start.push_back(symbolOf(i));
    CharactersToCopyLine line;
    line.resize(275, 24);
    QImage target(line.size(), QImage::Format_ARGB32_Premultiplied);
    line.setSymbols(start);
    line.render(&target);
    int added = 0;
    for (auto _ : state) {
        if (added == 100) {
            state.PauseTiming();
            line.setSymbols(start);
            added = 0;
            state.ResumeTiming();
        }
        line.addSymbol(symbolOf(added++));
        line.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(AddSymbolAndRepaint)->Unit(benchmark::kMicrosecond);

// The RTF of a line of 100 symbols in four fonts and three colours.
void SymbolRunRtf100(benchmark::State& state)
{
    std::vector<FormattedSymbol> run;
    for (int i = 0; i < 100; ++i)
        run.push_back(symbolOf(i));
    const SymbolFontTest byName = [](const std::string& family) {
        return family == "Wingdings" || family == "Webdings" || family == "Symbol";
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSymbolRunRtf(run, byName));
}
BENCHMARK(SymbolRunRtf100)->Unit(benchmark::kMicrosecond);

// The same with the font system's answer for each font, as the window asks it.
void SymbolRunRtf100InstalledFonts(benchmark::State& state)
{
    std::vector<FormattedSymbol> run;
    for (int i = 0; i < 100; ++i)
        run.push_back(symbolOf(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSymbolRunRtf(run, symbolFontByName));
}
BENCHMARK(SymbolRunRtf100InstalledFonts)->Unit(benchmark::kMicrosecond);

} // namespace
