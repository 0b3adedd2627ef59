#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"
#include "core/system/DisplayMetrics.h"

namespace glyphwell {

class FontMetricsSource;
class SymbolPicture;

// The forms a symbol's picture is written in.
enum class PictureForm { Emf, Wmf, Bmp, Svg, Png };

// The form a lower-case name ("svg") stands for, or none.
std::optional<PictureForm> pictureFormNamed(const std::string& name);
// Its file extension, lower case, without the dot.
std::string pictureFormExtension(PictureForm form);

// The bytes of one form for a picture whose pixel size is already set: the same bytes the
// window's copy and saves write (the enhanced metafile keeps its 75-pixel frame).
std::string pictureFormBytes(const SymbolPicture& picture, PictureForm form, Rgb color,
                             const FontMetricsSource& fonts);

// Raises UserError("This copy of Wingdings has no glyph for code 74") unless the format's font
// has a glyph of its own for the code that can be loaded: a picture of it would show nothing
// or the font's box.
void requireGlyph(const SymbolFormat& format, int code, const FontMetricsSource& fonts);

// The picture the picture commands and the saves draw for a code: the font's own glyph; where
// this copy has none, with standIns its stand-in. Raises requireGlyph's error where neither is
// to be drawn.
std::unique_ptr<SymbolPicture> pictureOfCode(const SymbolFormat& format, int code,
                                             const DisplayMetrics& display,
                                             const FontMetricsSource& fonts, bool standIns);

// The codes 32 to 255 the format's font has a glyph of its own for, in order.
std::vector<int> codesWithGlyphs(const SymbolFormat& format, const FontMetricsSource& fonts);

// The file name of one code of a sheet: the font name, a hyphen, the code in three decimal
// digits and the extension ("Wingdings-074.svg"). Characters a file name cannot hold
// become "_".
QString sheetFileName(const std::string& fontName, int code, PictureForm form);

struct SheetRequest
{
    SymbolFormat format;
    PictureForm form = PictureForm::Svg;
    int pixels = 105;
    DisplayMetrics display;
    QString folder; // made when it does not exist
    // Codes this copy of the font has no glyph for are written as their stand-ins, where an
    // installed font covers the equivalent.
    bool standIns = false;
};

// Told after each file is written: how many are written, of how many, and the last one.
using SheetProgress = std::function<void(int written, int total, const QString& path)>;

// Writes a file for every code of the font that has a glyph (and, with standIns, every code
// with a stand-in); each file is written whole or
// not at all. Stops at the first file that cannot be written with its error, leaving those
// written before it. Returns the number of files written.
int writeSymbolSheet(const SheetRequest& request, const FontMetricsSource& fonts,
                     const SheetProgress& progress = {});

} // namespace glyphwell
