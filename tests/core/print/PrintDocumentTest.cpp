/*
 * Prints symbol charts and plain lines to PDF and checks the result with the Poppler command line
 * tools, which must be installed. printToPdf produces a file, and wordsOf, pageCount or a direct
 * runTool call reads it back as positions, counts, font names or pixels. Positions read back are
 * in points from the top left of the sheet, whereas layouts are in twips, 20 to a point, and
 * PageGeometry is in device pixels. Expected numbers move between these units, so a change of
 * margin, resolution or font shows up in several tests.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontMetrics.h"
#include "core/print/PrintDocument.h"
#include "core/symbols/FontListRules.h"
#include "core/symbols/SymbolFormat.h"
#include "core/system/UserError.h"
#include "core/text/SymbolChart.h"

using namespace glyphwell;

namespace {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that does not start, runs longer than a minute or returns an error is reported
    // without ending the test. The caller goes on with empty text, from which wordsOf finds no
    // words and pageCount gives -1.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfOptions
{
    int resolution = 1200;
    // Zero by default, which makes the whole sheet printable and puts the painter's origin at the
    // sheet's corner.
    QMarginsF marginsMm; // the writer's printable area, inside the sheet
};

// Prints the document to a PDF file the way the program prints to a printer.
QString printToPdf(const QTemporaryDir& dir, const SymbolDocument& document,
                   const PdfOptions& options = {}, const QString& name = "out.pdf")
{
    const QString path = dir.filePath(name);
    QPdfWriter writer(path);
    writer.setResolution(options.resolution);
    writer.setPageMargins(options.marginsMm, QPageLayout::Millimeter);
    // Expects a single page, so longer documents need a writer of their own. The writer is gone
    // when the path is returned, so the tools read a finished file.
    EXPECT_EQ(printDocument(document, writer), 1);
    return path;
}

// A word with its box in points; y grows downwards from the top of the sheet, and pages count from
// 1.
struct Word
{
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

std::vector<Word> wordsOf(const QString& pdf)
{
    const QString html = runTool("pdftotext", {"-bbox", pdf, "-"});
    std::vector<Word> words;
    int page = 0;
    // Matches either the start of a page or a word with its box. Handling both in one pass keeps
    // document order, so a word belongs to the latest page start before it.
    static const QRegularExpression token(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto match = token.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

int pageCount(const QString& pdf)
{
    const QString info = runTool("pdfinfo", {pdf});
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    // -1 equals no real page count, so missing output cannot pass for a result.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// A resolution and printable-area offset with the geometry they should give. Twips become pixels
// by dpi / 1440, so at 600 dpi the left margin is 1080 * 600 / 1440 = 450. An offset of 25 by 50
// pixels lowers left, top and bottom but leaves the width alone.
struct GeometryCase
{
    int dpi;
    QPoint offset;
    PageGeometry expected;
};

class PageGeometryAt : public ::testing::TestWithParam<GeometryCase>
{
};

// The chart's Letter page: margins 1080 left, 1440 right, 720 top, 1080 bottom twips.
INSTANTIATE_TEST_SUITE_P(ChartPage, PageGeometryAt,
                         ::testing::Values(GeometryCase{1440, {0, 0}, {1080, 720, 9720, 14760}},
                                           GeometryCase{600, {0, 0}, {450, 300, 4050, 6150}},
                                           // The painter starts at the printable area's corner.
                                           GeometryCase{600, {25, 50}, {425, 250, 4050, 6100}},
                                           // 112.5 and 1012.5 pixels round away from zero.
                                           GeometryCase{150, {0, 0}, {113, 75, 1012, 1537}}));

TEST_P(PageGeometryAt, MeasuresMarginsFromTheSheetEdge)
{
    // At 150 dpi the sheet is 1275 by 1650 pixels. The left and bottom margins of 112.5 count as
    // 113, so the expected width is 1275 - 113 - 150 = 1012 and the expected bottom 1650 - 113 =
    // 1537.
    const GeometryCase& c = GetParam();
    const PageGeometry page = pageGeometry(symbolChart("Wingdings", freeTypeFontMetrics()).layout(),
                                           c.dpi, c.dpi, c.offset);
    EXPECT_EQ(page.left, c.expected.left);
    EXPECT_EQ(page.top, c.expected.top);
    EXPECT_EQ(page.width, c.expected.width);
    EXPECT_EQ(page.bottom, c.expected.bottom);
}

// The family asked for and the name of the face that ends up in the PDF, which differs where a
// substitute is installed.
struct FaceCase
{
    const char* font;
    const char* embedded;
};

class ChartPdf : public ::testing::TestWithParam<FaceCase>
{
};

// The font name becomes part of the test name, so it may hold only letters, digits and
// underscores, and may not occur twice in a list.
INSTANTIATE_TEST_SUITE_P(SymbolFonts, ChartPdf,
                         ::testing::Values(FaceCase{"Wingdings", "WineWingdings"},
                                           FaceCase{"Symbol", "WineSymbol"},
                                           FaceCase{"Webdings", "WineWebdings"}),
                         [](const auto& info) { return std::string(info.param.font); });

// A suite of its own, so that the text extraction test can run over another list of fonts than the
// embedding test.
class ChartPdfText : public ChartPdf
{
};

// Webdings is left out here: its symbols extract as digits. C059 (fonts-urw-base35) asks for
// lines nearly one and a half times its point size.
INSTANTIATE_TEST_SUITE_P(SymbolFonts, ChartPdfText,
                         ::testing::Values(FaceCase{"Wingdings", "WineWingdings"},
                                           FaceCase{"Symbol", "WineSymbol"},
                                           FaceCase{"C059", "C059-Roman"}),
                         [](const auto& info) { return std::string(info.param.font); });

TEST_P(ChartPdfText, IsOnePageWithEveryCodeInFifteenColumns)
{
    QTemporaryDir dir;
    const QString pdf = printToPdf(dir, symbolChart(GetParam().font, freeTypeFontMetrics()));
    EXPECT_EQ(pageCount(pdf), 1);

    // The code rows are the lines made of numbers only; they sit in the same 15 columns.
    const QStringList lines = runTool("pdftotext", {"-layout", pdf, "-"}).split('\n');
    // Rows of symbols and the title contain something other than digits and drop out here; that is
    // why a font whose symbols extract as digits cannot be used.
    static const QRegularExpression numbersOnly(R"(^\s*\d+(\s+\d+)*\s*$)");
    static const QRegularExpression number(R"(\d+)");
    std::vector<int> codes;
    std::vector<std::vector<qsizetype>> columns;
    for (const QString& line : lines) {
        if (!numbersOnly.match(line).hasMatch())
            continue;
        columns.emplace_back();
        for (auto it = number.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            codes.push_back(m.captured().toInt());
            // The character offset in the laid out text stands for the horizontal position of the
            // code.
            columns.back().push_back(m.capturedStart());
        }
    }
    std::vector<int> expected;
    for (int code = 32; code <= 255; ++code)
        expected.push_back(code);
    EXPECT_EQ(codes, expected);
    // The 224 codes from 32 to 255 fill 14 rows of 15 and leave 14 for the last row. Both size
    // checks are fatal, because the loop below indexes into the first row.
    ASSERT_EQ(columns.size(), 15u);
    for (std::size_t row = 0; row < columns.size(); ++row) {
        ASSERT_EQ(columns[row].size(), row + 1 < columns.size() ? 15u : 14u) << "row " << row;
        for (std::size_t i = 0; i < columns[row].size(); ++i)
            EXPECT_EQ(columns[row][i], columns[0][i]) << "row " << row << " column " << i;
    }
}

// No glyph is borrowed from another face: exactly the symbol font and the stand-in of Times New
// Roman (regular for the codes, bold for the title) are embedded.
TEST_P(ChartPdf, EmbedsTheSymbolFontAndTheTimesStandInOnly)
{
    QTemporaryDir dir;
    const QString pdf = printToPdf(dir, symbolChart(GetParam().font, freeTypeFontMetrics()));
    std::set<std::string> faces;
    const QStringList rows = runTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    // The first two lines of pdffonts are the headings and the dashes under them.
    for (int i = 2; i < rows.size(); ++i) {
        const QStringList fields = rows[i].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 5);
        // Cuts the tag in front of a subset font's name, as in ABCDEF+WineSymbol; a name without a
        // plus sign stays whole. The set merges a face that is listed more than once.
        faces.insert(fields[0].section('+', -1).toStdString());
        EXPECT_TRUE(rows[i].contains(" yes ")) << rows[i].toStdString();
    }
    EXPECT_EQ(faces, (std::set<std::string>{GetParam().embedded, "LiberationSerif",
                                            "LiberationSerif-Bold"}));
}

// Whatever the face's line height, its chart is one page: every family installed here. A
// family with no glyph from 33 to 255 (Droid Sans Fallback, for CJK only) has no chart.
TEST(PrintDocument, ChartOfEveryInstalledFamilyIsOnePage)
{
    const FontFamilyList families = installedFontFamilies();
    ASSERT_FALSE(families.empty());
    std::size_t charted = 0;
    for (const FontFamilyInfo& family : families) {
        // The writer needs a device to measure against, and a buffer in memory avoids a file for
        // each family.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        const std::string name = fontNameOfEntry(QString::fromStdString(family.name));
        try {
            const SymbolDocument chart = symbolChart(name, freeTypeFontMetrics());
            EXPECT_EQ(pagesOfLines(printLinesOf(chart), chart.layout(), writer), 1) << name;
            ++charted;
        } catch (const UserError& error) {
            // A refusal counts only with this exact message, so another error for the family still
            // fails the test.
            EXPECT_EQ(error.what(), "This copy of " + limitedFontName(name) +
                                        " has no glyph that can be printed");
        }
    }
    // Keeps the refusals from hiding a general failure: of 50 families, more than 45 must have a
    // chart.
    EXPECT_GT(charted, families.size() * 9 / 10);
}

// Rows are pressed together only as far as the page needs: a table that fits keeps its lines,
// one that does not stands closer by an even pitch, down to the bottom margin.
TEST(PrintDocument, RowsStandCloserOnlyWhenTheyWouldNotFit)
{
    const PageLayout letter{12240, 15840, 1440, 1440, 1440, 1440}; // 9 inches of room
    // Prints the given number of one-cell rows and returns the distances between their tops in
    // points, one fewer than there are rows. The labels contain no space, so a row comes back as
    // exactly one word.
    const auto pitches = [&](int count) {
        std::vector<PrintLine> lines;
        for (int i = 0; i < count; ++i) {
            PrintLine row;
            row.isRow = true;
            row.cells.push_back(
                PrintCell{PrintText{QString("R%1").arg(i), "Liberation Serif", 12}, 0, 255});
            lines.push_back(row);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("rows.pdf");
        {
            // The inner block destroys the writer before pdftotext opens the file.
            QPdfWriter writer(path);
            writer.setResolution(600);
            EXPECT_EQ(printLines(lines, letter, writer), 1) << count;
        }
        const std::vector<Word> words = wordsOf(path);
        EXPECT_EQ(words.size(), std::size_t(count));
        std::vector<double> steps;
        for (std::size_t i = 1; i < words.size(); ++i)
            steps.push_back(words[i].yMin - words[i - 1].yMin);
        // The sheet is 792 points high and the margin 72, so the last row must start no lower than
        // 720.
        EXPECT_LE(words.back().yMin, 792.0 - 72.0) << count;
        return steps;
    };
    // The font is measured in pixels at 600 dpi, the resolution used for printing, then turned
    // into points with 72 / 600.
    const QFontMetricsF metrics(printFont(PrintText{"R", "Liberation Serif", 12}, 600));
    const double natural = metrics.height() * 72.0 / 600.0;
    // Forty rows fit as long as the natural pitch stays within 648 / 40 = 16.2 points, so it must
    // be kept as it is.
    for (const double step : pitches(40))
        EXPECT_NEAR(step, natural, 0.05);
    const std::vector<double> pressed = pitches(120);
    // 120 rows share the 648 points evenly, which makes 5.4 points for a row.
    for (const double step : pressed)
        EXPECT_NEAR(step, 648.0 / 120, 0.05);
}

TEST(PrintDocument, PlacesTextAtTheSameSpotWhateverThePrintableArea)
{
    QTemporaryDir dir;
    const SymbolDocument chart = symbolChart("Wingdings", freeTypeFontMetrics());
    const std::vector<Word> full = wordsOf(printToPdf(dir, chart, {600, {}}, "full.pdf"));
    // The left inset of 12.7 mm is 36 points and the top inset of 6.35 mm is 18. If the painter's
    // shifted origin were not taken off, the words would move by that much, far beyond the
    // tolerance of 0.2.
    const std::vector<Word> inset =
        wordsOf(printToPdf(dir, chart, {600, {12.7, 6.35, 5, 10}}, "inset.pdf"));
    ASSERT_FALSE(full.empty());
    // The words are compared in pairs by index below, so a difference in number has to end the
    // test here.
    ASSERT_EQ(full.size(), inset.size());
    EXPECT_EQ(full.front().text, "Wingdings");
    EXPECT_NEAR(full.front().xMin, 54.0, 1.0); // 0.75 inch
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(full[i].text, inset[i].text);
        EXPECT_NEAR(full[i].xMin, inset[i].xMin, 0.2) << full[i].text.toStdString();
        EXPECT_NEAR(full[i].yMin, inset[i].yMin, 0.2) << full[i].text.toStdString();
    }
    // The title is the first line under the top margin of half an inch.
    EXPECT_GE(full.front().yMin, 36.0);
    EXPECT_LT(full.front().yMin, 36.0 + 26.0);
}

// Rendered at the writer's own resolution, each rule is one solid pixel row across exactly the
// text width: under the title and closing the table.
TEST(PrintDocument, DrawsRulesOneDevicePixelThickAcrossTheTextWidth)
{
    QTemporaryDir dir;
    // The PDF is written and rendered at the same resolution with smoothing off, so one device
    // pixel becomes one image pixel and a rule has no grey edges.
    constexpr int dpi = 150;
    const QString pdf = printToPdf(dir, symbolChart("Wingdings", freeTypeFontMetrics()), {dpi, {}});
    runTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", pdf,
                         dir.filePath("page")});
    QImage page(dir.filePath("page-1.png"));
    ASSERT_FALSE(page.isNull());
    page = page.convertToFormat(QImage::Format_Grayscale8);
    // 8.5 inches at 150 dpi. The pixel positions below hold for this width alone.
    ASSERT_EQ(page.width(), 1275);

    std::vector<int> ruleRows;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        int first = -1, last = -1, dark = 0;
        for (int x = 0; x < page.width(); ++x)
            if (row[x] < 128) {
                first = first < 0 ? x : first;
                last = x;
                ++dark;
            }
        // A rule is 1012 pixels wide. Rows of text have gaps between their characters and stay
        // below 900 dark pixels, so they are passed over.
        if (dark < 900)
            continue;
        ruleRows.push_back(y);
        // The rule runs from the rounded left margin at 113 to 1124. A dark count equal to that
        // span also shows that it has no gaps.
        EXPECT_EQ(first, 113) << "row " << y;
        EXPECT_EQ(last, 113 + 1012 - 1) << "row " << y;
        EXPECT_EQ(dark, 1012) << "row " << y;
    }
    // A rule two pixels thick would add a further row, so this count checks the thickness as well
    // as the number of rules.
    ASSERT_EQ(ruleRows.size(), 2u);
    EXPECT_GT(ruleRows[1] - ruleRows[0], page.height() / 2);
}

TEST(PrintDocument, StartsANewPageOnlyWhenTheNextLineDoesNotFit)
{
    SymbolDocument document;
    for (int i = 1; i <= 150; ++i)
        document.appendParagraph({"Line" + std::to_string(i), CharAttr{}, {}, {}});
    QTemporaryDir dir;
    const QString path = dir.filePath("long.pdf");
    int pages = 0;
    {
        // The writer is closed at the end of this block, before the tools read the file.
        QPdfWriter writer(path);
        writer.setResolution(600);
        pages = printDocument(document, writer);
    }
    EXPECT_EQ(pageCount(path), pages);
    ASSERT_GE(pages, 2);

    const std::vector<Word> words = wordsOf(path);
    // A label such as Line7 holds no space, so 150 lines give 150 words and the index of a word is
    // that of its paragraph.
    ASSERT_EQ(words.size(), 150u);
    const double bottom = 792.0 - 1440 / 20.0; // default bottom margin of one inch
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, QString("Line%1").arg(i + 1));
        EXPECT_LE(words[i].yMax, bottom + 0.5) << words[i].text.toStdString();
        if (i == 0 || words[i].page == words[i - 1].page)
            continue;
        // The page turned: one more line of the same height would have crossed the margin.
        const double pitch = words[i - 1].yMax - words[i - 2].yMax;
        EXPECT_GT(words[i - 1].yMax + pitch, bottom) << words[i].text.toStdString();
        // A new page begins at the same height as the first one.
        EXPECT_NEAR(words[i].yMin, words[0].yMin, 0.2);
    }
}

TEST(PrintDocument, ReportsADeviceThatCannotPrint)
{
    QTemporaryDir dir;
    // The folder does not exist, so the output file cannot be opened. Creating the writer does not
    // report this; the error is expected from printDocument.
    QPdfWriter writer(dir.filePath("missing/folder/out.pdf"));
    EXPECT_THROW(printDocument(symbolChart("Wingdings", freeTypeFontMetrics()), writer), UserError);
}
