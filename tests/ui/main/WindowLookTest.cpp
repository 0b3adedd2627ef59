// The windows as people meet them: on a dark desktop, from the keyboard, and the fixed
// dialogs' captions, caption buttons and keys.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "core/pictures/SymbolPicture.h"
#include "core/settings/SettingsLocation.h"
#include "tests/PrintDialogOverride.h"
#include "tests/Widgets.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ConfigurationDialog.h"
#include "ui/dialogs/PictureSizeDialog.h"
#include "ui/dialogs/PrintSymbolSetDialog.h"
#include "ui/kit/AppStyle.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// A dark desktop's colours, like those of the usual "dark" themes.
QPalette darkPalette()
{
    // The disabled group is not set here. Active and inactive get the same colours, so a window
    // looks alike whether or not it holds the activation while it is grabbed.
    QPalette dark;
    const QColor window(61, 61, 61);
    const QColor base(42, 42, 42);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, QColor(230, 230, 230));
        dark.setColor(group, QPalette::Button, QColor(53, 53, 53));
        dark.setColor(group, QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(group, QPalette::Highlight, QColor(38, 79, 120));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::Light, QColor(90, 90, 90));
        dark.setColor(group, QPalette::Midlight, QColor(75, 75, 75));
        dark.setColor(group, QPalette::Mid, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        dark.setColor(group, QPalette::Shadow, Qt::black);
    }
    return dark;
}

// Each channel is scaled to 0..1, made linear by the sRGB curve and then weighted. The weights add
// up to 1, so a grey keeps its channel's value: 61 gives about 0.047 and 230 about 0.79.
double relativeLuminance(QRgb colour)
{
    auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The order of the two colours does not matter. The result runs from 1 for equal colours to 21 for
// black on white; the dark palette's text (230) on its window (61) comes to about 8.7.
double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground of an area is its commonest colour; its ink the pixel that stands out most from
// it. What is drawn there must stand out by at least 4.5 (the usual bar for text).
double inkContrast(const QImage& image, const QRect& area)
{
    // Colours are counted with their alpha forced to opaque, so pixels that differ only in alpha
    // count as one colour. The area is not clipped here and must lie within the image.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    // An empty area yields 0, which fails any threshold and keeps the code below from reading the
    // first entry of an empty map.
    if (counts.empty())
        return 0;
    QRgb ground = counts.begin()->first;
    // Only a strictly higher count replaces the ground, so on a tie the numerically smallest
    // colour stays, as the map is sorted by it.
    for (const auto& [colour, count] : counts)
        if (count > counts[ground])
            ground = colour;
    // 1 is the contrast of a colour with itself, so an area painted in a single colour ends at 1
    // and fails the checks: text that is not visible at all is caught too.
    double best = 1;
    for (const auto& entry : counts)
        best = std::max(best, contrastRatio(ground, entry.first));
    return best;
}

// Every visible text of the window: labels, buttons with a caption, the text boxes.
void checkEveryTextStandsOut(QWidget* window, const std::function<void(QWidget*)>& extra = {})
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The extra step runs on the shown window but before the grab, so whatever it fills in is part
    // of the picture being measured.
    if (extra)
        extra(window);
    // No caret or focus frame: they are drawn in colours of their own.
    if (QWidget* focused = window->focusWidget())
        focused->clearFocus();
    // One grab serves all the areas, which is why each of them is converted to the window's
    // coordinates below.
    const QImage image = window->grab().toImage();
    QList<std::pair<QString, QRect>> areas;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A child that is a window of its own, such as a menu, is not in this window's picture and
        // is passed over.
        if (!widget->isVisible() || widget->window() != window)
            continue;
        QRect inner;
        // The first matching kind decides the area. A label counts with its whole contents unless
        // its text is blank. A button loses 4 pixels on each side, so its frame is not taken for
        // ink. A text box is cut to the top left quarter of its viewport, where its text begins:
        // 400 by 200 becomes 200 by 100.
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && !label->text().isEmpty() && label->text().trimmed() != QString())
            inner = label->contentsRect();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            inner = button->rect().adjusted(4, 4, -4, -4);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            inner = memo->viewport()->geometry().adjusted(0, 0, -memo->viewport()->width() / 2,
                                                          -memo->viewport()->height() / 2);
        // Widgets of any other kind never set the rectangle, so they drop out here.
        if (inner.isEmpty())
            continue;
        const QPoint origin = widget->mapTo(window, QPoint(0, 0));
        // The object name is kept for the failure message. Cutting the area to the image keeps the
        // pixel reads in bounds when a widget reaches past the window's edge.
        areas << std::make_pair(widget->objectName(), inner.translated(origin) & image.rect());
    }
    // Without this a window in which no text was found would pass with nothing measured.
    QVERIFY(!areas.isEmpty());
    for (const auto& [name, area] : areas) {
        const double ratio = inkContrast(image, area);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 in %2: contrast %3")
                                              .arg(name, window->objectName())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

// Two stages: the window is exposed first, then the event loop runs until the form reports that
// its first activation is over. Tests that press keys or change the selection call this first, so
// that activation work cannot come in between.
void waitForFirstActivation(MainWindow& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(!form.firstActivationPending());
}

} // namespace

