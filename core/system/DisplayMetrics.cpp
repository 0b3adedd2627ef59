#include "core/system/DisplayMetrics.h"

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

// The scale the user asked of this one program, on top of what the desktop's DPI gives.
double applicationScaleFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// The desktop's DPI setting: the toolkit's logical DPI at its scale, times the scale the
// desktop asked for (not the one the program was given on its own).
double desktopDpi(const QScreen& screen)
{
    return screen.logicalDotsPerInchY() * screen.devicePixelRatio() / applicationScaleFactor();
}

} // namespace

int millimetresFromPixels(int pixels, int dpi)
{
    if (dpi <= 0)
        return 0;
    return static_cast<int>(std::lround(pixels * 25.4 / dpi));
}

void overrideDisplayMetrics(const DisplayMetrics* metrics)
{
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
    if (qGuiApp)
        metrics.positionsKnown =
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return metrics;
    // Sizes are in the toolkit's (device-independent) pixels, the unit windows are placed
    // in; the DPI is the desktop's setting.
    metrics.logicalDpi = static_cast<int>(std::lround(desktopDpi(*screen)));
    metrics.widthPixels = screen->geometry().width();
    metrics.heightPixels = screen->geometry().height();
    const QSizeF physical = screen->physicalSize();
    if (physical.width() >= 1 && physical.height() >= 1) {
        metrics.widthMillimetres = static_cast<int>(std::lround(physical.width()));
        metrics.heightMillimetres = static_cast<int>(std::lround(physical.height()));
    } else {
        metrics.widthMillimetres = millimetresFromPixels(metrics.widthPixels, metrics.logicalDpi);
        metrics.heightMillimetres = millimetresFromPixels(metrics.heightPixels, metrics.logicalDpi);
    }
    return metrics;
}

double desktopPixelsPerWindowPixel()
{
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (pinned())
        return pinned()->logicalDpi / (screen ? screen->logicalDotsPerInchY() : 96.0);
    if (!screen || screen->logicalDotsPerInchY() <= 0)
        return 1.0;
    return desktopDpi(*screen) / screen->logicalDotsPerInchY();
}

} // namespace glyphwell
