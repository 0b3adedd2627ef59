#pragma once

#include <string>

#include "core/text/SymbolDocument.h"

namespace glyphwell {

constexpr int kChartGroups = 16; // groups of three rows: symbols, codes, spacing
constexpr int kChartTitlePoints = 26;
constexpr int kChartRulePoints = 10;
constexpr int kChartSymbolPoints = 18;
constexpr int kChartCodePoints = 7;
constexpr int kChartSpacerPoints = 6;

// Resets the document and composes in it the chart of every character from 32 to 255 of the
// font on US Letter: the font's name as the title, a rule, a table in which each character
// stands above its decimal code, and a closing rule. Only the font name shapes it: every cell
// prints black, neither bold nor italic, whatever the main window shows.
void composeSymbolChart(SymbolDocument& chart, const std::string& fontName);

SymbolDocument symbolChart(const std::string& fontName);

} // namespace glyphwell
