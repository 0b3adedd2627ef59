#include "core/pictures/GlyphPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <cmath>

namespace glyphwell {

GlyphPicture drawGlyphPicture(const QRawFont& font, char32_t character, const QColor& colour,
                              qreal pixelRatio, int height)
{
    GlyphPicture picture;
    if (!font.isValid() || height <= 0 || pixelRatio <= 0)
        return picture;
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (glyphs.isEmpty())
        return picture;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs.first(1));
    const qreal advance = advances.isEmpty() ? 0 : advances.first().x();
    picture.advance = qRound(advance);
    if (picture.advance <= 0)
        return picture;

    picture.image = QImage(static_cast<int>(std::ceil(picture.advance * pixelRatio)),
                           static_cast<int>(std::ceil(height * pixelRatio)),
                           QImage::Format_ARGB32_Premultiplied);
    picture.image.setDevicePixelRatio(pixelRatio);
    picture.image.fill(Qt::transparent);
    // The font's ascent and descent centred on the strip, the baseline on a whole device pixel.
    const qreal baseline =
        std::round(((height - font.ascent() - font.descent()) / 2 + font.ascent()) * pixelRatio) /
        pixelRatio;
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs.first(1));
    // Centred across the whole pixels it is given, in the toolkit's 1/64 pixel steps.
    const qint64 offset = (qint64(picture.advance) * 64 - qRound64(advance * 64)) / 2;
    run.setPositions({QPointF(offset / 64.0, baseline)});
    QPainter painter(&picture.image);
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return picture;
}

GlyphPicture drawGlyphPictureFromFile(const QString& file, int pixelSize, char32_t character,
                                      const QColor& colour, qreal pixelRatio, int height)
{
    // Not a FIFO or a device, whose opening could wait for ever.
    if (!QFileInfo(file).isFile())
        return {};
    QFile fontFile(file);
    if (!fontFile.open(QIODevice::ReadOnly) || fontFile.size() <= 0)
        return {};
    const uchar* bytes = fontFile.map(0, fontFile.size());
    if (!bytes)
        return {};
    // Declared after the file, so the font goes before the mapping it reads from.
    const QRawFont font(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes),
                                                static_cast<qsizetype>(fontFile.size())),
                        pixelSize);
    return drawGlyphPicture(font, character, colour, pixelRatio, height);
}

} // namespace glyphwell
