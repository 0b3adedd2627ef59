#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"
#include "core/text/PageLayout.h"

namespace glyphwell {

constexpr int kFontTableCapacity = 99;  // names a document can hold
constexpr int kFontTableNameLimit = 31; // characters of a name that enter the table
constexpr int kColorTableSize = 15;     // colour indexes 0..14
constexpr int kDefaultCharPoints = 10;  // what a CharAttr size of 0 stands for
constexpr int kDocumentFontPoints = 10; // the control's own font: Arial, 13 pixels at 96 DPI
constexpr int kUnchangedLayoutValue = -1000;
constexpr int kTableShareTotal = 255; // cell widths and starts are counted in 255ths
constexpr int kChartRowCells = 15;

// Style flag bits of a CharAttr.
constexpr std::uint32_t kStyleBold = 1u << 0;
constexpr std::uint32_t kStyleItalic = 1u << 1;

// Whether two font names (UTF-8) name the same font table entry: equal but for letter case.
bool sameFontName(const std::string& a, const std::string& b);

// The attribute of a run of characters.
struct CharAttr
{
    std::uint8_t font = 0;   // index into the font table
    std::uint8_t color = 0;  // low nibble: foreground index; high nibble: background, 0 = none
    std::uint32_t style = 0; // kStyleBold | kStyleItalic
    std::uint8_t size = 0;   // whole points, 0 = kDefaultCharPoints

    int foreground() const { return color & 0x0F; }
    int background() const { return (color >> 4) & 0x0F; }
    bool bold() const { return (style & kStyleBold) != 0; }
    bool italic() const { return (style & kStyleItalic) != 0; }
    int points() const { return size == 0 ? kDefaultCharPoints : size; }

    bool operator==(const CharAttr& other) const
    {
        return font == other.font && color == other.color && style == other.style &&
               size == other.size;
    }
    bool operator!=(const CharAttr& other) const { return !(*this == other); }
};

enum class ParagraphAlignment { Left, Center, Right, Justify };

// A rule along a paragraph's top or bottom edge. Printed, every kind is a solid black line one
// device pixel thick across the text width.
enum class RuleKind { None, Hairline, Single };

struct ParagraphBorder
{
    RuleKind top = RuleKind::None;
    RuleKind bottom = RuleKind::None;

    bool any() const { return top != RuleKind::None || bottom != RuleKind::None; }
    bool operator==(const ParagraphBorder& other) const
    {
        return top == other.top && bottom == other.bottom;
    }
};

// The place of a paragraph that is a table cell: its start and width in 255ths of the text width.
struct TableCell
{
    int startShare = 0;
    int widthShare = 0;
    bool rowEnd = false; // the last cell of its row
};

// A paragraph: 8-bit text (Windows-1252 bytes, any length) that all carries one attribute.
// An empty paragraph still takes one line.
struct Paragraph
{
    std::string text;
    CharAttr attr;
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    ParagraphBorder border;
    std::optional<TableCell> cell; // set for the cells of a table row

    // No indents, spacing, tabs, shading or page break are kept: no paragraph of this program
    // has any, so every paragraph has those defaults.
    bool hasDefaultProperties() const
    {
        return alignment == ParagraphAlignment::Left && !border.any() && !cell;
    }
};

// What appendParagraph and appendTableRow are given.
struct ParagraphDescription
{
    std::string text;
    CharAttr attr;
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    ParagraphBorder border;
};

struct CellDescription
{
    std::string text;
    CharAttr attr;
};

// A run of the document for layout: one plain paragraph, or the cells of one table row.
struct DocumentBlock
{
    std::size_t first = 0; // index of the first paragraph
    std::size_t count = 1; // paragraphs in the block
    bool isRow = false;
};

// An in-memory rich-text document: font table, colour table, page layout and paragraphs, with
// the editing operations of a rich-text control (a current attribute, a selection, insert).
//
// Font names are held as UTF-8, as the font system names them; the RTF writer escapes what the
// RTF font table cannot carry as it stands. Paragraph text is Windows-1252 bytes.
class SymbolDocument
{
public:
    explicit SymbolDocument(int controlFontPoints = kDocumentFontPoints);

