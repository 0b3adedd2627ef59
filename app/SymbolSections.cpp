/*
 * Keeps lists of formatted symbols as numbered keys of a section. Loading works on a snapshot,
 * orders the accepted keys by number and parses their values; saving gathers all changes first and
 * hands them over in a single call. Font names are converted on both paths, so callers see plain
 * text.
 */
#include "app/SymbolSections.h"

#include <algorithm>
#include <map>

#include "app/RecentSymbols.h"
#include "app/RememberedSettings.h"
#include "browser/CharactersToCopy.h"
#include "platform/ProfileFile.h"

namespace glyphwell {
namespace {

// The number of a key "1" to "limit" (no sign, no leading zero), or 0.
std::size_t positionOfKey(const std::string& key, std::size_t limit)
{
    // Four digits at most keep the sum within 9999, and refusing a leading zero leaves each number
    // one spelling: "01" is not taken for "1".
    if (key.empty() || key.size() > 4 || key[0] == '0')
        return 0;
    std::size_t position = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return 0;
        position = position * 10 + static_cast<std::size_t>(c - '0');
    }
    return position <= limit ? position : 0;
}

} // namespace

std::vector<FormattedSymbol> loadSymbolSection(const ProfileSnapshot& file,
                                               const std::string& section, std::size_t limit)
{
    // Only the keys the file holds are looked up: a short list costs a few lookups, whatever
    // the limit.
    std::map<std::size_t, std::string> entries;
    for (const std::string& key : file.keys(section)) {
        const std::size_t position = positionOfKey(key, limit);
        // The first key that yields a value for a position wins.
        if (position == 0 || entries.count(position))
            continue;
        if (const auto value = file.readRaw(section, key))
            entries[position] = *value;
    }
    std::vector<FormattedSymbol> list;
    for (const auto& [position, value] : entries) {
        // A skipped entry leaves no gap: if 2 of keys 1 to 3 is damaged, key 3 becomes the second
        // symbol.
        auto symbol = parseRecentEntry(value);
        if (!symbol)
            continue;
        symbol->format.FontName = textOfSettingsValue(symbol->format.FontName);
        list.push_back(*symbol);
    }
    return list;
}

void saveSymbolSection(ProfileFile& file, const std::string& section,
                       const std::vector<FormattedSymbol>& list)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const FormattedSymbol& symbol : list) {
        FormattedSymbol stored = symbol;
        stored.format.FontName = settingsValueOfText(symbol.format.FontName);
        values.emplace_back(std::to_string(values.size() + 1), recentEntryText(stored));
    }
    const ProfileSnapshot before = file.snapshot();
    for (const std::string& key : before.keys(section)) {
        const std::size_t position = positionOfKey(key, std::size_t{9999});
        // Saving two symbols over filled keys 1 to 4 empties 3 and 4. Keys that are not numbers
        // give position 0 and stay untouched.
        if (position > list.size() && !before.readRaw(section, key).value_or(std::string()).empty())
            values.emplace_back(key, std::string());
    }
    // An empty list with nothing left to blank causes no write.
    if (values.empty())
        return;
    file.writeStrings(section, values);
}

std::vector<FormattedSymbol> loadCharactersToCopy(const ProfileFile& file)
{
    return loadSymbolSection(file.snapshot(), kComposeSection, CharactersToCopy::kLimit);
}

void saveCharactersToCopy(ProfileFile& file, const std::vector<FormattedSymbol>& list)
{
    saveSymbolSection(file, kComposeSection, list);
}

} // namespace glyphwell
