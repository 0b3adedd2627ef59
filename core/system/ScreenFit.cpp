/*
 * Fits window sizes to the work area, by scaling the design or by bounding a single window.
 */
#include "core/system/ScreenFit.h"

#include <algorithm>

namespace glyphwell {

double fittingDesignScale(const ScreenFitQuestion& q)
{
    if (q.designWidth <= 0 || q.designHeight <= 0 || q.availableWidth <= 0 ||
        q.availableHeight <= 0)
        return q.desktopScale;
    const double widthFit = double(q.availableWidth - q.frameWidth) / q.designWidth;
    const double heightFit = double(q.availableHeight - q.frameHeight) / q.designHeight;
    // The tightest limit wins: 1000 available less a frame of 10, over a design of 1100, gives
    // 0.9.
    const double fit = std::min({q.desktopScale, widthFit, heightFit});
    const double floor = q.devicePixelRatio > 0 ? 1.0 / q.devicePixelRatio : 1.0;
    // The floor is capped by the desktop's scale, so it never enlarges: a floor of 1.0 with a
    // desktop scale of 0.8 stays 0.8.
    return std::max(fit, std::min(floor, q.desktopScale));
}

FitSize boundedToWorkArea(FitSize wanted, FitSize available, FitSize frame)
{
    if (available.width <= 0 || available.height <= 0)
        return wanted;
    // A frame larger than the work area still leaves one pixel.
    return {std::max(1, std::min(wanted.width, available.width - frame.width)),
            std::max(1, std::min(wanted.height, available.height - frame.height))};
}

} // namespace glyphwell
