// Run by ctest on several scales: QT_SCALE_FACTOR scales this program alone, QT_FONT_DPI
// stands for a desktop set to another DPI (Xft.dpi). Either way the windows must show what
// they show at 96 DPI, only in finer pixels, and the rules must see the desktop's DPI.
#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <cstdio>

#include "core/settings/SettingsLocation.h"
#include "core/system/DisplayMetrics.h"
#include "tests/Widgets.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ConfigurationDialog.h"
#include "ui/dialogs/PictureSizeDialog.h"
#include "ui/dialogs/PrintSymbolSetDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

double environmentNumber(const char* name, double fallback)
{
    bool ok = false;
    const double value = qEnvironmentVariable(name).toDouble(&ok);
    return ok ? value : fallback;
}

int desktopDpiAsked()
{
    return int(environmentNumber("QT_FONT_DPI", 96));
}

double toolkitDpi()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

void waitForFirstActivation(MainWindow& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(!form.firstActivationPending());
}

QSize scaledDesign(int width, int height)
{
    const double scale = toolkitDpi() / 96.0;
    return QSize(int(std::lround(width * scale)), int(std::lround(height * scale)));
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        std::remove(SettingsLocation::path().c_str());
        overrideDisplayMetrics(nullptr);
    }

    void theRulesSeeTheDesktopsDpi()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio() * toolkitDpi(),
                 environmentNumber("QT_SCALE_FACTOR", 1) * desktopDpiAsked());
        QCOMPARE(currentDisplayMetrics().logicalDpi, desktopDpiAsked());
        QCOMPARE(desktopPixelsPerWindowPixel(), desktopDpiAsked() / toolkitDpi());
    }

    // 14 points in the desktop's pixels, whatever the toolkit draws them with; at 96 DPI the
    // design's grid holds all 224 symbols in 14 rows (the test fonts' "W" gives 27 columns,
    // of which 16 are filled).
    void theGridShowsEverySymbolAsUnscaled()
    {
        MainWindow form;
        waitForFirstActivation(form);
        SymbolListBox* grid = form.symbolList();
        const double emDesktopPixels = std::round(14.0 * desktopDpiAsked() / 72.0);
        QCOMPARE(QFontInfo(grid->realisedFont()).pixelSize(),
                 int(std::lround(emDesktopPixels / desktopPixelsPerWindowPixel())));
        if (toolkitDpi() == 96) {
            QCOMPARE(grid->columnCount(), 27);
            QCOMPARE(grid->rowCount(), 14);
        }
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        const QRect viewport = grid->viewport()->rect();
        QVERIFY(viewport.contains(grid->itemRect(0)));
        QVERIFY(viewport.contains(grid->itemRect(kSymbolCount - 1)));
    }

    // A desktop at 192 DPI as the rules see it: 14 points are 37 of its pixels, two to each
    // of the toolkit's, and the grid still holds every symbol.
    void aDesktopAtTwiceTheDpiKeepsTheGridWhole()
    {
        DisplayMetrics metrics = currentDisplayMetrics();
        metrics.logicalDpi = int(std::lround(2 * toolkitDpi()));
        overrideDisplayMetrics(&metrics);
        QCOMPARE(desktopPixelsPerWindowPixel(), 2.0);
        MainWindow form;
        waitForFirstActivation(form);
        SymbolListBox* grid = form.symbolList();
        const double em = std::round(14.0 * metrics.logicalDpi / 72.0);
        QCOMPARE(grid->realisedFont().pointSizeF() * toolkitDpi() / 72.0, em / 2);
        if (toolkitDpi() == 96) {
            QCOMPARE(grid->columnCount(), 27);
            QCOMPARE(grid->rowCount(), 14);
        }
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        QVERIFY(grid->viewport()->rect().contains(grid->itemRect(kSymbolCount - 1)));
        overrideDisplayMetrics(nullptr);
    }

    // Every fixed dialog is its design size at the toolkit's DPI.
    void dialogsKeepTheirDesignSize()
    {
        PictureSizeDialog sizeDialog;
        QCOMPARE(sizeDialog.size(), scaledDesign(338, 372));
        QCOMPARE(namedChild<StretchedPicture>(sizeDialog, "Image1")->size(), QSize(105, 105));
        PrintSymbolSetDialog printDialog;
        QCOMPARE(printDialog.size(), scaledDesign(420, 264));
        QCOMPARE(namedChild<QPushButton>(printDialog, "Button1")->geometry().topLeft(),
                 QPoint(scaledDesign(292, 220).width(), scaledDesign(292, 220).height()));
        ConfigurationDialog report({QStringLiteral("line")});
        QCOMPARE(report.size(), scaledDesign(420, 373));
        AboutBox about;
        QCOMPARE(about.size(), scaledDesign(434, 236));
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
