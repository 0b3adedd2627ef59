#include <gtest/gtest.h>

#include <string>

#include "core/text/SymbolDocument.h"

using namespace glyphwell;

TEST(SymbolDocument, ResetLeavesArialDefaultsAndOneEmptyParagraph)
{
    SymbolDocument document;
    document.FontIndexOf("Wingdings");
    document.SetColorEntry(0, 0x123456);
    document.SetPageLayout(1, 2, 3, 4, 5, 6);
    document.CurrentAttr.style = kStyleBold;
    document.InsertText("xy");
    document.Reset();

    EXPECT_EQ(document.Fonts(), std::vector<std::string>{"Arial"});
    EXPECT_EQ(document.Colors(), SymbolDocument::DefaultColors());
    EXPECT_EQ(document.ColorEntry(12), 0xFFFFFFu);
    EXPECT_EQ(document.Layout(), PageLayout{});
    EXPECT_EQ(document.Layout().MarginLeft, 1880);
    EXPECT_TRUE(document.IsEmpty());
    EXPECT_FALSE(document.HasSelection());
    CharAttr expected;
    expected.size = kDocumentFontPoints;
    EXPECT_EQ(document.CurrentAttr, expected);
}

TEST(SymbolDocument, FontIndexOfFindsIgnoringCaseAndAddsAtFirstFreeIndex)
{
    SymbolDocument document;
    EXPECT_EQ(document.FontIndexOf("aRIAL"), 0);
    EXPECT_EQ(document.FontIndexOf("Times New Roman"), 1);
    EXPECT_EQ(document.FontIndexOf("Wingdings"), 2);
    EXPECT_EQ(document.FontIndexOf("TIMES NEW ROMAN"), 1);
    EXPECT_EQ(document.FontIndexOf("Caf\xc3\xa9"), 3);
    EXPECT_EQ(document.FontIndexOf("CAF\xc3\x89"), 3); // letter case beyond ASCII too
    EXPECT_EQ(document.Fonts().size(), 4u);
}

TEST(SymbolDocument, FontTableHoldsAtMost99Names)
{
    SymbolDocument document;
    for (int i = 1; i < kFontTableCapacity; ++i)
        ASSERT_EQ(document.FontIndexOf("Font " + std::to_string(i)), i);
    EXPECT_EQ(document.FontIndexOf("Font 50"), 50);
    // A full table cannot take the name; the default font is the index that still works.
    EXPECT_EQ(document.FontIndexOf("One Too Many"), 0);
    EXPECT_EQ(document.Fonts().size(), 99u);
}

TEST(SymbolDocument, SetColorEntryIgnoresIndexesOutsideTheTable)
{
    SymbolDocument document;
    document.SetColorEntry(-1, 0x111111);
    document.SetColorEntry(15, 0x111111);
    EXPECT_EQ(document.Colors(), SymbolDocument::DefaultColors());
    document.SetColorEntry(14, 0x010203);
    EXPECT_EQ(document.ColorEntry(14), 0x010203u);
}

TEST(SymbolDocument, SetPageLayoutKeepsFieldsGivenAsMinus1000)
{
    SymbolDocument document;
    document.SetPageLayout(1080, kUnchangedLayoutValue, 720, kUnchangedLayoutValue, 12240,
                           kUnchangedLayoutValue);
    const PageLayout& layout = document.Layout();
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
    document.SetReadOnly(true);
    document.SelectAll();
    document.InsertText("J");
    document.SetPageLayout(0, 0, 0, 0, 0, 0);
    document.AppendParagraph({"Title", {}, ParagraphAlignment::Left, {}});
    EXPECT_TRUE(document.IsEmpty());
    EXPECT_EQ(document.Layout(), PageLayout{});
}

TEST(SymbolDocument, InsertReplacesTheSelectionAndSelectsTheInsertedText)
{
    SymbolDocument document;
    document.CurrentAttr.font = 1;
    document.SelectAll();
    document.InsertText("J");
    EXPECT_EQ(document.SelectionStart(), 0u);
    EXPECT_EQ(document.SelectionEnd(), 1u);
    document.CurrentAttr.font = 2;
    document.SelectAll();
    document.InsertText(std::string(1, '\x7f')); // 127 is a character like any other
    ASSERT_EQ(document.Paragraphs().size(), 1u);
    EXPECT_EQ(document.Paragraphs()[0].Text, "\x7f");
    EXPECT_EQ(document.Paragraphs()[0].Attr.font, 2);
}

