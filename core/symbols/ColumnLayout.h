#pragma once

namespace glyphwell {

// The grid's column count from the advance of "W" in its font: one column per two "W"s
// of grid width. A font with no measurable "W" still gets one column.
int symbolColumnCount(int gridOuterWidth, int advanceOfW);

// The count a grid takes when it is resized: the same rule, but never fewer than one column.
int resizedColumnCount(int gridOuterWidth, int advanceOfW);

// Width of each column for a given count; 0 columns means a single-column list.
int symbolColumnWidth(int gridOuterWidth, int columnCount);

} // namespace glyphwell
