#include <QBuffer>
#include <QPdfWriter>

#include "cli/Command.h"
#include "cli/FontOption.h"
#include "core/print/PrintDocument.h"
#include "core/symbols/SymbolFormat.h"
#include "core/text/SymbolChart.h"

namespace glyphwell::cli {
namespace {

// A laser printer's usual resolution: the rules come out one such dot thick.
constexpr int kChartResolution = 600;

int runChart(const Options& options)
{
    const std::string font = options.required("--font");
    requireInstalledFont(font);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kChartResolution);
        writer.setTitle(QString());
        writer.setCreator(QStringLiteral("Glyphwell"));
        // The window prints the chart of its font, whose name is cut as every font request cuts it.
        printDocument(symbolChart(limitedFontName(font)), writer);
    }
    writeOutput(options, pdf.data().toStdString());
    return 0;
}

CommandDescription describeChart()
{
    CommandDescription command;
    command.name = "chart";
    command.summary = "the printed chart of a font, as PDF";
    command.description = "The chart that Print Symbol Set prints: every character of the font "
                          "with its decimal code, on one US Letter page, as PDF.";
    command.options = {
        fontNameOption(),
        valueOption("-o", "FILE", "write the PDF to FILE; - is standard output", ValueKind::File)
            .defaults("standard output, unless it is a terminal")};
    command.examples = {"chart --font Wingdings -o wingdings.pdf"};
    command.writesBinary = true;
    return command;
}

const CommandRegistration registration(describeChart(), runChart);

} // namespace
} // namespace glyphwell::cli
