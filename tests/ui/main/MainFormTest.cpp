/*
 * Pins down the main window as the user meets it: names, captions, hints, geometry, menu order and
 * the reaction to a selection. Each test builds its own MainWindow and finds controls by object
 * name, so renaming one breaks the tests even if nothing changes on screen. Tests that leave the
 * window unshown see its state as built; those that click or press keys in the grid, or need the
 * native window, show it and wait first. The last two check message boxes through a ModalCatcher,
 * which has to exist before the box opens.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <cstdio>

#include "core/settings/SettingsLocation.h"
#include "core/system/UserError.h"
#include "tests/ModalCatcher.h"
#include "tests/Widgets.h"
#include "ui/kit/Shell.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

class MainFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first activation reads the settings file: each test starts as on a first run, not
    // with what the one before it saved.
    void init() { std::remove(SettingsLocation::path().c_str()); }

    // An empty hint means the control must have no tooltip. An empty caption is compared for a
    // label but skipped for a button. Captions are written with their "&" mnemonics, because
    // text() returns them that way.
    void controlsCarryTheirNamesCaptionsAndHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("SymbolSets") << "SymbolSets"
                                    << ""
                                    << "Select a symbol font set";
        QTest::newRow("Keystroke") << "Keystroke"
                                   << "Keystroke"
                                   << "This is the keystroke for the current character";
        QTest::newRow("DFSColorButton1") << "DFSColorButton1"
                                         << ""
                                         << "Set the symbol color";
        QTest::newRow("BoldButton") << "BoldButton"
                                    << "B"
                                    << "Toggle Bold on/off";
        QTest::newRow("ItalicButton") << "ItalicButton"
                                      << "I"
                                      << "Toggle Btalic on/off";
        // No number follows the colon yet, because the window is never shown in this test.
        QTest::newRow("FontSizeLabel") << "FontSizeLabel"
                                       << "Font Size:"
                                       << "";
        QTest::newRow("RptSpeedButton1") << "RptSpeedButton1"
                                         << ""
                                         << "Make the display font smaller";
        QTest::newRow("RptSpeedButton2") << "RptSpeedButton2"
                                         << ""
                                         << "Make the display font larger";
        QTest::newRow("PSpeedButton1") << "PSpeedButton1"
                                       << ""
                                       << "Set the display font to its default size";
        // The headless platform has no notification area, and the box says so; with one it has
        // no hint (tray_test).
        QTest::newRow("MinTray")
            << "MinTray"
            << "Minimize to Tray"
            << "This desktop has no notification area: minimising keeps the taskbar entry";
        QTest::newRow("WhichFontsbutton") << "WhichFontsbutton"
                                          << "ALL Fonts"
                                          << "Check to show ALL (not just symbol) fonts";
        QTest::newRow("CopyCharButton")
            << "CopyCharButton"
            << "Copy as &Text"
            << "Copy the selected symbol to the clipboard  (as Rich Text Format - RTF)";
        QTest::newRow("CopyWMFButton")
            << "CopyWMFButton"
            << "Copy as &WMF"
            << "Copy the selected symbol to the clipboard as a Windows Metafile (WMF)";
        QTest::newRow("Button1") << "Button1"
                                 << "E&xit"
                                 << "Click to exit";
        QTest::newRow("Minimizebutton") << "Minimizebutton"
                                        << "Minimize"
                                        << "Minimize Glyphwell";
    }

    void controlsCarryTheirNamesCaptionsAndHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        MainWindow form;
        // Looked up as a plain QWidget, so one table serves labels, buttons, check boxes and the
        // combo box; the casts below then pick how the caption is read.
        QWidget* control = form.findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->toolTip(), hint);
        // A control that is neither a label nor a button, such as the SymbolSets combo box, has
        // just its hint checked.
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(control);
                 button && !caption.isEmpty())
            QCOMPARE(button->text(), caption);
    }

    // The numbers fit together: the grid starts at 7 and is 386 wide, so it ends at 393, where
    // Panel5 begins with the same top and height. Panel5 ends at 393 + 110 = 503, which leaves a
    // margin of 7 in the width of 510. Moving one of them means moving the others.
    void controlsSitWhereTheyBelong()
    {
        MainWindow form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Glyphwell"));
        // The design's 366 pixels and the characters to copy under them.
        QCOMPARE(form.centralWidget()->size(), QSize(510, 366 + 34));
        auto* grid = form.findChild<SymbolListBox*>(QStringLiteral("SymbolList"));
        QCOMPARE(grid->geometry(), QRect(7, 63, 386, 296));
        // Starts at 366, right under the design's own area, and fills the 34 pixels added to the
        // height.
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("CharactersToCopyStrip"))->geometry(),
                 QRect(0, 366, 510, 34));
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("Panel5"))->geometry(),
                 QRect(393, 63, 110, 296));
        // geometry() is relative to the parent widget, so these numbers can't be compared with
        // those of a control in another panel.
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("Panel6"))->geometry(),
                 QRect(6, 1, 96, 96));
        // This has to stay ahead of show(): HighDpiTest expects 27 columns at 96 DPI once the
        // first activation is over.
        QCOMPARE(grid->columnCount(), 21);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(form.width() + 100, form.height() + 50);
        // 386 + 100: the whole extra width goes to the grid.
        QCOMPARE(grid->width(), 486); // the grid follows the window
    }

    void menusHoldEveryItemInOrder()
    {
        MainWindow form;
        // The three menus one after the other: "Exit" ends the first and "Characters to Copy as
        // Unicode Text" the second. An empty string is a separator, so moving or dropping one
        // fails the test too. The match is exact: "Convert Document to Unicode…" ends in a single
        // ellipsis character, while other items end in three dots.
        const QStringList expected = {"Find Symbol...",
                                      "",
                                      "Save Symbol as WMF",
                                      "Save Symbol as BMP",
                                      "Save Symbol as SVG...",
                                      "Save Symbol as PNG...",
                                      "",
                                      "Convert Document to Unicode…",
                                      "",
                                      "Print Symbol Set",
                                      "Make Font Available to Other Programs...",
                                      "",
                                      "Exit",
                                      "To Clipboard as RTF Text",
                                      "To Clipboard as WMF",
                                      "As Code",
                                      "To Clipboard as Unicode Text",
                                      "",
                                      "Recent",
                                      "Favourites",
                                      "",
                                      "Characters to Copy as Text",
                                      "Characters to Copy as Unicode Text",
                                      "Contents",
                                      "About",
                                      "Technical Support",
                                      "Frequently Asked Questions (FAQ)",
                                      "",
                                      "Configuration Information",
                                      "More Great Software at Tarnwick Software Web Page!"};
        QStringList captions;
        // The order here has to match the order of the expected list. Submenus such as "Recent"
        // count by their own caption; their items aren't read.
        for (const char* menu : {"File1", "Copy1", "Help1"}) {
            auto* m = form.findChild<QMenu*>(QString::fromLatin1(menu));
            // A renamed menu stops the test here, before the null pointer is used.
            QVERIFY(m);
            for (QAction* action : m->actions())
                captions << action->text();
        }
        QCOMPARE(captions, expected);
        // Only for a font the program took from a folder: the test fonts' are all installed.
        QVERIFY(!form.findChild<QAction*>(QStringLiteral("MakeFontAvailable1"))->isVisible());
        QVERIFY(form.findChild<QAction*>(QStringLiteral("Exit1"))->isEnabled());
    }

    // Checks the limit from both sides: 100 by 100 is raised to the design size, while 200 more
    // each way is accepted.
    void minimumSizeIsTheDesignSize()
    {
        MainWindow form;
        QCOMPARE(form.minimumSize(), QSize(form.designWidth(), form.designHeight()));
        form.resize(100, 100);
        QCOMPARE(form.size(), QSize(form.designWidth(), form.designHeight()));
        form.resize(form.designWidth() + 200, form.designHeight() + 200);
        QCOMPARE(form.width(), form.designWidth() + 200);
        // Showing the window lays it out again; the limit its window system is told stays.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.minimumSize(), QSize(form.designWidth(), form.designHeight()));
        // windowHandle() is null until the native window exists, so this can't be asked before
        // show(). It is a separate value from the widget's own minimum and could differ from it.
        QCOMPARE(form.windowHandle()->minimumSize(),
                 QSize(form.designWidth(), form.designHeight()));
    }

    // The window is deliberately not shown, so nothing has been activated or selected. A code of
    // -1 means no selection; the "J" and the bare "Keystroke" are texts the controls start with,
    // not the result of a choice.
    void designStateBeforeFirstSelection()
    {
        MainWindow form;
        QCOMPARE(form.symbolFormat().fontName, std::string("Wingdings"));
        QCOMPARE(form.symbolFormat().size, 14);
        QCOMPARE(form.selectedCode(), -1);
        QCOMPARE(namedChild<QLabel>(form, "BigPreview")->text(), QStringLiteral("J"));
        QCOMPARE(namedChild<QLabel>(form, "Keystroke")->text(), QStringLiteral("Keystroke"));
    }

    void selectionUpdatesKeystrokeAndPreview()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SymbolListBox* grid = form.symbolList();
        // The grid's first item is code 32, so code 74, the letter J, is item 42. itemRect() is in
        // the coordinates of the viewport, which is why the click goes there and not to the grid.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(74 - 32).center());
        QCOMPARE(namedChild<QLabel>(form, "Keystroke")->text(), QStringLiteral("Keystroke: J"));
        // The test fonts' Wingdings has no glyph for 74: the preview shows its stand-in, the
        // smiley in the font that covers it, and says so.
        const auto* preview = namedChild<QLabel>(form, "BigPreview");
        const auto* caption = namedChild<QLabel>(form, "StandInCaption");
        QCOMPARE(preview->text(), QString(QChar(0x263A)));
        QVERIFY(preview->font().family() != QStringLiteral("Wingdings"));
        QVERIFY(caption->isVisible());
        // The family is read from the preview instead of being written out, as the font that
        // stands in depends on what is installed. The tooltip also names the font that lacks the
        // glyph; the caption has just the first part.
        QCOMPARE(caption->toolTip(),
                 QStringLiteral("Stand-in from %1: this copy of Wingdings has no glyph")
                     .arg(preview->font().family()));
        QCOMPARE(caption->text(), QStringLiteral("Stand-in from %1").arg(preview->font().family()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(252 - 32).center());
        QCOMPARE(preview->text(), grid->itemText(252 - 32));
        QCOMPARE(preview->font().family(), QStringLiteral("Wingdings"));
        QVERIFY(!caption->isVisible());

        // Home goes to item 0, code 32. A space can't be seen in the label, so the keystroke is
        // given by name, while the preview still holds the character itself.
        QTest::keyClick(grid, Qt::Key_Home);
        QCOMPARE(namedChild<QLabel>(form, "Keystroke")->text(),
                 QStringLiteral("Keystroke: Spacebar"));
        QCOMPARE(namedChild<QLabel>(form, "BigPreview")->text(), QStringLiteral(" "));
        // End goes to the last of the 224 items: 32 + 223 = 255. With no plain key for it, the
        // keystroke is given as Alt and the four-digit code.
        QTest::keyClick(grid, Qt::Key_End);
        QCOMPARE(namedChild<QLabel>(form, "Keystroke")->text(),
                 QStringLiteral("Keystroke: Alt+0255"));
    }

    // The form is a local variable, so it can still be asked for its visibility after the button
    // has closed it.
    void exitClosesTheWindow()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        namedChild<QPushButton>(form, "Button1")->click();
        QVERIFY(!form.isVisible());
    }

    void escapingErrorShowsTheStandardErrorBox()
    {
        MainWindow form;
        // Created before runGuarded() because the box opens inside that call.
        ModalCatcher catcher;
        bool after = false;
        // runGuarded() catches the error, shows it and returns false. The flag stays false because
        // the throw leaves the lambda before the line that sets it.
        const bool completed = runGuarded([&] {
            throw UserError("Unable to write to /tmp/x.ini");
            after = true;
        });
        QVERIFY(!completed);
        QVERIFY(!after);
        // value(0) gives an empty entry when no box was seen, so the comparison fails with a
        // message instead of reading past the end of the list.
        QCOMPARE(catcher.boxes.value(0).caption, QStringLiteral("Glyphwell"));
        // The error's text has no full stop at its end; the box adds one.
        QCOMPARE(catcher.boxes.value(0).text, QStringLiteral("Unable to write to /tmp/x.ini."));
        QCOMPARE(catcher.boxes.value(0).icon, QMessageBox::Critical);
        QCOMPARE(catcher.boxes.value(0).buttons, 1);
    }

    // The counterpart of the error box: the caption is "Information" and not the program's name,
    // and the icon differs as well.
    void showInformationUsesItsCaption()
    {
        MainWindow form;
        ModalCatcher catcher;
        showInformation(QStringLiteral("Symbol Set Printed"));
        QCOMPARE(catcher.boxes.value(0).caption, QStringLiteral("Information"));
        QCOMPARE(catcher.boxes.value(0).icon, QMessageBox::Information);
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
