/*
 * Counts and cuts UTF-8 text by its lead bytes, without decoding it.
 */
#include "core/system/Utf8Cut.h"

namespace glyphwell {
namespace {

bool startsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx; any other byte starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

int utf8CharacterCount(const std::string& text)
{
    int characters = 0;
    for (const char byte : text)
        characters += startsCharacter(byte);
    return characters;
}

std::string firstUtf8Characters(const std::string& text, int limit)
{
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts at the lead byte after the last one wanted, so that character keeps its
        // continuation bytes. A negative limit never matches and returns everything.
        if (startsCharacter(text[i]) && characters++ == limit)
            return text.substr(0, i);
    }
    return text;
}

} // namespace glyphwell
