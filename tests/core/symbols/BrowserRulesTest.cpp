/*
 * Checks the small calculations behind the symbol grid: the key text for a character code, the
 * conversion between points and font height, the columns of the grid and the limit on font names.
 * All are pure functions, so each test compares plain values.
 */
#include <gtest/gtest.h>

#include "core/symbols/ColumnLayout.h"
#include "core/symbols/Keystroke.h"
#include "core/symbols/SymbolFormat.h"

using namespace glyphwell;

struct KeystrokeCase
{
    int code;
    const char* expected;
};

class KeystrokeTest : public ::testing::TestWithParam<KeystrokeCase>
{
};

TEST_P(KeystrokeTest, TellsTheKeyOrTheAltSequence)
{
    EXPECT_EQ(keystrokeText(GetParam().code), GetParam().expected);
}

// 32 is named, 33 to 126 show the character itself, and from 127 the code is given in the Alt
// form.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, KeystrokeTest,
    ::testing::Values(KeystrokeCase{32, "Keystroke: Spacebar"}, KeystrokeCase{33, "Keystroke: !"},
                      KeystrokeCase{38, "Keystroke: &"}, KeystrokeCase{74, "Keystroke: J"},
                      KeystrokeCase{126, "Keystroke: ~"}, KeystrokeCase{127, "Keystroke: Alt+0127"},
                      KeystrokeCase{160, "Keystroke: Alt+0160"},
                      KeystrokeCase{169, "Keystroke: Alt+0169"},
                      KeystrokeCase{255, "Keystroke: Alt+0255"}));

TEST(FontHeight, DesignFontIsNineteenPixelsAtNinetySix)
{
    // 14 * 96 / 72 is 18.67, rounded to 19 and made negative. Back again, 19 * 72 / 96 is 14.25,
    // which gives 14.
    EXPECT_EQ(fontHeightFromPoints(14, 96), -19);
    EXPECT_EQ(pointsFromFontHeight(-19, 96), 14);
}

TEST(FontHeight, EverySizeFromSixToSeventyTwoSurvivesTheRoundTrip)
{
    // From 96 DPI a point is more than one pixel, so neighbouring sizes get different heights and
    // can be told apart.
    for (int dpi : {96, 120, 144}) {
        for (int points = kSmallestSize; points <= kLargestSize; ++points) {
            const int height = fontHeightFromPoints(points, dpi);
            EXPECT_LT(height, 0);
            EXPECT_EQ(pointsFromFontHeight(height, dpi), points) << points << " pt at " << dpi;
        }
    }
}

TEST(FontHeight, HalvesRoundAwayFromZero)
{
    // 6 pt at 120 DPI is exactly 10 pixels; 9 pt at 120 DPI is 15; 3 pt at 132 is 5.5 -> 6.
    EXPECT_EQ(fontHeightFromPoints(6, 120), -10);
    EXPECT_EQ(fontHeightFromPoints(3, 132), -6);
    EXPECT_EQ(fontHeightFromPoints(-3, 132), 6);
    EXPECT_EQ(fontHeightFromPoints(0, 96), 0);
}

TEST(FontHeight, NegativeSizeNamesTheCellHeightAndReadsBackNegative)
{
    // 20 * 96 / 72 is 26.67, so 27, with the sign turned round.
    EXPECT_EQ(fontHeightFromPoints(-20, 96), 27);
    EXPECT_EQ(pointsFromFontHeight(27, 96), -20);
}

TEST(Columns, DesignGridOfWingdingsHasTwentyOneColumnsAtWidthEighteen)
{
    // 386 pixels wide with a "W" of 9 pixels: pitch 18, 21 columns.
    EXPECT_EQ(symbolColumnCount(386, 9), 21);
    EXPECT_EQ(symbolColumnWidth(386, 21), 19); // (386 + 21 - 3) div 21
}

TEST(Columns, CountAndWidthRules)
{
    EXPECT_EQ(symbolColumnCount(386, 0), 1);  // no measurable "W": still one column
    EXPECT_EQ(symbolColumnCount(100, 60), 0); // wider pitch than the grid: a single list
    // No columns means one entry across the full width, which also avoids dividing by zero.
    EXPECT_EQ(symbolColumnWidth(386, 0), 386);
    EXPECT_EQ(symbolColumnWidth(10, 1), 8);
}

TEST(FontName, LimitedToThirtyOneCharacters)
{
    const std::string longName(40, 'x');
    EXPECT_EQ(limitedFontName(longName).size(), 31u);
    EXPECT_EQ(limitedFontName("Wingdings"), "Wingdings");
    // Characters, not bytes: 30 letters and two two-byte characters keep the first of them whole.
    const std::string accented = std::string(30, 'a') + "\xC3\xA9\xC3\xA9";
    // The result is 31 characters but 32 bytes.
    EXPECT_EQ(limitedFontName(accented), std::string(30, 'a') + "\xC3\xA9");
}
