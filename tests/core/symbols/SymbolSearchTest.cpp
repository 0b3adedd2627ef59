/*
 * Checks the search for symbols by the words of their Unicode names and keywords. Most tests share
 * one index of three symbol fonts and look at which codes a query finds, in what order, and what a
 * result carries. The order comes from an optional rank for what can be shown, then from the
 * score, then from the font and the code. The rest cover an index with a text font, the choice of
 * installed fonts, the splitting into words and the keyword data.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/symbols/SymbolKeywords.h"
#include "core/symbols/SymbolSearch.h"

using namespace glyphwell;

namespace {

using FontCode = std::pair<QString, int>;

const SymbolSearchIndex& symbolFonts()
{
    // Built on first use and then shared by the tests, which is fine because the index is const
    // and find leaves it unchanged.
    static const SymbolSearchIndex index =
        SymbolSearchIndex::build({"Wingdings", "Webdings", "Symbol"});
    return index;
}

// Reduces the results to font and code but keeps their order, which positionOf relies on to
// compare ranks.
std::vector<FontCode> found(const SymbolSearchIndex& index, const QString& query)
{
    std::vector<FontCode> codes;
    for (const SymbolSearchResult& result : index.find(query))
        codes.emplace_back(result.family, result.code);
    return codes;
}

bool contains(const std::vector<FontCode>& codes, const FontCode& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::size_t positionOf(const std::vector<FontCode>& codes, const FontCode& code)
{
    // A code that isn't in the list gets the list's size, a position after every real one.
    return static_cast<std::size_t>(std::find(codes.begin(), codes.end(), code) - codes.begin());
}

// The two lists needn't be complete: a query may find further codes that neither of them names,
// and the test still passes.
struct QueryCase
{
    const char* query;
    std::vector<FontCode> expected;
    std::vector<FontCode> notExpected;
};

class SymbolSearchQueries : public testing::TestWithParam<QueryCase>
{
};

TEST_P(SymbolSearchQueries, findEveryExpectedCodeAndNoneOfTheOthers)
{
    const QueryCase& c = GetParam();
    const std::vector<FontCode> codes = found(symbolFonts(), QString::fromUtf8(c.query));
    for (const FontCode& code : c.expected)
        EXPECT_TRUE(contains(codes, code))
            << c.query << ": " << code.first.toStdString() << " " << code.second;
    for (const FontCode& code : c.notExpected)
        EXPECT_FALSE(contains(codes, code))
            << c.query << ": " << code.first.toStdString() << " " << code.second;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, SymbolSearchQueries,
    testing::Values(
        // Both telephones of Wingdings and the three of Webdings, by name.
        QueryCase{"telephone",
                  {{"Wingdings", 40},
                   {"Wingdings", 41},
                   {"Webdings", 197},
                   {"Webdings", 198},
                   {"Webdings", 201}},
                  {{"Webdings", 190}}},
        // A word's start is enough, and TELEVISION starts so too.
        QueryCase{"tele", {{"Wingdings", 40}, {"Wingdings", 41}, {"Webdings", 190}}, {}},
        // Letter case aside; the middle of a word is not a match.
        QueryCase{"TeLePhOnE", {{"Wingdings", 40}}, {}},
        QueryCase{"lephone", {}, {{"Wingdings", 40}, {"Wingdings", 41}}},
        QueryCase{"check", {{"Wingdings", 252}, {"Wingdings", 254}, {"Webdings", 97}}, {}},
        // Every word must match, in any order.
        QueryCase{"arrow left",
                  {{"Wingdings", 239}, {"Wingdings", 223}, {"Symbol", 171}},
                  {{"Wingdings", 240}, {"Webdings", 40}}},
        QueryCase{"left arrow", {{"Wingdings", 239}}, {}},
        // Hands by name (WRITING HAND) and by keyword (the pointing indexes).
        QueryCase{"hand",
                  {{"Wingdings", 63},
                   {"Wingdings", 65},
                   {"Wingdings", 69},
                   {"Wingdings", 73},
                   {"Webdings", 197}},
                  {}},
        QueryCase{"hand point",
                  {{"Wingdings", 69}, {"Wingdings", 70}, {"Wingdings", 71}, {"Wingdings", 72}},
                  {{"Wingdings", 63}}},
        // English keywords beyond the names: CLDR calls the smiley a face that smiles.
        QueryCase{"smile", {{"Wingdings", 74}}, {}}, QueryCase{"sum", {{"Symbol", 229}}, {}}));

TEST(SymbolSearch, ranksWholeWordsBeforeWordStarts)
{
    const std::vector<FontCode> codes = found(symbolFonts(), QStringLiteral("check"));
    // Has to come first: were this code missing, its position would be the list's size, and the
    // two comparisons below would pass without proving anything.
    ASSERT_TRUE(contains(codes, {"Webdings", 46})); // CHECKER BOARD
    // "check" is a whole word of CHECK MARK but just the start of CHECKER, so the check marks must
    // come earlier.
    EXPECT_LT(positionOf(codes, {"Wingdings", 252}), positionOf(codes, {"Webdings", 46}));
    EXPECT_LT(positionOf(codes, {"Webdings", 97}), positionOf(codes, {"Webdings", 46}));
}

// The test fonts' Wingdings has 49 of its glyphs, Webdings 7: with the installed fonts asked,
// the check mark Wingdings draws (252) comes before Webdings' (97), which only a stand-in shows,
// whatever their scores; a rank that puts every code alike changes nothing.
TEST(SymbolSearch, ranksWhatCanBeShownFirst)
{
    const std::vector<SymbolSearchResult> plain = symbolFonts().find(QStringLiteral("check"));
    const std::vector<SymbolSearchResult> ranked =
        symbolFonts().find(QStringLiteral("check"), installedSymbolShown);
    // Ranking may reorder the results but must neither drop nor add any.
    ASSERT_EQ(plain.size(), ranked.size());
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().family, QStringLiteral("Wingdings"));
    EXPECT_EQ(ranked.front().code, 252);
    // Ranks grow from what is shown best to what isn't shown, so along the list they may stay
    // equal or rise. Starting from kShownGlyph also requires that no rank is below it.
    int previous = kShownGlyph;
    for (const SymbolSearchResult& result : ranked) {
        const int rank = installedSymbolShown(result);
        EXPECT_GE(rank, previous) << result.family.toStdString() << " " << result.code;
        previous = rank;
    }
    // With the same rank for every result, the order must fall back to that of the plain search,
    // index by index.
    const std::vector<SymbolSearchResult> alike =
        symbolFonts().find(QStringLiteral("check"), [](const SymbolSearchResult&) { return 1; });
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(alike[i].family, plain[i].family);
        EXPECT_EQ(alike[i].code, plain[i].code);
    }
    // Built by hand, since Marlett isn't one of the fonts in the shared index.
    const SymbolSearchResult marlett{QStringLiteral("Marlett"), 0x41, 0x1F9FF, {}, 1};
    EXPECT_EQ(installedSymbolShown(marlett), kShownNothing); // no glyph, nothing covers it
}

TEST(SymbolSearch, ordersEqualMatchesByFontThenCode)
{
    const std::vector<SymbolSearchResult> results = symbolFonts().find(QStringLiteral("tele"));
    ASSERT_GE(results.size(), 2u);
    for (std::size_t i = 1; i < results.size(); ++i) {
        // Codes are compared between neighbours of the same font and score; across fonts or scores
        // a lower code may rightly come later.
        if (results[i - 1].score == results[i].score &&
            results[i - 1].family == results[i].family) {
            EXPECT_LT(results[i - 1].code, results[i].code);
        }
    }
    // The index's order of fonts: Wingdings was named first.
    EXPECT_EQ(results.front().family, QStringLiteral("Wingdings"));
}

TEST(SymbolSearch, queriesWithoutWordsFindNothing)
{
    // Spaces and punctuation split into no words at all. Such a query must find nothing, rather
    // than match everything because no word fails.
    for (const char* query : {"", "   ", "-+*", "\t"})
        EXPECT_TRUE(symbolFonts().find(QString::fromUtf8(query)).empty()) << query;
    EXPECT_TRUE(symbolFonts().find(QStringLiteral("zzzq")).empty());
}

TEST(SymbolSearch, resultsCarryTheEquivalentAndItsName)
{
    const std::vector<SymbolSearchResult> results =
        symbolFonts().find(QStringLiteral("check mark"));
    // Looked up by font and code rather than by position, so the test doesn't depend on the
    // ranking.
    const auto mark = std::find_if(results.begin(), results.end(), [](const SymbolSearchResult& r) {
        return r.family == QStringLiteral("Wingdings") && r.code == 252;
    });
    // Stops the test if the code wasn't found, because the end iterator must not be dereferenced
    // below.
    ASSERT_NE(mark, results.end());
    EXPECT_EQ(mark->codePoint, U'\u2713');
    EXPECT_EQ(mark->name, QStringLiteral("CHECK MARK"));
}

TEST(SymbolSearch, aTextFontIsSearchedByItsWindows1252Characters)
{
    // The second argument adds a text font to the index. Its codes are named by their Windows-1252
    // characters: 128 is the euro sign and 97 the small letter a.
    const SymbolSearchIndex index =
        SymbolSearchIndex::build({"Wingdings"}, QStringLiteral("Arial"));
    const std::vector<FontCode> codes = found(index, QStringLiteral("euro"));
    EXPECT_TRUE(contains(codes, {"Arial", 128}));
    EXPECT_TRUE(contains(found(index, QStringLiteral("latin small letter a")), {"Arial", 97}));
    // Codes the code page leaves unassigned have no name to find.
    for (const SearchableSymbol& symbol : index.symbols())
        EXPECT_FALSE(symbol.family == QStringLiteral("Arial") && symbol.code == 0x81);
}

TEST(SymbolSearch, installedTableFontsKeepTheTableOrderAndTheInstalledSpelling)
{
    // The input order is not kept: Symbol comes last here and first in the result. WEBDINGS is
    // matched without regard to case and returned as installed, while DejaVu Sans and Marlett are
    // left out because they have no table.
    EXPECT_EQ(installedTableFamilies({"DejaVu Sans", "WEBDINGS", "Wingdings", "Marlett", "Symbol"}),
              (QStringList{"Symbol", "WEBDINGS", "Wingdings"}));
    // Whole names are compared, so containing "Wingdings" or "Symbol" isn't enough.
    EXPECT_TRUE(installedTableFamilies({"Wingdings 4", "OpenSymbol"}).isEmpty());
}

TEST(SymbolSearch, splitsTextIntoLowerCaseWords)
{
    // A hyphen separates words just as spaces do, and runs of spaces leave no empty words.
    EXPECT_EQ(searchWords(QStringLiteral("  Left-Pointing  MAGNIFYING glass ")),
              (QStringList{"left", "pointing", "magnifying", "glass"}));
    // The plus sign separates too, while digits and letters stay together in one word.
    EXPECT_EQ(searchWords(QStringLiteral("U+263A")), (QStringList{"u", "263a"}));
}

TEST(SymbolKeywords, comeFromTheCompiledInData)
{
    EXPECT_TRUE(keywordsOf(U'\u263A').contains(QStringLiteral("smile")));
    EXPECT_TRUE(keywordsOf(U'\u261C').contains(QStringLiteral("hand")));
    // A code point without keywords, here a private-use one, gives an empty list.
    EXPECT_TRUE(keywordsOf(U'\U0010FFFD').isEmpty());
}

} // namespace
