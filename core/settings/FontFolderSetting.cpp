/*
 * A missing Folders key counts as an empty list, so the chain from splitting through folder
 * selection to adding the fonts runs either way.
 */
#include "core/settings/FontFolderSetting.h"

#include <optional>

#include "core/fonts/FontSources.h"
#include "core/settings/ProfileFile.h"

namespace glyphwell {

void addSymbolFontSources(const std::string& settingsPath, const std::string& seedPath)
{
    const std::optional<std::string> chosen =
        ProfileFile(settingsPath, seedPath).readRaw("Fonts", "Folders");
    addSymbolFontsFromFolders(symbolFontFolders(splitFontFolders(chosen.value_or(""))));
}

} // namespace glyphwell
