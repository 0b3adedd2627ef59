/*
 * Keeps a rich-text document as a font table, a fixed-size colour table, a page layout and a flat
 * list of paragraphs, and edits it the way a rich-text control does. Attributes refer to fonts and
 * colours by index, so a font goes through fontIndexOf before an attribute can name it. insertText
 * works from the selection and currentAttr, while appendParagraph and appendTableRow take their
 * attributes from the caller and touch neither. For layout and output, blocks regroups the flat
 * list into plain paragraphs and table rows.
 */
#include "core/text/SymbolDocument.h"

#include <QString>
#include <algorithm>

#include "core/system/Utf8Cut.h"

namespace glyphwell {

bool sameFontName(const std::string& a, const std::string& b)
{
    // Identical bytes settle it without a conversion to UTF-16; other pairs go through the
    // case-insensitive comparison.
    if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()))
        return true;
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive) == 0;
}

const std::array<Rgb, kColorTableSize>& SymbolDocument::defaultColors()
{
    static const std::array<Rgb, kColorTableSize> colors = {
        0x000000, 0xFF0000, 0x008000, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x800080, 0x800000,
        0x00FF00, 0x00FFFF, 0x008080, 0x000080, 0xFFFFFF, 0xC0C0C0, 0x808080,
    };
    return colors;
}

SymbolDocument::SymbolDocument(int controlFontPoints) : controlFontPoints_(controlFontPoints)
{
    reset();
}

void SymbolDocument::reset()
{
    fonts_.assign(1, "Arial");
    symbolFonts_.assign(1, false);
    colors_ = defaultColors();
    layout_ = PageLayout{};
    currentAttr = CharAttr{};
    // Must come before the paragraph is set up, which copies currentAttr.
    currentAttr.size = static_cast<std::uint8_t>(controlFontPoints_);
    paragraphs_.assign(1, Paragraph{});
    paragraphs_.front().attr = currentAttr;
    selection_.reset();
}

int SymbolDocument::fontIndexOf(const std::string& name)
{
    // Cut before the search because the entries are stored cut: a 40-character name compared whole
    // would miss its own entry and be added again on each call.
    const std::string stored = firstUtf8Characters(name, kFontTableNameLimit);
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (sameFontName(fonts_[i], stored))
            return static_cast<int>(i);
    }
    if (fonts_.size() >= static_cast<std::size_t>(kFontTableCapacity))
        return 0;
    fonts_.push_back(stored);
    // Grows together with fonts_, so that one index serves both lists.
    symbolFonts_.push_back(false);
    return static_cast<int>(fonts_.size() - 1);
}

void SymbolDocument::setSymbolFontEntry(int index, bool symbol)
{
    if (index >= 0 && static_cast<std::size_t>(index) < symbolFonts_.size())
        symbolFonts_[static_cast<std::size_t>(index)] = symbol;
}

bool SymbolDocument::isSymbolFontEntry(std::size_t index) const
{
    return index < symbolFonts_.size() && symbolFonts_[index];
}

void SymbolDocument::setColorEntry(int index, Rgb color)
{
    if (index < 0 || index >= kColorTableSize)
        return;
    // Only the 24 colour bits are kept: 0xFF102030 is stored as 0x102030.
    colors_[static_cast<std::size_t>(index)] = color & 0xFFFFFF;
}

Rgb SymbolDocument::colorEntry(int index) const
{
    if (index < 0 || index >= kColorTableSize)
        return 0;
    return colors_[static_cast<std::size_t>(index)];
}

