#pragma once

namespace glyphwell {

// What decides the scale the program's 96-DPI design is drawn at.
struct ScreenFitQuestion
{
    double desktopScale = 1.0;     // the desktop's DPI over 96, in the toolkit's pixels
    double devicePixelRatio = 1.0; // screen pixels to one toolkit pixel
    int designWidth = 0;           // the largest window's outer design size, at 96 DPI
    int designHeight = 0;
    int availableWidth = 0; // the screen's work area, in the toolkit's pixels
    int availableHeight = 0;
    int frameWidth = 0; // what the window manager adds around a window, in toolkit pixels
    int frameHeight = 0;
};

// The desktop's own scale, unless the largest window would not fit the work area at it: then
// the largest scale at which it does. A design pixel never becomes smaller than a screen
// pixel, the 96-DPI design itself, so a screen too small even for that keeps the design.
double fittingDesignScale(const ScreenFitQuestion& question);

// A resizable window's size bounded by the work area less the frame; both in toolkit pixels.
struct FitSize
{
    int width = 0;
    int height = 0;
};
FitSize boundedToWorkArea(FitSize wanted, FitSize available, FitSize frame);

} // namespace glyphwell
