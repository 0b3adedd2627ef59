// glyphwell-cli: the command-line companion. Options follow the subcommand; -o FILE names
// the output (stdout without it); errors go to stderr with a non-zero exit status.
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "app/ProductInfo.h"
#include "cli/Command.h"

namespace {

void ensureHeadlessPlatform()
{
    // Fonts, pictures and PDF need the toolkit's GUI layer, never a window.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::string commandList()
{
    std::string names;
    for (const auto& entry : glyphwell::cli::registeredCommands())
        names += (names.empty() ? "" : ", ") + entry.first;
    return names;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const glyphwell::ProductInfo& product = glyphwell::productInfo();
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << product.Name << ' ' << product.Version << '\n';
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

    ensureHeadlessPlatform();
    int fakeArgc = 1;
    QGuiApplication application(fakeArgc, argv);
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
