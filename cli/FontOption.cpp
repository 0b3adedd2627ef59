/*
 * Settles which fonts a command works on and words the errors about them. Names given with --font
 * are checked against the installed families, while --all-symbol-fonts takes its names from the
 * font list itself and so skips that check.
 */
#include "cli/FontOption.h"

#include <stdexcept>

#include "cli/Command.h"
#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontNameResolution.h"
#include "core/symbols/FontListRules.h"
#include "core/system/Utf8Cut.h"

namespace glyphwell::cli {

void requireInstalledFont(const std::string& name)
{
    if (name.empty())
        throw UsageError("option --font needs a font name");
    if (!installedFamilyNamed(name))
        throw Refusal("No installed font named " + nameInMessage(name));
}

std::string nameInMessage(const std::string& name)
{
    // Length is counted in characters, not bytes, so no multi-byte character is split. A name of
    // 64 characters stays whole; one of 65 becomes its first 64 and the ellipsis.
    if (utf8CharacterCount(name) <= kMessageNameLength)
        return name;
    return firstUtf8Characters(name, kMessageNameLength) + "\u2026";
}

OptionDescription allSymbolFontsOption()
{
    return flagOption(
        "--all-symbol-fonts",
        "every symbol font the font list offers (glyphwell-cli fonts), instead of --font");
}

std::vector<std::string> fontsToWorkThrough(const Options& options)
{
    const std::vector<std::string> named = options.values("--font");
    if (!options.flag("--all-symbol-fonts")) {
        if (named.empty())
            throw UsageError("option --font is required");
        // All names are checked before the list is returned, so a misspelt last font fails before
        // the caller works on the first.
        for (const std::string& name : named)
            requireInstalledFont(name);
        return named;
    }
    if (!named.empty())
        throw UsageError("give either --font or --all-symbol-fonts, not both");
    const FontListContent content =
        fontListContent(false, installedFontFamilies(), fontsAtStartup());
    // After a fallback the entries are ordinary fonts, which a request for symbol fonts must not
    // go through.
    if (content.symbolListFellBack)
        throw std::runtime_error("no symbol fonts are installed");
    std::vector<std::string> fonts;
    for (const QString& entry : content.entries)
        fonts.push_back(entry.toStdString());
    return fonts;
}

} // namespace glyphwell::cli
