#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

#include "core/settings/ProfileFile.h"
#include "core/settings/SettingsLocation.h"
#include "tests/FakeTrays.h"
#include "tests/ModalCatcher.h"
#include "tests/TestFiles.h"
#include "tests/Widgets.h"
#include "ui/desktop/Tray.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

std::string fixture(const QString& name)
{
    return slurp(QStringLiteral(GLYPHWELL_TEST_DATA "/settings/%1").arg(name).toStdString());
}

std::string rememberSection(const char* font, int size, int selected, bool tray)
{
    return std::string("[Remember]\nGlobalLastFontName=") + font +
           "\nGlobalLastFontSize=" + std::to_string(size) +
           "\nGlobalLastSelected=" + std::to_string(selected) +
           "\nMinimizeToTray=" + (tray ? "1" : "0") + "\nGlobalAllFonts=0\n";
}

int expectedColumns(SymbolListBox* grid)
{
    const int w = QFontMetrics(grid->realisedFont(), grid).horizontalAdvance(QStringLiteral("W"));
    return w > 0 ? grid->width() / (2 * w) : 1;
}

// Wholly in view, or, for a cell taller than the view, starting at its top.
bool cellInView(SymbolListBox* grid, int index)
{
    const QRect view = grid->viewport()->rect();
    const QRect cell = grid->itemRect(index);
    return view.contains(cell) ||
           (cell.height() > view.height() && cell.top() == 0 && view.contains(cell.topLeft()));
}

QString whereIs(SymbolListBox* grid, int index)
{
    const QRect cell = grid->itemRect(index);
    return QStringLiteral("cell at %1,%2 %3x%4, the view %5x%6")
        .arg(cell.x())
        .arg(cell.y())
        .arg(cell.width())
        .arg(cell.height())
        .arg(grid->viewport()->width())
        .arg(grid->viewport()->height());
}

// What the desktop does when the user switches to another program and then back. (The
// headless platform does not hand the activation back on its own.)
void returnFromAnotherProgram(QWidget* window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

} // namespace

class ActivationTest : public QObject
{
    Q_OBJECT

    FakeTrays trays;
    std::string settingsPath;

private Q_SLOTS:
    void init()
    {
        trays.available = true;
        settingsPath = SettingsLocation::path();
        std::remove(settingsPath.c_str());
    }

    void appliesTheRememberedState_data()
    {
        QTest::addColumn<QString>("settings"); // empty: no settings file
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("keystroke");
        QTest::addColumn<bool>("tray");
        // The first start's cell, 91, is one the test fonts' Wingdings has no glyph for: the
        // next one it has is selected.
        QTest::newRow("no settings file") << ""
                                          << "Wingdings" << 14 << 108 << "Keystroke: l" << false;
        QTest::newRow("remembered size 20") << "RememberedSize20.ini"
                                            << "Wingdings" << 20 << 74 << "Keystroke: J" << false;
        QTest::newRow("index 500") << "SelectedBeyondTheGrid.ini"
                                   << "Webdings" << 14 << 32 << "Keystroke: Spacebar" << false;
        QTest::newRow("index -5") << "SelectedBelowTheGrid.ini"
                                  << "Webdings" << 14 << 32 << "Keystroke: Spacebar" << false;
        QTest::newRow("tray option on") << "TrayOption.ini"
                                        << "Webdings" << 18 << 42 << "Keystroke: *" << true;
    }

