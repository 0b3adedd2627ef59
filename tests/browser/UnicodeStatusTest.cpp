/*
 * Checks how a font name and a character code become the Unicode status, accessible name and
 * tooltip of a cell, and which installed fonts can draw a character. The status and cell tests
 * pass in the symbol flag, and the status tests the glyph presence too, so their texts follow from
 * the arguments. The InstalledFonts tests ask the fonts of the machine instead and hold only where
 * the expected set is installed. Code 74 of Wingdings serves in both groups: its equivalent is
 * known, yet the installed copy does not draw it.
 */
#include <gtest/gtest.h>

#include "browser/UnicodeStatus.h"
#include "platform/FontCoverage.h"

using namespace glyphwell;

// The glyph presence affects the note alone: code point and description stay the same whether or
// not the font draws the code.
TEST(UnicodeStatus, EquivalentNameGlyphAndNote)
{
    const UnicodeStatus smiley =
        unicodeStatus("Wingdings", 74, true, GlyphPresence::Missing, "Symbola");
    EXPECT_EQ(smiley.codePoint, std::optional<char32_t>(0x263A));
    EXPECT_EQ(smiley.description, "U+263A WHITE SMILING FACE");
    EXPECT_EQ(smiley.glyphText, QString::fromUtf16(u"\u263A"));
    EXPECT_EQ(smiley.glyphFamily, "Symbola");
    EXPECT_EQ(smiley.glyphNote, "This copy of Wingdings has no glyph for code 74");
    // Description and note are joined by a full stop and a space; with an empty note, as for drawn
    // below, the description stands without the stop.
    EXPECT_EQ(smiley.spokenText(),
              "U+263A WHITE SMILING FACE. This copy of Wingdings has no glyph for code 74");

    const UnicodeStatus drawn = unicodeStatus("Wingdings", 74, true, GlyphPresence::Drawn, "X");
    EXPECT_EQ(drawn.glyphNote, "");
    EXPECT_EQ(drawn.spokenText(), "U+263A WHITE SMILING FACE");

    // A font that is not installed gets its own wording, since the cell then shows glyphs of
    // another font, not a gap.
    EXPECT_EQ(
        unicodeStatus("Wingdings 2", 80, true, GlyphPresence::FontNotInstalled, "X").glyphNote,
        "Wingdings 2 is not installed; another font shows its codes");
}

TEST(UnicodeStatus, WithoutEquivalentTellsWhyAndOffersNoGlyph)
{
    // The family X is offered here too, but without a code point there is nothing to draw, so it
    // must not reach glyphFamily.
    const UnicodeStatus none = unicodeStatus("Marlett", 74, true, GlyphPresence::Drawn, "X");
    EXPECT_FALSE(none.codePoint);
    // With no code point the description carries the reason, so it is not empty.
    EXPECT_EQ(none.description,
              "Marlett is a symbol font whose codes have no known Unicode equivalents");
    EXPECT_EQ(none.glyphText, "");
    EXPECT_EQ(none.glyphFamily, "");
    // Symbol 240 is the private-use logo: no name, the label alone.
    EXPECT_EQ(unicodeStatus("Symbol", 240, true, GlyphPresence::Drawn, "").description, "U+F8FF");
}

// One cell of the chart: the three inputs, then the exact accessible name and tooltip expected for
// them.
struct CellCase
{
    const char* family;
    int code;
    bool symbolFont;
    const char* name;
    const char* toolTip;
};

// Adds nothing to the base; it gives the parameterised test its type of parameter.
class CellTextTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(CellTextTest, NamesTheCellForAScreenReaderAndTheTooltip)
{
    const CellCase& cell = GetParam();
    EXPECT_EQ(accessibleCellName(cell.family, cell.code, cell.symbolFont), cell.name);
    EXPECT_EQ(cellToolTip(cell.family, cell.code, cell.symbolFont), cell.toolTip);
}

