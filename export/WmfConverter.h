#pragma once

#include <string>

namespace glyphwell {

class SymbolPicture;
struct SymbolRecording;

// The recording as a standard Windows metafile (header and records, no placeable header)
// in MM_ANISOTROPIC, with window origin and extent set to the frame, so that a reader that
// maps the window onto a bounding box shows the whole frame there.
std::string convertToWmf(const SymbolRecording& recording);

// The placeable metafile: the 22-byte header with the picture's extent as bounding box in
// hundredths of a millimetre, then the converted metafile.
std::string placeableWmf(const SymbolPicture& picture);

} // namespace glyphwell
