/*
 * Stores a window's rectangle or size in a settings section and works out where the window goes
 * when it is shown again. Rectangles are stored without the window manager's frame; the fitting
 * code adds the frame, moves the result and takes the frame off again, so that the caption counts
 * as part of what must be visible. placementNeedsCentring decides whether a stored rectangle is
 * used at all, and its bound on the edges keeps the later sums small. grownToAtLeast belongs
 * before placementBounds, which moves a rectangle but never resizes it.
 */
#include "core/settings/WindowPlacement.h"

#include <algorithm>

#include "core/settings/ProfileFile.h"
#include "core/window/Centering.h"

namespace glyphwell {

std::string placementSectionName(std::string_view className, int dpi)
{
    std::string name(className);
    name += "_Placement";
    // At 96 DPI or below a class "Main" gives "Main_Placement"; at 144 it gives
    // "Main_Placement144".
    if (dpi > 96)
        name += std::to_string(dpi);
    return name;
}

StoredPlacement readWindowPlacement(const ProfileFile& profile, const std::string& section,
                                    bool maximizedNow)
{
    // One snapshot serves all five reads, so the edges belong together even if the file is written
    // meanwhile.
    const ProfileSnapshot file = profile.snapshot();
    StoredPlacement stored;
    stored.rect.left = file.readInteger(section, "Left", 0);
    stored.rect.top = file.readInteger(section, "Top", 0);
    stored.rect.right = file.readInteger(section, "Right", 0);
    stored.rect.bottom = file.readInteger(section, "Bottom", 0);
    stored.maximized = file.readBool(section, "Maximized", maximizedNow);
    return stored;
}

void writeWindowPlacement(ProfileFile& file, const std::string& section,
                          const PlacementRect& normal, bool maximized)
{
    file.writeInteger(section, "Left", normal.left);
    file.writeInteger(section, "Top", normal.top);
    file.writeInteger(section, "Right", normal.right);
    file.writeInteger(section, "Bottom", normal.bottom);
    file.writeBool(section, "Maximized", maximized);
}

bool placementNeedsCentring(const PlacementRect& stored)
{
    // Beyond this the moves below could not be computed without overflow.
    constexpr int kFarthestEdge = 1000000;
    // Both signs are compared because taking the absolute value of the smallest int would
    // overflow.
    const auto far = [](int edge) { return edge <= -kFarthestEdge || edge >= kFarthestEdge; };
    // Missing keys are read as 0, so a section that was never written lands here through its
    // bottom edge.
    return stored.bottom == 0 || far(stored.left) || far(stored.top) || far(stored.right) ||
           far(stored.bottom);
}

namespace {

PlacementRect withFrame(const PlacementRect& r, const FrameMargins& frame)
{
    return {r.left - frame.left, r.top - frame.top, r.right + frame.right, r.bottom + frame.bottom};
}

PlacementRect withoutFrame(const PlacementRect& r, const FrameMargins& frame)
{
    return {r.left + frame.left, r.top + frame.top, r.right - frame.right, r.bottom - frame.bottom};
}

// Moves the span [low, high] of one axis back onto the screen: off the far edge first, then
// off the near one, which wins where the span is larger than the screen.
void keepOnScreen(int& low, int& high, int screenSize)
{
    // On a screen 1920 wide, 1800 to 2200 becomes 1520 to 1920. A span too large for it, 100 to
    // 2100, first becomes -80 to 1920 and then, moved by 81, 1 to 2001: still 2000 wide.
    if (high > screenSize) {
        low -= high - screenSize;
        high = screenSize;
    }
    if (low < 0) {
        // Taken before low is overwritten, so that both ends move by the same amount. A low edge
        // of exactly 0 stays where it is.
        const int shift = -low + 1;
        low = 1;
        high += shift;
    }
}

} // namespace

PlacementRect centredPlacement(int width, int height, const FrameMargins& frame, int screenWidth,
                               int screenHeight)
{
    const int outerWidth = width + frame.left + frame.right;
    const int outerHeight = height + frame.top + frame.bottom;
    const WindowPosition outer =
        centeredPosition(true, false, screenWidth, screenHeight, {}, outerWidth, outerHeight);
    return withoutFrame({outer.left, outer.top, outer.left + outerWidth, outer.top + outerHeight},
                        frame);
}

PlacementRect placementBounds(const PlacementRect& stored, const PlacementRect& centred,
                              int screenWidth, int screenHeight, const FrameMargins& frame)
{
    // The centred rectangle is clamped as well, which matters when the window is larger than the
    // screen and centring puts its caption above the top.
    PlacementRect r = withFrame(placementNeedsCentring(stored) ? centred : stored, frame);
    keepOnScreen(r.left, r.right, screenWidth);
    keepOnScreen(r.top, r.bottom, screenHeight);
    return withoutFrame(r, frame);
}

PlacementRect grownToAtLeast(const PlacementRect& stored, int minWidth, int minHeight)
{
    // An unusable rectangle must stay recognisable: growing a bottom edge of 0 would make it look
    // usable, and placementBounds would no longer centre it.
    if (placementNeedsCentring(stored))
        return stored;
    PlacementRect r = stored;
    // With left 100, right 300 and a smallest width of 350, right becomes 450; a window already
    // wide enough keeps its edge.
    r.right = std::max(r.right, r.left + minWidth);
    r.bottom = std::max(r.bottom, r.top + minHeight);
    return r;
}

PlacementRect restoredDesignPlacement(int designLeft, int designTop, int width, int height,
                                      const FrameMargins& frame)
{
    // A design left of 50 with a frame 4 wide puts the window itself at 54, and a width of 400
    // ends it at 454.
    return {designLeft + frame.left, designTop + frame.top, designLeft + frame.left + width,
            designTop + frame.top + height};
}

StoredSize readWindowSize(const ProfileFile& file, const std::string& section)
{
    constexpr int kLargestSide = 1000000;
    const int width = file.readInteger(section, "Width", 0);
    const int height = file.readInteger(section, "Height", 0);
    // The two sides stand or fall together: a bad height discards a good width, and usable() is
    // then false.
    if (width <= 0 || height <= 0 || width >= kLargestSide || height >= kLargestSide)
        return {};
    return {width, height};
}

void writeWindowSize(ProfileFile& file, const std::string& section, int width, int height,
                     bool maximized)
{
    file.writeInteger(section, "Width", width);
    file.writeInteger(section, "Height", height);
    // This is the key name writeWindowPlacement uses too, so within one section the last writer
    // sets the state for both.
    file.writeBool(section, "Maximized", maximized);
}

} // namespace glyphwell
