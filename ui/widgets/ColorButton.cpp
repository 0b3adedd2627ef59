/*
 * Shows a colour on a tool button and lets the user replace it from a popup of swatches or from
 * the full colour chooser. A click runs dropDown(), which builds a fresh ColorPalette below or
 * above the button; a swatch click goes through choose() back to setColor(), which repaints and
 * signals. "&Other" takes the longer path through chooseOther() and its modal dialog. Both paths
 * close the palette first: closing hides it, and hideEvent() clears the button's palette_ at once,
 * while Qt deletes the object later. The chooser's custom colours are static and so shared by
 * every button in the process.
 */
#include "ui/widgets/ColorButton.h"

#include "ui/kit/Shell.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "core/system/DisplayMetrics.h"

namespace glyphwell {
namespace {

// The mask drops anything above the 24 colour bits, and QColor::fromRgb() makes the result opaque
// whatever the top byte held. 0xBFD7BF becomes red 191, green 215, blue 191.
QColor qcolor(Rgb rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

// QColor::rgb() carries alpha in its top byte, so opaque red arrives as 0xFFFF0000. Masked to
// 0xFF0000, it can be compared with == against the palette table and stored colours.
Rgb rgbOf(const QColor& color)
{
    return static_cast<Rgb>(color.rgb() & 0xFFFFFF);
}

} // namespace

const std::array<Rgb, ColorButton::kPaletteColumns * ColorButton::kPaletteRows>&
ColorButton::paletteColors()
{
    // The position in this table fixes the place on screen: entry i stands in row i / 4, column i
    // % 4. Entry 9, 0x9FBFEF, is therefore in the third row, second column.
    static const std::array<Rgb, kPaletteColumns* kPaletteRows> colors = {
        0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, //
        0xBFD7BF, 0x000000, 0x7F0000, 0x007F00, //
        0x00007F, 0x9FBFEF, 0xBFBFBF, 0xFFFF00, //
        0x00FFFF, 0xFF00FF, 0xFFF7EF, 0x7F7F7F, //
        0x7F7F00, 0x007F7F, 0x7F007F, 0x9F9F9F,
    };
    return colors;
}

// Callers get a reference they may write through; chooseOther() stores the dialog's custom colours
// here, so the next chooser opened from another button offers the same ones.
std::array<Rgb, ColorButton::kCustomColorCount>& ColorButton::customColors()
{
    static std::array<Rgb, kCustomColorCount> colors = [] {
        std::array<Rgb, kCustomColorCount> white;
        white.fill(0xFFFFFF);
        return white;
    }();
    return colors;
}

// otherColor_ is read from the application palette once, here; a later change of palette does not
// alter it.
ColorButton::ColorButton(QWidget* parent)
    : QToolButton(parent), otherColor_(rgbOf(QApplication::palette().color(QPalette::Button)))
{
    connect(this, &QToolButton::clicked, this, &ColorButton::dropDown);
}

void ColorButton::setColor(Rgb color)
{
    // Masked before the comparison, so that 0xFF123456 counts as the 0x123456 already held and
    // causes no signal.
    color &= 0xFFFFFF;
    if (color == color_)
        return;
    // Stored before the signal goes out, so a slot that calls color() gets the new value. A slot
    // that sets the same colour again stops at the check above, which keeps two linked widgets
    // from signalling each other without end.
    color_ = color;
    update();
    Q_EMIT colorChanged(color_);
}

void ColorButton::dropDown()
{
    // One palette at a time: palette_ stays set from here until hideEvent() clears it.
    if (palette_)
        return;
    palette_ = new ColorPalette(this);
    palette_->setAttribute(Qt::WA_DeleteOnClose);
    // The palette is not shown yet, so its size has to be settled here; the placing below needs
    // its real height and width.
    palette_->adjustSize();
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        // The palette goes under the button, or above it if it would run off the bottom. With the
        // button's top at 976, its height 24, a palette 120 high and an area ending at 1039, 1000
        // + 120 is too far down, so the palette starts at 976 - 120 = 856.
        const QRect area = screen->availableGeometry();
        if (place.y() + palette_->height() > area.bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - palette_->height());
        // On a screen narrower than the palette the right limit would fall left of area.left(),
        // and std::clamp is undefined when its limits are reversed; the inner std::max rules that
        // out and the left edge wins.
        place.setX(std::clamp(place.x(), area.left(),
                              std::max(area.left(), area.right() - palette_->width())));
    }
    palette_->move(place);
    palette_->show();
    // The keyboard starts on the current colour when the palette has it.
    ColorSwatch* start = palette_->swatch(0);
    // Just the fixed swatches are searched. A colour from the chooser that is not among them
    // leaves the focus on swatch 0.
    for (int i = 0; i < kPaletteColumns * kPaletteRows; ++i) {
        if (paletteColors()[static_cast<std::size_t>(i)] == color_)
            start = palette_->swatch(i);
    }
    start->setFocus(Qt::PopupFocusReason);
}

void ColorButton::chooseOther()
{
    QColorDialog dialog(qcolor(otherColor_), window());
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    // The toolkit's own chooser always shows its custom colours and its full colour field;
    // a desktop's native one may not.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // The toolkit keeps the chooser's custom colours in a settings file that other programs
    // share; ours last only while the program runs, so theirs are put back afterwards.
    std::array<Rgb, kCustomColorCount>& custom = customColors();
    // The smaller count bounds both loops, so neither the toolkit's slots nor our arrays are
    // overrun.
    const int slots = std::min(QColorDialog::customCount(), kCustomColorCount);
    std::array<QColor, kCustomColorCount> shared;
    for (int i = 0; i < slots; ++i) {
        // Each shared slot is saved before ours overwrites it; the other order would lose the
        // colour to be put back.
        shared[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
        QColorDialog::setCustomColor(i, qcolor(custom[static_cast<std::size_t>(i)]));
    }
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Runs after a cancelled dialog too: custom colours the user defined are kept even when no
    // colour was chosen. Our copy is read before the shared colour returns to the slot.
    for (int i = 0; i < slots; ++i) {
        custom[static_cast<std::size_t>(i)] = rgbOf(QColorDialog::customColor(i));
        QColorDialog::setCustomColor(i, shared[static_cast<std::size_t>(i)]);
    }
    if (!confirmed)
        return;
    // Set before setColor(), so a slot on colorChanged already sees the new otherColor(). It is
    // also kept when the chosen colour equals the current one and no signal follows.
    otherColor_ = rgbOf(dialog.selectedColor());
    setColor(otherColor_);
}

void ColorButton::paintEvent(QPaintEvent*)
{
    // The style draws just the button's frame and state; text, icon and menu mark are taken out of
    // the option because the swatch and the arrow are painted by hand below.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    option.features &= ~QStyleOptionToolButton::HasMenu;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const int arrowWidth = designScaled(11);
    const QRect inner =
        rect().adjusted(designScaled(4), designScaled(4), -designScaled(4), -designScaled(4));
    // Swatch and arrow share the inner width with a small gap. If designScaled() returns its
    // argument unchanged, a 60 by 24 button has an inner width of 52 from x = 4; the swatch takes
    // 39 of it (4 to 42) and the arrow 11 (45 to 55).
    const QRect swatch = inner.adjusted(0, 0, -arrowWidth - designScaled(2), 0);
    const QColor face = isEnabled() ? qcolor(color_) : palette().color(QPalette::Button);
    painter.fillRect(swatch, face);
    painter.setPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid));
    // A one-pixel pen draws the outline one pixel beyond the rectangle's width and height, hence
    // the -1 to stay on the filled area.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));

    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(inner.right() - arrowWidth + 1, inner.top(), arrowWidth, inner.height());
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}

