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

int runChart(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "-o"}, {});
    const std::string font = options.required("--font");
    options.required("-o");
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

const CommandRegistration registration("chart", runChart);

} // namespace
} // namespace glyphwell::cli
