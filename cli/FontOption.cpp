#include "cli/FontOption.h"

#include "cli/Command.h"
#include "core/fonts/FontNameResolution.h"
#include "core/system/Utf8Cut.h"

namespace glyphwell::cli {

void requireInstalledFont(const std::string& name)
{
    if (name.empty())
        throw UsageError("option --font needs a font name");
    if (!installedFamilyNamed(name))
        throw Refusal("No installed font named " + nameInMessage(name));
}

std::string nameInMessage(const std::string& name)
{
    if (utf8CharacterCount(name) <= kMessageNameLength)
        return name;
    return firstUtf8Characters(name, kMessageNameLength) + "\u2026";
}

} // namespace glyphwell::cli
