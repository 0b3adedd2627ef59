#pragma once

#include <QImage>

#include "core/fonts/FontMetrics.h"

class QPainter;

namespace glyphwell {

class SymbolPicture;

enum class Smoothing { Antialiased, Aliased };

// Plays the recording so that its frame fills the rectangle (left, top, right - 1,
// bottom - 1) inclusive: exactly right - left by bottom - top pixels. Only the recorded
// drawing lands; everything else on the surface stays as it was. Characters are the glyph
// outlines the fonts give.
void drawPicture(QPainter& painter, const SymbolPicture& picture, int left, int top, int right,
                 int bottom, Smoothing smoothing = Smoothing::Antialiased,
                 const FontMetricsSource& fonts = freeTypeFontMetrics());

// The same at a point, at the picture's pixel size.
void drawPictureAt(QPainter& painter, const SymbolPicture& picture, int x, int y);

// The picture at its pixel size on a transparent image.
QImage renderPicture(const SymbolPicture& picture);

} // namespace glyphwell
