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

// The one-symbol document the main window's refresh builds for this format and character.
int runRtf(const Options& options)
{
    SymbolFormat format;
    format.FontName = options.required("--font");
    if (format.FontName.empty())
        throw UsageError("option --font needs a font name");
    const std::optional<int> code = options.code(QString::fromStdString(format.FontName));
    if (!code)
        throw UsageError("option --code is required");
    format.Size = options.integer("--size", 0, 255).value_or(kDefaultSize);
    format.Color = parseColor(options.value("--color").value_or("000000"));
    format.Bold = options.flag("--bold");
    format.Italic = options.flag("--italic");

    SymbolDocument document;
    rebuildOneSymbolDocument(document, format, *code,
                             isSymbolFamily(QString::fromStdString(format.FontName)));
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
        "style. The font need not be installed: the text only names it.";
    OptionDescription font = fontNameOption();
    font.help = "the font family";
    command.options = {
        font,
        codeOption(),
        valueOption("--size", "PT", "the size in points, 0 to 255", ValueKind::Number)
            .defaults(std::to_string(kDefaultSize)),
        colorOption(),
        boldOption(),
        italicOption(),
        flagOption("--plain", "the plain text instead of the rich text"),
        outputFileOption()};
    command.examples = {"rtf --font Wingdings --code 74 --size 24 -o smiley.rtf"};
    return command;
}

const CommandRegistration registration(describeRtf(), runRtf);

} // namespace
} // namespace glyphwell::cli
