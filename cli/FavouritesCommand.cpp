/*
 * Lists the favourites stored in a settings file as tab-separated lines. The path comes from the
 * operand or the per-user default, is tested for being a regular file, and is then read through
 * ProfileFile and loadFavourites. Each favourite becomes one line with six fields, gathered in one
 * string and written at the end, so an error while reading leaves no partial listing.
 */
#include <QString>
#include <cstdio>
#include <sys/stat.h>

#include "cli/Command.h"
#include "core/settings/ProfileFile.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/SymbolSections.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell::cli {
namespace {

// The per-user settings file of an installed program.
std::string userSettingsFile()
{
    return userConfigHome() + "/glyphwell/glyphwell.ini";
}

QString styleOf(const SymbolFormat& format)
{
    // Both flags are tested together first; otherwise a bold italic symbol would be listed as
    // merely bold.
    if (format.bold && format.italic)
        return QStringLiteral("bold italic");
    if (format.bold)
        return QStringLiteral("bold");
    return format.italic ? QStringLiteral("italic") : QStringLiteral("regular");
}

// The favourites of a settings file (the installed program's without one), in their order:
// font, code, size, colour, style and the Unicode equivalent with its name, tab-separated.
int runFavourites(const Options& options)
{
    const std::vector<std::string>& arguments = options.operands();
    // An empty operand is refused instead of being taken for an absent one, so an unset shell
    // variable in quotes does not silently list the user's own favourites.
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].empty()))
        throw UsageError("usage: glyphwell-cli favourites [SETTINGS-FILE]");
    const std::string path = arguments.empty() ? userSettingsFile() : arguments[0];
    struct stat status
    {
    };
    // Only something that exists and is not a regular file, such as a folder or a named pipe, is
    // refused here. A path that stat cannot examine, a missing file for example, goes on to
    // ProfileFile.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw std::runtime_error(path + " is not a regular file");
    QString listing;
    for (const FormattedSymbol& symbol : loadFavourites(ProfileFile(path))) {
        const QString family = QString::fromStdString(symbol.format.fontName);
        // Stays empty when the code has no equivalent; the tab before it is still written, so each
        // line keeps its six fields.
        QString equivalent;
        if (const auto codePoint = unicodeEquivalent(family, symbol.code, isSymbolFamily(family)))
            equivalent = codePointLabel(*codePoint) + QLatin1Char(' ') + unicodeName(*codePoint);
        // The colour is cut to its low 24 bits and padded to six upper-case hexadecimal digits:
        // 0xFF gives 0000FF. The toUpper call covers that field alone, so font and character names
        // keep their case.
        listing += family + QLatin1Char('\t') + QString::number(symbol.code) + QLatin1Char('\t') +
                   QString::number(symbol.format.size) + QLatin1Char('\t') +
                   QStringLiteral("%1")
                       .arg(symbol.format.color & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                       .toUpper() +
                   QLatin1Char('\t') + styleOf(symbol.format) + QLatin1Char('\t') + equivalent +
                   QLatin1Char('\n');
    }
    const QByteArray bytes = listing.toUtf8();
    // Empty Options carry no -o, which this command does not offer, so the listing goes to
    // standard output.
    writeOutput(Options(), std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return 0;
}

CommandDescription describeFavourites()
{
    CommandDescription command;
    command.name = "favourites";
    command.summary = "the favourites of a settings file";
    command.description =
        "The favourites of a settings file (without one, ~/.config/glyphwell/glyphwell.ini), one "
        "a line: font, code, size, colour, style and the Unicode equivalent with its name, "
        "tab-separated.";
    command.operands = "[SETTINGS-FILE]";
    command.operandHelp = {"SETTINGS-FILE the settings file to read"};
    command.operandKind = ValueKind::File;
    command.examples = {"favourites"};
    return command;
}

const CommandRegistration registration(describeFavourites(), runFavourites);

} // namespace
} // namespace glyphwell::cli
