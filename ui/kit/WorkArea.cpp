#include "ui/kit/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/system/DisplayMetrics.h"

namespace glyphwell {
namespace {

// A caption and borders in screen pixels at 96 DPI; they grow with the desktop's DPI, not with
// the program's own scale.
constexpr int kFrameAllowanceWidth = 10;
constexpr int kFrameAllowanceHeight = 34;

} // namespace

FitSize frameAllowance(const QScreen* screen)
{
    const double screenPixels = currentDisplayMetrics().logicalDpi / 96.0;
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return {int(std::ceil(kFrameAllowanceWidth * screenPixels / ratio)),
            int(std::ceil(kFrameAllowanceHeight * screenPixels / ratio))};
}

void fitIntoWorkArea(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const FitSize available{area.width(), area.height()};
    const FitSize frame = frameAllowance(screen);
    const FitSize bound = boundedToWorkArea({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, available, frame);
    window->setMaximumSize(std::max(bound.width, window->minimumWidth()),
                           std::max(bound.height, window->minimumHeight()));
    // A window not yet sized by anyone takes the size its layout asks for.
    const QSize wanted =
        window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    const FitSize size = boundedToWorkArea({wanted.width(), wanted.height()}, available, frame);
    window->resize(size.width, size.height);
}

} // namespace glyphwell
