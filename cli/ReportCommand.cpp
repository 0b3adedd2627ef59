#include "cli/Command.h"
#include "core/report/ConfigurationReport.h"
#include "core/report/SystemProbes.h"
#include "core/settings/ProductInfo.h"

namespace glyphwell::cli {
namespace {

// The configuration report as the dialog first shows it, for support mail from a terminal.
int runReport(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"-o"}, {});
    const QStringList lines = composeConfigurationReport(gatherSystemProbes(), productInfo());
    writeOutput(options, reportBytes(lines));
    return 0;
}

const CommandRegistration registration("report", runReport);

} // namespace
} // namespace glyphwell::cli
