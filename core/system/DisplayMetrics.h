#pragma once

namespace glyphwell {

// The primary screen as the program's rules see it: its whole size (not the work area)
// in pixels and millimetres, and the logical pixels per inch of the desktop's setting.
struct DisplayMetrics
{
    int widthPixels = 1024;
    int heightPixels = 768;
    int widthMillimetres = 320;
    int heightMillimetres = 240;
    int logicalDpi = 96;
    // Whether the windowing system tells a program where its windows are and lets it place
    // them. Wayland does neither: the compositor places every window.
    bool positionsKnown = true;
};

// Read from the screen each time; tests may pin the answer.
DisplayMetrics currentDisplayMetrics();

// How many pixels of the desktop's DPI setting make one of the toolkit's device-independent
// pixels, the unit widgets are laid out in: 2 on a desktop set to 192 DPI, but 1 where only
// this program is scaled (QT_SCALE_FACTOR), which changes the sharpness, not the DPI.
double desktopPixelsPerWindowPixel();
void overrideDisplayMetrics(const DisplayMetrics* metrics); // nullptr ends the override

// Millimetres for a pixel count at a given DPI, for screens that report no physical size.
int millimetresFromPixels(int pixels, int dpi);

} // namespace glyphwell
