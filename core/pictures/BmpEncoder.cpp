/*
 * Draws a symbol picture on a white canvas and turns the pixels into the bytes of a complete BMP
 * file. bitmapFormBytes picks the depth from the colour, paints with the matching smoothing and
 * hands the finished image to bitmapFile. That function writes the headers, a two-entry colour
 * table for the one-bit depth, and the pixel rows through one ByteWriter.
 */
#include "core/pictures/BmpEncoder.h"

#include <QImage>
#include <QPainter>

#include "core/pictures/ByteWriter.h"
#include "core/pictures/PicturePlayer.h"
#include "core/pictures/SymbolPicture.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

constexpr std::uint16_t kBitmapType = 0x4D42; // "BM"
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::string bitmapFile(const QImage& image, bool monochrome)
{
    const int size = image.width();
    const int bits = monochrome ? 1 : 24;
    const std::uint32_t colourTable = monochrome ? 2 * 4 : 0;
    const std::uint32_t infoSize = kInfoHeaderSize + colourTable;
    // Rows are rounded up to whole 32-bit words. At 24 bits a width of 5 needs 120 bits, so (120 +
    // 31) / 32 = 4 words, or 16 bytes: 15 of pixels and 1 of padding.
    const std::uint32_t rowSize = ((std::uint32_t(size) * bits + 31) / 32) * 4;
    const std::uint32_t imageSize = rowSize * std::uint32_t(image.height());

    ByteWriter out;
    out.u16(kBitmapType);                            // 0 bfType
    out.u32(kFileHeaderSize + infoSize + imageSize); // 2 bfSize
    out.u16(0);                                      // 6 bfReserved1
    out.u16(0);                                      // 8 bfReserved2
    out.u32(kFileHeaderSize + infoSize);             // 10 bfOffBits
    out.u32(kInfoHeaderSize);                        // 14 biSize
    out.i32(image.width());                          // 18 biWidth
    out.i32(image.height());                         // 22 biHeight: rows bottom-up
    out.u16(1);                                      // 26 biPlanes
    out.u16(std::uint16_t(bits));                    // 28 biBitCount
    out.u32(0);                                      // 30 biCompression: BI_RGB
    out.u32(imageSize);                              // 34 biSizeImage
    out.i32(0);                                      // 38 biXPelsPerMeter
    out.i32(0);                                      // 42 biYPelsPerMeter
    out.u32(0);                                      // 46 biClrUsed
    out.u32(0);                                      // 50 biClrImportant
    if (monochrome) {
        out.u32(0x00000000); // 54 colour 0: black
        out.u32(0x00FFFFFF); // 58 colour 1: white
    }
    // A positive biHeight promises the bottom row first, hence the downward count.
    for (int y = image.height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (monochrome) {
            // Bits fill from the highest down, so the leftmost pixel lands in 0x80. A grey of 128
            // or more sets its bit and selects colour 1, white; 127 leaves it clear, which is
            // black.
            std::uint8_t byte = 0;
            for (int x = 0; x < image.width(); ++x) {
                // Whatever is not white in the drawing is the symbol.
                if (qGray(line[x]) >= 128)
                    byte |= std::uint8_t(0x80 >> (x % 8));
                if (x % 8 == 7) {
                    out.u8(byte);
                    byte = 0;
                }
            }
            // A width of 10 leaves two pixels in a part-filled byte that the loop has not written.
            if (image.width() % 8 != 0)
                out.u8(byte);
        } else {
            for (int x = 0; x < image.width(); ++x) {
                out.u8(std::uint8_t(qBlue(line[x])));
                out.u8(std::uint8_t(qGreen(line[x])));
                out.u8(std::uint8_t(qRed(line[x])));
            }
        }
        // Brings the row up to rowSize, which bfSize and biSizeImage already count on.
        out.zeros(rowSize - (out.size() - rowStart));
    }
    return out.bytes();
}

} // namespace

std::string bitmapFormBytes(const SymbolPicture& picture, Rgb color)
{
    const int width = picture.pixelWidth();
    const int height = picture.pixelHeight();
    if (width <= 0 || height <= 0)
        throw UserError("Out of system resources");
    QImage image(width, height, QImage::Format_RGB32);
    // QImage is null when its pixel memory cannot be allocated.
    if (image.isNull())
        throw UserError("Out of system resources");
    image.fill(Qt::white);
    // A monochrome bitmap takes the glyph without smoothing, as a one-bit surface would.
    const bool monochrome = color == 0x000000;
    {
        // The inner block ends the painter before bitmapFile reads the pixels.
        QPainter painter(&image);
        drawPicture(painter, picture, 0, 0, width, height,
                    monochrome ? Smoothing::Aliased : Smoothing::Antialiased);
    }
    return bitmapFile(image, monochrome);
}

} // namespace glyphwell
