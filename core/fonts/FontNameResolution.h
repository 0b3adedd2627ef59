#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glyphwell {

// Characters of a family name that a font request uses; longer names are cut to this many.
constexpr int kFaceNameLimit = 31;

// Which installed family a name denotes: the family of that name (letter case aside), or, for a
// name that has exactly kFaceNameLimit characters and names no family, the family whose name
// begins with it: a name cut for a font request still finds its font. When several begin with
// it, the first in the font box's order. Nothing when the name denotes no installed family.
std::optional<std::string> installedFamilyNamed(const std::string& name);

// The same rule over the given family names (UTF-8), in their enumeration order.
std::optional<std::string> familyDenotedBy(const std::string& name,
                                           const std::vector<std::string>& families);

} // namespace glyphwell
