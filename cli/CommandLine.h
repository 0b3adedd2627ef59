#pragma once

#include <string>
#include <vector>

#include "cli/Command.h"

namespace glyphwell::cli {

// What the command line asks for.
struct CommandLine
{
    enum class Action {
        Run,
        Help,
        Version,
    };
    Action action = Action::Help;
    const Command* command = nullptr; // the subcommand to run or explain; none for the program
    Options options;
};

// A mistake in the command line, raised by the parser before anything runs; command is the
// subcommand's name, empty when the mistake comes before one.
class CommandLineError : public UsageError
{
public:
    CommandLineError(std::string command, const std::string& message)
        : UsageError(message), command_(std::move(command))
    {
    }
    const std::string& command() const { return command_; }

private:
    std::string command_;
};

// Reads the arguments after the program's name by the registered commands' descriptions.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The line that ends every usage error.
std::string helpHint(const std::string& command);

} // namespace glyphwell::cli
