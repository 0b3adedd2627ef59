#include <QString>
#include <QStringList>

#include "cli/Command.h"
#include "core/symbols/SymbolSearch.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell::cli {
namespace {

// The symbols of every installed font of the symbol-font table whose name or keywords hold
// the words: one line a result, font, code, U+XXXX and name separated by tabs, best first.
int runFind(const std::vector<std::string>& arguments)
{
    QStringList words;
    for (const std::string& argument : arguments)
        words.append(QString::fromStdString(argument));
    const QString query = words.join(QLatin1Char(' '));
    for (const std::string& argument : arguments) {
        if (QString::fromStdString(argument).toStdString() != argument)
            throw UsageError("the words to look for are not valid text (UTF-8)");
    }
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
    writeOutput(Options({}, {}, {}), lines);
    return lines.empty() ? 1 : 0;
}

const CommandRegistration registration("find", runFind);

} // namespace
} // namespace glyphwell::cli
