#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell::cli {

// A mistake in the command line: one line on stderr that names the subcommand, a line that
// points at its help, and exit status 2.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A command line that is well formed but asks for what cannot be done as asked (a font that
// is not installed, binary data onto a terminal): exit status 2 too, and the help would not
// tell the user anything new.
class Refusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What the shells complete for an option's value.
enum class ValueKind {
    Text,
    Number,
    Code,
    Font,
    Choice,
    File,
    Folder,
};

// One option of a subcommand, as the parser, the help, the manual page and the completions
// know it.
struct OptionDescription
{
    std::string name;      // "--font", or "-o"
    std::string valueName; // "NAME"; empty for a flag
    std::string help;      // a line, without a full stop
    ValueKind kind = ValueKind::Text;
    std::vector<std::string> choices; // the values a Choice takes
    std::string defaultText;          // what the command uses without the option
    bool isRequired = false;
    bool isRepeatable = false;

    bool isFlag() const { return valueName.empty(); }
    OptionDescription& required()
    {
        isRequired = true;
        return *this;
    }
    OptionDescription& repeatable()
    {
        isRepeatable = true;
        return *this;
    }
    OptionDescription& defaults(std::string text)
    {
        defaultText = std::move(text);
        return *this;
    }
};

OptionDescription flagOption(std::string name, std::string help);
OptionDescription valueOption(std::string name, std::string valueName, std::string help,
                              ValueKind kind = ValueKind::Text);
OptionDescription choiceOption(std::string name, std::string valueName, std::string help,
                               std::vector<std::string> choices);

// The options most subcommands share, described once.
OptionDescription fontNameOption();
OptionDescription codeOption();
OptionDescription colorOption();
OptionDescription boldOption();
OptionDescription italicOption();
OptionDescription outputFileOption();

// One subcommand: the parser reads its options by this, and the help, the manual page and
// the shells' completions are written from it.
struct CommandDescription
{
    std::string name;
    std::string summary;     // a line for the list of subcommands, without a full stop
    std::string description; // what it writes, a paragraph
    std::vector<OptionDescription> options;
    std::string operands;                    // "CODE", "WORDS..."; empty for none
    std::vector<std::string> operandHelp;    // a line for each operand
    ValueKind operandKind = ValueKind::Text; // what the shells complete for the operands
    std::vector<std::string> examples;       // command lines without the program's name
    // Writes binary data, so standard output onto a terminal is refused.
    bool writesBinary = false;
};

// The options and operands a subcommand was given, as its description reads them.
class Options
{
public:
    Options() = default;
    Options(std::map<std::string, std::vector<std::string>> values, std::set<std::string> flags,
            std::vector<std::string> operands);

    std::optional<std::string> value(const std::string& name) const;
    // Every value of an option that may be given more than once, in their order.
    std::vector<std::string> values(const std::string& name) const;
    std::string required(const std::string& name) const;
    bool flag(const std::string& name) const { return flags_.count(name) != 0; }
    // A whole number within [low, high], in decimal or as 0x hexadecimal, or a UsageError
    // naming the option.
    std::optional<int> integer(const std::string& name, int low, int high) const;
    // --code: a code of 32 to 255 of the family, as a number (74, 0x4A), as the code point
    // the code stands for (U+263A), or as the character typed for it (J).
    std::optional<int> code(const QString& family) const;
    const std::vector<std::string>& operands() const { return operands_; }

private:
    std::map<std::string, std::vector<std::string>> values_;
    std::set<std::string> flags_;
    std::vector<std::string> operands_;
};

// A --code value as Options::code reads it, or a UsageError.
int codeNamed(const std::string& text, const QString& family);

// "74", "0x4A": a whole number within [low, high], or nothing.
std::optional<int> parseWholeNumber(const std::string& text, int low, int high);

// The --color option, RRGGBB in hexadecimal; black without it.
Rgb colorOption(const Options& options);

// Writes the bytes to the file given with -o (atomically), or to stdout without one or with
// "-o -".
void writeOutput(const Options& options, const std::string& bytes);

using CommandFunction = std::function<int(const Options& options)>;

struct Command
{
    CommandDescription description;
    CommandFunction run;
};

// Each subcommand registers itself from its own source file.
struct CommandRegistration
{
    CommandRegistration(CommandDescription description, CommandFunction function);
};

// By name, so that every list of them is in the same order.
const std::map<std::string, Command>& registeredCommands();

} // namespace glyphwell::cli
