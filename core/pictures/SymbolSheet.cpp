/*
 * Writes the symbols of a font as picture files, one for each code, and holds the lookups and
 * encoders for that. writeSymbolSheet prepares the folder, settles the list of codes, and then for
 * each code builds the picture with pictureOfCode, resizes it, encodes it with pictureFormBytes
 * and writes it. The glyph tests share one kind of request, with the format's weight and slant at
 * the starting height, so the list and the pictures agree on which codes the font has. An error
 * ends the run with an exception, and files written before it stay.
 */
#include "core/pictures/SymbolSheet.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/PictureFiles.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSvg.h"
#include "core/symbols/SymbolText.h"
#include "core/system/FileWriter.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

struct FormName
{
    PictureForm form;
    const char* name;
};
// Read in both directions: a name gives a form, and a form gives its name, which is also the file
// extension. Names are compared with letter case.
constexpr FormName kFormNames[] = {{PictureForm::Emf, "emf"},
                                   {PictureForm::Wmf, "wmf"},
                                   {PictureForm::Bmp, "bmp"},
                                   {PictureForm::Svg, "svg"},
                                   {PictureForm::Png, "png"}};

// Replaces separators and control characters one for one, so the name cannot lead into another
// folder: "A/B" becomes "A_B" and ".." becomes "__". An empty name stays empty.
QString fileNameSafe(const std::string& name)
{
    QString safe = QString::fromStdString(name);
    for (QChar& c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
            c.unicode() == 0x7F)
            c = QLatin1Char('_');
    }
    // A name of dots alone would name a folder.
    if (!safe.isEmpty() && safe.count(QLatin1Char('.')) == safe.size())
        safe.fill(QLatin1Char('_'));
    return safe;
}

} // namespace

std::optional<PictureForm> pictureFormNamed(const std::string& name)
{
    for (const FormName& entry : kFormNames) {
        if (name == entry.name)
            return entry.form;
    }
    return std::nullopt;
}

std::string pictureFormExtension(PictureForm form)
{
    for (const FormName& entry : kFormNames) {
        if (form == entry.form)
            return entry.name;
    }
    return {};
}

// The colour goes to the BMP form alone and the font source to the SVG form alone.
std::string pictureFormBytes(const SymbolPicture& picture, PictureForm form, Rgb color,
                             const FontMetricsSource& fonts)
{
    switch (form) {
    case PictureForm::Emf:
        // No file of this name is involved; its extension is what makes metafileFormBytes choose
        // between EMF and WMF.
        return metafileFormBytes(picture, QStringLiteral("symbol.emf"));
    case PictureForm::Wmf:
        return metafileFormBytes(picture, QStringLiteral("symbol.wmf"));
    case PictureForm::Bmp:
        return bitmapFormBytes(picture, color);
    case PictureForm::Svg:
        return svgBytes(picture, fonts);
    case PictureForm::Png:
        return pngBytes(picture);
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so
    // compilers can warn when a new form lacks a case.
    throw UserError("Out of system resources");
}

// Returns quietly if the font has the glyph and otherwise throws, naming the font by the same
// shortened name it was asked for.
void requireGlyph(const SymbolFormat& format, int code, const FontMetricsSource& fonts)
{
    const FontRequest request{limitedFontName(format.fontName), kFitStartHeight, format.weight(),
                              format.italic};
    if (!fonts.hasGlyph(request, code))
        throw UserError("This copy of " + limitedFontName(format.fontName) +
                        " has no glyph for code " + std::to_string(code));
}

// The codes come out ascending and without duplicates, which the binary search in writeSymbolSheet
// relies on.
std::vector<int> codesWithGlyphs(const SymbolFormat& format, const FontMetricsSource& fonts)
{
    const FontRequest request{limitedFontName(format.fontName), kFitStartHeight, format.weight(),
                              format.italic};
    std::vector<int> codes;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        if (fonts.hasGlyph(request, code))
            codes.push_back(code);
    }
    return codes;
}

namespace {

// Looks up by the full font name, not the shortened one used for font requests; whether the font
// counts as a symbol font is judged from that name.
std::optional<StandIn> standInOf(const SymbolFormat& format, int code)
{
    const QString family = QString::fromStdString(format.fontName);
    return standInFor(family, code, isSymbolFamily(family));
}

} // namespace

std::unique_ptr<SymbolPicture> pictureOfCode(const SymbolFormat& format, int code,
                                             const DisplayMetrics& display,
                                             const FontMetricsSource& fonts, bool standIns)
{
    const FontRequest request{limitedFontName(format.fontName), kFitStartHeight, format.weight(),
                              format.italic};
    if (fonts.hasGlyph(request, code))
        return buildSymbolPicture(format, code, display, fonts);
    if (standIns) {
        if (const std::optional<StandIn> standIn = standInOf(format, code))
            return buildStandInPicture(format, code, *standIn, display, fonts);
    }
    // Repeats the test that failed above, this time for the exception and its message.
    requireGlyph(format, code, fonts);
    return buildSymbolPicture(format, code, display, fonts);
}

// Code 74 of Symbol as PNG gives "Symbol-074.png"; the padding to three digits makes the files
// sort by code.
QString sheetFileName(const std::string& fontName, int code, PictureForm form)
{
    return QStringLiteral("%1-%2.%3")
        .arg(fileNameSafe(fontName))
        .arg(code, 3, 10, QLatin1Char('0'))
        .arg(QString::fromStdString(pictureFormExtension(form)));
}

// Returns the number of files written. A font without usable codes gives 0, with the folder
// created all the same.
int writeSymbolSheet(const SheetRequest& request, const FontMetricsSource& fonts,
                     const SheetProgress& progress)
{
    const QFileInfo folder(request.folder);
    // Tested ahead of mkpath so that a file in the way gets a message of its own. mkpath also
    // creates missing parent folders.
    if (folder.exists() && !folder.isDir())
        throw UserError("Cannot create folder " + request.folder.toStdString() +
                        ": a file of that name is in the way");
    if (!folder.exists() && !QDir().mkpath(request.folder))
        throw UserError("Cannot create folder " + request.folder.toStdString());

    std::vector<int> codes = codesWithGlyphs(request.format, fonts);
    if (request.standIns) {
        std::vector<int> all;
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            if (std::binary_search(codes.begin(), codes.end(), code) ||
                standInOf(request.format, code))
                all.push_back(code);
        }
        codes = std::move(all);
    }
    const QDir into(request.folder);
    int written = 0;
    for (const int code : codes) {
        const auto picture =
            pictureOfCode(request.format, code, request.display, fonts, request.standIns);
        // The size is set only now because building attaches the recording, which resets the
        // extent to the 75-pixel frame.
        picture->setPixelWidth(request.pixels);
        picture->setPixelHeight(request.pixels);
        const std::string bytes =
            pictureFormBytes(*picture, request.form, request.format.color, fonts);
        const QString path =
            into.filePath(sheetFileName(request.format.fontName, code, request.form));
        writeFileAtomically(path, bytes);
        // Counted after the write, so the callback hears only of finished files and its last call
        // reports the full total.
        ++written;
        if (progress)
            progress(written, int(codes.size()), path);
    }
    return written;
}

} // namespace glyphwell
