#include "core/print/PrintEngine.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/fonts/FontFamilies.h"
#include "core/system/UserError.h"

namespace glyphwell {

int twipsToPixels(int twips, int dpi)
{
    return static_cast<int>(std::lround(double(twips) * dpi / 1440.0));
}

PageGeometry pageGeometry(const PageLayout& paper, int dpiX, int dpiY, QPoint printableOffset)
{
    PageGeometry page;
    page.left = twipsToPixels(paper.MarginLeft, dpiX) - printableOffset.x();
    page.top = twipsToPixels(paper.MarginTop, dpiY) - printableOffset.y();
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
    // A code the face lacks is never borrowed from another font: a chart would show the user a
    // symbol the font does not have. (The chart leaves such codes out; other text prints the
    // face's own missing glyph.)
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferDefault));
    font.setWeight(text.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(text.italic);
    const int points = text.points > 0 ? text.points : 10;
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

// One line set in the text width: its cells, and the height it takes on the page.
struct SetLine
{
    const PrintLine* line = nullptr;
    std::vector<SetCell> cells;
    qreal rowHeight = 0; // a row's height; a paragraph's lines keep their own

    bool isParagraph() const { return !line->isRow && cells.size() == 1; }
};

std::vector<SetLine> setLines(const std::vector<PrintLine>& lines, const PageGeometry& page,
                              int dpi, QPaintDevice* device)
{
    std::vector<SetLine> set;
    set.reserve(lines.size());
    for (const PrintLine& line : lines) {
        SetLine setLine;
        setLine.line = &line;
        setLine.cells.reserve(line.cells.size());
        for (const PrintCell& cell : line.cells) {
            setLine.cells.push_back(setCell(cell, page, dpi, device));
            setLine.rowHeight = std::max(setLine.rowHeight, setLine.cells.back().height);
        }
        set.push_back(std::move(setLine));
    }
    return set;
}

// Some faces ask for lines far taller than their point size (C059's are nearly 1.5 times
// it), and a table of such rows runs off the page. The rows then stand closer together,
// each by the same share, so that everything fits the page; paragraphs keep their height,
// and the glyphs their size.
void fitRowsToThePage(std::vector<SetLine>& lines, const PageGeometry& page)
{
    qreal rows = 0;
    qreal paragraphs = 0;
    for (const SetLine& line : lines)
        (line.isParagraph() ? paragraphs : rows) += line.rowHeight;
    const qreal room = page.bottom - page.top - paragraphs;
    if (rows <= 0 || rows <= room || room <= 0)
        return;
    const qreal share = room / rows;
    for (SetLine& line : lines) {
        if (!line.isParagraph())
            line.rowHeight *= share;
    }
}

// Walks the lines down the pages; paints them when given a painter, else only counts the
// pages they take.
class PageWalker
{
public:
    PageWalker(QPagedPaintDevice& device, const PageGeometry& page, QPainter* painter)
        : device_(device), page_(page), painter_(painter), y_(page.top)
    {
    }

    // Moves to a new page first when a piece this tall does not fit below the current line;
    // a piece taller than a whole page is printed where it starts.
    void makeRoom(qreal height)
    {
        // Rows pressed to fill the page exactly must not spill by a rounding error.
        constexpr qreal kSlack = 1e-6;
        if (y_ + height > page_.bottom + kSlack && y_ > page_.top)
            startPage();
    }

    void startPage()
    {
        if (painter_ && !device_.newPage())
            throw UserError("The printer could not start a new page");
        ++pages_;
        y_ = page_.top;
    }

    void rule(qreal y)
    {
        if (painter_)
            painter_->fillRect(QRect(page_.left, static_cast<int>(std::floor(y)), page_.width, 1),
                               Qt::black);
    }

    QPainter* painter() { return painter_; }
    qreal y() const { return y_; }
    void advance(qreal height) { y_ += height; }
    int pages() const { return pages_; }

private:
    QPagedPaintDevice& device_;
    PageGeometry page_;
    QPainter* painter_;
    qreal y_ = 0;
    int pages_ = 1;
};

void walkParagraph(PageWalker& out, SetCell& cell, const PrintLine& line)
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
        if (out.painter())
            textLine.draw(out.painter(), QPointF(cell.left, top - textLine.y()));
        if (i == count - 1 && line.bottomRule)
            out.rule(top + textLine.height() - 1);
        out.advance(textLine.height());
    }
}

void walkRow(PageWalker& out, SetLine& row)
{
    out.makeRoom(row.rowHeight);
    const qreal top = out.y();
    if (row.line->topRule)
        out.rule(top);
    if (out.painter()) {
        for (SetCell& cell : row.cells)
            cell.layout->draw(out.painter(), QPointF(cell.left, top));
    }
    if (row.line->bottomRule)
        out.rule(top + row.rowHeight - 1);
    out.advance(row.rowHeight);
}

void walkLines(PageWalker& out, std::vector<SetLine>& lines)
{
    for (SetLine& line : lines) {
        if (line.isParagraph())
            walkParagraph(out, line.cells.front(), *line.line);
        else
            walkRow(out, line);
    }
}

// The device on the paper, and where the text goes on it.
PageGeometry preparePage(const PageLayout& paper, QPagedPaintDevice& device)
{
    device.setPageSize(
        QPageSize(QSizeF(paper.PaperWidth / 20.0, paper.PaperHeight / 20.0), QPageSize::Point));
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const QPageLayout layout = device.pageLayout();
    const QPoint offset(layout.paintRectPixels(dpiX).left() - layout.fullRectPixels(dpiX).left(),
                        layout.paintRectPixels(dpiY).top() - layout.fullRectPixels(dpiY).top());
    return pageGeometry(paper, dpiX, dpiY, offset);
}

} // namespace

int pagesOfLines(const std::vector<PrintLine>& lines, const PageLayout& paper,
                 QPagedPaintDevice& device)
{
    const PageGeometry page = preparePage(paper, device);
    std::vector<SetLine> set = setLines(lines, page, device.logicalDpiY(), &device);
    fitRowsToThePage(set, page);
    PageWalker out(device, page, nullptr);
    walkLines(out, set);
    return out.pages();
}

int printLines(const std::vector<PrintLine>& lines, const PageLayout& paper,
               QPagedPaintDevice& device)
{
    return printLineSets({lines}, paper, device);
}

int printLineSets(const std::vector<std::vector<PrintLine>>& sets, const PageLayout& paper,
                  QPagedPaintDevice& device,
                  const std::function<void(int done, int total)>& progress)
{
    const PageGeometry page = preparePage(paper, device);
    std::vector<std::vector<SetLine>> laidOut;
    for (const std::vector<PrintLine>& lines : sets) {
        laidOut.push_back(setLines(lines, page, device.logicalDpiY(), &device));
        fitRowsToThePage(laidOut.back(), page);
    }

    QPainter painter;
    if (!painter.begin(&device))
        throw UserError("The printer could not start the print job");
    painter.setPen(Qt::black);
    PageWalker out(device, page, &painter);
    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        if (i > 0)
            out.startPage();
        walkLines(out, laidOut[i]); // on an error the painter ends the job as it goes
        if (progress)
            progress(int(i + 1), int(laidOut.size()));
    }
    if (!painter.end())
        throw UserError("The print job could not be finished");
    return out.pages();
}

} // namespace glyphwell
