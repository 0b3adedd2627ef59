/*
 * Lays out a symbol's description, the glyph itself and a note from left to right on a single
 * line, each part starting where the one before it ended. setStatus stores the status that
 * painting and the size hint read later, and asks for a repaint. The glyph is measured and drawn
 * in a font of its own, the other two parts in the widget's font.
 */
#include "browser/UnicodeStatusLine.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace glyphwell {
namespace {

constexpr int kPadding = 4;
constexpr int kGap = 10;

} // namespace

UnicodeStatusLine::UnicodeStatusLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UnicodeStatusLine"));
    setAccessibleDescription(QStringLiteral("Unicode equivalent of the selected symbol"));
    // With the horizontal policy Ignored the layout disregards the width hint, so a long
    // description cannot widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void UnicodeStatusLine::setStatus(const UnicodeStatus& status)
{
    status_ = status;
    setToolTip(status.spokenText());
    setAccessibleName(status.spokenText());
    update();
}

QFont UnicodeStatusLine::glyphFont() const
{
    QFont glyph = font();
    if (!status_.glyphFamily.isEmpty()) {
        glyph.setFamilies({status_.glyphFamily});
        // Without merging, Qt does not borrow a glyph the family lacks from another font.
        glyph.setStyleStrategy(QFont::NoFontMerging);
    }
    // The glyph follows the widget's height: 24 pixels give a size of 20. The floor of 8 keeps the
    // size positive while the widget is very low or has no height yet.
    glyph.setPixelSize(std::max(8, height() - 4));
    return glyph;
}

QSize UnicodeStatusLine::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(status_.spokenText()) + 4 * kGap,
                 fontMetrics().height() + 4);
}

QSize UnicodeStatusLine::minimumSizeHint() const
{
    return QSize(0, fontMetrics().height());
}

void UnicodeStatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect line = rect().adjusted(kPadding, 0, -kPadding, 0);
    const QFontMetrics text = fontMetrics();
    int x = line.left();

    // The description takes at most half the line, so the glyph and the note stay in view.
    const QString description =
        text.elidedText(status_.description, Qt::ElideRight, line.width() / 2);
    painter.drawText(QRect(x, line.top(), line.right() - x, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, description);
    // Advances by the width of the elided text, so the glyph follows what was really drawn.
    x += text.horizontalAdvance(description) + kGap;

    if (!status_.glyphText.isEmpty()) {
        const QFont glyph = glyphFont();
        painter.setFont(glyph);
        const int advance = QFontMetrics(glyph).horizontalAdvance(status_.glyphText);
        painter.drawText(QRect(x, line.top(), advance, line.height()), Qt::AlignCenter,
                         status_.glyphText);
        // The note was measured with the widget's font, so that font has to be back before it is
        // drawn.
        painter.setFont(font());
        x += advance + kGap;
    }

    // A wide glyph can push x past the right edge; then no width is left and the note is dropped.
    if (!status_.glyphNote.isEmpty() && x < line.right()) {
        const QString note = text.elidedText(status_.glyphNote, Qt::ElideRight, line.right() - x);
        painter.drawText(QRect(x, line.top(), line.right() - x, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, note);
    }
}

} // namespace glyphwell
