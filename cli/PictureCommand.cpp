// emf, wmf, bmp, svg and png: the bytes the picture copy and saves write for one symbol.
#include "cli/Command.h"
#include "cli/PictureOptions.h"
#include "core/fonts/FontMetrics.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSheet.h"

namespace glyphwell::cli {
namespace {

int runPicture(PictureForm form, const Options& options)
{
    const SymbolFormat format = formatOptions(options);
    if (!options.value("--code"))
        throw UsageError("option --code is required");
    const int code = *options.code(QString::fromStdString(format.fontName));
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

CommandFunction pictureCommand(PictureForm form)
{
    return [form](const Options& options) { return runPicture(form, options); };
}

CommandDescription describePicture(const std::string& name, const std::string& summary,
                                   const std::string& description, bool binary)
{
    CommandDescription command;
    command.name = name;
    command.summary = summary;
    command.description = description;
    command.options = {fontNameOption(), codeOption(), colorOption(), boldOption(), italicOption()};
    command.options.insert(command.options.end(), pictureOptions().begin(), pictureOptions().end());
    command.options.push_back(standInOption());
    command.options.push_back(outputFileOption());
    command.examples = {name + " --font Wingdings --code 74 --pixels 64 -o smiley." + name};
    command.writesBinary = binary;
    return command;
}

const CommandRegistration emfRegistration(
    describePicture("emf", "the enhanced metafile that Copy as WMF places on the clipboard",
                    "The enhanced metafile (EMF) that Copy as WMF places on the clipboard, at "
                    "the picture's 75-pixel frame; with --pixels, the EMF the save writes at that "
                    "size, which it carries in its frame.",
                    true),
    pictureCommand(PictureForm::Emf));
const CommandRegistration wmfRegistration(
    describePicture("wmf", "the placeable WMF file that Save Symbol as WMF writes",
                    "The placeable Windows metafile that Save Symbol as WMF writes at the chosen "
                    "size.",
                    true),
    pictureCommand(PictureForm::Wmf));
const CommandRegistration bmpRegistration(
    describePicture("bmp", "the BMP file that Save Symbol as BMP writes",
                    "The bitmap that Save Symbol as BMP writes at the chosen size: 1 bit a pixel "
                    "in black, 24 bits in any other colour.",
                    true),
    pictureCommand(PictureForm::Bmp));
const CommandRegistration svgRegistration(
    describePicture("svg", "the SVG file that Save Symbol as SVG writes",
                    "The SVG picture that Save Symbol as SVG writes: the glyph's outline as one "
                    "path in the colour, on a transparent background, so that it needs no font "
                    "where it is opened.",
                    false),
    pictureCommand(PictureForm::Svg));
const CommandRegistration pngRegistration(
    describePicture("png", "the PNG file that Save Symbol as PNG writes",
                    "The PNG picture that Save Symbol as PNG writes: the glyph's outline filled, "
                    "anti-aliased, 8-bit RGBA on transparent.",
                    true),
    pictureCommand(PictureForm::Png));

} // namespace
} // namespace glyphwell::cli
