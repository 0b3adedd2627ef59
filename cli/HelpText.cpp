/*
 * Builds the help texts from the descriptions the subcommands register, so a new option or command
 * appears in them without a change here. Small functions turn an option into its name, value and
 * help line; table sets such pairs in two columns and wrapped breaks the text to the line width.
 * programHelp and commandHelp put these pieces together and return a string, leaving the printing
 * to the caller.
 */
#include "cli/HelpText.h"

#include <algorithm>
#include <sstream>

namespace glyphwell::cli {
namespace {

// Widths are counted in bytes, which equals columns only for ASCII text.
constexpr std::size_t kLineWidth = 79;

// Words of the text in lines of at most kLineWidth, each line after the first indented.
std::string wrapped(const std::string& text, std::size_t firstColumn, std::size_t indent)
{
    std::istringstream words(text);
    std::string out;
    // The caller has already filled this many columns of the first line, with a label or a name,
    // so they count towards its width.
    std::size_t column = firstColumn;
    bool lineStart = true;
    // Reading by words drops the original spacing; line breaks and double spaces in the text do
    // not survive.
    for (std::string word; words >> word;) {
        // The 1 is the space before the word: at column 70 a word of 8 ends at 79 and fits, one of
        // 9 moves to the next line. A word at the start of a line is never moved, so one wider
        // than the line runs over instead of looping or being cut.
        if (!lineStart && column + 1 + word.size() > kLineWidth) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    return out;
}

// Two columns: the names, and their text wrapped beside them.
std::string table(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    // The cap keeps one long name from squeezing the text of all rows into a narrow column.
    width = std::min<std::size_t>(width, 24);
    // Two spaces of margin, the name column and a gap of two: 28 at the widest.
    const std::size_t textColumn = 2 + width + 2;
    std::string out;
    for (const auto& [name, text] : rows) {
        out += "  " + name;
        // A name beyond the cap has no room for the gap, so its text starts on the next line at
        // the common column. A name of exactly 24 still shares its line.
        if (name.size() > width)
            out += '\n' + std::string(textColumn, ' ');
        else
            out += std::string(width - name.size() + 2, ' ');
        out += wrapped(text, textColumn, textColumn) + '\n';
    }
    return out;
}

} // namespace

const char* const kProgramSummary = "the command-line companion of Glyphwell";
const char* const kProgramDescription =
    "glyphwell-cli writes what the Glyphwell window places on the clipboard, saves or prints, "
    "without a window: the rich text of a symbol, its pictures, the chart of a font, the "
    "configuration report. Output goes to standard output unless -o names a file.";
const char* const kExitStatus =
    "0 when the command did what it was asked, 1 when it failed (the reason on standard "
    "error), 2 for a mistake in the command line or a request that cannot be met as given.";

std::string listOfChoices(const std::vector<std::string>& choices)
{
    std::string out;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Only the last item gets "or": one choice stands alone, two give "text or json", three
        // give "a, b or c".
        if (i > 0)
            out += i + 1 == choices.size() ? " or " : ", ";
        out += choices[i];
    }
    return out;
}

std::string optionWithValue(const OptionDescription& option)
{
    return option.isFlag() ? option.name : option.name + ' ' + option.valueName;
}

std::string optionHelp(const OptionDescription& option)
{
    std::string text = option.help;
    // The additions follow a fixed order, so --report of convert reads "the form of the report:
    // text or json (default text)".
    if (!option.choices.empty())
        text += ": " + listOfChoices(option.choices);
    if (option.isRequired)
        text += " (required)";
    if (!option.defaultText.empty())
        text += " (default " + option.defaultText + ")";
    if (option.isRepeatable)
        text += " (may be given more than once)";
    return text;
}

std::string usageLine(const CommandDescription& command)
{
    std::string line = command.name;
    for (const OptionDescription& option : command.options) {
        const std::string text = optionWithValue(option);
        // Brackets follow isRequired alone; a need that depends on another option, like -o without
        // --in-place in convert, has to be told in the help text.
        line += option.isRequired ? ' ' + text : " [" + text + ']';
    }
    if (!command.operands.empty())
        line += ' ' + command.operands;
    return line;
}

std::string programHelp()
{
    std::string out = "Usage: glyphwell-cli SUBCOMMAND [OPTIONS]\n"
                      "       glyphwell-cli help [SUBCOMMAND]\n"
                      "       glyphwell-cli --version\n\n";
    out += wrapped(kProgramDescription, 0, 0) + "\n\nSubcommands:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [name, command] : registeredCommands())
        rows.emplace_back(name, command.description.summary);
    out += table(rows);
    out += "\nOptions:\n";
    out +=
        table({{"-h, --help", "show this help; glyphwell-cli SUBCOMMAND --help (or glyphwell-cli "
                              "help SUBCOMMAND) shows a subcommand's"},
               {"--version", "show the program's name and version"}});
    // The label "Exit status: " takes 13 columns of the first line; the lines after it start at
    // the margin.
    out += "\nExit status: " + wrapped(kExitStatus, 13, 0) + "\n\n";
    out += "The manual page glyphwell-cli(1) has it all in one place.\n";
    return out;
}

std::string commandHelp(const CommandDescription& command)
{
    // "Usage: glyphwell-cli " is 21 columns wide, so continued lines align under the subcommand's
    // name. Changing the prefix means changing both numbers.
    std::string out = "Usage: glyphwell-cli " + wrapped(usageLine(command), 21, 21) + "\n\n";
    out += wrapped(command.description, 0, 0) + '\n';
    if (!command.operandHelp.empty()) {
        out += "\nOperands:\n";
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::string& operand : command.operandHelp) {
            // The first space parts the operand's name from its text: "IN the document to convert"
            // gives "IN" and the rest. Each entry needs that space; without one npos + 1 wraps to
            // 0 and the whole entry fills both columns.
            const std::size_t space = operand.find(' ');
            rows.emplace_back(operand.substr(0, space), operand.substr(space + 1));
        }
        out += table(rows);
    }
    out += "\nOptions:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const OptionDescription& option : command.options)
        rows.emplace_back(optionWithValue(option), optionHelp(option));
    // Added by hand because the commands do not describe it themselves; it also means the table
    // has at least one row.
    rows.emplace_back("-h, --help", "show this help");
    out += table(rows);
    out += command.examples.size() == 1 ? "\nExample:\n" : "\nExamples:\n";
    for (const std::string& example : command.examples)
        out += "  glyphwell-cli " + example + '\n';
    return out;
}

} // namespace glyphwell::cli
