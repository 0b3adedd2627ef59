/*
 * Builds a chart for each requested font, prints them all into one PDF held in memory, and hands
 * the bytes to the output only when the last page is done. An exception on the way therefore
 * leaves before any PDF data is written. The registration at the end connects the description,
 * which drives parsing and help, with the function that does the work.
 */
#include <QBuffer>
#include <QPdfWriter>

#include "cli/Command.h"
#include "cli/FontOption.h"
#include "cli/ProgressBar.h"
#include "core/fonts/FontMetrics.h"
#include "core/print/PrintDocument.h"
#include "core/symbols/SymbolFormat.h"
#include "core/text/SymbolChart.h"

namespace glyphwell::cli {
namespace {

// A laser printer's usual resolution: the rules come out one such dot thick.
constexpr int kChartResolution = 600;

// One page for each font, the charts of several fonts as one PDF.
int runChart(const Options& options)
{
    const std::vector<std::string> fonts = fontsToWorkThrough(options);
    ProgressBar bar(int(fonts.size()));
    const bool many = fonts.size() > 1;
    std::vector<SymbolDocument> charts;
    for (const std::string& font : fonts) {
        // Each font counts as two halves of a step, one for building its chart and one for
        // printing it. With 4 fonts this loop shows 0 to 1.5, and the printing below goes on from
        // 2 to 4.
        if (many)
            bar.show(double(charts.size()) / 2, font);
        // The window prints the chart of its font, whose name is cut as every font request
        // cuts it.
        charts.push_back(symbolChart(limitedFontName(font), freeTypeFontMetrics()));
    }

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the PDF is complete by
        // then.
        QPdfWriter writer(&pdf);
        writer.setResolution(kChartResolution);
        writer.setTitle(QString());
        writer.setCreator(QStringLiteral("Glyphwell"));
        // The callback can be told that done equals total; there is no font at that index, so the
        // label is then empty.
        printDocuments(charts, writer, [&](int done, int total) {
            if (many)
                bar.show((total + done) / 2.0, done < total ? fonts[std::size_t(done)] : "");
        });
    }
    bar.finish();
    writeOutput(options, pdf.data().toStdString());
    return 0;
}

CommandDescription describeChart()
{
    CommandDescription command;
    command.name = "chart";
    command.summary = "the printed chart of a font, as PDF";
    command.description =
        "The chart that Print Symbol Set prints: every character of the font with its decimal "
        "code, on one US Letter page, as PDF; for several fonts (--font given more than once, or "
        "--all-symbol-fonts) a page for each, and a progress bar on standard error when it is a "
        "terminal. A code this copy of the font has no glyph for, or one that cannot be loaded "
        "from a damaged font, has an empty cell above its number; a font with no glyph to print "
        "is refused (exit status 1) and no PDF is written.";
    OptionDescription font = fontNameOption();
    // The shared option comes marked as required. Here --all-symbol-fonts can take its place, so
    // the parser's description must not insist on it.
    font.isRequired = false;
    font.help = "the font family, as glyphwell-cli fonts --all lists it; one page for each --font";
    font.repeatable();
    command.options = {
        font, allSymbolFontsOption(),
        valueOption("-o", "FILE", "write the PDF to FILE; - is standard output", ValueKind::File)
            .defaults("standard output, unless it is a terminal")};
    command.examples = {"chart --font Wingdings -o wingdings.pdf",
                        "chart --all-symbol-fonts -o symbol-fonts.pdf"};
    command.writesBinary = true;
    return command;
}

// The constructor enters the command into the shared table as the program starts, so no list
// elsewhere has to name it.
const CommandRegistration registration(describeChart(), runChart);

} // namespace
} // namespace glyphwell::cli
