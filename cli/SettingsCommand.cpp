#include <iostream>
#include <stdexcept>
#include <sys/stat.h>
#include <variant>

#include "cli/Command.h"
#include "core/settings/ProfileFile.h"
#include "core/settings/RememberedSettings.h"

namespace glyphwell::cli {
namespace {

// The remembered settings as the program reads them at start-up from FILE, defaults and all.
int runSettings(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1 || arguments[0].empty())
        throw UsageError("usage: glyphwell-cli settings FILE");
    // A missing file reads as the defaults, as at the program's start; a FIFO or a device is
    // no settings file at all.
    struct stat status
    {
    };
    if (::stat(arguments[0].c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw std::runtime_error(arguments[0] + " is not a regular file");
    const RememberedSettings settings = loadRememberedSettings(ProfileFile(arguments[0]));
    for (const RememberedKey& key : rememberedKeys()) {
        std::cout << key.name << '=';
        std::visit(
            [&](auto RememberedSettings::*field) {
                if constexpr (std::is_same_v<decltype(settings.*field), const bool&>)
                    std::cout << (settings.*field ? 1 : 0);
                else
                    std::cout << settings.*field;
            },
            key.field);
        std::cout << '\n';
    }
    return 0;
}

const CommandRegistration registration("settings", runSettings);

} // namespace
} // namespace glyphwell::cli
