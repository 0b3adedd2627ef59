/*
 * Checks the exact bytes that writeRtf and writePlainText give for a SymbolDocument, and what
 * putOnClipboard stores. Most tests describe a format, let rebuildOneSymbolDocument fill a
 * document with one character, write it out and compare the text with pieces put together by the
 * helpers here. The expected order is header, font table, colour table, page description, one
 * group with the run, then CR LF and the closing brace. The clipboard tests put a MemoryClipboard
 * in place for the call and read it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/system/Clipboard.h"
#include "core/system/Windows1252.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"

using namespace glyphwell;

namespace {

// Fifteen entries, each closed by a semicolon. RTF picks a colour by its position, so \cf0 means
// the first triple; the document's own colour is written there and the other fourteen stay as they
// are.
const std::string kDefaultColorTable =
    "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
    "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green0\\blue255;"
    "\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red0\\green255\\blue0;"
    "\\red0\\green255\\blue255;\\red0\\green128\\blue128;\\red0\\green0\\blue128;"
    "\\red255\\green255\\blue255;\\red192\\green192\\blue192;\\red128\\green128\\blue128;}";
// RTF measures in twips, 1440 to the inch: 12240 by 15840 is a page of 8.5 by 11 inches.
const std::string kPage = "\\paperw12240\\paperh15840\\margl1880\\margr1880\\margt1440\\margb1440";

// The colour is 0xRRGGBB, so 0xFF0000 is red. The size is in points, while the run's \fs counts
// half points: the default 14 is written as \fs28.
SymbolFormat format(std::string font, int size = 14, Rgb color = 0, bool bold = false,
                    bool italic = false)
{
    SymbolFormat f;
    f.fontName = std::move(font);
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// symbolFont says whether the font's table entry is to be marked as a symbol font; a code outside
// 32 to 255 gives a document without text.
SymbolDocument built(const SymbolFormat& f, int code, bool symbolFont = true)
{
    SymbolDocument document;
    rebuildOneSymbolDocument(document, f, code, symbolFont);
    return document;
}

// Arial holds index 0, so the symbol font comes second as \f1. An empty name gives the table with
// Arial alone, which is expected when the symbol font is Arial itself. The name goes in as given,
// so callers pass it already escaped, as in Odd\}Font.
std::string fontTable(const std::string& symbolFont, bool symbol = true)
{
    std::string table = "{\\fonttbl{\\f0\\fnil\\charset0 Arial;}";
    if (!symbolFont.empty())
        table += "{\\f1\\fnil\\charset0" + std::string(symbol ? "\\fcharset2" : "") + " " +
                 symbolFont + ";}";
    return table + "}";
}

// The text between the page description and the end.
std::string body(const std::string& rtf)
{
    // The bottom margin is the last word of the page description, so the first brace after it
    // opens the run's group. For an empty document the result is {} followed by CR LF and the
    // closing brace.
    const std::size_t at = rtf.find("\\margb");
    const std::size_t start = rtf.find('{', at);
    return start == std::string::npos ? std::string() : rtf.substr(start);
}

} // namespace

// Wingdings 14 points, black, code 74: every byte as written out in full, except that the
// symbol font's entry names the symbol character set, the one word without which readers take
// its codes 128 to 159 through the document's code page.
const std::string kWorkedExample =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil\\charset0 Arial;}{\\f1\\fnil\\charset0"
    "\\fcharset2 Wingdings;}}{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0"
    "\\green128\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green0\\blue255;"
    "\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red0\\green255\\blue0;\\red0\\green255"
    "\\blue255;\\red0\\green128\\blue128;\\red0\\green0\\blue128;\\red255\\green255\\blue255;"
    "\\red192"
    "\\green192\\blue192;\\red128\\green128\\blue128;}\\paperw12240\\paperh15840\\margl1880"
    "\\margr1880\\margt1440\\margb1440{\\plain\\f1\\fs28\\cf0 J}\r\n}";

// URW's symbol fonts map each code through their Unicode cmap as that character: in the symbol
// character set LibreOffice draws a third of their codes in other fonts. Their entry names no
// set, and the codes from 128 on are written as the characters.
TEST(RtfWriter, UrwSymbolFontsCarryTheirCodesAsCharacters)
{
    struct Case
    {
        const char* family;
        int code;
        const char* text;
    };
    for (const Case& c :
         {Case{"D050000L", 0x33, "3"}, Case{"D050000L", 0xC8, "\\u200?"},
          Case{"Standard Symbols PS", 0xA5, "\\u165?"}, Case{"Dingbats", 0x7B, "\\{"},
          Case{"Standard Symbols L", 0xFE, "\\u254?"}}) {
        const std::string rtf = writeRtf(built(format(c.family), c.code));
        EXPECT_NE(rtf.find(fontTable(c.family, false)), std::string::npos) << rtf;
        // built passes symbolFont as true here, so the missing character set word must come from
        // the family name and not from the flag.
        EXPECT_EQ(rtf.find("fcharset2"), std::string::npos) << rtf;
        EXPECT_NE(rtf.find(std::string("\\cf0 ") + c.text + "}"), std::string::npos) << rtf;
    }
}

TEST(RtfWriter, WorkedExampleByteForByte)
{
    const SymbolDocument document = built(format("Wingdings"), 74);
    const std::string rtf = writeRtf(document);
    EXPECT_EQ(rtf, kWorkedExample);
    // The character set word has 10 characters, which makes 538 bytes in all.
    EXPECT_EQ(rtf.size(), 528u + std::string("\\fcharset2").size());
    // The plain text ends in a zero byte. The length 2 has to be given, because a string made from
    // the literal alone would stop at that zero.
    EXPECT_EQ(writePlainText(document), std::string("J\0", 2));
}

// A font that is no symbol font keeps the entry without a character set word: the same
// document is then the 528 bytes of the plain form.
TEST(RtfWriter, OtherFontsEntriesStayByteForByte)
{
    std::string expected = kWorkedExample;
    expected.erase(expected.find("\\fcharset2"), std::string("\\fcharset2").size());
    const std::string rtf = writeRtf(built(format("Wingdings"), 74, false));
    EXPECT_EQ(rtf, expected);
    EXPECT_EQ(rtf.size(), 528u);

    SymbolDocument chart;
    chart.fontIndexOf("Times New Roman");
    // The names take the indexes 1, 2 and 3 in the order they are asked for, and the mark belongs
    // to one index: only \f2 may carry the character set word.
    chart.setSymbolFontEntry(chart.fontIndexOf("Webdings"), true);
    chart.fontIndexOf("Liberation Sans");
    EXPECT_NE(writeRtf(chart).find("{\\fonttbl{\\f0\\fnil\\charset0 Arial;}{\\f1\\fnil\\charset0 "
                                   "Times New Roman;}{\\f2\\fnil\\charset0\\fcharset2 Webdings;}"
                                   "{\\f3\\fnil\\charset0 Liberation Sans;}}"),
              std::string::npos);
    chart.reset();
    chart.fontIndexOf("Webdings");
    EXPECT_FALSE(chart.isSymbolFontEntry(1)); // a reset forgets it with the name
}

TEST(RtfWriter, RedBoldItalicCode181)
{
    const std::string rtf = writeRtf(built(format("Wingdings", 14, 0xFF0000, true, true), 181));
    // Both searches must end at the same position, so the table has to begin with the document's
    // red. The default red follows at once as entry 1: the colour replaces entry 0 and is not
    // inserted before it.
    EXPECT_EQ(rtf.find("{\\colortbl\\red255\\green0\\blue0;\\red255\\green0\\blue0;"),
              rtf.find("{\\colortbl"));
    EXPECT_EQ(body(rtf), "{\\plain\\f1\\fs28\\cf0\\b\\i \\'b5}\r\n}");
}

// One format and code with the font table, run and plain text expected for it. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct EdgeCase
{
    const char* name;
    SymbolFormat format;
    int code; // outside 32..255: the document stays empty
    std::string fonts;
    std::string body;
    std::string plain;
    bool symbol = true; // the font is a symbol font
};

class RtfEdgeCase : public ::testing::TestWithParam<EdgeCase>
{
};

TEST_P(RtfEdgeCase, WritesTheRunAndFontTable)
{
    const EdgeCase& c = GetParam();
    const SymbolDocument document = built(c.format, c.code, c.symbol);
    const std::string rtf = writeRtf(document);
    EXPECT_EQ(rtf.substr(0, 27), "{\\rtf1\\ansi\\deff0\\deftab720");
    // Searching for the two together also proves that the font table stands directly before the
    // colour table.
    EXPECT_NE(rtf.find(c.fonts + "{\\colortbl"), std::string::npos) << rtf;
    EXPECT_EQ(body(rtf), c.body);
    EXPECT_EQ(writePlainText(document), c.plain);
    // The only line break is the CR LF before the last brace.
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '\n'), 1);
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '\r'), 1);
}

// 39 characters long; the first 31, which end in "01", are what the font table keeps.
const std::string kLongName = "Abcdefghij Klmnopqrst Uvwxyz 0123456789";

// The cases cover four rules. Arial in any letter case reuses index 0 and adds no entry. Backslash
// and braces get a backslash, and codes from 127 on become two lowercase hex digits, so 171 is
// \'ab. Size 0 counts as 10 points, and other sizes keep their low 8 bits: 270 - 256 = 14, written
// \fs28. A font name is cut to 31 characters, and a semicolon in it becomes \'3b, since a plain
// one would end the table entry. The empty document still lists Wingdings, although no run uses
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfEdgeCase,
    ::testing::Values(
        EdgeCase{"ArialSameCase", format("Arial"), 74, fontTable(""),
                 "{\\plain\\f0\\fs28\\cf0 J}\r\n}", std::string("J\0", 2), false},
        EdgeCase{"ArialUpperCase", format("ARIAL"), 74, fontTable(""),
                 "{\\plain\\f0\\fs28\\cf0 J}\r\n}", std::string("J\0", 2), false},
        EdgeCase{"ArialLowerCase", format("arial"), 65, fontTable(""),
                 "{\\plain\\f0\\fs28\\cf0 A}\r\n}", std::string("A\0", 2), false},
        EdgeCase{"Space", format("Wingdings"), 32, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0  }\r\n}", std::string(" \0", 2)},
        EdgeCase{"Backslash", format("Wingdings"), 92, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 \\\\}\r\n}", std::string("\\\0", 2)},
        EdgeCase{"LeftBrace", format("Wingdings"), 123, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 \\{}\r\n}", std::string("{\0", 2)},
        EdgeCase{"RightBrace", format("Wingdings"), 125, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 \\}}\r\n}", std::string("}\0", 2)},
        EdgeCase{"Tilde", format("Wingdings"), 126, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 ~}\r\n}", std::string("~\0", 2)},
        EdgeCase{"Code127", format("Wingdings"), 127, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 \\'7f}\r\n}", std::string("\x7f\0", 2)},
        EdgeCase{"Code255Lowercase", format("Wingdings"), 255, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 \\'ff}\r\n}", std::string("\xff\0", 2)},
        EdgeCase{"Code171", format("Wingdings"), 0xAB, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 \\'ab}\r\n}", std::string("\xab\0", 2)},
        EdgeCase{"Bold", format("Wingdings", 14, 0, true, false), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0\\b J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"Italic", format("Wingdings", 14, 0, false, true), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0\\i J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"BoldItalic", format("Wingdings", 14, 0, true, true), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0\\b\\i J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"SizeZeroIsTenPoints", format("Wingdings", 0), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs20\\cf0 J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"Size6", format("Wingdings", 6), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs12\\cf0 J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"Size72", format("Wingdings", 72), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs144\\cf0 J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"Size255", format("Wingdings", 255), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs510\\cf0 J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"SizeWrapsToLow8Bits", format("Wingdings", 270), 74, fontTable("Wingdings"),
                 "{\\plain\\f1\\fs28\\cf0 J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"EmptyDocument", format("Wingdings"), -1, fontTable("Wingdings"), "{}\r\n}",
                 std::string("\0", 1)},
        EdgeCase{"LongNameCut", format(kLongName), 74, fontTable(kLongName.substr(0, 31)),
                 "{\\plain\\f1\\fs28\\cf0 J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"NameWithBrace", format("Odd}Font"), 74, fontTable("Odd\\}Font"),
                 "{\\plain\\f1\\fs28\\cf0 J}\r\n}", std::string("J\0", 2)},
        EdgeCase{"NameWithSemicolon", format("Odd;Font"), 74, fontTable("Odd\\'3bFont"),
                 "{\\plain\\f1\\fs28\\cf0 J}\r\n}", std::string("J\0", 2)}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(RtfWriter, WhiteSymbolWritesEntryZeroEqualToTwelve)
{
    const std::string rtf = writeRtf(built(format("Wingdings", 14, 0xFFFFFF), 74));
    const std::string white = "\\red255\\green255\\blue255;";
    EXPECT_EQ(rtf.find("{\\colortbl" + white + "\\red255\\green0\\blue0;"),
              rtf.find("{\\colortbl"));
    // The first match is entry 0. The search then goes on behind it for the white that stands
    // before \red192, which is entry 12, so equal colours are not merged.
    const std::size_t first = rtf.find(white);
    EXPECT_NE(rtf.find(white + "\\red192", first + 1), std::string::npos);
}

TEST(RtfWriter, ResetDocumentWritesEmptyParagraphAndZeroByte)
{
    SymbolDocument document;
    // Without a rebuild the font table holds Arial alone, and the empty paragraph is written as a
    // bare group with no font, size or colour words.
    EXPECT_EQ(writeRtf(document), "{\\rtf1\\ansi\\deff0\\deftab720" + fontTable("") +
                                      kDefaultColorTable + kPage + "{}\r\n}");
    EXPECT_EQ(writePlainText(document), std::string("\0", 1));
}

TEST(RtfWriter, RebuildsStartFromScratch)
{
    SymbolDocument document;
    rebuildOneSymbolDocument(document, format("Wingdings", 14, 0x000000, true, true), 74, true);
    const std::string before = writeRtf(document);
    // The second build is plain and uses another font, so a Wingdings entry or a \b\i left from
    // the first would show.
    rebuildOneSymbolDocument(document, format("Webdings"), 74, true);
    const std::string rtf = writeRtf(document);
    EXPECT_NE(rtf.find(fontTable("Webdings")), std::string::npos);
    EXPECT_EQ(rtf.find("Wingdings"), std::string::npos);
    EXPECT_EQ(body(rtf), "{\\plain\\f1\\fs28\\cf0 J}\r\n}");

    // A colour change alone changes the first colour triple and nothing else.
    rebuildOneSymbolDocument(document, format("Wingdings", 14, 0x123456, true, true), 74, true);
    std::string expected = before;
    const std::string black = "{\\colortbl\\red0\\green0\\blue0;";
    // 0x123456 splits into 0x12 = 18, 0x34 = 52 and 0x56 = 86.
    expected.replace(expected.find(black), black.size(), "{\\colortbl\\red18\\green52\\blue86;");
    EXPECT_EQ(writeRtf(document), expected);
}

TEST(RtfWriter, PutOnClipboardPlacesRtfUnderThreeTypesAndUtf8Text)
{
    MemoryClipboard clipboard;
    overrideClipboard(&clipboard);
    const SymbolDocument document = built(format("Wingdings"), 0xE9);
    putOnClipboard(document);
    // Done before the first ASSERT, because a failing ASSERT leaves the test at once and the local
    // clipboard is destroyed with it.
    overrideClipboard(nullptr);

    const std::string rtf = writeRtf(document);
    ASSERT_EQ(clipboard.content.size(), 4u);
    EXPECT_EQ(clipboard.content[0].mimeType, "text/rtf"); // the rich form first
    for (const char* type : {"text/rtf", "text/richtext", "application/rtf"}) {
        ASSERT_NE(clipboard.find(type), nullptr) << type;
        EXPECT_EQ(clipboard.find(type)->bytes, rtf) << type; // no padding, no trailing zeros
    }
    ASSERT_NE(clipboard.find("text/plain"), nullptr);
    EXPECT_EQ(clipboard.find("text/plain")->bytes, "\xc3\xa9"); // U+00E9, no zero byte
}

TEST(RtfWriter, PutOnClipboardOfEmptyDocumentPlacesEmptyText)
{
    MemoryClipboard clipboard;
    overrideClipboard(&clipboard);
    putOnClipboard(SymbolDocument{});
    overrideClipboard(nullptr);
    ASSERT_NE(clipboard.find("text/plain"), nullptr);
    // The text type is still placed, but empty: the single zero byte that writePlainText gives for
    // this document does not reach the clipboard.
    EXPECT_EQ(clipboard.find("text/plain")->bytes, "");
}
