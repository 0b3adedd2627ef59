/*
 * Turns a settings file's bytes into text that can be edited as single bytes, and back. encodingOf
 * judges by the byte-order mark alone; its result goes to decodedText and again to encodedText, so
 * that a file keeps its encoding. Bytes without a mark pass through unchanged in both directions,
 * while UTF-16 is held as UTF-8 in between.
 */
#include "core/settings/ProfileEncoding.h"

#include <utility>

#include "core/system/Windows1252.h"

namespace glyphwell::profile {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The caller makes sure that at + 1 is inside the bytes. Going through unsigned char keeps bytes
// from 0x80 up from being sign-extended.
unsigned codeUnitAt(std::string_view bytes, std::size_t at, bool littleEndian)
{
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return littleEndian ? first | second << 8 : first << 8 | second;
}

// Surrogates are not refused: U+D800 becomes ED A0 80, which nextCharacter reads back. An ordinary
// case is U+20AC, which becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// One character of UTF-8 (lone surrogates allowed) at the start of the text, and its length;
// a byte that starts no such character stands for its Windows-1252 character.
std::pair<char32_t, std::size_t> nextCharacter(std::string_view text)
{
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 1;
    if (length > 1 && length <= text.size()) {
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t point = lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t i = 1; i < length && valid; ++i) {
            const auto follower = static_cast<unsigned char>(text[i]);
            valid = (follower & 0xC0) == 0x80;
            point = point << 6 | (follower & 0x3F);
        }
        // Refuses overlong forms: E0 80 80 decodes to 0, below 0x800, so E0 is taken as a single
        // Windows-1252 byte and reading goes on at the next one.
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (valid && point >= smallest && point <= 0x10FFFF)
            return {point, length};
    }
    return {lead < 0x80 ? lead : windows1252ToUnicode(lead), 1};
}

void appendCodeUnit(std::string& out, unsigned unit, bool littleEndian)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += littleEndian ? low : high;
    out += littleEndian ? high : low;
}

} // namespace

Encoding encodingOf(std::string_view bytes)
{
    // On input shorter than a mark, substr gives what there is and the comparison simply fails.
    if (bytes.substr(0, 3) == kUtf8Mark)
        return Encoding::Utf8WithMark;
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return Encoding::Utf16LittleEndian;
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return Encoding::Utf16BigEndian;
    return Encoding::Bytes;
}

std::string decodedText(std::string_view bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Bytes:
        return std::string(bytes);
    case Encoding::Utf8WithMark:
        return std::string(bytes.substr(kUtf8Mark.size()));
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        break;
    }
    const bool littleEndian = encoding == Encoding::Utf16LittleEndian;
    std::string text;
    text.reserve(bytes.size() / 2);
    // An odd byte at the end holds no code unit.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const unsigned unit = codeUnitAt(bytes, at, littleEndian);
        // A pair is joined only if the second unit is complete and a low surrogate: D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = U+1F600. Any other surrogate falls through and is kept
        // by itself.
        if (unit >= 0xD800 && unit < 0xDC00 && at + 3 < bytes.size()) {
            const unsigned trail = codeUnitAt(bytes, at + 2, littleEndian);
            if (trail >= 0xDC00 && trail < 0xE000) {
                appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (trail - 0xDC00));
                // Steps over the low surrogate, on top of the loop's own step.
                at += 2;
                continue;
            }
        }
        appendUtf8(text, unit);
    }
    return text;
}

std::string encodedText(std::string_view text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Bytes:
        return std::string(text);
    case Encoding::Utf8WithMark:
        return std::string(kUtf8Mark).append(text);
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        break;
    }
    const bool littleEndian = encoding == Encoding::Utf16LittleEndian;
    std::string bytes;
    // Enough for any text: no character yields more code units than it has UTF-8 bytes, and the
    // mark takes two bytes.
    bytes.reserve(2 * text.size() + 2);
    // In little-endian order this writes FF FE, the mark encodingOf looks for.
    appendCodeUnit(bytes, 0xFEFF, littleEndian);
    while (!text.empty()) {
        const auto [point, length] = nextCharacter(text);
        // The length is at least 1 even for malformed bytes, so the loop ends.
        text.remove_prefix(length);
        if (point >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            appendCodeUnit(bytes, 0xD800 + ((point - 0x10000) >> 10), littleEndian);
            appendCodeUnit(bytes, 0xDC00 + ((point - 0x10000) & 0x3FF), littleEndian);
        } else {
            appendCodeUnit(bytes, point, littleEndian);
        }
    }
    return bytes;
}

} // namespace glyphwell::profile
