#pragma once

#include <string>
#include <string_view>

namespace glyphwell::profile {

// How a file's bytes hold its text.
enum class Encoding { Bytes, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

Encoding encodingOf(std::string_view bytes);
// The text of the bytes: without the byte-order mark, and UTF-16 as UTF-8 (a lone surrogate
// kept as its three-byte form, so that writing back restores every code unit).
std::string decodedText(std::string_view bytes, Encoding encoding);
// The bytes of the text, with the byte-order mark of the encoding.
std::string encodedText(std::string_view text, Encoding encoding);

} // namespace glyphwell::profile
