#pragma once

#include <string>
#include <string_view>

#include "core/system/EdgeRect.h"

namespace glyphwell {

class ProfileFile;

// A window rectangle in the toolkit's (device-independent) pixels.
using PlacementRect = EdgeRect;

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

// The window manager's frame around a window's own rectangle: its caption and borders.
struct FrameMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A stored rectangle holds nothing usable when its bottom edge is 0, or when an edge lies
// beyond a million pixels, where no screen reaches and only a hand-edited file puts one:
// the window is centred as on a first run.
bool placementNeedsCentring(const PlacementRect& stored);

// The window's own rectangle, width x height, placed so that its frame is centred on the
// screen (the division truncating toward zero).
PlacementRect centredPlacement(int width, int height, const FrameMargins& frame, int screenWidth,
                               int screenHeight);

// The window's own rectangle once its frame is restored: the stored rectangle, or the centred
// one when the stored one is unusable, then pulled onto the screen with its frame, caption
// included: right and bottom edges first, then a negative left or top edge goes to 1, so a
// window larger than the screen keeps its size, its caption on the screen, and hangs off to
// the right and bottom. Both rectangles are the window's own, without the frame.
PlacementRect placementBounds(const PlacementRect& stored, const PlacementRect& centred,
                              int screenWidth, int screenHeight, const FrameMargins& frame = {});

// A usable stored rectangle grown, from its left and top edges, to at least the smallest size
// the window can have (a file from before that limit held, or one edited by hand), so that
// the clamping moves the window as large as it will really be.
PlacementRect grownToAtLeast(const PlacementRect& stored, int minWidth, int minHeight);

// Where a window that is shown maximised at first goes when it is restored: its frame at the
// design position, the window at its design size.
PlacementRect restoredDesignPlacement(int designLeft, int designTop, int width, int height,
                                      const FrameMargins& frame);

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
