#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "browser/SymbolFormat.h"

namespace glyphwell {

class ProfileFile;
class ProfileSnapshot;

// The characters to copy, kept from one run of the program to the next.
inline constexpr const char* kComposeSection = "Compose";

// A section of numbered symbols, "1=Wingdings;74;14;000000;0" and on, each entry in the form
// of the recently copied ones: the entries of keys 1 to limit in the order of their numbers,
// damaged ones skipped.
std::vector<FormattedSymbol> loadSymbolSection(const ProfileSnapshot& file,
                                               const std::string& section, std::size_t limit);
// Writes the list to keys 1 onwards in one replacement of the file; a numbered key beyond the
// list that the file holds is emptied. Raises UserError when the file cannot be written.
void saveSymbolSection(ProfileFile& file, const std::string& section,
                       const std::vector<FormattedSymbol>& list);

std::vector<FormattedSymbol> loadCharactersToCopy(const ProfileFile& file);
void saveCharactersToCopy(ProfileFile& file, const std::vector<FormattedSymbol>& list);

} // namespace glyphwell
