#include "core/text/SymbolDocument.h"

#include <QString>
#include <algorithm>

#include "core/system/Utf8Cut.h"

namespace glyphwell {

bool sameFontName(const std::string& a, const std::string& b)
{
    if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()))
        return true;
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive) == 0;
}

const std::array<Rgb, kColorTableSize>& SymbolDocument::DefaultColors()
{
    static const std::array<Rgb, kColorTableSize> colors = {
        0x000000, 0xFF0000, 0x008000, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x800080, 0x800000,
        0x00FF00, 0x00FFFF, 0x008080, 0x000080, 0xFFFFFF, 0xC0C0C0, 0x808080,
    };
    return colors;
}

SymbolDocument::SymbolDocument(int controlFontPoints) : controlFontPoints_(controlFontPoints)
{
    Reset();
}

void SymbolDocument::Reset()
{
    fonts_.assign(1, "Arial");
    symbolFonts_.assign(1, false);
    colors_ = DefaultColors();
    layout_ = PageLayout{};
    CurrentAttr = CharAttr{};
    CurrentAttr.size = static_cast<std::uint8_t>(controlFontPoints_);
    paragraphs_.assign(1, Paragraph{});
    paragraphs_.front().Attr = CurrentAttr;
    selection_.reset();
}

int SymbolDocument::FontIndexOf(const std::string& name)
{
    const std::string stored = firstUtf8Characters(name, kFontTableNameLimit);
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (sameFontName(fonts_[i], stored))
            return static_cast<int>(i);
    }
    if (fonts_.size() >= static_cast<std::size_t>(kFontTableCapacity))
        return 0;
    fonts_.push_back(stored);
    symbolFonts_.push_back(false);
    return static_cast<int>(fonts_.size() - 1);
}

void SymbolDocument::SetSymbolFont(int index, bool symbol)
{
    if (index >= 0 && static_cast<std::size_t>(index) < symbolFonts_.size())
        symbolFonts_[static_cast<std::size_t>(index)] = symbol;
}

bool SymbolDocument::IsSymbolFont(std::size_t index) const
{
    return index < symbolFonts_.size() && symbolFonts_[index];
}

void SymbolDocument::SetColorEntry(int index, Rgb color)
{
    if (index < 0 || index >= kColorTableSize)
        return;
    colors_[static_cast<std::size_t>(index)] = color & 0xFFFFFF;
}

Rgb SymbolDocument::ColorEntry(int index) const
{
    if (index < 0 || index >= kColorTableSize)
        return 0;
    return colors_[static_cast<std::size_t>(index)];
}

void SymbolDocument::SetPageLayout(int marginLeft, int marginRight, int marginTop, int marginBottom,
                                   int paperWidth, int paperHeight)
{
    if (readOnly_)
        return;
    const auto store = [](std::int32_t& field, int value) {
        if (value != kUnchangedLayoutValue)
            field = value;
    };
    store(layout_.MarginLeft, marginLeft);
    store(layout_.MarginRight, marginRight);
    store(layout_.MarginTop, marginTop);
    store(layout_.MarginBottom, marginBottom);
    store(layout_.PaperWidth, paperWidth);
    store(layout_.PaperHeight, paperHeight);
}

std::size_t SymbolDocument::CharacterCount() const
{
    std::size_t count = paragraphs_.size() - 1; // the ends between paragraphs
    for (const Paragraph& paragraph : paragraphs_)
        count += paragraph.Text.size();
    return count;
}

void SymbolDocument::SelectAll()
{
    selection_ = Range{0, CharacterCount()};
}

void SymbolDocument::ClearSelection()
{
    selection_.reset();
}

std::size_t SymbolDocument::SelectionStart() const
{
    return selection_ ? selection_->start : CharacterCount();
}

std::size_t SymbolDocument::SelectionEnd() const
{
    return selection_ ? selection_->end : CharacterCount();
}

