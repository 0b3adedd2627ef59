/*
 * Writes the completion scripts for bash, zsh and fish as strings. Each public function puts down
 * fixed script text and then walks registeredCommands(), so a new subcommand or option appears in
 * the scripts through its description alone. The helpers before them turn one option into the
 * syntax of one shell, choosing by its ValueKind. The commands must have been registered before
 * any of the three is called.
 */
#include "cli/documents/Documents.h"

#include "cli/Command.h"

namespace glyphwell::cli {
namespace {

// The result is a word list that the shells split at spaces, so a word with a space in it would be
// offered as two.
std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& word : words)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

std::vector<std::string> commandNames()
{
    std::vector<std::string> names;
    for (const auto& entry : registeredCommands())
        names.push_back(entry.first);
    return names;
}

// In single quotes for every shell here.
std::string quoted(const std::string& text)
{
    // A single quote cannot stand inside single quotes, so the string is closed, an escaped quote
    // is added and the string is opened again: don't becomes 'don'\''t'.
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string bashValueCompletion(const OptionDescription& option)
{
    // There is no default, so a compiler that warns of unhandled enumerators points here when a
    // kind is added. Kinds with nothing to offer reach the empty COMPREPLY at the end.
    switch (option.kind) {
    case ValueKind::Font:
        return "_glyphwell_cli_fonts \"$program\" \"$cur\"";
    case ValueKind::Choice:
        return "COMPREPLY=($(compgen -W " + quoted(joined(option.choices)) + " -- \"$cur\"))";
    case ValueKind::File:
        return "compopt -o filenames; COMPREPLY=($(compgen -f -- \"$cur\"))";
    case ValueKind::Folder:
        return "compopt -o filenames; COMPREPLY=($(compgen -d -- \"$cur\"))";
    case ValueKind::Text:
    case ValueKind::Number:
    case ValueKind::Code:
        break;
    }
    return "COMPREPLY=()";
}

std::string bashCommandCase(const CommandDescription& command)
{
    // The inner case looks at the word before the cursor. After an option with a value it
    // completes that value and returns; otherwise control goes on to the operand and then to the
    // option names. Flags get no branch, since the word after one is not its value.
    std::string out = "    " + command.name + ")\n        case $option in\n";
    std::vector<std::string> names{"--help"};
    for (const OptionDescription& option : command.options) {
        names.push_back(option.name);
        if (!option.isFlag())
            out += "        " + option.name + ") " + bashValueCompletion(option) + "; return ;;\n";
    }
    out += "        esac\n";
    // This stands before the list of option names and returns, so a word without a leading dash
    // completes to files and one with a dash still reaches the options.
    if (command.operandKind == ValueKind::File)
        out += "        [[ $cur != -* ]] && { compopt -o filenames; COMPREPLY=($(compgen -f -- "
               "\"$cur\")); return; }\n";
    out +=
        "        COMPREPLY=($(compgen -W " + quoted(joined(names)) + " -- \"$cur\"))\n        ;;\n";
    return out;
}

std::string zshEscaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // In an _arguments spec the brackets enclose the help and colons separate the fields, so
        // in the help they need a backslash: a:b becomes a\:b.
        if (c == '[' || c == ']' || c == ':' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string zshAction(const OptionDescription& option)
{
    switch (option.kind) {
    case ValueKind::Font:
        return "_glyphwell_cli_fonts";
    case ValueKind::Choice:
        return "(" + joined(option.choices) + ")";
    case ValueKind::File:
        return "_files";
    case ValueKind::Folder:
        return "_files -/";
    case ValueKind::Text:
    case ValueKind::Number:
    case ValueKind::Code:
        break;
    }
    // A lone space as the action makes _arguments show the value's name and offer no matches.
    return " ";
}

std::string zshOptionSpec(const OptionDescription& option)
{
    // The star lets zsh offer the option again after it has been used once.
    std::string spec = option.isRepeatable ? "*" : "";
    spec += option.name;
    // With = the value may follow an equals sign or be the next word, which suits long names; with
    // + it may follow a two-character name such as -o directly. A text option --text with the
    // value name STRING and the help "the text" gives '--text=[the text]:STRING: '.
    if (!option.isFlag())
        spec += option.name.size() > 2 ? "=" : "+";
    spec += "[" + zshEscaped(option.help) + "]";
    if (!option.isFlag())
        spec += ":" + option.valueName + ":" + zshAction(option);
    return quoted(spec);
}

std::string fishCondition(const std::string& command)
{
    return "'__fish_seen_subcommand_from " + command + "'";
}

std::string fishOption(const CommandDescription& command, const OptionDescription& option)
{
    std::string out = "complete -c glyphwell-cli -n " + fishCondition(command.name) + ' ';
    // fish takes names without their dashes: -o becomes -s o and --font becomes -l font.
    out += option.name.size() == 2 ? "-s " + option.name.substr(1) : "-l " + option.name.substr(2);
    // -x demands a value and turns file names off, leaving just what -a lists. A file option needs
    // -F, because the script turns file completion off for the whole program.
    switch (option.kind) {
    case ValueKind::Font:
        out += " -x -a '(__glyphwell_cli_fonts)'";
        break;
    case ValueKind::Choice:
        out += " -x -a " + quoted(joined(option.choices));
        break;
    case ValueKind::File:
        out += " -r -F";
        break;
    case ValueKind::Folder:
        out += " -x -a '(__fish_complete_directories)'";
        break;
    case ValueKind::Text:
    case ValueKind::Number:
    case ValueKind::Code:
        // A flag takes no value, and -x would make fish expect one.
        if (!option.isFlag())
            out += " -x";
        break;
    }
    return out + " -d " + quoted(option.help) + '\n';
}

} // namespace

// Font names are compared with the typed word after its backslashes are removed, and are offered
// with printf %q, which puts the escapes back: a name with a space stays one word on the command
// line. The = handling moves option back to the name before the sign, so --font=Wing completes
// like --font Wing.
std::string bashCompletion()
{
    std::string out =
        "# bash completion for glyphwell-cli, written by the build from its "
        "subcommands' descriptions.\n\n"
        "# The font names, one a line, from the program itself; a name with spaces "
        "is one word.\n"
        "_glyphwell_cli_fonts()\n{\n"
        "    local name typed=${2//\\\\/}\n    COMPREPLY=()\n"
        "    while IFS= read -r name; do\n"
        "        [[ $name == \"$typed\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$name\")\")\n"
        "    done < <(\"$1\" fonts --all 2>/dev/null)\n}\n\n"
        "_glyphwell_cli()\n{\n"
        "    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}\n"
        "    local option=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    # --name=value arrives as three words: --name, = and the value.\n"
        "    if [[ $cur == = ]]; then\n        cur=\"\"\n"
        "    elif [[ $option == = ]] && ((COMP_CWORD > 2)); then\n"
        "        option=${COMP_WORDS[COMP_CWORD-2]}\n    else\n"
        "        [[ $COMP_CWORD -gt 1 ]] || option=\"\"\n    fi\n"
        "    if ((COMP_CWORD == 1)); then\n"
        "        COMPREPLY=($(compgen -W " +
        quoted("help --help --version " + joined(commandNames())) +
        " -- \"$cur\"))\n        return\n    fi\n"
        "    case ${COMP_WORDS[1]} in\n"
        "    help)\n        ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -W " +
        quoted(joined(commandNames())) + " -- \"$cur\"))\n        ;;\n";
    // Each subcommand adds its own branch to the case opened above; the esac that follows the loop
    // closes it.
    for (const auto& entry : registeredCommands())
        out += bashCommandCase(entry.second.description);
    out += "    esac\n}\ncomplete -F _glyphwell_cli glyphwell-cli\n";
    return out;
}

std::string zshCompletion()
{
    std::string out = "#compdef glyphwell-cli\n"
                      "# zsh completion for glyphwell-cli, written by the build from its "
                      "subcommands' descriptions.\n\n"
                      "_glyphwell_cli_fonts() {\n"
                      "    local -a fonts\n"
                      "    fonts=(${(f)\"$(${~words[1]} fonts --all 2>/dev/null)\"})\n"
                      "    compadd -a fonts\n}\n\n"
                      "_glyphwell-cli() {\n"
                      "    local -a subcommands\n    subcommands=(\n";
    // _describe takes each entry as a name and its description with a colon between them, as in
    // 'settings:the remembered settings as the program reads them from a file'.
    for (const auto& [name, command] : registeredCommands())
        out += "        " + quoted(name + ':' + command.description.summary) + "\n";
    out += "    )\n"
           "    if (( CURRENT == 2 )); then\n"
           "        _describe -t subcommands subcommand subcommands\n"
           "        compadd -- help --help --version\n"
           "        return\n    fi\n"
           "    local program=$words[1] subcommand=$words[2]\n"
           "    shift words\n    (( CURRENT-- ))\n"
           "    case $subcommand in\n"
           "    help) (( CURRENT == 2 )) && _describe -t subcommands subcommand subcommands ;;\n";
    for (const auto& [name, command] : registeredCommands()) {
        // The braces expand to one spec for -h and one for --help, and the exclusion list in front
        // stops zsh from offering other options or operands after either.
        out += "    " + name + ")\n        _arguments -s '(- *)'{-h,--help}'[show the help]'";
        // Each spec begins with the backslash that continues the line before it, so the last one
        // leaves no continuation open, however many there are.
        for (const OptionDescription& option : command.description.options)
            out += " \\\n            " + zshOptionSpec(option);
        // The order matters: a file operand gets _files whatever its name. WORDS... accepts any
        // number of words, and another operand name stands for one word, shown as a message
        // without matches.
        if (command.description.operandKind == ValueKind::File)
            out += " \\\n            ':FILE:_files'";
        else if (command.description.operands == "WORDS...")
            out += " \\\n            '*:WORDS: '";
        else if (!command.description.operands.empty())
            out += " \\\n            " + quoted(':' + command.description.operands + ": ");
        out += "\n        ;;\n";
    }
    out += "    esac\n}\n\n_glyphwell-cli \"$@\"\n";
    return out;
}

std::string fishCompletion()
{
    std::string out =
        "# fish completion for glyphwell-cli, written by the build from its "
        "subcommands' descriptions.\n\n"
        "function __glyphwell_cli_fonts\n"
        "    set -l program (commandline -opc)[1]\n"
        "    $program fonts --all 2>/dev/null\nend\n\n"
        "complete -c glyphwell-cli -f\n"
        "complete -c glyphwell-cli -n __fish_use_subcommand -s h -l help -d 'show the help'\n"
        "complete -c glyphwell-cli -n __fish_use_subcommand -l version -d "
        "'show the name and version'\n"
        "complete -c glyphwell-cli -n __fish_use_subcommand -a help -d "
        "'show the help of a subcommand'\n"
        "complete -c glyphwell-cli -n " +
        fishCondition("help") + " -a " + quoted(joined(commandNames())) + "\n";
    // __fish_use_subcommand holds until a subcommand has been typed, so the names are offered only
    // in that place; the options below wait for their own subcommand.
    for (const auto& [name, command] : registeredCommands()) {
        out += "\ncomplete -c glyphwell-cli -n __fish_use_subcommand -a " + name + " -d " +
               quoted(command.description.summary) + "\n";
        out += "complete -c glyphwell-cli -n " + fishCondition(name) +
               " -s h -l help -d 'show the help'\n";
        for (const OptionDescription& option : command.description.options)
            out += fishOption(command.description, option);
        // Turns file names back on for this subcommand, against the -f near the top of the script.
        if (command.description.operandKind == ValueKind::File)
            out += "complete -c glyphwell-cli -n " + fishCondition(name) + " -F\n";
    }
    return out;
}

} // namespace glyphwell::cli
