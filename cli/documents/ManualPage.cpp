#include "cli/documents/Documents.h"

#include "cli/Command.h"
#include "cli/HelpText.h"
#include "core/settings/ProductInfo.h"

namespace glyphwell::cli {
namespace {

// Text as roff reads it: hyphens that are minus signs (options), backslashes that are
// characters, and no line that roff would take for a request.
std::string roff(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '-')
            out += "\\-";
        else if (c == '\\')
            out += "\\e";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

std::string bold(const std::string& text)
{
    return "\\fB" + roff(text) + "\\fR";
}

std::string italic(const std::string& text)
{
    return "\\fI" + roff(text) + "\\fR";
}

std::string optionSynopsis(const OptionDescription& option)
{
    std::string text = bold(option.name);
    if (!option.isFlag())
        text += ' ' + italic(option.valueName);
    return option.isRequired ? text : '[' + text + ']';
}

std::string commandSection(const CommandDescription& command)
{
    std::string out = ".SS " + roff(command.name) + "\n";
    // The synopsis as one filled paragraph, so that long ones break between options.
    out += ".PP\n" + bold("glyphwell-cli " + command.name);
    for (const OptionDescription& option : command.options)
        out += ' ' + optionSynopsis(option);
    if (!command.operands.empty())
        out += ' ' + italic(command.operands);
    out += "\n.PP\n" + roff(command.description) + "\n";
    for (const std::string& operand : command.operandHelp) {
        const std::size_t space = operand.find(' ');
        out += ".TP\n" + italic(operand.substr(0, space)) + "\n" + roff(operand.substr(space + 1)) +
               "\n";
    }
    for (const OptionDescription& option : command.options) {
        out += ".TP\n" + bold(option.name);
        if (!option.isFlag())
            out += ' ' + italic(option.valueName);
        out += "\n" + roff(optionHelp(option)) + ".\n";
    }
    out += ".PP\n" + std::string(command.examples.size() == 1 ? "Example:" : "Examples:") +
           "\n.PP\n.EX\n";
    for (const std::string& example : command.examples)
        out += roff("glyphwell-cli " + example) + "\n";
    out += ".EE\n";
    return out;
}

} // namespace

std::string manualPage()
{
    const ProductInfo& product = productInfo();
    std::string out = ".TH GLYPHWELL-CLI 1 \"December 2026\" \"" + product.name + ' ' +
                      product.version + "\" \"User Commands\"\n";
    out += ".\\\" Written by the build from the subcommands' descriptions.\n";
    out += ".SH NAME\nglyphwell\\-cli \\- " + roff(kProgramSummary) + "\n";
    out += ".SH SYNOPSIS\n.B glyphwell\\-cli\n.I subcommand\n.RI [ options ]\n.br\n"
           ".B glyphwell\\-cli help\n.RI [ subcommand ]\n.br\n"
           ".B glyphwell\\-cli\n.I subcommand\n.B \\-\\-help\n.br\n"
           ".B glyphwell\\-cli \\-\\-version\n";
    out += ".SH DESCRIPTION\n" + roff(kProgramDescription) + "\n.PP\n" +
           roff("An option's value follows it as the next argument (--font Wingdings) or after an "
                "equals sign (--font=Wingdings). An option given twice is refused, unless its "
                "description says it may be repeated. After -- every argument is an operand. "
                "-o - is standard output; the subcommands that write binary data refuse to "
                "write it to a terminal.") +
           "\n";
    out += ".SH SUBCOMMANDS\n";
    for (const auto& entry : registeredCommands())
        out += commandSection(entry.second.description);
    out += ".SH EXIT STATUS\n" + roff(kExitStatus) + "\n";
    out += ".SH ENVIRONMENT\n"
           ".TP\n.BR DISPLAY ",
        " WAYLAND_DISPLAY\n" +
            roff("A desktop that answers there gives the screen the pictures and the report are "
                 "measured with; without one the companion measures with an 800 by 800 pixel "
                 "screen of its own.") +
            "\n.TP\n.B QT_QPA_PLATFORM\n" +
            roff("When set, the toolkit's platform, left as it is.") +
            "\n.TP\n.B XDG_RUNTIME_DIR\n" +
            roff("Where it names no folder, the companion gives the toolkit a private one for "
                 "its run.") +
            "\n";
    out += ".SH SEE ALSO\n.BR glyphwell (1)\n";
    return out;
}

} // namespace glyphwell::cli
