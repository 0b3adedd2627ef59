// Run by ctest on several scales: QT_SCALE_FACTOR scales this program alone, QT_FONT_DPI
// stands for a desktop set to another DPI (Xft.dpi). Either way the windows must show what
// they show at 96 DPI, only in finer pixels, and the rules must see the desktop's DPI.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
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
#include "ui/dialogs/FindSymbolWindow.h"
#include "ui/dialogs/HelpWindow.h"
#include "ui/dialogs/PictureSizeDialog.h"
#include "ui/dialogs/PrintSymbolSetDialog.h"
#include "ui/kit/AppStyle.h"
#include "ui/kit/Shell.h"
#include "ui/kit/Translations.h"
#include "ui/kit/WorkArea.h"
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

// Whether the design fits this screen at the desktop's scale (the large screens of the
// variants), or every window had to be drawn smaller (a small laptop's).
bool designFits()
{
    return designFitRatio() == 1.0;
}

// The window with the frame a window manager adds lies within the screen's work area.
void checkFitsTheWorkArea(const QWidget& window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const FitSize frame = frameAllowance(QGuiApplication::primaryScreen());
    const QSize outer = window.size() + QSize(frame.width, frame.height);
    QVERIFY2(outer.width() <= area.width() && outer.height() <= area.height(),
             qPrintable(QStringLiteral("%1 is %2 x %3 on a work area of %4 x %5")
                            .arg(window.objectName())
                            .arg(outer.width())
                            .arg(outer.height())
                            .arg(area.width())
                            .arg(area.height())));
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        QVERIFY2(window.rect().contains(place),
                 qPrintable(button->objectName() + QStringLiteral(" lies outside ") +
                            window.objectName()));
    }
}

// The width a button needs for its text (and icon) beside the frame its style draws.
int neededWidth(const QAbstractButton& button)
{
    const QString text = QString(button.text()).remove(QLatin1Char('&'));
    int width = button.fontMetrics().horizontalAdvance(text);
    if (!button.icon().isNull())
        width += button.iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(&button))
        return width + button.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
               button.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    return width + 2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
}

// How much of the widget its parents leave visible, in its own coordinates.
QRect visiblePart(const QWidget& widget, const QWidget& window)
{
    QRect visible = widget.rect();
    for (const QWidget* w = &widget; w != &window && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        visible &= QRect(widget.mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return visible;
}

// Every button's and label's text has the room it asks for: nothing is cut, neither by the
// control's own size nor by the panel it sits on.
void checkNoTextIsCut(const QWidget& window)
{
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        QVERIFY2(neededWidth(*button) <= visiblePart(*button, window).width(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                .arg(button->objectName(), button->text())
                                .arg(neededWidth(*button))
                                .arg(visiblePart(*button, window).width())));
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty() ||
            label->pixmap().isNull() == false)
            continue;
        // Measured on the text itself: a closing line break takes no room on the screen.
        const QRect inside = label->contentsRect() & visiblePart(*label, window);
        const QString text = label->text().trimmed();
        const QSize needed =
            label->wordWrap()
                ? QSize(inside.width(),
                        label->fontMetrics()
                            .boundingRect(QRect(0, 0, inside.width(), 100000),
                                          int(label->alignment()) | Qt::TextWordWrap, text)
                            .height())
                : label->fontMetrics().size(0, text);
        QVERIFY2(needed.width() <= inside.width() && needed.height() <= inside.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4 pixels, has %5 x %6")
                                .arg(label->objectName(), label->text().left(40))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(inside.width())
                                .arg(inside.height())));
    }
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setStyle(new AppStyle); // the program's own
        // A language of the program's, as a desktop in that language has it.
        const QString language = qEnvironmentVariable("GLYPHWELL_TEST_LANGUAGE");
        if (!language.isEmpty()) {
            QLocale::setDefault(QLocale(language));
            installTranslations(*qApp);
        }
    }

    // The windows speak the language the test runs in.
    void theWindowsSpeakTheTestsLanguage()
    {
        const QString language = qEnvironmentVariable("GLYPHWELL_TEST_LANGUAGE");
        MainWindow form;
        const QMap<QString, QString> file = {{"de", "Datei"}, {"fr", "Fichier"}};
        QCOMPARE(namedChild<QMenu>(form, "File1")->title(), file.value(language, "File"));
        PictureSizeDialog sizeDialog;
        const QMap<QString, QString> smaller = {{"de", "Kleiner"}, {"fr", "Plus petit"}};
        QCOMPARE(namedChild<QAbstractButton>(sizeDialog, "RptSpeedButton1")->text(),
                 smaller.value(language, "Smaller"));
    }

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
        if (toolkitDpi() == 96 && designFits()) {
            QCOMPARE(grid->columnCount(), 27);
            QCOMPARE(grid->rowCount(), 14);
        }
        if (!designFits())
            return; // a shorter grid scrolls sideways, as a multi-column list does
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
        if (toolkitDpi() == 96 && designFits()) {
            QCOMPARE(grid->columnCount(), 27);
            QCOMPARE(grid->rowCount(), 14);
        }
        if (designFits()) {
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
            QVERIFY(grid->viewport()->rect().contains(grid->itemRect(kSymbolCount - 1)));
        }
        overrideDisplayMetrics(nullptr);
    }

    // Every fixed dialog is its design size at the toolkit's DPI, where the design fits.
    void dialogsKeepTheirDesignSize()
    {
        if (!designFits())
            QSKIP("the design does not fit this screen at its DPI");
        PictureSizeDialog sizeDialog;
        QCOMPARE(sizeDialog.size(), scaledDesign(338, 390));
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

    // The main window, every dialog and the resizable windows fit the screen's work area
    // with their frames, their buttons inside them, and no text is cut.
    void everyWindowFitsAndShowsItsTexts()
    {
        MainWindow form;
        waitForFirstActivation(form);
        checkFitsTheWorkArea(form);
        checkNoTextIsCut(form);
        QCOMPARE(form.minimumSize(), form.size());
        PictureSizeDialog sizeDialog;
        PrintSymbolSetDialog printDialog;
        ConfigurationDialog report({QStringLiteral("line")});
        AboutBox about;
        FindSymbolWindow find;
        HelpWindow help;
        for (QWidget* window : std::initializer_list<QWidget*>{&sizeDialog, &printDialog, &report,
                                                               &about, &find, &help}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            checkFitsTheWorkArea(*window);
            if (QTest::currentTestFailed())
                return;
            checkNoTextIsCut(*window);
            if (QTest::currentTestFailed())
                return;
            window->hide();
        }
    }

    // The size dialog drawn smaller to fit keeps its sizes as they count at full scale.
    void aFittedSizeDialogCountsItsSizesInFull()
    {
        PictureSizeDialog dialog;
        QCOMPARE(dialog.chosenSize(), QSize(105, 105));
        for (int i = 0; i < 80; ++i)
            namedChild<QAbstractButton>(dialog, "RptSpeedButton2")->click();
        // The frame's design inside, 318 pixels at 96 DPI, at the desktop's scale.
        const int inside = int(std::lround(318 * toolkitDpi() / 96.0));
        const int largest = 105 + (inside - 105) / 10 * 10;
        QCOMPARE(dialog.chosenSize(), QSize(largest, largest));
        QCOMPARE(namedChild<QLabel>(dialog, "SizeLabel")->text(),
                 PictureSizeDialog::sizeText(largest));
        const QWidget* frame = namedChild<QWidget>(dialog, "Panel1");
        QVERIFY(frame->rect().contains(namedChild<QWidget>(dialog, "Image1")->geometry()));
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
