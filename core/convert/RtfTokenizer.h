#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace glyphwell {

// One token of an RTF document, with where it stands in the bytes.
struct RtfToken
{
    enum class Kind {
        GroupStart,    // {
        GroupEnd,      // }
        ControlWord,   // \word or \wordN, with the one space that ends it
        ControlSymbol, // \ followed by one character other than a letter or '
        HexByte,       // \'hh
        Text,          // a run of other bytes
        LineBreak,     // CR or LF, which RTF ignores
        Binary,        // the N bytes after \binN
    };
    Kind kind = Kind::Text;
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string_view word;         // a control word's letters, a control symbol's character
    std::optional<long> parameter; // a control word's number
    unsigned char byte = 0;        // a hex byte's value
};

// Splits RTF bytes into tokens. It never fails: what does not fit the grammar (a lone
// backslash at the end, a \' without two hex digits) comes out as a control symbol, and a
// \bin longer than what is left takes what is left. The tokens cover the bytes exactly, in
// order, without gaps.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(std::string_view bytes) : bytes_(bytes) {}

    // The next token; false at the end of the bytes.
    bool next(RtfToken& token);

    std::string_view bytes() const { return bytes_; }

private:
    void controlWord(RtfToken& token);

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t pendingBinary_ = 0;
};

} // namespace glyphwell
