// Linked into every test program: the settings file is one of the test's own, named by its
// environment, and starts missing at every run, so that no run sees what an earlier one saved
// and the test programs' own folders do not matter.
#include <cstdio>
#include <cstdlib>

#include "core/settings/SettingsLocation.h"

namespace {

const bool pinned = [] {
    const char* path = std::getenv("GLYPHWELL_TEST_SETTINGS");
    if (!path || !path[0])
        return false;
    std::remove(path);
    glyphwell::SettingsLocation::override(std::string(path));
    return true;
}();

} // namespace
