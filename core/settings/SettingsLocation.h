#pragma once

#include <functional>
#include <optional>
#include <string>

namespace glyphwell {

// The running executable's folder, with a trailing '/'.
std::string programDirectory();
// The running executable's path with its extension replaced by ".ini".
std::string settingsFileName();

// The two path rules for any executable path: the folder is everything up to and including
// the last '/' (with one appended when missing); the extension is the part from the last '.'
// after the last '/', and ".ini" is appended when there is none.
std::string programDirectoryOf(const std::string& executablePath);
std::string settingsFileNameOf(const std::string& executablePath);

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string userConfigHome();

// Whether the program at this folder is an installed one: it finds its data in
// ../share/glyphwell.
bool isInstalledProgram(const std::string& programDirectory);

// The settings file to use: the one beside the executable when the program runs from a folder
// of its own (the build tree, an unpacked folder) that can be written; otherwise (an installed
// program, or a folder it cannot write) one of the same name in <configHome>/glyphwell/, whose
// folder is created here when missing. When that cannot be created either, the path is still
// returned and the first write reports it.
std::string chooseSettingsFile(const std::string& besideExecutable,
                               const std::function<bool(const std::string& folder)>& writable,
                               const std::string& configHome, bool installed = false);

// The settings file in effect for this process. The choice is made once; tests pin it.
class SettingsLocation
{
public:
    static std::string path();
    // The file that stands in for path() while it does not exist yet: the one beside the
    // executable, when path() is another. Empty when there is none.
    static std::string seedPath();
    // nullopt ends the override.
    static void override(std::optional<std::string> path);
};

} // namespace glyphwell