void SymbolDocument::setPageLayout(int marginLeft, int marginRight, int marginTop, int marginBottom,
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

std::size_t SymbolDocument::characterCount() const
{
    // Cannot wrap below zero: reset leaves one paragraph, insertText keeps the one it writes to,
    // and the append methods only add. Paragraphs "ab" and "c" give 1 + 2 + 1 = 4.
    std::size_t count = paragraphs_.size() - 1; // the ends between paragraphs
    for (const Paragraph& paragraph : paragraphs_)
        count += paragraph.text.size();
    return count;
}

void SymbolDocument::selectAll()
{
    selection_ = Range{0, characterCount()};
}

void SymbolDocument::clearSelection()
{
    selection_.reset();
}

std::size_t SymbolDocument::selectionStart() const
{
    return selection_ ? selection_->start : characterCount();
}

std::size_t SymbolDocument::selectionEnd() const
{
    return selection_ ? selection_->end : characterCount();
}

void SymbolDocument::insertText(const std::string& text)
{
    if (readOnly_)
        return;
    const std::size_t start = selectionStart();
    const std::size_t end = selectionEnd();

    // Paragraph and offset of a position.
    const auto locate = [this](std::size_t position) {
        // base is the position of the paragraph's first character. With "ab" and "c", position 2
        // is the end of the first paragraph, 3 the start of the second and 4 its end.
        std::size_t base = 0;
        for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
            const std::size_t length = paragraphs_[i].text.size();
            // The last paragraph also takes positions past the end, cut to its length.
            if (position <= base + length || i + 1 == paragraphs_.size())
                return std::make_pair(i, std::min(position - base, length));
            base += length + 1;
        }
        return std::make_pair(std::size_t{0}, std::size_t{0});
    };
    const auto [firstParagraph, firstOffset] = locate(start);
    const auto [lastParagraph, lastOffset] = locate(end);

    Paragraph& target = paragraphs_[firstParagraph];
    // Copied before target changes, since both ends often lie in the same paragraph.
    const std::string tail = paragraphs_[lastParagraph].text.substr(lastOffset);
    target.text = target.text.substr(0, firstOffset) + text + tail;
    target.attr = currentAttr;
    // Removes the paragraphs after the first up to and including the last, none when they are the
    // same. The merged paragraph keeps the alignment, border and cell of the first.
    paragraphs_.erase(paragraphs_.begin() + static_cast<std::ptrdiff_t>(firstParagraph) + 1,
                      paragraphs_.begin() + static_cast<std::ptrdiff_t>(lastParagraph) + 1);
    // A second call therefore replaces this text unless the selection is cleared or changed in
    // between.
    selection_ = Range{start, start + text.size()};
}

bool SymbolDocument::onlyEmptyParagraph() const
{
    // An empty table cell counts as content, so appendParagraph does not overwrite it.
    return paragraphs_.size() == 1 && paragraphs_.front().text.empty() && !paragraphs_.front().cell;
}

bool SymbolDocument::isEmpty() const
{
    return onlyEmptyParagraph();
}

void SymbolDocument::appendParagraph(const ParagraphDescription& description)
{
    if (readOnly_)
        return;
    Paragraph paragraph;
    paragraph.text = description.text;
    paragraph.attr = description.attr;
    paragraph.alignment = description.alignment;
    paragraph.border = description.border;
    if (onlyEmptyParagraph())
        paragraphs_.front() = paragraph;
    else
        paragraphs_.push_back(paragraph);
}

void SymbolDocument::appendTableRow(const std::array<CellDescription, kChartRowCells>& cells)
{
    if (readOnly_)
        return;
    // 255 / 15 is exactly 17, so the last cell starts at 238 and ends at 255 with no rounding gap.
    constexpr int share = kTableShareTotal / kChartRowCells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Paragraph paragraph;
        paragraph.text = cells[i].text;
        paragraph.attr = cells[i].attr;
        paragraph.cell = TableCell{static_cast<int>(i) * share, share, i + 1 == cells.size()};
        paragraphs_.push_back(paragraph);
    }
}

std::vector<DocumentBlock> SymbolDocument::blocks() const
{
    std::vector<DocumentBlock> blocks;
    for (std::size_t i = 0; i < paragraphs_.size();) {
        DocumentBlock block{i, 1, paragraphs_[i].cell.has_value()};
        if (block.isRow) {
            // rowEnd keeps two adjacent rows apart. A title followed by 15 cells gives the blocks
            // {0, 1, false} and {1, 15, true}.
            while (!paragraphs_[i].cell->rowEnd && i + 1 < paragraphs_.size() &&
                   paragraphs_[i + 1].cell) {
                ++i;
                ++block.count;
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
    const bool wasReadOnly = document.isReadOnly();
    // insertText does nothing under the lock, so it is lifted for the rebuild and put back at the
    // end.
    document.setReadOnly(false);
    document.reset();
    CharAttr attr = document.currentAttr;
    attr.font = static_cast<std::uint8_t>(document.fontIndexOf(format.fontName));
    document.setSymbolFontEntry(attr.font, symbolFont);
    document.setColorEntry(0, format.color);
    attr.color = 0;
    // A hand-edited settings file can hold any size; the record keeps its low 8 bits.
    attr.size = static_cast<std::uint8_t>(static_cast<unsigned>(format.size) & 0xFFu);
    if (format.bold)
        attr.style |= kStyleBold;
    if (format.italic)
        attr.style |= kStyleItalic;
    document.currentAttr = attr;
    document.selectAll();
    // Any other code leaves the paragraph empty with the attribute reset gave it, because only
    // insertText applies currentAttr to it.
    if (code >= kFirstCode && code <= kLastCode)
        document.insertText(std::string(1, static_cast<char>(code)));
    document.clearSelection();
    document.setReadOnly(wasReadOnly);
}

} // namespace glyphwell
