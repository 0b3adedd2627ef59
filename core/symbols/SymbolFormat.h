#pragma once

#include <cstdint>
#include <string>

#include "core/fonts/FontNameResolution.h"

namespace glyphwell {

// An RGB colour, 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;
constexpr int kSymbolCount = kLastCode - kFirstCode + 1; // 224 grid items
constexpr int kFontNameLimit = kFaceNameLimit;           // characters of a face name that are used

constexpr int kDefaultSize = 14;
constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 72;

// How the symbols are shown and exported. The grid's font holds the one live copy;
// everybody else reads it from there when they need it.
struct SymbolFormat
{
    std::string fontName = "Wingdings";
    int size = kDefaultSize; // points; negative sizes name the cell height
    Rgb color = 0x000000;
    bool bold = false;
    bool italic = false;

    int weight() const { return bold ? 700 : 400; }
    bool operator==(const SymbolFormat& other) const
    {
        return fontName == other.fontName && size == other.size && color == other.color &&
               bold == other.bold && italic == other.italic;
    }
};

// One code of a font in the format it is shown and copied in: a recently copied symbol, a
// favourite, one of the characters to copy.
struct FormattedSymbol
{
    SymbolFormat format;
    int code = 0;

    // The same code of the same font, letter case of the name aside, whatever the format.
    bool sameSymbol(const FormattedSymbol& other) const;
    bool operator==(const FormattedSymbol& other) const
    {
        return format == other.format && code == other.code;
    }
    bool operator!=(const FormattedSymbol& other) const { return !(*this == other); }
};

inline int codeOfIndex(int index)
{
    return index + kFirstCode;
}
inline int indexOfCode(int code)
{
    return code - kFirstCode;
}

// A face name as the font request uses it: its first 31 characters.
std::string limitedFontName(const std::string& name);

// Font heights follow the convention of the platform the settings come from: a negative
// height is the em height (character height), a positive one the cell height, 0 the default.
// Points convert with rounding half away from zero.
int fontHeightFromPoints(int points, int dpi);
int pointsFromFontHeight(int height, int dpi);

} // namespace glyphwell
