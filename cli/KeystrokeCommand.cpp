/*
 * Prints the keystroke line for a single code. The operand is counted, parsed within the accepted
 * range and passed to keystrokeText, which words the answer; the result goes straight to standard
 * output, as the command has no -o.
 */
#include <iostream>

#include "cli/Command.h"
#include "core/symbols/Keystroke.h"

namespace glyphwell::cli {
namespace {

int runKeystroke(const Options& options)
{
    const std::vector<std::string>& arguments = options.operands();
    // A wrong number of operands shows the usage, while a single bad one gets the narrower message
    // below.
    if (arguments.size() != 1)
        throw UsageError("usage: glyphwell-cli keystroke CODE (32 to 255)");
    // Text that is no number and a number outside the range both come back as no value, so one
    // test covers them before the code is dereferenced.
    const std::optional<int> code = parseWholeNumber(arguments[0], 32, 255);
    if (!code)
        throw UsageError("CODE must be a whole number from 32 to 255");
    std::cout << keystrokeText(*code) << '\n';
    return 0;
}

CommandDescription describeKeystroke()
{
    CommandDescription command;
    command.name = "keystroke";
    command.summary = "the keystroke that types a code";
    command.description =
        "The keystroke line the window shows under the preview for a code: the key itself for "
        "32 to 126 (\"Keystroke: J\"); for the others the Unicode input of GTK programs and "
        "IBus, Ctrl+Shift+U and the hexadecimal code point the code has in Windows-1252 "
        "(\"Keystroke: Ctrl+Shift+U, FC\"). LibreOffice takes the same hexadecimal code "
        "followed by Alt+X.";
    command.operands = "CODE";
    command.operandHelp = {"CODE the code, 32 to 255, in decimal or as 0x hexadecimal"};
    command.examples = {"keystroke 169"};
    return command;
}

const CommandRegistration registration(describeKeystroke(), runKeystroke);

} // namespace
} // namespace glyphwell::cli