TEST(SymbolDocument, SelectAllOverSeveralParagraphsLeavesOne)
{
    SymbolDocument document;
    document.AppendParagraph({"ab", {}, ParagraphAlignment::Left, {}});
    document.AppendParagraph({"cd", {}, ParagraphAlignment::Center, {}});
    EXPECT_EQ(document.CharacterCount(), 5u);
    document.SelectAll();
    document.InsertText("X");
    ASSERT_EQ(document.Paragraphs().size(), 1u);
    EXPECT_EQ(document.Paragraphs()[0].Text, "X");
}

TEST(SymbolDocument, AppendParagraphTakesOverTheOnlyEmptyParagraph)
{
    SymbolDocument document;
    CharAttr title;
    title.size = 26;
    title.style = kStyleBold;
    document.AppendParagraph({"Wingdings", title, ParagraphAlignment::Left, {}});
    ASSERT_EQ(document.Paragraphs().size(), 1u);
    EXPECT_EQ(document.Paragraphs()[0].Text, "Wingdings");
    EXPECT_EQ(document.Paragraphs()[0].Attr, title);

    // An empty paragraph after the first is a paragraph of its own.
    document.AppendParagraph(
        {"", title, ParagraphAlignment::Left, {RuleKind::None, RuleKind::Hairline}});
    document.AppendParagraph({"", title, ParagraphAlignment::Left, {}});
    ASSERT_EQ(document.Paragraphs().size(), 3u);
    EXPECT_EQ(document.Paragraphs()[1].Border.Bottom, RuleKind::Hairline);
}

TEST(SymbolDocument, TableRowSpansTheTextWidthIn17ths)
{
    SymbolDocument document;
    document.AppendParagraph({"Title", {}, ParagraphAlignment::Left, {}});
    std::array<CellDescription, kChartRowCells> cells;
    for (int i = 0; i < kChartRowCells; ++i)
        cells[static_cast<std::size_t>(i)].Text = std::to_string(32 + i);
    document.AppendTableRow(cells);
    document.AppendTableRow(cells);
    document.AppendParagraph({"", {}, ParagraphAlignment::Left, {RuleKind::Single}});

    const auto& paragraphs = document.Paragraphs();
    ASSERT_EQ(paragraphs.size(), 32u);
    for (int i = 0; i < kChartRowCells; ++i) {
        const TableCell& cell = *paragraphs[1 + static_cast<std::size_t>(i)].Cell;
        EXPECT_EQ(cell.StartShare, 17 * i);
        EXPECT_EQ(cell.WidthShare, 17);
        EXPECT_EQ(cell.RowEnd, i == kChartRowCells - 1);
    }
    EXPECT_EQ(paragraphs.back().Cell, std::nullopt);

    const auto blocks = document.Blocks();
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_FALSE(blocks[0].IsRow);
    EXPECT_TRUE(blocks[1].IsRow);
    EXPECT_EQ(blocks[1].First, 1u);
    EXPECT_EQ(blocks[1].Count, 15u);
    EXPECT_EQ(blocks[2].First, 16u);
    EXPECT_FALSE(blocks[3].IsRow);
}

TEST(SymbolDocument, RebuildKeepsTheReadOnlyLockAndSetsTheAttribute)
{
    SymbolDocument document;
    document.SetReadOnly(true);
    SymbolFormat format;
    format.FontName = "Wingdings";
    format.Size = 300; // wraps to 44
    format.Color = 0x00FF00;
    format.Bold = true;
    rebuildOneSymbolDocument(document, format, 74, true);
    EXPECT_TRUE(document.IsReadOnly());
    ASSERT_EQ(document.Paragraphs().size(), 1u);
    const Paragraph& paragraph = document.Paragraphs()[0];
    EXPECT_EQ(paragraph.Text, "J");
    EXPECT_EQ(paragraph.Attr.font, 1);
    EXPECT_TRUE(document.IsSymbolFont(1));
    EXPECT_FALSE(document.IsSymbolFont(0));
    EXPECT_EQ(paragraph.Attr.color, 0);
    EXPECT_EQ(paragraph.Attr.size, 44);
    EXPECT_EQ(paragraph.Attr.style, kStyleBold);
    EXPECT_EQ(document.ColorEntry(0), 0x00FF00u);
    EXPECT_FALSE(document.HasSelection());
}
