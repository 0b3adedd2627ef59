/*
 * Keeps the table of subcommands and gives their functions what they share: builders for option
 * descriptions, readers that turn option texts into numbers, codes and colours, and the writing of
 * the result. Registrations fill the table during static initialisation, and the command line
 * parser reads it afterwards. The readers that return an optional report an absent option as
 * nothing, while a text they cannot read becomes a UsageError.
 */
#include "cli/Command.h"

#include <QString>
#include <QVector>
#include <cstdio>
#include <regex>
#include <unistd.h>

#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/FileWriter.h"
#include "core/system/UserError.h"
#include "core/system/Windows1252.h"

namespace glyphwell::cli {
namespace {

// The table is a local static, built at its first use. Registrations in other source files run in
// no fixed order, and a table at namespace scope might not exist yet when the first of them runs.
std::map<std::string, Command>& commands()
{
    static std::map<std::string, Command> table;
    return table;
}

const char* const kCodeForms = "74, 0x4A, U+263A or J";

std::optional<int> codeStandingFor(const QString& family, char32_t codePoint)
{
    // The search goes upwards, so the lowest code wins where several share one equivalent.
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        if (unicodeEquivalent(family, code) == codePoint)
            return code;
    }
    return std::nullopt;
}

// "U+263A": the code of the family whose Unicode equivalent that is.
std::optional<int> codeOfCodePoint(const std::string& text, const QString& family)
{
    // At most six hexadecimal digits are let through, so the conversion below can neither throw
    // nor overflow.
    static const std::regex pattern("[Uu]\\+([0-9A-Fa-f]{1,6})");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return std::nullopt;
    const char32_t codePoint = char32_t(std::stoul(match[1], nullptr, 16));
    const std::optional<int> code = codeStandingFor(family, codePoint);
    // A text in U+ notation that matches no code is an error at once. Returning nothing would mean
    // "not this notation" and make codeNamed go on to the next one.
    if (!code) {
        throw UsageError("option --code: " + codePointLabel(codePoint).toStdString() +
                         " stands for no code of " + family.toStdString());
    }
    return code;
}

// One character other than a digit: the code that types it, its Windows-1252 byte.
std::optional<int> codeOfCharacter(const std::string& text)
{
    // Counted in UCS-4, a character outside the basic plane is one element; in UTF-16 it would be
    // two and be refused for the wrong reason.
    const QVector<uint> characters = QString::fromStdString(text).toUcs4();
    // A lone digit is left out because it reads as a number: "5" is a code out of range, not the
    // code 53 that types a 5.
    if (characters.size() != 1 || (characters[0] >= '0' && characters[0] <= '9'))
        return std::nullopt;
    const int byte = unicodeToWindows1252(characters[0]);
    // Results below the first code are turned down, which lets codeNamed end in its usage error.
    if (byte < kFirstCode)
        return std::nullopt;
    return byte;
}

} // namespace

OptionDescription flagOption(std::string name, std::string help)
{
    // The value name stays empty, and that is what makes isFlag() true.
    OptionDescription option;
    option.name = std::move(name);
    option.help = std::move(help);
    return option;
}

OptionDescription valueOption(std::string name, std::string valueName, std::string help,
                              ValueKind kind)
{
    OptionDescription option;
    option.name = std::move(name);
    option.valueName = std::move(valueName);
    option.help = std::move(help);
    option.kind = kind;
    return option;
}

OptionDescription choiceOption(std::string name, std::string valueName, std::string help,
                               std::vector<std::string> choices)
{
    OptionDescription option =
        valueOption(std::move(name), std::move(valueName), std::move(help), ValueKind::Choice);
    // These choices serve the description; a command still has to check the value it gets.
    option.choices = std::move(choices);
    return option;
}

OptionDescription fontNameOption()
{
    return valueOption("--font", "NAME", "the font family, as glyphwell-cli fonts --all lists it",
                       ValueKind::Font)
        .required();
}

OptionDescription codeOption()
{
    return valueOption("--code", "CODE",
                       "the code, 32 to 255: 74 or 0x4A; U+263A for the code that stands for "
                       "that character; J for the code typed as J",
                       ValueKind::Code)
        .required();
}

OptionDescription colorOption()
{
    // This default is only text for the reader. The colour used without the option is set in
    // colorOption, so the two have to change together.
    return valueOption("--color", "RRGGBB", "the colour in hexadecimal, 0000FF for blue")
        .defaults("000000");
}

OptionDescription boldOption()
{
    return flagOption("--bold", "bold");
}

OptionDescription italicOption()
{
    return flagOption("--italic", "italic");
}

