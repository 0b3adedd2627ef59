#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QRawFont>
#include <array>
#include <optional>

class QMimeData;

#include "core/symbols/SymbolFormat.h"
#include "core/symbols/UnicodeStatus.h"

namespace glyphwell {

// A stand-in's colour: the ink mixed toward the ground, lighter than a glyph of the font so that
// it reads at a glance as a stand-in, but kept at a contrast of 4.5 to the ground.
QColor standInColor(const QColor& ink, const QColor& ground);

// The font a stand-in of the grid's font is drawn in: the covering family, smaller.
QFont standInFontOf(const QString& family, const QFont& gridFont);

// The character grid: the 224 codes 32..255 in a multi-column list that runs down each
// column, then on to the next. It holds the one live SymbolFormat (its font). A selection
// made by the user (mouse, keys, type-ahead) is announced with userSelected(); one made by
// the program is not.
class SymbolListBox : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit SymbolListBox(QWidget* parent = nullptr);

    const SymbolFormat& format() const { return format_; }
    void setFormat(const SymbolFormat& format);
    void setFontName(const std::string& name);
    void setSize(int points);
    void setColor(Rgb color);
    void setBold(bool bold);
    void setItalic(bool italic);

    // -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    int selectedCode() const;
    void setSelectedIndex(int index);

    // The grid's font as realised on this screen.
    const QFont& realisedFont() const { return realisedFont_; }
    // The next paint leaves the cells of codes without a glyph blank, and their stand-ins are
    // drawn right after it: the window's first paint is not held up by them (each is a glyph
    // of another font, found, loaded and hinted: some 2 ms for a Wingdings without most of its
    // glyphs, 5 ms among thousands of fonts).
    void deferStandInsPastNextPaint() { standInsDeferred_ = true; }
    // The catalogue's answer for the grid's font (isSymbolFamily), kept with the realised font.
    bool fontIsSymbolFamily() const { return symbolFont_; }
    QString itemText(int index) const;
    // Whether this copy of the font draws a glyph of its own for the cell's code. A cell
    // without one shows a stand-in: the code's Unicode equivalent in a font that covers it,
    // lighter and in a dotted frame, or a short dash where there is no equivalent.
    bool hasGlyph(int index) const;
    // What a cell without a glyph shows: its equivalent and the family that covers it; nothing
    // for a cell with a glyph, or one with no equivalent or no font that covers it.
    std::optional<StandIn> standIn(int index) const;

    // 0 turns the grid into a single-column list.
    int columnCount() const { return columns_; }
    void setColumnCount(int columns);
    // From then on a resize counts the columns again from this advance of "W", in the
    // desktop's pixels (at least one column), so that no column is narrower than the pitch;
    // 0 keeps the count as it is set.
    void recountColumnsOnResize(int advanceOfW);
    int columnWidth() const;
    int rowCount() const;
    int itemHeight() const;
    QRect itemRect(int index) const;
    int indexAt(const QPoint& viewportPoint) const;

Q_SIGNALS:
    void userSelected(int index);
    void itemDoubleClicked(int index);
    void itemMiddleClicked(int index);
    // The left button moved far enough from where it pressed a cell to drag it.
    void dragRequested(int index);
    // Text (or a symbol of this program) dropped on the grid.
    void dropped(const QMimeData* data);
    // The font the grid shows has changed, and with it what is a code of the current font.
    void fontChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override; // a cell's tooltip
    QSize sizeHint() const override;

private:
    void realiseFont();
    void updateScrollBars();
    void ensureVisible(int index);
    int visibleColumns() const;
    int firstVisibleIndex() const;
    void selectByUser(int index);
    void announceSelection(); // to assistive technology
    int typeAheadMatch(const QString& typed) const;
    void paintStandIn(QPainter& painter, int index, const QRect& cell, const QColor& color,
                      const QColor& ground);
    const QRawFont& standInFont(const QString& family);

    SymbolFormat format_;
    QFont realisedFont_;
    bool fontRealised_ = false;
    bool symbolFont_ = true;
    QRawFont rawFont_; // the realised font's engine, for its glyph coverage
    enum class Coverage : unsigned char { Unknown, Glyph, NoGlyph };
    mutable std::array<Coverage, 224> coverage_{};
    // The stand-ins' fonts at the stand-ins' size, by family, for as long as the grid's font.
    QHash<QString, QRawFont> standInFonts_;
    bool standInsDeferred_ = false;
    int selected_ = -1;
    int columns_ = 21;
    int recountAdvance_ = 0;
    QPoint pressedAt_;
    int pressedIndex_ = -1;
};

} // namespace glyphwell
