#include "core/pictures/EmfWriter.h"

#include <QString>
#include <type_traits>
#include <vector>

#include "core/pictures/ByteWriter.h"
#include "core/pictures/SymbolPicture.h"
#include "core/system/MulDiv.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

constexpr std::uint32_t EMR_HEADER = 1;
constexpr std::uint32_t EMR_SETWINDOWEXTEX = 9;
constexpr std::uint32_t EMR_SETVIEWPORTEXTEX = 11;
constexpr std::uint32_t EMR_EOF = 14;
constexpr std::uint32_t EMR_SETMAPMODE = 17;
constexpr std::uint32_t EMR_SETBKMODE = 18;
constexpr std::uint32_t EMR_SETTEXTCOLOR = 24;
constexpr std::uint32_t EMR_SELECTOBJECT = 37;
constexpr std::uint32_t EMR_DELETEOBJECT = 40;
constexpr std::uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr std::uint32_t EMR_EXTTEXTOUTW = 84;
constexpr std::uint32_t kHeaderSize = 108;
constexpr std::uint32_t kEnhMetaSignature = 0x464D4520; // " EMF"
constexpr int GM_COMPATIBLE = 1;
constexpr std::uint32_t MM_ANISOTROPIC = 8;

// A fixed-size UTF-16 field, cut to leave room for its terminating zero.
void wideField(ByteWriter& out, const QString& text, int characters)
{
    const QString cut = text.left(characters - 1);
    for (const QChar character : cut)
        out.u16(character.unicode());
    out.zeros(std::size_t(characters - cut.size()) * 2);
}

// The full logical-font record (with full name, style and PANOSE): several readers ignore
// fonts given in the bare 92-byte form.
void logFontPanose(ByteWriter& out, const LogicalFont& font, bool symbolFont)
{
    const QString face = QString::fromStdString(font.faceName);
    out.i32(font.height);                      // 0 Height
    out.i32(font.width);                       // 4 Width
    out.i32(font.escapement);                  // 8 Escapement
    out.i32(font.orientation);                 // 12 Orientation
    out.i32(font.weight);                      // 16 Weight
    out.u8(font.italic ? 1 : 0);               // 20 Italic
    out.u8(font.underline ? 1 : 0);            // 21 Underline
    out.u8(font.strikeOut ? 1 : 0);            // 22 StrikeOut
    out.u8(recordedCharset(font, symbolFont)); // 23 CharSet
    out.u8(font.outPrecision);                 // 24 OutPrecision
    out.u8(font.clipPrecision);                // 25 ClipPrecision
    out.u8(font.quality);                      // 26 Quality
    out.u8(font.pitchAndFamily);               // 27 PitchAndFamily
    wideField(out, face, 32);                  // 28 FaceName
    wideField(out, face, 64);                  // 92 FullName
    wideField(out, QString(), 32);             // 220 Style
    out.u32(0);                                // 284 Version
    out.u32(0);                                // 288 StyleSize
    out.u32(0);                                // 292 Match
    out.u32(0);                                // 296 Reserved
    out.u32(0);                                // 300 VendorId
    out.u32(0);                                // 304 Culture
    out.zeros(10);                             // 308 Panose: every field "any"
    out.zeros(2);                              // 318 Padding
}

struct RecordWriter
{
    ByteWriter& out;
    const SymbolRecording& recording;
    std::uint32_t& count;
    bool symbolFont = false;
    int cellHeight = 0;

    std::size_t begin(std::uint32_t type)
    {
        ++count;
        const std::size_t start = out.size();
        out.u32(type); // 0 iType
        out.u32(0);    // 4 nSize, patched by end()
        return start;
    }
    void end(std::size_t start) { out.patchU32(start + 4, std::uint32_t(out.size() - start)); }

