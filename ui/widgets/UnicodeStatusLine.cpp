/*
 * Paints a row of description, glyph and note, and a status bar that the row covers. A new status
 * repaints the row and may start its first glyph picture on another thread; painting then collects
 * that result or draws the picture itself. Either way the picture is stored with a key of
 * character, font, colour, pixel ratio and height, and is reused until one of these changes.
 */
#include "ui/widgets/UnicodeStatusLine.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <algorithm>

#include "core/fonts/FontCoverage.h"

namespace glyphwell {
namespace {

constexpr int kPadding = 4;
constexpr int kGap = 10;

} // namespace

bool UnicodeStatusLine::PictureKey::operator==(const PictureKey& other) const
{
    return character == other.character && font == other.font && colour == other.colour &&
           pixelRatio == other.pixelRatio && height == other.height;
}

UnicodeStatusLine::UnicodeStatusLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UnicodeStatusLine"));
    setAccessibleDescription(QStringLiteral("Unicode equivalent of the selected symbol"));
    // The hint's width is ignored by layouts, so a long character name does not widen the window;
    // paintEvent() elides instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// A first picture still being drawn is waited for (std::future's destructor).
UnicodeStatusLine::~UnicodeStatusLine() = default;

void UnicodeStatusLine::setStatus(const UnicodeStatus& status)
{
    // Stored first, because startFirstPicture() reads the character and the family from status_.
    status_ = status;
    setToolTip(status.spokenText());
    setAccessibleName(status.spokenText());
    startFirstPicture();
    update();
}

QFont UnicodeStatusLine::glyphFont() const
{
    QFont glyph = font();
    if (!status_.glyphFamily.isEmpty()) {
        glyph.setFamilies({status_.glyphFamily});
        glyph.setStyleStrategy(QFont::NoFontMerging);
    }
    // At height 24 the glyph is 20 pixels; at height 10 the floor of 8 applies, which also keeps
    // the size positive while the line has no height.
    glyph.setPixelSize(std::max(8, height() - 4));
    return glyph;
}

UnicodeStatusLine::PictureKey UnicodeStatusLine::wantedPicture() const
{
    PictureKey key;
    key.character = status_.codePoint.value_or(0);
    key.font = glyphFont();
    key.colour = palette().color(QPalette::WindowText);
    key.pixelRatio = devicePixelRatioF();
    key.height = height();
    return key;
}

// Only a plain face that starts its file can be read from the file alone; any other is left to
// the toolkit, on the GUI thread, as every later picture is.
void UnicodeStatusLine::startFirstPicture()
{
    if (firstPictureAsked_ || !status_.codePoint || status_.glyphFamily.isEmpty())
        return;
    // Set before the checks below, so a font that fails them is not tried again. A status without
    // a code point or family has already returned, leaving the one attempt to a later status.
    firstPictureAsked_ = true;
    const CoveringFont covering = fontCoveringCharacter(*status_.codePoint);
    if (covering.family != status_.glyphFamily || covering.colour || covering.variable ||
        covering.faceIndex != 0 || covering.file.isEmpty())
        return;
    // Kept beside the result, since a resize or a palette change before the first paint makes the
    // picture outdated.
    firstPictureKey_ = wantedPicture();
    firstPicture_ =
        std::async(std::launch::async, drawGlyphPictureFromFile, covering.file,
                   firstPictureKey_.font.pixelSize(), firstPictureKey_.character,
                   firstPictureKey_.colour, firstPictureKey_.pixelRatio, firstPictureKey_.height);
}

const GlyphPicture& UnicodeStatusLine::glyphPicture()
{
    const PictureKey wanted = wantedPicture();
    // get() blocks until the thread is done and leaves the future invalid, so the result is taken
    // once. One with no advance or an outdated key is dropped, and the test below decides whether
    // to draw.
    if (firstPicture_.valid()) {
        GlyphPicture first = firstPicture_.get();
        if (first.advance > 0 && firstPictureKey_ == wanted) {
            picture_ = std::move(first);
            pictureKey_ = wanted;
        }
    }
    // pictureKey_ starts with pixel ratio 0, which no real screen has, so the empty initial
    // picture is not taken for a match.
    if (!(pictureKey_ == wanted)) {
        picture_ = drawGlyphPicture(QRawFont::fromFont(wanted.font), wanted.character,
                                    wanted.colour, wanted.pixelRatio, wanted.height);
        pictureKey_ = wanted;
    }
    return picture_;
}

// The equivalent at the strip's left; returns its advance.
int UnicodeStatusLine::drawGlyph(QPainter& painter, const QRect& strip)
{
    if (status_.glyphFamily.isEmpty()) {
        // No installed font covers it: the line's own font, with the toolkit's fallbacks, draws
        // what it can.
        const QFont glyph = glyphFont();
        const int advance = QFontMetrics(glyph).horizontalAdvance(status_.glyphText);
        painter.setFont(glyph);
        painter.drawText(QRect(strip.left(), strip.top(), advance, strip.height()), Qt::AlignCenter,
                         status_.glyphText);
        // Put back because paintEvent() draws the note next with the same painter.
        painter.setFont(font());
        return advance;
    }
    const GlyphPicture& picture = glyphPicture();
    painter.drawImage(strip.topLeft(), picture.image);
    return picture.advance;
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
    // At width 400 the row runs from 4 to 395, 392 wide, so the description gets at most 196. One
    // that is 120 wide puts the glyph at 4 + 120 + 10 = 134.
    const QRect line = rect().adjusted(kPadding, 0, -kPadding, 0);
    const QFontMetrics text = fontMetrics();
    int x = line.left();

    // The description takes at most half the line, so the glyph and the note stay in view.
    const QString description =
        text.elidedText(status_.description, Qt::ElideRight, line.width() / 2);
    painter.drawText(QRect(x, line.top(), line.right() - x, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, description);
    x += text.horizontalAdvance(description) + kGap;

    if (!status_.glyphText.isEmpty())
        x += drawGlyph(painter, QRect(x, line.top(), line.right() - x, line.height())) + kGap;

    if (!status_.glyphNote.isEmpty() && x < line.right()) {
        const QString note = text.elidedText(status_.glyphNote, Qt::ElideRight, line.right() - x);
        painter.drawText(QRect(x, line.top(), line.right() - x, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, note);
    }
}

// The line is a child of the bar but is not added with addWidget(), so resizeEvent() has to place
// it. messageChanged() carries an empty text when a message ends, which shows the line again.
UnicodeStatusBar::UnicodeStatusBar(QWidget* parent)
    : QStatusBar(parent), line_(new UnicodeStatusLine(this))
{
    setSizeGripEnabled(false);
    // Not one of the bar's items: those sit inside margins and a frame of the bar's own.
    connect(this, &QStatusBar::messageChanged, line_,
            [this](const QString& message) { line_->setVisible(message.isEmpty()); });
}

void UnicodeStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    line_->setGeometry(rect());
}

} // namespace glyphwell
