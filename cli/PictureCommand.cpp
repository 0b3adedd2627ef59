// emf, wmf and bmp: the bytes the picture copy and saves write for one symbol.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <regex>

#include "cli/Command.h"
#include "cli/FontOption.h"
#include "export/PictureFiles.h"
#include "export/SymbolPicture.h"
#include "platform/DisplayMetrics.h"
#include "platform/FontMetrics.h"

namespace glyphwell::cli {
namespace {

enum class Form { Emf, Wmf, Bmp };

constexpr int kDefaultPixels = 105;

DisplayMetrics displayOption(const Options& options)
{
    const std::optional<std::string> text = options.value("--display");
    if (!text) {
        DisplayMetrics screen = currentDisplayMetrics();
        if (screen.widthPixels <= 0 || screen.heightPixels <= 0 || screen.widthMillimetres <= 0 ||
            screen.heightMillimetres <= 0)
            screen = DisplayMetrics{};
        return screen;
    }
    static const std::regex pattern(R"(([0-9]{1,5})x([0-9]{1,5})/([0-9]{1,5})x([0-9]{1,5}))");
    std::smatch match;
    if (!std::regex_match(*text, match, pattern))
        throw UsageError("option --display takes WxH/WMMxHMM, for example 1024x768/320x240");
    DisplayMetrics display;
    display.widthPixels = std::stoi(match[1]);
    display.heightPixels = std::stoi(match[2]);
    display.widthMillimetres = std::stoi(match[3]);
    display.heightMillimetres = std::stoi(match[4]);
    if (display.widthPixels == 0 || display.heightPixels == 0 || display.widthMillimetres == 0 ||
        display.heightMillimetres == 0)
        throw UsageError("option --display needs sizes above 0");
    return display;
}

// The metafile's box holds the picture's size in hundredths of a millimetre in 16 bits; a
// display of very large pixels would carry it beyond that (and beyond the toolkit's integers).
void requirePictureFits(const DisplayMetrics& display, int pixels)
{
    constexpr std::int64_t kLargestExtent = 0xFFFF;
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

int runPicture(Form form, const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "--code", "--color", "--pixels", "--display", "-o"},
                          {"--bold", "--italic"});
    SymbolFormat format;
    format.FontName = options.required("--font");
    requireInstalledFont(format.FontName);
    format.Color = colorOption(options);
    format.Bold = options.flag("--bold");
    format.Italic = options.flag("--italic");
    if (!options.value("--code"))
        throw UsageError("option --code is required");
    const int code = *options.integer("--code", kFirstCode, kLastCode);
    // The size dialog offers 25 to 315; anything that keeps the metafile's 16-bit box works.
    const int pixels = options.integer("--pixels", 1, 1000).value_or(kDefaultPixels);
    const DisplayMetrics display = displayOption(options);
    requirePictureFits(display, form == Form::Emf ? kPictureFramePixels : pixels);

    const auto picture = buildSymbolPicture(format, code, display, freeTypeFontMetrics());
    std::string bytes;
    switch (form) {
    case Form::Emf:
        bytes = picture->emfBytes();
        break;
    case Form::Wmf:
        picture->setPixelWidth(pixels);
        picture->setPixelHeight(pixels);
        bytes = metafileFormBytes(*picture, QStringLiteral("symbol.wmf"));
        break;
    case Form::Bmp:
        picture->setPixelWidth(pixels);
        picture->setPixelHeight(pixels);
        bytes = bitmapFormBytes(*picture, format.Color);
        break;
    }
    writeOutput(options, bytes);
    return 0;
}

const CommandRegistration emfRegistration("emf", [](const std::vector<std::string>& arguments) {
    return runPicture(Form::Emf, arguments);
});
const CommandRegistration wmfRegistration("wmf", [](const std::vector<std::string>& arguments) {
    return runPicture(Form::Wmf, arguments);
});
const CommandRegistration bmpRegistration("bmp", [](const std::vector<std::string>& arguments) {
    return runPicture(Form::Bmp, arguments);
});

} // namespace
} // namespace glyphwell::cli
