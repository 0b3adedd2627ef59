#pragma once

#include <array>
#include <string>
#include <variant>

namespace glyphwell {

class ProfileFile;

inline constexpr const char* kRememberSection = "Remember";

// What the program remembers between runs, with its defaults. Texts are held as UTF-8; the
// file holds them in Windows-1252.
struct RememberedSettings
{
    std::string GlobalLastFontName = "WingDings";
    int GlobalLastFontSize = 14;
    int GlobalLastSelected = 59; // grid index; -1 when nothing was selected
    bool MinimizeToTray = false;
    bool GlobalAllFonts = false;

    bool operator==(const RememberedSettings& other) const
    {
        return GlobalLastFontName == other.GlobalLastFontName &&
               GlobalLastFontSize == other.GlobalLastFontSize &&
               GlobalLastSelected == other.GlobalLastSelected &&
               MinimizeToTray == other.MinimizeToTray && GlobalAllFonts == other.GlobalAllFonts;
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
        {"GlobalLastFontName", &RememberedSettings::GlobalLastFontName},
        {"GlobalLastFontSize", &RememberedSettings::GlobalLastFontSize},
        {"GlobalLastSelected", &RememberedSettings::GlobalLastSelected},
        {"MinimizeToTray", &RememberedSettings::MinimizeToTray},
        {"GlobalAllFonts", &RememberedSettings::GlobalAllFonts},
    }};
    return keys;
}

// Each key with its default when it is missing or unreadable.
RememberedSettings loadRememberedSettings(const ProfileFile& file);
// Writes the five keys one by one, in order; a failed write raises UserError and leaves the
// keys after it unwritten.
void saveRememberedSettings(ProfileFile& file, const RememberedSettings& settings);

} // namespace glyphwell
