// glyphwell-cli: the command-line companion. Options follow the subcommand; -o FILE names
// the output (stdout without it); errors go to stderr with a non-zero exit status.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DisplayPlatform.h"
#include "cli/HelpText.h"
#include "cli/RuntimeFolder.h"
#include "core/settings/FontFolderSetting.h"
#include "core/settings/ProductInfo.h"
#include "core/settings/SettingsLocation.h"

namespace {

using glyphwell::cli::CommandLine;

void reportUsageError(const std::string& command, const std::string& message)
{
    std::cerr << "glyphwell-cli" << (command.empty() ? "" : " " + command) << ": " << message
              << '\n'
              << glyphwell::cli::helpHint(command) << '\n';
}

// Binary data on a terminal is noise at best and escape sequences at worst.
void refuseBinaryOntoTerminal(const CommandLine& line)
{
    if (!line.command->description.writesBinary)
        return;
    const std::optional<std::string> output = line.options.value("-o");
    if ((!output || *output == "-") && isatty(STDOUT_FILENO) == 1) {
        throw glyphwell::cli::Refusal(
            "refusing to write binary data to a terminal; use -o FILE or a redirection");
    }
}

int runSubcommand(const CommandLine& line, char* programName)
{
    const std::string& name = line.command->description.name;
    try {
        refuseBinaryOntoTerminal(line);
        glyphwell::cli::chooseDisplayPlatform();
        // The fonts the window takes from Wine's and Windows' folders, with the folders named in
        // the installed window's settings file.
        glyphwell::addSymbolFontSources(glyphwell::userConfigHome() + "/glyphwell/glyphwell.ini");
        const glyphwell::cli::RuntimeFolder runtimeFolder;
        int fakeArgc = 1;
        char* fakeArgv[] = {programName, nullptr};
        QGuiApplication application(fakeArgc, fakeArgv);
        return line.command->run(line.options);
    } catch (const glyphwell::cli::UsageError& error) {
        reportUsageError(name, error.what());
        return 2;
    } catch (const glyphwell::cli::Refusal& error) {
        std::cerr << "glyphwell-cli " << name << ": " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "glyphwell-cli " << name << ": " << error.what() << '\n';
        return 1;
    }
}

int runCommand(const std::vector<std::string>& arguments, char* programName)
{
    CommandLine line;
    try {
        line = glyphwell::cli::parseCommandLine(arguments);
    } catch (const glyphwell::cli::CommandLineError& error) {
        reportUsageError(error.command(), error.what());
        return 2;
    }
    switch (line.action) {
    case CommandLine::Action::Version: {
        const glyphwell::ProductInfo& product = glyphwell::productInfo();
        std::cout << product.name << ' ' << product.version << '\n';
        return 0;
    }
    case CommandLine::Action::Help:
        std::cout << (line.command ? glyphwell::cli::commandHelp(line.command->description)
                                   : glyphwell::cli::programHelp());
        return 0;
    case CommandLine::Action::Run:
        break;
    }
    return runSubcommand(line, programName);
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
