// sheet: a file of every symbol of a font in one form, into a folder.
#include <QString>
#include <cstdio>
#include <iostream>
#include <unistd.h>

#include "cli/Command.h"
#include "cli/PictureOptions.h"
#include "export/SymbolSheet.h"
#include "platform/FontMetrics.h"

namespace glyphwell::cli {
namespace {

int runSheet(const std::vector<std::string>& arguments)
{
    const Options options(arguments, {"--font", "--format", "--pixels", "--display", "-o"}, {});
    SheetRequest request;
    request.format.FontName = options.required("--font");
    if (request.format.FontName.empty())
        throw UsageError("option --font needs a font name");
    const std::optional<PictureForm> form = pictureFormNamed(options.required("--format"));
    if (!form)
        throw UsageError("option --format takes svg, png, emf, wmf or bmp");
    request.form = *form;
    request.pixels = pixelsOption(options);
    request.display = displayOption(options);
    request.folder = QString::fromStdString(options.required("-o"));
    if (request.folder.isEmpty())
        throw UsageError("option -o needs a folder");

    // A progress line only where somebody watches it; a log gets the summary alone.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    SheetProgress progress;
    if (terminal) {
        progress = [](int written, int total, const QString& path) {
            std::fprintf(stderr, "\r\033[K%d/%d %s", written, total,
                         path.section(QLatin1Char('/'), -1).toLocal8Bit().constData());
            std::fflush(stderr);
        };
    }
    int written = 0;
    try {
        written = writeSymbolSheet(request, freeTypeFontMetrics(), progress);
    } catch (...) {
        if (terminal)
            std::fputs("\n", stderr);
        throw;
    }
    if (terminal)
        std::fputs("\n", stderr);
    std::cerr << written << " files written to " << request.folder.toStdString() << '\n';
    return 0;
}

const CommandRegistration registration("sheet", runSheet);

} // namespace
} // namespace glyphwell::cli
