#pragma once

namespace glyphwell {

// A window of its own built on a plain widget (the Find Symbol and help windows) is a frame
// to assistive technology, as a main window is; the toolkit would offer it as a nameless
// filler. Installed once, by the first such window made.
void installWindowAccessibility();

} // namespace glyphwell
