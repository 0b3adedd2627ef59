#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// Where a font the program uses comes from, besides the fonts fontconfig has installed.
enum class FontSource {
    ChosenFolder, // a folder named in the settings file ([Fonts] Folders=)
    WinePrefix,   // drive_c/windows/Fonts of the user's Wine prefix
    WindowsFonts, // Windows' own fonts, seen from WSL
    WineFonts,    // the fonts that come with Wine
};

struct FontFolder
{
    std::string path;
    FontSource source = FontSource::ChosenFolder;
};

// The folders of a [Fonts] Folders= value: separated by ';', blanks around each trimmed, empty
// ones dropped.
std::vector<std::string> splitFontFolders(std::string_view value);

// The folders symbol fonts are taken from, in the order they win over one another: the chosen
// ones, the Wine prefix ($WINEPREFIX, else ~/.wine), WSL's /mnt/c/Windows/Fonts, then Wine's
// font folder (/usr/share/wine/fonts and WineHQ's builds under /opt; $GLYPHWELL_WINE_FONTS
// names another). Folders that do not exist are listed too: looking costs one stat.
std::vector<FontFolder> symbolFontFolders(const std::vector<std::string>& chosenFolders);

// A font taken from one of the folders.
struct AddedFont
{
    std::string family;
    std::string path;
    FontSource source = FontSource::ChosenFolder;
};

// Adds the symbol fonts of the folders to fontconfig's fonts of this process, so that the
// catalogue, the toolkit and the rasteriser all find them. Only outline fonts that the
// symbol-font answer accepts are taken (a Microsoft Symbol cmap, the symbol code page, or a
// family known by name), and only families that fontconfig does not have already: an installed
// family wins, and so does an earlier folder. Call it before the toolkit first lists the fonts;
// a second call adds nothing more. Returns what was added.
const std::vector<AddedFont>& addSymbolFontsFromFolders(const std::vector<FontFolder>& folders);

// The font added for a family (the name as fontconfig gives it), if it was added.
std::optional<AddedFont> addedFontOf(const std::string& family);

// "from Wine's fonts, visible to Glyphwell only"; empty for an installed family.
std::string fontSourceDescription(const std::string& family);

// Copies the font's file into the user's fonts folder (made when missing) through the one file
// writer, so that a failure leaves nothing half-written, and has fontconfig's cache of that
// folder refreshed, so that programs started from then on find the font. Returns the copy's
// path; raises UserError with the reason when the copy cannot be made.
std::string makeFontAvailableToOtherPrograms(const AddedFont& font, const std::string& folder);

// Whether the font was copied into the user's fonts folder in this run.
bool madeAvailable(const std::string& family);

// The user's fonts folder, which every program's fontconfig reads: $XDG_DATA_HOME/fonts, else
// ~/.local/share/fonts. Empty when neither is known.
std::string userFontsFolder();

} // namespace glyphwell
