#pragma once

#include <QString>

namespace glyphwell {

// The installed font that draws a character as text: the first font, in fontconfig's order for
// the desktop's sans-serif, that covers it, plain (not colour emoji) fonts first and among them
// one that supports the desktop's language first, as fontconfig's own choice of a covering font
// ranks them. Asked once per character in a run, from any thread.
struct CoveringFont
{
    QString family; // empty when no installed font covers the character
    QString file;
    int faceIndex = 0; // fontconfig's index: the face in a collection, a named instance above it
    bool colour = false;
    bool variable = false; // the whole of a variable font rather than one of its instances
};
CoveringFont fontCoveringCharacter(char32_t character);

// Its family.
QString familyCoveringCharacter(char32_t character);

// Sorts the installed fonts for fontCoveringCharacter in the background (a few milliseconds
// with thousands of fonts), so that a window being built has its answers at hand when it first
// shows one. A first answer asked before the sorting ends waits for it.
void startPreparingFontCoverage();

} // namespace glyphwell
