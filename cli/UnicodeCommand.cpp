/*
 * Looks up the Unicode equivalent of one code, or converts a run of text in a symbol font to
 * UTF-8. runUnicode first checks which options go together, then hands a code to printEquivalent
 * and text to convertText. Both take their reason for a code without an equivalent from
 * noEquivalentMessage. Results go through writeOutput and reasons to stderr, with exit status 2
 * for a single code and 1 for text that converted only in part.
 */
#include <QByteArray>
#include <QString>
#include <iostream>
#include <iterator>

#include "cli/Command.h"
#include "cli/FontOption.h"
#include "core/fonts/FontCoverage.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/text/UnicodeCopy.h"

namespace glyphwell::cli {
namespace {

// A symbol family that the table knows nothing of: its codes are its own glyphs.
bool symbolFamilyWithoutTable(const QString& family)
{
    // Both tests count: an ordinary text family without a table gives false here.
    return !hasUnicodeTable(family) && isSymbolFamily(family);
}

// Why a code has no equivalent, with a huge font name cut.
std::string noEquivalentMessage(const QString& family, int code)
{
    const std::string name = family.toStdString();
    std::string reason =
        noUnicodeEquivalentReason(family, code, symbolFamilyWithoutTable(family)).toStdString();
    // Only the first occurrence is shortened, and a reason that does not contain the name stays as
    // it is. The name is not empty, since runUnicode refuses an empty family; find would match an
    // empty one at position 0.
    if (const std::size_t at = reason.find(name); at != std::string::npos)
        reason.replace(at, name.size(), nameInMessage(name));
    return reason;
}

// What "To Clipboard as Unicode Text" places under one of its formats.
std::string copiedFormat(const std::string& kind, char32_t codePoint, const SymbolFormat& format)
{
    // One composition yields all three formats, and kind only picks the member to return.
    const UnicodeCopy copy =
        composeUnicodeCopy(codePoint, format, familyCoveringCharacter(codePoint));
    if (kind == "plain")
        return copy.plainText;
    if (kind == "html")
        return copy.html;
    if (kind == "rtf")
        return copy.rtf;
    throw UsageError("option --copy takes plain, html or rtf");
}

SymbolFormat copyFormat(const Options& options, const QString& family)
{
    SymbolFormat format;
    format.fontName = family.toStdString();
    // value_or fills in only a missing size, so an explicit 0 stays 0.
    format.size = options.integer("--size", 0, 255).value_or(kDefaultSize);
    format.color = colorOption(options);
    format.bold = options.flag("--bold");
    format.italic = options.flag("--italic");
    return format;
}

int printEquivalent(const Options& options, const QString& family, int code)
{
    const std::optional<char32_t> codePoint = unicodeEquivalent(family, code);
    if (!codePoint) {
        std::cerr << "glyphwell-cli unicode: " << noEquivalentMessage(family, code) << '\n';
        return 2;
    }
    if (const std::optional<std::string> kind = options.value("--copy")) {
        // The argument is evaluated before writeOutput runs, so an unknown format throws with
        // nothing written.
        writeOutput(options, copiedFormat(*kind, *codePoint, copyFormat(options, family)));
        return 0;
    }
    QString line = codePointLabel(*codePoint);
    const QString name = unicodeName(*codePoint);
    // A code point without a name prints its label alone, with no space after it.
    if (!name.isEmpty())
        line += QLatin1Char(' ') + name;
    writeOutput(options, line.toStdString() + '\n');
    return 0;
}

QString readStandardInput()
{
    // Stream buffer iterators skip no whitespace, so line ends reach the conversion as part of the
    // text. The explicit length below keeps zero bytes from ending it early.
    const std::string bytes{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

int convertText(const Options& options, const QString& family, const QString& text)
{
    const SymbolTextConversion conversion = convertSymbolText(
        family, symbolFamilyWithoutTable(family), text, options.flag("--text-presentation"));
    // The text is written even when some characters failed, and the failures are listed after it.
    // No newline is added here, unlike the line printEquivalent writes.
    writeOutput(options, conversion.text.toStdString());
    for (const UnconvertedCharacter& missing : conversion.unconverted) {
        std::cerr << "glyphwell-cli unicode: position " << missing.position << ": ";
        // A negative code marks a character that stands for no code of the font at all; otherwise
        // the code is known and only its equivalent is missing.
        if (missing.code < 0) {
            std::cerr << codePointLabel(missing.character).toStdString()
                      << " stands for no code of " << nameInMessage(family.toStdString());
        } else {
            std::cerr << noEquivalentMessage(family, missing.code);
        }
        std::cerr << '\n';
    }
    return conversion.unconverted.empty() ? 0 : 1;
}

// One code's equivalent and name (or what the Unicode copy places for it), or a whole run of
// text in the font converted to UTF-8.
int runUnicode(const Options& options)
{
    const QString family = QString::fromStdString(options.required("--font"));
    if (family.isEmpty())
        throw UsageError("option --font needs a font name");
    // The family has to be read first, as the code is resolved against it.
    const std::optional<int> code = options.code(family);
    const std::optional<std::string> text = options.value("--text");
    if (code && text)
        throw UsageError("give either --code or --text, not both");
    // These options only shape a copy, so they are gathered into one answer, which both branches
    // below test.
    const bool copyOptions = options.value("--size") || options.value("--color") ||
                             options.flag("--bold") || options.flag("--italic");
    if (code) {
        if (options.flag("--text-presentation"))
            throw UsageError("--text-presentation goes with --text or standard input");
        if (!options.value("--copy") && copyOptions)
            throw UsageError("--size, --color, --bold and --italic go with --copy");
        // With this check, the label line of printEquivalent is written only when no -o was given.
        if (!options.value("--copy") && options.value("-o"))
            throw UsageError("-o goes with --copy or --text");
        return printEquivalent(options, family, *code);
    }
    if (options.value("--copy") || copyOptions)
        throw UsageError("--copy and its format options go with --code");
    // Standard input is read only without --text, so the command does not wait for input when text
    // was given. The test is for presence: an empty --text converts empty text and does not fall
    // back to standard input.
    return convertText(options, family, text ? QString::fromStdString(*text) : readStandardInput());
}

CommandDescription describeUnicode()
{
    CommandDescription command;
    command.name = "unicode";
    command.summary = "a code's Unicode equivalent, or text in the font as UTF-8";
    command.description =
        "With --code, the code's Unicode equivalent and name (U+263A WHITE SMILING FACE), exit "
        "status 2 and the reason on standard error when it has none; with --copy, what To "
        "Clipboard as Unicode Text places in that format. Without --code, a run of text in the "
        "font (--text, or standard input) as UTF-8: codes without an equivalent become U+FFFD, "
        "are listed on standard error with their positions, and the exit status is 1.";
    OptionDescription font = fontNameOption();
    font.help = "the font family";
    OptionDescription code = codeOption();
    // Text may stand in for the code, so unlike in the rtf command the option is not required
    // here.
    code.isRequired = false;
    // The choices of --copy repeat the names copiedFormat compares against; a new format has to be
    // added in both places.
    command.options = {
        font,
        code,
        valueOption("--text", "STRING", "the text to convert, instead of standard input"),
        flagOption("--text-presentation",
                   "follow a character that would show as an emoji with U+FE0E"),
        choiceOption("--copy", "FORMAT", "with --code, what the Unicode copy places in FORMAT",
                     {"plain", "html", "rtf"}),
        valueOption("--size", "PT", "with --copy, the size in points, 0 to 255", ValueKind::Number)
            .defaults(std::to_string(kDefaultSize)),
        colorOption(),
        boldOption(),
        italicOption(),
        outputFileOption()};
    command.examples = {"unicode --font Wingdings --code 74", "unicode --font Symbol --text abc"};
    return command;
}

const CommandRegistration registration(describeUnicode(), runUnicode);

} // namespace
} // namespace glyphwell::cli
