#include <iostream>

#include "cli/Command.h"
#include "core/convert/DocumentConverter.h"

namespace glyphwell::cli {
namespace {

const std::set<std::string> kValueOptions{"-o", "--font", "--report"};
const std::set<std::string> kFlags{"--in-place"};

// The document to convert is the one argument that is neither an option nor an option's value.
std::string takeInput(std::vector<std::string>& arguments)
{
    std::vector<std::string> inputs;
    std::vector<std::string> options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (kValueOptions.count(argument) && i + 1 < arguments.size()) {
            options.push_back(argument);
            options.push_back(arguments[++i]);
        } else if (!argument.empty() && argument[0] == '-' && argument != "-") {
            options.push_back(argument);
        } else {
            inputs.push_back(argument);
        }
    }
    if (inputs.empty())
        throw UsageError("convert needs the document to convert");
    if (inputs.size() > 1)
        throw UsageError("convert takes one document, not " + std::to_string(inputs.size()));
    arguments = options;
    return inputs.front();
}

// A DOCX, ODT, RTF or HTML document with its symbol-font characters as Unicode. The report
// goes to stderr; exit status 3 when some characters had no equivalent and were left.
int runConvert(const std::vector<std::string>& given)
{
    std::vector<std::string> arguments = given;
    const std::string input = takeInput(arguments);
    const Options options(arguments, kValueOptions, kFlags);
    const std::string report = options.value("--report").value_or("text");
    if (report != "text" && report != "json")
        throw UsageError("option --report takes text or json");
    DocumentConversion conversion;
    conversion.input = QString::fromStdString(input);
    conversion.inPlace = options.flag("--in-place");
    if (conversion.inPlace && options.value("-o"))
        throw UsageError("--in-place writes over the document itself; -o is not taken with it");
    if (!conversion.inPlace)
        conversion.output = QString::fromStdString(options.required("-o"));
    conversion.font = QString::fromStdString(options.value("--font").value_or(std::string()));
    const ConversionReport result = convertDocument(conversion);
    std::cerr << (report == "json" ? reportJson(result) : reportText(result));
    return result.left.empty() ? 0 : 3;
}

const CommandRegistration registration("convert", runConvert);

} // namespace
} // namespace glyphwell::cli
