#include "cli/FontOption.h"

#include "cli/Command.h"
#include "core/fonts/FontNameResolution.h"

namespace glyphwell::cli {

void requireInstalledFont(const std::string& name)
{
    if (name.empty())
        throw UsageError("option --font needs a font name");
    if (!installedFamilyNamed(name))
        throw UsageError("No installed font named " + name);
}

} // namespace glyphwell::cli
