#pragma once

#include <array>
#include <string>
#include <variant>

namespace glyphwell {

class ProfileFile;
class ProfileSnapshot;

inline constexpr const char* kRememberSection = "Remember";

// What the program remembers between runs, with its defaults. Texts are held as UTF-8; the
// file holds them in Windows-1252 when the code page has every character of the text, in
// UTF-8 otherwise (a Hebrew or CJK font name), so that files other programs wrote stay read
// as they were and no name is lost.
struct RememberedSettings
{
    std::string globalLastFontName = "WingDings";
    int globalLastFontSize = 14;
    int globalLastSelected = 59; // grid index; -1 when nothing was selected
    bool minimizeToTray = false;
    bool globalAllFonts = false;

    bool operator==(const RememberedSettings& other) const
    {
        return globalLastFontName == other.globalLastFontName &&
               globalLastFontSize == other.globalLastFontSize &&
               globalLastSelected == other.globalLastSelected &&
               minimizeToTray == other.minimizeToTray && globalAllFonts == other.globalAllFonts;
    }
};

// One key of the section: its name and the member that holds it, whose type is the key's type
// and whose initial value is its default.
struct RememberedKey
{
    const char* name;
    std::variant<std::string RememberedSettings::*, int RememberedSettings::*,
                 bool RememberedSettings::*>
        field;
};

// The keys in the order in which they are written.
inline const std::array<RememberedKey, 5>& rememberedKeys()
{
    static const std::array<RememberedKey, 5> keys{{
        {"GlobalLastFontName", &RememberedSettings::globalLastFontName},
        {"GlobalLastFontSize", &RememberedSettings::globalLastFontSize},
        {"GlobalLastSelected", &RememberedSettings::globalLastSelected},
        {"MinimizeToTray", &RememberedSettings::minimizeToTray},
        {"GlobalAllFonts", &RememberedSettings::globalAllFonts},
    }};
    return keys;
}

// A text as the file holds it, and back: a value is UTF-8 when it is valid UTF-8 with a byte
// above 127, Windows-1252 otherwise.
std::string settingsValueOfText(const std::string& text);
std::string textOfSettingsValue(const std::string& value);

// Each key with its default when it is missing or unreadable; the file is read once.
RememberedSettings loadRememberedSettings(const ProfileFile& file);
RememberedSettings loadRememberedSettings(const ProfileSnapshot& file);
// Writes the five keys in one replacement of the file: all of them or none. A failed write
// raises UserError and leaves the file as it was.
void saveRememberedSettings(ProfileFile& file, const RememberedSettings& settings);

} // namespace glyphwell
