// The writers, each from the data it is given to the finished bytes in memory.
#include <QBuffer>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

#include "export/BmpEncoder.h"
#include "export/MetafileForm.h"
#include "export/PngEncoder.h"
#include "export/SymbolPicture.h"
#include "platform/DisplayMetrics.h"
#include "platform/FontMetrics.h"
#include "richtext/PrintDocument.h"
#include "richtext/RtfWriter.h"
#include "richtext/SymbolChart.h"
#include "richtext/SymbolDocument.h"

using namespace glyphwell;

namespace {

constexpr int kCode = 0x6C;

void RtfWriter(benchmark::State& state)
{
    SymbolDocument document;
    rebuildOneSymbolDocument(document, SymbolFormat{}, kCode, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRtf(document));
}
BENCHMARK(RtfWriter)->Unit(benchmark::kMicrosecond);

// The picture as every picture command builds it: the font fit, then the EMF recording.
void EmfPicture(benchmark::State& state)
{
    for (auto _ : state) {
        auto picture =
            buildSymbolPicture(SymbolFormat{}, kCode, DisplayMetrics{}, freeTypeFontMetrics());
        benchmark::DoNotOptimize(picture->emfBytes().data());
    }
}
BENCHMARK(EmfPicture)->Unit(benchmark::kMicrosecond);

void WmfFile(benchmark::State& state)
{
    auto picture =
        buildSymbolPicture(SymbolFormat{}, kCode, DisplayMetrics{}, freeTypeFontMetrics());
    picture->setPixelWidth(315);
    picture->setPixelHeight(315);
    for (auto _ : state)
        benchmark::DoNotOptimize(metafileFormBytes(*picture, QStringLiteral("symbol.wmf")));
}
BENCHMARK(WmfFile)->Unit(benchmark::kMicrosecond);

// The largest bitmap the size dialog offers, black (1 bit) and coloured (24 bits).
void BmpFile315(benchmark::State& state)
{
    auto picture =
        buildSymbolPicture(SymbolFormat{}, kCode, DisplayMetrics{}, freeTypeFontMetrics());
    picture->setPixelWidth(315);
    picture->setPixelHeight(315);
    const Rgb color = static_cast<Rgb>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(bitmapFormBytes(*picture, color));
}
BENCHMARK(BmpFile315)->Arg(0x000000)->Arg(0x7F0000)->Unit(benchmark::kMillisecond);

void ChartToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(600);
            printDocument(symbolChart("Wingdings"), writer);
        }
        benchmark::DoNotOptimize(pdf.data().constData());
    }
}
BENCHMARK(ChartToPdf)->Unit(benchmark::kMillisecond);

} // namespace
