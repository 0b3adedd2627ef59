#include "core/window/CompanionPlacement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

namespace glyphwell {
namespace {

// The space left between the two windows where there is room for it.
constexpr int kGap = 8;

std::int64_t overlapArea(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : std::int64_t{both.width()} * both.height();
}

// Moved by the least into the screen; a window larger than the screen keeps its top left in.
QPoint keptInside(QPoint at, const QSize& size, const QRect& available)
{
    const int right = std::max(available.left(), available.right() + 1 - size.width());
    const int bottom = std::max(available.top(), available.bottom() + 1 - size.height());
    return {std::clamp(at.x(), available.left(), right),
            std::clamp(at.y(), available.top(), bottom)};
}

} // namespace

QPoint companionWindowPosition(const QRect& mainFrame, const QRect& controls, const QSize& size,
                               const QRect& available)
{
    const int rightRoom = available.right() - mainFrame.right();
    const int leftRoom = mainFrame.left() - available.left();
    const QPoint right(mainFrame.right() + 1 + kGap, mainFrame.top());
    const QPoint left(mainFrame.left() - kGap - size.width(), mainFrame.top());
    const QPoint below(mainFrame.left(), mainFrame.bottom() + 1 + kGap);
    const QPoint above(mainFrame.left(), mainFrame.top() - kGap - size.height());
    const std::array<QPoint, 4> wanted = rightRoom >= leftRoom
                                             ? std::array<QPoint, 4>{right, left, below, above}
                                             : std::array<QPoint, 4>{left, right, below, above};

    // Each place, kept inside the screen; the first that covers nothing wins, else the one that
    // covers the least of the controls, then of the rest.
    QPoint best;
    std::tuple<std::int64_t, std::int64_t> bestCover{-1, -1};
    for (const QPoint& at : wanted) {
        const QRect placed(keptInside(at, size, available), size);
        const std::tuple<std::int64_t, std::int64_t> cover{overlapArea(placed, controls),
                                                           overlapArea(placed, mainFrame)};
        if (std::get<0>(bestCover) < 0 || cover < bestCover) {
            best = placed.topLeft();
            bestCover = cover;
        }
    }
    return best;
}

} // namespace glyphwell
