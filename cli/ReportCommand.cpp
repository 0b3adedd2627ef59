/*
 * Registers the report subcommand. Its run gathers the system probes, composes the report's lines
 * from them and the product information, encodes the lines as bytes and passes those to
 * writeOutput together with the options.
 */
#include "cli/Command.h"
#include "core/report/ConfigurationReport.h"
#include "core/report/SystemProbes.h"
#include "core/settings/ProductInfo.h"

namespace glyphwell::cli {
namespace {

// The configuration report as the dialog first shows it, for support mail from a terminal.
int runReport(const Options& options)
{
    const QStringList lines = composeConfigurationReport(gatherSystemProbes(), productInfo());
    writeOutput(options, reportBytes(lines));
    return 0;
}

CommandDescription describeReport()
{
    CommandDescription command;
    command.name = "report";
    command.summary = "the configuration report, as the dialog shows it";
    command.description = "The configuration report of this computer as the Configuration "
                          "Information dialog first shows it, for support mail from a terminal: "
                          "UTF-8 with CR LF line ends.";
    command.options = {outputFileOption()};
    command.examples = {"report -o ConfigInfo.txt"};
    return command;
}

// The initialiser does the registering as the program's statics are set up, so the command is
// known without a call from elsewhere.
const CommandRegistration registration(describeReport(), runReport);

} // namespace
} // namespace glyphwell::cli
