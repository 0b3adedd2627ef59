/*
 * Draws and edits a row of formatted symbols from two parallel lists: line_ holds the symbols,
 * cursor and selection, and shown_ holds the font, text and place of the symbol with the same
 * index. A change to the symbols goes through line_, then layoutSymbols() to rebuild shown_, then
 * afterEdit() to scroll, describe, repaint and possibly announce. A mere cursor move skips the
 * layout. Places in shown_ ignore scrolling; scroll_ is subtracted when drawing and added when a
 * mouse point is turned into a position.
 */
#include "ui/widgets/CharactersToCopyLine.h"

#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>

#include "core/symbols/SymbolText.h"
#include "core/system/DisplayMetrics.h"

namespace glyphwell {
namespace {

constexpr int kPadding = 3; // between the frame and the symbols
constexpr int kGap = 2;     // between two symbols

} // namespace

CharactersToCopyLine::CharactersToCopyLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CharactersToCopy"));
    setFocusPolicy(Qt::StrongFocus);
    // No key inserts text here, so keys come straight to keyPressEvent without an input method in
    // between.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(true);
    setAccessibleName(tr("Characters to copy"));
    // The symbols keep their own colours, so the ground stays white on dark desktops too.
    QPalette ground = palette();
    ground.setColor(QPalette::Base, Qt::white);
    setPalette(ground);
    setMinimumHeight(QFontMetrics(font()).height() + 2 * kPadding);
    afterEdit(false);
}

// The accessible description is built from the captions, so it is rebuilt here for symbols already
// in the line.
void CharactersToCopyLine::setCaption(std::function<QString(const FormattedSymbol&)> caption)
{
    caption_ = std::move(caption);
    afterEdit(false);
}

void CharactersToCopyLine::setSymbols(std::vector<FormattedSymbol> symbols)
{
    line_.assign(std::move(symbols));
    layoutSymbols();
    afterEdit(false);
}

bool CharactersToCopyLine::addSymbol(const FormattedSymbol& symbol)
{
    // A refused symbol leaves layout and description as they were, and changed() is not emitted.
    if (!line_.insert(symbol))
        return false;
    layoutSymbols();
    afterEdit(true);
    return true;
}

void CharactersToCopyLine::clear()
{
    // Read before clearing: emptying a line that is already empty does not emit changed().
    const bool edited = !line_.empty();
    line_.clear();
    layoutSymbols();
    afterEdit(edited);
}

QRect CharactersToCopyLine::rowRect() const
{
    return rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
}

// Must run after each change to line_'s symbols and before the next paint or hit test, because
// those use one index for both lists.
void CharactersToCopyLine::layoutSymbols()
{
    // Each symbol at its size on this desktop, as the grid draws it, but never taller than the
    // line: a 72-point symbol is shown as large as fits.
    const int room = std::max(1, rowRect().height());
    const int dpi = currentDisplayMetrics().logicalDpi;
    const double scale = desktopPixelsPerWindowPixel();
    shown_.clear();
    int left = 0;
    for (const FormattedSymbol& symbol : line_.symbols()) {
        Shown item;
        item.font = inWindowPixels(symbolFont(symbol.format, dpi), scale);
        const int height = QFontMetrics(item.font).height();
        // Integer scaling by height: a 96-pixel font 120 high in a room of 24 becomes 96 * 24 /
        // 120 = 19 pixels. pixelSize() is -1 for a font sized in points, which is left alone.
        if (height > room && item.font.pixelSize() > 0)
            item.font.setPixelSize(std::max(1, item.font.pixelSize() * room / height));
        item.text =
            symbolText(symbol.code, isSymbolFamily(QString::fromStdString(symbol.format.fontName)));
        const QFontMetrics metrics(item.font);
        // The ink can be wider than the advance, and a combining mark may have no advance at all;
        // a third of the height keeps such a symbol wide enough to see and click.
        item.width = std::max({metrics.horizontalAdvance(item.text),
                               metrics.boundingRect(item.text).width(), metrics.height() / 3});
        item.left = left;
        left += item.width + kGap;
        shown_.push_back(item);
    }
}

// In row coordinates before scrolling, in the middle of the gap. With widths 10 and 14 the symbols
// start at 0 and 12, so position 1 is at 11 and the end at 27.
int CharactersToCopyLine::cursorX(std::size_t position) const
{
    if (position < shown_.size())
        return shown_[position].left - kGap / 2;
    return shown_.empty() ? 0 : shown_.back().left + shown_.back().width + kGap / 2;
}

// Not clipped to the row: a symbol scrolled out of view gets a rectangle outside it. An index past
// the end gives an empty rectangle.
QRect CharactersToCopyLine::symbolRect(std::size_t index) const
{
    if (index >= shown_.size())
        return {};
    const QRect row = rowRect();
    return QRect(row.left() + shown_[index].left - scroll_, row.top(), shown_[index].width,
                 row.height());
}

// The middle of each symbol divides the positions: with widths 10 and 14, x = 4 gives 0, 5 to 18
// give 1, and 19 or more gives 2.
std::size_t CharactersToCopyLine::positionAt(const QPoint& point) const
{
    const int x = point.x() - rowRect().left() + scroll_;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (x < shown_[i].left + shown_[i].width / 2)
            return i;
    }
    return shown_.size();
}

