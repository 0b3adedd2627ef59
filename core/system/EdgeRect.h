#pragma once

namespace glyphwell {

// A rectangle by its edges, the right and bottom ones exclusive, in the unit of whoever holds
// it: a window's placement in the toolkit's pixels, a picture's frame in hundredths of a
// millimetre.
struct EdgeRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const EdgeRect& other) const
    {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};

} // namespace glyphwell
