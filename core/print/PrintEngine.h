#pragma once

#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "core/text/PageLayout.h"

class QPagedPaintDevice;

namespace glyphwell {

// Where the text goes, in the painter's pixels: the painter's origin is the corner of the
// printable area, so margins measured from the sheet's edge lose the printable offset.
struct PageGeometry
{
    int left = 0;   // x of the text's left edge
    int top = 0;    // y of the first line
    int width = 0;  // text width
    int bottom = 0; // lines end at or above this y
};

int twipsToPixels(int twips, int dpi);

PageGeometry pageGeometry(const PageLayout& paper, int dpiX, int dpiY, QPoint printableOffset);

// A piece of text with the face it prints in; the size is in points (the engine sets the
// pixel size for the device).
struct PrintText
{
    QString text;
    QString family;
    int points = 10;
    bool bold = false;
    bool italic = false;
};

// A cell of a line, placed by its shares of the text width (in 255ths).
struct PrintCell
{
    PrintText text;
    int startShare = 0;
    int widthShare = 255;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A paragraph is a line with one full-width cell; a table row has one cell per column.
// Rules run across the whole text width along the top or bottom edge.
struct PrintLine
{
    std::vector<PrintCell> cells;
    bool topRule = false;
    bool bottomRule = false;
    bool isRow = false; // a row moves to a new page as a whole, a paragraph line by line
};

// The font a piece of text prints in at a device resolution: whole device pixels for the
// point size, and no borrowing of glyphs from other faces.
QFont printFont(const PrintText& text, int dpi);

// Lays the lines out top-down on the device and paints them, starting a new page only when
// the next line does not fit. Table rows whose lines would not fit the page together stand
// closer, by the same share each, so that they do. The device's own page layout gives the
// printable offset. Returns the number of pages painted. A device that cannot start painting
// raises UserError.
int printLines(const std::vector<PrintLine>& lines, const PageLayout& paper,
               QPagedPaintDevice& device);

// The same for several sets of lines, each from a page of its own, as one job (the charts of
// several fonts in one file). progress, when given, hears after each set how many are done.
int printLineSets(const std::vector<std::vector<PrintLine>>& sets, const PageLayout& paper,
                  QPagedPaintDevice& device,
                  const std::function<void(int done, int total)>& progress = {});

// The pages printLines would paint on the device, found without painting anything.
int pagesOfLines(const std::vector<PrintLine>& lines, const PageLayout& paper,
                 QPagedPaintDevice& device);

} // namespace glyphwell
