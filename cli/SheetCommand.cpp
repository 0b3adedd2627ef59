// sheet: a file of every symbol of a font in one form, into a folder.
#include <QString>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

#include "cli/Command.h"
#include "cli/PictureOptions.h"
#include "core/fonts/FontMetrics.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSheet.h"

namespace glyphwell::cli {
namespace {

int runSheet(const std::vector<std::string>& arguments)
{
    const Options options(arguments,
                          {"--font", "--format", "--pixels", "--display", "--color", "-o"},
                          {"--bold", "--italic", "--stand-in"});
    SheetRequest request;
    request.format = formatOptions(options);
    request.standIns = options.flag("--stand-in");
    const std::optional<PictureForm> form = pictureFormNamed(options.required("--format"));
    if (!form)
        throw UsageError("option --format takes svg, png, emf, wmf or bmp");
    request.form = *form;
    // EMFs without a size are the clipboard's, at their 75-pixel frame.
    request.pixels = request.form == PictureForm::Emf && !options.value("--pixels")
                         ? kPictureFramePixels
                         : pixelsOption(options);
    // The display and the pixels are both settled before the fit is checked, and the check comes
    // before writeSymbolSheet, so a picture that is too large stops the command before the first
    // file.
    request.display = displayOption(options);
    requirePictureFits(request.display, request.pixels);
    request.folder = QString::fromStdString(options.required("-o"));
    if (request.folder.isEmpty())
        throw UsageError("option -o needs a folder");

    // A progress line only where somebody watches it; a log gets the error alone.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    int written = 0;
    const SheetProgress progress = [&](int done, int total, const QString& path) {
        // Counted before the terminal test, because the error message below needs the number in a
        // log too.
        written = done;
        if (!terminal)
            return;
        // The carriage return and the erase sequence clear the previous line, so a short file name
        // leaves no rest of a longer one. Only the last part of the path is shown: out/a.svg
        // appears as a.svg.
        std::fprintf(stderr, "\r\033[K%d/%d %s", done, total,
                     path.section(QLatin1Char('/'), -1).toLocal8Bit().constData());
        std::fflush(stderr);
    };
    try {
        writeSymbolSheet(request, freeTypeFontMetrics(), progress);
    } catch (const std::exception& error) {
        // Ends the progress line, so that the error starts on its own.
        if (terminal)
            std::fputs("\n", stderr);
        // With nothing written the exception goes on unchanged, type included. Otherwise a
        // runtime_error replaces it, with the count after the message, as in "... (12 files
        // written before it)".
        if (written == 0)
            throw;
        throw std::runtime_error(std::string(error.what()) + " (" + std::to_string(written) +
                                 " files written before it)");
    }
    if (terminal)
        std::fprintf(stderr, "\n%d files written to %s\n", written,
                     request.folder.toLocal8Bit().constData());
    return 0;
}

const CommandRegistration registration("sheet", runSheet);

} // namespace
} // namespace glyphwell::cli
