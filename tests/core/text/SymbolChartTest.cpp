#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/fonts/FontMetrics.h"
#include "core/system/UserError.h"
#include "core/text/SymbolChart.h"

using namespace glyphwell;

namespace {

// The chart's paragraphs: title, rule, blank, 48 rows of 15 cells, closing rule.
constexpr std::size_t kHeadParagraphs = 3;
// Sixteen groups of three rows each: symbols, code numbers and a spacer. Group g starts at row 3 *
// g.
constexpr std::size_t kRows = 48;

// Each cell is a paragraph of its own, stored row after row behind the head: row 1, column 2 is
// paragraph 3 + 15 + 2 = 20. The reference points into the chart, so the chart must outlive it;
// at() throws for a position past the end.
const Paragraph& cellOf(const SymbolDocument& chart, int row, int column)
{
    return chart.paragraphs().at(kHeadParagraphs + std::size_t(row) * kChartRowCells + column);
}

// A copy of a font that has glyphs for the codes it is given and no others; it keeps the
// requests it was asked.
class GlyphsOf : public FontMetricsSource
{
public:
    explicit GlyphsOf(std::set<int> codes) : codes_(std::move(codes)) {}

    // The empty metrics suffice here, since these tests depend on hasGlyph alone.
    CharacterMetrics measure(const FontRequest&, int) const override { return {}; }
    bool hasGlyph(const FontRequest& request, int code) const override
    {
        requests.push_back(request);
        return codes_.count(code) > 0;
    }

    // Mutable because hasGlyph is const in the interface and still has to record what it was
    // asked.
    mutable std::vector<FontRequest> requests;

private:
    std::set<int> codes_;
};

// Both ends are included: 32 to 255 gives 224 codes.
std::set<int> codesFrom(int first, int last)
{
    std::set<int> codes;
    for (int code = first; code <= last; ++code)
        codes.insert(code);
    return codes;
}

// The layout's tests chart a font that has every glyph.
const GlyphsOf& everyGlyph()
{
    // Built once and shared by the tests, so its list of requests keeps growing; a test that looks
    // at requests makes its own source instead.
    static const GlyphsOf fonts(codesFrom(32, 255));
    return fonts;
}

// The colour keeps its default. Font and size are narrowed to 8 bits, so arguments must stay
// within 0 to 255.
CharAttr attr(int font, int size, std::uint32_t style = 0)
{
    CharAttr a;
    a.font = static_cast<std::uint8_t>(font);
    a.size = static_cast<std::uint8_t>(size);
    a.style = style;
    return a;
}

} // namespace

TEST(SymbolChart, IsTitleRuleFortyEightRowsOfFifteenCellsAndClosingRule)
{
    const SymbolDocument chart = symbolChart("Wingdings", everyGlyph());
    const std::vector<DocumentBlock> blocks = chart.blocks();
    // A table row counts as one block however many cells it has, which gives 3 + 48 + 1 = 52
    // blocks, while the chart holds 3 + 48 * 15 + 1 = 724 paragraphs.
    ASSERT_EQ(blocks.size(), kHeadParagraphs + kRows + 1);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const bool row = i >= kHeadParagraphs && i < kHeadParagraphs + kRows;
        EXPECT_EQ(blocks[i].isRow, row) << "block " << i;
        EXPECT_EQ(blocks[i].count, row ? std::size_t(kChartRowCells) : 1u) << "block " << i;
    }
    for (int row = 0; row < int(kRows); ++row)
        for (int column = 0; column < kChartRowCells; ++column) {
            const Paragraph& cell = cellOf(chart, row, column);
            ASSERT_TRUE(cell.cell);
            // Fifteen cells of 17 shares fill a width of 255; the last one starts at 17 * 14 =
            // 238.
            EXPECT_EQ(cell.cell->startShare, 17 * column);
            EXPECT_EQ(cell.cell->widthShare, 17);
            EXPECT_FALSE(cell.border.any());
        }

    const PageLayout letter{12240, 15840, 1080, 1440, 720, 1080};
    EXPECT_EQ(chart.layout(), letter);

    const auto& paragraphs = chart.paragraphs();
    const CharAttr title = attr(1, 26, kStyleBold);
    const CharAttr rule = attr(1, 10, kStyleBold);
    EXPECT_EQ(paragraphs[0].text, "Wingdings");
    EXPECT_EQ(paragraphs[0].attr, title);
    EXPECT_FALSE(paragraphs[0].border.any());
    EXPECT_EQ(paragraphs[1].attr, rule);
    // The second value is the bottom edge: the head's rule lies under its paragraph, whereas the
    // closing paragraph has its rule on the other edge.
    EXPECT_EQ(paragraphs[1].border, (ParagraphBorder{RuleKind::None, RuleKind::Hairline}));
    EXPECT_EQ(paragraphs[2].attr, rule);
    EXPECT_FALSE(paragraphs[2].border.any());
    EXPECT_EQ(paragraphs.back().attr, rule);
    EXPECT_EQ(paragraphs.back().border, (ParagraphBorder{RuleKind::Single, RuleKind::None}));
    for (const Paragraph* p : {&paragraphs[1], &paragraphs[2], &paragraphs.back()}) {
        EXPECT_TRUE(p->text.empty());
        EXPECT_EQ(p->alignment, ParagraphAlignment::Left);
    }
}

