/*
 * Computes the top left corner that centres a window on the screen or over another window.
 */
#include "core/window/Centering.h"

namespace glyphwell {

WindowPosition centeredPosition(bool isMainWindow, bool mainMaximized, int screenWidth,
                                int screenHeight, const EdgeRect& mainOuter, int formWidth,
                                int formHeight)
{
    if (isMainWindow || mainMaximized)
        return {(screenWidth - formWidth) / 2, (screenHeight - formHeight) / 2};
    // A form larger than the main window gets a negative offset: 400 over 300 starts 50 further
    // left.
    return {mainOuter.left + (mainOuter.width() - formWidth) / 2,
            mainOuter.top + (mainOuter.height() - formHeight) / 2};
}

} // namespace glyphwell
