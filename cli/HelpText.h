#pragma once

#include <string>
#include <vector>

#include "cli/Command.h"

namespace glyphwell::cli {

// What the help and the manual page say of the program as a whole.
extern const char* const kProgramSummary;
extern const char* const kProgramDescription;
extern const char* const kExitStatus;

// The help of the program (its subcommands, a line each) and of one subcommand (its usage,
// options, defaults and an example), as glyphwell-cli --help and SUB --help print them.
std::string programHelp();
std::string commandHelp(const CommandDescription& command);

// "rtf --font NAME --code CODE [--size PT] ... [-o FILE]": optional options in brackets.
std::string usageLine(const CommandDescription& command);
// "--format FORM"
std::string optionWithValue(const OptionDescription& option);
// The option's line of help with what follows from its description: the values it takes,
// its default, whether it is required or may be repeated.
std::string optionHelp(const OptionDescription& option);
// "svg, png, emf, wmf or bmp"
std::string listOfChoices(const std::vector<std::string>& choices);

} // namespace glyphwell::cli
