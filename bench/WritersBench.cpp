// The writers, each from the data it is given to the finished bytes in memory.
#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/BmpEncoder.h"
#include "core/pictures/MetafileForm.h"
#include "core/pictures/PngEncoder.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSheet.h"
#include "core/pictures/SymbolSvg.h"
#include "core/print/PrintDocument.h"
#include "core/system/DisplayMetrics.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolChart.h"
#include "core/text/SymbolDocument.h"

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

// One symbol as SVG at the largest size, from the picture command's start: the font fit,
// the recording and the outline.
void SvgFile315(benchmark::State& state)
{
    for (auto _ : state) {
        auto picture =
            buildSymbolPicture(SymbolFormat{}, kCode, DisplayMetrics{}, freeTypeFontMetrics());
        picture->setPixelWidth(315);
        picture->setPixelHeight(315);
        benchmark::DoNotOptimize(svgBytes(*picture, freeTypeFontMetrics()));
    }
}
BENCHMARK(SvgFile315)->Unit(benchmark::kMicrosecond);

void PngFile315(benchmark::State& state)
{
    auto picture =
        buildSymbolPicture(SymbolFormat{}, kCode, DisplayMetrics{}, freeTypeFontMetrics());
    picture->setPixelWidth(315);
    picture->setPixelHeight(315);
    for (auto _ : state)
        benchmark::DoNotOptimize(pngBytes(*picture));
}
BENCHMARK(PngFile315)->Unit(benchmark::kMillisecond);

// A sheet of all 224 codes of a text font as SVG, in memory and then written as files.
void SheetOf224Svgs(benchmark::State& state)
{
    SymbolFormat format;
    format.fontName = "Liberation Sans";
    for (auto _ : state) {
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            auto picture =
                buildSymbolPicture(format, code, DisplayMetrics{}, freeTypeFontMetrics());
            benchmark::DoNotOptimize(svgBytes(*picture, freeTypeFontMetrics()));
        }
    }
}
BENCHMARK(SheetOf224Svgs)->Unit(benchmark::kMillisecond);

void SheetOfSvgFiles(benchmark::State& state)
{
    QTemporaryDir dir;
    SheetRequest request;
    request.format.fontName = "Liberation Sans";
    request.folder = dir.path();
    int files = 0;
    for (auto _ : state)
        files = writeSymbolSheet(request, freeTypeFontMetrics());
    state.counters["files"] = files;
}
BENCHMARK(SheetOfSvgFiles)->Unit(benchmark::kMillisecond);

void ChartToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(600);
            printDocument(symbolChart("Wingdings", freeTypeFontMetrics()), writer);
        }
        benchmark::DoNotOptimize(pdf.data().constData());
    }
}
BENCHMARK(ChartToPdf)->Unit(benchmark::kMillisecond);

} // namespace
