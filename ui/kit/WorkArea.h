#pragma once

#include "core/system/ScreenFit.h"

class QScreen;
class QWidget;

namespace glyphwell {

// What a window manager adds around a window (caption and borders), as the program allows for
// it before it can ask: in the toolkit's pixels on that screen.
FitSize frameAllowance(const QScreen* screen);

// A resizable window no larger than its screen's work area, frame included; it may still be
// made smaller.
void fitIntoWorkArea(QWidget* window);

} // namespace glyphwell
