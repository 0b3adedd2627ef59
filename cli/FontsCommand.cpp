#include <iostream>

#include "cli/Command.h"
#include "core/fonts/FontCatalogue.h"
#include "core/symbols/FontListRules.h"

namespace glyphwell::cli {
namespace {

// The entries the font box would offer, in its order, one a line.
int runFonts(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"-o"}, {"--all"});
    const FontListContent content =
        fontListContent(options.flag("--all"), installedFontFamilies(), fontsAtStartup());
    if (content.symbolListFellBack)
        std::cerr << kNoSymbolFontsMessage << '\n';
    std::string lines;
    for (const QString& entry : content.entries)
        lines += entry.toStdString() + '\n';
    writeOutput(options, lines);
    return 0;
}

const CommandRegistration registration("fonts", runFonts);

} // namespace
} // namespace glyphwell::cli
