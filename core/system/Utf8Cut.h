#pragma once

#include <string>

namespace glyphwell {

// Names are UTF-8 and are counted and cut in characters, never in the middle of one. Lead
// bytes are what is counted, so every byte of a name is kept as it came, also where the name
// is not valid UTF-8.
int utf8CharacterCount(const std::string& text);

// The first `limit` characters of the text.
std::string firstUtf8Characters(const std::string& text, int limit);

} // namespace glyphwell
