#pragma once

#include <string>

namespace glyphwell {

class SymbolPicture;
struct SymbolRecording;

// The size the window of a converted metafile is given, in its own logical units.
struct WmfWindow
{
    int width = 0;
    int height = 0;
};

// The recording as a standard Windows metafile (header and records, no placeable header)
// in MM_ANISOTROPIC, with window origin 0 and the given window extent, the records scaled
// from the recording's frame (pixels of the reference display) into it. A reader that maps
// the window onto a bounding box shows the whole frame there; one that takes the window
// extent for the picture's size sees the window's own numbers.
std::string convertToWmf(const SymbolRecording& recording, WmfWindow window);

// The placeable metafile: the 22-byte header with the picture's extent as bounding box in
// hundredths of a millimetre, then the converted metafile whose window extent is that same
// box, so that readers that ignore the header (LibreOffice reads the window extent as
// hundredths of a millimetre) show the chosen size too. An extent that does not fit the
// window's 16 bits leaves the window in the frame's pixels.
std::string placeableWmf(const SymbolPicture& picture);

} // namespace glyphwell
