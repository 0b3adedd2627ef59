/*
 * Checks the path from a font's code to a Unicode character, its name and its text form. A table
 * font is answered from its rows, a text font by Windows-1252, and other symbol fonts have no
 * equivalent. The first tests hold the table itself to its counts, order and ranges, and others
 * pin single rows. The names are compared with ICU's own, and the last tests convert whole
 * strings, which combines the lookup, the text selector and the report of what couldn't be
 * converted.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <unicode/uchar.h>

#include "core/fonts/FontCatalogue.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/symbols/UnicodeNameTable.h"

using namespace glyphwell;

namespace {

QString fromCodePoint(char32_t codePoint)
{
    // Works for characters above U+FFFF as well, which take two UTF-16 units and don't fit in one
    // QChar.
    return QString::fromUcs4(&codePoint, 1);
}

QString icuName(char32_t codePoint)
{
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(codePoint), U_UNICODE_CHAR_NAME, name,
                                      sizeof name, &status);
    // ICU reports length 0 for a character without a name, and an error if the name doesn't fit
    // the buffer; both become an empty string here.
    return U_SUCCESS(status) && length > 0 ? QString::fromLatin1(name, length) : QString();
}

} // namespace

TEST(UnicodeTable, HoldsEveryFontWithItsCountOfCodes)
{
    std::map<QString, int> counts;
    for (const UnicodeMapping& row : unicodeMappings())
        ++counts[row.family];
    // URW's fonts, from the Adobe encodings: every code but the controls and those that the
    // encodings send to Adobe's private-use pieces of brackets.
    const std::map<QString, int> expected = {
        {"Symbol", 190},      {"Webdings", 223},           {"Wingdings", 223},
        {"Wingdings 2", 217}, {"Wingdings 3", 208},        {"D050000L", 188},
        {"Dingbats", 188},    {"Standard Symbols L", 160}, {"Standard Symbols PS", 160}};
    // Comparing whole maps also catches a font that is missing or one too many. The grid has 224
    // codes, 32 to 255, so 223 means that a single code has no row: in Wingdings that is 255.
    EXPECT_EQ(counts, expected);
    // The order of the families matters as well, since vectors are compared element by element.
    EXPECT_EQ(unicodeMappedFamilies(),
              (std::vector<QString>{"Symbol", "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3",
                                    "D050000L", "Dingbats", "Standard Symbols L",
                                    "Standard Symbols PS"}));
}

TEST(UnicodeTable, UrwSymbolFontsAnswerFromTheAdobeEncodings)
{
    struct Case
    {
        const char* family;
        int code;
        std::optional<char32_t> equivalent;
    };
    const Case cases[] = {
        {"Standard Symbols PS", 0x61, U'\u03B1'},    // alpha
        {"standard symbols l", 0x61, U'\u03B1'},     // the older name, any case
        {"Standard Symbols PS", 0xC6, U'\u2205'},    // empty set
        {"Standard Symbols PS", 0xE6, std::nullopt}, // a piece of a bracket: private use
        {"D050000L", 0x33, U'\u2713'},               // check mark
        {"Dingbats", 0x48, U'\u2605'},               // black star
        {"D050000L", 0xFE, U'\u27BE'},
        {"D050000L", 0x7F, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unicodeEquivalent(c.family, c.code, true), c.equivalent)
            << c.family << " " << c.code;
        // The family is known even where the code has no equivalent, as with 0xE6 of Standard
        // Symbols PS.
        EXPECT_TRUE(isKnownSymbolFamily(c.family)) << c.family;
    }
}

TEST(UnicodeTable, RowsAreCodesOfTheGridOnceEachInOrder)
{
    std::set<std::pair<QString, int>> seen;
    const UnicodeMapping* previous = nullptr;
    for (const UnicodeMapping& row : unicodeMappings()) {
        EXPECT_GE(row.code, 32);
        EXPECT_LE(row.code, 255);
        // Zero must not occur as a target, which lets the pinned rows below use it for "none".
        EXPECT_GT(row.codePoint, 0u);
        EXPECT_LE(row.codePoint, 0x10FFFFu);
        // insert reports false in second when the pair of family and code was there already, so a
        // duplicate row fails.
        EXPECT_TRUE(seen.insert({row.family, row.code}).second) << row.family.toStdString();
        // Codes must rise within a family but start again at the next one, so rows are compared
        // only when both belong to the same font.
        if (previous != nullptr && previous->family == row.family) {
            EXPECT_LT(previous->code, row.code);
        }
        // The lookup answers every row the table lists.
        EXPECT_EQ(unicodeEquivalent(row.family, row.code, true), row.codePoint);
        previous = &row;
    }
}

struct TableCase
{
    const char* family;
    int code;
    char32_t codePoint; // 0: none
};

class UnicodeTableRowTest : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(UnicodeTableRowTest, GivesTheEquivalentOfTheFontsCode)
{
    const TableCase& row = GetParam();
    const std::optional<char32_t> found = unicodeEquivalent(row.family, row.code, true);
    if (row.codePoint == 0) {
        EXPECT_FALSE(found.has_value()) << std::hex << found.value_or(0);
    } else {
        // Comparing with an optional, rather than reading the value, makes a missing equivalent
        // fail the check instead of being an invalid access.
        EXPECT_EQ(found, std::optional<char32_t>(row.codePoint));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PinnedRows, UnicodeTableRowTest,
    ::testing::Values(TableCase{"Wingdings", 74, 0x263A}, TableCase{"Wingdings", 252, 0x2713},
                      TableCase{"Wingdings", 40, 0x1F57F}, TableCase{"Wingdings", 32, 0x20},
                      TableCase{"Wingdings", 255, 0}, TableCase{"Webdings", 33, 0x1F577},
                      TableCase{"Webdings", 128, 0x1F6B9}, TableCase{"Symbol", 229, 0x2211},
                      TableCase{"Symbol", 97, 0x3B1}, TableCase{"Symbol", 255, 0},
                      // suchthat, a corrected row: full height, as element (206) is.
                      TableCase{"Symbol", 39, 0x220B}, TableCase{"Symbol", 206, 0x2208},
                      TableCase{"Wingdings 2", 80, 0x1F5F8}, TableCase{"Wingdings 3", 48, 0x2B7D},
                      // Letter case aside, and only the whole name.
                      TableCase{"WINGDINGS", 74, 0x263A}, TableCase{"wingdings 2", 80, 0x1F5F8},
                      TableCase{"Wingdings2", 80, 0}, TableCase{"Wingding", 74, 0},
                      // Outside the grid's codes.
                      TableCase{"Wingdings", 31, 0}, TableCase{"Wingdings", 256, 0},
                      TableCase{"Wingdings", -1, 0}));

TEST(UnicodeEquivalent, TextFontCodeIsItsWindows1252Character)
{
    // Windows-1252 agrees with Unicode for 74, 233 and 32 but not for 128, which is the euro sign,
    // U+20AC.
    EXPECT_EQ(unicodeEquivalent("Liberation Sans", 74, false), std::optional<char32_t>(U'J'));
    EXPECT_EQ(unicodeEquivalent("Liberation Sans", 128, false), std::optional<char32_t>(0x20AC));
    EXPECT_EQ(unicodeEquivalent("Liberation Sans", 233, false), std::optional<char32_t>(0xE9));
    EXPECT_EQ(unicodeEquivalent("Liberation Sans", 32, false), std::optional<char32_t>(0x20));
    // 127 is the delete control, and the other five are codes that Windows-1252 leaves unassigned.
    for (int control : {127, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_FALSE(unicodeEquivalent("Liberation Sans", control, false)) << control;
}

TEST(UnicodeEquivalent, OtherSymbolFontsHaveNone)
{
    // The last argument says whether the font is a symbol font. Without it, as in the next calls,
    // the installed font's own kind decides.
    EXPECT_FALSE(unicodeEquivalent("Marlett", 74, true));
    // The font list's own answer: the test fonts install Marlett with a symbol cmap.
    EXPECT_FALSE(unicodeEquivalent("Marlett", 74));
    EXPECT_EQ(unicodeEquivalent("Liberation Sans", 74), std::optional<char32_t>(U'J'));
    // A table font is answered by its name, whatever is installed under it.
    EXPECT_EQ(unicodeEquivalent("Webdings", 33, false), std::optional<char32_t>(0x1F577));
}

TEST(UnicodeEquivalent, ReasonForNoneNamesTheCase)
{
    // One message for each way to have no equivalent: a table font without a row for the code, a
    // symbol font without a table, and a text font's control code.
    EXPECT_EQ(noUnicodeEquivalentReason("Symbol", 255, true),
              "Code 255 of Symbol has no Unicode equivalent");
    EXPECT_EQ(noUnicodeEquivalentReason("Marlett", 74, true),
              "Marlett is a symbol font whose codes have no known Unicode equivalents");
    EXPECT_EQ(noUnicodeEquivalentReason("Liberation Sans", 127, false),
              "Code 127 is a control character in Liberation Sans, with no Unicode equivalent");
}

TEST(UnicodeNames, LabelAndNameOfACodePoint)
{
    // Labels have at least four hexadecimal digits, so 0x4A is padded to 004A, while 0x1F577 keeps
    // its five.
    EXPECT_EQ(codePointLabel(0x4A), "U+004A");
    EXPECT_EQ(codePointLabel(0x263A), "U+263A");
    EXPECT_EQ(codePointLabel(0x1F577), "U+1F577");
    EXPECT_EQ(unicodeName(0x263A), "WHITE SMILING FACE");
    EXPECT_EQ(unicodeName(0x1F577), "SPIDER");
    EXPECT_EQ(unicodeName(0x20), "SPACE");
    // U+0081 is a control and U+10FFFF a noncharacter. Neither has a Unicode name, and the answer
    // is an empty string rather than a made-up label.
    EXPECT_EQ(unicodeName(0x81), "");
    EXPECT_EQ(unicodeName(0x10FFFF), "");
}

TEST(UnicodeNames, EveryTableTargetHasANameButThePrivateUseOne)
{
    for (const UnicodeMapping& row : unicodeMappings()) {
        // Symbol 240, the maker's logo, maps to U+F8FF in the private use area.
        const bool privateUse = row.codePoint >= 0xE000 && row.codePoint <= 0xF8FF;
        // Comparing the two conditions checks both directions: a private-use target must have no
        // name, and any other target must have one.
        EXPECT_EQ(unicodeName(row.codePoint).isEmpty(), privateUse)
            << row.family.toStdString() << ' ' << row.code;
    }
}

// The names the build wrote down are ICU's own, and cover every character a code of the table
// or of a text font stands for, so that none of those asks ICU at run time.
TEST(UnicodeNames, WrittenNamesAreIcusForEveryTableRowAndTextFontCode)
{
    std::vector<char32_t> characters;
    for (const UnicodeMapping& row : unicodeMappings())
        characters.push_back(row.codePoint);
    for (int code = 32; code <= 255; ++code) {
        // Arial has no table and is passed as a text font, so this goes through the Windows-1252
        // characters; codes without one are skipped.
        if (const std::optional<char32_t> character = unicodeEquivalent("Arial", code, false))
            characters.push_back(*character);
    }
    const UnicodeNameEntry* const begin = kUnicodeNameEntries;
    const UnicodeNameEntry* const end = kUnicodeNameEntries + kUnicodeNameEntryCount;
    // The entries must be in ascending order of code point. The search below goes through them one
    // by one, so it would find an entry even if this check failed.
    EXPECT_TRUE(
        std::is_sorted(begin, end, [](const UnicodeNameEntry& a, const UnicodeNameEntry& b) {
            return a.codePoint < b.codePoint;
        }));
    for (const char32_t character : characters) {
        const auto entry = std::find_if(
            begin, end, [&](const UnicodeNameEntry& e) { return e.codePoint == character; });
        // Ends the test if the entry is missing, because the lines below read through the pointer,
        // and end lies past the last entry.
        ASSERT_NE(entry, end) << "U+" << std::hex << character << " is not written down";
        // An entry holds no text of its own: its name is a stretch of one shared Latin-1 text,
        // given by offset and length. The length is needed, as nothing here relies on a
        // terminator.
        const QString written =
            QString::fromLatin1(kUnicodeNameText + entry->nameOffset, entry->nameLength);
        EXPECT_EQ(written, icuName(character)) << "U+" << std::hex << character;
        EXPECT_EQ(unicodeName(character), written);
        // The emoji flag is written down beside the name, so it is compared with ICU's property
        // too.
        EXPECT_EQ(entry->emojiPresentation,
                  u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_PRESENTATION))
            << "U+" << std::hex << character;
    }
    // Any other character is ICU's to name.
    EXPECT_EQ(unicodeName(0x4E00), "CJK UNIFIED IDEOGRAPH-4E00");
    EXPECT_TRUE(prefersEmojiPresentation(0x1F600)); // GRINNING FACE
}

TEST(TextPresentation, SelectorFollowsOnlyEmojiDefaults)
{
    EXPECT_TRUE(prefersEmojiPresentation(0x231A));  // WATCH
    EXPECT_FALSE(prefersEmojiPresentation(0x263A)); // WHITE SMILING FACE: text by default
    EXPECT_FALSE(prefersEmojiPresentation(U'J'));
    // U+FE0E is the variation selector that asks for text style. It is appended to WATCH, an emoji
    // by default, but not to U+263A, which is text already.
    EXPECT_EQ(textPresentation(0x231A), QString::fromUtf16(u"\u231A\uFE0E"));
    EXPECT_EQ(textPresentation(0x263A), QString::fromUtf16(u"\u263A"));
    EXPECT_EQ(textPresentation(0x1F4A3), fromCodePoint(0x1F4A3) + QChar(0xFE0E)); // BOMB
    EXPECT_EQ(textPresentation(0x1F577), fromCodePoint(0x1F577));                 // SPIDER
}

TEST(TextPresentation, OnlyTheEmojiDefaultsOfWingdingsTakeTheSelector)
{
    // 56 Wingdings targets are emoji at all, but 21 of those (the smiley among them) are drawn
    // as text unless asked otherwise; only the other 35 need the selector.
    int emoji = 0;
    for (const UnicodeMapping& row : unicodeMappings())
        emoji += row.family == "Wingdings" && prefersEmojiPresentation(row.codePoint);
    EXPECT_EQ(emoji, 35);
}

TEST(SymbolTextConversion, ConvertsARunAndListsWhatHasNoEquivalent)
{
    const QString input = QString::fromUtf16(u"JK\n\uF04A\u00FF\u263A");
    const SymbolTextConversion converted = convertSymbolText("Wingdings", true, input, false);
    // J (74) and K (75) are converted and the line break is kept. U+F04A is code 74 in the
    // private-use form of symbol fonts, 0xF000 plus the code, so it gives the same smiley as J.
    // Code 255 has no row and U+263A is no code of the font, so each becomes U+FFFD.
    EXPECT_EQ(converted.text, QString::fromUtf16(u"\u263A\U0001F610\n\u263A\uFFFD\uFFFD"));
    ASSERT_EQ(converted.unconverted.size(), 2u);
    // Positions count the input's characters from 1, line break included: J, K, the break and
    // U+F04A are 1 to 4, so U+00FF is 5.
    EXPECT_EQ(converted.unconverted[0].position, 5);
    EXPECT_EQ(converted.unconverted[0].code, 255);
    EXPECT_EQ(converted.unconverted[1].position, 6);
    // -1 says that the character isn't a code of the font at all; the character itself is then
    // reported in the next field.
    EXPECT_EQ(converted.unconverted[1].code, -1);
    EXPECT_EQ(converted.unconverted[1].character, 0x263Au);

    const SymbolTextConversion symbol =
        convertSymbolText("Symbol", true, QString::fromUtf16(u"a\u00FF"), false);
    ASSERT_EQ(symbol.unconverted.size(), 1u);
    // Second character of the input. Counted from 0, in the input or in the output, it would be 1.
    EXPECT_EQ(symbol.unconverted[0].position, 2);
    EXPECT_EQ(symbol.unconverted[0].code, 255);
}

TEST(SymbolTextConversion, SelectorsOnRequestAndTextFontsPassThrough)
{
    // Wingdings 54 is HOURGLASS, an emoji by default.
    EXPECT_EQ(convertSymbolText("Wingdings", true, "6J", true).text,
              QString::fromUtf16(u"\u231B\uFE0E\u263A"));
    EXPECT_EQ(convertSymbolText("Wingdings", true, "6J", false).text,
              QString::fromUtf16(u"\u231B\u263A"));
    // A text font's characters are already Unicode, so the euro sign stays as it is and isn't
    // taken for a code out of range.
    EXPECT_EQ(
        convertSymbolText("Liberation Sans", false, QString::fromUtf16(u"\u20ACa"), false).text,
        QString::fromUtf16(u"\u20ACa"));
    const SymbolTextConversion marlett = convertSymbolText("Marlett", true, "ab", false);
    // A symbol font without a table converts nothing, so both letters are listed.
    EXPECT_EQ(marlett.unconverted.size(), 2u);
}
