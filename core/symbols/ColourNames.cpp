/*
 * Puts a colour into translated words: a palette colour by its name, another by its red, green and
 * blue amounts. The table holds the English source texts, and the translation is looked up at each
 * call, so the words follow the translators installed at that moment.
 */
#include "core/symbols/ColourNames.h"

#include <QCoreApplication>

namespace glyphwell {
namespace {

struct NamedColour
{
    Rgb rgb;
    // The macro only marks the text for the translation tools; it stays English here and serves as
    // the key for translate(), whose context must match the macro's.
    const char* name;
};

// The palette's colours by the names people give them.
constexpr NamedColour kNamedColours[] = {
    {0xFFFFFF, QT_TRANSLATE_NOOP("ColourNames", "white")},
    {0xFF0000, QT_TRANSLATE_NOOP("ColourNames", "red")},
    {0x00FF00, QT_TRANSLATE_NOOP("ColourNames", "green")},
    {0x0000FF, QT_TRANSLATE_NOOP("ColourNames", "blue")},
    {0xBFD7BF, QT_TRANSLATE_NOOP("ColourNames", "pale green")},
    {0x000000, QT_TRANSLATE_NOOP("ColourNames", "black")},
    {0x7F0000, QT_TRANSLATE_NOOP("ColourNames", "dark red")},
    {0x007F00, QT_TRANSLATE_NOOP("ColourNames", "dark green")},
    {0x00007F, QT_TRANSLATE_NOOP("ColourNames", "dark blue")},
    {0x9FBFEF, QT_TRANSLATE_NOOP("ColourNames", "sky blue")},
    {0xBFBFBF, QT_TRANSLATE_NOOP("ColourNames", "light grey")},
    {0xFFFF00, QT_TRANSLATE_NOOP("ColourNames", "yellow")},
    {0x00FFFF, QT_TRANSLATE_NOOP("ColourNames", "cyan")},
    {0xFF00FF, QT_TRANSLATE_NOOP("ColourNames", "magenta")},
    {0xFFF7EF, QT_TRANSLATE_NOOP("ColourNames", "cream")},
    {0x7F7F7F, QT_TRANSLATE_NOOP("ColourNames", "grey")},
    {0x7F7F00, QT_TRANSLATE_NOOP("ColourNames", "olive")},
    {0x007F7F, QT_TRANSLATE_NOOP("ColourNames", "teal")},
    {0x7F007F, QT_TRANSLATE_NOOP("ColourNames", "purple")},
    {0x9F9F9F, QT_TRANSLATE_NOOP("ColourNames", "medium grey")},
};

} // namespace

QString spokenColourName(Rgb color)
{
    // Bits above the low 24 would keep a colour from matching its entry.
    color &= 0xFFFFFF;
    for (const NamedColour& named : kNamedColours) {
        // Only an exact match gets a name: 0xFE8000 is close to no entry's value and is spoken as
        // red 254, green 128, blue 0.
        if (named.rgb == color)
            return QCoreApplication::translate("ColourNames", named.name);
    }
    return QCoreApplication::translate("ColourNames", "red %1, green %2, blue %3")
        .arg((color >> 16) & 0xFF)
        .arg((color >> 8) & 0xFF)
        .arg(color & 0xFF);
}

QString colourControlName(Rgb color)
{
    return QCoreApplication::translate("ColourNames", "Colour: %1").arg(spokenColourName(color));
}

} // namespace glyphwell
