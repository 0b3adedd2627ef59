#pragma once

#include <string>

namespace glyphwell {

// A font request as the picture builder makes it. A positive height names the cell height
// (ascent plus descent) in pixels of the reference display.
struct FontRequest
{
    std::string faceName;
    int height = 0;
    int weight = 400;
    bool italic = false;

    bool operator==(const FontRequest& other) const
    {
        return faceName == other.faceName && height == other.height && weight == other.weight &&
               italic == other.italic;
    }
};

// What a realised font tells about one character, in pixels.
struct CharacterMetrics
{
    int cellHeight = 0; // the text extent's cy
    int advance = 0;    // the text extent's cx: the advance width, no overhang
    int ascent = 0;     // baseline below the cell's top
    double emPixels = 0;
    bool symbolFont = false; // the face's family uses the symbol character set
};

// The font rasteriser as the picture builder measures with it; tests inject known values.
class FontMetricsSource
{
public:
    virtual ~FontMetricsSource() = default;
    virtual CharacterMetrics measure(const FontRequest& request, int code) const = 0;
};

// Measures real fonts: the file comes from fontconfig, the numbers from FreeType.
const FontMetricsSource& freeTypeFontMetrics();

// The em size, in pixels, that gives a font of these vertical metrics the cell height.
double emForCellHeight(int cellHeight, int unitsPerEm, int ascender, int descender);

} // namespace glyphwell
