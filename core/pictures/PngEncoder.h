#pragma once

#include <string>

namespace glyphwell {

class SymbolPicture;

// The picture on a transparent background at its pixel size, as PNG.
std::string pngBytes(const SymbolPicture& picture);

} // namespace glyphwell
