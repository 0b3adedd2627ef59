/*
 * Finds the one settings file a process works with and remembers the choice. The running
 * executable's path, read from /proc, gives both a folder and an .ini file name; the file beside
 * the executable wins unless the program is installed or that folder cannot be written, and
 * otherwise a file of the same name in the user's configuration folder is taken. The first call to
 * path() or seedPath() decides, and later calls reuse the answer until override() replaces or
 * drops it.
 */
#include "core/settings/SettingsLocation.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace glyphwell {
namespace {

std::string executablePath()
{
    std::error_code error;
    // When the link cannot be read the path is empty, and the rules below then give "/" as the
    // folder and ".ini" as the file name.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

bool folderWritable(const std::string& folder)
{
    // Creating a file in a folder takes search permission (X_OK) as well as write permission.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

struct Chosen
{
    std::string path;
    std::string seed;
};

std::optional<Chosen>& pinned()
{
    static std::optional<Chosen> chosen;
    return chosen;
}

bool isFolder(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

} // namespace

std::string programDirectoryOf(const std::string& executablePath)
{
    const std::size_t slash = executablePath.rfind('/');
    std::string folder =
        slash == std::string::npos ? std::string() : executablePath.substr(0, slash + 1);
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string settingsFileNameOf(const std::string& executablePath)
{
    const std::size_t slash = executablePath.rfind('/');
    const std::size_t dot = executablePath.rfind('.');
    // The dot must come after the last slash: "/opt/app.d/tool" has its only dot in a folder's
    // name, so it becomes "/opt/app.d/tool.ini" and not "/opt/app.ini".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return executablePath.substr(0, dot) + ".ini";
    return executablePath + ".ini";
}

std::string programDirectory()
{
    return programDirectoryOf(executablePath());
}

std::string settingsFileName()
{
    return settingsFileNameOf(executablePath());
}

std::string userConfigHome()
{
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (configured && configured[0] == '/')
        return configured;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* user = ::getpwuid(::getuid());
        home = user && user->pw_dir ? user->pw_dir : "/";
    }
    std::string path = home;
    if (path.back() != '/')
        path += '/';
    return path + ".config";
}

bool isInstalledProgram(const std::string& programDirectory)
{
    return isFolder(programDirectory + "../share/glyphwell");
}

std::string chooseSettingsFile(const std::string& besideExecutable,
                               const std::function<bool(const std::string& folder)>& writable,
                               const std::string& configHome, bool installed)
{
    if (!installed && writable(programDirectoryOf(besideExecutable)))
        return besideExecutable;
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
    const std::string name = besideExecutable.substr(besideExecutable.rfind('/') + 1);
    const std::filesystem::path folder = std::filesystem::path(configHome) / "glyphwell";
    std::error_code ignored; // a folder that cannot be made shows at the first write
    std::filesystem::create_directories(folder, ignored);
    return (folder / name).string();
}

std::string SettingsLocation::path()
{
    if (!pinned()) {
        const std::string beside = settingsFileName();
        Chosen chosen;
        chosen.path = chooseSettingsFile(beside, folderWritable, userConfigHome(),
                                         isInstalledProgram(programDirectory()));
        if (chosen.path != beside)
            chosen.seed = beside;
        pinned() = std::move(chosen);
    }
    return pinned()->path;
}

std::string SettingsLocation::seedPath()
{
    // Called for its effect: it fills pinned(), which the next line dereferences.
    path();
    return pinned()->seed;
}

void SettingsLocation::override(std::optional<std::string> path)
{
    // A path set here gets an empty seed, so no other file stands in for it. After a reset the
    // next path() chooses afresh.
    if (path)
        pinned() = Chosen{std::move(*path), {}};
    else
        pinned().reset();
}

} // namespace glyphwell