OptionDescription outputFileOption()
{
    return valueOption("-o", "FILE",
                       "write to FILE (replaced whole or not at all); - is standard output",
                       ValueKind::File)
        .defaults("standard output");
}

Options::Options(std::map<std::string, std::vector<std::string>> values,
                 std::set<std::string> flags, std::vector<std::string> operands)
    : values_(std::move(values)), flags_(std::move(flags)), operands_(std::move(operands))
{
}

std::optional<std::string> Options::value(const std::string& name) const
{
    // An option given with an empty text does count as given: its list holds one empty string, and
    // that is returned. Of several values this takes the first; values() returns them all.
    const auto found = values_.find(name);
    if (found == values_.end() || found->second.empty())
        return std::nullopt;
    return found->second.front();
}

std::vector<std::string> Options::values(const std::string& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? std::vector<std::string>{} : found->second;
}

std::string Options::required(const std::string& name) const
{
    const std::optional<std::string> found = value(name);
    if (!found)
        throw UsageError("option " + name + " is required");
    return *found;
}

std::optional<int> parseWholeNumber(const std::string& text, int low, int high)
{
    // Nine decimal digits (999999999) and seven hexadecimal ones (0xFFFFFFF, 268435455) both fit
    // in 32 bits, so neither stol nor the cast to int can overflow. A sign does not match, so
    // negative numbers are refused here.
    static const std::regex pattern("[0-9]{1,9}|0[xX][0-9A-Fa-f]{1,7}");
    if (!std::regex_match(text, pattern))
        return std::nullopt;
    // Setting bit 0x20 turns 'X' into 'x', so 0x4A and 0X4A both read as 74. The base is given
    // outright, which keeps "074" at 74 instead of octal 60.
    const long number =
        std::stol(text, nullptr, text.size() > 1 && (text[1] | 0x20) == 'x' ? 16 : 10);
    // A number out of range looks the same to the caller as a text that is no number.
    if (number < low || number > high)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<int> Options::integer(const std::string& name, int low, int high) const
{
    const std::optional<std::string> text = value(name);
    if (!text)
        return std::nullopt;
    const std::optional<int> number = parseWholeNumber(*text, low, high);
    if (!number) {
        throw UsageError("option " + name + " takes a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high));
    }
    return number;
}

std::optional<int> Options::code(const QString& family) const
{
    const std::optional<std::string> text = value("--code");
    if (!text)
        return std::nullopt;
    // The family is needed because a U+ value can stand for different codes in different families.
    return codeNamed(*text, family);
}

int codeNamed(const std::string& text, const QString& family)
{
    // The order decides what a text means. "74" is taken as a number; "J" fails as a number and as
    // U+ notation, then gives its Windows-1252 byte, 74 again. "300" is out of range, matches
    // neither other form and ends in the error.
    if (const std::optional<int> number = parseWholeNumber(text, kFirstCode, kLastCode))
        return *number;
    if (const std::optional<int> code = codeOfCodePoint(text, family))
        return *code;
    if (const std::optional<int> code = codeOfCharacter(text))
        return *code;
    throw UsageError(std::string("option --code takes a code from 32 to 255: ") + kCodeForms);
}

void writeOutput(const Options& options, const std::string& bytes)
{
    const std::optional<std::string> path = options.value("-o");
    if (path && *path != "-") {
        writeFileAtomically(QString::fromStdString(*path), bytes);
        return;
    }
    // Whatever went through the C streams comes first.
    if (std::fflush(stdout) != 0)
        throw UserError("Stream write error");
    writeToDescriptor(STDOUT_FILENO, bytes);
}

CommandRegistration::CommandRegistration(CommandDescription description, CommandFunction function)
{
    // The name is copied first because in an assignment the right side is evaluated before the
    // left, so description.name would already have been moved from. A second registration under
    // the same name replaces the first.
    const std::string name = description.name;
    commands()[name] = Command{std::move(description), std::move(function)};
}

const std::map<std::string, Command>& registeredCommands()
{
    return commands();
}

Rgb colorOption(const Options& options)
{
    const std::optional<std::string> text = options.value("--color");
    if (!text)
        return 0x000000;
    static const std::regex pattern("[0-9A-Fa-f]{6}");
    // Exactly six digits must match, so the conversion cannot fail and stays within 0xFFFFFF;
    // "0000FF" gives 255.
    if (!std::regex_match(*text, pattern))
        throw UsageError("option --color takes RRGGBB in hexadecimal, for example 0000FF");
    return Rgb(std::stoul(*text, nullptr, 16));
}

} // namespace glyphwell::cli
