/*
 * Builds the recording of one fitted character and keeps the size of each picture that holds it.
 * buildPicture fits the font, lists the drawing records, has writeEmf turn them into bytes and
 * attaches the result to a new picture. forEachRecordedText later replays the records as a small
 * state machine and passes on each text with the state then in force. Before a recording is
 * attached a picture knows its size in pixels; afterwards the extent counts, converted through the
 * reference display. The recording is shared and constant, so resizing a picture changes neither
 * its records nor its bytes.
 */
#include "core/pictures/SymbolPicture.h"

#include <cstdint>
#include <map>

#include "core/pictures/EmfWriter.h"
#include "core/system/MulDiv.h"
#include "core/system/UserError.h"

namespace glyphwell {

// The frame is in hundredths of a millimetre, and so is the display's width once multiplied by
// 100. On a display of 1920 pixels and 480 mm, a frame 1875 wide is 1875 * 1920 / 48000 = 75
// pixels.
int SymbolRecording::frameWidthPixels() const
{
    return mulDiv(frame.right - frame.left, display.widthPixels, display.widthMillimetres * 100);
}

// Height goes by the display's vertical figures, since its pixels need not be square.
int SymbolRecording::frameHeightPixels() const
{
    return mulDiv(frame.bottom - frame.top, display.heightPixels, display.heightMillimetres * 100);
}

// Without a recording there is no display to convert with, so the size last set is returned as it
// is.
int SymbolPicture::pixelWidth() const
{
    if (!recording_)
        return pendingWidth_;
    const DisplayMetrics& display = recording_->display;
    return mulDiv(extentWidth, display.widthPixels, display.widthMillimetres * 100);
}

int SymbolPicture::pixelHeight() const
{
    if (!recording_)
        return pendingHeight_;
    const DisplayMetrics& display = recording_->display;
    return mulDiv(extentHeight, display.heightPixels, display.heightMillimetres * 100);
}

// With a recording only the extent changes: on a display of 1920 pixels and 480 mm, 100 pixels
// become 100 * 48000 / 1920 = 2500. pixelWidth then works back from that extent.
void SymbolPicture::setPixelWidth(int pixels)
{
    if (!recording_) {
        pendingWidth_ = pixels;
        return;
    }
    const DisplayMetrics& display = recording_->display;
    extentWidth = mulDiv(pixels, display.widthMillimetres * 100, display.widthPixels);
}

void SymbolPicture::setPixelHeight(int pixels)
{
    if (!recording_) {
        pendingHeight_ = pixels;
        return;
    }
    const DisplayMetrics& display = recording_->display;
    extentHeight = mulDiv(pixels, display.heightMillimetres * 100, display.heightPixels);
}

// A size set earlier is lost here, so a caller who wants another size sets it after attaching. A
// null recording clears the pending sizes too but leaves the extents as they were.
void SymbolPicture::attach(std::shared_ptr<const SymbolRecording> recording)
{
    recording_ = std::move(recording);
    pendingWidth_ = 0;
    pendingHeight_ = 0;
    if (recording_) {
        extentWidth = recording_->frame.right - recording_->frame.left;
        extentHeight = recording_->frame.bottom - recording_->frame.top;
    }
}

const std::string& SymbolPicture::emfBytes() const
{
    // Lives for the whole program, so that a reference can be returned even when there is no
    // recording.
    static const std::string none;
    return recording_ ? recording_->emf : none;
}

void forEachRecordedText(const SymbolRecording& recording,
                         const std::function<void(const RecordedText&)>& draw)
{
    // The state in force until a record changes it: opaque background, black text and no font.
    int bkMode = record::kOpaque;
    Rgb color = 0x000000;
    // Points into the recording's own records, as do the references in RecordedText; the recording
    // has to outlive the call and whatever draw keeps of them.
    std::map<std::uint32_t, const record::CreateFont*> objects;
    const record::CreateFont* font = nullptr;
    for (const PictureRecord& any : recording.records) {
        if (const auto* r = std::get_if<record::SetBkMode>(&any)) {
            bkMode = r->mode;
        } else if (const auto* r = std::get_if<record::CreateFont>(&any)) {
            objects[r->handle] = r;
        } else if (const auto* r = std::get_if<record::SelectObject>(&any)) {
            const auto found = objects.find(r->handle);
            // A handle that no CreateFont record made, such as the stock font's, leaves the
            // current font selected.
            if (found != objects.end())
                font = found->second;
        } else if (const auto* r = std::get_if<record::SetTextColor>(&any)) {
            color = r->color;
        } else if (const auto* r = std::get_if<record::TextOut>(&any)) {
            if (font)
                draw(RecordedText{*r, *font, color, bkMode});
        } else if (const auto* r = std::get_if<record::DeleteObject>(&any)) {
            // Deleting the selected font deselects it, so later texts are skipped until another
            // font is selected.
            if (font && font->handle == r->handle)
                font = nullptr;
            objects.erase(r->handle);
        }
    }
}

FontRequest recordedFontRequest(const LogicalFont& font)
{
    return {font.faceName, font.height, font.weight, font.italic};
}

// Lowers the height one step at a time and stops at the first that fits. If cell height and
// advance both equal the requested height, an upright font goes from 75 to 65 in the first loop
// and on to 60 in the second. At height 1 the character is accepted even if it is still too large.
FontRequest fitSymbolFont(const FontMetricsSource& metrics, FontRequest request, int code)
{
    // Both loops test before they change anything; the width loop never re-tests the
    // height, which can only have shrunk. Height 1 is as small as a font request goes.
    const int heightLimit = request.italic ? kFitHeightLimitItalic : kFitHeightLimit;
    while (request.height > 1 && metrics.measure(request, code).cellHeight > heightLimit)
        --request.height;
    while (request.height > 1 && metrics.measure(request, code).advance > kFitWidthLimit)
        --request.height;
    return request;
}

namespace {

// The picture of what the metrics draw for drawnCode (an 8-bit code, or a stand-in's Unicode
// character above 255) in the format's colour and style and the face named.
std::unique_ptr<SymbolPicture> buildPicture(const SymbolFormat& format, const std::string& face,
                                            int code, char32_t character,
                                            const DisplayMetrics& display,
                                            const FontMetricsSource& metrics)
{
    auto picture = std::make_unique<SymbolPicture>();
    picture->setPixelWidth(kPictureFramePixels);
    picture->setPixelHeight(kPictureFramePixels);

    // A display without a size cannot be a reference device.
    if (display.widthPixels <= 0 || display.heightPixels <= 0 || display.widthMillimetres <= 0 ||
        display.heightMillimetres <= 0)
        throw UserError("Out of system resources");
    // These extents become the frame below, and attach then reads the same values back from it.
    picture->extentWidth =
        mulDiv(kPictureFramePixels, display.widthMillimetres * 100, display.widthPixels);
    picture->extentHeight =
        mulDiv(kPictureFramePixels, display.heightMillimetres * 100, display.heightPixels);

    auto recording = std::make_shared<SymbolRecording>();
    recording->display = display;
    recording->frame = {0, 0, picture->extentWidth, picture->extentHeight};

    record::TextOut text;
    text.code = static_cast<unsigned char>(code);
    text.character = character;
    const FontRequest fitted = fitSymbolFont(
        metrics, {face, kFitStartHeight, format.weight(), format.italic}, text.drawnCode());
    record::CreateFont font;
    font.font.faceName = fitted.faceName;
    font.font.height = fitted.height;
    font.font.weight = fitted.weight;
    font.font.italic = fitted.italic;
    // Measured once more at the final height, because playing takes the ascent, em size and cell
    // height from this record.
    font.realised = metrics.measure(fitted, text.drawnCode());
    text.advance = font.realised.advance;

    // The order matters: the font is created before it is selected and selected before the text,
    // which would otherwise be skipped. The stock font is selected before the deletion because GDI
    // does not delete a font that is still selected.
    recording->records = {
        record::SetBkMode{record::kTransparent}, font, record::SelectObject{font.handle},
        record::SetTextColor{format.color},      text, record::SelectObject{record::kSystemFont},
        record::DeleteObject{font.handle}};
    // The writer is given the recording itself, so display, frame and records have to be complete
    // by now. Once attached, the recording is reachable only as const.
    recording->emf = writeEmf(*recording);
    picture->attach(std::move(recording));
    return picture;
}

} // namespace

std::unique_ptr<SymbolPicture> buildSymbolPicture(const SymbolFormat& format, int code,
                                                  const DisplayMetrics& display,
                                                  const FontMetricsSource& metrics)
{
    return buildPicture(format, limitedFontName(format.fontName), code, 0, display, metrics);
}

std::unique_ptr<SymbolPicture> buildStandInPicture(const SymbolFormat& format, int code,
                                                   const StandIn& standIn,
                                                   const DisplayMetrics& display,
                                                   const FontMetricsSource& metrics)
{
    return buildPicture(format, limitedFontName(standIn.family.toStdString()), code,
                        standIn.character, display, metrics);
}

} // namespace glyphwell
