#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/fonts/FontMetrics.h"
#include "core/symbols/SymbolFormat.h"
#include "core/symbols/UnicodeStatus.h"
#include "core/system/DisplayMetrics.h"
#include "core/system/EdgeRect.h"

namespace glyphwell {

// A logical font as the metafile formats carry it.
struct LogicalFont
{
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 1; // DEFAULT_CHARSET
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName; // UTF-8, at most 31 characters
};

constexpr std::uint8_t kSymbolCharset = 2; // SYMBOL_CHARSET

// The character set a metafile's font record names. Readers take the codes of a font of the
// default set through their own code page and draw them in whatever font has those letters; a
// symbol font's codes name its own glyphs, and a reader that lacks the font then looks for
// another symbol font rather than a Latin one.
inline std::uint8_t recordedCharset(const LogicalFont& font, bool symbolFont)
{
    return symbolFont ? kSymbolCharset : font.charSet;
}

// The drawing records of a recording, in the order they are played.
namespace record {
constexpr int kTransparent = 1;
constexpr int kOpaque = 2;
constexpr std::uint32_t kStockObject = 0x80000000u;
constexpr std::uint32_t kSystemFont = kStockObject | 13;

struct SetBkMode
{
    int mode = kTransparent;
};
struct CreateFont
{
    std::uint32_t handle = 1;
    LogicalFont font;
    CharacterMetrics realised; // how the reference display realised it, for playing
};
struct SelectObject
{
    std::uint32_t handle = 1;
};
struct SetTextColor
{
    Rgb color = 0;
};
struct TextOut
{
    int x = 0;
    int y = 0;
    unsigned char code = 0; // the 8-bit character
    int advance = 0;        // the advance of the character, for the dx array
    // A stand-in's Unicode character, drawn in place of the code; 0 for none.
    char32_t character = 0;
    // What the font metrics are asked for: the code, or the stand-in's character.
    int drawnCode() const { return character != 0 ? int(character) : int(code); }
};
struct DeleteObject
{
    std::uint32_t handle = 1;
};
} // namespace record

using PictureRecord = std::variant<record::SetBkMode, record::CreateFont, record::SelectObject,
                                   record::SetTextColor, record::TextOut, record::DeleteObject>;

// A finished recording. It is never changed once made; any number of pictures may hold it.
struct SymbolRecording
{
    DisplayMetrics display; // the reference display
    EdgeRect frame;         // hundredths of a millimetre
    std::vector<PictureRecord> records;
    std::string emf; // the recording in the enhanced-metafile format

    // The frame in the recording's logical units (pixels of the reference display).
    int frameWidthPixels() const;
    int frameHeightPixels() const;
};

// One text output of a recording with the state it is drawn in.
struct RecordedText
{
    const record::TextOut& text;
    const record::CreateFont& font; // the selected font
    Rgb color;
    int bkMode;
};

// Plays the recording's state records and hands over each text output that has a font.
void forEachRecordedText(const SymbolRecording& recording,
                         const std::function<void(const RecordedText&)>& draw);

// The font request a recorded font stands for.
FontRequest recordedFontRequest(const LogicalFont& font);

// An enhanced-metafile picture with its stated extent in hundredths of a millimetre.
// Copies are further holders of the same recording with extents of their own.
class SymbolPicture
{
public:
    int extentWidth = 0;
    int extentHeight = 0;

    int pixelWidth() const;
    int pixelHeight() const;
    void setPixelWidth(int pixels);
    void setPixelHeight(int pixels);

    // Takes a finished recording: the extent follows its frame, pending sizes end.
    void attach(std::shared_ptr<const SymbolRecording> recording);
    const SymbolRecording* recording() const { return recording_.get(); }
    // The enhanced-metafile bytes as recorded (empty before a recording is attached).
    const std::string& emfBytes() const;

private:
    std::shared_ptr<const SymbolRecording> recording_;
    int pendingWidth_ = 0;
    int pendingHeight_ = 0;
};

constexpr int kPictureFramePixels = 75;
constexpr int kFitStartHeight = 75;
constexpr int kFitHeightLimit = 65;
constexpr int kFitHeightLimitItalic = 75;
constexpr int kFitWidthLimit = 60;

// Lowers the request's height until the character fits the frame's limits.
FontRequest fitSymbolFont(const FontMetricsSource& metrics, FontRequest request, int code);

// The picture of one character in a format's font, colour and style, fitted into the
// 75-pixel frame of the reference display. The format's size does not enter it.
std::unique_ptr<SymbolPicture> buildSymbolPicture(const SymbolFormat& format, int code,
                                                  const DisplayMetrics& display,
                                                  const FontMetricsSource& metrics);

// The stand-in's picture, as the grid and the preview show it: the character in the covering
// family, in the format's colour and style. Its records name that family and the character, so
// that a receiver draws the same; the code is kept beside it.
std::unique_ptr<SymbolPicture> buildStandInPicture(const SymbolFormat& format, int code,
                                                   const StandIn& standIn,
                                                   const DisplayMetrics& display,
                                                   const FontMetricsSource& metrics);

} // namespace glyphwell
