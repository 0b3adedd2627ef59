#pragma once

#include "core/system/EdgeRect.h"

namespace glyphwell {

struct WindowPosition
{
    int left = 0;
    int top = 0;
};

// Where a window is centred: on the whole screen when it is the main window itself or the
// main window is maximised, otherwise over the main window's outer rectangle. Divisions
// truncate toward zero, and nothing is corrected for windows that stick out of the screen.
WindowPosition centeredPosition(bool isMainWindow, bool mainMaximized, int screenWidth,
                                int screenHeight, const EdgeRect& mainOuter, int formWidth,
                                int formHeight);

} // namespace glyphwell
