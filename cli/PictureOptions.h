#pragma once

#include "cli/Command.h"
#include "core/symbols/SymbolFormat.h"
#include "core/system/DisplayMetrics.h"

namespace glyphwell::cli {

// The size the size dialog starts at.
constexpr int kDefaultPixels = 105;

// --display WxH/WMMxHMM, or the screen's metrics (a standard display without one).
DisplayMetrics displayOption(const Options& options);
// The metafile's box holds the picture's size in hundredths of a millimetre in 16 bits; a
// display of very large pixels would carry it beyond that (and beyond the toolkit's integers).
void requirePictureFits(const DisplayMetrics& display, int pixels);
// --pixels S: the size dialog offers 25 to 315; anything that keeps the metafile's 16-bit
// box works.
int pixelsOption(const Options& options);
// --color, --bold and --italic; the font is left to the caller.
SymbolFormat styleOptions(const Options& options);
// --font (an installed family), --color, --bold and --italic.
SymbolFormat formatOptions(const Options& options);
// --pixels and --display, as the picture commands and the sheet describe them.
const std::vector<OptionDescription>& pictureOptions();
// --stand-in, which the picture commands and the sheet take.
OptionDescription standInOption();

} // namespace glyphwell::cli