ColorSwatch::ColorSwatch(Rgb color, QWidget* parent) : QAbstractButton(parent), color_(color)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

// The value is kept unmasked, as color() will return it; qcolor() masks it for painting.
void ColorSwatch::setColor(Rgb color)
{
    color_ = color;
    update();
}

QSize ColorSwatch::sizeHint() const
{
    const int side = designScaled(ColorButton::kSwatchPixels);
    return QSize(side, side);
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, qcolor(color_));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (hasFocus() || underMouse()) {
        // The pen is two pixels wide and centred on the line. On an 18-pixel swatch the rectangle
        // runs from 1 to 17, so the stroke covers 0 to 2 and 16 to 18: it hides the shadow outline
        // and is not cut off at the edge.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(area.adjusted(1, 1, -1, -1));
    }
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // QAbstractButton would use the arrow keys to move the focus by its own rules. An ignored
        // event goes on to the parent, where ColorPalette::keyPressEvent() steps through the grid.
        event->ignore(); // the palette moves between swatches
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

ColorPalette::ColorPalette(ColorButton* button) : QFrame(button, Qt::Popup), button_(button)
{
    setObjectName(QStringLiteral("ColorPalette"));
    // The press that closes the palette from outside must not reopen it on the button.
    setAttribute(Qt::WA_NoMouseReplay);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(designScaled(4), designScaled(4), designScaled(4), designScaled(4));
    layout->setSpacing(designScaled(2));
    const auto& colors = ColorButton::paletteColors();
    for (int i = 0; i < ColorButton::kPaletteColumns * ColorButton::kPaletteRows; ++i) {
        auto* swatch = new ColorSwatch(colors[static_cast<std::size_t>(i)], this);
        swatch->setObjectName(QStringLiteral("Swatch%1").arg(i));
        // The colour is read when the click comes, not when the connection is made, so a later
        // setColor() on the swatch is respected.
        connect(swatch, &QAbstractButton::clicked, this,
                [this, swatch] { choose(swatch->color()); });
        layout->addWidget(swatch, i / ColorButton::kPaletteColumns,
                          i % ColorButton::kPaletteColumns, Qt::AlignCenter);
        swatches_[static_cast<std::size_t>(i)] = swatch;
    }

    otherButton_ = new QPushButton(QStringLiteral("&Other"), this);
    otherButton_->setObjectName(QStringLiteral("OtherButton"));
    otherButton_->setFixedHeight(designScaled(ColorButton::kSwatchPixels) + designScaled(4));
    otherSwatch_ = new ColorSwatch(button->otherColor(), this);
    otherSwatch_->setObjectName(QStringLiteral("OtherSwatch"));
    const int below = ColorButton::kPaletteRows;
    layout->addWidget(otherButton_, below, 0, 1, ColorButton::kPaletteColumns - 1);
    layout->addWidget(otherSwatch_, below, ColorButton::kPaletteColumns - 1, Qt::AlignCenter);
    // "&Other" spans three columns; were it wider than they are, the layout would share the
    // excess out unevenly. All four columns are made as wide as that needs, so the swatches
    // stand at even gaps.
    const int spacing = layout->horizontalSpacing();
    const int spanned = ColorButton::kPaletteColumns - 1;
    // Rounded up so that three columns and their two gaps hold the button. For a hint of 80 and a
    // spacing of 2: (80 - 4 + 2) / 3 = 26, and 3 * 26 + 4 = 82 is enough, where 25 would give 79.
    const int columnWidth = std::max(
        designScaled(ColorButton::kSwatchPixels),
        (otherButton_->sizeHint().width() - (spanned - 1) * spacing + spanned - 1) / spanned);
    for (int column = 0; column < ColorButton::kPaletteColumns; ++column)
        layout->setColumnMinimumWidth(column, columnWidth);
    connect(otherSwatch_, &QAbstractButton::clicked, this,
            [this] { choose(otherSwatch_->color()); });
    connect(otherButton_, &QPushButton::clicked, this, [this] {
        // Copied to a local so that nothing of the palette is needed once close() has marked it
        // for deletion.
        ColorButton* owner = button_;
        // The palette goes before the chooser opens; the chooser decides alone.
        close();
        owner->chooseOther();
    });
}

