/*
 * Reports the primary screen's size, DPI and physical dimensions, unless overrideDisplayMetrics
 * has pinned fixed values, which then take precedence over the real screen.
 */
#include "platform/DisplayMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>

namespace glyphwell {
namespace {

std::optional<DisplayMetrics>& pinned()
{
    static std::optional<DisplayMetrics> metrics;
    return metrics;
}

} // namespace

int millimetresFromPixels(int pixels, int dpi)
{
    if (dpi <= 0)
        return 0;
    // Rounded to the nearest millimetre: 96 pixels at 96 dpi are 25.4 mm and give 25.
    return static_cast<int>(std::lround(pixels * 25.4 / dpi));
}

void overrideDisplayMetrics(const DisplayMetrics* metrics)
{
    // The values are copied, so the caller's object need not outlive the call; null goes back to
    // the real screen.
    if (metrics)
        pinned() = *metrics;
    else
        pinned().reset();
}

DisplayMetrics currentDisplayMetrics()
{
    if (pinned())
        return *pinned();
    DisplayMetrics metrics;
    // Without a GUI application there is no platform or screen to ask, and the defaults are
    // returned. Wayland does not tell clients where their windows are.
    if (qGuiApp)
        metrics.positionsKnown =
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return metrics;
    // Sizes are in the toolkit's (device-independent) pixels, the unit windows are placed
    // in; the desktop's DPI setting is the logical DPI at that scale times the scale.
    const qreal ratio = screen->devicePixelRatio();
    // A logical DPI of 96 at a ratio of 1.5 gives 144.
    metrics.logicalDpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY() * ratio));
    metrics.widthPixels = screen->geometry().width();
    metrics.heightPixels = screen->geometry().height();
    const QSizeF physical = screen->physicalSize();
    // A screen may report no usable physical size; below one millimetre either way, both
    // dimensions are derived from pixels and DPI instead.
    if (physical.width() >= 1 && physical.height() >= 1) {
        metrics.widthMillimetres = static_cast<int>(std::lround(physical.width()));
        metrics.heightMillimetres = static_cast<int>(std::lround(physical.height()));
    } else {
        metrics.widthMillimetres = millimetresFromPixels(metrics.widthPixels, metrics.logicalDpi);
        metrics.heightMillimetres = millimetresFromPixels(metrics.heightPixels, metrics.logicalDpi);
    }
    return metrics;
}

} // namespace glyphwell
