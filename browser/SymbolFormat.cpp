#include "browser/SymbolFormat.h"

#include <cstdlib>

namespace glyphwell {
namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDivRoundAway(long long a, long long b, long long c)
{
    const long long product = a * b;
    const long long magnitude = (std::llabs(product) * 2 + std::llabs(c)) / (std::llabs(c) * 2);
    const bool negative = (product < 0) != (c < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace

std::string limitedFontName(const std::string& name)
{
    // Names are UTF-8: count characters, never cut one in half.
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kFontNameLimit)
            return name.substr(0, i);
    }
    return name;
}

int fontHeightFromPoints(int points, int dpi)
{
    return -mulDivRoundAway(points, dpi, 72);
}

int pointsFromFontHeight(int height, int dpi)
{
    return -mulDivRoundAway(height, 72, dpi);
}

} // namespace glyphwell