// The cell lies in row group * 3 + kind. Its code is 32 + 15 * group + column, so group 13, column
// 14 holds 32 + 195 + 14 = 241, and group 14, column 13 holds 255, the last one.
struct CellCase
{
    const char* name;
    int group;
    int column;
    int kind; // 0 symbol row, 1 code row, 2 spacer row
    std::string text;
    CharAttr attr;
};

class ChartCell : public ::testing::TestWithParam<CellCase>
{
};

// Font table of a Wingdings chart: 0 Arial, 1 Times New Roman, 2 Wingdings.
INSTANTIATE_TEST_SUITE_P(
    Wingdings, ChartCell,
    ::testing::Values(CellCase{"FirstSymbolIsTheSpace", 0, 0, 0, " ", attr(2, 18)},
                      CellCase{"FirstCodeReads32", 0, 0, 1, "32", attr(1, 7)},
                      CellCase{"SpacerIsEmptyArial6", 0, 0, 2, "", attr(0, 6)},
                      CellCase{"Code46EndsGroup0", 0, 14, 1, "46", attr(1, 7)},
                      CellCase{"Code127EntersUnchanged", 6, 5, 0, "\x7f", attr(2, 18)},
                      CellCase{"Group13EndsWith241", 13, 14, 1, "241", attr(1, 7)},
                      CellCase{"LastSymbolIs255InColumn14", 14, 13, 0, "\xff", attr(2, 18)},
                      CellCase{"LastCodeReads255", 14, 13, 1, "255", attr(1, 7)},
                      CellCase{"Group14Column15SymbolIsBlank", 14, 14, 0, "", CharAttr{}},
                      CellCase{"Group14Column15CodeIsBlank", 14, 14, 1, "", CharAttr{}},
                      CellCase{"Group14Column15SpacerIsBlank", 14, 14, 2, "", CharAttr{}},
                      CellCase{"Group15FirstIsBlank", 15, 0, 0, "", CharAttr{}}),
    [](const auto& info) { return std::string(info.param.name); });

// Text and attribute are both compared: the cells behind code 255 must be empty and also have the
// default attribute, not the face of their row.
TEST_P(ChartCell, HoldsItsCodeInItsFace)
{
    const CellCase& c = GetParam();
    const SymbolDocument chart = symbolChart("Wingdings", everyGlyph());
    const Paragraph& cell = cellOf(chart, c.group * 3 + c.kind, c.column);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.attr, c.attr);
}

