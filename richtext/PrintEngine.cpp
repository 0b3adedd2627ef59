/*
 * Prints a list of lines on a paged device and counts the pages. Paper size and margins in twips
 * become a pixel rectangle; the cells of a line are laid out to their share of its width, then
 * drawn from the top down by a painter that keeps the current height and turns the pages. A lone
 * cell outside a row may run on over a page break, while a row moves to the next page whole. A
 * device that refuses to start, turn a page or end raises a UserError.
 */
#include "richtext/PrintEngine.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/FontFamilies.h"
#include "platform/UserError.h"

namespace glyphwell {

int twipsToPixels(int twips, int dpi)
{
    // A twip is 1/1440 inch, so 720 twips at 600 dpi give 300 pixels.
    return static_cast<int>(std::lround(double(twips) * dpi / 1440.0));
}

PageGeometry pageGeometry(const PageLayout& paper, int dpiX, int dpiY, QPoint printableOffset)
{
    PageGeometry page;
    // Margins count from the paper's edge but painting starts at the corner of the printable area,
    // so the offset comes off: a margin of 1440 twips at 600 dpi with an offset of 100 gives 600 -
    // 100 = 500.
    page.left = twipsToPixels(paper.MarginLeft, dpiX) - printableOffset.x();
    page.top = twipsToPixels(paper.MarginTop, dpiY) - printableOffset.y();
    // A width is a distance, so no offset applies; margins that together exceed the paper give 0
    // rather than a negative width.
    page.width =
        std::max(0, twipsToPixels(paper.PaperWidth, dpiX) - twipsToPixels(paper.MarginLeft, dpiX) -
                        twipsToPixels(paper.MarginRight, dpiX));
    page.bottom = twipsToPixels(paper.PaperHeight, dpiY) - twipsToPixels(paper.MarginBottom, dpiY) -
                  printableOffset.y();
    return page;
}

QFont printFont(const PrintText& text, int dpi)
{
    QFont font(installedFamily(text.family));
    // A code the face lacks prints as the face's own missing glyph: a chart that borrowed it
    // from another font would show the user a symbol the font does not have.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferDefault));
    font.setWeight(text.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(text.italic);
    const int points = text.points > 0 ? text.points : 10;
    // 10 points at 600 dpi are 83 pixels; the floor of 1 is there because Qt refuses a pixel size
    // of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * dpi / 72.0))));
    return font;
}

namespace {

// One cell set in its width: its text lines, ready to draw.
struct SetCell
{
    std::unique_ptr<QTextLayout> layout;
    int left = 0;
    int width = 0;
    qreal height = 0;
};

SetCell setCell(const PrintCell& cell, const PageGeometry& page, int dpi, QPaintDevice* device)
{
    SetCell set;
    // Shares are parts of 255: on a page 3900 pixels wide, a startShare of 51 puts the cell 780
    // pixels right of the margin.
    set.left =
        page.left + static_cast<int>(std::lround(double(page.width) * cell.startShare / 255.0));
    set.width = static_cast<int>(std::lround(double(page.width) * cell.widthShare / 255.0));
    const QFont font = printFont(cell.text, dpi);
    set.layout = std::make_unique<QTextLayout>(cell.text.text, font, device);
    QTextOption option(cell.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    set.layout->setTextOption(option);
    set.layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = set.layout->createLine(); line.isValid();
         line = set.layout->createLine()) {
        // The width decides how much text the line takes, so it is set before the height is read
        // and the next line is created.
        line.setLineWidth(set.width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    set.layout->endLayout();
    // Empty text still takes a line of its font.
    if (set.layout->lineCount() == 0)
        y = QFontMetricsF(font, device).height();
    set.height = y;
    return set;
}

class PagePainter
{
public:
    PagePainter(QPagedPaintDevice& device, const PageGeometry& page) : device_(device), page_(page)
    {
        if (!painter_.begin(&device))
            throw UserError("The printer could not start the print job");
        painter_.setPen(Qt::black);
        y_ = page.top;
    }
    ~PagePainter()
    {
        // Still active here when an exception cut the printing short; after finish() there is
        // nothing left to end.
        if (painter_.isActive())
            painter_.end();
    }

    // Moves to a new page first when a piece this tall does not fit below the current line;
    // a piece taller than a whole page is printed where it starts.
    void makeRoom(qreal height)
    {
        // The second test keeps a piece too tall for a page from leaving an empty page behind when
        // it already stands at the top.
        if (y_ + height > page_.bottom && y_ > page_.top) {
            if (!device_.newPage())
                throw UserError("The printer could not start a new page");
            ++pages_;
            y_ = page_.top;
        }
    }

    void rule(qreal y)
    {
        painter_.fillRect(QRect(page_.left, static_cast<int>(std::floor(y)), page_.width, 1),
                          Qt::black);
    }

    void finish()
    {
        if (!painter_.end())
            throw UserError("The print job could not be finished");
    }

    QPainter& painter() { return painter_; }
    qreal y() const { return y_; }
    void advance(qreal height) { y_ += height; }
    int pages() const { return pages_; }

private:
    QPagedPaintDevice& device_;
    PageGeometry page_;
    QPainter painter_;
    qreal y_ = 0;
    int pages_ = 1;
};

void printParagraph(PagePainter& out, SetCell& cell, const PrintLine& line)
{
    const int count = cell.layout->lineCount();
    if (count == 0) {
        out.makeRoom(cell.height);
        const qreal top = out.y();
        if (line.topRule)
            out.rule(top);
        if (line.bottomRule)
            out.rule(top + cell.height - 1);
        out.advance(cell.height);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const QTextLine textLine = cell.layout->lineAt(i);
        out.makeRoom(textLine.height());
        const qreal top = out.y();
        if (i == 0 && line.topRule)
            out.rule(top);
        // Drawing adds the line's own place in the layout, so that is taken off first: a line at
        // 40 in its layout, due at 500 on the page, is drawn from 460.
        textLine.draw(&out.painter(), QPointF(cell.left, top - textLine.y()));
        if (i == count - 1 && line.bottomRule)
            out.rule(top + textLine.height() - 1);
        out.advance(textLine.height());
    }
}

void printRow(PagePainter& out, std::vector<SetCell>& cells, const PrintLine& line)
{
    qreal height = 0;
    for (const SetCell& cell : cells)
        height = std::max(height, cell.height);
    // Room is made once, for the tallest cell, so the cells share one top and the row is not split
    // between pages.
    out.makeRoom(height);
    const qreal top = out.y();
    if (line.topRule)
        out.rule(top);
    for (SetCell& cell : cells)
        cell.layout->draw(&out.painter(), QPointF(cell.left, top));
    if (line.bottomRule)
        out.rule(top + height - 1);
    out.advance(height);
}

} // namespace

int printLines(const std::vector<PrintLine>& lines, const PageLayout& paper,
               QPagedPaintDevice& device)
{
    // Set before the layout is read below, since the offset depends on the paper. QPageSize takes
    // points of 20 twips: 12240 twips are 612 points.
    device.setPageSize(
        QPageSize(QSizeF(paper.PaperWidth / 20.0, paper.PaperHeight / 20.0), QPageSize::Point));
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const QPageLayout layout = device.pageLayout();
    const QPoint offset(layout.paintRectPixels(dpiX).left() - layout.fullRectPixels(dpiX).left(),
                        layout.paintRectPixels(dpiY).top() - layout.fullRectPixels(dpiY).top());
    const PageGeometry page = pageGeometry(paper, dpiX, dpiY, offset);

    PagePainter out(device, page);
    for (const PrintLine& line : lines) {
        std::vector<SetCell> cells;
        cells.reserve(line.cells.size());
        for (const PrintCell& cell : line.cells)
            cells.push_back(setCell(cell, page, dpiY, &device));
        // A line without cells also goes to printRow, where it takes no height.
        if (!line.isRow && cells.size() == 1)
            printParagraph(out, cells.front(), line);
        else
            printRow(out, cells, line);
    }
    out.finish();
    return out.pages();
}

} // namespace glyphwell
