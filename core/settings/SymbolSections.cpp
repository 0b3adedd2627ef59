/*
 * Keeps lists of symbols under numbered keys of a settings section, one section for the characters
 * to copy and one for the favourites. Loading turns keys into positions, orders them and parses
 * each value. A change runs load, edit and comparison inside one updateStrings callback, all
 * against the same snapshot, and hands back just the keys whose values differ. Favourites go
 * through the same path, with repeated symbols dropped after loading.
 */
#include "core/settings/SymbolSections.h"

#include <algorithm>
#include <map>

#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "core/settings/RememberedSettings.h"
#include "core/symbols/CharactersToCopy.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

// The number of a key "1" to "limit" (no sign, no leading zero), or 0.
std::size_t positionOfKey(const std::string& key, std::size_t limit)
{
    // Four digits at most keep the sum below 10000, so it cannot overflow. Refusing a leading zero
    // leaves each position one spelling: "07" is not a second key 7.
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
        // A key that is listed twice is read once.
        if (position == 0 || entries.count(position))
            continue;
        if (const auto value = file.readRaw(section, key))
            entries[position] = *value;
    }
    std::vector<FormattedSymbol> list;
    // The map orders by number, so key 10 follows key 2 where text order would put it before. Gaps
    // close up: keys 1, 3 and 7 give a list of three, which the next write numbers 1 to 3.
    for (const auto& [position, value] : entries) {
        auto symbol = parseRecentEntry(value);
        if (!symbol)
            continue;
        symbol->format.fontName = textOfSettingsValue(symbol->format.fontName);
        list.push_back(*symbol);
    }
    return list;
}

namespace {

// Works out the writes that turn the section as it stands into the list. With 1=A, 2=B, 3=C in the
// file and the list A, C, it collects 1=A, 2=C and an empty 3, then drops 1=A as unchanged, which
// leaves two writes.
ProfileValues sectionValues(const std::string& section, const std::vector<FormattedSymbol>& list,
                            const ProfileSnapshot& before)
{
    ProfileValues values;
    for (const FormattedSymbol& symbol : list) {
        FormattedSymbol stored = symbol;
        stored.format.fontName = settingsValueOfText(symbol.format.fontName);
        // The size is read before the entry is added, so the numbers start at 1 and have no gaps.
        values.emplace_back(std::to_string(values.size() + 1), recentEntryText(stored));
    }
    for (const std::string& key : before.keys(section)) {
        // The bound is the largest number positionOfKey can read, not the section's limit, so that
        // a leftover key beyond the limit, such as 300 among the favourites, is emptied too.
        const std::size_t position = positionOfKey(key, std::size_t{9999});
        if (position > list.size() && !before.readRaw(section, key).value_or(std::string()).empty())
            values.emplace_back(key, std::string());
    }
    // Keys the file holds as they are need no write.
    values.erase(std::remove_if(values.begin(), values.end(),
                                [&](const auto& value) {
                                    return before.readRaw(section, value.first) == value.second;
                                }),
                 values.end());
    return values;
}

// Keeps the first of each repeated symbol, and so the order of marking. Each symbol is compared
// with those already kept, at most 19,900 comparisons for a full list of 200.
std::vector<FormattedSymbol> withoutRepeats(const std::vector<FormattedSymbol>& list)
{
    std::vector<FormattedSymbol> once;
    for (const FormattedSymbol& symbol : list) {
        if (!isFavourite(once, symbol))
            once.push_back(symbol);
    }
    return once;
}

} // namespace

void updateSymbolSection(
    ProfileFile& file, const std::string& section, std::size_t limit,
    const std::function<std::vector<FormattedSymbol>(std::vector<FormattedSymbol>)>& change)
{
    file.updateStrings(section, [&](const ProfileSnapshot& now) {
        std::vector<FormattedSymbol> list = change(loadSymbolSection(now, section, limit));
        // What change returns may be too long; the surplus is cut from the end.
        if (list.size() > limit)
            list.resize(limit);
        return sectionValues(section, list, now);
    });
}

std::vector<FormattedSymbol> loadCharactersToCopy(const ProfileFile& file)
{
    return loadSymbolSection(file.snapshot(), kComposeSection, CharactersToCopy::kLimit);
}

void saveCharactersToCopy(ProfileFile& file, const std::vector<FormattedSymbol>& list)
{
    // The list from the file is ignored: the caller's list replaces it whole, so symbols another
    // running copy saved there are not merged in.
    updateSymbolSection(file, kComposeSection, CharactersToCopy::kLimit,
                        [&list](const std::vector<FormattedSymbol>&) { return list; });
}

std::vector<FormattedSymbol> loadFavourites(const ProfileSnapshot& file)
{
    return withoutRepeats(loadSymbolSection(file, kFavouritesSection, kFavouritesLimit));
}

std::vector<FormattedSymbol> loadFavourites(const ProfileFile& file)
{
    return loadFavourites(file.snapshot());
}

bool isFavourite(const std::vector<FormattedSymbol>& favourites, const FormattedSymbol& symbol)
{
    return std::any_of(favourites.begin(), favourites.end(),
                       [&](const FormattedSymbol& s) { return s.sameSymbol(symbol); });
}

std::vector<FormattedSymbol> withFavouriteToggled(std::vector<FormattedSymbol> favourites,
                                                  const FormattedSymbol& symbol)
{
    const auto marked =
        std::find_if(favourites.begin(), favourites.end(),
                     [&](const FormattedSymbol& s) { return s.sameSymbol(symbol); });
    // Looked for before the size is checked, so that a full list can still have a symbol taken
    // out.
    if (marked != favourites.end()) {
        favourites.erase(marked);
        return favourites;
    }
    if (favourites.size() >= kFavouritesLimit)
        throw UserError("Favourites hold at most " + std::to_string(kFavouritesLimit) +
                        " symbols: remove one first");
    favourites.push_back(symbol);
    return favourites;
}

bool toggleFavourite(ProfileFile& file, const FormattedSymbol& symbol)
{
    bool nowFavourite = false;
    updateSymbolSection(file, kFavouritesSection, kFavouritesLimit,
                        [&](std::vector<FormattedSymbol> list) {
                            // Repeats must go first: withFavouriteToggled erases just the first
                            // match, and a second copy would leave the symbol marked after it was
                            // taken out.
                            list = withFavouriteToggled(withoutRepeats(list), symbol);
                            nowFavourite = isFavourite(list, symbol);
                            return list;
                        });
    return nowFavourite;
}

} // namespace glyphwell
