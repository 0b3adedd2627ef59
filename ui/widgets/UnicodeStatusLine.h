#pragma once

#include <QColor>
#include <QFont>
#include <QStatusBar>
#include <QWidget>
#include <future>

#include "core/pictures/GlyphPicture.h"
#include "core/symbols/UnicodeStatus.h"

namespace glyphwell {

// The line at the bottom of the main window: the selected cell's Unicode equivalent and name,
// the equivalent drawn in a font that has it, and a note when the installed font lacks the
// code's glyph. What does not fit is elided; the tooltip and the accessible name hold it all.
class UnicodeStatusLine : public QWidget
{
    Q_OBJECT

public:
    explicit UnicodeStatusLine(QWidget* parent = nullptr);
    ~UnicodeStatusLine() override;

    void setStatus(const UnicodeStatus& status);
    const UnicodeStatus& status() const { return status_; }

    // The font the equivalent is drawn in.
    QFont glyphFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What a picture of the equivalent was drawn for.
    struct PictureKey
    {
        char32_t character = 0;
        QFont font;
        QColor colour;
        qreal pixelRatio = 0;
        int height = 0;

        bool operator==(const PictureKey& other) const;
    };

    PictureKey wantedPicture() const;
    void startFirstPicture();
    const GlyphPicture& glyphPicture();
    int drawGlyph(QPainter& painter, const QRect& strip);

    UnicodeStatus status_;
    PictureKey pictureKey_;
    GlyphPicture picture_;
    // The first equivalent the line shows is drawn on a thread of its own, from its font's file,
    // while the window draws the rest: it is the first use of that font, whose loading by the
    // toolkit (fontconfig's match, FreeType's face, the shaper's tables) costs about a
    // millisecond, more with thousands of fonts, which the window's start would wait for.
    std::future<GlyphPicture> firstPicture_;
    PictureKey firstPictureKey_;
    bool firstPictureAsked_ = false;
};

// A status bar that is the status line itself: the line covers the whole bar, with no strip,
// frame or size grip of the bar's own beside or below it (the window's frame resizes it). A
// message shown in the bar (a menu item's status tip) stands in for the line while it lasts.
class UnicodeStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit UnicodeStatusBar(QWidget* parent = nullptr);

    UnicodeStatusLine* line() const { return line_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    UnicodeStatusLine* line_;
};

} // namespace glyphwell
