#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/text/SymbolDocument.h"

namespace glyphwell {

// The document as RTF: 8-bit text whose only line break is the CR LF before the final brace.
std::string writeRtf(const SymbolDocument& document);

// The document's characters byte for byte, paragraphs joined by CR LF, then one zero byte.
std::string writePlainText(const SymbolDocument& document);

// A font name (UTF-8) as the font table writes it. A name of printable ASCII without
// \ { } ; stands as it is; other characters take the escapes an RTF reader turns back into
// them: \\ \{ \} for those three, \'hh for ';', control characters and Windows-1252
// characters above 127, and \uN? (UTF-16 units, signed) for characters outside the code page.
std::string escapeRtfFontName(const std::string& utf8Name);

// One character of paragraph text (a Windows-1252 byte) as the body writes it.
std::string escapeRtfCharacter(unsigned char code);

// The RTF under text/rtf, text/richtext and application/rtf, and the plain text under
// text/plain as UTF-8, without its zero byte. A clipboard that refuses drops it silently.
void putOnClipboard(const SymbolDocument& document);
// One symbol in its own format, placed as Copy as Text places the window's document.
void putSymbolOnClipboard(const SymbolFormat& format, int code, bool symbolFont);

// Whether a family is a symbol font, as the font system answers it.
using SymbolFontTest = std::function<bool(const std::string& family)>;

// Several symbols, each in its own format, as one RTF document in the one-symbol document's
// form: the font table holds "Arial" and then each font of the run once (letter case aside,
// cut to 31 characters, symbol fonts named as such); the colour table holds the fifteen
// default entries with entry 0 the first symbol's colour, then one entry for each other
// colour of the run; one paragraph, in which each stretch of symbols of one format begins with
// its formatting words. A run of one symbol gives the one-symbol document's bytes.
std::string writeSymbolRunRtf(const std::vector<FormattedSymbol>& run,
                              const SymbolFontTest& isSymbolFont);
// The run's characters, each code as its Windows-1252 character, in UTF-8.
std::string symbolRunPlainText(const std::vector<FormattedSymbol>& run);
// Both, placed as Copy as Text places the one-symbol document.
void putSymbolRunOnClipboard(const std::vector<FormattedSymbol>& run,
                             const SymbolFontTest& isSymbolFont);

} // namespace glyphwell
