#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace glyphwell {

// Whether the installed font of a family draws a glyph of its own for a code (a symbol font
// through its symbol cmap, any other through Windows-1252), as FreeType, through the toolkit's
// font engine, finds it.
enum class GlyphPresence {
    Drawn,
    Missing,         // the font is installed and draws its missing-glyph box for the code
    FontNotInstalled // no font of that name: another font stands in for it
};
GlyphPresence installedGlyphPresence(const QString& family, int code, bool symbolFont);

// The same, asked of the font the caller draws the family in (the grid's), whose engine the
// toolkit has loaded already: a font of another size or style would load one more.
GlyphPresence installedGlyphPresence(const QString& family, int code, bool symbolFont,
                                     const QFont& drawnFont);

// What stands in for a code this copy of a font has no glyph for: the code's Unicode equivalent
// in an installed family that covers it.
struct StandIn
{
    char32_t character = 0;
    QString family;
};
// Nothing when the code has no equivalent or no installed font covers it. It does not ask
// whether the font has the glyph.
std::optional<StandIn> standInFor(const QString& family, int code, bool symbolFont);

// How a picture of a code left the program: on the clipboard, or in a file.
enum class PictureHandOver { Copied, Saved };

// What the status line says once a picture of a stand-in was copied or saved, so that nobody
// takes it for the font's own symbol: "Copied the stand-in from Symbola: this copy of Wingdings
// has no glyph for code 74".
QString standInPictureNote(PictureHandOver how, const QString& family, int code,
                           const StandIn& standIn);

// What the status line tells about the selected cell: its Unicode equivalent and name, the
// equivalent as text in a family that draws it, and whether the installed font draws the code.
struct UnicodeStatus
{
    std::optional<char32_t> codePoint;
    QString description; // "U+263A WHITE SMILING FACE", or why there is no equivalent
    QString glyphNote;   // "This copy of Wingdings has no glyph for code 74", or empty
    QString glyphText;   // the equivalent as the copy writes it; empty without one
    QString glyphFamily; // a family that draws glyphText; empty when no font covers it

    // Everything the line shows, as one sentence for a screen reader.
    QString spokenText() const;
};

// The status for a code of a font; presence tells what the installed font draws, glyphFamily
// a family that covers the equivalent (the caller asks FreeType and fontconfig).
UnicodeStatus unicodeStatus(const QString& family, int code, bool symbolFont,
                            GlyphPresence presence, const QString& glyphFamily);

// The same, asking the installed fonts; drawnFont as for installedGlyphPresence.
UnicodeStatus installedUnicodeStatus(const QString& family, int code, bool symbolFont);
UnicodeStatus installedUnicodeStatus(const QString& family, int code, bool symbolFont,
                                     const QFont& drawnFont);

// A grid cell as a screen reader names it: "74, white smiling face"; a text font's character
// as itself ("74, J"), the space and characters that print as nothing by their names; the code
// alone when there is no equivalent.
QString accessibleCellName(const QString& family, int code, bool symbolFont);

// A grid cell's tooltip: the code, the keystroke, the Unicode equivalent and its name.
QString cellToolTip(const QString& family, int code, bool symbolFont);

} // namespace glyphwell
