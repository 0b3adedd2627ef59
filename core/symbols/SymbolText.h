#pragma once

#include <QFont>
#include <QString>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

// Whether the family maps 8-bit codes to its own symbols rather than to the characters of a
// code page: the font catalogue's answer for the family the name resolves to, or for a known
// symbol font that is not installed, yes by its name.
bool isSymbolFamily(const QString& family);

// The text that shows code 32..255 in a font: a symbol font draws its own glyph for the
// code; any other font shows the Windows-1252 character.
QString symbolText(int code, bool symbolFont);

// The font for a format at the given DPI: size by the grid's rules, weight, italic, and no
// borrowing of glyphs from other fonts (a glyph the font lacks shows as missing).
QFont symbolFont(const SymbolFormat& format, int dpi);
QFont symbolFontWithPixelHeight(const SymbolFormat& format, int emPixels);

// The same font for widgets, whose pixels may each hold several of the desktop's pixels
// (a high-DPI desktop): as large as it is in the desktop's pixels, drawn in finer ones.
QFont inWindowPixels(const QFont& desktopFont, double desktopPixelsPerWindowPixel);

} // namespace glyphwell