// Every test builds its own windows, but the application's palette and the settings file are
// shared. The three functions below reset them around each test; a test that replaces the style or
// the print dialog puts that back itself.
class WindowLookTest : public QObject
{
    Q_OBJECT

    QPalette lightPalette;

private Q_SLOTS:
    // Runs before every test, so a font size remembered by an earlier one does not become the
    // starting size of the next. The result is ignored because there may be no file to delete.
    void init() { std::remove(SettingsLocation::path().c_str()); }

    // Runs once before the first test, while the palette is still the one the application started
    // with.
    void initTestCase() { lightPalette = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(lightPalette); }

    // --- a dark desktop

    void theMainWindowStandsOutOnADarkDesktop()
    {
        // The palette is set before the window is built, so colours picked up during construction
        // are dark ones as well.
        QApplication::setPalette(darkPalette());
        MainWindow form;
        waitForFirstActivation(form);
        form.symbolList()->setSelectedIndex(indexOfCode(65));
        form.refreshSelection();
        checkEveryTextStandsOut(&form);

        // The grid's glyphs against their ground, selected and not; the preview's glyph.
        const QImage image = form.grab().toImage();
        SymbolListBox* grid = form.symbolList();
        const QPoint gridOrigin = grid->viewport()->mapTo(&form, QPoint(0, 0));
        // Code 65 was selected above, so this covers the highlighted cell and two ordinary ones.
        for (int code : {65, 74, 100}) {
            // The grid gives cell rectangles relative to its viewport; adding the viewport's
            // origin moves them to the window's picture. The inset of one pixel on the next line
            // keeps the cell borders out of the count.
            const QRect cell = grid->itemRect(indexOfCode(code)).translated(gridOrigin);
            QVERIFY2(inkContrast(image, cell.adjusted(1, 1, -1, -1)) >= 4.5,
                     qPrintable(QStringLiteral("grid cell %1").arg(code)));
        }
        const QRect preview(namedChild<QLabel>(form, "BigPreview")->mapTo(&form, QPoint(0, 0)),
                            namedChild<QLabel>(form, "BigPreview")->size());
        QVERIFY(inkContrast(image, preview) >= 4.5);
    }

    // The two icons the program's style draws itself are drawn in the palette's button ink, so
    // they stay visible on a dark desktop; every other icon is still the desktop style's.
    void theStylesOwnIconsStandOutOnADarkDesktop()
    {
        // Only the name is kept, because setStyle() deletes the application's old style. At the
        // end a new one is created from that name.
        const QString previousStyle = QApplication::style()->name();
        QApplication::setPalette(darkPalette());
        QApplication::setStyle(new AppStyle);
        const QColor ground = QApplication::palette().color(QPalette::Button);
        for (QStyle::StandardPixmap which :
             {QStyle::SP_TitleBarMinButton, QStyle::SP_ToolBarHorizontalExtensionButton}) {
            for (int size : {16, 32}) {
                QImage icon(size, size, QImage::Format_ARGB32);
                // The icon is transparent around its strokes. Filling with the button colour first
                // makes that colour the ground against which the strokes are measured.
                icon.fill(ground);
                QPainter painter(&icon);
                QApplication::style()->standardIcon(which).paint(&painter, icon.rect());
                // Painting has to be finished before the pixels are read.
                painter.end();
                QVERIFY2(inkContrast(icon, icon.rect()) >= 4.5,
                         qPrintable(QStringLiteral("icon %1 at %2 px").arg(which).arg(size)));
            }
        }
        // This icon is not one of the two above; it shows that other requests still produce a
        // picture.
        QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
        MainWindow form;
        QVERIFY(!namedChild<QPushButton>(form, "Minimizebutton")->icon().isNull());
        QApplication::setStyle(QStyleFactory::create(previousStyle));
    }

