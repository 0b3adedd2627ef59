#pragma once

#include <cstddef>

namespace glyphwell {

// The rows of data/unicode/symbol-font-unicode.tsv as the build compiles them; read through
// core/symbols/UnicodeEquivalent.h.
struct UnicodeTableRow
{
    const char* family;
    int code;
    char32_t codePoint;
};

extern const UnicodeTableRow kUnicodeTableRows[];
extern const std::size_t kUnicodeTableRowCount;

} // namespace glyphwell
