#include <QApplication>
#include <QtTest>

#include "core/fonts/FontCoverage.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/symbols/UnicodeStatus.h"
#include "ui/widgets/UnicodeStatusLine.h"

using namespace glyphwell;

namespace {

UnicodeStatus statusOf(const char* family, int code)
{
    const QString name = QString::fromLatin1(family);
    const std::optional<char32_t> codePoint = unicodeEquivalent(name, code, true);
    return unicodeStatus(name, code, true, GlyphPresence::Drawn,
                         codePoint ? familyCoveringCharacter(*codePoint) : QString());
}

QImage drawn(UnicodeStatusLine& line)
{
    return line.grab().toImage();
}

} // namespace

class UnicodeStatusLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A line's first equivalent is drawn on a thread of its own, every later one through the
    // toolkit: the line looks the same either way, also when it changed its size or colour
    // between the status and the drawing.
    void firstEquivalentLooksAsALaterOne()
    {
        const UnicodeStatus spider = statusOf("Webdings", 33);
        QCOMPARE(spider.glyphFamily, QStringLiteral("Symbola"));
        const UnicodeStatus smiley = statusOf("Wingdings", 74);

        for (const int height : {22, 30}) {
            UnicodeStatusLine first;
            first.resize(400, 22);
            first.setStatus(spider);
            first.resize(400, height); // after the status: the picture drawn for 22 is not used
            const QImage firstDrawing = drawn(first);

            UnicodeStatusLine later;
            later.resize(400, height);
            later.setStatus(smiley);
            drawn(later);
            later.setStatus(spider);
            QCOMPARE(drawn(later), firstDrawing);
            later.setStatus(smiley);
            QVERIFY(drawn(later) != firstDrawing);
        }

        UnicodeStatusLine recoloured;
        recoloured.resize(400, 22);
        recoloured.setStatus(spider);
        QPalette palette = recoloured.palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        recoloured.setPalette(palette);
        UnicodeStatusLine red;
        red.resize(400, 22);
        red.setPalette(palette);
        red.setStatus(smiley);
        drawn(red);
        red.setStatus(spider);
        QCOMPARE(drawn(recoloured), drawn(red));
    }

    // When no installed font covers the equivalent, the line's own font draws what it can, with
    // nothing drawn ahead on another thread.
    void equivalentWithoutACoveringFont()
    {
        const UnicodeStatus uncovered =
            unicodeStatus("Wingdings", 74, true, GlyphPresence::Drawn, QString());
        QVERIFY(!uncovered.glyphText.isEmpty());
        UnicodeStatusLine line;
        line.resize(400, 22);
        line.setStatus(uncovered);
        UnicodeStatus withoutGlyph = uncovered;
        withoutGlyph.glyphText.clear();
        UnicodeStatusLine bare;
        bare.resize(400, 22);
        bare.setStatus(withoutGlyph);
        QVERIFY(drawn(line) != drawn(bare));
    }

    // A line destroyed before it is drawn waits for its picture rather than leave a thread
    // drawing behind it.
    void lineGoneBeforeItIsDrawn()
    {
        for (int i = 0; i < 5; ++i) {
            UnicodeStatusLine line;
            line.resize(400, 22);
            line.setStatus(statusOf("Webdings", 33));
        }
    }
};

QTEST_MAIN(UnicodeStatusLineTest)
#include "UnicodeStatusLineTest.moc"
