/*
 * Checks the copy of one Unicode character as plain text, RTF and HTML, all composed together from
 * a code point, a format and the family that covers it. The first tests spell out whole documents,
 * and later ones look at one detail: surrogate pairs, the text selector, escapes, sizes and
 * fallback fonts. The last puts a composed copy on an in-memory clipboard and reads each type
 * back.
 */
#include <gtest/gtest.h>

#include "core/system/Clipboard.h"
#include "core/text/UnicodeCopy.h"

using namespace glyphwell;

namespace {

// The Wingdings name does not reach the output: the documents expected below name the family
// passed beside the format.
SymbolFormat format(int size, Rgb color, bool bold, bool italic)
{
    SymbolFormat f;
    f.fontName = "Wingdings";
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.italic = italic;
    return f;
}

} // namespace

TEST(UnicodeCopy, SmileyAtTheDefaultFormat)
{
    const UnicodeCopy copy = composeUnicodeCopy(0x263A, SymbolFormat{}, "DejaVu Sans");
    EXPECT_EQ(copy.plainText, "\xE2\x98\xBA");
    // Font size is in half-points, so the default 14 is \fs28. The colour table begins with an
    // empty entry, which makes the symbol's colour \cf1. RTF names one family, whereas the HTML
    // below lists fallbacks after it.
    EXPECT_EQ(copy.rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 "
                        "DejaVu Sans;}}{\\colortbl;\\red0\\green0\\blue0;}"
                        "{\\plain\\f0\\fs28\\cf1 \\u9786?}}");
    EXPECT_EQ(copy.html,
              "<html><head><meta charset=\"utf-8\"></head><body><span style=\"font-family: "
              "'DejaVu Sans', 'Segoe UI Symbol', 'Symbola', "
              "sans-serif; font-size: 14pt; color: #000000\">&#x263A;</span></body></html>");
}

TEST(UnicodeCopy, EmojiDefaultTakesTheTextSelectorAndEveryStyle)
{
    // U+231B HOURGLASS (Wingdings 54) shows as an emoji unless told otherwise.
    const UnicodeCopy copy =
        composeUnicodeCopy(0x231B, format(16, 0xFF0000, true, true), "Symbola");
    EXPECT_EQ(copy.plainText, "\xE2\x8C\x9B\xEF\xB8\x8E");
    EXPECT_EQ(copy.rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 "
                        "Symbola;}}{\\colortbl;\\red255\\green0\\blue0;}"
                        "{\\plain\\f0\\fs32\\cf1\\b\\i \\u8987?\\u65038?}}");
    // Symbola is one of the usual fallbacks, but as the covering font it comes first and is not
    // listed again.
    EXPECT_NE(copy.html.find("'Symbola', 'Segoe UI Symbol', sans-serif; "
                             "font-size: 16pt; color: #ff0000; font-weight: bold; "
                             "font-style: italic\">&#x231B;&#xFE0E;</span>"),
              std::string::npos)
        << copy.html;
}

TEST(UnicodeCopy, CharacterBeyondTheFirstPlaneIsTwoSignedUnits)
{
    const UnicodeCopy copy = composeUnicodeCopy(0x1F577, SymbolFormat{}, "Symbola");
    EXPECT_EQ(copy.plainText, "\xF0\x9F\x95\xB7");
    // RTF counts in signed 16-bit UTF-16 units. U+1F577 splits into D83D and DD77, which are 55357
    // - 65536 = -10179 and 56695 - 65536 = -8841. HTML needs just one reference.
    EXPECT_NE(copy.rtf.find("\\cf1 \\u-10179?\\u-8841?}}"), std::string::npos) << copy.rtf;
    EXPECT_NE(copy.html.find(">&#x1F577;<"), std::string::npos) << copy.html;
}

TEST(UnicodeCopy, EmojiDefaultBeyondTheFirstPlaneTakesTheSelectorAfterBothUnits)
{
    // U+1F4A3 BOMB (Wingdings 77).
    const UnicodeCopy copy = composeUnicodeCopy(0x1F4A3, SymbolFormat{}, "Symbola");
    EXPECT_EQ(copy.plainText, "\xF0\x9F\x92\xA3\xEF\xB8\x8E");
    // The pair is D83D and DCA3, the latter 56483 - 65536 = -9053. A selector between the two
    // units would break the pair.
    EXPECT_NE(copy.rtf.find("\\cf1 \\u-10179?\\u-9053?\\u65038?}}"), std::string::npos) << copy.rtf;
}

