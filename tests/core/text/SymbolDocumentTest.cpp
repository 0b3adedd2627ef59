/*
 * Checks the document model by itself: its font table, colours, page layout, read-only lock,
 * selection, and how paragraphs and table rows are added. Edits take their look from the public
 * currentAttr, so the tests set that first and then select and insert. Many expectations rest on
 * the state a new or reset document has, with Arial at index 0 and one empty paragraph. The last
 * test runs rebuildOneSymbolDocument, which goes through these parts in one call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/SymbolDocument.h"

using namespace glyphwell;

TEST(SymbolDocument, ResetLeavesArialDefaultsAndOneEmptyParagraph)
{
    SymbolDocument document;
    // Each part of the state is changed first, so that a reset that forgot one of them would be
    // noticed.
    document.fontIndexOf("Wingdings");
    document.setColorEntry(0, 0x123456);
    document.setPageLayout(1, 2, 3, 4, 5, 6);
    document.currentAttr.style = kStyleBold;
    document.insertText("xy");
    document.reset();

    EXPECT_EQ(document.fonts(), std::vector<std::string>{"Arial"});
    EXPECT_EQ(document.colors(), SymbolDocument::defaultColors());
    EXPECT_EQ(document.colorEntry(12), 0xFFFFFFu);
    EXPECT_EQ(document.layout(), PageLayout{});
    EXPECT_EQ(document.layout().MarginLeft, 1880);
    EXPECT_TRUE(document.isEmpty());
    EXPECT_FALSE(document.hasSelection());
    // After a reset the current attribute is a default CharAttr with the document's font size set.
    CharAttr expected;
    expected.size = kDocumentFontPoints;
    EXPECT_EQ(document.currentAttr, expected);
}

TEST(SymbolDocument, FontIndexOfFindsIgnoringCaseAndAddsAtFirstFreeIndex)
{
    SymbolDocument document;
    EXPECT_EQ(document.fontIndexOf("aRIAL"), 0);
    EXPECT_EQ(document.fontIndexOf("Times New Roman"), 1);
    EXPECT_EQ(document.fontIndexOf("Wingdings"), 2);
    EXPECT_EQ(document.fontIndexOf("TIMES NEW ROMAN"), 1);
    // The name is UTF-8: C3 A9 is the small e with acute and C3 89 its capital. The comparison has
    // to fold whole characters, as folding ASCII bytes alone would add a fifth font.
    EXPECT_EQ(document.fontIndexOf("Caf\xc3\xa9"), 3);
    EXPECT_EQ(document.fontIndexOf("CAF\xc3\x89"), 3); // letter case beyond ASCII too
    EXPECT_EQ(document.fonts().size(), 4u);
}

TEST(SymbolDocument, FontTableHoldsAtMost99Names)
{
    SymbolDocument document;
    // Starts at 1 because Arial already holds index 0; "Font 98" takes the last place.
    for (int i = 1; i < kFontTableCapacity; ++i)
        ASSERT_EQ(document.fontIndexOf("Font " + std::to_string(i)), i);
    // A name that is already in the table is still found when the table is full.
    EXPECT_EQ(document.fontIndexOf("Font 50"), 50);
    // A full table cannot take the name; the default font is the index that still works.
    EXPECT_EQ(document.fontIndexOf("One Too Many"), 0);
    EXPECT_EQ(document.fonts().size(), 99u);
}

TEST(SymbolDocument, SetColorEntryIgnoresIndexesOutsideTheTable)
{
    SymbolDocument document;
    // The table has the indexes 0 to 14, so -1 and 15 are the nearest values on either side of it.
    document.setColorEntry(-1, 0x111111);
    document.setColorEntry(15, 0x111111);
    EXPECT_EQ(document.colors(), SymbolDocument::defaultColors());
    document.setColorEntry(14, 0x010203);
    EXPECT_EQ(document.colorEntry(14), 0x010203u);
}

TEST(SymbolDocument, SetPageLayoutKeepsFieldsGivenAsMinus1000)
{
    SymbolDocument document;
    // The order is left, right, top, bottom, width, height. The three fields passed as unchanged
    // keep the defaults 1880, 1440 and 15840.
    document.setPageLayout(1080, kUnchangedLayoutValue, 720, kUnchangedLayoutValue, 12240,
                           kUnchangedLayoutValue);
    const PageLayout& layout = document.layout();
    EXPECT_EQ(layout.MarginLeft, 1080);
    EXPECT_EQ(layout.MarginRight, 1880);
    EXPECT_EQ(layout.MarginTop, 720);
    EXPECT_EQ(layout.MarginBottom, 1440);
    EXPECT_EQ(layout.PaperWidth, 12240);
    EXPECT_EQ(layout.PaperHeight, 15840);
}

TEST(SymbolDocument, ReadOnlyDocumentRefusesEdits)
{
    SymbolDocument document;
    document.setReadOnly(true);
    document.selectAll();
    document.insertText("J");
    // Zero is an ordinary value here, not the one for an unchanged field, so without the lock
    // these zeros would replace the layout.
    document.setPageLayout(0, 0, 0, 0, 0, 0);
    document.appendParagraph({"Title", {}, ParagraphAlignment::Left, {}});
    EXPECT_TRUE(document.isEmpty());
    EXPECT_EQ(document.layout(), PageLayout{});
}

TEST(SymbolDocument, InsertReplacesTheSelectionAndSelectsTheInsertedText)
{
    SymbolDocument document;
    document.currentAttr.font = 1;
    document.selectAll();
    document.insertText("J");
    EXPECT_EQ(document.selectionStart(), 0u);
    EXPECT_EQ(document.selectionEnd(), 1u);
    // insertText leaves its text selected and uses the attribute current at that moment, so the
    // second insertion replaces the "J" and brings font 2 with it.
    document.currentAttr.font = 2;
    document.selectAll();
    document.insertText(std::string(1, '\x7f')); // 127 is a character like any other
    ASSERT_EQ(document.paragraphs().size(), 1u);
    EXPECT_EQ(document.paragraphs()[0].text, "\x7f");
    EXPECT_EQ(document.paragraphs()[0].attr.font, 2);
}

TEST(SymbolDocument, SelectAllOverSeveralParagraphsLeavesOne)
{
    SymbolDocument document;
    document.appendParagraph({"ab", {}, ParagraphAlignment::Left, {}});
    document.appendParagraph({"cd", {}, ParagraphAlignment::Center, {}});
    // Two characters in each paragraph and one for the break between them.
    EXPECT_EQ(document.characterCount(), 5u);
    document.selectAll();
    document.insertText("X");
    ASSERT_EQ(document.paragraphs().size(), 1u);
    EXPECT_EQ(document.paragraphs()[0].text, "X");
}

TEST(SymbolDocument, AppendParagraphTakesOverTheOnlyEmptyParagraph)
{
    SymbolDocument document;
    CharAttr title;
    title.size = 26;
    title.style = kStyleBold;
    document.appendParagraph({"Wingdings", title, ParagraphAlignment::Left, {}});
    // A new document already has an empty paragraph. The first append fills it; otherwise a blank
    // line would stand above the title.
    ASSERT_EQ(document.paragraphs().size(), 1u);
    EXPECT_EQ(document.paragraphs()[0].text, "Wingdings");
    EXPECT_EQ(document.paragraphs()[0].attr, title);

    // An empty paragraph after the first is a paragraph of its own.
    document.appendParagraph(
        {"", title, ParagraphAlignment::Left, {RuleKind::None, RuleKind::Hairline}});
    document.appendParagraph({"", title, ParagraphAlignment::Left, {}});
    ASSERT_EQ(document.paragraphs().size(), 3u);
    EXPECT_EQ(document.paragraphs()[1].border.bottom, RuleKind::Hairline);
}

TEST(SymbolDocument, TableRowSpansTheTextWidthIn17ths)
{
    SymbolDocument document;
    document.appendParagraph({"Title", {}, ParagraphAlignment::Left, {}});
    std::array<CellDescription, kChartRowCells> cells;
    for (int i = 0; i < kChartRowCells; ++i)
        cells[static_cast<std::size_t>(i)].text = std::to_string(32 + i);
    document.appendTableRow(cells);
    document.appendTableRow(cells);
    document.appendParagraph({"", {}, ParagraphAlignment::Left, {RuleKind::Single}});

    const auto& paragraphs = document.paragraphs();
    // One title, two rows of 15 cells and one closing paragraph.
    ASSERT_EQ(paragraphs.size(), 32u);
    for (int i = 0; i < kChartRowCells; ++i) {
        const TableCell& cell = *paragraphs[1 + static_cast<std::size_t>(i)].cell;
        EXPECT_EQ(cell.startShare, 17 * i);
        EXPECT_EQ(cell.widthShare, 17);
        // Only the fifteenth cell ends its row. The two rows follow each other directly, and
        // blocks() must still report them apart, as paragraphs 1 to 15 and 16 to 30.
        EXPECT_EQ(cell.rowEnd, i == kChartRowCells - 1);
    }
    EXPECT_EQ(paragraphs.back().cell, std::nullopt);

    const auto blocks = document.blocks();
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_FALSE(blocks[0].isRow);
    EXPECT_TRUE(blocks[1].isRow);
    EXPECT_EQ(blocks[1].first, 1u);
    EXPECT_EQ(blocks[1].count, 15u);
    EXPECT_EQ(blocks[2].first, 16u);
    EXPECT_FALSE(blocks[3].isRow);
}

TEST(SymbolDocument, RebuildKeepsTheReadOnlyLockAndSetsTheAttribute)
{
    SymbolDocument document;
    document.setReadOnly(true);
    SymbolFormat format;
    format.fontName = "Wingdings";
    format.size = 300; // wraps to 44
    format.color = 0x00FF00;
    format.bold = true;
    // The rebuild has to write into a locked document and leave it locked, though the same lock
    // refuses ordinary edits.
    rebuildOneSymbolDocument(document, format, 74, true);
    EXPECT_TRUE(document.isReadOnly());
    ASSERT_EQ(document.paragraphs().size(), 1u);
    const Paragraph& paragraph = document.paragraphs()[0];
    EXPECT_EQ(paragraph.text, "J");
    EXPECT_EQ(paragraph.attr.font, 1);
    EXPECT_TRUE(document.isSymbolFontEntry(1));
    EXPECT_FALSE(document.isSymbolFontEntry(0));
    // The paragraph refers to colour entry 0, and the format's green is stored in that entry, as
    // checked below.
    EXPECT_EQ(paragraph.attr.color, 0);
    EXPECT_EQ(paragraph.attr.size, 44);
    EXPECT_EQ(paragraph.attr.style, kStyleBold);
    EXPECT_EQ(document.colorEntry(0), 0x00FF00u);
    // insertText would leave the new character selected, so the rebuild has to end without a
    // selection.
    EXPECT_FALSE(document.hasSelection());
}
