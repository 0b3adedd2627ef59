/*
 * Derives a grid's column count and column width from its outer width and the advance of "W".
 */
#include "core/symbols/ColumnLayout.h"

#include <algorithm>

namespace glyphwell {

int symbolColumnCount(int gridOuterWidth, int advanceOfW)
{
    const int pitch = 2 * advanceOfW;
    if (pitch <= 0)
        return 1;
    // A grid narrower than one pitch gives 0 here, which resizedColumnCount raises to 1.
    return gridOuterWidth / pitch;
}

int resizedColumnCount(int gridOuterWidth, int advanceOfW)
{
    return std::max(1, symbolColumnCount(gridOuterWidth, advanceOfW));
}

int symbolColumnWidth(int gridOuterWidth, int columnCount)
{
    if (columnCount <= 0)
        return gridOuterWidth;
    // Rounds (gridOuterWidth - 2) / columnCount up: 402 in 10 columns gives 409 / 10 = 40.
    return (gridOuterWidth + columnCount - 3) / columnCount;
}

} // namespace glyphwell
