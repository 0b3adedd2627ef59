// Charts of the damaged copies of Wingdings in tests/damaged-fonts.conf: FreeType cannot load
// most glyphs of "Damaged Dings" (32 and 119 survive) and none but the space of "Broken Dings".
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QStringList>
#include <set>
#include <string>

#include "core/fonts/FontMetrics.h"
#include "core/print/PrintDocument.h"
#include "core/system/UserError.h"
#include "core/text/SymbolChart.h"

using namespace glyphwell;

namespace {

QStringList heard;

void hear(QtMsgType, const QMessageLogContext&, const QString& message)
{
    heard << message;
}

// The codes whose symbol cells hold their character.
std::set<int> printedCodes(const SymbolDocument& chart)
{
    constexpr std::size_t kHeadParagraphs = 3;
    std::set<int> codes;
    for (int code = 32; code <= 255; ++code) {
        const std::size_t row = std::size_t((code - 32) / kChartRowCells) * 3;
        const std::size_t column = std::size_t((code - 32) % kChartRowCells);
        if (!chart.paragraphs().at(kHeadParagraphs + row * kChartRowCells + column).text.empty())
            codes.insert(code);
    }
    return codes;
}

} // namespace

// The glyphs FreeType cannot load are left out of the chart as the missing ones are, so that
// printing it asks the toolkit for none of them: no "load glyph failed" on standard error.
TEST(DamagedFontChart, PrintsTheGlyphsThatLoadAndNothingElse)
{
    const SymbolDocument chart = symbolChart("Damaged Dings", freeTypeFontMetrics());
    EXPECT_EQ(printedCodes(chart), (std::set<int>{32, 119}));

    heard.clear();
    const QtMessageHandler previous = qInstallMessageHandler(hear);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        EXPECT_EQ(printDocument(chart, writer), 1);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(heard.isEmpty()) << heard.join('\n').toStdString();
    EXPECT_GT(pdf.size(), 1000);
}

TEST(DamagedFontChart, IsRefusedWhenNoGlyphLoads)
{
    try {
        symbolChart("Broken Dings", freeTypeFontMetrics());
        ADD_FAILURE() << "a chart of a font whose glyphs all fail to load";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "This copy of Broken Dings has no glyph that can be printed");
    }
}
