#pragma once

#include <QString>
#include <string>

#include "browser/SymbolFormat.h"

namespace glyphwell {

class SymbolPicture;

// Whether a file name asks for the placeable Windows metafile: its extension (from the last
// dot on, with no folder separator or drive colon after it) is ".wmf" in any letter case.
bool hasWmfExtension(const QString& fileName);

// The bytes the metafile save writes for a name: a placeable WMF for ".wmf", otherwise the
// enhanced metafile as recorded (its 75-pixel frame; the chosen size does not enter it).
std::string metafileFormBytes(const SymbolPicture& picture, const QString& fileName);

// A BMP of the picture at its pixel size S: S x S, white, the picture drawn over it. One bit
// per pixel when the colour is exactly black, otherwise 24.
std::string bitmapFormBytes(const SymbolPicture& picture, Rgb color);

// The picture on a transparent background at its pixel size, as PNG.
std::string pngBytes(const SymbolPicture& picture);

} // namespace glyphwell
