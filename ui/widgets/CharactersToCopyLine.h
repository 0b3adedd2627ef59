#pragma once

#include <QFont>

class QMimeData;
#include <QWidget>
#include <functional>
#include <vector>

#include "core/symbols/CharactersToCopy.h"

namespace glyphwell {

// The "Characters to copy" line: the collected symbols in a row, each drawn in its own font,
// size (as large as the line allows), colour and styles on a white ground, with a cursor and
// a selection edited from the keyboard as in a one-line text field: the arrows (with Shift to
// select), Home and End, Backspace and Delete, Ctrl+A. Every change is announced with
// changed().
class CharactersToCopyLine : public QWidget
{
    Q_OBJECT

public:
    explicit CharactersToCopyLine(QWidget* parent = nullptr);

    const CharactersToCopy& line() const { return line_; }
    const std::vector<FormattedSymbol>& symbols() const { return line_.symbols(); }
    void setSymbols(std::vector<FormattedSymbol> symbols); // not announced
    // At the cursor, in place of the selection; false when the line is full.
    bool addSymbol(const FormattedSymbol& symbol);
    void clear();

    // What a symbol's tooltip and its part of the accessible description say.
    void setCaption(std::function<QString(const FormattedSymbol&)> caption);

    // The rectangle a symbol is drawn in, in the widget's coordinates.
    QRect symbolRect(std::size_t index) const;
    // The position between symbols nearest to a point.
    std::size_t positionAt(const QPoint& point) const;

Q_SIGNALS:
    void changed();
    // Text (or a symbol of this program) dropped on the line.
    void dropped(const QMimeData* data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override; // a symbol's tooltip
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QSize sizeHint() const override;

private:
    struct Shown
    {
        QFont font;
        QString text;
        int left = 0; // in the row, before scrolling
        int width = 0;
    };
    void layoutSymbols();
    void afterEdit(bool edited);
    void keepCursorVisible();
    int cursorX(std::size_t position) const;
    QRect rowRect() const;

    CharactersToCopy line_;
    std::vector<Shown> shown_;
    std::function<QString(const FormattedSymbol&)> caption_;
    int scroll_ = 0;
};

} // namespace glyphwell
