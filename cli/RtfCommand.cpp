/*
 * Turns the fonts, codes and style options of the command line into rich or plain text. symbolsOf
 * checks the options and builds a list with one formatted symbol for each code, and runRtf chooses
 * the document by the length of that list. Wrong usage leaves as a UsageError before writeOutput
 * is called.
 */
#include <cctype>

#include "cli/Command.h"
#include "core/symbols/SymbolText.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"

namespace glyphwell::cli {
namespace {

Rgb parseColor(const std::string& text)
{
    // Both checks come before stoul, which would stop at the first bad character or accept a sign
    // or a 0x prefix: "0x12ab" has six characters but fails on its x. Six digits also keep the
    // number within 24 bits, so FF8000 becomes 0xFF8000.
    if (text.size() != 6)
        throw UsageError("option --color takes six hexadecimal digits RRGGBB");
    for (const char c : text) {
        // isxdigit is undefined for negative values, which bytes beyond ASCII have where char is
        // signed.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw UsageError("option --color takes six hexadecimal digits RRGGBB");
    }
    return static_cast<Rgb>(std::stoul(text, nullptr, 16));
}

// The symbols of the command line: each --code in the --font given with it (the fonts in the
// order of the codes), or all in the one --font; the size, colour and styles are those of all.
std::vector<FormattedSymbol> symbolsOf(const Options& options)
{
    const std::vector<std::string> fonts = options.values("--font");
    const std::vector<std::string> codes = options.values("--code");
    if (fonts.empty())
        throw UsageError("option --font is required");
    if (codes.empty())
        throw UsageError("option --code is required");
    // Two codes with one font or with two pass; three codes with two fonts are refused, as no
    // pairing would be clear. After this check the font index in the loop below stays in range.
    if (fonts.size() != 1 && fonts.size() != codes.size())
        throw UsageError("give one --font for all codes or one for each --code (" +
                         std::to_string(codes.size()) + " codes, " + std::to_string(fonts.size()) +
                         " fonts)");
    SymbolFormat format;
    format.size = options.integer("--size", 0, 255).value_or(kDefaultSize);
    format.color = parseColor(options.value("--color").value_or("000000"));
    format.bold = options.flag("--bold");
    format.italic = options.flag("--italic");
    std::vector<FormattedSymbol> symbols;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string& font = fonts[fonts.size() == 1 ? 0 : i];
        if (font.empty())
            throw UsageError("option --font needs a font name");
        // The format is copied for each symbol and then given that symbol's font; the shared one
        // has none. The code is resolved against the same font.
        FormattedSymbol symbol{format, codeNamed(codes[i], QString::fromStdString(font))};
        symbol.format.fontName = font;
        symbols.push_back(symbol);
    }
    return symbols;
}

bool isSymbolFontName(const std::string& family)
{
    return isSymbolFamily(QString::fromStdString(family));
}

// One code gives the one-symbol document the main window's refresh builds for this format
// and character; several give the document of the characters to copy.
int runRtf(const Options& options)
{
    const std::vector<FormattedSymbol> symbols = symbolsOf(options);
    // symbolsOf throws when there is no code, so the list holds at least one symbol and front()
    // below is valid.
    if (symbols.size() > 1) {
        // The run may mix fonts, so its writer gets the function to ask for each family; the
        // single symbol below passes the answer for its one font.
        writeOutput(options, options.flag("--plain")
                                 ? symbolRunPlainText(symbols)
                                 : writeSymbolRunRtf(symbols, isSymbolFontName));
        return 0;
    }
    SymbolDocument document;
    rebuildOneSymbolDocument(document, symbols.front().format, symbols.front().code,
                             isSymbolFontName(symbols.front().format.fontName));
    writeOutput(options, options.flag("--plain") ? writePlainText(document) : writeRtf(document));
    return 0;
}

CommandDescription describeRtf()
{
    CommandDescription command;
    command.name = "rtf";
    command.summary = "the rich text that Copy as Text places on the clipboard";
    command.description =
        "The rich text (or, with --plain, the plain text) that Copy as Text places on the "
        "clipboard, so that a word processor pastes the symbol in the font, size, colour and "
        "style. The font need not be installed: the text only names it. Several --code options "
        "give the document of Characters to Copy as Text, each code in the --font given with it "
        "(as many fonts as codes, in their order) or all in the one font given.";
    // symbolsOf reads both options with values(), so both are described as repeatable.
    OptionDescription font = fontNameOption();
    font.help = "the font family; one for all codes, or one for each --code";
    font.repeatable();
    OptionDescription code = codeOption();
    code.repeatable();
    command.options = {
        font,
        code,
        valueOption("--size", "PT", "the size in points, 0 to 255", ValueKind::Number)
            .defaults(std::to_string(kDefaultSize)),
        colorOption(),
        boldOption(),
        italicOption(),
        flagOption("--plain", "the plain text instead of the rich text"),
        outputFileOption()};
    command.examples = {"rtf --font Wingdings --code 74 --size 24 -o smiley.rtf",
                        "rtf --font Wingdings --code 74 --font Webdings --code 0x21 -o two.rtf"};
    return command;
}

const CommandRegistration registration(describeRtf(), runRtf);

} // namespace
} // namespace glyphwell::cli
