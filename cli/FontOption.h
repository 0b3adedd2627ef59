#pragma once

#include <string>

namespace glyphwell::cli {

// The pictures and the chart measure and draw a font, so they need one that is installed:
// raises a UsageError for an empty name, a Refusal for one that denotes no installed family.
void requireInstalledFont(const std::string& name);

// A font name as an error message shows it: cut to kMessageNameLength characters and "…", so
// that a huge name never floods the terminal.
constexpr int kMessageNameLength = 64;
std::string nameInMessage(const std::string& name);

} // namespace glyphwell::cli