void SymbolDocument::InsertText(const std::string& text)
{
    if (readOnly_)
        return;
    const std::size_t start = SelectionStart();
    const std::size_t end = SelectionEnd();

    // Paragraph and offset of a position.
    const auto locate = [this](std::size_t position) {
        std::size_t base = 0;
        for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
            const std::size_t length = paragraphs_[i].Text.size();
            if (position <= base + length || i + 1 == paragraphs_.size())
                return std::make_pair(i, std::min(position - base, length));
            base += length + 1;
        }
        return std::make_pair(std::size_t{0}, std::size_t{0});
    };
    const auto [firstParagraph, firstOffset] = locate(start);
    const auto [lastParagraph, lastOffset] = locate(end);

    Paragraph& target = paragraphs_[firstParagraph];
    const std::string tail = paragraphs_[lastParagraph].Text.substr(lastOffset);
    target.Text = target.Text.substr(0, firstOffset) + text + tail;
    target.Attr = CurrentAttr;
    paragraphs_.erase(paragraphs_.begin() + static_cast<std::ptrdiff_t>(firstParagraph) + 1,
                      paragraphs_.begin() + static_cast<std::ptrdiff_t>(lastParagraph) + 1);
    selection_ = Range{start, start + text.size()};
}

bool SymbolDocument::onlyEmptyParagraph() const
{
    return paragraphs_.size() == 1 && paragraphs_.front().Text.empty() && !paragraphs_.front().Cell;
}

bool SymbolDocument::IsEmpty() const
{
    return onlyEmptyParagraph();
}

void SymbolDocument::AppendParagraph(const ParagraphDescription& description)
{
    if (readOnly_)
        return;
    Paragraph paragraph;
    paragraph.Text = description.Text;
    paragraph.Attr = description.Attr;
    paragraph.Alignment = description.Alignment;
    paragraph.Border = description.Border;
    if (onlyEmptyParagraph())
        paragraphs_.front() = paragraph;
    else
        paragraphs_.push_back(paragraph);
}

void SymbolDocument::AppendTableRow(const std::array<CellDescription, kChartRowCells>& cells)
{
    if (readOnly_)
        return;
    constexpr int share = kTableShareTotal / kChartRowCells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Paragraph paragraph;
        paragraph.Text = cells[i].Text;
        paragraph.Attr = cells[i].Attr;
        paragraph.Cell = TableCell{static_cast<int>(i) * share, share, i + 1 == cells.size()};
        paragraphs_.push_back(paragraph);
    }
}

std::vector<DocumentBlock> SymbolDocument::Blocks() const
{
    std::vector<DocumentBlock> blocks;
    for (std::size_t i = 0; i < paragraphs_.size();) {
        DocumentBlock block{i, 1, paragraphs_[i].Cell.has_value()};
        if (block.IsRow) {
            while (!paragraphs_[i].Cell->RowEnd && i + 1 < paragraphs_.size() &&
                   paragraphs_[i + 1].Cell) {
                ++i;
                ++block.Count;
            }
        }
        blocks.push_back(block);
        ++i;
    }
    return blocks;
}

void rebuildOneSymbolDocument(SymbolDocument& document, const SymbolFormat& format, int code,
                              bool symbolFont)
{
    const bool wasReadOnly = document.IsReadOnly();
    document.SetReadOnly(false);
    document.Reset();
    CharAttr attr = document.CurrentAttr;
    attr.font = static_cast<std::uint8_t>(document.FontIndexOf(format.FontName));
    document.SetSymbolFont(attr.font, symbolFont);
    document.SetColorEntry(0, format.Color);
    attr.color = 0;
    // A hand-edited settings file can hold any size; the record keeps its low 8 bits.
    attr.size = static_cast<std::uint8_t>(static_cast<unsigned>(format.Size) & 0xFFu);
    if (format.Bold)
        attr.style |= kStyleBold;
    if (format.Italic)
        attr.style |= kStyleItalic;
    document.CurrentAttr = attr;
    document.SelectAll();
    if (code >= kFirstCode && code <= kLastCode)
        document.InsertText(std::string(1, static_cast<char>(code)));
    document.ClearSelection();
    document.SetReadOnly(wasReadOnly);
}

} // namespace glyphwell
