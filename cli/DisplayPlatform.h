#pragma once

namespace glyphwell::cli {

// Picks the toolkit's platform before the application object is made, unless the user chose
// one (QT_QPA_PLATFORM). Its screen is the reference display of the pictures and the report's
// "Video" line, so the desktop's own is taken when one answers, as the window takes it; the
// offscreen stand-in only where there is none.
void chooseDisplayPlatform();

} // namespace glyphwell::cli
