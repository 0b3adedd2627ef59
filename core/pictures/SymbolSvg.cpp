/*
 * Turns a recorded picture into SVG text by asking the font source for the outline of each
 * recorded character and writing it as a filled path. svgBytes works out the scale from the
 * recording's frame to the picture's pixel size, pathData applies it to each outline point, and
 * appendNumber prints the coordinates. No state is kept between calls.
 */
#include "core/pictures/SymbolSvg.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/SymbolPicture.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

// Hundredths of an output pixel: far below what anti-aliasing shows.
constexpr double kCoordinateStep = 100;

// Numbers in the C locale's form whatever the user's locale, with no trailing zeros.
void appendNumber(std::string& out, double value)
{
    // Rounding comes before the zero test so that a tiny negative is caught as well: -0.004 rounds
    // to -0, which compares equal to 0 and is replaced.
    double rounded = std::round(value * kCoordinateStep) / kCoordinateStep;
    if (rounded == 0)
        rounded = 0; // no "-0"
    std::array<char, 32> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), rounded, std::chars_format::fixed, 2);
    std::string number(text.data(), result.ptr);
    // Two decimals are written each time, so 12.50 is cut to 12.5, and 3.00 to "3." and then 3.
    // The point stops the loop, so 100.00 keeps the zeros of its whole part.
    while (!number.empty() && number.back() == '0')
        number.pop_back();
    if (!number.empty() && number.back() == '.')
        number.pop_back();
    out += number;
}

std::string colourText(Rgb color)
{
    // Holds "#", six digits and the closing null exactly; the mask below keeps the value from
    // needing a seventh digit.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(color & 0xFFFFFF));
    return text;
}

// The outline as path data, each point moved to (x, y) and scaled into the document.
struct Placement
{
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
};

std::string pathData(const GlyphOutline& outline, const Placement& place)
{
    std::string d;
    // Runs on across the verbs, since their points lie in one shared list; the bound in the loop
    // keeps a short list from being read past its end.
    std::size_t next = 0;
    auto points = [&](int count) {
        for (int i = 0; i < count && next < outline.points.size(); ++i, ++next) {
            const GlyphOutline::Point& p = outline.points[next];
            d += ' ';
            // The offset is in frame pixels, so it is added before scaling: offset 10, point 5 and
            // scale 2 give 30.
            appendNumber(d, (place.x + p.x) * place.scaleX);
            d += ' ';
            appendNumber(d, (place.y + p.y) * place.scaleY);
        }
    };
    for (const GlyphOutline::Verb verb : outline.verbs) {
        switch (verb) {
        case GlyphOutline::Verb::MoveTo:
            d += d.empty() ? "M" : " M";
            points(1);
            break;
        case GlyphOutline::Verb::LineTo:
            d += " L";
            points(1);
            break;
        case GlyphOutline::Verb::QuadTo:
            d += " Q";
            points(2);
            break;
        case GlyphOutline::Verb::CubicTo:
            d += " C";
            points(3);
            break;
        case GlyphOutline::Verb::Close:
            d += " Z";
            break;
        }
    }
    return d;
}

} // namespace

std::string svgBytes(const SymbolPicture& picture, const FontMetricsSource& fonts)
{
    const SymbolRecording* recording = picture.recording();
    const int width = picture.pixelWidth();
    const int height = picture.pixelHeight();
    // The frame sizes are divisors below, so a zero must be refused here.
    if (!recording || width <= 0 || height <= 0 || recording->frameWidthPixels() <= 0 ||
        recording->frameHeightPixels() <= 0)
        throw UserError("Out of system resources");
    const double scaleX = double(width) / recording->frameWidthPixels();
    const double scaleY = double(height) / recording->frameHeightPixels();

    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n";
    forEachRecordedText(*recording, [&](const RecordedText& recorded) {
        const CharacterMetrics& realised = recorded.font.realised;
        // The outline is asked for at the realised em size, which puts its points in the same
        // frame pixels as the recorded position.
        const GlyphOutline outline = fonts.outline(recordedFontRequest(recorded.font.font),
                                                   recorded.text.drawnCode(), realised.emPixels);
        if (outline.empty())
            return; // a space, or a glyph without ink
        // Adding the ascent takes the recorded y from the top of the text down to its baseline: y
        // 10 with ascent 80 places the outline at 90.
        const Placement place{double(recorded.text.x), double(recorded.text.y + realised.ascent),
                              scaleX, scaleY};
        // The fill rule has to come from the outline, or holes in a glyph could be painted solid.
        svg += "<path fill=\"" + colourText(recorded.color) + "\" fill-rule=\"" +
               (outline.evenOddFill ? "evenodd" : "nonzero") + "\" d=\"" +
               pathData(outline, place) + "\"/>\n";
    });
    svg += "</svg>\n";
    return svg;
}

} // namespace glyphwell
