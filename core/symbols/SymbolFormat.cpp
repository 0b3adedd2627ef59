/*
 * Compares symbols by font and code, limits font names and converts between point sizes and font
 * heights.
 */
#include "core/symbols/SymbolFormat.h"

#include <QString>

#include "core/system/MulDiv.h"
#include "core/system/Utf8Cut.h"

namespace glyphwell {

std::string limitedFontName(const std::string& name)
{
    return firstUtf8Characters(name, kFontNameLimit);
}

bool FormattedSymbol::sameSymbol(const FormattedSymbol& other) const
{
    return code == other.code && QString::fromStdString(format.fontName)
                                         .compare(QString::fromStdString(other.format.fontName),
                                                  Qt::CaseInsensitive) == 0;
}

int fontHeightFromPoints(int points, int dpi)
{
    // The minus sign makes a positive point size an em height: 14 points at 96 dpi is 18.67,
    // rounded to 19, so -19.
    return -mulDiv(points, dpi, 72);
}

int pointsFromFontHeight(int height, int dpi)
{
    return -mulDiv(height, 72, dpi);
}

} // namespace glyphwell
