#include "cli/FontOption.h"

#include "cli/Command.h"
#include "platform/FontNameResolution.h"

namespace glyphwell::cli {

void requireInstalledFont(const std::string& name)
{
    if (name.empty())
        throw UsageError("option --font needs a font name");
    if (!installedFamilyNamed(name))
        throw Refusal("No installed font named " + name);
}

} // namespace glyphwell::cli
