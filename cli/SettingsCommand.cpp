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
int runSettings(const Options& options)
{
    const std::vector<std::string>& arguments = options.operands();
    if (arguments.size() != 1 || arguments[0].empty())
        throw UsageError("usage: glyphwell-cli settings FILE");
    // A missing file reads as the defaults, as at the program's start, but a script that named
    // it meant one that is there; a FIFO or a device is no settings file at all.
    struct stat status
    {
    };
    const bool exists = ::stat(arguments[0].c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode))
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
    if (exists)
        return 0;
    std::cerr << "glyphwell-cli settings: " << arguments[0]
              << " does not exist; these are the defaults the program starts with\n";
    return 1;
}

CommandDescription describeSettings()
{
    CommandDescription command;
    command.name = "settings";
    command.summary = "the remembered settings as the program reads them from a file";
    command.description =
        "The five remembered settings as the program reads them from FILE at its start, "
        "defaults for what is missing or damaged, one KEY=VALUE a line. For a FILE that does not "
        "exist the defaults are printed and the exit status is 1; a FIFO or a device is refused.";
    command.operands = "FILE";
    command.operandHelp = {"FILE the settings file, glyphwell.ini"};
    command.operandKind = ValueKind::File;
    command.examples = {"settings ~/.config/glyphwell/glyphwell.ini"};
    return command;
}

const CommandRegistration registration(describeSettings(), runSettings);

} // namespace
} // namespace glyphwell::cli
