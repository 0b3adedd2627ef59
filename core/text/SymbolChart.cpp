#include "core/text/SymbolChart.h"

#include <QString>
#include <array>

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

} // namespace

void composeSymbolChart(SymbolDocument& chart, const std::string& fontName)
{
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
        chart.appendTableRow(chartRow(group, chart.currentAttr, [](int code) {
            return std::string(1, static_cast<char>(code));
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

SymbolDocument symbolChart(const std::string& fontName)
{
    SymbolDocument chart;
    composeSymbolChart(chart, fontName);
    return chart;
}

} // namespace glyphwell
