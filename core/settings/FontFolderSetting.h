#pragma once

#include <string>

namespace glyphwell {

// Adds the symbol fonts of the folders the settings file names ([Fonts] Folders=) and of those
// Linux keeps Windows' fonts in, for this process only. seedPath stands in for a settings file
// not yet there.
void addSymbolFontSources(const std::string& settingsPath, const std::string& seedPath = {});

} // namespace glyphwell
