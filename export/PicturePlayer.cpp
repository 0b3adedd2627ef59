/*
 * Replays a recorded symbol picture through a QPainter. drawPicture maps the recording's frame
 * onto a target rectangle and walks the records in order; they change a PlayState or, for text,
 * draw with the state as it then stands. Order therefore matters: a font takes effect only once it
 * has been created and then selected. drawPictureAt and renderPicture both go through drawPicture,
 * so there is a single playback path.
 */
#include "export/PicturePlayer.h"

#include <QPainter>
#include <cmath>
#include <map>

#include "browser/SymbolText.h"
#include "export/EmfWriter.h"
#include "export/SymbolPicture.h"

namespace glyphwell {
namespace {

// Fonts are realised this many times larger than the logical size and drawn scaled down,
// so that fractional em sizes keep their precision.
constexpr int kFontOversampling = 16;

// The font pointers refer to records inside the recording, which must therefore stay unchanged
// while it plays.
struct PlayState
{
    int bkMode = record::kOpaque;
    QColor textColor = Qt::black;
    std::map<std::uint32_t, const record::CreateFont*> objects;
    const record::CreateFont* font = nullptr;
};

void drawText(QPainter& painter, const PlayState& state, const record::TextOut& text,
              Smoothing smoothing)
{
    // Text that comes before a font is selected, or after the selected one is deleted, draws
    // nothing.
    if (!state.font)
        return;
    const LogicalFont& logical = state.font->font;
    const CharacterMetrics& realised = state.font->realised;
    SymbolFormat format;
    format.FontName = logical.faceName;
    format.Bold = logical.weight >= 600;
    format.Italic = logical.italic;
    // An em of 10.3 pixels is asked for as 165 (164.8 rounded), which scales back to about 10.31
    // instead of 10.
    QFont font = symbolFontWithPixelHeight(
        format, std::max(1, int(std::lround(realised.emPixels * kFontOversampling))));
    if (smoothing == Smoothing::Aliased)
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));

    painter.save();
    painter.translate(text.x, text.y);
    // Filled before the scaling below, because advance and cellHeight are in logical units.
    if (state.bkMode == record::kOpaque)
        painter.fillRect(QRect(0, 0, text.advance, realised.cellHeight), Qt::white);
    painter.scale(1.0 / kFontOversampling, 1.0 / kFontOversampling);
    painter.setFont(font);
    painter.setPen(state.textColor);
    const QChar character(wideCharacter(text.code, realised.symbolFont));
    // The point lies on the baseline in oversampled units: an ascent of 12 becomes 192, which the
    // scale brings back to 12.
    painter.drawText(QPointF(0, realised.ascent * kFontOversampling), QString(character));
    painter.restore();
}

} // namespace

void drawPicture(QPainter& painter, const SymbolPicture& picture, int left, int top, int right,
                 int bottom, Smoothing smoothing)
{
    const SymbolRecording* recording = picture.recording();
    if (!recording)
        return;
    const int frameWidth = recording->frameWidthPixels();
    const int frameHeight = recording->frameHeightPixels();
    if (frameWidth <= 0 || frameHeight <= 0 || right <= left || bottom <= top)
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smoothing == Smoothing::Antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, smoothing == Smoothing::Antialiased);
    painter.setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
    painter.translate(left, top);
    // The axes scale separately, so a 200 by 100 frame in a 100 by 100 rectangle is halved in
    // width only.
    painter.scale(double(right - left) / frameWidth, double(bottom - top) / frameHeight);

    PlayState state;
    for (const PictureRecord& any : recording->records) {
        if (const auto* r = std::get_if<record::SetBkMode>(&any)) {
            state.bkMode = r->mode;
        } else if (const auto* r = std::get_if<record::CreateFont>(&any)) {
            state.objects[r->handle] = r;
        } else if (const auto* r = std::get_if<record::SelectObject>(&any)) {
            const auto found = state.objects.find(r->handle);
            // An unknown handle leaves the earlier selection in force.
            if (found != state.objects.end())
                state.font = found->second;
        } else if (const auto* r = std::get_if<record::SetTextColor>(&any)) {
            state.textColor = QColor::fromRgb(r->color);
        } else if (const auto* r = std::get_if<record::TextOut>(&any)) {
            drawText(painter, state, *r, smoothing);
        } else if (const auto* r = std::get_if<record::DeleteObject>(&any)) {
            // Cleared so that later text cannot draw with a deleted font.
            if (state.font && state.font->handle == r->handle)
                state.font = nullptr;
            state.objects.erase(r->handle);
        }
    }
    painter.restore();
}

void drawPictureAt(QPainter& painter, const SymbolPicture& picture, int x, int y)
{
    drawPicture(painter, picture, x, y, x + picture.pixelWidth(), y + picture.pixelHeight());
}

QImage renderPicture(const SymbolPicture& picture)
{
    // A QImage of zero width or height is null and cannot be painted on, hence at least one pixel
    // each way.
    QImage image(std::max(1, picture.pixelWidth()), std::max(1, picture.pixelHeight()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawPictureAt(painter, picture, 0, 0);
    return image;
}

} // namespace glyphwell
