#pragma once

#include <string>
#include <string_view>

namespace glyphwell {

class ProfileFile;

// A window rectangle with exclusive right and bottom edges, in the toolkit's
// (device-independent) pixels.
struct PlacementRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PlacementRect& other) const
    {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};

// The window's class name, "_Placement", and the DPI when it is above 96: a change of the
// desktop's scale starts a placement of its own.
std::string placementSectionName(std::string_view className, int dpi);

struct StoredPlacement
{
    PlacementRect rect; // each edge 0 when missing
    bool maximized = false;
};

// Maximized defaults to the window's state at the time of reading.
StoredPlacement readWindowPlacement(const ProfileFile& file, const std::string& section,
                                    bool maximizedNow);
// Left, Top, Right, Bottom, then Maximized.
void writeWindowPlacement(ProfileFile& file, const std::string& section,
                          const PlacementRect& normal, bool maximized);

// A stored rectangle with a bottom edge of 0 holds nothing usable: the window is centred.
inline bool placementNeedsCentring(const PlacementRect& stored)
{
    return stored.bottom == 0;
}

// The bounds a window that is not maximised gets: the stored rectangle, or the centred one
// when the stored one is unusable, then pulled onto the screen: right and bottom edges first,
// then a negative left or top edge goes to 1, so a window larger than the screen keeps its
// size and hangs off to the right and bottom.
PlacementRect placementBounds(const PlacementRect& stored, const PlacementRect& centred,
                              int screenWidth, int screenHeight);

// Where the compositor places windows (Wayland) a program knows its window's size but not its
// position. The size is kept in keys of its own, Width and Height, so that the rectangle an X11
// run stored stays exactly as it was. Either is 0 when missing or beyond any screen.
struct StoredSize
{
    int width = 0;
    int height = 0;
    bool usable() const { return width > 0 && height > 0; }
};
StoredSize readWindowSize(const ProfileFile& file, const std::string& section);
// Width, Height, then Maximized; the rectangle's keys are left alone.
void writeWindowSize(ProfileFile& file, const std::string& section, int width, int height,
                     bool maximized);

} // namespace glyphwell
