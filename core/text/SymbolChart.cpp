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
    chart.Reset();
    chart.SetPageLayout(1080, 1440, 720, 1080, 12240, 15840);

    CharAttr title = chart.CurrentAttr;
    title.font = static_cast<std::uint8_t>(chart.FontIndexOf("Times New Roman"));
    title.size = kChartTitlePoints;
    title.style = kStyleBold;
    chart.AppendParagraph({toWindows1252(QString::fromStdString(fontName)), title, {}, {}});

    CharAttr rule = title;
    rule.size = kChartRulePoints;
    chart.AppendParagraph({"", rule, {}, {RuleKind::None, RuleKind::Hairline}});
    chart.AppendParagraph({"", rule, {}, {}});

    // Only the font and the size of the current attribute change: its colour and style stay
    // those of the reset, so the table is black and plain.
    for (int group = 0; group < kChartGroups; ++group) {
        chart.CurrentAttr.font = static_cast<std::uint8_t>(chart.FontIndexOf(fontName));
        chart.CurrentAttr.size = kChartSymbolPoints;
        chart.AppendTableRow(chartRow(group, chart.CurrentAttr, [](int code) {
            return std::string(1, static_cast<char>(code));
        }));

        chart.CurrentAttr.font = static_cast<std::uint8_t>(chart.FontIndexOf("Times New Roman"));
        chart.CurrentAttr.size = kChartCodePoints;
        chart.AppendTableRow(
            chartRow(group, chart.CurrentAttr, [](int code) { return std::to_string(code); }));

        chart.CurrentAttr.font = static_cast<std::uint8_t>(chart.FontIndexOf("Arial"));
        chart.CurrentAttr.size = kChartSpacerPoints;
        chart.AppendTableRow(chartRow(group, chart.CurrentAttr, [](int) { return std::string(); }));
    }

    chart.AppendParagraph({"", rule, {}, {RuleKind::Single, RuleKind::None}});
}

SymbolDocument symbolChart(const std::string& fontName)
{
    SymbolDocument chart;
    composeSymbolChart(chart, fontName);
    return chart;
}

} // namespace glyphwell
