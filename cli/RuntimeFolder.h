#pragma once

#include <string>

namespace glyphwell::cli {

// The toolkit looks into the user's runtime folder as it starts (for the portal of a
// sandbox), and warns on stderr where XDG_RUNTIME_DIR names none, as under cron, ssh or in
// a container. The companion keeps nothing there, so without one it gives the toolkit a
// private, empty folder for its run and removes it afterwards.
class RuntimeFolder
{
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string madeFolder_;
};

} // namespace glyphwell::cli
