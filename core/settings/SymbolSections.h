#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

class ProfileFile;
class ProfileSnapshot;

// The characters to copy, kept from one run of the program to the next.
inline constexpr const char* kComposeSection = "Compose";
// The symbols the user marked, in the order they were marked.
inline constexpr const char* kFavouritesSection = "Favourites";
inline constexpr std::size_t kFavouritesLimit = 200;

// A section of numbered symbols, "1=Wingdings;74;14;000000;0" and on, each entry in the form
// of the recently copied ones: the entries of keys 1 to limit in the order of their numbers,
// damaged ones skipped.
std::vector<FormattedSymbol> loadSymbolSection(const ProfileSnapshot& file,
                                               const std::string& section, std::size_t limit);
// Makes the section's list what change makes of the list the file holds (at most limit
// entries), read and written back in one replacement under the file's lock, so that what
// another running copy wrote just before is changed, not lost. Keys 1 onwards hold the list; a
// numbered key beyond it that the file holds is emptied. Raises UserError when the file
// cannot be written, and lets an error that change raises through, with the file unchanged.
void updateSymbolSection(
    ProfileFile& file, const std::string& section, std::size_t limit,
    const std::function<std::vector<FormattedSymbol>(std::vector<FormattedSymbol>)>& change);

std::vector<FormattedSymbol> loadCharactersToCopy(const ProfileFile& file);
void saveCharactersToCopy(ProfileFile& file, const std::vector<FormattedSymbol>& list);

// Favourites are symbols, a code of a font (letter case aside), in the format they were marked
// in: a symbol is there once at most.
std::vector<FormattedSymbol> loadFavourites(const ProfileSnapshot& file);
std::vector<FormattedSymbol> loadFavourites(const ProfileFile& file);
bool isFavourite(const std::vector<FormattedSymbol>& favourites, const FormattedSymbol& symbol);
// The list with the symbol added at its end, or taken out when it is there already. Raises
// UserError when the list is full and the symbol is not in it.
std::vector<FormattedSymbol> withFavouriteToggled(std::vector<FormattedSymbol> favourites,
                                                  const FormattedSymbol& symbol);
// Toggles it in the file's list under the file's lock; returns whether it is a favourite now.
bool toggleFavourite(ProfileFile& file, const FormattedSymbol& symbol);

} // namespace glyphwell