TEST(SymbolChart, EveryCodeStandsOnceAboveItsNumberAndGroup15IsEmpty)
{
    const SymbolDocument chart = symbolChart("Wingdings", everyGlyph());
    // The code expected next. It advances only when a symbol and its number were found, so a code
    // that is skipped, repeated or out of order fails at the cell where it happens.
    int next = 32;
    for (int group = 0; group < kChartGroups; ++group)
        for (int column = 0; column < kChartRowCells; ++column) {
            const Paragraph& symbol = cellOf(chart, group * 3, column);
            const Paragraph& code = cellOf(chart, group * 3 + 1, column);
            const Paragraph& spacer = cellOf(chart, group * 3 + 2, column);
            EXPECT_TRUE(spacer.text.empty());
            // The 240 cells of a kind hold 224 codes. The 16 left over are the last column of
            // group 14 and the whole of group 15.
            if (next > 255) {
                EXPECT_TRUE(symbol.text.empty() && code.text.empty());
                EXPECT_EQ(symbol.attr, CharAttr{});
                continue;
            }
            ASSERT_EQ(symbol.text.size(), 1u);
            // Where char is signed, codes from 128 on would compare as negative numbers without
            // the cast.
            EXPECT_EQ(static_cast<unsigned char>(symbol.text[0]), next);
            EXPECT_EQ(code.text, std::to_string(next));
            ++next;
        }
    EXPECT_EQ(next, 256);
    for (int row = 45; row < 48; ++row)
        for (int column = 0; column < kChartRowCells; ++column)
            EXPECT_EQ(cellOf(chart, row, column).text, "") << row << "/" << column;
}

// symbolIndex is the place of the symbol font in the expected table. It is 0 or 1 when the font is
// one of the two faces the chart uses anyway, whatever its letter case.
struct FontCase
{
    const char* symbolFont;
    std::vector<std::string> fonts;
    int symbolIndex;
};

class ChartFontTable : public ::testing::TestWithParam<FontCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Fonts, ChartFontTable,
    ::testing::Values(FontCase{"Wingdings", {"Arial", "Times New Roman", "Wingdings"}, 2},
                      FontCase{"Times New Roman", {"Arial", "Times New Roman"}, 1},
                      FontCase{"times new roman", {"Arial", "Times New Roman"}, 1},
                      FontCase{"Arial", {"Arial", "Times New Roman"}, 0},
                      FontCase{"ARIAL", {"Arial", "Times New Roman"}, 0}));

// A symbol font that is already in the table is not added twice, and nothing else about the
// chart changes: only the symbol cells' font index differs from a Wingdings chart.
TEST_P(ChartFontTable, NamesEachFaceOnce)
{
    const FontCase& c = GetParam();
    const SymbolDocument chart = symbolChart(c.symbolFont, everyGlyph());
    EXPECT_EQ(chart.fonts(), c.fonts);

    const SymbolDocument wingdings = symbolChart("Wingdings", everyGlyph());
    ASSERT_EQ(chart.paragraphs().size(), wingdings.paragraphs().size());
    // The title repeats the name as it was asked for, so "times new roman" stays in lower case
    // there while the font table keeps "Times New Roman". The loop below therefore starts behind
    // the title.
    EXPECT_EQ(chart.paragraphs()[0].text, c.symbolFont);
    for (std::size_t i = 1; i < chart.paragraphs().size(); ++i) {
        const Paragraph& got = chart.paragraphs()[i];
        Paragraph expected = wingdings.paragraphs()[i];
        // Dividing by 15 gives the row, and each third row from 0 on holds symbols: paragraph 48
        // is in row (48 - 3) / 15 = 3, a symbol row, and paragraph 18 is in row 1, a code row.
        const bool symbolRow = i >= kHeadParagraphs &&
                               i < kHeadParagraphs + kRows * kChartRowCells &&
                               (i - kHeadParagraphs) / kChartRowCells % 3 == 0;
        // Symbol cells behind code 255 are empty and keep the default attribute in both charts, so
        // their font index must not be replaced.
        if (symbolRow && !expected.text.empty())
            expected.attr.font = static_cast<std::uint8_t>(c.symbolIndex);
        EXPECT_EQ(got.text, expected.text) << "paragraph " << i;
        EXPECT_EQ(got.attr, expected.attr) << "paragraph " << i;
    }
}

TEST(SymbolChart, ComposingAgainStartsFromAReset)
{
    SymbolDocument chart;
    composeSymbolChart(chart, "Webdings", everyGlyph());
    // Leaves a colour and a style behind that would show in the next chart's cells if the document
    // were not reset. A Webdings entry that stayed in the table would likewise push Wingdings from
    // index 2 to 3.
    chart.currentAttr.color = 3;
    chart.currentAttr.style = kStyleBold | kStyleItalic;
    composeSymbolChart(chart, "Wingdings", everyGlyph());
    const SymbolDocument fresh = symbolChart("Wingdings", everyGlyph());
    EXPECT_EQ(chart.fonts(), fresh.fonts());
    ASSERT_EQ(chart.paragraphs().size(), fresh.paragraphs().size());
    for (std::size_t i = 0; i < chart.paragraphs().size(); ++i) {
        EXPECT_EQ(chart.paragraphs()[i].text, fresh.paragraphs()[i].text);
        EXPECT_EQ(chart.paragraphs()[i].attr, fresh.paragraphs()[i].attr);
    }
}

