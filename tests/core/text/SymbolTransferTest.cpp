/*
 * Checks both directions of moving symbols by drag and drop. Going out, a symbol becomes a list of
 * clipboard items: a compact form of its own, RTF, plain text and HTML. Coming in, the compact
 * form is turned back into the symbol, or else dropped text is mapped character by character to
 * codes of the current font. That mapping is also tested alone, for symbol fonts and ordinary
 * ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"
#include "core/text/SymbolTransfer.h"

using namespace glyphwell;

namespace {

FormattedSymbol symbol(const char* font, int code, int size = 14, Rgb color = 0, bool bold = false)
{
    FormattedSymbol s;
    s.format.fontName = font;
    s.format.size = size;
    s.format.color = color;
    s.format.bold = bold;
    s.code = code;
    return s;
}

// A type that is absent gives a marker instead of a null, so a comparison or a search in the
// result fails with readable output rather than a crash.
std::string itemOf(const std::vector<ClipboardItem>& items, const std::string& type)
{
    for (const ClipboardItem& item : items) {
        if (item.mimeType == type)
            return item.bytes;
    }
    return "<missing>";
}

} // namespace

TEST(SymbolTransfer, aDraggedSymbolCarriesCopyAsTextAndItsEquivalent)
{
    const FormattedSymbol spider = symbol("Webdings", 33, 20, 0xFF0000, true);
    const auto items = symbolTransferItems(spider, true, QStringLiteral("Symbola"));
    SymbolDocument document;
    rebuildOneSymbolDocument(document, spider.format, spider.code, true);
    for (const char* type : {"text/rtf", "text/richtext", "application/rtf"})
        EXPECT_EQ(itemOf(items, type), writeRtf(document)) << type;
    EXPECT_EQ(itemOf(items, "text/plain"), "\xF0\x9F\x95\xB7"); // U+1F577
    EXPECT_NE(itemOf(items, "text/html").find("font-family: 'Symbola'"), std::string::npos);
    // The fields are font, code, size in points, colour as six hex digits and style, here 1 for
    // bold without italic. The drop test below reads this same string back into the same symbol.
    EXPECT_EQ(itemOf(items, kSymbolMimeType), "Webdings;33;20;FF0000;1");
    // The program's own type is offered first, ahead of the RTF, text and HTML.
    EXPECT_EQ(items.front().mimeType, kSymbolMimeType);

    // Without an equivalent: the Windows-1252 character, and HTML in the symbol's own font.
    const auto plain = symbolTransferItems(symbol("Liberation Sans", 129), false, QString());
    // Windows-1252 assigns no character to 129; the code passes through as U+0081, which is C2 81
    // in UTF-8.
    EXPECT_EQ(itemOf(plain, "text/plain"), "\xC2\x81");
    EXPECT_NE(itemOf(plain, "text/html")
                  .find("font-family: 'Liberation Sans'; font-size: 14pt; "
                        "color: #000000\">&#x81;</span>"),
              std::string::npos)
        << itemOf(plain, "text/html");
}

TEST(SymbolTransfer, aCharacterFindsItsCodeInTheFont)
{
    struct Case
    {
        const char* family;
        bool symbolFont;
        char32_t character;
        std::optional<int> code;
    };
    // A symbol font is searched by what its glyphs mean, so J has no code in Wingdings although
    // code 74 is the letter's own number. The private-use form is 0xF000 plus the code: 0xF04A
    // gives 0x4A, or 74. Other fonts go by Windows-1252, where the euro sign is 128 and U+263A is
    // absent.
    for (const Case& c : std::vector<Case>{
             {"Webdings", true, 0x1F577, 33}, // SPIDER
             {"Wingdings", true, 0x263A, 74}, // WHITE SMILING FACE
             {"Wingdings", true, 0xF04A, 74}, // the private-use form of code 74
             {"Wingdings", true, 'J', std::nullopt},
             {"Symbol", true, 0x3B1, 97}, // GREEK SMALL LETTER ALPHA
             {"Liberation Sans", false, 'J', 74},
             {"Liberation Sans", false, 0x20AC, 128}, // EURO SIGN
             {"Liberation Sans", false, 0x263A, std::nullopt},
         })
        EXPECT_EQ(codeOfCharacter(QString::fromLatin1(c.family), c.symbolFont, c.character), c.code)
            << c.family << " U+" << std::hex << static_cast<unsigned>(c.character);
}

TEST(SymbolTransfer, aDropBringsItsOwnSymbolOrTheCodesOfItsText)
{
    SymbolFormat current;
    current.fontName = "Wingdings";
    current.size = 30;
    // The symbol's own entry wins: neither the text x nor the current font and size have a part in
    // the result. In the text case that follows, U+263A gives 74, the selector U+FE0E and the J
    // give nothing, and U+F04B gives 75.
    EXPECT_EQ(
        symbolsOfDrop(std::string("Webdings;33;20;FF0000;1"), QStringLiteral("x"), current, true),
        (std::vector<FormattedSymbol>{symbol("Webdings", 33, 20, 0xFF0000, true)}));
    // Text in the current font and format; what the font has no code for is left out.
    EXPECT_EQ(
        symbolsOfDrop(std::nullopt,
                      QString::fromUtf8("\xE2\x98\xBA\xEF\xB8\x8E"
                                        "J\xEF\x81\x8B"),
                      current, true),
        (std::vector<FormattedSymbol>{symbol("Wingdings", 74, 30), symbol("Wingdings", 75, 30)}));
    // An entry that cannot be read gives an empty list and not a half-filled symbol.
    EXPECT_TRUE(symbolsOfDrop(std::string("damaged"), QStringLiteral("J"), current, true).empty());
}
