#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glyphwell::profile {

// One change of a text: the bytes at [at, at + removed) give way to inserted.
struct TextEdit
{
    std::size_t at = 0;
    std::size_t removed = 0;
    std::string inserted;
};

// The text with the key set to the value: its line replaced where it stands, or appended to
// its section, or a new section appended at the end; always where lookups will see it. Line
// endings follow the text's own (CR LF, LF or CR; LF for an empty text).
TextEdit editForValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);
std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

} // namespace glyphwell::profile