// The codes this copy of the font can draw. Each set has at least one code besides the space, as a
// chart is refused otherwise.
struct GlyphCase
{
    const char* name;
    std::set<int> glyphs;
};

class ChartOfACopy : public ::testing::TestWithParam<GlyphCase>
{
};

// A code without a glyph in the character map and one FreeType cannot load from a damaged file
// are the same to the chart: FontMetricsSource::hasGlyph answers for both.
INSTANTIATE_TEST_SUITE_P(
    Copies, ChartOfACopy,
    ::testing::Values(GlyphCase{"Whole", codesFrom(32, 255)},
                      GlyphCase{"WinesWingdings", {32, 71, 108, 110, 111, 252, 254}},
                      GlyphCase{"OneGlyphNoSpace", {119}}, GlyphCase{"FirstAndLast", {33, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the codes the copy has a glyph for stand in their symbol cells; the others' cells are
// empty in the symbol row's face and size, so that the rows keep their height, and every code
// still stands in its code row.
TEST_P(ChartOfACopy, PrintsOnlyTheGlyphsTheCopyHas)
{
    const GlyphsOf fonts(GetParam().glyphs);
    const SymbolDocument chart = symbolChart("Wingdings", fonts);
    const SymbolDocument whole = symbolChart("Wingdings", everyGlyph());
    for (int code = 32; code <= 255; ++code) {
        // The reverse of the chart's numbering: code 119 is 87 places after 32, so it stands in
        // group 87 / 15 = 5 and column 87 % 15 = 12.
        const int group = (code - 32) / kChartRowCells;
        const int column = (code - 32) % kChartRowCells;
        const Paragraph& symbol = cellOf(chart, group * 3, column);
        const std::string expected =
            GetParam().glyphs.count(code) ? std::string(1, static_cast<char>(code)) : "";
        EXPECT_EQ(symbol.text, expected) << code;
        // Holds for codes without a glyph too, unlike the cells behind code 255, which have the
        // default attribute.
        EXPECT_EQ(symbol.attr, attr(2, 18)) << code;
        EXPECT_EQ(cellOf(chart, group * 3 + 1, column).text, std::to_string(code));
    }
    ASSERT_EQ(chart.paragraphs().size(), whole.paragraphs().size());
}

// The chart asks of the face it prints in: plain, under the name a font request uses.
TEST(SymbolChart, AsksThePlainFaceUnderItsCutName)
{
    // One glyph besides the space is needed, or the chart would be refused.
    const GlyphsOf fonts({33});
    const std::string longName(40, 'W');
    symbolChart(longName, fonts);
    // Without a request the loop would check nothing and the test would pass.
    ASSERT_FALSE(fonts.requests.empty());
    for (const FontRequest& request : fonts.requests) {
        EXPECT_EQ(request.faceName, std::string(31, 'W'));
        EXPECT_EQ(request.weight, 400);
        EXPECT_FALSE(request.italic);
    }
}

// A copy that can draw nothing but the space would print a table of numbers: the chart is
// refused, and a document composed before keeps its content.
TEST(SymbolChart, IsRefusedForACopyWithoutAGlyphToPrint)
{
    // No glyph at all and the space alone are treated alike, because a space leaves nothing
    // visible on paper.
    for (const std::set<int>& glyphs : {std::set<int>{}, std::set<int>{32}}) {
        SymbolDocument chart = symbolChart("Webdings", everyGlyph());
        try {
            composeSymbolChart(chart, "Broken Dings", GlyphsOf(glyphs));
            ADD_FAILURE() << "a chart of nothing was composed";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(),
                         "This copy of Broken Dings has no glyph that can be printed");
        }
        // The title and the paragraph count are still those of the Webdings chart, so the refusal
        // must leave the document unchanged, without even a reset.
        EXPECT_EQ(chart.paragraphs().front().text, "Webdings");
        EXPECT_EQ(chart.paragraphs().size(),
                  symbolChart("Webdings", everyGlyph()).paragraphs().size());
    }
}
