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
int runRtf(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "--code", "--size", "--color", "-o"},
                          {"--bold", "--italic", "--plain"});
    SymbolFormat format;
    format.FontName = options.required("--font");
    if (format.FontName.empty())
        throw UsageError("option --font needs a font name");
    const std::optional<int> code = options.integer("--code", kFirstCode, kLastCode);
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

const CommandRegistration registration("rtf", runRtf);

} // namespace
} // namespace glyphwell::cli
