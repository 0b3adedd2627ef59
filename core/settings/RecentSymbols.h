#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

class ProfileFile;
class ProfileSnapshot;

inline constexpr const char* kRecentSection = "Recent";
inline constexpr int kRecentLimit = 16;

// A symbol the user copied, with the format it was copied in.
using RecentSymbol = FormattedSymbol;

// "font name;code;size;RRGGBB;flags", flags 1 for bold plus 2 for italic. The name may hold
// semicolons itself: the four fields after it are counted from the end.
std::string recentEntryText(const RecentSymbol& symbol);
// Nothing for an entry that is damaged: a missing field, a code outside 32 to 255, a size
// outside 1 to 255, a colour that is not six hexadecimal digits, unknown flags.
std::optional<RecentSymbol> parseRecentEntry(const std::string& text);

// The list with the symbol in front: an earlier copy of the same code of the same font goes,
// and the list keeps at most kRecentLimit entries.
std::vector<RecentSymbol> withRecent(std::vector<RecentSymbol> list, const RecentSymbol& symbol);

// Keys "1" to "16" of the section, newest first; damaged entries and repeats are skipped, also
// those whose font name is longer than a face name (kFaceNameLimit characters) or holds
// characters that are no text.
std::vector<RecentSymbol> loadRecentSymbols(const ProfileFile& file);
std::vector<RecentSymbol> loadRecentSymbols(const ProfileSnapshot& file);
// Writes the list to keys 1 onwards; a key beyond the list that the file holds is emptied.
// Raises UserError when the file cannot be written.
void saveRecentSymbols(ProfileFile& file, const std::vector<RecentSymbol>& list);
// Puts the symbol in front of the file's list (withRecent) and saves it.
void rememberRecentSymbol(ProfileFile& file, const RecentSymbol& symbol);

// "Wingdings 74, 14 pt, bold": what the menu item of a recent symbol says.
QString recentCaption(const RecentSymbol& symbol);

} // namespace glyphwell
