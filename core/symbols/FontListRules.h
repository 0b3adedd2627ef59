#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/fonts/FontCatalogue.h"

namespace glyphwell {

// The families each list takes, in the order they were enumerated: symbol fonts are
// TrueType-kind families with the symbol character set; the all-fonts list takes every
// TrueType-kind family. Raster, vector and Type 1 families enter neither.
QStringList symbolFamilyNames(const FontFamilyList& families);
QStringList trueTypeFamilyNames(const FontFamilyList& families);

// The order the font box keeps: without regard to letter case, names that compare equal
// staying in the order they came. Nothing is removed.
void sortLikeFontBox(QStringList& names);

// The entries the font box holds for one kind of list, with both fallbacks: no symbol
// fonts gives the all-fonts list (and says so), no TrueType fonts gives every font the
// system reported at start-up.
struct FontListContent
{
    QStringList entries; // sorted like the font box
    bool symbolListFellBack = false;
};
FontListContent fontListContent(bool all, const FontFamilyList& families,
                                const std::vector<std::string>& startupFonts);

extern const char* const kNoSymbolFontsMessage;

// Upper case for the letters a to z only; every other character stays as it is.
QString upperCaseAsciiLetters(const QString& text);

// The entry to select for a remembered font name: an entry that is the name itself (the
// case of a to z aside), else the first entry, in the order given, that contains the name
// anywhere, ignoring the case of a to z. -1 when none does or the name is empty. A family
// whose name holds another's ("OpenSymbol", "Symbol") may sort before it; the user's own
// choice wins over it.
int rememberedFontEntry(const QStringList& entries, const QString& rememberedName);

// The grid item to select after the list is rebuilt: the remembered index when it is a
// grid index; else item 0 when nothing valid is selected; else the current selection.
int restoredGridSelection(int rememberedIndex, int currentIndex, int lastIndex);

// The item a start without a remembered selection selects: the preferred one when the font
// has a glyph for it, else the next that has one (from the first item on when none follows),
// else the preferred one.
int firstDrawnSelection(int preferred, int count, const std::function<bool(int)>& hasGlyph);

// A font box entry as the format takes it: its first 31 characters.
std::string fontNameOfEntry(const QString& entry);

} // namespace glyphwell
