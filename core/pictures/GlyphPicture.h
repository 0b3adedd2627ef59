#pragma once

#include <QColor>
#include <QImage>
#include <QRawFont>
#include <QString>

namespace glyphwell {

// One character as the status line shows it: centred on a strip of the line's height, in a
// colour, at the line's pixel ratio, with its advance in the line's pixels.
struct GlyphPicture
{
    QImage image;
    int advance = 0; // 0: nothing was drawn
};

// In a font of the toolkit's database (QRawFont::fromFont), on the GUI thread. A character the
// font lacks shows as its missing-glyph box.
GlyphPicture drawGlyphPicture(const QRawFont& font, char32_t character, const QColor& colour,
                              qreal pixelRatio, int height);

// The same in the first face of a font file, which the toolkit's engine reads without its font
// database: fit for any thread. A font of the database would wait for the database's lock
// while the GUI thread draws, and hold up the GUI thread while it loads. The file is mapped, so
// only the parts FreeType reads are read in. Nothing is drawn when the file is not a font.
GlyphPicture drawGlyphPictureFromFile(const QString& file, int pixelSize, char32_t character,
                                      const QColor& colour, qreal pixelRatio, int height);

} // namespace glyphwell