    // One empty paragraph, font table "Arial" alone, default colours and layout, currentAttr
    // reset (font 0, colour 0, no style, the control's font size), no selection.
    void reset();

    // The read-only lock: while it is set, operations that change the content or the layout
    // (insertText, appendParagraph, appendTableRow, setPageLayout) do nothing.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    // --- font table
    // Index of the name, compared ignoring letter case; a new name (cut to 31 characters) is added
    // at the first free index when fewer than 99 are held. A full table answers 0, the default
    // font, so that the index always names a font of the table.
    int fontIndexOf(const std::string& name);
    const std::vector<std::string>& fonts() const { return fonts_; }
    // Whether an entry is a symbol font: its 8-bit codes name the font's own glyphs, not the
    // characters of a code page. Readers need to be told so (the RTF writer names the symbol
    // character set for it). A new entry is not one; indexes outside the table are ignored.
    void setSymbolFontEntry(int index, bool symbol);
    bool isSymbolFontEntry(std::size_t index) const;

    // --- colour table
    // Indexes outside 0..14 are ignored.
    void setColorEntry(int index, Rgb color);
    Rgb colorEntry(int index) const;
    const std::array<Rgb, kColorTableSize>& colors() const { return colors_; }
    static const std::array<Rgb, kColorTableSize>& defaultColors();

    // --- page layout
    // Values in twips, kUnchangedLayoutValue leaves the field as it is.
    void setPageLayout(int marginLeft, int marginRight, int marginTop, int marginBottom,
                       int paperWidth, int paperHeight);
    const PageLayout& layout() const { return layout_; }

    // --- current attribute
    CharAttr currentAttr;

    // --- selection and insertion. Positions count characters through the whole document, each
    // paragraph end counting as one position between paragraphs.
    void selectAll();
    void clearSelection();
    bool hasSelection() const { return selection_.has_value(); }
    std::size_t selectionStart() const;
    std::size_t selectionEnd() const;
    std::size_t characterCount() const; // the positions selectAll spans
    // Replaces the selection (or inserts at the end without one) with the 8-bit text, which
    // takes currentAttr; the inserted text is then the selection. A paragraph carries one
    // attribute, so the paragraph that receives the text takes currentAttr as a whole.
    void insertText(const std::string& text);

    // --- paragraphs
    // Adds a paragraph after the last one; a document holding only its one empty paragraph
    // gives that paragraph the description instead.
    void appendParagraph(const ParagraphDescription& description);
    // One table row of 15 cells, each 17/255 of the text width wide, starting at 0, 17, ... 238.
    void appendTableRow(const std::array<CellDescription, kChartRowCells>& cells);
    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    std::vector<DocumentBlock> blocks() const;

    // True when the document is one paragraph with no text.
    bool isEmpty() const;

private:
    bool onlyEmptyParagraph() const;

    int controlFontPoints_;
    bool readOnly_ = false;
    std::vector<std::string> fonts_;
    std::vector<bool> symbolFonts_; // beside fonts_
    std::array<Rgb, kColorTableSize> colors_{};
    PageLayout layout_;
    std::vector<Paragraph> paragraphs_;
    struct Range
    {
        std::size_t start;
        std::size_t end;
    };
    std::optional<Range> selection_;
};

// The one-symbol document of the main window, built from scratch for a format and a code
// (32..255): Arial plus the symbol font, colour 0 the symbol colour, one character. symbolFont
// tells whether the format's font is a symbol font, as the font system answers it.
void rebuildOneSymbolDocument(SymbolDocument& document, const SymbolFormat& format, int code,
                              bool symbolFont);

} // namespace glyphwell
