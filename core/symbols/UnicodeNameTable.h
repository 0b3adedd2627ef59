#pragma once

#include <cstddef>
#include <cstdint>

namespace glyphwell {

// The Unicode names and emoji-presentation flags of every character the symbol-font table and
// the text fonts' Windows-1252 codes stand for, as ICU gives them, written into the build by
// core/symbols/UnicodeNameTableWriter.cpp; read through core/symbols/UnicodeEquivalent.h.
// Sorted by code point; a character without a name has a name of length 0.
struct UnicodeNameEntry
{
    char32_t codePoint;
    std::uint16_t nameOffset; // into kUnicodeNameText
    std::uint8_t nameLength;
    bool emojiPresentation;
};

extern const UnicodeNameEntry kUnicodeNameEntries[];
extern const std::size_t kUnicodeNameEntryCount;
extern const char kUnicodeNameText[];

} // namespace glyphwell
