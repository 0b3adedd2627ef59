/*
 * Turns the program's arguments into a request to run a subcommand, show help or print the
 * version, or throws a CommandLineError that names the subcommand where one is known. A CLI11
 * parser is built from the registered descriptions for each call, and whatever it does not
 * recognise is passed through so that the messages can be worded here. Arguments after "--" never
 * reach that parser and are joined to the operands afterwards. The values it read are then checked
 * against the description and copied into Options.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>

namespace glyphwell::cli {
namespace {

const char* const kProgram = "glyphwell-cli";

// The pointer leads into the registered table, not to a copy, so it stays valid after parsing; an
// unknown name gives null.
const Command* commandNamed(const std::string& name)
{
    const auto& commands = registeredCommands();
    const auto found = commands.find(name);
    return found == commands.end() ? nullptr : &found->second;
}

std::string commandList()
{
    std::string names;
    for (const auto& entry : registeredCommands())
        names += (names.empty() ? "" : ", ") + entry.first;
    return names;
}

// "--x" and "-x" are options; "-", "-5" and everything else may be operands.
bool looksLikeOption(const std::string& argument)
{
    // A lone "-" fails the length test, and "-5" the letter test. The cast is needed because
    // isalpha is undefined for negative values, which bytes of UTF-8 text can be where char is
    // signed.
    return argument.size() > 1 && argument[0] == '-' &&
           (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
}

// The parser's own tree of one subcommand; CLI11 keeps the values it reads in its options.
struct ParsedCommand
{
    // The command and the option descriptions belong to the registered table, the CLI11 objects to
    // the parser in parseCommandLine. This must not be used once that parser is gone.
    const Command* command = nullptr;
    CLI::App* app = nullptr;
    std::vector<std::pair<const OptionDescription*, CLI::Option*>> options;
};

ParsedCommand addCommand(CLI::App& program, const Command& command)
{
    ParsedCommand parsed;
    parsed.command = &command;
    parsed.app = program.add_subcommand(command.description.name, command.description.summary);
    parsed.app->set_help_flag("-h,--help");
    // Unknown options and operands are left to us, so that they get our messages.
    parsed.app->allow_extras();
    for (const OptionDescription& option : command.description.options) {
        // TakeAll keeps the values of every occurrence, which lets collectOptions see a repeated
        // option and decide from its description whether that is allowed.
        CLI::Option* added = option.isFlag()
                                 ? parsed.app->add_flag(option.name)
                                 : parsed.app->add_option(option.name)
                                       ->expected(1)
                                       ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        parsed.options.emplace_back(&option, added);
    }
    return parsed;
}

// CLI11 says which option lacks its value in words of its own; ours name the option.
[[noreturn]] void missingValue(const Command& command, const std::vector<std::string>& arguments,
                               const std::string& parserMessage)
{
    for (const OptionDescription& option : command.description.options) {
        if (option.isFlag())
            continue;
        // An option without its value is recognised by being the last argument: "chart -o" gives
        // "option -o needs a value". Other mismatches keep the parser's own message.
        if (!arguments.empty() && arguments.back() == option.name)
            throw CommandLineError(command.description.name,
                                   "option " + option.name + " needs a value");
    }
    throw CommandLineError(command.description.name, parserMessage);
}

Options collectOptions(const ParsedCommand& parsed, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& afterSeparator)
{
    const CommandDescription& description = parsed.command->description;
    const auto mistake = [&](const std::string& message) {
        return CommandLineError(description.name, message);
    };
    const bool takesOperands = !description.operands.empty();
    std::vector<std::string> operands;
    // What the parser did not claim is an operand only if the command takes operands and it does
    // not look like an option. A mistyped "--blod" is thus reported instead of being worked on as
    // text.
    for (const std::string& extra : parsed.app->remaining()) {
        if (!takesOperands || looksLikeOption(extra))
            throw mistake("unknown argument '" + extra + "'");
        operands.push_back(extra);
    }
    // No test for the look of an option here, since "--" was given to allow such operands.
    for (const std::string& extra : afterSeparator) {
        if (!takesOperands)
            throw mistake("unknown argument '" + extra + "'");
        operands.push_back(extra);
    }

    std::map<std::string, std::vector<std::string>> values;
    std::set<std::string> flags;
    for (const auto& [option, parsedOption] : parsed.options) {
        // An option that was not given gets no entry, which is how Options::value tells it from an
        // empty one.
        if (parsedOption->count() == 0)
            continue;
        // Taking the last of two would hide a mistake in a script.
        if (parsedOption->count() > 1 && !option->isRepeatable)
            throw mistake("option " + option->name + " is given more than once");
        if (option->isFlag()) {
            // CLI11 accepts "--bold=true" for a flag, and the count alone does not show it, so the
            // raw arguments are searched for the name followed by "=". They end before "--", so an
            // operand of that form is not mistaken for the flag.
            const bool withValue =
                std::any_of(arguments.begin(), arguments.end(), [&](const std::string& a) {
                    return a.rfind(option->name + "=", 0) == 0;
                });
            if (withValue)
                throw mistake("option " + option->name + " takes no value");
            flags.insert(option->name);
        } else {
            values[option->name] = parsedOption->results();
        }
    }
    return Options(std::move(values), std::move(flags), std::move(operands));
}

CommandLine helpCommandLine(const std::vector<std::string>& operands)
{
    CommandLine line;
    line.action = CommandLine::Action::Help;
    // The command stays null here, which stands for the help of the whole program.
    if (operands.empty() || operands[0] == "--help" || operands[0] == "-h")
        return line;
    if (operands.size() > 1)
        throw CommandLineError("", "help takes one subcommand");
    line.command = commandNamed(operands[0]);
    if (!line.command)
        throw CommandLineError("", "unknown subcommand '" + operands[0] + "'");
    return line;
}

} // namespace

// With "chart" this reads: Try 'glyphwell-cli chart --help'. An empty name points at the help of
// the program itself.
std::string helpHint(const std::string& command)
{
    return std::string("Try '") + kProgram + (command.empty() ? "" : " " + command) + " --help'.";
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    // This also guarantees that arguments[0] exists for all the code below.
    if (arguments.empty() || arguments[0] == "--")
        throw CommandLineError("", "a subcommand is needed (--version, " + commandList() + ")");
    // After "--" every argument is an operand, whatever it looks like.
    const auto separator = std::find(arguments.begin(), arguments.end(), std::string("--"));
    // "--font=" names an empty value, which CLI11 would read as no value at all.
    std::vector<std::string> beforeSeparator;
    for (auto argument = arguments.begin(); argument != separator; ++argument) {
        // Longer than three characters means there is a name between "--" and "=". The first "="
        // must also be the last character, so "--font=a=" is left alone as a value that ends in
        // "=".
        const bool emptyValue = argument->size() > 3 && argument->rfind("--", 0) == 0 &&
                                argument->back() == '=' &&
                                argument->find('=') == argument->size() - 1;
        if (!emptyValue) {
            beforeSeparator.push_back(*argument);
            continue;
        }
        // "--font=" becomes the two arguments "--font" and "", which the parser reads as an option
        // with an empty value.
        beforeSeparator.push_back(argument->substr(0, argument->size() - 1));
        beforeSeparator.emplace_back();
    }
    // Skips the separator itself; without one the range is empty, as stepping past the end would
    // be undefined.
    const std::vector<std::string> afterSeparator(
        separator == arguments.end() ? separator : separator + 1, arguments.end());

    CLI::App program{"", kProgram};
    program.set_help_flag("-h,--help");
    CLI::Option* version = program.add_flag("--version");
    program.allow_extras();
    // No subcommand at all has to be accepted here, because --version stands alone and an unknown
    // name gets its message at the end of this function.
    program.require_subcommand(0, 1);
    CLI::App* help =
        program.add_subcommand("help", "show the help of the program or of a subcommand");
    // Called without a name this removes the help flag, so "help --help" arrives among the
    // remaining arguments and is handled by helpCommandLine.
    help->set_help_flag();
    help->allow_extras();
    std::vector<ParsedCommand> commands;
    for (const auto& entry : registeredCommands())
        commands.push_back(addCommand(program, entry.second));

    // Used only to name the subcommand in messages, since a failed parse may not say which one was
    // meant.
    const Command* named = commandNamed(arguments[0]);
    // CLI11 takes arguments from the back of the vector it is given, so they have to be in reverse
    // order.
    std::vector<std::string> reversed(beforeSeparator.rbegin(), beforeSeparator.rend());
    try {
        // The handlers run from special to general. CallForHelp and ArgumentMismatch both derive
        // from CLI::Error and would not be reached if that were caught first.
        program.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        CommandLine line;
        // The help asked for is that of the chosen subcommand; without one the command stays null.
        const std::vector<CLI::App*> chosen = program.get_subcommands();
        if (!chosen.empty())
            line.command = commandNamed(chosen.front()->get_name());
        return line;
    } catch (const CLI::ArgumentMismatch& error) {
        if (!named)
            throw CommandLineError("", error.what());
        missingValue(*named, beforeSeparator, error.what());
    } catch (const CLI::Error& error) {
        throw CommandLineError(named ? named->description.name : "", error.what());
    }

    if (version->count() != 0) {
        // Counts the arguments as they were given, so a subcommand or operand beside --version is
        // refused too.
        if (arguments.size() > 1)
            throw CommandLineError("", "--version takes no arguments");
        CommandLine line;
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (help->parsed()) {
        // Operands from both sides of the separator are joined, so "help -- chart" works like
        // "help chart".
        std::vector<std::string> operands = help->remaining();
        operands.insert(operands.end(), afterSeparator.begin(), afterSeparator.end());
        return helpCommandLine(operands);
    }
    // The limit of one subcommand set above means that at most one entry was parsed, and the loop
    // can return at the first.
    for (const ParsedCommand& parsed : commands) {
        if (!parsed.app->parsed())
            continue;
        CommandLine line;
        line.action = CommandLine::Action::Run;
        line.command = parsed.command;
        line.options = collectOptions(parsed, beforeSeparator, afterSeparator);
        return line;
    }
    // No subcommand was recognised, so the first argument left over is the one to report.
    const std::string first =
        program.remaining().empty() ? arguments[0] : program.remaining().front();
    if (looksLikeOption(first))
        throw CommandLineError("", "unknown option '" + first + "'");
    throw CommandLineError("", "unknown subcommand '" + first + "'");
}

} // namespace glyphwell::cli
