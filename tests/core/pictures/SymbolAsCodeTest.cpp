/*
 * Pins the text that stands for a symbol in HTML, C, Java and LaTeX source. The first tests call
 * the escape and command builders directly with edge values, and the last one runs symbolAsCode
 * over the whole list from codeForms(), starting from a font name and a character code. A form
 * that does not exist for a symbol is an empty optional, which text() turns into "(none)" so that
 * it fits the same tables.
 */
#include <gtest/gtest.h>

#include "core/pictures/SymbolAsCode.h"

using namespace glyphwell;

namespace {

std::string text(const std::optional<QString>& value)
{
    return value ? value->toStdString() : "(none)";
}

} // namespace

TEST(SymbolAsCode, EscapesOfACodePoint)
{
    struct Case
    {
        char32_t codePoint;
        const char* html;
        const char* c;
        const char* java;
    };
    // Above U+FFFF, Java needs a surrogate pair: 0x1F589 - 0x10000 = 0xF589, whose upper ten bits
    // 0x3D give D83D and lower ten bits 0x189 give DD89. U+10000 and U+10FFFF are the first and
    // last values that need a pair. C takes eight digits there and four below.
    for (const Case& c : {
             Case{0x263A, "&#x263A;", "\\u263A", "\\u263A"},
             Case{0x1F589, "&#x1F589;", "\\U0001F589", "\\uD83D\\uDD89"},
             Case{0x10000, "&#x10000;", "\\U00010000", "\\uD800\\uDC00"},
             Case{0x10FFFF, "&#x10FFFF;", "\\U0010FFFF", "\\uDBFF\\uDFFF"},
             Case{0xA0, "&#xA0;", "\\u00A0", "\\u00A0"},
             // C names no character below U+00A0; Java reads \u0022 as the closing quote.
             Case{'A', "&#x41;", "\\x41", "\\u0041"},
             Case{'"', "&#x22;", "\\x22", "\\\""},
             Case{'\\', "&#x5C;", "\\x5C", "\\\\"},
         }) {
        EXPECT_EQ(htmlReference(c.codePoint, false).toStdString(), c.html);
        EXPECT_EQ(universalCharacterEscape(c.codePoint).toStdString(), c.c);
        EXPECT_EQ(utf16Escape(c.codePoint).toStdString(), c.java);
    }
    // The flag appends U+FE0E, the variation selector that asks for text style instead of an
    // emoji.
    EXPECT_EQ(htmlReference(0x1F453, true).toStdString(), "&#x1F453;&#xFE0E;");
}

TEST(SymbolAsCode, LatexCommands)
{
    EXPECT_EQ(pifontCommand(229).toStdString(), "\\Pisymbol{psy}{229}");
    EXPECT_EQ(text(fontspecCommand(QStringLiteral("Liberation Sans"), 0x20AC)),
              "{\\fontspec{Liberation Sans}\\symbol{\"20AC}}");
    // TeX fixes a character's category as it reads it, so the \catcode changes come before the
    // name, and the outer braces keep them local. They follow a fixed order, once per character,
    // though & occurs twice in the name.
    EXPECT_EQ(text(fontspecCommand(QStringLiteral("A&B_C#D&"), 'A')),
              "{\\catcode`\\#=12 \\catcode`\\&=12 \\catcode`\\_=12 "
              "\\fontspec{A&B_C#D&}\\symbol{\"0041}}");
    // Names with a percent sign, brace or backslash get no command.
    EXPECT_EQ(text(fontspecCommand(QStringLiteral("100% Odd"), 'A')), "(none)");
    EXPECT_EQ(text(fontspecCommand(QStringLiteral("Odd{"), 'A')), "(none)");
    EXPECT_EQ(text(fontspecCommand(QStringLiteral("Odd\\"), 'A')), "(none)");
}

TEST(SymbolAsCode, EveryFormOfASymbol)
{
    struct Case
    {
        const char* family;
        int code;
        bool symbolFont;
        const char* forms[6]; // code point, HTML, C, Java, pifont, fontspec
    };
    // For a symbol font, fontspec takes 0xF000 plus the code: 74 is 0x4A and gives F04A. That
    // works without a Unicode equivalent, so Marlett still has this one form. For a text font the
    // code is mapped to its Unicode character, 128 to U+20AC, and 127 has none. The font name is
    // matched regardless of case but printed as given.
    for (const Case& c : {
             Case{"Wingdings",
                  74,
                  true,
                  {"U+263A", "&#x263A;", "\\u263A", "\\u263A", "(none)",
                   "{\\fontspec{Wingdings}\\symbol{\"F04A}}"}},
             Case{"wingdings",
                  36,
                  true,
                  {"U+1F453", "&#x1F453;&#xFE0E;", "\\U0001F453", "\\uD83D\\uDC53", "(none)",
                   "{\\fontspec{wingdings}\\symbol{\"F024}}"}},
             Case{"Symbol",
                  229,
                  true,
                  {"U+2211", "&#x2211;", "\\u2211", "\\u2211", "\\Pisymbol{psy}{229}",
                   "{\\fontspec{Symbol}\\symbol{\"F0E5}}"}},
             Case{"Liberation Sans",
                  128,
                  false,
                  {"U+20AC", "&#x20AC;", "\\u20AC", "\\u20AC", "(none)",
                   "{\\fontspec{Liberation Sans}\\symbol{\"20AC}}"}},
             Case{"Marlett",
                  74,
                  true,
                  {"(none)", "(none)", "(none)", "(none)", "(none)",
                   "{\\fontspec{Marlett}\\symbol{\"F04A}}"}},
             Case{"Liberation Sans",
                  127,
                  false,
                  {"(none)", "(none)", "(none)", "(none)", "(none)", "(none)"}},
         }) {
        // The index follows the order of codeForms(), so the strings in the table must stay in
        // that order.
        int i = 0;
        for (const CodeForm form : codeForms()) {
            EXPECT_EQ(text(symbolAsCode(form, QString::fromLatin1(c.family), c.code, c.symbolFont)),
                      c.forms[i])
                << c.family << " " << c.code << " " << codeFormName(form).toStdString();
            EXPECT_EQ(codeFormNamed(codeFormName(form)), form);
            ++i;
        }
    }
}
