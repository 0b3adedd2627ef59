/*
 * Prints the font list by asking the same fontListContent that --all-symbol-fonts uses, so both
 * agree on names and order. The registration at the end ties the description to the function that
 * runs.
 */
#include <iostream>

#include "cli/Command.h"
#include "core/fonts/FontCatalogue.h"
#include "core/symbols/FontListRules.h"

namespace glyphwell::cli {
namespace {

// The entries the font box would offer, in its order, one a line.
int runFonts(const Options& options)
{
    const FontListContent content =
        fontListContent(options.flag("--all"), installedFontFamilies(), fontsAtStartup());
    // The notice goes to standard error so that the output holds font names alone. The list of all
    // fonts still follows and the exit status stays 0, unlike in fontsToWorkThrough, where the
    // same fallback is an error.
    if (content.symbolListFellBack)
        std::cerr << kNoSymbolFontsMessage << '\n';
    std::string lines;
    for (const QString& entry : content.entries)
        lines += entry.toStdString() + '\n';
    writeOutput(options, lines);
    return 0;
}

CommandDescription describeFonts()
{
    CommandDescription command;
    command.name = "fonts";
    command.summary = "the entries of the font list, in its order";
    command.description = "The entries the program's font list offers, one a line, in its order: "
                          "the symbol fonts, or with --all every font. Without symbol fonts the "
                          "list falls back on all fonts and says so on standard error.";
    command.options = {flagOption("--all", "every font, not only the symbol fonts"),
                       outputFileOption()};
    command.examples = {"fonts --all"};
    return command;
}

const CommandRegistration registration(describeFonts(), runFonts);

} // namespace
} // namespace glyphwell::cli