    void operator()(const record::SetBkMode& r)
    {
        const auto start = begin(EMR_SETBKMODE);
        out.u32(std::uint32_t(r.mode)); // 8 iMode
        end(start);
    }
    void operator()(const record::CreateFont& r)
    {
        symbolFont = r.realised.symbolFont;
        cellHeight = r.realised.cellHeight;
        const auto start = begin(EMR_EXTCREATEFONTINDIRECTW);
        out.u32(r.handle);                      // 8 ihFont
        logFontPanose(out, r.font, symbolFont); // 12 elw
        end(start);
    }
    void operator()(const record::SelectObject& r)
    {
        const auto start = begin(EMR_SELECTOBJECT);
        out.u32(r.handle); // 8 ihObject
        end(start);
    }
    void operator()(const record::SetTextColor& r)
    {
        const auto start = begin(EMR_SETTEXTCOLOR);
        out.u32(colorRef(r.color)); // 8 crColor
        end(start);
    }
    void operator()(const record::TextOut& r)
    {
        const DisplayMetrics& display = recording.display;
        const auto start = begin(EMR_EXTTEXTOUTW);
        out.i32(r.x);                  // 8 rclBounds.left
        out.i32(r.y);                  // 12 rclBounds.top
        out.i32(r.x + r.advance - 1);  // 16 rclBounds.right
        out.i32(r.y + cellHeight - 1); // 20 rclBounds.bottom
        out.u32(GM_COMPATIBLE);        // 24 iGraphicsMode
        out.f32(float(display.widthMillimetres * 100.0 / display.widthPixels));   // 28 exScale
        out.f32(float(display.heightMillimetres * 100.0 / display.heightPixels)); // 32 eyScale
        // A stand-in beyond the basic plane takes two UTF-16 units, each with its advance.
        std::vector<char16_t> units;
        if (r.character > 0xFFFF) {
            units = {char16_t(0xD800 + ((r.character - 0x10000) >> 10)),
                     char16_t(0xDC00 + ((r.character - 0x10000) & 0x3FF))};
        } else {
            units = {r.character != 0 ? char16_t(r.character) : wideCharacter(r.code, symbolFont)};
        }
        const auto count = std::uint32_t(units.size());
        const std::uint32_t dxAt = 76 + ((2 * count + 3) & ~3u);
        out.i32(r.x);   // 36 emrtext.ptlReference.x
        out.i32(r.y);   // 40 emrtext.ptlReference.y
        out.u32(count); // 44 emrtext.nChars
        out.u32(76);    // 48 emrtext.offString
        out.u32(0);     // 52 emrtext.fOptions: no clipping, no opaque rectangle
        out.i32(0);     // 56 emrtext.rcl.left
        out.i32(0);     // 60 emrtext.rcl.top
        out.i32(-1);    // 64 emrtext.rcl.right
        out.i32(-1);    // 68 emrtext.rcl.bottom
        out.u32(dxAt);  // 72 emrtext.offDx
        for (const char16_t unit : units)
            out.u16(unit); // 76 the string
        out.zeros(dxAt - 76 - 2 * count);
        out.u32(std::uint32_t(r.advance)); // dx[0]
        for (std::uint32_t i = 1; i < count; ++i)
            out.u32(0);
        end(start);
    }
    void operator()(const record::DeleteObject& r)
    {
        const auto start = begin(EMR_DELETEOBJECT);
        out.u32(r.handle); // 8 ihObject
        end(start);
    }
};

} // namespace

char16_t wideCharacter(unsigned char code, bool symbolFont)
{
    // Symbol fonts keep the code itself; readers map it onto the font's symbol page.
    return symbolFont ? char16_t(code) : windows1252ToUnicode(code);
}

std::string writeEmf(const SymbolRecording& recording)
{
    return writeEmf(recording, recording.frame.right - recording.frame.left,
                    recording.frame.bottom - recording.frame.top);
}

