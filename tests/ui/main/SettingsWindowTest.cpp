/*
 * Checks how MainWindow keeps its placement and remembered settings between runs. A test writes an
 * ini text to a temporary path or leaves the file absent, may pin the display metrics, then builds
 * a window and compares its geometry, or closes it and reads the file back. The settings location
 * and the display metrics are process-wide overrides, so they must be set before the window under
 * test is constructed, and they are reset around each test. Expected sizes are mostly derived from
 * designWidth() and designHeight().
 */
#include <QMessageBox>

#include "tests/TestFiles.h"
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "core/settings/ProfileFile.h"
#include "core/settings/SettingsLocation.h"
#include "core/system/DisplayMetrics.h"
#include "tests/ModalCatcher.h"
#include "ui/kit/Shell.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

class SettingsWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Set again by init(); tests that prepare a settings file write it here before they construct
    // the window that should read it.
    std::string path;
    QSize screen;

    // Builds a new ProfileFile on each call, so call it after the window has saved; an object made
    // earlier need not show later writes.
    ProfileFile file() const { return ProfileFile(path); }

private Q_SLOTS:
    // QtTest runs this before every test function and again for every data row. The directory is
    // shared by the whole run, so the ini file is deleted here to give each row a first start; a
    // failed delete is ignored because the file may not exist yet.
    void init()
    {
        QVERIFY(dir.isValid());
        path = dir.filePath(QStringLiteral("Glyphwell.ini")).toStdString();
        std::remove(path.c_str());
        SettingsLocation::override(path);
        overrideDisplayMetrics(nullptr);
        // The full screen geometry, not the area left free by panels; the centring checks below
        // compute their expected position from it.
        screen = QGuiApplication::primaryScreen()->geometry().size();
    }

    void cleanup()
    {
        overrideDisplayMetrics(nullptr);
        SettingsLocation::override(std::nullopt);
    }

    void firstRunCentresTheWindowAtItsDesignSize()
    {
        MainWindow form;
        QCOMPARE(form.size(), QSize(form.designWidth(), form.designHeight()));
        QCOMPARE(form.pos(), QPoint((screen.width() - form.width()) / 2,
                                    (screen.height() - form.height()) / 2));
    }

    // On a screen pinned to 1024 x 768, with the window 20 pixels wider than its design.
    void storedPlacementIsRestoredOntoTheScreen_data()
    {
        // Edges are stored, not a width. The third row stores left 544 and right 1074 on a 1024
        // wide screen, so the window moves left to 494 and ends exactly at 1024. Past the left or
        // top edge, the expected coordinate is 1, not 0.
        QTest::addColumn<int>("storedLeft");
        QTest::addColumn<int>("storedTop");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("as stored") << 100 << 60 << QPoint(100, 60);
        QTest::newRow("left -30") << -30 << 60 << QPoint(1, 60);
        QTest::newRow("right 50 beyond") << 1074 - 530 << 60 << QPoint(1024 - 530, 60);
        QTest::newRow("top -5") << 100 << -5 << QPoint(100, 1);
    }

    void storedPlacementIsRestoredOntoTheScreen()
    {
        QFETCH(int, storedLeft);
        QFETCH(int, storedTop);
        QFETCH(QPoint, position);
        DisplayMetrics metrics;
        metrics.widthPixels = 1024;
        metrics.heightPixels = 768;
        overrideDisplayMetrics(&metrics);
        int height = 0;
        {
            // The probe runs under the same pinned metrics and is gone before the ini file is
            // written. Its check ties the literal 530 used in the rows to a design width of 510;
            // if the design width changes, this fails first and the rows need new numbers.
            MainWindow probe;
            QCOMPARE(probe.designWidth() + 20, 530);
            height = probe.designHeight();
        }
        // Right and Bottom are exclusive: Left=100 with a width of 530 gives Right=630.
        spill(path, "[TMainForm_Placement]\nLeft=" + std::to_string(storedLeft) + "\nTop=" +
                        std::to_string(storedTop) + "\nRight=" + std::to_string(storedLeft + 530) +
                        "\nBottom=" + std::to_string(storedTop + height) + "\nMaximized=0\n");
        MainWindow form;
        QCOMPARE(form.geometry(), QRect(position, QSize(530, height)));
    }

    void bottomZeroOrMissingIsCentred_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("bottom 0") << "Left=5\nTop=5\nRight=600\nBottom=0\n";
        QTest::newRow("no bottom") << "Left=5\nTop=5\nRight=600\n";
        // Bottom is not zero here, so this row covers a different case from the two above: Right
        // minus Left is 4294967295, more than a 32-bit int can hold, and the result must still be
        // a centred window.
        QTest::newRow("edges beyond any screen")
            << "Left=-2147483648\nTop=0\nRight=2147483647\nBottom=420\nMaximized=0\n";
    }

    void bottomZeroOrMissingIsCentred()
    {
        QFETCH(QString, section);
        spill(path, "[TMainForm_Placement]\n" + section.toStdString());
        MainWindow form;
        QCOMPARE(form.pos(), QPoint((screen.width() - form.width()) / 2,
                                    (screen.height() - form.height()) / 2));
    }

    void storedMaximizedOpensMaximizedAndRestoresToTheDesign()
    {
        // The stored rectangle is 800 by 600, yet the size expected after leaving the maximized
        // state is the design size, so these edges must not show through.
        spill(path, "[TMainForm_Placement]\nLeft=100\nTop=100\nRight=900\nBottom=700\n"
                    "Maximized=1\n");
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.isMaximized());
        form.showNormal();
        // State and geometry changes arrive through events from the window system, hence the
        // polling checks instead of immediate ones.
        QTRY_VERIFY(!form.isMaximized());
        QTRY_COMPARE(form.size(), QSize(form.designWidth(), form.designHeight()));
        // This platform tells of no frame before the window is shown.
        QTRY_COMPARE(form.geometry().topLeft(), designRect(210, 121, 0, 0).topLeft());
    }

    void closingWritesThePlacementAndTheRememberedSettings()
    {
        MainWindow form;
        form.show();
        // Waiting for activation before changing anything lets the first save happen first, which
        // is what puts [Remember] ahead of the placement section in the file.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.setGeometry(40, 30, form.designWidth() + 10, form.designHeight() + 20);
        // Selection and size are set on the grid while the option goes straight into the
        // remembered settings; closing has to gather both, giving GlobalLastSelected=42,
        // GlobalLastFontSize=20 and GlobalAllFonts=1.
        form.symbolList()->setSelectedIndex(42);
        form.symbolList()->setSize(20);
        form.rememberedSettings().globalAllFonts = true;
        QVERIFY(form.close());

        const ProfileFile settings = file();
        QCOMPARE(settings.keys("TMainForm_Placement"),
                 (std::vector<std::string>{"Left", "Top", "Right", "Bottom", "Maximized"}));
        QCOMPARE(settings.readInteger("TMainForm_Placement", "Left", -1), 40);
        QCOMPARE(settings.readInteger("TMainForm_Placement", "Top", -1), 30);
        QCOMPARE(settings.readInteger("TMainForm_Placement", "Right", -1),
                 40 + form.designWidth() + 10);
        QCOMPARE(settings.readInteger("TMainForm_Placement", "Bottom", -1),
                 30 + form.designHeight() + 20);
        QCOMPARE(settings.readRaw("TMainForm_Placement", "Maximized"), std::string("0"));
        // The raw text is compared because looking keys up by name would not reveal the order of
        // sections.
        const std::string text = slurp(path);
        // The first activation wrote the section first; closing rewrote its keys in place.
        const std::string remember = "[Remember]\n"
                                     "GlobalLastFontName=Wingdings\n"
                                     "GlobalLastFontSize=20\n"
                                     "GlobalLastSelected=42\n"
                                     "MinimizeToTray=0\n"
                                     "GlobalAllFonts=1\n";
        QCOMPARE(text.substr(0, remember.size()), remember);

        // The next start comes back where this one ended.
        MainWindow next;
        QCOMPARE(next.geometry(), QRect(40, 30, next.designWidth() + 10, next.designHeight() + 20));
    }

    // Where the compositor places windows (Wayland), a run restores the stored size and writes
    // its size in keys of their own, never the position the toolkit merely asked for.
    void unknownPositionsRestoreTheSizeAndKeepTheStoredRectangle_data()
    {
        QTest::addColumn<QString>("sizeKeys");
        QTest::addColumn<int>("extraWidth"); // the size restored, beyond the design
        // Both rows store a rectangle 60 wider than the design. The second adds a Width that is 90
        // wider, and the expected 90 shows that the size keys win over the rectangle.
        QTest::newRow("size of an X11 run") << "" << 60;
        QTest::newRow("size of a Wayland run") << "Width=@W\nHeight=@H\n" << 90;
    }

    void unknownPositionsRestoreTheSizeAndKeepTheStoredRectangle()
    {
        QFETCH(QString, sizeKeys);
        QFETCH(int, extraWidth);
        DisplayMetrics metrics;
        metrics.positionsKnown = false;
        overrideDisplayMetrics(&metrics);
        int width = 0;
        int height = 0;
        {
            MainWindow probe;
            width = probe.designWidth();
            height = probe.designHeight() + 40;
        }
        const std::string rectangle =
            "Left=300\nTop=200\nRight=" + std::to_string(300 + width + 60) +
            "\nBottom=" + std::to_string(200 + height) + "\n";
        // The design size is known only once a window exists, so the row carries the markers @W
        // and @H and they are filled in here.
        QString keys = sizeKeys;
        keys.replace("@W", QString::number(width + 90)).replace("@H", QString::number(height));
        spill(path, "[TMainForm_Placement]\n" + rectangle + "Maximized=0\n" + keys.toStdString());
        MainWindow form;
        QCOMPARE(form.size(), QSize(width + extraWidth, height));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(width + 10, height + 20);
        QVERIFY(form.close());
        const std::string text = slurp(path);
        // Cutting at the newline right before the next "[" keeps one trailing newline, so the
        // expected text relies on a blank line between sections. The rectangle must keep its
        // stored values, while Width and Height carry the new size and stand after Maximized,
        // whether they were added or rewritten.
        QCOMPARE(QString::fromStdString(text.substr(0, text.find("\n["))),
                 QString::fromStdString("[TMainForm_Placement]\n" + rectangle +
                                        "Maximized=0\nWidth=" + std::to_string(width + 10) +
                                        "\nHeight=" + std::to_string(height + 20) + "\n"));
    }

    void unknownPositionsWithNothingStoredWriteNoPosition()
    {
        DisplayMetrics metrics;
        metrics.positionsKnown = false;
        overrideDisplayMetrics(&metrics);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.close());
        const ProfileFile settings = file();
        // With no earlier keys to preserve, the section is written in this order and has no edges
        // at all.
        QCOMPARE(settings.keys("TMainForm_Placement"),
                 (std::vector<std::string>{"Width", "Height", "Maximized"}));
    }

    void maximizedWindowSavesItsNormalRectangle()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The normal rectangle is set before maximizing so that the saved edges can be told from
        // the maximized ones: Left stays 40 and Right is 40 plus the design width.
        form.setGeometry(40, 30, form.designWidth(), form.designHeight());
        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        QVERIFY(form.close());
        QCOMPARE(file().readInteger("TMainForm_Placement", "Left", -1), 40);
        QCOMPARE(file().readInteger("TMainForm_Placement", "Right", -1), 40 + form.designWidth());
        QCOMPARE(file().readBool("TMainForm_Placement", "Maximized", false), true);
    }

    void anotherDpiHasAPlacementOfItsOwn()
    {
        const std::string at96 =
            "[TMainForm_Placement]\nLeft=10\nTop=10\nRight=600\nBottom=500\nMaximized=0\n";
        spill(path, at96);
        // Starting from the current metrics changes the DPI alone, so the centre can still be
        // computed from the real screen. At 120 the section name gains the suffix 120, and the
        // unsuffixed section is neither used nor altered.
        DisplayMetrics metrics = currentDisplayMetrics();
        metrics.logicalDpi = 120;
        overrideDisplayMetrics(&metrics);

        MainWindow form;
        QCOMPARE(form.pos(), QPoint((screen.width() - form.width()) / 2,
                                    (screen.height() - form.height()) / 2));
        QVERIFY(form.close());
        const std::string text = slurp(path);
        QCOMPARE(text.substr(0, at96.size()), at96); // untouched
        QCOMPARE(file().readInteger("TMainForm_Placement120", "Left", -1), form.x());
    }

    void loadAndSaveGoThroughTheGrid()
    {
        spill(path, "[Remember]\nGlobalLastFontName=Symbol\nGlobalLastFontSize=0x10\n"
                    "GlobalLastSelected=7\nMinimizeToTray=1\nGlobalAllFonts=0\n");
        MainWindow form;
        form.loadSettings();
        // A reference, not a copy: saveSettings() below changes what it shows, so the loaded
        // values are checked first. 0x10 must be read as hexadecimal, giving 16.
        const RememberedSettings& loaded = form.rememberedSettings();
        QCOMPARE(loaded.globalLastFontName, std::string("Symbol"));
        QCOMPARE(loaded.globalLastFontSize, 16);
        QCOMPARE(loaded.globalLastSelected, 7);
        QVERIFY(loaded.minimizeToTray);

        // Saving takes font, size and selection from the grid, the options from memory.
        form.saveSettings();
        const ProfileFile settings = file();
        QCOMPARE(settings.readString("Remember", "GlobalLastFontName", ""),
                 std::string("Wingdings"));
        // Loading did not push 16 and 7 into the grid, so saving writes the grid's own 14 and -1.
        // The fallback of 0 differs from both, so a missing key cannot pass.
        QCOMPARE(settings.readInteger("Remember", "GlobalLastFontSize", 0), 14);
        QCOMPARE(settings.readInteger("Remember", "GlobalLastSelected", 0), -1);
        QVERIFY(settings.readBool("Remember", "MinimizeToTray", false));
        QCOMPARE(form.rememberedSettings().globalLastFontName, std::string("Wingdings"));
    }

    // A settings file that cannot be written is reported once, and the window still closes.
    void failedSaveAtClosingDoesNotKeepTheWindowOpen()
    {
        // A regular file standing where a folder is needed makes the path impossible to open
        // whatever the user's permissions are.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        spill(blocker.toStdString(), "not a folder");
        const std::string unwritable = blocker.toStdString() + "/Glyphwell.ini";
        SettingsLocation::override(unwritable);

        ModalCatcher catcher; // the first activation's save fails as well
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The message from the first activation must be in before closing starts, so that the
        // second one can be put down to the close; the final list then holds exactly one per
        // failed save.
        QTRY_COMPARE(catcher.texts().size(), 1);
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        const QString message = QString::fromStdString("Unable to write to " + unwritable + ".");
        QCOMPARE(catcher.texts(), QStringList({message, message}));
    }
};

// Creates the QApplication before the test object, which the windows and the primary screen lookup
// depend on.
QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
