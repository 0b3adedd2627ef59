#include <cctype>

#include "cli/Command.h"
#include "core/symbols/SymbolText.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"

namespace glyphwell::cli {
namespace {

Rgb parseColor(const std::string& text)
{
    if (text.size() != 6)
        throw UsageError("option --color takes six hexadecimal digits RRGGBB");
    for (const char c : text) {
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
        FormattedSymbol symbol{format,
                               Options::wholeNumber("--code", codes[i], kFirstCode, kLastCode)};
        symbol.format.fontName = fonts[fonts.size() == 1 ? 0 : i];
        if (symbol.format.fontName.empty())
            throw UsageError("option --font needs a font name");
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
int runRtf(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "--code", "--size", "--color", "-o"},
                          {"--bold", "--italic", "--plain"}, {"--font", "--code"});
    const std::vector<FormattedSymbol> symbols = symbolsOf(options);
    if (symbols.size() > 1) {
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

const CommandRegistration registration("rtf", runRtf);

} // namespace
} // namespace glyphwell::cli