    void theDialogsStandOutOnADarkDesktop()
    {
        QApplication::setPalette(darkPalette());
        MainWindow form;
        form.symbolList()->setSelectedIndex(indexOfCode(74));

        ConfigurationDialog report(
            {QStringLiteral("[Product]"), QStringLiteral("Program:     \tGlyphwell")});
        checkEveryTextStandsOut(&report);

        AboutBox about;
        checkEveryTextStandsOut(&about);

        PrintSymbolSetDialog print;
        print.setFontName("Wingdings");
        // The dialog's activation refresh is called directly, so the check does not depend on when
        // the window system activates it.
        checkEveryTextStandsOut(&print, [&](QWidget*) { print.refreshOnActivation(); });

        // The size dialog: its buttons, and the symbol on the picture's panel.
        PictureSizeDialog size;
        const std::unique_ptr<SymbolPicture> picture = form.createPicture();
        size.setPicture(*picture);
        checkEveryTextStandsOut(&size);
        const QImage image = size.grab().toImage();
        const QRect panel(namedChild<QFrame>(size, "Panel1")->mapTo(&size, QPoint(0, 0)),
                          namedChild<QFrame>(size, "Panel1")->size());
        // The inset of 3 pixels leaves out the panel's frame, whose lines could otherwise pass for
        // the symbol's ink.
        QVERIFY(inkContrast(image, panel.adjusted(3, 3, -3, -3)) >= 4.5);
    }

    // --- the keyboard

    void f10OpensTheFirstMenu()
    {
        MainWindow form;
        waitForFirstActivation(form);
        // The key goes to the focused grid, not to the menu bar, because that is where it arrives
        // in use.
        QTest::keyClick(form.symbolList(), Qt::Key_F10);
        QCOMPARE(form.menuBar()->activeAction(), namedChild<QMenu>(form, "File1")->menuAction());
        QTRY_VERIFY(namedChild<QMenu>(form, "File1")->isVisible());
        // The menu must open with its first entry already highlighted, so that Enter or the arrows
        // work at once. With an empty menu value(0) gives null, where an index would be out of
        // range.
        QCOMPARE(namedChild<QMenu>(form, "File1")->activeAction(),
                 namedChild<QMenu>(form, "File1")->actions().value(0));
        QVERIFY(namedChild<QMenu>(form, "File1")->activeAction()->isEnabled());
        namedChild<QMenu>(form, "File1")->close();
    }

    void zoomKeysRunTheSizeCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expectedSize");
        // The sizes are counted from 14, where the test starts: one up, one down, or the standard
        // size. "=" stands beside "+" because on many keyboards "+" needs Shift on that same key.
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << 15;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << 15;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << 13;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << 14;
    }

    void zoomKeysRunTheSizeCommands()
    {
        QFETCH(int, key);
        QFETCH(int, expectedSize);
        MainWindow form;
        waitForFirstActivation(form);
        // Down and up again, 14 to 13 to 14, which the check below confirms as the starting point
        // for the row's own key.
        QTest::keyClick(form.symbolList(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(form.symbolList(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form.symbolFormat().size, 14);
        QTest::keyClick(form.symbolList(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(form.symbolFormat().size, expectedSize);
        // The whole handler ran: the column count and the size line, the settings file.
        QCOMPARE(namedChild<QLabel>(form, "FontSizeLabel")->text(),
                 QStringLiteral("Font Size: %1").arg(expectedSize));
        QCOMPARE(form.rememberedSettings().globalLastFontSize, expectedSize);
    }

    void enterOnTheFocusedPrintButtonPrints()
    {
        int printDialogs = 0;
        // The replacement counts its calls in a local variable, so the previous runner must be
        // back in place before this function ends.
        const PrintDialogRunner previous = overridePrintDialog([&](QPrinter&, QWidget*) {
            ++printDialogs;
            return false; // cancelled: nothing is printed
        });
        PrintSymbolSetDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        namedChild<QPushButton>(dialog, "Button2")->setFocus();
        QTest::keyClick(namedChild<QPushButton>(dialog, "Button2"), Qt::Key_Return);
        QCOMPARE(printDialogs, 1);
        // Return and the keypad's Enter are different keys in Qt, so each is pressed once and the
        // count goes from 1 to 2.
        QTest::keyClick(namedChild<QPushButton>(dialog, "Button2"), Qt::Key_Enter,
                        Qt::KeypadModifier);
        QCOMPARE(printDialogs, 2);
        // A cancelled print leaves the dialog open; only the other button closes it.
        QVERIFY(dialog.isVisible());
        namedChild<QPushButton>(dialog, "Button1")->setFocus();
        QTest::keyClick(namedChild<QPushButton>(dialog, "Button1"), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        overridePrintDialog(previous);
    }

    // --- the fixed dialogs

    void fixedDialogsHaveTheirCaptionsKeysAndNoCaptionButtons_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("escapeCloses");
        // Only the size dialog gives way to Escape; the other three must stay open.
        QTest::newRow("size dialog") << "Save As" << true;
        QTest::newRow("print dialog") << "Print Symbol Set" << false;
        QTest::newRow("report") << "Configuration Information" << false;
        QTest::newRow("about box") << "About Visual Glyphwell" << false;
    }

    void fixedDialogsHaveTheirCaptionsKeysAndNoCaptionButtons()
    {
        QFETCH(QString, caption);
        QFETCH(bool, escapeCloses);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        std::unique_ptr<FixedDialog> dialog;
        // The caption chooses the class as well as the expected title. The about box is the
        // fallback, so a new row needs a branch of its own above it.
        if (caption == "Save As")
            dialog = std::make_unique<PictureSizeDialog>(&owner);
        else if (caption == "Print Symbol Set")
            dialog = std::make_unique<PrintSymbolSetDialog>(&owner);
        else if (caption == "Configuration Information")
            dialog = std::make_unique<ConfigurationDialog>(QStringList{"x"}, &owner);
        else
            dialog = std::make_unique<AboutBox>(&owner);

        QCOMPARE(dialog->windowTitle(), caption);
        const Qt::WindowFlags flags = dialog->windowFlags();
        // With CustomizeWindowHint Qt adds no default caption buttons, so the flags tested below
        // are the whole set.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(!flags.testFlag(button));
        // Equal minimum and maximum sizes are what makes the dialog impossible to resize.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

        // Modality only takes effect when it is set before the window is shown.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        // A window manager that minimises the dialog anyway (and its owner with it): both
        // come straight back.
        owner.setWindowState(Qt::WindowMinimized);
        dialog->setWindowState(Qt::WindowMinimized);
        // The windows come back through the event loop and not within the call above, so both
        // checks poll.
        QTRY_VERIFY(!dialog->isMinimized());
        QTRY_VERIFY(!owner.isMinimized());
        QVERIFY(dialog->isVisible());

        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        // One comparison serves both cases: hidden where Escape closes, still visible where it
        // must not.
        QCOMPARE(!dialog->isVisible(), escapeCloses);
        if (escapeCloses)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    // An owner minimised before the dialog opened stays as it was.
    void aMinimisedOwnerIsLeftAlone()
    {
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Here the owner is minimised before the dialog exists, whereas the test above minimises
        // it while the dialog is open.
        owner.setWindowState(Qt::WindowMinimized);
        AboutBox about(&owner);
        about.setWindowModality(Qt::ApplicationModal);
        about.show();
        about.setWindowState(Qt::WindowMinimized);
        // Waiting for the dialog to return comes first. Checked any earlier, the owner would be
        // minimised simply because nothing had been restored yet.
        QTRY_VERIFY(!about.isMinimized());
        QVERIFY(owner.isMinimized());
    }
};

QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
