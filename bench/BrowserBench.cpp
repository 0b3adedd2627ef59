// The symbol browser's hot paths: what a user waits for after each click.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

#include "tests/Widgets.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// The grid as the main window shows it, painted for the first time: a new widget, the font
// realised for it, every cell drawn. The first iteration in a process is the cold paint that
// start-up pays; run it alone (--benchmark_filter=GridFirstPaint/cold) to see that figure.
void GridFirstPaint(benchmark::State& state)
{
    QImage target(386, 296, QImage::Format_ARGB32_Premultiplied);
    {
        // By the time the grid paints, start-up has loaded the font database for the window's
        // other controls; that cost is the start-up benchmark's, not the grid's.
        QPainter painter(&target);
        painter.setFont(QFont(QStringLiteral("Arial"), 9));
        painter.drawText(0, 20, QStringLiteral("Font Size:"));
    }
    for (auto _ : state) {
        SymbolListBox grid;
        grid.setFormat(SymbolFormat{});
        grid.setColumnCount(21);
        grid.resize(target.size());
        grid.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(GridFirstPaint)
    ->Name("GridFirstPaint/cold")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GridFirstPaint)->Name("GridFirstPaint/warm")->Unit(benchmark::kMillisecond);

std::unique_ptr<MainWindow> shownMainForm()
{
    auto form = std::make_unique<MainWindow>();
    form->show();
    QApplication::processEvents();
    form->activateWindow();
    QApplication::processEvents();
    return form;
}

// One selection change as the user makes it: the refresh rebuilds the document, sets the
// keystroke line and the preview, and writes the settings file.
void SelectionRefresh(benchmark::State& state)
{
    auto form = shownMainForm();
    int index = 0;
    for (auto _ : state) {
        index = (index + 37) % kSymbolCount;
        form->symbolList()->setSelectedIndex(index);
        form->refreshSelection();
    }
}
BENCHMARK(SelectionRefresh)->Unit(benchmark::kMicrosecond);

// One change of font through the font list: the grid takes the new font, redraws and the
// settings are written; the window repaints before the next change.
void FontChange(benchmark::State& state)
{
    auto form = shownMainForm();
    if (namedChild<QComboBox>(*form, "SymbolSets")->count() < 2)
        form->loadFontList(false); // the first activation builds it on the desktop
    if (namedChild<QComboBox>(*form, "SymbolSets")->count() < 2) {
        state.SkipWithError("the font list holds fewer than two fonts");
        return;
    }
    int entry = 0;
    for (auto _ : state) {
        entry = (entry + 1) % namedChild<QComboBox>(*form, "SymbolSets")->count();
        namedChild<QComboBox>(*form, "SymbolSets")->setCurrentIndex(entry);
        Q_EMIT namedChild<QComboBox>(*form, "SymbolSets")->activated(entry);
        form->repaint();
    }
}
BENCHMARK(FontChange)->Unit(benchmark::kMicrosecond);

} // namespace
