#pragma once

#include <string>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

class SymbolPicture;

// A BMP of the picture at its pixel size S: S x S, white, the picture drawn over it. One bit
// per pixel when the colour is exactly black, otherwise 24.
std::string bitmapFormBytes(const SymbolPicture& picture, Rgb color);

} // namespace glyphwell
