/*
 * Plays a symbol recording onto a QPainter as filled glyph outlines, scaled so that the
 * recording's frame covers the target rectangle. drawPicture checks the sizes, sets up clip and
 * scale, and lets forEachRecordedText hand each text with its font, colour and mode to drawText,
 * which fills the path made by outlinePath. drawPictureAt derives the rectangle from the picture's
 * pixel size, and renderPicture uses it on a new transparent image.
 */
#include "core/pictures/PicturePlayer.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/SymbolPicture.h"

namespace glyphwell {
namespace {

// The verbs take their points in turn from one list: one for a move or a line, two for a quadratic
// curve, three for a cubic one, none for a close. If the list runs short, default points stand in,
// so nothing is read past its end.
QPainterPath outlinePath(const GlyphOutline& outline)
{
    QPainterPath path;
    path.setFillRule(outline.evenOddFill ? Qt::OddEvenFill : Qt::WindingFill);
    std::size_t next = 0;
    auto point = [&] {
        const GlyphOutline::Point p =
            next < outline.points.size() ? outline.points[next] : GlyphOutline::Point{};
        ++next;
        return QPointF(p.x, p.y);
    };
    for (const GlyphOutline::Verb verb : outline.verbs) {
        switch (verb) {
        case GlyphOutline::Verb::MoveTo:
            path.moveTo(point());
            break;
        case GlyphOutline::Verb::LineTo:
            path.lineTo(point());
            break;
        case GlyphOutline::Verb::QuadTo: {
            // The control point is read in a statement of its own because C++ does not fix the
            // order in which arguments are evaluated; two point() calls in one argument list could
            // swap the points.
            const QPointF control = point();
            path.quadTo(control, point());
            break;
        }
        case GlyphOutline::Verb::CubicTo: {
            const QPointF control1 = point();
            const QPointF control2 = point();
            path.cubicTo(control1, control2, point());
            break;
        }
        case GlyphOutline::Verb::Close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

// The character is filled from its outline, the same outline the SVG form carries, so that
// every picture form shows the same glyph: the rasteriser's own text drawing would drop the
// emboldening of a family without a bold face at large sizes.
void drawText(QPainter& painter, const RecordedText& recorded, const FontMetricsSource& fonts)
{
    const CharacterMetrics& realised = recorded.font.realised;
    const record::TextOut& text = recorded.text;
    painter.save();
    painter.translate(text.x, text.y);
    if (recorded.bkMode == record::kOpaque)
        painter.fillRect(QRect(0, 0, text.advance, realised.cellHeight), Qt::white);
    const GlyphOutline outline =
        fonts.outline(recordedFontRequest(recorded.font.font), text.drawnCode(), realised.emPixels);
    // Moves from the top of the cell down to the baseline, from which the outline is drawn. The
    // background box above is measured from the cell's top, so it has to be filled before this.
    painter.translate(0, realised.ascent);
    painter.fillPath(outlinePath(outline), QColor::fromRgb(recorded.color));
    painter.restore();
}

} // namespace

void drawPicture(QPainter& painter, const SymbolPicture& picture, int left, int top, int right,
                 int bottom, Smoothing smoothing, const FontMetricsSource& fonts)
{
    const SymbolRecording* recording = picture.recording();
    if (!recording)
        return;
    // Both frame sizes are divisors in the scale below, so an empty frame has to end the call
    // here.
    const int frameWidth = recording->frameWidthPixels();
    const int frameHeight = recording->frameHeightPixels();
    if (frameWidth <= 0 || frameHeight <= 0 || right <= left || bottom <= top)
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smoothing == Smoothing::Antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, smoothing == Smoothing::Antialiased);
    // The clip is set before the translation and the scaling, so it is in the caller's
    // coordinates, and intersecting keeps any clip the caller had set.
    painter.setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
    painter.translate(left, top);
    // Each axis has its own factor: a 75 by 75 frame played into 150 by 300 pixels is scaled by 2
    // across and 4 down, which stretches the glyph.
    painter.scale(double(right - left) / frameWidth, double(bottom - top) / frameHeight);

    forEachRecordedText(*recording,
                        [&](const RecordedText& recorded) { drawText(painter, recorded, fonts); });
    painter.restore();
}

void drawPictureAt(QPainter& painter, const SymbolPicture& picture, int x, int y)
{
    drawPicture(painter, picture, x, y, x + picture.pixelWidth(), y + picture.pixelHeight());
}

QImage renderPicture(const SymbolPicture& picture)
{
    // At least one pixel each way, because QImage makes a null image of a zero size and a painter
    // cannot draw on that.
    QImage image(std::max(1, picture.pixelWidth()), std::max(1, picture.pixelHeight()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawPictureAt(painter, picture, 0, 0);
    return image;
}

} // namespace glyphwell
