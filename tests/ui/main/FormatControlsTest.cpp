#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <cstdio>

#include "core/settings/SettingsLocation.h"
#include "tests/Widgets.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/AutoRepeatButton.h"
#include "ui/widgets/ColorButton.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// The main window with its font list built and a cell selected, then the grid switched to
// Webdings without a refresh: a control that refreshes brings the preview to the grid's
// font, one that does nothing leaves it in Wingdings.
struct Window
{
    MainWindow form;

    Window()
    {
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window never showed");
        form.loadFontList(false);
        form.symbolList()->setSelectedIndex(74 - 32);
        form.refreshSelection();
        form.symbolList()->setFontName("Webdings");
    }

    SymbolListBox* grid() { return form.symbolList(); }
    void clickLarger() { namedChild<QAbstractButton>(form, "RptSpeedButton2")->click(); }
    void clickSmaller() { namedChild<QAbstractButton>(form, "RptSpeedButton1")->click(); }
    int size() { return grid()->format().size; }
    // The preview shows the grid's font, or (for a code this copy lacks) says it stands in for it.
    bool refreshed()
    {
        const QString font = QString::fromStdString(grid()->format().fontName);
        return namedChild<QLabel>(form, "BigPreview")->font().family() == font ||
               namedChild<QLabel>(form, "StandInCaption")
                   ->toolTip()
                   .contains(QStringLiteral("this copy of ") + font, Qt::CaseInsensitive);
    }
    void setSize(int points)
    {
        grid()->setSize(points);
        form.setGridColumns();
    }
    // A column count no recount would give, to see whether one ran.
    void markColumns() { grid()->setColumnCount(97); }
    int expectedColumns()
    {
        const int w =
            QFontMetrics(grid()->realisedFont(), grid()).horizontalAdvance(QStringLiteral("W"));
        return w > 0 ? grid()->width() / (2 * w) : 1;
    }
};

} // namespace

class FormatControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first activation reads the settings file: each test starts as on a first run, not
    // with what the one before it saved.
    void init() { std::remove(SettingsLocation::path().c_str()); }

    void sizeButtonsStepByOnePointAndRecountTheColumns_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("smaller") << "RptSpeedButton1" << 14 << 13;
        QTest::newRow("smaller to the limit") << "RptSpeedButton1" << 7 << 6;
        QTest::newRow("larger") << "RptSpeedButton2" << 14 << 15;
        QTest::newRow("larger to the limit") << "RptSpeedButton2" << 71 << 72;
        QTest::newRow("default") << "PSpeedButton1" << 40 << 14;
        QTest::newRow("default at the default") << "PSpeedButton1" << 14 << 14;
        // Sizes from a hand-edited file move back toward the range from their side only.
        QTest::newRow("larger from below") << "RptSpeedButton2" << -20 << -19;
        QTest::newRow("larger from far above") << "RptSpeedButton2" << 90 << 90;
        QTest::newRow("smaller from far above") << "RptSpeedButton1" << 90 << 89;
        QTest::newRow("smaller at the limit") << "RptSpeedButton1" << 6 << 6;
        QTest::newRow("larger at the limit") << "RptSpeedButton2" << 72 << 72;
        QTest::newRow("smaller from below") << "RptSpeedButton1" << 3 << 3;
    }

    void sizeButtonsStepByOnePointAndRecountTheColumns()
    {
        QFETCH(QString, button);
        QFETCH(int, from);
        QFETCH(int, to);
        Window window;
        window.setSize(from);
        window.markColumns();
        QTest::mouseClick(window.form.findChild<QToolButton*>(button), Qt::LeftButton);
        QCOMPARE(window.size(), to);
        const bool acted = button == QStringLiteral("PSpeedButton1") || from != to;
        // At a limit nothing at all happens: no recount, no refresh.
        QCOMPARE(window.refreshed(), acted);
        QCOMPARE(window.grid()->columnCount(), acted ? window.expectedColumns() : 97);
        QCOMPARE(namedChild<QLabel>(window.form, "FontSizeLabel")->text(),
                 QStringLiteral("Font Size: %1").arg(acted ? std::abs(to) : std::abs(from)));
    }

    void holdingTheSizeButtonsStopsAtTheLimits()
    {
        Window window;
        window.setSize(70);
        for (int i = 0; i < 5; ++i)
            window.clickLarger();
        QCOMPARE(window.size(), 72);
        window.setSize(8);
        for (int i = 0; i < 5; ++i)
            window.clickSmaller();
        QCOMPARE(window.size(), 6);
        QCOMPARE(namedChild<QLabel>(window.form, "FontSizeLabel")->text(),
                 QStringLiteral("Font Size: 6"));
    }

    void negativeSizeIsShownWithoutItsSign()
    {
        Window window;
        window.setSize(-20);
        QCOMPARE(namedChild<QLabel>(window.form, "FontSizeLabel")->text(),
                 QStringLiteral("Font Size: 20"));
        window.setSize(0);
        QCOMPARE(namedChild<QLabel>(window.form, "FontSizeLabel")->text(),
                 QStringLiteral("Font Size: 0"));
    }

    void columnCountFollowsTheWidthOfW()
    {
        Window window;
        namedChild<QComboBox>(window.form, "SymbolSets")->setCurrentIndex(-1);
        window.grid()->setFontName("Liberation Serif");
        window.setSize(40);
        const int w =
            QFontMetrics(window.grid()->realisedFont(), window.grid()).horizontalAdvance("W");
        QVERIFY(w > 0);
        QCOMPARE(window.grid()->columnCount(), window.grid()->width() / (2 * w));
    }

    // Made wide (maximised) at a large size, then narrow again: the columns are counted again
    // for the new width, and none is narrower than the pitch of two "W"s.
    void columnsAreCountedAgainWhenTheGridIsResized()
    {
        Window window;
        window.form.resize(window.form.designWidth() + 700, window.form.designHeight());
        window.setSize(40);
        const int pitch =
            2 * QFontMetrics(window.grid()->realisedFont(), window.grid()).horizontalAdvance("W");
        const int wide = window.grid()->columnCount();
        QCOMPARE(wide, window.expectedColumns());
        window.form.resize(window.form.designWidth(), window.form.designHeight());
        QCOMPARE(window.grid()->columnCount(), std::max(1, window.expectedColumns()));
        QVERIFY(window.grid()->columnCount() < wide);
        QVERIFY2(window.grid()->columnWidth() >= pitch - 1,
                 qPrintable(QStringLiteral("%1 px columns for a pitch of %2")
                                .arg(window.grid()->columnWidth())
                                .arg(pitch)));
        window.form.resize(window.form.designWidth() + 300, window.form.designHeight());
        QCOMPARE(window.grid()->columnCount(), window.expectedColumns());
    }

    void boldAndItalicRefreshButLeaveTheColumnCount()
    {
        Window window;
        window.grid()->setFontName("Liberation Serif");
        // A size at which the bold "W" is wide enough to give another column count.
        int size = 6;
        for (; size <= 72; ++size) {
            window.setSize(size);
            window.grid()->setBold(true);
            const int boldColumns = window.expectedColumns();
            window.grid()->setBold(false);
            if (boldColumns != window.grid()->columnCount())
                break;
        }
        QVERIFY(size <= 72);
        const int regularColumns = window.grid()->columnCount();

        QTest::mouseClick(namedChild<QToolButton>(window.form, "BoldButton"), Qt::LeftButton);
        QVERIFY(window.grid()->format().bold);
        QVERIFY(!window.grid()->format().italic);
        QVERIFY(window.refreshed());
        QVERIFY(namedChild<QLabel>(window.form, "BigPreview")->font().bold());
        QCOMPARE(window.grid()->columnCount(), regularColumns);
        // The next size change counts with the bold "W".
        window.clickLarger();
        window.clickSmaller();
        QCOMPARE(window.size(), size);
        QVERIFY(window.grid()->columnCount() != regularColumns);
        QCOMPARE(window.grid()->columnCount(), window.expectedColumns());

        const int boldColumns = window.grid()->columnCount();
        QTest::mouseClick(namedChild<QToolButton>(window.form, "ItalicButton"), Qt::LeftButton);
        QVERIFY(window.grid()->format().italic);
        QVERIFY(window.grid()->format().bold);
        QVERIFY(namedChild<QLabel>(window.form, "BigPreview")->font().italic());
        QCOMPARE(window.grid()->columnCount(), boldColumns);

        QTest::mouseClick(namedChild<QToolButton>(window.form, "BoldButton"), Qt::LeftButton);
        QVERIFY(!window.grid()->format().bold);
        QVERIFY(window.grid()->format().italic);
        QVERIFY(!namedChild<QLabel>(window.form, "BigPreview")->font().bold());
    }

    void aNewColourRefreshesAndTheSameColourDoesNothing()
    {
        Window window;
        namedChild<ColorButton>(window.form, "DFSColorButton1")->setColor(0x000000);
        QVERIFY(!window.refreshed());
        namedChild<ColorButton>(window.form, "DFSColorButton1")->setColor(0xFF0000);
        QCOMPARE(window.grid()->format().color, Rgb(0xFF0000));
        QVERIFY(window.refreshed());
        QCOMPARE(
            namedChild<QLabel>(window.form, "BigPreview")->palette().color(QPalette::WindowText),
            QColor(0xFF, 0x00, 0x00));
    }
};

QTEST_MAIN(FormatControlsTest)
#include "FormatControlsTest.moc"
