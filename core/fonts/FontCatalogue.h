#pragma once

#include <string>
#include <vector>

struct _FcPattern; // fontconfig's FcPattern

namespace glyphwell {

// One installed font family, as the font list needs to know it.
struct FontFamilyInfo
{
    std::string name;
    // An outline font of trueType kind: trueType or OpenType (CFF outlines count too);
    // bitmap and Type 1 families are neither.
    bool trueType = false;
    // Uses the symbol character set: a Microsoft symbol cmap (platform 3, encoding 0), or
    // the symbol bit of the code-page range in its OS/2 table.
    bool symbol = false;

    bool operator==(const FontFamilyInfo& other) const
    {
        return name == other.name && trueType == other.trueType && symbol == other.symbol;
    }
};

using FontFamilyList = std::vector<FontFamilyInfo>;

// Every installed family once, in the order fontconfig reports them (or the catalogue a test
// put in place). Asked afresh on every call, so a rebuilt list sees newly installed fonts.
FontFamilyList installedFontFamilies();

// Starts the first reading of the catalogue in the background, so that it overlaps the
// building of the main window; the next installedFontFamilies() takes its result. Reading
// every family's OS/2 table costs tens of milliseconds on a machine with thousands of fonts.
void startReadingFontCatalogue();

// The names of every font the system reported when the program started, of every kind and
// unfiltered: the list of last resort. Taken from the first reading of the catalogue (the
// font list's at start-up) and kept from then on.
const std::vector<std::string>& fontsAtStartup();

// Tests and benchmarks feed a catalogue of their own; it also stands for the fonts at
// start-up while it is in place. nullptr returns to the installed fonts.
void overrideFontCatalogue(const FontFamilyList* families);

// The fontconfig reading behind installedFontFamilies, without the override.
FontFamilyList readFontconfigCatalogue();

// Whether a family uses the symbol character set (FontFamilyInfo::symbol): the one answer the
// grid, the picture, the printed chart and the font list share. Read from the catalogue a test
// put in place, else from fontconfig for that family alone (kept for the run). A family that
// is not installed is a symbol font by its name (isKnownSymbolFamily).
bool isSymbolFont(const std::string& family);

// The symbol fonts known by name, letter case aside: Microsoft's (Wingdings, Wingdings 2 and 3,
// Webdings, Symbol, Marlett) and URW's (D050000L and Standard Symbols PS, with their older
// names Dingbats and Standard Symbols L). URW's fonts have a Unicode cmap whose codes are
// symbol codes (Standard Symbols PS 0x61 is alpha), so nothing in the files tells.
bool isKnownSymbolFamily(const std::string& family);

// URW's symbol fonts among them: their Unicode cmap maps each code as that character, so a
// document carries their codes as characters, not in the symbol character set, for a reader
// to draw them from the font.
bool hasUnicodeSymbolCodes(const std::string& family);

// Whether one face of a font file, as fontconfig describes it, makes a symbol font by the rules
// of the catalogue: an outline face of TrueType kind with a Microsoft Symbol cmap, the symbol
// code page or a name isKnownSymbolFamily knows. Reads the file's OS/2 table when it must.
bool isSymbolFace(_FcPattern* face);

// Whether the face at faceIndex of an sfnt file (TrueType, OpenType or a collection of them)
// sets the symbol code page, bit 31 of ulCodePageRange1 in its OS/2 table. False for a file
// that cannot be read, is not an sfnt, or has no such table or field.
bool sfntHasSymbolCodePage(const std::string& path, int faceIndex);

} // namespace glyphwell
