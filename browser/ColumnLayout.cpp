/*
 * Divides a grid's outer width into columns sized from a character advance.
 */
#include "browser/ColumnLayout.h"

namespace glyphwell {

int symbolColumnCount(int gridOuterWidth, int advanceOfW)
{
    const int pitch = 2 * advanceOfW;
    if (pitch <= 0)
        return 1;
    // Gives 0 when the grid is narrower than one pitch.
    return gridOuterWidth / pitch;
}

int symbolColumnWidth(int gridOuterWidth, int columnCount)
{
    if (columnCount <= 0)
        return gridOuterWidth;
    // Rounds (width - 2) / count up: 500 over 13 columns gives 39.
    return (gridOuterWidth + columnCount - 3) / columnCount;
}

} // namespace glyphwell