struct RtfCase
{
    char32_t codePoint;
    int size;
    const char* run; // the run's formatting and character
};

class UnicodeCopyRtfTest : public ::testing::TestWithParam<RtfCase>
{
};

TEST_P(UnicodeCopyRtfTest, WritesTheRun)
{
    const UnicodeCopy copy =
        composeUnicodeCopy(GetParam().codePoint, format(GetParam().size, 0, false, false), "F");
    // The first closing brace ends the run's group and the second the document, so comparing the
    // tail covers the whole run and leaves the header to other tests.
    const std::string expected = std::string("{\\plain") + GetParam().run + "}}";
    EXPECT_EQ(copy.rtf.substr(copy.rtf.size() - expected.size()), expected) << copy.rtf;
}

// Size 300 keeps 300 - 256 = 44 points, hence \fs88, and size 0 comes out as 10 points, \fs20.
// ASCII is written as itself, with a backslash before RTF's three special characters; 0xFFFF turns
// into 65535 - 65536 = -1.
INSTANTIATE_TEST_SUITE_P(
    SizesAndCharacters, UnicodeCopyRtfTest,
    ::testing::Values(
        RtfCase{'J', 14, "\\f0\\fs28\\cf1 J"}, RtfCase{'\\', 14, "\\f0\\fs28\\cf1 \\\\"},
        RtfCase{'{', 14, "\\f0\\fs28\\cf1 \\{"}, RtfCase{'}', 14, "\\f0\\fs28\\cf1 \\}"},
        RtfCase{0xE9, 14, "\\f0\\fs28\\cf1 \\u233?"}, RtfCase{0xFFFF, 14, "\\f0\\fs28\\cf1 \\u-1?"},
        // The size follows the copy as text: 0 is the default, the low byte only.
        RtfCase{'J', 0, "\\f0\\fs20\\cf1 J"}, RtfCase{'J', 300, "\\f0\\fs88\\cf1 J"},
        RtfCase{'J', 6, "\\f0\\fs12\\cf1 J"}, RtfCase{'J', 72, "\\f0\\fs144\\cf1 J"}));

TEST(UnicodeCopy, FontNamesAreEscapedInBothDocuments)
{
    const UnicodeCopy copy = composeUnicodeCopy(0x263A, SymbolFormat{}, "Odd;{Font}'s");
    // A semicolon would end the font entry early, so it becomes the hex escape 3b, and the braces
    // are escaped to keep the groups balanced. The apostrophe matters only in the quoted CSS name
    // below.
    EXPECT_NE(copy.rtf.find("\\fcharset0 Odd\\'3b\\{Font\\}'s;}"), std::string::npos) << copy.rtf;
    EXPECT_NE(copy.html.find("font-family: 'Odd;{Font}\\'s',"), std::string::npos) << copy.html;
}

TEST(UnicodeCopy, WithoutACoveringFontTheWellKnownSymbolFontsStandIn)
{
    EXPECT_EQ(unicodeCopyFontList(""), (QStringList{"Segoe UI Symbol", "Symbola"}));
    // The duplicate check ignores case and keeps the caller's spelling.
    EXPECT_EQ(unicodeCopyFontList("symbola"), (QStringList{"symbola", "Segoe UI Symbol"}));
    const UnicodeCopy copy = composeUnicodeCopy(0x263A, SymbolFormat{}, "");
    EXPECT_NE(copy.rtf.find("\\fcharset0 Segoe UI Symbol;}}"), std::string::npos) << copy.rtf;
}

TEST(UnicodeCopy, ClipboardGetsEveryFormat)
{
    MemoryClipboard clipboard;
    overrideClipboard(&clipboard);
    const UnicodeCopy copy = composeUnicodeCopy(0x263A, SymbolFormat{}, "Symbola");
    putUnicodeOnClipboard(copy);
    // Undone before the asserts, which may leave the test early while the clipboard is a local.
    overrideClipboard(nullptr);
    for (const char* type : {"text/rtf", "text/richtext", "application/rtf"}) {
        ASSERT_NE(clipboard.find(type), nullptr) << type;
        EXPECT_EQ(clipboard.find(type)->bytes, copy.rtf);
    }
    ASSERT_NE(clipboard.find("text/html"), nullptr);
    EXPECT_EQ(clipboard.find("text/html")->bytes, copy.html);
    ASSERT_NE(clipboard.find("text/plain"), nullptr);
    EXPECT_EQ(clipboard.find("text/plain")->bytes, copy.plainText);
}
