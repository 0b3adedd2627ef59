/*
 * Drives a real SymbolListBox through its public calls and simulated input, and checks its layout,
 * item text, glyph lookup, painting, selection and signals. Each test builds its own grid with
 * makeGrid, so no selection or font passes from one test to the next. Items are addressed by index
 * and symbols by code, with index = code - 32, so the 224 items cover codes 32 to 255. The
 * painting tests compare images grabbed from the viewport, and their results depend on the fonts
 * installed for the tests.
 */
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event is only counted; returning false below lets it go on to the widget, which must
        // still paint.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class SymbolListTest : public QObject
{
    Q_OBJECT

private:
    // The size and column count are fixed because the layout test computes with them. The grid is
    // shown because a hidden widget gets no paint events from the event loop, which the deferred
    // paint test waits for.
    std::unique_ptr<SymbolListBox> makeGrid()
    {
        auto grid = std::make_unique<SymbolListBox>();
        grid->resize(386, 296);
        grid->setColumnCount(21);
        grid->show();
        return grid;
    }

private Q_SLOTS:
    void holdsTheFixedItemsColumnByColumn()
    {
        auto grid = makeGrid();
        const int rows = grid->rowCount();
        // With a single row, item 1 would start the second column and the checks below would
        // compare the wrong neighbours.
        QVERIFY(rows > 1);
        // Item 1 sits below item 0; item "rows" starts the second column.
        QCOMPARE(grid->itemRect(1).left(), grid->itemRect(0).left());
        // QRect::bottom() is the last row of pixels inside the rectangle, so the next item starts
        // one further down.
        QCOMPARE(grid->itemRect(1).top(), grid->itemRect(0).bottom() + 1);
        QCOMPARE(grid->itemRect(rows).top(), grid->itemRect(0).top());
        QCOMPARE(grid->itemRect(rows).left(), grid->itemRect(0).left() + grid->columnWidth());
        // Integer division: 404 / 21 gives 19, and the 5 pixels left over belong to no column.
        QCOMPARE(grid->columnWidth(), (386 + 21 - 3) / 21);
        // Rows are whole item heights within the client height.
        QCOMPARE(rows, grid->viewport()->height() / grid->itemHeight());
    }

    void itemTextFollowsTheFontKind()
    {
        auto grid = makeGrid();
        SymbolFormat arial;
        arial.fontName = "Arial";
        grid->setFormat(arial);
        QVERIFY(!grid->fontIsSymbolFamily());
        // Index 96 is code 128. For a text font the code is read as Windows-1252, while the symbol
        // font below keeps the number itself as the character.
        QCOMPARE(grid->itemText(0x80 - 32), QString(QChar(0x20AC))); // euro sign in Windows-1252
        QCOMPARE(grid->itemText(74 - 32), QStringLiteral("J"));
        grid->setFontName("Wingdings");
        QVERIFY(grid->fontIsSymbolFamily());
        QCOMPARE(grid->itemText(0x80 - 32), QString(QChar(0x80)));
    }

    // The test fonts' Wingdings is Wine's, with 49 of its 224 glyphs: the others are drawn as
    // stand-ins, and a font switch asks the new font again.
    void knowsTheCodesThisCopyHasNoGlyphFor()
    {
        auto grid = makeGrid();
        SymbolFormat format;
        format.fontName = "Wingdings";
        grid->setFormat(format);
        int withGlyph = 0;
        for (int index = 0; index < 224; ++index)
            withGlyph += grid->hasGlyph(index) ? 1 : 0;
        // An exact count ties the test to the installed Wingdings: another copy of the font
        // changes this number and the two codes checked below.
        QCOMPARE(withGlyph, 49);
        QVERIFY(!grid->hasGlyph(74 - 32));
        QVERIFY(grid->hasGlyph(252 - 32));
        // The same index 42 had no glyph a moment ago, so an answer remembered from the previous
        // font would fail here.
        grid->setFontName("Liberation Sans");
        QVERIFY(grid->hasGlyph(74 - 32));
        grid->setFontName("Webdings");
        QVERIFY(!grid->hasGlyph(33 - 32));
        // An index outside the grid is answered with false rather than being looked up.
        QVERIFY(!grid->hasGlyph(-1));
        grid->grab(); // every kind of cell painted once
    }

    // A stand-in is drawn from its covering font's glyph without the toolkit's text layout; the
    // cell must look as the layout would draw it: the character centred in its dotted frame,
    // in the lighter ink, also selected, in colour and at several sizes.
    void standInsAreDrawnAsTheToolkitLaysOutTheirCharacter_data()
    {
        // The column names and types must match the QFETCH lines of the test. The inks need their
        // u suffix, since a plain literal would be stored as int and not fit the uint column.
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("points");
        QTest::addColumn<uint>("ink");
        QTest::addColumn<int>("selectedCode");
        QTest::newRow("Wingdings") << "Wingdings" << 12 << 0x000000u << 74;
        QTest::newRow("Wingdings small, coloured") << "Wingdings" << 8 << 0x2040C0u << 33;
        QTest::newRow("Wingdings large") << "Wingdings" << 26 << 0x000000u << 200;
        QTest::newRow("Webdings") << "Webdings" << 16 << 0x800000u << 33;
        // Stand-ins wider or taller than their frames, which the layout clips to them.
        QTest::newRow("Webdings huge") << "Webdings" << 60 << 0x000000u << 40;
        QTest::newRow("Wingdings huge") << "Wingdings" << 44 << 0x008000u << 213;
    }

    void standInsAreDrawnAsTheToolkitLaysOutTheirCharacter()
    {
        QFETCH(QString, font);
        QFETCH(int, points);
        QFETCH(uint, ink);
        QFETCH(int, selectedCode);
        auto grid = makeGrid();
        grid->resize(900, 700);
        SymbolFormat format;
        format.fontName = font.toStdString();
        format.size = points;
        format.color = ink;
        grid->setFormat(format);
        // One cell is selected so that the highlight colours are compared too; code 74, for
        // example, selects index 42.
        grid->setSelectedIndex(selectedCode - 32);
        const QImage drawn = grid->viewport()->grab().toImage();

        QImage expected = drawn;
        QPainter painter(&expected);
        const QPalette& palette = grid->palette();
        int standIns = 0;
        for (int index = 0; index < 224; ++index) {
            const std::optional<StandIn> standIn = grid->standIn(index);
            const QRect cell = grid->itemRect(index);
            if (!standIn || !grid->viewport()->rect().contains(cell))
                continue;
            ++standIns;
            const bool selected = index == grid->selectedIndex();
            const QColor ground = selected ? palette.color(QPalette::Highlight) : Qt::white;
            const QColor light = standInColor(
                selected ? palette.color(QPalette::HighlightedText) : QColor::fromRgb(ink), ground);
            // drawRect with a one pixel pen reaches one pixel beyond the rectangle's width and
            // height. In a cell 19 wide, inner is 16 wide and its frame covers 17, which leaves
            // one pixel free on either side.
            const QRect inner = cell.adjusted(1, 1, -2, -2);
            // Wipes what the widget drew in this cell, so that nothing of it can hide a
            // difference.
            painter.fillRect(cell, ground);
            painter.setFont(standInFontOf(standIn->family, grid->realisedFont()));
            painter.setPen(light);
            // fromUcs4 also handles characters above U+FFFF, which need two UTF-16 units. Without
            // Qt::TextDontClip the text is clipped to inner.
            painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine,
                             QString::fromUcs4(&standIn->character, 1));
            painter.setPen(QPen(light, 1, Qt::DotLine));
            painter.drawRect(inner);
        }
        painter.end();
        QVERIFY(standIns > 20);
        // Pixels are counted only after a mismatch, to make the failure message useful.
        if (drawn != expected) {
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    differing += drawn.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        }
    }

    // The window's first paint leaves the stand-ins' cells blank; the very next paint, asked
    // for at once, draws them.
    void aDeferredPaintLeavesTheStandInsToTheNext()
    {
        auto grid = makeGrid();
        SymbolFormat format;
        format.fontName = "Wingdings";
        grid->setFormat(format);
        const QRect standIn = grid->itemRect(74 - 32);
        const QRect glyph = grid->itemRect(252 - 32);
        // True only if each pixel of the cell is opaque white, so a frame or a single dot is
        // enough to make it false.
        const auto blank = [](const QImage& image, const QRect& cell) {
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255))
                        return false;
            return true;
        };
        QVERIFY(!grid->hasGlyph(74 - 32) && grid->standIn(74 - 32));
        grid->deferStandInsPastNextPaint();
        const QImage first = grid->viewport()->grab().toImage();
        QVERIFY(blank(first, standIn));
        QVERIFY(!blank(first, glyph));
        // Installed after the first grab, so the paint waited for below is one the widget asked
        // for itself, not the one made by the test.
        PaintCounter counter;
        grid->viewport()->installEventFilter(&counter);
        QTRY_VERIFY(counter.paints > 0);
        const QImage next = grid->viewport()->grab().toImage();
        QVERIFY(!blank(next, standIn));
        QVERIFY(first != next);
    }

    void mouseAndKeysSelectAndAnnounce()
    {
        auto grid = makeGrid();
        QSignalSpy spy(grid.get(), &SymbolListBox::userSelected);
        const int rows = grid->rowCount();

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(3).center());
        QCOMPARE(grid->selectedIndex(), 3);
        QCOMPARE(spy.count(), 1);

        QTest::keyClick(grid.get(), Qt::Key_Down);
        QCOMPARE(grid->selectedIndex(), 4);
        QTest::keyClick(grid.get(), Qt::Key_Right);
        // One column to the right is one full column of items further on, hence the row count.
        QCOMPARE(grid->selectedIndex(), 4 + rows);
        QTest::keyClick(grid.get(), Qt::Key_Left);
        QTest::keyClick(grid.get(), Qt::Key_Up);
        QCOMPARE(grid->selectedIndex(), 3);
        QTest::keyClick(grid.get(), Qt::Key_End);
        QCOMPARE(grid->selectedCode(), 255);
        QTest::keyClick(grid.get(), Qt::Key_Down); // already at the end: no change, no signal
        QTest::keyClick(grid.get(), Qt::Key_Home);
        QCOMPARE(grid->selectedCode(), 32);
        QTest::keyClick(grid.get(), Qt::Key_PageDown);
        QVERIFY(grid->selectedIndex() > 0);
        QTest::keyClick(grid.get(), Qt::Key_PageUp);
        QCOMPARE(grid->selectedIndex(), 0);
        // One signal for the click and one for each of the eight keys that moved the selection:
        // Down, Right, Left, Up, End, Home, Page Down and Page Up. The Down at the last item adds
        // none.
        QCOMPARE(spy.count(), 9);

        // Type-ahead: the next item showing the typed character.
        QTest::keyClicks(grid.get(), QStringLiteral("J"));
        QCOMPARE(grid->selectedCode(), int('J'));
        QTest::keyClicks(grid.get(), QStringLiteral("j"));
        QCOMPARE(grid->selectedCode(), int('j'));
    }

    void programmaticSelectionIsSilent()
    {
        auto grid = makeGrid();
        QSignalSpy spy(grid.get(), &SymbolListBox::userSelected);
        grid->setSelectedIndex(59);
        QCOMPARE(grid->selectedCode(), 91);
        // 223 is the last valid index, so 224 is the first one past the end.
        grid->setSelectedIndex(224); // outside the grid: ignored
        QCOMPARE(grid->selectedIndex(), 59);
        QCOMPARE(spy.count(), 0);
    }

    void doubleClickSelectsThenAnnounces()
    {
        auto grid = makeGrid();
        QSignalSpy selected(grid.get(), &SymbolListBox::userSelected);
        QSignalSpy doubled(grid.get(), &SymbolListBox::itemDoubleClicked);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(10).center());
        QCOMPARE(grid->selectedIndex(), 10);
        // The selection is announced once for the whole double click, not once for each mouse
        // event in it.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(doubled.count(), 1);
    }

    void singleColumnListScrollsVertically()
    {
        auto grid = makeGrid();
        // Zero columns means a plain list: one column as wide as the widget.
        grid->setColumnCount(0);
        QCOMPARE(grid->columnWidth(), grid->width());
        grid->setSelectedIndex(223);
        // 224 items below one another do not fit into this height, so the last one is in view only
        // if selecting it scrolled the list.
        QVERIFY(grid->itemRect(223).bottom() <= grid->viewport()->height());
    }
};

// Supplies main() with a QApplication. The test class is defined in a source file, so its moc
// output has to be included after it.
QTEST_MAIN(SymbolListTest)
#include "SymbolListTest.moc"
