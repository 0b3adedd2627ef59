#include "cli/Command.h"

#include <QString>
#include <cstdio>
#include <regex>
#include <unistd.h>

#include "core/system/FileWriter.h"
#include "core/system/UserError.h"

namespace glyphwell::cli {
namespace {

std::map<std::string, CommandFunction>& commands()
{
    static std::map<std::string, CommandFunction> table;
    return table;
}

} // namespace

Options::Options(const std::vector<std::string>& arguments,
                 const std::set<std::string>& valueOptions, const std::set<std::string>& flags,
                 const std::set<std::string>& repeatable)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Taking the last of two would hide a mistake in a script.
        if (flags_.count(argument) || (values_.count(argument) && !repeatable.count(argument)))
            throw UsageError("option " + argument + " is given more than once");
        if (flags.count(argument)) {
            flags_.insert(argument);
            continue;
        }
        if (!valueOptions.count(argument))
            throw UsageError("unknown argument '" + argument + "'");
        if (i + 1 >= arguments.size())
            throw UsageError("option " + argument + " needs a value");
        values_[argument].push_back(arguments[++i]);
    }
}

std::optional<std::string> Options::value(const std::string& name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second.front();
}

std::vector<std::string> Options::values(const std::string& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? std::vector<std::string>() : found->second;
}

std::string Options::required(const std::string& name) const
{
    const std::optional<std::string> found = value(name);
    if (!found)
        throw UsageError("option " + name + " is required");
    return *found;
}

std::optional<int> Options::integer(const std::string& name, int low, int high) const
{
    const std::optional<std::string> text = value(name);
    if (!text)
        return std::nullopt;
    return wholeNumber(name, *text, low, high);
}

int Options::wholeNumber(const std::string& name, const std::string& text, int low, int high)
{
    std::size_t used = 0;
    long number = 0;
    try {
        number = std::stol(text, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || number < low || number > high) {
        throw UsageError("option " + name + " takes a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high));
    }
    return static_cast<int>(number);
}

void writeOutput(const Options& options, const std::string& bytes)
{
    const std::optional<std::string> path = options.value("-o");
    if (path) {
        writeFileAtomically(QString::fromStdString(*path), bytes);
        return;
    }
    // Whatever went through the C streams comes first.
    if (std::fflush(stdout) != 0)
        throw UserError("Stream write error");
    writeToDescriptor(STDOUT_FILENO, bytes);
}

CommandRegistration::CommandRegistration(const std::string& name, CommandFunction function)
{
    commands()[name] = std::move(function);
}

const std::map<std::string, CommandFunction>& registeredCommands()
{
    return commands();
}

Rgb colorOption(const Options& options)
{
    const std::optional<std::string> text = options.value("--color");
    if (!text)
        return 0x000000;
    static const std::regex pattern("[0-9A-Fa-f]{6}");
    if (!std::regex_match(*text, pattern))
        throw UsageError("option --color takes RRGGBB in hexadecimal, for example 0000FF");
    return Rgb(std::stoul(*text, nullptr, 16));
}

} // namespace glyphwell::cli
