#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace glyphwell {

// The ways a symbol is written into source text: web pages, programs and LaTeX.
enum class CodeForm {
    CodePoint,     // U+263A
    Html,          // &#x263A;
    CCppPython,    // \u263A, \U0001F589
    JavaJsonJs,    // \u263A, \uD83D\uDD89
    LatexPifont,   // \Pisymbol{psy}{229}, Symbol only (pdfLaTeX)
    LatexFontspec, // {\fontspec{Wingdings}\symbol{"F04A}}: LuaLaTeX, and XeLaTeX for text fonts
};

const std::vector<CodeForm>& codeForms();
// The form's name on the command line ("html").
QString codeFormName(CodeForm form);
std::optional<CodeForm> codeFormNamed(const QString& name);

// The forms of a code point. A character that shows as an emoji unless asked otherwise gets
// the text presentation selector in HTML, so that the page shows the plain glyph.
QString htmlReference(char32_t codePoint, bool emojiPresentation);
// A string-literal escape for C, C++ and Python: \u for the Basic Multilingual Plane, \U
// beyond it, \x below U+00A0 (where C allows no universal character name).
QString universalCharacterEscape(char32_t codePoint);
// A string-literal escape for Java, JavaScript and JSON: UTF-16 code units, a surrogate
// pair beyond the Basic Multilingual Plane. The quote and the backslash are escaped as
// themselves: Java reads \u0022 as a quote that ends the string.
QString utf16Escape(char32_t codePoint);

// pifont's command for a code of the Symbol font, whose codes are those of its psy font.
QString pifontCommand(int code);
// fontspec's command for a character of the font, in a group of its own. None for a name
// fontspec cannot take (with a brace, a backslash or a per cent sign). Typed into the
// document body as it stands, it also takes names with TeX's other special characters.
std::optional<QString> fontspecCommand(const QString& family, char32_t character);

// The character of its own through which a font maps a code: a symbol font's private-use
// U+F0xx, a text font's Windows-1252 character.
char32_t fontCharacter(int code, bool symbolFont);

// Whether only LuaLaTeX takes the fontspec form: XeTeX reads no symbol character map, so a
// symbol font's characters are missing there.
inline bool fontspecNeedsLuaLatex(bool symbolFont)
{
    return symbolFont;
}

// The text of a form for a code of a font, or none where the form does not apply: no Unicode
// equivalent; pifont for another font than Symbol; fontspec for a name it cannot take or a
// control character.
std::optional<QString> symbolAsCode(CodeForm form, const QString& family, int code,
                                    bool symbolFont);

} // namespace glyphwell
