#pragma once

#include <functional>
#include <optional>
#include <string>

namespace glyphwell {

// The running executable's folder, with a trailing '/'.
std::string ProgramDirectory();
// The running executable's path with its extension replaced by ".ini".
std::string SettingsFileName();

// The two path rules for any executable path: the folder is everything up to and including
// the last '/' (with one appended when missing); the extension is the part from the last '.'
// after the last '/', and ".ini" is appended when there is none.
std::string programDirectoryOf(const std::string& executablePath);
std::string settingsFileNameOf(const std::string& executablePath);

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string userConfigHome();

// The settings file to use: the one beside the executable when its folder can be written;
// otherwise (a program installed into a system folder) one of the same name in
// <configHome>/glyphwell/, whose folder is created here when missing. When that cannot be
// created either, the path is still returned and the first write reports it.
std::string chooseSettingsFile(const std::string& besideExecutable,
                               const std::function<bool(const std::string& folder)>& writable,
                               const std::string& configHome);

// The settings file in effect for this process. The choice is made once; tests pin it.
class SettingsLocation
{
public:
    static std::string path();
    // nullopt ends the override.
    static void override(std::optional<std::string> path);
};

} // namespace glyphwell
