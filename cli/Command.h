#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell::cli {

// A usage mistake: one line on stderr and exit status 2.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The options after a subcommand: "--name VALUE" options, bare "--flag"s and "-o FILE".
class Options
{
public:
    // Options of `repeatable` may be given more than once; any other only once.
    Options(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
            const std::set<std::string>& flags, const std::set<std::string>& repeatable = {});

    // The first value given.
    std::optional<std::string> value(const std::string& name) const;
    // Every value given, in order.
    std::vector<std::string> values(const std::string& name) const;
    std::string required(const std::string& name) const;
    bool flag(const std::string& name) const { return flags_.count(name) != 0; }
    // A whole number within [low, high], or a UsageError naming the option.
    std::optional<int> integer(const std::string& name, int low, int high) const;
    static int wholeNumber(const std::string& name, const std::string& text, int low, int high);

private:
    std::map<std::string, std::vector<std::string>> values_;
    std::set<std::string> flags_;
};

// The --color option, RRGGBB in hexadecimal; black without it.
Rgb colorOption(const Options& options);

// Writes the bytes to the file given with -o (atomically), or to stdout without one.
void writeOutput(const Options& options, const std::string& bytes);

using CommandFunction = std::function<int(const std::vector<std::string>& arguments)>;

// Each subcommand registers itself from its own source file.
struct CommandRegistration
{
    CommandRegistration(const std::string& name, CommandFunction function);
};

const std::map<std::string, CommandFunction>& registeredCommands();

} // namespace glyphwell::cli
