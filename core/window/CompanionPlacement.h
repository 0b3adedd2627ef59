#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace glyphwell {

// Where a window that works beside the main window (Find) goes: where it covers the least of
// the main window. Beside it when one side has room (the wider side first), else above or
// below it; where nothing has room, it stays inside the screen and slides over the main window
// on the side that spares the controls (the right column's buttons), covering as little of the
// rest as it can. Rectangles are outer (frame) rectangles in screen coordinates.
QPoint companionWindowPosition(const QRect& mainFrame, const QRect& controls, const QSize& size,
                               const QRect& available);

} // namespace glyphwell
