/*
 * Tests how a requested font name leads to a family, including names cut to 31 characters.
 * familyDenotedBy is checked against lists given in a table, so those cases need no fonts. The
 * InstalledFamilyNamed tests then use the fonts of the machine, following a cut name through the
 * lookup, the Qt font and the FreeType metrics; they need the families from TestFonts.h and
 * Wingdings to be installed.
 */
#include <QFontInfo>
#include <gtest/gtest.h>

#include "core/fonts/FontFamilies.h"
#include "core/fonts/FontMetrics.h"
#include "core/fonts/FontNameResolution.h"
#include "tests/TestFonts.h"

using namespace glyphwell;

namespace {

// Exactly as long as a cut name. The table also tries 30 and 32 characters, and neither counts as
// a cut.
const std::string kCut(31, 'x');

struct DenotedCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::string requested;
    std::vector<std::string> families;
    // No value means that no family may be found.
    std::optional<std::string> denoted;
};

class FamilyDenotedTest : public ::testing::TestWithParam<DenotedCase>
{
};

TEST_P(FamilyDenotedTest, ByNameOrByTheCutItWasCutTo)
{
    const DenotedCase& c = GetParam();
    EXPECT_EQ(familyDenotedBy(c.requested, c.families), c.denoted);
}

// The five Hebrew letters take two bytes each, so this is 10 + 26 = 36 bytes. A count of bytes
// would take it for a name longer than a cut and find nothing.
const std::string kHebrew31 =
    "\xD7\xA1\xD7\x9E\xD7\x9C\xD7\x99\xD7\x9D" + std::string(26, 'a'); // 31 characters

// In the box order case the list order would give " Zeta" and plain byte order " Beta", since 'B'
// is below 'a'; " alpha" comes first only when letter case is ignored. In the case after it the
// longer family is listed first, yet the exact name wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyDenotedTest,
    ::testing::Values(
        DenotedCase{"ExactName", "Wingdings", {"Webdings", "Wingdings"}, "Wingdings"},
        DenotedCase{"LetterCaseAside", "wINGDINGS", {"Wingdings"}, "Wingdings"},
        DenotedCase{"TypoIsNoFamily", "Wingding", {"Wingdings", "Wingdings 2"}, std::nullopt},
        DenotedCase{"EmptyIsNoFamily", "", {"Wingdings"}, std::nullopt},
        DenotedCase{"CutNameFindsItsFamily", kCut, {"Arial", kCut + "yz"}, kCut + "yz"},
        DenotedCase{"CutNameTakesTheFirstInBoxOrder",
                    kCut,
                    {kCut + " Zeta", kCut + " alpha", kCut + " Beta"},
                    kCut + " alpha"},
        DenotedCase{"FamilyOfTheCutNameItselfWins", kCut, {kCut + "y", kCut}, kCut},
        DenotedCase{"ShorterNameIsNoCut", kCut.substr(0, 30), {kCut + "y"}, std::nullopt},
        DenotedCase{"LongerNameIsNoCut", kCut + "y", {kCut + "yz"}, std::nullopt},
        DenotedCase{
            "CharactersAreCountedNotBytes", kHebrew31, {kHebrew31 + " Sym"}, kHebrew31 + " Sym"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the fonts of the test machine ---------------------------------------------------------

TEST(InstalledFamilyNamed, FindsTheTestFamiliesByNameAndByTheirCut)
{
    const std::string longFamily = longSymbolFamily();
    EXPECT_EQ(installedFamilyNamed(longFamily), longFamily);
    // substr counts bytes, so this is a 31-character cut only while the long family's name is
    // ASCII.
    EXPECT_EQ(installedFamilyNamed(longFamily.substr(0, 31)), longFamily);
    EXPECT_EQ(installedFamilyNamed(kHebrewSymbolFamily), kHebrewSymbolFamily);
    EXPECT_EQ(installedFamilyNamed("wingdings"), "Wingdings");
    EXPECT_EQ(installedFamilyNamed("NoSuchFont"), std::nullopt);
    // One letter short of an installed name: only a name of the full cut length may stand for a
    // longer one.
    EXPECT_EQ(installedFamilyNamed("Wingding"), std::nullopt);
}

// The grid, the preview and the chart take their fonts through the toolkit.
TEST(InstalledFamilyNamed, ToolkitFontOfACutNameIsTheLongFamily)
{
    const std::string longFamily = longSymbolFamily();
    const QString cut = QString::fromStdString(longFamily.substr(0, 31));
    // QFontInfo tells which family was really matched, while QFont would only repeat the requested
    // name and hide a substitute.
    EXPECT_EQ(QFontInfo(QFont(installedFamily(cut))).family().toStdString(), longFamily);
    EXPECT_EQ(installedFamily(QStringLiteral("Wingdings")), QStringLiteral("Wingdings"));
}

// The pictures measure with FreeType: the long family is Wingdings under another name, so a
// picture of its cut name measures exactly as one of Wingdings, not as a stand-in font.
TEST(InstalledFamilyNamed, PictureMetricsOfACutNameAreTheLongFamilys)
{
    const FontMetricsSource& metrics = freeTypeFontMetrics();
    for (const int code : {74, 159, 252}) {
        // Both requests differ in nothing but the name, so a difference in the measures can come
        // only from the font that was found.
        const CharacterMetrics wingdings = metrics.measure({"Wingdings", 300, 400, false}, code);
        const CharacterMetrics cut =
            metrics.measure({longSymbolFamily().substr(0, 31), 300, 400, false}, code);
        EXPECT_TRUE(cut.symbolFont) << code;
        EXPECT_EQ(cut.advance, wingdings.advance) << code;
        EXPECT_EQ(cut.cellHeight, wingdings.cellHeight) << code;
        EXPECT_EQ(cut.ascent, wingdings.ascent) << code;
    }
}

} // namespace
