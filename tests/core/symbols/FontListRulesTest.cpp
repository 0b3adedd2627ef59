/*
 * Checks the rules behind the font list and the grid's selection with made-up font families, so
 * the results don't depend on the fonts installed. A list is built from the families, or from the
 * startup names when no family is TrueType, and is then sorted; a remembered name is looked up in
 * such a sorted list. The remaining tests settle which grid cell is selected when a remembered
 * index is out of range or its code has no glyph, and how a list entry is cut to a font name.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/symbols/FontListRules.h"
#include "core/symbols/SymbolFormat.h"

using namespace glyphwell;

namespace {

QStringList list(std::initializer_list<const char*> names)
{
    QStringList result;
    for (const char* name : names)
        result.push_back(QString::fromUtf8(name));
    return result;
}

FontFamilyInfo symbol(const char* name)
{
    // The first flag marks a TrueType family, the second a symbol one. The three helpers differ in
    // these flags alone.
    return {name, true, true};
}
FontFamilyInfo trueType(const char* name)
{
    return {name, true, false};
}
FontFamilyInfo other(const char* name) // bitmap, vector or Type 1
{
    return {name, false, false};
}

} // namespace

struct MatchCase
{
    const char* remembered;
    const char* expected; // nullptr: no entry matches, the caller keeps the first
};

class RememberedFontTest : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(RememberedFontTest, FindsTheFirstSortedEntryContainingTheName)
{
    const QStringList entries =
        list({"Marlett", "Symbol", "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3"});
    const int found = rememberedFontEntry(entries, QString::fromUtf8(GetParam().remembered));
    if (GetParam().expected == nullptr) {
        EXPECT_EQ(found, -1);
        return;
    }
    // Has to stop the test on -1, which would otherwise be used as an index in the next check.
    ASSERT_GE(found, 0) << GetParam().remembered;
    EXPECT_EQ(entries[found], QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RememberedFontTest,
    ::testing::Values(MatchCase{"WingDings", "Wingdings"},     // the default name
                      MatchCase{"wingdings", "Wingdings"},     // other letter case
                      MatchCase{"Wingdings 2", "Wingdings 2"}, // not Wingdings, sorted first
                      MatchCase{"WINGDINGS 3", "Wingdings 3"},
                      MatchCase{"dings", "Webdings"}, // inside several: first in order
                      MatchCase{"ngd", "Wingdings"}, MatchCase{"Symbol", "Symbol"},
                      MatchCase{"", nullptr},            // empty matches nothing
                      MatchCase{"Wingdings 4", nullptr}, // longer than every entry
                      MatchCase{"Arial", nullptr}));

// Where LibreOffice is installed, its OpenSymbol sorts before Symbol and contains its name.
TEST(RememberedFont, TheNameItselfWinsOverAnEarlierEntryContainingIt)
{
    const QStringList entries = list(
        {"Marlett", "OpenSymbol", "Standard Symbols PS", "Symbol", "Wingdings", "Wingdings 2"});
    // OpenSymbol at 1 and Standard Symbols PS at 2 both contain the name, but the entry equal to
    // it, at 3, is taken first.
    EXPECT_EQ(rememberedFontEntry(entries, QStringLiteral("Symbol")), 3);
    EXPECT_EQ(rememberedFontEntry(entries, QStringLiteral("SYMBOL")), 3);
    EXPECT_EQ(rememberedFontEntry(entries, QStringLiteral("wingdings 2")), 5);
    // Without an entry of that name, the first one containing it.
    EXPECT_EQ(rememberedFontEntry(entries, QStringLiteral("Symbols")), 2);
    // Neither entry equals the name, so the order decides: OpenSymbol at 0 wins, although Symbola
    // begins with the name.
    EXPECT_EQ(rememberedFontEntry(list({"OpenSymbol", "Symbola"}), QStringLiteral("Symbol")), 0);
}

TEST(RememberedFont, OnlyTheLettersAToZChangeCase)
{
    // A simple upper-casing would also fold é to É, ß to SS or ı to I.
    EXPECT_EQ(upperCaseAsciiLetters(QStringLiteral("ab\u00E9z\u00DF\u0131{")),
              QStringLiteral("AB\u00E9Z\u00DF\u0131{"));
    // É and é stay different letters, so this entry isn't found. In the next check the é is the
    // same on both sides and just C, A and F need folding.
    EXPECT_EQ(rememberedFontEntry(list({"Caf\u00C9 Sans"}), QStringLiteral("caf\u00E9")), -1);
    EXPECT_EQ(rememberedFontEntry(list({"Caf\u00E9 Sans"}), QStringLiteral("CAF\u00E9")), 0);
}

TEST(FontBoxOrder, SortsWithoutRegardToCaseAndKeepsDuplicates)
{
    QStringList names =
        list({"wingdings", "Arial", "Wingdings 2", "arial", "Wingdings", "Bodoni", "Wingdings"});
    sortLikeFontBox(names);
    // Names that differ in case alone stand in the order they were given: "Arial" before "arial",
    // and "wingdings" before the two "Wingdings", neither of which is dropped.
    EXPECT_EQ(names, list({"Arial", "arial", "Bodoni", "wingdings", "Wingdings", "Wingdings",
                           "Wingdings 2"}));
}

TEST(FontLists, TakeTrueTypeFamiliesOnlyAndSymbolOnesForTheSymbolList)
{
    const FontFamilyList families = {
        trueType("Liberation Sans"), symbol("Wingdings"), other("Fixed"),
        symbol("marlett"),           trueType("arial"),   other("Courier 10 Pitch")};
    // The first argument chooses the list: false for symbol fonts, true for all TrueType fonts.
    // The startup name "ignored" must not turn up in either, because there are TrueType families
    // to list.
    EXPECT_EQ(fontListContent(false, families, {"ignored"}).entries,
              list({"marlett", "Wingdings"}));
    EXPECT_FALSE(fontListContent(false, families, {}).symbolListFellBack);
    EXPECT_EQ(fontListContent(true, families, {"ignored"}).entries,
              list({"arial", "Liberation Sans", "marlett", "Wingdings"}));
}

TEST(FontLists, NoSymbolFontsGivesTheTrueTypeListAndSaysSo)
{
    const FontFamilyList families = {trueType("Tahoma"), other("Fixed"), trueType("Arial")};
    // "Fixed" is among the startup names yet missing from the result: one TrueType family is
    // enough to keep the startup names out.
    const FontListContent content = fontListContent(false, families, {"Fixed", "Tahoma"});
    EXPECT_TRUE(content.symbolListFellBack);
    EXPECT_EQ(content.entries, list({"Arial", "Tahoma"}));
    EXPECT_EQ(std::string(kNoSymbolFontsMessage), "No Symbol fonts installed - loading all fonts");
}

TEST(FontLists, NoTrueTypeFontsGivesEveryFontReportedAtStartup)
{
    const FontFamilyList families = {other("Fixed"), other("Terminal")};
    // "Fixed" and "fixed" both survive, as the startup names are sorted but not made unique.
    const std::vector<std::string> startup = {"Terminal", "Fixed", "System", "fixed"};
    const QStringList expected = list({"Fixed", "fixed", "System", "Terminal"});
    EXPECT_EQ(fontListContent(true, families, startup).entries, expected);
    const FontListContent symbolList = fontListContent(false, families, startup);
    // The flag is set here too: the symbol list fell back, first to TrueType fonts and then to the
    // startup names.
    EXPECT_TRUE(symbolList.symbolListFellBack);
    EXPECT_EQ(symbolList.entries, expected);
}

TEST(FontLists, NoFontsAtAllGivesAnEmptyList)
{
    EXPECT_TRUE(fontListContent(true, {}, {}).entries.isEmpty());
    EXPECT_TRUE(fontListContent(false, {}, {}).entries.isEmpty());
}

// The remembered index is used if it lies in the grid, otherwise the current one if that does,
// otherwise 0. With 223 as the last index, {500, 42} gives 42 and {-1, 300} gives 0.
struct SelectionCase
{
    int remembered;
    int current;
    int expected;
};

class RestoredSelectionTest : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(RestoredSelectionTest, UsesOnlyIndexesInsideTheGrid)
{
    EXPECT_EQ(restoredGridSelection(GetParam().remembered, GetParam().current, kSymbolCount - 1),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RestoredSelectionTest,
                         ::testing::Values(SelectionCase{59, -1, 59}, SelectionCase{0, 100, 0},
                                           SelectionCase{223, 5, 223},
                                           SelectionCase{224, -1, 0}, // one beyond the last
                                           SelectionCase{500, -1, 0}, SelectionCase{-5, -1, 0},
                                           SelectionCase{500, 42, 42}, SelectionCase{-5, 42, 42},
                                           SelectionCase{-1, 300, 0}));

TEST(FirstDrawnSelection, SkipsCodesWithoutAGlyph)
{
    const std::set<int> drawn = {3, 10, 200};
    const auto has = [&](int index) { return drawn.count(index) > 0; };
    struct Case
    {
        int preferred;
        int expected;
    };
    // A drawn index is kept, and one without a glyph moves on to the next drawn one: 4 gives 10,
    // and 59 gives 200. After 200 the search starts again from the front, so 201 gives 3. Indexes
    // outside the grid, -1 and 224, come back unchanged.
    for (const Case c :
         {Case{3, 3}, Case{4, 10}, Case{59, 200}, Case{201, 3}, Case{-1, -1}, Case{224, 224}}) {
        EXPECT_EQ(firstDrawnSelection(c.preferred, 224, has), c.expected) << c.preferred;
    }
    // With no glyph drawn at all, the search must end and give back the preferred index.
    EXPECT_EQ(firstDrawnSelection(59, 224, [](int) { return false; }), 59);
}

TEST(FontNameOfEntry, UsesTheFirstThirtyOneCharacters)
{
    const QString longName = QStringLiteral("Abcdefghijklmnopqrstuvwxyz 12345 Bold");
    // 26 letters, a space and "1234" make 31 characters, so the cut falls inside the number.
    EXPECT_EQ(fontNameOfEntry(longName), "Abcdefghijklmnopqrstuvwxyz 1234");
    EXPECT_EQ(fontNameOfEntry(longName).size(), 31u);
    EXPECT_EQ(fontNameOfEntry(QStringLiteral("Wingdings")), "Wingdings");
}