// Keystrokes change form with the code: 74 gives the key J, 32 the word Spacebar, 127 and above
// Alt+0 and the code. The accessible name spells out an ampersand but shows J and é as they are.
// Where no character is known the name is the bare code, and the tooltip ends with the reason.
INSTANTIATE_TEST_SUITE_P(
    Fonts, CellTextTest,
    ::testing::Values(
        CellCase{"Wingdings", 74, true, "74, white smiling face",
                 "Code 74\nKeystroke: J\nU+263A WHITE SMILING FACE"},
        CellCase{"Webdings", 33, true, "33, spider", "Code 33\nKeystroke: !\nU+1F577 SPIDER"},
        CellCase{"Wingdings", 252, true, "252, check mark",
                 "Code 252\nKeystroke: Alt+0252\nU+2713 CHECK MARK"},
        CellCase{"Liberation Sans", 74, false, "74, J",
                 "Code 74\nKeystroke: J\nU+004A LATIN CAPITAL LETTER J"},
        CellCase{"Liberation Sans", 233, false, "233, \u00E9",
                 "Code 233\nKeystroke: Alt+0233\nU+00E9 LATIN SMALL LETTER E WITH ACUTE"},
        CellCase{"Liberation Sans", 32, false, "32, space",
                 "Code 32\nKeystroke: Spacebar\nU+0020 SPACE"},
        CellCase{"Liberation Sans", 38, false, "38, ampersand",
                 "Code 38\nKeystroke: &\nU+0026 AMPERSAND"},
        CellCase{"Liberation Sans", 127, false, "127",
                 "Code 127\nKeystroke: Alt+0127\nCode 127 is a control character in Liberation "
                 "Sans, with no Unicode equivalent"},
        CellCase{"Marlett", 74, true, "74",
                 "Code 74\nKeystroke: J\nMarlett is a symbol font whose codes have no known "
                 "Unicode equivalents"},
        CellCase{"Symbol", 240, true, "240, U+F8FF", "Code 240\nKeystroke: Alt+0240\nU+F8FF"}));

// The installed fonts of the tests: Wine's Wingdings draws only some of its codes; Symbola
// covers every equivalent of the table.
TEST(InstalledFonts, FreeTypeTellsWhichCodesTheCopyOfAFontDraws)
{
    EXPECT_EQ(installedGlyphPresence("Wingdings", 74, true), GlyphPresence::Missing);
    EXPECT_EQ(installedGlyphPresence("Wingdings", 108, true), GlyphPresence::Drawn);
    // The family name is matched without regard to case.
    EXPECT_EQ(installedGlyphPresence("wingdings", 108, true), GlyphPresence::Drawn);
    EXPECT_EQ(installedGlyphPresence("Liberation Sans", 74, false), GlyphPresence::Drawn);
    // An absent font must be told apart from an installed one that lacks the glyph, as the two
    // lead to different notes.
    EXPECT_EQ(installedGlyphPresence("Wingdings 3", 48, true), GlyphPresence::FontNotInstalled);
}

TEST(InstalledFonts, CoverageFindsAPlainFontForEveryEquivalent)
{
    EXPECT_EQ(familyCoveringCharacter(0x1F577), "Symbola");
    EXPECT_FALSE(familyCoveringCharacter(0x263A).isEmpty());
    EXPECT_FALSE(familyCoveringCharacter(U'J').isEmpty());
    // Wingdings has a picture at the code of J, so taking it for the letter would show a smiley.
    EXPECT_NE(familyCoveringCharacter(U'J'), "Wingdings");
    EXPECT_EQ(familyCoveringCharacter(0x10FFFD), ""); // private use: nothing covers it
    // After the symbol fonts' own ranges were asked for, a letter still comes from a text font.
    familyCoveringCharacter(0xF04A);
    // The results of these two calls are dropped; they are made for what the lookup may keep from
    // them. 0xF04A is 0xF000 + 74, the private-use place where a symbol font puts its code 74.
    familyCoveringCharacter(0x25AF);
    for (const char* symbolFont : {"Wingdings", "Webdings", "Symbol", "Marlett", "OpenSymbol"})
        EXPECT_NE(familyCoveringCharacter(U'A'), symbolFont);
}
