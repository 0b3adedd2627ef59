#pragma once

#include <string>

namespace glyphwell {

struct SymbolRecording;

// The recording in the enhanced-metafile format: header, the drawing records, end record.
std::string writeEmf(const SymbolRecording& recording);

// The UTF-16 character a wide-text record carries for an 8-bit code of the font.
char16_t wideCharacter(unsigned char code, bool symbolFont);

} // namespace glyphwell
