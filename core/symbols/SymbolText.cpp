#include "core/symbols/SymbolText.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <cmath>
#include <cstdlib>

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontFamilies.h"
#include "core/system/Windows1252.h"

namespace glyphwell {

bool isSymbolFamily(const QString& family)
{
    const QString installed = installedFamily(family);
    // A family that is not installed gets another in its place; a known symbol font stays
    // one by its name, so that a document names it as such to a reader that has it.
    if (installed.compare(family, Qt::CaseInsensitive) != 0 &&
        isKnownSymbolFamily(family.toStdString()))
        return true;
    return isSymbolFont(installed.toStdString());
}

QString symbolText(int code, bool symbolFont)
{
    const auto byte = static_cast<unsigned char>(code);
    if (symbolFont)
        return QString(QChar(static_cast<char16_t>(byte)));
    return QString(QChar(windows1252ToUnicode(byte)));
}

QFont symbolFontWithPixelHeight(const SymbolFormat& format, int emPixels)
{
    QFont font(installedFamily(QString::fromStdString(limitedFontName(format.fontName))));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferDefault));
    font.setWeight(format.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(format.italic);
    if (emPixels > 0)
        font.setPixelSize(emPixels);
    return font;
}

QFont inWindowPixels(const QFont& desktopFont, double desktopPixelsPerWindowPixel)
{
    if (desktopPixelsPerWindowPixel == 1.0 || desktopPixelsPerWindowPixel <= 0 ||
        desktopFont.pixelSize() <= 0)
        return desktopFont;
    // A fractional pixel size can only be asked for in points, which the toolkit turns into
    // its pixels at its own logical DPI.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    const double toolkitDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont font = desktopFont;
    font.setPointSizeF(desktopFont.pixelSize() / desktopPixelsPerWindowPixel * 72.0 / toolkitDpi);
    return font;
}

QFont symbolFont(const SymbolFormat& format, int dpi)
{
    const int height = fontHeightFromPoints(format.size, dpi);
    if (height == 0)
        return symbolFontWithPixelHeight(format, 0);
    if (height < 0)
        return symbolFontWithPixelHeight(format, -height);
    // A positive height names the cell (ascent plus descent): find the em that fills it.
    const QFont probe = symbolFontWithPixelHeight(format, height);
    const int cell = QFontMetrics(probe).height();
    const int em =
        cell > 0 ? static_cast<int>(std::lround(double(height) * height / cell)) : height;
    return symbolFontWithPixelHeight(format, std::max(1, em));
}

} // namespace glyphwell