    void appliesTheRememberedState()
    {
        QFETCH(QString, settings);
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(int, code);
        QFETCH(QString, keystroke);
        QFETCH(bool, tray);
        if (!settings.isEmpty())
            spill(settingsPath, fixture(settings));

        MainWindow form;
        QVERIFY(form.firstActivationPending());
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->count(), 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(!form.firstActivationPending());

        SymbolListBox* grid = form.symbolList();
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(), font);
        QCOMPARE(grid->format().fontName, font.toStdString());
        QCOMPARE(grid->format().size, size);
        QCOMPARE(form.selectedCode(), code);
        QCOMPARE(grid->columnCount(), expectedColumns(grid));
        QCOMPARE(namedChild<QLabel>(form, "FontSizeLabel")->text(),
                 QStringLiteral("Font Size: %1").arg(size));
        QCOMPARE(namedChild<QLabel>(form, "Keystroke")->text(), keystroke);
        if (grid->hasGlyph(grid->selectedIndex()))
            QCOMPARE(namedChild<QLabel>(form, "BigPreview")->font().family(), font);
        else
            QVERIFY(namedChild<QLabel>(form, "StandInCaption")
                        ->toolTip()
                        .endsWith(QStringLiteral("this copy of ") + font + " has no glyph"));
        QCOMPARE(namedChild<QCheckBox>(form, "MinTray")->isChecked(), tray);
        QCOMPARE(FakeTrays::of(form)->isVisible(), tray);
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        // The font list's save wrote the design size for a moment; the refresh put the
        // remembered one back.
        QCOMPARE(slurp(settingsPath),
                 rememberSection(font.toLatin1().constData(), size, code - 32, tray));
    }

    void rememberedCellIsInView_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("selected");
        QTest::newRow("40 points, the last cell") << 40 << 223;
        QTest::newRow("40 points, code 212") << 40 << 180;
        QTest::newRow("72 points, the last cell") << 72 << 223;
        QTest::newRow("72 points, code 132") << 72 << 100;
        QTest::newRow("6 points, the last cell") << 6 << 223;
        QTest::newRow("14 points, the first cell") << 14 << 0;
        // So large that no two "W"s fit across: a single-column list.
        QTest::newRow("300 points, code 200") << 300 << 168;
    }

    void rememberedCellIsInView()
    {
        QFETCH(int, size);
        QFETCH(int, selected);
        spill(settingsPath, rememberSection("Wingdings", size, selected, false));
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!form.firstActivationPending());
        QTest::qWait(50); // the scroll bars settle after the first layout
        SymbolListBox* grid = form.symbolList();
        QCOMPARE(grid->selectedIndex(), selected);
        QVERIFY2(cellInView(grid, selected), qPrintable(whereIs(grid, selected)));
        // Still in view at the next size and after the window is made larger.
        namedChild<QAbstractButton>(form, "RptSpeedButton1")->click();
        QVERIFY2(cellInView(grid, selected), qPrintable(whereIs(grid, selected)));
        form.resize(form.width() + 150, form.height() + 40);
        QTest::qWait(20);
        QVERIFY2(cellInView(grid, selected), qPrintable(whereIs(grid, selected)));
    }

    // Files as editors and other systems write them, and font names the code page cannot hold
    // or the font request cuts: the remembered font is found, the grid draws in it, and the
    // first save changes the file's own section, in the file's own form.
    void remembersTheFontOfAnyFileAndName_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("savedName");
        QTest::addColumn<QByteArray>("sectionLine");
        const QString hebrew = QStringLiteral(u"\u05E1\u05DE\u05DC\u05D9\u05DD Sym");
        QTest::newRow("UTF-8 byte-order mark")
            << "ByteOrderMark.ini"
            << "Webdings" << QByteArray("Webdings") << QByteArray("\xEF\xBB\xBF[Remember]\r\n");
        QTest::newRow("UTF-16") << "Utf16.ini"
                                << "Webdings" << QByteArray("Webdings")
                                << QByteArray("\xFF\xFE[\0R\0e\0m\0e\0m\0b\0e\0r\0]\0", 22);
        QTest::newRow("CR alone") << "CarriageReturns.ini"
                                  << "Webdings" << QByteArray("Webdings")
                                  << QByteArray("[Remember]\r");
        QTest::newRow("Hebrew name")
            << "HebrewFontName.ini" << hebrew << hebrew.toUtf8() << QByteArray("[Remember]\r\n");
        QString longFamily = QStringLiteral("Glyphwell Long Symbol Family");
        for (int part = 1; longFamily.size() < 200; ++part)
            longFamily += QStringLiteral(" Part %1").arg(part);
        longFamily.truncate(200);
        QTest::newRow("name cut to 31")
            << "CutFontName.ini" << longFamily << longFamily.left(31).toUtf8()
            << QByteArray("[Remember]\r\n");
    }

    void remembersTheFontOfAnyFileAndName()
    {
        QFETCH(QString, settings);
        QFETCH(QString, family);
        QFETCH(QByteArray, savedName);
        QFETCH(QByteArray, sectionLine);
        spill(settingsPath, fixture(settings));

        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(), family);
        QCOMPARE(form.symbolFormat().size, 16);
        QCOMPARE(form.selectedCode(), 42 + 32);
        QCOMPARE(QFontInfo(form.symbolList()->realisedFont()).family(), family);
        // Code 74 is one the test fonts' Webdings has no glyph for: the preview names it.
        if (form.symbolList()->hasGlyph(42))
            QCOMPARE(QFontInfo(namedChild<QLabel>(form, "BigPreview")->font()).family(), family);
        else
            QVERIFY(namedChild<QLabel>(form, "StandInCaption")
                        ->toolTip()
                        .endsWith(QStringLiteral(" has no glyph")));

        const QByteArray saved = QByteArray::fromStdString(slurp(settingsPath));
        QVERIFY2(saved.startsWith(sectionLine), saved.toHex().constData());
        QCOMPARE(saved.count(sectionLine.mid(sectionLine.startsWith('[') ? 0 : 2)), 1);
        QCOMPARE(QByteArray::fromStdString(
                     ProfileFile(settingsPath).readRaw("Remember", "GlobalLastFontName").value()),
                 savedName);
    }

    void laterActivationsReloadNothing()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const std::string edited = rememberSection("Webdings", 30, 5, false);
        spill(settingsPath, edited);
        form.symbolList()->setSelectedIndex(100);

        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        returnFromAnotherProgram(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                 QStringLiteral("Wingdings"));
        QCOMPARE(form.symbolFormat().size, 14);
        QCOMPARE(form.symbolList()->selectedIndex(), 100);
        QCOMPARE(slurp(settingsPath), edited); // nothing saved either
    }

    void startupShowState_data()
    {
        QTest::addColumn<int>("showState");
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("visible");
        QTest::newRow("-iconic, option off") << 7 << false << true << true << true;
        QTest::newRow("-iconic, option on") << 7 << true << true << true << false;
        QTest::newRow("-iconic, option on, no tray") << 7 << true << false << true << true;
        QTest::newRow("normal, option on") << 1 << true << true << false << true;
        QTest::newRow("force minimise shows normally") << 11 << false << true << false << true;
    }

    void startupShowState()
    {
        QFETCH(int, showState);
        QFETCH(bool, option);
        QFETCH(bool, available);
        QFETCH(bool, minimized);
        QFETCH(bool, visible);
        trays.available = available;
        spill(settingsPath, rememberSection("Wingdings", 14, 59, option));
        MainWindow form;
        form.setStartupShowState(showState);
        form.show();
        QTRY_VERIFY(!form.firstActivationPending());
        QCoreApplication::processEvents(); // the taskbar entry goes after the minimise
        QCOMPARE(form.isMinimized(), minimized);
        QCOMPARE(form.isVisible(), visible);
        QCOMPARE(FakeTrays::of(form)->isVisible(), option && available);

        if (minimized) { // and the way back
            form.restoreFromTray();
            QVERIFY(form.isVisible());
            QVERIFY(!form.isMinimized());
        }
    }

    // Closing the error box hands the activation back to the window; that alone must not run
    // the failing sequence again, or the boxes would never end.
    // A stale link into a folder that is not there (an unmounted sync folder): each save fails
    // once with its box, and the program carries on.
    void danglingLinkAsSettingsFileFailsEachSaveOnce()
    {
        const std::string link = settingsPath + ".link";
        std::remove(link.c_str());
        QVERIFY(::symlink("missing/folder/x.ini", link.c_str()) == 0);
        SettingsLocation::override(link);
        ModalCatcher boxes;
        {
            MainWindow form;
            form.show();
            QTRY_COMPARE(boxes.texts().size(), 1);
            QCOMPARE(boxes.texts().first(),
                     QString::fromStdString("Unable to write to " + link + "."));
            QTest::keyClick(form.symbolList(), Qt::Key_Right); // a refresh, and its save
            QTRY_COMPARE(boxes.texts().size(), 2);
            QTest::qWait(50);
            QCOMPARE(boxes.texts().size(), 2);
        }
        SettingsLocation::override(settingsPath);
        std::remove(link.c_str());
    }

    void failedActivationRetriesOncePerReturnOfTheUser()
    {
        const std::string blocker = settingsPath + ".blocker";
        spill(blocker, "not a folder");
        SettingsLocation::override(blocker + "/Glyphwell.ini");
        ModalCatcher boxes;
        MainWindow form;
        form.show();
        QTRY_COMPARE(boxes.texts().size(), 1);
        form.activateWindow(); // what the desktop does when the box has gone
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::qWait(100);
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(form.firstActivationPending());

        // Another window of this program taking and giving back the activation is no return.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::qWait(50);
        QCOMPARE(boxes.texts().size(), 1);

        // The user leaves and comes back: one more try, one more box.
        returnFromAnotherProgram(&form);
        QTRY_COMPARE(boxes.texts().size(), 2);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::qWait(100);
        QCOMPARE(boxes.texts().size(), 2);

        // Once the file can be written, the next return completes the sequence.
        SettingsLocation::override(settingsPath);
        returnFromAnotherProgram(&form);
        QTRY_VERIFY(!form.firstActivationPending());
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(boxes.texts().first(),
                 QString::fromStdString("Unable to write to " + blocker + "/Glyphwell.ini."));
        // A first start: the cell is the first the test fonts' Wingdings has a glyph for from
        // 91 on, 108.
        QCOMPARE(slurp(settingsPath), rememberSection("Wingdings", 14, 108 - 32, false));
        std::remove(blocker.c_str());
    }
};

QTEST_MAIN(ActivationTest)
#include "ActivationTest.moc"