std::string writeEmf(const SymbolRecording& recording, int extentWidth, int extentHeight)
{
    ByteWriter out;
    const DisplayMetrics& display = recording.display;
    const int framePixelsX = recording.frameWidthPixels();
    const int framePixelsY = recording.frameHeightPixels();
    const int pixelsX = mulDiv(extentWidth, display.widthPixels, display.widthMillimetres * 100);
    const int pixelsY = mulDiv(extentHeight, display.heightPixels, display.heightMillimetres * 100);
    const bool scaled = extentWidth != recording.frame.right - recording.frame.left ||
                        extentHeight != recording.frame.bottom - recording.frame.top;
    std::uint16_t handles = 1; // slot 0 of the handle table is the metafile itself
    for (const PictureRecord& r : recording.records) {
        if (std::holds_alternative<record::CreateFont>(r))
            ++handles;
    }

    // The bounds cover the whole frame, not just the glyph: some readers crop to them.
    out.u32(EMR_HEADER);                         // 0 iType
    out.u32(kHeaderSize);                        // 4 nSize
    out.i32(0);                                  // 8 rclBounds.left
    out.i32(0);                                  // 12 rclBounds.top
    out.i32(pixelsX - 1);                        // 16 rclBounds.right
    out.i32(pixelsY - 1);                        // 20 rclBounds.bottom
    out.i32(recording.frame.left);               // 24 rclFrame.left
    out.i32(recording.frame.top);                // 28 rclFrame.top
    out.i32(recording.frame.left + extentWidth); // 32 rclFrame.right
    out.i32(recording.frame.top + extentHeight); // 36 rclFrame.bottom
    out.u32(kEnhMetaSignature);                  // 40 dSignature
    out.u32(0x00010000);                         // 44 nVersion
    out.u32(0);                                  // 48 nBytes, patched below
    out.u32(0);                                  // 52 nRecords, patched below
    out.u16(handles);                            // 56 nHandles
    out.u16(0);                                  // 58 sReserved
    out.u32(0);                                  // 60 nDescription
    out.u32(0);                                  // 64 offDescription
    out.u32(0);                                  // 68 nPalEntries
    out.i32(display.widthPixels);                // 72 szlDevice.cx
    out.i32(display.heightPixels);               // 76 szlDevice.cy
    out.i32(display.widthMillimetres);           // 80 szlMillimeters.cx
    out.i32(display.heightMillimetres);          // 84 szlMillimeters.cy
    out.u32(0);                                  // 88 cbPixelFormat
    out.u32(0);                                  // 92 offPixelFormat
    out.u32(0);                                  // 96 bOpenGL
    out.i32(display.widthMillimetres * 1000);    // 100 szlMicrometers.cx
    out.i32(display.heightMillimetres * 1000);   // 104 szlMicrometers.cy

    std::uint32_t count = 1;
    if (scaled) {
        // The drawing stays in the recording's units, the frame's pixels, and is stretched onto
        // the chosen size, as a placeable WMF's box stretches its window.
        count += 3;
        out.u32(EMR_SETMAPMODE);       // 0 iType
        out.u32(12);                   // 4 nSize
        out.u32(MM_ANISOTROPIC);       // 8 iMode
        out.u32(EMR_SETWINDOWEXTEX);   // 0 iType
        out.u32(16);                   // 4 nSize
        out.i32(framePixelsX);         // 8 szlExtent.cx
        out.i32(framePixelsY);         // 12 szlExtent.cy
        out.u32(EMR_SETVIEWPORTEXTEX); // 0 iType
        out.u32(16);                   // 4 nSize
        out.i32(pixelsX);              // 8 szlExtent.cx
        out.i32(pixelsY);              // 12 szlExtent.cy
    }
    RecordWriter writer{out, recording, count};
    for (const PictureRecord& r : recording.records)
        std::visit(writer, r);

    ++count;
    out.u32(EMR_EOF); // 0 iType
    out.u32(20);      // 4 nSize
    out.u32(0);       // 8 nPalEntries
    out.u32(16);      // 12 offPalEntries
    out.u32(20);      // 16 nSizeLast

    out.patchU32(48, std::uint32_t(out.size())); // nBytes
    out.patchU32(52, count);                     // nRecords
    return out.bytes();
}

} // namespace glyphwell
