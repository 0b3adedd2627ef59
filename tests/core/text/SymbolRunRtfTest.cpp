/*
 * Checks how a run of symbols, each with its own font, size, colour and style, becomes one RTF
 * document, plain text and clipboard entries. The helpers build a symbol in one call and decide by
 * name which families count as symbol fonts, so the answer is the same on each machine. A run of
 * one is compared with the one-symbol writer's output, longer runs with RTF spelled out here. The
 * last test does the same for Unicode characters, whose RTF numbers its colours from 1 and whose
 * copy also has HTML.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system/Clipboard.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"
#include "core/text/UnicodeCopy.h"
#include "tests/TestFiles.h"

using namespace glyphwell;

namespace {

FormattedSymbol symbol(std::string font, int code, int size = 14, Rgb color = 0, bool bold = false,
                       bool italic = false)
{
    FormattedSymbol s;
    s.format.fontName = std::move(font);
    s.format.size = size;
    s.format.color = color;
    s.format.bold = bold;
    s.format.italic = italic;
    s.code = code;
    return s;
}

// The match is exact, so "wingdings" and "Symbol" are not symbol fonts here although "WINGDINGS"
// is. In the worked example a lower-case name shares the entry of the earlier "Wingdings" and with
// it that entry's \fcharset2.
bool symbolFontsByName(const std::string& family)
{
    return family == "Wingdings" || family == "Webdings" || family == "WINGDINGS" ||
           family == "D050000L" || family == "Standard Symbols PS";
}

const std::string kHead = "{\\rtf1\\ansi\\deff0\\deftab720";
// The fourteen default colours at entries 1 to 14. Entry 0 is left out because it takes the first
// symbol's colour, and the first colour added behind the defaults is therefore \cf15.
const std::string kDefaultColorsAfterFirst =
    "\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
    "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green0\\blue255;"
    "\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red0\\green255\\blue0;"
    "\\red0\\green255\\blue255;\\red0\\green128\\blue128;\\red0\\green0\\blue128;"
    "\\red255\\green255\\blue255;\\red192\\green192\\blue192;\\red128\\green128\\blue128;";
const std::string kPage = "\\paperw12240\\paperh15840\\margl1880\\margr1880\\margt1440\\margb1440";

} // namespace

// A run of one symbol is the one-symbol document, byte for byte, whatever its format.
TEST(SymbolRunRtf, oneSymbolIsTheOneSymbolDocument)
{
    // The stored file pins the bytes themselves; the loop below shows that two writers agree,
    // which they would also do if both changed alike.
    EXPECT_EQ(writeSymbolRunRtf({symbol("Wingdings", 74)}, symbolFontsByName),
              slurp(GLYPHWELL_TEST_DATA "/richtext/wingdings-74.rtf"));
    // The list mixes codes that RTF must escape (92, 123, 125), codes above 127, sizes of 0, 300
    // and -12, and a font name of 48 characters.
    for (const FormattedSymbol& one :
         {symbol("Wingdings", 181, 14, 0xFF0000, true, true), symbol("arial", 74),
          symbol("Webdings", 32, 6), symbol("Webdings", 92, 72, 0xFFFFFF), symbol("Symbol", 123, 0),
          symbol("Symbol", 125, 300, 0x123456, false, true), symbol("Wingdings", 127),
          symbol("Wingdings", 255, -12, 0, true), symbol(std::string(40, 'W') + " Symbols", 140),
          // URW's symbol fonts take their codes above 127 as characters.
          symbol("D050000L", 200), symbol("Standard Symbols PS", 32),
          symbol("Standard Symbols PS", 229, 20, 0xFF0000)}) {
        SymbolDocument document;
        // The symbol-font flag comes from the same predicate that the run writer is given, so both
        // sides start from the same answer about the font.
        rebuildOneSymbolDocument(document, one.format, one.code,
                                 symbolFontsByName(one.format.fontName));
        EXPECT_EQ(writeSymbolRunRtf({one}, symbolFontsByName), writeRtf(document))
            << one.format.fontName << " " << one.code;
    }
}

// Worked example: Wingdings 74 black, Webdings 33 red bold at 20 points, Wingdings 75 black,
// wingdings 76 in white, Webdings 34 red bold.
TEST(SymbolRunRtf, fontEntryPerFontColourEntryPerColourAndRunsOfOneFormat)
{
    const std::vector<FormattedSymbol> run = {
        symbol("Wingdings", 74),
        symbol("Webdings", 33, 20, 0xFF0000, true),
        symbol("Wingdings", 75),
        symbol("wingdings", 76, 14, 0xFFFFFF),
        symbol("Webdings", 34, 20, 0xFF0000, true),
    };
    // Sizes are in half-points, so 20 points is \fs40. Red and white are already among the
    // defaults, yet each gets a new entry, 15 and 16. The fourth symbol's lower-case name finds
    // \f1, but its colour differs from the third's, so it opens a new \plain, the word that also
    // clears the bold of an earlier run.
    const std::string expected =
        kHead +
        "{\\fonttbl{\\f0\\fnil\\charset0 Arial;}{\\f1\\fnil\\charset0\\fcharset2 Wingdings;}"
        "{\\f2\\fnil\\charset0\\fcharset2 Webdings;}}"
        "{\\colortbl\\red0\\green0\\blue0;" +
        kDefaultColorsAfterFirst + "\\red255\\green0\\blue0;\\red255\\green255\\blue255;}" + kPage +
        "{\\plain\\f1\\fs28\\cf0 J\\plain\\f2\\fs40\\cf15\\b !\\plain\\f1\\fs28\\cf0 K"
        "\\plain\\f1\\fs28\\cf16 L\\plain\\f2\\fs40\\cf15\\b \"}\r\n}";
    EXPECT_EQ(writeSymbolRunRtf(run, symbolFontsByName), expected);

    // The escapes are the one-symbol document's; neighbours of one format share their words.
    const std::string escapes = writeSymbolRunRtf(
        {symbol("Symbol", 92), symbol("Symbol", 123), symbol("Symbol", 200), symbol("Symbol", 32)},
        symbolFontsByName);
    // Backslash (92) and opening brace (123) take a backslash, 200 becomes the hex escape c8, and
    // 32 stays a space. The space after \cf0 only ends that control word; the one before the
    // closing brace is the symbol.
    EXPECT_NE(escapes.find(kPage + "{\\plain\\f1\\fs28\\cf0 \\\\\\{\\'c8 }\r\n}"),
              std::string::npos)
        << escapes;
}

TEST(SymbolRunRtf, colourOfTheFirstSymbolIsEntryZeroAndEachOtherColourComesOnce)
{
    // Blue first; then red, blue again and red again; black, a default colour, gets its own
    // entry too.
    const std::string rtf = writeSymbolRunRtf(
        {symbol("Wingdings", 74, 14, 0x0000FF), symbol("Wingdings", 75, 14, 0xFF0000),
         symbol("Wingdings", 76, 14, 0x0000FF), symbol("Wingdings", 77, 14, 0xFF0000),
         symbol("Wingdings", 78, 14, 0x000000)},
        symbolFontsByName);
    // Blue takes entry 0 from black, while the default blue further on stays. Red is the first
    // added colour, entry 15, and black follows as 16.
    EXPECT_NE(rtf.find("{\\colortbl\\red0\\green0\\blue255;" + kDefaultColorsAfterFirst +
                       "\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"),
              std::string::npos)
        << rtf;
    // The second blue finds entry 0 and the second red finds 15. Each symbol still opens with
    // \plain, because its colour differs from its neighbour's.
    EXPECT_NE(rtf.find("{\\plain\\f1\\fs28\\cf0 J\\plain\\f1\\fs28\\cf15 K\\plain\\f1\\fs28\\cf0 "
                       "L\\plain\\f1\\fs28\\cf15 M\\plain\\f1\\fs28\\cf16 N}"),
              std::string::npos)
        << rtf;
}

TEST(SymbolRunRtf, namesAreCutAndMatchedAsInTheFontTable)
{
    // The name has 34 characters and is cut to 31, which leaves just the L's. The second name, 31
    // small l's, then matches without regard to case, and "ARIAL" finds the fixed entry 0, so the
    // table ends after \f1.
    const std::string longName = std::string(31, 'L') + "ong";
    const std::string rtf = writeSymbolRunRtf(
        {symbol(longName, 65), symbol(std::string(31, 'l'), 66), symbol("ARIAL", 67)},
        symbolFontsByName);
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\charset0 Arial;}{\\f1\\fnil\\charset0 " +
                       std::string(31, 'L') + ";}}"),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("{\\plain\\f1\\fs28\\cf0 AB\\plain\\f0\\fs28\\cf0 C}"), std::string::npos)
        << rtf;
}

// A hundred fonts are more than the one-symbol document's table holds; every one keeps its
// own entry rather than falling back on Arial.
TEST(SymbolRunRtf, everyFontKeepsItsEntryBeyondNinetyNine)
{
    std::vector<FormattedSymbol> run;
    // Arial holds \f0, so font number i lands at entry i + 1 and the last, Font 119, at \f120.
    for (int i = 0; i < 120; ++i)
        run.push_back(symbol("Font " + std::to_string(i), 65));
    const std::string rtf = writeSymbolRunRtf(run, symbolFontsByName);
    EXPECT_NE(rtf.find("{\\f120\\fnil\\charset0 Font 119;}}"), std::string::npos);
    EXPECT_NE(rtf.find("\\plain\\f120\\fs28\\cf0 A}"), std::string::npos);
}

TEST(SymbolRunRtf, plainTextAndClipboardFormats)
{
    const std::vector<FormattedSymbol> run = {symbol("Wingdings", 74), symbol("Symbol", 0xE9),
                                              symbol("Webdings", 128)};
    // Plain text takes each code as a Windows-1252 character, even in a symbol font: 0xE9 is
    // U+00E9, and 128 is the euro sign, three bytes in UTF-8.
    EXPECT_EQ(symbolRunPlainText(run), "J\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(symbolRunPlainText({}), "");

    MemoryClipboard clipboard;
    overrideClipboard(&clipboard);
    putSymbolRunOnClipboard(run, symbolFontsByName);
    // The override is undone before the asserts: a failed ASSERT leaves the test at once, and the
    // pointer must not outlive the local clipboard.
    overrideClipboard(nullptr);
    for (const char* type : {"text/rtf", "text/richtext", "application/rtf"}) {
        // ASSERT and not EXPECT, as the next line dereferences what find returns.
        ASSERT_TRUE(clipboard.find(type)) << type;
        EXPECT_EQ(clipboard.find(type)->bytes, writeSymbolRunRtf(run, symbolFontsByName));
    }
    ASSERT_TRUE(clipboard.find("text/plain"));
    EXPECT_EQ(clipboard.find("text/plain")->bytes, symbolRunPlainText(run));
}

TEST(UnicodeRunCopy, oneSymbolIsTheUnicodeCopyAndSeveralShareOneDocument)
{
    SymbolFormat black;
    SymbolFormat redBold;
    redBold.size = 20;
    redBold.color = 0xFF0000;
    redBold.bold = true;
    const UnicodeCopy one = composeUnicodeCopy(0x263A, black, QStringLiteral("DejaVu Sans"));
    const UnicodeCopy alone =
        composeUnicodeRunCopy({UnicodeRunItem{0x263A, black, QStringLiteral("DejaVu Sans")}});
    EXPECT_EQ(alone.plainText, one.plainText);
    EXPECT_EQ(alone.html, one.html);
    EXPECT_EQ(alone.rtf, one.rtf);

    // The second item names no font and gets Segoe UI Symbol; the third differs from the first
    // font name only in case and shares \f0.
    const UnicodeCopy several =
        composeUnicodeRunCopy({UnicodeRunItem{0x263A, black, QStringLiteral("DejaVu Sans")},
                               UnicodeRunItem{0x2713, redBold, QString()},
                               UnicodeRunItem{'A', black, QStringLiteral("dejavu sans")}});
    // The literal is split because a hex escape takes in all hex digits that follow, and the A
    // would be read as part of \x93.
    EXPECT_EQ(several.plainText, "\xE2\x98\xBA\xE2\x9C\x93"
                                 "A");
    EXPECT_EQ(several.rtf,
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}"
              "{\\f1\\fnil\\fcharset0 Segoe UI Symbol;}}{\\colortbl;\\red0\\green0\\blue0;"
              "\\red255\\green0\\blue0;}{\\plain\\f0\\fs28\\cf1 \\u9786?\\plain\\f1\\fs40\\cf2\\b "
              "\\u10003?\\plain\\f0\\fs28\\cf1 A}}");
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(several.html.rfind("<html><head><meta charset=\"utf-8\"></head><body><span ", 0), 0u)
        << several.html;
    EXPECT_NE(several.html.find("&#x263A;</span><span "), std::string::npos);
    EXPECT_NE(several.html.find("color: #ff0000; font-weight: bold\">&#x2713;</span>"),
              std::string::npos)
        << several.html;
    // HTML writes even the plain letter as a character reference, unlike the RTF above.
    EXPECT_NE(several.html.find("&#x41;</span></body></html>"), std::string::npos);
}
