#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace glyphwell {

// What a code of a font is in Unicode. The fonts of the table (Wingdings, Wingdings 2,
// Wingdings 3, Webdings, Symbol) are matched by family name, letter case aside, and answer
// from the table; a text font's code is its Windows-1252 character; any other symbol font
// has no equivalent, nor has a control character.

struct UnicodeMapping
{
    QString family; // as the fonts name themselves: "Wingdings 2"
    int code;       // 32 to 255
    char32_t codePoint;
};

// Every row of the table, by family and then code.
const std::vector<UnicodeMapping>& unicodeMappings();

// The families the table knows, in the order of unicodeMappings().
const std::vector<QString>& unicodeMappedFamilies();

// Whether the family is one the table answers for (letter case aside).
bool hasUnicodeTable(const QString& family);

// The equivalent of a code of 32 to 255. For a family outside the table this asks the font
// database whether it is a symbol font, so it needs the application object.
std::optional<char32_t> unicodeEquivalent(const QString& family, int code);

// The same for a caller that already knows whether the family is a symbol font.
std::optional<char32_t> unicodeEquivalent(const QString& family, int code, bool symbolFont);

// Why a code has no equivalent, as a sentence without its full stop, for hints and messages.
QString noUnicodeEquivalentReason(const QString& family, int code, bool symbolFont);

// "U+263A": at least four upper-case hexadecimal digits.
QString codePointLabel(char32_t codePoint);

// The character's Unicode name ("WHITE SMILING FACE"), empty when it has none (controls,
// unassigned code points). The characters of the table and of the text fonts' codes answer
// from names the build took from ICU; any other is asked of ICU.
QString unicodeName(char32_t codePoint);

// Whether the character shows as an emoji unless a text presentation selector follows it;
// answered as unicodeName is.
bool prefersEmojiPresentation(char32_t codePoint);

// The character as text; for one that defaults to emoji presentation, followed by the text
// presentation selector U+FE0E, which asks for the plain glyph the symbol font shows.
QString textPresentation(char32_t codePoint);

// A run of text in a font, converted to Unicode as a document converter needs it. Each
// character of the input stands for one code: its Windows-1252 byte, or for U+F020 to U+F0FF
// (the private-use form some documents store symbol-font codes in) the code 0xF000 less.
// Characters below U+0020 (line breaks, tabs) pass through unchanged. A character without an
// equivalent becomes U+FFFD and is listed.
struct UnconvertedCharacter
{
    int position; // counted in characters from 1
    int code;     // -1 when the character stands for no code of 32 to 255
    char32_t character;
};

struct SymbolTextConversion
{
    QString text;
    std::vector<UnconvertedCharacter> unconverted;
};

SymbolTextConversion convertSymbolText(const QString& family, bool symbolFont, const QString& text,
                                       bool textPresentationSelectors);

} // namespace glyphwell

// Callers outside the project's namespace (the benchmarks, the tests) name these unqualified.
using glyphwell::codePointLabel;
using glyphwell::prefersEmojiPresentation;
using glyphwell::unicodeEquivalent;
using glyphwell::UnicodeMapping;
using glyphwell::unicodeMappings;
using glyphwell::unicodeName;
