/*
 * Points XDG_RUNTIME_DIR at a new temporary folder when it names no existing directory.
 * madeFolder_ is filled only once that folder is made, so the destructor leaves a folder that was
 * already there alone.
 */
#include "cli/RuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace glyphwell::cli {

RuntimeFolder::RuntimeFolder()
{
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    struct stat status
    {
    };
    if (named && *named && ::stat(named, &status) == 0 && S_ISDIR(status.st_mode))
        return;
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/glyphwell-cli-XXXXXX";
    // mkdtemp makes it readable by its owner alone, as a runtime folder must be.
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    madeFolder_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", madeFolder_.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder()
{
    if (madeFolder_.empty())
        return;
    // With an error code, a failed removal is ignored instead of throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(madeFolder_, ignored);
}

} // namespace glyphwell::cli
