/*
 * Converts text between Windows-1252 bytes and Unicode. One table serves both directions: indexed
 * by byte on the way in, searched by character on the way out. Every byte survives a round trip,
 * because the entries without a character of their own map to the same number.
 */
#include "core/system/Windows1252.h"

#include <QList>

#include <array>

namespace glyphwell {
namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int unicodeToWindows1252(char32_t character)
{
    // 0x80 to 0x9F are left out because those bytes stand for other characters, such as 0x80 for
    // U+20AC.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

QString fromWindows1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // The unsigned type matters: as a signed char, 0xE9 would be negative.
    for (unsigned char byte : bytes)
        text.append(QChar(windows1252ToUnicode(byte)));
    return text;
}

std::string toWindows1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF becomes one '?' rather than two.
    for (char32_t character : text.toUcs4()) {
        const int byte = unicodeToWindows1252(character);
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

} // namespace glyphwell
