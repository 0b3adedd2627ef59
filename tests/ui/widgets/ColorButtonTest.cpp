/*
 * Exercises the colour button from a click to a chosen colour: the drop-down palette of twenty
 * swatches, its keyboard use, and the full colour chooser behind "&Other". Tests open the palette
 * by a click and read the result from the button's colour and its change signal. A palette goes
 * away once a choice is made, so it is fetched anew for each opening. The chooser blocks the click
 * that opens it, so what is to happen inside it has to be queued beforehand.
 */
#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/widgets/ColorButton.h"

using namespace glyphwell;

namespace {

// Runs `inspect` on the colour chooser once it is shown modally, then confirms it.
void whenChooserOpens(std::function<void(QColorDialog*)> inspect)
{
    // Must be called before the click that opens the chooser, since that click returns only when
    // the chooser is closed. The timer fires inside the chooser's own event loop and tries again
    // until a colour dialog is the active modal window. The function is held by value because it
    // outlives this call, and it has to end the dialog itself with accept() or reject().
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return whenChooserOpens(inspect);
        inspect(dialog);
    });
}

} // namespace

class ColorButtonTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ColorButton> makeButton()
    {
        auto button = std::make_unique<ColorButton>();
        button->resize(55, 25);
        button->show();
        return button;
    }

    // Gives null when the click opened no palette. The pointer is good for one opening only: after
    // a choice the button drops its palette, and the next opening needs a new call.
    ColorPalette* openPalette(ColorButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton);
        ColorPalette* palette = button.dropDownPalette();
        if (palette && !QTest::qWaitForWindowExposed(palette))
            qFatal("the palette never showed");
        return palette;
    }

