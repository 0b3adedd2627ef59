#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>
#include <QToolButton>
#include <array>

#include "core/symbols/SymbolFormat.h"

class QPushButton;

namespace glyphwell {

class ColorPalette;

// A button that shows a colour on its face, with a drop-down arrow, and drops down a
// palette to choose another: 20 fixed swatches, "&Other" for the colour chooser, and a
// swatch of the colour last chosen there.
class ColorButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int kPaletteColumns = 4;
    static constexpr int kPaletteRows = 5;
    static constexpr int kSwatchPixels = 18; // at 96 pixels per inch
    static constexpr int kCustomColorCount = 16;

    // Row by row, left to right.
    static const std::array<Rgb, kPaletteColumns * kPaletteRows>& paletteColors();
    // The colour chooser's custom colours: white at start, kept only while the program runs.
    static std::array<Rgb, kCustomColorCount>& customColors();

    explicit ColorButton(QWidget* parent = nullptr);

    Rgb color() const { return color_; }
    // Announces colorChanged only when the colour is a different one.
    void setColor(Rgb color);

    // The colour last confirmed in the chooser; the button face's colour until then.
    Rgb otherColor() const { return otherColor_; }

    // The palette while it is dropped down, else nullptr.
    ColorPalette* dropDownPalette() const { return palette_; }
    void dropDown();

Q_SIGNALS:
    void colorChanged(glyphwell::Rgb color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ColorPalette;
    void chooseOther();

    Rgb color_ = 0x000000;
    Rgb otherColor_;
    QPointer<ColorPalette> palette_;
};

// One colour of the palette; Enter, Space or a click chooses it.
class ColorSwatch : public QAbstractButton
{
    Q_OBJECT

public:
    ColorSwatch(Rgb color, QWidget* parent);
    Rgb color() const { return color_; }
    void setColor(Rgb color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Rgb color_;
};

// The dropped-down palette. A click outside it closes it without a choice.
class ColorPalette : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPalette(ColorButton* button);

    ColorSwatch* swatch(int index) const { return swatches_[static_cast<std::size_t>(index)]; }
    ColorSwatch* otherSwatch() const { return otherSwatch_; }
    QPushButton* otherButton() const { return otherButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void choose(Rgb color);
    void moveFocus(int columns, int rows);

    ColorButton* button_;
    std::array<ColorSwatch*, ColorButton::kPaletteColumns * ColorButton::kPaletteRows> swatches_{};
    ColorSwatch* otherSwatch_ = nullptr;
    QPushButton* otherButton_ = nullptr;
};

} // namespace glyphwell
