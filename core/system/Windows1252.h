#pragma once

#include <QString>
#include <string>

namespace glyphwell {

// All text the program writes for other programs (RTF, settings, reports) is 8-bit
// Windows-1252; the toolkit speaks Unicode. These convert between the two.

// The Unicode character for one Windows-1252 byte. The five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control with the same value.
char16_t windows1252ToUnicode(unsigned char byte);

// The Windows-1252 byte for a Unicode character, or -1 when the code page lacks it.
int unicodeToWindows1252(char32_t character);

QString fromWindows1252(const std::string& bytes);

// Characters outside the code page become '?'.
std::string toWindows1252(const QString& text);

} // namespace glyphwell
