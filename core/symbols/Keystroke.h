#pragma once

#include <string>

namespace glyphwell {

// The line that tells which key types a code (32 to 255), in Windows-1252:
// the key itself for printable ASCII, Alt and the decimal code from 127 up.
std::string keystrokeText(int code);

} // namespace glyphwell
