#include "core/text/SymbolChart.h"

#include <QString>
#include <array>
#include <set>

#include "core/pictures/SymbolSheet.h"
#include "core/system/UserError.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

using RowCells = std::array<CellDescription, kChartRowCells>;

int codeOfCell(int group, int column)
{
    return kFirstCode + kChartRowCells * group + column;
}

// Cells past the last code stay empty, with the all-zero attribute of the default font.
template <class CellText> RowCells chartRow(int group, const CharAttr& attr, CellText cellText)
{
    RowCells cells;
    for (int column = 0; column < kChartRowCells; ++column) {
        const int code = codeOfCell(group, column);
        if (code <= kLastCode)
            cells[column] = CellDescription{cellText(code), attr};
    }
    return cells;
}

// The codes whose symbol cells print the font's glyph: those the sheet writes, the one answer
// to which glyphs this copy of a font can draw. The chart is plain whatever the window shows.
std::set<int> chartedCodes(const std::string& fontName, const FontMetricsSource& fonts)
{
    SymbolFormat plain;
    plain.fontName = limitedFontName(fontName);
    const std::vector<int> codes = codesWithGlyphs(plain, fonts);
    std::set<int> charted(codes.begin(), codes.end());
    // The space prints nothing whether the face has it or not.
    if (charted.empty() || (charted.size() == 1 && *charted.begin() == kFirstCode))
        throw UserError("This copy of " + plain.fontName + " has no glyph that can be printed");
    return charted;
}

} // namespace

void composeSymbolChart(SymbolDocument& chart, const std::string& fontName,
                        const FontMetricsSource& fonts)
{
    // Asked first, so that a font without a glyph leaves the document as it was.
    const std::set<int> charted = chartedCodes(fontName, fonts);
    chart.reset();
    chart.setPageLayout(1080, 1440, 720, 1080, 12240, 15840);

    CharAttr title = chart.currentAttr;
    title.font = static_cast<std::uint8_t>(chart.fontIndexOf("Times New Roman"));
    title.size = kChartTitlePoints;
    title.style = kStyleBold;
    chart.appendParagraph({toWindows1252(QString::fromStdString(fontName)), title, {}, {}});

    CharAttr rule = title;
    rule.size = kChartRulePoints;
    chart.appendParagraph({"", rule, {}, {RuleKind::None, RuleKind::Hairline}});
    chart.appendParagraph({"", rule, {}, {}});

    // Only the font and the size of the current attribute change: its colour and style stay
    // those of the reset, so the table is black and plain.
    for (int group = 0; group < kChartGroups; ++group) {
        chart.currentAttr.font = static_cast<std::uint8_t>(chart.fontIndexOf(fontName));
        chart.currentAttr.size = kChartSymbolPoints;
        chart.appendTableRow(chartRow(group, chart.currentAttr, [&charted](int code) {
            return charted.count(code) ? std::string(1, static_cast<char>(code)) : std::string();
        }));

        chart.currentAttr.font = static_cast<std::uint8_t>(chart.fontIndexOf("Times New Roman"));
        chart.currentAttr.size = kChartCodePoints;
        chart.appendTableRow(
            chartRow(group, chart.currentAttr, [](int code) { return std::to_string(code); }));

        chart.currentAttr.font = static_cast<std::uint8_t>(chart.fontIndexOf("Arial"));
        chart.currentAttr.size = kChartSpacerPoints;
        chart.appendTableRow(chartRow(group, chart.currentAttr, [](int) { return std::string(); }));
    }

    chart.appendParagraph({"", rule, {}, {RuleKind::Single, RuleKind::None}});
}

SymbolDocument symbolChart(const std::string& fontName, const FontMetricsSource& fonts)
{
    SymbolDocument chart;
    composeSymbolChart(chart, fontName, fonts);
    return chart;
}

} // namespace glyphwell
