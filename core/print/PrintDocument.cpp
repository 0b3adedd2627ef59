#include "core/print/PrintDocument.h"

#include <QHash>

#include "core/symbols/SymbolText.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

class TextMaker
{
public:
    PrintText operator()(const SymbolDocument& document, const Paragraph& paragraph)
    {
        const std::vector<std::string>& fonts = document.Fonts();
        const std::string& name =
            paragraph.Attr.font < fonts.size() ? fonts[paragraph.Attr.font] : fonts.front();
        PrintText text;
        text.family = QString::fromStdString(name);
        text.points = paragraph.Attr.points();
        text.bold = paragraph.Attr.bold();
        text.italic = paragraph.Attr.italic();
        const bool symbol = isSymbol(text.family);
        for (const char byte : paragraph.Text)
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
    const std::vector<Paragraph>& paragraphs = document.Paragraphs();
    for (const DocumentBlock& block : document.Blocks()) {
        PrintLine line;
        for (std::size_t i = block.First; i < block.First + block.Count; ++i) {
            const Paragraph& paragraph = paragraphs[i];
            PrintCell cell;
            cell.text = makeText(document, paragraph);
            cell.alignment = alignmentOf(paragraph.Alignment);
            if (paragraph.Cell) {
                cell.startShare = paragraph.Cell->StartShare;
                cell.widthShare = paragraph.Cell->WidthShare;
            }
            line.topRule = line.topRule || paragraph.Border.Top != RuleKind::None;
            line.bottomRule = line.bottomRule || paragraph.Border.Bottom != RuleKind::None;
            line.cells.push_back(cell);
        }
        line.isRow = block.IsRow;
        lines.push_back(std::move(line));
    }
    return lines;
}

int printDocument(const SymbolDocument& document, QPagedPaintDevice& device)
{
    return printLines(printLinesOf(document), document.Layout(), device);
}

int printDocuments(const std::vector<SymbolDocument>& documents, QPagedPaintDevice& device,
                   const std::function<void(int done, int total)>& progress)
{
    if (documents.empty())
        return 0;
    std::vector<std::vector<PrintLine>> sets;
    for (const SymbolDocument& document : documents)
        sets.push_back(printLinesOf(document));
    return printLineSets(sets, documents.front().Layout(), device, progress);
}

} // namespace glyphwell
