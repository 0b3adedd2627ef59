/*
 * Turns the options shared by the picture commands into the values the drawing code takes: a
 * display to measure with, a size in pixels and a symbol format. displayOption yields sizes meant
 * to be above zero, and requirePictureFits relies on that because it divides by them, so a display
 * goes through the first before it reaches the second. formatOptions builds on styleOptions and
 * adds a font that is installed.
 */
#include "cli/PictureOptions.h"

#include "cli/FontOption.h"

#include <algorithm>
#include <cstdint>
#include <regex>

#include "core/pictures/SymbolPicture.h"

namespace glyphwell::cli {

DisplayMetrics displayOption(const Options& options)
{
    const std::optional<std::string> text = options.value("--display");
    if (!text) {
        DisplayMetrics screen = currentDisplayMetrics();
        // A screen may report no physical size; one unusable measure discards all four, since
        // mixing real and default values would give a false resolution.
        if (screen.widthPixels <= 0 || screen.heightPixels <= 0 || screen.widthMillimetres <= 0 ||
            screen.heightMillimetres <= 0)
            screen = DisplayMetrics{};
        return screen;
    }
    // At most five digits a number keeps each within 99999, so std::stoi below cannot overflow.
    // The whole text must match, and signs and spaces are refused.
    static const std::regex pattern(R"(([0-9]{1,5})x([0-9]{1,5})/([0-9]{1,5})x([0-9]{1,5}))");
    std::smatch match;
    if (!std::regex_match(*text, match, pattern))
        throw UsageError("option --display takes WxH/WMMxHMM, for example 1024x768/320x240");
    DisplayMetrics display;
    display.widthPixels = std::stoi(match[1]);
    display.heightPixels = std::stoi(match[2]);
    display.widthMillimetres = std::stoi(match[3]);
    display.heightMillimetres = std::stoi(match[4]);
    // The pattern lets zeros through, as in 0x768/320x240, and a zero pixel count would become a
    // divisor in requirePictureFits.
    if (display.widthPixels == 0 || display.heightPixels == 0 || display.widthMillimetres == 0 ||
        display.heightMillimetres == 0)
        throw UsageError("option --display needs sizes above 0");
    return display;
}

void requirePictureFits(const DisplayMetrics& display, int pixels)
{
    // Extents are in hundredths of a millimetre, so the limit is 655.35 mm.
    constexpr std::int64_t kLargestExtent = 0xFFFF;
    // Rounds to the nearest unit by adding half the divisor: 1000 pixels on 1024 pixels over 320
    // mm give 31250, or 312.5 mm, which fits. Sizes below the frame are measured as the frame. The
    // product needs 64 bits, as 1000 * 99999 * 100 exceeds a 32-bit int.
    const auto extent = [pixels](int millimetres, int displayPixels) {
        return (std::int64_t(std::max(pixels, kPictureFramePixels)) * millimetres * 100 +
                displayPixels / 2) /
               displayPixels;
    };
    if (extent(display.widthMillimetres, display.widthPixels) > kLargestExtent ||
        extent(display.heightMillimetres, display.heightPixels) > kLargestExtent)
        throw UsageError(
            "options --pixels and --display give a picture more than 655 mm wide or high");
}

int pixelsOption(const Options& options)
{
    return options.integer("--pixels", 1, 1000).value_or(kDefaultPixels);
}

const std::vector<OptionDescription>& pictureOptions()
{
    // The defaults are worded from the constants the code uses, so the help follows when those
    // change.
    static const std::vector<OptionDescription> options = {
        valueOption("--pixels", "S",
                    "the picture's size in pixels, 1 to 1000 (the size dialog "
                    "offers 25 to 315)",
                    ValueKind::Number)
            .defaults(std::to_string(kDefaultPixels) +
                      "; an EMF without it is the clipboard's, at " +
                      std::to_string(kPictureFramePixels)),
        valueOption("--display", "WxH/WMMxHMM",
                    "the screen to measure with, in pixels and millimetres, for example "
                    "1024x768/320x240")
            .defaults("the desktop's screen, or 800x800 pixels without one"),
    };
    return options;
}

OptionDescription standInOption()
{
    return flagOption("--stand-in", "draw a code this copy of the font has no glyph for in a "
                                    "stand-in font, instead of refusing it");
}

// Leaves the font name unset, for callers that go through several fonts and fill it in themselves.
SymbolFormat styleOptions(const Options& options)
{
    SymbolFormat format;
    format.color = colorOption(options);
    format.bold = options.flag("--bold");
    format.italic = options.flag("--italic");
    return format;
}

SymbolFormat formatOptions(const Options& options)
{
    const std::string font = options.required("--font");
    // The font is checked before the style options are read, so a wrong name is reported ahead of
    // a wrong colour.
    requireInstalledFont(font);
    SymbolFormat format = styleOptions(options);
    format.fontName = font;
    return format;
}

} // namespace glyphwell::cli
