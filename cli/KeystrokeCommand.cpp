#include <iostream>

#include "cli/Command.h"
#include "core/symbols/Keystroke.h"

namespace glyphwell::cli {
namespace {

int runKeystroke(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        throw UsageError("usage: glyphwell-cli keystroke CODE (32 to 255)");
    std::size_t used = 0;
    int code = -1;
    try {
        code = std::stoi(arguments[0], &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != arguments[0].size() || code < 32 || code > 255)
        throw UsageError("CODE must be a whole number from 32 to 255");
    std::cout << keystrokeText(code) << '\n';
    return 0;
}

const CommandRegistration registration("keystroke", runKeystroke);

} // namespace
} // namespace glyphwell::cli
