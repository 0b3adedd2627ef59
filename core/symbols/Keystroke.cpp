/*
 * Builds the keystroke hint for a code: the space bar by name, a character, or an Alt sequence
 * such as "Alt+0233".
 */
#include "core/symbols/Keystroke.h"

namespace glyphwell {

std::string keystrokeText(int code)
{
    const std::string prefix = "Keystroke: ";
    if (code == 32)
        return prefix + "Spacebar";
    if (code < 127)
        return prefix + static_cast<char>(code);
    return prefix + "Alt+0" + std::to_string(code);
}

} // namespace glyphwell
