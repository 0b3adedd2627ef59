// sheet: a file of every symbol of a font in one form, into a folder.
#include <QString>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

#include "cli/Command.h"
#include "cli/FontOption.h"
#include "cli/PictureOptions.h"
#include "cli/ProgressBar.h"
#include "core/fonts/FontMetrics.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSheet.h"

namespace glyphwell::cli {
namespace {

// A progress line only where somebody watches it, a bar over the fonts when there are several;
// a log gets the error alone.
class SheetProgressReport
{
public:
    explicit SheetProgressReport(int fonts) : bar_(fonts), many_(fonts > 1) {}

    SheetProgress forFont(int font, int writtenBefore)
    {
        return [this, font, writtenBefore](int done, int total, const QString& path) {
            written_ = writtenBefore + done;
            const QByteArray name = path.section(QLatin1Char('/'), -1).toLocal8Bit();
            if (many_) {
                bar_.show(font + double(done) / total, name.toStdString());
                return;
            }
            if (!terminal_)
                return;
            std::fprintf(stderr, "\r\033[K%d/%d %s", done, total, name.constData());
            std::fflush(stderr);
        };
    }
    // The line the progress was drawn on ends.
    void end()
    {
        bar_.finish();
        if (terminal_ && !many_)
            std::fputs("\n", stderr);
    }
    int written() const { return written_; }
    bool terminal() const { return terminal_; }

private:
    ProgressBar bar_;
    bool many_;
    bool terminal_ = isatty(STDERR_FILENO) == 1;
    int written_ = 0;
};

int runSheet(const Options& options)
{
    const std::vector<std::string> fonts = fontsToWorkThrough(options);
    SheetRequest request;
    request.format = styleOptions(options);
    request.standIns = options.flag("--stand-in");
    const std::optional<PictureForm> form = pictureFormNamed(options.required("--format"));
    if (!form)
        throw UsageError("option --format takes svg, png, emf, wmf or bmp");
    request.form = *form;
    // EMFs without a size are the clipboard's, at their 75-pixel frame.
    request.pixels = request.form == PictureForm::Emf && !options.value("--pixels")
                         ? kPictureFramePixels
                         : pixelsOption(options);
    request.display = displayOption(options);
    requirePictureFits(request.display, request.pixels);
    request.folder = QString::fromStdString(options.required("-o"));
    if (request.folder.isEmpty() || request.folder == QLatin1String("-"))
        throw UsageError("option -o needs a folder");

    SheetProgressReport report(int(fonts.size()));
    try {
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            request.format.fontName = fonts[i];
            writeSymbolSheet(request, freeTypeFontMetrics(),
                             report.forFont(int(i), report.written()));
        }
    } catch (const std::exception& error) {
        report.end();
        if (report.written() == 0)
            throw;
        throw std::runtime_error(std::string(error.what()) + " (" +
                                 std::to_string(report.written()) + " files written before it)");
    }
    report.end();
    if (report.terminal())
        std::fprintf(stderr, "%d files written to %s\n", report.written(),
                     request.folder.toLocal8Bit().constData());
    return 0;
}

CommandDescription describeSheet()
{
    CommandDescription command;
    command.name = "sheet";
    command.summary = "a picture file of every symbol of a font, into a folder";
    command.description =
        "A file of every code the font has a glyph for, named NAME-CODE.EXT (Wingdings-074.svg), "
        "into FOLDER, which is made when it is not there; for several fonts (--font given more "
        "than once, or --all-symbol-fonts) the files of each. A progress line (a bar over the "
        "fonts for several) goes to standard error when it is a terminal. The sheet stops at the "
        "first file it cannot write (exit status "
        "1), the files before it whole.";
    OptionDescription font = fontNameOption();
    font.isRequired = false;
    font.help = "the font family, as glyphwell-cli fonts --all lists it";
    command.options = {font.repeatable(), allSymbolFontsOption(),
                       choiceOption("--format", "FORM", "the form of the files",
                                    {"svg", "png", "emf", "wmf", "bmp"})
                           .required()};
    command.options.insert(command.options.end(), pictureOptions().begin(), pictureOptions().end());
    command.options.push_back(standInOption());
    command.options.insert(
        command.options.end(),
        {colorOption(), boldOption(), italicOption(),
         valueOption("-o", "FOLDER", "the folder of the files", ValueKind::Folder).required()});
    command.examples = {"sheet --font Wingdings --format svg -o wingdings"};
    return command;
}

const CommandRegistration registration(describeSheet(), runSheet);

} // namespace
} // namespace glyphwell::cli
