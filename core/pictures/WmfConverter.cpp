#include "core/pictures/WmfConverter.h"

#include <QString>
#include <algorithm>
#include <map>
#include <set>

#include "core/pictures/ByteWriter.h"
#include "core/pictures/SymbolPicture.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/MulDiv.h"
#include "core/system/UserError.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

// A Windows metafile's text is 8-bit: a stand-in's character goes in only as a byte of
// Windows-1252, the set its font record names.
std::uint8_t wmfByte(const record::TextOut& text)
{
    if (text.character == 0)
        return text.code;
    const int byte = unicodeToWindows1252(text.character);
    if (byte < 0)
        throw UserError("A Windows metafile cannot hold the stand-in " +
                        codePointLabel(text.character).toStdString() +
                        "; save it as an EMF, SVG, PNG or BMP file");
    return static_cast<std::uint8_t>(byte);
}

constexpr std::uint16_t META_EOF = 0x0000;
constexpr std::uint16_t META_SETBKMODE = 0x0102;
constexpr std::uint16_t META_SETMAPMODE = 0x0103;
constexpr std::uint16_t META_SELECTOBJECT = 0x012D;
constexpr std::uint16_t META_DELETEOBJECT = 0x01F0;
constexpr std::uint16_t META_SETTEXTCOLOR = 0x0209;
constexpr std::uint16_t META_SETWINDOWORG = 0x020B;
constexpr std::uint16_t META_SETWINDOWEXT = 0x020C;
constexpr std::uint16_t META_CREATEFONTINDIRECT = 0x02FB;
constexpr std::uint16_t META_EXTTEXTOUT = 0x0A32;
constexpr int MM_ANISOTROPIC = 8;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kUnitsPerInch = 2540;         // the bounding box is in hundredths of a millimetre
constexpr int kLargestWindowExtent = 32767; // the window record's fields are signed 16 bits

// Writes records and keeps what the metafile header needs to know about them.
class WmfRecords
{
public:
    std::size_t begin(std::uint16_t function)
    {
        const std::size_t start = out.size();
        out.u32(0);        // 0 RecordSize in words, patched by end()
        out.u16(function); // 4 RecordFunction
        return start;
    }
    void end(std::size_t start)
    {
        out.align(2);
        const auto words = std::uint32_t((out.size() - start) / 2);
        out.patchU32(start, words);
        largest = std::max(largest, words);
    }

    // The lowest free slot of the object table, as readers allocate them.
    int createObject()
    {
        int slot = 0;
        while (used.count(slot))
            ++slot;
        used.insert(slot);
        objects = std::max<int>(objects, int(used.size()));
        return slot;
    }

    ByteWriter out;
    std::uint32_t largest = 0;
    int objects = 0;
    std::set<int> used;
};

void wordRecord(WmfRecords& w, std::uint16_t function, std::initializer_list<int> words)
{
    const auto start = w.begin(function);
    for (const int word : words)
        w.out.i16(word);
    w.end(start);
}

// Carries the recording's coordinates (pixels of the reference display, the frame being
// frameWidth x frameHeight of them) into the window's units.
class WindowScale
{
public:
    WindowScale(int frameWidth, int frameHeight, WmfWindow window)
        : frameWidth_(frameWidth), frameHeight_(frameHeight), window_(window)
    {
    }
    int x(int value) const { return mulDiv(value, window_.width, frameWidth_); }
    int y(int value) const { return mulDiv(value, window_.height, frameHeight_); }

private:
    int frameWidth_;
    int frameHeight_;
    WmfWindow window_;
};

} // namespace

