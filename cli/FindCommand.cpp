/*
 * Searches the installed symbol fonts for characters by name or keyword. The operands are joined
 * into one query, which is checked for valid text and for usable words before the index is built,
 * since a bad query needs no index. The results are gathered in the order the search gives them
 * and written in one go.
 */
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "cli/Command.h"
#include "core/symbols/SymbolSearch.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell::cli {
namespace {

// The symbols of every installed font of the symbol-font table whose name or keywords hold
// the words: one line a result, font, code, U+XXXX and name separated by tabs, best first.
int runFind(const Options& options)
{
    QStringList words;
    for (const std::string& argument : options.operands())
        words.append(QString::fromStdString(argument));
    // Joining makes quoting irrelevant: "check mark" as one argument and as two give the same
    // query.
    const QString query = words.join(QLatin1Char(' '));
    for (const std::string& argument : options.operands()) {
        // Decoding replaces invalid UTF-8 with U+FFFD, so the bytes no longer match on the way
        // back: a lone FF byte returns as EF BF BD.
        if (QString::fromStdString(argument).toStdString() != argument)
            throw Refusal("the words to look for are not valid text (UTF-8)");
    }
    // Covers a call without operands too, as the joined query is then empty.
    if (searchWords(query).isEmpty())
        throw UsageError("find needs words to look for");
    const SymbolSearchIndex index = SymbolSearchIndex::build(installedTableFamilies());
    std::string lines;
    for (const SymbolSearchResult& result : index.find(query, installedSymbolShown)) {
        lines +=
            (result.family + QLatin1Char('\t') + QString::number(result.code) + QLatin1Char('\t') +
             codePointLabel(result.codePoint) + QLatin1Char('\t') + result.name + QLatin1Char('\n'))
                .toStdString();
    }
    // Finding nothing counts as a failure, exit status 1, and not as a usage mistake, so scripts
    // can test for a match.
    if (lines.empty())
        throw std::runtime_error("no symbol matches " + query.toStdString());
    writeOutput(Options(), lines);
    return 0;
}

CommandDescription describeFind()
{
    CommandDescription command;
    command.name = "find";
    command.summary = "the symbols whose Unicode names or keywords hold the words";
    command.description =
        "The codes of the installed symbol fonts (Wingdings, Wingdings 2, Wingdings 3, Webdings, "
        "Symbol) whose Unicode names or English keywords hold every word at a word's start: font, "
        "code, U+XXXX and name, tab-separated, one a line, best first. Exit status 1 when nothing "
        "matches.";
    command.operands = "WORDS...";
    command.operandHelp = {"WORDS the words to look for, in any letter case"};
    command.examples = {"find check mark"};
    return command;
}

const CommandRegistration registration(describeFind(), runFind);

} // namespace
} // namespace glyphwell::cli
