#pragma once

#include "browser/SymbolFormat.h"
#include "cli/Command.h"
#include "platform/DisplayMetrics.h"

namespace glyphwell::cli {

// The size the size dialog starts at.
constexpr int kDefaultPixels = 105;

// --display WxH/WMMxHMM, or the screen's metrics (a standard display without one).
DisplayMetrics displayOption(const Options& options);
// --color RRGGBB, black without it.
Rgb colorOption(const Options& options);
// --pixels S: the size dialog offers 25 to 315; anything that keeps the metafile's 16-bit
// box works.
int pixelsOption(const Options& options);
// --font (not empty), --color, --bold and --italic.
SymbolFormat formatOptions(const Options& options);

} // namespace glyphwell::cli
