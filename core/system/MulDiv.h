#pragma once

namespace glyphwell {

// The rounding multiply-divide every size conversion uses: a * b / c with a 64-bit
// intermediate, rounded half away from zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

} // namespace glyphwell