void CharactersToCopyLine::keepCursorVisible()
{
    const int width = rowRect().width();
    const int x = cursorX(line_.cursor());
    // A cursor at 130 in a row 100 wide sets scroll_ to 31, which puts it on the last pixel, 99.
    if (x - scroll_ > width - 1)
        scroll_ = x - width + 1;
    if (x - scroll_ < 0)
        scroll_ = std::max(0, x);
    const int total = cursorX(shown_.size());
    // After a deletion or a widening the old offset may leave empty room at the right; the clamp
    // pulls the row back.
    scroll_ = std::clamp(scroll_, 0, std::max(0, total - width + 1));
}

// Cursor moves pass false, so changed() is emitted only when the symbols themselves were edited.
// It comes last, when scrolling and description are already up to date.
void CharactersToCopyLine::afterEdit(bool edited)
{
    keepCursorVisible();
    QStringList parts;
    if (caption_) {
        for (const FormattedSymbol& symbol : line_.symbols())
            parts << caption_(symbol);
    }
    setAccessibleDescription(line_.empty() ? tr("Empty") : parts.join(QStringLiteral("; ")));
    update();
    if (edited)
        Q_EMIT changed();
}

void CharactersToCopyLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);

    const QRect row = rowRect();
    painter.setClipRect(row);
    const bool focused = hasFocus();
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const QRect cell = symbolRect(i);
        if (cell.right() < row.left() || cell.left() > row.right())
            continue;
        const bool selected =
            line_.hasSelection() && i >= line_.selectionStart() && i < line_.selectionEnd();
        QColor ink = QColor::fromRgb(static_cast<QRgb>(line_.symbols()[i].format.color));
        if (selected) {
            // Widened by the gap, half on each side, so that the highlights of neighbouring
            // symbols meet without a stripe between them.
            painter.fillRect(cell.adjusted(-kGap / 2, 0, kGap - kGap / 2, 0),
                             palette().color(focused ? QPalette::Active : QPalette::Inactive,
                                             QPalette::Highlight));
            ink = palette().color(QPalette::HighlightedText);
        }
        painter.setFont(shown_[i].font);
        painter.setPen(ink);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, shown_[i].text);
    }
    // QWidget repaints on focus changes by default, so the cursor comes and goes with the focus
    // without a handler here.
    if (focused && !line_.hasSelection()) {
        const int x = row.left() + cursorX(line_.cursor()) - scroll_;
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(x, row.top(), x, row.bottom());
    }
}

void CharactersToCopyLine::keyPressEvent(QKeyEvent* event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    if (event->matches(QKeySequence::SelectAll)) {
        line_.selectAll();
        afterEdit(false);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        line_.moveBy(-1, extend);
        afterEdit(false);
        return;
    case Qt::Key_Right:
        line_.moveBy(1, extend);
        afterEdit(false);
        return;
    case Qt::Key_Home:
        line_.moveTo(0, extend);
        afterEdit(false);
        return;
    case Qt::Key_End:
        line_.moveTo(line_.size(), extend);
        afterEdit(false);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        const bool removed =
            event->key() == Qt::Key_Backspace ? line_.backspace() : line_.deleteForward();
        // Runs even when nothing was removed; only the announcement depends on removed.
        layoutSymbols();
        afterEdit(removed);
        return;
    }
    default:
        // The base class ignores the key, which lets the parent widget have it.
        QWidget::keyPressEvent(event);
    }
}

void CharactersToCopyLine::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    line_.moveTo(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    afterEdit(false);
}

void CharactersToCopyLine::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Extends from where the press put the cursor, so dragging selects.
    line_.moveTo(positionAt(event->position().toPoint()), true);
    afterEdit(false);
}

void CharactersToCopyLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The row's height limits the size of the symbols, so a resize needs a new layout and not just
    // new scrolling.
    layoutSymbols();
    keepCursorVisible();
}

bool CharactersToCopyLine::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && caption_) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            if (symbolRect(i).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), caption_(line_.symbols()[i]), this,
                                   symbolRect(i));
                return true;
            }
        }
        // Over a gap or the empty end, a tooltip still open from a symbol is taken down.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void CharactersToCopyLine::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

// The symbols go in where they are dropped.
void CharactersToCopyLine::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    // The cursor follows the drag to show where the drop will go; any selection is given up.
    line_.moveTo(positionAt(event->position().toPoint()), false);
    afterEdit(false);
    event->acceptProposedAction();
}

void CharactersToCopyLine::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    line_.moveTo(positionAt(event->position().toPoint()), false);
    // Forced to a copy, so that a source offering a move does not delete its own text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Nothing is inserted here: the receiver adds the symbols at the cursor just placed. The data
    // belongs to the drag, so it must be used during the signal and not kept.
    Q_EMIT dropped(event->mimeData());
}

QSize CharactersToCopyLine::sizeHint() const
{
    // With a font 16 high this asks for 32, above the minimum of 22, and leaves 26 for the
    // symbols.
    return {200, QFontMetrics(font()).height() * 2};
}

} // namespace glyphwell
