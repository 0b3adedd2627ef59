/*
 * Checks that a font name survives being written into RTF. Each name is compared with its expected
 * escaped form, then written in a whole document, found in the font table and decoded again by
 * readName, the inverse of the escaping. The braces of the document are counted as well, since one
 * unescaped brace in a name would upset every group after it.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "core/system/Windows1252.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"

using namespace glyphwell;

namespace {

// A small RTF reader for one font-table entry's name, as a word processor reads it: \\ \{ \}
// stand for themselves, \'hh for a Windows-1252 byte, \uN for a UTF-16 unit whose next
// character is the fallback to skip. Stops at the ';' that ends the entry.
QString readName(const std::string& rtf, std::size_t& at)
{
    // On return the position stands just after the ';', so the caller can check what follows the
    // name.
    QString name;
    while (at < rtf.size()) {
        const char c = rtf[at];
        if (c == ';') {
            ++at;
            return name;
        }
        if (c == '{' || c == '}')
            ADD_FAILURE() << "unescaped brace inside a name at " << at;
        if (c != '\\') {
            name += QChar(windows1252ToUnicode(static_cast<unsigned char>(c)));
            ++at;
            continue;
        }
        // The checked access throws if the text ends in a lone backslash.
        const char next = rtf.at(at + 1);
        if (next == '\\' || next == '{' || next == '}') {
            name += QChar(next);
            at += 2;
        } else if (next == '\'') {
            name += QChar(windows1252ToUnicode(
                static_cast<unsigned char>(std::stoi(rtf.substr(at + 2, 2), nullptr, 16))));
            at += 4;
        } else if (next == 'u') {
            std::size_t used = 0;
            const int unit = std::stoi(rtf.substr(at + 2), &used);
            name += QChar(static_cast<char16_t>(unit & 0xFFFF));
            at += 2 + used + 1; // the fallback character
        } else {
            ADD_FAILURE() << "unexpected control word in a name at " << at;
            ++at;
        }
    }
    ADD_FAILURE() << "name without its ';'";
    return name;
}

// Every group of the text closes, and no brace is unbalanced.
bool bracesBalance(const std::string& rtf)
{
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            // Skips the escaped character, so that \{ and \} do not count as groups.
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

struct NameCase
{
    const char* label;
    std::string name;    // UTF-8
    std::string written; // as the font table holds it
};

class FontNameEscape : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FontNameEscape, IsWrittenReversiblyInAWellFormedDocument)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(escapeRtfFontName(c.name), c.written);

    SymbolFormat format;
    format.fontName = c.name;
    SymbolDocument document;
    rebuildOneSymbolDocument(document, format, 74, false);
    const std::string rtf = writeRtf(document);
    EXPECT_TRUE(bracesBalance(rtf)) << rtf;
    const std::string entry = "{\\f1\\fnil\\charset0 ";
    std::size_t at = rtf.find(entry);
    ASSERT_NE(at, std::string::npos) << rtf;
    at += entry.size();
    EXPECT_EQ(readName(rtf, at), QString::fromStdString(c.name));
    // The two braces close the entry and then the font table, so nothing of the name may be left
    // over before them.
    EXPECT_EQ(rtf.substr(at, 2), "}}");
}

INSTANTIATE_TEST_SUITE_P(
    Names, FontNameEscape,
    ::testing::Values(NameCase{"PlainAscii", "Times New Roman", "Times New Roman"},
                      NameCase{"Punctuation", "A-B_C (x) #1 @!", "A-B_C (x) #1 @!"},
                      NameCase{"Backslash", "Sym\\bol", "Sym\\\\bol"},
                      NameCase{"Braces", "{Sym}", "\\{Sym\\}"},
                      NameCase{"Semicolon", "One;Two", "One\\'3bTwo"},
                      NameCase{"EscapeLookalike", "\\'41\\u65?", "\\\\'41\\\\u65?"},
                      NameCase{"Latin1", "Caf\xc3\xa9 Dingbats", "Caf\\'e9 Dingbats"},
                      NameCase{"Windows1252High", "\xe2\x82\xac Euro", "\\'80 Euro"},
                      NameCase{"Control", "Tab\tName", "Tab\\'09Name"},
                      NameCase{"Cyrillic", "\xd0\x96", "\\u1046?"},
                      NameCase{"HighBmp", "\xef\xbc\xa1", "\\u-223?"},                 // U+FF21
                      NameCase{"ZeroWidthNoBreakSpace", "A\xef\xbb\xbf", "A\\u-257?"}, // U+FEFF
                      NameCase{"Astral", "\xf0\x9f\x98\x80", "\\u-10179?\\u-8704?"}),  // U+1F600
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST(FontNameEscape, LongNamesAreCutByCharactersNotBytes)
{
    // 30 ASCII letters and then two-byte characters: the 31st character stays whole.
    const std::string name = std::string(30, 'a') + "\xc3\xa9\xc3\xa9";
    // The 32 characters are cut to 31, which take 32 bytes; a cut at 31 bytes would split the é.
    // The index is 1 because a new document already holds a font at 0.
    SymbolDocument document;
    ASSERT_EQ(document.fontIndexOf(name), 1);
    EXPECT_EQ(document.fonts()[1], std::string(30, 'a') + "\xc3\xa9");
}

} // namespace
