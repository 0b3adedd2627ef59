// emf, wmf, bmp, svg and png: the bytes the picture copy and saves write for one symbol.
#include "cli/Command.h"
#include "cli/PictureOptions.h"
#include "core/fonts/FontMetrics.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSheet.h"

namespace glyphwell::cli {
namespace {

int runPicture(PictureForm form, const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "--code", "--color", "--pixels", "--display", "-o"},
                          {"--bold", "--italic", "--stand-in"});
    const SymbolFormat format = formatOptions(options);
    if (!options.value("--code"))
        throw UsageError("option --code is required");
    const int code = *options.integer("--code", kFirstCode, kLastCode);
    // Without a size the EMF is the clipboard's, at its 75-pixel frame; a size chosen goes into
    // its frame, as the save writes it.
    const bool clipboardEmf = form == PictureForm::Emf && !options.value("--pixels");
    const int pixels = clipboardEmf ? kPictureFramePixels : pixelsOption(options);
    const DisplayMetrics display = displayOption(options);
    requirePictureFits(display, pixels);

    const FontMetricsSource& fonts = freeTypeFontMetrics();
    const auto picture = pictureOfCode(format, code, display, fonts, options.flag("--stand-in"));
    picture->setPixelWidth(pixels);
    picture->setPixelHeight(pixels);
    writeOutput(options, pictureFormBytes(*picture, form, format.color, fonts));
    return 0;
}

// The form is captured by value because the returned function is called long after this one has
// ended.
CommandFunction pictureCommand(PictureForm form)
{
    return
        [form](const std::vector<std::string>& arguments) { return runPicture(form, arguments); };
}

// Constructing these objects enters the names in the table that registeredCommands returns.
const CommandRegistration emfRegistration("emf", pictureCommand(PictureForm::Emf));
const CommandRegistration wmfRegistration("wmf", pictureCommand(PictureForm::Wmf));
const CommandRegistration bmpRegistration("bmp", pictureCommand(PictureForm::Bmp));
const CommandRegistration svgRegistration("svg", pictureCommand(PictureForm::Svg));
const CommandRegistration pngRegistration("png", pictureCommand(PictureForm::Png));

} // namespace
} // namespace glyphwell::cli
