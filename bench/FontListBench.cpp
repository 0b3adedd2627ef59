// Building the font box's list: on this machine's fonts, and on a made-up catalogue of
// 2,000 families such as a machine with a large font collection has.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStringListModel>
#include <cstdlib>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "core/fonts/FontCatalogue.h"
#include "core/symbols/FontListRules.h"
#include "tests/Widgets.h"
#include "ui/main/MainWindow.h"

using namespace glyphwell;

namespace {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "glyphwell-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// 2,000 families in no particular order and mixed letter case; one in ten a symbol font,
// one in eight not of TrueType kind.
const FontFamilyList& syntheticCatalogue()
{
    static const FontFamilyList families = [] {
        static const char* const stems[] = {"Sans",   "serif",   "Mono",      "Dings",
                                            "Script", "Display", "condensed", "Symbol"};
        FontFamilyList list;
        unsigned seed = 12345;
        for (int i = 0; i < 2000; ++i) {
            seed = seed * 1103515245u + 12345u;
            const unsigned pick = (seed >> 16) & 0x7FFF;
            std::string name = (pick % 3 == 0 ? "family " : "Family ") +
                               std::to_string(pick % 977) + ' ' + stems[pick % 8] + ' ' +
                               std::to_string(i);
            list.push_back({name, i % 8 != 0, i % 10 == 0});
        }
        return list;
    }();
    return families;
}

std::vector<std::string> namesOf(const FontFamilyList& families)
{
    std::vector<std::string> names;
    for (const FontFamilyInfo& family : families)
        names.push_back(family.name);
    return names;
}

void BM_ReadCatalogue_ThisMachine(benchmark::State& state)
{
    ensureApplication();
    std::size_t families = 0;
    for (auto _ : state) {
        const FontFamilyList list = readFontconfigCatalogue();
        families = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["families"] = static_cast<double>(families);
}
BENCHMARK(BM_ReadCatalogue_ThisMachine)->Unit(benchmark::kMicrosecond);

void BM_BuildList_ThisMachine(benchmark::State& state)
{
    ensureApplication();
    const bool all = state.range(0) != 0;
    for (auto _ : state) {
        const FontListContent content =
            fontListContent(all, installedFontFamilies(), fontsAtStartup());
        benchmark::DoNotOptimize(content.entries.size());
    }
    state.SetLabel(all ? "all fonts" : "symbol fonts");
}
BENCHMARK(BM_BuildList_ThisMachine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BuildList_Synthetic2000(benchmark::State& state)
{
    ensureApplication();
    const bool all = state.range(0) != 0;
    const FontFamilyList& families = syntheticCatalogue();
    const std::vector<std::string> startup = namesOf(families);
    for (auto _ : state) {
        const FontListContent content = fontListContent(all, families, startup);
        benchmark::DoNotOptimize(content.entries.size());
    }
    state.SetLabel(all ? "all fonts" : "symbol fonts");
}
BENCHMARK(BM_BuildList_Synthetic2000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

QStringList syntheticAllFonts()
{
    const FontFamilyList& families = syntheticCatalogue();
    return fontListContent(true, families, namesOf(families)).entries;
}

// The way the font box is filled: one sorted list handed to its model at once.
void BM_FillFontBox_Model2000(benchmark::State& state)
{
    ensureApplication();
    const QStringList names = syntheticAllFonts();
    QComboBox box;
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* model = new QStringListModel(&box);
    box.setModel(model);
    for (auto _ : state) {
        box.setCurrentIndex(-1);
        model->setStringList(names);
        box.setCurrentIndex(0);
        benchmark::DoNotOptimize(box.count());
    }
}
BENCHMARK(BM_FillFontBox_Model2000)->Unit(benchmark::kMicrosecond);

// For comparison: the entries added one by one to a box that sizes itself to its contents.
void BM_FillFontBox_AddItemsSizedToContents2000(benchmark::State& state)
{
    ensureApplication();
    const QStringList names = syntheticAllFonts();
    QComboBox box;
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (auto _ : state) {
        box.clear();
        for (const QString& name : names)
            box.addItem(name);
        box.setCurrentIndex(0);
        benchmark::DoNotOptimize(box.sizeHint());
    }
}
BENCHMARK(BM_FillFontBox_AddItemsSizedToContents2000)->Unit(benchmark::kMillisecond);

// The whole of loadFontList in the main window: enumerate, filter, sort, fill the box,
// find the remembered font, set the grid's font.
void BM_LoadFontsList_Window(benchmark::State& state)
{
    ensureApplication();
    const bool synthetic = state.range(1) != 0;
    if (synthetic)
        overrideFontCatalogue(&syntheticCatalogue());
    {
        MainWindow form;
        const bool all = state.range(0) != 0;
        for (auto _ : state) {
            form.loadFontList(all);
            benchmark::DoNotOptimize(namedChild<QComboBox>(form, "SymbolSets"));
        }
        state.SetLabel(std::string(synthetic ? "2,000 families, " : "this machine, ") +
                       (all ? "all fonts" : "symbol fonts"));
    }
    overrideFontCatalogue(nullptr);
}
BENCHMARK(BM_LoadFontsList_Window)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Why the code pages are read from the table directly: the cost per face of the two ways.
const char* const kWingdings = "/usr/share/wine/fonts/wingding.ttf";

void BM_SymbolCodePage_TableRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sfntHasSymbolCodePage(kWingdings, 0));
}
BENCHMARK(BM_SymbolCodePage_TableRead)->Unit(benchmark::kMicrosecond);

void BM_SymbolCodePage_FreeTypeFace(benchmark::State& state)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    for (auto _ : state) {
        FT_Face face = nullptr;
        bool symbol = false;
        if (FT_New_Face(library, kWingdings, 0, &face) == 0) {
            const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            symbol = os2 && (os2->ulCodePageRange1 & 0x80000000u);
            FT_Done_Face(face);
        }
        benchmark::DoNotOptimize(symbol);
    }
    FT_Done_FreeType(library);
}
BENCHMARK(BM_SymbolCodePage_FreeTypeFace)->Unit(benchmark::kMicrosecond);

} // namespace
