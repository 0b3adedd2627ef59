#pragma once

#include <string>
#include <vector>

#include "cli/Command.h"

namespace glyphwell::cli {

// The pictures and the chart measure and draw a font, so they need one that is installed:
// raises a UsageError for an empty name, a Refusal for one that denotes no installed family.
void requireInstalledFont(const std::string& name);

// A font name as an error message shows it: cut to kMessageNameLength characters and "…", so
// that a huge name never floods the terminal.
constexpr int kMessageNameLength = 64;
std::string nameInMessage(const std::string& name);

// --all-symbol-fonts, which the chart and the sheet take instead of --font.
OptionDescription allSymbolFontsOption();
// The families a command that works through several goes through: each --font (installed),
// or with --all-symbol-fonts the symbol fonts the font list offers, in its order.
std::vector<std::string> fontsToWorkThrough(const Options& options);

} // namespace glyphwell::cli
