#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"
#include "core/system/Clipboard.h"

namespace glyphwell {

// A symbol with its format as this program hands it to itself in a drag: the entry text of the
// recently copied symbols.
inline constexpr const char* kSymbolMimeType = "application/x-glyphwell-symbol";

// What a dragged symbol carries, best first: the symbol itself (kSymbolMimeType), the RTF of
// Copy as Text, the HTML and plain text of Copy as Unicode where it has an equivalent (else
// the character in its own font, and the Windows-1252 character). glyphFamily names a family
// that draws the equivalent, or is empty.
std::vector<ClipboardItem> symbolTransferItems(const FormattedSymbol& symbol, bool symbolFont,
                                               const QString& glyphFamily);

// The code of the font that stands for a character: the code whose Unicode equivalent it is
// (a text presentation selector after it aside), the code of a private-use U+F020..U+F0FF,
// or for a text font its Windows-1252 byte. Nothing when the font has none.
std::optional<int> codeOfCharacter(const QString& family, bool symbolFont, char32_t character);

// The symbols a drop brings: the one of kSymbolMimeType when it came from this program, else
// one for each character of the text that the current font has a code for, in the current
// format. Characters it has none for are left out.
std::vector<FormattedSymbol> symbolsOfDrop(const std::optional<std::string>& symbolEntry,
                                           const QString& text, const SymbolFormat& current,
                                           bool symbolFont);

} // namespace glyphwell
