#pragma once

#include <QAbstractScrollArea>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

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
    // The catalogue's answer for the grid's font (isSymbolFamily), kept with the realised font.
    bool fontIsSymbolFamily() const { return symbolFont_; }
    QString itemText(int index) const;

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
    // The font the grid shows has changed, and with it what is a code of the current font.
    void fontChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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

    SymbolFormat format_;
    QFont realisedFont_;
    bool fontRealised_ = false;
    bool symbolFont_ = true;
    int selected_ = -1;
    int columns_ = 21;
    int recountAdvance_ = 0;
};

} // namespace glyphwell