private Q_SLOTS:
    void startsBlackAndReportsOnlyRealChanges()
    {
        auto button = makeButton();
        QCOMPARE(button->color(), Rgb(0x000000));
        QSignalSpy changes(button.get(), &ColorButton::colorChanged);
        // Black is the colour at the start, so setting it must stay silent. Of the two identical
        // calls below only the first is a change, which makes one signal in all.
        button->setColor(0x000000);
        QCOMPARE(changes.count(), 0);
        button->setColor(0xFF0000);
        button->setColor(0xFF0000);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).value<Rgb>(), Rgb(0xFF0000));
    }

    void paletteHoldsTwentySwatchesRowByRow()
    {
        // Listed five to a line here but laid out four to a row: index 5, black, is the second
        // swatch of the second row.
        const std::array<Rgb, 20> expected = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xBFD7BF,
                                              0x000000, 0x7F0000, 0x007F00, 0x00007F, 0x9FBFEF,
                                              0xBFBFBF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFF7EF,
                                              0x7F7F7F, 0x7F7F00, 0x007F7F, 0x7F007F, 0x9F9F9F};
        auto button = makeButton();
        ColorPalette* palette = openPalette(*button);
        QVERIFY(palette);
        QVERIFY(palette->isVisible());
        for (int i = 0; i < 20; ++i) {
            ColorSwatch* swatch = palette->swatch(i);
            QCOMPARE(swatch->color(), expected[static_cast<std::size_t>(i)]);
            QCOMPARE(swatch->size(), QSize(18, 18));
            // 4 columns by 5 rows, filled along each row.
            const QPoint place = swatch->geometry().topLeft();
            // i - i % 4 is the first swatch of the same row and i % 4 the top one of the same
            // column. For i = 6 these are 4 and 2.
            QCOMPARE(place.y(), palette->swatch(i - i % 4)->geometry().top());
            QCOMPARE(place.x(), palette->swatch(i % 4)->geometry().left());
            if (i % 4)
                QVERIFY(place.x() > palette->swatch(i - 1)->geometry().left());
            if (i >= 4)
                QVERIFY(place.y() > palette->swatch(i - 4)->geometry().top());
        }
        // "&Other" and the swatch of its last colour share the line below the swatches.
        QCOMPARE(palette->otherButton()->text(), QStringLiteral("&Other"));
        QVERIFY(palette->otherButton()->geometry().top() > palette->swatch(16)->geometry().top());
        QVERIFY(palette->otherSwatch()->geometry().left() >
                palette->otherButton()->geometry().right());
        // Before anything has been chosen there, the last swatch shows the button face. The mask
        // drops the alpha byte, which Rgb values here do not carry.
        QCOMPARE(palette->otherSwatch()->color(),
                 Rgb(QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFF));
    }

    // The gaps between the four columns are the same, in every row and at every font: the
    // wider "&Other" below them must not spread them unevenly.
    void swatchColumnsStandAtEvenGaps_data()
    {
        QTest::addColumn<int>("buttonFontPixels");
        QTest::newRow("design font") << 11;
        QTest::newRow("large font") << 24;
    }

    void swatchColumnsStandAtEvenGaps()
    {
        QFETCH(int, buttonFontPixels);
        QFont font = QApplication::font();
        font.setPixelSize(buttonFontPixels);
        const QFont before = QApplication::font();
        // The font is changed before the button exists, so the palette is laid out with it from
        // the start.
        QApplication::setFont(font);
        auto button = makeButton();
        ColorPalette* palette = openPalette(*button);
        // Put back ahead of the checks, because a failing check leaves the function at once and
        // the large font would carry over to later tests.
        QApplication::setFont(before);
        QVERIFY(palette);
        for (int row = 0; row < 5; ++row) {
            QList<int> gaps;
            for (int column = 1; column < 4; ++column)
                gaps << palette->swatch(row * 4 + column)->geometry().left() -
                            palette->swatch(row * 4 + column - 1)->geometry().right();
            QVERIFY2(gaps[0] == gaps[1] && gaps[1] == gaps[2],
                     qPrintable(QStringLiteral("row %1: gaps %2, %3, %4")
                                    .arg(row)
                                    .arg(gaps[0])
                                    .arg(gaps[1])
                                    .arg(gaps[2])));
        }
        QVERIFY(palette->otherSwatch()->geometry().left() >
                palette->otherButton()->geometry().right());
    }

    void clickOrEnterOnASwatchChoosesIt()
    {
        auto button = makeButton();
        QSignalSpy changes(button.get(), &ColorButton::colorChanged);
        ColorPalette* palette = openPalette(*button);
        QTest::mouseClick(palette->swatch(2), Qt::LeftButton);
        QCOMPARE(button->color(), Rgb(0x00FF00));
        QCOMPARE(changes.count(), 1);
        // The palette closes through the event loop, so its end is awaited before another is
        // opened.
        QTRY_VERIFY(!button->dropDownPalette());

        // The keyboard starts on the current colour; arrows move, Enter chooses.
        palette = openPalette(*button);
        QTRY_VERIFY(palette->swatch(2)->hasFocus());
        // Down moves by a whole row of four, from swatch 2 to swatch 6, which is 0x7F0000.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(palette->swatch(6)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(button->color(), Rgb(0x7F0000));
        QCOMPARE(changes.count(), 2);
    }

    void choosingTheCurrentColourChangesNothing()
    {
        auto button = makeButton();
        QSignalSpy changes(button.get(), &ColorButton::colorChanged);
        ColorPalette* palette = openPalette(*button);
        QTest::mouseClick(palette->swatch(5), Qt::LeftButton); // black, the colour at start
        // The choice still closes the palette, although no change is reported.
        QCOMPARE(changes.count(), 0);
        QTRY_VERIFY(!button->dropDownPalette());
    }

    void aClickOutsideClosesWithoutAChoice()
    {
        auto button = makeButton();
        QSignalSpy changes(button.get(), &ColorButton::colorChanged);
        ColorPalette* palette = openPalette(*button);
        // The point is relative to the palette, to its left and below it. The event is sent to the
        // palette because an open popup also receives the clicks made outside it.
        QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(-20, palette->height() + 20));
        QTRY_VERIFY(!button->dropDownPalette());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(button->color(), Rgb(0x000000));
    }

    void otherOpensTheFullChooserAndRemembersItsColours()
    {
        auto button = makeButton();
        QSignalSpy changes(button.get(), &ColorButton::colorChanged);
        const Rgb buttonFace = button->otherColor();

        // The checks in the function below count for nothing if it never runs, so the flag records
        // that it did.
        bool seen = false;
        whenChooserOpens([&](QColorDialog* dialog) {
            seen = true;
            QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
            QCOMPARE(dialog->currentColor().rgb() & 0xFFFFFF, buttonFace);
            QCOMPARE(QColorDialog::customCount(), 16);
            // The custom colours are shared by all buttons, not kept for each one. They are still
            // white here because no other test in this class sets them.
            for (int i = 0; i < 16; ++i)
                QCOMPARE(QColorDialog::customColor(i), QColor(Qt::white));
            QColorDialog::setCustomColor(3, QColor(0x12, 0x34, 0x56));
            dialog->setCurrentColor(QColor(0x20, 0x40, 0x60));
            dialog->accept();
        });
        ColorPalette* palette = openPalette(*button);
        // Returns only after the queued function has accepted the chooser, so the results can be
        // checked right away.
        QTest::mouseClick(palette->otherButton(), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(button->color(), Rgb(0x204060));
        QCOMPARE(button->otherColor(), Rgb(0x204060));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(ColorButton::customColors()[3], Rgb(0x123456));

        // The next palette shows the colour in its last swatch; the chooser starts there and
        // keeps the custom colour; cancelling changes nothing.
        palette = openPalette(*button);
        QCOMPARE(palette->otherSwatch()->color(), Rgb(0x204060));
        seen = false;
        whenChooserOpens([&](QColorDialog* dialog) {
            seen = true;
            QCOMPARE(dialog->currentColor().rgb() & 0xFFFFFF, 0x204060u);
            QCOMPARE(QColorDialog::customColor(3), QColor(0x12, 0x34, 0x56));
            // Picking red before rejecting makes the cancel mean something: a button that followed
            // the chooser's current colour would turn red.
            dialog->setCurrentColor(Qt::red);
            dialog->reject();
        });
        QTest::mouseClick(palette->otherButton(), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(button->color(), Rgb(0x204060));
        QCOMPARE(changes.count(), 1);

        // Choosing the other swatch is an ordinary choice of that colour.
        button->setColor(0);
        palette = openPalette(*button);
        QTest::mouseClick(palette->otherSwatch(), Qt::LeftButton);
        QCOMPARE(button->color(), Rgb(0x204060));
    }
};

QTEST_MAIN(ColorButtonTest)
#include "ColorButtonTest.moc"