void ColorPalette::hideEvent(QHideEvent* event)
{
    // However it closes, the palette is gone for the button at once, though it is deleted
    // later; the next drop-down makes a new one.
    if (button_->palette_ == this)
        button_->palette_ = nullptr;
    QFrame::hideEvent(event);
}

void ColorPalette::choose(Rgb color)
{
    // Closing comes first, so a slot on colorChanged finds dropDownPalette() null and may open a
    // new one.
    ColorButton* owner = button_;
    close();
    owner->setColor(color);
}

void ColorPalette::moveFocus(int columns, int rows)
{
    const int count = ColorButton::kPaletteColumns * ColorButton::kPaletteRows;
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (swatches_[static_cast<std::size_t>(i)]->hasFocus())
            current = i;
    }
    // None of the fixed swatches has the focus, for instance because otherSwatch_ has it: an arrow
    // key then leads to the first swatch.
    if (current < 0) {
        swatches_[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Each axis wraps within itself. The added count keeps the left side of % from going negative:
    // one step left from column 0 gives (0 - 1 + 4) % 4 = 3 in the same row, and one step down
    // from row 4 gives (4 + 1 + 5) % 5 = 0.
    const int column =
        (current % ColorButton::kPaletteColumns + columns + ColorButton::kPaletteColumns) %
        ColorButton::kPaletteColumns;
    const int row = (current / ColorButton::kPaletteColumns + rows + ColorButton::kPaletteRows) %
                    ColorButton::kPaletteRows;
    swatches_[static_cast<std::size_t>(row * ColorButton::kPaletteColumns + column)]->setFocus(
        Qt::OtherFocusReason);
}

void ColorPalette::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Left:
        moveFocus(-1, 0);
        return;
    case Qt::Key_Right:
        moveFocus(1, 0);
        return;
    case Qt::Key_Up:
        moveFocus(0, -1);
        return;
    case Qt::Key_Down:
        moveFocus(0, 1);
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

} // namespace glyphwell
