#pragma once

#include <string>

namespace glyphwell {

class FontMetricsSource;
class SymbolPicture;

// The picture as an SVG document of its pixel size: each character it draws is the glyph's
// outline, one path in the text colour, placed and scaled as the player draws the picture,
// on a transparent background. It needs no font to be shown.
std::string svgBytes(const SymbolPicture& picture, const FontMetricsSource& fonts);

} // namespace glyphwell
