#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// A glyph's outline in pixels: x to the right of the pen position, y down from the baseline.
struct GlyphOutline
{
    enum class Verb : std::uint8_t { MoveTo, LineTo, QuadTo, CubicTo, Close };
    struct Point
    {
        double x = 0;
        double y = 0;
    };
    std::vector<Verb> verbs;
    std::vector<Point> points; // one for MoveTo and LineTo, two for QuadTo, three for CubicTo
    bool evenOddFill = false;  // otherwise nonzero winding, the rule of TrueType outlines

    bool empty() const { return verbs.empty(); }
};

// The font rasteriser as the picture builder measures with it; tests inject known values.
class FontMetricsSource
{
public:
    virtual ~FontMetricsSource() = default;
    // code: 32 to 255, an 8-bit code of the font (a symbol font's own, a text font's through
    // Windows-1252); above 255, a Unicode character, as a stand-in draws it.
    virtual CharacterMetrics measure(const FontRequest& request, int code) const = 0;
    // The glyph's outline at an em size, from the face the request realises: the family's
    // own bold and italic faces, or the face emboldened and slanted where it has none.
    virtual GlyphOutline outline(const FontRequest& request, int code, double emPixels) const
    {
        (void)request, (void)code, (void)emPixels;
        return {};
    }
    // Whether the face maps the code to a glyph of its own rather than the missing-glyph box,
    // and that glyph can be loaded (a damaged font's cannot).
    virtual bool hasGlyph(const FontRequest& request, int code) const
    {
        (void)request, (void)code;
        return false;
    }
};

// Measures real fonts: the file comes from fontconfig, the numbers from FreeType.
const FontMetricsSource& freeTypeFontMetrics();

// The em size, in pixels, that gives a font of these vertical metrics the cell height.
double emForCellHeight(int cellHeight, int unitsPerEm, int ascender, int descender);

} // namespace glyphwell
