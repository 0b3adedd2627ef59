#include "ui/widgets/SymbolListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/fonts/FontCoverage.h"
#include "core/symbols/ColumnLayout.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/symbols/UnicodeStatus.h"
#include "core/system/DisplayMetrics.h"
#include "core/system/Windows1252.h"
#include "ui/widgets/SymbolListAccessible.h"

namespace glyphwell {

SymbolListBox::SymbolListBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("SymbolList"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The symbols are drawn in the format's colour (black at first), never the desktop's text
    // colour, so the grid keeps a white ground on dark desktops as well.
    QPalette ground = viewport()->palette();
    ground.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(ground);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(symbolListAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    // Needed before the first paint or measurement: it fills realisedFont_, from which
    // itemHeight() and so the whole cell geometry follow.
    realiseFont();
}

void SymbolListBox::setFormat(const SymbolFormat& format)
{
    // Compared before format_ is overwritten. The signal waits until realiseFont() is done, so a
    // listener that asks the grid about glyphs or text gets answers for the new font.
    const bool otherFont = format.fontName != format_.fontName;
    format_ = format;
    realiseFont();
    if (otherFont)
        Q_EMIT fontChanged();
}

void SymbolListBox::setFontName(const std::string& name)
{
    // The shortened name is the one compared: a name that limitedFontName() reduces to the current
    // one counts as no change.
    const std::string limited = limitedFontName(name);
    const bool otherFont = limited != format_.fontName;
    format_.fontName = limited;
    realiseFont();
    if (otherFont)
        Q_EMIT fontChanged();
}

void SymbolListBox::setSize(int points)
{
    format_.size = points;
    realiseFont();
}

void SymbolListBox::setColor(Rgb color)
{
    format_.color = color;
    // Colour is no part of the realised font, so a repaint is enough and the caches stay valid.
    viewport()->update();
}

void SymbolListBox::setBold(bool bold)
{
    format_.bold = bold;
    realiseFont();
}

void SymbolListBox::setItalic(bool italic)
{
    format_.italic = italic;
    realiseFont();
}

// The one place where format_ becomes the font for drawing. When font and symbol state come out as
// before, it returns early and leaves caches and scroll bars alone.
void SymbolListBox::realiseFont()
{
    // A screen reader names the grid by its font: "Symbols of Wingdings".
    setAccessibleName(tr("Symbols of %1").arg(QString::fromStdString(format_.fontName)));
    // Sized by the desktop's DPI in the desktop's pixels, then drawn at the widget's scale.
    const QFont realised = inWindowPixels(symbolFont(format_, currentDisplayMetrics().logicalDpi),
                                          desktopPixelsPerWindowPixel());
    const bool symbolFont = isSymbolFamily(QString::fromStdString(format_.fontName));
    // The first activation sets again what the grid already shows; drawing it all again would
    // only delay the moment the window is ready.
    if (fontRealised_ && realised == realisedFont_ &&
        realised.resolveMask() == realisedFont_.resolveMask() && symbolFont == symbolFont_)
        return;
    fontRealised_ = true;
    realisedFont_ = realised;
    symbolFont_ = symbolFont;
    // Without merging, no other family fills the gaps, so rawFont_ answers for this font's own
    // glyphs.
    QFont exact = realised;
    exact.setStyleStrategy(QFont::NoFontMerging);
    rawFont_ = QRawFont::fromFont(exact);
    coverage_.fill(Coverage::Unknown);
    standInFonts_.clear();
    updateScrollBars();
    viewport()->update();
}

namespace {

// The relative luminance of WCAG: each channel is made linear, then weighted. The weights add up
// to 1, so black gives 0 and white 1.
double relativeLuminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The order of the two colours does not matter. The result runs from 1 for equal luminance to (1 +
// 0.05) / (0 + 0.05) = 21 for black on white.
double contrast(const QColor& a, const QColor& b)
{
    const double x = relativeLuminance(a);
    const double y = relativeLuminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// One character centred in a box, pixel for pixel as QPainter::drawText(box, Qt::AlignCenter |
// Qt::TextSingleLine) draws it in the same font, without the toolkit's layout of a line for it:
// a first paint draws some 175 stand-ins, and laying each out cost more than drawing the rest
// of the grid. The layout centres the line (the glyph's advance, the font's ascent and descent)
// in the box, and clips to the box only a line that does not fit in it.
void drawCentredCharacter(QPainter& painter, const QRawFont& font, char32_t character,
                          const QRect& box)
{
    // A character that does not map to exactly one glyph is left undrawn, since the centring below
    // is worked out for a single glyph.
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (glyphs.size() != 1)
        return;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    const QSizeF line(advances.isEmpty() ? 0 : advances.first().x(),
                      font.ascent() + font.descent());
    const QRectF placed(box.x() + (box.width() - line.width()) / 2,
                        box.y() + (box.height() - line.height()) / 2, line.width(), line.height());
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions({QPointF(0, 0)});
    const bool clipped = !QRectF(box).contains(placed);
    if (clipped) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    // Glyph runs are placed by their baseline, so the ascent is added to the top of the line.
    painter.drawGlyphRun(QPointF(placed.x(), placed.y() + font.ascent()), run);
    if (clipped)
        painter.restore();
}

} // namespace

// Fades the ink towards the ground as far as a contrast of 4.5 allows, trying the strongest fade
// first. Black on white passes at once: 0.45 gives a mid grey with a contrast of about 4.76. An
// ink that is itself too close to the ground, such as yellow on white, passes at no step and comes
// back unchanged.
QColor standInColor(const QColor& ink, const QColor& ground)
{
    for (const double towardGround : {0.45, 0.35, 0.25, 0.15}) {
        const QColor mixed =
            QColor::fromRgbF(float(ink.redF() + (ground.redF() - ink.redF()) * towardGround),
                             float(ink.greenF() + (ground.greenF() - ink.greenF()) * towardGround),
                             float(ink.blueF() + (ground.blueF() - ink.blueF()) * towardGround));
        if (contrast(mixed, ground) >= 4.5)
            return mixed;
    }
    return ink;
}

std::optional<StandIn> SymbolListBox::standIn(int index) const
{
    if (index < 0 || index >= kSymbolCount || hasGlyph(index))
        return std::nullopt;
    return standInFor(QString::fromStdString(format_.fontName), codeOfIndex(index), symbolFont_);
}

bool SymbolListBox::hasGlyph(int index) const
{
    if (index < 0 || index >= kSymbolCount)
        return false;
    // Tested on first use and then remembered until realiseFont() resets it, so repeated paints do
    // not ask the font again.
    Coverage& known = coverage_[static_cast<std::size_t>(index)];
    if (known == Coverage::Unknown) {
        const QString text = itemText(index);
        // Text fonts keep the toolkit's own drawing: their gaps are the code page's controls.
        const bool drawn = !symbolFont_ || !rawFont_.isValid() ||
                           (!text.isEmpty() && rawFont_.supportsCharacter(text.at(0)));
        // Judged by the first character of the cell's text. An invalid raw font counts as having
        // the glyph, which leaves the drawing to the toolkit.
        known = drawn ? Coverage::Glyph : Coverage::NoGlyph;
    }
    return known == Coverage::Glyph;
}

void SymbolListBox::paintStandIn(QPainter& painter, int index, const QRect& cell,
                                 const QColor& color, const QColor& ground)
{
    const QColor light = standInColor(color, ground);
    // drawRect() reaches one pixel past the rectangle's right and bottom, hence 2 there against 1
    // at the top left. In a 20-pixel cell the dotted frame runs from 1 to 18 and leaves one pixel
    // free on each side.
    const QRect inner = cell.adjusted(1, 1, -2, -2);
    const std::optional<StandIn> shown = standIn(index);
    if (!shown) {
        // Neither a glyph nor a stand-in: a short dash, unlike any box glyph.
        const int y = inner.center().y();
        // The dash scales with the cell but keeps a minimum: an inner width of 30 gives 5 pixels
        // to each side of the centre, one of 9 still gives 2.
        const int half = std::max(2, inner.width() / 6);
        painter.setPen(QPen(light, std::max(1.0, inner.height() / 24.0)));
        painter.drawLine(inner.center().x() - half, y, inner.center().x() + half, y);
        return;
    }
    painter.save();
    painter.setPen(light);
    drawCentredCharacter(painter, standInFont(shown->family), shown->character, inner);
    painter.setPen(QPen(light, 1, Qt::DotLine));
    painter.drawRect(inner);
    painter.restore();
}

// The covering family at four fifths of the grid's size, the face its name gives alone.
QFont standInFontOf(const QString& family, const QFont& gridFont)
{
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    // A font sized in points reports a pixel size of -1, so the unit that was set is the one
    // scaled. Multiplying before dividing matters in whole numbers: 30 * 4 / 5 is 24. The lower
    // limit keeps a tiny font from reaching size 0.
    if (gridFont.pixelSize() > 0)
        font.setPixelSize(std::max(1, gridFont.pixelSize() * 4 / 5));
    else
        font.setPointSizeF(std::max(1.0, gridFont.pointSizeF() * 0.8));
    return font;
}

// One raw font per family, made at first need from realisedFont_'s size. The reference points into
// the hash, so it must be used before another family is inserted or the cache is cleared;
// paintStandIn() draws with it at once.
const QRawFont& SymbolListBox::standInFont(const QString& family)
{
    auto known = standInFonts_.find(family);
    if (known == standInFonts_.end())
        known =
            standInFonts_.insert(family, QRawFont::fromFont(standInFontOf(family, realisedFont_)));
    return *known;
}

int SymbolListBox::selectedCode() const
{
    return selected_ < 0 ? -1 : codeOfIndex(selected_);
}

// An index of -1 clears the selection; anything else out of range is ignored. Setting the same
// index again still scrolls to it and announces it, but does not repaint.
void SymbolListBox::setSelectedIndex(int index)
{
    if (index < -1 || index >= kSymbolCount)
        return;
    const bool changed = index != selected_;
    selected_ = index;
    if (index >= 0)
        ensureVisible(index);
    if (changed)
        viewport()->update();
    announceSelection();
}

void SymbolListBox::announceSelection()
{
    // With no assistive client listening, no event is built.
    if (selected_ < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(selected_);
    QAccessible::updateAccessibility(&selection);
    // The focus event goes out just when the grid really has the keyboard; sent otherwise, it
    // would draw a screen reader away from the widget in use.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(selected_);
        QAccessible::updateAccessibility(&focus);
    }
}

bool SymbolListBox::viewportEvent(QEvent* event)
{
    // Tooltip requests come with positions relative to the viewport, which is what indexAt()
    // expects. The cell's rectangle passed to showText() makes the tip vanish once the pointer
    // leaves that cell.
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = indexAt(help->pos());
    if (index < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(
        help->globalPos(),
        cellToolTip(QString::fromStdString(format_.fontName), codeOfIndex(index), symbolFont_),
        viewport(), itemRect(index));
    return true;
}

QString SymbolListBox::itemText(int index) const
{
    return symbolText(codeOfIndex(index), symbolFont_);
}

void SymbolListBox::setColumnCount(int columns)
{
    // Negative counts are treated as 0, the single-list layout, and compared in that form so that
    // -1 after 0 changes nothing.
    if (std::max(0, columns) == columns_)
        return;
    columns_ = std::max(0, columns);
    updateScrollBars();
    viewport()->update();
}

void SymbolListBox::recountColumnsOnResize(int advanceOfW)
{
    // Takes effect at the next resize; 0 or less turns the recounting off.
    recountAdvance_ = std::max(0, advanceOfW);
}

int SymbolListBox::itemHeight() const
{
    // At least 1, because the layout methods divide by it.
    return std::max(1, QFontMetrics(realisedFont_).height());
}

// Rows in one column. The single list is one column with every symbol in it; otherwise just whole
// rows count, so a viewport 100 high with items of 24 has 4.
int SymbolListBox::rowCount() const
{
    if (columns_ == 0)
        return kSymbolCount;
    return std::max(1, viewport()->height() / itemHeight());
}

int SymbolListBox::columnWidth() const
{
    return std::max(1, symbolColumnWidth(width(), columns_));
}

int SymbolListBox::visibleColumns() const
{
    return std::max(1, viewport()->width() / columnWidth());
}

// The scroll bars count cells, not pixels: rows in the single list, columns otherwise. Scrolled by
// 3 columns of 8 rows, the first cell is 24.
int SymbolListBox::firstVisibleIndex() const
{
    if (columns_ == 0)
        return verticalScrollBar()->value();
    return horizontalScrollBar()->value() * rowCount();
}

// Gives viewport coordinates, also for cells scrolled out of sight, whose position may be
// negative. With 8 rows and one column scrolled away, index 19 is in column 19 / 8 - 1 = 1 and row
// 19 % 8 = 3.
QRect SymbolListBox::itemRect(int index) const
{
    const int height = itemHeight();
    if (columns_ == 0) {
        const int row = index - verticalScrollBar()->value();
        return QRect(0, row * height, viewport()->width(), height);
    }
    const int rows = rowCount();
    const int column = index / rows - horizontalScrollBar()->value();
    return QRect(column * columnWidth(), (index % rows) * height, columnWidth(), height);
}

int SymbolListBox::indexAt(const QPoint& point) const
{
    // Whole-number division rounds towards zero, so a point at -5 would otherwise hit the first
    // row or column.
    if (point.x() < 0 || point.y() < 0)
        return -1;
    const int height = itemHeight();
    int index;
    if (columns_ == 0) {
        index = verticalScrollBar()->value() + point.y() / height;
    } else {
        const int rows = rowCount();
        const int row = point.y() / height;
        // Below the last whole row there may be a strip with no cells. Without this check a click
        // there would count on into the next column: with 8 rows, row 8 of column 0 would give
        // index 8, which is drawn at the top of column 1.
        if (row >= rows)
            return -1;
        const int column = horizontalScrollBar()->value() + point.x() / columnWidth();
        index = column * rows + row;
    }
    // The last column may be partly filled, and the space after the final symbol belongs to no
    // cell.
    return index < kSymbolCount ? index : -1;
}

// Must run after any change to font height, column count or grid size, since the ranges depend on
// all three. The bar that is not in use gets an empty range, which also puts its value back to 0.
void SymbolListBox::updateScrollBars()
{
    if (columns_ == 0) {
        horizontalScrollBar()->setRange(0, 0);
        const int visibleRows = std::max(1, viewport()->height() / itemHeight());
        verticalScrollBar()->setRange(0, std::max(0, kSymbolCount - visibleRows));
        verticalScrollBar()->setPageStep(visibleRows);
    } else {
        verticalScrollBar()->setRange(0, 0);
        const int rows = rowCount();
        // Rounded up, so a partly filled last column can be reached: 224 symbols in 9 rows need
        // (224 + 8) / 9 = 25 columns, as 24 hold just 216.
        const int totalColumns = (kSymbolCount + rows - 1) / rows;
        const int visible = visibleColumns();
        horizontalScrollBar()->setRange(0, std::max(0, totalColumns - visible));
        horizontalScrollBar()->setPageStep(visible);
    }
    // A new font size, column count or size of the grid moves every cell; the selected one
    // is kept in view.
    if (selected_ >= 0)
        ensureVisible(selected_);
}

// Scrolls as little as possible and not at all for a cell already in view. With 10 rows visible
// from 0, index 12 moves the bar to 12 - 10 + 1 = 3, which makes it the last row shown.
void SymbolListBox::ensureVisible(int index)
{
    if (columns_ == 0) {
        const int visibleRows = std::max(1, viewport()->height() / itemHeight());
        QScrollBar* bar = verticalScrollBar();
        if (index < bar->value())
            bar->setValue(index);
        else if (index >= bar->value() + visibleRows)
            bar->setValue(index - visibleRows + 1);
        return;
    }
    const int column = index / rowCount();
    QScrollBar* bar = horizontalScrollBar();
    if (column < bar->value())
        bar->setValue(column);
    else if (column >= bar->value() + visibleColumns())
        bar->setValue(column - visibleColumns() + 1);
}

void SymbolListBox::paintEvent(QPaintEvent*)
{
    // Only this paint goes without them; the one right after it draws them.
    const bool withoutStandIns = std::exchange(standInsDeferred_, false);
    // The update waits for the event loop, so this paint can reach the screen first. The viewport
    // as context cancels it if the viewport is destroyed before then.
    if (withoutStandIns)
        QTimer::singleShot(0, viewport(), qOverload<>(&QWidget::update));
    QPainter painter(viewport());
    painter.setFont(realisedFont_);
    const QPalette& pal = palette();
    const QColor textColor = QColor::fromRgb(format_.color);
    const QRect area = viewport()->rect();
    // Cells come in order of top edge in the single list and of left edge in columns, so the first
    // one past the viewport ends the loop.
    for (int index = firstVisibleIndex(); index < kSymbolCount; ++index) {
        const QRect cell = itemRect(index);
        if (columns_ == 0 && cell.top() > area.bottom())
            break;
        if (columns_ != 0 && cell.left() > area.right())
            break;
        if (!cell.intersects(area))
            continue;
        const bool selected = index == selected_;
        if (selected)
            painter.fillRect(cell, pal.brush(QPalette::Highlight));
        // On the highlight the format's colour gives way to the palette's, which is meant to be
        // read on it.
        const QColor color = selected ? pal.color(QPalette::HighlightedText) : textColor;
        if (!hasGlyph(index)) {
            if (!withoutStandIns)
                paintStandIn(painter, index, cell, color,
                             selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        } else {
            painter.setPen(color);
            painter.drawText(cell.adjusted(2, 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, itemText(index));
        }
        if (selected && hasFocus()) {
            painter.setPen(QPen(pal.color(QPalette::HighlightedText), 1, Qt::DotLine));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

void SymbolListBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (recountAdvance_ > 0) {
        // Counted in the desktop's pixels, as the advance is.
        const int gridWidth = int(std::lround(width() * desktopPixelsPerWindowPixel()));
        // Assigned directly rather than through setColumnCount(), which returns early when the
        // count is unchanged; the scroll bars need refitting after each resize in any case.
        columns_ = resizedColumnCount(gridWidth, recountAdvance_);
    }
    updateScrollBars();
}

void SymbolListBox::scrollContentsBy(int, int)
{
    // The distances passed in are counted in rows or columns, not pixels, so they cannot be used
    // to shift the picture; the viewport is painted anew.
    viewport()->update();
}

QSize SymbolListBox::sizeHint() const
{
    return QSize(386, 240);
}

void SymbolListBox::selectByUser(int index)
{
    // Lets the key handler step past either end without checks. With nothing selected (-1), Up
    // asks for -2 and lands on 0; at the last cell, Down stays there and, as nothing changed,
    // emits no signal.
    index = std::clamp(index, 0, kSymbolCount - 1);
    if (index == selected_) {
        ensureVisible(index);
        return;
    }
    setSelectedIndex(index);
    Q_EMIT userSelected(index);
}

void SymbolListBox::mousePressEvent(QMouseEvent* event)
{
    // The right button selects the cell its context menu is for; the middle one selects it
    // and hands it on.
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
        return;
    const int index = indexAt(event->position().toPoint());
    // Just a left press on a cell prepares a drag; any other handled press, or one on empty
    // ground, cancels what an earlier press had prepared.
    pressedIndex_ = button == Qt::LeftButton ? index : -1;
    pressedAt_ = event->position().toPoint();
    if (index < 0)
        return;
    // Selected before itemMiddleClicked goes out, so a receiver finds the clicked cell already
    // current.
    selectByUser(index);
    if (button == Qt::MiddleButton)
        Q_EMIT itemMiddleClicked(index);
}

void SymbolListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || pressedIndex_ < 0)
        return;
    // Small movements during a click are not a drag: the pointer must first travel the distance
    // the platform sets.
    if ((event->position().toPoint() - pressedAt_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    const int index = pressedIndex_;
    // Reset before the signal, so one press starts one drag at most, even if further moves arrive
    // while the receiver is still at work.
    pressedIndex_ = -1;
    Q_EMIT dragRequested(index);
}

void SymbolListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void SymbolListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void SymbolListBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    // Dropped from the grid itself, the symbol is copied, not moved.
    event->setDropAction(Qt::CopyAction);
    // acceptProposedAction() would bring back the action the source proposed; plain accept() keeps
    // the copy set above.
    event->accept();
    Q_EMIT dropped(event->mimeData());
}

void SymbolListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = indexAt(event->position().toPoint());
    if (index < 0)
        return;
    // The first press has usually selected the cell already, in which case this adds no second
    // userSelected.
    selectByUser(index);
    Q_EMIT itemDoubleClicked(index);
}

// Searches from the cell after the selection, wraps round and comes to the selected cell last, so
// typing the same key again moves to the next match. The comparison uses the code's Windows-1252
// character whatever the font shows: in a symbol font "j" finds codes 74 and 106 in turn, as case
// is ignored. With nothing selected the search starts at (-1 + 1) % 224 = 0.
int SymbolListBox::typeAheadMatch(const QString& typed) const
{
    const QString wanted = typed.left(1).toCaseFolded();
    for (int step = 1; step <= kSymbolCount; ++step) {
        const int index = (std::max(selected_, -1) + step) % kSymbolCount;
        const auto byte = static_cast<unsigned char>(codeOfIndex(index));
        const QString text = QString(QChar(windows1252ToUnicode(byte))).toCaseFolded();
        if (text == wanted)
            return index;
    }
    return -1;
}

void SymbolListBox::keyPressEvent(QKeyEvent* event)
{
    const int current = selected_;
    // One step sideways is a whole column. In the single list Left and Right act like Up and Down,
    // and a page is the number of rows in view; in columns it is all whole columns in view, for
    // example 8 rows * 3 columns = 24 cells.
    const int rows = columns_ == 0 ? 1 : rowCount();
    const int page = columns_ == 0 ? std::max(1, viewport()->height() / itemHeight())
                                   : rowCount() * visibleColumns();
    switch (event->key()) {
    case Qt::Key_Up:
        selectByUser(current - 1);
        return;
    case Qt::Key_Down:
        selectByUser(current + 1);
        return;
    case Qt::Key_Left:
        selectByUser(columns_ == 0 ? current - 1 : current - rows);
        return;
    case Qt::Key_Right:
        selectByUser(columns_ == 0 ? current + 1 : current + rows);
        return;
    case Qt::Key_PageUp:
        selectByUser(current - page);
        return;
    case Qt::Key_PageDown:
        selectByUser(current + page);
        return;
    case Qt::Key_Home:
        selectByUser(0);
        return;
    case Qt::Key_End:
        selectByUser(kSymbolCount - 1);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Control combinations are left to the base class so that shortcuts are not taken for typing.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        const int match = typeAheadMatch(typed);
        if (match >= 0)
            selectByUser(match);
        // A printable key counts as handled even when no cell matches it, so it does not reach the
        // base class or the parent.
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace glyphwell
