// glyphwell-cli: the command-line companion. Options follow the subcommand; -o FILE names
// the output (stdout without it); errors go to stderr with a non-zero exit status.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/Command.h"
#include "cli/DisplayPlatform.h"
#include "core/fonts/FontSources.h"
#include "core/settings/ProductInfo.h"
#include "core/settings/SettingsLocation.h"

namespace {

std::string commandList()
{
    std::string names;
    for (const auto& entry : glyphwell::cli::registeredCommands())
        names += (names.empty() ? "" : ", ") + entry.first;
    return names;
}

int runCommand(const std::vector<std::string>& arguments, char* programName)
{
    const glyphwell::ProductInfo& product = glyphwell::productInfo();
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << product.name << ' ' << product.version << '\n';
        return 0;
    }
    if (arguments.empty()) {
        std::cerr << "glyphwell-cli: a subcommand is needed (--version, " << commandList() << ")\n";
        return 2;
    }
    const auto& commands = glyphwell::cli::registeredCommands();
    const auto command = commands.find(arguments[0]);
    if (command == commands.end()) {
        std::cerr << "glyphwell-cli: unknown subcommand '" << arguments[0] << "'\n";
        return 2;
    }

    glyphwell::cli::chooseDisplayPlatform();
    // The fonts the window takes from Wine's and Windows' folders, with the folders named in
    // the installed window's settings file.
    glyphwell::addSymbolFontSources(glyphwell::userConfigHome() + "/glyphwell/glyphwell.ini");
    int fakeArgc = 1;
    char* fakeArgv[] = {programName, nullptr};
    QGuiApplication application(fakeArgc, fakeArgv);
    try {
        return command->second({arguments.begin() + 1, arguments.end()});
    } catch (const glyphwell::cli::UsageError& error) {
        std::cerr << "glyphwell-cli " << arguments[0] << ": " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "glyphwell-cli " << arguments[0] << ": " << error.what() << '\n';
        return 1;
    }
}

// Output that never arrived is a failure, also when the last of it fails only at the close
// (a full disk behind a redirection).
bool standardOutputDelivered()
{
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    return std::fclose(stdout) == 0 && written;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = runCommand(arguments, argv[0]);
    if (!standardOutputDelivered() && status == 0) {
        std::cerr << "glyphwell-cli: Stream write error\n";
        return 1;
    }
    return status;
}
