#pragma once

#include <cstdint>

namespace glyphwell {

// Paper and margins in twips (1/1440 inch). The defaults are what a reset leaves.
struct PageLayout
{
    std::int32_t PaperWidth = 12240;
    std::int32_t PaperHeight = 15840;
    std::int32_t MarginLeft = 1880;
    std::int32_t MarginRight = 1880;
    std::int32_t MarginTop = 1440;
    std::int32_t MarginBottom = 1440;

    std::int32_t textWidth() const { return PaperWidth - MarginLeft - MarginRight; }
    bool operator==(const PageLayout& other) const
    {
        return PaperWidth == other.PaperWidth && PaperHeight == other.PaperHeight &&
               MarginLeft == other.MarginLeft && MarginRight == other.MarginRight &&
               MarginTop == other.MarginTop && MarginBottom == other.MarginBottom;
    }
};

} // namespace glyphwell
