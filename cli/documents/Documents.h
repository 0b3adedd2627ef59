#pragma once

#include <string>

namespace glyphwell::cli {

// What the build writes from the subcommands' descriptions, so that none of it can drift from
// what the parser reads: the manual page glyphwell-cli(1) and the completions of bash, zsh and
// fish.
std::string manualPage();
std::string bashCompletion();
std::string zshCompletion();
std::string fishCompletion();

} // namespace glyphwell::cli