std::string convertToWmf(const SymbolRecording& recording, WmfWindow window)
{
    WmfRecords w;
    std::map<std::uint32_t, int> slots; // recording handle -> object-table slot
    const int frameWidth = recording.frameWidthPixels();
    const int frameHeight = recording.frameHeightPixels();
    // A frame of no pixels (a display that reports nonsense) has nothing to scale from.
    const bool scalable = frameWidth > 0 && frameHeight > 0;
    if (!scalable || window.width <= 0 || window.height <= 0)
        window = WmfWindow{frameWidth, frameHeight};
    const WindowScale scale = scalable ? WindowScale(frameWidth, frameHeight, window)
                                       : WindowScale(1, 1, WmfWindow{1, 1});

    // Parameters of the window records come Y first.
    wordRecord(w, META_SETMAPMODE, {MM_ANISOTROPIC});
    wordRecord(w, META_SETWINDOWORG, {0, 0});
    wordRecord(w, META_SETWINDOWEXT, {window.height, window.width});

    for (const PictureRecord& any : recording.records) {
        if (const auto* r = std::get_if<record::SetBkMode>(&any)) {
            wordRecord(w, META_SETBKMODE, {r->mode});
        } else if (const auto* r = std::get_if<record::CreateFont>(&any)) {
            slots[r->handle] = w.createObject();
            const LogicalFont& font = r->font;
            const auto start = w.begin(META_CREATEFONTINDIRECT);
            w.out.i16(scale.y(font.height));                         // 6 Height
            w.out.i16(scale.x(font.width));                          // 8 Width
            w.out.i16(font.escapement);                              // 10 Escapement
            w.out.i16(font.orientation);                             // 12 Orientation
            w.out.i16(font.weight);                                  // 14 Weight
            w.out.u8(font.italic ? 1 : 0);                           // 16 Italic
            w.out.u8(font.underline ? 1 : 0);                        // 17 Underline
            w.out.u8(font.strikeOut ? 1 : 0);                        // 18 StrikeOut
            w.out.u8(recordedCharset(font, r->realised.symbolFont)); // 19 CharSet
            w.out.u8(font.outPrecision);                             // 20 OutPrecision
            w.out.u8(font.clipPrecision);                            // 21 ClipPrecision
            w.out.u8(font.quality);                                  // 22 Quality
            w.out.u8(font.pitchAndFamily);                           // 23 PitchAndFamily
            std::string face = toWindows1252(QString::fromStdString(font.faceName)).substr(0, 31);
            face.resize(32, '\0');
            w.out.append(face); // 24 Facename
            w.end(start);
        } else if (const auto* r = std::get_if<record::SelectObject>(&any)) {
            // A Windows metafile has no stock objects to go back to; the reader's own
            // clean-up takes their place.
            const auto slot = slots.find(r->handle);
            if (slot != slots.end())
                wordRecord(w, META_SELECTOBJECT, {slot->second});
        } else if (const auto* r = std::get_if<record::SetTextColor>(&any)) {
            const auto start = w.begin(META_SETTEXTCOLOR);
            w.out.u32(colorRef(r->color)); // 6 ColorRef
            w.end(start);
        } else if (const auto* r = std::get_if<record::TextOut>(&any)) {
            // The extended form with its advance array: some readers reject the plain one.
            const auto start = w.begin(META_EXTTEXTOUT);
            w.out.i16(scale.y(r->y));       // 6 Y
            w.out.i16(scale.x(r->x));       // 8 X
            w.out.i16(1);                   // 10 StringLength
            w.out.u16(0);                   // 12 fwOpts: no clipping, no opaque rectangle
            w.out.u8(wmfByte(*r));          // 14 String
            w.out.u8(0);                    // 15 padding
            w.out.i16(scale.x(r->advance)); // 16 Dx[0]
            w.end(start);
        } else if (const auto* r = std::get_if<record::DeleteObject>(&any)) {
            const auto slot = slots.find(r->handle);
            if (slot != slots.end()) {
                wordRecord(w, META_DELETEOBJECT, {slot->second});
                w.used.erase(slot->second);
                slots.erase(slot);
            }
        }
    }
    wordRecord(w, META_EOF, {});

    ByteWriter header;
    const auto words = std::uint32_t((18 + w.out.size()) / 2);
    header.u16(1);                        // 0 Type: memory metafile
    header.u16(9);                        // 2 HeaderSize in words
    header.u16(0x0300);                   // 4 Version
    header.u32(words);                    // 6 Size in words
    header.u16(std::uint16_t(w.objects)); // 10 NumberOfObjects
    header.u32(w.largest);                // 12 MaxRecord in words
    header.u16(0);                        // 16 NumberOfMembers
    header.append(w.out.bytes());
    return header.bytes();
}

std::string placeableWmf(const SymbolPicture& picture)
{
    if (!picture.recording())
        throw UserError("Out of system resources");
    ByteWriter out;
    out.u32(kPlaceableKey);                                // 0 Key
    out.u16(0);                                            // 4 HWmf
    out.i16(0);                                            // 6 BoundingBox.Left
    out.i16(0);                                            // 8 BoundingBox.top
    out.u16(std::uint16_t(picture.extentWidth & 0xFFFF));  // 10 BoundingBox.Right
    out.u16(std::uint16_t(picture.extentHeight & 0xFFFF)); // 12 BoundingBox.bottom
    out.u16(kUnitsPerInch);                                // 14 Inch
    out.u32(0);                                            // 16 Reserved
    std::uint16_t checksum = 0;
    for (std::size_t offset = 0; offset < 20; offset += 2) {
        const auto low = static_cast<unsigned char>(out.bytes()[offset]);
        const auto high = static_cast<unsigned char>(out.bytes()[offset + 1]);
        checksum ^= std::uint16_t(low | (high << 8));
    }
    out.u16(checksum); // 20 Checksum
    const auto fits = [](int extent) { return extent > 0 && extent <= kLargestWindowExtent; };
    const WmfWindow window = fits(picture.extentWidth) && fits(picture.extentHeight)
                                 ? WmfWindow{picture.extentWidth, picture.extentHeight}
                                 : WmfWindow{};
    out.append(convertToWmf(*picture.recording(), window));
    return out.bytes();
}

} // namespace glyphwell
