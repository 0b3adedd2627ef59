#pragma once

#include <string>

#include "core/text/SymbolDocument.h"

namespace glyphwell {

class FontMetricsSource;

constexpr int kChartGroups = 16; // groups of three rows: symbols, codes, spacing
constexpr int kChartTitlePoints = 26;
constexpr int kChartRulePoints = 10;
constexpr int kChartSymbolPoints = 18;
constexpr int kChartCodePoints = 7;
constexpr int kChartSpacerPoints = 6;

// Resets the document and composes in it the chart of every character from 32 to 255 of the
// font on US Letter: the font's name as the title, a rule, a table in which each character
// stands above its decimal code, and a closing rule. Only the font shapes it, its name and which
// glyphs this copy can draw: every cell prints black, neither bold nor italic, whatever the main
// window shows.
//
// A code this copy of the font has no glyph for, none in its character map or one FreeType
// cannot load from a damaged file, leaves its symbol cell empty above its number, as the sheet
// leaves such codes out: the face's own missing glyph looks like the box symbols that symbol
// fonts have, and a damaged face often cannot draw even that. Raises UserError("This copy of
// Wingdings has no glyph that can be printed") when no code from 33 on has one: the chart would
// be a table of numbers.
void composeSymbolChart(SymbolDocument& chart, const std::string& fontName,
                        const FontMetricsSource& fonts);

SymbolDocument symbolChart(const std::string& fontName, const FontMetricsSource& fonts);

} // namespace glyphwell
