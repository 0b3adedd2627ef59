#pragma once

#include <QString>

namespace glyphwell {

// A family whose fonts draw the character as text: fontconfig's choice among the fonts that
// cover it, plain (not colour emoji) fonts first, with the desktop's sans-serif preferred. Empty
// when no installed font covers it. Asked once per character in a run.
QString familyCoveringCharacter(char32_t character);

} // namespace glyphwell
