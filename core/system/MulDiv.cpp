/*
 * Divides magnitudes and restores the sign last, since integer division truncates toward zero.
 */
#include "core/system/MulDiv.h"

#include <cstdint>

namespace glyphwell {

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -std::int64_t(c) : c;
    // Half the divisor turns truncation into rounding: -7 * 1 / 2 gives (7 + 1) / 2 = 4, returned
    // as -4.
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<int>(negative ? -rounded : rounded);
}

} // namespace glyphwell
