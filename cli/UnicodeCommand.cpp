#include <QByteArray>
#include <QString>
#include <iostream>
#include <iterator>

#include "browser/SymbolText.h"
#include "browser/UnicodeEquivalent.h"
#include "cli/Command.h"

namespace glyphwell::cli {
namespace {

bool isSymbolFont(const QString& family)
{
    return !hasUnicodeTable(family) && isSymbolFamily(family);
}

int printEquivalent(const QString& family, int code)
{
    const std::optional<char32_t> codePoint = unicodeEquivalent(family, code);
    if (!codePoint) {
        std::cerr << "glyphwell-cli unicode: "
                  << noUnicodeEquivalentReason(family, code, isSymbolFont(family)).toStdString()
                  << '\n';
        return 2;
    }
    QString line = codePointLabel(*codePoint);
    const QString name = unicodeName(*codePoint);
    if (!name.isEmpty())
        line += QLatin1Char(' ') + name;
    std::cout << line.toStdString() << '\n';
    return 0;
}

QString readStandardInput()
{
    const std::string bytes{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

int convertText(const Options& options, const QString& family, const QString& text)
{
    const SymbolTextConversion conversion =
        convertSymbolText(family, isSymbolFont(family), text, options.flag("--text-presentation"));
    writeOutput(options, conversion.text.toStdString());
    for (const UnconvertedCharacter& missing : conversion.unconverted) {
        std::cerr << "glyphwell-cli unicode: position " << missing.position << ": ";
        if (missing.code < 0) {
            std::cerr << codePointLabel(missing.character).toStdString()
                      << " stands for no code of " << family.toStdString();
        } else {
            std::cerr << noUnicodeEquivalentReason(family, missing.code, isSymbolFont(family))
                             .toStdString();
        }
        std::cerr << '\n';
    }
    return conversion.unconverted.empty() ? 0 : 1;
}

// One code's equivalent and name, or a whole run of text in the font converted to UTF-8.
int runUnicode(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "--code", "--text", "-o"}, {"--text-presentation"});
    const QString family = QString::fromStdString(options.required("--font"));
    if (family.isEmpty())
        throw UsageError("option --font needs a font name");
    const std::optional<int> code = options.integer("--code", 32, 255);
    const std::optional<std::string> text = options.value("--text");
    if (code && text)
        throw UsageError("give either --code or --text, not both");
    if (code) {
        if (options.value("-o") || options.flag("--text-presentation"))
            throw UsageError("-o and --text-presentation go with --text or standard input");
        return printEquivalent(family, *code);
    }
    return convertText(options, family, text ? QString::fromStdString(*text) : readStandardInput());
}

const CommandRegistration registration("unicode", runUnicode);

} // namespace
} // namespace glyphwell::cli
