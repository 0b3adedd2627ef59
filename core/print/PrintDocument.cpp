/*
 * Converts a document's paragraphs into the lines the print engine lays out, then passes them on
 * with the document's page layout. The document's blocks decide which paragraphs share a line, and
 * TextMaker resolves the font and characters of each. Both print functions go through
 * printLinesOf, so one document and a batch are converted alike.
 */
#include "core/print/PrintDocument.h"

#include <QHash>

#include "core/symbols/SymbolText.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

// Remembers for each family name whether it is a symbol face, so a font used by many paragraphs is
// looked up once in the maker's lifetime.
class TextMaker
{
public:
    PrintText operator()(const SymbolDocument& document, const Paragraph& paragraph)
    {
        const std::vector<std::string>& fonts = document.fonts();
        // An index past the font table falls back to the first font, so the table must hold at
        // least one entry.
        const std::string& name =
            paragraph.attr.font < fonts.size() ? fonts[paragraph.attr.font] : fonts.front();
        PrintText text;
        text.family = QString::fromStdString(name);
        text.points = paragraph.attr.points();
        text.bold = paragraph.attr.bold();
        text.italic = paragraph.attr.italic();
        const bool symbol = isSymbol(text.family);
        // The cast keeps codes above 127 positive: where char is signed, byte 0xFC would otherwise
        // arrive as -4 and not 252.
        for (const char byte : paragraph.text)
            text.text += symbolText(static_cast<unsigned char>(byte), symbol);
        return text;
    }

private:
    bool isSymbol(const QString& family)
    {
        const auto found = symbolFamilies_.constFind(family);
        if (found != symbolFamilies_.cend())
            return *found;
        return *symbolFamilies_.insert(family, isSymbolFamily(family));
    }

    QHash<QString, bool> symbolFamilies_;
};

Qt::Alignment alignmentOf(ParagraphAlignment alignment)
{
    switch (alignment) {
    case ParagraphAlignment::Center:
        return Qt::AlignHCenter;
    case ParagraphAlignment::Right:
        return Qt::AlignRight;
    case ParagraphAlignment::Justify:
        return Qt::AlignJustify;
    case ParagraphAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

std::vector<PrintLine> printLinesOf(const SymbolDocument& document)
{
    TextMaker makeText;
    std::vector<PrintLine> lines;
    const std::vector<Paragraph>& paragraphs = document.paragraphs();
    for (const DocumentBlock& block : document.blocks()) {
        PrintLine line;
        // A block with first 4 and count 3 takes paragraphs 4, 5 and 6; the range must lie within
        // the paragraph list, as it is not checked here.
        for (std::size_t i = block.first; i < block.first + block.count; ++i) {
            const Paragraph& paragraph = paragraphs[i];
            PrintCell cell;
            cell.text = makeText(document, paragraph);
            cell.alignment = alignmentOf(paragraph.alignment);
            if (paragraph.cell) {
                cell.startShare = paragraph.cell->startShare;
                cell.widthShare = paragraph.cell->widthShare;
            }
            // One ruled cell is enough to draw the rule across the whole line.
            line.topRule = line.topRule || paragraph.border.top != RuleKind::None;
            line.bottomRule = line.bottomRule || paragraph.border.bottom != RuleKind::None;
            line.cells.push_back(cell);
        }
        // Matters for a row of one cell: without the flag the engine would treat it as a
        // paragraph, whose text lines can be split between pages.
        line.isRow = block.isRow;
        lines.push_back(std::move(line));
    }
    return lines;
}

int printDocument(const SymbolDocument& document, QPagedPaintDevice& device)
{
    return printLines(printLinesOf(document), document.layout(), device);
}

int printDocuments(const std::vector<SymbolDocument>& documents, QPagedPaintDevice& device,
                   const std::function<void(int done, int total)>& progress)
{
    // Returns before front() is reached below, and before a print job is begun.
    if (documents.empty())
        return 0;
    std::vector<std::vector<PrintLine>> sets;
    for (const SymbolDocument& document : documents)
        sets.push_back(printLinesOf(document));
    return printLineSets(sets, documents.front().layout(), device, progress);
}

} // namespace glyphwell
