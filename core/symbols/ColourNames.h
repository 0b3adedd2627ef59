#pragma once

#include <QString>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

// A colour as a person says it: the palette's twenty by their names ("red", "sky blue"), any
// other by its three components ("red 18, green 52, blue 86"). In the user's language.
QString spokenColourName(Rgb color);

// What a screen reader says for a control that shows a colour: "Colour: black".
QString colourControlName(Rgb color);

} // namespace glyphwell
