#pragma once

#include <string>

namespace glyphwell {

struct SymbolRecording;

// The recording in the enhanced-metafile format: header, the drawing records, end record.
std::string writeEmf(const SymbolRecording& recording);
// The same at a chosen size (hundredths of a millimetre, on the recording's display): the frame
// and the bounds take that size, and the drawing is stretched onto it. At the recording's own
// frame size the bytes are those above.
std::string writeEmf(const SymbolRecording& recording, int extentWidth, int extentHeight);

// The UTF-16 character a wide-text record carries for an 8-bit code of the font.
char16_t wideCharacter(unsigned char code, bool symbolFont);

} // namespace glyphwell
