/*
 * Converts one document and reports what became of its symbol-font characters. The options are
 * checked first and turned into a DocumentConversion, convertDocument does all the work, and the
 * result is printed and reduced to an exit status. Every usage mistake is raised before
 * convertDocument is called, so a wrong command line leaves no file written. The description and
 * the function that runs are handed over together by the registration object at the end.
 */
#include <iostream>

#include "cli/Command.h"
#include "core/convert/DocumentConverter.h"

namespace glyphwell::cli {
namespace {

// A DOCX, ODT, RTF or HTML document with its symbol-font characters as Unicode. The report
// goes to stderr; exit status 3 when some characters had no equivalent and were left.
int runConvert(const Options& options)
{
    if (options.operands().empty())
        throw UsageError("convert needs the document to convert");
    if (options.operands().size() > 1)
        throw UsageError("convert takes one document, not " +
                         std::to_string(options.operands().size()));
    const std::string& input = options.operands().front();
    // An absent --report means "text", the same default that describeConvert states for the help;
    // the two must be changed together.
    const std::string report = options.value("--report").value_or("text");
    if (report != "text" && report != "json")
        throw UsageError("option --report takes text or json");
    DocumentConversion conversion;
    conversion.input = QString::fromStdString(input);
    conversion.inPlace = options.flag("--in-place");
    // This test comes before -o is asked for below, so giving both is reported as a conflict
    // instead of one of them being quietly ignored.
    if (conversion.inPlace && options.value("-o"))
        throw UsageError("--in-place writes over the document itself; -o is not taken with it");
    // Only a conversion to a new file needs -o; with --in-place the output member keeps its
    // initial value.
    if (!conversion.inPlace)
        conversion.output = QString::fromStdString(options.required("-o"));
    // The document is written whole beside its place and renamed over it, which standard
    // output cannot take.
    if (conversion.output == QLatin1String("-"))
        throw UsageError("convert writes a document file; -o - is not taken");
    // Without --font the string is empty, which leaves the choice of a covering font to the
    // conversion.
    conversion.font = QString::fromStdString(options.value("--font").value_or(std::string()));
    const ConversionReport result = convertDocument(conversion);
    std::cerr << (report == "json" ? reportJson(result) : reportText(result));
    // Status 3 keeps a finished but partial conversion apart from 1, a failure, and 2, a usage
    // mistake, so a script can tell them from one another.
    return result.left.empty() ? 0 : 3;
}

CommandDescription describeConvert()
{
    CommandDescription command;
    command.name = "convert";
    command.summary = "a document with its symbol-font characters carried to Unicode";
    command.description =
        "A DOCX, ODT, RTF or HTML document (told by its content) with every character set in a "
        "symbol font that has a Unicode equivalent replaced by that character, in the font "
        "fontconfig chooses to cover it or in --font; everything else stays byte for byte. The "
        "report goes to standard error; the exit status is 3 when some characters had no "
        "equivalent and were left in their fonts.";
    OptionDescription font =
        valueOption("--font", "FAMILY", "the font the converted characters are set in",
                    ValueKind::Font)
            .defaults("the font fontconfig chooses to cover each");
    command.options = {valueOption("-o", "OUT", "the converted document", ValueKind::File),
                       flagOption("--in-place", "write over the document itself, instead of -o"),
                       font,
                       choiceOption("--report", "FORM", "the form of the report", {"text", "json"})
                           .defaults("text")};
    command.operands = "IN";
    command.operandHelp = {"IN the document to convert"};
    command.operandKind = ValueKind::File;
    command.examples = {"convert letter.docx -o letter-unicode.docx"};
    return command;
}

// Built during static initialisation, so the subcommand is known without any call naming it;
// programHelp finds it through registeredCommands().
const CommandRegistration registration(describeConvert(), runConvert);

} // namespace
} // namespace glyphwell::cli
